// String-table ids of the texts of the select groups and rules (their texts are in
// res/strings/strings_rules.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_RULE_EXPRESSION_ERROR = 20017,       // "Error in regular expression."
    // The findings of VRuleSetList::Check.
    IDS_RULES_NO_ACTIVE = 20159,             // "Warning: The ruleset does not contain any active rules."
    IDS_RULES_LAST_EQUALS_DEFAULT = 20160,   // "Note (ruleset %d): Last active rule action equals ..."
    IDS_RULES_SELECT_NONE = 20162,           // "Ruleset %d will not select any entries."
    IDS_RULES_BLOCKED = 20166,               // "Ruleset %d cannot select any training entries since ..."
    IDS_RULES_LAST_CONTINUE = 20185,         // "Warning: Last ruleset have default action set to ..."
};
