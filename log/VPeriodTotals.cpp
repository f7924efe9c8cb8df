/*
 * Lays out the period starts of a year, weekly or monthly; Start then sizes the owned totals to
 * match and clears them, and Find maps a date back to the index of its period.
 */
#include "log/VPeriodTotals.h"

namespace period_totals_detail {

constexpr int kDaysPerWeek = 7;
constexpr int kMonths = 12;

} // namespace period_totals_detail

using namespace period_totals_detail;

VDate VPeriodTotals::WeekStartOf(const VDate& date, int weekStartAt)
{
    const int firstDay = weekStartAt == 1 ? 1 : 7;   // VDate::GetDayOfWeek: 1 Monday ... 7 Sunday
    VDate start = date;
    // A Thursday (4) with Monday weeks goes back (4 - 1 + 7) % 7 = 3 days; with Sunday weeks it
    // goes back (4 - 7 + 7) % 7 = 4.
    start.SubtractDays((date.GetDayOfWeek() - firstDay + kDaysPerWeek) % kDaysPerWeek);
    return start;
}

void VPeriodTotals::Start(int year, int sportType)
{
    m_nYear = year;
    for (size_t i = 0; i < m_starts.size(); ++i) {
        // Existing totals are reused and only missing ones are created; the resize below drops any
        // beyond the new count.
        if (i >= m_totals.size())
            m_totals.push_back(std::make_unique<VEntrySummary>(sportType));
        VEntrySummary& total = *m_totals[i];
        total.Clear();
        // Left blank: the first entry added gives the totals its units.
        total.SetSportType(sportType);
    }
    m_totals.resize(m_starts.size());
}

void VPeriodTotals::StartWeeks(int year, int weekStartAt, int weeks, int sportType)
{
    m_bWeekly = TRUE;
    m_starts.clear();
    VDate start = WeekStartOf(VDate(1, 1, year), weekStartAt);
    for (int week = 0; week < weeks; ++week, start.AddDays(kDaysPerWeek))
        m_starts.push_back(start);
    Start(year, sportType);
}

void VPeriodTotals::StartMonths(int year, int sportType)
{
    m_bWeekly = FALSE;
    m_starts.clear();
    for (int month = 1; month <= kMonths; ++month)
        m_starts.emplace_back(1, month, year);
    Start(year, sportType);
}

int VPeriodTotals::Find(const VDate& date) const
{
    if (!m_bWeekly)
        return date.GetYear() == m_nYear && !m_starts.empty() ? date.GetMonth() - 1 : -1;
    if (m_starts.empty() || date < m_starts.front())
        return -1;
    // Whole weeks from the first start: a date 10 days after it falls in week 1.
    const int week = date.DiffDays(m_starts.front()) / kDaysPerWeek;
    return week < GetCount() ? week : -1;
}
