// Resource ids of the value range dialog "Select on".
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_SELECT_ON_VALUE = 191,
    IDC_VALUE_MIN_LABEL = 1000,
    IDC_VALUE_MAX_LABEL = 1049,
    IDC_VALUE_MIN_UNIT = 1050,
    IDC_VALUE_MAX_UNIT = 1068,
    IDC_VALUE_MIN = 1077,
    IDC_VALUE_MAX = 1078,
};
