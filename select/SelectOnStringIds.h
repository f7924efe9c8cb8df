// Ids of the string chooser "Select on": its template (table in
// res/ui/dialogs_select_string.cpp), its controls and its message (text in
// res/strings/strings_select_string.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_SELECT_ON_STRING = 196,

    IDC_SELECT_STRING_LABEL = 1000,
    IDC_SELECT_STRING_LIST = 1102,
};

enum : UINT {
    IDS_SELECT_AT_LEAST_ONE = 20014,   // "You must select at least one item in the list."
};
