// Resource ids of "Goto year".
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_GOTO_YEAR = 200,
    IDC_GOTO_YEAR_LIST = 1109,
    IDS_MUST_SELECT_YEAR = 20015,   // "You must select a year."
};
