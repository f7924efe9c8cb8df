/*
 * For each heart-rate monitor the template chooses, the run writes a description block, then
 * gathers the entries of every sport recorded with that monitor and writes them as a table with
 * per-sport counts, time totals and the summary, or a single line when none qualify. Run fills
 * m_pSportLists with the document's entry lists before anything reads them. CollectEntries then
 * rewrites the selection of every entry in those lists and fills m_collected, which
 * WriteEntryTable walks. m_hrmTotals grows only from the rows actually written and feeds
 * WriteSportTotals, while m_statistics takes all selected collected entries at once. The optional
 * periods restrict entries by date and are stored from revision 150 on.
 */
#include "report/entry/VHrmUsageReport.h"

#include "document/CKiroDoc.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VUserSport.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VHrmUsageReport, VEntryColumnReport, 1)

namespace hrm_usage_detail {

constexpr int kReportType = 29;
// The record kind of deleted monitors.
constexpr int kRecordKind = 2;
// The first revision that stores the periods.
constexpr WORD kRevisionPeriods = 150;

const VReportTypeRegistration g_hrmUsageType(kReportType, RUNTIME_CLASS(VHrmUsageReport));

// Codes thrown with VReportException: the two cell codes carry the index of the failing cell, and
// codeCannotRun carries 0.
enum Failure : int {
    codeUnknownCell = 5000,
    codeSportTypeCell = 5001,
    codeCannotRun = 913,
};
// Ids of VReportException::codeMissingObject.
enum MissingObject : int {
    notACollectedEntry = 5000,
    missingColumn = 5001,
    wrongDocumentInTotals = 5002,
    notAUserList = 5003,
    wrongDocument = 5004,
    notAMonitor = 5005,
    notAnEntry = 5006,
    wrongDocumentInRow = 5007,
};

} // namespace hrm_usage_detail

namespace hud = hrm_usage_detail;

// The frame is given the record kind of deleted monitors. Statistics stay off for m_hrmTotals, and
// only m_statistics switches them on, in WriteEntryTable.
VHrmUsageReport::VHrmUsageReport() : VUsageReportFrame(hud::kRecordKind)
{
    m_nType = hud::kReportType;
    m_hrmTotals.EnableStatistics(FALSE);
}

// Run state (sport lists, collected entries, totals) is left at its defaults; the periods are the
// only thing taken besides what the frame copies.
VHrmUsageReport::VHrmUsageReport(const VHrmUsageReport& other) : VUsageReportFrame(other)
{
    m_hrmTotals.EnableStatistics(FALSE);
    m_periodStarts.Copy(other.m_periodStarts);
    m_periodEnds.Copy(other.m_periodEnds);
}

void VHrmUsageReport::CopyFrom(const VReport& other)
{
    VEntryColumnReport::CopyFrom(other);
    CopyChosenIds(other);
    // The periods come only from another monitor usage report, and copying from itself is skipped,
    // so CArray::Copy never copies an array onto itself.
    if (const auto* report = dynamic_cast<const VHrmUsageReport*>(&other); report && report != this) {
        m_periodStarts.Copy(report->m_periodStarts);
        m_periodEnds.Copy(report->m_periodEnds);
    }
}

void VHrmUsageReport::AddPeriod(const VDate& start, const VDate& end)
{
    m_periodStarts.Add(start);
    m_periodEnds.Add(end);
}

void VHrmUsageReport::RemovePeriods()
{
    m_periodStarts.RemoveAll();
    m_periodEnds.RemoveAll();
}

void VHrmUsageReport::Serialize(CArchive& ar)
{
    VEntryColumnReport::Serialize(ar);
    m_chosenIds.Serialize(ar);
    // Storing always writes both arrays. Loading reads them only from revision 150, and an older
    // file leaves no periods, so every date counts.
    if (ar.IsStoring() || VRevisionLevel::GetRevision(ar) >= hud::kRevisionPeriods) {
        m_periodStarts.Serialize(ar);
        m_periodEnds.Serialize(ar);
        // The count check runs on store and load alike; AddPeriod always adds in pairs.
        if (m_periodStarts.GetSize() != m_periodEnds.GetSize())
            ar.ThrowException(CArchiveException::badIndex);
    } else {
        RemovePeriods();
    }
}

// ---- the run

BOOL VHrmUsageReport::Run(LPCTSTR fileName)
{
    // Fails before any output opens when there are no columns or no document.
    if (GetColumnCount() < 1 || !m_pDocument)
        throw VReportException(hud::codeCannotRun, 0);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, hud::wrongDocument);
    VMonitorList& monitors = document.GetMonitorList();
    const BOOL all = SelectChosenObjects(monitors);
    // Slot sport - 1 holds each sport's list, from biking through the last user sport, so
    // CollectEntries can walk all of them for each monitor.
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport)
        m_pSportLists[sport - 1] = document.GetEntryList(sport);
    // Opened without the column report's run: no leading header line in delimited output.
    if (!VReport::Run(fileName))
        return FALSE;
    // The entries gathered for a monitor stay in their sports' lists.
    entry_report::XListEmptier collected(m_collected, entry_report::XListEmptier::sharedEntries);
    // The value all, from SelectChosenObjects, is passed to ForEachObject to choose which monitors
    // are visited; an element that is not a monitor fails with notAMonitor.
    ForEachObject<VMonitor>(monitors, all, hud::notAMonitor, [this](VMonitor& monitor) {
        BeginBlock(14, 40, 5);
        AddBlockRow("Monitor name", monitor.GetName());
        AddBlockRow("Monitor brand", monitor.GetBrand());
        AddBlockRow("Status", monitor.TestFlag(VMonitor::flagDisabled) ? "Disabled" : "Enabled");
        WriteBlock();
        // A monitor with no entry taken gets only the never-used line; returning from the lambda
        // moves on to the next monitor and skips the table, totals, summary and separator.
        if (CollectEntries(monitor) == 0) {
            WriteNeverUsed("The heart rate monitor has never been used.");
            return;
        }
        WriteEntryTable();
        WriteSportTotals();
        WriteSummary();
        WriteSeparatorLine('-', TRUE, TRUE);
    });
    // Closed once after the last monitor; the selection left in the sport lists is the last
    // monitor's.
    Close(FALSE);
    return TRUE;
}

BOOL VHrmUsageReport::IsInPeriod(const VDate& date) const
{
    // No periods means no date restriction. Periods include both ends and may overlap: with 1 Mar
    // to 31 Mar, the 31st is in, and the first matching period returns TRUE.
    if (m_periodStarts.GetSize() == 0)
        return TRUE;
    for (INT_PTR i = 0; i < m_periodStarts.GetSize(); ++i)
        if (m_periodStarts[i] <= date && date <= m_periodEnds[i])
            return TRUE;
    return FALSE;
}

int VHrmUsageReport::CollectEntries(const VMonitor& monitor)
{
    // Emptied first so that a monitor's table never holds the previous monitor's entries.
    m_collected.RemoveAll();
    int taken = 0;
    for (VEntryList* list : m_pSportLists) {
        entry_report::ForEachEntry<VEntry>(*list, TRUE, RUNTIME_CLASS(VEntry), hud::notAnEntry, [&](VEntry& entry) {
            // Every entry of every list has its selection overwritten: 1 when it belongs to this
            // monitor and lies in a period, else 0. No earlier selection survives.
            const BOOL take = entry.GetMonitorId() == monitor.GetID() && IsInPeriod(entry.GetDateTime().GetDate());
            entry.SetSelected(take ? 1 : 0);
            // take is a BOOL of 0 or 1, so taken counts the selected entries; for example, three
            // matching rides and two matching runs give 5.
            taken += take;
        });
        // Entries of different sports may share an id: the gathering list keeps them as they are.
        m_collected.AddFromList(list, TRUE);
    }
    return taken;
}

void VHrmUsageReport::WriteEntryTable()
{
    // Repeated headings are on only while the table is written and are switched off again after
    // it.
    SetRepeatHeadings(TRUE);
    WriteHeadings(nullptr);
    // m_hrmTotals restarts for each monitor and grows row by row. m_statistics is reset too and
    // fed all selected collected entries at once, so the min/avg/max rows cover the same entries.
    ResetSummary(m_hrmTotals);
    // The statistics rows show the monitor's entries.
    ResetSummary(m_statistics);
    m_statistics.EnableStatistics(TRUE);
    m_statistics.AddSelected(m_collected);
    const auto writeRow = [this](VEntry& entry) {
        // Collected entries not selected for this monitor are skipped, so they reach neither the
        // totals nor the rows.
        if (!entry.IsSelected())
            return;
        m_hrmTotals.Add(entry);
        AddToRunningTotals(entry);
        WriteEntryRow(entry);
    };
    // The ascending flag sets the walk direction over m_collected; an element that is not an entry
    // fails with notACollectedEntry.
    const BOOL ascending = IsFlagSet(flagAscending);
    entry_report::ForEachEntry<VEntry>(m_collected, ascending, RUNTIME_CLASS(VEntry), hud::notACollectedEntry,
                                       writeRow);
    if (IsFlagSet(flagMinAvgMax))
        WriteStatisticRows();
    SetRepeatHeadings(FALSE);
    // HTML output closes its table tag; other output ends with a line of '='.
    if (IsHtmlOutput())
        Write("</TABLE>\n");
    else
        WriteSeparatorLine('=', TRUE, TRUE);
}

void VHrmUsageReport::WriteEntryRow(VEntry& entry)
{
    entry_report::WriteEntryCells(*this, nullptr, hud::codeUnknownCell, [&](int i) {
        // The base column writer is tried first. Only the sport-type column is written here, as
        // the sport's name from the document; any other column returns FALSE to WriteEntryCells.
        if (WriteEntryCell(entry, i))
            return TRUE;
        const VColumn& column = ColumnForCell(i, hud::missingColumn);
        if (column.GetId() != kSportTypeColumn)
            return FALSE;
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, hud::wrongDocumentInRow);
        if (!WriteCell(column, document.GetSportName(entry.GetSportType())))
            throw VReportException(hud::codeSportTypeCell, i);
        return TRUE;
    });
}

void VHrmUsageReport::WriteSportTotals()
{
    // The document is used only for the names of user sports.
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, hud::wrongDocumentInTotals);
    VStringTbl sports(IDS_TBL_SPORTS);
    entry_report::AddSportCountLines(*this, m_hrmTotals, [&](int sport) {
        // Built-in sports up to weight are named from the string table at index sport - 1, in
        // lower case, and a missing item gives an empty name. Beyond them the document's list must
        // be a user list whose sport gives the name, else code 9 with notAUserList.
        if (sport <= VEntry::SportWeight) {
            LPCTSTR name = sports.GetItem(sport - 1);
            return entry_report::LowerCase(name ? name : "");
        }
        const auto* list = dynamic_cast<const VEntryUserList*>(document.GetEntryList(sport));
        if (!list)
            throw VReportException(VReportException::codeMissingObject, hud::notAUserList);
        return entry_report::LowerCase(list->GetSport().GetName());
    });
    // Only the exercise and training time totals follow the count lines.
    WriteTotals(m_hrmTotals, totalExerciseTime | totalTrainingTime);
}
