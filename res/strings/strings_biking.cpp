// The texts of the biking entries.
#include "log/BikingStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kBikingStrings[] = {
    {IDS_OVERLAPPING_ODO, "Possible overlapping ODO values specified.\nDo you want to continue?"},
};

const KiroStringArea g_bikingStringArea(kBikingStrings);

} // namespace
