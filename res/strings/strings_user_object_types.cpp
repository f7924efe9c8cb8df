// The texts of the user-defined object types.
#include "manage/objects/UserObjectTypesIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kUserObjectTypeStrings[] = {
    {IDS_DUPLICATE_NAME, "Duplicate %1 found.\nPlease specify a unique name."},
};

const KiroStringArea g_userObjectTypeStringArea(kUserObjectTypeStrings);

} // namespace
