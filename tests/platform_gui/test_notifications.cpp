// Notifications come in the Windows order and only where Windows sends them: once per user change,
// never for the program's filling, sorting or selecting of a combo box.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// Every handler appends to `log` in arrival order. The tests compare the whole log, so any extra
// or missing notification fails them.
class CNotifyDlg : public CDialog {
public:
    CNotifyDlg() : CDialog(IDD_TEST_CONTROLS) {}
    std::vector<std::string> log;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto* list = List();
        list->InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        for (int i = 0; i < 4; ++i)
            list->InsertItem(LVIF_TEXT | LVIF_PARAM, i, CString('a' + i, 1), 0, 0, 0, (LPARAM)(10 + i));
        list->DeleteItem(3);
        // b - a sorts by item data in descending order. After row 3 (13) is deleted, the rows read
        // 12, 11, 10.
        list->SortItems([](LPARAM a, LPARAM b, LPARAM) { return (int)(b - a); }, 0);
        auto* kind = Kind();
        kind->AddString("Bike");
        kind->AddString("Shoe");
        kind->SetCurSel(0);
        // Setting the edit's text reports EN_CHANGE, which puts "laps change" before "init done".
        // The list and combo steps above report nothing.
        SetDlgItemText(IDC_SPIN_EDIT, "1");
        log.push_back("init done");
        return TRUE;
    }
    CListCtrl* List() { return static_cast<CListCtrl*>(GetDlgItem(IDC_LIST)); }
    CComboBox* Kind() { return static_cast<CComboBox*>(GetDlgItem(IDC_KIND)); }

    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
        // Logs the item data and the state bits before and after.
        log.push_back("changed " + std::to_string(nm->lParam) + " " + std::to_string(nm->uOldState) + ">" +
                      std::to_string(nm->uNewState));
    }
    afx_msg void OnKindChange() { log.push_back("kind " + std::to_string(Kind()->GetCurSel())); }
    afx_msg void OnLapsChange() { log.push_back("laps change"); }
    afx_msg void OnLapsKillFocus() { log.push_back("laps kill focus"); }
    afx_msg void OnListKey(NMHDR* pNMHDR, LRESULT*) { log.push_back("key " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey)); }
    afx_msg void OnDateChange(NMHDR* pNMHDR, LRESULT*)
    {
        const SYSTEMTIME& st = reinterpret_cast<NMDATETIMECHANGE*>(pNMHDR)->st;
        log.push_back("date " + std::to_string(st.wYear) + "-" + std::to_string(st.wMonth) + "-" + std::to_string(st.wDay));
    }
    afx_msg void OnDateDropDown(NMHDR*, LRESULT*)
    {
        log.push_back("drop down");
        SendDlgItemMessage(IDC_DATE, MCM_SETFIRSTDAYOFWEEK, 0, 2);   // Wednesday
    }
    afx_msg void OnSpinDelta(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* nm = reinterpret_cast<NMUPDOWN*>(pNMHDR);
        // A nonzero result refuses the step. From 6 the step to 7 passes, while from 7 the step
        // gives 8 > 7 and is refused.
        log.push_back("delta " + std::to_string(nm->iPos) + " " + std::to_string(nm->iDelta));
        *pResult = nm->iPos + nm->iDelta > 7;   // refuses to go past 7
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifyDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnItemChanged)
    ON_CBN_SELCHANGE(IDC_KIND, OnKindChange)
    ON_EN_CHANGE(IDC_SPIN_EDIT, OnLapsChange)
    ON_EN_KILLFOCUS(IDC_SPIN_EDIT, OnLapsKillFocus)
    ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, OnListKey)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DATE, OnDateChange)
    ON_NOTIFY(DTN_DROPDOWN, IDC_DATE, OnDateDropDown)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnSpinDelta)
END_MESSAGE_MAP()

constexpr UINT kSelFocus = LVIS_SELECTED | LVIS_FOCUSED;

// Clicking row 0 (12) selects it. Clicking row 2 (10) first reports 12 losing its state, then 10
// gaining it. The repeated click on row 2 changes nothing and reports nothing.
TEST(Notifications, ListItemChangedOncePerUserChangeLosersFirst)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .ClickRow(IDC_LIST, 0)
        .ClickRow(IDC_LIST, 2)
        .ClickRow(IDC_LIST, 2)
        .Click(IDOK);
    CNotifyDlg dlg;
    dlg.DoModal();
    // Rows after the sort: 12, 11, 10.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{
                           "laps change", "init done",
                           "changed 12 0>" + std::to_string(kSelFocus),
                           "changed 12 " + std::to_string(kSelFocus) + ">0",
                           "changed 10 0>" + std::to_string(kSelFocus),
                       }));
}

// Windows reports the program's own SetItemState too (the program's lists keep a "selecting"
// flag for exactly that); filling, deleting and sorting report nothing.
TEST(Notifications, ProgramSetItemStateIsReportedLikeWindows)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<CNotifyDlg*>(v.Window());
            dlg->log.clear();
            // Row 1 after the sort holds data 11.
            dlg->List()->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            dlg->List()->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);   // no change, no report
            EXPECT_EQ(dlg->log, (std::vector<std::string>{"changed 11 0>" + std::to_string(LVIS_SELECTED)}));
            dlg->List()->DeleteAllItems();
            // Deleting every item adds nothing to the log.
            EXPECT_EQ(dlg->log.size(), 1u);
        })
        .Click(IDOK);
    CNotifyDlg dlg;
    dlg.DoModal();
}

// The second Select of the already selected "Shoe" reports nothing, and neither does the program's
// SetCurSel(0). The third Select changes the selection again and reports "kind 1".
TEST(Notifications, ComboSelChangeOnlyForTheUsersChange)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Select(IDC_KIND, "Shoe")
        .Select(IDC_KIND, "Shoe")
        .Do([](AfxDialogView& v) { static_cast<CNotifyDlg*>(v.Window())->Kind()->SetCurSel(0); })
        .Select(IDC_KIND, "Shoe")
        .Click(IDOK);
    CNotifyDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"laps change", "init done", "kind 1", "kind 1"}));
}

// A single-line edit reports the program's SetWindowText as a change, as Windows does; typing is
// one change per step, and leaving the field kills its focus.
TEST(Notifications, EditChangeAndFocusNotifications)
{
    // SetText gives one change. Moving the focus to the combo kills the edit's focus. Each of the
    // two spin steps reports its delta and then the change it made, taking 4 to 6.
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .SetText(IDC_SPIN_EDIT, "4")
        .Focus(IDC_KIND)
        .Spin(IDC_SPIN, 2)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SPIN_EDIT), "6"); })
        .Click(IDOK);
    CNotifyDlg dlg;
    dlg.DoModal();
    // The focus already left the field, so OK adds no second "laps kill focus".
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"laps change", "init done", "laps change", "laps kill focus",
                                                 "delta 4 1", "laps change", "delta 5 1", "laps change"}));
}

TEST(Notifications, KeysDatesAndSpinsReportWhatTheUserDid)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Do([](AfxDialogView& v) {
            auto* date = static_cast<CDateTimeCtrl*>(v.Control(IDC_DATE));
            // March 1 is set by the program and not logged. The log is cleared so only the user's
            // steps remain.
            date->SetTime(COleDateTime(2024, 3, 1));   // the program's own change is not reported
            static_cast<CNotifyDlg*>(v.Window())->log.clear();
        })
        .Key(IDC_LIST, VK_INSERT)
        .Key(IDC_LIST, VK_DELETE)
        .SetDate(IDC_DATE, 2024, 3, 15)
        .SetText(IDC_SPIN_EDIT, "6")
        .Spin(IDC_SPIN, 2)
        .Do([](AfxDialogView& v) {
            // The second step from 7 was refused, so the field stays at 7.
            EXPECT_EQ(v.Text(IDC_SPIN_EDIT), "7");
            COleDateTime chosen;
            static_cast<CDateTimeCtrl*>(v.Control(IDC_DATE))->GetTime(chosen);
            EXPECT_EQ(chosen, COleDateTime(2024, 3, 15));
        })
        .Click(IDOK);
    CNotifyDlg dlg;
    dlg.DoModal();
    // The spin refused the step past 7; OK takes the focus from the field.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"key 45", "key 46", "date 2024-3-15", "laps change", "delta 6 1",
                                                 "laps change", "delta 7 1", "laps kill focus"}));
}

TEST(Notifications, TheDatePickerNamesMonthsInEnglishAndReportsItsDropDown)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Do([](AfxDialogView& v) {
            auto* date = static_cast<CDateTimeCtrl*>(v.Control(IDC_DATE));
            // The quoted '.' is a literal and MMMM is the full month name, which must come out in
            // English.
            date->SetFormat("dd'.' MMMM yyyy");
            date->SetTime(COleDateTime(2024, 3, 7));
            EXPECT_EQ(v.Text(IDC_DATE), "07. March 2024");
            static_cast<CNotifyDlg*>(v.Window())->log.clear();
        })
        .DropDown(IDC_DATE)
        .Do([](AfxDialogView& v) {
            auto* picker = qobject_cast<QDateEdit*>(v.Control(IDC_DATE)->GetWidget());
            EXPECT_TRUE(picker->calendarWidget()->isVisible());
            // Wednesday was set by OnDateDropDown when the drop-down was reported.
            EXPECT_EQ(picker->calendarWidget()->firstDayOfWeek(), Qt::Wednesday);
            // Hiding the calendar's window closes the pop-up before OK is clicked.
            picker->calendarWidget()->window()->hide();
        })
        .Click(IDOK);
    CNotifyDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.log, std::vector<std::string>{"drop down"});
}

}   // namespace
