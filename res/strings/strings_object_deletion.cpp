// The texts of deleting a catalogue object.
#include "manage/objects/ObjectDeletionIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kObjectDeletionStrings[] = {
    {IDS_DELETE_OBJECT_INTEGRITY, "Unable to delete the selected %1 '%2'\ndue to enforced database integrity."},
};

const KiroStringArea g_objectDeletionStringArea(kObjectDeletionStrings);

} // namespace
