/*
 * Implements the entry sheet and the time reader its pages share. The sheet drops Apply and Help,
 * puts the tab font on its tabs, and disables OK at creation while the run's flag says OK is not
 * allowed. Alt+digit is caught before normal message handling.
 */
#include "entryedit/DlgSheetEntry.h"

#include "ui/CTimeEdit.h"

IMPLEMENT_DYNCREATE(CEntryPropertyPage, CKiroPropertyPage)
IMPLEMENT_DYNAMIC(DlgSheetEntry, CKiroPropertySheet)

BOOL CEntryPropertyPage::ReadOptionalTime(CTimeEdit& field, UINT id, LPCTSTR what, BOOL disabled, float* seconds,
                                          BOOL* none)
{
    *seconds = 0;
    // A disabled field is never read, so it cannot fail and its time stays 0.
    if (!disabled && !ReadTimeField(field, id, what, seconds))
        return FALSE;
    *none = disabled || (*seconds <= 0 && field.IsUntouched());
    return TRUE;
}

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
    // The flag is read only here, when the sheet is created; a later change of it does not reach
    // OK through this code.
    if (m_pOkAllowed && !*m_pOkAllowed)
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
    return result;
}

BOOL DlgSheetEntry::PreTranslateMessage(MSG* pMsg)
{
    // Alt+1 ... Alt+n go to page n; the key is used up even when the page is already shown.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam >= '1' && (int)pMsg->wParam <= '0' + GetPageCount()) {
        // With 3 pages, Alt+3 passes the '0'+3 bound and selects index 2. Alt+0 fails the '1'
        // bound and goes to normal handling.
        const int page = (int)pMsg->wParam - '1';
        if (GetActiveIndex() != page)
            SetActivePage(page);
        return TRUE;
    }
    return CKiroPropertySheet::PreTranslateMessage(pMsg);
}
