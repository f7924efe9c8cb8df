// Resource ids of the events manager (283), the event editor (284) and the event reminder (344),
// the status pop-up (425) and the status pictures (345). Tables in res/ui/dialogs_events.cpp,
// texts in res/strings/strings_events.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_EVENTS = 283,
    IDD_EDIT_EVENT = 284,
    IDD_CHECK_EVENTS = 344,
    IDB_EVENT_STATUS = 345,
    IDR_EVENT_STATUS_POPUP = 425,
};

// The status pictures are this wide, one per status in status order.
constexpr int kEventStatusImageWidth = 12;

// The status pop-up's commands, one per status in status order.
enum : UINT {
    ID_EVENT_STATUS_COMMITTED = 32888,
    ID_EVENT_STATUS_UNDECIDED = 32889,
    ID_EVENT_STATUS_RENOUNCED = 32890,
    ID_EVENT_STATUS_NONE = 32891,
};

// "Events" (the manager) and "Events" (the reminder) share the list, the edit button and the notes.
enum : UINT {
    IDC_EVENTS_COUNT = 1000,
    IDC_EVENTS_LIST = 1011,
    IDC_EVENTS_CREATE = 1032,
    IDC_EVENTS_DELETE = 1039,
    IDC_EVENTS_COPY = 1120,
    IDC_EVENTS_EDIT = 1121,
    IDC_EVENTS_CHECK = 1446,
};

// "Event data"; the status radios and the notify box serve the reminder too.
enum : UINT {
    IDC_EVENT_RULE_LABEL = 1000,
    IDC_EVENT_UNTIL_LABEL = 1049,
    IDC_EVENT_N_LABEL = 1050,
    IDC_EVENT_WEEKDAY = 1051,
    IDC_EVENT_DAYS_LABEL = 1068,
    IDC_EVENT_UNTIL = 1080,
    IDC_EVENT_TITLE = 1110,
    IDC_EVENT_DAYS_SPIN = 1146,
    IDC_EVENT_NOTES = 1154,
    IDC_EVENT_N = 1165,
    IDC_EVENT_RULE = 1307,
    IDC_EVENT_DATE = 1366,
    IDC_EVENT_NOTIFY = 1452,
    IDC_EVENT_DAYS_BEFORE = 1453,
    IDC_EVENT_COMMITTED = 1455,
    IDC_EVENT_UNDECIDED = 1456,
    IDC_EVENT_RENOUNCED = 1457,
    IDC_EVENT_NONE = 1458,
};

enum : UINT {
    IDS_ADD_EVENTS = 20092,          // "Do you want to add %1 event record(s)?"
    IDS_TO_DATE_BEFORE = 20094,      // "\"To date\" must be after \"Date\""
    IDS_EVENTS_NOT_UPDATED = 20125,  // "Note %1 event(s) has been modified.\nIf you cancel ..."
    IDS_INTERVAL_BELOW_NOTICE = 20129, // "Note: The number of days between two events is less than ..."
};
