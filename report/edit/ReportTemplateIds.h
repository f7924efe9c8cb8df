// Resource and string ids of the template editor's column, field and sub-report dialogs (texts in
// res/strings/strings_report_template.cpp, tables in res/ui/dialogs_report_template.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_REPORT_COLUMNS = 307,
    IDD_REPORT_COLUMN_FORMAT = 308,
    IDD_REPORT_FIELDS = 320,
    IDD_REPORT_FIELD_FORMAT = 321,
    IDD_REPORT_SUBREPORT = 322,
    IDD_SELECT_SUBREPORT = 330,

    IDR_COLUMN_ALIGNMENT = 367,
    ID_COLUMN_ALIGN_LEFT = 32861,
    ID_COLUMN_ALIGN_CENTER = 32862,
    ID_COLUMN_ALIGN_RIGHT = 32863,

    // "Columns" and "Data fields"
    IDC_TEMPLATE_AVAILABLE = 1475,
    IDC_TEMPLATE_INCLUDED = 1476,
    IDC_TEMPLATE_ADD = 1134,
    IDC_TEMPLATE_REMOVE = 1039,
    IDC_TEMPLATE_UP = 1200,
    IDC_TEMPLATE_DOWN = 1201,
    IDC_TEMPLATE_FORMAT = 1597,
    IDC_COLUMNS_WIDTH = 1000,
    IDC_COLUMNS_COUNT = 1049,
    IDC_COLUMNS_BORDER_LABEL = 1050,
    IDC_COLUMNS_BORDER = 1736,
    IDC_COLUMNS_BORDER_SPIN = 1146,
    IDC_COLUMNS_UNITS = 1647,
    IDC_FIELDS_COUNT = 1000,
    IDC_FIELDS_AUTO_FORMAT = 1755,
    IDC_FIELDS_GOAL_FILTER = 1680,

    // "Column format"
    IDC_COLUMN_HEADING = 1107,
    IDC_COLUMN_WIDTH = 1599,
    IDC_COLUMN_WIDTH_SPIN = 1146,
    IDC_COLUMN_WIDTH_UNIT = 1049,
    IDC_COLUMN_ALIGN = 1598,
    IDC_COLUMN_COLOR_LABEL = 1050,
    IDC_COLUMN_COLOR = 1677,
    IDC_COLUMN_BOLD = 1647,
    IDC_COLUMN_ITALIC = 1648,
    IDC_COLUMN_UNDERLINE = 1662,
    IDC_COLUMN_HTML_RULES = 1664,
    IDC_COLUMN_ADJUST = 1663,

    // "Field format"
    IDC_FIELD_TEXT_LABEL = 1000,
    IDC_FIELD_TEXT = 1107,
    IDC_FIELD_NO_TEXT = 1665,
    IDC_FIELD_TEXT_WIDTH_LABEL = 1049,
    IDC_FIELD_TEXT_WIDTH = 1599,
    IDC_FIELD_TEXT_WIDTH_SPIN = 1146,
    IDC_FIELD_TEXT_SUFFICIENT = 1647,
    IDC_FIELD_VALUE_WIDTH = 1164,
    IDC_FIELD_VALUE_WIDTH_SPIN = 1211,
    IDC_FIELD_VALUE_SUFFICIENT = 1648,
    IDC_FIELD_LINE_FEED = 1644,
    IDC_FIELD_COLON = 1134,
    IDC_FIELD_UNIT = 1354,
    IDC_FIELD_BOLD = 1662,
    IDC_FIELD_ITALIC = 1663,
    IDC_FIELD_UNDERLINE = 1664,
    IDC_FIELD_COLOR_LABEL = 1050,
    IDC_FIELD_COLOR = 1677,

    // "General" of the sub-report sheet
    IDC_SUBREPORT_NAME = 1110,
    IDC_SUBREPORT_TEXT = 1107,
    IDC_SUBREPORT_ALIGN_LABEL = 1000,
    IDC_SUBREPORT_ALIGN = 1598,
    IDC_SUBREPORT_BLANK_BEFORE = 1644,
    IDC_SUBREPORT_BLANK_AFTER = 1654,
    IDC_SUBREPORT_HEADER_GAP = 1648,
    IDC_SUBREPORT_HEADER_STYLE = 1647,
    IDC_SUBREPORT_ADJUST = 1662,
    IDC_SUBREPORT_INDENT_LABEL = 1049,
    IDC_SUBREPORT_INDENT = 1165,
    IDC_SUBREPORT_INDENT_SPIN = 1146,
    IDC_SUBREPORT_NOTES = 1154,
    IDC_SUBREPORT_RULES = 1677,
    IDC_SUBREPORT_DELETE_RULES = 1126,
    IDC_SUBREPORT_NO_RULES = 1663,

    // "Sub-reports"
    IDC_SELECT_SUBREPORT_LIST = 1584,
    IDC_SELECT_SUBREPORT_SHOW_ALL = 1837,
    IDC_SELECT_SUBREPORT_USAGE = 1127,

    IDS_NOTHING_INCLUDED = 20117,          // "Note: No %1 included in the report.\nDo you want to continue?"
    IDS_HTML_WIDTH_NOT_100 = 20210,        // "Note: This is a HTML based report template. ..."
    IDS_LINE_SHORTER_THAN_COLUMNS = 20213, // "Warning: The line length for this report template is less ..."
    IDS_HEADING_LONGER_THAN_WIDTH = 20106, // "The header text is longer than the width of the column. ..."
    IDS_FIELD_EMPTY = 20143,               // "Warning: Field '%1' is empty. ..." (the options' text)
    IDS_REMOVE_SUBREPORT = 20178,          // "Do you want to remove the subreport '%1' from the report?"
    IDS_SUBREPORT_UNUSED = 20179,          // "Note: The subreport '%1' is no longer in use ..."
    IDS_LEADING_TEXT_LONGER = 20111,       // "The leading text is longer than the width of the field. ..."
    IDS_WIDER_THAN_REPORT = 20112,         // "The specified width of the %1 is wider than ..."
};

enum : UINT {
    IDD_REPORT_TEMPLATES = 305,
    IDC_TEMPLATES_STATUS = 1000,
    IDC_TEMPLATES_TREE = 1584,
    IDC_TEMPLATES_INFO = 1852,
    IDC_TEMPLATES_CREATE = 1032,
    IDC_TEMPLATES_COPY = 1120,
    IDC_TEMPLATES_EDIT = 1121,
    IDC_TEMPLATES_DELETE = 1039,
    IDC_TEMPLATES_CREATE_REPORT = 1939,
    IDC_TEMPLATES_DEFAULTS = 1125,
    IDC_TEMPLATES_APPLY_DEFAULTS = 1754,
    IDC_TEMPLATES_IMPORT_EXPORT = 1612,
    IDC_TEMPLATES_HELP = 1108,

    IDS_USER_SPORT_NEEDED = 20134,       // "Error: You must first create a user-defined sport before ..."
    IDS_NO_DATA_FIELDS = 20152,          // "Note: The report template cannot be used to create a report. ..."
    IDS_FOLDER_NOT_EMPTY = 20209,        // "Error: Cannot delete sub-folder %1. The folder is not empty."
    IDS_NO_REPORT_DIRECTORY = 20144,     // "Note: No default report directory has been set. ..."
    IDS_UNKNOWN_OBJECT_TYPE = 26007,     // "Unknown object type (%d)."
    IDS_DYNAMIC_CAST_ERROR = 26025,      // "Dynamic cast error (%s)"
};
