// String-table ids of the texts the core records and services load (their texts are in
// res/strings/strings_core.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_FAILED_TO_OPEN_FILE = 20023,   // "Failed to open the file %1."
    IDS_NO_TEXT_GIVEN = 20104,         // "Warning: No %1 text given.\nOK to continue?"
    IDS_UNKNOWN_COLUMN = 20168,        // "Warning: Unknown column found in CSV file\nDon't understand ..."
    IDS_MONTH_NAMES = 24002,           // "-January-...-December-Error"
    IDS_PROGRAM_VERSION = 25006,       // "Kirovane 4.10.5": sheet footers, report headers
    IDS_INITIALIZING = 26000,          // "Initializing kirovane"
    IDS_ERROR_IN_ROUTINE = 26012,      // "Error: An error occurred in %s::%s\n%s"
    IDS_FAILED_TO = 26013,             // "Error: Failed to %s."
    IDS_INVALID_DATA = 26014,          // "Error: Invalid data in %s (%d)"
    IDS_TERMINATING = 26015,           // "Terminating kirovane."
    IDS_ERROR_TEXT = 26016,            // "Error: %s"
    IDS_WARNING_TEXT = 26017,          // "Warning: %s"
    IDS_ENTRIES_IMPORTED = 26021,      // "%d %s entries imported."
    IDS_KIRO_APP_TITLE = 57344,        // "Kirovane"
};
