/*
 * Checks VStatistics, which fits a least-squares line through (x, y) pairs and forecasts the date
 * at which the line reaches a given y. Here x counts days from a base date. The fixture's Base
 * gives dates relative to 1 January 2020, and MakeSeries builds a series on that base. Without a
 * usable line, or without a base date, the forecast falls back to a fixed date.
 */
#include "core/VStatistics.h"

#include "core_test_support.h"

using namespace core_test;

namespace {

class StatisticsTest : public CoreTest {
protected:
    VDate Base(int days = 0) const
    {
        VDate date(1, 1, 2020);
        date.AddDays(days);
        return date;
    }
    VStatistics MakeSeries(std::initializer_list<std::pair<double, double>> pairs)
    {
        VStatistics stats;
        stats.SetBaseDate(Base());
        for (auto [x, y] : pairs)
            stats.Add(x, y);
        return stats;
    }
};

TEST_F(StatisticsTest, FitsAndForecastsKnownLines)
{
    VStatistics rising = MakeSeries({{0, 0}, {10, 100}});
    EXPECT_DOUBLE_EQ(rising.GetSlope(), 10);
    EXPECT_DOUBLE_EQ(rising.GetIntercept(), 0);
    // y = 55 on y = 10x gives x = 5.5, and the fraction is cut to 5 days.
    EXPECT_EQ(rising.GetForecastDate(55), Base(5));   // 5.5 days, truncated

    VStatistics falling = MakeSeries({{0, 100}, {10, 0}});
    // The line y = 100 - 10x reaches 150 at x = -5, so forecasts may fall before the base date.
    EXPECT_EQ(falling.GetForecastDate(150), Base(-5));

    VStatistics exact = MakeSeries({{0, 1}, {1, 3}, {2, 5}, {3, 7}});
    EXPECT_DOUBLE_EQ(exact.GetSlope(), 2);
    EXPECT_DOUBLE_EQ(exact.GetIntercept(), 1);
    // 21 = 2x + 1 gives x = 10.
    EXPECT_EQ(exact.GetForecastDate(21), Base(10));

    // Scattered points: slope 18/20, intercept -0.1.
    VStatistics scattered = MakeSeries({{0, 0}, {1, 1}, {2, 1}, {3, 3}});
    EXPECT_NEAR(scattered.GetSlope(), 0.9, 1e-12);
    EXPECT_NEAR(scattered.GetIntercept(), -0.1, 1e-12);
    // (4.85 + 0.1) / 0.9 = 5.5, cut to 5 days.
    EXPECT_EQ(scattered.GetForecastDate(4.85), Base(5));
}

TEST_F(StatisticsTest, WithoutALineTheForecastIsTheBaseDate)
{
    VStatistics empty = MakeSeries({});
    EXPECT_EQ(empty.GetSlope(), 0);
    EXPECT_EQ(empty.GetIntercept(), 0);
    EXPECT_EQ(empty.GetForecastDate(10), Base());

    // All x equal leaves no slope to fit, so the slope is 0.
    VStatistics sameDay = MakeSeries({{4, 1}, {4, 9}});
    EXPECT_EQ(sameDay.GetSlope(), 0);
    EXPECT_EQ(sameDay.GetForecastDate(10), Base());

    VStatistics flat = MakeSeries({{0, 5}, {10, 5}});
    // A zero slope never reaches y, so the base date is returned.
    EXPECT_EQ(flat.GetForecastDate(10), Base());
}

TEST_F(StatisticsTest, PairsAtDatesCountDaysFromTheBaseDate)
{
    VStatistics stats;
    stats.AddAtDate(Base(2), 50);   // no base date yet: dropped
    EXPECT_EQ(stats.GetForecastDate(0), VDate(21, 6, 2018));   // today, the fake clock's

    stats.SetBaseDate(Base());
    // The points (-3, 0) and (1, 40) give slope 40 / 4 = 10 and intercept 30.
    stats.AddAtDate(VDate(29, 12, 2019), 0);   // three days before: x = -3
    stats.AddAtDate(Base(1), 40);
    EXPECT_DOUBLE_EQ(stats.GetSlope(), 10);
    EXPECT_DOUBLE_EQ(stats.GetIntercept(), 30);

    // Reset also clears the base date, so the forecast falls back to today instead of Base().
    stats.Reset();
    EXPECT_EQ(stats.GetSlope(), 0);
    EXPECT_EQ(stats.GetForecastDate(100), VDate(21, 6, 2018));
}

} // namespace
