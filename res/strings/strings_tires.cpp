// The texts of the tire manager, the tire types, the punctures and the bike, wheel and tire
// attachments.
#include "manage/equipment/AttachBikeIds.h"
#include "manage/equipment/TireIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Ids come from AttachBikeIds.h and TireIds.h. Every placeholder is a numbered %1 that receives a
// bike, wheel or tire name, except IDS_BIKE_MONITOR_CORRECTION, which uses printf-style %s and
// must be formatted in that style.
const AfxStringEntry kTireStrings[] = {
    {IDS_TIRE_ATTACHED, "The tire is attached to wheel '%1'\nThis attachment will be cleared if you delete the "
                        "tire.\nDo you want to delete the tire?"},
    {IDS_SELECT_TIRE_TYPE, "You must select a tire type."},
    {IDS_TIRE_TYPE_NOT_FOUND, "The tiretype specified in the edit field is not found\nin the list of  tiretypes.\nDo "
                              "you still want to quit?"},
    {IDS_BIKE_ATTACHMENT_CHANGED, "Attachment data for bike '%1' has changed.\nDo you want to update this bike first?"},
    {IDS_WHEEL_ATTACHMENT_CHANGED, "Attachment data for wheel '%1' has changed.\nDo you want to update this wheel "
                                   "first?"},
    {IDS_WHEEL_ON_OTHER_BIKE, "Wheel already attached to bike '%1'\nOK to clear this attachment first?"},
    {IDS_TIRE_ON_OTHER_WHEEL, "Tire already attached to wheel '%1'\nOK to clear this attachment first?"},
    {IDS_BIKE_MONITOR_CORRECTION, "Note: The bike %s is defined in the correction table for one or more\nheart rate "
                                  "monitors. You should check that the correction settings is correct for this bike."},
};

// File-private. The tire texts reach the program only through what this constructor does with the
// table, which is defined above and therefore ready before construction.
const KiroStringArea g_tireStringArea(kTireStrings);

} // namespace
