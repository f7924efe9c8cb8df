// The texts of the entry sheet's "Checkpoints" page.
#include "entryedit/CheckpointIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// The first text takes two positional inserts, %1 and %2, and the second text takes one.
const AfxStringEntry kCheckpointStrings[] = {
    {IDS_PASSING_TIME_LOWER, "Error: Passing time for checkpoint #%1 (%2)\nis lower than previous checkpoint."},
    {IDS_PASSING_TIME_ZERO, "Warning: Passing time for checkpoint %1 is 0.\nOk to continue?"},
    {IDS_NO_CHECKPOINTS,
     "The checkpoint dialog is not available.\nThe training entry nor the selected trail do have checkpoints."},
};

// The table is added to the shared list at static setup, so it is in place before KiroLoadStrings
// runs.
const KiroStringArea g_checkpointStringArea(kCheckpointStrings);

} // namespace
