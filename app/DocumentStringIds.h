// String-table ids of the texts the document loads: the database-file messages and the log
// texts of opening, saving and closing (texts in res/strings/strings_document.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_DB_BAD_INDEX = 25000,         // "Bad index found in the database file."
    IDS_DB_BAD_CLASS = 25001,         // "Bad class found in the database file."
    IDS_DB_BAD_SCHEMA = 25002,        // "Bad schema number found in the database file."
    IDS_DB_PROGRAM_TOO_OLD = 25004,   // "The program is too old to handle %1.\n..."
    IDS_DB_END_OF_FILE = 25005,       // "End of archive file found while reading data."
    IDS_DB_UNKNOWN_ERROR = 25010,     // "Unknown error."
    IDS_DB_FILE_TOO_OLD = 25011,      // "Error: The database file you are trying to load is too old."
    IDS_LOADING_FILE = 26001,         // "Loading file %s (%s)"
    IDS_SAVING_FILE = 26002,          // "Saving file %s (%s)"
    IDS_ARCHIVE_EXCEPTION = 26019,    // "Archive exception: %d"
};
