// Resource ids of the entry sheet's select groups, puncture, race data and user values pages and
// their messages.
#pragma once

#include "afx/afx_types.h"

// "Add to select groups" (275).
enum : UINT {
    IDD_ENTRY_SELECT_GROUPS = 275,
    IDC_GROUPS_STATUS = 1000,
    IDC_GROUPS_LIST = 1030,
    IDC_GROUPS_CREATE = 1032,
    IDC_GROUPS_CLEAR_OLD = 1126,
};

// "Puncture" (523).
enum : UINT {
    IDD_ENTRY_PUNCTURE = 523,
    IDC_PUNCTURE_RANGE = 1000,
    IDC_PUNCTURE_FRONT_UNIT = 1049,
    IDC_PUNCTURE_BACK_UNIT = 1050,
    IDC_PUNCTURE_FRONT_ODO = 1556,
    IDC_PUNCTURE_BACK_ODO = 1557,
    IDC_PUNCTURE_FRONT = 1647,
    IDC_PUNCTURE_BACK = 1648,
};

// "Race data" (318).
enum : UINT {
    IDD_ENTRY_RACE = 318,
    IDC_RACE_ORIGINAL_STARTERS = 1000,
    IDC_RACE_RESTORE = 1036,
    IDC_RACE_DELETE = 1039,
    IDC_RACE_ORIGINAL_FINISHERS = 1049,
    IDC_RACE_ORIGINAL_DROPPED = 1050,
    IDC_RACE_ORIGINAL_WINNING = 1051,
    IDC_RACE_ORIGINAL_POSITION = 1068,
    IDC_RACE_FINISHERS = 1165,
    IDC_RACE_WINNING = 1368,
    IDC_RACE_MY_TIME = 1373,
    IDC_RACE_STARTERS = 1592,
    IDC_RACE_DROPPED = 1630,
    IDC_RACE_POSITION = 1631,
};

// Messages of the puncture and race data pages.
enum : UINT {
    IDS_ODO_OUT_OF_RANGE = 20154,  // "Error: The specified ODO value is outside the ODO range ..."
};

// "User-defined information" (525).
enum : UINT {
    IDD_ENTRY_USER_VALUES = 525,
    IDC_USERVAL_VALUE_LABEL = 1000,
    IDC_USERVAL_UPDATE = 1037,
    IDC_USERVAL_DELETE = 1039,
    IDC_USERVAL_UNIT = 1049,
    IDC_USERVAL_BOOL_GROUP = 1050,
    IDC_USERVAL_MISSING = 1065,
    IDC_USERVAL_RANGE_LABEL = 1068,
    IDC_USERVAL_LIST = 1071,
    IDC_USERVAL_RANGE = 1107,
    IDC_USERVAL_EDIT = 1121,
    IDC_USERVAL_VALUE = 1165,
    IDC_USERVAL_ON = 1455,
    IDC_USERVAL_OFF = 1456,
    IDC_USERVAL_CANCEL_EDIT = 2084,
    IDS_USER_VALUE_MISSING = 26026,   // "Error: User-value %s has no%s"
};
