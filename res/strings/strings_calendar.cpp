// The texts of the calendar view.
#include "app/CalendarIds.h"
#include "res/strings/KiroStrings.h"

namespace kiro_strings_calendar {

const AfxStringEntry kCalendarStrings[] = {
    {IDS_CONFIRM_DELETE, "Do you want to delete the %1?"},
};

const KiroStringArea g_calendarStringArea(kCalendarStrings);

} // namespace kiro_strings_calendar
