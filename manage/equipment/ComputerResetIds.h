// Ids of "Cyclo-computer reset": its template (table in res/ui/dialogs_cyclocomputer.cpp) and
// its controls.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_COMPUTER_RESET = 471,

    IDC_COMPUTER_RESET_TEXT = 1000,
    IDC_COMPUTER_RESET_DISTANCE = 1647,
    IDC_COMPUTER_RESET_TIME = 1648,
};
