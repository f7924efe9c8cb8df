// Resource ids of "External references": the list (512) and the path editor (513).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_EXTERNAL_REFERENCES = 512,
    IDD_EDIT_EXTERNAL_REFERENCE = 513,

    IDC_EXTREF_COUNT = 1000,
    IDC_EXTREF_LIST = 1102,
    IDC_EXTREF_EDIT = 1121,
    IDC_EXTREF_REPLACE = 1439,
    IDC_EXTREF_DELETE = 1039,
    IDC_EXTREF_MISSING_ONLY = 1647,

    IDC_EXTREF_OLD_PATH = 1556,
    IDC_EXTREF_NEW_PATH = 1557,
    IDC_EXTREF_SELECTED_ONLY = 1647,
    IDC_EXTREF_BROWSE = 1602,

    // Where the list keeps its order and column widths.
    KEY_EXTERNAL_REFERENCES = 4002,

    IDS_SECTION_DATA_NOT_DELETED = 20207,   // "External trail section data files cannot be deleted..."
};
