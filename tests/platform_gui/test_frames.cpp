// Frames: command routing through view, document, child frame, main frame and application; menu
// item states; tool bar and status bar; prompts; accelerators; MDI menus and titles; timers and
// dropped files.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

#include "tests/platform_gui/frame_test_support.h"
#include "tests/support/driver_failures.h"
#include "tests/support/screen_test_support.h"

namespace {

using Log = std::vector<std::string>;

TEST_F(FrameTest, CommandsRouteFromTheViewToTheApplication)
{
    ASSERT_NE(NewDocument(), nullptr);
    struct Case {
        UINT id;
        Log expected;
    };
    // Each target gets its own command; a command two targets handle goes to the first on the
    // route, and one nobody handles does nothing.
    const Case cases[] = {
        {ID_TEST_VIEW_CMD, {"view"}},
        {ID_TEST_DOC_CMD, {"document"}},
        {ID_TEST_CHILD_CMD, {"child frame"}},
        {ID_TEST_FRAME_CMD, {"main frame"}},
        {ID_TEST_APP_CMD, {"application"}},
        {ID_TEST_SHARED_CMD, {"view shared"}},
        {ID_TEST_UNHANDLED, {}},
    };
    for (const Case& c : cases) {
        CommandLog().clear();
        m_driver->SendCommand(m_frame, c.id);
        EXPECT_EQ(CommandLog(), c.expected) << c.id;
    }
}

TEST_F(FrameTest, WithoutADocumentTheMainFrameAndApplicationAnswer)
{
    m_driver->SendCommand(m_frame, ID_TEST_FRAME_CMD);
    m_driver->SendCommand(m_frame, ID_TEST_SHARED_CMD);
    m_driver->SendCommand(m_frame, ID_TEST_VIEW_CMD);
    EXPECT_EQ(CommandLog(), (Log{"main frame", "application shared"}));
}

TEST_F(FrameTest, MenuItemsTakeTheirStateFromTheRoute)
{
    ASSERT_NE(NewDocument(), nullptr);
    AfxMenuItemState unhandled = m_driver->MenuItem(m_frame, ID_TEST_UNHANDLED);
    AfxMenuItemState handled = m_driver->MenuItem(m_frame, ID_TEST_APP_CMD);
    AfxMenuItemState checked = m_driver->MenuItem(m_frame, ID_TEST_CHECKED);
    AfxMenuItemState disabled = m_driver->MenuItem(m_frame, ID_TEST_DISABLED);
    ASSERT_TRUE(unhandled.found && handled.found && checked.found && disabled.found);
    EXPECT_FALSE(unhandled.enabled);
    EXPECT_TRUE(handled.enabled);
    EXPECT_TRUE(checked.checked);
    EXPECT_FALSE(disabled.enabled);
    EXPECT_EQ(handled.text, "&Application");
    // A disabled item's command does nothing, from its accelerator as from the menu.
    m_driver->SendCommand(m_frame, ID_TEST_DISABLED);
    m_driver->PressKeys(m_frame, "Shift+F2");
    EXPECT_TRUE(CommandLog().empty());
}

TEST_F(FrameTest, TheDocumentMenuFollowsTheActiveChildAndTheTitleItsDocument)
{
    EXPECT_FALSE(m_driver->MenuItem(m_frame, ID_TEST_DOC_CMD).found);   // the frame's own menu
    CString title;
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "Frame Test");

    CTestDoc* first = NewDocument();
    CTestDoc* second = NewDocument();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(m_driver->MenuItem(m_frame, ID_TEST_DOC_CMD).found);
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "Frame Test - TestDoc2");
    EXPECT_EQ(m_frame->GetActiveDocument(), second);

    m_frame->MDIActivate(ViewOf(first)->GetParentFrame());
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "Frame Test - TestDoc1");

    first->OnCloseDocument();
    EXPECT_EQ(m_frame->GetActiveDocument(), second);
    second->OnCloseDocument();
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);
    EXPECT_FALSE(m_driver->MenuItem(m_frame, ID_TEST_DOC_CMD).found);
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "Frame Test");
}

TEST_F(FrameTest, ChildFramesKeepTheirMinimumSizeAndLoseTheMaximiseBox)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    QWidget* child = ViewOf(doc)->GetParentFrame()->GetWidget();
    EXPECT_EQ(child->minimumSize(), QSize(300, 225));
    EXPECT_FALSE(child->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(child->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(FrameTest, ToolBarButtonsShowTipsAndFollowTheirCommands)
{
    QToolBar* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(m_frame->m_wndToolBar.GetCount(), 5);
    EXPECT_EQ(m_frame->m_wndToolBar.GetItemID(2), (UINT)ID_SEPARATOR);
    EXPECT_EQ(m_frame->m_wndToolBar.CommandToIndex(ID_TEST_VIEW_CMD), 3);
    QAction* view = bar->actions()[3];
    EXPECT_EQ(view->toolTip(), "View command");
    EXPECT_FALSE(view->icon().isNull());

    // Idle time: the view's command is disabled without a view, enabled with one.
    m_driver->Idle();
    EXPECT_FALSE(view->isEnabled());
    EXPECT_TRUE(bar->actions()[4]->isEnabled());   // the application's command
    ASSERT_NE(NewDocument(), nullptr);
    m_driver->Idle();
    EXPECT_TRUE(view->isEnabled());
    view->trigger();
    EXPECT_EQ(CommandLog(), (Log{"view"}));
}

TEST_F(FrameTest, StatusBarPanesAndPrompts)
{
    CStatusBar& bar = m_frame->m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 3);
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR_CLOCK), 2);
    EXPECT_EQ(bar.CommandToIndex(9999), -1);
    EXPECT_EQ(bar.GetPaneText(0), "Ready");   // the idle prompt, once the frame was made
    EXPECT_EQ(bar.GetPaneText(1), "############");

    bar.SetPaneInfo(2, 0, SBPS_NORMAL, 45);
    bar.SetPaneText(2, "12:34:56");
    UINT id = 1, style = 1;
    int width = 0;
    bar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(width, 45);
    EXPECT_EQ(bar.GetPaneText(2), "12:34:56");
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR_CLOCK), -1);
    CRect narrow, wide;
    bar.GetItemRect(2, &narrow);
    bar.SetPaneInfo(2, 0, SBPS_NORMAL, 100);
    bar.GetItemRect(2, &wide);
    EXPECT_EQ(wide.Width() - narrow.Width(), 55);

    // Pointing at a menu item shows its prompt (the string before "\n"); a closed menu, "Ready".
    m_driver->HoverMenuItem(m_frame, ID_TEST_APP_CMD);
    EXPECT_EQ(bar.GetPaneText(0), "Run the application command");
    m_frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    // The status bar is found as the main window's descendant by the framework's id.
    EXPECT_EQ(m_frame->GetDescendantWindow(AFX_IDW_STATUS_BAR), &bar);
}

// On the small screen: a prompt of any length leaves the frame as it is (its pane cuts it); a pane
// that needs more room widens the frame inside its work area, moving it to stay inside; one that
// needs more than the work area holds widens it to the work area at most.
TEST_F(FrameTest, OnTheSmallScreenTheStatusBarWidensTheFrameOnlyInsideItsWorkArea)
{
    const QRect area = screen_test::SmallScreen()->availableGeometry();
    CStatusBar& bar = m_frame->m_wndStatusBar;
    m_frame->MoveWindow(area.left() + 100, area.top() + 75, 600, 450);
    // Where the frame is once the layouts took in the change, from the pane up to the frame.
    auto place = [this] {
        for (int level = 0; level < 4; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        CRect r;
        m_frame->GetWindowRect(&r);
        return QRect(r.left, r.top, r.Width(), r.Height());
    };
    const QRect start(area.left() + 100, area.top() + 75, 600, 450);
    ASSERT_EQ(place(), start);

    bar.SetPaneText(0, CString('x', 300) + " the prompt of a command that goes on and on");
    EXPECT_EQ(place(), start);
    EXPECT_EQ(bar.GetPaneText(0).Left(3), "xxx");

    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(1, id, style, width);
    bar.SetPaneInfo(1, id, style, 680);
    const QRect wider = place();
    EXPECT_GT(wider.width(), 680);
    EXPECT_LE(wider.width(), area.width());
    EXPECT_EQ(wider.top(), start.top());
    EXPECT_EQ(wider.right(), area.right());
    EXPECT_TRUE(screen_test::InsideSmallScreen(m_frame));

    bar.SetPaneInfo(1, id, style, 1200);
    EXPECT_EQ(place().width(), area.width());
    EXPECT_TRUE(screen_test::InsideSmallScreen(m_frame));
}

TEST_F(FrameTest, ViewMenuShowsAndHidesTheBars)
{
    EXPECT_TRUE(m_driver->MenuItem(m_frame, ID_VIEW_TOOLBAR).checked);
    m_driver->SendCommand(m_frame, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(m_frame->m_wndToolBar.IsVisible());
    EXPECT_FALSE(m_driver->MenuItem(m_frame, ID_VIEW_TOOLBAR).checked);
    EXPECT_TRUE(m_driver->MenuItem(m_frame, ID_VIEW_STATUS_BAR).checked);
}

TEST_F(FrameTest, AcceleratorsSendTheirCommands)
{
    ASSERT_NE(NewDocument(), nullptr);
    m_driver->PressKeys(m_frame, "F2");
    EXPECT_EQ(CommandLog(), (Log{"view"}));
    m_driver->PressKeys(m_frame, "Ctrl+N");
    EXPECT_NE(m_frame->GetActiveDocument()->GetTitle(), "TestDoc1");   // a second document
}

TEST_F(FrameTest, MenuBarItemsRunTheirCommandsByMouseAndByKeys)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    struct Case {
        std::vector<CString> path;
        UINT id;
        const char* handler;
    };
    const Case cases[] = {
        {{"&Tests", "&View"}, ID_TEST_VIEW_CMD, "view"},
        {{"&Tests", "&Document"}, ID_TEST_DOC_CMD, "document"},   // greyed "&Disabled" has its letter too
        {{"&Tests", "&Main frame"}, ID_TEST_FRAME_CMD, "main frame"},
        {{"&Tests", "&Application"}, ID_TEST_APP_CMD, "application"},
    };
    for (AfxMenuInput input : {AfxMenuInput::Mouse, AfxMenuInput::Keys}) {
        for (const Case& c : cases) {
            CommandLog().clear();
            m_driver->ClearCommands();
            m_driver->ChooseMenu(m_frame, c.path, input);
            EXPECT_EQ(m_driver->Commands(), std::vector<UINT>{c.id}) << c.path[1];
            EXPECT_EQ(CommandLog(), Log{c.handler});
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
    // Keys go through the shortcuts as a user's do: an accelerator, then the menu bar's letters.
    CommandLog().clear();
    m_driver->KeyClick("F2, Alt+T, A");
    EXPECT_EQ(CommandLog(), (Log{"view", "application"}));

    // A letter that a greyed item shares chooses the usable one; one that two usable items share
    // moves between them, and Enter chooses.
    CommandLog().clear();
    m_driver->KeyClick("Alt+T, D");
    EXPECT_EQ(CommandLog(), (Log{"document"}));
    doc->m_nEnabledUpdates = 1;
    m_driver->KeyClick("Alt+T, D, D, D");
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->activeAction(), nullptr);
    EXPECT_EQ(open->activeAction()->text(), "&Document");
    m_driver->KeyClick("Return");
    EXPECT_EQ(CommandLog(), (Log{"document", "document"}));
}

TEST_F(FrameTest, DisabledMenuItemsRunNothing)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    DriverFailureCollector failures;
    for (AfxMenuInput input : {AfxMenuInput::Mouse, AfxMenuInput::Keys}) {
        m_driver->ChooseMenu(m_frame, {"&Tests", "&Unhandled"}, input);   // nobody handles it
        m_driver->ChooseMenu(m_frame, {"&Tests", "&Disabled"}, input);    // its update disables it
    }
    m_driver->ChooseMenu(m_frame, {"&Tests", "&Missing"});
    EXPECT_EQ(failures.messages, (std::vector<std::string>{
                                     "disabled menu item &Tests > &Unhandled", "disabled menu item &Tests > &Disabled",
                                     "disabled menu item &Tests > &Unhandled", "disabled menu item &Tests > &Disabled",
                                     "no menu item &Tests > &Missing"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Enabled when its pop-up opened, disabled by the time its command comes: it does not run.
    failures.messages.clear();
    doc->m_nEnabledUpdates = 1;
    m_driver->ChooseMenu(m_frame, {"&Tests", "&Disabled"});
    EXPECT_TRUE(failures.messages.empty());
    EXPECT_TRUE(CommandLog().empty());
    EXPECT_TRUE(m_driver->Commands().empty());
}

TEST_F(FrameTest, TimersOfFrameAndViewFireOnTheFakeClock)
{
    CTestView* view = ViewOf(NewDocument());
    ASSERT_NE(view, nullptr);
    view->SetTimer(1, 60000);
    m_driver->AdvanceClock(60000);
    Log log = CommandLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "frame timer 3"), 120);
    EXPECT_EQ(std::count(log.begin(), log.end(), "view timer 1"), 1);
    view->KillTimer(1);
    CommandLog().clear();
    m_driver->AdvanceClock(60000);
    EXPECT_EQ(std::count(CommandLog().begin(), CommandLog().end(), "view timer 1"), 0);
}

TEST_F(FrameTest, DroppedFilesOpenAsDocuments)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->m_text = "dropped";
    ASSERT_TRUE(doc->OnSaveDocument(TempPath("a.tst")));
    doc->OnCloseDocument();

    m_frame->DragAcceptFiles(TRUE);
    m_driver->DropFiles(m_frame, {TempPath("a.tst")});
    auto* opened = dynamic_cast<CTestDoc*>(m_frame->GetActiveDocument());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->m_text, "dropped");
    EXPECT_EQ(opened->GetPathName(), TempPath("a.tst"));
}

}   // namespace
