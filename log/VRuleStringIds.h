// String-table ids of the texts of the select groups and rules (their texts are in
// res/strings/strings_rules.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_RULE_EXPRESSION_ERROR = 20017,   // "Error in regular expression."
};
