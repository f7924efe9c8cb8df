// The texts of the wheel manager, the wheel editor and the spoke length calculator.
#include "manage/equipment/SpokeIds.h"
#include "manage/equipment/WheelIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Each entry pairs an id with its text, and '\n' breaks the message box lines. IDS_WHEEL_ATTACHED
// and IDS_WHEEL_TYPE_CHANGED take the bike name as the numbered insert %1.
// IDS_WHEEL_DISABLED_WITH_TIRE takes the tire name as %s. IDS_WHEEL_MONITOR_CORRECTION takes two
// %s: the wheel, then what it is attached to. Callers must fill each text in its own form.
const AfxStringEntry kWheelStrings[] = {
    {IDS_WHEEL_ATTACHED, "The wheel is attached to bike '%1'\nThis attachment will be cleared if you delete the "
                         "wheel.\nDo you want to delete the wheel?"},
    {IDS_WHEEL_ZERO_CIRCUMFERENCE, "Note: The circumference is zero.\nIf a cyclo-computer sensor is mounted on this "
                                   "wheel,\nKirovane cannot correct for circumference until\nthe wheel's circumference "
                                   "is set."},
    {IDS_WHEEL_TYPE_CHANGED, "Note: The wheeltype has changed and the wheel is currently attached to bike '%1'\nOK to "
                             "clear this attachment?"},
    {IDS_WHEEL_DISABLED_WITH_TIRE, "You have disabled a wheel that have an attached tire.\nDo you want to clear the "
                                   "attachment to tire '%s'?"},
    {IDS_WHEEL_MONITOR_CORRECTION, "Note: The wheel %s is attached to %s, which is defined in the correction table for "
                                   "one or more\nheart rate monitors. You should check that the correction settings is "
                                   "correct for this bike."},
    {IDS_WHEEL_SPOKES_LOST, "Warning: This wheel contains spoke length data. Since the wheel is no longer\na user-made "
                            "wheel, the spoke length data will be lost.\nDo you want to continue?"},
    {IDS_SPOKES_CROSS_MISMATCH, "Error: The number of cross patterns and the number of\nspokes does not match. Please "
                                "check the values"},
};

// A namespace-scope object, so it is built from the whole array above during static
// initialization.
const KiroStringArea g_wheelStringArea(kWheelStrings);

} // namespace
