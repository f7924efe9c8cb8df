// Ids of "Spoke length calculator": its template (table in res/ui/dialogs_spokes.cpp), controls,
// the pictures of its fields (res/ui/images_spokes.cpp) and its message (text in
// res/strings/strings_wheels.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_SPOKE_CALCULATOR = 379,

    // The pictures of the fields, 95 x 95 pixels.
    IDB_SPOKE_FLANGE = 380,
    IDB_SPOKE_HUB = 381,
    IDB_SPOKE_RIM = 382,
    IDB_SPOKE_HOLE = 383,
    IDB_SPOKE_COUNT = 384,
    IDB_SPOKE_CROSS = 385,

    IDC_SPOKE_UNIT_RIM = 1000,
    IDC_SPOKE_UNIT_HUB_LEFT = 1049,
    IDC_SPOKE_UNIT_HUB_RIGHT = 1050,
    IDC_SPOKE_UNIT_FLANGE_LEFT = 1068,
    IDC_SPOKE_UNIT_FLANGE_RIGHT = 1051,
    IDC_SPOKE_UNIT_HOLE = 1052,
    IDC_SPOKE_UNIT_LEFT = 1053,
    IDC_SPOKE_UNIT_RIGHT = 1054,
    IDC_SPOKE_UPDATE = 1037,
    IDC_SPOKE_PICTURE = 1064,
    IDC_SPOKE_LEFT = 1065,
    IDC_SPOKE_CROSS_SPIN = 1146,
    IDC_SPOKE_COUNT = 1165,
    IDC_SPOKE_COUNT_SPIN = 1211,
    IDC_SPOKE_CROSS = 1284,
    IDC_SPOKE_RIGHT = 1415,
    IDC_SPOKE_FLANGE_RIGHT = 1780,
    IDC_SPOKE_HOLE = 1781,
    IDC_SPOKE_RIM = 1784,
    IDC_SPOKE_HUB_LEFT = 1785,
    IDC_SPOKE_HUB_RIGHT = 1786,
    IDC_SPOKE_FLANGE_LEFT = 1787,
};

enum : UINT {
    IDS_SPOKES_CROSS_MISMATCH = 20140,   // "Error: The number of cross patterns and the number of\n..."
};
