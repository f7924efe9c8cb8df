// The texts of the select groups, the rules and the rule editors.
#include "log/VRuleStringIds.h"
#include "res/strings/KiroStrings.h"
#include "select/RuleEditorIds.h"

namespace {

// Ids come from VRuleStringIds.h and RuleEditorIds.h, and the placeholders are printf style.
// IDS_RULES_BLOCKED takes %d, %s, %d, %d in that order. The last two form the rule reference: with
// 2, "Distance", 2, 5 the text ends "Check rule 2-5.".
const AfxStringEntry kRuleStrings[] = {
    {IDS_RULE_EXPRESSION_ERROR, "Error in regular expression."},
    {IDS_RULES_NO_ACTIVE, "Warning: The ruleset does not contain any active rules."},
    {IDS_RULES_LAST_EQUALS_DEFAULT, "Note (ruleset %d): Last active rule action equals the default ruleset action."},
    {IDS_RULES_SELECT_NONE, "Ruleset %d will not select any entries."},
    {IDS_RULES_BLOCKED,
     "Ruleset %d cannot select any training entries since selecting on \"%s\" is blocked\nCheck rule %d-%d."},
    {IDS_RULES_LAST_CONTINUE, "Warning: Last ruleset have default action set to \"Continue\"."},
    {IDS_UNKNOWN_TYPE, "Unknown type specified.\nPlease select a type."},
    {IDS_RULE_DROP_OVERRIDES,
     "Override data defined for a drop or continue rule.\nOverride data will be delete. OK to continue?"},
    {IDS_RULE_NO_OVERRIDES, "Error: No override data defined for this rule.\nPlease specify which data to override."},
    {IDS_OVERRIDE_DEFINED, "Error: Override already defined."},
    {IDS_NO_COLOR_SELECTED, "Error: No background color selected.\nPlease select a color from the list."},
    {IDS_NOTHING_SELECTED, "Error: No %s selected. Operation aborted."},
};

// Built from the rule table above when the program starts.
const KiroStringArea g_ruleStringArea(kRuleStrings);

} // namespace
