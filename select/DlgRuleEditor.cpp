/*
 * Holds the rule editing shared by the derived rule dialogs. SetUpRuleControls loads the rule into
 * the action radios, the negation boxes and the notes. The radio and negation handlers call the
 * virtual UpdateControls, and the HTML and override buttons run their sub-dialogs and write
 * accepted results straight into m_pRule. On OK a derived dialog calls CheckRule, which stores the
 * action and may refuse, and then StoreRule. Each radio id is m_nFirstAction plus its action
 * value, so the radios must be consecutive from Drop to Accept and continue.
 */
#include "select/DlgRuleEditor.h"

#include "core/KiroServices.h"
#include "log/VRule.h"
#include "select/DlgHtmlAttributes.h"
#include "select/DlgRuleOverrideData.h"
#include "select/RuleEditorIds.h"

IMPLEMENT_DYNAMIC(DlgRuleEditor, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgRuleEditor, CKiroDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RULE_RADIO_1, IDC_RULE_RADIO_5, OnRadio)
    ON_BN_CLICKED(IDC_RULE_NEGATE, OnNegate)
    ON_BN_CLICKED(IDC_RULE_HTML, OnHtmlAttributes)
    ON_BN_CLICKED(IDC_RULE_OVERRIDE, OnOverrideData)
END_MESSAGE_MAP()

DlgRuleEditor::DlgRuleEditor(UINT templateId, UINT firstAction, BOOL negation, CWnd* parent)
    : CKiroDialog(templateId, parent), m_nTemplateId(templateId), m_nFirstAction(firstAction), m_bNegation(negation)
{
}

void DlgRuleEditor::SetUpRuleControls()
{
    m_helpButton.Attach(this, m_nTemplateId);
    const int kind = m_pRule->GetKind();
    if (kind == VRule::kindOverride) {
        // Only override rules get their Accept and continue radio and the override button shown
        // here.
        GetDlgItem(m_nFirstAction + VRule::actionAcceptContinue)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_RULE_OVERRIDE)->ShowWindow(SW_SHOW);
    } else if (kind == VRule::kindValue) {
        GetDlgItem(IDC_RULE_HTML)->ShowWindow(SW_SHOW);
    }
    const int action = m_pRule->GetAction();
    // An action outside Drop to Accept and continue leaves every radio unchecked, and
    // GetCheckedAction then falls back to the rule's own action.
    if (action >= VRule::actionDrop && action <= VRule::actionAcceptContinue)
        CheckRadioButton(m_nFirstAction, m_nFirstAction + VRule::actionAcceptContinue, m_nFirstAction + action);
    if (m_bNegation) {
        CheckDlgButton(IDC_RULE_NEGATE, m_pRule->IsNegated() ? BST_CHECKED : BST_UNCHECKED);
        // The box means disabled, so it is checked when the rule is not enabled.
        CheckDlgButton(IDC_RULE_DISABLE, m_pRule->IsEnabled() ? BST_UNCHECKED : BST_CHECKED);
    }
    SetDlgItemText(IDC_RULE_NOTES, m_pRule->GetNotes());
}

int DlgRuleEditor::GetCheckedAction() const
{
    for (int action = VRule::actionDrop; action <= VRule::actionAcceptContinue; ++action)
        if (IsDlgButtonChecked(m_nFirstAction + action) == BST_CHECKED)
            return action;
    // With no radio checked the rule keeps its current action.
    return m_pRule->GetAction();
}

BOOL DlgRuleEditor::IsActionChecked(int action) const
{
    return IsDlgButtonChecked(m_nFirstAction + action) == BST_CHECKED;
}

void DlgRuleEditor::UpdateRuleButtons()
{
    const int kind = m_pRule->GetKind();
    // For example, an override rule set to Drop greys out the override button, and a value rule
    // set to Accept and continue greys out the HTML button.
    GetDlgItem(IDC_RULE_OVERRIDE)->EnableWindow(
        kind == VRule::kindOverride &&
        (IsActionChecked(VRule::actionAccept) || IsActionChecked(VRule::actionAcceptContinue)));
    GetDlgItem(IDC_RULE_HTML)->EnableWindow(kind == VRule::kindValue && IsActionChecked(VRule::actionAccept));
}

void DlgRuleEditor::OnRadio(UINT id)
{
    // The message map covers five radios; only those holding this editor's actions refresh the
    // controls.
    if (id >= m_nFirstAction && id <= m_nFirstAction + VRule::actionAcceptContinue)
        UpdateControls();
}

void DlgRuleEditor::OnNegate()
{
    if (m_bNegation)
        UpdateControls();
}

void DlgRuleEditor::OnHtmlAttributes()
{
    DlgHtmlAttributes dialog(this);
    // The sub-dialog works on a copy, so Cancel leaves the word unchanged; an accepted word goes
    // into the rule at once, even if this editor is cancelled afterwards.
    dialog.m_nAttributes = m_pRule->GetValueWord();
    if (dialog.DoModal() == IDOK)
        m_pRule->SetValueWord(dialog.m_nAttributes);
}

void DlgRuleEditor::OnOverrideData()
{
    DlgRuleOverrideData dialog(this);
    // Only a change the sub-dialog reports replaces the rule's overrides.
    dialog.m_overrides.Copy(m_pRule->GetOverrides());
    dialog.m_pValueList = m_pValueList;
    if (dialog.DoModal() == IDOK && dialog.m_bModified)
        m_pRule->GetOverrides().Copy(dialog.m_overrides);
}

BOOL DlgRuleEditor::CheckRule(BOOL colorCheck)
{
    const int action = GetCheckedAction();
    // The action is stored before any check, so a refused OK still leaves the checked action in
    // the rule.
    m_pRule->SetAction(action);
    const int kind = m_pRule->GetKind();
    if (kind == VRule::kindOverride) {
        const BOOL overrides = m_pRule->GetOverrides().GetSize() > 0;
        // A Drop override rule that still has overrides asks first: No keeps the dialog open, and
        // Yes removes them and goes on.
        if (action == VRule::actionDrop && overrides) {
            if (KiroApp().MessageBox1(IDS_RULE_DROP_OVERRIDES, "", MB_YESNO | MB_ICONQUESTION) != IDYES)
                return FALSE;
            m_pRule->RemoveOverride(VOverride::valueNone);
        } else if (action != VRule::actionDrop && !overrides) {
            KiroApp().MessageBox1(IDS_RULE_NO_OVERRIDES, "", MB_OK | MB_ICONERROR);
            return FALSE;
        }
    }
    if (colorCheck && kind == VRule::kindValue && m_pRule->GetValueWord() == VRule::DefaultValueWord) {
        KiroApp().MessageBox1(IDS_NO_COLOR_SELECTED, "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return TRUE;
}

void DlgRuleEditor::StoreRule()
{
    // The negation and disable boxes are read only in dialogs built with negation.
    if (m_bNegation) {
        m_pRule->SetNegated(IsDlgButtonChecked(IDC_RULE_NEGATE) == BST_CHECKED);
        m_pRule->SetEnabled(IsDlgButtonChecked(IDC_RULE_DISABLE) != BST_CHECKED);
    }
    CString notes;
    GetDlgItemText(IDC_RULE_NOTES, notes);
    m_pRule->SetNotes(notes);
}
