// The "Create report" sheet as the Reports commands run it on a database the wizard made with the
// standard templates: the written page reaches the desktop opener and the recent-report menu;
// the File page's checks and file names; the Entries page's marks; the template list's columns.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include "document/CKiroDoc.h"
#include "calendar/CKiroView.h"
#include "app/OptionsIds.h"
#include "log/VEntryBiking.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/edit/DlgSheetReportCreate.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/edit/ReportPageIds.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/VColumn.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"
#include "report/entry/VShortUserReport.h"
#include "report/other/VGroupReport.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectEntriesIds.h"
#include "ui/CKiroManageDialog.h"
#include "tests/support/app_test_support.h"
#include "tests/support/document_test_support.h"
#include "tests/support/screen_test_support.h"
#include "tests/core/core_test_support.h"
#include "win/win_shell.h"

namespace {

// The file the test writes; with KIRO_WRITE_FIXTURES set it becomes the expected one.
void ExpectPage(std::string page, const std::string& folder, const std::string& name)
{
    // The database and its folder are the test's own.
    for (size_t at; (at = page.find(folder)) != std::string::npos;)
        page.replace(at, folder.size(), "<folder>");
    // The expected page lives under the fixtures' reports folder. With KIRO_WRITE_FIXTURES set,
    // the page, with the test folder already replaced by "<folder>", overwrites that file and
    // nothing is compared. That is how the expected pages are regenerated from a run.
    const std::string expected = std::string(KIRO_FIXTURES) + "/reports/" + name;
    if (std::getenv("KIRO_WRITE_FIXTURES")) {
        std::ofstream(expected, std::ios::binary) << page;
        return;
    }
    // The whole page is compared as one string; streaming the fixture name into the failure tells
    // which expected file differed.
    EXPECT_EQ(page, core_test::ReadFile(expected)) << name;
}

// Every test runs the application on a new database made by the wizard with the standard
// templates. HOME points at the test's folder, which becomes the report folder. The shell opener
// only records paths, so nothing is launched, and tests check m_opened for what would have been
// shown.
class ReportCreateTest : public app_test::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The new database's report folder is the home folder: the test's.
        const char* home = std::getenv("HOME");
        // An unset HOME is saved as an empty string, so TearDown sets it to empty rather than
        // unsetting it.
        m_savedHome = home ? home : "";
        ::setenv("HOME", m_folder.c_str(), 1);
        SetProfile("Kiro", "DataDirectory", KIRO_BUILD_DIR "/bin/data");
        // Each opened path is appended in order and the opener reports success. A test can
        // therefore count opens, such as the two opens of one file after the recent-menu rerun.
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return true;
        });
        // An ASSERT in SetUp ends the test before NewStandardDatabase runs if the application
        // fails to start.
        ASSERT_TRUE(Start());
        NewStandardDatabase();
    }
    void TearDown() override
    {
        AfxSetShellOpener(nullptr);
        AppTest::TearDown();
        ::setenv("HOME", m_savedHome.c_str(), 1);
    }

    // "New" through the wizard with the standard templates ticked on its last page.
    void NewStandardDatabase()
    {
        // The wizard's script is registered before OnFileNew, which is what opens the sheet and
        // runs it. The five Next clicks reach the page where the standard reports box is ticked
        // before Finish.
        AfxDialogScript& wizard = m_driver->OnSheet("Database Wizard");
        for (int page = 0; page < 5; ++page)
            wizard.Click(ID_WIZNEXT);
        wizard.Check(IDC_DOCWIZ_STD_REPORTS).Click(ID_WIZFINISH);
        m_app->OnFileNew();
        // The new document is taken from the active MDI child. The check that its report folder is
        // the test folder with a trailing "/" lets the tests append bare file names to
        // m_reportFolder.
        CMDIChildWnd* child = Frame()->MDIGetActive();
        ASSERT_NE(child, nullptr);
        m_doc = dynamic_cast<CKiroDoc*>(child->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
        m_reportFolder = m_doc->GetSetup().GetReportDirectory();
        ASSERT_EQ(m_reportFolder, CString(m_folder.c_str()) + "/");
    }
    // The lookup is by template type and, when given, by name. A null result means no such
    // template, which is why callers ASSERT_NE before use.
    VReport* Template(int type, const char* name = nullptr) const
    {
        return doc_test::TemplateOf(m_doc->GetReportTemplateList(), type, name);
    }
    // A ride on the given day of June 2018 at 09:00 (9 × 3600 seconds), with exercise time at 120
    // seconds per km, so 20 km gives 2400. The list's date range and the document's data flags are
    // refreshed after each add.
    VEntryBiking* Ride(int day, float km)
    {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(VDateTime(VDate(day, 6, 2018), 9 * 3600));
        ride->SetDistance(km);
        ride->SetExerciseTime(km * 120);
        m_doc->GetBikingEntryList().AddEntry(ride);
        m_doc->GetBikingEntryList().UpdateDateRange();
        m_doc->UpdateDataFlags();
        return ride;
    }
    // The group's members are entry IDs of the given sport. The group is inserted into the
    // document's selection list, where the Entries page's group list shows it.
    VSelectGroup* Group(int sport, const char* name, std::initializer_list<WORD> members)
    {
        auto* group = new VSelectGroup((WORD)16);
        group->SetName(name);
        group->SetSportType(sport);
        for (WORD id : members)
            group->SetMember(TRUE, id);
        m_doc->GetSelectList().Insert(group);
        return group;
    }
    // The IDs of the currently marked entries, copied into a vector so they compare directly with
    // a braced list.
    static std::vector<WORD> Marked(VBaseList& list)
    {
        CWordArray ids;
        list.GetSelectedIDs(ids, FALSE, 0);
        return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
    }
    void Command(UINT id) { m_driver->SendCommand(Frame(), id); }
    // Reads the frame menu item's enabled state, which the tests check before sending a report
    // command.
    bool Enabled(UINT id) { return m_driver->MenuItem(Frame(), id).enabled; }
    // The sheet of the next command: the template by name, a file name typed, "&View file" ticked, OK.
    AfxDialogScript& ChooseAndWrite(const char* templateName, const CString& file)
    {
        // This only queues a script for the next sheet. A Command that opens the sheet must follow
        // for the script to run and the file to be written.
        return m_driver->OnSheet()
            .Select(IDC_REPORT_CREATE_TEMPLATES, templateName)
            .Type(IDC_REPORT_CREATE_FILE, file)
            .Check(IDC_REPORT_CREATE_VIEW)
            .Click(IDOK);
    }
    // Reads the written report file whole, so it can be compared with an expected page or
    // searched.
    std::string Page(const CString& file) const { return core_test::ReadFile((LPCTSTR)file); }

    std::string m_savedHome;
    CKiroDoc* m_doc = nullptr;
    CString m_reportFolder;
    std::vector<CString> m_opened;
};

// ---- end to end

TEST_F(ReportCreateTest, TheDatabaseReportIsWrittenViewedAndRunsAgainFromTheRecentMenu)
{
    // The test needs this template both to exist and to be enabled on the menu before the sheet is
    // scripted. Its ID is compared with the recent list at the end.
    VReport* database = Template(54);
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(Enabled(ID_REPORT_DATABASE));
    const CString file = m_reportFolder + "database.txt";
    // The script is queued here and runs when the command sends the sheet. Until a template is
    // chosen the file field stays disabled, and until a name is typed the "View file" box stays
    // disabled.
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Create report: Database report");
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), std::vector<CString>{"File"});
            EXPECT_EQ(v.RowCount(IDC_REPORT_CREATE_TEMPLATES), 1);
            EXPECT_EQ(v.Text(IDC_REPORT_CREATE_STATUS), "1 report template(s)");
            // Nothing is chosen yet: no file can be named.
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_FILE));
        })
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Database")
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_REPORT_CREATE_FILE));
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_VIEW));
        })
        .Type(IDC_REPORT_CREATE_FILE, file)
        .Check(IDC_REPORT_CREATE_VIEW)
        .Click(IDOK);
    Command(ID_REPORT_DATABASE);
    // "View file" was ticked, so the written file is opened exactly once.
    ASSERT_EQ(m_opened, std::vector<CString>{file});
    ExpectPage(Page(file), m_folder, "create_database.txt");
    // After one run the recent list starts with this template's ID, which is what the
    // recent-report menu item is built from.
    const CWordArray& recent = m_doc->GetReportTemplateList().GetRecentIds();
    ASSERT_GE(recent.GetSize(), 1);
    EXPECT_EQ(recent[0], database->GetID());

    // The recent-report menu names it and runs it again into the same file, without the sheet.
    CMenu menu;
    menu.CreatePopupMenu();
    auto* view = dynamic_cast<CKiroView*>(Frame()->MDIGetActive()->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->AddRecentReports(&menu);
    CString text;
    menu.GetMenuString(ID_REPORT_RECENT_FIRST, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "1 Database report: Database");
    // The file is deleted before the rerun, so the second comparison proves the recent command
    // wrote it again. No sheet script is queued, so the command runs without the sheet and adds a
    // second open of the same path.
    std::remove((LPCTSTR)file);
    Command(ID_REPORT_RECENT_FIRST);
    EXPECT_EQ(m_opened, (std::vector<CString>{file, file}));
    ExpectPage(Page(file), m_folder, "create_database.txt");
}

// As the sheet shows, its template list holds every column whole, without a bar to scroll sideways.
TEST_F(ReportCreateTest, TheTemplateListShowsItsColumnsWholeAsTheSheetOpens)
{
    // The sheet is scripted first and opened afterwards through the Summary reports menu path.
    Ride(3, 42.0f);
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) {
            auto* list = static_cast<QTreeWidget*>(v.Control(IDC_REPORT_CREATE_TEMPLATES)->GetWidget());
            EXPECT_GE(list->topLevelItemCount(), 1);
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            const std::vector<CString> titles = v.Columns(IDC_REPORT_CREATE_TEMPLATES);
            ASSERT_EQ(titles, (std::vector<CString>{"Name", "Fields", "Created", "Count"}));
            // Each column's right edge, its viewport position plus its width, must fall inside the
            // viewport. The failure names the column that is cut.
            for (int column = 0; column < (int)titles.size(); ++column)
                EXPECT_LE(list->header()->sectionViewportPosition(column) + list->header()->sectionSize(column),
                          list->viewport()->width())
                    << titles[(size_t)column];
            // Each readability fault the helper finds in the sheet window becomes its own failure.
            for (const std::string& fault : AfxReadabilityFaults(v.Window()))
                ADD_FAILURE() << fault;
        })
        .Click(IDCANCEL);
    m_driver->ChooseMenu(Frame(), {"&Reports", "&Summary reports", "Summary &biking report..."});
}

// On the desktop the sheet behind the report commands shows its File and Entries pages whole,
// each as it is first shown and again after the other.
TEST_F(ReportCreateTest, OnTheDesktopNoPageOfTheSheetScrollsOrIsCut)
{
    // A template and a file name are chosen before the check, so the sheet is measured in its
    // filled-in state. Cancel leaves no file written.
    Ride(3, 42.0f);
    m_driver->OnSheet()
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Short biking")
        .Type(IDC_REPORT_CREATE_FILE, "rides")
        .Do([](AfxDialogView& v) { screen_test::ExpectShowsWhole(v.Window(), screen_test::Desktop(), "Create report"); })
        .Click(IDCANCEL);
    m_driver->ChooseMenu(Frame(), {"&Reports", "&Entry reports", "&Short biking report..."});
}

// The same template writes once as HTML and once as delimited text. Its output flags are set on
// each pass so exactly one of the two is on, and m_opened is cleared so each pass sees a single
// open.
TEST_F(ReportCreateTest, HtmlAndDelimitedTemplatesWriteTheirKindOfPage)
{
    Ride(1, 20);
    VReport* shortBiking = Template(5);
    ASSERT_NE(shortBiking, nullptr);
    const struct {
        int flag;
        const char* file;
    } kinds[] = {{VReport::flagHtml, "short.htm"}, {VReport::flagDelimited, "short.csv"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.file);
        // Continuous text goes before HTML.
        shortBiking->SetFlag(VReport::flagContinuous, FALSE);
        shortBiking->SetFlag(VReport::flagHtml, kind.flag == VReport::flagHtml);
        shortBiking->SetFlag(VReport::flagDelimited, kind.flag == VReport::flagDelimited);
        m_opened.clear();
        const CString file = m_reportFolder + kind.file;
        ChooseAndWrite("Short biking", file);
        Command(ID_REPORT_SHORT_BIKING);
        EXPECT_EQ(m_opened, std::vector<CString>{file});
        ExpectPage(Page(file), m_folder, std::string("create_") + kind.file);
    }
}

// The group template's view flag is asserted on, so the opener must receive index.htm. The three
// numbered text files are the pages written for the group's templates into the same folder.
TEST_F(ReportCreateTest, AGroupReportWritesItsTemplatesAndOpensItsIndex)
{
    VReport* group = Template(VReport::typeGroup);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->IsFlagSet(VReport::flagViewFile));
    const CString index = m_reportFolder + "index.htm";
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Create report"); })
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Database and goals")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_REPORT_CREATE_STATUS), "1 report template(s)"); })
        .Type(IDC_REPORT_CREATE_FILE, index)
        .Click(IDOK);
    Command(ID_REPORT_GROUP);
    EXPECT_EQ(m_opened, std::vector<CString>{index});
    ExpectPage(Page(index), m_folder, "create_group_index.htm");
    for (const char* file : {"report-1.txt", "report-2.txt", "report-3.txt"})
        EXPECT_TRUE(CKiroDoc::IsExistingFile(m_reportFolder + file)) << file;
}

// One template is run three ways: through a group, through the entry selection dialog, and through
// "Select all". Every mark is cleared first, and after each report the marks are checked to be
// empty again.
TEST_F(ReportCreateTest, AShortBikingReportOnAGroupOnSelectedEntriesAndOnAll)
{
    Ride(1, 20);
    Ride(2, 40);
    Ride(3, 60);
    Group(VEntry::SportBiking, "Long rides", {2, 3});
    VEntryList& rides = m_doc->GetBikingEntryList();
    // With nothing marked, the Entries page opens at "0 selected", and an empty Marked() after
    // each run shows the report's marks were taken back.
    rides.SelectAll(FALSE);
    ASSERT_TRUE(Enabled(ID_REPORT_SHORT_BIKING));

    // A group of the list marks its rides for the report; the marks come back afterwards.
    const CString groupFile = m_reportFolder + "group.txt";
    m_driver->OnSheet()
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Short biking")
        .Type(IDC_REPORT_CREATE_FILE, groupFile)
        .SelectPage(1)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_REPORT_CREATE_GROUPS), 1);
            EXPECT_EQ(v.Text(IDC_REPORT_CREATE_STATUS), "0 selected");
        })
        .Select(IDC_REPORT_CREATE_GROUPS, "Long rides")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_REPORT_CREATE_STATUS), "2 selected"); })
        .Click(IDOK);
    Command(ID_REPORT_SHORT_BIKING);
    ExpectPage(Page(groupFile), m_folder, "create_short_group.txt");
    EXPECT_TRUE(Marked(rides).empty());

    // "&Select entries..." runs the entry selection on the rides.
    const CString selectedFile = m_reportFolder + "selected.txt";
    // This script stands in for the entry selection dialog opened by "Select entries...". It marks
    // ride 1 and answers OK, which gives the page its "1 selected".
    m_driver->OnDialog(IDD_SELECT_ENTRIES).Do([&](AfxDialogView&) { rides.GetByID(1)->SetSelected(TRUE); }).Answer(IDOK);
    m_driver->OnSheet()
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Short biking")
        .Type(IDC_REPORT_CREATE_FILE, selectedFile)
        .SelectPage(1)
        .Click(IDC_REPORT_CREATE_SELECT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_REPORT_CREATE_STATUS), "1 selected"); })
        .Click(IDOK);
    Command(ID_REPORT_SHORT_BIKING);
    ExpectPage(Page(selectedFile), m_folder, "create_short_selected.txt");
    EXPECT_TRUE(Marked(rides).empty());

    // "Select &all" takes every ride and locks the other choices.
    const CString allFile = m_reportFolder + "all.txt";
    m_driver->OnSheet()
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Short biking")
        .Type(IDC_REPORT_CREATE_FILE, allFile)
        .SelectPage(1)
        .Check(IDC_REPORT_CREATE_SELECT_ALL)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_REPORT_CREATE_STATUS), "3 selected");
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_SELECT));
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_GROUPS));
        })
        .Click(IDOK);
    Command(ID_REPORT_SHORT_BIKING);
    ExpectPage(Page(allFile), m_folder, "create_short_all.txt");
    EXPECT_TRUE(Marked(rides).empty());
}

// ---- the File page

TEST_F(ReportCreateTest, TheFilePageWantsATemplateAndANameExceptForAGroupReport)
{
    // The first OK, with no template chosen, keeps page 0 and raises the first queued box. The
    // second OK, with a template but no name, keeps page 0, moves focus to the file field and
    // raises the second box.
    Ride(1, 20);
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Create report: Monthly biking report"); })
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 0); })
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Monthly biking")
        .Click(IDOK)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), 0);
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_REPORT_CREATE_FILE));
        })
        .Click(IDCANCEL);
    // The boxes are queued after the sheet script but before the Command that opens the sheet. The
    // exact count of two afterwards shows no other box appeared.
    m_driver->OnMessageBox("At least one report template must be selected.");
    m_driver->OnMessageBox("Argument is missing\nPlease specify a filename");
    Command(ID_REPORT_MONTHLY_BIKING);
    const auto& boxes = m_driver->MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "At least one report template must be selected.");
    EXPECT_EQ(boxes[1].text, "Argument is missing\nPlease specify a filename");

    // The group report writes where its templates write: no name is needed, and the caption
    // names no type.
    VReport* group = Template(VReport::typeGroup);
    ASSERT_NE(group, nullptr);
    // The view flag is cleared before the sheet opens. The unchanged box count after Cancel shows
    // the group sheet raised no message.
    group->SetFlag(VReport::flagViewFile, FALSE);
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Create report"); })
        .Select(IDC_REPORT_CREATE_TEMPLATES, group->GetName())
        // Without flag 1 the group template is not ready to run.
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_FILE)); })
        .Click(IDCANCEL);
    Command(ID_REPORT_GROUP);
    EXPECT_EQ(m_driver->MessageBoxes().size(), 2u);
}

// Each case empties the field and types afresh into the same sheet. Typing "ab" or "abc" gets the
// report folder put in front. Text starting with "/", "\\" or a drive such as "C:" is left as
// typed. In every case the selection ends at the end of the shown text, and "View file" becomes
// enabled.
TEST_F(ReportCreateTest, TwoTypedCharactersNameAFileOfTheReportFolder)
{
    Ride(1, 20);
    const struct {
        const char* typed;
        CString shown;
    } cases[] = {{"ab", m_reportFolder + "ab"}, {"/x", "/x"}, {"C:", "C:"}, {"\\x", "\\x"}, {"abc", m_reportFolder + "abc"}};
    AfxDialogScript& sheet = m_driver->OnSheet().Select(IDC_REPORT_CREATE_TEMPLATES, "Monthly biking");
    for (const auto& c : cases) {
        sheet.SetText(IDC_REPORT_CREATE_FILE, "")
            .Type(IDC_REPORT_CREATE_FILE, c.typed)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_REPORT_CREATE_FILE), c.shown) << c.typed;
                auto* combo = static_cast<CComboBox*>(v.Control(IDC_REPORT_CREATE_FILE));
                EXPECT_EQ(HIWORD(combo->GetEditSel()), c.shown.GetLength()) << c.typed;
                EXPECT_TRUE(v.IsEnabled(IDC_REPORT_CREATE_VIEW));
            });
    }
    sheet.Click(IDCANCEL);
    Command(ID_REPORT_MONTHLY_BIKING);
}

TEST_F(ReportCreateTest, TheDefaultExtensionGoesOnlyToANameWithoutOneAndAnExistingFileGetsItsFullPath)
{
    // A standalone setup drives the static CompleteFileName directly, with no sheet.
    VSetup setup;
    setup.SetOption(VSetup::OptAddDefaultExtension, TRUE);
    const int text = VReport::outputContinuous;
    ASSERT_EQ(setup.GetFileExtension(text), "txt");
    const CString folder = m_reportFolder;
    const struct {
        CString name;
        CString completed;
    } cases[] = {
        {folder + "week", folder + "week.txt"},
        {folder + "week.txt", folder + "week.txt"},
        {"week.txt", "week.txt"},
        {"C:\\Reports\\week", "C:\\Reports\\week.txt"},
        // A dot in a folder's name is no extension.
        {"/tmp/v1.2/week", "/tmp/v1.2/week.txt"},
        {"", ""},
    };
    // Traced cases: "week" gains ".txt", while "week.txt" with or without a folder is unchanged.
    // "C:\\Reports\\week" becomes "C:\\Reports\\week.txt". The dot in "v1.2" does not count as an
    // extension, so ".txt" is still added. An empty name stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(DlgPageReportCreateFile::CompleteFileName(c.name, setup, text), c.completed) << c.name;
    // With the option off, a name without an extension is returned without one.
    setup.SetOption(VSetup::OptAddDefaultExtension, FALSE);
    EXPECT_EQ(DlgPageReportCreateFile::CompleteFileName(folder + "week", setup, text), folder + "week");

    // An existing file is named by its full path.
    std::ofstream((LPCTSTR)(folder + "old.txt")) << "old";
    EXPECT_EQ(DlgPageReportCreateFile::CompleteFileName(folder + "./old.txt", setup, text), folder + "old.txt");
}

// ---- the Entries page

TEST_F(ReportCreateTest, TheEntriesPageKeepsTheSavedMarksAndTheTemplateDefaultLocksWhileChosen)
{
    // The template's own group is "Long rides", while ride 1 alone is marked before the sheet
    // opens. The page must show the group's marks, restore the group when "Template default" is
    // clicked and after switching pages, and hand back the earlier marks after the report.
    Ride(1, 20);
    Ride(2, 40);
    Ride(3, 60);
    VSelectGroup* longRides = Group(VEntry::SportBiking, "Long rides", {2, 3});
    Group(VEntry::SportBiking, "First ride", {1});
    VReport* shortBiking = Template(5);
    ASSERT_NE(shortBiking, nullptr);
    shortBiking->SetSelectGroup(longRides->GetID());
    VEntryList& rides = m_doc->GetBikingEntryList();
    CWordArray first;
    first.Add(1);
    rides.SelectByIDs(first);

    // Choosing "First ride" marks ride 1 only and enables the default button. Clicking the button
    // goes back to the template's group, which page 0 and back preserve.
    m_driver->OnSheet()
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Short biking")
        .Type(IDC_REPORT_CREATE_FILE, m_reportFolder + "rides.txt")
        .SelectPage(1)
        // The template's own group is chosen: its default is what shows.
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.SelectedRows(IDC_REPORT_CREATE_GROUPS).size(), 1u);
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_TEMPLATE_DEFAULT));
            EXPECT_EQ(Marked(rides), (std::vector<WORD>{2, 3}));
        })
        .Select(IDC_REPORT_CREATE_GROUPS, "First ride")
        .Do([&](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_REPORT_CREATE_TEMPLATE_DEFAULT));
            EXPECT_EQ(Marked(rides), (std::vector<WORD>{1}));
        })
        .Click(IDC_REPORT_CREATE_TEMPLATE_DEFAULT)
        // Back and forth: the marks the page found are still the saved ones.
        .SelectPage(0)
        .SelectPage(1)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(Marked(rides), (std::vector<WORD>{2, 3}));
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_CREATE_TEMPLATE_DEFAULT));
        })
        .Click(IDOK);
    Command(ID_REPORT_SHORT_BIKING);
    // The report covers the template group's rides, the same ones the group run in the earlier
    // test covered, so it matches that test's expected page.
    ExpectPage(Page(m_reportFolder + "rides.txt"), m_folder, "create_short_group.txt");
    // After the report the rides have the marks from before the sheet.
    EXPECT_EQ(Marked(rides), (std::vector<WORD>{1}));
}

// Each sport gets one entry and a template whose group marks nothing, and both lists start fully
// marked. Choosing sport six's template clears its mark. Switching to sport seven's template must
// give sport six its one mark back and clear sport seven's.
TEST_F(ReportCreateTest, AnotherSportsTemplateGivesTheFirstSportItsMarksBack)
{
    // Two user sports, each with an entry and a short report whose group marks nothing.
    for (int sport : {6, 7}) {
        auto* entry = new VEntryUser;
        entry->SetDateTime(VDateTime(VDate(1, 6, 2018), 0));
        m_doc->GetEntryList(sport)->AddEntry(entry);
        VSelectGroup* none = Group(sport, "Nothing", {});
        auto* report = new VShortUserReport;
        report->SetSportType(sport);
        report->SetName(sport == 6 ? "Sport six" : "Sport seven");
        report->SetSelectGroup(none->GetID());
        report->AddColumn(new VColumn(23, "Date", 10));
        m_doc->GetReportTemplateList().Insert(report);
    }
    m_doc->UpdateDataFlags();
    VEntryList& six = *m_doc->GetEntryList(6);
    VEntryList& seven = *m_doc->GetEntryList(7);
    six.SelectAll(TRUE);
    seven.SelectAll(TRUE);
    ASSERT_TRUE(Enabled(ID_REPORT_SHORT_USER_SPORT));

    m_driver->OnSheet()
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Sport six")
        .Type(IDC_REPORT_CREATE_FILE, "/x")
        .SelectPage(1)
        .Do([&](AfxDialogView&) { EXPECT_EQ(six.CountSelected(TRUE), 0); })
        .SelectPage(0)
        .Select(IDC_REPORT_CREATE_TEMPLATES, "Sport seven")
        .SelectPage(1)
        .Do([&](AfxDialogView&) {
            EXPECT_EQ(six.CountSelected(TRUE), 1);
            EXPECT_EQ(seven.CountSelected(TRUE), 0);
        })
        .Click(IDCANCEL);
    Command(ID_REPORT_SHORT_USER_SPORT);
}

// ---- templates made in the manager

// The row of the list whose first column reads the text; -1 when none.
int RowNamed(AfxDialogView& v, UINT list, const char* text)
{
    // Only the first column is compared, and the first matching row wins.
    for (int row = 0; row < v.RowCount(list); ++row)
        if (v.RowText(list, row, 0) == text)
            return row;
    return -1;
}

// The manager dialog makes three templates in a row, each Create click opening one of the sheets
// scripted below in the same order. It then creates a report from the new "Mine". The manager
// itself opens only on the key press further down, after every script is queued.
TEST_F(ReportCreateTest, TemplatesMadeInTheManagerWriteTheirReportsAndSurviveSaveAndOpen)
{
    Ride(1, 20);
    const std::string biking = "Training entry reports/Bicycle entry reports/";
    const CString file = m_reportFolder + "mine.txt";
    m_driver->OnDialog(IDD_REPORT_TEMPLATES)
        .Do([](AfxDialogView& v) {
            // Child items come back indented with leading spaces, so items whose first character
            // is not a space are the top level. The first is "Training entry reports" and the last
            // is "Group report".
            const std::vector<CString> items = v.TreeItems(IDC_TEMPLATES_TREE);
            std::vector<CString> top;
            for (const CString& item : items)
                if (item[0] != ' ')
                    top.push_back(item);
            ASSERT_FALSE(top.empty());
            EXPECT_EQ(top.front(), "Training entry reports");
            EXPECT_EQ(top.back(), "Group report");
            auto* tree = dynamic_cast<CTreeCtrl*>(v.Control(IDC_TEMPLATES_TREE));
            ASSERT_NE(tree, nullptr);
            HTREEITEM last = tree->GetRootItem();
            while (HTREEITEM next = tree->GetNextSiblingItem(last))
                last = next;
            int image = -1;
            int selected = -1;
            tree->GetItemImage(last, image, selected);
            EXPECT_EQ(image, 3);
            EXPECT_NE(v.Text(IDC_TEMPLATES_STATUS).Find(" report templates"), -1);
        })
        .Select(IDC_TEMPLATES_TREE, (biking + "Short biking report").c_str())
        .Click(IDC_TEMPLATES_CREATE)
        .Select(IDC_TEMPLATES_TREE, (biking + "Full biking report").c_str())
        .Click(IDC_TEMPLATES_CREATE)
        .Select(IDC_TEMPLATES_TREE, "Group report")
        .Click(IDC_TEMPLATES_CREATE)
        .Select(IDC_TEMPLATES_TREE, (biking + "Short biking report/Mine").c_str())
        .Click(IDC_TEMPLATES_CREATE_REPORT)
        .Click(IDCANCEL);
    m_driver->OnSheet("New: Short biking report template")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), (std::vector<CString>{"Report", "Columns", "Notes"}));
        })
        .SetText(IDC_TEMPLATE_NAME, "Mine")
        .SelectPage(1)
        .SelectIndex(IDC_TEMPLATE_AVAILABLE, 0)
        .Click(IDC_TEMPLATE_ADD)
        .Click(IDOK);
    // The full report's attachments field gets a sub-report template made on the spot.
    m_driver->OnSheet("New: Full biking report template")
        .SetText(IDC_TEMPLATE_NAME, "Mine in full")
        .SelectPage(1)
        .Select(IDC_TEMPLATE_AVAILABLE, "Attachments")
        .Click(IDC_TEMPLATE_ADD)
        .Click(IDOK);
    // Adding the attachments field asks for a sub-report. This dialog creates a new one, which
    // opens the sub-report sheet scripted next.
    m_driver->OnDialog(IDD_SELECT_SUBREPORT).Click(IDC_MANAGE_CREATE).Click(IDOK);
    m_driver->OnSheet("Sub-report: Attachment subreport")
        .SetText(IDC_SUBREPORT_NAME, "My files")
        .SelectPage(1)
        .SelectIndex(IDC_TEMPLATE_AVAILABLE, 0)
        .Click(IDC_TEMPLATE_ADD)
        .Click(IDOK);
    m_driver->OnSheet("New: Group report template")
        .SetText(IDC_GROUP_NAME, "Both")
        .Click(IDC_GROUP_LAST_NAME)
        .SelectPage(1)
        .Do([this](AfxDialogView& v) {
            // Each template's row is looked up by name, and ASSERT_GE stops the lambda if one is
            // missing. The click goes through Act on the sheet's own window.
            for (const char* name : {"Mine", "Mine in full"}) {
                const int row = RowNamed(v, IDC_OBJPAGE_LIST, name);
                ASSERT_GE(row, 0) << name;
                m_driver->Act(v.Window()).ClickRow(IDC_OBJPAGE_LIST, row);
            }
        })
        .Click(IDOK);
    // This sheet comes from the manager's create-report button, so its caption already names the
    // short biking type.
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Create report: Short biking report"); })
        .Type(IDC_REPORT_CREATE_FILE, file)
        .Click(IDOK);
    m_driver->KeyClick("Ctrl+Shift+R");
    // The page must hold the single "Date" column's header and underline, followed by the ride's
    // date.
    EXPECT_NE(Page(file).find("Date      \r\n----------\r\n1 06 18"), std::string::npos) << Page(file);
    VReport* mine = Template(5, "Mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(m_doc->IsModified());

    // Saved and opened again: the templates, the sub-report the field names, the group's two
    // templates, and the manager back on the template last chosen.
    const CString path = Path("templates.kro");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    m_app->m_bRecordOpens = false;
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    AfxPumpPostedMessages();
    auto* view = dynamic_cast<CKiroView*>(Frame()->MDIGetActive()->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDocument(), m_doc);
    m_doc = view->GetDocument();
    auto* full = dynamic_cast<VFullReport*>(Template(4, "Mine in full"));
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->GetFieldCount(), 1);
    // The field's sub-report ID must resolve to "My files", and that sub-report is referenced by
    // exactly the one field.
    const VReport* files = m_doc->GetReportTemplateList().FindReportById(full->GetField(0)->GetSubreportId());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->GetName(), "My files");
    EXPECT_EQ(files->GetRefCount(), 1);
    auto* group = dynamic_cast<VGroupReport*>(Template(VReport::typeGroup, "Both"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->CountTemplates(), 2);
    // The manager is opened again through the menu. Its status line shows "Mine", the template
    // last chosen, as selected.
    m_driver->OnDialog(IDD_REPORT_TEMPLATES)
        .Do([](AfxDialogView& v) { EXPECT_NE(v.Text(IDC_TEMPLATES_STATUS).Find(", \"Mine\" selected."), -1); })
        .Click(IDCANCEL);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Report templates..."});
}

} // namespace
