// The base of the program's property sheets: the program's name and version engraved beside the
// buttons, and the tab font of the user's profile, which the derived sheets set on their tabs.
#pragma once

#include "gui/afxsheet.h"
#include "gui/afxwin.h"

class CKiroPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CKiroPropertySheet)
public:
    explicit CKiroPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKiroPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The bold tab font of the profile (height minus the size) for a derived sheet to keep and
    // set on its tab control.
    BOOL CreateTabFont(CFont& font) const;

    CString m_strTabFontName;
    int m_nTabFontSize = 0;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void InitSheet();
    void PaintFooter(CDC* pDC);

    CString m_strFooter;
    CFont m_fontFooter;
};
