// String-table ids of the messages that dialogs of every area show (texts in
// res/strings/strings_ui.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_CONFIRM_DELETE = 20005,        // "Do you want to delete the %1?"
    IDS_DELETE_SELECTED = 20006,       // "Do you want to delete\nthe selected %1?"
    IDS_DELETE_IN_USE = 20007,         // "This %1 is in use in the database.\nDo you still want to delete it?"
    IDS_MAX_BELOW_MIN = 20009,         // "%1: Maximum value lower than minimum value."
    IDS_DATE_MISMATCH = 20011,         // "From/To date mismatch."
    IDS_MUST_HAVE_NAME = 20016,        // "The %1 must have a name."
    IDS_NONE_SELECTED = 20103,         // "No %1 selected, please select one from the list."
    IDS_ERROR_READING_ZONE_TIME = 20012,   // "Error reading time %1 target zone."
    IDS_ERROR_READING_TIME = 20013,    // "Error reading %1 time."
    IDS_INVALID_DATE = 20034,          // "Invalid date given."
    IDS_INVALID_VALUE = 20039,         // "Invalid value given."
    IDS_OUT_OF_RANGE = 20091,          // "%1 value is out of range.\nValue must be within %2."
    IDS_DATE_IN_PAST = 20093,          // "Date is in the past.\nDo you want to continue?"
    IDS_ATTACHED_NOTE = 20050,         // "Note: %1 is attached to %2."
    IDS_IN_USE = 20058,                // "I'm sorry, I'm afraid I can't do this.\nThe %1 '%2' is in use ..."
    IDS_DELETE_OBJECT_INTEGRITY = 20063,   // "Unable to delete the selected %1 '%2'\n..."
    IDS_NAME_NOT_UNIQUE = 20116,       // "Error: \"%1\" already exist in the database.\n..."
    IDS_DUPLICATE_NAME = 20119,        // "Duplicate %1 found.\nPlease specify a unique name."
    IDS_ARGUMENT_MISSING = 20105,      // "Argument is missing\nPlease specify a %1"
    IDS_CANCEL_CHANGES = 20158,        // "Note: The %1 has been changed. If you cancel this operation ..."
    IDS_CHECKED_NO_ERROR = 20161,      // "%1 checked, no error detected."
};
