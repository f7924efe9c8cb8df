/*
 * Edits a rule on a yes/no state of an entry. Two radio buttons are labeled from the criterion
 * name, as "<Name>" and "No <name>", and show whether the state must hold, read from
 * GetMetricOrState. OnOK writes the choice back as 1 or 0, then checks and stores the rule.
 */
#include "select/DlgRuleState.h"

#include "log/VRule.h"
#include "select/RuleEditorIds.h"

IMPLEMENT_DYNAMIC(DlgRuleState, DlgRuleEditor)

namespace rule_state_detail {

constexpr UINT kStateHolds = IDC_RULE_RADIO_1;
constexpr UINT kStateLacks = IDC_RULE_RADIO_2;

} // namespace rule_state_detail

namespace rsd = rule_state_detail;

DlgRuleState::DlgRuleState(CWnd* parent) : DlgRuleEditor(IDD_RULE_STATE, IDC_RULE_RADIO_3, FALSE, parent) {}

// The action buttons keep the template's enabling until the user first clicks one.
BOOL DlgRuleState::OnInitDialog()
{
    DlgRuleEditor::OnInitDialog();
    const CString name = m_pRule->GetCriterionName();
    CString caption, type;
    GetWindowText(caption);
    type.Format("State: %s", name.GetString());
    SetWindowText(caption + " - " + type);
    CString lower = name;
    lower.MakeLower();
    SetDlgItemText(rsd::kStateHolds, name);
    SetDlgItemText(rsd::kStateLacks, "No " + lower);
    // A nonzero GetMetricOrState checks the first button; zero checks the second.
    CheckRadioButton(rsd::kStateHolds, rsd::kStateLacks, m_pRule->GetMetricOrState() ? rsd::kStateHolds : rsd::kStateLacks);
    SetUpRuleControls();
    return TRUE;
}

void DlgRuleState::OnOK()
{
    // Written before CheckRule so that the check sees the chosen state.
    m_pRule->SetMetricOrState(IsDlgButtonChecked(rsd::kStateHolds) == BST_CHECKED ? 1 : 0);
    if (!CheckRule(FALSE))
        return;
    StoreRule();
    EndDialog(IDOK);
}
