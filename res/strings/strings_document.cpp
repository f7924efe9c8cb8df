// The texts of the document: database-file messages and the log texts of its life cycle.
#include "document/DocumentStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// The messages for reading the file use positional %1 and %2. The messages for saving it use
// printf-style %s, and IDS_ARCHIVE_EXCEPTION uses %d. IDS_DB_FILE_PARTS is a single string of five
// dash-led names.
const AfxStringEntry kDocumentStrings[] = {
    {IDS_DB_BAD_INDEX, "Bad index found in the database file."},
    {IDS_DB_BAD_CLASS, "Bad class found in the database file."},
    {IDS_DB_BAD_SCHEMA, "Bad schema number found in the database file."},
    {IDS_DB_FILE_PARTS, "-header-objects-training data-other data-personal and database information"},
    {IDS_DB_PROGRAM_TOO_OLD, "The program is too old to handle %1.\nYou should update your version of Kirovane (tm)."},
    {IDS_DB_END_OF_FILE, "End of archive file found while reading data."},
    {IDS_DB_NOT_A_DATABASE, "%1 is not a Kirovane (tm) database."},
    {IDS_DB_INCOMPLETE, "The database %1 is incomplete: the file ends in its %2."},
    {IDS_DB_UNKNOWN_ERROR, "Unknown error."},
    {IDS_DB_FILE_TOO_OLD, "Error: The database file you are trying to load is too old."},
    {IDS_DB_DISK_FULL, "There is not enough space on the disk to save '%s'."},
    {IDS_DB_NO_PERMISSION, "You have no permission to save '%s'."},
    {IDS_DB_IO_ERROR, "An input/output error occurred while saving '%s'."},
    {IDS_DB_SAVE_FAILED, "'%s' could not be saved: %s."},
    {IDS_LOADING_FILE, "Loading file %s (%s)"},
    {IDS_SAVING_FILE, "Saving file %s (%s)"},
    {IDS_ARCHIVE_EXCEPTION, "Archive exception: %d"},
};

// The area is added to the shared list at static setup, before KiroLoadStrings.
const KiroStringArea g_documentStringArea(kDocumentStrings);

} // namespace
