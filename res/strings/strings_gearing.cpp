// The texts of the gearing dialogs.
#include "manage/equipment/GearingIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Each of the two placeholder texts takes one numbered argument, and IDS_HUB_NOT_LISTED takes
// none.
const AfxStringEntry kGearingStrings[] = {
    {IDS_GEARING_CHANGED, "Gearing data has changed for bike %1.\nDo you want to cancel the operation?"},
    {IDS_COUNT_LOWERED, "The number of %1 is less than the current setting.\nDo you want to continue?"},
    {IDS_HUB_NOT_LISTED, "Note: The wheel uses a pre-defined hub definition which\nis no longer present in the pre-defined "
                         "hub file.\nChanging type to user-defined hub."},
};

// Constructed from the gearing table when the program starts.
const KiroStringArea g_gearingStringArea(kGearingStrings);

} // namespace
