/*
 * Checks CProfileStore, a store of sections and keys kept in one INI-style text file. Values
 * written by one store are expected to be read back by a second store on the same path, with
 * section and key names matched in any case, integers held to 32 bits, and absent or unreadable
 * values giving the caller's default. Further tests cover text the file syntax would otherwise
 * alter, hand-written files, removal with null arguments, refused names, failed writes and two
 * stores sharing a file. Each fixture test writes to profile.ini in its own temporary folder,
 * while the last test derives the path from XDG_CONFIG_HOME instead.
 */
#include <gtest/gtest.h>

#include "win/CProfileStore.h"
#include "win_test_support.h"

namespace {

class ProfileStoreTest : public testing::Test {
protected:
    ProfileStoreTest() { store.SetFilePath(FilePath().c_str()); }
    std::string FilePath() const { return folder / "profile.ini"; }

    TempFolder folder;
    CProfileStore store;
};

TEST_F(ProfileStoreTest, ValuesSurviveReopeningAndAreFoundInAnyCase)
{
    EXPECT_TRUE(store.WriteProfileString("Kiro", "Position", "100,50,800,600"));
    EXPECT_TRUE(store.WriteProfileInt("Options", "LogSeverity", 4));
    EXPECT_TRUE(store.WriteProfileString("Recent File List", "File1", "/home/me/training log.kro"));

    // A store opened afresh on the same path can only see these values if the writes reached the
    // file.
    CProfileStore reopened;
    reopened.SetFilePath(FilePath().c_str());
    EXPECT_EQ(CString("100,50,800,600"), reopened.GetProfileString("KIRO", "position"));
    EXPECT_EQ(4u, reopened.GetProfileInt("options", "LOGSEVERITY", 0));
    EXPECT_EQ(CString("/home/me/training log.kro"), reopened.GetProfileString("recent file list", "file1"));
    // The comma list is one plain value in the file.
    EXPECT_NE(std::string::npos, ReadWholeFile(FilePath()).find("Position=100,50,800,600\n"));
}

TEST_F(ProfileStoreTest, IntegersAreKeptTo32Bits)
{
    // A negative integer is written as its 32-bit unsigned form, so -1 reads back as 4294967295
    // and casts back to -1.
    store.WriteProfileInt("Options", "Minus", -1);
    store.WriteProfileString("Options", "Max", "4294967295");
    store.WriteProfileString("Options", "Wrapped", "4294967296");
    EXPECT_EQ(4294967295u, store.GetProfileInt("Options", "Minus", 0));
    EXPECT_EQ(4294967295u, store.GetProfileInt("Options", "Max", 0));
    EXPECT_EQ((int)store.GetProfileInt("Options", "Max", 0), -1);
    // 4294967296 is 2^32, one past the largest 32-bit value; it reads as 0, not as the default 7.
    EXPECT_EQ(0u, store.GetProfileInt("Options", "Wrapped", 7));
}

TEST_F(ProfileStoreTest, MissingOrUnreadableValuesGiveTheDefault)
{
    store.WriteProfileString("Options", "Text", "abc");
    store.WriteProfileString("Options", "Empty", "");
    store.WriteProfileString("Options", "Leading", "12abc");
    EXPECT_EQ(4u, store.GetProfileInt("Kiro", "MRUSize", 4));
    // A negative default comes back as its unsigned form when the key is absent.
    EXPECT_EQ((UINT)-5, store.GetProfileInt("Options", "Absent", -5));
    EXPECT_EQ(9u, store.GetProfileInt("Options", "Text", 9));
    EXPECT_EQ(9u, store.GetProfileInt("Options", "Empty", 9));
    // Leading digits are read and the rest ignored, so "12abc" gives 12, while "abc" and "" give
    // the default.
    EXPECT_EQ(12u, store.GetProfileInt("Options", "Leading", 9));
    EXPECT_EQ(CString("C:\\Kiro.log"), store.GetProfileString("Options", "LogFile", "C:\\Kiro.log"));
    EXPECT_EQ(CString(""), store.GetProfileString("Options", "LogFile"));
    // A key stored with an empty value counts as present, so "" comes back instead of "default".
    EXPECT_EQ(CString(""), store.GetProfileString("Options", "Empty", "default"));
}

TEST_F(ProfileStoreTest, TextThatTheFileSyntaxWouldChangeReadsBackAsWritten)
{
    // Each value carries something the file syntax could change: blanks at the ends, line breaks,
    // quotes, a lone quote, '=', ';', '#', brackets, a trailing backslash, or non-ASCII UTF-8.
    const char* values[] = {"  blanks at both ends  ", "two\nlines\r\n", "\"quoted\"", "C:\\Kiro.log", "a=b;c#d [e]",
                            "\"", "back\\slash\\", "Grüße €"};
    int index = 0;
    for (const char* value : values) {
        CString key;
        key.Format("Key%d", index++);
        ASSERT_TRUE(store.WriteProfileString("Texts", key, value)) << value;
    }
    CProfileStore reopened;
    reopened.SetFilePath(FilePath().c_str());
    index = 0;
    for (const char* value : values) {
        CString key;
        key.Format("Key%d", index++);
        EXPECT_EQ(CString(value), reopened.GetProfileString("Texts", key)) << value;
    }
    // A backslash path with nothing else special is stored as written, its backslashes not
    // doubled.
    EXPECT_NE(std::string::npos, ReadWholeFile(FilePath()).find("Key3=C:\\Kiro.log\n"));
}

TEST_F(ProfileStoreTest, ReadsAHandWrittenFile)
{
    // The file starts with a UTF-8 byte-order mark and has a key before any section, padded and
    // repeated keys, comments, an unclosed header, a bracket inside a section name and a section
    // repeated in another case.
    WriteWholeFile(FilePath(),
                   "\xEF\xBB\xBF; comment\r\n"
                   "orphan=1\r\n"
                   "[Kiro]\r\n"
                   "  MRUSize = 8 \r\n"
                   "mrusize=9\r\n"
                   "# another comment\r\n"
                   "[Broken\r\n"
                   "Lost=1\r\n"
                   "[Polar [IR]]\r\n"
                   "Path=/data/polar\r\n"
                   "[kiro]\r\n"
                   "DataDirectory=/usr/share/kiro32\r\n");
    // The padded first MRUSize line wins over the later "mrusize=9", with its blanks trimmed.
    EXPECT_EQ(8u, store.GetProfileInt("Kiro", "MRUSize", 4));
    // DataDirectory sits under the later "[kiro]" header, yet is found through "KIRO", so both
    // headers name one section.
    EXPECT_EQ(CString("/usr/share/kiro32"), store.GetProfileString("KIRO", "DataDirectory"));
    EXPECT_EQ(CString("/data/polar"), store.GetProfileString("polar [ir]", "Path"));
    // Keys under the unclosed "[Broken" header are not found under Broken, nor is the key that
    // precedes every header found under "".
    EXPECT_EQ(CString("-"), store.GetProfileString("Broken", "Lost", "-"));
    EXPECT_EQ(CString("-"), store.GetProfileString("", "orphan", "-"));
}

TEST_F(ProfileStoreTest, NullValueRemovesAKeyAndNullKeyASection)
{
    store.WriteProfileString("Recent File List", "File1", "a.kro");
    store.WriteProfileString("Recent File List", "File2", "b.kro");
    store.WriteProfileString("Kiro", "MRUSize", "4");
    // Removal matches names in any case, like reading does.
    EXPECT_TRUE(store.WriteProfileString("recent file list", "FILE2", nullptr));
    EXPECT_EQ(CString("a.kro"), store.GetProfileString("Recent File List", "File1"));
    EXPECT_EQ(CString("-"), store.GetProfileString("Recent File List", "File2", "-"));
    EXPECT_TRUE(store.WriteProfileString("Recent File List", nullptr, nullptr));
    EXPECT_EQ(CString("-"), store.GetProfileString("Recent File List", "File1", "-"));
    EXPECT_EQ(4u, store.GetProfileInt("Kiro", "MRUSize", 0));
    // Once its last key is gone the section header leaves the file as well.
    EXPECT_EQ(std::string::npos, ReadWholeFile(FilePath()).find("Recent"));
}

TEST_F(ProfileStoreTest, RefusesNamesThatWouldNotReadBack)
{
    // Refused keys contain '=', start with '[', ';' or a blank, or are empty; refused sections
    // contain a line break, are empty or are null.
    const std::pair<const char*, const char*> names[] = {
        {"Kiro", "a=b"}, {"Kiro", "[key"}, {"Kiro", ";key"}, {"Kiro", " key"}, {"Kiro", ""},
        {"Ki\nro", "key"}, {"", "key"}, {nullptr, "key"}};
    for (const auto& [section, key] : names)
        EXPECT_FALSE(store.WriteProfileString(section, key, "v")) << (section ? section : "(null)") << " / " << key;
    // No refused write creates the file.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(ProfileStoreTest, AFailedWriteKeepsTheStoredValue)
{
    store.WriteProfileString("Kiro", "Position", "1,2,3,4");
    // A folder in the place of the temporary file's folder cannot be written into.
    const std::string blocked = folder / "blocked";
    WriteWholeFile(blocked, "not a folder");
    CProfileStore other;
    other.SetFilePath((blocked + "/profile.ini").c_str());
    // The path puts a regular file where a folder is needed, so the write cannot succeed and
    // reports FALSE.
    EXPECT_FALSE(other.WriteProfileString("Kiro", "Position", "5,6,7,8"));
    // A failed write is not kept in memory either, and the other file still holds its earlier
    // value.
    EXPECT_EQ(CString("-"), other.GetProfileString("Kiro", "Position", "-"));
    EXPECT_EQ(CString("1,2,3,4"), store.GetProfileString("Kiro", "Position"));
}

TEST_F(ProfileStoreTest, TwoStoresOnOneFileSeeEachOthersWrites)
{
    CProfileStore second;
    second.SetFilePath(FilePath().c_str());
    store.WriteProfileString("Kiro", "A", "1");
    EXPECT_EQ(CString("1"), second.GetProfileString("Kiro", "A"));
    second.WriteProfileString("Kiro", "B", "2");
    // This write from the first store must not drop B, written by the second store after the first
    // last wrote.
    store.WriteProfileString("Kiro", "C", "3");
    EXPECT_EQ(CString("2"), store.GetProfileString("Kiro", "B"));
    EXPECT_EQ(CString("3"), second.GetProfileString("Kiro", "C"));
}

TEST(ProfileStoreLocation, OneFileUnderTheConfigFolderBeforeAndAfterTheRegistryKey)
{
    TempFolder config;
    ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    CProfileStore store;
    // Before SetRegistryKey is called the path already uses the folder that the later key names,
    // so the value written next is still found afterwards.
    store.SetProgramName("Kirovane");
    EXPECT_EQ(CString(config / "Tavo/Kirovane.ini"), store.GetFilePath());
    store.WriteProfileInt("Options", "LogSeverity", 5);
    store.SetRegistryKey("Tavo");
    EXPECT_EQ(5u, store.GetProfileInt("Options", "LogSeverity", 0));
    EXPECT_TRUE(std::filesystem::is_regular_file(config / "Tavo/Kirovane.ini"));

    store.SetRegistryKey("../Other");
    // The slash in "../Other" becomes '_', keeping the file one folder below the config folder.
    EXPECT_EQ(CString(config / ".._Other/Kirovane.ini"), store.GetFilePath());
}

} // namespace
