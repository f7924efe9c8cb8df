#include "entryedit/DlgSheetEntry.h"

IMPLEMENT_DYNCREATE(CEntryPropertyPage, CKiroPropertyPage)
IMPLEMENT_DYNAMIC(DlgSheetEntry, CKiroPropertySheet)

DlgSheetEntry::DlgSheetEntry(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CKiroPropertySheet(caption, parent, firstPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL DlgSheetEntry::OnInitDialog()
{
    EnableStackedTabs(FALSE);
    BOOL result = CKiroPropertySheet::OnInitDialog();
    if (CreateTabFont(m_fontTab))
        GetTabControl()->SetFont(&m_fontTab);
    return result;
}

BOOL DlgSheetEntry::PreTranslateMessage(MSG* pMsg)
{
    // Alt+1 ... Alt+n go to page n; the key is used up even when the page is already shown.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam >= '1' && (int)pMsg->wParam <= '0' + GetPageCount()) {
        const int page = (int)pMsg->wParam - '1';
        if (GetActiveIndex() != page)
            SetActivePage(page);
        return TRUE;
    }
    return CKiroPropertySheet::PreTranslateMessage(pMsg);
}
