// Ids of "Wheels" and "Wheel information": their templates (tables in res/ui/dialogs_wheels.cpp),
// controls, the picture strip of the wheel classes and their messages (texts in
// res/strings/strings_wheels.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_WHEELS = 248,
    IDD_EDIT_WHEEL = 249,

    // One picture per wheel class 0 to 4, 12 pixels wide (the tire manager's too).
    IDB_WHEEL_CLASSES = 396,

    // "Wheels" (the base's count label and four buttons are 1000, 1032, 1120, 1121, 1039).
    IDC_WHEELS_LIST = 1102,
    IDC_WHEELS_GEARING = 1157,
    IDC_WHEELS_USAGE = 1221,
    IDC_WHEELS_VIEW_ALL = 1647,
    IDC_WHEELS_SPOKES = 1793,

    // "Wheel information"
    IDC_WHEEL_CLASS = 1103,
    IDC_WHEEL_SIDE_FRONT = 1104,
    IDC_WHEEL_SIDE_BACK = 1105,
    IDC_WHEEL_NAME = 1110,
    IDC_WHEEL_DISABLED = 1137,
    IDC_WHEEL_DESCRIPTION = 1154,
    IDC_WHEEL_HUB_GEARING = 1157,
    IDC_WHEEL_CIRCUMFERENCE = 1241,
    IDC_WHEEL_USER_MADE = 1647,
    IDC_WHEEL_SPOKES = 1793,
};

enum : UINT {
    IDS_WHEEL_ATTACHED = 20048,           // "The wheel is attached to bike '%1'\n..."
    IDS_WHEEL_ZERO_CIRCUMFERENCE = 20053,   // "Note: The circumference is zero.\n..."
    IDS_WHEEL_TYPE_CHANGED = 20054,       // "Note: The wheeltype has changed and the wheel ..."
    IDS_WHEEL_DISABLED_WITH_TIRE = 20183,   // "You have disabled a wheel that have an attached tire.\n..."
    IDS_WHEEL_MONITOR_CORRECTION = 20203,   // "Note: The wheel %s is attached to %s, which is ..."
    IDS_WHEEL_SPOKES_LOST = 20204,        // "Warning: This wheel contains spoke length data. ..."
};
