// "Select on text": the user types the text (a regular expression) that the caller searches for.
#pragma once

#include "gui/afxwin.h"

class DlgSelectOnText : public CDialog {
public:
    explicit DlgSelectOnText(CWnd* parent = nullptr);

    // The text shown at the start and, after IDOK, the text typed (any, also empty).
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnHelpOnExpressions();
    DECLARE_MESSAGE_MAP()
};
