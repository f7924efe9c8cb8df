// String-table ids of the texts of the training entries and their lists (their texts are in
// res/strings/strings_entries.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_COULD_NOT_LOAD_HRM_FILE = 26024,   // "Error: Could not load %s"
};
