// The texts of the select group editor and of the entry sheet's select groups, puncture, race
// data and user values pages.
#include "entryedit/EntryPageIds.h"
#include "res/strings/KiroStrings.h"
#include "select/SelectGroupIds.h"

namespace {

const AfxStringEntry kEntryGroupStrings[] = {
    {IDS_CONVERT_RULE_GROUP, "Warning: You are about to convert a rule-based select group\nto a regular select group. This will cause "
            "the ruleset to be deleted.\nDo you want to continue?"},
    {IDS_ODO_OUT_OF_RANGE,
     "Error: The specified ODO value is outside the ODO range for the training entry.\nPlease specify a new ODO value."},
    {IDS_USER_VALUE_MISSING, "Error: User-value %s has no%s"},
};

const KiroStringArea g_entryGroupStringArea(kEntryGroupStrings);

} // namespace
