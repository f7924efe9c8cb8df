// The texts of the heart-rate recordings, the monitor plug-in binding, the heart-rate monitors
// and the training types.
#include "log/HrmStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Unlike most tables, these texts use printf-style placeholders. IDS_DLL_WRONG_VERSION takes a
// string and then two integers, in the order file name, expected version, found version. IDS_NOTE
// wraps another text through its single %s.
const AfxStringEntry kHrmStrings[] = {
    {IDS_TRAINING_TYPES_WITHOUT_ZONES,
     "One or more training types do not have\ndefault target zone values. You should add this\ninformation to the "
     "training types."},
    {IDS_DLL_NOT_FOUND,
     "Error: The DLL file for the monitor '%s' could not be found\nor did not contain the proper functions\n(error: %d)"},
    {IDS_DLL_ERROR, "Error: An error occurred in the DLL file %s.\nError code %d"},
    {IDS_DLL_INIT_FAILED, "Error: Could not initialize the DLL."},
    {IDS_DLL_ACCESS_WARNING, "Warning: An error occurred while accessing the DLL file %s.\nError code %d"},
    {IDS_DLL_WRONG_VERSION, "Error: Wrong version of the DLL file %s.\nExpected version %d, found version %d."},
    {IDS_COULD_NOT_FIND_OBJECT, "Could not find %s object"},
    {IDS_NOTE, "Note: %s"},
};

// File-private. The table reaches the program only through this constructor.
const KiroStringArea g_hrmStringArea(kHrmStrings);

} // namespace
