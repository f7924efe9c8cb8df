// "Select rule type": the criterion of a new rule, from those that make sense for the kind of rule
// being created (the mode) and the sport of its rule set. The caller sets the mode, the sport and
// optionally a criterion to preselect, and reads the chosen criterion after IDOK.
#pragma once

#include "gui/afxwin.h"
#include "ui/CKiroHelpButton.h"

class DlgRuleType : public CDialog {
    DECLARE_DYNAMIC(DlgRuleType)
public:
    enum Mode : int { modeNone = 0, modeObject = 1, modeReference = 2, modeRange = 3, modeState = 4 };

    explicit DlgRuleType(CWnd* parent = nullptr);

    int m_nMode = modeNone;
    // 0 offers every criterion of the mode that some sport may take.
    int m_nSport = 0;
    // The criterion preselected and, after IDOK, the one chosen; 999 for none.
    int m_nCriterion = 999;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSelChange();
    DECLARE_MESSAGE_MAP()

private:
    CKiroHelpButton m_helpButton;
};
