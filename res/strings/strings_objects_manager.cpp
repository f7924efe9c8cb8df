// The texts of the objects manager.
#include "manage/objects/ObjectManagerIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kObjectManagerStrings[] = {
    {IDS_DEFAULTS_APPLIED, "Default attributes applied to %1 object(s)."},
};

const KiroStringArea g_objectManagerStringArea(kObjectManagerStrings);

} // namespace
