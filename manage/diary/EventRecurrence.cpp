/*
 * Steps a repeating event series from date to date and gives each rule its text. NextOccurrence
 * moves a date to the next occurrence under the chosen rule, and CountOccurrences calls it from a
 * start until the date passes until. Every step that would pass until goes through PastUntil,
 * which puts the date on the day after until, so the counting loop ends. WeekdayInMonth serves
 * only the yearly week rule, and RuleText reads only its arguments.
 */
#include "manage/diary/EventRecurrence.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"

namespace event_recurrence_detail {

constexpr int kDaysPerWeek = 7;

CString WeekdayName(const VDate& date)
{
    // The weekday table starts at index 0, one below the day of week.
    return VStringTbl::ItemText(IDS_TBL_WEEKDAYS, date.GetDayOfWeek() - 1, "");
}

CString MonthName(const VDate& date) { return KiroApp().GetMonthName(date.GetMonth(), FALSE); }

CString Ordinal(int n) { return OrdinalSuffix(n); }

} // namespace event_recurrence_detail

using namespace event_recurrence_detail;

// The day after until is the first date that the loop test date <= until rejects.
void XEventRecurrence::PastUntil(VDate& date) const
{
    date = until;
    date.AddDays(1);
}

VDate XEventRecurrence::WeekdayInMonth(int week, int weekday, int month, int year)
{
    const VDate first(1, month, year);
    // Days from the 1st to the first such weekday; adding 7 keeps the sum non-negative. Example:
    // if the 1st is weekday 3 and weekday 1 is sought, (1 - 3 + 7) % 7 = 5, so the first one is
    // day 6.
    const int offset = (weekday - first.GetDayOfWeek() + kDaysPerWeek) % kDaysPerWeek;
    const VDate day(1 + offset + kDaysPerWeek * (week - 1), month, year);
    // A fifth week that runs past the month's end lands in a later month and gives no date.
    return day.GetMonth() == month ? day : VDate();
}

void XEventRecurrence::NextOccurrence(VDate& date) const
{
    switch (rule) {
    case RuleWeekday:
        date.AddDays(kDaysPerWeek);
        break;
    case RuleEveryN:
        // An N below 1 ends the series at once. An N beyond the days left ends it without adding,
        // so a huge N cannot overflow. Example: 1 March, until 10 March, N 14: 9 days are left, so
        // the date becomes 11 March.
        if (n < 1 || n > until.DiffDays(date))
            PastUntil(date);
        else
            date.AddDays(n);
        return;
    case RuleDayOfMonth: {
        const int day = date.GetDay();
        // Steps a day at a time to the next month with the same day number, so a 31st passes over
        // months of 30 days.
        do {
            date.AddDays(1);
            if (date > until)
                return PastUntil(date);
        } while (date.GetDay() != day);
        return;
    }
    case RuleWeekOfMonth: {
        const int week = WeekOfMonth(date);
        do {
            // Steps a week at a time, which keeps the weekday, until the week of the month matches
            // again.
            date.AddDays(kDaysPerWeek);
            if (date > until)
                return PastUntil(date);
        } while (WeekOfMonth(date) != week);
        return;
    }
    case RuleDayOfYear:
        // Day, month and year as given: 29 February of a common year is 1 March.
        date = VDate(date.GetDay(), date.GetMonth(), date.GetYear() + 1);
        break;
    case RuleWeekOfYear: {
        // A year whose month has no such week (a fifth Sunday, say) is passed over, so that the
        // series stays in its month.
        const int week = WeekOfMonth(date);
        const int weekday = date.GetDayOfWeek();
        const int month = date.GetMonth();
        for (int year = date.GetYear() + 1;; ++year) {
            if (VDate(1, month, year) > until)
                return PastUntil(date);
            const VDate next = WeekdayInMonth(week, weekday, month, year);
            if (!next.IsNoDate()) {
                date = next;
                break;
            }
        }
        break;
    }
    default:
        date.AddDays(1);
        break;
    }
    if (date > until)
        PastUntil(date);
}

int XEventRecurrence::CountOccurrences(const VDate& start) const
{
    int count = 0;
    for (VDate date = start; date <= until; NextOccurrence(date))
        ++count;
    return count;
}

CString XEventRecurrence::RuleText(int rule, const VDate& date)
{
    CString text;
    switch (rule) {
    case RuleNone:
        text = "No";
        break;
    case RuleWeekday:
        text.Format("Every %s", WeekdayName(date).GetString());
        break;
    case RuleEveryN:
        text = "Every 'N...' days";
        break;
    case RuleDayOfMonth:
        text.Format("Every %s of month", Ordinal(date.GetDay()).GetString());
        break;
    case RuleWeekOfMonth:
        text.Format("Every %s %s of month", Ordinal(WeekOfMonth(date)).GetString(), WeekdayName(date).GetString());
        break;
    case RuleDayOfYear:
        text.Format("Every %s %s", MonthName(date).GetString(), Ordinal(date.GetDay()).GetString());
        break;
    case RuleWeekOfYear:
        text.Format("Every %s %s of %s", Ordinal(WeekOfMonth(date)).GetString(), WeekdayName(date).GetString(),
                    MonthName(date).GetString());
        break;
    default:
        break;
    }
    return text;
}
