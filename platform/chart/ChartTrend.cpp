/*
 * Fits a least-squares polynomial through the points and evaluates it. The constructor builds the
 * normal equations over X scaled onto -1..1 and solves them by elimination with the largest pivot
 * of each column. It stores one coefficient per power, lowest first. It leaves the coefficients
 * empty, so that IsValid is false, when there are fewer than two distinct X values or a pivot is
 * near zero. operator() applies the same scaling and then Horner's rule.
 */
#include "chart/ChartTrend.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

ChartTrend::ChartTrend(const std::vector<double>& xs, const std::vector<double>& ys, int order)
{
    // Only the first n pairs count when the two vectors differ in length.
    const size_t n = std::min(xs.size(), ys.size());
    const std::set<double> distinct(xs.begin(), xs.begin() + (std::ptrdiff_t)n);
    if (distinct.size() < 2)
        return;
    m_low = *distinct.begin();
    m_high = *distinct.rbegin();
    // More terms than distinct X values would make the equations singular. For example, order 5
    // over three distinct X values becomes 2.
    order = std::clamp(order, 1, std::min(kHighestOrder, (int)distinct.size() - 1));
    const int terms = order + 1;
    const double half = (m_high - m_low) / 2;
    const double middle = (m_high + m_low) / 2;

    // The normal equations: sums of the scaled X powers and of Y times them.
    std::vector<double> powers((size_t)(2 * order + 1), 0.0);
    std::vector<std::vector<double>> rows((size_t)terms, std::vector<double>((size_t)terms + 1, 0.0));
    for (size_t i = 0; i < n; ++i) {
        // The middle maps to 0 and the ends to -1 and 1. For example, X from 10 to 20 gives middle
        // 15 and half 5, so X 12 becomes -0.6.
        const double t = (xs[i] - middle) / half;
        double p = 1;
        // Matrix entry (r, c) is the sum of t^(r+c), so the powers run up to 2 * order. Right-hand
        // entry r is the sum of y times t^r.
        for (int k = 0; k <= 2 * order; ++k, p *= t) {
            powers[(size_t)k] += p;
            if (k < terms)
                rows[(size_t)k][(size_t)terms] += p * ys[i];
        }
    }
    for (int r = 0; r < terms; ++r)
        for (int c = 0; c < terms; ++c)
            rows[(size_t)r][(size_t)c] = powers[(size_t)(r + c)];

    // Gaussian elimination with the largest pivot of each column.
    for (int c = 0; c < terms; ++c) {
        int pivot = c;
        for (int r = c + 1; r < terms; ++r)
            if (std::fabs(rows[(size_t)r][(size_t)c]) > std::fabs(rows[(size_t)pivot][(size_t)c]))
                pivot = r;
        // A near-zero pivot leaves the coefficients empty, so the curve is invalid.
        if (std::fabs(rows[(size_t)pivot][(size_t)c]) < 1e-12)
            return;
        std::swap(rows[(size_t)c], rows[(size_t)pivot]);
        // Every other row is cleared, not just those below, so at the end each row holds one
        // diagonal entry and its coefficient is the right side divided by it.
        for (int r = 0; r < terms; ++r) {
            if (r == c)
                continue;
            const double factor = rows[(size_t)r][(size_t)c] / rows[(size_t)c][(size_t)c];
            for (int k = c; k <= terms; ++k)
                rows[(size_t)r][(size_t)k] -= factor * rows[(size_t)c][(size_t)k];
        }
    }
    m_coefficients.resize((size_t)terms);
    for (int c = 0; c < terms; ++c)
        m_coefficients[(size_t)c] = rows[(size_t)c][(size_t)terms] / rows[(size_t)c][(size_t)c];
}

double ChartTrend::operator()(double x) const
{
    if (m_coefficients.empty())
        return 0;
    // An x outside Low..High gives |t| > 1, which extends the curve beyond the fitted span.
    const double t = (x - (m_high + m_low) / 2) / ((m_high - m_low) / 2);
    double value = 0;
    // Starts from the highest power. For example, coefficients 1, 2, 3 at t = 0.5 give (3 * 0.5 +
    // 2) * 0.5 + 1 = 2.75.
    for (auto c = m_coefficients.rbegin(); c != m_coefficients.rend(); ++c)
        value = value * t + *c;
    return value;
}
