// Resource and string ids of the template editor's shared pages and their dialogs: the Report
// page (306) with the sort criteria (488), page escape (439), HTML page setup (377) and template
// information (522) dialogs, the default template (316) and "Apply default" (437) dialogs, and the
// Notes (312), Settings (376) and statistics (524) pages (tables in
// res/ui/dialogs_report_pages.cpp, texts in res/strings/strings_report_pages.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_REPORT_PAGE_FILE = 306,
    IDD_REPORT_PAGE_NOTES = 312,
    IDD_REPORT_DEFAULTS = 316,
    IDD_REPORT_PAGE_SETTING = 376,
    IDD_HTML_SETUP = 377,
    IDD_APPLY_REPORT_DEFAULTS = 437,
    IDD_REPORT_PAGE_ESCAPE = 439,
    IDD_SORT_CRITERIA = 488,
    IDD_REPORT_INFO = 522,
    IDD_REPORT_PAGE_STATISTICS = 524,

    // The information button's faces.
    IDB_INFO_UP = 521,
    IDB_INFO_DOWN = 519,
    IDB_INFO_FOCUS = 520,
};

// "Report" page and the default template dialog (the layout and header controls are shared).
enum : UINT {
    IDC_TEMPLATE_LINES_LABEL = 1000,
    IDC_TEMPLATE_TOP_LABEL = 1049,
    IDC_TEMPLATE_LEFT_LABEL = 1051,
    IDC_TEMPLATE_LENGTH_LABEL = 1052,
    IDC_TEMPLATE_APPEND = 1033,
    IDC_TEMPLATE_CREATE_TIME = 1032,
    IDC_TEMPLATE_ALL_ENTRIES = 1040,
    IDC_TEMPLATE_NEW_GROUP = 1044,
    IDC_TEMPLATE_SORT_GROUP = 1050,
    IDC_TEMPLATE_UNITS_LABEL = 1056,
    IDC_TEMPLATE_SEPARATOR_LABEL = 1057,
    IDC_TEMPLATE_FOLDER_LABEL = 1065,
    IDC_TEMPLATE_GROUP_LABEL = 1068,
    IDC_TEMPLATE_GROUPS = 1030,
    IDC_TEMPLATE_HELP = 1108,
    IDC_TEMPLATE_NAME = 1110,
    IDC_TEMPLATE_VIEW = 1127,
    IDC_TEMPLATE_LINES_SPIN = 1146,
    IDC_TEMPLATE_LENGTH = 1164,
    IDC_TEMPLATE_TOP_SPIN = 1211,
    IDC_TEMPLATE_LENGTH_SPIN = 1212,
    IDC_TEMPLATE_LEFT_SPIN = 1213,
    IDC_TEMPLATE_STYLE = 1307,
    IDC_TEMPLATE_SEPARATOR = 1345,
    IDC_TEMPLATE_ASCENDING = 1455,
    IDC_TEMPLATE_DESCENDING = 1456,
    IDC_TEMPLATE_CUSTOM = 1457,
    IDC_TEMPLATE_FOLDER = 1584,
    IDC_TEMPLATE_LINES = 1586,
    IDC_TEMPLATE_TOP = 1587,
    IDC_TEMPLATE_LEFT = 1589,
    IDC_TEMPLATE_PAGE_NUMBERS = 1592,
    IDC_TEMPLATE_TEMPLATE_NAME = 1594,
    IDC_TEMPLATE_MIN_AVG_MAX = 1647,
    IDC_TEMPLATE_DATABASE_NAME = 1648,
    IDC_TEMPLATE_GENERATION_TIME = 1662,
    IDC_TEMPLATE_AUTHOR = 1720,
    IDC_TEMPLATE_HTML_SETUP = 1769,
    IDC_TEMPLATE_INFO = 1852,
    IDC_TEMPLATE_PAGE_ESCAPE = 1902,
    IDC_TEMPLATE_UNITS = 1903,
    IDC_TEMPLATE_SORTING = 2013,
};

// "Notes" page.
enum : UINT {
    IDC_NOTES_INCLUDE = 1134,
    IDC_NOTES_EDIT = 1154,
    IDC_NOTES_BEFORE = 1455,
    IDC_NOTES_AFTER = 1456,
    IDC_NOTES_SEPARATE = 1647,
};

// "Settings" page.
enum : UINT { IDC_SETTING_LIST = 1102 };

// Statistics page: the seven column boxes, the percentage and bar-graph boxes and the note shown
// when no column is chosen.
enum : UINT {
    IDC_STAT_EMPTY = 1000,
    IDC_STAT_COUNT = 1647,
    IDC_STAT_EXERCISE = 1648,
    IDC_STAT_TOTAL = 1662,
    IDC_STAT_DISTANCE = 1663,
    IDC_STAT_ODO = 1664,
    IDC_STAT_ALTITUDE = 1665,
    IDC_STAT_CALORIES = 1702,
    IDC_STAT_PERCENT = 1703,
    IDC_STAT_BAR = 1704,
};

// "Sort criteria".
enum : UINT {
    IDC_SORT_EDIT = 1121,
    IDC_SORT_ADD = 1134,
    IDC_SORT_DELETE = 1039,
    IDC_SORT_KEY = 1102,
    IDC_SORT_PRIORITY = 1145,
    IDC_SORT_PRIORITY_SPIN = 1146,
    IDC_SORT_ASCENDING = 1455,
    IDC_SORT_DESCENDING = 1456,
    IDC_SORT_LIST = 1579,
    IDC_SORT_ORDER_GROUP = 1050,
    IDC_SORT_SHOW_INFO = 1647,
};

// "New page escape sequence".
enum : UINT { IDC_ESCAPE_BYTES = 1556 };

// "HTML page setup".
enum : UINT {
    IDC_HTML_PICTURE_LABEL = 1000,
    IDC_HTML_DELETE_FONT = 1039,
    IDC_HTML_FONTS = 1102,
    IDC_HTML_PICTURE = 1110,
    IDC_HTML_USE_DEFAULT = 1125,
    IDC_HTML_DELETE_RULES = 1126,
    IDC_HTML_ADD_FONT = 1134,
    IDC_HTML_MOVE_UP = 1200,
    IDC_HTML_MOVE_DOWN = 1201,
    IDC_HTML_BACK_COLOR = 1455,
    IDC_HTML_BACK_IMAGE = 1456,
    IDC_HTML_BROWSE = 1602,
    IDC_HTML_FIXED = 1647,
    IDC_HTML_SHOW_INFO = 1648,
    IDC_HTML_RULES = 1677,
    IDC_HTML_TEXT_COLOR = 1770,
    IDC_HTML_BACK_COLORS = 1771,
};

// "Apply default".
enum : UINT {
    IDC_APPLY_STYLE = 1000,
    IDC_APPLY_HEADER = 1647,
    IDC_APPLY_LAYOUT = 1648,
    IDC_APPLY_DEFAULTS = 1662,
    IDC_APPLY_SORT = 1663,
    IDC_APPLY_HTML = 1664,
};

// "Report template info: ".
enum : UINT {
    IDC_INFO_CREATED = 1000,
    IDC_INFO_MODIFIED = 1049,
    IDC_INFO_MODIFY_COUNT = 1050,
    IDC_INFO_AUTHOR = 1051,
    IDC_INFO_TYPE = 1052,
    IDC_INFO_USE_COUNT = 1053,
    IDC_INFO_LAST_USED = 1068,
};

enum : UINT {
    IDS_FILE_NOT_FOUND = 20001,          // "File not found\n(%1)"
    IDS_FONT_PRESENT = 20113,            // "Font %1 is already present in the font list."
    IDS_TEMPLATE_NAME_TAKEN = 20138,     // "Error: A report template of the same type ..."
    IDS_FONT_LIST_EMPTY = 20147,         // "Warning: The font list is empty. ..."
    IDS_NO_PITCH_FONT = 20148,           // "Warning: No %1 pitched font is present ..."
    IDS_TEMPLATES_UPDATED = 20151,       // "%1 report templates has been updated."
    IDS_NO_CUSTOM_SORT = 20189,          // "Error: No custom sort data defined. ..."
    IDS_DUPLICATE_SORT = 20192,          // "Duplicate sorting defined."
};
