// Resource ids of the training-entry editor: the manager, the entry sheet and its General page,
// the manager's entry pop-up menu and the editor's messages.
#pragma once

#include "afx/afx_types.h"
#include "ui/UiStringIds.h"

enum : UINT {
    IDD_ENTRY_MANAGER = 270,
    IDD_ENTRY_GENERAL = 272,
    IDR_ENTRY_POPUP = 431,
    IDB_ENTRY_SPORTS = 280,
};

// The manager (dialog 270).
enum : UINT {
    IDC_ENTRIES_STATUS = 1000,
    IDC_ENTRIES_CREATE = 1032,
    IDC_ENTRIES_SELECT = 1035,
    IDC_ENTRIES_DELETE = 1039,
    IDC_ENTRIES_LIST = 1074,
    IDC_ENTRIES_COPY = 1120,
    IDC_ENTRIES_EDIT = 1121,
    IDC_ENTRIES_VIEW_HR = 1127,
    IDC_ENTRIES_USER_VALUES = 1165,
    IDC_ENTRIES_TABS = 1351,
    IDC_ENTRIES_USER_SPORTS = 1727,
};

// The entry pop-up menu (431).
enum : UINT {
    ID_ENTRY_CALORIES = 32896,
    ID_ENTRY_SLEEP = 32897,
    ID_ENTRY_START_TIME = 32898,
    ID_ENTRY_DELETE_HRM = 32943,
};

// The General page (dialog 272).
enum : UINT {
    IDC_GENERAL_START_LABEL = 1000,
    IDC_GENERAL_SLEEP_LABEL = 1049,
    IDC_GENERAL_TEMP_GROUP = 1050,
    IDC_GENERAL_MAX_TEMP_UNIT = 1051,
    IDC_GENERAL_MIN_TEMP_LABEL = 1052,
    IDC_GENERAL_MIN_TEMP_UNIT = 1053,
    IDC_GENERAL_EXERCISE_FORMAT = 1054,
    IDC_GENERAL_DISTANCE_UNIT = 1055,
    IDC_GENERAL_SPEED_UNIT = 1056,
    IDC_GENERAL_OBJECT_LABEL = 1057,
    IDC_GENERAL_TRAIL_LABEL = 1058,
    IDC_GENERAL_TRAINING_LABEL = 1059,
    IDC_GENERAL_RATING_LABEL = 1060,
    IDC_GENERAL_ROAD_LABEL = 1061,
    IDC_GENERAL_WEATHER_LABEL = 1062,
    IDC_GENERAL_CALORIES_LABEL = 1063,
    IDC_GENERAL_CALORIES_UNIT = 1064,
    IDC_GENERAL_ALTITUDE_LABEL = 1065,
    IDC_GENERAL_TRAIL_MARK = 1066,
    IDC_GENERAL_SPEED_LABEL = 1067,
    IDC_GENERAL_MAX_TEMP_LABEL = 1068,
    IDC_GENERAL_NO_TEMPERATURE = 1137,
    IDC_GENERAL_OBJECT = 1153,
    IDC_GENERAL_SPEED = 1165,
    IDC_GENERAL_ROAD = 1166,
    IDC_GENERAL_DISTANCE = 1231,
    IDC_GENERAL_ALTITUDE = 1291,
    IDC_GENERAL_WHEEL_USAGE = 1317,
    IDC_GENERAL_DATE = 1366,
    IDC_GENERAL_START = 1368,
    IDC_GENERAL_SLEEP = 1372,
    IDC_GENERAL_EXERCISE = 1373,
    IDC_GENERAL_TOTAL = 1374,
    IDC_GENERAL_MAX_TEMP = 1375,
    IDC_GENERAL_MIN_TEMP = 1376,
    IDC_GENERAL_TRAIL = 1378,
    IDC_GENERAL_TRAINING = 1380,
    IDC_GENERAL_WEATHER = 1382,
    IDC_GENERAL_RATING = 1383,
    IDC_GENERAL_OBJECTS = 1384,
    IDC_GENERAL_ALTITUDE_UNIT = 1415,
    IDC_GENERAL_TIRE_USAGE = 1426,
    IDC_GENERAL_DROPPED_OUT = 1647,
    IDC_GENERAL_CALORIES = 1656,
    IDC_GENERAL_REVERSE = 1729,
};

// Messages.
enum : UINT {
    IDS_NO_OBJECTS = 20067,                // "Warning: No %1 objects found in the database."
    IDS_NO_OBJECTS_ENABLED = 20068,        // "Warning: No %1 objects currently enabled.\n..."
    IDS_DELETE_CHECKPOINTS = 20069,        // "The training entry have a checkpoint list.\n..."
    IDS_SELECT_BIKE = 20070,               // "You must select a bike."
    IDS_SELECT_SHOE = 20071,               // "You must select a shoe"
    IDS_SELECT_SKI = 20072,                // "You must select a ski"
    IDS_SELECT_TRAIL = 20073,              // "You must select a trail"
    IDS_SELECT_TRAINING = 20074,           // "You must select a training type"
    IDS_SELECT_RATING = 20075,             // "You must select a rating"
    IDS_DATE_IN_FUTURE = 20076,            // "Date is in the future.\nOK to continue?"
    IDS_EXERCISE_OVER_TOTAL = 20077,       // "Exercise training time is greater than\ntotal training time."
    IDS_SWAP_TEMPERATURES = 20078,         // "Maximum temperature lower than minimum temperature.\n..."
    IDS_ZERO_DISTANCE = 20079,             // "The distance field is less or equal to zero\nOK to continue?"
    IDS_ABNORMAL_VALUE = 20082,            // "The %1 value is abnormal.\nOK to continue?"
    IDS_DELETE_ZONE_DATA = 20087,          // "The number of target zones for the selected training type\n..."
    IDS_MUST_BE_POSITIVE = 20095,          // "%1 must be higher than 0."
    IDS_DELETE_OLD_PUNCTURE = 20153,       // "%1 tire has been changed. Do you want to delete ..."
    IDS_EXERCISE_OVER_TOTAL_ASK = 20169,   // "Exercise training time is greater than\n...OK to continue?"
    IDS_CLEAR_CHECKPOINTS = 20177,         // "Warning: Trail direction has been changed.\n..."
    IDS_BOTH_ODO_ZERO = 20180,             // "Note: Both ODO before and ODO after is 0."
    IDS_ODO_DISTANCE_DIFFERS = 20198,      // "Warning: The is a difference between the ODO distance ..."
    IDS_LIST_NOT_FOUND = 26005,            // "Could not find %s list"
};
