// How the event editor repeats a new event: the rule chosen under "Recurs", N of the "every N
// days" rule and the last day the series may reach. Window-free, so that the series can be
// counted and stepped where no dialog runs.
#pragma once

#include "afx/CString.h"
#include "core/VDate.h"

struct XEventRecurrence {
    enum Rule : int {
        RuleNone,           // "No": the one event
        RuleWeekday,        // "Every %s": the weekday, seven days on
        RuleEveryN,         // "Every 'N...' days"
        RuleDayOfMonth,     // "Every %s of month": the same day of every month that has it
        RuleWeekOfMonth,    // "Every %s %s of month": the same weekday in the same week of the month
        RuleDayOfYear,      // "Every %s %s": the same day and month every year
        RuleWeekOfYear,     // "Every %s %s of %s": the same weekday and week in the same month
        RuleCount,
    };

    int rule = RuleNone;
    int n = 1;
    VDate until;

    // Moves the date to the next occurrence after it. A step that would pass the until date ends
    // the day after it instead, so no search runs on beyond the series and no day number
    // overflows however large N is.
    void NextOccurrence(VDate& date) const;
    // The occurrences from the start up to and including the until date (0 when the start lies
    // after it).
    int CountOccurrences(const VDate& start) const;

    // The text of a rule for a series starting on the date, as the "Recurs" list shows it.
    static CString RuleText(int rule, const VDate& date);
    // The week of the month a date lies in: 1 for days 1 to 7, up to 5.
    static int WeekOfMonth(const VDate& date) { return (date.GetDay() + 6) / 7; }

private:
    // The w-th day of the weekday in the month; no date when the month has no such day.
    static VDate WeekdayInMonth(int week, int weekday, int month, int year);
    void PastUntil(VDate& date) const;
};
