// The texts of the object sheet, the trail page, the trail's checkpoints and the trail composer.
#include "manage/objects/ObjectSheetIds.h"
#include "res/strings/KiroStrings.h"
#include "views/TrailComposerIds.h"

namespace {

// Ids come from ObjectSheetIds.h and TrailComposerIds.h. IDS_TAKE_SECTION_DATA uses %1. The others
// use printf style: IDS_JOINT_ALTITUDE takes a point string and then two section numbers,
// IDS_JOINT_NAME takes two section numbers, and IDS_INVALID_DATA_POINTER takes a pointer through
// %p.
const AfxStringEntry kObjectsTrailStrings[] = {
    {IDS_TRAIL_MADE_STATIONARY,
     "Trail has been redefined to be a \"stationary trail\".\nShall altitude and distance data be cleared?"},
    {IDS_CHECKPOINT_NOT_AFTER_START,
     "The distance from start to the checkpoint must be greater than 0.\nPlease re-enter distance."},
    {IDS_CHECKPOINT_BEYOND_END, "The distance from start to the checkpoint is higher than the total length for the "
                                "trails.\nPlease re-enter the distance."},
    {IDS_COMPOSITION_CANCEL,
     "Warning: Trail section data has been modified.\nAre you sure you want to cancel the edit operation?"},
    {IDS_TAKE_SECTION_DATA, "Different %1 in trail section data and in the trail.\nUpdate to trail section data?"},
    {IDS_JOINT_ALTITUDE, "Error: Different altitude at point %s\n(section %d and %d)."},
    {IDS_JOINT_NAME, "Warning: Name mismatch at joint-point between section %d and %d\nOK to continue?"},
    {IDS_INVALID_DATA_POINTER, "Invalid data-pointer (%p)."},
};

// The table is defined above this object in the same file, so it is ready before this constructor
// runs.
const KiroStringArea g_objectsTrailStringArea(kObjectsTrailStrings);

} // namespace
