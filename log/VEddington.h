// The Eddington number of cycling: for a day, the largest n such that on each of the n
// consecutive days ending with that day at least n distance units were ridden. The cycling
// reports compute it once per run for every day between their first and last entry and look the
// value up by each entry's date.
#pragma once

#include <vector>

#include "core/VDate.h"

class VEntryList;

class VEddington {
public:
    VEddington() = default;

    // Over the cycling entries of the list (only the selected ones when asked), with distances in
    // km (TRUE) or miles. 1 when values were computed; 0 when the entries span no more than one
    // day, or a damaged date makes the span implausibly long.
    int Compute(const VEntryList& entries, BOOL selectedOnly, BOOL metric);

    // The value of a day by its index from the first date; -1 outside the days computed.
    int GetValue(int dayIndex) const;
    int GetValueAt(const VDate& date) const;
    const VDate& GetFirstDate() const { return m_firstDate; }
    int GetDayCount() const { return m_nDayCount; }
    int GetMaximum() const { return m_nMaximum; }

private:
    // Sizes the day distances from the span of the entries' dates; FALSE when there is no span.
    bool Prepare(const VEntryList& entries, BOOL selectedOnly);
    // Whether each of the n days ending with day p has at least n whole units.
    bool ClosesRun(int p, int n) const;

    VDate m_firstDate;
    int m_nDayCount = 0;
    std::vector<float> m_dayDistances;
    std::vector<int> m_dayValues;
    int m_nMaximum = 0;
};
