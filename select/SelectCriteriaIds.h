// Ids of the criterion dialogs of the entry selection: their templates (tables in
// res/ui/dialogs_select_criteria.cpp), their controls and their messages.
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

enum : UINT {
    // ---- "Select on training time"
    IDD_SELECT_ON_TIME = 195,
    IDC_TIME_FIELD_GROUP = 1000,
    IDC_TIME_MAX_LABEL = 1057,
    IDC_TIME_MIN = 1098,
    IDC_TIME_MAX = 1099,
    IDC_TIME_EXERCISE = 1100,
    IDC_TIME_TOTAL = 1101,

};
