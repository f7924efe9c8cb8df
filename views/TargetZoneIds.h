// Ids of the target zone advisor: its template (table in res/ui/dialogs_tools.cpp), its controls,
// the strip of row marks and its key in the document's value store.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_TARGET_ZONE_ADVISOR = 386,
    IDB_ZONE_MARKS = 387,

    IDC_ADVISOR_ZONES_LABEL = 1000,
    IDC_ADVISOR_MAX_RATE = 1085,
    IDC_ADVISOR_LOADS = 1102,
    IDC_ADVISOR_ADD_ZONE = 1134,
    IDC_ADVISOR_MAX_SPIN = 1146,
    IDC_ADVISOR_ZONES = 1191,
    IDC_ADVISOR_REST_SPIN = 1211,
    IDC_ADVISOR_STEP_SPIN = 1212,
    IDC_ADVISOR_STEP = 1329,
    IDC_ADVISOR_REST_RATE = 1551,
    IDC_ADVISOR_SET_LOW = 1798,
    IDC_ADVISOR_SET_HIGH = 1799,
};

// The advisor's items in the value store.
enum : WORD {
    ADVISOR_STORE_KEY = 1022,
    ADVISOR_ITEM_MAX_RATE = 1,
    ADVISOR_ITEM_REST_RATE = 2,
    ADVISOR_ITEM_METHOD = 3,
    ADVISOR_ITEM_STEP = 4,
};
