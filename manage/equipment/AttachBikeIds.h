// Ids of "Bike, wheel and tire attachment": its template (table in
// res/ui/dialogs_attach_bike.cpp), controls and messages (texts in res/strings/strings_tires.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_ATTACH_BIKE = 261,

    IDC_ATTACH_BIKE_COUNT = 1000,
    IDC_ATTACH_WHEEL_COUNT = 1049,
    IDC_ATTACH_TIRE_COUNT = 1050,
    IDC_ATTACH_INFO_LABEL = 1051,
    IDC_ATTACH_INFO_TYPE = 1052,
    IDC_ATTACH_INFO_GROUP = 1068,
    IDC_ATTACH_WHEELS = 1103,
    IDC_ATTACH_FRONT = 1104,
    IDC_ATTACH_BACK = 1105,
    IDC_ATTACH_TIRES = 1106,
    IDC_ATTACH_BIKES = 1153,
    IDC_ATTACH_DESCRIPTION = 1154,
    IDC_ATTACH_UPDATE_BIKE = 1314,
    IDC_ATTACH_CLEAR_BIKE = 1316,
    IDC_ATTACH_UPDATE_WHEEL = 1317,
    IDC_ATTACH_CLEAR_WHEEL = 1318,
    IDC_ATTACH_ALL_BIKES = 1320,
    IDC_ATTACH_ALL_WHEELS = 1321,
    IDC_ATTACH_ALL_TIRES = 1322,
    IDC_ATTACH_MANAGE_WHEELS = 1323,
    IDC_ATTACH_MANAGE_TIRES = 1324,
};

enum : UINT {
    IDS_BIKE_ATTACHMENT_CHANGED = 20059,    // "Attachment data for bike '%1' has changed.\n..."
    IDS_WHEEL_ATTACHMENT_CHANGED = 20060,   // "Attachment data for wheel '%1' has changed.\n..."
    IDS_WHEEL_ON_OTHER_BIKE = 20061,        // "Wheel already attached to bike '%1'\n..."
    IDS_TIRE_ON_OTHER_WHEEL = 20062,        // "Tire already attached to wheel '%1'\n..."
    IDS_BIKE_MONITOR_CORRECTION = 20202,    // "Note: The bike %s is defined in the correction table ..."
};
