// "Update training entries": after an object that old entries depend on changed (a trail's
// length or altitude, a wheel's circumference), whether the relevant or the selected entries take
// the new value. The caller updates them.
#pragma once

#include "select/SelectEntriesIds.h"
#include "ui/CKiroHelpButton.h"
#include "ui/KiroDocServices.h"

class CDocument;

class DlgUpdateEntries : public CDialog {
    DECLARE_DYNAMIC(DlgUpdateEntries)
public:
    // The entry selection service and the document it is handed.
    using SelectEntriesFn = ::SelectEntriesFn;

    explicit DlgUpdateEntries(CWnd* parent = nullptr);

    const CString* m_pstrText = nullptr;   // the question
    UINT m_nHelpId = 0;                    // 0: no help
    SelectEntriesFn m_pfnSelect = nullptr;
    CDocument* m_pDoc = nullptr;
    // Result: IDC_UPDATE_RELEVANT or IDC_UPDATE_SELECTED.
    int m_nChoice = IDC_UPDATE_RELEVANT;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnRelevant();
    afx_msg void OnSelected();
    afx_msg void OnSelect();
    DECLARE_MESSAGE_MAP()

private:
    CKiroHelpButton m_helpButton;
};
