/*
 * Checks the free helpers for parsing and formatting dates, times and numbers. Date parsing and
 * week numbers read their settings through KiroApp, so the fixture installs its own VSetup for
 * each test, and tests change its date order or week start before calling ParseDate and
 * GetWeekNumber. The tests cover parsing in three date orders, time and number formatting, digit
 * appending compared with printf, ordinal suffixes, week numbers at year ends, February's length,
 * small comparisons, enabling a run of dialog controls, and the internal error box that either
 * returns or throws.
 */
#include "core/VFormat.h"

#include <climits>
#include <map>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core_test_support.h"

using namespace core_test;

namespace {

// Today is 21 June 2018; the settings are the test's own.
class FormatTest : public CoreTest {
protected:
    // The base setup runs first; then the app is pointed at this test's settings.
    void SetUp() override
    {
        CoreTest::SetUp();
        KiroApp().SetSetup(&setup);
    }
    void TearDown() override
    {
        // The app must stop using the member before the fixture is destroyed, so it is detached
        // first and the base teardown runs last, the reverse of SetUp.
        KiroApp().SetSetup(nullptr);
        CoreTest::TearDown();
    }

    VSetup setup;
};

// A text, the PARSE_ flags to parse it with, whether it must parse, and the expected year, month
// and day.
struct ParseCase {
    const char* text;
    int flags;
    bool valid;
    int year, month, day;
};

void ExpectParses(const ParseCase& c)
{
    SCOPED_TRACE(c.text);
    // -7 is a value no successful parse yields here.
    int year = -7, month = -7, day = -7;
    // ParseDate returns a BOOL, so the expectation is mapped to TRUE or FALSE.
    ASSERT_EQ(ParseDate(c.text, year, month, day, c.flags), c.valid ? TRUE : FALSE);
    if (c.valid) {
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    } else {
        EXPECT_EQ(year, -7);   // a rejected text leaves the outputs alone
        EXPECT_EQ(month, -7);
        EXPECT_EQ(day, -7);
    }
}

TEST_F(FormatTest, ParseDateInDayMonthYearOrder)
{
    setup.SetDateFormat(VSetup::OrderDayMonthYear);
    // Separators may be '.', '/' or blanks; leading blanks and a trailing time are ignored, while
    // a stray letter or a leading '.' rejects the text; month names match in any case and by
    // prefix, "ma" giving March; 75 becomes 1975, 49 becomes 2049 and 50 becomes 1950; a missing
    // year becomes the current 2018; and 29 February without a year needs PARSE_IN_LEAP_YEAR,
    // which picks 2016.
    const ParseCase cases[] = {
        {"5.6.2018", PARSE_DATE, true, 2018, 6, 5},
        {"5 jun 18", PARSE_DATE, true, 2018, 6, 5},
        {"29.2", PARSE_DAY | PARSE_MONTH, false, 0, 0, 0},
        {"29.2", PARSE_DAY | PARSE_MONTH | PARSE_IN_LEAP_YEAR, true, 2016, 2, 29},
        {"29.2.2018", PARSE_DAY | PARSE_MONTH | PARSE_IN_LEAP_YEAR, false, 0, 0, 0},
        {"  5/6/2018", PARSE_DATE, true, 2018, 6, 5},
        {"31.4.2018", PARSE_DATE, false, 0, 0, 0},
        {"29.2.2000", PARSE_DATE, true, 2000, 2, 29},
        {"29.2.1900", PARSE_DATE, false, 0, 0, 0},
        {"29.2.2018", PARSE_DATE, false, 0, 0, 0},
        {"5.6.2018 12:00", PARSE_DATE, true, 2018, 6, 5},
        {"5x6.2018", PARSE_DATE, false, 0, 0, 0},
        {".5.6.2018", PARSE_DATE, false, 0, 0, 0},
        {"", PARSE_DATE, false, 0, 0, 0},
        {"1 ma 2018", PARSE_DATE, true, 2018, 3, 1},
        {"1 MAY 2018", PARSE_DATE, true, 2018, 5, 1},
        {"1 mayy 2018", PARSE_DATE, false, 0, 0, 0},
        {"5.6.75", PARSE_DATE, true, 1975, 6, 5},
        {"5.6.49", PARSE_DATE, true, 2049, 6, 5},
        {"5.6.50", PARSE_DATE, true, 1950, 6, 5},
        {"5.6", PARSE_DAY | PARSE_MONTH, true, 2018, 6, 5},
        {"5", PARSE_DAY | PARSE_MONTH, false, 0, 0, 0},
        {"99999999999999.6.2018", PARSE_DATE, false, 0, 0, 0},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

TEST_F(FormatTest, ParseDateInMonthDayYearAndYearMonthDayOrder)
{
    setup.SetDateFormat(VSetup::OrderMonthDayYear);
    ExpectParses({"6/5/2018", PARSE_DATE, true, 2018, 6, 5});
    ExpectParses({"jun 5 2018", PARSE_DATE, true, 2018, 6, 5});
    // With the year left out, the current year 2018 is filled in.
    ExpectParses({"6/5", PARSE_DAY | PARSE_MONTH, true, 2018, 6, 5});

    setup.SetDateFormat(VSetup::OrderYearMonthDay);
    ExpectParses({"2018-06-05", PARSE_DATE, true, 2018, 6, 5});
    // Year-first order takes a two-digit year too: 18 is 2018.
    ExpectParses({"18-6-5", PARSE_DATE, true, 2018, 6, 5});
    ExpectParses({"6-5", PARSE_DAY | PARSE_MONTH, true, 2018, 6, 5});
}

TEST_F(FormatTest, FormatTimeOnBothClocks)
{
    struct Case {
        float seconds;
        BOOL forceHours, hours24;
        const char* expected;
    };
    // Minutes below an hour print unpadded unless hours are forced, otherwise each part is padded
    // to two digits; the 12-hour clock always shows hours and writes noon as 12 pm and half past
    // midnight as 12:30 am; fractions are dropped, so 36000.9 is 10:00:00; and 400000 s stays 111
    // hours instead of wrapping past a day.
    const Case cases[] = {
        {125, FALSE, TRUE, "2:05"},
        {3725, FALSE, TRUE, "01:02:05"},
        {125, TRUE, TRUE, "00:02:05"},
        {-65, FALSE, FALSE, "-1:05"},
        {46800, TRUE, FALSE, "01:00:00 pm"},
        {43200, FALSE, FALSE, "12:00:00 pm"},
        {1800, FALSE, FALSE, "12:30:00 am"},
        {36000.9f, FALSE, FALSE, "10:00:00 am"},
        {400000, FALSE, TRUE, "111:06:40"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTime(c.seconds, c.forceHours, c.hours24), c.expected) << c.seconds;
}

// The digits that dates, times and counts are written with stand for "%.*d".
TEST_F(FormatTest, AppendDigitsWritesAsThePrintfEngine)
{
    // INT_MIN has no positive counterpart in int, and digit counts both below and above each
    // value's length test the zero padding and the minus sign.
    for (int value : {0, 7, 42, 100, 2024, 123456789, -1, -42, -2024, INT_MAX, INT_MIN})
        for (int digits : {1, 2, 4, 10}) {
            CString expected, written = "x";
            // Both strings start with "x", so AppendDigits must add to the string, not replace it.
            expected.Format("x%.*d", digits, value);
            AppendDigits(written, value, digits);
            EXPECT_EQ(written, expected) << value << " " << digits;
        }
}

TEST_F(FormatTest, FormatNumberDropsTrailingZerosOnlyForPositiveDecimals)
{
    struct Case {
        float value;
        int decimals;
        BOOL plus;
        const char* expected;
    };
    // Positive decimal counts trim trailing zeros and a bare point (1.50 gives 1.5, 2.0 gives 2),
    // negative counts keep them (-2 gives 2.00); zero keeps its zeros and its sign (-0.0 gives
    // -0.00) and gets a leading blank when there are no decimals; plus adds '+' to positive
    // values; 250 million switches to exponent form.
    const Case cases[] = {
        {1.50f, 2, FALSE, "1.5"},
        {2.0f, 2, FALSE, "2"},
        {2.0f, -2, FALSE, "2.00"},
        {0.0f, 2, TRUE, "0.00"},
        {0.0f, 0, FALSE, " 0"},
        {0.0f, 3, FALSE, "0.000"},
        {-0.0f, -2, FALSE, "-0.00"},
        {-0.0f, 4, FALSE, "-0.0000"},
        {3.0f, 1, TRUE, "+3"},
        {-3.0f, 1, TRUE, "-3"},
        {100.0f, 2, FALSE, "100"},
        {1234.5678f, 2, FALSE, "1234.57"},
        {0.05f, 2, FALSE, "0.05"},
        {250000000.0f, 2, FALSE, "2.50E+008"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals, c.plus), c.expected) << c.value << " " << c.decimals;
}

TEST_F(FormatTest, OrdinalSuffixes)
{
    // 11, 12, 13 and 111 take "th" despite their last digit, 101 takes "st", and a negative number
    // keeps its sign and takes the suffix of its digits.
    const std::map<int, const char*> cases = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},
                                              {11, "11th"}, {12, "12th"}, {13, "13th"},   {21, "21st"},
                                              {101, "101st"}, {111, "111th"}, {-22, "-22nd"}};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(OrdinalSuffix(n), expected);
}

TEST_F(FormatTest, WeekNumbersAroundYearEnds)
{
    struct Case {
        VDate date;
        int mondayWeek;
        int sundayWeek;
    };
    // A week belongs to the year holding at least four of its days: the Sunday week from
    // 28.12.2008 has four days in 2008 and is its week 53, while the Monday week from 29.12.2008
    // has four in 2009 and is week 1.
    const Case cases[] = {
        {VDate(1, 1, 2010), 53, 52},    // a Friday
        {VDate(4, 1, 2010), 1, 1},
        {VDate(31, 12, 2008), 1, 53},
        {VDate(1, 1, 2009), 1, 53},     // a Thursday: Sunday weeks keep it in 2008
        {VDate(4, 1, 2009), 1, 1},      // a Sunday
        {VDate(1, 1, 1995), 52, 1},     // a Sunday
        {VDate(2, 1, 1995), 1, 1},
        {VDate(31, 12, 2004), 53, 52},
        {VDate(29, 12, 2014), 1, 53},   // a Monday
        {VDate(31, 12, 2017), 52, 1},   // a Sunday
        {VDate(29, 2, 2000), 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.Format("%D.%M.%Y"));
        // Week start 1 is Monday and 7 is Sunday, as the case notes show.
        setup.SetWeekStartAt(1);
        EXPECT_EQ(GetWeekNumber(c.date), c.mondayWeek);
        setup.SetWeekStartAt(7);
        EXPECT_EQ(GetWeekNumber(c.date), c.sundayWeek);
    }
    EXPECT_EQ(GetWeekNumber(VDate()), -1);   // the no-date value lies in year -4713
}

TEST_F(FormatTest, FebruaryFollowsTheYear)
{
    // The returned array is indexed from 0, so [1] is February and [11] December.
    EXPECT_EQ(SetFebruaryLength(2000)[1], 29);
    EXPECT_EQ(SetFebruaryLength(1900)[1], 28);
    EXPECT_EQ(SetFebruaryLength(2000)[11], 31);
}

TEST_F(FormatTest, SmallComparisons)
{
    // The difference is measured against the values: 4 in 100 is within 5%, 6 is not, and any
    // difference from 0 exceeds it.
    EXPECT_FALSE(DiffersByMore(100, 104, 0.05f));
    EXPECT_TRUE(DiffersByMore(100, 106, 0.05f));
    EXPECT_TRUE(DiffersByMore(0, 0.001f, 0.05f));
    EXPECT_EQ(CompareDates(VDate(1, 1, 2018), VDate(1, 1, 2018)), 0);
    // The no-date value compares greater, matching its order after every real date.
    EXPECT_EQ(CompareDates(VDate(), VDate(1, 1, 2018)), 1);
    EXPECT_EQ(CompareDates(VDate(1, 1, 2018), VDate(2, 1, 2018)), -1);
    EXPECT_EQ(CompareInt(3, 3), 0);
    EXPECT_EQ(CompareInt(4, 3), 1);
    EXPECT_EQ(CompareInt(-4, 3), -1);
}

// Records each EnableWindow call in a map shared with its dialog, keyed by control id.
struct FakeControl {
    int id;
    std::map<int, BOOL>* states;
    void EnableWindow(BOOL enable) { (*states)[id] = enable; }
};

// GetDlgItem makes a control on its first request; std::map keeps each element's address fixed, so
// the returned pointer stays valid.
struct FakeDialog {
    std::map<int, BOOL> states;
    std::map<int, FakeControl> controls;
    FakeControl* GetDlgItem(int id)
    {
        auto [it, added] = controls.try_emplace(id, FakeControl{id, &states});
        return id == 13 ? nullptr : &it->second;   // 13: a control the dialog does not have
    }
};

TEST_F(FormatTest, EnableDlgItemRangeWalksTheArrayFromFirstToLast)
{
    // The id array ends with 0.
    const int ids[] = {10, 11, 12, 13, 14, 0};
    FakeDialog dialog;
    // The walk starts at the first id and stops after the last, touching only 11 and 12.
    EnableDlgItemRange(&dialog, ids, 11, 12, FALSE);
    EXPECT_EQ(dialog.states, (std::map<int, BOOL>{{11, FALSE}, {12, FALSE}}));

    FakeDialog toEnd;
    // From 12 on: 13 yields no control and is skipped, 14 is enabled, and the 0 ends the walk.
    EnableDlgItemRange(&toEnd, ids, 12, 99, TRUE);   // last not in the array: to the end
    EXPECT_EQ(toEnd.states, (std::map<int, BOOL>{{12, TRUE}, {14, TRUE}}));

    FakeDialog untouched;
    // When the first id is not in the array nothing is touched.
    EnableDlgItemRange(&untouched, ids, 99, 12, TRUE);
    EXPECT_TRUE(untouched.states.empty());
}

TEST_F(FormatTest, InternalErrorShowsItsBoxAndEndsUnlessContinuing)
{
    // With continuing TRUE the box is shown and the call returns; its text ends with a line saying
    // the program will try to continue.
    InternalError("Routine", "Label", TRUE);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Internal error in routine: Routine\nLabel: Label\nKirovane will try to continue!\n");
    EXPECT_EQ(ShownBoxes()[0].caption, "Kirovane");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);

    // With FALSE the box is shown without that line and ProgramAborted is thrown.
    EXPECT_THROW(InternalError("Routine", "Label", FALSE), ProgramAborted);
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_EQ(ShownBoxes()[1].text, "Internal error in routine: Routine\nLabel: Label");
}

} // namespace
