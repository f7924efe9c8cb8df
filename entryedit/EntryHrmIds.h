// Resource ids of the "HRM data" page of the entry sheet and of the dialogs around an entry's
// heart-rate recording: the monitor data, a sample, the swap times, the end of the training,
// the target-zone checker and the samples' graph; and their messages.
#pragma once

#include "afx/afx_types.h"

// "HRM data" (274).
enum : UINT {
    IDD_ENTRY_HRM = 274,
    IDC_HRM_RECOVERY_LABEL = 1000,
    IDC_HRM_ZONE_BUTTON_UNUSED = 2047,
    IDC_HRM_UPDATE = 1037,
    IDC_HRM_RECOVERY_UNIT = 1049,
    IDC_HRM_RATE_LABEL = 1050,
    IDC_HRM_AVERAGE_LABEL = 1051,
    IDC_HRM_AVERAGE_UNIT = 1052,
    IDC_HRM_MAX_LABEL = 1053,
    IDC_HRM_MAX_UNIT = 1054,
    IDC_HRM_END_LABEL = 1055,
    IDC_HRM_END_UNIT = 1056,
    IDC_HRM_ZONE_COUNT = 1058,
    IDC_HRM_OVER_LABEL = 1059,
    IDC_HRM_IN_LABEL = 1060,
    IDC_HRM_UNDER_LABEL = 1061,
    IDC_HRM_TIME_FORMAT = 1063,
    IDC_HRM_LOW_LABEL = 1064,
    IDC_HRM_HIGH_LABEL = 1065,
    IDC_HRM_RATE_UNIT = 1068,
    IDC_HRM_LOW = 1077,
    IDC_HRM_HIGH = 1078,
    IDC_HRM_AVERAGE = 1261,
    IDC_HRM_MAX = 1085,
    IDC_HRM_IRREGULAR = 1097,
    IDC_HRM_RESET = 1126,
    IDC_HRM_ADD_ZONE = 1134,
    IDC_HRM_DESCRIPTION = 1154,
    IDC_HRM_MONITOR = 1252,
    IDC_HRM_RECOVERY_RATE = 1401,
    IDC_HRM_END = 1404,
    IDC_HRM_RECOVERY_TIME = 1405,
    IDC_HRM_ZONES = 1408,
    IDC_HRM_OVER = 1409,
    IDC_HRM_IN = 1410,
    IDC_HRM_UNDER = 1411,
    IDC_HRM_SAMPLES = 1416,
    IDC_HRM_MONITOR_DATA = 1668,
};

// "Heart rate monitor data" (494): the samples' graph, its graph and output buttons those of
// every graph view.
enum : UINT {
    IDD_VIEW_HRM_SAMPLES = 494,
    IDC_HRM_SAMPLES_TABS = 1351,
    IDC_HRM_SAMPLES_IGNORE_ZERO = 1647,
    IDC_HRM_SAMPLES_ZONES = 1648,
};

// "Heart rate monitor data" (493) and its sample editor (496).
enum : UINT {
    IDD_MONITOR_DATA = 493,
    IDC_MONDATA_STATUS = 1000,
    IDC_MONDATA_EDIT = 1121,
    IDC_MONDATA_CLEAR = 1126,
    IDC_MONDATA_VIEW = 1127,
    IDC_MONDATA_SAMPLES = 1252,
    IDC_MONDATA_SWAPTIMES = 1368,
    IDC_MONDATA_FILES = 1476,
    IDC_MONDATA_DOWNLOAD = 1668,

    IDD_EDIT_HRM_SAMPLE = 496,
    IDC_SAMPLE_DISTANCE_LABEL = 1049,
    IDC_SAMPLE_ALTITUDE_LABEL = 1050,
    IDC_SAMPLE_POWER_LABEL = 1051,
    IDC_SAMPLE_TEMPERATURE_LABEL = 1052,
    IDC_SAMPLE_CADENCE_LABEL = 1068,
    IDC_SAMPLE_HEART_RATE = 1556,
    IDC_SAMPLE_DISTANCE = 1557,
    IDC_SAMPLE_ALTITUDE = 1762,
    IDC_SAMPLE_CADENCE = 1763,
    IDC_SAMPLE_POWER = 1864,
    IDC_SAMPLE_TEMPERATURE = 1865,
};

// "Swaptimes" (497), "Confirm end-of-training" (541), "HRM checker" (434).
enum : UINT {
    IDD_MONITOR_SWAPTIMES = 497,
    IDC_SWAP_NEW = 1032,
    IDC_SWAP_DELETE = 1039,
    IDC_SWAP_EDIT = 1121,
    IDC_SWAP_ZONE = 1191,
    IDC_SWAP_TIME = 1368,
    IDC_SWAP_LIST = 1408,

    IDD_HRM_CONFIRM = 541,
    IDC_CONFIRM_QUESTION = 1000,
    IDC_CONFIRM_LAPS = 1288,
    IDC_CONFIRM_DURATION = 1368,

    IDD_HRM_CHECKER = 434,
    IDB_HRM_CHECKER = 387,
    IDC_CHECKER_LIST = 1102,
};

// Messages.
enum : UINT {
    IDS_AT_LEAST_ONE = 20024,             // "At least one %1 must be selected."
    IDS_LOW_ABOVE_HIGH = 20038,           // the target-zone editor's text (strings_objects.cpp)
    IDS_ILLEGAL_NEGATIVE = 20084,         // "Illegal %1 value.\nIt must be 0 or higher."
    IDS_ABOVE_MONITOR_MAX = 20085,        // "%1 value is higher than the maximum value ..."
    IDS_RECOVERY_OUT_OF_RANGE = 20086,    // "Recovery time is out of range."
    IDS_HRM_DISABLED_BY_PROPERTY = 20090, // "Current property setting has disabled heart rate monitor data."
    IDS_TRAINING_TYPE_CHANGED = 20114,    // "Training type has changed. Do you want to use the target zone(s) ..."
    IDS_RECOVERY_TOO_HIGH = 20115,        // "Warning: Recovery value is too high compared to the end heart rate ..."
    IDS_ILLEGAL_SWAPTIME = 20196,         // "Error: Illegal swaptime data at location #%d ..."
    IDS_ZONE_DATA_DEFINED = 20197,        // "Target zone data already defined ..."
    IDS_HRM_FILE_LOADED = 20212,          // "Error: The specified HRM file %1 is\nalready loaded. Data ignored."
};
