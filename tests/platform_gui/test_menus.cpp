// Menus from the resource tables and their editing, pop-up menus chosen through the driver, the
// system menu's close item, the up-down control's arrow keys, and a scroll view's origin.
#include <QWidget>

#include "tests/platform_gui/frame_test_support.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// Each edit is undone before the next check. The toggles flip a state and set it back, and the
// File pop-up gets one item that is then deleted. The appended pop-up is removed again, so the
// three loaded top-level items and six File items hold throughout.
TEST(Menus, LoadAndEditAsOnWindows)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MAIN));
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(0), (UINT)-1);   // a pop-up
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 6);
    EXPECT_EQ(file->GetMenuItemID(2), 0u);   // a separator
    CString text;
    // The text is searched by command inside the File pop-up, and it keeps the accelerator after
    // the tab as part of the string.
    file->GetMenuString(ID_FILE_OPEN, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Open...\tCtrl+O");
    // The same CString is reused; it is overwritten by the top bar's item at position 1.
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&View");
    // By command the whole tree is searched: the recent-file placeholder sits one level down.
    EXPECT_EQ(menu.GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND), (UINT)MF_GRAYED);

    // CheckMenuItem and EnableMenuItem return the state the item had before the call. The first
    // call of each pair sees the loaded state, and the second sees the state the first one set.
    EXPECT_EQ(menu.CheckMenuItem(ID_VIEW_TOOLBAR, MF_CHECKED), (UINT)MF_UNCHECKED);
    EXPECT_EQ(menu.CheckMenuItem(ID_VIEW_TOOLBAR, MF_UNCHECKED), (UINT)MF_CHECKED);
    EXPECT_EQ(menu.EnableMenuItem(ID_APP_EXIT, MF_GRAYED), (UINT)MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(ID_APP_EXIT, MF_ENABLED), (UINT)MF_GRAYED);
    // An ID found nowhere in the tree gives (UINT)-1 instead of a previous state.
    EXPECT_EQ(menu.EnableMenuItem(12345, MF_GRAYED), (UINT)-1);

    // Inserting by command puts the new item at ID_APP_EXIT's position. Exit is the last of six,
    // at position 5, so 9001 takes position 5 and exit moves to 6.
    ASSERT_TRUE(file->InsertMenu(ID_APP_EXIT, MF_BYCOMMAND | MF_STRING, 9001, "&Before exit"));
    EXPECT_EQ(file->GetMenuItemID(5), 9001u);
    // ModifyMenu replaces the ID and the text in place, so the item stays at position 5. The
    // MF_CHECKED in the flags becomes its state.
    ASSERT_TRUE(file->ModifyMenu(9001, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 9002, "&Changed"));
    EXPECT_EQ(file->GetMenuItemID(5), 9002u);
    EXPECT_EQ(file->GetMenuState(9002, MF_BYCOMMAND), (UINT)MF_CHECKED);
    // DeleteMenu drops the item, which brings the File pop-up back to its six loaded items.
    ASSERT_TRUE(file->DeleteMenu(9002, MF_BYCOMMAND));
    EXPECT_EQ(file->GetMenuItemCount(), 6);

    CMenu extra;
    ASSERT_TRUE(extra.CreatePopupMenu());
    extra.AppendMenu(MF_STRING, 9100, "First");
    // Detach hands the handle out, so `extra` no longer wraps the pop-up while the top bar holds
    // it.
    HMENU popup = extra.Detach();
    // With MF_POPUP the third argument is read as a menu handle, not a command ID. It lands at
    // position 3, after the three loaded items.
    ASSERT_TRUE(menu.AppendMenu(MF_POPUP, (UINT_PTR)popup, "&Extra"));
    EXPECT_EQ(menu.GetSubMenu(3)->GetMenuItemID(0), 9100u);
    ASSERT_TRUE(menu.RemoveMenu(3, MF_BYPOSITION));   // the pop-up survives: the caller has it
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
    // Attaching the same handle again shows it is still alive with its item, and `extra` owns it
    // again for the rest of the test.
    ASSERT_TRUE(extra.Attach(popup));
    EXPECT_EQ(extra.GetMenuItemID(0), 9100u);
}

TEST_F(FrameTest, PopupMenusPostTheChosenCommandToTheirOwner)
{
    // A document must exist so that its view is in the frame's command route and can log "view".
    ASSERT_NE(NewDocument(), nullptr);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_DOC));
    CMenu* tests = menu.GetSubMenu(1);
    // The driver's OnPopupMenu names the command the next tracked pop-up will choose, since no
    // user is there to pick one.
    m_driver->OnPopupMenu(ID_TEST_VIEW_CMD);
    EXPECT_TRUE(tests->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, 10, 10, m_frame));
    EXPECT_TRUE(CommandLog().empty());   // posted, not sent
    // Pumping the posted queue delivers the WM_COMMAND to m_frame, which routes it to the view.
    AfxPumpPostedMessages();
    EXPECT_EQ(CommandLog(), (std::vector<std::string>{"view"}));

    // The owner frame updated the items first: a command nobody handles cannot be chosen.
    m_driver->OnPopupMenu(ID_TEST_APP_CMD);
    // With TPM_RETURNCMD the chosen ID is the return value, and nothing is posted to the frame.
    EXPECT_EQ(tests->TrackPopupMenu(TPM_RETURNCMD, 10, 10, m_frame), (BOOL)ID_TEST_APP_CMD);
    AfxPumpPostedMessages();
    EXPECT_EQ(CommandLog().size(), 1u);   // a returned command is not posted
    QAction* unhandled = nullptr;
    // FindMenuItem finds the QAction behind the command in the Qt menu. Its enabled flag shows
    // what the update pass decided.
    afxgui::FindMenuItem(tests->GetQMenu(), ID_TEST_UNHANDLED, &unhandled);
    ASSERT_NE(unhandled, nullptr);
    EXPECT_FALSE(unhandled->isEnabled());
    // A choice of 0 scripts dismissing the menu, so TrackPopupMenu returns FALSE.
    m_driver->OnPopupMenu(0);
    EXPECT_FALSE(tests->TrackPopupMenu(TPM_LEFTBUTTON, 10, 10, m_frame));
}

TEST(Menus, AGrayedCloseItemKeepsTheWindowOpen)
{
    AfxTestDriver driver;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Closing"));
    // The handle is kept so FromHandlePermanent can tell afterwards whether the window still
    // exists, without touching the frame pointer.
    HWND hwnd = frame->m_hWnd;
    // Graying SC_CLOSE in the system menu also clears the title bar's close-button hint.
    frame->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_FALSE(frame->GetWidget()->windowFlags() & Qt::WindowCloseButtonHint);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    // The frame is still mapped to its handle, so the grayed close command was ignored.
    ASSERT_EQ(CWnd::FromHandlePermanent(hwnd), frame);

    // GetSystemMenu(TRUE) resets the system menu, which makes SC_CLOSE enabled again.
    frame->GetSystemMenu(TRUE);   // back to the standard menu
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    // No mapping is left, so this time the close destroyed the window.
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    DeleteDestroyedWindows();
}

TEST(UpDown, ArrowKeysOfTheBuddyStepTheControl)
{
    class CSpinDialog : public CDialog {
    public:
        CSpinDialog() : CDialog(IDD_TEST_CONTROLS) {}
        BOOL OnInitDialog() override
        {
            CDialog::OnInitDialog();
            auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN));
            // With range 0 to 6 and position 5, the first VK_UP reaches 6 and the second is
            // clamped there.
            spin->SetRange(0, 6);
            spin->SetPos(5);
            return TRUE;
        }
    } dialog;
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Key(IDC_SPIN_EDIT, VK_UP)
        .Key(IDC_SPIN_EDIT, VK_UP)   // stops at the upper end
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SPIN_EDIT), "6"); })
        .Key(IDC_SPIN_EDIT, VK_DOWN)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SPIN_EDIT), "5"); })
        .Click(IDOK);
    // DoModal runs the steps registered through OnDialog once the IDD_TEST_CONTROLS dialog is up,
    // and Click(IDOK) ends it.
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

class CTestScrollView : public CScrollView {
    DECLARE_DYNCREATE(CTestScrollView)
public:
    // Only scroll geometry is checked, so nothing is drawn. DYNCREATE lets the frame build the
    // view from RUNTIME_CLASS.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CTestScrollView, CScrollView)

TEST(ScrollView, ScrollPositionMovesTheViewportOrigin)
{
    AfxTestDriver driver;
    CCreateContext context;
    // The create context makes the frame create this view class as its AFX_IDW_PANE_FIRST pane.
    context.m_pNewViewClass = RUNTIME_CLASS(CTestScrollView);
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Scrolling", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, 0,
                              &context));
    auto* view = dynamic_cast<CTestScrollView*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
    ASSERT_NE(view, nullptr);
    frame->ShowWindow(SW_SHOW);
    // Delivering the posted Qt events lets the shown frame settle before scroll sizes are set.
    QCoreApplication::sendPostedEvents();
    // In MM_TEXT a logical unit is a pixel, so scrolling to (100, 50) gives the viewport origin
    // (-100, -50).
    view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    view->ScrollToPosition(CPoint(100, 50));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(100, 50));
    CClientDC dc(view);
    // OnPrepareDC shifts the viewport origin by the negated scroll position.
    view->OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(-100, -50));

    // In MM_LOENGLISH a unit is 0.01 inch, so 1000 units are 10 inches. At 96 pixels per inch the
    // device total is 960 and the page 96, one tenth of the total.
    view->SetScrollSizes(MM_LOENGLISH, CSize(1000, 1000));
    int mode = 0;
    CSize total, page, line;
    view->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(mode, MM_LOENGLISH);
    EXPECT_EQ(total, CSize(dc.GetDeviceCaps(LOGPIXELSX) * 10, dc.GetDeviceCaps(LOGPIXELSY) * 10));
    EXPECT_EQ(page, CSize(total.cx / 10, total.cy / 10));
    // The frame is destroyed explicitly, and DeleteDestroyedWindows then disposes of it before the
    // next test.
    frame->DestroyWindow();
    DeleteDestroyedWindows();
}

}   // namespace
