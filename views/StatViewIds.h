// Resource ids of the graph views that are not entry-view frames: "Training time" (403), "View
// summary by bike" (398), "View accounting" (394), "Fitness data" (417) and "Checkpoint passing
// times" (432) (tables in res/ui/dialogs_stat_views.cpp). Their graph and output buttons are those of ViewIds.h.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_VIEW_ACCOUNTING = 394,
    IDD_VIEW_SUMMARY_BY_BIKE = 398,
    IDD_VIEW_TRAINING_TIME = 403,
    IDD_VIEW_CHECKPOINT_TIMES = 432,
};

// "Training time".
enum : UINT {
    IDC_TRAINING_TIME_INCLUDE = 1476,
    IDC_TRAINING_TIME_RANGE = 1127,
    IDC_TRAINING_TIME_EXERCISE = 1455,
    IDC_TRAINING_TIME_TOTAL = 1456,
    IDC_TRAINING_TIME_GOTO_YEAR = 1809,
    IDC_TRAINING_TIME_LIST = 1074,
};

// "View summary by bike": the value buttons in the order of their index.
enum : UINT {
    IDC_BIKE_SUMMARY_TABS = 1351,
    IDC_BIKE_SUMMARY_LIST = 1102,
    IDC_BIKE_SUMMARY_TOTAL = 1000,
    IDC_BIKE_SUMMARY_SELECT = 1035,
    IDC_BIKE_SUMMARY_DISTANCE = 1455,
    IDC_BIKE_SUMMARY_ODO = 1456,
    IDC_BIKE_SUMMARY_EXERCISE = 1457,
    IDC_BIKE_SUMMARY_TOTAL_TIME = 1458,
    IDC_BIKE_SUMMARY_ALTITUDE = 1459,
    IDC_BIKE_SUMMARY_CALORIES = 1460,
    IDC_BIKE_SUMMARY_TRAININGS = 1461,
};

// "View accounting" (its gallery is IDC_GALLERY_* of ViewIds.h).
enum : UINT {
    IDC_ACCOUNTING_SELECT = 1035,
};

// "Checkpoint passing times".
enum : UINT {
    IDC_CHECKPOINT_TIMES_TABS = 1351,
    IDC_CHECKPOINT_TIMES_TRAIL = 1378,
    IDC_CHECKPOINT_TIMES_COUNT = 1000,
    IDC_CHECKPOINT_TIMES_VIEW_ALL = 1837,
    IDC_CHECKPOINT_TIMES_SINGLE_EOT = 1647,
    IDC_CHECKPOINT_TIMES_SELECT = 1035,
};

// "Fitness data" (417).
enum : UINT {
    IDD_VIEW_FITNESS = 417,
    IDC_FITNESS_VIEW_TABS = 1351,
    IDC_FITNESS_VIEW_SELECT = 1035,
    IDC_FITNESS_VIEW_TREND = 1647,
    IDC_FITNESS_VIEW_MEAN = 1648,
    IDC_FITNESS_VIEW_ORDER_LABEL = 1000,
    IDC_FITNESS_VIEW_ORDER = 1165,
    IDC_FITNESS_VIEW_ORDER_SPIN = 1146,
    IDC_FITNESS_VIEW_IGNORE_MISSING = 1662,
};
