/*
 * Checks how plug-in names are turned into library file names and how LoadLibraryA, GetProcAddress
 * and FreeLibrary behave on top of that mapping. Each LoadLibraryTest points the plug-in folder at
 * a fresh temporary folder and clears it again afterwards, and a test copies the built test
 * library into it before loading. Loading is expected to look only in that folder and to refuse
 * anything that is not a bare name, each outcome reported through GetLastError.
 */
#include <gtest/gtest.h>

#include "win/win.h"
#include "win_test_support.h"

namespace {

TEST(PluginLibraryName, BareNamesMapToTheBuiltLibrary)
{
    // The expected rule is to prefix "lib", drop a trailing ".dll" in any case, append ".so" and
    // keep the case and any inner dots, so "hrm.v2.dll" gives "libhrm.v2.so"; names that are
    // empty, have an empty stem, hold ".." or contain either slash give "".
    const std::pair<const char*, const char*> cases[] = {
        {"polar.dll", "libpolar.so"}, {"Polar.DLL", "libPolar.so"}, {"polar", "libpolar.so"}, {"hrm.v2.dll", "libhrm.v2.so"},
        // Refused: not a bare file name.
        {"", ""}, {".dll", ""}, {"../polar.dll", ""}, {"..", ""}, {"a..b.dll", ""}, {"/usr/lib/polar.dll", ""},
        {"sub/polar.dll", ""}, {"C:\\Kiro\\polar.dll", ""}, {"sub\\polar.dll", ""}};
    for (const auto& [name, library] : cases)
        EXPECT_EQ(CString(library), AfxPluginLibraryName(name)) << name;
    EXPECT_EQ(CString(""), AfxPluginLibraryName(nullptr));
}

class LoadLibraryTest : public testing::Test {
protected:
    // The plug-in folder is process-wide state, so the destructor resets it with nullptr before
    // the next test runs.
    LoadLibraryTest() { AfxSetPluginFolder(plugins.path().c_str()); }
    ~LoadLibraryTest() override { AfxSetPluginFolder(nullptr); }

    void InstallTestLibrary()
    {
        std::filesystem::copy_file(KIRO_TEST_LIBRARY, plugins / "libkirotestlib.so");
    }

    TempFolder plugins;
};

TEST_F(LoadLibraryTest, LoadsFromThePluginFolderAndFindsExports)
{
    InstallTestLibrary();
    // The upper-case ".DLL" still maps to "libkirotestlib.so", the name the file was copied under.
    HMODULE module = LoadLibraryA("kirotestlib.DLL");
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(ERROR_SUCCESS, GetLastError());

    auto version = reinterpret_cast<int (*)()>(GetProcAddress(module, "GetDllVersion"));
    ASSERT_NE(nullptr, version);
    EXPECT_EQ(100, version());

    // An export the library lacks gives null and sets ERROR_PROC_NOT_FOUND, not a generic failure.
    EXPECT_EQ(nullptr, GetProcAddress(module, "InitDll"));
    EXPECT_EQ(ERROR_PROC_NOT_FOUND, GetLastError());
    EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(LoadLibraryTest, RefusesPathsAndFindsNothingOutsideThePluginFolder)
{
    InstallTestLibrary();
    const std::string viaParent = "../" + std::filesystem::path(plugins.path()).filename().string() + "/kirotestlib.dll";
    // Even the first two names reach the copied file, yet each is refused with ERROR_INVALID_NAME
    // because it is a path; clearing the error first makes sure the call itself set it.
    for (const std::string& name : {viaParent, plugins / "kirotestlib.dll", std::string("..\\kirotestlib.dll"), std::string("")}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(nullptr, LoadLibraryA(name.c_str())) << name;
        EXPECT_EQ(ERROR_INVALID_NAME, GetLastError()) << name;
    }

    // The test library also lies in the build's library folder; only the plug-in folder counts.
    std::filesystem::remove(plugins / "libkirotestlib.so");
    // With the file gone from the plug-in folder the load fails with ERROR_MOD_NOT_FOUND.
    EXPECT_EQ(nullptr, LoadLibraryA("kirotestlib.dll"));
    EXPECT_EQ(ERROR_MOD_NOT_FOUND, GetLastError());
}

TEST(LoadLibraryHandles, NullHandlesFail)
{
    EXPECT_EQ(nullptr, GetProcAddress(nullptr, "GetDllVersion"));
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
    EXPECT_FALSE(FreeLibrary(nullptr));
}

} // namespace
