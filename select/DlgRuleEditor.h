// The base of the editors of one rule (object, range and state rules): the rule's action as
// radio buttons ("Accept && continue" only for value-override rules), the notes, and by the
// rule's kind the "O&verride data..." button (kind 2) or the "&HTML attributes" button (kind 3)
// with their enabling and their dialogs, whose accepted results go into the rule at once; and the
// checks of OK that keep the dialog open.
//
// The opener sets the rule (edited in place: a new rule or a copy that it discards after Cancel)
// and the value store, runs the editor and finds the rule's new values after IDOK.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"

class VRuleEntry;
class VValueList;

class DlgRuleEditor : public CKiroDialog {
    DECLARE_DYNAMIC(DlgRuleEditor)
public:
    VRuleEntry* m_pRule = nullptr;
    VValueList* m_pValueList = nullptr;

protected:
    // firstAction: the radio button of "Drop", followed by "Accept" and "Accept && continue".
    // negation: the dialog has "No&t in list (negated rule)" and "Disable &rule".
    DlgRuleEditor(UINT templateId, UINT firstAction, BOOL negation, CWnd* parent);

    // The help button, the kind's buttons shown, the rule's action, negation, state and notes.
    void SetUpRuleControls();
    int GetCheckedAction() const;
    BOOL IsActionChecked(int action) const;
    // Kind 2: "O&verride data..." for Accept and Accept & continue; kind 3: "&HTML attributes"
    // for Accept.
    void UpdateRuleButtons();
    // An action button or the negation box was clicked.
    virtual void UpdateControls() { UpdateRuleButtons(); }
    // The action goes into the rule; then for kind 2 a Drop rule loses its overrides when the
    // user agrees (20163) and an accepting rule must have some (20164); with the colour check a
    // kind-3 rule whose HTML attributes were never set (still the word a new rule starts with) is
    // refused (20188). FALSE keeps the dialog open.
    BOOL CheckRule(BOOL colorCheck);
    // The negation, the enabled state and the notes go into the rule.
    void StoreRule();

    afx_msg void OnRadio(UINT id);
    afx_msg void OnNegate();
    afx_msg void OnHtmlAttributes();
    afx_msg void OnOverrideData();
    DECLARE_MESSAGE_MAP()

private:
    CKiroHelpButton m_helpButton;
    UINT m_nTemplateId;
    UINT m_nFirstAction;
    BOOL m_bNegation;
};
