// What follows the reading of a database file: the report folder, the monitor files in which
// entries keep their recordings, the derived state and the default selections, the upgrades of
// files of older revisions, the maintenance and event checks, and the counts.
#include <algorithm>
#include <memory>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "document/CKiroDoc.h"
#include "app/DlgWait.h"
#include "document/DocFileIds.h"
#include "core/KiroServices.h"
#include "log/VHrExtMonitorData.h"
#include "ui/DlgViewTextStrings.h"

namespace kirodocopen_detail {

constexpr int kDefaultHrmLoadThreshold = 100;
// The wait window shows the count of monitor files read every this many files.
constexpr int kHrmProgressStep = 20;
// Lets the wait window appear before the files are read.
constexpr DWORD kBeforeHrmLoadMs = 100;
// The value store's switch for taking the temporary folder when the report folder is missing.
constexpr WORD kTempReportDirKey1 = 2, kTempReportDirKey2 = 2;

// The files of these revisions and older are repaired when they are opened.
constexpr WORD kRevisionTemplateAuthors = 101;
constexpr WORD kRevisionNoComputerFlag = 104;
constexpr WORD kRevisionGroupOrder = 105;
constexpr WORD kRevisionRuleGroupStamps = 120;
constexpr WORD kRevisionDroppedValues = 130;
constexpr WORD kRevisionHrmDistanceUnit = 140;
constexpr WORD kRevisionGoalHeightUnit = 142;
constexpr WORD kRevisionFeelingTexts = 152;
// The value store's keys that older programs used for what they no longer keep.
constexpr WORD kDroppedValueKeys[] = {1024, 3002};
constexpr int kFeelingRates = 11;

// The folder with a separator at its end, in the folder's own style.
CString WithTrailingSeparator(const CString& folder)
{
    if (folder.IsEmpty() || folder.Right(1) == "/" || folder.Right(1) == "\\")
        return folder;
    return folder + (folder.Find('\\') >= 0 && folder.Find('/') < 0 ? "\\" : "/");
}

// A revision stamp keeps its change count to itself; its own stored form sets it.
void SetChangeCount(VRevision& stamp, int count)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << stamp.GetCreated() << stamp.GetUpdated() << count;
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    stamp.VRevision::Serialize(ar);
    ar.Close();
}

// The columns of the list of monitor files that failed to load: date, file and error code.
constexpr int kFailedFileTabStops[] = {50, 250};

} // namespace kirodocopen_detail

using namespace kirodocopen_detail;

void CKiroDoc::FinishOpening()
{
    CheckReportDirectory();
    LoadExternalHrmFiles();

    PublishSportNames();
    UpdateModePane();
    UpdateDataFlags();
    UpdateEntryDateRange();
    UpdateCheckpointFlags();
    ApplyRuleGroups();
    ApplyDefaultEntryGroups();
    CountUserObjectKindUse();
    m_trailSections.RecountUseCounts(m_trails);
    m_equipment.DropMissingAttachments(m_equipmentTypes, m_bikes, m_wheels, m_tires);
    ApplyDefaultGroupsAtOpen();

    const CString& reportFolder = m_setup.GetReportDirectory();
    if (!CKiroApp::IsDirectory(reportFolder))
        KiroApp().MessageBox1(IDS_REPORT_DIR_MISSING, reportFolder, MB_ICONWARNING);

    UpgradeOlderFile();
    CheckSchedulesAtOpen();
    RenounceOverdueEvents();
    const VViewOption* option = m_viewOptions.GetDefaultOption();
    if (option && option->IsFlag(VViewOption::FlagSaveViewDate))
        m_dateCurrent = option->GetViewDate();

    RecountBackups();
    m_userValues.CountPerSport();
    UpdateUserValueUseCounts();
}

// A missing report folder becomes the temporary folder when the database asks for it.
void CKiroDoc::CheckReportDirectory()
{
    CString& folder = m_setup.GetReportDirectory();
    if (CKiroApp::IsDirectory(folder) || !m_values.GetBool(kTempReportDirKey1, kTempReportDirKey2, FALSE))
        return;
    // "TEMP", then "TMP", then the system's temporary folder; it ends with a separator.
    CString temporary = AfxGetTempFolder();
    if (!CKiroApp::IsDirectory(temporary))
        return;
    m_reports.ReplaceOutputFolder(WithTrailingSeparator(folder), temporary);
    folder = temporary;
}

void CKiroDoc::LoadExternalHrmFiles()
{
    XHrmLoadProgress progress;
    for (int sport = 1; sport < kSportTypes; ++sport)
        progress.total += m_pEntryLists[sport]->CountExternalFiles();
    progress.step = kHrmProgressStep;
    progress.defer = m_setup.IsOption(VSetup::OptDelayHrmFiles);

    std::unique_ptr<DlgWait> wait;
    int threshold = (int)KiroApp().GetProfileInt("Options", "HrmLoadTreshold", kDefaultHrmLoadThreshold);
    if (progress.total >= threshold && !progress.defer)
        wait = DlgWait::Open("Loading HRM files", "Loading HRM files");
    if (wait) {
        CKiroApp::Wait(kBeforeHrmLoadMs, TRUE);
        progress.wait = wait.get();
    }

    CObList failedEntries;
    CArray<int, int> errorCodes;
    int askPerFailure = TRUE;
    int pluginState = 0;
    for (int sport = 1; sport < kSportTypes; ++sport)
        m_pEntryLists[sport]->LoadExternalHrmFiles(failedEntries, errorCodes, &askPerFailure, &pluginState, progress);
    if (failedEntries.IsEmpty())
        return;

    DlgViewTextStrings viewer;
    viewer.m_strCaption = "Error loading external monitor data";
    viewer.m_strLabel = "Errors";
    viewer.m_tabStops.assign(std::begin(kFailedFileTabStops), std::end(kFailedFileTabStops));
    CStringArray& lines = viewer.m_lines;
    lines.Add("Date\tExternal file\tError code");
    int index = 0;
    for (POSITION pos = failedEntries.GetHeadPosition(); pos; ++index) {
        auto* entry = static_cast<VEntry*>(failedEntries.GetNext(pos));
        VHrExtMonitorData* recording = entry->GetHrmData(TRUE);
        // A recording that failed before any of its files (no monitor plug-in) names its first.
        CString file = recording ? recording->GetFileName(std::max(0, recording->GetFailedFile())) : CString();
        CString line;
        line.Format("%s\t%s\t%d", (LPCTSTR)entry->GetDateTime().Format(m_setup.GetDateFormatString()),
                    (LPCTSTR)file, index < errorCodes.GetSize() ? errorCodes[index] : 0);
        lines.Add(line);
    }
    viewer.DoModal();
}

// The usage of each user-object kind: the user-sport entries that name an object of it.
void CKiroDoc::CountUserObjectKindUse()
{
    for (int kind = ObjectTypeFirstUser; kind <= ObjectTypeLastUser; ++kind) {
        int count = 0;
        for (VEntryUserList& list : m_userEntries) {
            if (list.GetSport().GetObjectType() != kind)
                continue;
            for (POSITION pos = list.GetHeadPosition(); pos;)
                if (VEntryUserList::UserEntryAt(list.GetNext(pos))->GetObjectId(kind) != 0)
                    ++count;
        }
        m_userObjects.SetKindUsage(kind, count);
    }
}

void CKiroDoc::ApplyDefaultGroupsAtOpen()
{
    VBaseList* recordLists[] = {&m_accounts, &m_fitness, &m_maintEntries, &m_generalNotes};
    for (int kind = 0; kind < (int)std::size(recordLists); ++kind)
        ApplyDefaultRecordGroup(recordLists[kind], kind);
    UpdateSelectCountPane();
    UpdateSelectionDates();
    m_goals.SelectByState(0);
}

// The changes that a file of an older revision needs, in the order of the revisions.
void CKiroDoc::UpgradeOlderFile()
{
    if (m_wRevision < kRevisionTemplateAuthors && m_pDocInfo) {
        for (POSITION pos = m_reports.GetHeadPosition(); pos;) {
            VReport* report = VReportList::ReportAt(m_reports.GetNext(pos));
            if (report->GetReportType() != VReport::typeDefault)
                report->SetAuthor(m_pDocInfo->GetAuthor());
        }
    }
    if (m_wRevision < kRevisionNoComputerFlag) {
        for (POSITION pos = m_bikingEntries.GetHeadPosition(); pos;) {
            auto* entry = static_cast<VEntryBiking*>(VEntryList::EntryAt(m_bikingEntries.GetNext(pos)));
            if (!m_computers.FindUsedByEntry(entry->GetID(), 0) && entry->GetOdo(FALSE) == 0 && entry->GetOdo(TRUE) == 0)
                entry->SetFlag(VEntry::FlagNoComputer, TRUE);
        }
    }
    if (m_wRevision < kRevisionGroupOrder) {
        CObList groups;
        groups.AddTail(&m_entryGroups);
        m_entryGroups.RemoveAll();
        for (POSITION pos = groups.GetTailPosition(); pos;)
            m_entryGroups.Insert(VSelectList::GroupAt(groups.GetPrev(pos)));
    }
    if (m_wRevision < kRevisionRuleGroupStamps) {
        for (POSITION pos = m_entryGroups.GetHeadPosition(); pos;) {
            VSelectGroup* group = VSelectList::GroupAt(m_entryGroups.GetNext(pos));
            if (group->TestFlag(VSelectGroup::flagRuleBased))
                SetChangeCount(*group, 1);
        }
    }
    if (m_wRevision < kRevisionDroppedValues)
        for (WORD key : kDroppedValueKeys)
            m_values.Remove(key, 0);
    if (m_wRevision < kRevisionHrmDistanceUnit)
        InvertRecordingDistanceUnits();
    if (m_wRevision < kRevisionGoalHeightUnit && m_setup.GetUnit(VSetup::UnitHeight) != m_setup.GetUnit(VSetup::UnitDistance)) {
        for (POSITION pos = m_goals.GetHeadPosition(); pos;) {
            VGoal* goal = static_cast<VGoal*>(VBaseList::RecordAt(m_goals.GetNext(pos)));
            if (goal->GetTagId() == VGoal::kindAltitude || goal->GetTagId() == VGoal::kindBigClimbs)
                goal->SetFlag(VGoal::flagMetric, m_setup.GetUnit(VSetup::UnitHeight));
        }
    }
    if (m_wRevision < kRevisionFeelingTexts) {
        if (VViewOption* option = m_viewOptions.GetDefaultOption())
            option->SetFlag(VViewOption::FlagDailyFeelings, TRUE);
        // The file holds no texts, and emptying the document keeps them: those of a database
        // that a backup of this revision is restored over go.
        m_feelingDescriptions.RemoveAll();
        for (int rate = 0; rate < kFeelingRates; ++rate) {
            CString text;
            text.Format("Feeling rate %d", rate);
            m_feelingDescriptions.Add(text);
        }
    }
}

// Older programs stored the distance unit of recordings kept in the database the other way round.
void CKiroDoc::InvertRecordingDistanceUnits()
{
    for (int sport = 1; sport < kSportTypes; ++sport) {
        VEntryList& list = *m_pEntryLists[sport];
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
            // Recordings kept in monitor files are not read for this.
            if (entry->CountExternalHrmFiles() > 0)
                continue;
            VHrExtMonitorData* recording = entry->GetHrmData(FALSE);
            if (recording && !recording->TestFlag(VHrMonitorData::flagSamplesInFilesOnly))
                recording->SetFlag(VHrMonitorData::flagDistanceMetric,
                                   !recording->TestFlag(VHrMonitorData::flagDistanceMetric));
        }
    }
}

void CKiroDoc::CheckSchedulesAtOpen()
{
    ComputeScheduleDue();
    if (m_setup.IsOption(VSetup::OptDeleteOldSchedules))
        m_maintSchedules.RemoveCompleted(m_setup.GetScheduleDeleteDays());
}

void CKiroDoc::RenounceOverdueEvents()
{
    if (!m_setup.IsOption(VSetup::OptRenounceOldEvents))
        return;
    int count = m_events.RenounceUndecided();
    if (count > 0) {
        CString number;
        number.Format("%d", count);
        KiroApp().MessageBox1(IDS_EVENTS_RENOUNCED, number, MB_ICONINFORMATION);
    }
}
