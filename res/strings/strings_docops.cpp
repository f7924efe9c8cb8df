// The texts of the document's maintenance, selection and export operations.
#include "document/DocOpsStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Only IDS_NO_RECORDS_FOUND takes an insert, a positional %1. The other texts are fixed questions
// or notices.
const AfxStringEntry kDocOpsStrings[] = {
    {IDS_TRAIL_ALTITUDE_CHANGED, "The trail accumulated altitude has been changed.\nDo you want to update old training "
                                 "entries\nwith the new altitude value?"},
    {IDS_TRAIL_DISTANCE_CHANGED, "The trail distance has been changed.\nDo you want to update old training "
                                 "entries\nwith the new distance value?"},
    {IDS_UPDATE_RUNNING_ENTRIES,
     "Do you want to update all relevant running training entries\nwith the new trail length?"},
    {IDS_UPDATE_SKI_ENTRIES, "Do you want to update all relevant ski training entries\nwith the new trail length?"},
    {IDS_NO_RECORDS_FOUND, "No %1 records found."},
    {IDS_DUPLICATE_MAINT_ENTRY, "A duplicate maintenance log entry is to be added.\nDo you want to add it or not?"},
    {IDS_NO_COMING_EVENTS, "No coming events found for the near future."},
};

// The area is added to the shared list at static setup.
const KiroStringArea g_docOpsStringArea(kDocOpsStrings);

} // namespace
