/*
 * Tests when VHoliday falls: a day offset from Easter, the nth weekday of a month, a fixed day
 * each year or a single date. It also checks VEasterDate, lookup in VHolidayList and the archive
 * layout. MakeHoliday builds a holiday from a kind, a reference date and a value, and DatesInYear
 * lists the days of a year for which FallsOn holds.
 */
#include "log/VHoliday.h"

#include <memory>

#include "diary_test_support.h"

using namespace diary_test;

namespace {

class HolidayTest : public CoreTest {};

// Returns a new holiday at midnight of the reference date; callers take ownership with unique_ptr
// or hand it to a list's Insert.
VHoliday* MakeHoliday(int kind, const VDate& reference, int value = 0, LPCTSTR name = "")
{
    auto* holiday = new VHoliday;
    holiday->SetKind(kind);
    holiday->SetDateTime(VDateTime(reference, 0));
    holiday->SetValue(value);
    holiday->SetName(name);
    return holiday;
}

// The dates of a year on which the holiday falls.
std::vector<VDate> DatesInYear(const VHoliday& holiday, int year)
{
    std::vector<VDate> dates;
    // Walks day by day from 1 January while the year stays the same, so a leap year checks 366
    // days.
    for (VDate date(1, 1, year); date.GetYear() == year; date.AddDays(1))
        if (holiday.FallsOn(date))
            dates.push_back(date);
    return dates;
}

TEST_F(HolidayTest, EasterSundayOfKnownYears)
{
    struct Case {
        int year, month, day;
    };
    // A month and day of 0 mark years with no computed Easter date, 1581 and -5, while 1582 still
    // has one.
    const Case cases[] = {
        {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24}, {2024, 3, 31}, {2038, 4, 25},   // 2038: latest
        {1818, 3, 22}, {2285, 3, 22},                                                // earliest
        {1943, 4, 25}, {1954, 4, 18}, {1981, 4, 19}, {2019, 4, 21}, {2049, 4, 18},   // epact corrections
        {1582, 4, 18}, {1581, 0, 0},  {-5, 0, 0},
    };
    for (const Case& c : cases) {
        VEasterDate easter(c.year);
        EXPECT_EQ(easter.GetYear(), c.year);
        EXPECT_EQ(easter.GetMonth(), c.month) << c.year;
        EXPECT_EQ(easter.GetDay(), c.day) << c.year;
        // The day number is compared only where a date exists.
        if (c.month != 0) {
            EXPECT_EQ(easter.GetDayNumber(), VDate(c.day, c.month, c.year).GetJulianDay()) << c.year;
        }
    }
    // SetYear recomputes the date for an object whose first year had none.
    VEasterDate moved(1581);
    moved.SetYear(2024);
    EXPECT_EQ(moved.GetMonth(), 3);
    EXPECT_EQ(moved.GetDay(), 31);
}

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), an independent check.
int EasterDayNumberByMeeus(int year)
{
    int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return VDate(day, month, year).GetJulianDay();
}

TEST_F(HolidayTest, EasterSundayAgreesWithAnIndependentRuleOverCenturies)
{
    // 1583 is the first full Gregorian year; each result must also be weekday 7, Sunday in VDate's
    // numbering, where 1 is Monday.
    for (int year = 1583; year <= 4099; ++year) {
        VEasterDate easter(year);
        ASSERT_EQ(easter.GetDayNumber(), EasterDayNumberByMeeus(year)) << year;
        ASSERT_EQ(VDate(easter.GetDayNumber()).GetDayOfWeek(), 7) << year;
    }
}

TEST_F(HolidayTest, DaysFromEasterUseTheEasterOfTheDatesYear)
{
    std::unique_ptr<VHoliday> goodFriday(MakeHoliday(VHoliday::KindFromEaster, VDate(1, 1, 1990), -2));
    std::unique_ptr<VHoliday> whitSunday(MakeHoliday(VHoliday::KindFromEaster, VDate(1, 1, 1990), 49));
    // Both holidays reference 1990, yet each year uses its own Easter: 31 March 2024 minus 2 is 29
    // March and plus 49 is 19 May; 20 April 2025 minus 2 is 18 April.
    EXPECT_EQ(DatesInYear(*goodFriday, 2024), (std::vector<VDate>{VDate(29, 3, 2024)}));
    EXPECT_EQ(DatesInYear(*whitSunday, 2024), (std::vector<VDate>{VDate(19, 5, 2024)}));
    EXPECT_EQ(DatesInYear(*goodFriday, 2025), (std::vector<VDate>{VDate(18, 4, 2025)}));
    EXPECT_TRUE(DatesInYear(*goodFriday, 1500).empty());   // no Easter date before 1582

    // An offset that leaves the year never matches: each date is measured from its own year's
    // Easter.
    std::unique_ptr<VHoliday> farAfter(MakeHoliday(VHoliday::KindFromEaster, VDate(1, 1, 1990), 280));
    // 275 days from 31 March to 31 December 2024 plus 5 more give 5 January 2025.
    EXPECT_FALSE(farAfter->FallsOn(VDate(5, 1, 2025)));   // Easter 2024 + 280
    EXPECT_TRUE(DatesInYear(*farAfter, 2025).empty());
}

TEST_F(HolidayTest, NthWeekdayOfTheMonth)
{
    // The second Monday in May, from a reference Monday in May of another year.
    std::unique_ptr<VHoliday> second(MakeHoliday(VHoliday::KindWeekdayOfMonth, VDate(6, 5, 2019), 2));
    // The weekday and month come from the reference date and the value is the ordinal. 1 May 2024
    // is a Wednesday, so its Mondays start 6 and 13 May; 1 May 2025 is a Thursday, giving 5 and 12
    // May.
    ASSERT_EQ(VDate(6, 5, 2019).GetDayOfWeek(), 1);
    EXPECT_EQ(DatesInYear(*second, 2024), (std::vector<VDate>{VDate(13, 5, 2024)}));
    EXPECT_EQ(DatesInYear(*second, 2025), (std::vector<VDate>{VDate(12, 5, 2025)}));

    // The first Monday of January, across a year end.
    std::unique_ptr<VHoliday> first(MakeHoliday(VHoliday::KindWeekdayOfMonth, VDate(7, 1, 2019), 1));
    // 1 January 2024 is itself a Monday; 1 January 2025 is a Wednesday, so its first Monday is the
    // 6th.
    EXPECT_EQ(DatesInYear(*first, 2024), (std::vector<VDate>{VDate(1, 1, 2024)}));
    EXPECT_EQ(DatesInYear(*first, 2025), (std::vector<VDate>{VDate(6, 1, 2025)}));

    // A fifth Friday in March exists only in some years.
    std::unique_ptr<VHoliday> fifth(MakeHoliday(VHoliday::KindWeekdayOfMonth, VDate(1, 3, 2019), 5));
    ASSERT_EQ(VDate(1, 3, 2019).GetDayOfWeek(), 5);
    // March 2019 and March 2024 start on a Friday, making the 29th the fifth Friday; March 2020
    // starts on a Sunday and its Fridays end on the 27th.
    EXPECT_EQ(DatesInYear(*fifth, 2019), (std::vector<VDate>{VDate(29, 3, 2019)}));
    EXPECT_TRUE(DatesInYear(*fifth, 2020).empty());
    EXPECT_EQ(DatesInYear(*fifth, 2024), (std::vector<VDate>{VDate(29, 3, 2024)}));
}

TEST_F(HolidayTest, OnceAndEveryYearAcrossYearEnds)
{
    std::unique_ptr<VHoliday> newYearsEve(MakeHoliday(VHoliday::KindEveryYear, VDate(31, 12, 1999)));
    std::unique_ptr<VHoliday> newYear(MakeHoliday(VHoliday::KindEveryYear, VDate(1, 1, 2000)));
    for (int year : {2023, 2024}) {
        EXPECT_EQ(DatesInYear(*newYearsEve, year), (std::vector<VDate>{VDate(31, 12, year)}));
        EXPECT_EQ(DatesInYear(*newYear, year), (std::vector<VDate>{VDate(1, 1, year)}));
    }

    std::unique_ptr<VHoliday> leapDay(MakeHoliday(VHoliday::KindEveryYear, VDate(29, 2, 2024)));
    // 29 February matches only leap years, and 2100 is a century year not divisible by 400.
    EXPECT_TRUE(DatesInYear(*leapDay, 2025).empty());
    EXPECT_TRUE(DatesInYear(*leapDay, 2100).empty());
    EXPECT_EQ(DatesInYear(*leapDay, 2028), (std::vector<VDate>{VDate(29, 2, 2028)}));

    std::unique_ptr<VHoliday> once(MakeHoliday(VHoliday::KindOnce, VDate(31, 12, 2023)));
    EXPECT_EQ(DatesInYear(*once, 2023), (std::vector<VDate>{VDate(31, 12, 2023)}));
    EXPECT_TRUE(DatesInYear(*once, 2024).empty());

    std::unique_ptr<VHoliday> unknown(MakeHoliday(4, VDate(31, 12, 2023)));
    // Kind 4 matches no rule, so FallsOn stays false even on its reference date.
    EXPECT_FALSE(unknown->FallsOn(VDate(31, 12, 2023)));
}

TEST_F(HolidayTest, FindHolidayGivesTheFirstInListOrder)
{
    Owned<VHolidayList> list;
    list.Insert(MakeHoliday(VHoliday::KindEveryYear, VDate(25, 12, 2001), 0, "Christmas"));
    list.Insert(MakeHoliday(VHoliday::KindOnce, VDate(25, 12, 2018), 0, "Party"));
    list.Insert(MakeHoliday(VHoliday::KindFromEaster, VDate(1, 1, 2000), 0, "Easter"));
    // IDs follow insertion order (Christmas 1, Party 2, Easter 3), while the list is sorted by
    // reference date: 2000, 2001, 2018.
    ASSERT_EQ(IdsOf(list), (std::vector<WORD>{3, 1, 2}));   // ordered by reference date

    // Christmas and Party both fall on 25 December 2018, and Christmas comes first in list order;
    // 1 April 2018 is Easter Sunday, offset 0.
    EXPECT_EQ(list.FindHoliday(VDate(25, 12, 2018)), 1);
    EXPECT_EQ(list.FindHoliday(VDate(1, 4, 2018)), 3);
    EXPECT_EQ(list.FindHoliday(VDate(26, 12, 2018)), 0);
}

TEST_F(HolidayTest, ArchiveLayoutAndListRoundTrip)
{
    VHoliday holiday;
    holiday.SetID(2);
    holiday.SetDateTime(VDateTime(3, 10, 1990));
    holiday.SetKind(VHoliday::KindFromEaster);
    holiday.SetName("Ascension");
    holiday.SetValue(-39);
    VBaseDate base;
    base.SetID(2);
    base.SetDateTime(VDateTime(3, 10, 1990));
    ByteWriter expected;
    // The holiday writes the base date record, then its kind as an int (3 for KindFromEaster
    // here), its name and its value.
    expected.PutBytes(StoreBytes(base)).Put<int>(3).PutString("Ascension").Put<int>(-39);
    EXPECT_EQ(StoreBytes(holiday), expected.Bytes());

    VHoliday copy(holiday);
    // Copying keeps the fields but resets the ID to 0.
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetName(), "Ascension");

    Owned<VHolidayList> list;
    // The inserted copy has ID 0 and the list gives it ID 1, so the loaded holiday is looked up by
    // 1, not 2.
    list.Insert(new VHoliday(holiday));
    Owned<VHolidayList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    const VHoliday* back = loaded.GetByID(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetDateTime(), VDateTime(3, 10, 1990));
    EXPECT_EQ(back->GetKind(), VHoliday::KindFromEaster);
    EXPECT_EQ(back->GetName(), "Ascension");
    EXPECT_EQ(back->GetValue(), -39);
}

} // namespace
