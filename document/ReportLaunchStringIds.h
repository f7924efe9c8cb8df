// String-table ids of the texts the report launchers load (texts in
// res/strings/strings_reportlaunch.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_REPORT_RUN_FAILED = 20033,        // "Error creating report file %s\nfrom template %s.\n..."
    IDS_NO_ENTRIES_CONTINUE = 20145,      // "Warning: No training entries selected for report ..."
    IDS_REPORT_NOT_CREATED = 20156,       // "Error: Could not create the report file."
    IDS_REPORT_NOT_OPENED = 20214,        // "The report file %1 was written, but it could not be ..."
    IDS_REPORT_CREATED = 26004,           // "Report \"%s\" created."
    IDS_NO_ENTRIES_FOR_REPORT = 26022,    // "Warning: No entries selected for creating report %s."
};
