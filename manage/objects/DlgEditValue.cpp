#include "manage/objects/DlgEditValue.h"

#include <algorithm>

#include "gui/afxcmn.h"

DlgEditValue::DlgEditValue(CWnd* parent) : CDialog(IDD_EDIT_VALUE, parent) {}

void DlgEditValue::SetRange(int lower, int upper, BOOL showRange)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_bShowRange = showRange;
}

void DlgEditValue::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_EDIT_VALUE, m_valueEdit); }

BOOL DlgEditValue::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (!m_strPrompt.IsEmpty())
        SetDlgItemText(IDC_EDIT_VALUE_PROMPT, m_strPrompt);
    if (m_bShowRange) {
        CString range;
        range.Format("Range:\n%d - %d", m_nLower, m_nUpper);
        SetDlgItemText(IDC_EDIT_VALUE_RANGE, range);
    }
    GetDlgItem(IDC_EDIT_VALUE_RANGE)->ShowWindow(m_bShowRange ? SW_SHOW : SW_HIDE);
    int value = m_nValue >= m_nLower && m_nValue <= m_nUpper ? m_nValue : m_nLower;
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_EDIT_VALUE_SPIN));
    spin->SetRange32(m_nLower, m_nUpper);
    spin->SetPos32(value);
    m_valueEdit.SetRange(m_nLower, m_nUpper);
    m_valueEdit.SetValue(value);
    return TRUE;
}

void DlgEditValue::OnOK()
{
    // The field holds a number of the range or nothing (-1).
    int typed = m_valueEdit.GetValue();
    m_nValue = std::clamp(typed >= 0 ? typed : m_nLower, m_nLower, std::max(m_nLower, m_nUpper));
    CDialog::OnOK();
}
