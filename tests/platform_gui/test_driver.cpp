// The test driver: nested modal dialogs and message boxes in one script, unexpected windows,
// common dialogs, help, and the boxes that exceptions report.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"
#include "tests/support/driver_failures.h"

namespace {

// One text field, exchanged into m_strText on OK.
class CChildDlg : public CDialog {
public:
    CChildDlg() : CDialog(IDD_TEST_CHILD) {}
    CString m_strText;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_CHILD_TEXT, m_strText); }
};

// Opens a nested dialog and asks a question from its button handlers.
class CParentDlg : public CDialog {
public:
    CParentDlg() : CDialog(IDD_TEST_NESTED) {}
    // Runs a modal dialog from inside this dialog's handler and copies its text only if it ended
    // with OK.
    afx_msg void OnOpen()
    {
        CChildDlg child;
        if (child.DoModal() == IDOK)
            SetDlgItemText(IDC_RESULT, child.m_strText);
    }
    afx_msg void OnAsk()
    {
        // The answer decides the text shown; anything but Yes shows "no".
        int answer = AfxMessageBox("Continue?", MB_YESNO | MB_ICONQUESTION);
        SetDlgItemText(IDC_RESULT, answer == IDYES ? "yes" : "no");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentDlg, CDialog)
    ON_BN_CLICKED(IDC_OPEN_CHILD, OnOpen)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
END_MESSAGE_MAP()

TEST(TestDriver, NestedDialogAndMessageBoxInsideHandlersFollowOneScript)
{
    AfxTestDriver driver;
    // Clicking IDC_OPEN_CHILD runs the child dialog, which takes the IDD_TEST_CHILD script
    // registered below. The script only needs to exist before DoModal.
    driver.OnDialog(IDD_TEST_NESTED)
        .Click(IDC_OPEN_CHILD)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RESULT), "from child"); })
        .Click(IDC_ASK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RESULT), "yes"); })
        .Click(IDOK);
    driver.OnDialog(IDD_TEST_CHILD).SetText(IDC_CHILD_TEXT, "from child").Click(IDOK);
    // This box is taken during the script's Click(IDC_ASK).
    driver.OnMessageBox("Continue?").Answer(IDYES);

    CParentDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Dialogs are recorded in the order they appeared, the nested one after its parent.
    EXPECT_EQ(driver.DialogsRun(), (std::vector<UINT>{IDD_TEST_NESTED, IDD_TEST_CHILD}));
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
    // Without a caption argument, the box carries the application's title.
    EXPECT_EQ(driver.MessageBoxes()[0].caption, AfxGetAppTitle());
}

// The driver's own failures, caught for the test instead of failing it.
class DriverFailures : public testing::Test {
protected:
    DriverFailureCollector collector;
    // A reference to the collector's messages, for shorter checks.
    std::vector<std::string>& failures = collector.messages;
};

TEST_F(DriverFailures, UnexpectedDialogsBoxesAndMissingOnesFail)
{
    {
        AfxTestDriver driver;
        // The box and the child dialog have no scripts, and each is reported as unexpected.
        // IDD_TEST_VALUES never opens.
        driver.OnDialog(IDD_TEST_NESTED).Click(IDC_ASK).Click(IDC_OPEN_CHILD).Click(IDOK);
        driver.OnDialog(IDD_TEST_VALUES);
        CParentDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    }
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], "unexpected message box: \"Continue?\"");
    EXPECT_EQ(failures[1], "unexpected dialog 9300 \"Child\"");
    EXPECT_EQ(failures[2], "dialog 9100 was expected but did not appear");
}

TEST_F(DriverFailures, ScriptThatLeavesTheDialogOpenOrActsOnDisabledControlsFails)
{
    {
        AfxTestDriver driver;
        driver.OnDialog(IDD_TEST_NESTED)
            .Do([](AfxDialogView& v) { v.Control(IDC_ASK)->EnableWindow(FALSE); })
            .Click(IDC_ASK)
            .SetText(IDC_RESULT, "x");
        CParentDlg dlg;
        // Both refused steps leave the dialog open when the script ends; the driver then closes it
        // with IDCANCEL.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // An answer that the box has no button for.
        driver.OnMessageBox().Answer(IDCANCEL);
        // The refused Cancel answer leaves the box to give IDYES.
        EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO), IDYES);
    }
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], "cannot click control 1052: it is disabled");
    EXPECT_EQ(failures[1], "cannot type into control 1051: it is read-only");
    EXPECT_EQ(failures[2], "dialog 9200 was left open by its script");
    EXPECT_EQ(failures[3], "message box \"Sure?\" has no button for answer 2");
}

TEST(TestDriver, ActsAtOnceOnAModelessWindow)
{
    AfxTestDriver driver;
    CChildDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD));
    // Act runs the steps at once on a window that already exists. OK runs the exchange, then ends
    // and hides the modeless dialog.
    driver.Act(&dlg).SetText(IDC_CHILD_TEXT, "typed").Click(IDOK);
    EXPECT_EQ(dlg.m_strText, "typed");
    EXPECT_TRUE(dlg.HasEnded());
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST(TestDriver, MessageBoxesAreRecordedWithTheirHelpIds)
{
    AfxTestDriver driver;
    // The first box takes the IDNO answer. The second has no answer, so it takes its default
    // button: MB_DEFBUTTON2 of OK/Cancel is Cancel.
    driver.OnMessageBox().Answer(IDNO);
    driver.OnMessageBox();
    EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNOCANCEL | MB_DEFBUTTON2, 77), IDNO);
    // An unanswered box answers with its default button.
    EXPECT_EQ(AfxMessageBox(AFX_IDP_PARSE_INT, MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    ASSERT_EQ(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver.MessageBoxes()[0].helpId, 77u);
    EXPECT_EQ(driver.MessageBoxes()[1].text, "Please enter an integer.");
    EXPECT_EQ(driver.MessageBoxes()[1].helpId, (UINT)AFX_IDP_PARSE_INT);
}

// Without a driver the layer shows a real box. One without Cancel ignores Escape; one with Cancel
// answers Escape with IDCANCEL. (The box runs its own event loop; the steps are queued on it.)
TEST(RealMessageBox, EscapeOnlyCancelsBoxesThatHaveCancel)
{
    // The box runs its own event loop. A zero-delay timer runs the step inside that loop, on the
    // box that is then the active modal widget.
    auto pressLater = [](std::function<void(QWidget*)> step) {
        QTimer::singleShot(0, [step] { step(QApplication::activeModalWidget()); });
    };
    auto escape = [](QWidget* box) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &key);
    };
    bool stillOpen = false;
    // The step sends Escape, then queues a check of whether the box stayed visible. It then clicks
    // No, found by its text with the mnemonic ampersand removed.
    pressLater([&](QWidget* box) {
        escape(box);
        QTimer::singleShot(0, [&stillOpen, box] {
            stillOpen = box->isVisible();
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("No"))
                    b->click();
        });
    });
    EXPECT_EQ(AfxMessageBox("Keep?", MB_YESNO), IDNO);
    EXPECT_TRUE(stillOpen);
    pressLater(escape);
    EXPECT_EQ(AfxMessageBox("Keep?", MB_YESNOCANCEL), IDCANCEL);
}

TEST(TestDriver, ExceptionReportErrorShowsItsBox)
{
    AfxTestDriver driver;
    driver.OnMessageBox();
    // ReportError shows the exception's own error text with the error icon, and no other flags.
    CArchiveException e(CArchiveException::badClass, "db.kro");
    e.ReportError();
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, e.GetErrorText());
    EXPECT_EQ(driver.MessageBoxes()[0].type, (UINT)MB_ICONERROR);
}

TEST(TestDriver, HelpKeyAndButtonReachTheHelpSink)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CHILD).Help().Click(IDCANCEL);
    CChildDlg dlg;
    dlg.DoModal();
    ASSERT_EQ(driver.HelpCalls().size(), 1u);
    // The context is HID_BASE_RESOURCE plus the dialog's resource ID.
    EXPECT_EQ(driver.HelpCalls()[0].first, (DWORD_PTR)(HID_BASE_RESOURCE + IDD_TEST_CHILD));
    EXPECT_EQ(driver.HelpCalls()[0].second, (UINT)HELP_CONTEXT);
}

TEST(FileDialog, FiltersMatchWithoutRegardToCase)
{
    // Descriptions and patterns alternate between bars, and a double bar ends the list. Patterns
    // joined by ';' belong to one filter.
    std::vector<AfxFileFilter> filters = AfxParseFileFilter("Polar files (*.hrm)|*.hrm|Pictures|*.jpg;*.png|All files (*.*)|*.*||");
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, "Polar files (*.hrm)");
    EXPECT_TRUE(AfxFileFilterMatches(filters[0], "RIDE.HRM"));
    EXPECT_FALSE(AfxFileFilterMatches(filters[0], "ride.txt"));
    EXPECT_TRUE(AfxFileFilterMatches(filters[1], "Photo.PNG"));
    // "*.*" also matches a name with no extension.
    EXPECT_TRUE(AfxFileFilterMatches(filters[2], "noextension"));
}

TEST(FileDialog, ScriptAnswersWithAPathAndSaveAddsTheDefaultExtension)
{
    // The file has to exist, because OFN_FILEMUSTEXIST is set on the open dialog.
    std::string existing = testing::TempDir() + "ride.HRM";
    std::ofstream(existing) << "x";
    AfxTestDriver driver;
    driver.OnFileDialog().Path(existing.c_str());
    // A save path without an extension gets the default extension "htm".
    driver.OnFileDialog().Path("/tmp/report");
    driver.OnFileDialog().Cancel();

    CFileDialog open(TRUE, "hrm", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Polar files|*.hrm||");
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), existing.c_str());
    EXPECT_EQ(open.GetFileName(), "ride.HRM");
    // The extension keeps its case and has no dot.
    EXPECT_EQ(open.GetFileExt(), "HRM");
    EXPECT_EQ(open.GetFileTitle(), "ride");
    CFileDialog save(FALSE, "htm", nullptr, OFN_OVERWRITEPROMPT, "HTML|*.htm||");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/report.htm");
    CFileDialog cancelled(TRUE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    std::remove(existing.c_str());
}

// As on Windows, a save dialog asks before it hands back a file that exists, and No goes back to
// the dialog; an open dialog, or a save dialog told not to ask, hands the file back as chosen.
TEST(FileDialog, ASaveDialogAsksBeforeReplacingAFileAndNoGoesBackToIt)
{
    const std::string existing = testing::TempDir() + "old.htm";
    std::ofstream(existing) << "x";
    // The question names the full path of the file chosen.
    const std::string question = existing + " already exists.\nDo you want to replace it?";
    AfxTestDriver driver;
    driver.OnFileDialog().Path(existing.c_str());
    // No shows the dialog again, and it takes the next scripted path. That path does not exist, so
    // it gets no question.
    driver.OnMessageBox(question.c_str()).Answer(IDNO);
    driver.OnFileDialog().Path("/tmp/new-report");
    driver.OnFileDialog().Path(existing.c_str());
    driver.OnMessageBox(question.c_str()).Answer(IDYES);
    CFileDialog save(FALSE, "htm", nullptr, OFN_OVERWRITEPROMPT, "HTML|*.htm||");
    // The dialog's title becomes the caption of the replace question.
    save.m_ofn.lpstrTitle = "Export";
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/new-report.htm");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), existing.c_str());
    ASSERT_EQ(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver.MessageBoxes()[0].caption, "Export");
    // The question offers Yes and No, with a warning icon and No as the default.
    EXPECT_EQ(driver.MessageBoxes()[0].type, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);

    CFileDialog quietSave(FALSE, "htm", nullptr, OFN_HIDEREADONLY);
    CFileDialog open(TRUE, "htm", nullptr, OFN_OVERWRITEPROMPT);
    for (CFileDialog* quiet : {&quietSave, &open}) {
        driver.OnFileDialog().Path(existing.c_str());
        // Neither dialog asks, so the box count below stays at two.
        EXPECT_EQ(quiet->DoModal(), IDOK);
    }
    EXPECT_EQ(driver.MessageBoxes().size(), 2u);
    std::vector<bool> saving;
    for (const AfxShownFileDialog& shown : driver.FileDialogs())
        saving.push_back(shown.save);
    // Five file dialogs were shown. Two came from the first save with its No, one from the second
    // save, one from the quiet save, and the last was the open dialog.
    EXPECT_EQ(saving, (std::vector<bool>{true, true, true, true, false}));
    std::remove(existing.c_str());
}

TEST(FontDialog, FaceOnlyFormKeepsTheSize)
{
    LOGFONT lf = {};
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, "Arial");
    AfxTestDriver driver;
    // The script picks a face and a size.
    driver.OnFontDialog().Face("DejaVu Sans", 120);
    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_NOSTYLESEL | CF_NOSIZESEL);
    ASSERT_TRUE(dlg.IsFaceOnly());
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFaceName(), "DejaVu Sans");
    LOGFONT chosen;
    dlg.GetCurrentFont(&chosen);
    // In the face-only form, the size the script gives is ignored and the height it started with
    // is kept.
    EXPECT_EQ(chosen.lfHeight, -16);
}

}   // namespace

namespace {

// Logs the characters a window gets and lets the edit take them.
class CCharLogEdit : public CEdit {
public:
    std::vector<UINT> chars;
    // Every character is logged, but only those passed on to Default reach the edit.
    afx_msg void OnChar(UINT nChar, UINT, UINT)
    {
        chars.push_back(nChar);
        if (nChar != 'x')
            Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCharLogEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(TestDriver, TypedKeysArriveAsCharactersBackspaceIncluded)
{
    AfxTestDriver driver;
    CChildDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD));
    CCharLogEdit edit;
    // Subclassing sends the field's messages through this object's message map.
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_CHILD_TEXT, &dlg));
    // The "\b" arrives as VK_BACK and deletes the 1 that came before it.
    driver.Act(&dlg).Type(IDC_CHILD_TEXT, "ab,x1\b2");
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'a', 'b', ',', 'x', '1', VK_BACK, '2'}));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "ab,2");   // the handler kept the x away
    dlg.DestroyWindow();
}

TEST(TestDriver, PopupMenusAreRecordedWithTheirItems)
{
    AfxTestDriver driver;
    CChildDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD));
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 1024, "First");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 1025, "Second");
    // The driver records the menu that appears next and answers it, so TrackPopupMenu returns
    // without waiting for a user.
    driver.OnPopupMenu(0);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, 0, 0, &dlg);
    ASSERT_EQ(driver.PopupMenus().size(), 1u);
    const auto& items = driver.PopupMenus()[0];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, 1024u);
    EXPECT_EQ(items[0].text, "First");
    EXPECT_TRUE(items[0].enabled);
    // The separator is recorded as an item with ID 0.
    EXPECT_EQ(items[1].id, 0u);
    EXPECT_EQ(items[2].id, 1025u);
    // An MF_GRAYED item is recorded as not enabled.
    EXPECT_FALSE(items[2].enabled);
    dlg.DestroyWindow();
}

}   // namespace
