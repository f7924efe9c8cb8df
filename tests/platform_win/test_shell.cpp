/*
 * Checks shell opening, program lookup and help calls through hooks that ShellTest installs. The
 * hooks record each path or MIME type they are given and answer from the fixture fields, so a test
 * steers the result by changing openerWorks or mimeAnswer. Results follow the ShellExecute
 * convention, more than 32 for success and an SE_ERR code otherwise. One test instead puts a
 * script named like the desktop's opener first on PATH, and the help tests point the data folder
 * at the temporary folder or send calls to a sink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "win/win.h"
#include "win_test_support.h"

namespace {

// ShellExecuteA and FindExecutableA return their status inside an HINSTANCE, so it is read back
// through INT_PTR as an int.
int Code(HINSTANCE result) { return (int)reinterpret_cast<INT_PTR>(result); }

class ShellTest : public testing::Test {
protected:
    ShellTest()
    {
        // Both hooks capture this, so the destructor must remove them before the fixture's fields
        // go away.
        AfxSetShellOpener([this](const CString& path) {
            opened.push_back(path.str());
            return openerWorks;
        });
        AfxSetMimeDefaultQuery([this](const CString& type) {
            queriedTypes.push_back(type.str());
            return mimeAnswer;
        });
    }
    ~ShellTest() override
    {
        AfxSetShellOpener(nullptr);
        AfxSetMimeDefaultQuery(nullptr);
        AfxSetHelpSink(nullptr);
        AfxSetDataFolder(nullptr);
    }
    std::string MakeFile(const std::string& name)
    {
        const std::string path = folder / name;
        WriteWholeFile(path, "<html></html>");
        return path;
    }

    TempFolder folder;
    std::vector<std::string> opened;
    bool openerWorks = true;
    std::vector<std::string> queriedTypes;
    CMimeDefault mimeAnswer{TRUE, "firefox-esr.desktop"};
};

TEST_F(ShellTest, OpensAnExistingFileAsOneArgument)
{
    // The name holds blanks and a semicolon; both the "open" verb and a null verb must pass it to
    // the opener as one unchanged path.
    const std::string report = MakeFile("week report; rm -rf ~.html");
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", report.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);
    EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, report.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);
    ASSERT_EQ(2u, opened.size());
    EXPECT_EQ(report, opened[0]);
}

TEST_F(ShellTest, RefusesWhatIsNotAnExistingRegularFile)
{
    // A missing file or an empty name gives SE_ERR_FNF, a folder gives SE_ERR_ACCESSDENIED and the
    // "print" verb gives SE_ERR_NOASSOC, none of them calling the opener.
    EXPECT_EQ(SE_ERR_FNF, AfxShellOpenFile((folder / "missing.html").c_str()));
    EXPECT_EQ(SE_ERR_ACCESSDENIED, AfxShellOpenFile(folder.path().c_str()));
    EXPECT_EQ(SE_ERR_FNF, AfxShellOpenFile(""));
    EXPECT_EQ(SE_ERR_NOASSOC, Code(ShellExecuteA(nullptr, "print", MakeFile("a.html").c_str(), nullptr, nullptr, 1)));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShellTest, AFailingOpenerMeansNoAssociation)
{
    openerWorks = false;
    // An opener answering false turns into SE_ERR_NOASSOC.
    EXPECT_EQ(SE_ERR_NOASSOC, Code(ShellExecuteA(nullptr, "open", MakeFile("a.html").c_str(), nullptr, nullptr, 1)));
}

TEST_F(ShellTest, FindExecutableAsksForTheDefaultOfTheFilesType)
{
    const std::string page = MakeFile("page.html");
    char program[260] = "junk";
    // The ".html" file leads to the query for "text/html" and the answered name is copied over
    // "junk"; the folder argument is not needed for an absolute name.
    EXPECT_GT(Code(FindExecutableA(page.c_str(), "C:\\", program)), 32);
    EXPECT_STREQ("firefox-esr.desktop", program);
    ASSERT_EQ(1u, queriedTypes.size());
    EXPECT_EQ("text/html", queriedTypes[0]);

    mimeAnswer = CMimeDefault{TRUE, ""};
    // An empty default is no association, and the program buffer is cleared to "".
    EXPECT_EQ(SE_ERR_NOASSOC, Code(FindExecutableA(page.c_str(), "C:\\", program)));
    EXPECT_STREQ("", program);

    // Without a desktop to ask, any existing regular file has a program.
    mimeAnswer = CMimeDefault{FALSE, ""};
    // A FALSE first field counts as no desktop to ask, so the existing file still succeeds.
    EXPECT_GT(Code(FindExecutableA(page.c_str(), "C:\\", program)), 32);

    // A relative name is taken from an existing folder.
    EXPECT_GT(Code(FindExecutableA("page.html", folder.path().c_str(), program)), 32);

    queriedTypes.clear();
    // A missing file and a folder both fail before any MIME query is made.
    EXPECT_EQ(SE_ERR_FNF, Code(FindExecutableA((folder / "missing.html").c_str(), "C:\\", program)));
    EXPECT_EQ(SE_ERR_NOASSOC, Code(FindExecutableA(folder.path().c_str(), "C:\\", program)));
    EXPECT_TRUE(queriedTypes.empty());
}

// The desktop's own opener, as a stand-in "xdg-open" first on the path: it answers as the real
// one does, 0 when a program took the file and 3 or 4 when none could (the real one says why on
// standard error only).
TEST(DesktopOpener, ItsAnswerTellsWhetherTheFileWasOpened)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "bin");
    const std::string page = folder / "week report; rm -rf ~.html";
    WriteWholeFile(page, "<html></html>");
    const std::string opener = folder / "bin/xdg-open";
    // The script writes each argument on its own line to "arguments" and exits with the number
    // stored in "answer".
    WriteWholeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + (folder / "arguments") + "'\nexit $(cat '" +
                               (folder / "answer") + "')\n");
    // owner_all includes the execute bit, without which the script could not run from PATH.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = getenv("PATH");
    ScopedEnv onPath("PATH", (folder / "bin") + ":" + (path ? path : ""));
    struct Case {
        const char* answer;
        bool opened;
    };
    for (const Case& c : {Case{"0", true}, Case{"3", false}, Case{"4", false}}) {
        SCOPED_TRACE(c.answer);
        WriteWholeFile(folder / "answer", c.answer);
        const int result = AfxShellOpenFile(page.c_str());
        // Exit code 0 becomes 33, the lowest success value above 32, while 3 and 4 become
        // SE_ERR_NOASSOC.
        EXPECT_EQ(result, c.opened ? 33 : SE_ERR_NOASSOC);
        // A single line equal to the page shows that the whole name, semicolon and blanks
        // included, arrived as one argument.
        EXPECT_EQ(ReadWholeFile(folder / "arguments"), page + "\n");
    }
}

TEST_F(ShellTest, HelpOpensThePageOfTheContextWhenItIsInstalled)
{
    std::filesystem::create_directories(folder / "help");
    const std::string page = MakeFile("help/131200.html");
    AfxSetDataFolder(folder.path().c_str());

    // 0x20080 is 131200 in decimal, which names the page under help in the data folder.
    EXPECT_TRUE(WinHelpA(nullptr, "kiro32.hlp", HELP_CONTEXT, 0x20080));
    // Context 5 has no installed page, so the call fails and nothing reaches the opener.
    EXPECT_FALSE(AfxWinHelp(5, HELP_CONTEXT));
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(page, opened[0]);
}

TEST_F(ShellTest, HelpCallsGoToTheSink)
{
    std::vector<std::pair<UINT, DWORD_PTR>> calls;
    AfxSetHelpSink([&](UINT command, DWORD_PTR data) { calls.emplace_back(command, data); });
    // 0x20000 + 270 is 0x2010E, the value the sink receives, so the context passes through
    // unchanged.
    AfxWinHelp(0x20000 + 270, HELP_CONTEXT);
    WinHelpA(nullptr, "kiro32.hlp", HELP_PARTIALKEY, 0);
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(std::make_pair(HELP_CONTEXT, (DWORD_PTR)0x2010E), calls[0]);
    EXPECT_EQ(std::make_pair(HELP_PARTIALKEY, (DWORD_PTR)0), calls[1]);
    // With a sink set, help calls open no page at all.
    EXPECT_TRUE(opened.empty());
}

} // namespace
