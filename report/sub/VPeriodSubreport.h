// What the sub-reports of the weekly and daily reports share: the period a run covers, decided by
// the parent's type.
#pragma once

#include "core/VDate.h"
#include "report/engine/VReportException.h"

namespace period_subreport {

// The parents that run the period sub-reports.
constexpr int kWeeklyParent = 48;   // once per week, from the week's first day
constexpr int kDailyParent = 61;    // once per day
// The failure of a run inside a parent of another type (the id names the sub-report).
constexpr int codeWrongParent = 11;

// The last day of the run's period (both ends inclusive): six days after the start for the
// weekly report, the start day for the daily one; code 11 with the id in any other parent.
inline VDate PeriodEnd(int parentType, const VDate& start, int wrongParentId)
{
    if (parentType == kWeeklyParent)
        return VDate(start.GetJulianDay() + 6);
    if (parentType == kDailyParent)
        return start;
    throw VReportException(codeWrongParent, wrongParentId);
}

} // namespace period_subreport
