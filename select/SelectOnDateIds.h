// Resource ids of the date range dialog "Select on date" (table in res/ui/dialogs_select_date.cpp,
// pictures in res/ui/images_select_date.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_SELECT_ON_DATE = 192,
    IDC_DATE_FROM = 1079,
    IDC_DATE_TO = 1080,
    IDC_DATE_COPY_UP = 1120,     // "^": the To date into the From picker
    IDC_DATE_COPY_DOWN = 1121,   // "v": the From date into the To picker
    IDB_DATE_DOWN = 532,         // the pressed face follows each normal one
    IDB_DATE_DOWN_PRESSED = 533,
    IDB_DATE_UP = 534,
    IDB_DATE_UP_PRESSED = 535,
};
