// String-table ids of the texts of trail sections and their profile points (their texts are in
// res/strings/strings_trail_sections.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_POINT_OUT_OF_ORDER = 20170,   // "Error: Point %d is closer to start than previous point."
    IDS_POINT_NOT_ADDED = 20171,      // "Error adding a new point.\n%1"
    IDS_IMPORT_FAILED = 20184,        // "Error importing data. Please check the integrity of the datafile."
    IDS_RECORDING_LACKS_PROFILE = 20199,   // "Error: Not enough data to define a trail section. ..."
};
