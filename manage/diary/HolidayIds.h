// Resource ids of the holidays manager (426) and the holiday editor (427). Tables in
// res/ui/dialogs_holidays.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_HOLIDAYS = 426,
    IDD_EDIT_HOLIDAY = 427,
};

// "Holidays".
enum : UINT {
    IDC_HOLIDAYS_COUNT = 1000,
    IDC_HOLIDAYS_CREATE = 1032,
    IDC_HOLIDAYS_DELETE = 1039,
    IDC_HOLIDAYS_COPY = 1120,
    IDC_HOLIDAYS_EDIT = 1121,
    IDC_HOLIDAYS_LIST = 1867,
};

// "Holiday".
enum : UINT {
    IDC_HOLIDAY_WEEKDAY = 1050,
    IDC_HOLIDAY_NAME = 1110,
    IDC_HOLIDAY_KIND = 1307,
    IDC_HOLIDAY_DATE = 1366,
};
