// Resource ids of the user-defined object types (tables in res/ui/dialogs_user_object_types.cpp;
// the duplicate-name message is one of ui/UiStringIds.h).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_USER_OBJECT_TYPES = 492,
    IDD_USER_OBJECT_NAME = 342,

    IDC_USER_TYPES_LIST = 1071,
    IDC_USER_TYPES_EDIT = 1121,
    IDC_USER_TYPE_NAME = 1110,
};
