// The texts of the cyclo-computer and heart-rate monitor managers and their editors.
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/MonitorIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// IDS_COMPUTER_BIKE_TAKEN, IDS_MONITOR_MUST_HAVE and IDS_COMPUTER_SIZE_TAKEN each take one
// positional insert, %1. The other texts have no inserts. Line breaks are written into the texts
// as \n.
const AfxStringEntry kComputerStrings[] = {
    {IDS_MONITOR_DEFAULT_DISABLED,
     "Error: You have tried to disable the default heart rate monitor.\nDisabling removed."},
    {IDS_COMPUTER_BIKE_TAKEN, "Bike '%1' already have an attached cyclo-computer.\nClear this attachment first?"},
    {IDS_COMPUTER_ZERO_SIZE, "Note: The cyclo-computer circumference setting is zero.\nKirovane cannot correct distance, "
                             "ODO distance and/or speed as long\nas the setting is zero.\nDo you want to continue?"},
    {IDS_COMPUTER_CORRECTS, "Note: Correct for circumference is set.\nIf your front/rear wheel circumference does not "
                            "match the current setting,\nthe speed and distance values you enter in the training entry "
                            "will be\ntransparently corrected before use in Select, Views and Reports."},
    {IDS_MONITOR_MUST_HAVE, "The monitor must have a %1."},
    {IDS_MONITOR_HR_RANGE, "Maximum heart rate is lower than minimum heart rate.\nPlease correct."},
    {IDS_MONITOR_RECOVERY_RANGE, "Maximum recovery time is lower than minimum recovery time.\nPlease correct."},
    {IDS_COMPUTER_SIZE_TAKEN, "Error: Circumference size already set for bike %1."},
};

// The area is added to the shared list at static setup. The texts become loadable only after
// KiroLoadStrings.
const KiroStringArea g_computerStringArea(kComputerStrings);

} // namespace
