// Resource ids of the Notes page of the entry sheet.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_ENTRY_NOTES = 273,
    IDC_NOTES_COUNT = 1000,
    IDC_NOTES_TEXT = 1154,
};
