// Ids of the gearing dialogs "Bike gearing information", "Wheel gearing information" and
// "Internal hub gearing": their templates (tables in res/ui/dialogs_gearing.cpp), their controls
// and their messages (texts in res/strings/strings_gearing.cpp).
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

// "Wheel gearing information"
enum : UINT {
    IDD_WHEEL_GEARING = 250,

    IDC_COGS_SIZE_SPIN = 1146,
    IDC_COGS_SIZE = 1165,
    IDC_COGS_WHEEL_SIZE = 1241,
    IDC_COGS_COUNT = 1284,
    IDC_COGS_LIST = 1286,
};

// "Internal hub gearing"
enum : UINT {
    IDD_HUB_GEARING = 438,

    IDC_HUB_CLEAR = 1126,
    IDC_HUB_COUNT_SPIN = 1146,
    IDC_HUB_RATIO = 1165,
    IDC_HUB_COUNT = 1284,
    IDC_HUB_TYPE = 1307,
    IDC_HUB_LIST = 1777,
};

enum : UINT {
    IDS_GEARING_CHANGED = 20128,   // "Gearing data has changed for bike %1.\nDo you want to cancel ..."
    IDS_COUNT_LOWERED = 20149,     // "The number of %1 is less than the current setting.\n..."
    IDS_HUB_NOT_LISTED = 20150,    // "Note: The wheel uses a pre-defined hub definition which\n..."
};
