// Resource ids of the object sheet: the general page, the trail page, the trail's checkpoints
// and their editor (tables in res/ui/dialogs_objects_trail.cpp), and their messages (texts in
// res/strings/strings_objects_trail.cpp).
#pragma once

#include "afx/afx_types.h"
#include "ui/UiStringIds.h"

enum : UINT {
    IDD_TRAIL_CHECKPOINTS = 251,
    IDD_EDIT_CHECKPOINT = 252,
    IDD_OBJECTS = 224,
    IDD_OBJECT_GENERAL = 498,
    IDD_OBJECT_TRAIL = 500,
};

// "General".
enum : UINT {
    IDC_GENERAL_CHARACTERS = 1000,
    IDC_GENERAL_CREATED = 1056,
    IDC_GENERAL_CHANGED = 1057,
    IDC_GENERAL_REVISIONS = 1058,
    IDC_GENERAL_PRIORITY_LABEL = 1060,
    IDC_GENERAL_PRIORITY_RANGE = 1061,
    IDC_GENERAL_NAME = 1110,
    IDC_GENERAL_PRIORITY_SPIN = 1146,
    IDC_GENERAL_DESCRIPTION = 1154,
    IDC_GENERAL_PRIORITY = 1165,
    IDC_GENERAL_COLOR = 1677,
};

// "Trail".
enum : UINT {
    IDC_TRAIL_MAX_UNIT = 1000,
    IDC_TRAIL_MIN_UNIT = 1049,
    IDC_TRAIL_ACC_UNIT = 1050,
    IDC_TRAIL_ROAD_LABEL = 1051,
    IDC_TRAIL_LENGTH_UNIT = 1068,
    IDC_TRAIL_FRONT_WHEEL = 1104,
    IDC_TRAIL_BACK_WHEEL = 1105,
    IDC_TRAIL_LEVEL_SPIN = 1146,
    IDC_TRAIL_MAP_REFERENCE = 1160,
    IDC_TRAIL_MAX_ALTITUDE = 1161,
    IDC_TRAIL_MIN_ALTITUDE = 1162,
    IDC_TRAIL_ACC_ALTITUDE = 1163,
    IDC_TRAIL_LENGTH = 1164,
    IDC_TRAIL_LEVEL = 1165,
    IDC_TRAIL_ROAD_CONDITION = 1166,
    IDC_TRAIL_STATIONARY = 1167,
    IDC_TRAIL_MULTIPLE_STAGE = 1170,
    IDC_TRAIL_CHECKPOINTS = 1172,
    IDC_TRAIL_START_IS_END = 1647,
    IDC_TRAIL_COMPOSER = 1970,
};

// "Trail checkpoints" and "Trail checkpoint information".
enum : UINT {
    IDC_CHECKPOINT_COUNT = 1000,
    IDC_CHECKPOINT_CREATE = 1032,
    IDC_CHECKPOINT_DELETE = 1039,
    IDC_CHECKPOINT_EDIT = 1121,
    IDC_CHECKPOINT_LIST = 1288,
    IDC_CHECKPOINT_DISTANCE_UNIT = 1000,
    IDC_CHECKPOINT_ALTITUDE_UNIT = 1049,
    IDC_CHECKPOINT_NAME = 1110,
    IDC_CHECKPOINT_DISTANCE = 1231,
    IDC_CHECKPOINT_ALTITUDE = 1291,
};

enum : UINT {
    IDS_TRAIL_MADE_STATIONARY = 20036,    // "Trail has been redefined to be a \"stationary trail\".\n..."
    IDS_CHECKPOINT_NOT_AFTER_START = 20051,   // "The distance from start to the checkpoint must be greater than 0.\n..."
    IDS_CHECKPOINT_BEYOND_END = 20052,    // "The distance from start to the checkpoint is higher than ..."
    IDS_TAKE_SECTION_DATA = 20173,        // "Different %1 in trail section data and in the trail.\n..."
    IDS_INVALID_DATA_POINTER = 26008,     // "Invalid data-pointer (%p)."
};
