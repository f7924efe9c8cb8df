// Resource ids of "Daily feeling" (538) and "Daily feeling descriptions" (539). Tables in
// res/ui/dialogs_diary_records.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_DAILY_FEELING = 538,
    IDD_FEELING_DESCRIPTIONS = 539,
};

enum : UINT {
    IDC_FEELING_TEXT = 1000,
    IDC_FEELING_DELETE = 1039,
    IDC_FEELING_LEVEL = 2098,
};

enum : UINT {
    IDC_FEELING_UPDATE = 1037,
    IDC_FEELING_LIST = 1102,
    IDC_FEELING_EDIT = 1121,
    IDC_FEELING_DESCRIPTION = 1154,
};
