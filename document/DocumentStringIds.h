// String-table ids of the texts the document loads: the database-file messages and the log
// texts of opening, saving and closing (texts in res/strings/strings_document.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_DB_BAD_INDEX = 25000,         // "Bad index found in the database file."
    IDS_DB_BAD_CLASS = 25001,         // "Bad class found in the database file."
    IDS_DB_BAD_SCHEMA = 25002,        // "Bad schema number found in the database file."
    IDS_DB_FILE_PARTS = 25003,        // "-header-objects-...": the parts of a database file, in order
    IDS_DB_PROGRAM_TOO_OLD = 25004,   // "The program is too old to handle %1.\n..."
    IDS_DB_END_OF_FILE = 25005,       // "End of archive file found while reading data."
    IDS_DB_NOT_A_DATABASE = 25007,    // "%1 is not a Kirovane (tm) database."
    IDS_DB_INCOMPLETE = 25008,        // "The database %1 is incomplete: the file ends in its %2."
    IDS_DB_UNKNOWN_ERROR = 25010,     // "Unknown error."
    IDS_DB_FILE_TOO_OLD = 25011,      // "Error: The database file you are trying to load is too old."
    IDS_DB_DISK_FULL = 25012,         // "There is not enough space on the disk to save '%s'."
    IDS_DB_NO_PERMISSION = 25013,     // "You have no permission to save '%s'."
    IDS_DB_IO_ERROR = 25014,          // "An input/output error occurred while saving '%s'."
    IDS_DB_SAVE_FAILED = 25015,       // "'%s' could not be saved: %s."
    IDS_LOADING_FILE = 26001,         // "Loading file %s (%s)"
    IDS_SAVING_FILE = 26002,          // "Saving file %s (%s)"
    IDS_ARCHIVE_EXCEPTION = 26019,    // "Archive exception: %d"
};
