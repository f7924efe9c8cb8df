// The texts of the goals manager, the goal pages and the weekly goal data.
#include "manage/diary/GoalIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kGoalStrings[] = {
    {IDS_GOAL_TABLE_EMPTY,
     "Error: The flag 'Use weekly data table' is set, but the data table is empty.\nPlease edit the data table."},
    {IDS_GOAL_TABLE_UNUSED, "The data table for the goal is no longer in use.\nDo you want to delete it or not?"},
    {IDS_GOAL_DATE_NOT_ON, "Error: The %s date is not on a %s"},
};

const KiroStringArea g_goalStringArea(kGoalStrings);

} // namespace
