/*
 * Checks the lock that keeps a second copy of the program from running. Two lock objects of one
 * name exclude each other until the holder unlocks. A lock file that names a process that no
 * longer exists does not block. The lock file's folder falls back from XDG_RUNTIME_DIR to TEMP and
 * then to a kiro32 folder under XDG_STATE_HOME. The fixture points XDG_RUNTIME_DIR at a fresh
 * folder for each of its tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "win/win.h"
#include "win_test_support.h"

namespace {

class SingleInstanceTest : public testing::Test {
protected:
    TempFolder runtime;
    ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.path()};
};

TEST_F(SingleInstanceTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    CSingleInstanceLock first("Kiro_SIMutex");
    CSingleInstanceLock second("Kiro_SIMutex");
    // The path is the runtime folder, the lock's name and ".lock".
    EXPECT_EQ(CString(runtime / "Kiro_SIMutex.lock"), first.GetFilePath());

    EXPECT_TRUE(first.Lock(0));
    EXPECT_FALSE(second.Lock(0));
    EXPECT_TRUE(first.Unlock());
    EXPECT_FALSE(first.IsLocked());
    EXPECT_TRUE(second.Lock(0));
}

TEST_F(SingleInstanceTest, ALockLeftByADeadProgramIsRemoved)
{
    // Process ids never go this high, so the owner is certainly gone.
    WriteWholeFile(runtime / "Kiro_SIMutex.lock", "99999999\nkiro32\n\n");
    CSingleInstanceLock lock("Kiro_SIMutex");
    EXPECT_TRUE(lock.Lock(0));
}

TEST(SingleInstanceLocation, TheTemporaryFolderServesWithoutARuntimeFolder)
{
    TempFolder temp, state;
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", std::nullopt);
    ScopedEnv tempEnv("TEMP", temp.path());
    ScopedEnv stateEnv("XDG_STATE_HOME", state.path());
    const std::string shared = temp / ("Kiro_SIMutex-" + std::to_string(getuid()) + ".lock");
    EXPECT_EQ(CString(shared), CSingleInstanceLock::LockFilePath("Kiro_SIMutex"));

    // Something of that name that is not this user's lock file cannot block the program.
    std::filesystem::create_directory(shared);
    EXPECT_EQ(CString(state / "kiro32/Kiro_SIMutex.lock"), CSingleInstanceLock::LockFilePath("Kiro_SIMutex"));
    CSingleInstanceLock lock("Kiro_SIMutex");
    EXPECT_TRUE(lock.Lock(0));

    // The expected name puts an underscore in front and turns '/' into '_', so "../x" stays a
    // plain file inside the temporary folder.
    EXPECT_EQ(CString(temp / ("_.._x-" + std::to_string(getuid()) + ".lock")), CSingleInstanceLock::LockFilePath("../x"));
}

} // namespace
