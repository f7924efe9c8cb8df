// String-table ids of the texts the document's maintenance, selection and export operations load
// (texts in res/strings/strings_docops.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_TRAIL_ALTITUDE_CHANGED = 20019,   // "The trail accumulated altitude has been changed.\n..."
    IDS_TRAIL_DISTANCE_CHANGED = 20020,   // "The trail distance has been changed.\n..."
    IDS_UPDATE_RUNNING_ENTRIES = 20021,   // "Do you want to update all relevant running ..."
    IDS_UPDATE_SKI_ENTRIES = 20022,       // "Do you want to update all relevant ski ..."
    IDS_NO_RECORDS_FOUND = 20026,         // "No %1 records found."
    IDS_DUPLICATE_MAINT_ENTRY = 20027,    // "A duplicate maintenance log entry is to be added.\n..."
    IDS_NO_COMING_EVENTS = 20126,         // "No coming events found for the near future."
};
