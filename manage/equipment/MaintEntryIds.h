// Ids of "Maintenance entries" and "Maintenance entry": their templates (tables in
// res/ui/dialogs_maint_entries.cpp), controls and messages (texts in
// res/strings/strings_maint_entries.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_MAINT_ENTRIES = 285,
    IDD_EDIT_MAINT_ENTRY = 287,

    // "Maintenance entries" (the base's count label and buttons are 1000, 1032, 1120, 1121, 1039)
    IDC_MAINT_ENTRIES_LIST = 1102,
    IDC_MAINT_ENTRIES_TYPES = 1297,
    IDC_MAINT_ENTRIES_SELECT = 1298,

    // "Maintenance entry"
    IDC_MAINT_ENTRY_TYPES_COUNT = 1000,
    IDC_MAINT_ENTRY_TYPES = 1009,
    IDC_MAINT_ENTRY_CREATE_TYPE = 1032,
    IDC_MAINT_ENTRY_GROUPS = 1035,
    IDC_MAINT_ENTRY_OBJECT_LABEL = 1049,
    IDC_MAINT_ENTRY_ASSOCIATIONS = 1051,
    IDC_MAINT_ENTRY_CURRENCY = 1052,
    IDC_MAINT_ENTRY_GROUPS_COUNT = 1053,
    IDC_MAINT_ENTRY_ODO_UNIT = 1068,
    IDC_MAINT_ENTRY_OBJECT = 1071,
    IDC_MAINT_ENTRY_ADD_ACCOUNT = 1134,
    IDC_MAINT_ENTRY_DESCRIPTION = 1154,
    IDC_MAINT_ENTRY_ODO = 1231,
    IDC_MAINT_ENTRY_KIND = 1307,
    IDC_MAINT_ENTRY_DATE = 1366,
    IDC_MAINT_ENTRY_TIME = 1368,
    IDC_MAINT_ENTRY_USED_TIME = 1373,
    IDC_MAINT_ENTRY_COST = 1469,
};

enum : UINT {
    IDS_MAINT_TYPE_REQUIRED = 20096,     // "You must select at least one maintenance type from the list."
    IDS_ACCOUNT_RECORD_ADDED = 20097,    // "A new accounting record has been added."
    IDS_UPDATE_ACCOUNT_RECORD = 20098,   // "Do you want to update the associated account record?"
};
