// How many points a series of the graph control can take, and which points of longer data to
// draw. The control counts points in 16 bits, so a longer series would wrap its count and show
// nothing; such data is drawn from evenly spaced points that keep its first and its last.
// Qt-free, for any view that feeds the control from recordings or profiles.
#pragma once

#include <vector>

// The most points one series of the graph control holds.
constexpr int kChartMostPoints = 32767;

// The indexes (0 to count - 1, rising) of the points to draw of `count`: every one when they fit
// in `limit`, otherwise `limit` evenly spaced ones with the first and the last among them (a
// limit of 1 keeps the first alone, a limit below 1 none).
std::vector<int> ChartPointIndexes(int count, int limit = kChartMostPoints);

// How many points each part (the sizes, in drawing order) keeps when all of them together are
// drawn within `limit`: every part whole when they fit; otherwise each keeps its first and last
// point and the rest of the limit is shared in proportion to what each part has beyond those.
// The shares never add up to more than the limit (when even the ends do not fit, the first
// parts keep theirs and the later ones none).
std::vector<int> ChartPointShares(const std::vector<int>& sizes, int limit = kChartMostPoints);
