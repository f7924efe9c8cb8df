/*
 * Lets the user pick a new rule's criterion. The combo box lists the mode's criterion codes that
 * VRule offers for the sport, each item formatted with the mode's pattern and carrying its code as
 * item data. OnSelChange copies the selected code into m_nCriterion and enables OK only when a
 * criterion is chosen.
 */
#include "select/DlgRuleType.h"

#include "log/VRule.h"
#include "select/RuleEditorIds.h"

IMPLEMENT_DYNAMIC(DlgRuleType, CDialog)

BEGIN_MESSAGE_MAP(DlgRuleType, CDialog)
    ON_CBN_SELCHANGE(IDC_RULE_TYPE_LIST, OnSelChange)
END_MESSAGE_MAP()

namespace rule_type_detail {

struct ModeRange {
    int first;
    int last;
    LPCTSTR format;
};
// Indexed by m_nMode - 1, so the row order must follow the Mode values from modeObject (1) to
// modeState (4); each row spans the consecutive codes from first to last, both included.
const ModeRange kModes[] = {
    {VRule::critBikes, VRule::critUserObjects, "List of %s"},
    {VRule::critTires, VRule::critTireWheelClasses, "List of %s"},
    {VRule::critDates, VRule::critTemperatureDiff, "Range of %s"},
    {VRule::critReverseTrail, VRule::critDroppedOut, "State: %s"},
};

} // namespace rule_type_detail

namespace rtd = rule_type_detail;

DlgRuleType::DlgRuleType(CWnd* parent) : CDialog(IDD_RULE_TYPE, parent) {}

BOOL DlgRuleType::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_RULE_TYPE);
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_TYPE_LIST));
    // A mode outside modeObject..modeState leaves the box empty; OnSelChange then sets critNone
    // and disables OK.
    if (m_nMode >= modeObject && m_nMode <= modeState) {
        const rtd::ModeRange& mode = rtd::kModes[m_nMode - 1];
        for (int code = mode.first; code <= mode.last; ++code) {
            if (!VRule::IsOfferedFor(code, m_nSport))
                continue;
            CString text;
            text.Format(mode.format, VRule::GetCriterionName(code));
            const int item = box->AddString(text);
            box->SetItemData(item, (DWORD_PTR)code);
            // The preselected criterion is selected if it is offered; with critNone, the item at
            // index 0 is. A preselected criterion that is not offered leaves nothing selected, so
            // OK starts disabled.
            if (code == m_nCriterion || (m_nCriterion == VRule::critNone && item == 0))
                box->SetCurSel(item);
        }
    }
    OnSelChange();
    return TRUE;
}

void DlgRuleType::OnSelChange()
{
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_TYPE_LIST));
    const int selected = box->GetCurSel();
    m_nCriterion = selected >= 0 ? (int)box->GetItemData(selected) : VRule::critNone;
    GetDlgItem(IDOK)->EnableWindow(m_nCriterion != VRule::critNone);
}
