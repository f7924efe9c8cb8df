// Resource ids of the general notes manager "General notes" (299) and the note editor "General
// note" (300). Tables in res/ui/dialogs_diary_records.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_GENERAL_NOTES = 299,
    IDD_EDIT_GENERAL_NOTE = 300,
};

enum : UINT {
    IDC_GENERAL_NOTES_COUNT = 1000,
    IDC_GENERAL_NOTES_LIST = 1012,
    IDC_GENERAL_NOTES_CREATE = 1032,
    IDC_GENERAL_NOTES_SELECT = 1035,
    IDC_GENERAL_NOTES_DELETE = 1039,
    IDC_GENERAL_NOTES_COPY = 1120,
    IDC_GENERAL_NOTES_EDIT = 1121,
};

enum : UINT {
    IDC_NOTE_CHARACTERS = 1000,
    IDC_NOTE_GROUPS = 1134,
    IDC_NOTE_TEXT = 1154,
    IDC_NOTE_TYPE = 1307,
    IDC_NOTE_DATE = 1366,
};
