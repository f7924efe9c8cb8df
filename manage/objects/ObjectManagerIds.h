// Resource ids of the objects manager and of "Apply object properties" (tables in
// res/ui/dialogs_objects_manager.cpp, texts in res/strings/strings_objects_manager.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_APPLY_OBJECT_PROPERTY = 446,
};

// "Objects".
enum : UINT {
    IDC_OBJECTS_COUNT = 1000,
    IDC_OBJECTS_CREATE = 1032,
    IDC_OBJECTS_DELETE = 1039,
    IDC_OBJECTS_DEFAULT_LABEL = 1049,
    IDC_OBJECTS_LIST = 1071,
    IDC_OBJECTS_PROPERTY_FILTER = 1072,
    IDC_OBJECTS_HELP = 1108,
    IDC_OBJECTS_TYPE = 1116,
    IDC_OBJECTS_COPY = 1120,
    IDC_OBJECTS_EDIT = 1121,
    IDC_OBJECTS_DEFAULT_PROPERTY = 1124,
    IDC_OBJECTS_USE_AS_DEFAULT = 1125,
    IDC_OBJECTS_CLEAR_DEFAULT = 1126,
    IDC_OBJECTS_ATTACHMENTS = 1223,
    IDC_OBJECTS_USE_PRIORITY = 1647,
    IDC_OBJECTS_USER_TYPES = 1727,
    IDC_OBJECTS_APPLY_PROPERTY = 1754,
};

// "Apply object properties": one box per property state, in the order of the mask's bits.
enum : UINT {
    IDC_APPLY_ALTITUDE = 1648,
    IDC_APPLY_TEMPERATURE = 1663,
    IDC_APPLY_HRM = 1647,
    IDC_APPLY_START_TIME = 1664,
    IDC_APPLY_SLEEP = 1665,
    IDC_APPLY_MAX_SPEED = 1662,
    IDC_APPLY_CALORIES = 1702,
    IDC_APPLY_BEST_TRAIL_TIME = 1703,
    IDC_APPLY_ACTIVE_PERIODS = 1704,
};

enum : UINT {
    IDS_DEFAULTS_APPLIED = 20132,   // "Default attributes applied to %1 object(s)."
};
