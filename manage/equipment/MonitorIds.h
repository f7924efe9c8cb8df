// Ids of "Heart rate monitors", "Select heart rate monitor", "Heart rate monitor information" and
// "Heart rate monitor correction sizes": their templates (tables in res/ui/dialogs_monitors.cpp),
// controls, the picture strip of the maintenance and monitor lists, and messages (texts in
// res/strings/strings_computers.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_SELECT_HRM = 243,
    IDD_HEART_RATE_MONITORS = 244,
    IDD_EDIT_HEART_RATE_MONITOR = 247,
    IDD_MONITOR_CORRECTIONS = 508,

    // Images 0 to 7 one per maintenance object kind, 9 a monitor, 10 a disabled one; 5 (the
    // monitors' kind) marks the default monitor. 12 pixels wide.
    IDB_MAINTENANCE_KINDS = 286,

    // "Heart rate monitors" (the base's count label and four buttons are 1000, 1032, 1120, 1121, 1039).
    IDC_MONITORS_DEFAULT = 1049,
    IDC_MONITORS_LIST = 1102,
    IDC_MONITORS_USE_DEFAULT = 1125,
    IDC_MONITORS_CLEAR_DEFAULT = 1126,
    IDC_MONITORS_USAGE = 1221,

    // "Select heart rate monitor" (count label 1000, "&Create..." 1032)
    IDC_SELECT_HRM_LIST = 1252,

    // "Heart rate monitor information"
    IDC_MONITOR_LAPS_LABEL = 1000,
    IDC_MONITOR_HR_MAX_LABEL = 1049,
    IDC_MONITOR_HR_MIN_LABEL = 1050,
    IDC_MONITOR_REC_MAX_LABEL = 1051,
    IDC_MONITOR_REC_MIN_LABEL = 1052,
    IDC_MONITOR_REC_GROUP = 1053,
    IDC_MONITOR_LAP_FORMAT_LABEL = 1054,
    IDC_MONITOR_ZONE_FORMAT_LABEL = 1055,
    IDC_MONITOR_ZONES_LABEL = 1056,
    IDC_MONITOR_VERSION = 1065,
    IDC_MONITOR_HR_GROUP = 1068,
    IDC_MONITOR_HR_MAX = 1085,
    IDC_MONITOR_HR_MIN = 1086,
    IDC_MONITOR_REC_MAX = 1087,
    IDC_MONITOR_REC_MIN = 1088,
    IDC_MONITOR_DISABLED = 1137,
    IDC_MONITOR_LAPS_SPIN = 1146,
    IDC_MONITOR_BRAND = 1149,
    IDC_MONITOR_NAME = 1150,
    IDC_MONITOR_DESCRIPTION = 1154,
    IDC_MONITOR_SERIAL = 1158,
    IDC_MONITOR_ZONES = 1165,
    IDC_MONITOR_ZONES_SPIN = 1211,
    IDC_MONITOR_CORRECTIONS = 1242,
    IDC_MONITOR_INTERFACE = 1252,
    IDC_MONITOR_TARGET_ZONES = 1259,
    IDC_MONITOR_RECOVERY = 1260,
    IDC_MONITOR_AVERAGE = 1261,
    IDC_MONITOR_ZONE_TIMERS = 1262,
    IDC_MONITOR_LAP_TIMES = 1263,
    IDC_MONITOR_RECORD_MAX = 1264,
    IDC_MONITOR_RECORD_END = 1265,
    IDC_MONITOR_LAPS = 1266,
    IDC_MONITOR_LAP_FORMAT = 1267,
    IDC_MONITOR_ZONE_FORMAT = 1268,
    IDC_MONITOR_EMBEDDED = 1647,
    IDC_MONITOR_FRONT_SENSOR = 1648,
    IDC_MONITOR_SWITCHABLE = 1650,
    IDC_MONITOR_STOP_AT_LAP = 1662,

    // "Heart rate monitor correction sizes"
    IDC_MONITOR_CORR_DELETE = 1039,
    IDC_MONITOR_CORR_ADD = 1121,
    IDC_MONITOR_CORR_BIKE = 1153,
    IDC_MONITOR_CORR_SIZE = 1165,
    IDC_MONITOR_CORR_CURRENT = 1736,
    IDC_MONITOR_CORR_LIST = 1777,
};

enum : UINT {
    IDS_MONITOR_DEFAULT_DISABLED = 20004,   // "Error: You have tried to disable the default heart rate monitor.\n..."
    IDS_MONITOR_MUST_HAVE = 20045,          // "The monitor must have a %1."
    IDS_MONITOR_HR_RANGE = 20046,           // "Maximum heart rate is lower than minimum heart rate.\n..."
    IDS_MONITOR_RECOVERY_RANGE = 20047,     // "Maximum recovery time is lower than minimum recovery time.\n..."
};
