// Goal markers: the day on which a weekly goal shown in the calendar is reached carries the
// goal's marker. Weeks start on the settings' first weekday; the first week of the page is the
// one that holds the first of the month.
#include "calendar/CCalendarPage.h"
#include "document/CKiroDoc.h"
#include "calendar/CalendarFill.h"

namespace calendar_goals_detail {

class XGoalWeeks {
public:
    XGoalWeeks(CCalendarMonth& page, CKiroDoc& doc)
        : m_page(page), m_doc(doc), m_weekStart(doc.GetSetup().GetWeekStartAt()),
          m_first(1, page.GetMonth(), page.GetYear()), m_last(m_first)
    {
        m_last.AddDays(31);
        m_last.SubtractDays(m_last.GetDay());
    }

    void Mark(const VGoal& goal)
    {
        switch (goal.GetTagId()) {
        case VGoal::kindWeeklyDistance:
        case VGoal::kindWeeklyExerciseTime: MarkBikingWeeks(goal); break;
        case VGoal::kindWeeklyTotalTime:
        case VGoal::kindWeeklyCalories: MarkAllSportWeeks(goal); break;
        default: break;
        }
    }

private:
    VDate StartOfWeek(VDate date) const
    {
        date.SubtractDays((date.GetDayOfWeek() - m_weekStart + 7) % 7);
        return date;
    }

    void SetMarker(const VGoal& goal, const VDate& date)
    {
        if (CCalendarDay* day = m_page.FindDateCell(date))
            day->SetGoalMarker(goal.GetIcon());
    }

    static void StartSum(const VGoal& goal, VEntrySummary& sum)
    {
        sum.Clear();
        sum.SetUseTripDistance(goal.TestFlag(VGoal::flagTripDistance));
        sum.SetUseLongerDistance(goal.TestFlag(VGoal::flagLongerDistance));
    }

    static BOOL IsReached(const VGoal& goal, const VEntrySummary& sum, const VDate& date)
    {
        if (goal.GetTagId() == VGoal::kindWeeklyDistance)
            return sum.GetTotalDistance(TRUE) >= goal.GetValue(TRUE, &date);
        return sum.GetExerciseTime() >= goal.GetRawValue(&date);
    }

    // Distance or exercise time of the cycling entries with the goal's bikes (and, when the goal
    // asks for it, in its select group).
    void MarkBikingWeeks(const VGoal& goal)
    {
        const VSelectGroup* group = nullptr;
        if (goal.TestFlag(VGoal::flagUseGroupCalendar))
            group = m_doc.GetSelectList().GetByID(goal.GetSelectGroupId());
        VEntryBikingList& entries = m_doc.GetBikingEntryList();
        VEntrySummary sum(VEntry::SportBiking);
        StartSum(goal, sum);
        VDate week = StartOfWeek(m_first);
        BOOL reached = FALSE;
        for (POSITION pos = entries.FindPositionByDate(VDateTime(week, 0), TRUE); pos;) {
            VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
            const VDate& date = entry->GetDateTime().GetDate();
            // The first week may begin before the goal does.
            if (date < goal.GetDateFrom())
                continue;
            if (date > goal.GetDateTo())
                break;
            VDate entryWeek = StartOfWeek(date);
            if (entryWeek != week) {
                if (entryWeek > m_last)
                    break;
                week = entryWeek;
                StartSum(goal, sum);
                reached = FALSE;
            }
            if (!goal.IsReferenced(entry->GetObjectId(ObjectTypeBike)) || (group && !group->IsMember(entry->GetID())))
                continue;
            sum.Add(*entry);
            if (!reached && IsReached(goal, sum, date)) {
                reached = TRUE;
                SetMarker(goal, date);
            }
        }
    }

    // Exercise time or calories of every sport's entries, day by day.
    void MarkAllSportWeeks(const VGoal& goal)
    {
        for (VDate week = StartOfWeek(m_first); week <= m_last; week.AddDays(CCalendarMonth::kDaysPerRow)) {
            float sum = 0;
            VDate date = week;
            for (int day = 0; day < CCalendarMonth::kDaysPerRow; ++day, date.AddDays(1))
                if (AddDay(goal, date, sum))
                    break;
        }
    }

    // TRUE once the day's entries reached the goal.
    BOOL AddDay(const VGoal& goal, const VDate& date, float& sum)
    {
        const BOOL calories = goal.GetTagId() == VGoal::kindWeeklyCalories;
        const float target = calories ? goal.GetCaloriesValue(TRUE, &date) : goal.GetRawValue(&date);
        for (int sport = 1; sport <= CCalendarMonth::kSports; ++sport) {
            VEntryList& entries = *m_doc.GetEntryList(sport);
            for (POSITION pos = entries.FindFirstOnDate(date); pos;) {
                const VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
                if (!entry->GetDateTime().IsSameDay(date))
                    break;
                sum += calories ? entry->GetCalories(TRUE) : entry->GetExerciseTime();
                if (sum >= target) {
                    SetMarker(goal, date);
                    return TRUE;
                }
            }
        }
        return FALSE;
    }

    CCalendarMonth& m_page;
    CKiroDoc& m_doc;
    int m_weekStart;
    VDate m_first;
    VDate m_last;
};

} // namespace calendar_goals_detail

void MarkCalendarGoals(CCalendarMonth& page, CKiroDoc& doc)
{
    calendar_goals_detail::XGoalWeeks weeks(page, doc);
    const VDate first(1, page.GetMonth(), page.GetYear());
    const VGoalList& goals = doc.GetGoalList();
    for (POSITION pos = goals.GetHeadPosition(); pos;) {
        const VGoal* goal = VGoalList::GoalAt(goals.GetNext(pos));
        if (goal->TestFlag(VGoal::flagShowInCalendar) && goal->GetStateAt(first, TRUE) == VGoal::stateCurrent)
            weeks.Mark(*goal);
    }
}
