#include "select/DlgSelectOnDistance.h"

#include "core/KiroServices.h"
#include "select/SelectCriteriaIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgSelectOnDistance, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgSelectOnDistance, CKiroDialog)
    ON_EN_SETFOCUS(IDC_DISTANCE_MAX, OnMaxFocus)
END_MESSAGE_MAP()

namespace select_on_distance_detail {

constexpr UINT kDistanceDisplayFlags = 0xE000;

} // namespace select_on_distance_detail

using namespace select_on_distance_detail;

DlgSelectOnDistance::DlgSelectOnDistance(CWnd* parent) : CKiroDialog(IDD_SELECT_ON_DISTANCE, parent) {}

void DlgSelectOnDistance::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISTANCE_MIN, m_min);
    DDX_Control(pDX, IDC_DISTANCE_MAX, m_max);
}

BOOL DlgSelectOnDistance::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    SetDlgItemText(IDC_DISTANCE_MIN_UNIT, m_pszUnit);
    SetDlgItemText(IDC_DISTANCE_MAX_UNIT, m_pszUnit);
    for (auto [edit, value] : {std::pair{&m_min, m_fMin}, std::pair{&m_max, m_fMax}}) {
        edit->SetMaxWholeDigits(9);
        edit->SetMaxDecimalPlaces(1);
        edit->ModifyFlags(kDistanceDisplayFlags, 0);
        edit->SetDouble(value);
    }
    CheckRadioButton(IDC_DISTANCE_FIELD, IDC_DISTANCE_ODO, IDC_DISTANCE_FIELD);
    if (!m_bOfferOdo)
        for (UINT id : {IDC_DISTANCE_FIELD_GROUP, IDC_DISTANCE_FIELD, IDC_DISTANCE_ODO})
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

void DlgSelectOnDistance::OnMaxFocus()
{
    if (m_bPrefilling)
        return;
    m_bPrefilling = TRUE;
    m_max.SetDouble(m_min.GetDouble());
    m_max.SetFocus();
    m_bPrefilling = FALSE;
}

void DlgSelectOnDistance::OnOK()
{
    const float minimum = (float)m_min.GetDouble();
    const float maximum = (float)m_max.GetDouble();
    if (maximum < minimum) {
        KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, "Distance", MB_ICONINFORMATION);
        FocusItem(IDC_DISTANCE_MAX);
        return;
    }
    m_fMin = minimum;
    m_fMax = maximum;
    m_bUseDistanceField = IsDlgButtonChecked(IDC_DISTANCE_FIELD) == BST_CHECKED;
    EndDialog(IDOK);
}
