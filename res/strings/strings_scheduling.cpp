// The texts of the maintenance scheduling manager and the viewer of the due schedules.
#include "manage/equipment/SchedulingIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kSchedulingStrings[] = {
    {IDS_SCHEDULE_MARK_UNDONE, "Do you want to mark this scheduled maintenance\nevent as undone?"},
    {IDS_SCHEDULE_CHECKING_OFF,
     "Note: Automatic checking of scheduled maintenances is not enabled.\nIf you want Kirovane to do this for you, you "
     "have to\nturn this function on in the General options, Maintenance scheduling tab.."},
};

const KiroStringArea g_schedulingStringArea(kSchedulingStrings);

} // namespace
