// Resource ids of the select group editor.
#pragma once

#include "afx/afx_types.h"
#include "ui/UiStringIds.h"

enum : UINT {
    IDD_SELECT_GROUP = 201,
    IDC_SELECT_GROUP_HELP = 1108,
    IDC_SELECT_GROUP_NAME = 1110,
    IDC_SELECT_GROUP_NOTES = 1154,
    IDC_SELECT_GROUP_RULE_BASED = 1647,
    IDC_SELECT_GROUP_CONVERT = 1648,
    IDS_CONVERT_RULE_GROUP = 20191,    // "Warning: You are about to convert a rule-based select group\n..."
};
