// The template editor: the sheet of the pages a report type needs, each handed the part of the
// template it edits. A page that needs a class of its own checks it and throws the number the
// manager reports, so a template stored under the wrong type never reaches a page that would
// misread it.
#include "report/edit/DlgCtrlReportTemplates.h"

#include <functional>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VMaintenance.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/edit/DlgPageReportAccountFilter.h"
#include "report/edit/DlgPageReportColumns.h"
#include "report/edit/DlgPageReportDates.h"
#include "report/edit/DlgPageReportFields.h"
#include "report/edit/DlgPageReportFile.h"
#include "report/edit/DlgPageReportFilter.h"
#include "report/edit/DlgPageReportGroup.h"
#include "report/edit/DlgPageReportNotes.h"
#include "report/edit/DlgPageReportObjects.h"
#include "report/edit/DlgPageReportSelectGroups.h"
#include "report/edit/DlgPageReportSetting.h"
#include "report/edit/DlgPageReportStatistics.h"
#include "report/edit/DlgSheetReportTemplate.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VReportDefinitions.h"
#include "report/engine/ReportStringIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VEntrySummaryReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportStatistics.h"
#include "report/entry/VAccountColumnReport.h"
#include "report/entry/VBikeUsageReports.h"
#include "report/entry/VFitnessColumnReport.h"
#include "report/entry/VHrmUsageReport.h"
#include "report/entry/VShortTrainingReport.h"
#include "report/other/VBikeReport.h"
#include "report/other/VCombinedWeeklyReport.h"
#include "report/other/VDatabaseReport.h"
#include "report/other/VDiaryReport.h"
#include "report/other/VEntryFullReport.h"
#include "report/other/VEventReport.h"
#include "report/other/VGoalAnalyseReport.h"
#include "report/other/VGroupReport.h"
#include "report/other/VMaintenanceReports.h"
#include "report/other/VObjectReport.h"
#include "report/other/VShortRuleReport.h"
#include "report/other/VTrailReport.h"
#include "report/other/VTrailSectionReport.h"
#include "report/other/VTrainingTypeReport.h"
#include "report/other/VUserVariableReport.h"

namespace template_editor_detail {

// Report type of group reports: they get the group page in place of the file page, may offer other
// group templates, and skip the column checks after OK.
constexpr int kGroupType = 901;
// Report type of the statistics, which gets the select-group page and four statistics pages and
// also skips the column checks after OK.
constexpr int kStatisticsType = 59;
// Sports in the select-group copies, numbered 1 to 14 and stored at index sport - 1.
constexpr int kSports = 14;
// User sport lists; a sport without an icon is captioned from string table items 5 to 13.
constexpr int kUserSports = 9;
// A group report's flag that it writes an index file.
constexpr int kGroupIndexFlag = 1;

// The object kinds of the folder-name table the object pages are captioned with.
enum ObjectKind : int {
    kindComputers = 0,
    kindEquipment = 1,
    kindMonitors = 2,
    kindWheels = 3,
    kindTires = 4,
    kindTrainingTypes = 5,
    kindTrails = 6,
    kindBikes = 7,
    kindGoals = 10,
    kindMaintTypes = 11,
    kindSelectGroups = 12,
    kindTrailSections = 13,
    kindReports = 14,
    kindUserInformation = 15,
};

// The numbers a class mismatch is reported with, by the page that found it.
enum CastFailure : int {
    castNoTable = 0,
    castShortTraining = 1,
    castTrailCompare = 2,
    castCombinedWeekly = 3,
    castComputerUsage = 4,
    castEquipmentUsage = 5,
    castTireUsage = 6,
    castWheelUsage = 7,
    castMonitorUsage = 8,
    castBike = 9,
    castTrainingType = 10,
    castTrail = 11,
    castObject = 12,
    castLastMaintenance = 13,
    castGoalAnalyse = 14,
    castTrailSection = 15,
    castGroup = 16,
    castTemplateReport = 17,
    castMaintTypesGeneral = 18,
    castMaintTypesLast = 19,
    castMaintTypesScheduled = 20,
    castDatesFitness = 21,
    castDatesEvent = 22,
    castDatesNote = 23,
    castDatesMaintenance = 24,
    castDatesWeekly = 25,
    // AddXObjects throws castSummaryBiking + sport - 1, so the summary sports 1 to 4 give 26 to
    // 29; for example sport 3 (type 36) throws 28.
    castSummaryBiking = 26,
    castXObjects = 30,
    castMObjectsGeneral = 31,
    castMObjectsScheduled = 32,
    castFilter = 33,
    castSettingEvent = 34,
    castSettingGoal = 35,
    castSettingEquipment = 36,
    castSettingTrail = 37,
    castSettingTrainingType = 38,
    castSettingMaintType = 39,
    castColumns = 41,
    castFields = 42,
    // Thrown by OfferTemplates when a record of the template list is not a VReport.
    castNotATemplate = 43,
    castRule = 44,
    castStatistics = 45,
    castUserInformation = 46,
    castDatesMonitor = 47,
    castDaily = 48,
    castDatesDaily = 49,
    // The account filter page has no number of its own in the table the others come from.
    castAccountFilter = 50,
};

// A class mismatch makes dynamic_cast return null, and the int is then thrown. EditReport catches
// it with catch (...) to restore the saved marks, and rethrows it to its caller.
template <class Target>
Target& CastOrThrow(VReport& report, int failure)
{
    auto* target = dynamic_cast<Target*>(&report);
    if (!target)
        throw failure;
    return *target;
}

// Linear search of the listed types; an empty list gives false.
bool In(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// The sport the Report page offers select groups of; the summary skiing and swimming reports take
// theirs as the report creation does.
int ReportPageSport(int type, const VReport& report)
{
    // Types 0 to 6 give sport 1. The groups of six types that follow give sports 2, 3 and 4, and
    // 13 and 34 give 5. Types 32, 33, 49, 50 and 51 use the report's own sport type, and any other
    // type gives 0. For example, type 38 gives 2.
    if (type >= 0 && type <= 6)
        return 1;
    if (In(type, {7, 8, 35, 38, 41, 44}))
        return 2;
    if (In(type, {9, 10, 36, 39, 42, 45}))
        return 3;
    if (In(type, {11, 12, 37, 40, 43, 46}))
        return 4;
    if (In(type, {13, 34}))
        return 5;
    if (In(type, {32, 33, 49, 50, 51}))
        return report.GetSportType();
    return 0;
}

// Types outside this list have flagMinAvgMax cleared by AddFirstPage before the page shows.
BOOL OffersMinAvgMax(int type) { return In(type, {5, 6, 8, 10, 12, 25, 26, 27, 28, 29, 31, 32, 34}); }

// The period reports, the rule and diary reports, the database report and the statistics keep
// their own order.
BOOL OffersSortOrder(int type)
{
    // False for types 0 to 2, 38 to 51, 54, 59 (statistics) and 61. For example, type 45 gets no
    // sort choice and type 3 does.
    return !((type >= 0 && type <= 2) || (type >= 38 && type <= 51) || type == 54 || type == kStatisticsType ||
             type == 61);
}

// Sport of the summary reports: types 3, 35, 36 and 37 give 1 to 4. Zero means the type is no
// summary report, and AddXObjects adds no summary page for it.
int SummarySport(int type)
{
    switch (type) {
    case 3: return 1;
    case 35: return 2;
    case 36: return 3;
    case 37: return 4;
    default: return 0;
    }
}

// What the sheet hands its pages besides the template: the working copies of the settings a
// class keeps behind accessors, written back only after OK, and the lists the pages choose from.
class XTemplateEditor {
public:
    // The type is read once here, and every Add method picks its pages by it.
    XTemplateEditor(DlgSheetReportTemplate& sheet, CKiroDoc& doc, VReport& report)
        : m_sheet(sheet), m_doc(doc), m_report(report), m_type(report.GetReportType())
    {
    }

    void AddPages();
    // After OK: the settings kept aside go back into the template.
    void StoreBack()
    {
        // Closures run in the order they were registered. They write through references to the
        // template and to the copies kept in this object, so they are run only while both still
        // exist.
        for (const auto& store : m_storeBack)
            store();
    }
    // Marks the pages set while choosing go back to what they were.
    void RestoreMarks()
    {
        // Only a list whose marks were saved is touched; its selection is set back to the saved
        // ids. EditReport calls this on every path out, including a throw.
        if (m_bTemplateMarksSaved)
            m_doc.GetReportTemplateList().SelectByIDs(m_templateMarks);
        if (m_bClassMarksSaved)
            m_doc.GetAccountClassList().SelectByIDs(m_classMarks);
    }

    // Written by the column and field pages through a pointer; when it is set, EditReport skips
    // its note about a template with no data fields.
    int m_bEmptyAccepted = 0;
    // Set by the pages when they change a select list; EditReport then sets m_bModified, on OK and
    // on cancel.
    int m_bSelectListChanged = 0;
    // Set only when a fields page was added; after the sheet closes, EditReport runs its pending
    // deletions or recounts subreport references through it.
    DlgPageReportFields* m_pFields = nullptr;

private:
    // The sheet owns each page, so every pointer a page gets has to outlive the sheet's DoModal.
    // Only the statistics pages pass a name.
    template <class Page>
    Page& Add(LPCTSTR name = nullptr)
    {
        auto& page = m_sheet.Own(std::make_unique<Page>());
        m_sheet.AddNamedPage(&page, name);
        return page;
    }
    void AddFirstPage();
    void AddColumns();
    void AddFields();
    void AddSelectGroups();
    void AddObjects();
    void AddObjectPage(CWordArray& ids, VBaseList& list, int kind);
    void AddMaintTypes();
    void AddDates();
    void AddAccountFilter();
    void AddXObjects();
    void AddMObjects();
    void AddFilter();
    void AddSetting();
    void AddStatistics();
    // A setting kept in BYTEs behind accessors: the page edits a copy that OK stores.
    void AddOptionPage(UINT table, int count, std::function<BOOL(int)> get, std::function<void(int, BOOL)> set);
    // The page edits the template's own byte array directly, so nothing needs to be stored back.
    void AddOptionPage(UINT table, CByteArray& options);
    void AddDatesPage(CArray<VDate>& from, CArray<VDate>& to);
    // The templates a template or group report may name; the page marks its choice on them.
    void OfferTemplates();

    DlgSheetReportTemplate& m_sheet;
    CKiroDoc& m_doc;
    VReport& m_report;
    const int m_type;
    // Filled while the pages are built; StoreBack runs it only after OK, so a cancelled sheet
    // leaves these settings untouched.
    std::vector<std::function<void()>> m_storeBack;
    // Copy of an accessor-backed option setting. AddSetting adds at most one option page per type,
    // so one buffer is enough.
    CByteArray m_options;
    // Copies of the monitor report's periods, which the dates page edits and the store-back
    // closure writes back.
    CArray<VDate> m_from;
    CArray<VDate> m_to;
    // Indexed by sport - 1. For the diary types, m_groups is indexed by record kind instead.
    int m_modes[kSports] = {};
    WORD m_groups[kSports] = {};
    // Filled either by OfferTemplates or by the rule-report case; the switch in AddObjects lets
    // only one of them run for a type.
    VBaseList m_offered;   // borrows its records
    CWordArray m_templateMarks;
    CWordArray m_classMarks;
    BOOL m_bTemplateMarksSaved = FALSE;
    BOOL m_bClassMarksSaved = FALSE;
};

// The call order is the order of the tabs. AddObjectPage records a page's index before adding it,
// so reordering these calls moves the recorded indexes with it. Notes is always the last page.
void XTemplateEditor::AddPages()
{
    AddFirstPage();
    AddColumns();
    AddFields();
    AddSelectGroups();
    AddObjects();
    AddMaintTypes();
    AddDates();
    AddAccountFilter();
    AddXObjects();
    AddMObjects();
    AddFilter();
    AddSetting();
    AddStatistics();
    Add<DlgPageReportNotes>().m_pReport = &m_report;
}

// A group report gets only the group page here; every other type gets the file page.
void XTemplateEditor::AddFirstPage()
{
    if (m_type == kGroupType) {
        auto& page = Add<DlgPageReportGroup>();
        page.m_pReport = &CastOrThrow<VGroupReport>(m_report, castGroup);
        page.m_pReportList = &m_doc.GetReportTemplateList();
        return;
    }
    // The flag is cleared before the page shows, so a type that cannot offer min/avg/max never
    // keeps it set.
    if (!OffersMinAvgMax(m_type))
        m_report.SetFlag(VReport::flagMinAvgMax, FALSE);
    auto& page = Add<DlgPageReportFile>();
    page.m_pDoc = &m_doc;
    page.m_pReport = &m_report;
    page.m_pReportList = &m_doc.GetReportTemplateList();
    // Types 15, 16, 19 and 21 choose from the select data list, and all other types from the
    // select list.
    page.m_pSelectList = In(m_type, {15, 16, 19, 21}) ? &m_doc.GetSelectDataList() : &m_doc.GetSelectList();
    page.m_nSport = ReportPageSport(m_type, m_report);
    page.m_bMinAvgMax = OffersMinAvgMax(m_type);
    page.m_bSortOrder = OffersSortOrder(m_type);
    page.m_pSelectListChanged = &m_bSelectListChanged;
}

void XTemplateEditor::AddColumns()
{
    // The field table is looked up here only for the check. A type with neither a column nor a
    // field table throws castNoTable, unless it is the statistics or a group report. A type
    // without a column table adds no page here.
    const report_definitions::XColumnUse use = report_definitions::ColumnUseOf(m_type);
    const report_definitions::XFieldUse fields = report_definitions::FieldUseOf(m_type);
    if (!use.table && !fields.table && m_type != kStatisticsType && m_type != kGroupType)
        throw (int)castNoTable;
    if (!use.table)
        return;
    auto& page = Add<DlgPageReportColumns>();
    page.m_pReport = &CastOrThrow<VColumnReport>(m_report, castColumns);
    page.m_pColumnDefs = use.table;
    page.m_wKinds = use.kinds;
    page.m_wRequired = use.required;
    page.m_pValueList = &m_doc.GetValueList();
    // Novice users are asked to confirm an empty column list.
    page.m_bConfirmEmpty = m_doc.GetSetup().IsOption(VSetup::OptNoviceUser);
    page.m_pEmptyAccepted = &m_bEmptyAccepted;
}

void XTemplateEditor::AddFields()
{
    const report_definitions::XFieldUse use = report_definitions::FieldUseOf(m_type);
    if (!use.table)
        return;
    auto& page = Add<DlgPageReportFields>();
    page.m_pReport = &CastOrThrow<VFullReport>(m_report, castFields);
    page.m_pFieldDefs = use.table;
    page.m_wKinds = use.kinds;
    // Zero leaves the page's own subreport context as it is.
    if (use.subreportColumns)
        page.m_nSubreportContext = use.subreportColumns;
    page.m_pReportList = &m_doc.GetReportTemplateList();
    page.m_pValueList = &m_doc.GetValueList();
    page.m_pSetup = &m_doc.GetSetup();
    page.m_pDoc = &m_doc;
    page.m_pSelectListChanged = &m_bSelectListChanged;
    page.m_pEmptyAccepted = &m_bEmptyAccepted;
    m_pFields = &page;
}

// Types 31, 48, 53, 59 and 61 only. Types 48 and 61 fall to the default case and edit groups by
// record kind rather than by sport.
void XTemplateEditor::AddSelectGroups()
{
    if (!In(m_type, {31, 48, 53, 59, 61}))
        return;
    // Sport mode: the page edits the modes and groups by sport; the template takes them after OK.
    const auto bySport = [this](std::function<int(int)> mode, std::function<WORD(int)> group,
                                std::function<void(int, int, WORD)> store) {
        // Copies sports 1 to 14 into indexes 0 to 13; the page edits these copies through m_pModes
        // and m_pGroupIds.
        for (int sport = 1; sport <= kSports; ++sport) {
            m_modes[sport - 1] = mode(sport);
            m_groups[sport - 1] = group(sport);
        }
        // The store function is copied into the closure; it captures the template by reference.
        m_storeBack.push_back([this, store] {
            for (int sport = 1; sport <= kSports; ++sport)
                store(sport, m_modes[sport - 1], m_groups[sport - 1]);
        });
    };
    auto& page = Add<DlgPageReportSelectGroups>();
    page.m_pEntryOptions = &m_doc.GetEntryOptionList();
    page.m_pSetup = &m_doc.GetSetup();
    page.m_pValueList = &m_doc.GetValueList();
    page.m_pSelectListChanged = &m_bSelectListChanged;
    page.m_pDoc = &m_doc;
    for (int i = 0; i < kUserSports; ++i)
        page.m_pUserSports[i] = &m_doc.GetUserSportList(i).GetSport();
    page.m_pModes = m_modes;
    page.m_pGroupIds = m_groups;
    page.m_pSelectList = &m_doc.GetSelectList();
    switch (m_type) {
    case 31: {
        auto& report = CastOrThrow<VShortTrainingReport>(m_report, castShortTraining);
        bySport([&report](int s) { return report.GetSportMode(s); }, [&report](int s) { return report.GetSportGroup(s); },
                [&report](int s, int mode, WORD group) {
                    report.SetSportMode(s, mode);
                    report.SetSportGroup(s, group);
                });
        break;
    }
    case 53: {
        auto& report = CastOrThrow<VTrailCompareReport>(m_report, castTrailCompare);
        // The trail comparison offers only sports 1, 2 and 3.
        page.m_dwSportSet = DlgPageReportSelectGroups::SportBit(1) | DlgPageReportSelectGroups::SportBit(2) |
                            DlgPageReportSelectGroups::SportBit(3);
        bySport([&report](int s) { return report.GetEntryMode(s); }, [&report](int s) { return report.GetSelectGroup(s); },
                [&report](int s, int mode, WORD group) {
                    report.SetEntryMode(s, mode);
                    report.SetSelectGroup(s, group);
                });
        break;
    }
    case kStatisticsType: {
        auto& report = CastOrThrow<VReportStatistics>(m_report, castStatistics);
        bySport([&report](int s) { return report.GetSportMode(s); }, [&report](int s) { return report.GetSportGroup(s); },
                [&report](int s, int mode, WORD group) {
                    report.SetSportMode(s, mode);
                    report.SetSportGroup(s, group);
                });
        break;
    }
    default: {
        // The diary reports choose a group per kind of record.
        VDiaryReport& report = m_type == 48
                                   ? static_cast<VDiaryReport&>(CastOrThrow<VCombinedWeeklyReport>(m_report, castCombinedWeekly))
                                   : static_cast<VDiaryReport&>(CastOrThrow<VDailyReport>(m_report, castDaily));
        // Sport mode is off, and the list set above is replaced by the select data list.
        page.m_bSportMode = FALSE;
        page.m_pSelectList = &m_doc.GetSelectDataList();
        for (int kind = 0; kind < VDiaryReport::kGroupCount; ++kind)
            m_groups[kind] = report.GetGroup(kind);
        // Writes each record kind's group back from the same m_groups copy the page edited.
        m_storeBack.push_back([this, &report] {
            for (int kind = 0; kind < VDiaryReport::kGroupCount; ++kind)
                report.SetGroup(kind, m_groups[kind]);
        });
        break;
    }
    }
}

void XTemplateEditor::AddObjectPage(CWordArray& ids, VBaseList& list, int kind)
{
    // The page count before adding is the index the new page takes. For example, with two pages
    // added so far, the object page becomes page 2.
    m_sheet.SetObjectPageKind(m_sheet.GetPageCount(), kind);
    auto& page = Add<DlgPageReportObjects>();
    page.m_pIds = &ids;
    page.m_pList = &list;
    page.m_nObjectKind = kind;
    page.m_pSetup = &m_doc.GetSetup();
    VStringTbl sports(IDS_TBL_SPORTS);
    for (int i = 0; i < kUserSports; ++i) {
        const VUserSport& sport = m_doc.GetUserSportList(i).GetSport();
        // A user sport with an icon shows its own name; otherwise string table item 5 + i is used,
        // so sport 0 reads item 5.
        page.m_astrUserSports[i] = sport.GetIcon() != -1 ? sport.GetName() : CString(sports.GetItem(5 + i));
    }
}

void XTemplateEditor::OfferTemplates()
{
    VReportList& templates = m_doc.GetReportTemplateList();
    // The current marks are saved first, because the page marks its choice on the shared template
    // list and RestoreMarks has to undo that.
    templates.GetSelectedIDs(m_templateMarks, FALSE, 0);
    m_bTemplateMarksSaved = TRUE;
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        auto* other = dynamic_cast<VReport*>(templates.GetNext(pos));
        if (!other)
            throw (int)castNotATemplate;
        const int type = other->GetReportType();
        // A folder is no report, and a group names itself never.
        if (other->IsFlagSet(VReport::flagSubFolder) || type == VReport::typePathfinder)
            continue;
        // Any type below the first subreport type is offered. A group report is also offered group
        // templates that carry the index flag, except itself, compared by ID.
        const BOOL offered = type < VReport::typeFirstSubreport ||
                             (m_type == kGroupType && type == kGroupType && other->IsFlagSet(kGroupIndexFlag) &&
                              other->GetID() != m_report.GetID());
        if (offered)
            m_offered.AddTail(other);
    }
}

// At most one case runs. Type 53 reuses the trail page, and type 17 also gets a second object page
// from AddMaintTypes.
void XTemplateEditor::AddObjects()
{
    switch (m_type) {
    case 14: AddObjectPage(CastOrThrow<VObjectReport>(m_report, castObject).GetObjectIds(ObjectTypeTrail), m_doc.GetTrailList(), kindTrails); break;
    case 17: AddObjectPage(CastOrThrow<VLastMaintenanceReport>(m_report, castLastMaintenance).GetBikeIds(), m_doc.GetBikeList(), kindBikes); break;
    case 23: AddObjectPage(CastOrThrow<VTrainingTypeReport>(m_report, castTrainingType).GetTypeIds(), m_doc.GetTrainingList(), kindTrainingTypes); break;
    case 24:
    case 53: AddObjectPage(CastOrThrow<VTrailReport>(m_report, castTrail).GetTrailIds(), m_doc.GetTrailList(), kindTrails); break;
    case 25: AddObjectPage(CastOrThrow<VComputerUsageReport>(m_report, castComputerUsage).GetChosenIds(), m_doc.GetComputerList(), kindComputers); break;
    case 26: AddObjectPage(CastOrThrow<VEquipmentUsageReport>(m_report, castEquipmentUsage).GetChosenIds(), m_doc.GetEquipmentList(), kindEquipment); break;
    case 27: AddObjectPage(CastOrThrow<VTireUsageReport>(m_report, castTireUsage).GetChosenIds(), m_doc.GetTireList(), kindTires); break;
    case 28: AddObjectPage(CastOrThrow<VWheelUsageReport>(m_report, castWheelUsage).GetChosenIds(), m_doc.GetWheelList(), kindWheels); break;
    case 29: AddObjectPage(CastOrThrow<VHrmUsageReport>(m_report, castMonitorUsage).GetChosenIds(), m_doc.GetMonitorList(), kindMonitors); break;
    case 30: AddObjectPage(CastOrThrow<VGoalAnalyseReport>(m_report, castGoalAnalyse).GetGoalIds(), m_doc.GetGoalList(), kindGoals); break;
    case 47: {
        auto& report = CastOrThrow<VShortRuleReport>(m_report, castRule);
        VSelectList& groups = m_doc.GetSelectList();
        // Only rule-based select groups are offered; records that are not select groups are
        // skipped.
        for (POSITION pos = groups.GetHeadPosition(); pos;)
            if (auto* group = dynamic_cast<VSelectGroup*>(groups.GetNext(pos)))
                if (group->TestFlag(VSelectGroup::flagRuleBased))
                    m_offered.AddTail(group);
        AddObjectPage(report.GetGroupIds(), m_offered, kindSelectGroups);
        break;
    }
    case 52: AddObjectPage(CastOrThrow<VTrailSectionReport>(m_report, castTrailSection).GetSectionIds(), m_doc.GetTrailSectionList(), kindTrailSections); break;
    case 55: AddObjectPage(CastOrThrow<VBikeReport>(m_report, castBike).GetBikeIds(), m_doc.GetBikeList(), kindBikes); break;
    case 56: {
        auto& report = CastOrThrow<VReportReport>(m_report, castTemplateReport);
        OfferTemplates();
        AddObjectPage(report.GetTemplateIds(), m_offered, kindReports);
        break;
    }
    case 60: AddObjectPage(CastOrThrow<VUserVariableReport>(m_report, castUserInformation).GetValueIds(), m_doc.GetUserValueList(), kindUserInformation); break;
    case kGroupType: {
        auto& report = CastOrThrow<VGroupReport>(m_report, castGroup);
        OfferTemplates();
        AddObjectPage(report.GetTemplateIds(), m_offered, kindReports);
        break;
    }
    default: break;
    }
}

// Types 16, 17 and 18 only; any other type returns before a page is added.
void XTemplateEditor::AddMaintTypes()
{
    CWordArray* ids = nullptr;
    switch (m_type) {
    case 16: ids = &CastOrThrow<VGeneralMaintenanceReport>(m_report, castMaintTypesGeneral).GetIds(VGeneralMaintenanceReport::kTypeList); break;
    case 17: ids = &CastOrThrow<VLastMaintenanceReport>(m_report, castMaintTypesLast).GetTypeIds(); break;
    case 18: ids = &CastOrThrow<VScheduleMaintenanceReport>(m_report, castMaintTypesScheduled).GetTypeIds(); break;
    default: return;
    }
    AddObjectPage(*ids, m_doc.GetMaintTypeList(), kindMaintTypes);
}

// The page edits the arrays it is given in place.
void XTemplateEditor::AddDatesPage(CArray<VDate>& from, CArray<VDate>& to)
{
    auto& page = Add<DlgPageReportDates>();
    page.m_pFromDates = &from;
    page.m_pToDates = &to;
    page.m_pSetup = &m_doc.GetSetup();
}

void XTemplateEditor::AddDates()
{
    const auto ranges = [this](VReportDateRanges& ranges) { AddDatesPage(ranges.GetFromDates(), ranges.GetToDates()); };
    switch (m_type) {
    case 15: ranges(CastOrThrow<VFitnessColumnReport>(m_report, castDatesFitness).GetDateRanges()); break;
    case 16: ranges(CastOrThrow<VGeneralMaintenanceReport>(m_report, castDatesMaintenance).GetDateRanges()); break;
    case 20: ranges(CastOrThrow<VEventReport>(m_report, castDatesEvent).GetDateRanges()); break;
    case 21: ranges(CastOrThrow<VGeneralNoteReport>(m_report, castDatesNote).GetDateRanges()); break;
    case 29: {
        // The monitor report keeps its periods behind accessors.
        auto& report = CastOrThrow<VHrmUsageReport>(m_report, castDatesMonitor);
        // The periods are copied into the two parallel arrays the dates page edits.
        for (int i = 0; i < report.GetPeriodCount(); ++i) {
            m_from.Add(report.GetPeriodStart(i));
            m_to.Add(report.GetPeriodEnd(i));
        }
        m_storeBack.push_back([this, &report] {
            report.RemovePeriods();
            // All periods are removed, then pairs are added back up to the shorter array. For
            // example, 3 starts and 2 ends give 2 periods.
            for (INT_PTR i = 0; i < m_from.GetSize() && i < m_to.GetSize(); ++i)
                report.AddPeriod(m_from[i], m_to[i]);
        });
        AddDatesPage(m_from, m_to);
        break;
    }
    case 48: {
        auto& report = CastOrThrow<VCombinedWeeklyReport>(m_report, castDatesWeekly);
        AddDatesPage(report.GetRangeStarts(), report.GetRangeEnds());
        break;
    }
    case 61: {
        auto& report = CastOrThrow<VDailyReport>(m_report, castDatesDaily);
        AddDatesPage(report.GetRangeStarts(), report.GetRangeEnds());
        break;
    }
    default: break;
    }
}

void XTemplateEditor::AddAccountFilter()
{
    if (m_type != VReport::typeAccounting)
        return;
    auto& page = Add<DlgPageReportAccountFilter>();
    page.m_pReport = &CastOrThrow<VAccountColumnReport>(m_report, castAccountFilter);
    page.m_pClassList = &m_doc.GetAccountClassList();
    page.m_pSetup = &m_doc.GetSetup();
    // The class marks are saved before the page marks its choice on them, so RestoreMarks can set
    // them back.
    m_doc.GetAccountClassList().GetSelectedIDs(m_classMarks, FALSE, 0);
    m_bClassMarksSaved = TRUE;
}

void XTemplateEditor::AddXObjects()
{
    // Type 22 gets every object category, each bound to its list and its id array.
    if (m_type == 22) {
        auto& report = CastOrThrow<VObjectReport>(m_report, castXObjects);
        auto& page = Add<DlgPageReportXObjects>();
        for (int type = 0; type < DlgPageReportTabObjects::kCategories; ++type) {
            page.m_pLists[type] = m_doc.GetObjectList(type);
            page.m_pIds[type] = &report.GetObjectIds(type);
        }
        page.m_pSetup = &m_doc.GetSetup();
        return;
    }
    const int sport = SummarySport(m_type);
    if (!sport)
        return;
    // A type that is no VEntrySummaryReport, or one whose object types are null, throws the
    // summary failure for its sport.
    auto* report = dynamic_cast<VEntrySummaryReport*>(&m_report);
    const int* types = report ? report->GetObjectTypes() : nullptr;
    if (!types)
        throw (int)castSummaryBiking + sport - 1;
    auto& page = Add<DlgPageReportXObjects>();
    // A slot whose category lies outside the page's range is skipped. If two slots name the same
    // category, the later slot's ids win.
    for (int slot = 0; slot < report->GetObjectSlotCount(); ++slot)
        if (types[slot] >= 0 && types[slot] < DlgPageReportTabObjects::kCategories) {
            page.m_pLists[types[slot]] = m_doc.GetObjectList(types[slot]);
            page.m_pIds[types[slot]] = &report->GetObjectIds(slot);
        }
    page.m_nSportFilter = sport;
    page.m_pSetup = &m_doc.GetSetup();
}

void XTemplateEditor::AddMObjects()
{
    // The lists array is indexed by maintenance kind, so its order must follow the MaintKind
    // values; entries below MaintKindBike are never read by the loop.
    const auto add = [this](const std::function<CWordArray&(int)>& idsOf) {
        auto& page = Add<DlgPageReportMObjects>();
        VBaseList* lists[] = {nullptr,
                              &m_doc.GetBikeList(),
                              &m_doc.GetWheelList(),
                              &m_doc.GetTireList(),
                              &m_doc.GetComputerList(),
                              &m_doc.GetMonitorList(),
                              &m_doc.GetSkiList(),
                              &m_doc.GetEquipmentList()};
        for (int kind = MaintKindBike; kind <= MaintKindEquipment; ++kind) {
            page.m_pLists[kind] = lists[kind];
            page.m_pIds[kind] = &idsOf(kind);
        }
        page.m_pSetup = &m_doc.GetSetup();
    };
    // Only types 16 and 18 get this page; they differ only in the accessor that gives the ids per
    // kind.
    if (m_type == 16) {
        auto& report = CastOrThrow<VGeneralMaintenanceReport>(m_report, castMObjectsGeneral);
        add([&report](int kind) -> CWordArray& { return report.GetIds(kind); });
    } else if (m_type == 18) {
        auto& report = CastOrThrow<VScheduleMaintenanceReport>(m_report, castMObjectsScheduled);
        add([&report](int kind) -> CWordArray& { return report.GetObjectIds(kind); });
    }
}

void XTemplateEditor::AddFilter()
{
    // Types 4, 7, 9 and 11 only; the filter uses the same sport as the file page.
    if (!In(m_type, {4, 7, 9, 11}))
        return;
    auto& page = Add<DlgPageReportFilter>();
    page.m_pFilter = &CastOrThrow<VEntryFullReport>(m_report, castFilter).GetFilter();
    page.m_nSport = ReportPageSport(m_type, m_report);
}

void XTemplateEditor::AddOptionPage(UINT table, CByteArray& options)
{
    auto& page = Add<DlgPageReportSetting>();
    page.m_nStringTable = table;
    page.m_pOptions = &options;
}

void XTemplateEditor::AddOptionPage(UINT table, int count, std::function<BOOL(int)> get,
                                    std::function<void(int, BOOL)> set)
{
    // Each value is stored as 0 or 1 in m_options, which the page edits.
    for (int i = 0; i < count; ++i)
        m_options.Add(get(i) ? 1 : 0);
    m_storeBack.push_back([this, count, set] {
        // Writes back at most count values, and fewer if the page left the array shorter.
        for (int i = 0; i < count && i < m_options.GetSize(); ++i)
            set(i, m_options[i] != 0);
    });
    AddOptionPage(table, m_options);
}

void XTemplateEditor::AddSetting()
{
    switch (m_type) {
    case 20: {
        auto& report = CastOrThrow<VEventReport>(m_report, castSettingEvent);
        AddOptionPage(IDS_TBL_EVENT_FILTERS, VEventReport::includeCount, [&report](int i) { return report.IsIncluded(i); },
                      [&report](int i, BOOL on) { report.SetIncluded(i, on); });
        break;
    }
    case 23: AddOptionPage(IDS_TBL_TRAINING_TYPE_KINDS, CastOrThrow<VTrainingTypeReport>(m_report, castSettingTrainingType).GetSportFlags()); break;
    case 24: AddOptionPage(IDS_TBL_TRAIL_KINDS, CastOrThrow<VTrailReport>(m_report, castSettingTrail).GetSportFlags()); break;
    case 26: {
        auto& report = CastOrThrow<VEquipmentUsageReport>(m_report, castSettingEquipment);
        AddOptionPage(IDS_TBL_EQUIPMENT_OPTIONS, VEquipmentUsageReport::optionCount,
                      [&report](int i) { return report.IsOptionSet(i); }, [&report](int i, BOOL on) { report.SetOption(i, on); });
        break;
    }
    case 30: {
        auto& report = CastOrThrow<VGoalAnalyseReport>(m_report, castSettingGoal);
        AddOptionPage(IDS_TBL_GOAL_FILTERS, VGoalAnalyseReport::kAnalyseFlags, [&report](int i) { return report.IsAnalysed(i); },
                      [&report](int i, BOOL on) { report.SetAnalysed(i, on); });
        break;
    }
    case 57: {
        auto& report = CastOrThrow<VMaintenanceTypeReport>(m_report, castSettingMaintType);
        // The count MaintKindEquipment + 1 covers every kind from 0 up to equipment.
        AddOptionPage(IDS_TBL_MAINT_OBJECT_KINDS, MaintKindEquipment + 1,
                      [&report](int i) { return report.IsKindIncluded(i); },
                      [&report](int i, BOOL on) { report.SetKindIncluded(i, on); });
        break;
    }
    default: break;
    }
}

void XTemplateEditor::AddStatistics()
{
    if (m_type != kStatisticsType)
        return;
    auto& report = CastOrThrow<VReportStatistics>(m_report, castStatistics);
    static const LPCTSTR kParts[] = {"Yearly", "Monthly", "Weekly", "Weekday"};
    // Four pages share one statistics template, each editing twelve items. For example, part 2
    // ("Weekly") starts at item 24 and uses part character '2'.
    for (int part = 0; part < 4; ++part) {
        auto& page = Add<DlgPageReportStatistics>(kParts[part]);
        page.m_pStat = &report;
        page.m_nFirstItem = part * 12;
        page.m_chPart = (char)('0' + part);
    }
}

} // namespace template_editor_detail

namespace ted = template_editor_detail;

BOOL DlgCtrlReportTemplates::EditReport(VReport* report)
{
    // A null template is logged and reported, and returns FALSE without opening a sheet.
    if (!report) {
        KiroApp().Log(LOG_ERROR, "Invalid data-pointer (%p).", (const void*)report);
        InternalError("Templates", "Cannot edit NULL-template", TRUE);
        return FALSE;
    }
    CKiroDoc* doc = Doc();
    if (!doc) {
        InternalError("Templates", KiroApp().LogResource(LOG_FATAL, IDS_DYNAMIC_CAST_ERROR, "CKiroDoc"), TRUE);
        return FALSE;
    }
    const int type = report->GetReportType();
    DlgSheetReportTemplate sheet(this);
    CString title;
    // A template with a nonzero ID is captioned "Edit: ", a new one "New: ".
    title.Format("%s%s template", report->GetID() ? "Edit: " : "New: ", report->GetTypeName());
    sheet.SetTitle(title);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;

    ted::XTemplateEditor editor(sheet, *doc, *report);
    BOOL ok = FALSE;
    // A class mismatch found while building the pages throws an int; the saved marks are restored
    // before it goes on to the caller.
    try {
        editor.AddPages();
        ok = sheet.DoModal() == IDOK;
    } catch (...) {
        editor.RestoreMarks();
        throw;
    }
    if (ok) {
        // The kept-aside settings are written back first, so the checks below see the template as
        // the sheet left it.
        editor.StoreBack();
        if (editor.m_pFields)
            editor.m_pFields->RunPendingDeletions();
        if (type != ted::kStatisticsType && type != ted::kGroupType) {
            // Only an informational message; the edit still counts as OK.
            if (report->GetColumnCount() == 0 && !editor.m_bEmptyAccepted)
                KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_NO_DATA_FIELDS)),
                                              MB_ICONINFORMATION);
            // A template that is not a full report has to be a column report; otherwise marks are
            // restored and 40 is thrown.
            if (!report->IsFullReport()) {
                auto* columns = dynamic_cast<VColumnReport*>(report);
                if (!columns) {
                    editor.RestoreMarks();
                    throw 40;
                }
                columns->FixColumnMarks();
            }
        }
    } else if (editor.m_pFields && editor.m_pFields->m_bRefsChanged) {
        // On cancel, changed subreport references are recounted over the whole template list.
        doc->GetReportTemplateList().RecountSubreportRefs();
    }
    // Runs on OK and on cancel, so marks set while choosing never outlive the sheet.
    editor.RestoreMarks();
    if (editor.m_bSelectListChanged)
        m_bModified = 1;
    return ok;
}
