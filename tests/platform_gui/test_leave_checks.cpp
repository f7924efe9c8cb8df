// Leave checks: a field that refuses what it holds when the focus leaves it tells the user once
// and takes the focus back when the user leaves it for another control of the dialog, and keeps
// quiet when a message box takes the focus for a while, when another check or the dialog's own
// OK moves the focus, and when the dialog is cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// An edit that, while it holds something bad, tells so and takes the focus back when the focus
// leaves it and the leave check is due. It gives up after a few rounds, so that two checks
// answering each other show as a count and not as a hang.
class CCheckedEdit : public CEdit {
public:
    BOOL m_bBad = FALSE;
    CString m_strMessage;
    int m_nChecks = 0;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd)
    {
        CEdit::OnKillFocus(pNewWnd);
        if (!m_bBad || m_nChecks >= 3 || !AfxLeaveCheckDue(this))
            return;
        ++m_nChecks;
        AfxMessageBox(m_strMessage, MB_ICONWARNING);
        SetFocus();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCheckedEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

// OK wants a name and puts the focus on the name field without one.
class CCheckedDialog : public CDialog {
public:
    CCheckedDialog() : CDialog(IDD_TEST_VALUES) {}
    CCheckedEdit m_count;
    CCheckedEdit m_distance;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_COUNT, m_count);
        DDX_Control(pDX, IDC_DISTANCE, m_distance);
    }
    void OnOK() override
    {
        CString name;
        GetDlgItemText(IDC_NAME, name);
        if (name.IsEmpty()) {
            AfxMessageBox("A name is needed.", MB_ICONWARNING);
            GotoDlgCtrl(GetDlgItem(IDC_NAME));
            return;
        }
        CDialog::OnOK();
    }
};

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
        {EnterWithoutName, "Enter without a name", {"A name is needed."}, IDC_NAME},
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
                    CWnd* focus = CWnd::GetFocus();
                    EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.focus);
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

}   // namespace
