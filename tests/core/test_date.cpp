/*
 * Checks VDate, a calendar date kept as a Julian day number, and VDateTime, a day plus seconds
 * since midnight held as a float. The tests convert both ways against known day numbers, let
 * out-of-range days roll over, place the no-date value after every real date, read today from the
 * program clock, do day arithmetic and formatting, and check that archives hold the day number,
 * followed for VDateTime by the float time.
 */
#include "core/VDate.h"

#include "core_test_support.h"

using namespace core_test;

namespace {

// Uses CoreTest's setup with nothing added.
class DateTest : public CoreTest {};

// One known date with its day number and its weekday.
struct DayNumberCase {
    int day, month, year;
    int julianDay;
    int weekday;   // 1 Monday ... 7 Sunday
};

// Year ends, leap days (2000 is a leap year, 1900 and 2100 are not) and the Unix epoch.
const DayNumberCase kDayNumbers[] = {
    {31, 12, 1999, 2451544, 5}, {1, 1, 2000, 2451545, 6},  {28, 2, 2000, 2451603, 1},
    {29, 2, 2000, 2451604, 2},  {1, 3, 2000, 2451605, 3},  {28, 2, 1900, 2415079, 3},
    {1, 3, 1900, 2415080, 4},   {31, 12, 2008, 2454832, 3}, {1, 1, 2009, 2454833, 4},
    {1, 1, 1970, 2440588, 4},   {21, 6, 2018, 2458291, 4}, {1, 3, 2100, 2488129, 1},
};

TEST_F(DateTest, DayNumbersWeekdaysAndCalendarDatesConvertBothWays)
{
    // Neighbouring entries show the leap rules: 28.2.2000 and 1.3.2000 are two day numbers apart
    // because 29.2 lies between, while 28.2.1900 and 1.3.1900 are only one apart.
    for (const DayNumberCase& c : kDayNumbers) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        VDate date(c.day, c.month, c.year);
        EXPECT_EQ(date.GetJulianDay(), c.julianDay);
        EXPECT_EQ(date.GetDayOfWeek(), c.weekday);
        int d, m, y;
        // GetDMY writes back through its references, showing the day number converts back to the
        // same date.
        date.GetDMY(d, m, y);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(y, c.year);
    }
}

TEST_F(DateTest, OutOfRangeDaysNormaliseWithoutValidation)
{
    // 2001 has no 29 February, so that day becomes 1 March; day 0 of March is the last day of
    // February, and 32 December is 1 January of the next year.
    EXPECT_EQ(VDate(29, 2, 2001), VDate(1, 3, 2001));
    EXPECT_EQ(VDate(0, 3, 2000), VDate(29, 2, 2000));
    EXPECT_EQ(VDate(32, 12, 2018), VDate(1, 1, 2019));
}

TEST_F(DateTest, NoDateSortsAfterEveryDateAndFormatsAsItsDayNumber)
{
    VDate none;
    EXPECT_TRUE(none.IsNoDate());
    // Archives store the no-date value as day number -1, yet it compares greater than the last day
    // of year 9999.
    EXPECT_TRUE(none > VDate(31, 12, 9999));
    EXPECT_FALSE(none < VDate(31, 12, 9999));
    EXPECT_EQ(none, VDate());
    // Formatting does not treat it apart: day number -1 turns into a date in year -4713 like any
    // other number.
    EXPECT_EQ(none.Format("%Y-%M-%D"), "-4713-11-23");
}

TEST_F(DateTest, TodayAndNowComeFromTheProgramClock)
{
    // The fake clock fixes today as 21 June 2018 at 13:05:09, so both calls give known results.
    AfxClockSetFake(LocalMoment(2018, 6, 21, 13, 5, 9));
    EXPECT_EQ(VDate::Today(), VDate(21, 6, 2018));
    VDateTime now = VDateTime::Now();
    EXPECT_TRUE(now.IsSameDay(VDate(21, 6, 2018)));
    // GetTime counts seconds since midnight: 13 × 3600 + 5 × 60 + 9 = 47109.
    EXPECT_EQ(now.GetTime(), 13 * 3600 + 5 * 60 + 9);
}

TEST_F(DateTest, LeapYears)
{
    // A year divisible by 400 is a leap year, one divisible by 100 but not 400 is not, and
    // otherwise divisibility by 4 decides.
    EXPECT_TRUE(VDate::IsLeapYear(2000));
    EXPECT_TRUE(VDate::IsLeapYear(2004));
    EXPECT_FALSE(VDate::IsLeapYear(1900));
    EXPECT_FALSE(VDate::IsLeapYear(2001));
}

TEST_F(DateTest, DayArithmetic)
{
    VDate date(31, 12, 2018);
    date.AddDays(1);
    EXPECT_EQ(date, VDate(1, 1, 2019));
    // 366 days back from 1 January 2019 passes the 365 days of 2018 and one more.
    date.SubtractDays(366);
    EXPECT_EQ(date, VDate(31, 12, 2017));
    // DiffDays subtracts the argument from the date it is called on: 1.3.2000 minus 28.2.2000 is
    // 2, with 29.2 between.
    EXPECT_EQ(VDate(1, 3, 2000).DiffDays(VDate(28, 2, 2000)), 2);
    EXPECT_EQ(VDate(28, 2, 2000).DiffDays(VDate(1, 3, 2000)), -2);
}

TEST_F(DateTest, FormatCodes)
{
    struct Case {
        VDate date;
        const char* format;
        const char* expected;
    };
    // %d and %m are unpadded, %D and %M padded to two digits, %y gives the last two digits of the
    // year and %Y four digits even for year 207; %b and %B give short and full month names; an
    // unknown code drops its '%' and keeps the letter, and %% gives one '%'.
    const Case cases[] = {
        {VDate(5, 3, 2007), "%d.%m.%y", "5.3.07"},
        {VDate(5, 3, 2007), "%D %b %Y", "05 Mar 2007"},
        {VDate(9, 9, 2018), "%B", "September"},
        {VDate(5, 3, 2007), "%H %% %q", "H % q"},
        {VDate(5, 3, 2007), "%Y%", "2007"},   // a trailing '%' is dropped
        {VDate(5, 3, 207), "%Y %y", "0207 07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.date.Format(c.format), c.expected) << c.format;
}

TEST_F(DateTest, DateTimeFormatReplacesTimeCodesAfterTheDateCodes)
{
    // 47109.7 seconds is 13:05:09, the fraction dropped rather than rounded.
    VDateTime moment(21, 6, 2018, 47109.7f);
    // The date codes are replaced first, turning each %% into %, which leaves %H, %U and %S for
    // the time pass; a single %H is used up by the date pass and becomes a plain H.
    EXPECT_EQ(moment.Format("%Y-%M-%D %%H:%%U:%%S"), "2018-06-21 13:05:09");
    EXPECT_EQ(moment.Format("%H"), "H");
    // 90000 seconds is 25 hours, and the hours are not wrapped into the next day.
    EXPECT_EQ(VDateTime(1, 1, 2018, 90000).Format("%%H:%%U"), "25:00");
}

TEST_F(DateTest, DateTimesOrderByDayThenTime)
{
    VDateTime morning(21, 6, 2018, 3600), evening(21, 6, 2018, 72000);
    EXPECT_TRUE(morning < evening);
    EXPECT_TRUE(evening > morning);
    EXPECT_FALSE(morning == evening);
    EXPECT_TRUE(evening < VDateTime(22, 6, 2018, 0));
    EXPECT_TRUE(evening < VDateTime());   // no date after all dated ones
    EXPECT_TRUE(morning.IsSameDay(VDate(21, 6, 2018)));
    EXPECT_TRUE(morning.IsBefore(VDate(22, 6, 2018)));
    EXPECT_TRUE(morning.IsOnOrAfter(VDate(21, 6, 2018)));
}

TEST_F(DateTest, SecondsFromAnEarlierMoment)
{
    VDateTime later(2, 1, 2018, 10), earlier(1, 1, 2018, 86390);
    // From 86390 s on 1 January to 10 s on 2 January: 10 s to midnight plus 10 s makes 20.
    EXPECT_FLOAT_EQ(later.GetSecondsFrom(earlier), 20);
}

TEST_F(DateTest, ArchiveFormIsTheDayNumberAndTheFloatTime)
{
    VDateTime moment(1, 1, 2000, 1.5f);
    std::vector<BYTE> bytes = StoreBytes(moment);
    ByteWriter expected;
    // The archive holds the day number as an int, 2451545 for 1 January 2000, followed by the time
    // as a float.
    expected.Put<int>(2451545).Put<float>(1.5f);
    EXPECT_EQ(bytes, expected.Bytes());

    VDateTime loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded, moment);
}

TEST_F(DateTest, DateArraysStoreDayNumbersAndStartAsNoDate)
{
    CArray<VDate, const VDate&> dates;
    // New elements of the array start as no-date values.
    dates.SetSize(2);
    EXPECT_TRUE(dates[1].IsNoDate());
    dates[0] = VDate(1, 1, 2000);
    std::vector<BYTE> bytes = StoreBytes(dates);
    // A WORD count of 2, then each element's day number, -1 for the unset one.
    EXPECT_EQ(bytes, ByteWriter().Put<WORD>(2).Put<int>(2451545).Put<int>(-1).Bytes());

    CArray<VDate, const VDate&> loaded;
    LoadBytes(loaded, bytes);
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded[0], VDate(1, 1, 2000));
    EXPECT_TRUE(loaded[1].IsNoDate());
}

} // namespace
