// The application object: start-up and exit with the profile, the single-instance lock, the
// data files and the command line, and the services the program calls through it.
#include "tests/support/app_test_support.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "afx/afx_clock.h"
#include "app/OptionsIds.h"
#include "core/VFileDataList.h"
#include "entryedit/EntryEditIds.h"
#include "manage/diary/AccountIds.h"
#include "manage/diary/FeelingIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "tests/support/screen_test_support.h"
#include "win/win.h"

using namespace app_test;

namespace {

// Each test drives the application through helpers inherited from AppTest: Start, Exit, NewApp,
// SetProfile, Profile and the scripted m_driver that answers dialogs and message boxes.
class ApplicationTest : public AppTest {};

// A window's place as the profile stores it: left, top, width and height.
std::string PlaceText(CWnd* window)
{
    // For example, a frame at left 100 and top 50, sized 800 by 600, gives "100,50,800,600". That
    // is the same text the tests store under "Position", so a stored place and a shown place
    // compare as plain strings.
    CRect r;
    window->GetWindowRect(&r);
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.Width()) + "," +
           std::to_string(r.Height());
}

// Reads the whole file as raw bytes in binary mode, so a comparison catches any rewrite, even one
// that only changes line endings. A file that cannot be opened yields an empty string.
std::string FileText(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// No entry gives 4 and 1 stays 1. A stored 0 or -3 becomes 2, while 9 and 16 are kept and 40 is
// cut to 16.
TEST_F(ApplicationTest, RecentFileListSizeComesFromTheProfileWithinItsBounds)
{
    struct Case {
        const char* stored;   // null: not in the profile
        int size;
    };
    const Case cases[] = {{nullptr, 4}, {"0", 2}, {"-3", 2}, {"1", 1}, {"9", 9}, {"16", 16}, {"40", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // The absent case must come first. No case removes the key, so every later start reads the
        // value the previous case left.
        if (c.stored)
            SetProfile("Kiro", "MRUSize", c.stored);
        ASSERT_TRUE(Start());
        ASSERT_NE(m_app->m_pRecentFileList, nullptr);
        EXPECT_EQ(m_app->m_pRecentFileList->GetSize(), c.size);
        // Exit and NewApp give each case a fresh application object, which reads the profile again
        // on its next Start.
        Exit();
        NewApp();
    }
}

TEST_F(ApplicationTest, StartShowsTheMainFrameWithTheDatabaseTemplate)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsWindowVisible());
    CString title;
    Frame()->GetWindowText(title);
    EXPECT_EQ(title, "Kirovane 32");
    // The database template is the first one registered, so the first position in the template
    // list reaches it.
    POSITION pos = m_app->GetFirstDocTemplatePosition();
    CDocTemplate* databaseTemplate = m_app->GetNextDocTemplate(pos);
    ASSERT_NE(databaseTemplate, nullptr);
    CString extension;
    databaseTemplate->GetDocString(extension, CDocTemplate::filterExt);
    EXPECT_EQ(extension, ".kro");
    // KiroApp(), through which the program reaches its services, must be this very application
    // object seen through its CKiroServices base.
    EXPECT_EQ(&KiroApp(), static_cast<CKiroServices*>(m_app.get()));
}

TEST_F(ApplicationTest, SecondCopyIsRefusedWithoutTouchingTheProfile)
{
    // Holding the named lock here stands for a copy that is already running when Start is called.
    CSingleInstanceLock firstCopy("Kiro_SIMutex");
    ASSERT_TRUE(firstCopy.Lock(0));
    SetProfile("Kiro", "MRUSize", 3);
    // The profile's bytes are taken before Start, so the final comparison shows the refused start
    // wrote nothing to it.
    std::string before = FileText(Path("profile.ini"));

    // The driver is told which message box to expect before Start. It then records the box, whose
    // text and MB_OK type are checked below.
    m_driver->OnMessageBox("Kirovane is already running");
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    Exit();

    ASSERT_EQ(m_driver->MessageBoxes().size(), 1u);
    EXPECT_EQ(m_driver->MessageBoxes()[0].text, "Kirovane is already running");
    EXPECT_EQ(m_driver->MessageBoxes()[0].type, (UINT)MB_OK);
    EXPECT_EQ(FileText(Path("profile.ini")), before);
}

TEST_F(ApplicationTest, ExitReleasesTheLockForTheNextStart)
{
    ASSERT_TRUE(Start());
    CSingleInstanceLock other("Kiro_SIMutex");
    // While the application runs, the lock cannot be taken. After Exit the same object gets it,
    // which shows that Exit released it.
    EXPECT_FALSE(other.Lock(0));
    Exit();
    EXPECT_TRUE(other.Lock(0));
}

TEST_F(ApplicationTest, StoredPositionPlacesTheWindowAndIsNotRewrittenWithoutAMove)
{
    SetProfile("Kiro", "Position", "100,50,800,600");
    ASSERT_TRUE(Start());
    CRect r;
    Frame()->GetWindowRect(&r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.Width(), 800);
    EXPECT_EQ(r.Height(), 600);
    Exit();
    // The window was not moved, so the stored text comes back character for character.
    EXPECT_EQ(Profile("Kiro", "Position"), "100,50,800,600");
}

TEST_F(ApplicationTest, ExitWritesThePositionAfterTheUserMovedTheWindow)
{
    SetProfile("Kiro", "Position", "100,50,800,600");
    ASSERT_TRUE(Start());
    Frame()->MoveWindow(120, 70, 640, 480);
    Exit();
    EXPECT_EQ(Profile("Kiro", "Position"), "120,70,640,480");
}

TEST_F(ApplicationTest, WithoutSavePositionTheStoredPlaceIsIgnoredButTheExitStillWrites)
{
    SetProfile("Kiro", "SavePosition", 0);
    SetProfile("Kiro", "Position", "100,50,800,600");
    ASSERT_TRUE(Start());
    CRect r;
    Frame()->GetWindowRect(&r);
    EXPECT_NE(r.TopLeft(), CPoint(100, 50));
    Exit();
    // SavePosition 0 stops the stored place from being applied at start, but it does not stop the
    // write at exit.
    EXPECT_EQ(Profile("Kiro", "Position"), "100,50,800,600");   // not moved: nothing written

    // The second run keeps SavePosition 0 and moves the window. This shows that a moved window's
    // place is written even with the option off.
    NewApp();
    ASSERT_TRUE(Start());
    Frame()->MoveWindow(30, 40, 500, 400);
    Exit();
    EXPECT_EQ(Profile("Kiro", "Position"), "30,40,500,400");
}

TEST_F(ApplicationTest, DamagedPositionLeavesTheWindowWhereItIs)
{
    SetProfile("Kiro", "Position", "100,50");
    ASSERT_TRUE(Start());
    CRect r;
    Frame()->GetWindowRect(&r);
    // "100,50" has two of the four numbers, so the window is not placed at 100,50.
    EXPECT_NE(r.TopLeft(), CPoint(100, 50));
}

// A place stored while another screen was there (a larger monitor, one since unplugged) shows
// inside the work area of the nearest screen, no larger than it; a place that fits a screen, the
// small one beside the desktop too, is kept exactly. The stored place stays until the user moves
// the window. (The desktop is 1920 x 1080; the small screen, 800 x 600, lies beside it at x = 1920.)
TEST_F(ApplicationTest, AStoredPositionShowsInsideAWorkAreaAndOneThatFitsIsKept)
{
    struct Case {
        const char* stored;
        const char* shown;
        const char* screen;
    };
    // Take "1500,700,800,600": its right edge 2300 passes 1920 and its bottom 1300 passes 1080. It
    // moves left by 380 to 1120 and up by 220 to 480, keeping its size. "1400,20,1000,1330" is cut
    // to the desktop's height of 1080 at top 0, and its right edge 2400 is pulled back to 1920,
    // giving left 920. "3000,1500,1000,700" is nearest the small screen, so it shrinks to 800 by
    // 600 at that screen's corner, 1920,0.
    const Case cases[] = {
        {"100,50,800,600", "100,50,800,600", "desktop"},
        {"1950,30,700,500", "1950,30,700,500", "small"},
        {"1500,700,800,600", "1120,480,800,600", "desktop"},      // partly off the desktop
        {"1400,20,1000,1330", "920,0,1000,1080", "desktop"},      // from a 2560 x 1440 monitor
        {"2500,200,600,300", "2120,200,600,300", "small"},        // partly off the small screen
        {"3000,1500,1000,700", "1920,0,800,600", "small"},        // off every screen, nearest the small one
        {"-1700,100,1600,900", "0,100,1600,900", "desktop"},      // on a screen left of the desktop, gone
        {"300,-1200,800,600", "300,0,800,600", "desktop"},        // on a screen above it, gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetProfile("Kiro", "Position", c.stored);
        ASSERT_TRUE(Start());
        EXPECT_EQ(PlaceText(Frame()), c.shown);
        // The screen's name shows which screen the window landed on, not just that its rectangle
        // fits.
        EXPECT_EQ(Frame()->GetWidget()->screen()->name().toStdString(), c.screen);
        Exit();
        // The corrected place is only shown, never stored: the profile keeps the stored text
        // because the user did not move the window.
        EXPECT_EQ(Profile("Kiro", "Position"), c.stored);
        NewApp();
    }
}

// On the small screen the main window keeps its place and size through the menus and the windows
// they open: the prompt of the item the user points at (the objects manager's is a long one)
// neither widens it nor pushes it past the screen's edge, and the windows open on its screen.
TEST_F(ApplicationTest, OnTheSmallScreenTheMainWindowStaysInsideItThroughTheMenusAndTheirWindows)
{
    // This place lies wholly on the small screen, 1920 to 2720 across and 0 to 600 down: its right
    // edge is 2620 and its bottom 525.
    SetProfile("Kiro", "Position", "2020,75,600,450");
    StartWithEmptyDatabase();
    const std::string start = "2020,75,600,450";
    ASSERT_EQ(PlaceText(Frame()), start);
    // The layouts take in a new prompt as the event loop would, from the pane up to the frame.
    auto settled = [this] {
        // A layout request handled at one level can post another for its parent. So the posted
        // layout events are delivered four times over rather than once.
        for (int level = 0; level < 4; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return PlaceText(Frame());
    };
    struct Window {
        std::vector<const char*> menu;
        UINT dialog;
    };
    const Window windows[] = {
        {{"&Data entries", "&Training entries..."}, IDD_ENTRY_MANAGER},
        {{"&Data entries", "&Account records..."}, IDD_ACCOUNTS},
        {{"&Manage", "&Objects..."}, IDD_OBJECTS},
        {{"&Manage", "Daily feeling descriptions..."}, IDD_FEELING_DESCRIPTIONS},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.menu.back());
        // Each window is reached through its menu twice, once with the mouse and once with the
        // keys.
        for (AfxMenuInput input : {AfxMenuInput::Mouse, AfxMenuInput::Keys}) {
            // The script is set up before the menu is chosen, so its checks run while the dialog
            // is open. It first confirms the main window has not moved, then closes the dialog
            // with Escape.
            m_driver->OnDialog(w.dialog)
                .Do([&](AfxDialogView& v) {
                    EXPECT_TRUE(screen_test::InsideSmallScreen(v.Window()));
                    EXPECT_EQ(settled(), start);
                })
                .Escape();
            m_driver->ChooseMenu(Frame(), std::vector<CString>(w.menu.begin(), w.menu.end()), input);
            EXPECT_EQ(settled(), start);
        }
    }
    // Every item of every menu pointed at with the arrow keys shows its prompt.
    auto* bar = qobject_cast<QMenuBar*>(static_cast<QMainWindow*>(Frame()->GetWidget())->menuWidget());
    ASSERT_NE(bar, nullptr);
    for (QAction* menu : bar->actions()) {
        const QString title = menu->menu()->title();
        SCOPED_TRACE(title.toStdString());
        // The mnemonic is the character after '&' in the menu title; for example, "&Manage" gives
        // "Alt+M".
        m_driver->KeyClick(("Alt+" + QString(title[title.indexOf('&') + 1])).toUtf8().constData());
        ASSERT_EQ(QApplication::activePopupWidget(), menu->menu());
        // Each item is checked before Down moves to the next one. The first move found ends that
        // menu's loop, so a fault is reported once per menu with the item's index.
        for (int item = 0; item < (int)menu->menu()->actions().size(); ++item) {
            const std::string place = settled();
            if (place != start) {
                ADD_FAILURE() << "at item " << item << " the main window moved to " << place;
                break;
            }
            m_driver->KeyClick("Down");
        }
        // Two Escapes are sent, and afterwards no pop-up may remain active before the next menu is
        // opened.
        m_driver->KeyClick("Escape");
        m_driver->KeyClick("Escape");
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_TRUE(screen_test::InsideSmallScreen(Frame()));
}

TEST_F(ApplicationTest, EveryCommandLineArgumentIsOneDatabase)
{
    // The path with a space stays one argument, and the empty argument opens nothing, so only two
    // databases open.
    ASSERT_TRUE(Start({"/data/my logs/2019.kro", "", "/data/other.kro"}));
    ASSERT_EQ(m_app->m_opened.size(), 2u);
    EXPECT_EQ(m_app->m_opened[0], "/data/my logs/2019.kro");
    EXPECT_EQ(m_app->m_opened[1], "/data/other.kro");
}

TEST_F(ApplicationTest, TheMostRecentDatabaseOpensOnlyWhenAskedAndNoneIsGiven)
{
    // The most recent entry alone does not open anything: the first start leaves the opened list
    // empty.
    SetProfile("Recent File List", "File1", "/data/last.kro");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_app->m_opened.empty());
    Exit();

    SetProfile("Kiro", "LoadLastDatabased", 1);
    NewApp();
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_app->m_opened.size(), 1u);
    EXPECT_EQ(m_app->m_opened[0], "/data/last.kro");
    Exit();

    // The LoadLastDatabased entry is still set from the run before, yet the database on the
    // command line opens in place of the most recent one.
    NewApp();
    ASSERT_TRUE(Start({"/data/given.kro"}));
    ASSERT_EQ(m_app->m_opened.size(), 1u);
    EXPECT_EQ(m_app->m_opened[0], "/data/given.kro");
}

TEST_F(ApplicationTest, ExitSavesTheRecentFileList)
{
    ASSERT_TRUE(Start());
    m_app->AddToRecentFileList("/data/first.kro");
    m_app->AddToRecentFileList("/data/second.kro");
    Exit();
    // The list keeps the newest first: "second.kro", added last, is stored as File1.
    EXPECT_EQ(Profile("Recent File List", "File1"), "/data/second.kro");
    EXPECT_EQ(Profile("Recent File List", "File2"), "/data/first.kro");
}

TEST_F(ApplicationTest, DataFilesComeFromTheDataDirectoryOfTheProfile)
{
    // Without a DataDirectory entry, the files written here under "data" are the ones read. A
    // hrms.dat with only a "#" line does not count as a valid list.
    WriteFile("data/ihd.dat", "1;Hub;3;0.75;1.0;1.333\n");
    WriteFile("data/hrms.dat", "# none\n");
    std::filesystem::create_directories(m_folder + "/other");
    WriteFile("other/ihd.dat", "7;Other hub;2;1.0;1.5\n8;Second;1;1.0\n");
    WriteFile("other/hrms.dat", "5;Monitor;m.dll;M;;100\n");

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetHubList()->GetLineCount(), 1);
    EXPECT_FALSE(m_app->GetMonitorList()->IsValid());
    Exit();

    // The new DataDirectory takes effect at the next start, where the lists are reached through
    // the global accessors instead.
    SetProfile("Kiro", "DataDirectory", Path("other"));
    NewApp();
    ASSERT_TRUE(Start());
    EXPECT_EQ(KiroGetHubList().GetLineCount(), 2);
    // Fields count from 0 after the id, so in "5;Monitor;m.dll;..." field 2 is "m.dll".
    EXPECT_EQ(KiroGetMonitorModelList().GetFieldByID(5, 2), "m.dll");
}

// The shipped "hrms.dat" names each plug-in with the version the plug-in reports.
TEST_F(ApplicationTest, ShippedMonitorListNamesTheFivePlugins)
{
    VFileDataList models;
    models.Load(KIRO_BUILD_DIR "/bin/data/hrms.dat");
    ASSERT_TRUE(models.IsValid());
    struct Model {
        int id;
        const char* plugin;
        int version;
    };
    // Each model's line is found by its id: field 2 must be the plug-in's file name, field 3 must
    // not be empty, and field 5 must be the version.
    const Model expected[] = {{999, "hrxgeneric.dll", 100}, {10, "hrxsXtrPlus.dll", 100}, {1, "hrxs710.dll", 200},
                              {3, "hrxs810.dll", 100},      {2, "hrxs725.dll", 100}};
    EXPECT_EQ(models.GetLineCount(), 5);
    for (const Model& m : expected) {
        SCOPED_TRACE(m.id);
        EXPECT_EQ(models.GetFieldByID(m.id, 2), m.plugin);
        EXPECT_FALSE(models.GetFieldByID(m.id, 3).IsEmpty());
        EXPECT_EQ(models.GetIntByID(m.id, 5), m.version);
    }

    VFileDataList hubs;
    hubs.Load(KIRO_BUILD_DIR "/bin/data/ihd.dat");
    ASSERT_TRUE(hubs.IsValid());
    for (int i = 0; i < hubs.GetLineCount(); ++i) {
        // Field 2 holds the gear count, and each ratio follows from field 3 on. The line must have
        // a field at 2 + gears and none at 3 + gears. For "1;Hub;3;0.75;1.0;1.333", gears is 3,
        // field 5 is "1.333" and field 6 is empty.
        int gears = hubs.GetIntAt(i, 2);
        EXPECT_GT(gears, 0);
        EXPECT_FALSE(hubs.GetFieldAt(i, 2 + gears).IsEmpty()) << hubs.GetFieldAt(i, 1);
        EXPECT_TRUE(hubs.GetFieldAt(i, 3 + gears).IsEmpty()) << hubs.GetFieldAt(i, 1);
    }
}

TEST_F(ApplicationTest, ProfileListElementsWrapAroundTheirCount)
{
    struct Case {
        const char* value;
        int index;
        int result;
    };
    // The index wraps over the element count: "10,20,30" at 4 reads index 1, giving 20. "1,2,"
    // counts 2 elements, so 2 wraps to 0, giving 1. An empty value gives the default -5, "x7"
    // reads as 0, "12abc" gives its leading 12, and a lone comma gives 0 rather than the default.
    const Case cases[] = {
        {"10,20,30", 4, 20}, {"10,20,30", 2, 30}, {"1,2,", 2, 1}, {"7,8,9", 2, 9},
        {"", 3, -5},         {"5,x7,9", 1, 0},    {"12abc", 0, 12}, {",", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " @ " + std::to_string(c.index));
        SetProfile("Options", "GroupReportHdrColor", c.value);
        EXPECT_EQ(m_app->GetProfileListInt("Options", "GroupReportHdrColor", c.index, -5), c.result);
    }
}

TEST_F(ApplicationTest, IsDirectoryOnlyForExistingFolders)
{
    WriteFile("file.txt", "x");
    EXPECT_TRUE(CKiroApp::IsDirectory(Path("data")));
    // A trailing slash on an existing folder is accepted. A regular file, a missing path, "C:\\"
    // and an empty string are all refused.
    EXPECT_TRUE(CKiroApp::IsDirectory(Path("data") + "/"));
    EXPECT_FALSE(CKiroApp::IsDirectory(Path("file.txt")));
    EXPECT_FALSE(CKiroApp::IsDirectory(Path("missing")));
    EXPECT_FALSE(CKiroApp::IsDirectory("C:\\"));
    EXPECT_FALSE(CKiroApp::IsDirectory(""));
}

TEST_F(ApplicationTest, ShellOpenFailuresAreShown)
{
    CString document = WriteFile("report.txt", "report");
    bool openerWorks = true;
    // The opener stands in for the system's file opening. The flag it captures decides whether it
    // succeeds.
    AfxSetShellOpener([&](const CString&) { return openerWorks; });

    m_driver->OnMessageBox("Could not find associated program.");
    m_driver->OnMessageBox("Error starting program.\nError code 2.");
    // A successful open returns a value over 32 and shows no box, even though two boxes are queued
    // for the failing calls below.
    EXPECT_GT(m_app->ShellOpenFile(document), 32);
    EXPECT_TRUE(m_driver->MessageBoxes().empty());

    openerWorks = false;
    EXPECT_EQ(m_app->ShellOpenFile(document), SE_ERR_NOASSOC);
    // The missing file gives SE_ERR_FNF, whose value 2 is the error code shown in the second box.
    EXPECT_EQ(m_app->ShellOpenFile(Path("missing.txt")), SE_ERR_FNF);
    // The opener is cleared because its lambda refers to a local that ends with this test.
    AfxSetShellOpener(nullptr);

    ASSERT_EQ(m_driver->MessageBoxes().size(), 2u);
    EXPECT_EQ(m_driver->MessageBoxes()[0].text, "Could not find associated program.");
    EXPECT_EQ(m_driver->MessageBoxes()[1].text, "Error starting program.\nError code 2.");
    EXPECT_EQ(m_driver->MessageBoxes()[1].type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
}

TEST_F(ApplicationTest, WaitOnTheFakeClockPassesItsTime)
{
    DWORD before = AfxClockTicks();
    CKiroApp::Wait(500, TRUE);
    // The fake clock advances by exactly the time asked for, so the difference is 500 with no
    // tolerance.
    EXPECT_EQ(AfxClockTicks() - before, 500u);
}

TEST_F(ApplicationTest, AskingBoxIsTheProgramsOwnBoxCaptionedWithTheTitle)
{
    ASSERT_TRUE(Start());
    // With the check 5555 ticked and Yes clicked, the result carries MB_DONT_TELL_AGAIN together
    // with IDYES.
    m_driver->OnDialog(9000)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Kirovane"); })
        .Check(5555)
        .Click(IDYES);
    EXPECT_EQ(KiroApp().MessageBoxAsk("Delete it?", MB_YESNO | MB_ICONQUESTION | MB_DONT_TELL_AGAIN),
              IDYES | (int)MB_DONT_TELL_AGAIN);
}

// A window on a screen of its own asks there: the asking box belongs to the window the user works
// in, not to the main window on the other screen; with none active, to the main window.
TEST_F(ApplicationTest, AskingBoxShowsOnTheScreenOfTheWindowThatAsks)
{
    ASSERT_TRUE(Start());
    // This test can only tell the owners apart if the main window is on another screen than the
    // small one.
    ASSERT_NE(Frame()->GetWidget()->screen(), screen_test::SmallScreen());
    CWnd owner;
    owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
    screen_test::MoveToSmallScreen(&owner);
    owner.ShowWindow(SW_SHOW);
    // With the dialog active, the asking box must open on the small screen. With the active window
    // cleared, it must fit inside the available area of the main window's screen.
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "the dialog active" : "no window active");
        m_driver->OnDialog(IDD_DOCUMENT_INFO)
            .Do([active](AfxDialogView& v) {
                EXPECT_TRUE(screen_test::InsideSmallScreen(v.Window()));
                if (!active)
                    QApplication::setActiveWindow(nullptr);
                EXPECT_EQ(KiroApp().MessageBoxAsk("Keep it?", MB_YESNO | MB_ICONQUESTION), IDYES);
            })
            .Click(IDCANCEL);
        // This second script answers the asking box opened from inside the first script's Do,
        // while the document information dialog is still up.
        m_driver->OnDialog(9000)
            .Do([&, active](AfxDialogView& v) {
                QWidget* box = v.Window()->GetWidget();
                EXPECT_EQ(screen_test::InsideSmallScreen(v.Window()), active);
                if (!active) {
                    EXPECT_TRUE(Frame()->GetWidget()->screen()->availableGeometry().contains(box->frameGeometry()));
                }
            })
            .Click(IDYES);
        // The dialog is owned by the window placed on the small screen, so it opens there.
        CDialog dialog(IDD_DOCUMENT_INFO, &owner);
        dialog.DoModal();
    }
    owner.DestroyWindow();
}

}   // namespace
