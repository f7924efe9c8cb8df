// The words and series of an event's recurrence and of a holiday's, without a dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/VSetup.h"
#include "log/VHoliday.h"
#include "manage/diary/EventRecurrence.h"
#include "manage/diary/HolidayRecurrence.h"
#include "res/strings/KiroStrings.h"

// Google Test uses this overload to print a VDate as year-month-day in failure messages instead of
// its raw bytes.
inline void PrintTo(const VDate& date, std::ostream* os) { *os << date.Format("%Y-%M-%D").GetString(); }

namespace {

class RecurrenceTest : public testing::Test {
protected:
    // The expected texts come from the loaded string table, so it is loaded before every test.
    void SetUp() override { KiroLoadStrings(); }

    // Walks the rule's dates from start through until and checks that CountOccurrences gives the
    // same count; a start after until yields an empty series.
    static std::vector<VDate> Series(int rule, const VDate& start, const VDate& until, int n = 1)
    {
        XEventRecurrence recurrence;
        recurrence.rule = rule;
        recurrence.n = n;
        recurrence.until = until;
        std::vector<VDate> dates;
        // NextOccurrence moves date forward in place; the cap of 100 ends the walk even when a
        // rule never passes until.
        for (VDate date = start; date <= until && dates.size() < 100; recurrence.NextOccurrence(date))
            dates.push_back(date);
        EXPECT_EQ(recurrence.CountOccurrences(start), (int)dates.size());
        return dates;
    }
};

TEST_F(RecurrenceTest, RuleTextsComeFromTheDate)
{
    // A Wednesday in the second week of November.
    const VDate date(14, 11, 2018);
    // 14 November 2018 is a Wednesday and the month's first Wednesday is the 7th, so it is the 2nd
    // Wednesday; the array holds one text per rule in rule order.
    const char* expected[] = {"No", "Every Wednesday", "Every 'N...' days", "Every 14th of month",
                              "Every 2nd Wednesday of month", "Every November 14th", "Every 2nd Wednesday of November"};
    for (int rule = 0; rule < XEventRecurrence::RuleCount; ++rule)
        EXPECT_EQ(XEventRecurrence::RuleText(rule, date), expected[rule]) << rule;
    EXPECT_EQ(XEventRecurrence::RuleText(XEventRecurrence::RuleDayOfMonth, VDate(31, 1, 2019)), "Every 31st of month");
    // 29 January 2019 is a Tuesday after the 1st, 8th, 15th and 22nd, so it is the fifth.
    EXPECT_EQ(XEventRecurrence::RuleText(XEventRecurrence::RuleWeekOfMonth, VDate(29, 1, 2019)),
              "Every 5th Tuesday of month");
}

TEST_F(RecurrenceTest, SeriesOfEachRule)
{
    using Dates = std::vector<VDate>;
    struct Case {
        const char* what;
        int rule;
        VDate start;
        VDate until;
        int n;
        Dates expected;
    };
    // Every 10 days from 1 January gives 1, 11 and 21, since 31 lies after 25 January. Once 29
    // February has moved to 1 March it stays there, even in the leap year 2008. A fifth Tuesday
    // falls in 2019 only in January, April, July, October and December.
    const Case cases[] = {
        {"the one event", XEventRecurrence::RuleNone, VDate(14, 11, 2018), VDate(14, 11, 2018), 1,
         {VDate(14, 11, 2018)}},
        {"weekly, three weeks on", XEventRecurrence::RuleWeekday, VDate(14, 11, 2018), VDate(5, 12, 2018), 1,
         {VDate(14, 11, 2018), VDate(21, 11, 2018), VDate(28, 11, 2018), VDate(5, 12, 2018)}},
        {"every 10 days", XEventRecurrence::RuleEveryN, VDate(1, 1, 2019), VDate(25, 1, 2019), 10,
         {VDate(1, 1, 2019), VDate(11, 1, 2019), VDate(21, 1, 2019)}},
        {"the 31st only where a month has it", XEventRecurrence::RuleDayOfMonth, VDate(31, 1, 2019),
         VDate(31, 12, 2019), 1,
         {VDate(31, 1, 2019), VDate(31, 3, 2019), VDate(31, 5, 2019), VDate(31, 7, 2019), VDate(31, 8, 2019),
          VDate(31, 10, 2019), VDate(31, 12, 2019)}},
        {"a fifth Tuesday skips months without one", XEventRecurrence::RuleWeekOfMonth, VDate(29, 1, 2019),
         VDate(31, 12, 2019), 1,
         {VDate(29, 1, 2019), VDate(30, 4, 2019), VDate(30, 7, 2019), VDate(29, 10, 2019), VDate(31, 12, 2019)}},
        {"29 February turns 1 March in common years", XEventRecurrence::RuleDayOfYear, VDate(29, 2, 2004),
         VDate(31, 12, 2008), 1,
         {VDate(29, 2, 2004), VDate(1, 3, 2005), VDate(1, 3, 2006), VDate(1, 3, 2007), VDate(1, 3, 2008)}},
        // March 2016 to 2019 have no fifth Monday: those years are passed over, and the series stays
        // in March instead of drifting into May.
        {"a fifth Monday of March, years without one skipped", XEventRecurrence::RuleWeekOfYear, VDate(30, 3, 2015),
         VDate(31, 12, 2021), 1, {VDate(30, 3, 2015), VDate(30, 3, 2020), VDate(29, 3, 2021)}},
        {"second Sunday of May", XEventRecurrence::RuleWeekOfYear, VDate(13, 5, 2018), VDate(31, 12, 2020), 1,
         {VDate(13, 5, 2018), VDate(12, 5, 2019), VDate(10, 5, 2020)}},
        {"until the day itself", XEventRecurrence::RuleWeekday, VDate(14, 11, 2018), VDate(14, 11, 2018), 1,
         {VDate(14, 11, 2018)}},
        {"until before the date", XEventRecurrence::RuleWeekday, VDate(14, 11, 2018), VDate(13, 11, 2018), 1, {}},
        // The step would run far past the last day: one event, and no day number overflows.
        {"a huge N", XEventRecurrence::RuleEveryN, VDate(14, 11, 2018), VDate(24, 11, 2018), INT_MAX,
         {VDate(14, 11, 2018)}},
    };
    for (const Case& c : cases) {
        // Names the failing case in the report, since one loop checks them all.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Series(c.rule, c.start, c.until, c.n), c.expected);
    }
}

TEST_F(RecurrenceTest, HolidayTextsAndValues)
{
    struct Case {
        const char* what;
        VDate date;
        int kind;
        int order;
        const char* text;
        int value;   // after ComputeHolidayValue from 99
    };
    // Single-day and yearly holidays leave the preset 99 alone. Whit Monday: Easter Sunday 21
    // April 2019 plus 50 days is 10 June. The case of 1500 keeps 99 although its text still reads
    // "0 days after Easter".
    const Case cases[] = {
        {"one day", VDate(17, 5, 2019), VHoliday::KindOnce, VSetup::OrderDayMonthYear, "No", 99},
        {"yearly, day first", VDate(17, 5, 2019), VHoliday::KindEveryYear, VSetup::OrderDayMonthYear,
         "Every year at 17. May", 99},
        {"yearly, month first", VDate(17, 5, 2019), VHoliday::KindEveryYear, VSetup::OrderMonthDayYear,
         "Every year at May. 17", 99},
        {"second Monday of May", VDate(13, 5, 2019), VHoliday::KindWeekdayOfMonth, VSetup::OrderDayMonthYear,
         "Every 2 Monday in May", 2},
        {"Easter Sunday", VDate(21, 4, 2019), VHoliday::KindFromEaster, VSetup::OrderDayMonthYear,
         "0 days after Easter", 0},
        {"Good Friday", VDate(19, 4, 2019), VHoliday::KindFromEaster, VSetup::OrderDayMonthYear,
         "2 days before Easter", -2},
        {"Whit Monday", VDate(10, 6, 2019), VHoliday::KindFromEaster, VSetup::OrderDayMonthYear,
         "50 days after Easter", 50},
        {"no Easter before the reform", VDate(1, 4, 1500), VHoliday::KindFromEaster, VSetup::OrderDayMonthYear,
         "0 days after Easter", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order setting only swaps the day and month: "17. May" against "May. 17".
        EXPECT_EQ(HolidayRecurrenceText(c.date, c.kind, c.order), c.text);
        VHoliday holiday;
        holiday.SetDate(c.date);
        holiday.SetKind(c.kind);
        // Preset to 99 so a kind that computes no value shows up as untouched.
        holiday.SetValue(99);
        ComputeHolidayValue(holiday);
        EXPECT_EQ(holiday.GetValue(), c.value);
    }
}

TEST_F(RecurrenceTest, KindsSortSingleDatesFirstAndYearlyDatesLast)
{
    std::vector<int> kinds = {VHoliday::KindEveryYear, VHoliday::KindWeekdayOfMonth, VHoliday::KindOnce,
                              VHoliday::KindFromEaster};
    // Sorting by rank must put single dates first and yearly ones last, the order the manager's
    // Type column uses.
    std::sort(kinds.begin(), kinds.end(), [](int a, int b) { return HolidayKindRank(a) < HolidayKindRank(b); });
    EXPECT_EQ(kinds, (std::vector<int>{VHoliday::KindOnce, VHoliday::KindFromEaster, VHoliday::KindWeekdayOfMonth,
                                       VHoliday::KindEveryYear}));
}

} // namespace
