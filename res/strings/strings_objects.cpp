// The texts of the object pages.
#include "manage/objects/ObjectStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// None of these texts takes an argument. The "100%" in IDS_MIN_SHARES_TOO_HIGH is literal text.
const AfxStringEntry kObjectStrings[] = {
    {IDS_ZONE_LIMITS_CROSSED, "Low target zone is higher than High target zone."},
    {IDS_ZONE_EXISTS, "Target zone already exist."},
    {IDS_NO_PERSONAL_INFO, "Error: Personal information is missing."},
    {IDS_MIN_SHARES_TOO_HIGH, "Error: The summary of \"Min time\" used over, within and\nunder the target zone cannot be "
                              "100% or more.\nPlease reduce the \"Min %\" values."},
};

// Built at static initialization from the object-page table above.
const KiroStringArea g_objectStringArea(kObjectStrings);

} // namespace
