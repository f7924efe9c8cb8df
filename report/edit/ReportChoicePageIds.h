// Resource and string ids of the template editor's pages that choose what a report covers: the
// objects of one kind (313), the objects of the object types (315), the equipment of the
// maintenance reports (323), the entry filter (325), the date ranges (317), the group report
// page (480), the account filter (314) and the select groups (336) (tables in res/ui/dialogs_report_choices.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_REPORT_PAGE_OBJECTS = 313,
    IDD_REPORT_PAGE_XOBJECTS = 315,
    IDD_REPORT_PAGE_MOBJECTS = 323,

    // Every object page.
    IDC_OBJPAGE_LIST = 1071,
    IDC_OBJPAGE_SELECT_ALL = 1040,
    // Objects of one kind.
    IDC_OBJPAGE_LABEL = 1000,
    IDC_OBJPAGE_COUNT = 1049,
    IDC_OBJPAGE_CLEAR = 1041,
    // Objects of several categories, one tab each.
    IDC_OBJPAGE_TAB_COUNT = 1000,
    IDC_OBJPAGE_DESELECT_ALL = 1045,
    IDC_OBJPAGE_TABS = 1351,
};

// "Filter": the conditions a training entry must meet.
enum : UINT {
    IDD_REPORT_PAGE_FILTER = 325,
    IDC_FILTER_CHECKPOINTS = 1647,
    IDC_FILTER_EQUIPMENT = 1648,
    IDC_FILTER_HRM = 1662,
    IDC_FILTER_RACE = 1663,
    IDC_FILTER_TEMPERATURE = 1664,
    IDC_FILTER_NOTES = 1665,
    IDC_FILTER_SAMPLES = 1702,
    IDC_FILTER_ATTACHMENTS = 1703,
};

// "Group report".
enum : UINT {
    IDD_REPORT_PAGE_GROUP = 480,
    IDC_GROUP_PATTERN_LABEL = 1000,
    IDC_GROUP_NAME = 1110,
    IDC_GROUP_LAST_NAME = 1455,
    IDC_GROUP_GENERATE = 1456,
    IDC_GROUP_STOP = 1647,
    IDC_GROUP_INDEX = 1648,
    IDC_GROUP_RELATIVE = 1662,
    IDC_GROUP_MASTER = 1663,
    IDC_GROUP_PATTERN = 1973,
    IDC_GROUP_FILENAME_BOX = 1050,
};

// "Date ranges".
enum : UINT {
    IDD_REPORT_PAGE_DATES = 317,
    IDC_DATES_DELETE = 1039,
    IDC_DATES_LIST = 1074,
    IDC_DATES_FROM = 1079,
    IDC_DATES_TO = 1080,
    IDC_DATES_TO_FROM = 1120,
    IDC_DATES_EDIT = 1121,
    IDC_DATES_FROM_TO = 1122,
    IDC_DATES_ADD = 1134,
    IDS_OVERLAPPING_RANGE = 20110,   // "Overlapping date range. Please check ..."
};

// "Account filter".
enum : UINT {
    IDD_REPORT_PAGE_ACCOUNTS = 314,
    IDC_ACCOUNTS_COUNT = 1000,
    IDC_ACCOUNTS_MINIMUM = 1077,
    IDC_ACCOUNTS_MAXIMUM = 1078,
    IDC_ACCOUNTS_FROM = 1079,
    IDC_ACCOUNTS_TO = 1080,
    IDC_ACCOUNTS_ALL_DATES = 1506,
    IDC_ACCOUNTS_CLASSES = 1579,
    IDC_ACCOUNTS_ALL_AMOUNTS = 1621,
    IDC_ACCOUNTS_DATE_BOX = 1050,
    IDC_ACCOUNTS_AMOUNT_BOX = 1051,
    IDS_ACCOUNTS_TO_BEFORE_FROM = 20094,   // "\"To date\" must be after \"Date\""
    IDS_MAXIMUM_BELOW_MINIMUM = 20035,     // "\"Maximum\" is lower than \"Minimum\". ..."
};

// "Select groups".
enum : UINT {
    IDD_REPORT_PAGE_SELECT_GROUPS = 336,
    IDC_SELGROUPS_COUNT = 1000,
    IDC_SELGROUPS_NEW = 1044,
    IDC_SELGROUPS_INCLUDE_ALL = 1126,
    IDC_SELGROUPS_TABS = 1351,
    IDC_SELGROUPS_ALL = 1455,
    IDC_SELGROUPS_NONE = 1456,
    IDC_SELGROUPS_GROUP = 1457,
    IDC_SELGROUPS_LIST = 1676,
    IDC_SELGROUPS_MODE_BOX = 1050,
};
