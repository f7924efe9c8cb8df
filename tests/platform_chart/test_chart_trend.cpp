// The trend curve's least-squares polynomial: exact on data of its own order, the order bounded
// by the distinct X values, none without two of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/ChartTrend.h"

namespace {

TEST(ChartTrend, FitsThePolynomialItsDataFollow)
{
    struct Case {
        std::vector<double> xs, ys;
        int order;
        int fitted;
        double at, expected;
    };
    const Case cases[] = {
        // A straight line through 10, 10, 40 at -1, 0, 1: slope 15, 20 at the middle.
        {{0, 1, 2}, {10, 10, 40}, 1, 1, 1, 20},
        // y = x * x exactly, over X far from 0 (the scaling keeps it well conditioned).
        {{1000, 1001, 1002, 1003}, {1000000, 1002001, 1004004, 1006009}, 2, 2, 1001.5, 1003002.25},
        // Order 9 asked of three distinct X values: a parabola through them.
        {{0, 0, 1, 2}, {1, 3, 5, 11}, 9, 2, 1, 5},
        // Order 0 is taken as 1.
        {{0, 2}, {0, 4}, 0, 1, 1, 2},
    };
    for (const Case& c : cases) {
        ChartTrend trend(c.xs, c.ys, c.order);
        ASSERT_TRUE(trend.IsValid());
        EXPECT_EQ(trend.Order(), c.fitted);
        EXPECT_NEAR(trend(c.at), c.expected, 1e-6 * std::max(1.0, std::fabs(c.expected)));
    }
    EXPECT_DOUBLE_EQ(ChartTrend({1, 2}, {0, 0}, 1).Low(), 1);
}

TEST(ChartTrend, NoCurveWithoutTwoDistinctXValues)
{
    EXPECT_FALSE(ChartTrend({}, {}, 2).IsValid());
    EXPECT_FALSE(ChartTrend({3, 3, 3}, {1, 2, 3}, 1).IsValid());
}

} // namespace
