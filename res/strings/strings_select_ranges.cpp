// The messages of the temperature range dialog of the selection.
#include "res/strings/KiroStrings.h"
#include "select/SelectRangeIds.h"

namespace {

const AfxStringEntry kSelectRangeStrings[] = {
    {IDS_TEMPERATURE_RANGE, "%1 temperature range: Upper limit lower than lower limit"},
    {IDS_TEMPERATURE_CONFLICT, "Error: Minimum temperature range is in conflict with maximum temperature range."},
};

const KiroStringArea g_selectRangeStringArea(kSelectRangeStrings);

} // namespace
