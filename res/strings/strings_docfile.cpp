// The texts of a new database, opening, backups, autosave, purge and restore.
#include "document/DocFileIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// IDS_FILES_DELETED takes printf-style %d and then %s. IDS_REPORT_DIR_MISSING and
// IDS_EVENTS_RENOUNCED take a positional %1. The two wizard texts have no inserts.
const AfxStringEntry kDocFileStrings[] = {
    {IDS_BACKUP_FAILED, "Could not back up old database file."},
    {IDS_REPORT_DIR_MISSING,
     "Warning: The default report directory does not exist (%1).\nPlease check the general options for this database."},
    {IDS_EVENTS_RENOUNCED, "%1 event(s) with \"undecided\" status has been modified\nto \"renounced\" status."},
    {IDS_FILES_DELETED, "%d %s deleted."},
    {IDS_CONFIRM_RESTORE,
     "This operation will delete the current database (in memory).\nDo you really want to restore to the old backup file?"},
    {IDS_WIZARD_ENFORCEMENT,
     "When database enforcement is set, you will not be able to delete data which is in use in the database.\nIf not "
     "set, you will be able to delete data which is in use in the database, causing data inconsistency.\nIt is not "
     "required that you have this option set."},
    {IDS_WIZARD_BACKUP,
     "When backup mode is set, the old database file will be renamed before the database is written back to a new "
     "file.\nThis feature makes it able for you to go back to previous version of the database file."},
};

// The area is added to the shared list at static setup, before KiroLoadStrings.
const KiroStringArea g_docFileStringArea(kDocFileStrings);

} // namespace
