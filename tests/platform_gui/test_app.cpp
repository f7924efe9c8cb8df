// The application object: the recent-file list across a restart and in the menu, the command
// line, profile values and help.
#include "tests/platform_gui/frame_test_support.h"

#include <fstream>

namespace {

// Walks every slot of the app's recent-file list and keeps the filled ones in slot order, most
// recent first. It skips empty slots and gives an empty vector when the app has no list, since the
// loop condition checks the pointer first.
std::vector<CString> RecentFiles(CWinApp& app)
{
    std::vector<CString> files;
    for (int i = 0; app.m_pRecentFileList && i < app.m_pRecentFileList->GetSize(); ++i)
        if (!(*app.m_pRecentFileList)[i].IsEmpty())
            files.push_back((*app.m_pRecentFileList)[i]);
    return files;
}

TEST_F(FrameTest, RecentFilesKeepTheirLimitAndOrderAcrossARestart)
{
    m_app->LoadStdProfileSettings(3);
    for (const char* name : {"a.tst", "b.tst", "c.tst", "d.tst", "b.tst"})
        m_app->AddToRecentFileList(TempPath(name));
    // Traced with room for three. After a, b, c the list is c b a. Adding d pushes a out, giving d
    // c b. Adding b again moves it to the front without a second copy, giving b d c.
    const std::vector<CString> expected = {TempPath("b.tst"), TempPath("d.tst"), TempPath("c.tst")};
    EXPECT_EQ(RecentFiles(*m_app), expected);
    // The second app object below reads the list from the profile, so this first instance has to
    // exit before that.
    m_app->ExitInstance();

    // The next run reads the same list from the profile; a shorter list keeps the most recent.
    CTestApp next;
    next.LoadStdProfileSettings(3);
    EXPECT_EQ(RecentFiles(next), expected);
    // Reloading with room for two keeps only the two most recent entries, b and d.
    next.LoadStdProfileSettings(2);
    EXPECT_EQ(RecentFiles(next), (std::vector<CString>{TempPath("b.tst"), TempPath("d.tst")}));
    // The profile entry File1 holds the most recent path. File4 is past even the three slots
    // written, so it reads as empty.
    EXPECT_EQ(next.GetProfileString("Recent File List", "File1"), TempPath("b.tst"));
    EXPECT_EQ(next.GetProfileString("Recent File List", "File4"), "");
}

TEST_F(FrameTest, RecentFilesFillTheirMenuAndAFailedOpenRemovesTheEntry)
{
    // With an empty list, the menu shows only its placeholder item, and that item is disabled.
    std::vector<CString> texts = m_driver->MenuTexts(m_frame, ID_FILE_MRU_FILE1);
    EXPECT_EQ(texts, (std::vector<CString>{"Recent File"}));
    EXPECT_FALSE(m_driver->MenuItem(m_frame, ID_FILE_MRU_FILE1).enabled);

    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSave(TempPath("kept & saved.tst")));   // joins the list
    doc->OnCloseDocument();
    // Added after the save, so gone.tst becomes the first item. It was never created on disk.
    m_app->AddToRecentFileList(TempPath("gone.tst"));
    texts = m_driver->MenuTexts(m_frame, ID_FILE_MRU_FILE1);
    ASSERT_EQ(texts.size(), 2u);
    // Each menu item starts with its position as a mnemonic, most recent first.
    EXPECT_EQ(texts[0].Left(3), "&1 ");
    EXPECT_NE(texts[0].Find("gone.tst"), -1);
    EXPECT_EQ(texts[1].Left(3), "&2 ");
    EXPECT_NE(texts[1].Find("kept && saved.tst"), -1);   // a path's ampersand shows as itself

    // The missing file's item reports the failure and leaves the list.
    m_driver->OnMessageBox("Failed to open document.");
    // The first item names gone.tst, which cannot be opened, so this command raises the failure
    // box and drops that entry.
    m_driver->SendCommand(m_frame, ID_FILE_MRU_FILE1);
    EXPECT_EQ(RecentFiles(*m_app), (std::vector<CString>{TempPath("kept & saved.tst")}));
    // After the removal the saved file moves up to the first item, so the same command now opens
    // it.
    m_driver->SendCommand(m_frame, ID_FILE_MRU_FILE1);
    ASSERT_NE(m_frame->GetActiveDocument(), nullptr);
    EXPECT_EQ(m_frame->GetActiveDocument()->GetPathName(), TempPath("kept & saved.tst"));
}

TEST(RecentFileList, LongPathsShortenFromTheMiddle)
{
    // The arguments are a profile section, an entry format, four slots and a display limit of 30
    // characters.
    CRecentFileList list(0, "Recent File List", "File%d", 4, 30);
    list.Add("/home/user/training/logs/2018/summer/season.kro");
    list.Add("/x/a-rather-long-database-file-name-for-a-menu.kro");
    CString name;
    // Index 1 is the first path added, pushed down by the second. The full path has 47 characters.
    // Dropping leading folders until the rest fits gives 27 characters. Keeping logs/ as well
    // would give 32, which is over 30.
    ASSERT_TRUE(list.GetDisplayName(name, 1, nullptr, 0));
    EXPECT_EQ(name, "/.../2018/summer/season.kro");
    ASSERT_TRUE(list.GetDisplayName(name, 0, nullptr, 0));
    // The bare name is 47 characters, over the limit, yet it is shown whole. Only its folder is
    // dropped.
    EXPECT_EQ(name, "a-rather-long-database-file-name-for-a-menu.kro");   // at least the name
    // Slot 2 is empty, so there is no name to display.
    EXPECT_FALSE(list.GetDisplayName(name, 2, nullptr, 0));
}

TEST(CommandLine, EveryArgumentIsOnePath)
{
    CWinApp app("Command Line");
    char program[] = "kiro32", first[] = "/data/my log.kro", second[] = "second.kro";
    char* argv[] = {program, first, second, nullptr};
    // argv[0] is the program and is left out. Each later argument is one path, spaces included,
    // and m_lpCmdLine joins the arguments with single spaces.
    app.SetCommandLine(3, argv);
    ASSERT_EQ(app.GetCommandLineArguments().GetSize(), 2);
    EXPECT_EQ(app.GetCommandLineArguments()[0], "/data/my log.kro");
    EXPECT_STREQ(app.m_lpCmdLine, "/data/my log.kro second.kro");
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    // The first argument becomes the file to open.
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileName, "/data/my log.kro");
    info.m_nShellCommand = CCommandLineInfo::FileNothing;
    EXPECT_TRUE(app.ProcessShellCommand(info));   // nothing opens
}

TEST_F(FrameTest, ProfileValuesAndHelpGoThroughTheServices)
{
    m_app->SetRegistryKey("Tavo");
    EXPECT_TRUE(m_app->WriteProfileString("Kiro", "Position", "100,50,800,600"));
    EXPECT_TRUE(m_app->WriteProfileInt("Kiro", "MRUSize", -1));
    // The section and entry names are matched without regard to case.
    EXPECT_EQ(m_app->GetProfileString("kiro", "position"), "100,50,800,600");
    // The -1 written above reads back as an unsigned value with all bits set.
    EXPECT_EQ(m_app->GetProfileInt("Kiro", "MRUSize", 4), 0xFFFFFFFFu);
    // A missing entry gives back the default passed in.
    EXPECT_EQ(m_app->GetProfileInt("Kiro", "Missing", 4), 4u);
    std::ifstream ini(ProfilePath().GetString());
    EXPECT_TRUE(ini.good());

    // The driver records the help request instead of showing help, and the test checks that the
    // data value arrives unchanged.
    m_frame->WinHelp(0x20080, HELP_CONTEXT);
    ASSERT_EQ(m_driver->HelpCalls().size(), 1u);
    EXPECT_EQ(m_driver->HelpCalls()[0].first, (DWORD_PTR)0x20080);
}

}   // namespace
