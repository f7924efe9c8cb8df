/*
 * Shows one box per property that can be applied, and on OK turns the ticked boxes into a bit
 * mask.
 */
#include "manage/objects/DlgApplyObjectProperty.h"

#include <iterator>

#include "manage/objects/ObjectManagerIds.h"

namespace apply_property_detail {

// The box of each mask bit, from bit 0.
const UINT kBoxes[] = {
    IDC_APPLY_ALTITUDE, IDC_APPLY_TEMPERATURE, IDC_APPLY_HRM,      IDC_APPLY_START_TIME,     IDC_APPLY_SLEEP,
    IDC_APPLY_MAX_SPEED, IDC_APPLY_CALORIES,  IDC_APPLY_BEST_TRAIL_TIME, IDC_APPLY_ACTIVE_PERIODS,
};

} // namespace apply_property_detail

using namespace apply_property_detail;

DlgApplyObjectProperty::DlgApplyObjectProperty(CWnd* parent) : CKiroDialog(IDD_APPLY_OBJECT_PROPERTY, parent) {}

BOOL DlgApplyObjectProperty::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // Everything starts ticked, so OK with no change gives all nine bits, 0x1FF.
    for (UINT box : kBoxes)
        CheckDlgButton((int)box, BST_CHECKED);
    return TRUE;
}

void DlgApplyObjectProperty::OnOK()
{
    // The mask is rebuilt from zero, and bit n comes from kBoxes[n]. For example, ticking only
    // temperature and calories gives bits 1 and 6, 0x42.
    m_wMask = 0;
    for (size_t bit = 0; bit < std::size(kBoxes); ++bit)
        if (IsDlgButtonChecked((int)kBoxes[bit]) == BST_CHECKED)
            m_wMask |= (WORD)(1u << bit);
    EndDialog(IDOK);
}
