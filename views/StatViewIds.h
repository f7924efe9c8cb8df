// Resource ids of the graph views that are not entry-view frames: "Training time" (403), "View
// summary by bike" (398), "View accounting" (394), "Fitness data" (417), "Checkpoint passing
// times" (432), "View average speed" (448), "Average heart rate vs. average speed" (400) and
// "Target zone data" (490) (tables in res/ui/dialogs_stat_views.cpp). Their graph and output buttons are those of ViewIds.h.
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

// "Target zone data" (490).
enum : UINT {
    IDD_VIEW_ZONE_DATA = 490,
    IDC_ZONE_DATA_TABS = 1351,
    IDC_ZONE_DATA_SELECT = 1035,
    IDC_ZONE_DATA_PREV_YEAR = 1807,
    IDC_ZONE_DATA_NEXT_YEAR = 1808,
    IDC_ZONE_DATA_GOTO_YEAR = 1809,
    IDC_ZONE_DATA_PERCENT = 1647,
    IDC_ZONE_DATA_TREND = 1648,
    IDC_ZONE_DATA_ORDER_LABEL = 1000,
    IDC_ZONE_DATA_ORDER = 1165,
    IDC_ZONE_DATA_ORDER_SPIN = 1146,
};

// "View average speed" (448): the view types and the ranges in the order of their index.
enum : UINT {
    IDD_VIEW_AVERAGE_SPEED = 448,
    IDC_AVERAGE_SPEED_TABS = 1351,
    IDC_AVERAGE_SPEED_SELECT = 1035,
    IDC_AVERAGE_SPEED_GOTO_YEAR = 1809,
    IDC_AVERAGE_SPEED_WEEKLY = 1455,
    IDC_AVERAGE_SPEED_SINGLE = 1456,
    IDC_AVERAGE_SPEED_Q1 = 1457,
    IDC_AVERAGE_SPEED_Q2 = 1458,
    IDC_AVERAGE_SPEED_Q3 = 1459,
    IDC_AVERAGE_SPEED_Q4 = 1460,
    IDC_AVERAGE_SPEED_ALL_WEEKS = 1461,
};

// "Average heart rate vs. average speed" (400).
enum : UINT {
    IDD_VIEW_HR_VS_SPEED = 400,
    IDC_HR_SPEED_TABS = 1351,
    IDC_HR_SPEED_SELECT = 1035,
    IDC_HR_SPEED_TREND = 1647,
    IDC_HR_SPEED_MEAN = 1648,
    IDC_HR_SPEED_ORDER_LABEL = 1000,
    IDC_HR_SPEED_ORDER = 1165,
    IDC_HR_SPEED_ORDER_SPIN = 1146,
};
