// Ids of the database's own files beyond the file format: a new database, opening, backups,
// autosave, purge and restore, and the 3.x import (texts in res/strings/strings_docfile.cpp, the
// restore dialog in res/ui/dialogs_backup.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_BACKUP_FAILED = 20025,            // "Could not back up old database file."
    IDS_REPORT_DIR_MISSING = 20133,       // "Warning: The default report directory does not exist (%1)..."
    IDS_EVENTS_RENOUNCED = 20146,         // "%1 event(s) with \"undecided\" status has been modified..."
    IDS_FILES_DELETED = 20157,            // "%d %s deleted."
    IDS_CONFIRM_RESTORE = 20190,          // "This operation will delete the current database (in memory)..."
    IDS_WIZARD_ENFORCEMENT = 25500,       // the database wizard's page on database enforcement
    IDS_WIZARD_BACKUP = 25501,            // the database wizard's page on backup mode
};

// The restore dialog.
enum : UINT {
    IDD_RESTORE_BACKUP = 489,
    IDC_RESTORE_LABEL = 1000,
    IDC_RESTORE_LIST = 1102,
};
