// The texts of the gearing dialogs.
#include "manage/equipment/GearingIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kGearingStrings[] = {
    {IDS_GEARING_CHANGED, "Gearing data has changed for bike %1.\nDo you want to cancel the operation?"},
};

const KiroStringArea g_gearingStringArea(kGearingStrings);

} // namespace
