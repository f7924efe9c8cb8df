// Resource and string ids of deleting a catalogue object (table in res/ui/dialogs_object_deletion.cpp,
// text in res/strings/strings_object_deletion.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_DELETE_OBJECT = 227,
    IDC_DELETE_OBJECT_QUESTION = 1000,
    IDC_DELETE_OBJECT_REPLACE = 1035,
    IDC_DELETE_OBJECT_REPLACEMENT = 1049,

    IDS_DELETE_OBJECT_INTEGRITY = 20063,   // "Unable to delete the selected %1 '%2'\n..."
};
