// Resource ids of deleting a catalogue object (table in res/ui/dialogs_object_deletion.cpp); its
// message 20063 is every manager's (ui/UiStringIds.h).
#pragma once

#include "afx/afx_types.h"
#include "ui/UiStringIds.h"

enum : UINT {
    IDD_DELETE_OBJECT = 227,
    IDC_DELETE_OBJECT_QUESTION = 1000,
    IDC_DELETE_OBJECT_REPLACE = 1035,
    IDC_DELETE_OBJECT_REPLACEMENT = 1049,
};
