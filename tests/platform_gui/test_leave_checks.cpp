// Leave checks: a field that refuses what it holds when the focus leaves it tells the user once
// and takes the focus back when the user leaves it for another control of the dialog, and keeps
// quiet when a message box takes the focus for a while, when another check or the dialog's own
// OK moves the focus, and when the dialog is cancelled. OK, however it is chosen, leaves the field
// first as a click on OK does; a field left for Cancel is left when the focus goes on from there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"
#include "tests/support/screen_test_support.h"

namespace {

// An edit that, while it holds something bad, tells so and takes the focus back when the focus
// leaves it and the leave check is due; while it holds something good, such a leave applies it,
// as a count field applies its number. It gives up after a few rounds, so that two checks
// answering each other show as a count and not as a hang.
class CCheckedEdit : public CEdit {
public:
    BOOL m_bBad = FALSE;
    CString m_strMessage;
    int m_nChecks = 0;
    CString m_strApplied;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd)
    {
        CEdit::OnKillFocus(pNewWnd);
        if (m_nChecks >= 3 || !AfxLeaveCheckDue(this))
            return;
        if (!m_bBad) {
            GetWindowText(m_strApplied);
            return;
        }
        ++m_nChecks;
        AfxMessageBox(m_strMessage, MB_ICONWARNING);
        SetFocus();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCheckedEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

// OK wants a name and puts the focus on the name field without one. It may also refuse on its
// own without placing the focus, or fail the data exchange of the distance. OK has a mnemonic.
class CCheckedDialog : public CDialog {
public:
    enum Refusal { NoRefusal, Quietly, BadDistance };
    CCheckedDialog() : CDialog(IDD_TEST_VALUES) {}
    CCheckedEdit m_count;
    CCheckedEdit m_distance;
    Refusal m_refusal = NoRefusal;
    int m_nOkRuns = 0;
    CString m_strOkSaw;   // the count applied when OK ran

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(IDOK, "&OK");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_COUNT, m_count);
        DDX_Control(pDX, IDC_DISTANCE, m_distance);
        if (m_refusal == BadDistance && pDX->m_bSaveAndValidate) {
            int distance = 0;
            DDX_Text(pDX, IDC_DISTANCE, distance);
        }
    }
    void OnOK() override
    {
        ++m_nOkRuns;
        m_strOkSaw = m_count.m_strApplied;
        CString name;
        GetDlgItemText(IDC_NAME, name);
        if (name.IsEmpty()) {
            AfxMessageBox("A name is needed.", MB_ICONWARNING);
            GotoDlgCtrl(GetDlgItem(IDC_NAME));
            return;
        }
        if (m_refusal == Quietly) {
            AfxMessageBox("Not yet.");
            return;
        }
        CDialog::OnOK();
    }
};

UINT FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? (UINT)focus->GetDlgCtrlID() : 0;
}

TEST(LeaveChecks, AFieldTellsOnceWhenTheUserLeavesItAndNeverWhenTheDialogIsCancelled)
{
    enum Leave { OtherField, OtherBadField, ClickOk, EnterWithoutName, ItsMenu, RealBox, ClickCancel, PressEscape, CloseBox };
    struct Case {
        Leave leave;
        const char* name;
        std::vector<CString> messages;
        UINT focus;   // where the focus is after the messages; 0: the dialog was cancelled
    };
    const Case cases[] = {
        {OtherField, "other field", {"Bad count."}, IDC_COUNT},
        {OtherBadField, "other bad field", {"Bad count."}, IDC_COUNT},
        {ClickOk, "OK", {"Bad count."}, IDC_COUNT},
        // Enter leaves the field for OK as a click does: the field tells first, and OK with its
        // question for the name does not run.
        {EnterWithoutName, "Enter without a name", {"Bad count."}, IDC_COUNT},
        {ItsMenu, "its pop-up menu", {}, IDC_COUNT},
        {RealBox, "a real message box", {"Saved."}, IDC_COUNT},
        {ClickCancel, "Cancel", {}, 0},
        {PressEscape, "Escape", {}, 0},
        {CloseBox, "close box", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxTestDriver driver;
        CCheckedDialog dialog;
        AfxDialogScript& script = driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_NAME, c.leave == EnterWithoutName ? "" : "Ride");
        script
            .Do([&](AfxDialogView&) {
                dialog.m_count.m_bBad = TRUE;
                dialog.m_count.m_strMessage = "Bad count.";
                dialog.m_distance.m_bBad = c.leave == OtherBadField;
                dialog.m_distance.m_strMessage = "Bad distance.";
            })
            .Focus(IDC_COUNT);
        for (const CString& message : c.messages)
            driver.OnMessageBox(message).Modal();
        switch (c.leave) {
        case OtherField: script.Focus(IDC_NAME); break;
        case OtherBadField: script.Focus(IDC_DISTANCE); break;
        case ClickOk: script.Click(IDOK); break;
        case EnterWithoutName: script.Enter(); break;
        case ItsMenu:
            script.KeyClick("Shift+F10").Do([](AfxDialogView&) {
                QWidget* menu = QApplication::activePopupWidget();
                ASSERT_NE(menu, nullptr);
                menu->close();
            });
            break;
        case RealBox: script.Do([](AfxDialogView&) { AfxMessageBox("Saved."); }); break;
        case ClickCancel: script.Click(IDCANCEL); break;
        case PressEscape: script.Escape(); break;
        case CloseBox: script.CloseBox(); break;
        }
        if (c.focus) {
            script
                .Do([&](AfxDialogView& v) {
                    EXPECT_EQ(FocusedId(), c.focus);
                    EXPECT_TRUE(v.Window()->IsWindowVisible());
                })
                .Answer(IDCANCEL);
        }
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        std::vector<CString> shown;
        for (const AfxShownMessageBox& box : driver.MessageBoxes())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.messages);
    }
}

// ---- OK however chosen

// The ways a user chooses OK, or throws the dialog away, with the focus in the count field.
enum Way { ClickOk, PressOk, EnterInField, SpaceOnOk, EnterOnOk, OkMnemonic, ShiftTabOverCancel, ClickCancel, PressEscape, CloseBox };
const char* const kWayNames[] = {"click on OK", "press on OK",        "Enter in the field", "Space on OK", "Enter on OK",
                                 "OK's mnemonic", "Shift+Tab over Cancel", "Cancel",          "Escape",      "close box"};
constexpr Way kWays[] = {ClickOk,    PressOk,    ShiftTabOverCancel, EnterInField, SpaceOnOk,
                         EnterOnOk,  OkMnemonic, ClickCancel,        PressEscape,  CloseBox};

// A key pressed only while the focus is on OK: the user presses the button that has the focus,
// and a check that took the focus back keeps it in the field, its message read.
AfxDialogScript& KeyOnOk(AfxDialogScript& script, AfxTestDriver& driver, const char* key)
{
    return script.Do([&driver, key](AfxDialogView&) {
        if (FocusedId() == IDOK)
            driver.KeyClick(key);
    });
}

AfxDialogScript& Choose(AfxDialogScript& script, AfxTestDriver& driver, Way way)
{
    switch (way) {
    case ClickOk: return script.Click(IDOK);
    case PressOk:
        // The press and release as the desktop sends them.
        return script.Do([](AfxDialogView& v) { QTest::mouseClick(v.Control(IDOK)->GetWidget(), Qt::LeftButton); });
    case EnterInField: return script.KeyClick("Return");
    case SpaceOnOk: return KeyOnOk(script.Focus(IDOK), driver, "Space");
    case EnterOnOk: return KeyOnOk(script.Focus(IDOK), driver, "Return");
    case OkMnemonic: return script.KeyClick("Alt+O");
    case ShiftTabOverCancel:
        // From the dialog's first field the focus goes round to Cancel, the last button, and back
        // to OK before it.
        script.KeyClick("Shift+Tab").Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDCANCEL); }).KeyClick("Shift+Tab");
        return KeyOnOk(script, driver, "Space");
    case ClickCancel: return script.Click(IDCANCEL);
    case PressEscape: return script.KeyClick("Escape");
    case CloseBox: return script.CloseBox();
    }
    return script;
}

// OK, however it is chosen, leaves the field with the focus as a click on OK does: what the field
// would refuse on its way to another field keeps the dialog open with one message, the focus back
// in the field and OK not run; what it would take it takes before OK reads it. Cancel, Escape and
// the close box throw it away without a word. The same on the small screen as on the desktop.
TEST(LeaveChecks, OkHoweverChosenLeavesTheFieldAsAClickOnOkDoes)
{
    for (bool small : {false, true}) {
        std::optional<screen_test::SmallScreenOwner> owner;
        if (small)
            owner.emplace();
        for (bool bad : {true, false}) {
            for (Way way : kWays) {
                SCOPED_TRACE(testing::Message() << (small ? "small screen, " : "desktop, ") << (bad ? "bad count, " : "count 5, ")
                                                << kWayNames[way]);
                const bool cancels = way >= ClickCancel;
                AfxTestDriver driver;
                CCheckedDialog dialog;
                if (bad && !cancels)
                    driver.OnMessageBox("Bad count.").Modal();
                AfxDialogScript& script = driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_NAME, "Ride").SetText(IDC_COUNT, "5");
                script.Do([&](AfxDialogView&) {
                    dialog.m_count.m_bBad = bad;
                    dialog.m_count.m_strMessage = "Bad count.";
                    dialog.m_count.m_strApplied.Empty();
                });
                Choose(script, driver, way);
                if (bad && !cancels) {
                    script
                        .Do([&](AfxDialogView& v) {
                            EXPECT_TRUE(v.Window()->IsWindowVisible());
                            EXPECT_EQ(FocusedId(), (UINT)IDC_COUNT);
                            EXPECT_EQ(dialog.m_nOkRuns, 0);
                        })
                        .Answer(IDCANCEL);
                }
                EXPECT_EQ(dialog.DoModal(), bad || cancels ? IDCANCEL : IDOK);
                EXPECT_EQ(driver.MessageBoxes().size(), bad && !cancels ? 1u : 0u);
                EXPECT_EQ(dialog.m_strOkSaw, bad || cancels ? "" : "5");
                EXPECT_EQ(dialog.m_count.m_strApplied, bad || cancels ? "" : "5");
            }
        }
    }
}

// When OK itself refuses after the field was left for it, the focus is where OK put it, and where
// OK put none, back in the field Enter was pressed in; a click left it on OK, where it went.
TEST(LeaveChecks, OkRefusingAfterTheFieldWasLeftLeavesTheFocusWhereTheUserCanGoOn)
{
    struct Case {
        const char* name;
        const char* nameText;
        CCheckedDialog::Refusal refusal;
        Way way;
        UINT focus;
    };
    const Case cases[] = {
        {"no name, Enter", "", CCheckedDialog::NoRefusal, EnterInField, IDC_NAME},
        {"no name, click", "", CCheckedDialog::NoRefusal, ClickOk, IDC_NAME},
        {"quietly, Enter", "Ride", CCheckedDialog::Quietly, EnterInField, IDC_COUNT},
        {"quietly, mnemonic", "Ride", CCheckedDialog::Quietly, OkMnemonic, IDC_COUNT},
        {"quietly, click", "Ride", CCheckedDialog::Quietly, ClickOk, IDOK},
        {"data exchange, Enter", "Ride", CCheckedDialog::BadDistance, EnterInField, IDC_DISTANCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxTestDriver driver;
        CCheckedDialog dialog;
        dialog.m_refusal = c.refusal;
        driver.OnMessageBox().Modal();
        AfxDialogScript& script = driver.OnDialog(IDD_TEST_VALUES)
                                      .SetText(IDC_NAME, c.nameText)
                                      .SetText(IDC_DISTANCE, "far")
                                      .SetText(IDC_COUNT, "5")
                                      .Focus(IDC_COUNT);
        Choose(script, driver, c.way)
            .Do([&](AfxDialogView& v) {
                EXPECT_TRUE(v.Window()->IsWindowVisible());
                EXPECT_EQ(FocusedId(), c.focus);
            })
            .Answer(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(driver.MessageBoxes().size(), 1u);
        EXPECT_EQ(dialog.m_nOkRuns, 1);
        EXPECT_EQ(dialog.m_strOkSaw, "5");
    }
}

// A field left for Cancel is not checked then; the focus going on from Cancel to another control
// of the dialog leaves it, once, as a leave to that control. The focus going back to it, or to a
// message box for a while, and the dialog cancelled from Cancel are no leave.
TEST(LeaveChecks, AFieldLeftForCancelIsLeftWhenTheFocusGoesOnFromCancel)
{
    enum Then { ShiftTabToOk, ClickOkFromCancel, OtherFieldFromCancel, BackToTheField, BoxOnCancel, SpaceOnCancel };
    struct Case {
        Then then;
        const char* name;
        std::vector<CString> messages;
        UINT focus;   // 0: the dialog was cancelled
    };
    const Case cases[] = {
        {ShiftTabToOk, "Shift+Tab to OK", {"Bad count."}, IDC_COUNT},
        {ClickOkFromCancel, "a click on OK", {"Bad count."}, IDC_COUNT},
        {OtherFieldFromCancel, "another field", {"Bad count."}, IDC_COUNT},
        {BackToTheField, "Tab back to the field", {}, IDC_COUNT},
        {BoxOnCancel, "a real message box", {"Saved."}, IDCANCEL},
        {SpaceOnCancel, "Space on Cancel", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxTestDriver driver;
        CCheckedDialog dialog;
        for (const CString& message : c.messages)
            driver.OnMessageBox(message).Modal();
        AfxDialogScript& script = driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_NAME, "Ride").Focus(IDC_COUNT);
        script
            .Do([&](AfxDialogView&) {
                dialog.m_count.m_bBad = TRUE;
                dialog.m_count.m_strMessage = "Bad count.";
            })
            .KeyClick("Shift+Tab")
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDCANCEL); });
        switch (c.then) {
        case ShiftTabToOk: script.KeyClick("Shift+Tab"); break;
        case ClickOkFromCancel: script.Click(IDOK); break;
        case OtherFieldFromCancel: script.Focus(IDC_DISTANCE); break;
        case BackToTheField: script.KeyClick("Tab"); break;
        case BoxOnCancel: script.Do([](AfxDialogView&) { AfxMessageBox("Saved."); }); break;
        case SpaceOnCancel: script.KeyClick("Space"); break;
        }
        if (c.focus) {
            script
                .Do([&](AfxDialogView& v) {
                    EXPECT_TRUE(v.Window()->IsWindowVisible());
                    EXPECT_EQ(FocusedId(), c.focus);
                    EXPECT_EQ(dialog.m_nOkRuns, 0);
                })
                .Answer(IDCANCEL);
        }
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        std::vector<CString> shown;
        for (const AfxShownMessageBox& box : driver.MessageBoxes())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.messages);
    }
}

// ---- a property sheet

// A page whose name field is checked as it is left; it records what the field had applied when
// the sheet asked it to be left and to apply, and lets Apply be chosen from the start.
class CCheckedPage : public CPropertyPage {
public:
    CCheckedPage() : CPropertyPage(IDD_TEST_PAGE_GENERAL) {}
    CCheckedEdit m_name;
    std::vector<std::string> m_log;

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        // Alt+A is Apply's.
        SetDlgItemText(IDC_PAGE_FLAG, "Ac&tive");
        SetModified(TRUE);
        return TRUE;
    }
    BOOL OnKillActive() override
    {
        m_log.push_back(std::string("kill ") + m_name.m_strApplied.GetString());
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override
    {
        m_log.push_back("apply");
        return CPropertyPage::OnApply();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_PAGE_NAME, m_name); }
};

// A sheet's OK and Apply, however chosen, leave the page's field first as their click does: a
// refused name keeps the sheet with one message and the focus back in the field, no page asked to
// be left or to apply; a good one is taken before. Apply chosen by its mnemonic gives the focus
// back to the field when it is done.
TEST(LeaveChecks, ASheetsOkAndApplyLeaveThePagesFieldFirst)
{
    enum SheetWay { ClickSheetOk, EnterInName, SpaceOnSheetOk, ShiftTabFromCancel, ClickApply, ApplyMnemonic };
    static const char* const kNames[] = {"click on OK", "Enter in the field", "Space on OK", "Shift+Tab from Cancel", "click on Apply", "Apply's mnemonic"};
    for (bool bad : {true, false}) {
        for (SheetWay way : {ClickSheetOk, EnterInName, SpaceOnSheetOk, ShiftTabFromCancel, ClickApply, ApplyMnemonic}) {
            SCOPED_TRACE(testing::Message() << (bad ? "bad name, " : "good name, ") << kNames[way]);
            AfxTestDriver driver;
            CCheckedPage page;
            page.m_name.m_bBad = bad;
            page.m_name.m_strMessage = "Bad name.";
            CPropertySheet sheet("Entry");
            sheet.AddPage(&page);
            if (bad)
                driver.OnMessageBox("Bad name.").Modal();
            AfxDialogScript& script = driver.OnSheet("Entry").SetText(IDC_PAGE_NAME, "Tandem").Focus(IDC_PAGE_NAME);
            const bool apply = way == ClickApply || way == ApplyMnemonic;
            switch (way) {
            case ClickSheetOk: script.Click(IDOK); break;
            case EnterInName: script.KeyClick("Return"); break;
            case SpaceOnSheetOk: KeyOnOk(script.Focus(IDOK), driver, "Space"); break;
            case ShiftTabFromCancel: KeyOnOk(script.Focus(IDCANCEL).KeyClick("Shift+Tab"), driver, "Space"); break;
            case ClickApply: script.Click(ID_APPLY_NOW); break;
            case ApplyMnemonic: script.KeyClick("Alt+A"); break;
            }
            if (bad || apply) {
                script
                    .Do([&](AfxDialogView& v) {
                        EXPECT_TRUE(v.Window()->IsWindowVisible());
                        if (bad || way == ApplyMnemonic) {
                            EXPECT_EQ(FocusedId(), (UINT)IDC_PAGE_NAME);
                        }
                        EXPECT_EQ(page.m_log, bad ? std::vector<std::string>{} : (std::vector<std::string>{"kill Tandem", "apply"}));
                    })
                    .Answer(IDCANCEL);
            }
            EXPECT_EQ(sheet.DoModal(), bad || apply ? IDCANCEL : IDOK);
            EXPECT_EQ(driver.MessageBoxes().size(), bad ? 1u : 0u);
            if (!bad && !apply) {
                EXPECT_EQ(page.m_log, (std::vector<std::string>{"kill Tandem", "apply"}));
            }
        }
    }
}

// A page left for another (Ctrl+Tab, a tab clicked) is the sheet's own leave: the page checks what
// it holds when asked to be left, and once it lets go, the focus moving to the other page is no
// leave of its field. No message, and the other page has the focus.
TEST(LeaveChecks, APageLetGoIsLeftWithoutItsFieldsTelling)
{
    for (const char* how : {"Ctrl+Tab", "tab"}) {
        SCOPED_TRACE(how);
        AfxTestDriver driver;
        CCheckedPage page;
        CPropertyPage details(IDD_TEST_PAGE_DETAILS);
        CPropertySheet sheet("Entry");
        sheet.AddPage(&page);
        sheet.AddPage(&details);
        AfxDialogScript& script = driver.OnSheet("Entry").Focus(IDC_PAGE_NAME).Do([&](AfxDialogView&) {
            page.m_name.m_bBad = TRUE;
            page.m_name.m_strMessage = "Bad name.";
        });
        if (std::string(how) == "tab")
            script.Select(AFX_IDC_TAB_CONTROL, "Details");
        else
            script.KeyClick("Ctrl+Tab");
        script
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.ActivePage(), 1);
                EXPECT_EQ(FocusedId(), (UINT)IDC_PAGE_NUMBER);
            })
            .Answer(IDCANCEL);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(driver.MessageBoxes().empty());
        EXPECT_EQ(page.m_log, std::vector<std::string>{"kill "});
    }
}

}   // namespace
