// The report commands of the Reports menu and the launchers that turn a template into a report
// file: the "Create report" sheet, the entries the report covers, the run behind the wait
// window, the file opened with its program and the recent-template list; and the rerun of a
// recent template from the calendar.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "app/CKiroApp.h"
#include "document/CKiroDoc.h"
#include "app/DlgWait.h"
#include "document/ReportLaunchStringIds.h"
#include "core/KiroServices.h"
#include "gui/afxdlg.h"
#include "report/edit/DlgSheetReportCreate.h"
#include "res/ui/KiroResourceIds.h"

namespace kirodocreports_detail {

// All 16 bits are set, so the selections of every sport are kept.
constexpr WORD kAllSports = 0xFFFF;
// Sports 6 to 14: a user-sport template may report on any of them.
constexpr WORD kUserSportsMask = 0x3FE0;
// Lets the wait window appear before the run.
constexpr DWORD kBeforeRunMs = 500;

// How a report type is launched, and what its rerun from the recent list keeps.
struct XTypeLaunch {
    // kindNone covers unknown types, and LaunchReport does nothing for them.
    enum Kind : int { kindNone, kindSport, kindPlain, kindMultiSport };
    Kind kind = kindNone;
    int sport = 0;            // kindSport: the Entries page's sport
    WORD mask = 0;            // kindMultiSport: the sports whose selections the write keeps
    WORD recentMask = 0;      // the sports a rerun keeps (0: none)
    BOOL recentMarks = FALSE; // a rerun marks the entries of the template's sport
};

// Maps a report type to the way it is launched. For example, type 38 gives sport 2 on the Entries
// page, a rerun that keeps the sport-2 selections (mask 0x0002) and a rerun that marks that
// sport's entries first. Any type not listed gives all zeros.
XTypeLaunch LaunchOf(int type)
{
    using L = XTypeLaunch;
    switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        return {L::kindSport, 1, 0, 0x0001, TRUE};
    case 7: case 8: case 35: case 38: case 41: case 44:
        return {L::kindSport, 2, 0, 0x0002, TRUE};
    case 9: case 10: case 36: case 39: case 42: case 45:
        return {L::kindSport, 3, 0, 0x0004, TRUE};
    case 11: case 12: case 37: case 40: case 43: case 46:
        return {L::kindSport, 4, 0, 0x0008, TRUE};
    case 13: case 34:
        return {L::kindSport, 5, 0, 0x0010, TRUE};
    case 32: case 33: case 49: case 50: case 51:
        // Bit n of a mask stands for sport n+1, so 0x3FE0 (bits 5 to 13) is sports 6 to 14. The
        // sheet itself opens on sport 6.
        return {L::kindSport, 6, 0, kUserSportsMask, TRUE};
    case 25: case 26: case 27: case 28:
        // These types keep only the biking selections (0x0001) during the write, and a rerun marks
        // biking entries.
        return {L::kindMultiSport, 0, 0x0001, 0x0001, TRUE};
    case 29:
        // This type keeps sports 1 to 5 (0x001F) during the write, and a rerun does not mark any
        // entries.
        return {L::kindMultiSport, 0, 0x001F, 0x001F, FALSE};
    case 59:
        return {L::kindMultiSport, 0, kAllSports, kAllSports, FALSE};
    case 30:
        // This is a plain launch, so the write keeps no selections, but a rerun from the recent
        // list keeps those of sports 1 to 5.
        return {L::kindPlain, 0, 0, 0x001F, FALSE};
    case 48: case 61:
        return {L::kindPlain, 0, 0, kAllSports, FALSE};
    // These types keep no selections, neither when written nor when rerun.
    case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24:
    case 31: case 47: case 52: case 53: case 54: case 55: case 56: case 57: case 58: case 60:
    case VReport::typeGroup:
        return {L::kindPlain, 0, 0, 0, FALSE};
    default:
        return {};
    }
}

// ---- the conditions of the report commands, besides a template of the type

using Condition = BOOL (*)(CKiroDoc&);

// The conditions look only at the document's lists. Each one is a plain function, so the menu
// table can hold it as a pointer.
BOOL Always(CKiroDoc&) { return TRUE; }
template <int sport>
BOOL SportEntries(CKiroDoc& doc)
{
    return !doc.GetEntryList(sport)->IsEmpty();
}
// `list` is a member-function pointer to one of the document's list getters, called on the
// document.
template <auto list>
BOOL Records(CKiroDoc& doc)
{
    return !(doc.*list)().IsEmpty();
}
// The second condition is tested only when the first one holds.
template <Condition first, Condition second>
BOOL Both(CKiroDoc& doc)
{
    return first(doc) && second(doc);
}
BOOL AnyEntries(CKiroDoc& doc) { return doc.HasEntries(); }
BOOL UserSportsInUse(CKiroDoc& doc) { return doc.HasUserSports(); }
BOOL RaceResults(CKiroDoc& doc) { return doc.HasRaceResults(); }
// This checks whether any user-sport list has entries. The menu also uses UserSportsInUse, a
// different test that asks the document itself.
BOOL UserSportEntries(CKiroDoc& doc)
{
    for (int sport = CKiroDoc::kFirstUserSport; sport < CKiroDoc::kSportTypes; ++sport)
        if (!doc.GetEntryList(sport)->IsEmpty())
            return TRUE;
    return FALSE;
}
BOOL CatalogueObjects(CKiroDoc& doc)
{
    const VBaseList* lists[] = {&doc.GetBikeList(),           &doc.GetTrailList(),   &doc.GetTrainingList(),
                                &doc.GetRatingList(),         &doc.GetRoadConditionList(), &doc.GetWeatherList(),
                                &doc.GetUserObjectList()};
    // The object report is offered when any one of the seven catalogue lists has at least one
    // record.
    return std::any_of(std::begin(lists), std::end(lists), [](const VBaseList* list) { return !list->IsEmpty(); });
}

// Pairs a command id with the template type it offers and a condition on the document that must
// also hold.
struct XReportCommand {
    UINT id;
    int type;           // the templates it offers; the type also chooses the launcher
    Condition condition;
};

// The Reports menu, in its order.
const XReportCommand kReportCommands[] = {
    {ID_REPORT_SUMMARY_BIKING, 3, SportEntries<1>},
    {ID_REPORT_SUMMARY_RUNNING, 35, SportEntries<2>},
    {ID_REPORT_SUMMARY_SKIING, 36, SportEntries<3>},
    {ID_REPORT_SUMMARY_SWIMMING, 37, SportEntries<4>},
    {ID_REPORT_MONTHLY_BIKING, 0, SportEntries<1>},
    {ID_REPORT_MONTHLY_RUNNING, 38, SportEntries<2>},
    {ID_REPORT_MONTHLY_SKIING, 39, SportEntries<3>},
    {ID_REPORT_MONTHLY_SWIMMING, 40, SportEntries<4>},
    {ID_REPORT_MONTHLY_USER_SPORT, 49, UserSportsInUse},
    {ID_REPORT_WEEKLY_BIKING, 1, SportEntries<1>},
    {ID_REPORT_WEEKLY_RUNNING, 41, SportEntries<2>},
    {ID_REPORT_WEEKLY_SKIING, 42, SportEntries<3>},
    {ID_REPORT_WEEKLY_SWIMMING, 43, SportEntries<4>},
    {ID_REPORT_WEEKLY_USER_SPORT, 50, UserSportsInUse},
    {ID_REPORT_WEEKDAY_BIKING, 2, SportEntries<1>},
    {ID_REPORT_WEEKDAY_RUNNING, 44, SportEntries<2>},
    {ID_REPORT_WEEKDAY_SKIING, 45, SportEntries<3>},
    {ID_REPORT_WEEKDAY_SWIMMING, 46, SportEntries<4>},
    {ID_REPORT_WEEKDAY_USER_SPORT, 51, UserSportsInUse},
    {ID_REPORT_FULL_BIKING, 4, SportEntries<1>},
    {ID_REPORT_SHORT_BIKING, 5, SportEntries<1>},
    {ID_REPORT_RACE_BIKING, 6, Both<SportEntries<1>, RaceResults>},
    {ID_REPORT_FULL_RUNNING, 7, SportEntries<2>},
    {ID_REPORT_SHORT_RUNNING, 8, SportEntries<2>},
    {ID_REPORT_FULL_SKIING, 9, SportEntries<3>},
    {ID_REPORT_SHORT_SKIING, 10, SportEntries<3>},
    {ID_REPORT_FULL_SWIMMING, 11, SportEntries<4>},
    {ID_REPORT_SHORT_SWIMMING, 12, SportEntries<4>},
    {ID_REPORT_FULL_WEIGHT, 13, SportEntries<5>},
    {ID_REPORT_SHORT_WEIGHT, 34, SportEntries<5>},
    {ID_REPORT_FULL_USER_SPORT, 33, UserSportsInUse},
    {ID_REPORT_SHORT_USER_SPORT, 32, UserSportEntries},
    {ID_REPORT_TRAINING, 31, Always},
    {ID_REPORT_CHECKPOINT, 14, Always},
    {ID_REPORT_STATISTIC, 59, AnyEntries},
    {ID_REPORT_COMBINED_WEEKLY, 48, Always},
    {ID_REPORT_DAILY, 61, Always},
    {ID_REPORT_FITNESS, 15, Records<&CKiroDoc::GetFitnessList>},
    {ID_REPORT_MAINT_GENERAL, 16, Records<&CKiroDoc::GetMaintEntryList>},
    {ID_REPORT_MAINT_LAST, 17, Records<&CKiroDoc::GetMaintEntryList>},
    {ID_REPORT_MAINT_SCHEDULE, 18, Records<&CKiroDoc::GetMaintScheduleList>},
    {ID_REPORT_MAINT_TYPE, 57, Records<&CKiroDoc::GetMaintTypeList>},
    {ID_REPORT_OBJECT, 22, CatalogueObjects},
    {ID_REPORT_TRAIL, 24, Records<&CKiroDoc::GetTrailList>},
    {ID_REPORT_TRAIL_SECTION, 52, Records<&CKiroDoc::GetTrailSectionList>},
    {ID_REPORT_TRAIL_COMPARE, 53, Records<&CKiroDoc::GetTrailList>},
    {ID_REPORT_TRAINING_TYPE, 23, Records<&CKiroDoc::GetTrainingList>},
    {ID_REPORT_BIKE, 55, Records<&CKiroDoc::GetBikeList>},
    {ID_REPORT_COMPUTER_USAGE, 25, Records<&CKiroDoc::GetComputerList>},
    {ID_REPORT_EQUIPMENT_USAGE, 26, Records<&CKiroDoc::GetEquipmentList>},
    {ID_REPORT_MONITOR_USAGE, 29, Records<&CKiroDoc::GetMonitorList>},
    {ID_REPORT_TIRE_USAGE, 27, Both<Records<&CKiroDoc::GetTireList>, SportEntries<1>>},
    {ID_REPORT_WHEEL_USAGE, 28, Both<Records<&CKiroDoc::GetWheelList>, SportEntries<1>>},
    {ID_REPORT_ACCOUNT, 19, Records<&CKiroDoc::GetAccountList>},
    {ID_REPORT_EVENT, 20, Records<&CKiroDoc::GetEventList>},
    {ID_REPORT_GENERAL_NOTES, 21, Records<&CKiroDoc::GetGeneralNoteList>},
    {ID_REPORT_GOAL_ANALYSE, 30, Records<&CKiroDoc::GetGoalList>},
    {ID_REPORT_USER_INFORMATION, 60, Records<&CKiroDoc::GetUserValueList>},
    {ID_REPORT_RULE, 47, Always},
    {ID_REPORT_GROUP, VReport::typeGroup, Always},
    {ID_REPORT_DATABASE, 54, Always},
    {ID_REPORT_TEMPLATE, VReport::typeTemplateReport, Always},
};

// The selections of the sports of the mask, kept while the object lives; they come back also
// when a run throws.
class XKeptSelections {
public:
    // The selections are saved on construction and restored by the destructor. Copying is deleted
    // so that the restore runs exactly once.
    XKeptSelections(CKiroDoc& doc, WORD sportMask) : m_doc(doc) { doc.SaveSelections(sportMask, TRUE); }
    ~XKeptSelections() { m_doc.RestoreSelections(); }
    XKeptSelections(const XKeptSelections&) = delete;
    XKeptSelections& operator=(const XKeptSelections&) = delete;

private:
    CKiroDoc& m_doc;
};

// Searches the table from the start, so a duplicate id would resolve to its first row. An id that
// is not in the table gives nullptr.
const XReportCommand* FindReportCommand(UINT id)
{
    auto command = std::find_if(std::begin(kReportCommands), std::end(kReportCommands),
                                [id](const XReportCommand& c) { return c.id == id; });
    return command == std::end(kReportCommands) ? nullptr : command;
}

} // namespace kirodocreports_detail

using namespace kirodocreports_detail;

// ---- the report commands

BOOL CKiroDoc::CanCreateReport(UINT commandId)
{
    const XReportCommand* command = FindReportCommand(commandId);
    // The condition runs only when at least one template of the type exists.
    return command && m_reports.GetTypeCount(command->type) > 0 && command->condition(*this);
}

std::vector<int> CKiroDoc::GetReportCommandTypes()
{
    std::vector<int> types;
    for (const XReportCommand& command : kReportCommands)
        types.push_back(command.type);
    return types;
}

BOOL CKiroDoc::OnReportCommand(UINT commandId)
{
    const XReportCommand* command = FindReportCommand(commandId);
    if (!command)
        return FALSE;
    // The command is counted before the sheet opens, so a cancelled sheet is counted too.
    CountCommand(commandId);
    // Template 0 means that no template is chosen in advance.
    LaunchReport(command->type, 0);
    return TRUE;
}

void CKiroDoc::OnUpdateReportCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanCreateReport(pCmdUI->m_nID));
}

INT_PTR CKiroDoc::RunReportSheet(XReportSheet& choice)
{
    // A sheet with nSport 0 has no Entries page, and so the three selection results after DoModal
    // are forced to FALSE.
    const BOOL withEntries = choice.nSport != 0;
    DlgSheetReportCreate sheet(withEntries);
    // Both pages write the template they pick through `chosen`. It stays null when there is no
    // preset and nothing is picked.
    VReport* chosen = choice.wTemplateId ? m_reports.FindReportById(choice.wTemplateId) : nullptr;
    DlgPageReportCreateFile& file = sheet.m_pageFile;
    file.m_pReports = &m_reports;
    file.m_nType = choice.nType;
    file.m_pSetup = &m_setup;
    file.m_ppTemplate = &chosen;
    DlgPageReportCreateEntries& entries = sheet.m_pageEntries;
    entries.m_pSelectList = &m_entryGroups;
    entries.m_pSetup = &m_setup;
    entries.m_nCallerSport = choice.nSport;
    entries.m_ppTemplate = &chosen;
    entries.m_pEntryLists = m_pEntryLists;
    entries.m_pSavedIds = choice.pSavedSelection;
    entries.m_pSelectEntries = &CKiroDoc::SelectEntries;
    entries.m_pDocument = this;
    if (choice.bTypeInCaption)
        sheet.SetReportType(choice.nType);

    // The results are copied back whatever DoModal returns, and callers test the result
    // themselves.
    const INT_PTR result = sheet.DoModal();
    choice.pTemplate = chosen;
    choice.strFile = file.m_strFile;
    choice.bViewFile = file.m_bViewFile;
    choice.bSelectAll = withEntries && entries.m_bSelectAll;
    choice.bSelectionChanged = withEntries && entries.m_bMarksChanged;
    choice.bSelectionSaved = withEntries && entries.m_nSavedSport != 0;
    return result;
}

// ---- the launchers

void CKiroDoc::OnCreateReportFromTemplate(CDocument* document, int type, WORD templateId)
{
    // This static callback is used by the templates manager. A document that DocumentOf rejects
    // gets no report.
    if (CKiroDoc* doc = DocumentOf(document, "CKiroDoc::OnCreateReportFromTemplate"))
        doc->LaunchReport(type, templateId);
}

void CKiroDoc::LaunchReport(int type, WORD templateId)
{
    const XTypeLaunch launch = LaunchOf(type);
    switch (launch.kind) {
    case XTypeLaunch::kindSport: CreateSportReport(type, launch.sport, templateId); break;
    case XTypeLaunch::kindPlain: CreateReport(type, templateId); break;
    case XTypeLaunch::kindMultiSport: CreateMultiSportReport(type, launch.mask, templateId); break;
    case XTypeLaunch::kindNone: break;
    }
}

// `saved` collects the sport's marks from before the report, whether the Entries page fills it or
// MarkReportEntries does. RestoreSportSelection later puts them back.
void CKiroDoc::CreateSportReport(int type, int sport, WORD templateId)
{
    CWordArray saved;
    XReportSheet sheet;
    sheet.nType = type;
    sheet.nSport = sport;
    sheet.wTemplateId = templateId;
    sheet.pSavedSelection = &saved;
    // A sheet that returns no template is handled like a Cancel.
    if (RunReportSheet(sheet) != IDOK || !sheet.pTemplate)
        return;
    VReport* report = sheet.pTemplate;
    // Marks that are saved already stay the ones to give back, even when none was marked.
    const BOOL groupApplied =
        !sheet.bSelectAll && MarkReportEntries(*report, sheet.bSelectionSaved ? nullptr : &saved);
    // The user's own marks come back after a group took their place, also when the run throws;
    // those of flag 11 stay.
    const BOOL restore = sheet.bSelectionChanged || groupApplied;
    // The sport is read before the run, so the restore targets the list that was marked.
    const int reportSport = report->GetSportType();
    try {
        if (ConfirmReportEntries(*report) && WriteReport(report, sheet.strFile, sheet.bViewFile))
            m_reports.AddRecent(report->GetID());
    } catch (...) {
        // The marks are put back before the exception goes on to the caller.
        if (restore)
            RestoreSportSelection(reportSport, saved);
        throw;
    }
    if (restore)
        RestoreSportSelection(reportSport, saved);
}

void CKiroDoc::CreateReport(int type, WORD templateId)
{
    XReportSheet sheet;
    sheet.nType = type;
    sheet.wTemplateId = templateId;
    // The group report's caption names no type.
    sheet.bTypeInCaption = type != VReport::typeGroup;
    if (RunReportSheet(sheet) == IDOK && sheet.pTemplate)
        WriteChosenReport(sheet);
}

void CKiroDoc::CreateMultiSportReport(int type, WORD sportMask, WORD templateId)
{
    XReportSheet sheet;
    sheet.nType = type;
    sheet.wTemplateId = templateId;
    if (RunReportSheet(sheet) != IDOK || !sheet.pTemplate)
        return;
    // The selections of the mask's sports are restored when `kept` goes out of scope after the
    // write, even if the write throws.
    XKeptSelections kept(*this, sportMask);
    WriteChosenReport(sheet);
}

void CKiroDoc::WriteChosenReport(const XReportSheet& sheet)
{
    if (WriteReport(sheet.pTemplate, sheet.strFile, sheet.bViewFile))
        m_reports.AddRecent(sheet.pTemplate->GetID());
}

// Returns TRUE only when a group replaced the marks. Marking all entries returns FALSE, and so
// does a report with neither flag nor group, which leaves the marks as they were. A sport without
// a list returns FALSE before anything is saved.
BOOL CKiroDoc::MarkReportEntries(const VReport& report, CWordArray* saved)
{
    const int sport = report.GetSportType();
    VEntryList* entries = GetEntryList(sport);
    if (!entries)
        return FALSE;
    // An array that already holds ids is left alone, so the first saved marks are the ones
    // restored.
    if (saved && saved->IsEmpty())
        entries->GetSelectedIDs(*saved, FALSE, 0);
    BOOL groupApplied = FALSE;
    if (report.IsFlagSet(VReport::flagAllEntries)) {
        entries->SelectAll(TRUE);
    } else if (VSelectGroup* group = m_entryGroups.GetByID(report.GetSelectGroup())) {
        group->SelectMembers(*entries, FALSE);
        groupApplied = TRUE;
    } else {
        return FALSE;
    }
    // The count and the pane follow the marks, which flag 11 leaves in place after the report.
    m_wSelCount[sport] = (WORD)entries->CountSelected(TRUE);
    if (sport == VEntry::SportBiking) {
        UpdateSelectionDates();
        UpdateSelectCountPane();
    }
    return groupApplied;
}

// With no marked entries, only users with the novice option are asked. No is the default, and
// everyone else gets FALSE without a question. The warning is logged in both cases, even when the
// user answers Yes.
BOOL CKiroDoc::ConfirmReportEntries(const VReport& report)
{
    const VEntryList* entries = GetEntryList(report.GetSportType());
    if (entries && entries->CountSelected(TRUE) > 0)
        return TRUE;
    const BOOL write = m_setup.IsOption(VSetup::OptNoviceUser) &&
                       KiroApp().MessageBox1(IDS_NO_ENTRIES_CONTINUE, "",
                                             MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) == IDYES;
    KiroApp().LogResource(LOG_WARNING, IDS_NO_ENTRIES_FOR_REPORT, (LPCTSTR)report.GetName());
    return write;
}

void CKiroDoc::RestoreSportSelection(int sport, const CWordArray& ids)
{
    VEntryList* entries = GetEntryList(sport);
    if (!entries)
        return;
    // The count shown is whatever SelectByIDs returns for the ids it could mark.
    m_wSelCount[sport] = (WORD)entries->SelectByIDs(ids);
    UpdateSelectionDates();
    UpdateSelectCountPane();
}

// ---- the run

BOOL CKiroDoc::WriteReport(VReport* report, const CString& path, BOOL open)
{
    if (!report)
        return FALSE;
    // The group report shows the progress of its templates itself.
    const BOOL group = report->GetReportType() == VReport::typeGroup;
    std::unique_ptr<DlgWait> wait;
    // The wait window is skipped for the group report, but the pause below runs in every case.
    if (!group) {
        wait = DlgWait::Open("Creating report", "Writing to file");
        if (wait)
            wait->SetText(path, 1);
    }
    CKiroApp::Wait(kBeforeRunMs, TRUE);

    VReportException failure;
    int run;
    {
        // The wait cursor ends with this block, before any message box appears.
        CWaitCursor cursor;
        run = report->RunToFile(this, path, failure);
        // Every outcome except runFailed counts as a created report, including those that are not
        // runDone.
        if (run != VReport::runFailed)
            m_reports.IncrementCreated(report->GetReportType());
    }
    // A failed run is logged and shown, and it returns before the modified check below.
    if (run == VReport::runFailed) {
        const CString message = KiroApp().LogResource(LOG_WARNING, IDS_REPORT_RUN_FAILED, (LPCTSTR)path,
                                                      (LPCTSTR)report->GetName(), failure.GetCode(), failure.GetId());
        KiroApp().MessageBoxCaptioned(message, MB_OK | MB_ICONWARNING);
        return FALSE;
    }

    // Only runDone counts as success. Any other outcome shows the "not created" message.
    BOOL result = run == VReport::runDone;
    // For the group report, the template's own flag decides whether to open the file, and the
    // argument is ignored.
    if (group)
        open = report->IsFlagSet(VReport::flagViewFile);
    // A group report that is not to be viewed shows no message and logs nothing.
    if (!group || open) {
        if (!result) {
            KiroApp().MessageBox1(IDS_REPORT_NOT_CREATED, "", MB_ICONWARNING);
        } else {
            if (open) {
                CString file = path;
                // A group report opens its first output file instead of `path`.
                if (group)
                    report->GetOutputFile(0, file);
                // The file is complete; only no program could show it, which the user is told
                // with the file's name, so it can be found and opened by hand.
                if (CKiroApp::ShellOpenFile(file, FALSE) <= 32) {
                    KiroApp().MessageBox1(IDS_REPORT_NOT_OPENED, file, MB_ICONWARNING);
                    result = FALSE;
                }
            }
            KiroApp().LogResource(LOG_INFORMATION, IDS_REPORT_CREATED, (LPCTSTR)report->GetName());
        }
    }
    // The output-file list can change on a run that was not runDone too, and it marks the document
    // modified only when that option is set.
    if (m_setup.IsOption(VSetup::OptFileStackModifies) && report->IsOutputFileListChanged())
        SetModified();
    return result;
}

// ---- the recent templates

void CKiroDoc::RunRecentReport(WORD templateId)
{
    // An id that no longer names a template does nothing.
    VReport* report = m_reports.FindReportById(templateId);
    if (!report)
        return;
    CString file;
    // A non-group template needs a first output file. A group template runs even without one, with
    // an empty path.
    if (!report->GetOutputFile(0, file) && report->GetReportType() != VReport::typeGroup)
        return;
    const XTypeLaunch launch = LaunchOf(report->GetReportType());
    // The mask comes from the template's type: type 38 keeps the sport-2 selections, while type 14
    // gives mask 0. The kept selections come back on return.
    XKeptSelections kept(*this, launch.recentMask);
    if (launch.recentMarks)
        MarkReportEntries(*report, nullptr);
    // The file is always opened on a rerun. For a group template, WriteReport follows the
    // template's flag instead.
    WriteReport(report, file, TRUE);
}
