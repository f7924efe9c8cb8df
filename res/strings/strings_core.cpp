// The texts of the core records and of the application's log and message services.
#include "core/KiroStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// The texts mix two insert styles: positional %1 and printf-style %s and %d. A caller must fill
// each text with the style it uses. IDS_MONTH_NAMES is a single string of dash-led names, with
// twelve month names and one more name at the end.
const AfxStringEntry kCoreStrings[] = {
    {IDS_FAILED_TO_OPEN_FILE, "Failed to open the file %1."},
    {IDS_NO_TEXT_GIVEN, "Warning: No %1 text given.\nOK to continue?"},
    {IDS_UNKNOWN_COLUMN, "Warning: Unknown column found in CSV file\nDon't understand \"%s\" in column %d.\nAny data in "
                         "this column will be ignored."},
    {IDS_MONTH_NAMES, "-January-February-March-April-May-June-July-August-September-October-November-December-Error"},
    {IDS_PROGRAM_VERSION, "Kirovane 4.10.5"},
    {IDS_INITIALIZING, "Initializing kirovane"},
    {IDS_ERROR_IN_ROUTINE, "Error: An error occurred in %s::%s\n%s"},
    {IDS_FAILED_TO, "Error: Failed to %s."},
    {IDS_INVALID_DATA, "Error: Invalid data in %s (%d)"},
    {IDS_TERMINATING, "Terminating kirovane."},
    {IDS_ERROR_TEXT, "Error: %s"},
    {IDS_WARNING_TEXT, "Warning: %s"},
    {IDS_ENTRIES_IMPORTED, "%d %s entries imported."},
    {IDS_KIRO_APP_TITLE, "Kirovane"},
};

// The area is added to the shared list at static setup, before KiroLoadStrings.
const KiroStringArea g_coreStringArea(kCoreStrings);

} // namespace
