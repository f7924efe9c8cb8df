/*
 * Asks for one numeric range, or only a minimum, for a selection criterion. OnInitDialog builds
 * the caption and labels from m_pszName, sets up both edits and records the text each one shows.
 * OnMaxFocus can prefill the maximum through the base. OnOK reads each edit through ReadBack, so
 * an untouched field returns its given value, and it checks the order only when the limit pair is
 * active.
 */
#include "select/DlgSelectOnValue.h"

IMPLEMENT_DYNAMIC(DlgSelectOnValue, DlgSelectRange)

BEGIN_MESSAGE_MAP(DlgSelectOnValue, DlgSelectRange)
    ON_EN_SETFOCUS(IDC_VALUE_MAX, OnMaxFocus)
END_MESSAGE_MAP()

DlgSelectOnValue::DlgSelectOnValue(CWnd* parent) : DlgSelectRange(IDD_SELECT_ON_VALUE, parent) {}

void DlgSelectOnValue::DoDataExchange(CDataExchange* pDX)
{
    DlgSelectRange::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VALUE_MIN, m_min);
    DDX_Control(pDX, IDC_VALUE_MAX, m_max);
}

BOOL DlgSelectOnValue::OnInitDialog()
{
    DlgSelectRange::OnInitDialog();
    // Without m_bAppendName the caption is the name alone. With it, the template's caption gets a
    // blank and the name.
    CString caption = m_pszName;
    if (m_bAppendName) {
        GetWindowText(caption);
        caption += CString(" ") + m_pszName;
    }
    SetWindowText(caption);
    // Both labels get the name in lower case. For example, "Minimum" with the name "Heart rate"
    // becomes "Minimum heart rate".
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
    SetUpNumber(m_min, m_nDecimals, m_fMin);
    SetUpNumber(m_max, m_nDecimals, m_fMax);
    // These texts are taken right after setup, so they hold exactly what SetUpNumber displayed;
    // ReadBack compares against them.
    m_min.GetWindowText(m_strShownMin);
    m_max.GetWindowText(m_strShownMax);
    if (m_bSingle)
        for (UINT id : {IDC_VALUE_MAX_LABEL, IDC_VALUE_MAX, IDC_VALUE_MAX_UNIT})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DlgSelectOnValue::OnMaxFocus()
{
    // A hidden maximum is never prefilled.
    if (m_bPrefillMax && !m_bSingle)
        PrefillMaximum(m_max, m_min);
}

float DlgSelectOnValue::ReadBack(const CAMSNumericEdit& edit, const CString& shown, float given)
{
    CString text;
    edit.GetWindowText(text);
    // If the field still shows its original text, the given value returns unrounded. For example,
    // 1.234 shown with two decimals as "1.23" gives back 1.234. Any edit returns the parsed text
    // instead.
    return text == shown ? given : (float)edit.GetDouble();
}

void DlgSelectOnValue::OnOK()
{
    const float minimum = ReadBack(m_min, m_strShownMin, m_fMin);
    const float maximum = ReadBack(m_max, m_strShownMax, m_fMax);
    // With the defaults (high -1, low 0) the high is not above the low, so the order goes
    // unchecked. Single mode skips the check as well, but the maximum is still read back.
    if (!m_bSingle && m_fLimitHigh > m_fLimitLow && !CheckOrder(minimum, maximum, m_pszName, IDC_VALUE_MAX))
        return;
    m_fMin = minimum;
    m_fMax = maximum;
    EndDialog(IDOK);
}
