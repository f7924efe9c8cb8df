// "General options..." of the Options menu: the seven pages on a copy of the settings, what OK
// and Cancel leave in the database, and what the document does with the report page's results.
#include <fstream>
#include <sstream>

#include "app/DlgPageGenopt.h"
#include "tests/support/options_test_support.h"
#include "ui/CKiroHelpButton.h"

using namespace options_test;

namespace {

// OnSheet scripts the property sheet found by its caption, and Log reads the log file the command
// writes.
class GeneralOptionsTest : public OptionsCommandTest {
protected:
    AfxDialogScript& OnSheet() { return m_driver->OnSheet("General options"); }
    std::string Log() const
    {
        // The log is closed before the file is read, so the text is read after the application has
        // stopped writing to it.
        KiroApp().CloseLog();
        std::ifstream in(Path("kiro.log").GetString());
        std::stringstream text;
        // Reads the whole file into one string. A file that failed to open gives an empty string.
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(GeneralOptionsTest, CancelAfterChangingEveryPageLeavesTheDatabaseAsItWas)
{
    // The settings bytes, revision count and recent-list size are taken before the command, to be
    // compared after Cancel.
    const std::vector<BYTE> before = SettingsOf(m_doc->GetSetup());
    const int stamp = m_doc->GetSetup().GetRevisionCount();
    const int recentSize = m_doc->GetReportTemplateList().GetRecentSize();
    CString otherFolder = Folder("elsewhere");
    // The script changes one control on every page, so a Cancel that kept any page's change would
    // show in the snapshot.
    OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                      (std::vector<CString>{"Security", "Maintenance scheduling", "Date/time", "Reports",
                                            "Miscellaneous", "Apply dates", "Notes"}));
            // The sheet has neither an Apply nor a Help button.
            EXPECT_FALSE(v.HasControl(ID_APPLY_NOW));
            EXPECT_FALSE(v.HasControl(IDHELP));
        })
        .Click(IDC_SEC_BACKUP)
        .SelectPage(1)
        .Click(IDC_MAINT_CHECK_LOAD)
        .SelectPage(2)
        .Check(IDC_DATE_YMD)
        .SelectPage(3)
        .SetText(IDC_REPORT_FOLDER, otherFolder)
        .Check(IDC_REPORT_USE_MRU)
        .SetText(IDC_REPORT_MRU_SIZE, "15")
        .SelectPage(4)
        .Click(IDC_MISC_NOVICE)
        .SelectPage(5)
        .Click(IDC_APPLY_EVENTS)
        .SelectPage(6)
        .SelectIndex(IDC_NOTES_EDITORS, 0)
        .Key(IDC_NOTES_EDITORS, VK_SPACE)
        .Click(IDCANCEL);
    // The queued script drives the sheet while RunCommand runs the command.
    RunCommand(ID_OPTIONS_GENERAL);

    EXPECT_EQ(SettingsOf(m_doc->GetSetup()), before);
    EXPECT_EQ(m_doc->GetSetup().GetRevisionCount(), stamp);
    EXPECT_EQ(m_doc->GetReportTemplateList().GetRecentSize(), recentSize);
    // Cancel must also leave the document unmodified.
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(GeneralOptionsTest, UntickingBackupOnTheFirstPageClearsOnlyThatBitAndIsLogged)
{
    // The copy is taken before backup is forced on. After unticking, the settings must match it
    // byte for byte, so nothing but the backup bit may differ from what the sheet opened with.
    VSetup expected;
    expected = m_doc->GetSetup();
    m_doc->GetSetup().SetOption(VSetup::OptBackup, TRUE);
    const int stamp = m_doc->GetSetup().GetRevisionCount();
    OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_SEC_LEVEL));
            EXPECT_EQ(v.Text(IDC_SEC_LEVEL), "4");
            EXPECT_EQ(v.Text(IDC_SEC_MINUTES), "10");
            // The page's help button is the bitmap button, and opens the page's topic.
            EXPECT_NE(ControlAs<CKiroHelpButton>(v, IDC_HELP_BUTTON), nullptr);
        })
        .Click(IDC_HELP_BUTTON)
        .Check(IDC_SEC_BACKUP, BST_UNCHECKED)
        .Do([](AfxDialogView& v) {
            // Unticking backup disables the level's label, edit and spin together.
            EXPECT_FALSE(v.IsEnabled(IDC_SEC_LEVEL_LABEL));
            EXPECT_FALSE(v.IsEnabled(IDC_SEC_LEVEL));
            EXPECT_FALSE(v.IsEnabled(IDC_SEC_LEVEL_SPIN));
        })
        .Click(IDOK);
    // Information-level logging to a file in the test folder is set before the command runs, so
    // the command's log line is written there.
    SetProfile("Options", "LogSeverity", LOG_INFORMATION);
    SetProfile("Options", "LogFile", Path("kiro.log"));
    RunCommand(ID_OPTIONS_GENERAL);

    EXPECT_EQ(SettingsOf(m_doc->GetSetup()), SettingsOf(expected));
    // OK raises the revision count and marks the document modified.
    EXPECT_GT(m_doc->GetSetup().GetRevisionCount(), stamp);
    EXPECT_TRUE(m_doc->IsModified());
    // The page's help button gives one call with HELP_CONTEXT and 0x20000 plus the page's dialog
    // id.
    const std::vector<std::pair<DWORD_PTR, UINT>> help = {{0x20000 + IDD_GENOPT_SECURITY, HELP_CONTEXT}};
    EXPECT_EQ(m_driver->HelpCalls(), help);
    // After OK the value list holds 1 for the command. The Cancel in the database-information test
    // leaves 0.
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_OPTIONS_GENERAL, 0), 1);
    EXPECT_NE(Log().find("Information: Command: \"Set general options in the database.\""), std::string::npos) << Log();
}

TEST_F(GeneralOptionsTest, TheReportFolderMustExistAndTheTemplatesFollowTheReportPage)
{
    CString oldFolder = m_doc->GetSetup().GetReportDirectory();
    CString newFolder = Folder("new reports");
    VReportList& templates = m_doc->GetReportTemplateList();
    // A type-0 report and a first subreport each get an output file in the old folder, to show
    // what the folder change rewrites in each.
    auto* monthly = new VReport(0);
    auto* subreport = new VReport(VReport::typeFirstSubreport);
    for (VReport* report : {monthly, subreport}) {
        report->PushOutputFile(oldFolder + "june.txt");
        templates.Insert(report);
    }
    // The subreport's file count is kept so the check can show that the new stack size leaves its
    // list alone.
    const int subreportFiles = subreport->GetOutputFileCount();
    CString missing = Path("nowhere");

    // The first OK names a folder that does not exist and is refused, so the sheet stays open. The
    // second OK gives the new folder.
    OnSheet()
        .SelectPage(3)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_REPORT_MRU_SIZE));
            EXPECT_TRUE(v.IsEnabled(IDC_REPORT_BROWSE));
            EXPECT_TRUE(v.IsEnabled(IDC_REPORT_EXTENSIONS));
        })
        .SetText(IDC_REPORT_FOLDER, missing)
        .SetText(IDC_REPORT_STACK, "9")
        .Check(IDC_REPORT_USE_MRU)
        .SetText(IDC_REPORT_MRU_SIZE, "12")
        .Click(IDOK)
        .Do([&](AfxDialogView& v) {
            // The sheet stays open on the folder, its text selected for typing over.
            EXPECT_EQ(v.ActivePage(), 3);
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_REPORT_FOLDER));
            int start = -1, end = -1;
            static_cast<CEdit*>(v.Control(IDC_REPORT_FOLDER))->GetSel(start, end);
            EXPECT_EQ(start, 0);
            // The selection covers the path with a "/" appended, so the edit holds the path as the
            // sheet completed it.
            EXPECT_EQ(end, (missing + "/").GetLength());
        })
        .SetText(IDC_REPORT_FOLDER, newFolder.Left(newFolder.GetLength() - 1))
        .Click(IDOK);
    CString refused;
    // The refusal text is IDS_PATH_MISSING formatted with the slashed path, the same text that is
    // selected in the edit.
    AfxFormatString1(refused, IDS_PATH_MISSING, missing + "/");
    m_driver->OnMessageBox(refused);
    // Answering Yes to this question makes the templates follow the new folder.
    m_driver->OnMessageBox("The default report directory has changed.\nDo you want to update the report templates?")
        .Answer(IDYES);
    RunCommand(ID_OPTIONS_GENERAL);

    EXPECT_EQ(m_doc->GetSetup().GetReportDirectory(), newFolder);
    // The update question has the question icon and its second button as the default.
    EXPECT_EQ(m_driver->MessageBoxes()[1].type & (MB_ICONMASK | MB_DEFMASK), (UINT)(MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_TRUE(m_doc->GetValueList().GetBool(2, 1, FALSE));
    EXPECT_EQ(templates.GetRecentSize(), 12);
    EXPECT_EQ(m_doc->GetSetup().GetTemplateStackSize(), 9);
    // The type-0 report's output list takes the new stack size of 9, while the subreport's count
    // stays as it was.
    EXPECT_EQ(monthly->GetOutputFileCount(), 9);
    EXPECT_EQ(subreport->GetOutputFileCount(), subreportFiles);
    for (VReport* report : {monthly, subreport}) {
        CString file;
        EXPECT_TRUE(report->GetOutputFile(0, file));
        // Both reports' first file moves from the old folder to the new one under the same file
        // name.
        EXPECT_EQ(file, newFolder + "june.txt");
    }
}

TEST_F(GeneralOptionsTest, TheDatePageShowsTheOrderAtOnceAndStoresTheStyle)
{
    OnSheet()
        .SelectPage(2)
        .Do([](AfxDialogView& v) {
            // Before any change the order is DMY, with 8 separator choices and the first one
            // selected.
            EXPECT_EQ(v.Checked(IDC_DATE_DMY), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_DATE_PART1) + v.Text(IDC_DATE_PART2) + v.Text(IDC_DATE_PART3), "DMY");
            EXPECT_EQ(v.Items(IDC_DATE_SEPARATOR1).size(), 8u);
            EXPECT_EQ(v.Selection(IDC_DATE_SEPARATOR1), 0);
        })
        .Check(IDC_DATE_YMD)
        .Do([](AfxDialogView& v) {
            // Choosing YMD relabels the three parts at once, before OK.
            EXPECT_EQ(v.Text(IDC_DATE_PART1), "Y");
            EXPECT_EQ(v.Text(IDC_DATE_PART2), "M");
            EXPECT_EQ(v.Text(IDC_DATE_PART3), "D");
        })
        .Check(IDC_DATE_MONTH_NUMBER)
        .Check(IDC_DATE_SUNDAY)
        .Select(IDC_DATE_SEPARATOR1, "-")
        .Select(IDC_DATE_SEPARATOR2, "/")
        .Check(IDC_DATE_LEADING_ZERO)
        .Check(IDC_DATE_CENTURY)
        .Click(IDOK);
    RunCommand(ID_OPTIONS_GENERAL);

    const VSetup& setup = m_doc->GetSetup();
    // After OK, the month-number choice stores 2 and the Sunday choice stores 7 as the week start.
    EXPECT_EQ(setup.GetDateFormat(), VSetup::OrderYearMonthDay);
    EXPECT_EQ(setup.GetMonthFormat(), 2);
    EXPECT_EQ(setup.GetWeekStartAt(), 7);
    EXPECT_EQ(setup.GetDateSeparator(0), '-');
    EXPECT_EQ(setup.GetDateSeparator(1), '/');
    // VDate takes day, month and year, so 3 April 2019 is shown year first with "-" then "/",
    // leading zeros and the century: 2019-04/03.
    EXPECT_EQ(VDate(3, 4, 2019).Format(setup.GetDisplayDateFormat()), "2019-04/03");
}

TEST_F(GeneralOptionsTest, TheNotesPageShowsAndStoresEachEditorsWarning)
{
    VSetup& setup = m_doc->GetSetup();
    // The three preset values are always-warn, don't-tell-again, and 5, which is not a known
    // choice.
    setup.SetWarning(241, DlgPageGenoptNotes::kAlwaysWarn);    // Cyclo-computer
    setup.SetWarning(258, (int)MB_DONT_TELL_AGAIN);           // Equipment
    setup.SetWarning(284, 5);                                 // Events: not a known choice
    OnSheet()
        .SelectPage(6)
        .Do([](AfxDialogView& v) {
            std::vector<CString> items = v.Items(IDC_NOTES_EDITORS);
            ASSERT_EQ(items.size(), 12u);
            EXPECT_EQ(items[0], "  Account dialog");
            EXPECT_EQ(items[11], "  User-defined object dialog");
            auto* list = ControlAs<CCheckListBox>(v, IDC_NOTES_EDITORS);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetItemData(1), 241u);
            // Item 1 holds the editor id 241 and shows checked for always-warn. Items 0 and 3 show
            // indeterminate.
            const int states[] = {BST_INDETERMINATE, BST_CHECKED, BST_UNCHECKED, BST_INDETERMINATE};
            for (int item = 0; item < 4; ++item)
                EXPECT_EQ(list->GetCheck(item), states[item]) << item;
        })
        // A click steps an item as on Windows: unchecked, checked, indeterminate.
        .SelectIndex(IDC_NOTES_EDITORS, 1)
        .Key(IDC_NOTES_EDITORS, VK_SPACE)
        .SelectIndex(IDC_NOTES_EDITORS, 2)
        .Key(IDC_NOTES_EDITORS, VK_SPACE)
        .SelectIndex(IDC_NOTES_EDITORS, 3)
        .Key(IDC_NOTES_EDITORS, VK_SPACE)
        .Do([](AfxDialogView& v) {
            auto* list = ControlAs<CCheckListBox>(v, IDC_NOTES_EDITORS);
            // Space stepped checked to indeterminate, unchecked to checked, and indeterminate to
            // unchecked.
            EXPECT_EQ(list->GetCheck(1), BST_INDETERMINATE);
            EXPECT_EQ(list->GetCheck(2), BST_CHECKED);
            EXPECT_EQ(list->GetCheck(3), BST_UNCHECKED);
        })
        .Click(IDOK);
    RunCommand(ID_OPTIONS_GENERAL);

    // After OK, indeterminate stores 0, checked stores kAlwaysWarn and unchecked stores
    // MB_DONT_TELL_AGAIN. So 241, now indeterminate, reads 0.
    EXPECT_EQ(setup.GetWarning(302), 0);
    EXPECT_EQ(setup.GetWarning(241), 0);
    EXPECT_EQ(setup.GetWarning(258), DlgPageGenoptNotes::kAlwaysWarn);
    EXPECT_EQ(setup.GetWarning(284), (int)MB_DONT_TELL_AGAIN);
}

} // namespace
