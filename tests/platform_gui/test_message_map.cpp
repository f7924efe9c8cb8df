// Message maps: dispatch to the derived class's handler with fallback to the base class, ranges,
// update queries with automatic disabling, reflection, user messages and timers.
#include <gtest/gtest.h>

#include <QMenu>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// Each handler appends its name to `log`, so tests compare dispatch by the log's contents and
// order.
class CBaseTarget : public CCmdTarget {
public:
    std::vector<std::string> log;
    void OnOne() { log.push_back("base one"); }
    void OnTwo() { log.push_back("base two"); }
    // The range entry passes the actual command ID, so one handler serves 200 through 210
    // inclusive.
    void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    // The update handler disables 101 even though 101 has a command handler.
    void OnUpdateTwo(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(100, OnOne)
    ON_COMMAND(101, OnTwo)
    ON_COMMAND_RANGE(200, 210, OnRange)
    ON_UPDATE_COMMAND_UI(101, OnUpdateTwo)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
public:
    // This handler shadows the base's OnOne. The derived map's entry for 100 is found first, so
    // the base entry for 100 is never reached.
    void OnOne() { log.push_back("derived one"); }
    DECLARE_MESSAGE_MAP()
};

// The derived map chains to the base map, so IDs it does not list, 101 and the range, are looked
// up there.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(100, OnOne)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedHandlerWinsAndBaseHandlesTheRest)
{
    CDerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(205, CN_COMMAND, nullptr, nullptr));
    // 211 is one past the inclusive range end, so no entry matches. OnCmdMsg returns FALSE and
    // logs nothing.
    EXPECT_FALSE(target.OnCmdMsg(211, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.log, (std::vector<std::string>{"derived one", "base two", "range 205"}));
}

TEST(MessageMap, UpdateQueriesDisableCommandsWithoutHandler)
{
    CDerivedTarget target;
    struct Case {
        UINT id;
        BOOL enabled;
    };
    // 100: a handler, no update handler; 101: the update handler disables it; 102: no handler.
    for (Case c : {Case{100, TRUE}, Case{101, FALSE}, Case{102, FALSE}}) {
        // A fresh CCmdUI for each case, so one case's enabled state cannot carry into the next.
        CCmdUI ui;
        ui.m_nID = c.id;
        // The TRUE argument disables a command that has no handler anywhere in the chain; that is
        // what turns 102 off.
        ui.DoUpdate(&target, TRUE);
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id;
    }
    EXPECT_TRUE(target.log.empty());   // an update query never runs the command
}

// A dialog whose base class handles both buttons; the derived class takes one of them over.
class CNestedBase : public CDialog {
public:
    // The dialog template holds both buttons handled here.
    CNestedBase() : CDialog(IDD_TEST_NESTED) {}
    std::vector<std::string> log;
    afx_msg void OnOpen() { log.push_back("base open"); }
    afx_msg void OnAsk() { log.push_back("base ask"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestedBase, CDialog)
    ON_BN_CLICKED(IDC_OPEN_CHILD, OnOpen)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
END_MESSAGE_MAP()

class CNestedDerived : public CNestedBase {
public:
    // The derived map lists IDC_ASK, so a click on it runs this handler. IDC_OPEN_CHILD is not
    // listed and falls through to the base map.
    afx_msg void OnAsk() { log.push_back("derived ask"); }
    // The LRESULT returned here becomes the result of SendMessage.
    afx_msg LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam)
    {
        log.push_back("app " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 42;
    }
    afx_msg void OnTimer(UINT_PTR id)
    {
        log.push_back("timer " + std::to_string(id));
        // The && short-circuits, so `ticks` counts only timer 7 and reaches 3 on its third tick,
        // when it is killed. Timer 8 never touches the count.
        if (id == 7 && ++ticks == 3)
            KillTimer(id);
    }
    int ticks = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestedDerived, CNestedBase)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
    ON_MESSAGE(WM_APP + 5, OnAppMessage)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(MessageMap, ControlNotificationsReachDerivedThenBaseHandlers)
{
    // The script is registered before the dialog exists; it runs once DoModal opens a dialog with
    // that template ID.
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_NESTED).Click(IDC_ASK).Click(IDC_OPEN_CHILD).Click(IDCANCEL);
    CNestedDerived dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"derived ask", "base open"}));
}

TEST(MessageMap, UserMessagesAreSentAtOnceAndPostedLater)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_NESTED)
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<CNestedDerived*>(v.Window());
            EXPECT_EQ(dlg->SendMessage(WM_APP + 5, 1, 2), 42);
            // The sent message has already logged "app 1 2". The posted one is queued.
            EXPECT_TRUE(dlg->PostMessage(WM_APP + 5, 3, 4));
            EXPECT_EQ(dlg->log.size(), 1u);   // the posted one waits for the message loop
        })
        .Do([](AfxDialogView& v) { EXPECT_EQ(static_cast<CNestedDerived*>(v.Window())->log.size(), 2u); })
        .Click(IDOK);
    CNestedDerived dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"app 1 2", "app 3 4"}));
}

TEST(MessageMap, TimersFireOnTheFakeClock)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_NESTED)
        .Do([](AfxDialogView& v) {
            // Both timers run on the driver's clock, not on wall time. Timer 7 is due every 500 ms
            // and timer 8 every 1200 ms.
            v.Window()->SetTimer(7, 500);
            v.Window()->SetTimer(8, 1200);
        })
        .AdvanceClock(499)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(static_cast<CNestedDerived*>(v.Window())->log.empty()); })
        .AdvanceClock(2000)
        .Click(IDOK);
    CNestedDerived dlg;
    // The clock advances 499 + 2000 = 2499 ms in total. Timer 8's tick at 3600 is not reached.
    dlg.DoModal();
    // Due order: 500, 1000, 1200 (timer 8), 1500 (third tick of 7 kills it), 2400 (timer 8).
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"timer 7", "timer 7", "timer 8", "timer 7", "timer 8"}));
}

// A control class that handles its own notification through reflection, and a parent that would
// see it only when the control leaves it alone.
class CReflectingList : public CListCtrl {
public:
    int clicks = 0;
    // Reflected to the control itself. Once handled here, the parent's NM_CLICK entry is never
    // called.
    afx_msg void OnClick(NMHDR*, LRESULT* pResult)
    {
        ++clicks;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingList, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
END_MESSAGE_MAP()

class CControlsDlg : public CDialog {
public:
    CControlsDlg() : CDialog(IDD_TEST_CONTROLS) {}
    // DDX_Control subclasses the list in the template with this object, so reflected notifications
    // reach CReflectingList.
    CReflectingList m_list;
    int parentClicks = 0;
    int doubleClicks = 0;
    UINT menuCommand = 0;
    std::vector<int> sortedData;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        const char* names[] = {"Carl", "Anna", "Bert"};
        for (int i = 0; i < 3; ++i)
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, names[i], 0, 0, 0, (LPARAM)(i + 1));
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_LIST, m_list); }
    afx_msg void OnListClick(NMHDR*, LRESULT*) { ++parentClicks; }
    afx_msg void OnListDblClk(NMHDR*, LRESULT*) { ++doubleClicks; }
    // Sorts, then records the item data in the new row order. It then appends -iItem - 1 so that
    // the clicked column, 0 here, shows as -1 apart from the positive data.
    afx_msg void OnHeaderClick(NMHDR* pNMHDR, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMHEADER*>(pNMHDR);
        m_list.SortItems(&CompareNames, (DWORD_PTR)&m_list);
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            sortedData.push_back((int)m_list.GetItemData(i));
        sortedData.push_back(-nm->iItem - 1);
    }
    // Command IDs sit in the QActions' data. The greyed action cannot be chosen, and the chosen ID
    // is what AfxTrackPopupMenu returns.
    afx_msg void OnContextMenu(CWnd*, CPoint point)
    {
        QMenu menu;
        menu.addAction(QStringLiteral("Open"))->setData(1024u);
        QAction* off = menu.addAction(QStringLiteral("Greyed"));
        off->setData(1025u);
        off->setEnabled(false);
        menuCommand = AfxTrackPopupMenu(&menu, QPoint(point.x, point.y));
    }
    // The sort passes item data, 1 to 3, which indexes this table; entry 0 is never used. Anna(2)
    // < Bert(3) < Carl(1) orders the rows as 2, 3, 1.
    static int CompareNames(LPARAM a, LPARAM b, LPARAM list)
    {
        static const char* names[] = {"", "Carl", "Anna", "Bert"};
        (void)list;
        return CString(names[a]).Compare(names[b]);
    }
    DECLARE_MESSAGE_MAP()
};

// Header click notifications are matched on control ID 0, the idFrom they arrive with.
BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDblClk)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

TEST(MessageMap, ReflectedNotificationStaysWithTheControl)
{
    AfxTestDriver driver;
    // `clicks` ends at 2, so the double click also yields an NM_CLICK, and it is reflected.
    // NM_DBLCLK is not reflected and reaches the dialog.
    driver.OnDialog(IDD_TEST_CONTROLS).ClickRow(IDC_LIST, 1).DoubleClickRow(IDC_LIST, 0).Click(IDOK);
    CControlsDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.m_list.clicks, 2);
    EXPECT_EQ(dlg.parentClicks, 0);
    EXPECT_EQ(dlg.doubleClicks, 1);
}

TEST(MessageMap, HeaderClickReachesTheDialogAndSortsStably)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .HeaderClick(IDC_LIST, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_LIST, 0, 0), "Anna");
            EXPECT_EQ(v.RowText(IDC_LIST, 2, 0), "Carl");
        })
        .Click(IDOK);
    CControlsDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.sortedData, (std::vector<int>{2, 3, 1, -1}));
}

TEST(MessageMap, RightClickOpensTheContextMenuAndTheScriptChoosesACommand)
{
    AfxTestDriver driver;
    // The third argument scripts which command the opened context menu chooses.
    driver.OnDialog(IDD_TEST_CONTROLS).RightClickRow(IDC_LIST, 2, 1024).Click(IDOK);
    CControlsDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.menuCommand, 1024u);
}

}   // namespace
