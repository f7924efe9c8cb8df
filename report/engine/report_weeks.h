// The calendar weeks the reports write by the settings' first day of the week: where a week starts
// and ends, and its range as the week columns and fields show it.
#pragma once

#include "core/VDate.h"
#include "core/VSetup.h"

namespace report_weeks {

constexpr int kDaysPerWeek = 7;

// The first day of the week that holds the date. At most six days back: a first day outside the
// week (damaged settings) stops there.
inline VDate WeekStart(const VSetup& setup, const VDate& date)
{
    VDate first = date;
    for (int back = 1; back < kDaysPerWeek && first.GetDayOfWeek() != setup.GetWeekStartAt(); ++back)
        first.SubtractDays(1);
    return first;
}

// The last day of the week that holds the date: Sunday in Monday weeks, Saturday otherwise.
inline VDate WeekEnd(const VSetup& setup, const VDate& date)
{
    const int lastDay = setup.GetWeekStartAt() == 1 ? 7 : 6;
    VDate last = date;
    for (int ahead = 1; ahead < kDaysPerWeek && last.GetDayOfWeek() != lastDay; ++ahead)
        last.AddDays(1);
    return last;
}

// The week from its first day: that day as day and numeric month, '-', and the day six days later
// in the date format of the flags (0: the settings' full date format).
inline CString WeekRangeText(const VSetup& setup, const VDate& first, int endFlags)
{
    VDate last = first;
    last.AddDays(kDaysPerWeek - 1);
    const CString start = first.Format(setup.MakeDateFormat(VSetup::DateDay | VSetup::DateMonthNumber));
    return start + "-" + last.Format(endFlags != 0 ? setup.MakeDateFormat(endFlags) : setup.GetDateFormatString());
}

} // namespace report_weeks
