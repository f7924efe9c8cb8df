// "select group": the name and notes of a select group, new or edited, and its rule-based
// choices. The caller makes or changes the group itself from what the dialog returns.
#pragma once

#include "select/SelectGroupIds.h"
#include "ui/CKiroDialog.h"

class DlgSelectGroup : public CKiroDialog {
    DECLARE_DYNAMIC(DlgSelectGroup)
public:
    static constexpr int kNameLength = 60;

    explicit DlgSelectGroup(CWnd* parent = nullptr);

    CString m_strName;
    CString m_strNotes;
    BOOL m_bEdit = FALSE;         // an existing group is edited
    BOOL m_bAllowRules = FALSE;   // a new group may be made rule-based
    BOOL m_bHasRules = FALSE;     // the edited group owns a rule list, so it may be converted
    BOOL m_bRuleBased = FALSE;
    BOOL m_bConvert = FALSE;      // result: convert the rule-based group to a regular one

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()
};
