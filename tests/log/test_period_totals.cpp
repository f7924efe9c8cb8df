// The totals per week or month of one year: where the first week starts by the user's first
// weekday, which period a date falls in, and which entries belong to the year.
#include <gtest/gtest.h>

#include <vector>

#include "log/VEntryBiking.h"
#include "log/VPeriodTotals.h"

namespace {

TEST(PeriodTotals, TheFirstWeekIsTheUsersWeekThatHolds1January)
{
    struct Case {
        int year;
        int weekStartAt;
        VDate first;
    };
    const Case cases[] = {
        {2004, 1, VDate(29, 12, 2003)},   // 1 January 2004 is a Thursday
        {2003, 7, VDate(29, 12, 2002)},   // 1 January 2003 is a Wednesday: the Sunday before
        {2007, 1, VDate(1, 1, 2007)},     // a Monday starts its own week
        {2006, 7, VDate(1, 1, 2006)},     // a Sunday likewise
        {2006, 0, VDate(1, 1, 2006)},     // any other setting is a Sunday week
    };
    for (const Case& c : cases) {
        VPeriodTotals totals;
        totals.StartWeeks(c.year, c.weekStartAt, 54, VEntry::SportBiking);
        ASSERT_EQ(totals.GetCount(), 54);
        EXPECT_EQ(totals.GetStart(0), c.first) << c.year;
        VDate second = c.first;
        second.AddDays(7);
        EXPECT_EQ(totals.GetStart(1), second) << c.year;
    }
}

TEST(PeriodTotals, FindTheWeekOrMonthOfADate)
{
    VPeriodTotals weeks;
    weeks.StartWeeks(2004, 1, 57, VEntry::SportBiking);
    VPeriodTotals months;
    months.StartMonths(2004, VEntry::SportBiking);
    struct Case {
        VDate date;
        int week;
        int month;
    };
    const Case cases[] = {
        {VDate(28, 12, 2003), -1, -1}, {VDate(29, 12, 2003), 0, -1}, {VDate(4, 1, 2004), 0, 0},
        {VDate(5, 1, 2004), 1, 0},     {VDate(1, 7, 2004), 26, 6},   {VDate(31, 12, 2004), 52, 11},
        {VDate(1, 1, 2005), 52, -1},   {VDate(1, 3, 2005), -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weeks.Find(c.date), c.week) << c.date.Format("%D.%M.%Y");
        EXPECT_EQ(months.Find(c.date), c.month) << c.date.Format("%D.%M.%Y");
    }
    EXPECT_EQ(months.GetStart(6), VDate(1, 7, 2004));
}

TEST(PeriodTotals, OnlyTheEntriesOfTheYearFromMidnightOf1January)
{
    VEntryBikingList rides;
    for (VDateTime start : {VDateTime(31, 12, 2003, 86399), VDateTime(1, 1, 2004, 0), VDateTime(30, 6, 2004, 0),
                            VDateTime(31, 12, 2004, 86399), VDateTime(1, 1, 2005, 0)}) {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(start);
        ride->SetBlank(FALSE);
        rides.AddEntry(ride);
    }
    std::vector<VDateTime> seen;
    VPeriodTotals::ForEachOfYear(rides, 2004, [&](VEntry& entry) { seen.push_back(entry.GetDateTime()); });
    EXPECT_EQ(seen, (std::vector<VDateTime>{VDateTime(1, 1, 2004, 0), VDateTime(30, 6, 2004, 0),
                                            VDateTime(31, 12, 2004, 86399)}));
    rides.DeleteAll();
}

} // namespace
