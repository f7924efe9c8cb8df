#include "chart/ChartPoints.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

std::vector<int> ChartPointIndexes(int count, int limit)
{
    std::vector<int> indexes;
    if (count <= 0 || limit <= 0)
        return indexes;
    const int take = std::min(count, limit);
    indexes.reserve((size_t)take);
    if (take == 1) {
        indexes.push_back(0);
        return indexes;
    }
    // Rounded positions on the line from the first to the last point; with take <= count they
    // rise strictly, so no point is drawn twice.
    const std::int64_t span = count - 1;
    const std::int64_t steps = take - 1;
    for (std::int64_t i = 0; i < take; ++i)
        indexes.push_back((int)((i * span + steps / 2) / steps));
    return indexes;
}

std::vector<int> ChartPointShares(const std::vector<int>& sizes, int limit)
{
    std::vector<int> shares(sizes.size(), 0);
    std::int64_t total = 0;
    for (int size : sizes)
        total += std::max(size, 0);
    if (total <= limit) {
        for (size_t i = 0; i < sizes.size(); ++i)
            shares[i] = std::max(sizes[i], 0);
        return shares;
    }
    // First every part's ends, as far as the limit goes.
    std::int64_t left = std::max(limit, 0);
    std::int64_t beyondEnds = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        shares[i] = (int)std::min<std::int64_t>(std::min(std::max(sizes[i], 0), 2), left);
        left -= shares[i];
        beyondEnds += std::max(sizes[i], 0) - shares[i];
    }
    if (left <= 0 || beyondEnds <= 0)
        return shares;
    // Then the rest in proportion: rounded down first, and what that leaves goes one point each to
    // the parts that lost the largest fractions, so that the sum is the limit.
    const std::int64_t rest = left;
    std::vector<std::int64_t> fractions(sizes.size(), 0);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const std::int64_t more = std::max(sizes[i], 0) - shares[i];
        const std::int64_t taken = more * rest / beyondEnds;
        shares[i] += (int)taken;
        left -= taken;
        fractions[i] = more * rest % beyondEnds;
    }
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return fractions[a] > fractions[b]; });
    for (size_t i : order) {
        if (left <= 0)
            break;
        if (shares[i] < sizes[i]) {
            ++shares[i];
            --left;
        }
    }
    return shares;
}
