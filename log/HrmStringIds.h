// String-table ids of the texts of the heart-rate recordings, the monitor plug-in binding, the
// heart-rate monitors and the training types (their texts are in res/strings/strings_hrm.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_TRAINING_TYPES_WITHOUT_ZONES = 20044,   // "One or more training types do not have\n..."
    IDS_DLL_NOT_FOUND = 20193,                  // "Error: The DLL file for the monitor '%s' could not be found ..."
    IDS_DLL_ERROR = 20194,                      // "Error: An error occurred in the DLL file %s.\nError code %d"
    IDS_DLL_INIT_FAILED = 20195,                // "Error: Could not initialize the DLL."
    IDS_DLL_ACCESS_WARNING = 20201,             // "Warning: An error occurred while accessing the DLL file %s. ..."
    IDS_DLL_WRONG_VERSION = 20208,              // "Error: Wrong version of the DLL file %s. ..."
    IDS_COULD_NOT_FIND_OBJECT = 26010,          // "Could not find %s object"
    IDS_NOTE = 26018,                           // "Note: %s"
};
