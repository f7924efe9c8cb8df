// Ids of the criterion dialogs of the entry selection: their templates (tables in
// res/ui/dialogs_select_criteria.cpp), their controls and their messages (texts in
// res/strings/strings_select_criteria.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    // ---- "Select on" objects
    IDD_SELECT_ON_OBJECT = 188,
    IDC_OBJECT_LABEL = 1000,
    IDC_OBJECT_COUNT = 1050,
    IDC_OBJECT_LIST = 1071,
    IDC_OBJECT_FILTER = 1072,
    IDB_OBJECT_SPORTS = 280,   // the sport images of the entry manager
};

enum : UINT {
    // ---- "Select on distance"
    IDD_SELECT_ON_DISTANCE = 193,
    IDC_DISTANCE_FIELD_GROUP = 1000,
    IDC_DISTANCE_MIN_UNIT = 1049,
    IDC_DISTANCE_MAX_UNIT = 1050,
    IDC_DISTANCE_MIN = 1081,
    IDC_DISTANCE_MAX = 1082,
    IDC_DISTANCE_FIELD = 1083,
    IDC_DISTANCE_ODO = 1084,
};
