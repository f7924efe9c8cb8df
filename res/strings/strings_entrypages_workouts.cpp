// The texts of the Workouts page of the entry sheet.
#include "entryedit/EntryWorkoutsIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kWorkoutsStrings[] = {
    {IDS_SET_TIME_OVER_EXERCISE, "Error: Total set time is higher than exercise time."},
};

const KiroStringArea g_entryWorkoutsStringArea(kWorkoutsStrings);

} // namespace
