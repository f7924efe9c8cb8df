// Property sheets: pages created on first activation, a page that refuses to be left, OK and
// Cancel across pages, and the wizard's buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// A page that logs its notifications; it refuses to be left while its number field is empty.
class CLogPage : public CPropertyPage {
public:
    // The log is borrowed, not owned: each page appends "<name> <event>" strings to the vector it
    // is handed, so that vector must outlive the page. In Sheet it is declared before the pages,
    // so it is built first and destroyed last.
    CLogPage(UINT id, std::vector<std::string>* log, const char* name) : CPropertyPage(id), m_log(log), m_name(name) {}

    // "init" is logged before the base call, so each entry marks one creation of the page, and the
    // tests expect that only on its first activation. When m_focusAtInit names a control, the page
    // focuses it and returns FALSE so the sheet leaves that focus alone. Returning TRUE lets the
    // sheet pick the first tab stop, which is IDC_PAGE_NAME on the general page.
    BOOL OnInitDialog() override
    {
        Log("init");
        CPropertyPage::OnInitDialog();
        if (!m_focusAtInit)
            return TRUE;
        GotoDlgCtrl(GetDlgItem((int)m_focusAtInit));
        return FALSE;
    }
    // "set" is logged even when the page refuses. Returning FALSE makes the sheet pass over this
    // page when moving between pages. Buttons are set only when m_wizardButtons is nonzero, so a
    // page with 0 keeps whatever the previous page set. The cast takes the page's parent to be the
    // sheet.
    BOOL OnSetActive() override
    {
        Log("set");
        if (m_refuseShow)
            return FALSE;
        if (m_wizardButtons)
            static_cast<CPropertySheet*>(GetParent())->SetWizardButtons(m_wizardButtons);
        return CPropertyPage::OnSetActive();
    }
    // The base call runs data exchange first, so m_strNumber holds the field's current text before
    // it is tested. A failure there returns before the page's own check. Only the details page
    // checks: an empty number shows a message box, returns focus to the field and returns FALSE,
    // which keeps the sheet on the page and also stops OK from closing it.
    BOOL OnKillActive() override
    {
        Log("kill");
        if (!CPropertyPage::OnKillActive())
            return FALSE;
        if (m_nIDTemplate == IDD_TEST_PAGE_DETAILS && m_strNumber.IsEmpty()) {
            AfxMessageBox("Enter a number.");
            GotoDlgCtrl(GetDlgItem(IDC_PAGE_NUMBER));
            return FALSE;
        }
        return TRUE;
    }
    // In the first test "apply" is logged only for the general and details pages, the two that
    // were created; the summary page never shown gets no call.
    BOOL OnApply() override
    {
        Log("apply");
        return CPropertyPage::OnApply();
    }
    // Cancel ends with one "reset" per created page; in the cancel test only the general page was
    // created, so only it logs.
    void OnReset() override { Log("reset"); }
    // FALSE keeps the sheet open. The cancel test relies on this: its first Cancel is refused, the
    // flag is then set, and Escape closes the sheet, which logs "query cancel" twice.
    BOOL OnQueryCancel() override
    {
        Log("query cancel");
        return m_allowCancel;
    }
    // All three pages share this class, so each page exchanges only its own template's field; the
    // summary page exchanges nothing.
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (m_nIDTemplate == IDD_TEST_PAGE_GENERAL)
            DDX_Text(pDX, IDC_PAGE_NAME, m_strName);
        if (m_nIDTemplate == IDD_TEST_PAGE_DETAILS)
            DDX_Text(pDX, IDC_PAGE_NUMBER, m_strNumber);
    }

    // The general page's name field shows this text on its first display, as the first test checks
    // before changing it to "Tandem".
    CString m_strName = "Bike";
    CString m_strNumber;
    DWORD m_wizardButtons = 0;
    BOOL m_allowCancel = TRUE;
    UINT m_focusAtInit = 0;   // a control the page focuses itself, answering FALSE
    bool m_refuseShow = false;

private:
    // For example, the details page leaving gives "details kill".
    void Log(const char* what) { m_log->push_back(m_name + " " + what); }
    std::vector<std::string>* m_log;
    std::string m_name;
};

// Members are built in declaration order: the log exists before the pages take its address, and
// the pages exist before the sheet. The AddPage order fixes the tab order and the indices 0, 1 and
// 2 that SelectPage and ActivePage use.
struct Sheet {
    std::vector<std::string> log;
    CLogPage general{IDD_TEST_PAGE_GENERAL, &log, "general"};
    CLogPage details{IDD_TEST_PAGE_DETAILS, &log, "details"};
    CLogPage summary{IDD_TEST_PAGE_SUMMARY, &log, "summary"};
    CPropertySheet sheet{"Entry"};
    Sheet()
    {
        sheet.AddPage(&general);
        sheet.AddPage(&details);
        sheet.AddPage(&summary);
    }
};

TEST(PropertySheet, PagesAreCreatedOnFirstActivationAndOkAppliesThem)
{
    Sheet s;
    AfxTestDriver driver;
    // The script is queued before DoModal and plays once the sheet is open; its Click(IDOK) is
    // what lets DoModal return.
    driver.OnSheet("Entry")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), (std::vector<CString>{"General", "Details", "Summary"}));
            EXPECT_EQ(v.Text(IDC_PAGE_NAME), "Bike");
        })
        .SetText(IDC_PAGE_NAME, "Tandem")
        .SelectPage(1)
        .SetText(IDC_PAGE_NUMBER, "12")
        .Click(IDOK);
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_EQ(s.general.m_strName, "Tandem");
    EXPECT_EQ(s.details.m_strNumber, "12");
    // The summary page was never shown, so it was never created and does not apply.
    EXPECT_EQ(s.log, (std::vector<std::string>{"general init", "general set", "general kill", "details init", "details set",
                                               "details kill", "general apply", "details apply"}));
}

// The details number starts empty, so the move to page 2 and the first OK are both refused, each
// with a message box. The sheet stays on page 1 with focus on the number field until "3" is
// entered.
TEST(PropertySheet, PageThatRefusesToBeLeftKeepsTheSheetOnIt)
{
    Sheet s;
    AfxTestDriver driver;
    driver.OnSheet()
        .SelectPage(1)
        .SelectPage(2)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), 1);
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), (int)IDC_PAGE_NUMBER);
        })
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 1); })
        .SetText(IDC_PAGE_NUMBER, "3")
        .SelectPage(2)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_PAGE_SUMMARY), "Ready to finish."); })
        .Click(IDOK);
    // One queued answer for each refusal: the move to page 2 and the first OK.
    driver.OnMessageBox("Enter a number.").Answer(IDOK);
    driver.OnMessageBox("Enter a number.").Answer(IDOK);
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_EQ(s.details.m_strNumber, "3");
}

TEST(PropertySheet, CancelAsksTheActivePageThenResetsEveryCreatedPage)
{
    Sheet s;
    s.general.m_allowCancel = FALSE;
    AfxTestDriver driver;
    driver.OnSheet()
        .Click(IDCANCEL)
        .Do([&s](AfxDialogView&) { s.general.m_allowCancel = TRUE; })
        .Escape();
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(s.log, (std::vector<std::string>{"general init", "general set", "general query cancel", "general query cancel",
                                               "general reset"}));
}

// SetModified enables Apply. Clicking it logs kill and then apply on the active page, disables
// Apply again and leaves the sheet open, so the later Cancel still queries and resets.
TEST(PropertySheet, ApplyFollowsSetModifiedAndKeepsTheSheetOpen)
{
    Sheet s;
    AfxTestDriver driver;
    driver.OnSheet()
        .Do([&s](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(ID_APPLY_NOW));
            s.general.SetModified();
            EXPECT_TRUE(v.IsEnabled(ID_APPLY_NOW));
        })
        .Click(ID_APPLY_NOW)
        .Do([&s](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(ID_APPLY_NOW));
            EXPECT_FALSE(s.sheet.HasEnded());
        })
        .Click(IDCANCEL);
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(s.log, (std::vector<std::string>{"general init", "general set", "general kill", "general apply",
                                               "general query cancel", "general reset"}));
}

// Gives 0 when nothing has focus, which the keys tests expect on the summary page, whose only
// control is a label.
int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

TEST(PropertySheet, KeysChangePagesAndTabGoesThroughTheTabRow)
{
    Sheet s;
    // A number is set so that leaving the details page is never refused while the keys move
    // through it.
    s.details.m_strNumber = "5";
    AfxTestDriver driver;
    // The page index and control ID are captured by value because the checks run later, when the
    // script plays.
    auto at = [](int page, int focus) {
        return [=](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), page);
            EXPECT_EQ(FocusedId(), focus);
        };
    };
    std::vector<int> tabbed;
    driver.OnSheet()
        .Do(at(0, IDC_PAGE_NAME))   // the page's first tab stop, without a click
        .KeyClick("Ctrl+Tab")
        .Do(at(1, IDC_PAGE_NUMBER))
        .KeyClick("Ctrl+PgDown")
        .Do(at(2, 0))   // a page without a tab stop
        .KeyClick("Ctrl+PgDown")   // round to the first
        .Do(at(0, IDC_PAGE_NAME))
        .KeyClick("Ctrl+Shift+Tab")
        .Do(at(2, 0))
        .KeyClick("Ctrl+PgUp")
        .KeyClick("Ctrl+PgUp")
        .Do(at(0, IDC_PAGE_NAME))
        .Do([&](AfxDialogView&) {
            // Seven Tabs from the name field walk the whole cycle once; the expected list below
            // shows the order.
            for (int i = 0; i < 7; ++i) {
                driver.KeyClick("Tab");
                tabbed.push_back(FocusedId());
            }
        })
        // On the tab row the arrow keys change the page and the focus stays there.
        .KeyClick("Shift+Tab, Right")
        .Do(at(1, AFX_IDC_TAB_CONTROL))
        .Click(IDCANCEL);
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    // The page's controls, the buttons (Apply is disabled), the tab row, and the page again.
    EXPECT_EQ(tabbed, (std::vector<int>{IDC_PAGE_FLAG, IDC_HELP, IDOK, IDCANCEL, IDHELP, AFX_IDC_TAB_CONTROL, IDC_PAGE_NAME}));
}

// A page that refuses to be shown is passed over by every key that moves between pages, round the
// ends; where no other page accepts, the sheet stays on the page it has.
TEST(PropertySheet, KeysPassOverAPageThatRefusesToBeShown)
{
    Sheet s;
    s.details.m_refuseShow = true;
    AfxTestDriver driver;
    struct Move {
        const char* keys;
        int page;
    };
    // Each move starts where the previous one ended: 0 to 2, 2 to 0, 0 to 2, 2 to 0, passing over
    // page 1 each time.
    const Move moves[] = {{"Ctrl+Tab", 2}, {"Ctrl+Shift+Tab", 0}, {"Ctrl+PgDown", 2}, {"Ctrl+PgUp", 0}};
    AfxDialogScript& script = driver.OnSheet();
    for (const Move& move : moves)
        script.KeyClick(move.keys).Do([move](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), move.page) << move.keys; });
    // With the summary page also refusing, only page 0 accepts, so both moves leave the sheet
    // where it is and the focus unchanged.
    script.Do([&s](AfxDialogView&) { s.summary.m_refuseShow = true; })
        .KeyClick("Ctrl+Tab")
        .KeyClick("Ctrl+Shift+Tab")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), 0);
            EXPECT_EQ(FocusedId(), IDC_PAGE_NAME);
        })
        .Click(IDCANCEL);
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    // The refusing page is created once and then only refused by OnSetActive on later attempts,
    // not created again.
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "details init"), 1);
}

TEST(PropertySheet, APageThatPlacesTheFocusItselfKeepsIt)
{
    Sheet s;
    // Without this, the sheet would focus the first tab stop, the name field.
    s.general.m_focusAtInit = IDC_PAGE_FLAG;
    AfxTestDriver driver;
    driver.OnSheet().Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_PAGE_FLAG); }).Click(IDCANCEL);
    EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
}

TEST(PropertySheet, WizardEnablesBackNextAndFinishAsThePagesSet)
{
    Sheet s;
    // Each page sets the wizard buttons in OnSetActive. The number is filled in so that leaving
    // the details page succeeds.
    s.general.m_wizardButtons = PSWIZB_NEXT;
    s.details.m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    s.summary.m_wizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    s.details.m_strNumber = "1";
    s.sheet.SetWizardMode();
    auto buttons = [](bool back, bool next, bool finish) {
        return [=](AfxDialogView& v) {
            EXPECT_EQ(v.IsEnabled(ID_WIZBACK), back);
            // Next and Finish are checked as both visible and enabled, so a hidden but enabled
            // button counts as off.
            EXPECT_EQ(v.IsVisible(ID_WIZNEXT) && v.IsEnabled(ID_WIZNEXT), next);
            EXPECT_EQ(v.IsVisible(ID_WIZFINISH) && v.IsEnabled(ID_WIZFINISH), finish);
        };
    };
    AfxTestDriver driver;
    driver.OnSheet()
        .Do(buttons(false, true, false))
        .Click(ID_WIZNEXT)
        .Do(buttons(true, true, false))
        .Click(ID_WIZBACK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 0); })
        .Enter()
        .Click(ID_WIZNEXT)
        .Do(buttons(true, false, true))
        .Click(ID_WIZFINISH);
    // Finish ends the wizard with ID_WIZFINISH as the result, and the sheet's window is gone
    // afterwards.
    EXPECT_EQ(s.sheet.DoModal(), ID_WIZFINISH);
    EXPECT_FALSE(s.sheet.GetSafeHwnd());
}

}   // namespace
