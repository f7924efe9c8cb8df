// The trend curve the graph control draws through a series: a least-squares polynomial of a
// chosen order, with X mapped onto -1..1 over the points' span so that high orders stay well
// conditioned. Qt-free.
#pragma once

#include <vector>

class ChartTrend {
public:
    static constexpr int kHighestOrder = 9;

    // The order is taken between 1 and 9 and below the number of distinct X values; with fewer
    // than two of those there is no curve.
    ChartTrend(const std::vector<double>& xs, const std::vector<double>& ys, int order);

    bool IsValid() const { return !m_coefficients.empty(); }
    int Order() const { return (int)m_coefficients.size() - 1; }
    // The span of X the curve was fitted over.
    double Low() const { return m_low; }
    double High() const { return m_high; }
    double operator()(double x) const;

private:
    double m_low = 0;
    double m_high = 0;
    std::vector<double> m_coefficients;   // lowest power first, of the scaled X
};
