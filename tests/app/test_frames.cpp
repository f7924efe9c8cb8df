// The main frame and the child frame: menus, tool bar, status-bar panes and clock, the prompts,
// the About box and the help commands, and the resources they are built from.
#include "tests/support/app_test_support.h"

#include <QPixmap>

#include <set>

#include "afx/CTime.h"
#include "app/CChildFrame.h"
#include "core/VBase.h"
#include "res/ui/KiroResourceIds.h"
#include "win/win.h"

using namespace app_test;

namespace {

class MainFrameTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }
    CStatusBar& Bar() { return Frame()->GetStatusBar(); }
};

// With five panes in all, the selection-count indicator sits at index 3, and an id the bar does
// not hold gives -1 rather than an index.
TEST_F(MainFrameTest, StatusBarHasTheMessagePaneAndFourPanesOfItsOwn)
{
    EXPECT_EQ(CMainFrame::GetPaneIndex(ID_INDICATOR_SELCOUNT), 3);
    EXPECT_EQ(CMainFrame::GetPaneIndex(59144), -1);
    // Stops the test here so the loop below never reads panes of a bar of the wrong size.
    ASSERT_EQ(Bar().GetCount(), 5);
    struct Pane {
        UINT indicator;
        int width;
    };
    // The widths are minimums: each pane is checked to be at least this wide, so a wider layout
    // still passes.
    const Pane panes[] = {{ID_INDICATOR_NAME, 100}, {ID_INDICATOR_REC, 40}, {ID_INDICATOR_SELCOUNT, 70},
                          {ID_INDICATOR_CLOCK, 45}};
    for (const Pane& p : panes) {
        int index = CMainFrame::GetPaneIndex(p.indicator);
        // The outputs start at values GetPaneInfo must overwrite, so the checks below prove that
        // the call wrote each of them.
        UINT id = 1, style = 1;
        int width = 0;
        Bar().GetPaneInfo(index, id, style, width);
        EXPECT_EQ(id, 0u) << p.indicator;   // the framework's updates leave the pane alone
        EXPECT_EQ(style, (UINT)SBPS_NORMAL) << p.indicator;
        EXPECT_GE(width, p.width) << p.indicator;
        // A pane starts with a single space as its text.
        EXPECT_EQ(Bar().GetPaneText(index), " ") << p.indicator;
    }
}

TEST_F(MainFrameTest, ClockPaneShowsTheTimeOnEveryTick)
{
    int clock = CMainFrame::GetPaneIndex(ID_INDICATOR_CLOCK);
    // Advancing the driver's clock lets the frame's timer fire. The pane is then compared with the
    // current time in the same %H:%M:%S form, so both readings must fall in the same second.
    m_driver->AdvanceClock(500);
    EXPECT_EQ(Bar().GetPaneText(clock), CTime::GetCurrentTime().Format("%H:%M:%S"));
    // A second, much longer advance checks that the pane keeps being rewritten, not only on the
    // first tick.
    m_driver->AdvanceClock(61000);
    EXPECT_EQ(Bar().GetPaneText(clock), CTime::GetCurrentTime().Format("%H:%M:%S"));
}

TEST_F(MainFrameTest, NamePaneShowsTheRecordsName)
{
    VBaseName option;
    option.SetName("Race season");
    // The name pane takes its text from the name of the VBaseName passed in.
    Frame()->SetNamePane(&option);
    EXPECT_EQ(Bar().GetPaneText(CMainFrame::GetPaneIndex(ID_INDICATOR_NAME)), "Race season");
}

TEST_F(MainFrameTest, PromptsOfTheDynamicItemsAndOfTheCommands)
{
    struct Case {
        UINT id;
        const char* prompt;
    };
    // The cases probe the two ends of two id ranges that share one prompt each. They also probe
    // 1044, just after the first range, whose prompt is empty, and two fixed commands whose
    // prompts come from their strings.
    const Case cases[] = {
        {1024, "Create and view the report"}, {1043, "Create and view the report"},
        {1044, ""},                           {1046, "Edit a training entry"},
        {1065, "Edit a training entry"},      {ID_VIEW_NEXT_MONTH, "View next month"},
        {ID_OPTIONS_GENERAL, "Set general options in the database."},
    };
    for (const Case& c : cases) {
        CString prompt;
        Frame()->GetMessageString(c.id, prompt);
        EXPECT_EQ(prompt, c.prompt) << c.id;
    }
}

TEST_F(MainFrameTest, MainMenuWithoutDatabase)
{
    // MenuTexts lists the popup that holds the given command, in order. Its empty strings are the
    // separators.
    std::vector<CString> file = m_driver->MenuTexts(Frame(), ID_FILE_NEW);
    const std::vector<CString> expected = {"&New\tCtrl+N", "&Open...\tCtrl+O", "", "P&rint Setup...",
                                           "&Application options...", "", "Recent &File", "", "E&xit"};
    EXPECT_EQ(file, expected);
    EXPECT_EQ(m_driver->MenuTexts(Frame(), ID_VIEW_TOOLBAR), (std::vector<CString>{"&Toolbar", "&Status Bar"}));
    EXPECT_EQ(m_driver->MenuTexts(Frame(), ID_APP_ABOUT), (std::vector<CString>{"&Help Topics", "", "&About Kiro..."}));

    for (UINT id : {(UINT)ID_FILE_NEW, (UINT)ID_FILE_OPEN, (UINT)ID_FILE_PRINT_SETUP, (UINT)ID_APP_EXIT,
                    (UINT)ID_HELP_FINDER, (UINT)ID_APP_ABOUT})
        EXPECT_TRUE(m_driver->MenuItem(Frame(), id).enabled) << id;
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_APP_OPTIONS).enabled);
    // With no recent files the recent-file item is still found but disabled.
    AfxMenuItemState recent = m_driver->MenuItem(Frame(), ID_FILE_MRU_FILE1);
    EXPECT_TRUE(recent.found);
    EXPECT_FALSE(recent.enabled);
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_VIEW_TOOLBAR).checked);
}

TEST_F(MainFrameTest, RecentFilesFillTheirPopup)
{
    // Adding one path fills the first slot, so the item becomes enabled and its text gets the "&1
    // " prefix.
    m_app->AddToRecentFileList("/data/2019.kro");
    AfxMenuItemState recent = m_driver->MenuItem(Frame(), ID_FILE_MRU_FILE1);
    EXPECT_TRUE(recent.enabled);
    EXPECT_EQ(recent.text, "&1 /data/2019.kro");
}

TEST_F(MainFrameTest, ToolBarButtonsInOrder)
{
    CToolBar& bar = Frame()->GetToolBar();
    // A 0 marks a separator. The resource tests below likewise treat zero toolbar entries as
    // non-buttons.
    const UINT expected[] = {
        ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0, ID_DATA_TRAINING_ENTRIES, ID_MANAGE_GOALS,
        ID_MANAGE_REPORT_TEMPLATES, ID_DATA_MAINT_ENTRIES, ID_DATA_MAINT_SCHEDULING, ID_DATA_FITNESS, ID_DATA_EVENTS,
        ID_DATA_GENERAL_NOTES, ID_DATA_ACCOUNT_RECORDS, 0, ID_DATA_SELECT_ENTRIES, 0, ID_MANAGE_OBJECTS,
        ID_MANAGE_COMPUTERS, ID_MANAGE_WHEELS, ID_MANAGE_TIRES, ID_MANAGE_EQUIPMENT, 0, ID_VIEW_PREVIOUS_MONTH,
        ID_VIEW_NEXT_MONTH, ID_VIEW_PREVIOUS_BOOKMARK, ID_VIEW_NEXT_BOOKMARK, ID_VIEW_TOGGLE_BOOKMARK,
        ID_VIEW_CLEAR_BOOKMARKS, 0, ID_APP_ABOUT,
    };
    // Stops before the loop so it never reads past the end of expected when the bar holds more
    // items.
    ASSERT_EQ(bar.GetCount(), (int)std::size(expected));
    for (int i = 0; i < bar.GetCount(); ++i)
        EXPECT_EQ(bar.GetItemID(i), expected[i]) << i;
}

TEST_F(MainFrameTest, AboutBoxShowsVersionReleaseAndYear)
{
    // Each OnDialog queues a script for one run of the About box: the first checks the texts and
    // closes with OK, the second only closes it. The two menu choices below consume them in turn.
    m_driver->OnDialog(IDD_ABOUTBOX)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "About Kirovane");
            EXPECT_EQ(v.Text(IDC_ABOUT_VERSION), "Kirovane version 4.10.5");
            EXPECT_EQ(v.Text(IDC_ABOUT_RELEASED), "Released 21. June 2018");
            EXPECT_EQ(v.Text(IDC_ABOUT_COPYRIGHT), "Copyright (C) 2018");
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_ABOUTBOX).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Help", "&About Kiro..."});
    // The second choice goes through the keyboard path of the menu, so both inputs must reach the
    // same command. DialogsRun then lists both boxes.
    m_driver->ChooseMenu(Frame(), {"&Help", "&About Kiro..."}, AfxMenuInput::Keys);
    EXPECT_EQ(m_driver->DialogsRun(), (std::vector<UINT>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
}

TEST_F(MainFrameTest, HelpCommandsAskForTheirTopics)
{
    m_driver->SendCommand(Frame(), ID_HELP_FINDER);
    m_driver->SendCommand(Frame(), ID_HELP_HOWTO);
    // Each help command must give exactly one call with HELP_CONTEXT and its topic number, in the
    // order the commands were sent.
    const std::vector<std::pair<DWORD_PTR, UINT>> expected = {{0x20080, HELP_CONTEXT}, {5, HELP_CONTEXT}};
    EXPECT_EQ(m_driver->HelpCalls(), expected);
}

TEST_F(MainFrameTest, DatabaseWindowHasTheDatabaseMenuAndNoMaximiseBox)
{
    // NewEmptyDatabase leaves the new database window as the active MDI child.
    NewEmptyDatabase();
    CMDIChildWnd* child = Frame()->MDIGetActive();
    // Stops before the style checks when the active child is not a CChildFrame.
    ASSERT_NE(dynamic_cast<CChildFrame*>(child), nullptr);
    EXPECT_EQ(child->GetStyle() & WS_MAXIMIZEBOX, 0u);
    // Asks for 100 by 80. The window must still end at least kMinWidth by kMinHeight, so the
    // frame's minimum size holds against a direct move.
    child->MoveWindow(0, 0, 100, 80);
    CRect r;
    child->GetWindowRect(&r);
    EXPECT_GE(r.Width(), CChildFrame::kMinWidth);
    EXPECT_GE(r.Height(), CChildFrame::kMinHeight);

    // Commands of later parts of the program are there, and disabled until they are wired.
    for (UINT id : {(UINT)ID_REPORT_STATISTIC, (UINT)ID_TOOLS_PATHFINDER}) {
        AfxMenuItemState item = m_driver->MenuItem(Frame(), id);
        EXPECT_TRUE(item.found) << id;
        EXPECT_FALSE(item.enabled) << id;
    }
    // About stays enabled while a database window is active, unlike the unwired commands above.
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_APP_ABOUT).enabled);
}

// ---- the resources

std::set<UINT> MenuCommands(UINT menuId)
{
    std::set<UINT> ids;
    const AfxMenuResource* menu = AfxFindMenuResource(menuId);
    // The loop condition tests menu first, so an id with no menu resource yields an empty set
    // rather than a null dereference.
    for (int i = 0; menu && i < menu->count; ++i)
        if (menu->items[i].id)
            ids.insert(menu->items[i].id);
    return ids;
}

// AppTest is used as is, without Start(), because these tests only read resources.
class ProgramResourceTest : public AppTest {};

TEST_F(ProgramResourceTest, DatabaseMenuHoldsEveryCommandOfTheDatabase)
{
    // Only membership is checked, so the database menu may hold more commands than are listed
    // here.
    std::set<UINT> database = MenuCommands(IDR_KIROTYPE);
    // the 62 report commands
    const UINT reports[] = {
        32782, 32900, 32901, 32902, 32784, 32903, 32904, 32905, 32924, 32785, 32906, 32907, 32908,
        32925, 32786, 32909, 32910, 32911, 32926, 32787, 32788, 32790, 32793, 32794, 32795, 32796,
        32797, 32798, 32799, 32887, 32853, 32852, 32847, 32792, 32949, 32921, 32973, 32802, 32803,
        32804, 32805, 32945, 32806, 32807, 32932, 32934, 32808, 32941, 32809, 32810, 32831, 32811,
        32812, 32813, 32814, 32815, 32833, 32948, 32919, 32933, 32940, 32942,
    };
    // Guards the table's length, so an entry dropped from it shows up as a failure.
    EXPECT_EQ(std::size(reports), 62u);
    // the database's own commands, the calendar's and the framework's
    const UINT others[] = {
        32773, 32931, 32774, 32775, 32776, 32777, 32778, 32779, 32780, 32781, 32829, 32830, 32832, 32850,
        32947, 32892, 32965, 32818, 32817, 32819, 32820, 32821, 32822, 32823, 32827, 32871, 32872, 32873,
        32874, 32930, 32878, 32876, 32939, 32912, 32875, 32899, 32828, 32882, 32848, 32849, 32816, 32824,
        32825, 32826, 32877, 32883, 32946, 32913, 32938, 32975, 32834, 32835, 32836, 32841, 32842, 32844,
        32845, 32846, 32935, 32964, 32922, 32886, 57600, 57601, 57602, 57603, 57604, 57606, 57607, 57609,
        57616, 57664, 57665, 57667, 59392, 59393,
    };
    // A set holds each id once, so count gives 0 or 1.
    for (UINT id : reports)
        EXPECT_TRUE(database.count(id)) << id;
    for (UINT id : others)
        EXPECT_TRUE(database.count(id)) << id;
}

TEST_F(ProgramResourceTest, EveryCommandHasAPromptAndEveryButtonATooltip)
{
    std::set<UINT> commands = MenuCommands(IDR_MAINFRAME);
    // merge moves the ids of the database menu into commands, and an id on both menus is kept
    // once.
    commands.merge(MenuCommands(IDR_KIROTYPE));
    for (UINT id : commands) {
        CString prompt;
        // The string must load and be non-empty for every command on either menu.
        EXPECT_TRUE(prompt.LoadString(id) && !prompt.IsEmpty()) << id;
    }
    const AfxToolBarResource* bar = AfxFindToolBarResource(IDR_MAINFRAME);
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count; ++i) {
        // Zero entries are separators and have no string to check.
        if (!bar->commands[i])
            continue;
        CString prompt;
        prompt.LoadString(bar->commands[i]);
        // The string must contain a newline at a position above 0, so a prompt precedes the
        // tooltip part after it. Each button's command must also be on one of the menus.
        EXPECT_GT(prompt.Find('\n'), 0) << bar->commands[i];
        EXPECT_TRUE(commands.count(bar->commands[i])) << bar->commands[i];
    }
}

TEST_F(ProgramResourceTest, AcceleratorsGoToMenuCommandsOrTheCalendarKeys)
{
    std::set<UINT> database = MenuCommands(IDR_KIROTYPE);
    // Accelerators may also target these calendar commands, besides the commands of the database
    // menu.
    const std::set<UINT> calendarKeys = {ID_VIEW_START_DATE, ID_VIEW_DAY_BACK, ID_VIEW_WEEK_BACK, ID_VIEW_DAY_FORWARD,
                                         ID_VIEW_WEEK_FORWARD};
    const AfxAccelResource* accelerators = AfxFindAccelResource(IDR_MAINFRAME);
    ASSERT_NE(accelerators, nullptr);
    // Keys are pairs of modifier flags and key code, so the same key with other flags counts as a
    // different key. insert returns false in .second on a repeat, which catches a key bound twice.
    std::set<std::pair<BYTE, WORD>> keys;
    for (int i = 0; i < accelerators->count; ++i) {
        const AfxAccel& a = accelerators->items[i];
        EXPECT_TRUE(database.count(a.cmd) || calendarKeys.count(a.cmd)) << a.cmd;
        EXPECT_TRUE(keys.insert({a.fVirt, a.key}).second) << "key given twice: " << a.key;
    }
}

TEST_F(ProgramResourceTest, PicturesAreThereForEveryButtonAndMenuImage)
{
    const AfxToolBarResource* bar = AfxFindToolBarResource(IDR_MAINFRAME);
    ASSERT_NE(bar, nullptr);
    int buttons = 0;
    // Only non-zero commands are counted, since separators take no picture in the strip.
    for (int i = 0; i < bar->count; ++i)
        buttons += bar->commands[i] != 0;
    // Each button picture is 16 wide and 15 high, so the strip is buttons times 16 wide. With the
    // 26 buttons listed in ToolBarButtonsInOrder that would be 416.
    EXPECT_EQ(AfxLoadImage(IDB_MAIN_TOOLBAR).width(), buttons * 16);
    EXPECT_EQ(AfxLoadImage(IDB_MAIN_TOOLBAR).height(), 15);
    // The menu-image strip holds 14 pictures of 16 pixels, 224 in all.
    EXPECT_EQ(AfxLoadImage(IDB_MENU_IMAGES).width(), 14 * 16);
    EXPECT_TRUE(AfxHasImage(IDR_MAINFRAME));
    EXPECT_TRUE(AfxHasImage(IDR_KIROTYPE));
}

}   // namespace
