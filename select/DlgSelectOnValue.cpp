#include "select/DlgSelectOnValue.h"

#include "core/KiroServices.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgSelectOnValue, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgSelectOnValue, CKiroDialog)
    ON_EN_SETFOCUS(IDC_VALUE_MAX, OnMaxFocus)
END_MESSAGE_MAP()

namespace select_on_value_detail {

// The display flags the range dialogs add to the edit kit's defaults.
constexpr UINT kDisplayFlags = 0xE000;

} // namespace select_on_value_detail

using namespace select_on_value_detail;

DlgSelectOnValue::DlgSelectOnValue(CWnd* parent) : CKiroDialog(IDD_SELECT_ON_VALUE, parent) {}

void DlgSelectOnValue::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VALUE_MIN, m_min);
    DDX_Control(pDX, IDC_VALUE_MAX, m_max);
}

BOOL DlgSelectOnValue::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    CString caption = m_pszName;
    if (m_bAppendName) {
        GetWindowText(caption);
        caption += CString(" ") + m_pszName;
    }
    SetWindowText(caption);
    CString lower = m_pszName;
    lower.MakeLower();
    for (UINT label : {IDC_VALUE_MIN_LABEL, IDC_VALUE_MAX_LABEL}) {
        CString text;
        GetDlgItemText(label, text);
        SetDlgItemText(label, text + " " + lower);
    }
    if (m_pszUnit) {
        SetDlgItemText(IDC_VALUE_MIN_UNIT, m_pszUnit);
        SetDlgItemText(IDC_VALUE_MAX_UNIT, m_pszUnit);
    }
    for (auto [edit, value] : {std::pair{&m_min, m_fMin}, std::pair{&m_max, m_fMax}}) {
        edit->SetMaxWholeDigits(9);
        edit->SetMaxDecimalPlaces(m_nDecimals);
        edit->ModifyFlags(kDisplayFlags, 0);
        edit->SetDouble(value);
    }
    if (m_bSingle)
        for (UINT id : {IDC_VALUE_MAX_LABEL, IDC_VALUE_MAX, IDC_VALUE_MAX_UNIT})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DlgSelectOnValue::OnMaxFocus()
{
    if (!m_bPrefillMax || m_bSingle || m_bPrefilling)
        return;
    m_bPrefilling = TRUE;
    m_max.SetDouble(m_min.GetDouble());
    m_max.SetFocus();
    m_bPrefilling = FALSE;
}

void DlgSelectOnValue::OnOK()
{
    const float minimum = (float)m_min.GetDouble();
    const float maximum = (float)m_max.GetDouble();
    if (!m_bSingle && m_fLimitHigh > m_fLimitLow && minimum > maximum) {
        KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, m_pszName, MB_ICONINFORMATION);
        FocusItem(IDC_VALUE_MAX);
        return;
    }
    m_fMin = minimum;
    m_fMax = maximum;
    EndDialog(IDOK);
}
