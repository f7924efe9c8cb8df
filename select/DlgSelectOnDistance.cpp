/*
 * Asks for a distance range in two numeric edits, plus whether to read the distance field or the
 * odometer difference. The results are stored only when OK is pressed and the base class's
 * CheckOrder accepts the pair. When m_bOfferOdo is FALSE, the field choice is disabled but is
 * still checked on the distance field, so m_bUseDistanceField comes back TRUE.
 */
#include "select/DlgSelectOnDistance.h"

#include "select/SelectCriteriaIds.h"

IMPLEMENT_DYNAMIC(DlgSelectOnDistance, DlgSelectRange)

BEGIN_MESSAGE_MAP(DlgSelectOnDistance, DlgSelectRange)
    ON_EN_SETFOCUS(IDC_DISTANCE_MAX, OnMaxFocus)
END_MESSAGE_MAP()

DlgSelectOnDistance::DlgSelectOnDistance(CWnd* parent) : DlgSelectRange(IDD_SELECT_ON_DISTANCE, parent) {}

void DlgSelectOnDistance::DoDataExchange(CDataExchange* pDX)
{
    DlgSelectRange::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISTANCE_MIN, m_min);
    DDX_Control(pDX, IDC_DISTANCE_MAX, m_max);
}

BOOL DlgSelectOnDistance::OnInitDialog()
{
    DlgSelectRange::OnInitDialog();
    SetDlgItemText(IDC_DISTANCE_MIN_UNIT, m_pszUnit);
    SetDlgItemText(IDC_DISTANCE_MAX_UNIT, m_pszUnit);
    SetUpNumber(m_min, 1, m_fMin);
    SetUpNumber(m_max, 1, m_fMax);
    CheckRadioButton(IDC_DISTANCE_FIELD, IDC_DISTANCE_ODO, IDC_DISTANCE_FIELD);
    if (!m_bOfferOdo)
        for (UINT id : {IDC_DISTANCE_FIELD_GROUP, IDC_DISTANCE_FIELD, IDC_DISTANCE_ODO})
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

// Focusing the maximum edit hands both edits to the base class's PrefillMaximum.
void DlgSelectOnDistance::OnMaxFocus() { PrefillMaximum(m_max, m_min); }

void DlgSelectOnDistance::OnOK()
{
    const float minimum = (float)m_min.GetDouble();
    const float maximum = (float)m_max.GetDouble();
    // When CheckOrder refuses the pair, the dialog stays open and m_fMin, m_fMax and the field
    // choice are left unchanged.
    if (!CheckOrder(minimum, maximum, "Distance", IDC_DISTANCE_MAX))
        return;
    m_fMin = minimum;
    m_fMax = maximum;
    m_bUseDistanceField = IsDlgButtonChecked(IDC_DISTANCE_FIELD) == BST_CHECKED;
    EndDialog(IDOK);
}
