// Resource ids of the monitor plug-ins. Every plug-in registers its own string table and its
// data-options dialog under its own module; while an export runs, the plug-in's resources are
// looked up first, so the same ids in five libraries never meet.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    // Strings each plug-in gives.
    IDS_PLUGIN_REVISION = 100,     // the text GetRevision returns
    IDS_PLUGIN_FILE_FILTER = 101,  // the file dialog's filter, "description|*.hrm||"
    IDS_PLUGIN_FILE_TITLE = 102,   // the file dialog's title
    // Strings of the frame.
    IDS_CANCEL_QUESTION = 110,     // "Do you really want to cancel the operation?"
    IDS_DATA_INFO = 111,           // the information text of the data-options dialog
};

// Controls of the data-options dialog.
enum : UINT {
    IDC_DISTANCE_BOX = 2001,
    IDC_ALTITUDE_BOX = 2002,
    IDC_CADENCE_BOX = 2003,
    IDC_POWER_BOX = 2004,
    IDC_DATA_INFO = 2005,
    IDC_SAVE_IN_DATABASE = 2006,
    IDC_AVAILABLE_DATA = 2010,     // the group box of the channel boxes
    IDC_TEMPERATURE_BOX = 8000,
};
