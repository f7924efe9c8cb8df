// Resource ids of "Go to date".
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_GOTO_DATE = 484,
    IDC_GOTO_DATE_PICKER = 1366,
};
