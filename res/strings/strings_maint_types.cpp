// The texts of the maintenance types manager and its editors.
#include "manage/equipment/MaintTypeIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kMaintTypeStrings[] = {
    {IDS_MAINT_ASSOCIATIONS_OFF,
     "Note: The associations between the maintenance type and the\nobjects is not enabled due to the current option "
     "settings."},
};

const KiroStringArea g_maintTypeStringArea(kMaintTypeStrings);

} // namespace
