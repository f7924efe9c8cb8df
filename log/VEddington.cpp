#include "log/VEddington.h"

#include <algorithm>

#include "core/KiroMath.h"
#include "log/VEntryList.h"

namespace eddington_detail {
// About 270 years: a longer span between the first and the last ride can only come from a
// damaged date, and would make the day tables huge.
constexpr int kMostDays = 100000;
} // namespace eddington_detail

bool VEddington::Prepare(const VEntryList& entries, BOOL selectedOnly)
{
    // Both limits come from one shared value that the second call overwrites.
    const VDate earliest = entries.GetLimitDate(TRUE, selectedOnly).GetDate();
    const VDate latest = entries.GetLimitDate(FALSE, selectedOnly).GetDate();
    const int span = latest.DiffDays(earliest);
    if (span <= 0 || span >= eddington_detail::kMostDays)
        return false;
    m_firstDate = earliest;
    m_nDayCount = span + 1;
    m_dayDistances.assign((size_t)m_nDayCount, 0.0f);
    return true;
}

int VEddington::Compute(const VEntryList& entries, BOOL selectedOnly, BOOL metric)
{
    m_nDayCount = 0;
    m_nMaximum = 0;
    m_dayDistances.clear();
    m_dayValues.clear();
    if (!Prepare(entries, selectedOnly))
        return 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if ((selectedOnly && !entry->IsSelected()) || entry->GetSportType() != VEntry::SportBiking)
            continue;
        const int index = entry->GetDateTime().DiffDays(m_firstDate);
        if (index >= 0 && index < m_nDayCount)
            m_dayDistances[(size_t)index] += entry->GetUsedDistance(metric);
    }
    m_dayValues.assign((size_t)m_nDayCount, 0);
    // A day's value is at most one more than the day before's: a run of n + 1 days of n + 1 units
    // holds a run of n days of n units ending the day before.
    int n = m_dayDistances[0] >= 1 ? 1 : 0;
    m_dayValues[0] = n;
    m_nMaximum = n;
    for (int p = 1; p < m_nDayCount; ++p) {
        ++n;
        while (n > 0 && !ClosesRun(p, n))
            --n;
        m_dayValues[(size_t)p] = n;
        m_nMaximum = std::max(m_nMaximum, n);
    }
    return 1;
}

bool VEddington::ClosesRun(int p, int n) const
{
    for (int day = p; day > p - n; --day)
        if (day < 0 || KiroTruncToInt(m_dayDistances[(size_t)day]) < n)
            return false;
    return true;
}

int VEddington::GetValue(int dayIndex) const
{
    if (dayIndex < 0 || dayIndex >= m_nDayCount)
        return -1;
    return m_dayValues[(size_t)dayIndex];
}

int VEddington::GetValueAt(const VDate& date) const { return GetValue(date.DiffDays(m_firstDate)); }
