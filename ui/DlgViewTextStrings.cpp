/*
 * Fills the dialog from its public fields as it opens: the caption, the label, the tab stops when
 * any are given, then each line in order.
 */
#include "ui/DlgViewTextStrings.h"

BOOL DlgViewTextStrings::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_VIEW_TEXT_LABEL, m_strLabel);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_VIEW_TEXT_LIST));
    if (!m_tabStops.empty())
        list->SetTabStops((int)m_tabStops.size(), m_tabStops.data());
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        list->AddString(m_lines[i]);
    return TRUE;
}
