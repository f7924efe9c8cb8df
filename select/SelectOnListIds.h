// Ids of the record choosers "Select on equipment", "Select on wheel", "Select on tire" and of
// "Select on text": their templates (tables in res/ui/dialogs_select_lists.cpp) and controls, and
// the special selection's pop-up menu.
#pragma once

#include "afx/afx_types.h"
#include "entryedit/CheckpointIds.h"

enum : UINT {
    // ---- "Select on equipment"
    IDD_SELECT_ON_EQUIPMENT = 189,
    IDC_EQUIPMENT_COUNT = 1000,
    IDC_EQUIPMENT_LIST = 1010,
};

enum : UINT {
    // ---- "Select on wheel"
    IDD_SELECT_ON_WHEEL = 197,
    IDC_WHEEL_COUNT = 1000,
    IDC_WHEEL_LIST = 1103,
    IDC_SELECT_WHEEL_FRONT = 1104,
    IDC_SELECT_WHEEL_BACK = 1105,
};

enum : UINT {
    // ---- "Select on tire"
    IDD_SELECT_ON_TIRE = 198,
    IDC_TIRE_COUNT = 1000,
    IDC_TIRE_LIST = 1106,
};

enum : UINT {
    // ---- "Select on text"
    IDD_SELECT_ON_TEXT = 199,
    IDC_TEXT_PATTERN = 1107,
    IDC_TEXT_HELP = 1108,
    HELP_CONTEXT_REGEXP = 2,   // the help topic on regular expressions
};

enum : UINT {
    // The special selection fills the one-item pop-up of the checkpoint page's lap menu, without
    // its placeholder.
    IDR_SPECIAL_SELECTION = IDR_CHECKPOINT_LAPS,
};
