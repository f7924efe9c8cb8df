// Resource ids of the diary record editor that several folders open, " account record" (302),
// and of "Add to select groups" (441), which every diary record editor opens. Tables in
// res/ui/dialogs_diary_records.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_EDIT_ACCOUNT = 302,
    IDC_EDIT_ACCOUNT_CURRENCY = 1000,
    IDC_EDIT_ACCOUNT_GROUPS = 1134,
    IDC_EDIT_ACCOUNT_BIKE = 1153,
    IDC_EDIT_ACCOUNT_NOTE = 1154,
    IDC_EDIT_ACCOUNT_AMOUNT = 1165,
    IDC_EDIT_ACCOUNT_DATE = 1366,
    IDC_EDIT_ACCOUNT_CLASS = 1579,
};

enum : UINT {
    IDD_ADD_TO_SELECT_GROUPS = 441,
    IDC_ADD_GROUPS_COUNT = 1000,
    IDC_ADD_GROUPS_CREATE = 1032,
    IDC_ADD_GROUPS_LIST = 1676,
};
