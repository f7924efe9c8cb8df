// "Properties": which entry fields a catalogue object switches off for the training entries that
// use it (three-state boxes: off, on, not set) and the priority by which its switches decide
// over those of the entry's other objects. With an object the page reads and writes the object's
// property; without one (the default-properties sheet) the owner sets the values before the page
// opens and reads them after OK. The values follow the controls whenever the page is left.
#pragma once

#include "core/VKiroProperty.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CRangeEdit.h"

class VKiroObject;

class DlgPageProperty : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageProperty)
public:
    static constexpr int kMinPriority = 1;
    static constexpr int kMaxPriority = 99;

    DlgPageProperty();

    // The object whose property the page edits (borrowed), or none.
    VKiroObject* m_pObject = nullptr;
    // State n of the switches (0 off, 1 on, 2 not set), in the property's order.
    int m_nStates[VKiroProperty::SwitchCount] = {};
    int m_nPriority = VKiroProperty::DefaultPriority;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRangeEdit m_priorityEdit;
    CKiroHelpButton m_helpButton;
};
