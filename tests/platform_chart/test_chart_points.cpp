// Which points of long data the views draw: evenly spaced, ends kept, never more than a series
// holds; and how parts drawn one after another share that limit.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "chart/ChartPoints.h"

namespace {

TEST(ChartPointsTest, IndexesAreEvenlySpacedAndKeepBothEnds)
{
    struct Case {
        int count;
        int limit;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {0, 5, {}},
        {4, 0, {}},
        {3, 5, {0, 1, 2}},
        {5, 5, {0, 1, 2, 3, 4}},
        {10, 1, {0}},
        {10, 2, {0, 9}},
        {11, 3, {0, 5, 10}},
        {10, 4, {0, 3, 6, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartPointIndexes(c.count, c.limit), c.indexes) << c.count << " of " << c.limit;

    // A recording far over the control's count: exactly the limit, rising, both ends.
    const std::vector<int> long_ = ChartPointIndexes(100000);
    ASSERT_EQ(long_.size(), (size_t)kChartMostPoints);
    EXPECT_EQ(long_.front(), 0);
    EXPECT_EQ(long_.back(), 99999);
    for (size_t i = 1; i < long_.size(); ++i)
        ASSERT_LT(long_[i - 1], long_[i]) << i;
}

TEST(ChartPointsTest, PartsShareTheLimitAndKeepTheirEnds)
{
    struct Case {
        std::vector<int> sizes;
        int limit;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {{}, 10, {}},
        {{3, 4}, 10, {3, 4}},
        // 2 + 2 ends, then 6 more shared as 8 : 4 beyond the ends.
        {{10, 6}, 10, {6, 4}},
        // A part of one point keeps it; the long one takes what is left.
        {{1, 100, 2}, 10, {1, 7, 2}},
        // 3 more after the ends: 1.5 and 1.5 rounded down, the first larger fraction gets one.
        {{5, 5}, 7, {4, 3}},
        // Not even the ends of all fit: the first parts keep theirs.
        {{5, 5, 5}, 5, {2, 2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartPointShares(c.sizes, c.limit), c.shares) << c.limit;

    // Over the control's count: the whole series, the longer part twice the shorter, the short
    // part its ends.
    const std::vector<int> shares = ChartPointShares({40000, 3, 20000});
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), kChartMostPoints);
    EXPECT_EQ(shares, (std::vector<int>{21843, 2, 10922}));
}

}   // namespace
