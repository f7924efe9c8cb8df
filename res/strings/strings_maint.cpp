// The texts of equipment and maintenance.
#include "equipment/MaintStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kMaintStrings[] = {
    {IDS_MAX_ATTACHMENT_COUNT,
     "Maximum attachment count reached.\nCannot attach more than %1 of this equipment type\nto %2."},
};

const KiroStringArea g_maintStringArea(kMaintStrings);

} // namespace
