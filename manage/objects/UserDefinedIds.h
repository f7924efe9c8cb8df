// Resource ids of the user-defined sports and values: the managers, their editors and the
// two-value dialog (tables in res/ui/dialogs_user_defined.cpp, texts in
// res/strings/strings_user_defined.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    // ---- "User-defined sports" and "User-defined sport"
    IDD_USER_SPORTS = 340,
    IDD_USER_SPORT = 339,
    IDC_USER_SPORTS_LIST = 1074,

    IDC_USER_SPORT_NAME = 1110,
    IDC_USER_SPORT_ICONS = 1866,
    IDC_USER_SPORT_DISTANCE = 1647,
    IDC_USER_SPORT_ALTITUDE = 1648,
    IDC_USER_SPORT_OBJECT = 1662,
    IDC_USER_SPORT_TRAINING = 1663,
    IDC_USER_SPORT_TRAIL = 1664,
    IDC_USER_SPORT_RATING = 1665,
    IDC_USER_SPORT_ROAD = 1702,
    IDC_USER_SPORT_WEATHER = 1703,
    IDC_USER_SPORT_RESULTS = 1704,
    IDC_USER_SPORT_HRM = 1705,
    IDC_USER_SPORT_CHECKPOINTS = 1712,
    IDC_USER_SPORT_TYPES_LABEL = 1000,
    IDC_USER_SPORT_TYPES = 1071,
    IDC_USER_SPORT_DESCRIPTION = 1154,
    IDC_USER_SPORT_NEW_TYPE = 1032,

    // ---- "User-defined variables" and "user-defined information"
    IDD_USER_VALUES = 526,
    IDD_USER_VALUE = 527,
    IDC_USER_VALUES_LIST = 1071,
    IDC_USER_VALUES_WHERE_USED = 2088,
    IDC_USER_VALUES_HIDE_DISABLED = 1647,

    IDC_USER_VALUE_NAME = 1110,
    IDC_USER_VALUE_TYPE = 1307,
    IDC_USER_VALUE_SPORTS = 1579,
    IDC_USER_VALUE_REQUIRED = 1647,
    IDC_USER_VALUE_LIMITS = 1648,
    IDC_USER_VALUE_USE_UNIT = 1662,
    IDC_USER_VALUE_USE_DEFAULT = 1663,
    IDC_USER_VALUE_DISABLED = 1664,
    IDC_USER_VALUE_WARNINGS = 1665,
    IDC_USER_VALUE_UNIT_LABEL = 1051,
    IDC_USER_VALUE_UNIT = 1903,
    IDC_USER_VALUE_DECIMALS_LABEL = 1068,
    IDC_USER_VALUE_DECIMALS = 1592,
    IDC_USER_VALUE_DECIMALS_SPIN = 1146,
    IDC_USER_VALUE_MAX_LABEL = 1000,
    IDC_USER_VALUE_MAX = 1078,
    IDC_USER_VALUE_MIN_LABEL = 1049,
    IDC_USER_VALUE_MIN = 1077,
    IDC_USER_VALUE_WARN_UPPER_LABEL = 1052,
    IDC_USER_VALUE_WARN_UPPER = 2096,
    IDC_USER_VALUE_WARN_LOWER_LABEL = 1053,
    IDC_USER_VALUE_WARN_LOWER = 2097,
    IDC_USER_VALUE_DEFAULT_LABEL = 1050,
    IDC_USER_VALUE_DEFAULT = 1125,
    IDC_USER_VALUE_DESCRIPTION = 1154,
    IDC_USER_VALUE_CONVERT = 2107,

    // ---- the two-value dialog
    IDD_EDIT_TWO_VALUES = 102,
    IDC_TWO_VALUES_GROUP = 1056,
    IDC_TWO_VALUES_UPPER_LABEL = 1000,
    IDC_TWO_VALUES_UPPER = 1165,
    IDC_TWO_VALUES_UPPER_SPIN = 1146,
    IDC_TWO_VALUES_LOWER_LABEL = 1050,
    IDC_TWO_VALUES_LOWER = 1166,
    IDC_TWO_VALUES_LOWER_SPIN = 1211,
    IDC_TWO_VALUES_UPPER_RANGE = 1049,
    IDC_TWO_VALUES_LOWER_RANGE = 1068,
    IDC_TWO_VALUES_INFO = 1057,

    // ---- texts
    IDS_USER_SPORT_NO_ICON = 20030,       // "Error: Missing icon. You must select one icon ..."
    IDS_USER_SPORT_NO_TYPE = 20120,       // "You must select one user-defined object type to be\n..."
    IDS_USER_SPORT_FIELD_UNUSED = 20121,  // "%1 no longer in use for sport %2.\n..."
    IDS_USER_SPORT_TYPE_FIXED = 20122,    // "Error: You cannot change the user-defined object from\n..."
    IDS_USER_SPORT_DELETE = 20123,        // "Warning: This operation will cause all %1 training entries\n..."
    IDS_USER_SPORT_DATA_UNUSED = 20155,   // "%1 data is no longer in use by sport %2.\n..."
    IDS_USER_VALUE_CUTS_RECORDED = 26027, // "Warning: The new %s value is too %s compared to the %s value\n..."
    // Registered with the texts of the application options and the rule editors.
    IDS_USER_VALUE_FIELD_EMPTY = 20143,   // "Warning: Field '%1' is empty.\nDo you want to continue?"
    IDS_USER_VALUE_UNKNOWN_TYPE = 20099,  // "Unknown type specified.\nPlease select a type."
};
