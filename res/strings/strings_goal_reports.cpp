// The texts of the reports that analyse goals.
#include "report/other/GoalReportStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kGoalReportStrings[] = {
    {IDS_GOAL_ANALYSE_ERROR, "Error analysing goal \"%s\", error code %d."},
};

const KiroStringArea g_goalReportStringArea(kGoalReportStrings);

} // namespace
