#include <gtest/gtest.h>

#include <vector>

#include "win/win.h"
#include "win_test_support.h"

namespace {

int Code(HINSTANCE result) { return (int)reinterpret_cast<INT_PTR>(result); }

class ShellTest : public testing::Test {
protected:
    ShellTest()
    {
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
    const std::string report = MakeFile("week report; rm -rf ~.html");
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", report.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);
    EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, report.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);
    ASSERT_EQ(2u, opened.size());
    EXPECT_EQ(report, opened[0]);
}

TEST_F(ShellTest, RefusesWhatIsNotAnExistingRegularFile)
{
    EXPECT_EQ(SE_ERR_FNF, AfxShellOpenFile((folder / "missing.html").c_str()));
    EXPECT_EQ(SE_ERR_ACCESSDENIED, AfxShellOpenFile(folder.path().c_str()));
    EXPECT_EQ(SE_ERR_FNF, AfxShellOpenFile(""));
    EXPECT_EQ(SE_ERR_NOASSOC, Code(ShellExecuteA(nullptr, "print", MakeFile("a.html").c_str(), nullptr, nullptr, 1)));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShellTest, AFailingOpenerMeansNoAssociation)
{
    openerWorks = false;
    EXPECT_EQ(SE_ERR_NOASSOC, Code(ShellExecuteA(nullptr, "open", MakeFile("a.html").c_str(), nullptr, nullptr, 1)));
}

TEST_F(ShellTest, FindExecutableAsksForTheDefaultOfTheFilesType)
{
    const std::string page = MakeFile("page.html");
    char program[260] = "junk";
    EXPECT_GT(Code(FindExecutableA(page.c_str(), "C:\\", program)), 32);
    EXPECT_STREQ("firefox-esr.desktop", program);
    ASSERT_EQ(1u, queriedTypes.size());
    EXPECT_EQ("text/html", queriedTypes[0]);

    mimeAnswer = CMimeDefault{TRUE, ""};
    EXPECT_EQ(SE_ERR_NOASSOC, Code(FindExecutableA(page.c_str(), "C:\\", program)));
    EXPECT_STREQ("", program);

    // Without a desktop to ask, any existing regular file has a program.
    mimeAnswer = CMimeDefault{FALSE, ""};
    EXPECT_GT(Code(FindExecutableA(page.c_str(), "C:\\", program)), 32);

    // A relative name is taken from an existing folder.
    EXPECT_GT(Code(FindExecutableA("page.html", folder.path().c_str(), program)), 32);

    queriedTypes.clear();
    EXPECT_EQ(SE_ERR_FNF, Code(FindExecutableA((folder / "missing.html").c_str(), "C:\\", program)));
    EXPECT_EQ(SE_ERR_NOASSOC, Code(FindExecutableA(folder.path().c_str(), "C:\\", program)));
    EXPECT_TRUE(queriedTypes.empty());
}

TEST_F(ShellTest, HelpOpensThePageOfTheContextWhenItIsInstalled)
{
    std::filesystem::create_directories(folder / "help");
    const std::string page = MakeFile("help/131200.html");
    AfxSetDataFolder(folder.path().c_str());

    EXPECT_TRUE(WinHelpA(nullptr, "kiro32.hlp", HELP_CONTEXT, 0x20080));
    EXPECT_FALSE(AfxWinHelp(5, HELP_CONTEXT));
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(page, opened[0]);
}

TEST_F(ShellTest, HelpCallsGoToTheSink)
{
    std::vector<std::pair<UINT, DWORD_PTR>> calls;
    AfxSetHelpSink([&](UINT command, DWORD_PTR data) { calls.emplace_back(command, data); });
    AfxWinHelp(0x20000 + 270, HELP_CONTEXT);
    WinHelpA(nullptr, "kiro32.hlp", HELP_PARTIALKEY, 0);
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(std::make_pair(HELP_CONTEXT, (DWORD_PTR)0x2010E), calls[0]);
    EXPECT_EQ(std::make_pair(HELP_PARTIALKEY, (DWORD_PTR)0), calls[1]);
    EXPECT_TRUE(opened.empty());
}

} // namespace
