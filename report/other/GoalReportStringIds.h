// String-table ids of the texts the goal reports load (texts in res/strings/strings_goal_reports.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_GOAL_ANALYSE_ERROR = 26020,   // "Error analysing goal \"%s\", error code %d."
};
