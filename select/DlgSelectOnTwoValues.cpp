/*
 * Asks for a minimum and a maximum of two values. OnInitDialog labels the rows and units and sets
 * up the four numeric edits from the members. OnOK writes the members only when both rows are in
 * order; otherwise the dialog stays open.
 */
#include "select/DlgSelectOnTwoValues.h"

IMPLEMENT_DYNAMIC(DlgSelectOnTwoValues, DlgSelectRange)

DlgSelectOnTwoValues::DlgSelectOnTwoValues(CWnd* parent) : DlgSelectRange(IDD_SELECT_ON_TWO_VALUES, parent) {}

void DlgSelectOnTwoValues::DoDataExchange(CDataExchange* pDX)
{
    DlgSelectRange::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TWO_MIN1, m_min1);
    DDX_Control(pDX, IDC_TWO_MAX1, m_max1);
    DDX_Control(pDX, IDC_TWO_MIN2, m_min2);
    DDX_Control(pDX, IDC_TWO_MAX2, m_max2);
}

BOOL DlgSelectOnTwoValues::OnInitDialog()
{
    DlgSelectRange::OnInitDialog();
    // The given caption is appended to the template's caption after a blank rather than replacing
    // it.
    if (m_pszCaption) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + " " + m_pszCaption);
    }
    CString label;
    // Each row label is the name with a colon, for example "Weight:". The second row uses the
    // first name when m_pszName2 is null.
    label.Format("%s:", m_pszName1);
    SetDlgItemText(IDC_TWO_NAME1, label);
    label.Format("%s:", SecondName());
    SetDlgItemText(IDC_TWO_NAME2, label);
    if (m_pszUnit) {
        SetDlgItemText(IDC_TWO_UNIT1, m_pszUnit);
        SetDlgItemText(IDC_TWO_UNIT2, m_pszUnit);
    }
    SetUpNumber(m_min1, m_nDecimals, m_fMin1);
    SetUpNumber(m_max1, m_nDecimals, m_fMax1);
    SetUpNumber(m_min2, m_nDecimals, m_fMin2);
    SetUpNumber(m_max2, m_nDecimals, m_fMax2);
    return TRUE;
}

void DlgSelectOnTwoValues::OnOK()
{
    const float min1 = (float)m_min1.GetDouble();
    const float max1 = (float)m_max1.GetDouble();
    const float min2 = (float)m_min2.GetDouble();
    const float max2 = (float)m_max2.GetDouble();
    // The first row is checked first, and a failure there skips the second. Each message puts the
    // focus on that row's minimum field. Equal limits pass.
    if (!CheckOrder(min1, max1, m_pszName1, IDC_TWO_MIN1) || !CheckOrder(min2, max2, SecondName(), IDC_TWO_MIN2))
        return;
    m_fMin1 = min1;
    m_fMax1 = max1;
    m_fMin2 = min2;
    m_fMax2 = max2;
    EndDialog(IDOK);
}
