// Ids of "Maintenance types", "maintenance type information" and "Maintenance type association":
// their templates (tables in res/ui/dialogs_maint_types.cpp), controls and messages (texts in
// res/strings/strings_maint_types.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_MAINT_TYPES = 266,
    IDD_EDIT_MAINT_TYPE = 267,
    IDD_MAINT_TYPE_ASSOCIATIONS = 288,

    // "Maintenance types" (the base's count label and buttons are 1000, 1032, 1121, 1039)
    IDC_MAINT_TYPES_LIST = 1102,
    IDC_MAINT_TYPES_TABS = 1351,

    // "maintenance type information"
    IDC_MAINT_TYPE_NAME = 1110,
    IDC_MAINT_TYPE_DISABLED = 1137,
    IDC_MAINT_TYPE_DESCRIPTION = 1154,
    IDC_MAINT_TYPE_SHOW_DISTANCE = 1354,
    IDC_MAINT_TYPE_ACCOUNT_CLASS = 1355,
    IDC_MAINT_TYPE_ASSOCIATIONS = 1356,

    // "Maintenance type association"
    IDC_ASSOCIATE_LEFT_COUNT = 1000,
    IDC_ASSOCIATE_REMOVE = 1039,
    IDC_ASSOCIATE_RIGHT_COUNT = 1049,
    IDC_ASSOCIATE_ADD = 1134,
    IDC_ASSOCIATE_RESET = 1357,
    IDC_ASSOCIATE_FREE = 1475,
    IDC_ASSOCIATE_TAKEN = 1476,
};

enum : UINT {
    IDS_MAINT_ASSOCIATIONS_OFF = 24800,   // "Note: The associations between the maintenance type and the\n..."
};
