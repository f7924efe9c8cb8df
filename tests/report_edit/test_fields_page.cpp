// "Data fields", "Field format" and "Sub-reports": the fields each template lists and is offered,
// adding, moving and removing fields, the goal filter, auto format, and the sub-report templates a
// field chooses, creates, copies, edits and deletes, with their reference counts.
#include "log/VGoal.h"
#include "report/edit/DlgPageReportFields.h"
#include "report/edit/DlgSelectSubreport.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VFieldAutoFormat.h"
#include "report/edit/VReportDefinitions.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportSubdata.h"
#include "tests/report_edit/template_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "ui/DlgText.h"

using namespace template_test;

namespace {

// Each test runs a DlgPageReportFields alone in a sheet. m_changed and m_accepted are where the
// page and the sub-report dialog count a changed list and an empty template let through.
class FieldsPageTest : public TemplateDialogTest {
protected:
    // The page as the template editor sets it up for the report's type.
    void SetUpPage(VFullReport& report, DlgPageReportFields* page = nullptr)
    {
        // Falls back to m_page, so a test can set up a page of its own with the same pointers.
        DlgPageReportFields& p = page ? *page : m_page;
        const report_definitions::XFieldUse use = report_definitions::FieldUseOf(report.GetReportType());
        p.m_pReport = &report;
        p.m_pFieldDefs = use.table;
        p.m_wKinds = use.kinds;
        // The sub-report context is set only when the type has sub-report columns; other pages
        // keep their default.
        if (use.subreportColumns)
            p.m_nSubreportContext = use.subreportColumns;
        p.m_pReportList = &Templates();
        p.m_pValueList = &m_doc.GetValueList();
        p.m_pSetup = &m_doc.GetSetup();
        p.m_pDoc = &m_doc;
        p.m_pSelectListChanged = &m_changed;
        p.m_pEmptyAccepted = &m_accepted;
    }
    static VReportData* AddField(VFullReport& report, WORD id, const char* text, WORD subreport = 0)
    {
        auto* field = new VReportData(id, text);
        field->SetSubreportId(subreport);
        report.AddField(field);
        return field;
    }
    // A sub-report template of the type, named, with one catalogue column.
    VColumnReport* AddSubreport(int type, const char* name)
    {
        // Put into the list, with only the first row of its type's column catalogue as a column.
        auto* subreport = Add<VColumnReport>(type, name);
        const VCatalogueColumn* row = VReportFactory::GetColumnCatalogue(type);
        subreport->AddColumn(CreateCatalogueColumn(*row));
        return subreport;
    }
    // A biking report with an attachments field naming the template, counted.
    VFullReport* ReportUsing(VReport& subreport, const char* name = "Rides")
    {
        auto* report = Add<VFullReport>(4, name);
        AddField(*report, 23, "Date");
        // The second field names the sub-report by its ID.
        AddField(*report, 1002, "Files", subreport.GetID());
        // The counts are rebuilt from the list's fields, so each call adds one use: three calls
        // give 3.
        Templates().RecountSubreportRefs();
        return report;
    }

    DlgPageReportFields m_page;
    int m_changed = 0;
    int m_accepted = 0;
};

TEST_F(FieldsPageTest, HtmlTemplatesNeitherListNorOfferTheRuleLinesAndMovesPassHiddenFields)
{
    // Kept out of the list, and deleted by hand at the end.
    auto* report = Add<VFullReport>(4, "Rides", false);
    report->SetFlag(VReport::flagHtml, TRUE);
    AddField(*report, 23, "A");
    AddField(*report, 5, "====");
    AddField(*report, 102, "C");
    AddField(*report, 3, "....");
    AddField(*report, 140, "E");
    SetUpPage(*report);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            const std::vector<CString> items = v.Items(IDC_TEMPLATE_AVAILABLE);
            // HTML offers none of these rule lines. "----" is still offered, once.
            for (const char* hidden : {"....", "====", "****", "::::", "####", "++++"})
                EXPECT_EQ(std::count(items.begin(), items.end(), CString(hidden)), 0) << hidden;
            EXPECT_EQ(std::count(items.begin(), items.end(), CString("----")), 1);
            // Five fields, of which the two rule lines are hidden, leaving three rows.
            EXPECT_EQ(v.RowCount(IDC_TEMPLATE_INCLUDED), 3);
            EXPECT_EQ(v.Text(IDC_FIELDS_COUNT), "3 field(s), 2 hidden");
            EXPECT_EQ(v.Row(IDC_TEMPLATE_INCLUDED, 0),
                      (std::vector<CString>{"Short date", "sufficient", "A", "sufficient", "Colon, LF"}));
        })
        .ClickRow(IDC_TEMPLATE_INCLUDED, 1)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_FIELDS_COUNT), "3 field(s), 2 hidden, #2 selected");
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_DOWN));
        })
        .Click(IDC_TEMPLATE_DOWN)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 1, 2), "C"); })
        .Click(IDOK);
    RunInSheet(m_page);
    // Down swapped C with the hidden "...." behind it, stored at 2 and 3, so the listed order A,
    // C, E did not change.
    EXPECT_EQ(report->GetField(2)->GetText(), "....");
    EXPECT_EQ(report->GetField(3)->GetText(), "C");
    delete report;
}

TEST_F(FieldsPageTest, DoubleClicksAddAndRemoveAndStaticTextAsksForItsText)
{
    auto* report = Add<VFullReport>(4, "Rides");
    SetUpPage(*report);
    // Static text first opens IDD_TEXT. The queued dialogs answer in order: the first is
    // cancelled, so nothing is added, and the second gives "Ride notes".
    m_driver.OnSheet()
        .Select(IDC_TEMPLATE_AVAILABLE, "Static text")
        .Click(IDC_TEMPLATE_ADD)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_TEMPLATE_INCLUDED), 0); })
        .Select(IDC_TEMPLATE_AVAILABLE, "Static text")
        .Click(IDC_TEMPLATE_ADD)
        .Select(IDC_TEMPLATE_AVAILABLE, "Short date")
        .Click(IDC_TEMPLATE_ADD)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 0, 0), "Static text");
            EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 0, 2), "Ride notes");
            EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 1, 2), "Date");
        })
        .ClickRow(IDC_TEMPLATE_INCLUDED, 0)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_FORMAT)); })
        .ClickRow(IDC_TEMPLATE_INCLUDED, 1)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_FORMAT)); })
        .DoubleClickRow(IDC_TEMPLATE_INCLUDED, 0)
        .DoubleClickRow(IDC_TEMPLATE_AVAILABLE, 0)
        .Click(IDOK);
    m_driver.OnDialog(IDD_TEXT).Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Static text"); }).Click(IDCANCEL);
    m_driver.OnDialog(IDD_TEXT).SetText(IDC_TEXT_EDIT, "Ride notes").Click(IDOK);
    RunInSheet(m_page);
    ASSERT_EQ(report->GetFieldCount(), 2);
    EXPECT_EQ(report->GetField(0)->GetId(), 23);
    // Date (23) is now first, and the double-clicked field follows it.
    EXPECT_EQ(report->GetField(1)->GetId(), report_definitions::OfferedFields(4)[0]->id);
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
}

TEST_F(FieldsPageTest, TheGoalFilterListsTheFieldsOfTheChosenKind)
{
    auto* report = Add<VFullReport>(30, "Goals");
    // The template starts with four fields, all listed while no goal kind is chosen.
    for (WORD id : {300, 314, 315, 1007})
        AddField(*report, id, "x");
    SetUpPage(*report);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsVisible(IDC_FIELDS_GOAL_FILTER));
            // The filter offers 10 kinds.
            EXPECT_EQ(v.Items(IDC_FIELDS_GOAL_FILTER).size(), 10u);
            EXPECT_EQ(v.RowCount(IDC_TEMPLATE_INCLUDED), 4);
        })
        .SelectIndex(IDC_FIELDS_GOAL_FILTER, VGoal::kindExerciseTime)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_TEMPLATE_INCLUDED), 3);   // goal name, desired time, entries
            EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 1, 0), "Desired training time");
        })
        .SelectIndex(IDC_FIELDS_GOAL_FILTER, VGoal::kindDistance)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 1, 0), "Desired distance"); })
        .Click(IDOK);
    RunInSheet(m_page);
}

TEST_F(FieldsPageTest, AutoFormatGivesEachPlaceOnTheLinesOneWidth)
{
    VFullReport* report = Add<VFullReport>(4, "Rides");
    VReportData* a = AddField(*report, 102, "Time");
    VReportData* b = AddField(*report, 140, "Distance ridden");
    VReportData* c = AddField(*report, 23, "On");
    VReportData* d = AddField(*report, 145, "Speed");
    // A and C do not start new lines; C is also not offered.
    for (VReportData* field : {a, c})
        field->SetFlag(VReportData::flagNewLine, FALSE);
    b->SetFlag(VReportData::flagUnit, TRUE);
    c->SetFlag(VReportData::flagOffered, FALSE);
    SetUpPage(*report);
    // Auto format runs on every field before OK saves them.
    m_driver.OnSheet().Click(IDC_FIELDS_AUTO_FORMAT).Click(IDOK);
    RunInSheet(m_page);
    // A and C share the first place: "Time" and "On" take 4 + 2, the times 8 and the date 8 or 10.
    const int date = field_auto_format::AutomaticWidth(23, &m_doc.GetSetup());
    EXPECT_EQ(a->GetTextWidth(), 6);
    EXPECT_EQ(c->GetTextWidth(), 6);
    EXPECT_EQ(a->GetValueWidth(), std::max(8, date));
    EXPECT_EQ(c->GetValueWidth(), std::max(8, date));
    // B with its unit: 6 + 5.
    EXPECT_EQ(b->GetTextWidth(), 17);
    // D shares B's place, so it takes B's widths: "Distance ridden" is 15 characters plus 2, which
    // gives 17.
    EXPECT_EQ(d->GetTextWidth(), 17);
    EXPECT_EQ(b->GetValueWidth(), 11);
    EXPECT_EQ(d->GetValueWidth(), 11);
    EXPECT_TRUE(c->IsFlagSet(VReportData::flagOffered));   // the page listed every field again
}

TEST_F(FieldsPageTest, AnEmptyTemplateIsConfirmedWithTheNoviceOption)
{
    // With the novice option the page asks before leaving a template with no fields.
    m_doc.GetSetup().SetOption(VSetup::OptNoviceUser, TRUE);
    auto* report = Add<VFullReport>(4, "Rides");
    SetUpPage(*report);
    // No to the first OK keeps the sheet open. Yes to the second leaves it, and m_accepted becomes
    // 1.
    m_driver.OnSheet().Click(IDOK).Click(IDOK);
    m_driver.OnMessageBox("Note: No fields included in the report.\nDo you want to continue?").Answer(IDNO);
    m_driver.OnMessageBox().Answer(IDYES);
    EXPECT_EQ(RunInSheet(m_page), IDOK);
    EXPECT_EQ(m_accepted, 1);
}

TEST_F(FieldsPageTest, SubreportFieldsOfferTheirTypesTemplates)
{
    AddSubreport(503, "Files");
    AddSubreport(502, "Sets");
    AddSubreport(501, "Zones");
    // 1002 takes type 503 sub-reports on a type 4 report, and 1003 takes type 502 on a type 13
    // report. The third template, of type 501, must not show up in either list.
    for (WORD field : {1002, 1003}) {
        SCOPED_TRACE(field);
        const int type = field == 1002 ? 503 : 502;
        auto* report = Add<VFullReport>(field == 1002 ? 4 : 13, "Report", false);
        SetUpPage(*report);
        m_driver.OnSheet()
            .Select(IDC_TEMPLATE_AVAILABLE, field == 1002 ? "Attachments" : "Workouts")
            .Click(IDC_TEMPLATE_ADD)
            .Do([](AfxDialogView& v) {
                // Until a template is chosen, the sub-report column reads "n/a".
                EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 0, 1), "n/a");
                EXPECT_EQ(v.SelectedRows(IDC_TEMPLATE_INCLUDED), std::vector<int>{0});
            })
            .Click(IDOK);
        // OK on the sheet opens the choice dialog for the new field, which has no sub-report yet.
        m_driver.OnDialog(IDD_SELECT_SUBREPORT)
            .Do([type](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), CString("Sub-reports: ") + VReport::GetTypeNameById(type));
                EXPECT_EQ(v.RowCount(IDC_SELECT_SUBREPORT_LIST), 1);
                EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 sub-report templates");
                // OK waits for a choice. Double-clicking the only row chooses it and closes the
                // dialog.
                EXPECT_FALSE(v.IsEnabled(IDOK));
            })
            .DoubleClickRow(IDC_SELECT_SUBREPORT_LIST, 0);
        RunInSheet(m_page);
        ASSERT_EQ(report->GetFieldCount(), 1);
        VReport* chosen = Templates().FindReportById(report->GetField(0)->GetSubreportId());
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->GetReportType(), type);
        // Choosing counts one use and marks the page. The mark is reset because m_page is used
        // again in the next pass.
        EXPECT_EQ(chosen->GetRefCount(), 1);
        EXPECT_TRUE(m_page.m_bRefsChanged);
        m_page.m_bRefsChanged = FALSE;
        delete report;
    }
    EXPECT_EQ(VReport::GetTypeNameById(503), CString("Attachment subreport"));
}

TEST_F(FieldsPageTest, RemovingTheLastReferenceDeletesTheTemplateOnlyAfterOk)
{
    VColumnReport* files = AddSubreport(503, "Files");
    VFullReport* stored = ReportUsing(*files);
    const WORD filesId = files->GetID();
    struct Case {
        int answer;      // to 20179
        int sheetEnd;
    };
    // Only Yes to deleting, together with OK on the sheet, removes the template. No, or a
    // cancelled sheet, keeps it.
    for (const Case& c : {Case{IDNO, IDOK}, Case{IDYES, IDCANCEL}, Case{IDYES, IDOK}}) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.sheetEnd);
        // The editor works on a copy of the stored report.
        std::unique_ptr<VReport> copy(VReportFactory::CreateReport(4));
        // The page works on a copy, so the stored report still names the template whatever the
        // page does.
        copy->CopyFrom(*stored);
        auto& report = dynamic_cast<VFullReport&>(*copy);
        DlgPageReportFields page;
        SetUpPage(report, &page);
        // Row 1 is the Files field; row 0 is the date.
        m_driver.OnSheet().ClickRow(IDC_TEMPLATE_INCLUDED, 1).Click(IDC_TEMPLATE_REMOVE).Click(c.sheetEnd);
        // First the removal is confirmed, then the now-unused template offers to be deleted.
        m_driver.OnMessageBox("Do you want to remove the subreport 'Files' from the report?").Answer(IDYES);
        m_driver.OnMessageBox("Note: The subreport 'Files' is no longer in use in the database.\nDo you want to "
                              "delete it permanently?")
            .Answer(c.answer);
        // Deletions wait until the sheet ends with OK. Cancel instead rebuilds the counts from the
        // list, where the stored report still names Files.
        if (RunInSheet(page) == IDOK)
            page.RunPendingDeletions();
        else
            Templates().RecountSubreportRefs();
        VReport* kept = Templates().FindReportById(filesId);
        if (c.answer == IDYES && c.sheetEnd == IDOK) {
            EXPECT_EQ(kept, nullptr);
        } else {
            ASSERT_NE(kept, nullptr);
            // After OK the removed field leaves the count at 0. After Cancel the recount finds the
            // stored report's field and gives 1.
            EXPECT_EQ(kept->GetRefCount(), c.sheetEnd == IDOK ? 0 : 1);
            // The stored report still names it and runs.
            VReportException failure;
            EXPECT_EQ(stored->RunToFile(&m_doc, (m_folder + "/rides.txt").c_str(), failure), VReport::runDone)
                << failure.GetCode();
            // Recounting puts the count back to 1 before the next case.
            Templates().RecountSubreportRefs();
        }
    }
}

// ---- "Sub-reports"

class SelectSubreportTest : public FieldsPageTest {
protected:
    void SetUpDialog(DlgSelectSubreport& dialog, VReport& parent, int type)
    {
        // Only the dialog's pointers are set here. The column catalogue is the one for the
        // sub-report type.
        dialog.m_nType = type;
        dialog.m_pParent = &parent;
        dialog.m_pReportList = &Templates();
        dialog.m_pSetup = &m_doc.GetSetup();
        dialog.m_pValues = &m_doc.GetValueList();
        dialog.m_pDoc = &m_doc;
        dialog.m_pColumnDefs = VReportFactory::GetColumnCatalogue(type);
        dialog.m_pChanged = &m_changed;
    }
};

TEST_F(SelectSubreportTest, CopiesStartUnusedAndEditsKeepTheCount)
{
    VColumnReport* files = AddSubreport(503, "Files");
    files->GetSubdata()->SetLeadingText("Attached:");
    for (const char* name : {"One", "Two", "Three"})
        ReportUsing(*files, name);
    // Three reports each name Files once, so the count is 3.
    ASSERT_EQ(files->GetRefCount(), 3);
    auto* parent = Add<VFullReport>(4, "Parent", false);
    DlgSelectSubreport dialog;
    SetUpDialog(dialog, *parent, 503);
    // This text is what the sheet opened by Create shows, not the text of the chosen template.
    dialog.m_strLeadingText = "Files of the ride";
    dialog.m_pChosen = files;
    m_driver.OnDialog(IDD_SELECT_SUBREPORT)
        .Do([](AfxDialogView& v) {
            // Column 2 shows the count. A used template cannot be deleted.
            EXPECT_EQ(v.RowText(IDC_SELECT_SUBREPORT_LIST, 0, 2), "3");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
            EXPECT_TRUE(v.IsEnabled(IDOK));
        })
        .Click(IDC_MANAGE_COPY)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_SELECT_SUBREPORT_LIST), 2);
            EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_DELETE));   // the copy is chosen, used by no field
        })
        .Click(IDC_MANAGE_CREATE)
        .Click(IDCANCEL);
    // The first queued sheet is the copy's: it keeps "Attached:" and is renamed. The second sheet,
    // opened by Create, is cancelled.
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Sub-report: Attachment subreport");
            EXPECT_EQ(v.Text(IDC_SUBREPORT_TEXT), "Attached:");   // a copy keeps its source's text
        })
        .SetText(IDC_SUBREPORT_NAME, "Files copy")
        .Click(IDOK);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SUBREPORT_TEXT), "Files of the ride"); })
        .Click(IDCANCEL);
    // The dialog is cancelled, yet the copy stays in the list with no uses. The list is searched
    // by name to find it.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    VReport* copy = nullptr;
    for (POSITION pos = Templates().GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(Templates().GetNext(pos));
        if (report->GetName() == "Files copy")
            copy = report;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRefCount(), 0);
    // Files and its copy are left; the cancelled new template was not kept.
    EXPECT_EQ(Templates().GetTypeCount(503), 2);   // the cancelled new one is gone

    // Editing the used template keeps its count.
    DlgSelectSubreport edit;
    SetUpDialog(edit, *parent, 503);
    edit.m_pChosen = files;
    m_driver.OnDialog(IDD_SELECT_SUBREPORT).Click(IDC_MANAGE_EDIT).Click(IDOK);
    m_driver.OnSheet().SetText(IDC_SUBREPORT_NAME, "Ride files").Click(IDOK);
    // Edit renames the chosen template in place, so it stays chosen and keeps its count of 3.
    // m_changed is 1 after both dialogs.
    EXPECT_EQ(edit.DoModal(), IDOK);
    EXPECT_EQ(edit.m_pChosen, files);
    EXPECT_EQ(files->GetName(), "Ride files");
    EXPECT_EQ(files->GetRefCount(), 3);
    EXPECT_EQ(m_changed, 1);
    delete parent;
}

TEST_F(SelectSubreportTest, DeleteAsksOnlyWithTheNoviceOptionAndNeverForANamedTemplate)
{
    auto* parent = Add<VFullReport>(4, "Parent", false);
    // The template is deleted either way. Only the novice pass asks, so one box is shown in all.
    for (BOOL novice : {TRUE, FALSE}) {
        SCOPED_TRACE(novice);
        m_doc.GetSetup().SetOption(VSetup::OptNoviceUser, novice);
        VColumnReport* unused = AddSubreport(503, "Unused");
        DlgSelectSubreport dialog;
        SetUpDialog(dialog, *parent, 503);
        dialog.m_pChosen = unused;
        m_driver.OnDialog(IDD_SELECT_SUBREPORT)
            .Click(IDC_MANAGE_DELETE)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_SELECT_SUBREPORT_LIST), 0); })
            .Click(IDCANCEL);
        if (novice)
            m_driver.OnMessageBox("Do you want to delete\nthe selected sub-report template?").Answer(IDYES);
        dialog.DoModal();
        EXPECT_EQ(Templates().GetTypeCount(503), 0);
    }
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);

    // A stored report's field names it although its count says 0: it stays.
    VColumnReport* named = AddSubreport(503, "Named");
    ReportUsing(*named);
    // Lowers the count to 0 while a stored report's field still names the template. Delete stays
    // disabled all the same.
    named->AdjustRefCount(FALSE);
    DlgSelectSubreport dialog;
    SetUpDialog(dialog, *parent, 503);
    dialog.m_pChosen = named;
    m_driver.OnDialog(IDD_SELECT_SUBREPORT)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE)); })
        .Click(IDCANCEL);
    dialog.DoModal();
    delete parent;
}

TEST_F(SelectSubreportTest, OnlyTheGoalReportsEntriesMayUseBackgroundRules)
{
    const struct {
        int parent;
        int subreport;
        bool allowed;
    } cases[] = {{30, 507, true}, {4, 507, false}, {48, 510, true}, {53, 510, true}, {4, 510, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent << " " << c.subreport);
        // The parent is kept out of the list and deleted at the end. The sub-report is removed
        // from the list before the next case.
        auto* parent = Add<VReport>(c.parent, "Parent", false);
        VColumnReport* subreport = AddSubreport(c.subreport, "Entries");
        DlgSelectSubreport dialog;
        SetUpDialog(dialog, *parent, c.subreport);
        dialog.m_pChosen = subreport;
        // Edit opens the sub-report sheet, and the dialog's Cancel is queued for after it.
        m_driver.OnDialog(IDD_SELECT_SUBREPORT).Click(IDC_MANAGE_EDIT).Click(IDCANCEL);
        m_driver.OnSheet()
            .Do([&c](AfxDialogView& v) {
                EXPECT_EQ(v.IsEnabled(IDC_SUBREPORT_NO_RULES), c.allowed);
                EXPECT_FALSE(v.IsEnabled(IDC_SUBREPORT_RULES));   // the field does not use them yet
            })
            .Click(IDCANCEL);
        dialog.DoModal();
        Templates().Delete(subreport);
        delete parent;
    }
}

TEST_F(SelectSubreportTest, GoalEntriesAreNotOfferedTheColumnsTheirCellsCannotWrite)
{
    const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(507);
    // For every kinds mask, the three column ids are never offered under 507. Under 510 they
    // follow their mask as usual.
    for (WORD kinds : {1, 0x12, 0xFFFF})
        for (const VCatalogueColumn* row = catalogue; row->title; ++row)
            if (row->id == 201 || row->id == 162 || row->id == 145) {
                EXPECT_FALSE(report_definitions::IsColumnOffered(*row, 507, kinds, 0)) << row->id;
                EXPECT_EQ(report_definitions::IsColumnOffered(*row, 510, kinds, 0), (row->mask & kinds) != 0);
            }
}

// ---- the sub-report page

TEST_F(SelectSubreportTest, TheSubreportPageNeedsANameAndKeepsHtmlIndentsFixed)
{
    auto* parent = Add<VFullReport>(4, "Parent", false);
    parent->SetFlag(VReport::flagHtml, TRUE);
    VColumnReport* files = AddSubreport(503, "Files");
    DlgSelectSubreport dialog;
    SetUpDialog(dialog, *parent, 503);
    dialog.m_pChosen = files;
    m_driver.OnDialog(IDD_SELECT_SUBREPORT).Click(IDC_MANAGE_EDIT).Click(IDCANCEL);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_SUBREPORT_INDENT));   // HTML places it by its table
            EXPECT_FALSE(v.IsEnabled(IDC_SUBREPORT_ALIGN));    // no leading text yet
        })
        .SetText(IDC_SUBREPORT_NAME, "")
        .Click(IDOK)
        .SetText(IDC_SUBREPORT_NAME, "Ride files")
        .SetText(IDC_SUBREPORT_TEXT, "Files:")
        .Select(IDC_SUBREPORT_ALIGN, "Center")
        .Click(IDOK);
    m_driver.OnMessageBox("The sub-report must have a name.");
    dialog.DoModal();
    EXPECT_EQ(files->GetName(), "Ride files");
    EXPECT_EQ(files->GetSubdata()->GetLeadingText(), "Files:");
    // "Center" is stored as alignment 1.
    EXPECT_EQ(files->GetSubdata()->GetAlignment(), 1);
    delete parent;
}

TEST_F(SelectSubreportTest, ASubreportTemplateRunOnItsOwnFailsAndLeavesNoFileOpen)
{
    VColumnReport* files = AddSubreport(503, "Files");
    VReportException failure;
    const CString alone = (m_folder + "/alone.txt").c_str();
    // Run alone, the template fails with a missing-object code whose extra value is its type, 503.
    // No stream is left open and no file is created.
    EXPECT_EQ(files->RunToFile(&m_doc, alone, failure), VReport::runFailed);
    EXPECT_EQ(failure.GetCode(), VReportException::codeMissingObject);
    EXPECT_EQ(failure.GetExtra(), 503);
    EXPECT_EQ(files->GetStream(), nullptr);
    EXPECT_FALSE(CFileFind().FindFile(alone));
    // Run through a report that names it, the same template works.
    VFullReport* rides = ReportUsing(*files);
    EXPECT_EQ(rides->RunToFile(&m_doc, (m_folder + "/rides.txt").c_str(), failure), VReport::runDone)
        << failure.GetCode();
}

} // namespace
