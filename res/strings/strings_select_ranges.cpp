// The messages of the range dialogs of the selection: heart-rate zone times and temperatures.
#include "res/strings/KiroStrings.h"
#include "select/SelectRangeIds.h"

namespace {

const AfxStringEntry kSelectRangeStrings[] = {
    {IDS_ERROR_READING_ZONE_TIME, "Error reading time %1 target zone."},
    {IDS_TEMPERATURE_RANGE, "%1 temperature range: Upper limit lower than lower limit"},
    {IDS_TEMPERATURE_CONFLICT, "Error: Minimum temperature range is in conflict with maximum temperature range."},
};

const KiroStringArea g_selectRangeStringArea(kSelectRangeStrings);

} // namespace
