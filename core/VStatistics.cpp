/*
 * Running sums of x, x², y and xy let pairs be added one at a time and the least-squares line be
 * read back at any moment without keeping the points. AddAtDate turns dates into day offsets from
 * the base date.
 */
#include "core/VStatistics.h"

#include "core/KiroMath.h"

void VStatistics::Reset()
{
    m_baseDate = VDate::Today();
    m_dCount = 0;
    m_dSumX = 0;
    m_dSumXX = 0;
    m_dSumY = 0;
    m_dSumXY = 0;
    m_bBaseDateSet = FALSE;
}

void VStatistics::SetBaseDate(const VDate& date)
{
    m_baseDate = date;
    m_bBaseDateSet = TRUE;
}

void VStatistics::Add(double x, double y)
{
    m_dCount += 1;
    m_dSumX += x;
    m_dSumXX += x * x;
    m_dSumY += y;
    m_dSumXY += x * y;
}

void VStatistics::AddAtDate(const VDate& date, double y)
{
    if (m_bBaseDateSet)
        Add(date.DiffDays(m_baseDate), y);
}

double VStatistics::GetSlope() const
{
    if (m_dCount == 0)
        return 0;
    double d = m_dCount * m_dSumXX - m_dSumX * m_dSumX;
    // Zero when every x is equal, as with a single pair.
    if (d == 0)
        return 0;
    // Example: (0,1), (1,3) and (2,5) give d = 3·5 − 3² = 6, slope = (3·13 − 3·9)/6 = 2 and
    // intercept (9 − 2·3)/3 = 1, so y = 7 is forecast 3 days after the base date.
    return (m_dCount * m_dSumXY - m_dSumX * m_dSumY) / d;
}

double VStatistics::GetIntercept() const
{
    if (m_dCount == 0)
        return 0;
    return (m_dSumY - GetSlope() * m_dSumX) / m_dCount;
}

VDate VStatistics::GetForecastDate(double y) const
{
    VDate forecast = m_baseDate;
    double slope = GetSlope();
    if (m_dCount == 0 || !m_bBaseDateSet || slope == 0)
        return forecast;
    forecast.AddDays(KiroTruncToInt((y - GetIntercept()) / slope));
    return forecast;
}
