// The rule policy editor as a user makes one value-override rule in it, for the editors that
// hand it their override rules.
#pragma once

#include "gui/afxtestdriver.h"
#include "res/ui/KiroResourceIds.h"
#include "select/RuleEditorIds.h"

namespace override_rule_test {

// The next runs of the rule dialogs: a rule on the first of the "List of bikes" that sets the
// distance to the value. Returns the policy editor's script; the caller adds its Create and OK.
inline AfxDialogScript& ScriptBikeDistanceOverride(AfxTestDriver& driver, const char* distance)
{
    driver.OnPopupMenu(ID_RULE_NEW_OBJECT);
    driver.OnDialog(IDD_RULE_TYPE).Select(IDC_RULE_TYPE_LIST, "List of bikes").Click(IDOK);
    driver.OnDialog(IDD_RULE_OBJECT)
        .ClickRow(IDC_RULE_OBJECT_LIST, 0)
        .Check(IDC_RULE_RADIO_2)
        .Click(IDC_RULE_OVERRIDE)
        .Click(IDOK);
    driver.OnDialog(IDD_RULE_OVERRIDE_DATA)
        .Select(IDC_OVERRIDE_TYPE, "Distance")
        .Check(IDC_OVERRIDE_ABSOLUTE)
        .SetText(IDC_OVERRIDE_VALUE, distance)
        .Click(IDC_OVERRIDE_ADD)
        .Click(IDOK);
    return driver.OnDialog(IDD_RULE_POLICY);
}

} // namespace override_rule_test
