// Ids of the calendar view's own resources: its picture strips, its two pop-up menus and the print
// database dialog (pictures in res/ui/images_calendar.cpp, menus in res/ui/menus_calendar.cpp,
// the dialog in res/ui/dialogs_calendar.cpp). Its delete question 20005 is every dialog's
// (ui/UiStringIds.h).
#pragma once

#include "afx/afx_types.h"
#include "ui/UiStringIds.h"

enum : UINT {
    // Picture strips: the sports (12 pixels a picture), the day marks (13) and the goal markers (14).
    IDB_CALENDAR_SPORTS = 280,
    IDB_CALENDAR_MARKS = 350,
    IDB_CALENDAR_GOALS = 363,

    // The right-click menu of the view and the double-click menu of a day.
    IDR_CALENDAR_POPUP = 422,
    IDR_CALENDAR_DAY_POPUP = 423,
};

// The print database dialog.
enum : UINT {
    IDD_PRINT_DOCUMENT = 351,
    IDC_PRINT_ALL = 1455,
    IDC_PRINT_CURRENT = 1456,
    IDC_PRINT_RANGE = 1457,
    IDC_PRINT_YEAR_LABEL = 1000,
    IDC_PRINT_YEAR = 1484,
    IDC_PRINT_MONTH_LABEL = 1049,
    IDC_PRINT_MONTH = 1344,
    IDC_PRINT_PAGES_LABEL = 1050,
    IDC_PRINT_PAGES = 1586,
    IDC_PRINT_PAGES_SPIN = 1146,
    IDC_PRINT_TOTAL = 1056,
    IDC_PRINT_PRESERVE = 1647,
};
