// Resource ids of the graph views over training entries: the yearly view (388), the monthly and
// weekday view (390), the weekly view (392) and the entry summary (469), with the controls their
// frame shares (tables in res/ui/dialogs_entry_views.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_VIEW_YEARLY = 388,
    IDD_VIEW_MONTHLY = 390,
    IDD_VIEW_WEEKLY = 392,
    IDD_VIEW_ENTRY_SUMMARY = 469,
};

// The frame every entry view shares.
enum : UINT {
    IDC_VIEW_SPORT_TABS = 1351,
    IDC_VIEW_ENTRY_COUNT = 1000,
    IDC_VIEW_STYLE_COMBO = 1579,
    IDC_VIEW_SELECT = 1035,
    // The value radio buttons, in the order the view offers them.
    IDC_VIEW_VALUE_DISTANCE = 1455,
    IDC_VIEW_VALUE_ODO = 1456,
    IDC_VIEW_VALUE_EXERCISE_TIME = 1457,
    IDC_VIEW_VALUE_TOTAL_TIME = 1458,
    IDC_VIEW_VALUE_ALTITUDE = 1459,
    IDC_VIEW_VALUE_CALORIES = 1460,
    IDC_VIEW_VALUE_TRAININGS = 1461,
};

// The yearly view.
enum : UINT {
    IDC_YEARLY_SET_VIEW = 1127,
    IDC_YEARLY_VIEW_STYLES = 1129,
};

// The monthly and weekday view.
enum : UINT {
    IDC_MONTHLY_VIEW_STYLES = 1127,
    IDC_MONTHLY_LINES = 1462,
    IDC_MONTHLY_BARS = 1463,
    IDC_MONTHLY_3D_BARS = 1464,
    IDC_MONTHLY_SHOW_YEARLY = 1647,
};

// The entry summary: its quantity buttons take the value buttons' places, 1455 to 1460.
enum : UINT {
    IDC_SUMMARY_START_TIME = 1455,
    IDC_SUMMARY_DISTANCE = 1456,
    IDC_SUMMARY_EXERCISE_TIME = 1457,
    IDC_SUMMARY_TOTAL_TIME = 1458,
    IDC_SUMMARY_ALTITUDE = 1459,
    IDC_SUMMARY_CALORIES = 1460,
    IDC_SUMMARY_VIEW_STYLES = 1127,
    IDC_SUMMARY_IGNORE_ZERO = 1647,
    IDC_SUMMARY_SHOW_MEAN = 1648,
};

// The weekly view.
enum : UINT {
    IDC_WEEKLY_VIEW_STYLES = 1127,
    IDC_WEEKLY_LIST = 1074,
    IDC_WEEKLY_GOTO_YEAR = 1809,
};
