// The path editor of "External references": a reference's path changed as a whole, or the
// beginning of many paths replaced by another.
#pragma once

#include "ui/CKiroDialog.h"

class DlgEditExternalReferences : public CKiroDialog {
public:
    explicit DlgEditExternalReferences(CWnd* parent = nullptr);

    // In and out.
    CString m_strOldPath;
    CString m_strNewPath;
    // Out: only the selected references are to change.
    BOOL m_bSelectedOnly = FALSE;
    // In: the Browse button (one reference's file), and the selected-only box, shown checked.
    BOOL m_bShowBrowse = FALSE;
    BOOL m_bShowSelectedOnly = FALSE;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()
};
