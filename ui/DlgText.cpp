/*
 * Shows m_strText in one edit box, with m_strCaption as the title when it is set, and copies the
 * edit back on OK.
 */
#include "ui/DlgText.h"

BOOL DlgText::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    SetDlgItemText(IDC_TEXT_EDIT, m_strText);
    return TRUE;
}

void DlgText::OnOK()
{
    GetDlgItemText(IDC_TEXT_EDIT, m_strText);
    CDialog::OnOK();
}
