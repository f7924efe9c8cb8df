// The template editor sheet: the pages and tab captions of each report type, templates of the
// wrong class, what the pages edit behind the report classes' accessors reaching the template
// after OK only, the marks the object pages borrow, and the shipped templates surviving an
// unchanged OK.
#include "core/VKiroObject.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/edit/DlgCtrlReportTemplates.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"
#include "report/entry/VHrmUsageReport.h"
#include "report/other/VCombinedWeeklyReport.h"
#include "report/other/VEventReport.h"
#include "report/other/VGroupReport.h"
#include "tests/report_edit/template_test_support.h"
#include "tests/support/screen_test_support.h"

using namespace template_test;

namespace {

class TemplateEditorTest : public TemplateDialogTest {
protected:
    void SetUp() override
    {
        TemplateDialogTest::SetUp();
        // Every helper below goes through m_manager, which edits against the test document.
        m_manager.m_pDoc = &m_doc;
    }
    // The sheet's tab texts for a new template of the type, left with Cancel.
    std::vector<CString> TabsOf(int type)
    {
        std::vector<CString> tabs;
        // The report is allocated from no source. The sheet runs inside EditReport, which fills
        // tabs through the reference capture and returns false on Cancel.
        m_manager.SetCurrentType(type);
        std::unique_ptr<VReport> report(m_manager.AllocateReport(nullptr));
        m_driver.OnSheet()
            .Do([&tabs](AfxDialogView& v) { tabs = v.TabTexts(AFX_IDC_TAB_CONTROL); })
            .Click(IDCANCEL);
        EXPECT_FALSE(m_manager.EditReport(report.get()));
        return tabs;
    }
    // The editor's verdict on a template: the number it throws, or -1 when it opens.
    int CastFailureOf(VReport& report)
    {
        try {
            m_manager.EditReport(&report);
        } catch (int failure) {
            return failure;
        }
        return -1;
    }

    // On the dates page: 1 to 10 May.
    static AfxDialogScript& AddMayRange(AfxDialogScript& dates)
    {
        // Both pickers are set and the range is added. The script is returned so further steps can
        // chain.
        return dates.SetDate(IDC_DATES_FROM, 2026, 5, 1).SetDate(IDC_DATES_TO, 2026, 5, 10).Click(IDC_DATES_ADD);
    }

    DlgCtrlReportTemplates m_manager;
};

// A template of a class that does not belong to its type, as a damaged database holds it.
class XWrongFull : public VFullReport {
public:
    explicit XWrongFull(int type) : VFullReport(type) {}
};
class XWrongColumns : public VColumnReport {
public:
    // The type field is set after default construction, not passed to the base.
    explicit XWrongColumns(int type) { m_nType = type; }
};

TEST_F(TemplateEditorTest, EachTypeOpensWithItsPagesAndTheirCaptions)
{
    using Tabs = std::vector<CString>;
    const struct {
        int type;
        Tabs tabs;
    } kCases[] = {
        {5, {"Report", "Columns", "Notes"}},
        {4, {"Report", "Data fields", "Filter", "Notes"}},
        {17, {"Report", "Columns", "Bikes", "Maintenance types", "Notes"}},
        {16, {"Report", "Data fields", "Maintenance types", "Date ranges", "Objects", "Notes"}},
        {24, {"Report", "Data fields", "Trails", "Settings", "Notes"}},
        {48, {"Report", "Data fields", "Select groups", "Date ranges", "Notes"}},
        {59, {"Report", "Select groups", "Yearly", "Monthly", "Weekly", "Weekday", "Notes"}},
        {19, {"Report", "Columns", "Account filter", "Notes"}},
        {901, {"Group report", "Reports", "Notes"}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(TabsOf(c.type), c.tabs) << c.type;
    // Every registered type opens, its own page first and the notes last.
    for (int type = 0; type <= 61; ++type) {
        const Tabs tabs = TabsOf(type);
        ASSERT_GE(tabs.size(), 2u) << type;
        EXPECT_EQ(tabs.front(), "Report") << type;
        EXPECT_EQ(tabs.back(), "Notes") << type;
    }
}

TEST_F(TemplateEditorTest, ATemplateOfTheWrongClassEndsWithItsNumber)
{
    XWrongColumns account(19);
    XWrongFull trail(24);
    XWrongFull event(20);
    VReport bare(5);
    XWrongFull statistics(59);
    // Each type's mismatch gives its own number, and a bare VReport counts as a mismatch as well.
    EXPECT_EQ(CastFailureOf(account), 50);
    EXPECT_EQ(CastFailureOf(trail), 11);
    EXPECT_EQ(CastFailureOf(event), 22);
    EXPECT_EQ(CastFailureOf(bare), 41);
    EXPECT_EQ(CastFailureOf(statistics), 45);

}

TEST_F(TemplateEditorTest, ATemplateWithoutItemsIsAcceptedWithANote)
{
    m_manager.SetCurrentType(5);
    std::unique_ptr<VReport> report(m_manager.AllocateReport(nullptr));
    m_driver.OnSheet("New: Short biking report template").SetText(IDC_TEMPLATE_NAME, "Rides").Click(IDOK);
    m_driver.OnMessageBox("Note: The report template cannot be used to create a report.\n"
                          "No data fields are included in the report template.")
        .Answer(IDOK);
    // After the note is answered OK, EditReport still returns true and the name is taken.
    EXPECT_TRUE(m_manager.EditReport(report.get()));
    EXPECT_EQ(report->GetName(), "Rides");
}

TEST_F(TemplateEditorTest, SettingsBehindAccessorsReachTheTemplateOnlyAfterOk)
{
    auto* events = Add<VEventReport>(20, "Events", false);
    std::unique_ptr<VReport> owned(events);
    events->AddField(new VReportData(273, "Title"));
    ASSERT_TRUE(events->IsIncluded(VEventReport::includeOld));
    // Cancel runs first, so the flag is still on when OK runs. In the other order, the Cancel
    // check could not tell anything.
    for (const int result : {IDCANCEL, IDOK}) {
        m_driver.OnSheet().SelectPage(3).CheckRow(IDC_SETTING_LIST, 0, false).Click(result);
        m_manager.EditReport(events);
        EXPECT_EQ(events->IsIncluded(VEventReport::includeOld), result == IDCANCEL) << result;
    }

    // The weekly diary report: a group per kind of record and its date ranges.
    auto* weekly = Add<VCombinedWeeklyReport>(48, "Weeks", false);
    std::unique_ptr<VReport> ownedWeekly(weekly);
    weekly->AddField(new VReportData(26, "Week"));
    // Kind 1 is the Fitness tab's kind, the one the report stores under
    // VDiaryReport::groupFitness.
    auto* fitness = new VSelectData(1);
    fitness->SetName("Fit");
    m_doc.GetSelectDataList().Insert(fitness);
    AddMayRange(m_driver.OnSheet()
                    .SelectPage(2)
                    .Do([](AfxDialogView& v) {
                        EXPECT_EQ(v.TabTexts(IDC_SELGROUPS_TABS),
                                  (std::vector<CString>{"Accounting", "Fitness", "Maintenance", "General notes"}));
                    })
                    .SelectTab(IDC_SELGROUPS_TABS, 1)
                    .Select(IDC_SELGROUPS_LIST, "Fit")
                    .SelectPage(3))
        .Click(IDOK);
    EXPECT_TRUE(m_manager.EditReport(weekly));
    EXPECT_EQ(weekly->GetGroup(VDiaryReport::groupFitness), fitness->GetID());
    ASSERT_EQ(weekly->GetRangeCount(), 1);

    // The monitor usage report keeps its periods behind accessors.
    m_manager.SetCurrentType(29);
    std::unique_ptr<VReport> monitor(m_manager.AllocateReport(nullptr));
    AddMayRange(m_driver.OnSheet().SetText(IDC_TEMPLATE_NAME, "Monitors").SelectPage(3)).Click(IDOK);
    // The box is the note about a template without items. Answering it OK lets EditReport return
    // true.
    m_driver.OnMessageBox().Answer(IDOK);   // no columns
    EXPECT_TRUE(m_manager.EditReport(monitor.get()));
    // The cast relies on AllocateReport giving a VHrmUsageReport for type 29.
    EXPECT_EQ(static_cast<VHrmUsageReport&>(*monitor).GetPeriodCount(), 1);
}

TEST_F(TemplateEditorTest, TemplateAndGroupReportsOfferTheRightTemplatesAndKeepTheMarks)
{
    auto* rides = Add(5, "Rides");
    auto* laps = Add(8, "Laps");
    Add(503, "Files");
    Add(58, "Paths");
    auto* indexed = Add<VGroupReport>(901, "Indexed");
    indexed->SetFlag(1, TRUE);
    Add(901, "Plain");
    auto* group = Add<VGroupReport>(901, "Self");
    group->SetFlag(1, TRUE);
    rides->SetSelected(1);
    laps->SetSelected(0);

    std::unique_ptr<VReport> working(m_manager.AllocateReport(group));
    // The copy carries Self's ID, and Self is missing from the templates the page offers.
    working->SetID(group->GetID());
    m_driver.OnSheet("Edit: Group report template")
        .SelectPage(1)
        .Do([](AfxDialogView& v) {
            std::vector<CString> names;
            for (int row = 0; row < v.RowCount(IDC_OBJPAGE_LIST); ++row)
                names.push_back(v.Row(IDC_OBJPAGE_LIST, row)[0]);
            // Only the set of names is checked, not the list's order.
            std::sort(names.begin(), names.end());
            // Files, Paths, Plain and Self are left out. Of the group reports, only Indexed, with
            // flag 1, is offered.
            EXPECT_EQ(names, (std::vector<CString>{"Indexed", "Laps", "Rides"}));
        })
        .Click(IDC_OBJPAGE_CLEAR)
        .ClickRow(IDC_OBJPAGE_LIST, 1)
        .Click(IDOK);
    EXPECT_TRUE(m_manager.EditReport(working.get()));
    EXPECT_EQ(static_cast<VGroupReport&>(*working).CountTemplates(), 1);
    // The page marks rows to edit, yet after OK the templates' own marks are as they were before.
    EXPECT_TRUE(rides->IsSelected());
    EXPECT_FALSE(laps->IsSelected());

    // A template report likewise.
    m_manager.SetCurrentType(56);
    std::unique_ptr<VReport> report(m_manager.AllocateReport(nullptr));
    m_driver.OnSheet()
        .SetText(IDC_TEMPLATE_NAME, "About")
        .SelectPage(2)
        .Click(IDC_OBJPAGE_SELECT_ALL)
        .Click(IDCANCEL);
    EXPECT_FALSE(m_manager.EditReport(report.get()));
    // Select all followed by Cancel also leaves the marks as they were.
    EXPECT_TRUE(rides->IsSelected());
    EXPECT_FALSE(laps->IsSelected());
}

// The shipped "Statistics" template's editor: its Select groups, Yearly, Monthly, Weekly, Weekday
// and Notes pages, made as they are first shown, show whole on the desktop, and so does the
// Report page it opened on once they were shown.
TEST_F(TemplateEditorTest, OnTheDesktopNoPageOfTheStatisticsTemplateScrollsOrIsCut)
{
    const std::string shipped = std::string(KIRO_FIXTURES) + "/../../res/data/StdReports.ktp";
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, shipped.c_str(), TRUE));
    VReport* statistics = nullptr;
    // The loop stops at the first non-folder template of type 59.
    for (POSITION pos = Templates().GetHeadPosition(); pos && !statistics;) {
        VReport* report = VReportList::ReportAt(Templates().GetNext(pos));
        if (report->GetReportType() == 59 && !report->IsFlagSet(VReport::flagSubFolder))
            statistics = report;
    }
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->GetName(), "Statistics");
    m_manager.SetCurrentType(59);
    std::unique_ptr<VReport> working(m_manager.AllocateReport(statistics));
    working->SetID(statistics->GetID());
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) { screen_test::ExpectShowsWhole(v.Window(), screen_test::Desktop(), "Statistics"); })
        .Click(IDCANCEL);
    EXPECT_FALSE(m_manager.EditReport(working.get()));
}

TEST_F(TemplateEditorTest, EveryShippedTemplateOpensAndAnUnchangedOkKeepsIt)
{
    const std::string shipped = std::string(KIRO_FIXTURES) + "/../../res/data/StdReports.ktp";
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, shipped.c_str(), TRUE));
    int edited = 0;
    for (POSITION pos = Templates().GetHeadPosition(); pos;) {
        VReport* stored = VReportList::ReportAt(Templates().GetNext(pos));
        const int type = stored->GetReportType();
        // Folders are skipped, as are subreport types other than 901.
        if (stored->IsFlagSet(VReport::flagSubFolder) || (type >= VReport::typeFirstSubreport && type != 901))
            continue;
        m_manager.SetCurrentType(type);
        std::unique_ptr<VReport> working(m_manager.AllocateReport(stored));
        working->SetID(stored->GetID());
        m_driver.OnSheet().Click(IDOK);
        ASSERT_TRUE(m_manager.EditReport(working.get())) << stored->GetName().GetString();
        // The stored bytes are compared, so any field that merely opening and pressing OK changes
        // would show.
        EXPECT_EQ(core_test::StoreBytes(*working), core_test::StoreBytes(*stored)) << stored->GetName().GetString();
        ++edited;
    }
    EXPECT_GT(edited, 40);
    // No shipped template brings up any box, not even the note about missing items.
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
}

} // namespace
