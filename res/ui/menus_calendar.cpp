// The calendar view's pop-up menus: 422 on a right click (the records of the clicked day and the
// recent report templates are added when it opens) and 423 on a double click of a day.
#include "calendar/CalendarIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroResourceIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_calendar_menus {

const AfxMenuItem kCalendarPopup[] = {
    {0, 0, "Calendar", MF_POPUP},
    {1, ID_VIEW_NEXT_MONTH, "&Next month...", 0},
    {1, ID_VIEW_PREVIOUS_MONTH, "&Previous month", 0},
    {1, ID_VIEW_TODAY, "&Today", 0},
    {1, ID_VIEW_GOTO_DATE, "&Go to date...", 0},
    {1, ID_VIEW_OPTIONS, "View &options...", 0},
};

const AfxMenuItem kDayPopup[] = {
    {0, 0, "Day", MF_POPUP},
    {1, ID_DATA_TRAINING_ENTRIES, "&Training entries...", 0},
    {1, ID_DATA_EVENTS, "&Events...", 0},
    {1, ID_DATA_MAINT_ENTRIES, "&Maintenance entries...", 0},
    {1, ID_DATA_MAINT_SCHEDULING, "Maintenance s&cheduling...", 0},
    {1, ID_DATA_FITNESS, "&Fitness entries...", 0},
    {1, ID_DATA_GENERAL_NOTES, "&General notes...", 0},
    {1, ID_DATA_ACCOUNT_RECORDS, "&Account records...", 0},
    {1, ID_DATA_DAILY_FEELING, "&Daily feeling...", 0},
};

const AfxMenuResource kMenus[] = {
    {IDR_CALENDAR_POPUP, kCalendarPopup, (int)std::size(kCalendarPopup)},
    {IDR_CALENDAR_DAY_POPUP, kDayPopup, (int)std::size(kDayPopup)},
};

const KiroUiArea g_calendarMenuArea({.menus = kMenus});

} // namespace kiro_ui_calendar_menus
