// Resource ids of "Application options".
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_APP_OPTIONS = 466,
    IDC_APPOPT_ENTRY_LABEL = 1049,
    IDC_APPOPT_ENTRY = 1074,
    IDC_APPOPT_ACCOUNT_LABEL = 1000,
    IDC_APPOPT_ACCOUNT = 1355,
    IDC_APPOPT_FITNESS_LABEL = 1050,
    IDC_APPOPT_FITNESS = 1007,
    IDC_APPOPT_NOTE_LABEL = 1068,
    IDC_APPOPT_NOTE = 1012,
    IDC_APPOPT_MAINT_LABEL = 1051,
    IDC_APPOPT_MAINT = 1009,
    IDC_APPOPT_LOAD_LAST = 1647,
    IDC_APPOPT_SAVE_POSITION = 1648,
    IDS_FIELD_EMPTY_CONTINUE = 20143,   // "Warning: Field '%1' is empty.\nDo you want to continue?"
};
