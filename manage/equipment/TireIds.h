// Ids of "Tires", "Tire information", "Tire types", "Tire type", "Tire punctures" and "Puncture
// information": their templates (tables in res/ui/dialogs_tires.cpp), controls and messages
// (texts in res/strings/strings_tires.cpp).
#pragma once

#include "afx/afx_types.h"
// "Puncture information" has the controls of the ride's Puncture page.
#include "entryedit/EntryPageIds.h"

enum : UINT {
    IDD_TIRES = 255,
    IDD_EDIT_TIRE = 256,
    IDD_TIRE_TYPES = 359,
    IDD_EDIT_TIRE_TYPE = 360,
    IDD_PUNCTURE_ENTRY = 442,
    IDD_TIRE_PUNCTURES = 443,

    // "Tires" (the base's count label and four buttons are 1000, 1032, 1120, 1121, 1039).
    IDC_TIRES_LIST = 1102,
    IDC_TIRES_USAGE = 1221,
    IDC_TIRES_TYPES = 1297,
    IDC_TIRES_VIEW_ALL = 1647,
    IDC_TIRES_PUNCTURES = 1904,

    // "Tire information"
    IDC_TIRE_NAME = 1110,
    IDC_TIRE_DESCRIPTION = 1154,
    IDC_TIRE_TYPE = 1297,
    IDC_TIRE_DISABLED = 1647,

    // "Tire types"
    IDC_TIRE_TYPES_DELETE = 1039,
    IDC_TIRE_TYPES_NAMES = 1106,
    IDC_TIRE_TYPES_EDIT = 1121,
    IDC_TIRE_TYPES_ADD = 1134,

    // "Tire type"
    IDC_TIRE_TYPE_UNIT = 1000,
    IDC_TIRE_TYPE_CLASS = 1103,
    IDC_TIRE_TYPE_NAME = 1110,
    IDC_TIRE_TYPE_DESCRIPTION = 1154,
    IDC_TIRE_TYPE_WIDTH = 1165,

    // "Tire punctures"
    IDC_PUNCTURES_DELETE = 1039,
    IDC_PUNCTURES_LIST = 1102,
    IDC_PUNCTURES_EDIT = 1121,
    IDC_PUNCTURES_ADD = 1134,
};

enum : UINT {
    IDS_TIRE_ATTACHED = 20049,         // "The tire is attached to wheel '%1'\n..."
    IDS_SELECT_TIRE_TYPE = 20055,      // "You must select a tire type."
    IDS_TIRE_TYPE_NOT_FOUND = 20131,   // "The tiretype specified in the edit field is not found\n..."
};
