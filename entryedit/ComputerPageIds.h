// Ids of the entry sheet's "Cyclo-computer" page: its template (table in
// res/ui/dialogs_cyclocomputer.cpp), its controls and its messages (texts in
// res/strings/strings_cyclocomputer.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_ENTRY_COMPUTER = 271,
};

enum : UINT {
    IDC_COMPUTER_ODO_BEFORE_UNIT = 1000,
    IDC_COMPUTER_ODO_AFTER_UNIT = 1049,
    IDC_COMPUTER_HEIGHT_UNIT = 1051,
    IDC_COMPUTER_AVG_CADENCE_UNIT = 1052,
    IDC_COMPUTER_DIFFERENCE_UNIT = 1053,
    IDC_COMPUTER_MAX_CADENCE_UNIT = 1054,
    IDC_COMPUTER_FACTOR = 1056,
    IDC_COMPUTER_ODO_BEFORE_LABEL = 1057,
    IDC_COMPUTER_ODO_AFTER_LABEL = 1058,
    IDC_COMPUTER_CORRECTION_GROUP = 1059,
    IDC_COMPUTER_MAX_SPEED_LABEL = 1060,
    IDC_COMPUTER_ALTITUDE_LABEL = 1061,
    IDC_COMPUTER_AVG_CADENCE_LABEL = 1062,
    IDC_COMPUTER_WHEEL_LABEL = 1065,
    IDC_COMPUTER_MAX_CADENCE_LABEL = 1066,
    IDC_COMPUTER_SETTING = 1067,
    IDC_COMPUTER_SPEED_UNIT = 1068,
    IDC_COMPUTER_WHEEL = 1069,
    IDC_COMPUTER_IRREGULAR = 1097,
    IDC_COMPUTER_NAME = 1110,
    IDC_COMPUTER_DESCRIPTION = 1154,
    IDC_COMPUTER_ALTITUDE = 1163,
    IDC_COMPUTER_DIFFERENCE = 1165,
    IDC_COMPUTER_ODO_BEFORE = 1389,
    IDC_COMPUTER_ODO_AFTER = 1390,
    IDC_COMPUTER_MAX_SPEED = 1392,
    IDC_COMPUTER_AVG_CADENCE = 1394,
    IDC_COMPUTER_SETTING_LABEL = 1415,
    IDC_COMPUTER_FACTOR_LABEL = 1416,
    IDC_COMPUTER_NOT_USED = 1647,
    IDC_COMPUTER_MAX_CADENCE = 2020,
};

enum : UINT {
    IDS_ODO_BEFORE_HIGHER = 20080,       // "ODO value before training is higher than the\n..."
    IDS_CIRCUMFERENCE_NOT_SET = 20083,   // "Note: Circumference for wheel %1 attached to bike %2\n..."
    IDS_CORRECTION_TOO_HIGH = 20107,     // "Note: The correction value calculated from the circumference ..."
    IDS_ALTITUDE_DIFFERS = 20174,        // "Warning: Specified gained altitude is different from calculated\n..."
};
