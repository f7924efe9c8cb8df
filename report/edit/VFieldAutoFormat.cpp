/*
 * Lines up the leading texts and values of a full report's fields into columns. AutoFormat numbers
 * each eligible data field by its place on its line. It borrows the flagOffered flag to mark the
 * fields of one place at a time, and gives every marked field the largest leading-text width and
 * value width among them. Value widths that a field leaves unset come from AutomaticWidth, which
 * reads a fixed id table and turns three negative codes into date widths taken from the settings.
 * UnitWidth adds room for a unit, and the borrowed flags are saved before the passes and restored
 * after them.
 */
#include "report/edit/VFieldAutoFormat.h"

#include <algorithm>
#include <vector>

#include "core/VSetup.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"

namespace field_auto_format {
namespace {

// Codes of the widths that depend on the settings' date format.
constexpr int kShortDate = -3;
constexpr int kLongDate = -2;
constexpr int kDateTime = -1;

// One row of a width table: a field id and either a width or one of the date codes above.
struct XWidth {
    WORD id;
    int width;
};

// Widths by field id. Negative entries are the date codes, and a width of 0, as listed for id 13,
// means the field has no automatic width.
const XWidth kAutomaticWidths[] = {
    {15, 4}, {16, 6}, {17, -2}, {18, -2}, {13, 0}, {20, -1}, {21, -2}, {22, -2}, {23, -3}, {24, -2}, {25, 2},
    {26, 11}, {27, 2}, {28, 8}, {29, 7}, {30, 3}, {31, 4}, {100, 5}, {101, 8}, {102, 8}, {103, 8}, {104, 9},
    {105, 9}, {106, 8}, {107, 8}, {108, 8}, {109, 8}, {110, 3}, {111, 3}, {112, 3}, {113, 3}, {114, 3},
    {115, 3}, {116, 3}, {117, 5}, {118, 5}, {119, 5}, {120, 15}, {121, 15}, {122, 15}, {140, 6}, {141, 7},
    {142, 7}, {143, 6}, {144, 5}, {145, 4}, {146, 5}, {147, 5}, {148, 6}, {149, 3}, {150, 3}, {151, 8},
    {152, 8}, {153, 10}, {154, 5}, {155, 5}, {160, 15}, {161, 20}, {162, 20}, {163, 15}, {164, 15},
    {165, 20}, {166, 15}, {167, 15}, {168, 15}, {169, 15}, {170, 15}, {171, 15}, {172, 15}, {173, 15},
    {174, 15}, {178, 10}, {180, 10}, {179, 10}, {304, 10}, {175, 10}, {177, 10}, {201, 15}, {202, 8},
    {203, 4}, {204, 12}, {205, 8}, {206, 8}, {207, 10}, {208, 12}, {209, 8}, {210, 4}, {211, 3}, {212, 5},
    {213, 5}, {214, 5}, {215, 5}, {216, 5}, {217, 5}, {218, 5}, {219, 5}, {220, 5}, {221, 5}, {222, 3},
    {223, 5}, {224, 4}, {225, 5}, {226, 5}, {227, 5}, {228, 5}, {250, 4}, {251, 4}, {252, 4}, {253, 8},
    {254, 3}, {270, 5}, {271, 12}, {272, 10}, {355, 4}, {273, 15}, {274, -2}, {275, 9}, {276, 9}, {277, 11},
    {300, 12}, {301, 4}, {302, 10}, {303, 10}, {305, 1}, {308, 2}, {309, 3}, {310, 12}, {311, 12}, {312, 5},
    {313, 15}, {325, 5}, {176, 8}, {360, 10}, {361, 10}, {362, 10}, {363, 10}, {364, 10}, {365, 10},
    {400, 6}, {401, 6}, {402, 6}, {403, 9}, {404, 9}, {405, 9}, {315, 8}, {316, 4}, {317, 6}, {318, 6},
    {319, 12}, {320, -2}, {322, 6}, {323, 8}, {280, 12}, {281, 12}, {279, 4}, {900, 15}, {915, 10},
    {916, 10}, {936, 5}, {937, 8}, {938, 6}, {801, 4}, {802, 4}, {803, 6}, {804, 2}, {806, 6}, {807, 6},
    {805, 10}, {813, 10}, {850, 2}, {340, 8}, {341, 8}, {342, 8}, {343, 6}, {344, 6}, {345, 6}, {346, 3},
    {347, 5},
};

// Extra width for fields that show a unit, by id; ids not listed here get 0.
const XWidth kUnitWidths[] = {
    {314, 5}, {322, 5}, {140, 5}, {317, 5}, {148, 5}, {207, 3}, {141, 5}, {142, 5}, {143, 5}, {144, 3},
    {145, 3}, {154, 6}, {155, 6}, {146, 5}, {147, 5}, {382, 5}, {384, 4}, {400, 5}, {401, 5}, {402, 5},
    {403, 5}, {404, 5}, {405, 5},
};

// Scans the table in order and returns the width of the first matching row, or 0 when the id is
// absent, so an id listed twice only ever uses its first row.
int Lookup(const XWidth* table, size_t count, WORD id)
{
    for (size_t i = 0; i < count; ++i)
        if (table[i].id == id)
            return table[i].width;
    return 0;
}

// Fields that take part: the data fields below the sub-reports, but not the free description.
bool IsEligible(WORD id) { return id >= 15 && id <= 999 && id != 200; }

} // namespace

// Replaces the date codes with widths. Short dates take 8, or 10 with four-digit years. Long dates
// start at 11, add 6 for month format 0 and lose 2 without the century option, giving 9 with
// neither and 17 with both. Date and time start at 23, giving 19 with neither and 35 with both. A
// null setup counts as neither option.
int AutomaticWidth(WORD id, const VSetup* setup)
{
    const int width = Lookup(kAutomaticWidths, std::size(kAutomaticWidths), id);
    const bool century = setup && setup->IsOption(VSetup::OptCentury);
    const bool fullMonth = setup && setup->GetMonthFormat() == 0;
    switch (width) {
    case kShortDate: return century ? 10 : 8;
    case kLongDate: return 11 + (fullMonth ? 6 : 0) - (century ? 0 : 2);
    case kDateTime: return 23 + (fullMonth ? 12 : 0) - (century ? 0 : 4);
    default: return width;
    }
}

int UnitWidth(WORD id) { return Lookup(kUnitWidths, std::size(kUnitWidths), id); }

void AutoFormat(VFullReport& report, const VSetup* setup)
{
    const int count = report.GetFieldCount();
    std::vector<BOOL> listed(count);
    for (int i = 0; i < count; ++i)
        listed[i] = report.GetField(i)->IsFlagSet(VReportData::flagOffered);
    // Each pass handles one place: pass 1 marks the first eligible field of every line, pass 2 the
    // second, and so on.
    for (int place = 1; place < count; ++place) {
        int position = 0;
        int marked = 0;
        for (int i = 0; i < count; ++i) {
            VReportData& field = *report.GetField(i);
            if (IsEligible(field.GetId())) {
                // The count runs over eligible fields since the last line break, so a field that
                // ends its line still takes its own place before the count restarts for the next
                // field.
                ++position;
                const bool mark = position == place;
                field.SetFlag(VReportData::flagOffered, mark);
                marked += mark;
                if (field.IsFlagSet(VReportData::flagNewLine))
                    position = 0;
            } else {
                // Ineligible fields are never marked and take no place, but a sub-report field
                // also ends a line, so the fields after it start again at place 1.
                field.SetFlag(VReportData::flagOffered, FALSE);
                if (field.IsSubreportField())
                    position = 0;
            }
        }
        // When no field reaches this place, no line is that long, so no later place can be reached
        // either.
        if (marked == 0)
            break;
        int textWidth = 0;
        int valueWidth = 0;
        for (int i = 0; i < count; ++i) {
            const VReportData& field = *report.GetField(i);
            if (!field.IsFlagSet(VReportData::flagOffered))
                continue;
            // Leaves two characters beyond the longest leading text: texts of 4 and 9 characters
            // give a width of 11.
            textWidth = std::max(textWidth, field.GetText().CharCount() + 2);
            const int automatic = AutomaticWidth(field.GetId(), setup);
            // A value width set on the field wins; 0 falls back to the automatic width.
            int width = field.GetValueWidth() ? field.GetValueWidth() : automatic;
            if (field.IsFlagSet(VReportData::flagUnit)) {
                const int unit = UnitWidth(field.GetId());
                // Makes room for the unit next to the value. With automatic 9 and unit 5, an unset
                // width becomes 5 + 9 = 14 and an explicit 6 becomes 5 + 6 = 11, while an explicit
                // 20 already exceeds 14 and stays.
                if (width < automatic + unit)
                    width = unit + std::min(automatic, width);
            }
            valueWidth = std::max(valueWidth, width);
        }
        // Every marked field gets both widths, even one whose own value was narrower, so that this
        // place lines up across all lines.
        for (int i = 0; i < count; ++i) {
            VReportData& field = *report.GetField(i);
            if (field.IsFlagSet(VReportData::flagOffered)) {
                field.SetTextWidth(textWidth);
                field.SetValueWidth(valueWidth);
            }
        }
    }
    // Restores the flags saved before the passes, which had overwritten them on every field.
    for (int i = 0; i < count; ++i)
        report.GetField(i)->SetFlag(VReportData::flagOffered, listed[i]);
}

} // namespace field_auto_format
