// The texts of the "HRM data" page and the dialogs around an entry's heart-rate recording.
#include "entryedit/EntryHrmIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Each entry pairs an id from EntryHrmIds.h with its text, and \n splits a message into lines.
// Most texts use the numbered %1 placeholder, but IDS_ILLEGAL_SWAPTIME uses printf-style %d, so
// each text must be formatted in the style it is written in.
const AfxStringEntry kEntryHrmStrings[] = {
    {IDS_AT_LEAST_ONE, "At least one %1 must be selected."},
    {IDS_ILLEGAL_NEGATIVE, "Illegal %1 value.\nIt must be 0 or higher."},
    {IDS_ABOVE_MONITOR_MAX, "%1 value is higher than the maximum value\nallowed for this heart rate monitor."},
    {IDS_RECOVERY_OUT_OF_RANGE, "Recovery time is out of range."},
    {IDS_HRM_DISABLED_BY_PROPERTY, "Current property setting has disabled heart rate monitor data."},
    {IDS_TRAINING_TYPE_CHANGED,
     "Training type has changed. Do you want to use the target zone(s)\ndefined in the new training type?"},
    {IDS_RECOVERY_TOO_HIGH,
     "Warning: Recovery value is too high compared to the end heart rate.\nDo you want to continue?"},
    {IDS_ILLEGAL_SWAPTIME,
     "Error: Illegal swaptime data at location #%d.\nThe same target zone is used by the previous entry."},
    {IDS_ZONE_DATA_DEFINED, "Target zone data already defined.\nDo you want to update the training entry with new data?"},
    {IDS_HRM_FILE_LOADED, "Error: The specified HRM file %1 is\nalready loaded. Data ignored."},
};

// The table is referenced only here, and both names are private to this file, so the texts reach
// the rest of the program only through this object's constructor.
const KiroStringArea g_entryHrmStrings(kEntryHrmStrings);

} // namespace
