// The Reports page's "Default e&xtensions..." and "&Browse...": the extensions dialog's edit cycle
// and what OK and Cancel leave in the settings, and the directory browser's answer.
#include "report/edit/DlgDirBrowser.h"
#include "report/edit/DlgReportFileExtensions.h"
#include "report/edit/ReportFileIds.h"
#include "tests/support/options_test_support.h"

using namespace options_test;

namespace {

// OnReportsPage queues a script for the "General options" sheet that opens page 3. Scripts queued
// before RunCommand run against the dialogs as the command opens them, in order.
class ReportFileOptionsTest : public OptionsCommandTest {
protected:
    AfxDialogScript& OnReportsPage() { return m_driver->OnSheet("General options").SelectPage(3); }
    // One extension per output kind, read from the stored settings.
    std::vector<CString> Extensions() const
    {
        std::vector<CString> extensions;
        for (int kind = 0; kind < DlgReportFileExtensions::kOutputKinds; ++kind)
            extensions.push_back(m_doc->GetSetup().GetFileExtension(kind));
        return extensions;
    }
};

TEST_F(ReportFileOptionsTest, AnExtensionIsLettersDigitsAndUnderscoresAndOkWaitsForUpdate)
{
    // The sheet opens the extensions dialog and then closes with OK; the script for that dialog is
    // queued next.
    OnReportsPage().Click(IDC_REPORT_EXTENSIONS).Click(IDOK);
    m_driver->OnDialog(IDD_REPORT_FILE_EXTENSIONS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_EXTENSIONS_LIST), (std::vector<CString>{"Report style", "File ext."}));
            ASSERT_EQ(v.RowCount(IDC_EXTENSIONS_LIST), 4);
            EXPECT_EQ(v.Row(IDC_EXTENSIONS_LIST, 2), (std::vector<CString>{"HTML", "htm"}));
            EXPECT_EQ(v.RowText(IDC_EXTENSIONS_LIST, 3, 0), "CSV");
            // Edit stays disabled until a row is selected.
            EXPECT_FALSE(v.IsEnabled(IDC_EXTENSIONS_EDIT_BUTTON));
        })
        .ClickRow(IDC_EXTENSIONS_LIST, 2)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_EXTENSIONS_EDIT), "htm");
            EXPECT_TRUE(v.IsEnabled(IDC_EXTENSIONS_EDIT_BUTTON));
        })
        .Click(IDC_EXTENSIONS_EDIT_BUTTON)
        .Do([](AfxDialogView& v) {
            // While editing, OK and the list are disabled and focus sits in the edit field, so the
            // change must be updated or refused before the dialog can close.
            EXPECT_EQ(v.Text(IDC_EXTENSIONS_EDIT_BUTTON), "&Update");
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_FALSE(v.IsEnabled(IDC_EXTENSIONS_LIST));
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_EXTENSIONS_EDIT));
        })
        .SetText(IDC_EXTENSIONS_EDIT, "txt.bak")
        .Click(IDC_EXTENSIONS_EDIT_BUTTON)
        .SetText(IDC_EXTENSIONS_EDIT, "")
        .Click(IDC_EXTENSIONS_EDIT_BUTTON)
        .Do([](AfxDialogView& v) {
            // Refused: still editing, the text in the field.
            EXPECT_EQ(v.Text(IDC_EXTENSIONS_EDIT_BUTTON), "&Update");
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_EXTENSIONS_EDIT));
        })
        .SetText(IDC_EXTENSIONS_EDIT, "HTM_2")
        .Enter()   // the default button is no way around the update
        .Click(IDC_EXTENSIONS_EDIT_BUTTON)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_EXTENSIONS_EDIT_BUTTON), "&Edit");
            EXPECT_TRUE(v.IsEnabled(IDOK));
            EXPECT_EQ(v.RowText(IDC_EXTENSIONS_LIST, 2, 1), "HTM_2");
        })
        .DoubleClickRow(IDC_EXTENSIONS_LIST, 0)
        .SetText(IDC_EXTENSIONS_EDIT, "prn")
        .Click(IDC_EXTENSIONS_EDIT_BUTTON)
        .Click(IDC_EXTENSIONS_HELP)
        .Click(IDOK);
    // The two boxes are queued in the order the refusals above raise them.
    m_driver->OnMessageBox("Invalid value given.");
    m_driver->OnMessageBox("Argument is missing\nPlease specify a extension");
    RunCommand(ID_OPTIONS_GENERAL);

    // Row 1 keeps "txt" because both attempts to change it were refused.
    EXPECT_EQ(Extensions(), (std::vector<CString>{"prn", "txt", "HTM_2", "csv"}));
    for (const AfxShownMessageBox& box : m_driver->MessageBoxes())
        EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONWARNING) << box.text;
    // Help is called once, with HELP_CONTEXT and the dialog id plus 0x20000.
    const std::vector<std::pair<DWORD_PTR, UINT>> help = {{0x20000 + IDD_REPORT_FILE_EXTENSIONS, HELP_CONTEXT}};
    EXPECT_EQ(m_driver->HelpCalls(), help);
}

TEST_F(ReportFileOptionsTest, CancelOfTheExtensionsOrOfTheSheetKeepsTheOldOnes)
{
    // Runs once with the sheet ending in OK and once in Cancel.
    for (UINT sheetEnd : {IDOK, IDCANCEL}) {
        const std::vector<CString> before = Extensions();
        // The page opens the extensions dialog twice before the sheet ends.
        OnReportsPage().Click(IDC_REPORT_EXTENSIONS).Click(IDC_REPORT_EXTENSIONS).Click(sheetEnd);
        // The first dialog is cancelled, so "log" on row 1 is dropped at once.
        m_driver->OnDialog(IDD_REPORT_FILE_EXTENSIONS)
            .ClickRow(IDC_EXTENSIONS_LIST, 1)
            .Click(IDC_EXTENSIONS_EDIT_BUTTON)
            .SetText(IDC_EXTENSIONS_EDIT, "log")
            .Click(IDC_EXTENSIONS_EDIT_BUTTON)
            .Click(IDCANCEL);
        // Taken by the dialog, dropped with the sheet.
        m_driver->OnDialog(IDD_REPORT_FILE_EXTENSIONS)
            .ClickRow(IDC_EXTENSIONS_LIST, 3)
            .Click(IDC_EXTENSIONS_EDIT_BUTTON)
            .SetText(IDC_EXTENSIONS_EDIT, "dat")
            .Click(IDC_EXTENSIONS_EDIT_BUTTON)
            .Click(IDOK);
        RunCommand(ID_OPTIONS_GENERAL);
        // "dat", taken by the second dialog's OK, survives only when the sheet itself ends with
        // OK; row 1 never changes.
        if (sheetEnd == IDCANCEL)
            EXPECT_EQ(Extensions(), before);
        else
            EXPECT_EQ(Extensions()[3], "dat");
        EXPECT_EQ(Extensions()[1], before[1]);
    }
}

TEST_F(ReportFileOptionsTest, TheBrowserStartsAtTheStoredFolderAndItsChoiceFillsThePage)
{
    CString stored = m_doc->GetSetup().GetReportDirectory();
    CString chosen = Folder("chosen");
    // The browser starts at the stored folder, not at text typed into the page field. Its first
    // run picks the chosen folder; the second run is cancelled and leaves the field as it is.
    OnReportsPage()
        .SetText(IDC_REPORT_FOLDER, "typed but not stored")
        .Click(IDC_REPORT_BROWSE)
        .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_REPORT_FOLDER), chosen); })
        .Click(IDC_REPORT_BROWSE)
        .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_REPORT_FOLDER), chosen); })
        .Click(IDOK);
    m_driver->OnDialog(IDD_DIR_BROWSER)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Directory browser");
            EXPECT_EQ(v.Text(IDC_DIR_BROWSER_PATH), stored);
            // The tree is reached through FromHandle as a CDirTreeCtrl to use GetItemPath and
            // SelectPath. Selecting a path also updates the path text.
            auto* tree = static_cast<CTreeCtrl*>(v.Control(IDC_DIR_BROWSER_TREE));
            EXPECT_EQ(static_cast<CDirTreeCtrl*>(CWnd::FromHandle(tree->m_hWnd))->GetItemPath(tree->GetSelectedItem()),
                      stored);
            ASSERT_TRUE(static_cast<CDirTreeCtrl*>(CWnd::FromHandle(tree->m_hWnd))->SelectPath(chosen));
            EXPECT_EQ(v.Text(IDC_DIR_BROWSER_PATH), chosen);
        })
        .Click(IDOK);
    // Cancel leaves the page's folder as it is.
    m_driver->OnDialog(IDD_DIR_BROWSER).Click(IDCANCEL);
    RunCommand(ID_OPTIONS_GENERAL);
    // The sheet's OK stores the folder the browser chose.
    EXPECT_EQ(m_doc->GetSetup().GetReportDirectory(), chosen);
}

TEST_F(ReportFileOptionsTest, TheBrowserWithoutAStartFolderOrAChoiceAnswersNothing)
{
    // A browser given no start folder shows an empty path but still fills its tree.
    DlgDirBrowser browser;
    m_driver->OnDialog(IDD_DIR_BROWSER)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_DIR_BROWSER_PATH), "");
            EXPECT_GT(v.TreeItems(IDC_DIR_BROWSER_TREE).size(), 0u);
        })
        .Click(IDOK);
    // DoModal runs the queued script; OK with nothing chosen leaves m_strDirectory empty.
    ASSERT_EQ(browser.DoModal(), IDOK);
    EXPECT_EQ(browser.m_strDirectory, "");
}

} // namespace
