// The texts of the select groups and rules.
#include "log/VRuleStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kRuleStrings[] = {
    {IDS_RULE_EXPRESSION_ERROR, "Error in regular expression."},
};

const KiroStringArea g_ruleStringArea(kRuleStrings);

} // namespace
