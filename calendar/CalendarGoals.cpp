// Goal markers: the day on which a week of a weekly goal shown in the calendar reached its target
// carries the goal's marker. The weeks and their days are what the goal's analysis counts (the
// goal reports' collection), over every entry, or over the goal's select group where it asks for
// it in the calendar.
#include "calendar/CCalendarPage.h"
#include "calendar/CalendarFill.h"
#include "document/CKiroDoc.h"
#include "log/VGoalCollect.h"
#include "report/other/GoalCollection.h"

namespace calendar_goals_detail {

// Marks the days on which the page's weeks reached the goal; a goal whose collection fails marks
// nothing.
void MarkGoalWeeks(CCalendarMonth& page, CKiroDoc& doc, const VGoal& goal)
{
    VGoalCollect collector;
    if (!goal_collection::CollectGoalForCalendar(doc, goal, collector))
        return;
    const int weekStart = doc.GetSetup().GetWeekStartAt();
    VDate week(1, page.GetMonth(), page.GetYear());
    week.SubtractDays((week.GetDayOfWeek() - weekStart + 7) % 7);
    VDate last(1, page.GetMonth(), page.GetYear());
    last.AddDays(31);
    last.SubtractDays(last.GetDay());
    for (; week <= last; week.AddDays(CCalendarMonth::kDaysPerRow)) {
        if (!collector.IsWeekReached(week))
            continue;
        if (CCalendarDay* day = page.FindDateCell(collector.GetWeekReachedDate(week)))
            day->SetGoalMarker(goal.GetIcon());
    }
}

} // namespace calendar_goals_detail

void MarkCalendarGoals(CCalendarMonth& page, CKiroDoc& doc)
{
    const VDate first(1, page.GetMonth(), page.GetYear());
    const VGoalList& goals = doc.GetGoalList();
    for (POSITION pos = goals.GetHeadPosition(); pos;) {
        const VGoal* goal = VGoalList::GoalAt(goals.GetNext(pos));
        if (VGoal::IsWeeklyKind(goal->GetTagId()) && goal->TestFlag(VGoal::flagShowInCalendar) &&
            goal->GetStateAt(first, TRUE) == VGoal::stateCurrent)
            calendar_goals_detail::MarkGoalWeeks(page, doc, *goal);
    }
}
