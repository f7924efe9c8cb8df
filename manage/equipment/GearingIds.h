// Ids of "Bike gearing information": its template (table in res/ui/dialogs_gearing.cpp), its
// controls and its message (text in res/strings/strings_gearing.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_BIKE_GEARING = 348,

    IDC_GEARING_UPDATE = 1037,
    IDC_GEARING_SIZE_LABEL = 1049,
    IDC_GEARING_COUNT_SPIN = 1146,
    IDC_GEARING_COUNT = 1165,
    IDC_GEARING_SIZE_SPIN = 1211,
    IDC_GEARING_LIST = 1286,
    IDC_GEARING_SIZE = 1736,
};

enum : UINT {
    IDS_GEARING_CHANGED = 20128,   // "Gearing data has changed for bike %1.\nDo you want to cancel ..."
};
