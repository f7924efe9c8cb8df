/*
 * Writes one table of training entries across every sport from SportBiking to kSports. Run
 * validates the template and the document, then MergeSport applies each sport's mode to its entry
 * list, adds the entries to m_merged and the statistics, and restores the user's selection.
 * WriteEntryTable then writes every merged entry, the statistics rows and, unless turned off, the
 * per-sport count lines and time totals. The modes and group ids sit in two arrays indexed by
 * sportType - 1; they are copied by the copy constructor and CopyFrom and stored by Serialize
 * after the column report's own data.
 */
#include "report/entry/VShortTrainingReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTblIds.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VShortTrainingReport, VEntryColumnReport, 1)

namespace short_training_detail {

// The failure code for a template without columns or a run without a document.
constexpr int kCannotRun = 914;
// Files before this revision stored a mode that meant nothing yet.
constexpr WORD kRevisionModes = 114;

// Cell failure codes, thrown with the column index as the id.
enum Failure : int { codeUnknownCell = 5050, codeSportTypeCell = 5051, codeAverageSpeedCell = 5052 };
// Ids of VReportException::codeMissingObject.
enum MissingObject : int {
    notAnEntry = 5050,
    missingColumn = 5051,
    wrongDocumentInCell = 5052,
    notAUserList = 5053,
    wrongDocumentInTotals = 5054,
    wrongDocument = 5055,
};

// The count is always kSports, because the arrays hold one group id per sport.
WORD* SportGroupsOf(VReport& report, int& count)
{
    count = VShortTrainingReport::kSports;
    return static_cast<VShortTrainingReport&>(report).GetSportGroups();
}

// The template list uses this hook to reach the group ids, for example to clear references to a
// deleted select group.
const VReportListHooks kListHooks = {.getSportSelectGroups = SportGroupsOf};
const VReportTypeRegistration g_shortTrainingType(VReport::typeShortTraining, RUNTIME_CLASS(VShortTrainingReport),
                                                  &kListHooks);

// The valid sport range for indexing m_nModes and m_wGroups at sportType - 1; every accessor
// checks it first.
bool IsSport(int sportType) { return sportType >= VEntry::SportBiking && sportType <= VShortTrainingReport::kSports; }

} // namespace short_training_detail

namespace trd = short_training_detail;

VShortTrainingReport::VShortTrainingReport()
{
    m_nType = typeShortTraining;
    // The groups are zero-initialised, so a new template selects by group with no group chosen,
    // which MergeSport treats as keeping the user's selection.
    std::fill(std::begin(m_nModes), std::end(m_nModes), (int)modeGroup);
}

VShortTrainingReport::VShortTrainingReport(const VShortTrainingReport& other) : VEntryColumnReport(other)
{
    std::copy(std::begin(other.m_nModes), std::end(other.m_nModes), m_nModes);
    std::copy(std::begin(other.m_wGroups), std::end(other.m_wGroups), m_wGroups);
}

// The merged list is emptied before it is destroyed.
VShortTrainingReport::~VShortTrainingReport() { m_merged.RemoveAll(); }

void VShortTrainingReport::CopyFrom(const VReport& other)
{
    VEntryColumnReport::CopyFrom(other);
    // Copying from itself is skipped, and a report of another class passes on only the column
    // report's settings.
    if (const auto* report = dynamic_cast<const VShortTrainingReport*>(&other); report && report != this) {
        std::copy(std::begin(report->m_nModes), std::end(report->m_nModes), m_nModes);
        std::copy(std::begin(report->m_wGroups), std::end(report->m_wGroups), m_wGroups);
    }
}

int VShortTrainingReport::GetSportMode(int sportType) const
{
    return trd::IsSport(sportType) ? m_nModes[sportType - 1] : (int)modeAll;
}

void VShortTrainingReport::SetSportMode(int sportType, int mode)
{
    if (trd::IsSport(sportType))
        m_nModes[sportType - 1] = mode;
}

WORD VShortTrainingReport::GetSportGroup(int sportType) const
{
    return trd::IsSport(sportType) ? m_wGroups[sportType - 1] : 0;
}

void VShortTrainingReport::SetSportGroup(int sportType, WORD groupId)
{
    if (trd::IsSport(sportType))
        m_wGroups[sportType - 1] = groupId;
}

void VShortTrainingReport::Serialize(CArchive& ar)
{
    VEntryColumnReport::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)kSports;
        for (int i = 0; i < kSports; ++i)
            ar << (DWORD)m_nModes[i] << m_wGroups[i];
        return;
    }
    DWORD count;
    ar >> count;
    // More sports than the arrays hold means the data cannot be read; fewer is allowed.
    if (count > (DWORD)kSports)
        ar.ThrowException(CArchiveException::badIndex);
    const BOOL oldModes = VRevisionLevel::GetRevision(ar) < trd::kRevisionModes;
    for (int i = 0; i < kSports; ++i) {
        // Sports beyond the stored count load as modeGroup with group 0; for example, a stored
        // count of 5 leaves slots 5 to 13 with those defaults.
        DWORD mode = modeGroup;
        WORD group = 0;
        if (i < (int)count)
            ar >> mode >> group;
        // Old files are still read to keep the archive in step, but their modes become modeAll.
        m_nModes[i] = oldModes ? (int)modeAll : (int)mode;
        m_wGroups[i] = group;
    }
}

// ---- the run

BOOL VShortTrainingReport::Run(LPCTSTR fileName)
{
    // Both checks come before the document's class is tested, so a template without columns fails
    // with kCannotRun even for a foreign document.
    if (GetColumnCount() < 1 || !m_pDocument)
        throw VReportException(trd::kCannotRun, 0);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, trd::wrongDocument);
    // Opened without the column report's run: no leading header line in delimited output.
    if (!VReport::Run(fileName))
        return FALSE;
    // The merged list shares the document's entries.
    m_merged.RemoveAll();
    // It is created after the list is cleared and lives until Run returns or throws, covering both
    // the merge and the table.
    entry_report::XListEmptier merged(m_merged, entry_report::XListEmptier::sharedEntries);
    // The statistics are reset each run and then filled by MergeSport, so the totals reflect only
    // this run's selections.
    ResetSummary(m_statistics);
    m_statistics.EnableStatistics(TRUE);
    for (int sport = VEntry::SportBiking; sport <= kSports; ++sport)
        MergeSport(document, sport);
    WriteEntryTable();
    Close(FALSE);
    return TRUE;
}

void VShortTrainingReport::MergeSport(CKiroDoc& document, int sportType)
{
    VEntryList& entries = *document.GetEntryListTable()[sportType];
    CWordArray selected;
    // The user's current selection is saved first, because the mode below changes the selection
    // flags of the document's list.
    entries.GetSelectedIDs(selected, FALSE, 0);
    switch (m_nModes[sportType - 1]) {
    case modeAll:
        entries.SelectAll(1);
        break;
    case modeNone:
        entries.SelectAll(0);
        break;
    case modeGroup:
        // A group that is gone leaves the selection the user made.
        if (VSelectGroup* group = document.GetSelectList().GetByID(m_wGroups[sportType - 1]))
            group->SelectMembers(entries, FALSE);
        break;
    default:
        break;
    }
    // Entries of this sport are added to the merged list and the statistics under the mode's
    // selection.
    m_merged.AddFromList(&entries, TRUE);
    m_statistics.AddSelected(entries);
    // The saved selection is restored, so the document looks the same after the run as before it.
    entries.SelectByIDs(selected);
}

// ---- the table

void VShortTrainingReport::WriteEntryTable()
{
    SetRepeatHeadings(TRUE);
    WriteHeadings(nullptr);
    const BOOL html = IsHtmlOutput();
    // Every entry of the merged list is written, whatever its selection flag.
    const auto writeRow = [&](VEntry& entry) {
        AddToRunningTotals(entry);
        // When writing a row fails, an HTML page still gets its closing table tag before the
        // exception goes on.
        try {
            WriteEntryRow(entry);
        } catch (...) {
            // The page stays a closed table.
            if (html)
                Write("</TABLE>\n");
            throw;
        }
    };
    const BOOL ascending = IsFlagSet(flagAscending);
    // Any entry of a class not derived from VEntry fails with notAnEntry.
    entry_report::ForEachEntry<VEntry>(m_merged, ascending, RUNTIME_CLASS(VEntry), trd::notAnEntry, writeRow);
    if (IsFlagSet(flagMinAvgMax))
        WriteStatisticRows();
    SetRepeatHeadings(FALSE);
    if (html) {
        Write("</TABLE>\n");
    } else if (GetOutputKind() != outputDelimited) {
        WriteSeparatorLine('=', FALSE, TRUE);
        // The training-entries sub-report ends its table inside its parent's lines.
        if (m_nType == typeShortTraining)
            NewLine(1);
    }
    // With totals hidden, the table ends at its closing line: no count lines, summary or final
    // separator.
    if (!m_bTotals)
        return;
    WriteSportTotals();
    WriteSummary();
    WriteSeparatorLine('-', TRUE, TRUE);
}

void VShortTrainingReport::WriteEntryRow(VEntry& entry)
{
    // A column that neither cell writer knows fails with codeUnknownCell and the column index.
    entry_report::WriteEntryCells(*this, &entry, trd::codeUnknownCell,
                                  [&](int i) { return WriteEntryCell(entry, i) != 0; });
}

int VShortTrainingReport::WriteEntryCell(VEntry& entry, int index)
{
    if (VEntryColumnReport::WriteEntryCell(entry, index))
        return 1;
    const VColumn& column = ColumnForCell(index, trd::missingColumn);
    switch (column.GetId()) {
    case idAverageSpeed:
        // The average speed comes from the entry itself in the setup's speed unit, shown with one
        // decimal.
        if (!WriteCell(column, entry_report::OneDecimal(entry.GetAverageSpeed(m_setup.GetUnit(VSetup::UnitSpeed)))))
            throw VReportException(trd::codeAverageSpeedCell, index);
        return 1;
    case idSportType:
        if (!WriteCell(column, SportTypeText(entry)))
            throw VReportException(trd::codeSportTypeCell, index);
        return 1;
    default:
        // Returning 0 sends the column on to codeUnknownCell in WriteEntryRow.
        return 0;
    }
}

CString VShortTrainingReport::SportTypeText(const VEntry& entry)
{
    const int sport = entry.GetSportType();
    // Built-in sports take their names from a string table loaded once per report and indexed by
    // sport - 1; a missing item gives an empty name.
    if (sport >= VEntry::SportBiking && sport <= VEntry::SportWeight) {
        if (!m_pSportNames)
            m_pSportNames = std::make_unique<VStringTbl>(IDS_TBL_SPORTS);
        LPCTSTR name = m_pSportNames->GetItem(sport - 1);
        return name ? name : "";
    }
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, trd::wrongDocumentInCell);
    // Other sport numbers must have a user entry list, whose sport holds the name.
    const auto* entries = dynamic_cast<const VEntryUserList*>(document.GetEntryList(sport));
    if (!entries)
        throw VReportException(VReportException::codeMissingObject, trd::notAUserList);
    return entries->GetSport().GetName();
}

void VShortTrainingReport::WriteSportTotals()
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, trd::wrongDocumentInTotals);
    entry_report::AddSportCountLines(*this, m_statistics,
                                     [&](int sport) { return entry_report::LowerCase(document.GetSportName(sport)); });
    // The entry count is left out of WriteTotals because the per-sport count lines already give
    // it.
    WriteTotals(m_statistics, totalExerciseTime | totalTrainingTime | totalHrmTime);
}
