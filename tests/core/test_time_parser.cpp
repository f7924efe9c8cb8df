/*
 * Checks VTimeParser, which reads and writes durations in seconds according to a layout such as
 * hh:mm:ss, and VClockParser, which does the same for a time of day. Layouts can be set as text or
 * as a numeric code, and the two forms agree. The tests cover parsing with unit letters, error
 * flags, formatting, the codes, assignment, and how a clock keeps to the current half of the day.
 */
#include "core/VTimeParser.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* layout;   // null: the default hh:mm:ss
    const char* text;
    // The value that both Parse and GetSeconds should give.
    float seconds;
    // Whether HasError should be set afterwards.
    bool error;
};

TEST(TimeParserTest, ParsesDurations)
{
    // Worked values: "1:25:30" is 3600 + 1500 + 30 = 5130. "2:75" still counts as 120 + 75 = 195
    // but flags seconds above 59. "1:2:3:4" keeps 2h 3m 4s = 7384. The 20-digit number stops at
    // 2147483647 with an error. With mm:s0, 47 seconds is cut to 40, giving 220.
    const ParseCase cases[] = {
        {nullptr, "1:25:30", 5130, false},
        {nullptr, "25:30", 1530, false},
        {nullptr, "30", 30, false},
        {nullptr, "90m", 5400, false},   // minutes above 59 are fine without hours
        {nullptr, "1h 5s", 3605, false},
        {nullptr, "1H 5S", 3605, false},
        {nullptr, "2hh 3m", 7380, false},   // a run of one letter is one field
        {nullptr, "1:2:3:4", 7384, false},  // the leading number is left over
        {nullptr, "-5:00", 300, false},     // the minus only separates
        {nullptr, "2:75", 195, true},
        {nullptr, "1:75:00", 8100, true},
        {nullptr, "", 0, false},
        {nullptr, "abc", 0, false},
        {nullptr, "12345678901234567890", 2147483647.0f, true},
        {"mm:s0", "3:47", 220, false},
        {"mm:s0", "3m 47s", 220, false},
        {"dd:hh:mm:ss", "1:1:1:1", 90061, false},
        {"mmm:ss", "125:30", 7530, false},
    };
    for (const ParseCase& c : cases) {
        VTimeParser parser;
        if (c.layout) {
            ASSERT_TRUE(parser.SetFormat(c.layout));
        }
        EXPECT_FLOAT_EQ(parser.Parse(c.text), c.seconds) << c.text;
        // Parse both returns the value and stores it.
        EXPECT_FLOAT_EQ(parser.GetSeconds(), c.seconds) << c.text;
        EXPECT_EQ(parser.HasError(), c.error) << c.text;
    }
}

struct FormatCase {
    const char* layout;
    float seconds;
    const char* text;
};

TEST(TimeParserTest, FormatsDurations)
{
    const FormatCase cases[] = {
        {"hh:mm:ss", 5130, "01:25:30"},
        {"hh:mm:ss", -90, "-00:01:30"},
        {"hh:mm:ss", 360000, "100:00:00"},
        {"mmm:ss", 7530, "125:30"},
        {"mm:s0", 220, "03:40"},
        {"dd:hh:mm:ss", 90061, "01:01:01:01"},
        {"hh:mm", 3725, "01:02"},
        {"H.M", 3725, "01:02"},   // any other characters of the layout are passed over
    };
    for (const FormatCase& c : cases) {
        VTimeParser parser;
        ASSERT_TRUE(parser.SetFormat(c.layout));
        parser.SetSeconds(c.seconds);
        EXPECT_STREQ(parser.Format(), c.text) << c.layout;
    }
}

TEST(TimeParserTest, LayoutsAndTheirCodes)
{
    VTimeParser parser;
    EXPECT_EQ(parser.GetFormatCode(), 0x0432);
    // A layout that repeats the hours field is refused.
    EXPECT_FALSE(parser.SetFormat("hh:mm:hh"));
    EXPECT_TRUE(parser.SetFormat("mm:s0"));
    EXPECT_EQ(parser.GetFormatCode(), 0x0053);
    EXPECT_TRUE(parser.HasKind(VTimeParser::kindTenSeconds));
    EXPECT_FALSE(parser.HasKind(VTimeParser::kindHours));

    // 0x0043 is the code that the text layout mm:ss yields, as the assignment test shows, so 125 s
    // prints as 02:05.
    parser.SetFormatCode(0x0043);
    parser.SetSeconds(125);
    EXPECT_STREQ(parser.Format(), "02:05");
    // A stored code with a kind the parser does not know shows nothing in that field.
    parser.SetFormatCode(0x00F3);
    // The unknown part is cleared from the stored code.
    EXPECT_EQ(parser.GetFormatCode(), 0x0003);
    EXPECT_STREQ(parser.Format(), "02");
}

TEST(TimeParserTest, AssignmentTakesLayoutAndValueButNotTheError)
{
    VTimeParser source;
    source.SetFormat("mm:ss");
    source.Parse("2:75");
    ASSERT_TRUE(source.HasError());
    VTimeParser copy;
    copy = source;
    // The copy takes the layout and the seconds, but its error flag starts clear.
    EXPECT_FALSE(copy.HasError());
    EXPECT_FLOAT_EQ(copy.GetSeconds(), 195);
    EXPECT_EQ(copy.GetFormatCode(), 0x0043);
}

TEST(ClockParserTest, TwelveHourClock)
{
    VClockParser clock;
    clock.Set24Hour(FALSE);
    clock.SetSeconds(0);
    // Midnight shows as 12 AM on a 12-hour clock.
    EXPECT_EQ(clock.FormatClock(TRUE), "12:00:00 AM");
    EXPECT_FLOAT_EQ(clock.GetSeconds(), 0);
    clock.SetSeconds(1200);
    EXPECT_EQ(clock.FormatClock(TRUE), "12:20:00 AM");
    // Passing FALSE leaves out the AM/PM suffix.
    EXPECT_EQ(clock.FormatClock(FALSE), "12:20:00");
    clock.SetSeconds(46800);
    EXPECT_EQ(clock.FormatClock(TRUE), "01:00:00 PM");
    EXPECT_FLOAT_EQ(clock.GetSeconds(), 46800);
    clock.SetSeconds(43200 + 1800);
    EXPECT_EQ(clock.FormatClock(TRUE), "12:30:00 PM");
    // A typed time is a reading in the current half of the day.
    EXPECT_FLOAT_EQ(clock.Parse("2:30:00"), 9000);
    // Parse returns the typed 9000, but the stored time becomes 43200 + 9000 = 52200 because the
    // clock was in the afternoon.
    EXPECT_FLOAT_EQ(clock.GetSeconds(), 52200);
}

TEST(ClockParserTest, TimesOutsideTheDayAreErrors)
{
    VClockParser clock("hh:mm");
    EXPECT_TRUE(clock.Parse("23:59") > 0);
    EXPECT_EQ(clock.FormatClock(TRUE), "23:59");
    for (float seconds : {86400.0f, -1.0f}) {
        clock.SetSeconds(seconds);
        EXPECT_TRUE(clock.HasError());
        // 86400 and -1 fall outside one day, so each sets the error and formats as "#Error".
        EXPECT_EQ(clock.FormatClock(TRUE), "#Error");
    }
    clock.Parse("25:00");
    // A parse past 23:59 leaves the clock invalid until a valid time is set.
    EXPECT_FALSE(clock.Validate());
    clock.SetSeconds(0);
    EXPECT_TRUE(clock.Validate());
}

} // namespace
