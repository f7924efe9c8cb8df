// The calendar's picture strips, drawn for it (res/images/draw_calendar_images.py): the sports,
// the marks of a day and the goal markers, on white, which the page makes transparent.
#include "calendar/CalendarIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/calendar_goals.png.h"
#include "res_images/calendar_marks.png.h"
#include "res_images/calendar_sports.png.h"

namespace kiro_ui_calendar_images {

constexpr COLORREF kWhite = RGB(255, 255, 255);

const AfxImageResource kImages[] = {
    {IDB_CALENDAR_SPORTS, nullptr, kImage_calendar_sports, sizeof(kImage_calendar_sports), nullptr, kWhite},
    {IDB_CALENDAR_MARKS, nullptr, kImage_calendar_marks, sizeof(kImage_calendar_marks), nullptr, kWhite},
    {IDB_CALENDAR_GOALS, nullptr, kImage_calendar_goals, sizeof(kImage_calendar_goals), nullptr, kWhite},
};

const KiroUiArea g_calendarImageArea({.images = kImages});

} // namespace kiro_ui_calendar_images
