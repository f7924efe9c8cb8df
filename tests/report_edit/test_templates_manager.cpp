// "Report templates": the report-type factory, the tree by category and type with sub-folders, the
// buttons and keys, sub-folders and their names, deleting, and the editor's Cancel of a copy.
#include "log/VUserSport.h"
#include "report/edit/DlgCtrlReportTemplates.h"
#include "report/edit/ReportFileIds.h"
#include "report/edit/ReportPageIds.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"
#include "select/SelectOnStringIds.h"
#include "tests/report_edit/template_test_support.h"
#include "ui/DlgEditName.h"

using namespace template_test;

namespace {

// Points the dialog at the base fixture's document and, in place of running reports, records each
// report creation in s_created. Tests queue driver handlers first, then call RunManager.
class TemplatesManagerTest : public TemplateDialogTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so m_doc and m_driver exist before the dialog is
        // pointed at them.
        TemplateDialogTest::SetUp();
        m_dialog.m_pDoc = &m_doc;
        // The lambda captures nothing, so it can only write to the static vector. Each Create
        // report click appends the type and template id, and the tests read them after RunManager
        // returns.
        m_dialog.m_pfnCreateReport = [](CDocument*, int type, WORD id) { s_created.push_back({type, id}); };
        // The static vector outlives each fixture instance, so it is emptied for every test.
        s_created.clear();
        // The database was told that it has no report folder.
        m_doc.GetValueList().SetBool(2, 1, TRUE);
    }
    // The document clears the marks before the manager runs.
    void RunManager()
    {
        Templates().SelectAll(0);
        // DoModal returns only when a queued handler closes the dialog. Every handler the test
        // registered on m_driver before this call is what drives the modal loop.
        m_dialog.DoModal();
    }
    // A user sport of the slot (6 to 14) is in use under the name.
    void UseUserSport(int sport, const char* name)
    {
        // The user lists are indexed from slot 6, so sport 8 maps to GetUserSportList(2) and sport
        // 14 maps to GetUserSportList(8).
        VUserSport& definition = m_doc.GetUserSportList(sport - 6).GetSport();
        definition.SetName(name);
        definition.SetIcon(0);
    }

    // The dialog under test. It is modal only inside RunManager.
    DlgCtrlReportTemplates m_dialog;
    // Pairs of report type and template id, in click order.
    static inline std::vector<std::pair<int, WORD>> s_created;
};

// A tree path is each node's label joined by '/': category, type, optional sub-folders, then the
// template name.
const char* const kBiking = "Training entry reports/Bicycle entry reports/";

// Types 0 to 61 and 901 each get a report object. Types 900, 903 and 500 get nullptr, and each
// refusal shows one message box.
TEST_F(TemplatesManagerTest, TheFactoryMakesEachTypesClassAndRefusesTheOthers)
{
    m_dialog.m_pDoc = &m_doc;
    for (int type = 0; type <= 61; ++type) {
        m_dialog.SetCurrentType(type);
        // AllocateReport returns a new object, so the unique_ptr takes ownership and deletes it
        // when the iteration ends.
        std::unique_ptr<VReport> report(m_dialog.AllocateReport(nullptr));
        ASSERT_NE(report, nullptr) << type;
        EXPECT_EQ(report->GetRuntimeClass(), VReportFactory::GetClass(type)) << type;
        EXPECT_EQ(report->GetReportType(), type);
    }
    m_dialog.SetCurrentType(901);
    std::unique_ptr<VReport> group(m_dialog.AllocateReport(nullptr));
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->GetRuntimeClass()->m_lpszClassName, "VGroupReport");
    for (int type : {900, 903, 500}) {
        m_dialog.SetCurrentType(type);
        // One OK answer is queued per refused type. That is why exactly three boxes are expected
        // afterwards.
        m_driver.OnMessageBox().Answer(IDOK);
        EXPECT_EQ(m_dialog.AllocateReport(nullptr), nullptr) << type;
    }
    ASSERT_EQ(m_driver.MessageBoxes().size(), 3u);
    // Index 2 is the loop's last pass, which is type 500.
    EXPECT_NE(m_driver.MessageBoxes()[2].text.Find("Unknown object type (500)."), -1);
}

TEST_F(TemplatesManagerTest, TheTreeListsTheCategoriesInOrderAndTheButtonsFollowTheChoice)
{
    Add(5, "Rides");
    Add(58, "Paths");
    Add(901, "All");
    // Steps chained on OnDialog run in order against the open dialog, and the final IDCANCEL
    // closes it.
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Report templates");
            const std::vector<CString> items = v.TreeItems(IDC_TEMPLATES_TREE);
            std::vector<CString> top;
            // Nested tree items are indented with spaces, so an item that does not start with a
            // space is a category.
            for (const CString& item : items)
                if (item[0] != ' ')
                    top.push_back(item);
            EXPECT_EQ(top, (std::vector<CString>{"Training entry reports", "Maintenance reports", "Object reports",
                                                 "Usage reports", "Daily report", "Combined weekly report",
                                                 "Fitness report", "Accounting report", "Event report",
                                                 "General note report", "Goal analyse report",
                                                 "Select rule report", "Misc. reports", "Group report"}));
            // The group template "All" (type 901) is the last item, indented two spaces under
            // "Group report".
            EXPECT_EQ(items.back(), "  All");
            EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS), "2 report templates");
            // Nothing is selected when the dialog opens, so Create stays disabled until a type
            // node is chosen.
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATES_CREATE));
        })
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Full biking report").c_str())
        .Do([](AfxDialogView& v) {
            // Selecting a type node enables Create. Create report and Edit need a template of that
            // type, and "Full biking report" has none.
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_CREATE));
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATES_CREATE_REPORT));   // no template of the type
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATES_EDIT));
        })
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Short biking report/Rides").c_str())
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS), "2 report templates, \"Rides\" selected.");
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_CREATE_REPORT));
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_COPY));
        })
        .Key(IDC_TEMPLATES_TREE, VK_SPACE)
        .Do([](AfxDialogView& v) {
            // Space marks the selected template, and the mark count is appended to the status.
            EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS), "2 report templates, \"Rides\" selected. 1 marked.");
        })
        .Click(IDC_TEMPLATES_CREATE_REPORT)
        .Select(IDC_TEMPLATES_TREE, "Misc. reports/Pathfinder report/Paths")
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATES_CREATE_REPORT)); })
        .Click(IDCANCEL);
    // Create report is clicked only once, while "Rides" (type 5) is selected. After "Paths" is
    // chosen the button is disabled, so exactly one creation of type 5 is recorded.
    RunManager();
    ASSERT_EQ(s_created.size(), 1u);
    EXPECT_EQ(s_created[0].first, 5);
}

TEST_F(TemplatesManagerTest, UserSportTemplatesTakeTheSportTheUserHas)
{
    // None defined: the new template is dropped after the message.
    m_dialog.SetCurrentType(32);
    // With no user sport defined, Create shows a message instead of opening the sheet. The
    // user-sport type 32 therefore stays at zero templates.
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, "Training entry reports/User-defined sport entry reports/Short user-defined sport report")
        .Click(IDC_TEMPLATES_CREATE)
        .Click(IDCANCEL);
    // The answer is queued before RunManager because the box opens while the dialog is modal.
    m_driver.OnMessageBox().Answer(IDOK);
    RunManager();
    ASSERT_EQ(m_driver.MessageBoxes().size(), 1u);
    EXPECT_NE(m_driver.MessageBoxes()[0].text.Find("You must first create a user-defined sport"), -1);
    EXPECT_EQ(Templates().GetTypeCount(32), 0);

    // One sport is taken without a question, even when it is not the first slot; of two, the
    // chosen one.
    UseUserSport(8, "Skating");
    const char* const type = "Training entry reports/User-defined sport entry reports/Short user-defined sport report";
    m_driver.OnDialog(IDD_REPORT_TEMPLATES).Select(IDC_TEMPLATES_TREE, type).Click(IDC_TEMPLATES_CREATE).Click(IDCANCEL);
    // The template is named "Laps". The tree then lists it as "Skating: Laps", with the sport's
    // name in front, as the next selection shows.
    m_driver.OnSheet("New: Short user-defined sport report template").SetText(IDC_TEMPLATE_NAME, "Laps").Click(IDOK);
    m_driver.OnMessageBox().Answer(IDOK);   // no columns yet
    RunManager();
    ASSERT_EQ(Templates().GetTypeCount(32), 1);
    // A second named sport forces the IDD_SELECT_ON_STRING choice, which lists both names.
    UseUserSport(6, "Rowing");
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, (std::string(type) + "/Skating: Laps").c_str())
        .Click(IDC_TEMPLATES_CREATE)
        .Click(IDCANCEL);
    m_driver.OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_SELECT_STRING_LIST), (std::vector<CString>{"Rowing", "Skating"}));
        })
        .Select(IDC_SELECT_STRING_LIST, "Skating")
        .Click(IDOK);
    // OnSheet() without a title matches whichever sheet opens next.
    m_driver.OnSheet().SetText(IDC_TEMPLATE_NAME, "Sprints").Click(IDOK);
    m_driver.OnMessageBox().Answer(IDOK);
    RunManager();
    ASSERT_EQ(Templates().GetTypeCount(32), 2);
    // Every template, including "Sprints", must carry sport 8, because "Skating" was chosen over
    // "Rowing".
    for (POSITION pos = Templates().GetHeadPosition(); pos;)
        EXPECT_EQ(VReportList::ReportAt(Templates().GetNext(pos))->GetSportType(), 8);
}

// F9 on the type node asks for a sub-folder name ("Outer"). F9 on "Outer" asks for a second name:
// "Rides" is refused, then "Inner" is accepted. Delete on the non-empty "Outer" is refused with an
// error.
TEST_F(TemplatesManagerTest, SubFoldersAreNamedUniquelyAndOnlyEmptyOnesGo)
{
    auto* rides = Add(5, "Rides");
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Short biking report").c_str())
        .Key(IDC_TEMPLATES_TREE, VK_F9)
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Short biking report/Outer").c_str())
        .Key(IDC_TEMPLATES_TREE, VK_F9)
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Short biking report/Outer").c_str())
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS), "1 report template, folder \"Outer\" selected.");
        })
        .Click(IDC_TEMPLATES_DELETE)
        .Click(IDCANCEL);
    // Edit-name handlers are consumed in the order the dialogs open: the first for "Outer", the
    // next two for the inner folder.
    m_driver.OnDialog(IDD_EDIT_NAME)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit report sub-folder");
            EXPECT_EQ(v.Text(IDC_EDIT_NAME_LABEL), "&Report sub-folder:");
        })
        .SetText(IDC_EDIT_NAME_NAME, "Outer")
        .Click(IDOK);
    // A name the type has already is refused and asked again.
    m_driver.OnDialog(IDD_EDIT_NAME).SetText(IDC_EDIT_NAME_NAME, "Rides").Click(IDOK);
    m_driver.OnMessageBox().Answer(IDOK);
    m_driver.OnDialog(IDD_EDIT_NAME).SetText(IDC_EDIT_NAME_NAME, "Inner").Click(IDOK);
    m_driver.OnMessageBox("Error: Cannot delete sub-folder Outer. The folder is not empty.");
    RunManager();
    // Making sub-folders marks the database modified even though the manager was cancelled.
    EXPECT_EQ(m_dialog.m_bModified, 1);
    EXPECT_EQ(Templates().GetTypeCount(5), 1);
    // GetCount includes the two sub-folders as well as "Rides", while GetTypeCount(5) gives 1.
    EXPECT_EQ(Templates().GetCount(), 3);
    // The first message box is the name clash, before the delete refusal.
    EXPECT_NE(m_driver.MessageBoxes()[0].text.Find("same name already exist"), -1);
    // The clash with "Rides" must not have turned that template into a folder.
    EXPECT_FALSE(rides->IsFlagSet(VReport::flagSubFolder));
}

TEST_F(TemplatesManagerTest, DeleteAsksAndCancelOfACopyLeavesEveryCount)
{
    // "Files" (type 503) gets one catalogue column. "Full" refers to it through field 1002 as its
    // sub-report.
    auto* files = Add<VColumnReport>(503, "Files");
    files->AddColumn(CreateCatalogueColumn(*VReportFactory::GetColumnCatalogue(503)));
    auto* full = Add<VFullReport>(4, "Full");
    auto* field = new VReportData(1002, "Files");
    field->SetSubreportId(files->GetID());
    full->AddField(field);
    // After recounting, "Files" has one user, "Full". The final check of 1 shows that neither the
    // cancelled copy nor the removed field changed that count.
    Templates().RecountSubreportRefs();
    Add(5, "Rides");
    // Copy opens the sheet of a new copy of "Full". Delete on "Rides" asks for confirmation. The
    // sheet and the boxes are handled by the handlers queued below, in that order.
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Full biking report/Full").c_str())
        .Click(IDC_TEMPLATES_COPY)
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Short biking report/Rides").c_str())
        .Key(IDC_TEMPLATES_TREE, VK_DELETE)
        .Click(IDCANCEL);
    // The copy's field is removed with its sub-report, then the edit is cancelled.
    m_driver.OnSheet("New: Full biking report template")
        .SetText(IDC_TEMPLATE_NAME, "Full copy")
        .SelectPage(1)
        .ClickRow(IDC_TEMPLATE_INCLUDED, 0)
        .Click(IDC_TEMPLATE_REMOVE)
        .Click(IDCANCEL);
    // The copy counts as a user of the sub-report: removing its field leaves it in use.
    m_driver.OnMessageBox("Do you want to remove the subreport 'Files' from the report?").Answer(IDYES);
    // Answering yes removes "Rides", which is why GetTypeCount(5) is 0 below.
    m_driver.OnMessageBox("Do you want to delete the report template?").Answer(IDYES);
    RunManager();
    // "Files" is still in the list, with the same object and one reference. Type 4 holds only
    // "Full", so the cancelled copy was not inserted.
    EXPECT_EQ(Templates().FindReportById(files->GetID()), files);
    EXPECT_EQ(files->GetRefCount(), 1);
    EXPECT_EQ(Templates().GetTypeCount(4), 1);
    EXPECT_EQ(Templates().GetTypeCount(5), 0);
}

// A report folder that is set but gone is told when the manager opens; after a delete the
// template's type stays chosen, so the next one can be created at once.
TEST_F(TemplatesManagerTest, AMissingReportFolderIsToldAndDeleteLeavesTheTypeChosen)
{
    Add(5, "Rides");
    Add(5, "Climbs");
    // The folder under the test's temp folder is never created, so the directory set below does
    // not exist.
    const CString gone = (m_folder + "/gone").c_str();
    m_doc.GetSetup().GetReportDirectory() = gone;
    // It is queued first because the missing-folder warning appears as the manager opens, before
    // the dialog's own handlers run.
    m_driver.OnMessageBox();
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, (std::string(kBiking) + "Short biking report/Rides").c_str())
        .Click(IDC_TEMPLATES_DELETE)
        .Do([](AfxDialogView& v) {
            // Only "Climbs" is left. The selection is gone, so Delete is disabled, but the type
            // stays chosen, so Create and Create report are enabled.
            EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS), "1 report template");
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_CREATE));
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_CREATE_REPORT));
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATES_DELETE));
            const std::vector<CString> items = v.TreeItems(IDC_TEMPLATES_TREE);
            EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const CString& item) { return item.Find("Rides") >= 0; }), 0);
        })
        .Click(IDC_TEMPLATES_CREATE)
        .Click(IDCANCEL);
    m_driver.OnMessageBox("Do you want to delete the report template?").Answer(IDYES);
    // Cancelling the new sheet keeps the count at "Climbs" alone.
    m_driver.OnSheet("New: Short biking report template").Click(IDCANCEL);
    RunManager();
    EXPECT_EQ(Templates().GetTypeCount(5), 1);
    // There are two boxes: the directory warning first, then the delete question.
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    const CString warning = m_driver.MessageBoxes()[0].text;
    EXPECT_EQ(warning.Find("Warning: The default report directory does not"), 0);
    // The warning quotes the missing path in parentheses.
    EXPECT_GE(warning.Find("(" + gone + ")"), 0);
}

// The first Defaults dialog is cancelled and the second is confirmed with the template-name box
// checked. Apply defaults then needs at least one marked template.
TEST_F(TemplatesManagerTest, DefaultsAreMadeOnOkAppliedToMarkedTemplatesAndInformationShown)
{
    Add(5, "Rides");
    const char* const rides = "Training entry reports/Bicycle entry reports/Short biking report/Rides";
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Click(IDC_TEMPLATES_DEFAULTS)
        .Click(IDC_TEMPLATES_DEFAULTS)
        .Select(IDC_TEMPLATES_TREE, rides)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_INFO));
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATES_APPLY_DEFAULTS));   // nothing marked
        })
        .Click(IDC_TEMPLATES_INFO)
        .Key(IDC_TEMPLATES_TREE, VK_SPACE)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATES_APPLY_DEFAULTS)); })
        .Click(IDC_TEMPLATES_APPLY_DEFAULTS)
        .Click(IDCANCEL);
    // The first Cancel inserts nothing, the OK the default template.
    m_driver.OnDialog(IDD_REPORT_DEFAULTS).Do([this](AfxDialogView&) {
        // Nothing is inserted while the first dialog is open, and its Cancel inserts nothing
        // either.
        EXPECT_EQ(Templates().GetDefaultReport(), nullptr);
    }).Click(IDCANCEL);
    m_driver.OnDialog(IDD_REPORT_DEFAULTS).Do([this](AfxDialogView&) {
        EXPECT_EQ(Templates().GetDefaultReport(), nullptr);
    }).Check(IDC_TEMPLATE_TEMPLATE_NAME).Click(IDOK);
    m_driver.OnDialog(IDD_REPORT_INFO).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Report template info: Rides");
    }).Click(IDOK);
    m_driver.OnDialog(IDD_APPLY_REPORT_DEFAULTS).Check(IDC_APPLY_HEADER).Click(IDOK);
    // The count in this message is the number of marked templates that were updated; here only
    // "Rides" is marked.
    m_driver.OnMessageBox("1 report templates has been updated.");
    RunManager();
    ASSERT_NE(Templates().GetDefaultReport(), nullptr);
    // The default template is kept in the template list with type 900.
    EXPECT_EQ(Templates().GetTypeCount(900), 1);
    EXPECT_EQ(m_dialog.m_bModified, 1);
    // Both entries carry flagTemplateName: the default through its checked box, "Rides" through
    // the applied defaults.
    for (POSITION pos = Templates().GetHeadPosition(); pos;) {
        const VReport* report = VReportList::ReportAt(Templates().GetNext(pos));
        EXPECT_TRUE(report->IsFlagSet(VReport::flagTemplateName)) << report->GetName().GetString();
    }
}

TEST_F(TemplatesManagerTest, MarkedTemplatesMoveToAnotherDatabaseThroughTheManager)
{
    Add(5, "Rides");
    Add(8, "Laps");
    const CString path = CString(m_folder.c_str()) + "/moved.ktp";
    // Import/export opens IDD_FILE_TEMPLATES, which is handled below along with its file dialog
    // and result box.
    m_driver.OnDialog(IDD_REPORT_TEMPLATES).Click(IDC_TEMPLATES_IMPORT_EXPORT).Click(IDCANCEL);
    m_driver.OnDialog(IDD_FILE_TEMPLATES)
        .ClickRow(IDC_FILE_TEMPLATES_LIST, 0)
        .Click(IDC_FILE_TEMPLATES_EXPORT)
        .Click(IDOK);
    m_driver.OnFileDialog().Path(path);
    m_driver.OnMessageBox().Answer(IDOK);
    RunManager();
    // Exporting leaves the database unmodified.
    EXPECT_EQ(m_dialog.m_bModified, 0);

    // The other database has a template marked in its manager; the import keeps that mark.
    CKiroDoc other;
    // "Own" (type 5) is inserted into the second document. That document then gets the same
    // no-report-folder setting and the mark clearing that SetUp and RunManager give m_doc.
    auto* own = VReportFactory::CreateReport(5);
    own->SetName("Own");
    other.GetReportTemplateList().Insert(own);
    other.GetValueList().SetBool(2, 1, TRUE);
    other.GetReportTemplateList().SelectAll(0);
    // This is a second manager on the other document. DoModal is called directly because
    // RunManager works on m_doc.
    DlgCtrlReportTemplates manager;
    manager.m_pDoc = &other;
    const char* const kShortBiking = "Training entry reports/Bicycle entry reports/Short biking report/";
    // "Own" is marked before the import. Afterwards the status counts the imported "Laps" and
    // still reports one mark.
    m_driver.OnDialog(IDD_REPORT_TEMPLATES)
        .Select(IDC_TEMPLATES_TREE, (std::string(kShortBiking) + "Own").c_str())
        .Key(IDC_TEMPLATES_TREE, VK_SPACE)
        .Click(IDC_TEMPLATES_IMPORT_EXPORT)
        .Select(IDC_TEMPLATES_TREE, "Training entry reports/Running entry reports/Short running report/Laps")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_TEMPLATES_STATUS), "2 report templates, \"Laps\" selected. 1 marked.");
        })
        .Click(IDCANCEL);
    m_driver.OnDialog(IDD_FILE_TEMPLATES)
        .Click(IDC_FILE_TEMPLATES_IMPORT)
        .Click(IDC_FILE_TEMPLATES_SELECT_ALL)
        .Click(IDC_FILE_TEMPLATES_MERGE)
        .Click(IDOK);
    m_driver.OnFileDialog().Path(path);
    m_driver.OnMessageBox().Answer(IDOK);
    // Every handler queued since the last run is consumed by this dialog.
    manager.DoModal();
    EXPECT_EQ(manager.m_bModified, 1);
    EXPECT_TRUE(own->IsSelected());
    // Type 5 holds only "Own", and its mark survived the merge.
    EXPECT_EQ(other.GetReportTemplateList().GetTypeCount(5), 1);
}

} // namespace
