// "State rule": one rule on a yes/no property of a training entry (criteria 401-412, such as
// "Reverse trail direction" or "HRM used"): whether the state must hold or must not, the action
// and the notes. The rule's negation and enabled state stay as they are.
#pragma once

#include "select/DlgRuleEditor.h"

class DlgRuleState : public DlgRuleEditor {
    DECLARE_DYNAMIC(DlgRuleState)
public:
    explicit DlgRuleState(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};
