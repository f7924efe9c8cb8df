// The texts of the maintenance schedule editor.
#include "manage/equipment/ScheduleEditorIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kMaintScheduleStrings[] = {
    {IDS_RESET_QUESTION, "Do you want to reset the %1"},
};

const KiroStringArea g_maintScheduleStringArea(kMaintScheduleStrings);

} // namespace
