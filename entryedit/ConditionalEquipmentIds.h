// Ids of "Conditional attached equipment", which the entry manager runs after a new ride:
// its template (table in res/ui/dialogs_equipment.cpp), controls and message (text in
// res/strings/strings_equipment.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_CONDITIONAL_EQUIPMENT = 346,
    IDC_CONDITIONAL_COUNT = 1000,
    IDC_CONDITIONAL_LIST = 1010,
};

enum : UINT {
    IDS_CANCEL_CONDITIONAL = 20127,   // "Note: By canceling this operation, non of the conditional ..."
};
