// Resource ids of the goals manager (327), the goal sheet's goal page (328) and misc page (331),
// the weekly goal data list (481) and its editor (482) and the tree's pictures (329); the copy
// buttons take the date arrows of select/SelectOnDateIds.h. Tables in res/ui/dialogs_goals.cpp, texts in
// res/strings/strings_goals.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_GOALS = 327,
    IDD_GOAL_PAGE_NAME = 328,
    IDD_GOAL_PAGE_MISC = 331,
    IDD_GOAL_DATA = 481,
    IDD_EDIT_GOAL_DATA = 482,
    IDB_GOAL_TREE = 329,
};

// "Goals".
enum : UINT {
    IDC_GOALS_COUNT = 1000,
    IDC_GOALS_CREATE = 1032,
    IDC_GOALS_DELETE = 1039,
    IDC_GOALS_ACTIVE_ONLY = 1070,
    IDC_GOALS_COPY = 1120,
    IDC_GOALS_EDIT = 1121,
    IDC_GOALS_TREE = 1680,
};

// "Goal".
enum : UINT {
    IDC_GOAL_WEEK_FROM = 1000,
    IDC_GOAL_WEEK_TO = 1049,
    IDC_GOAL_VALUE_LABEL = 1050,
    IDC_GOAL_COUNT_LABEL = 1051,
    IDC_GOAL_CREATED = 1056,
    IDC_GOAL_MODIFIED = 1057,
    IDC_GOAL_CHANGES = 1058,
    IDC_GOAL_UNIT = 1068,
    IDC_GOAL_FROM = 1079,
    IDC_GOAL_TO = 1080,
    IDC_GOAL_NAME = 1110,
    IDC_GOAL_FROM_TO = 1120,    // "^": From takes the To date
    IDC_GOAL_TO_FROM = 1121,    // "v": To takes the From date
    IDC_GOAL_COUNT_SPIN = 1146,
    IDC_GOAL_VALUE = 1231,
    IDC_GOAL_COUNT = 1284,
    IDC_GOAL_TIME = 1368,
    IDC_GOAL_EDIT_TABLE = 1430,
    IDC_GOAL_SOURCE_FIELD = 1455,
    IDC_GOAL_SOURCE_ODO = 1456,
    IDC_GOAL_SOURCE_MAXIMUM = 1457,
    IDC_GOAL_ALIGN = 1647,
    IDC_GOAL_USE_TABLE = 1648,
};

// "Misc".
enum : UINT {
    IDC_GOALMISC_MARKER_LABEL = 1000,
    IDC_GOALMISC_GROUP = 1030,
    IDC_GOALMISC_DESCRIPTION = 1154,
    IDC_GOALMISC_ANALYSE = 1647,
    IDC_GOALMISC_CALENDAR = 1648,
    IDC_GOALMISC_LIST_ENTRIES = 1662,
    IDC_GOALMISC_SHOW_IN_CALENDAR = 1663,
    IDC_GOALMISC_MARKERS = 1677,
};

// "Goal data" and "Edit goal data".
enum : UINT {
    IDC_GOALDATA_COUNT = 1000,
    IDC_GOALDATA_CREATE = 1032,
    IDC_GOALDATA_DELETE = 1039,
    IDC_GOALDATA_COPY = 1120,
    IDC_GOALDATA_EDIT = 1121,
    IDC_GOALDATA_LIST = 1680,
    IDC_GOALDATA_UNIT = 1000,
    IDC_GOALDATA_FROM_DAY = 1049,
    IDC_GOALDATA_TO_DAY = 1050,
    IDC_GOALDATA_FROM = 1079,
    IDC_GOALDATA_TO = 1080,
    IDC_GOALDATA_VALUE = 1165,
    IDC_GOALDATA_TIME = 1368,
};

enum : UINT {
    IDS_GOAL_TABLE_EMPTY = 20186,    // "Error: The flag 'Use weekly data table' is set, but the data table ..."
    IDS_GOAL_TABLE_UNUSED = 20187,   // "The data table for the goal is no longer in use.\nDo you want to ..."
    IDS_GOAL_DATE_NOT_ON = 20200,    // "Error: The %s date is not on a %s"
};
