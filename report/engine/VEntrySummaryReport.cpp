/*
 * Stores and serializes the per-slot object-id lists of VEntrySummaryReport, keeps them in step
 * when a catalogue object is deleted, and writes the summary rows. Each row goes cell by cell
 * through WriteSummaryCell, which handles the columns that only totals have and passes every other
 * column id on to the cells that all entry tables share. A row whose IsSelected flag is set is
 * treated as a total row, and m_bAllYears blanks the period columns, so callers set both before
 * calling WriteSummaryRow.
 */
#include "report/engine/VEntrySummaryReport.h"

#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VStringTblIds.h"
#include "report/engine/report_weeks.h"

IMPLEMENT_SERIAL(VEntrySummaryReport, VEntryColumnReport, 1)

namespace entry_summary_detail {

// Data ids of the columns that only totals have.
enum SummaryColumn : int {
    idObjectDate = 21,
    idWeek = 25,
    idWeekRange = 26,
    idMonth = 27,
    idMonthName = 28,
    idWeekday = 29,
    idAverageSpeed = 145,
    idAverageDistance = 156,
    idOdometer = 202,
    idEntryCount = 203,
    idObjectName = 271,
};

// The summary reports per object store which objects they report.
bool IsObjectSummaryType(int type) { return type == 3 || (type >= 35 && type <= 37); }

} // namespace entry_summary_detail

namespace esd = entry_summary_detail;

// ---- the record

VEntrySummaryReport::VEntrySummaryReport(const VEntrySummaryReport& other) : VEntryColumnReport(other)
{
    for (int slot = 0; slot < kObjectSlots; ++slot)
        m_objectIds[slot].Copy(other.m_objectIds[slot]);
}

void VEntrySummaryReport::CopyFrom(const VReport& other)
{
    VEntryColumnReport::CopyFrom(other);
    const auto* summaryReport = dynamic_cast<const VEntrySummaryReport*>(&other);
    // A self-copy is skipped; the base class has already copied the column report.
    if (summaryReport && summaryReport != this)
        CopySettings(*summaryReport);
}

void VEntrySummaryReport::CopySettings(const VEntrySummaryReport& other)
{
    VEntryColumnReport::CopySettings(other);
    for (int slot = 0; slot < kObjectSlots; ++slot)
        m_objectIds[slot].Copy(other.m_objectIds[slot]);
}

BOOL VEntrySummaryReport::StoresObjectIds() const { return esd::IsObjectSummaryType(m_nType); }

void VEntrySummaryReport::Serialize(CArchive& ar)
{
    VEntryColumnReport::Serialize(ar);
    // This relies on the base class Serialize having already loaded m_nType. When other report
    // types are loaded, their lists are emptied so that no ids from earlier are kept.
    const BOOL stored = StoresObjectIds();
    for (CWordArray& ids : m_objectIds) {
        if (stored)
            ids.Serialize(ar);
        else if (ar.IsLoading())
            ids.RemoveAll();
    }
}

// ---- the object-id lists

int VEntrySummaryReport::GetObjectSlotCount() const
{
    const int* types = GetObjectTypes();
    int slots = 0;
    // Counts the leading types up to kNoObjectType, at most kObjectSlots. No types array gives 0.
    while (types && slots < kObjectSlots && types[slots] != kNoObjectType)
        ++slots;
    return slots;
}

// Only the first matching id, in the first slot of that type that holds it, is removed. Returns
// FALSE when no slot holds it.
BOOL VEntrySummaryReport::OnDeleteObject(int objectType, WORD id)
{
    const int slots = GetObjectSlotCount();
    for (int slot = 0; slot < slots; ++slot) {
        if (GetObjectTypes()[slot] != objectType)
            continue;
        CWordArray& ids = m_objectIds[slot];
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            if (ids[i] == id) {
                ids.RemoveAt(i);
                return TRUE;
            }
    }
    return FALSE;
}

void VEntrySummaryReport::ClearObjectRefs()
{
    for (CWordArray& ids : m_objectIds)
        ids.RemoveAll();
}

// ---- the run

BOOL VEntrySummaryReport::Run(LPCTSTR fileName)
{
    if (GetColumnCount() < 1 || !m_pDocument)
        throw VReportException(codeCannotRun, 0);
    return VEntryColumnReport::Run(fileName);
}

void VEntrySummaryReport::WriteSummaryRow(VEntrySummary& summary, VKiroObject* object)
{
    const BOOL html = IsHtmlOutput();
    if (html)
        Write("<TR>");
    // Every cell must report that it was written; a return of 0 throws codeUnwrittenCell with the
    // column index.
    for (int i = 0; i < GetColumnCount(); ++i)
        if (!WriteSummaryCell(summary, i, object))
            throw VReportException(codeUnwrittenCell, i);
    if (html)
        Write("</TR>");
    NewLine(1);
}

int VEntrySummaryReport::WriteSummaryCell(VEntrySummary& summary, int index, VKiroObject* object)
{
    using namespace entry_summary_detail;
    const VColumn& column = ColumnForCell(index, missingSummaryColumn);
    const VDate& date = summary.GetDateTime();
    const BOOL total = summary.IsSelected() != 0;
    CString text;
    int code;
    switch (column.GetId()) {
    case idObjectDate:
        code = codeObjectDateCell;
        text = object ? object->GetCreated().Format(m_setup.GetDateFormatString()) : CString(" ");
        break;
    case idObjectName:
        code = codeObjectNameCell;
        text = object ? object->GetName() : CString(" ");
        break;
    case idWeek:
        code = codeWeekCell;
        // A period row shows its week number and a total row shows its year; both are blank while
        // m_bAllYears is set.
        if (!m_bAllYears)
            text = IntegerText(total ? date.GetYear() : GetWeekNumber(date));
        break;
    case idWeekRange:
        code = codeWeekRangeCell;
        if (!m_bAllYears)
            text = WeekRange(date);
        break;
    case idMonth:
        code = codeMonthCell;
        if (!m_bAllYears)
            text = IntegerText(total ? date.GetYear() : date.GetMonth());
        break;
    case idMonthName:
        code = codeMonthNameCell;
        if (!m_bAllYears)
            text = total ? IntegerText(date.GetYear()) : date.Format("%B");
        break;
    case idWeekday:
        code = codeWeekdayCell;
        if (m_bAllYears)
            break;
        if (total) {
            text.Format("Year %d:", date.GetYear());
        } else {
            // The weekday names are loaded once and kept for later rows.
            if (!m_pWeekdayNames)
                m_pWeekdayNames = std::make_unique<VStringTbl>(IDS_TBL_WEEKDAYS);
            if (LPCTSTR name = m_pWeekdayNames->GetItem(date.GetDayOfWeek() - 1))
                text = name;
        }
        break;
    // Distance in the speed unit, times 3600, divided by the exercise seconds. For example, 30
    // over 5400 s gives 20.0; no exercise time gives "0.0".
    case idAverageSpeed: {
        code = codeAverageSpeedCell;
        const float seconds = summary.GetExerciseTime();
        text = seconds > 0 ? FormatNumber(summary.GetDistance(m_nSpeedUnit) * 3600 / seconds, -1, FALSE)
                           : CString("0.0");
        break;
    }
    case idAverageDistance: {
        code = codeAverageDistanceCell;
        const int count = summary.GetCount();
        // The speed unit chooses the distance unit of the averages.
        text = count >= 1 ? FormatNumber(summary.GetDistance(m_nSpeedUnit) / (float)count, -2, FALSE)
                          : CString("n/a");
        break;
    }
    case idOdometer:
        code = codeOdometerCell;
        text = FormatNumber(summary.GetOdoDistance(m_nDistanceUnit), -1, FALSE);
        break;
    case idEntryCount:
        code = codeEntryCountCell;
        text = IntegerText(summary.GetCount());
        break;
    default:
        // For other ids, a return of 0 from the shared cells makes WriteSummaryRow throw
        // codeUnwrittenCell.
        return VEntryColumnReport::WriteEntryCell(summary, index);
    }
    if (!WriteCell(column, text))
        throw VReportException(code, index);
    return 1;
}

// The range text of the week that holds the date, starting at that week's first day.
CString VEntrySummaryReport::WeekRange(const VDate& date) const
{
    return report_weeks::WeekRangeText(m_setup, WeekStart(date), 0);
}
