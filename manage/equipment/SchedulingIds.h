// Ids of "Maintenance scheduling" and "Schedule maintenance viewer": their templates (tables in
// res/ui/dialogs_scheduling.cpp), controls and messages (texts in
// res/strings/strings_scheduling.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_MAINT_SCHEDULING = 290,
    IDD_VIEW_SCHEDULE_MAINTENANCE = 292,

    // "Maintenance scheduling" (the base's count label and four buttons are 1000, 1032, 1120,
    // 1121, 1039)
    IDC_SCHEDULING_LIST = 1102,
    IDC_SCHEDULING_PURGE = 1358,
    IDC_SCHEDULING_CHECK = 1446,

    // "Schedule maintenance viewer"
    IDC_VIEW_SCHEDULE_LIST = 1102,
    IDC_VIEW_SCHEDULE_VIEW = 1127,
    IDC_VIEW_SCHEDULE_ADD_RECORDS = 1134,
};

enum : UINT {
    IDS_SCHEDULE_MARK_UNDONE = 20100,     // "Do you want to mark this scheduled maintenance\nevent as undone?"
    IDS_SCHEDULE_CHECKING_OFF = 20101,    // "Note: Automatic checking of scheduled maintenances is not enabled.\n..."
};
