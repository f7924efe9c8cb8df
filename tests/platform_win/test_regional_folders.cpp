/*
 * Checks the regional values served as the "intl" section of the system profile, the currency
 * helpers under a locale without currency, and the folders derived from XDG variables, HOME and
 * the running program. RegionalTest clears the process-wide regional override after each test so
 * no later test sees it. The folder tests set the environment through ScopedEnv and compare the
 * derived paths, including how trailing slashes, relative values and Windows drive paths are
 * handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "win/win.h"
#include "win_test_support.h"

namespace {

class RegionalTest : public testing::Test {
protected:
    ~RegionalTest() override { AfxSetRegionalOverride(nullptr); }
    // The buffer starts as "junk" so a call that copies nothing still shows, and size may be below
    // the real 32 to test cutting; the returned count must equal the copied string's length.
    CString ReadCurrency(LPCSTR defaultValue, DWORD size = 32)
    {
        char buffer[32] = "junk";
        const DWORD copied = GetProfileStringA("intl", "sCurrency", defaultValue, buffer, size);
        EXPECT_EQ(std::strlen(buffer), copied);
        return CString(buffer);
    }
};

TEST_F(RegionalTest, OverriddenValuesStandForTheLocale)
{
    CRegionalOverride values{3, CString("€")};
    AfxSetRegionalOverride(&values);
    EXPECT_EQ(3u, GetProfileIntA("INTL", "iCurrDigits", 2));
    EXPECT_EQ(CString("€"), ReadCurrency(""));
    // Never half a character in a small buffer.
    EXPECT_EQ(CString(""), ReadCurrency("", 3));
    // The euro sign is three UTF-8 bytes: a size of 3 leaves room for two of them and the
    // terminator, which gave "" above, while 4 fits it whole.
    EXPECT_EQ(CString("€"), ReadCurrency("", 4));

    // Only "intl" exists in the system profile.
    EXPECT_EQ(7u, GetProfileIntA("intl", "iDigits", 7));
    EXPECT_EQ(7u, GetProfileIntA("Options", "iCurrDigits", 7));

    // An override with both fields empty supplies nothing, so the caller's defaults 4 and "DM"
    // come back.
    values = CRegionalOverride{std::nullopt, std::nullopt};
    AfxSetRegionalOverride(&values);
    EXPECT_EQ(4u, GetProfileIntA("intl", "iCurrDigits", 4));
    EXPECT_EQ(CString("DM"), ReadCurrency("DM"));
}

TEST_F(RegionalTest, ALocaleWithoutCurrencyGivesTheCallersDefaults)
{
    // The C locale defines no currency symbol or digit count, so each lookup falls back to the
    // default it was given.
    ScopedEnv locale("LC_ALL", "C");
    EXPECT_EQ(4, AfxGetCurrencyDigits(4));
    EXPECT_EQ(CString(""), AfxGetCurrencySymbol(""));
    EXPECT_EQ(CString("kr"), ReadCurrency("kr"));
}

TEST(Folders, UserFoldersFollowXdgAndIgnoreRelativeValues)
{
    ScopedEnv home("HOME", "/home/runner");
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg/");
    ScopedEnv state("XDG_STATE_HOME", "relative/state");
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    ScopedEnv runtime("XDG_RUNTIME_DIR", "");
    // The trailing slash of "/cfg/" is dropped, a relative XDG_STATE_HOME and an unset
    // XDG_DATA_HOME fall back under HOME, and an empty XDG_RUNTIME_DIR gives "" with no fallback.
    EXPECT_EQ(CString("/cfg"), AfxGetUserConfigFolder());
    EXPECT_EQ(CString("/home/runner/.local/state"), AfxGetUserStateFolder());
    EXPECT_EQ(CString("/home/runner/.local/share"), AfxGetUserDataFolder());
    EXPECT_EQ(CString(""), AfxGetUserRuntimeFolder());
}

TEST(Folders, RootFoldersStartWithTheRootAndTheHomeFolderEachOnce)
{
    TempFolder home;
    // HOME is given with a trailing slash, but roots[1] must come back without one.
    ScopedEnv homeEnv("HOME", home.path() + "/");
    std::vector<CString> roots = AfxGetRootFolders();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(CString("/"), roots[0]);
    EXPECT_EQ(CString(home.path()), roots[1]);
    for (size_t i = 0; i < roots.size(); ++i) {
        EXPECT_TRUE(std::filesystem::is_directory(roots[i].str())) << roots[i].str();
        EXPECT_EQ(1, std::count(roots.begin(), roots.end(), roots[i])) << roots[i].str();
        // Only the root itself, at index 0, may end in a slash.
        EXPECT_TRUE(i == 0 || !roots[i].view().ends_with('/')) << roots[i].str();
    }
}

TEST(Folders, WindowsDefaultPathsMapToTheUsersFolders)
{
    TempFolder state;
    ScopedEnv stateEnv("XDG_STATE_HOME", state.path());
    ScopedEnv home("HOME", "/home/runner");
    // A drive path holding just a file name maps into a subfolder of the state folder, which is
    // created along the way.
    EXPECT_EQ(CString(state / "kiro32/Kiro.log"), AfxMapWindowsPath("C:\\Kiro.log"));
    EXPECT_TRUE(std::filesystem::is_directory(state / "kiro32"));
    // The Windows folders are dropped and the file name keeps its case, so "d:\logs\trace.LOG"
    // lands beside the first.
    EXPECT_EQ(CString(state / "kiro32/trace.LOG"), AfxMapWindowsPath("d:\\logs\\trace.LOG"));
    // A bare drive and the deeper Program Files path both give HOME, while Unix paths and relative
    // names pass through unchanged.
    EXPECT_EQ(CString("/home/runner"), AfxMapWindowsPath("C:\\"));
    EXPECT_EQ(CString("/home/runner"), AfxMapWindowsPath("C:\\Program Files\\Polar"));
    EXPECT_EQ(CString("/var/log/kiro.log"), AfxMapWindowsPath("/var/log/kiro.log"));
    EXPECT_EQ(CString("Kiro.log"), AfxMapWindowsPath("Kiro.log"));
}

TEST(Folders, ProgramFoldersAreFoundFromTheRunningProgram)
{
    // The program path is the program folder, a '/' and the executable's name, hence the skip of
    // GetLength() + 1.
    EXPECT_EQ(CString("test_platform_win"), AfxGetProgramPath().Mid(AfxGetProgramFolder().GetLength() + 1));
    const CString plugins = AfxGetPluginFolder();
    // The plug-in folder lies either beside the program or in an installed lib tree; 19 is the
    // length of "/lib/kiro32/plugins".
    EXPECT_TRUE(plugins == AfxGetProgramFolder() + "/plugins" || plugins.Right(19) == "/lib/kiro32/plugins") << plugins.GetString();
    AfxSetPluginFolder("/opt/plugins");
    EXPECT_EQ(CString("/opt/plugins"), AfxGetPluginFolder());
    // Setting nullptr returns to the folder found from the running program.
    AfxSetPluginFolder(nullptr);
    EXPECT_EQ(plugins, AfxGetPluginFolder());
}

} // namespace
