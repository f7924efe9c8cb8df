// The messages that dialogs of every area show.
#include "res/strings/KiroStrings.h"
#include "ui/UiStringIds.h"

namespace {

// These shared texts usually take the kind of item as %1, so one message serves many dialogs.
// IDS_ATTACHED_NOTE, IDS_DELETE_OBJECT_INTEGRITY and IDS_IN_USE also take %2. With "bike" and
// "Blue", IDS_DELETE_OBJECT_INTEGRITY reads "Unable to delete the selected bike 'Blue'".
// IDS_OUT_OF_RANGE takes the allowed range as %2. IDS_DELETE_OBJECT_INTEGRITY carries the same
// text as the entry in strings_object_deletion.cpp, so changing only one makes them differ.
const AfxStringEntry kUiStrings[] = {
    {IDS_CONFIRM_DELETE, "Do you want to delete the %1?"},
    {IDS_DELETE_SELECTED, "Do you want to delete\nthe selected %1?"},
    {IDS_DELETE_IN_USE, "This %1 is in use in the database.\nDo you still want to delete it?"},
    {IDS_MAX_BELOW_MIN, "%1: Maximum value lower than minimum value."},
    {IDS_DATE_MISMATCH, "From/To date mismatch."},
    {IDS_MUST_HAVE_NAME, "The %1 must have a name."},
    {IDS_NONE_SELECTED, "No %1 selected, please select one from the list."},
    {IDS_ERROR_READING_ZONE_TIME, "Error reading time %1 target zone."},
    {IDS_ERROR_READING_TIME, "Error reading %1 time."},
    {IDS_INVALID_DATE, "Invalid date given."},
    {IDS_INVALID_VALUE, "Invalid value given."},
    {IDS_OUT_OF_RANGE, "%1 value is out of range.\nValue must be within %2."},
    {IDS_DATE_IN_PAST, "Date is in the past.\nDo you want to continue?"},
    {IDS_ATTACHED_NOTE, "Note: %1 is attached to %2."},
    {IDS_DELETE_OBJECT_INTEGRITY, "Unable to delete the selected %1 '%2'\ndue to enforced database integrity."},
    {IDS_NAME_NOT_UNIQUE, "Error: \"%1\" already exist in the database.\nThe name has to be unique."},
    {IDS_DUPLICATE_NAME, "Duplicate %1 found.\nPlease specify a unique name."},
    {IDS_IN_USE, "I'm sorry, I'm afraid I can't do this.\nThe %1 '%2' is in use in the database."},
    {IDS_ARGUMENT_MISSING, "Argument is missing\nPlease specify a %1"},
    {IDS_CANCEL_CHANGES,
     "Note: The %1 has been changed. If you cancel this operation\nthe changes will be lost. Do you want to cancel "
     "this operation?"},
    {IDS_CHECKED_NO_ERROR, "%1 checked, no error detected."},
};

// Constructed at static initialization from the shared dialog table. Its name stays private to
// this file.
const KiroStringArea g_uiStringArea(kUiStrings);

} // namespace
