// The least-squares line through (days since a base date, value) pairs and the date at which it
// reaches a value: the forecasts of the maintenance due computation and of the goal analysis.
#pragma once

#include "afx/afx_object.h"
#include "core/VDate.h"

class VStatistics : public CObject {
public:
    VStatistics() { Reset(); }

    // Base date today, no pairs, no base date set.
    void Reset();
    void SetBaseDate(const VDate& date);
    void Add(double x, double y);
    // x is the signed number of days from the base date; nothing happens before a base date is set.
    void AddAtDate(const VDate& date, double y);

    // The number of pairs added.
    int GetCount() const { return (int)m_dCount; }
    double GetSlope() const;
    double GetIntercept() const;
    // The base date plus the days at which the line reaches y (truncated towards zero); the base
    // date itself without pairs, without a base date or on a flat line.
    VDate GetForecastDate(double y) const;

private:
    VDate m_baseDate;
    double m_dCount;
    double m_dSumX;
    double m_dSumXX;
    double m_dSumY;
    double m_dSumXY;
    BOOL m_bBaseDateSet;
};
