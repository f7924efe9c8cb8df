/*
 * Shows the sheet's string table as a check list, one item per string, and copies the boxes back
 * into the borrowed byte array when the page is left. Without an array every box starts off and
 * nothing is written back.
 */
#include "report/edit/DlgPageReportSetting.h"

#include "core/VStringTbl.h"
#include "report/edit/ReportPageIds.h"

IMPLEMENT_DYNCREATE(DlgPageReportSetting, CKiroPropertyPage)

DlgPageReportSetting::DlgPageReportSetting() : CKiroPropertyPage(IDD_REPORT_PAGE_SETTING) {}

void DlgPageReportSetting::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETTING_LIST, m_list);
}

BOOL DlgPageReportSetting::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_list.SetCheckStyle(BS_AUTOCHECKBOX);
    VStringTbl items(m_nStringTable);
    // Items are read until the table returns no string for index i, so the list has exactly as
    // many rows as the table has strings.
    for (int i = 0; LPCTSTR item = items.GetItem(i); ++i) {
        CString text;
        text.Format("  %s", item);
        const int index = m_list.AddString(text);
        // Options the array does not reach yet are off.
        const BOOL on = m_pOptions && i < m_pOptions->GetSize() && m_pOptions->GetAt(i) != 0;
        m_list.SetCheck(index, on ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

BOOL DlgPageReportSetting::OnKillActive()
{
    if (!CKiroPropertyPage::OnKillActive())
        return FALSE;
    if (!m_pOptions)
        return TRUE;
    const int count = m_list.GetCount();
    // The array only grows to the list's length; bytes past the last item stay as they were.
    if (m_pOptions->GetSize() < count)
        m_pOptions->SetSize(count);
    for (int i = 0; i < count; ++i)
        m_pOptions->SetAt(i, m_list.GetCheck(i) == BST_CHECKED ? 1 : 0);
    return TRUE;
}
