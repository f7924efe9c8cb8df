// The Report page of the template editor in a sheet of its own: the style choices and what each
// style keeps, the refusals on leaving, the sub-folders, the select groups and the units.
#include "app/OptionsIds.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/edit/DlgPageReportFile.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportList.h"
#include "report/entry/VShortBikingReport.h"
#include "select/SelectGroupIds.h"
#include "tests/report_edit/report_pages_test_support.h"
#include "ui/TreeCombo.h"

using namespace report_pages_test;

namespace {

// Fixture that points each report file page at the fixture's document (m_doc), and fills that
// document's template and select lists before a page is run.
class ReportFilePageTest : public ReportPageTest {
protected:
    // A page on the template as the sheet hands it over for a biking report.
    void SetUpPage(DlgPageReportFile& page, VReport& report)
    {
        page.m_pDoc = &m_doc;
        page.m_pReport = &report;
        page.m_pReportList = &m_doc.GetReportTemplateList();
        page.m_pSelectList = &m_doc.GetSelectList();
        // m_nSport is 1 only for report type 5 and 0 for every other type, so the select groups
        // and record groups the page lists depend on the template's type.
        page.m_nSport = report.GetReportType() == 5 ? 1 : 0;
        // The min/avg/max option follows the same type-5 test as the sport.
        page.m_bMinAvgMax = report.GetReportType() == 5;
        page.m_bSortOrder = TRUE;
        // The page reports groups it adds by writing through this pointer into m_groupsAdded,
        // where the new-group test reads back 1.
        page.m_pSelectListChanged = &m_groupsAdded;
    }
    // Names the template and inserts it into the document's template list, so a page can find it
    // by name and type. The same pointer is returned so callers can read its ID afterwards.
    VReport* StoreTemplate(VReport* report, const char* name)
    {
        report->SetName(name);
        m_doc.GetReportTemplateList().Insert(report);
        return report;
    }
    // Builds a type-5 template with flagSubFolder set under the given parent folder ID. The
    // sub-folder test passes 0 for its top folder "A", whose path is then listed as plain "A".
    VReport* StoreFolder(const char* name, WORD parent)
    {
        auto* folder = new VReport(5);
        folder->SetFlag(VReport::flagSubFolder, TRUE);
        folder->SetFolderId(parent);
        return StoreTemplate(folder, name);
    }
    // Stores a select group of the given sport type in the document's select list. A group whose
    // sport differs from the page's m_nSport is left out of the group list, as the include-all
    // test shows for "Runs".
    VSelectGroup* StoreGroup(const char* name, int sport)
    {
        auto* group = new VSelectGroup;
        group->SetName(name);
        group->SetSportType(sport);
        m_doc.GetSelectList().Insert(group);
        return group;
    }

    // Starts at 0 in every test. It only changes when the page reports an added select group.
    int m_groupsAdded = 0;
};

TEST_F(ReportFilePageTest, DelimitedTextIsOfferedToTheShortReportsAndToTemplatesThatHaveIt)
{
    // One style-combo expectation: the template type, whether it is already delimited, the styles
    // expected in the combo, and the index expected to be selected.
    struct Case {
        int type;
        BOOL delimited;
        std::vector<CString> styles;
        int selected;
    };
    const std::vector<CString> three = {"Paged", "Continuous", "HTML"};
    const std::vector<CString> four = {"Paged", "Continuous", "HTML", "CSV"};
    // Types 5 and 12 are offered CSV even when not delimited, with index 1 (Continuous) selected.
    // Type 3 gets only three styles unless it is already delimited, and then CSV at index 3 is
    // selected.
    const Case cases[] = {{5, FALSE, four, 1}, {12, FALSE, four, 1}, {3, FALSE, three, 1}, {3, TRUE, four, 3}};
    for (const Case& c : cases) {
        VReport report(c.type);
        report.SetName("T");
        // Continuous is set exactly when delimited is not, so no case has both flags set.
        report.SetFlag(VReport::flagContinuous, !c.delimited);
        report.SetFlag(VReport::flagDelimited, c.delimited);
        DlgPageReportFile page;
        SetUpPage(page, report);
        RunPage(page, [&](AfxDialogScript& s) {
            s.Do([&](AfxDialogView& v) {
                 // Streaming c.type names the failing case, since all four cases run in one loop.
                 EXPECT_EQ(v.Items(IDC_TEMPLATE_STYLE), c.styles) << c.type;
                 EXPECT_EQ(v.Selection(IDC_TEMPLATE_STYLE), c.selected) << c.type;
             }).Click(IDCANCEL);
        });
    }
}

TEST_F(ReportFilePageTest, LeavingCsvGivesThePageNumberBoxBackAndTheTemplateTheStyleAtOnce)
{
    // A CSV template with page numbers on, a leading header, and ';' as separator. Both kinds of
    // settings are kept on the one template.
    VShortBikingReport report;
    report.SetName("Rides");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagDelimited, TRUE);
    report.SetFlag(VReport::flagPageNumbers, TRUE);
    report.SetLeadingHeader(TRUE);
    report.SetSeparator(";");
    DlgPageReportFile page;
    SetUpPage(page, report);
    RunPage(page, [&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // In CSV style the page-numbers box is relabelled and shows the leading-header
             // setting instead of the page-number flag.
             EXPECT_EQ(v.Text(IDC_TEMPLATE_PAGE_NUMBERS), "Write leading header");
             EXPECT_EQ(v.Checked(IDC_TEMPLATE_PAGE_NUMBERS), BST_CHECKED);
             EXPECT_TRUE(v.IsVisible(IDC_TEMPLATE_SEPARATOR));
             EXPECT_EQ(v.Text(IDC_TEMPLATE_SEPARATOR), ";");
             // The lines-per-page box is disabled while CSV is chosen.
             EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_LINES));
         })
            .SetText(IDC_TEMPLATE_SEPARATOR, ",")
            .Check(IDC_TEMPLATE_PAGE_NUMBERS, BST_UNCHECKED)
            .Select(IDC_TEMPLATE_STYLE, "Paged")
            .Do([&](AfxDialogView& v) {
                // Choosing Paged clears flagDelimited on the template at once, before OK is
                // clicked.
                EXPECT_FALSE(report.IsFlagSet(VReport::flagDelimited));
                EXPECT_EQ(v.Text(IDC_TEMPLATE_PAGE_NUMBERS), "Page n&umbers");
                // The box shows flagPageNumbers again, still TRUE, even though it was just
                // unchecked while it stood for the leading header.
                EXPECT_EQ(v.Checked(IDC_TEMPLATE_PAGE_NUMBERS), BST_CHECKED);
                EXPECT_FALSE(v.IsVisible(IDC_TEMPLATE_SEPARATOR));
                EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_LINES));
            })
            .Click(IDOK);
    });
    EXPECT_EQ(report.GetOutputKind(), VReport::outputPaged);
    EXPECT_TRUE(report.IsFlagSet(VReport::flagPageNumbers));
    // Left in paged style: the delimited settings stay as they were.
    EXPECT_TRUE(report.GetLeadingHeader());
    // The ',' typed while in CSV and the unchecked header box were both discarded when the style
    // changed.
    EXPECT_EQ(report.GetSeparator(), ";");
}

TEST_F(ReportFilePageTest, ContinuousAndHtmlKeepThePageLayoutAndHtmlNeverAppends)
{
    // Both non-paged styles get the same paged template, with 60 lines, top margin 3, page numbers
    // and append.
    for (const char* style : {"Continuous", "HTML"}) {
        VShortBikingReport report;
        report.SetName("Rides");
        report.SetFlag(VReport::flagContinuous, FALSE);
        report.SetFlag(VReport::flagPageNumbers, TRUE);
        report.SetFlag(VReport::flagAppend, TRUE);
        report.SetLinesPerPage(60);
        report.SetTopMargin(3);
        DlgPageReportFile page;
        SetUpPage(page, report);
        RunPage(page, [&](AfxDialogScript& s) {
            // The 70 typed into the lines box is entered before the style change, so the test
            // shows whether it survives leaving paged style.
            s.SetText(IDC_TEMPLATE_LINES, "70").Select(IDC_TEMPLATE_STYLE, style).Click(IDOK);
        });
        // Still 60, not 70: a lines value edited and then left behind by a style change is not
        // stored.
        EXPECT_EQ(report.GetLinesPerPage(), 60) << style;
        EXPECT_EQ(report.GetTopMargin(), 3) << style;
        EXPECT_TRUE(report.IsFlagSet(VReport::flagPageNumbers)) << style;
        // Append survives only for Continuous. Leaving to HTML clears it.
        EXPECT_EQ(report.IsFlagSet(VReport::flagAppend), CString(style) == "Continuous") << style;
    }
}

TEST_F(ReportFilePageTest, LeavingRefusesNoNameATakenNameAndCustomWithoutCriteriaInThatOrder)
{
    StoreTemplate(new VShortBikingReport, "Rides");
    StoreTemplate(new VReport(8), "Runs");   // another type may have any name
    VShortBikingReport report;   // new: compared with every template of its type
    report.SetName("Mine");
    DlgPageReportFile page;
    SetUpPage(page, report);
    // Three boxes are expected in order. The second is given no text here, so its text is checked
    // after the run against Boxes()[1].
    m_driver.OnMessageBox("The report template must have a name.");
    m_driver.OnMessageBox();
    m_driver.OnMessageBox("Error: No custom sort data defined.\nPlease defined custom sort data.");
    RunPage(page, [&](AfxDialogScript& s) {
        // The first OK, with an empty name, raises box one and returns focus to the name field.
        s.SetText(IDC_TEMPLATE_NAME, "")
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_TEMPLATE_NAME); })
            .SetText(IDC_TEMPLATE_NAME, "Rides")
            .Click(IDOK)
            .Do([&](AfxDialogView&) {
                // "Rides" is already written to the template although the duplicate check refused
                // it. The name is stored before it is compared.
                EXPECT_EQ(report.GetName(), "Rides");
                EXPECT_EQ(FocusedId(), (UINT)IDC_TEMPLATE_NAME);
            })
            .SetText(IDC_TEMPLATE_NAME, "Runs")
            .Check(IDC_TEMPLATE_CUSTOM)
            .Click(IDOK)
            .Check(IDC_TEMPLATE_DESCENDING)
            .Click(IDOK);
    });
    // Exactly three boxes means the final OK, after descending was checked, was accepted.
    ASSERT_EQ(m_driver.MessageBoxes().size(), 3u);
    EXPECT_EQ(Boxes()[1], "Error: A report template of the same type with the same name already exist.\nPlease "
                          "specify an unique name for this report template.");
    EXPECT_EQ(report.GetName(), "Runs");
    // Checking descending clears flagAscending on the template.
    EXPECT_FALSE(report.IsFlagSet(VReport::flagAscending));
}

TEST_F(ReportFilePageTest, AStoredTemplateKeepsItsOwnNameAndOffersItsInformation)
{
    // This template is in the list itself, so its own name must not count as a duplicate.
    VReport* stored = StoreTemplate(new VShortBikingReport, "Rides");
    DlgPageReportFile page;
    SetUpPage(page, *stored);
    // RunPage returns IDOK, so OK with the unchanged name "Rides" was accepted.
    EXPECT_EQ(RunPage(page, [](AfxDialogScript& s) {
                  s.Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_INFO)); }).Click(IDOK);
              }),
              IDOK);

    // A template not stored in the list gets no information button.
    VShortBikingReport fresh;
    fresh.SetName("New");
    DlgPageReportFile freshPage;
    SetUpPage(freshPage, fresh);
    RunPage(freshPage, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_INFO)); }).Click(IDCANCEL);
    });
}

TEST_F(ReportFilePageTest, SubFoldersAreListedByTheirPaths)
{
    // "A" is top-level. "B" is nested inside it through A's ID, giving the path "A/B".
    VReport* a = StoreFolder("A", 0);
    VReport* b = StoreFolder("B", a->GetID());
    VShortBikingReport report;
    report.SetName("Rides");
    report.SetFolderId(b->GetID());
    DlgPageReportFile page;
    SetUpPage(page, report);
    RunPage(page, [&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
             // The folder choice is enabled because the list holds sub-folders.
             EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_FOLDER));
             auto* folders = dynamic_cast<CTreeCombo*>(v.Control(IDC_TEMPLATE_FOLDER));
             ASSERT_NE(folders, nullptr);
             HTREEITEM chosen = folders->GetCurSel();
             ASSERT_NE(chosen, nullptr);
             // The initial selection carries B's ID as item data, which matches the template's
             // folder.
             EXPECT_EQ(folders->GetItemData(chosen), b->GetID());
             // Folders are listed by full path, parent first, separated by '/'.
             EXPECT_NE(folders->SelectString("A/B"), nullptr);
             // SelectString also moves the selection, so after this line "A" is chosen. This is
             // why OK stores A's ID below.
             EXPECT_NE(folders->SelectString("A"), nullptr);
         }).Click(IDOK);
    });
    EXPECT_EQ(report.GetFolderId(), a->GetID());
}

TEST_F(ReportFilePageTest, WithoutSubFoldersTheChoiceIsDisabledAndTheFolderKept)
{
    VShortBikingReport report;
    report.SetName("Rides");
    // Folder ID 7 matches no stored folder, and the list holds none.
    report.SetFolderId(7);
    DlgPageReportFile page;
    SetUpPage(page, report);
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_FOLDER));
             EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_FOLDER_LABEL));
         }).Click(IDOK);
    });
    // With the choice disabled, the page writes back the folder ID it was given unchanged.
    EXPECT_EQ(report.GetFolderId(), 7);
}

TEST_F(ReportFilePageTest, IncludeAllDisablesTheGroupChoiceAndStillStoresTheGroup)
{
    // "Runs" has sport 2 and "Hills" sport 1. Only "Hills" is expected in the list for this page.
    StoreGroup("Runs", 2);
    VSelectGroup* hills = StoreGroup("Hills", 1);
    VShortBikingReport report;
    report.SetName("Rides");
    DlgPageReportFile page;
    SetUpPage(page, report);
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // The first item is the no-group entry, followed only by groups of the page's sport.
             EXPECT_EQ(v.Items(IDC_TEMPLATE_GROUPS), (std::vector<CString>{"<none, use current selection>", "Hills"}));
             EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_ALL_ENTRIES));
         })
            .Select(IDC_TEMPLATE_GROUPS, "Hills")
            .Check(IDC_TEMPLATE_ALL_ENTRIES)
            .Do([](AfxDialogView& v) {
                // Include-all disables the group label, the group combo and the new-group button
                // together.
                for (UINT id : {IDC_TEMPLATE_GROUP_LABEL, IDC_TEMPLATE_GROUPS, IDC_TEMPLATE_NEW_GROUP})
                    EXPECT_FALSE(v.IsEnabled(id)) << id;
            })
            .Click(IDOK);
    });
    EXPECT_TRUE(report.IsFlagSet(VReport::flagAllEntries));
    // The group chosen before include-all was checked is still stored with the flag.
    EXPECT_EQ(report.GetSelectGroup(), hills->GetID());
}

TEST_F(ReportFilePageTest, RecordReportsOfferTheirRecordGroupsWithoutIncludeAll)
{
    // Two record groups of different kinds. Only the one whose kind matches the template type is
    // expected in the list.
    auto* fitness = new VSelectData(VReportList::groupFitness);
    fitness->SetName("Winter");
    m_doc.GetSelectDataList().Insert(fitness);
    auto* notes = new VSelectData(VReportList::groupGeneralNote);
    notes->SetName("Diary");
    m_doc.GetSelectDataList().Insert(notes);
    VReport report(VReport::typeFitness);
    report.SetName("Fitness");
    DlgPageReportFile page;
    SetUpPage(page, report);
    // SetUpPage pointed the page at the select list, so it is repointed at the record data list
    // afterwards.
    page.m_pSelectList = &m_doc.GetSelectDataList();
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Items(IDC_TEMPLATE_GROUPS), (std::vector<CString>{"<none>", "Winter"}));
             // Include-all is disabled for record reports.
             EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_ALL_ENTRIES));
         })
            .Select(IDC_TEMPLATE_GROUPS, "Winter")
            .Click(IDOK);
    });
    EXPECT_EQ(report.GetSelectGroup(), fitness->GetID());
}

TEST_F(ReportFilePageTest, ANewSelectGroupIsAddedSelectedAndReported)
{
    VShortBikingReport report;
    report.SetName("Rides");
    DlgPageReportFile page;
    SetUpPage(page, report);
    // The script is queued before the page runs and is consumed by the dialog that the new-group
    // button opens.
    m_driver.OnDialog(IDD_SELECT_GROUP)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_SELECT_GROUP_RULE_BASED)); })
        .SetText(IDC_SELECT_GROUP_NAME, "Hills")
        .SetText(IDC_SELECT_GROUP_NOTES, "Steep ones")
        .Click(IDOK);
    RunPage(page, [](AfxDialogScript& s) {
        s.Click(IDC_TEMPLATE_NEW_GROUP)
            .Do([](AfxDialogView& v) {
                const std::vector<CString> items = v.Items(IDC_TEMPLATE_GROUPS);
                ASSERT_EQ(items.size(), 2u);
                // The new group is added as item 1, after the no-group entry, and is selected at
                // once.
                EXPECT_EQ(v.Selection(IDC_TEMPLATE_GROUPS), 1);
                EXPECT_EQ(items[1], "Hills");
            })
            .Click(IDOK);
    });
    EXPECT_EQ(m_groupsAdded, 1);
    // The stored group is found through the ID the page put on the template, not by name.
    auto* group = dynamic_cast<VSelectGroup*>(m_doc.GetSelectList().GetByID(report.GetSelectGroup()));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), "Hills");
    // The notes typed in the dialog are stored as the group's description.
    EXPECT_EQ(group->GetDescription(), "Steep ones");
    // Sport type 1, the same sport as the listed "Hills" group in the include-all test.
    EXPECT_EQ(group->GetSportType(), 1);
}

TEST_F(ReportFilePageTest, UnitsSwitchBetweenTheDatabasesAndTheTemplatesOwn)
{
    VShortBikingReport report;
    report.SetName("Rides");
    DlgPageReportFile page;
    SetUpPage(page, report);
    // Two scripts for the same dialog are consumed in order, one per click on the units button.
    // The first unchecks database units, the second checks them again.
    m_driver.OnDialog(IDD_MEASURING).Check(IDC_MEASURE_DATABASE_UNITS, BST_UNCHECKED).Click(IDOK);
    m_driver.OnDialog(IDD_MEASURING).Check(IDC_MEASURE_DATABASE_UNITS).Click(IDOK);
    RunPage(page, [&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TEMPLATE_UNITS_LABEL), "Using database units"); })
            .Click(IDC_TEMPLATE_UNITS)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_TEMPLATE_UNITS_LABEL), "Using local units");
                // The own-units flag is set as soon as the dialog closes, before the page's OK.
                EXPECT_TRUE(report.IsFlagSet(VReport::flagOwnUnits));
            })
            .Click(IDC_TEMPLATE_UNITS)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TEMPLATE_UNITS_LABEL), "Using database units"); })
            .Click(IDOK);
    });
    // The second dialog run clears the flag, so the template ends on database units.
    EXPECT_FALSE(report.IsFlagSet(VReport::flagOwnUnits));
}

} // namespace
