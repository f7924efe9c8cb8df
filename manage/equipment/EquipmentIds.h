// Ids of "Equipment", "Equipment information", "Equipment types", "Equipment type information"
// and "Equipment attachments": their templates (tables in res/ui/dialogs_equipment.cpp),
// controls, pictures, pop-up commands and messages (texts in res/strings/strings_equipment.cpp).
// The conditional equipment of a new ride is the entry manager's (entryedit/ConditionalEquipmentIds.h).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_EQUIPMENT = 257,
    IDD_EDIT_EQUIPMENT = 258,
    IDD_EQUIPMENT_TYPES = 259,
    IDD_EDIT_EQUIPMENT_TYPE = 260,
    IDD_ATTACH_EQUIPMENT = 268,

    // One picture per kind of object the equipment attaches to: bike, wheel, tire.
    IDB_EQUIPMENT_KINDS = 281,

    // The equipment manager's pop-up: the one-item menu resource that the checkpoint page fills
    // too, emptied and given the two commands.
    IDR_EQUIPMENT_POPUP = 409,
    ID_EQUIPMENT_ENABLE = 32512,
    ID_EQUIPMENT_SINGLE_ATTACH = 32513,

    // "Equipment", "Equipment types" and "Equipment attachments" (the base's count label and
    // four buttons are 1000, 1032, 1120, 1121, 1039).
    IDC_EQUIPMENT_ITEMS = 1010,
    IDC_EQUIPMENT_USAGE = 1221,
    IDC_EQUIPMENT_TYPES = 1297,
    IDC_EQUIPMENT_VIEW_ALL = 1648,

    // "Equipment information" and "Equipment type information"
    IDC_EQUIPMENT_NAME = 1110,
    IDC_EQUIPMENT_DESCRIPTION = 1154,
    IDC_EQUIPMENT_DISABLED = 1137,
    IDC_EQUIPMENT_TYPE = 1297,
    IDC_EQUIPMENT_SINGLE = 1647,
    IDC_EQUIPMENT_EDIT_RULES = 1121,
    IDC_EQUIPMENT_DELETE_RULES = 1039,
    IDC_EQUIPMENT_KIND = 1307,
    IDC_EQUIPMENT_MAX_COUNT = 1284,
    IDC_EQUIPMENT_MAX_SPIN = 1146,

    // "Equipment attachments"
    IDC_ATTACH_EQ_COUNT = 1000,
    IDC_ATTACH_EQ_OBJECT_COUNT = 1049,
    IDC_ATTACH_EQ_OBJECTS = 1071,
    IDC_ATTACH_EQ_CLEAR = 1126,
    IDC_ATTACH_EQ_ATTACH = 1223,
    IDC_ATTACH_EQ_CONDITIONAL = 1359,
    IDC_ATTACH_EQ_DEFAULT_ON = 1647,
    IDC_ATTACH_EQ_VIEW_ALL_OBJECTS = 1662,
};

enum : UINT {
    IDS_EQUIPMENT_ATTACHED = 20056,     // "The equipment is attached to object '%1'\n..."
    IDS_NO_EQUIPMENT_TYPE = 20057,      // "No equipment type is specified.\n..."
    IDS_CLEAR_EQUIPMENT_ATTACHMENT = 20066,   // "OK to clear attachment between %1 and %2?"
    IDS_EQUIPMENT_TYPE_KIND_CHANGED = 20220,  // "Note: The new equipment type attaches to another kind ..."
    IDS_EQUIPMENT_KIND_CHANGED = 20221,       // "Note: The object kind has changed and %1 equipment ..."
};
