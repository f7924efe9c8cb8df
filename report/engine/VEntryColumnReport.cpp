// The entry column report's record, its run state, the frame of its table (sorting, rows coloured
// by the rules, the statistics rows and the total lines). The cells of the entry columns are in
// VEntryColumnCells.cpp.
#include "report/engine/VEntryColumnReport.h"

#include "core/VFormat.h"
#include "log/VEntryList.h"
#include "log/VRuleSet.h"
#include "report/engine/report_ostream.h"

IMPLEMENT_SERIAL(VEntryColumnReport, VColumnReport, 1)

namespace entry_column_detail {

// How a statistic is written.
enum class StatisticFormat { clock, duration, integer, number };

// One entry for each column id that has a summary statistic. The value field is passed to
// VEntrySummary::GetStatistic, and the format field picks the branch in FormatStatistic.
struct StatisticColumn {
    WORD id;
    int value;             // VEntrySummary::Statistic
    StatisticFormat format;
    int decimals;          // of StatisticFormat::number
    int code;              // the refused cell
    bool listed;           // the column has statistics rows (the others only write their value)
};

using F = StatisticFormat;
using S = VEntrySummary::Statistic;
// Ids 143 and 145 are not listed. They never cause statistics rows and may become the label
// column, yet when the rows are written their values are still written, because WriteStatisticCell
// only calls FindStatisticColumn.
const StatisticColumn kStatisticColumns[] = {
    {101, S::statSleepTime, F::clock, 0, 251, true},
    {102, S::statExerciseTime, F::duration, 0, 252, true},
    {103, S::statTotalTime, F::duration, 0, 253, true},
    {110, S::statAverageHeartRate, F::integer, 0, 258, true},
    {112, S::statMaxHeartRate, F::integer, 0, 259, true},
    {113, S::statEndHeartRate, F::integer, 0, 260, true},
    {140, S::statDistance, F::number, 2, 255, true},
    {143, S::statOdoDistance, F::number, 1, 256, false},
    {145, S::statAverageSpeed, F::number, 2, 264, false},
    {148, S::statAltitude, F::number, 1, 254, true},
    {154, S::statMaxTemperature, F::number, 1, 262, true},
    {155, S::statMinTemperature, F::number, 1, 263, true},
    {207, S::statCalories, F::number, 1, 257, true},
    {318, S::statHeartRatePerSpeed, F::number, 4, 261, true},
};

// A linear search. It returns nullptr for ids not in the table, and WriteStatisticCell turns those
// into blank cells.
const StatisticColumn* FindStatisticColumn(int id)
{
    for (const StatisticColumn& column : kStatisticColumns)
        if (column.id == id)
            return &column;
    return nullptr;
}

// Indexed directly by the statistics row, so rowMinimum through rowMaximum must map onto these
// three entries in this order.
const LPCTSTR kStatisticLabels[] = {"Minimum", "Average", "Maximum"};
// A label column narrower than this spans the following column in text output.
constexpr int kNarrowLabelColumn = 7;

// Clock values are always 24-hour. Integers are truncated by the cast. Numbers use the column's
// decimals, negated for FormatNumber.
CString FormatStatistic(const StatisticColumn& column, float value)
{
    switch (column.format) {
    case F::clock: return VEntryColumnReport::ClockText(value, TRUE);
    case F::duration: return FormatTime(value, TRUE, TRUE);
    case F::integer: return VEntryColumnReport::IntegerText((int)value);
    case F::number: break;
    }
    return FormatNumber(value, -column.decimals, FALSE);
}

} // namespace entry_column_detail

namespace ecd = entry_column_detail;

// ---- the record

VEntryColumnReport::VEntryColumnReport() { m_runningTotals.EnableStatistics(FALSE); }

// Copies the units but not m_fReference, which Open resets anyway. The sort criteria are copied
// only when flagSortCriteria is set.
VEntryColumnReport::VEntryColumnReport(const VEntryColumnReport& other)
    : VColumnReport(other),
      m_nDistanceUnit(other.m_nDistanceUnit),
      m_nSpeedUnit(other.m_nSpeedUnit),
      m_nTemperatureUnit(other.m_nTemperatureUnit),
      m_nHeightUnit(other.m_nHeightUnit),
      m_nCaloriesUnit(other.m_nCaloriesUnit)
{
    m_runningTotals.EnableStatistics(FALSE);
    if (IsFlagSet(flagSortCriteria))
        m_sort.GetCriteria().Copy(other.m_sort.GetCriteria());
}

VEntryColumnReport::~VEntryColumnReport() = default;

// The settings are copied only when the source is also an entry column report and is not this
// object.
void VEntryColumnReport::CopyFrom(const VReport& other)
{
    VColumnReport::CopyFrom(other);
    const auto* entryReport = dynamic_cast<const VEntryColumnReport*>(&other);
    if (entryReport && entryReport != this)
        CopySettings(*entryReport);
}

// Unlike the copy constructor, this also carries over m_fReference.
void VEntryColumnReport::CopySettings(const VEntryColumnReport& other)
{
    m_nDistanceUnit = other.m_nDistanceUnit;
    m_nSpeedUnit = other.m_nSpeedUnit;
    m_nTemperatureUnit = other.m_nTemperatureUnit;
    m_nHeightUnit = other.m_nHeightUnit;
    m_nCaloriesUnit = other.m_nCaloriesUnit;
    m_fReference = other.m_fReference;
    if (IsFlagSet(flagSortCriteria))
        m_sort.GetCriteria().Copy(other.m_sort.GetCriteria());
}

// The sort criteria are stored only with flagSortCriteria set. Loading without the flag clears
// them, so criteria from a previous load do not remain.
void VEntryColumnReport::Serialize(CArchive& ar)
{
    VColumnReport::Serialize(ar);
    if (IsFlagSet(flagSortCriteria))
        m_sort.Serialize(ar);
    else if (ar.IsLoading())
        m_sort.GetCriteria().RemoveAll();
}

// ---- the run

BOOL VEntryColumnReport::Open()
{
    // Units are taken only when the base Open succeeds and a document exists; otherwise the
    // previous units stay. They must be set before ResetSummary, which copies them into the
    // summary.
    const BOOL opened = VColumnReport::Open();
    m_bJoin = 0;
    // A reference left from an earlier run would compare the entries with that run's average.
    m_fReference = kNoReference;
    if (opened && m_pDocument)
        TakeUnitsFromSettings();
    ResetSummary(m_runningTotals);
    m_runningTotals.EnableStatistics(FALSE);
    return opened;
}

void VEntryColumnReport::TakeUnitsFromSettings()
{
    m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
    m_nSpeedUnit = m_setup.GetUnit(VSetup::UnitSpeed);
    m_nTemperatureUnit = m_setup.GetUnit(VSetup::UnitTemperature);
    m_nHeightUnit = m_setup.GetUnit(VSetup::UnitHeight);
    m_nCaloriesUnit = m_setup.GetUnit(VSetup::UnitCalories);
}

// Clear comes first, then the report's units are set on the summary.
void VEntryColumnReport::ResetSummary(VEntrySummary& summary) const
{
    summary.Clear();
    summary.SetMetric(VSetup::UnitDistance, m_nDistanceUnit);
    summary.SetMetric(VSetup::UnitHeight, m_nHeightUnit);
    summary.SetMetric(VSetup::UnitSpeed, m_nSpeedUnit);
    summary.SetMetric(VSetup::UnitTemperature, m_nTemperatureUnit);
    summary.SetMetric(VSetup::UnitCalories, m_nCaloriesUnit);
    // A blank summary would take the units of the first entry added, and the statistics would be
    // kept in those.
    summary.SetBlank(FALSE);
}

// The sorted list is deleted even after an abort, before the base class closes.
BOOL VEntryColumnReport::Close(BOOL abort)
{
    // A failed run writes no section after the failure.
    if (!abort && m_pStream && m_pStream->is_open())
        WriteSortCriteria();
    m_sort.DeleteSortedList();
    return VColumnReport::Close(abort);
}

VEntryList& VEntryColumnReport::SortEntries(VEntryList& entries)
{
    return m_sort.SortEntries(*this, entries, codeSortRefused);
}

void VEntryColumnReport::WriteSortCriteria() { m_sort.WriteSortCriteria(*this); }

// ---- the table

void VEntryColumnReport::StartEntryTable()
{
    WriteHeadings(nullptr);
    ResetSummary(m_statistics);
    m_statistics.EnableStatistics(TRUE);
}

// Runs after every entry has been added. The running totals are cleared so the accumulated columns
// start at zero for this table. Example: an average rate of 150 and an average speed of 10 give a
// reference of 15. Without both values positive, the reference stays as it was.
void VEntryColumnReport::EndEntryTableStatistics()
{
    ResetSummary(m_runningTotals);
    const float rate = m_statistics.GetStatistic(VEntrySummary::statAverageHeartRate, VEntrySummary::kindAverage);
    const float speed = m_statistics.GetStatistic(VEntrySummary::statAverageSpeed, VEntrySummary::kindAverage);
    if (rate > 0 && speed > 0)
        m_fReference = rate / speed;
}

// Returns AddSelected's count, which may be smaller than the list.
int VEntryColumnReport::BeginEntryTable(const VEntryList& entries)
{
    StartEntryTable();
    const int added = m_statistics.AddSelected(entries);
    EndEntryTableStatistics();
    return added;
}

// Adds every pointer in the span and returns the span's size.
int VEntryColumnReport::BeginEntryTable(std::span<VEntry* const> chosen)
{
    StartEntryTable();
    for (const VEntry* entry : chosen)
        m_statistics.Add(*entry);
    EndEntryTableStatistics();
    return (int)chosen.size();
}

// Only HTML output has row tags. The rule colour is applied only when there is an entry,
// flagColorRules is set and a rule set exists.
void VEntryColumnReport::BeginEntryRow(VEntry* entry)
{
    if (!IsHtmlOutput())
        return;
    Write("<TR>");
    if (entry && IsFlagSet(flagColorRules) && m_pRules)
        SetCellStyle((DWORD)m_pRules->GetRuleValue(*entry, GetRuleContext(), (int)styleNone));
}

// Resetting the style keeps the next row from taking on this row's colour.
void VEntryColumnReport::EndEntryRow()
{
    if (!IsHtmlOutput())
        return;
    Write("</TR>");
    SetCellStyle(styleNone);
}

// The caller's missingId tells which lookup failed.
VColumn& VEntryColumnReport::ColumnForCell(int index, int missingId) const
{
    VColumn* column = GetColumn(index);
    if (!column)
        throw VReportException(VReportException::codeMissingObject, missingId, index);
    return *column;
}

// ---- statistics rows and total lines

bool VEntryColumnReport::HasStatistic(int id)
{
    const ecd::StatisticColumn* column = ecd::FindStatisticColumn(id);
    return column && column->listed;
}

// Delimited output gets no statistics rows, and neither does a table with no listed column. The
// label goes into the first column without a listed statistic. If every column has one,
// m_wLabelColumn stays 0 and no labels are written. Three rows are written, from minimum to
// maximum.
int VEntryColumnReport::WriteStatisticRows()
{
    if (GetOutputKind() == outputDelimited)
        return 1;
    const int count = GetColumnCount();
    bool any = false;
    for (int i = 0; i < count && !any; ++i)
        any = HasStatistic(ColumnForCell(i, missingStatisticColumn).GetId());
    if (!any)
        return 1;
    m_wLabelColumn = 0;
    for (int i = 0; i < count; ++i) {
        const WORD id = ColumnForCell(i, missingLabelColumn).GetId();
        if (!HasStatistic(id)) {
            m_wLabelColumn = id;
            break;
        }
    }
    // Cleared so that a join left over from before cannot skip the first cell.
    m_bJoin = 0;
    WriteSeparatorLine('-', TRUE, TRUE);
    const BOOL html = IsHtmlOutput();
    for (int row = rowMinimum; row <= rowMaximum; ++row) {
        if (html)
            Write("<TR>");
        for (int i = 0; i < count; ++i)
            WriteStatisticCell(i, row);
        NewLine(1);
        if (html)
            Write("</TR>\n");
    }
    return 1;
}

void VEntryColumnReport::WriteStatisticCell(int index, int row)
{
    const VColumn& column = ColumnForCell(index, missingStatisticColumn);
    if (m_wLabelColumn != 0 && column.GetId() == m_wLabelColumn) {
        VColumn label(column);
        // Only in text output, a label narrower than 7 is joined with the following column when
        // that column has no listed statistic. Example: a label of width 5 spans the next column,
        // and m_bJoin makes the next call write nothing.
        if (!IsHtmlOutput() && label.GetWidth() < ecd::kNarrowLabelColumn && index + 1 < GetColumnCount()) {
            const VColumn& following = ColumnForCell(index + 1, missingFollowingColumn);
            if (!HasStatistic(following.GetId())) {
                label.Join(following);
                m_bJoin = 1;
            }
        }
        if (!WriteCell(label, ecd::kStatisticLabels[row]))
            throw VReportException(codeStatisticLabelCell, index);
        return;
    }
    // The label covers the column after it, whatever that column shows.
    if (m_bJoin) {
        m_bJoin = 0;
        return;
    }
    // Columns without a statistic get a one-space cell under the blank-cell code.
    CString text = " ";
    int code = codeStatisticBlankCell;
    if (const ecd::StatisticColumn* statistic = ecd::FindStatisticColumn(column.GetId())) {
        code = statistic->code;
        // A value that no entry had: its minimum would be the empty mark 1e32; its average and
        // maximum are 0.
        if (row == VEntrySummary::kindMinimum &&
            m_statistics.GetStatistic(statistic->value, VEntrySummary::kindCount) <= 0)
            text = "n/a";
        else
            text = ecd::FormatStatistic(*statistic, m_statistics.GetStatistic(statistic->value, row));
    }
    if (!WriteCell(column, text))
        throw VReportException(code, index);
}

// Each flag adds one summary line. Delimited output gets none.
int VEntryColumnReport::WriteTotals(VEntrySummary& summary, int flags)
{
    if (GetOutputKind() == outputDelimited)
        return 1;
    CString line;
    if (flags & totalCount) {
        line.Format("Total of %d %s entries written.", summary.GetCount(), "training");
        AddSummaryLine(line);
    }
    if (flags & totalExerciseTime)
        AddSummaryLine("Total exercise time : " + FormatTime(summary.GetExerciseTime(), FALSE, TRUE));
    if (flags & totalTrainingTime)
        AddSummaryLine("Total training time : " + FormatTime(summary.GetTotalTime(), FALSE, TRUE));
    if (flags & totalHrmTime)
        AddSummaryLine("Total HRM time : " + FormatTime(summary.GetHrmTotalTime(), FALSE, TRUE));
    return 1;
}
