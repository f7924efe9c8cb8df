// Resource and string ids of the rule editors: the rule policy editor, its rule type chooser and
// sport selector, the object, range and state rule editors, the override data and the HTML
// attributes (tables in res/ui/dialogs_rules.cpp, texts in res/strings/strings_rules.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_RULE_POLICY = 452,
    IDD_RULE_OBJECT = 455,
    IDD_RULE_TYPE = 456,
    IDD_RULE_RANGE = 457,
    IDD_RULE_STATE = 458,
    IDD_RULE_OVERRIDE_DATA = 465,
    IDD_SELECT_SPORT = 487,
    IDD_HTML_ATTRIBUTES = 509,

    IDB_RULE_ROWS = 453,         // 9 x 15 x 15: the actions, the disabled actions, a rule set
    IDR_RULE_CREATE = 454,       // the policy editor's create menu
};

// Controls the rule editors share.
enum : UINT {
    IDC_RULE_STATUS = 1000,
    IDC_RULE_CREATE = 1032,
    IDC_RULE_DELETE = 1039,
    IDC_RULE_SELECT_ALL = 1040,
    IDC_RULE_DESELECT_ALL = 1045,
    IDC_RULE_COPY = 1120,
    IDC_RULE_EDIT = 1121,
    IDC_RULE_HTML = 1124,
    IDC_RULE_DISABLE = 1137,
    IDC_RULE_NOTES = 1154,
    IDC_RULE_NEGATE = 1647,
    IDC_RULE_OVERRIDE = 1932,
    // Radio buttons in a row: the actions of the object and range editors, the state and the
    // actions of the state editor, the unit and value kind of the override data, the default
    // action of the policy editor.
    IDC_RULE_RADIO_1 = 1455,
    IDC_RULE_RADIO_2 = 1456,
    IDC_RULE_RADIO_3 = 1457,
    IDC_RULE_RADIO_4 = 1458,
    IDC_RULE_RADIO_5 = 1459,
    IDC_RULE_RADIO_6 = 1460,
};

enum : UINT {
    // ---- "Object rule"
    IDC_RULE_OBJECT_LIST = 1071,
    // ---- "Rule ranges"
    IDC_RULE_RANGE_LIST = 1408,
    // ---- "Override data"
    IDC_OVERRIDE_LIST = 1071,
    IDC_OVERRIDE_TYPE = 1579,
    IDC_OVERRIDE_VALUE = 1165,
    IDC_OVERRIDE_TIME = 1368,
    IDC_OVERRIDE_ADD = 1134,
    IDC_OVERRIDE_METRIC = IDC_RULE_RADIO_1,
    IDC_OVERRIDE_NON_METRIC = IDC_RULE_RADIO_2,
    IDC_OVERRIDE_PERCENTAGE = IDC_RULE_RADIO_3,
    IDC_OVERRIDE_ABSOLUTE = IDC_RULE_RADIO_4,
    IDC_OVERRIDE_ADD_TO = IDC_RULE_RADIO_5,
    IDC_OVERRIDE_SUBTRACT = IDC_RULE_RADIO_6,
    // ---- "Html attributes"
    IDC_HTML_BOLD = 1647,
    IDC_HTML_FOREGROUND = 1648,
    IDC_HTML_ITALIC = 1662,
    IDC_HTML_UNDERLINE = 1663,
    IDC_HTML_DEFAULT_COLOR = 1664,
    IDC_HTML_COLOR = 1770,
    // ---- "Rule policy editor"
    IDC_RULES_LIST = 1476,
    IDC_RULES_MOVE_UP = 1200,
    IDC_RULES_MOVE_DOWN = 1201,
    IDC_RULES_CHECK = 1446,
    IDC_RULES_DEFAULT_GROUP = 1049,
    IDC_RULES_DEFAULT_DROP = IDC_RULE_RADIO_1,
    IDC_RULES_DEFAULT_ACCEPT = IDC_RULE_RADIO_2,
    IDC_RULES_DEFAULT_CONTINUE = IDC_RULE_RADIO_3,
    IDC_RULES_UPDATED = 1056,
    IDC_RULES_REVISIONS = 1057,
    // ---- "Select rule type"
    IDC_RULE_TYPE_LIST = 1307,
    // ---- "Select a sport"
    IDC_SPORT_LIST = 1102,
};

// The commands of the create menu.
enum : UINT {
    ID_RULE_NEW_OBJECT = 32914,
    ID_RULE_NEW_REFERENCE = 32915,
    ID_RULE_NEW_RANGE = 32916,
    ID_RULE_NEW_TEXT = 32917,
    ID_RULE_NEW_STATE = 32918,
    ID_RULE_NEW_SET = 32920,
};

enum : UINT {
    IDS_UNKNOWN_TYPE = 20099,         // "Unknown type specified.\nPlease select a type."
    IDS_RULE_DROP_OVERRIDES = 20163,  // "Override data defined for a drop or continue rule.\n..."
    IDS_RULE_NO_OVERRIDES = 20164,    // "Error: No override data defined for this rule.\n..."
    IDS_OVERRIDE_DEFINED = 20165,     // "Error: Override already defined."
    IDS_NO_COLOR_SELECTED = 20188,    // "Error: No background color selected.\n..."
    IDS_NOTHING_SELECTED = 26023,     // "Error: No %s selected. Operation aborted."
};
