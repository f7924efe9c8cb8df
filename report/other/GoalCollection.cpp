#include "report/other/GoalCollection.h"

#include <optional>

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
// every entry counts rather than those the run selected.
BOOL Collect(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector, int groupFlag, BOOL everyEntry)
{
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport) {
        VEntryList* entries = document.GetEntryList(sport);
        // A goal of one sport concerns no other list.
        if (!entries || (goal.GetSport() != 0 && goal.GetSport() != sport))
            continue;
        VSelectGroup* group = goal.GetSport() == sport && goal.TestFlag(groupFlag)
                                  ? document.GetSelectList().GetByID(goal.GetSelectGroupId())
                                  : nullptr;
        std::optional<VKeptSelection> kept;
        if (group) {
            kept.emplace(*entries);
            group->SelectMembers(*entries, FALSE);
        } else if (everyEntry) {
            kept.emplace(*entries, TRUE, 1);
        }
        if (!collector.Collect(goal, *entries))
            return FALSE;
    }
    return TRUE;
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
