// The texts of the training-entry editor.
#include "entryedit/EntryEditIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// IDS_NO_OBJECTS, IDS_NO_OBJECTS_ENABLED, IDS_ABNORMAL_VALUE, IDS_MUST_BE_POSITIVE and
// IDS_DELETE_OLD_PUNCTURE take a positional %1. IDS_LIST_NOT_FOUND takes a printf-style %s
// instead. IDS_EXERCISE_OVER_TOTAL and IDS_EXERCISE_OVER_TOTAL_ASK share their first two lines,
// and only the second adds the OK question.
const AfxStringEntry kEntryEditStrings[] = {
    {IDS_NO_OBJECTS, "Warning: No %1 objects found in the database."},
    {IDS_NO_OBJECTS_ENABLED,
     "Warning: No %1 objects currently enabled.\nCheck the property settings for your objects."},
    {IDS_DELETE_CHECKPOINTS,
     "The training entry have a checkpoint list.\nSelecting a new trail will cause the current checkpoint\nlist to "
     "be incorrect.\nDo you want to delete the current checkpoint list?"},
    {IDS_SELECT_BIKE, "You must select a bike."},
    {IDS_SELECT_SHOE, "You must select a shoe"},
    {IDS_SELECT_SKI, "You must select a ski"},
    {IDS_SELECT_TRAIL, "You must select a trail"},
    {IDS_SELECT_TRAINING, "You must select a training type"},
    {IDS_SELECT_RATING, "You must select a rating"},
    {IDS_DATE_IN_FUTURE, "Date is in the future.\nOK to continue?"},
    {IDS_EXERCISE_OVER_TOTAL, "Exercise training time is greater than\ntotal training time."},
    {IDS_SWAP_TEMPERATURES, "Maximum temperature lower than minimum temperature.\nOK to swap values?"},
    {IDS_ZERO_DISTANCE, "The distance field is less or equal to zero\nOK to continue?"},
    {IDS_ABNORMAL_VALUE, "The %1 value is abnormal.\nOK to continue?"},
    {IDS_DELETE_ZONE_DATA,
     "The number of target zones for the selected training type\nis lower than the number of target zones stored in "
     "the training entry.\nDo you want to delete the target zone data stored in the training entry?"},
    {IDS_MUST_BE_POSITIVE, "%1 must be higher than 0."},
    {IDS_DELETE_OLD_PUNCTURE, "%1 tire has been changed. Do you want to delete the puncture data for the old tire?"},
    {IDS_EXERCISE_OVER_TOTAL_ASK, "Exercise training time is greater than\ntotal training time.\nOK to continue?"},
    {IDS_CLEAR_CHECKPOINTS,
     "Warning: Trail direction has been changed.\nSince this training entry already got a checkpoint list, the "
     "checkpoint list will be cleared.\nDo you want to clear it?"},
    {IDS_BOTH_ODO_ZERO, "Note: Both ODO before and ODO after is 0."},
    {IDS_ODO_DISTANCE_DIFFERS, "Warning: The is a difference between the ODO distance and the distance field."},
    {IDS_LIST_NOT_FOUND, "Could not find %s list"},
};

// The area is added to the shared list at static setup, before KiroLoadStrings.
const KiroStringArea g_entryEditStringArea(kEntryEditStrings);

} // namespace
