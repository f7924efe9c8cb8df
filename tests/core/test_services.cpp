/*
 * Tests CKiroServices: formatting of log text, which entries reach the log file, where that file
 * lies by default, month and user sport names, profile floats, the hand-over of settings and
 * confirmation boxes. The fixture writes options into the profile store that the services read, so
 * each test sets severity or log path before logging. Message boxes are never shown for real:
 * answers are queued in BoxAnswers and each box is recorded in ShownBoxes, which the tests inspect
 * afterwards.
 */
#include "core/KiroServices.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/KiroStringIds.h"
#include "core/VSetup.h"
#include "core_test_support.h"
#include "win/CProfileStore.h"

using namespace core_test;

namespace {

class ServicesTest : public CoreTest {
protected:
    // Severity is reread on each Log call, so changing it mid-test takes effect at once; with 3,
    // only levels 1 to 3 reach the file and level 0 never does.
    void SetSeverity(int severity) { AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", severity); }
    void SetLogFile(const std::string& path) { AfxGetProfileStore().WriteProfileString("Options", "LogFile", path.c_str()); }

    CKiroServices services;
};

TEST_F(ServicesTest, LogFormatterCodes)
{
    struct Case {
        const char* format;
        std::vector<CFormatArg> args;
        const char* expected;
    };
    // %w keeps only the low 16 bits, so 65537 (0x10001) prints as 1; %p pads to 16 hex digits; an
    // unknown code such as %x prints the invalid-spec marker without consuming an argument, so %d
    // still takes the 5.
    const Case cases[] = {
        {"%d, %w and %s", {7, 65537, "abc"}, "7, 1 and abc"},
        {"%1 then %2", {"one", "two"}, "one then two"},
        {"%f", {1.5}, "1.500000"},
        {"%p", {(const void*)0x1234}, "0000000000001234"},
        {"100%%", {}, "100%"},
        {"%x%d", {5}, "<invalid format spec.>x5"},
        {"ends in %", {}, "ends in <invalid format spec.>"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(services.LogV(LOG_FORMAT_ONLY, c.format, c.args.data(), c.args.size()), c.expected) << c.format;

    // Missing arguments come out as an empty string for %s and 0 for %d.
    EXPECT_STREQ(services.Log(LOG_FORMAT_ONLY, "%s|%d|%s"), "|0|");   // too few arguments
    // The previous result is fed back as both arguments, so formatting must read them before it
    // overwrites the buffer they point into.
    LPCTSTR previous = services.Log(LOG_FORMAT_ONLY, "abc");
    EXPECT_STREQ(services.Log(LOG_FORMAT_ONLY, "%s-%s", previous, previous), "abc-abc");
    EXPECT_STREQ(services.LogResource(LOG_FORMAT_ONLY, IDS_FAILED_TO, "save"), "Error: Failed to save.");
}

TEST_F(ServicesTest, LogFileEntriesPassTheSeverityFilter)
{
    std::string path = TempFolder("log") + "/kiro.log";
    SetLogFile(path);
    SetSeverity(3);
    AfxClockSetFake(LocalMoment(2018, 6, 21, 13, 5, 9));
    // Log returns the formatted text whatever the level; only the file is filtered, and message
    // numbers count written entries only, giving 1 to 3 here.
    for (int level = 0; level <= 6; ++level)
        EXPECT_EQ(std::string(services.Log(level, "level %d", level)), "level " + std::to_string(level));
    services.CloseLog();
    EXPECT_EQ(ReadFile(path),
              "********** Message # 1 @ 21-06-2018, 13:05:09 **********\r\n"
              "Fatal error: level 1\r\n\r\n"
              "********** Message # 2 @ 21-06-2018, 13:05:09 **********\r\n"
              "Error: level 2\r\n\r\n"
              "********** Message # 3 @ 21-06-2018, 13:05:09 **********\r\n"
              "Warning: level 3\r\n\r\n");

    // The file keeps growing; the numbering goes on within the run.
    SetSeverity(5);
    // After CloseLog the next entry appends to the same file and is numbered 4, since the count
    // belongs to the services object.
    services.Log(LOG_INFORMATION, "more");
    services.CloseLog();
    std::string text = ReadFile(path);
    EXPECT_NE(text.find("Message # 4 @ 21-06-2018, 13:05:09 **********\r\nInformation: more\r\n\r\n"),
              std::string::npos);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(ServicesTest, NothingIsWrittenWithoutASeverity)
{
    std::string path = TempFolder("no_log") + "/kiro.log";
    SetLogFile(path);
    // No severity has been written yet, so the text is returned but no file is created; an
    // explicit 0 behaves the same.
    EXPECT_STREQ(services.Log(LOG_FATAL, "text"), "text");
    SetSeverity(0);
    services.Log(LOG_FATAL, "text");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ServicesTest, TheDefaultLogFileLiesInTheUserStateFolder)
{
    std::string state = TempFolder("state");
    // The variable is saved and restored, or unset if it was absent, so later tests see the
    // original environment.
    const char* previous = std::getenv("XDG_STATE_HOME");
    std::string saved = previous ? previous : "";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    SetSeverity(4);
    services.Log(LOG_INFORMATION, "hello");
    services.CloseLog();
    if (previous)
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    EXPECT_NE(ReadFile(state + "/kiro32/Kiro.log").find("Information: hello"), std::string::npos);
}

TEST_F(ServicesTest, AnUnopenableLogFileIsReportedOnce)
{
    // The missing subfolder is never created, so opening fails on every call, yet only one box is
    // shown for the three entries.
    std::string path = TempFolder("bad_log") + "/missing/kiro.log";
    SetLogFile(path);
    SetSeverity(5);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(services.Log(LOG_ERROR, "entry %d", i), ("entry " + std::to_string(i)).c_str());
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Failed to open the file " + path + ".");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(ServicesTest, MonthAndUserSportNames)
{
    EXPECT_EQ(services.GetMonthName(1, FALSE), "January");
    EXPECT_EQ(services.GetMonthName(9, FALSE), "September");
    EXPECT_EQ(services.GetMonthName(9, TRUE), "Sep");
    EXPECT_EQ(services.GetMonthName(12, TRUE), "Dec");
    EXPECT_EQ(services.GetMonthName(0, FALSE), "Error");
    EXPECT_EQ(services.GetMonthName(13, TRUE), "Err");

    // Names are stored for indices 6 and 14, while index 5 is dropped and reads back empty.
    services.SetUserSportName(6, "Rowing");
    services.SetUserSportName(14, "Climbing");
    services.SetUserSportName(5, "ignored");
    EXPECT_EQ(services.GetUserSportName(6), "Rowing");
    EXPECT_EQ(services.GetUserSportName(14), "Climbing");
    EXPECT_EQ(services.GetUserSportName(10), "");
    EXPECT_EQ(services.GetUserSportName(5), "");
    // GetUserSportName returns an assignable reference; writing through index 15 leaves index 3
    // empty.
    services.GetUserSportName(15) = "written by a caller";
    EXPECT_EQ(services.GetUserSportName(3), "");
}

TEST_F(ServicesTest, ProfileFloatsAreDecimalWhateverTheLocale)
{
    CProfileStore& store = AfxGetProfileStore();
    // "0.25" must parse as a decimal point; an empty or missing value yields the given default.
    store.WriteProfileString("Options", "CheckpointDelta", "0.25");
    store.WriteProfileString("Options", "Empty", "");
    EXPECT_FLOAT_EQ(services.GetProfileFloat("Options", "CheckpointDelta", 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(services.GetProfileFloat("Options", "Empty", 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(services.GetProfileFloat("Options", "Missing", 1.5f), 1.5f);
}

TEST_F(ServicesTest, SettingsDefaultUntilADocumentHandsItsOwnOver)
{
    // Before any SetSetup a default setup exists, with OptConfirmDeleteEntries on.
    ASSERT_NE(services.GetSetup(), nullptr);
    EXPECT_TRUE(services.GetSetup()->IsOption(VSetup::OptConfirmDeleteEntries));
    VSetup own;
    services.SetSetup(&own);
    EXPECT_EQ(services.GetSetup(), &own);
}

TEST_F(ServicesTest, MessageBoxesFormatTheirInserts)
{
    BoxAnswers().push_back(IDOK);
    // The queued IDOK answers the first box; the second has no queued answer and comes back IDYES.
    EXPECT_EQ(services.MessageBox1(IDS_FAILED_TO_OPEN_FILE, "a.kro", MB_OK, 0), IDOK);
    EXPECT_EQ(services.MessageBox2(IDS_NO_TEXT_GIVEN, "note", "unused", MB_YESNO, 0), IDYES);
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_EQ(ShownBoxes()[0].text, "Failed to open the file a.kro.");
    EXPECT_EQ(ShownBoxes()[0].caption, "Kirovane");
    EXPECT_EQ(ShownBoxes()[1].text, "Warning: No note text given.\nOK to continue?");
}

TEST_F(ServicesTest, ConfirmNoTextCanBeSilencedPerDatabase)
{
    VSetup setup;
    services.SetSetup(&setup);

    // Only novice users are asked when the caller checks the option.
    EXPECT_EQ(services.ConfirmNoText(249, "description", TRUE), IDYES);
    EXPECT_TRUE(ShownBoxes().empty());

    // Answering with the don't-tell-again flag stores it as warning 249 in the setup, so the next
    // call returns IDYES without a box.
    BoxAnswers().push_back(IDNO | (int)MB_DONT_TELL_AGAIN);
    EXPECT_EQ(services.ConfirmNoText(249, "description", FALSE), IDNO | (int)MB_DONT_TELL_AGAIN);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Warning: No description text given.\nOK to continue?");
    EXPECT_EQ(ShownBoxes()[0].type, MB_YESNO | MB_ICONEXCLAMATION | MB_DONT_TELL_AGAIN);
    EXPECT_EQ(setup.GetWarning(249), (int)MB_DONT_TELL_AGAIN);
    EXPECT_EQ(services.ConfirmNoText(249, "description", FALSE), IDYES);
    EXPECT_EQ(ShownBoxes().size(), 1u);

    // "Always warn": the box comes without the check box.
    setup.SetOption(VSetup::OptNoviceUser, TRUE);
    // Warning -1 means always warn: the box is shown even with the check requested, and without
    // the check box flag.
    setup.SetWarning(287, -1);
    BoxAnswers().push_back(IDNO);
    EXPECT_EQ(services.ConfirmNoText(287, "note", TRUE), IDNO);
    EXPECT_EQ(ShownBoxes().back().type, MB_YESNO | MB_ICONEXCLAMATION);
    // The setup is a local that dies before the fixture, so the services must not keep pointing at
    // it.
    services.SetSetup(nullptr);
}

TEST(StringTable, NoIdIsGivenTwice)
{
    // insert reports false in second when the id is already present, flagging a duplicate.
    std::set<UINT> seen;
    for (const AfxStringEntry& entry : KiroStringEntries())
        EXPECT_TRUE(seen.insert(entry.id).second) << "string " << entry.id << " is defined twice";
    EXPECT_TRUE(seen.count(IDS_MONTH_NAMES));
}

} // namespace
