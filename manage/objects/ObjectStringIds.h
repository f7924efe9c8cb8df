// String-table ids of the texts the object pages load (texts in res/strings/strings_objects.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_ZONE_LIMITS_CROSSED = 20038,   // "Low target zone is higher than High target zone."
    IDS_ZONE_EXISTS = 20040,           // "Target zone already exist."
    IDS_NO_PERSONAL_INFO = 20141,      // "Error: Personal information is missing."
    IDS_MIN_SHARES_TOO_HIGH = 20142,   // "Error: The summary of \"Min time\" used over, within and\n..."
};
