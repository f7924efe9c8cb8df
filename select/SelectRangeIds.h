// Resource ids of the range dialogs "Select on" two values, "Select on temperature" and "Select on
// HRM data" (tables in res/ui/dialogs_select_ranges.cpp) and of the temperature messages (texts
// in res/strings/strings_select_ranges.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_TEMPERATURE_RANGE = 20136,         // "%1 temperature range: Upper limit lower than lower limit"
    IDS_TEMPERATURE_CONFLICT = 20137,      // the minimum range reaches above the maximum range
};

enum : UINT {
    // ---- "Select on" two values
    IDD_SELECT_ON_TWO_VALUES = 410,
    IDC_TWO_NAME1 = 1000,
    IDC_TWO_NAME2 = 1049,
    IDC_TWO_UNIT1 = 1057,
    IDC_TWO_UNIT2 = 1058,
    IDC_TWO_MIN1 = 1556,
    IDC_TWO_MAX1 = 1557,
    IDC_TWO_MIN2 = 1762,
    IDC_TWO_MAX2 = 1763,
};

enum : UINT {
    // ---- "Select on temperature"
    IDD_SELECT_ON_TEMPERATURE = 371,
    IDC_TEMP_MAX_HIGH_UNIT = 1000,
    IDC_TEMP_MAX_LOW_UNIT = 1049,
    IDC_TEMP_MIN_HIGH_UNIT = 1050,
    IDC_TEMP_MAX_GROUP = 1056,
    IDC_TEMP_MAX_HIGH_LABEL = 1057,
    IDC_TEMP_MAX_LOW_LABEL = 1058,
    IDC_TEMP_MIN_GROUP = 1059,
    IDC_TEMP_MIN_HIGH_LABEL = 1060,
    IDC_TEMP_MIN_LOW_LABEL = 1061,
    IDC_TEMP_MIN_LOW_UNIT = 1068,
    IDC_TEMP_NOT_AVAILABLE = 1455,
    IDC_TEMP_WITHIN = 1456,
    IDC_TEMP_MAX_HIGH = 1556,
    IDC_TEMP_MAX_LOW = 1557,
    IDC_TEMP_MIN_HIGH = 1762,
    IDC_TEMP_MIN_LOW = 1763,
};

enum : UINT {
    // ---- "Select on HRM data"; the zone rows in the order over max, over min, within max,
    // within min, under max, under min
    IDD_SELECT_ON_HRM = 194,
    IDC_HRM_AVG_MAX = 1085,
    IDC_HRM_AVG_MIN = 1086,
    IDC_HRM_REC_MAX = 1087,
    IDC_HRM_REC_MIN = 1088,
    IDC_HRM_NO_ZONES = 1089,
    IDC_HRM_PERCENT = 1090,
    IDC_HRM_TIME_OVER_MAX = 1091,   // the six time edits, 1091 to 1096
    IDC_HRM_TIME_OVER_MIN = 1092,
    IDC_HRM_TIME_WITHIN_MAX = 1093,
    IDC_HRM_TIME_WITHIN_MIN = 1094,
    IDC_HRM_TIME_UNDER_MAX = 1095,
    IDC_HRM_TIME_UNDER_MIN = 1096,
    IDC_HRM_IRREGULAR = 1097,
    IDC_HRM_PCT_OVER_MAX = 1556,    // the six percentage edits
    IDC_HRM_PCT_OVER_MIN = 1557,
    IDC_HRM_PCT_WITHIN_MAX = 1762,
    IDC_HRM_PCT_WITHIN_MIN = 1763,
    IDC_HRM_PCT_UNDER_MAX = 1864,
    IDC_HRM_PCT_UNDER_MIN = 1865,
    IDC_HRM_PCT_LABEL_OVER_MAX = 1000,   // the six "%" labels
    IDC_HRM_PCT_LABEL_OVER_MIN = 1049,
    IDC_HRM_PCT_LABEL_WITHIN_MAX = 1050,
    IDC_HRM_PCT_LABEL_WITHIN_MIN = 1068,
    IDC_HRM_PCT_LABEL_UNDER_MAX = 1051,
    IDC_HRM_PCT_LABEL_UNDER_MIN = 1052,
};

// The zone fields of "Select on HRM data" in the rows' order: the time edits, the percentage edits
// in the same places, and their "%" labels.
inline constexpr UINT kHrmTimeIds[] = {IDC_HRM_TIME_OVER_MAX,   IDC_HRM_TIME_OVER_MIN,  IDC_HRM_TIME_WITHIN_MAX,
                                       IDC_HRM_TIME_WITHIN_MIN, IDC_HRM_TIME_UNDER_MAX, IDC_HRM_TIME_UNDER_MIN};
inline constexpr UINT kHrmPercentIds[] = {IDC_HRM_PCT_OVER_MAX,   IDC_HRM_PCT_OVER_MIN,  IDC_HRM_PCT_WITHIN_MAX,
                                          IDC_HRM_PCT_WITHIN_MIN, IDC_HRM_PCT_UNDER_MAX, IDC_HRM_PCT_UNDER_MIN};
inline constexpr UINT kHrmPercentLabels[] = {IDC_HRM_PCT_LABEL_OVER_MAX,   IDC_HRM_PCT_LABEL_OVER_MIN,
                                             IDC_HRM_PCT_LABEL_WITHIN_MAX, IDC_HRM_PCT_LABEL_WITHIN_MIN,
                                             IDC_HRM_PCT_LABEL_UNDER_MAX,  IDC_HRM_PCT_LABEL_UNDER_MIN};
