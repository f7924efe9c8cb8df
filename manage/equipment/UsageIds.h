// Ids of the usage editors "Edit equipment usage" and "Tire usage: " (tables in
// res/ui/dialogs_usage.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_EDIT_USAGE = 240,
    IDD_EDIT_TIRE_USAGE = 429,

    IDC_USAGE_COUNT = 1000,
    IDC_USAGE_DELETE = 1039,
    IDC_USAGE_LIST = 1102,
    IDC_USAGE_DELETE_ALL = 1126,
    IDC_USAGE_ADD = 1134,
    // "Add new as" of the tire usage.
    IDC_USAGE_FRONT = 1455,
    IDC_USAGE_BACK = 1456,
};
