// String-table ids of the texts the report engine loads (texts in res/strings/strings_report.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_FAILED_TO_ALLOCATE = 26006,    // "Failed to allocated %s object"
    IDS_COMMAND_LOG = 26011,           // "Command: \"%s\" (%s)"
};
