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

BOOL CollectGoal(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector)
{
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport) {
        VEntryList* entries = document.GetEntryList(sport);
        if (!entries)
            continue;
        VSelectGroup* group = goal.GetSport() == sport && goal.TestFlag(VGoal::flagUseGroupAnalysis)
                                  ? document.GetSelectList().GetByID(goal.GetSelectGroupId())
                                  : nullptr;
        std::optional<VKeptSelection> kept;
        if (group) {
            kept.emplace(*entries);
            group->SelectMembers(*entries, FALSE);
        }
        if (!collector.Collect(goal, *entries))
            return FALSE;
    }
    return TRUE;
}

CString LogFailure(const VGoal& goal, const VGoalCollect& collector)
{
    return KiroApp().LogResource(LOG_ERROR, IDS_GOAL_ANALYSE_ERROR, goal.GetName(), collector.GetError());
}

} // namespace goal_collection
