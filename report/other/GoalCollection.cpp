#include "report/other/GoalCollection.h"

#include <deque>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "log/VGoal.h"
#include "log/VGoalCollect.h"
#include "log/VSelectList.h"
#include "report/engine/report_scope.h"
#include "report/other/GoalReportStringIds.h"

namespace goal_collection {

namespace {

// groupFlag: the goal's flag that makes its select group count; everyEntry: without the group,
// every entry counts rather than those the run selected. The lists are collected together, so
// that totals over several sports build up in date order.
BOOL Collect(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector, int groupFlag, BOOL everyEntry)
{
    std::vector<const VEntryList*> lists;
    std::deque<VKeptSelection> kept;
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport) {
        VEntryList* entries = document.GetEntryList(sport);
        // A goal of one sport concerns no other list.
        if (!entries || (goal.GetSport() != 0 && goal.GetSport() != sport))
            continue;
        VSelectGroup* group = goal.GetSport() == sport && goal.TestFlag(groupFlag)
                                  ? document.GetSelectList().GetByID(goal.GetSelectGroupId())
                                  : nullptr;
        if (group) {
            kept.emplace_back(*entries);
            group->SelectMembers(*entries, FALSE);
        } else if (everyEntry) {
            kept.emplace_back(*entries, TRUE, 1);
        }
        lists.push_back(entries);
    }
    return collector.Collect(goal, lists) != 0;
}

} // namespace

BOOL CollectGoal(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector)
{
    return Collect(document, goal, collector, VGoal::flagUseGroupAnalysis, FALSE);
}

BOOL CollectGoalForCalendar(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector)
{
    return Collect(document, goal, collector, VGoal::flagUseGroupCalendar, TRUE);
}

CString LogFailure(const VGoal& goal, const VGoalCollect& collector)
{
    return KiroApp().LogResource(LOG_ERROR, IDS_GOAL_ANALYSE_ERROR, goal.GetName(), collector.GetError());
}

} // namespace goal_collection
