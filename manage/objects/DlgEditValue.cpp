/*
 * Implements the one-value and two-value range dialogs on top of shared helpers. Each OnInitDialog
 * writes the caller's texts, shows or hides the range labels and puts every field and its up-down
 * control on the range. Each OnOK reads the fields back, kept to the range. The setters only store
 * values that OnInitDialog reads, so they must be called before DoModal, and the results are
 * stored only on OK, so a cancelled run leaves the set values as they were.
 */
#include "manage/objects/DlgEditValue.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "gui/afxcmn.h"
#include "manage/objects/UserDefinedIds.h"

namespace edit_value_detail {

// Both dialogs label a range with this text; for 1 and 10 it reads "Range:" and "1 - 10" on two
// lines.
CString RangeText(int lower, int upper)
{
    CString range;
    range.Format("Range:\n%d - %d", lower, upper);
    return range;
}

// The up-down control and the field on the range; a value outside it shows the range's lower end.
void ShowRangeValue(CWnd* dialog, UINT spinId, CRangeEdit& edit, int lower, int upper, int value)
{
    // A value outside the range is replaced by the lower end, so a stored 0 on the range 5 to 20
    // shows as 5. The spin and the field get the same number so they agree from the start.
    const int shown = value >= lower && value <= upper ? value : lower;
    auto* spin = static_cast<CSpinButtonCtrl*>(dialog->GetDlgItem(spinId));
    spin->SetRange32(lower, upper);
    spin->SetPos32(shown);
    edit.SetRange(lower, upper);
    edit.SetValue(shown);
}

// The field holds a number of the range or nothing (-1, read as the range's lower end).
int ReadRangeValue(const CRangeEdit& edit, int lower, int upper)
{
    const int typed = edit.GetValue();
    // Any negative reading, such as -1 for an empty field, becomes the lower end, and anything
    // else is clamped, so 150 on 0 to 100 gives 100. The std::max keeps std::clamp's upper bound
    // from falling below its lower one when lower exceeds upper; for 10 and 5 the result is 10.
    return std::clamp(typed >= 0 ? typed : lower, lower, std::max(lower, upper));
}

} // namespace edit_value_detail

namespace evd = edit_value_detail;

// ---- DlgEditValue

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
    if (m_bShowRange)
        SetDlgItemText(IDC_EDIT_VALUE_RANGE, evd::RangeText(m_nLower, m_nUpper));
    // The range label is always shown or hidden here, whatever its visibility in the resource.
    GetDlgItem(IDC_EDIT_VALUE_RANGE)->ShowWindow(m_bShowRange ? SW_SHOW : SW_HIDE);
    evd::ShowRangeValue(this, IDC_EDIT_VALUE_SPIN, m_valueEdit, m_nLower, m_nUpper, m_nValue);
    return TRUE;
}

void DlgEditValue::OnOK()
{
    // The number is taken before CDialog::OnOK closes the dialog; the clamp is the only check, so
    // OK always closes this dialog.
    m_nValue = evd::ReadRangeValue(m_valueEdit, m_nLower, m_nUpper);
    CDialog::OnOK();
}

// ---- DlgEditTwoValues

DlgEditTwoValues::DlgEditTwoValues(CWnd* parent) : CDialog(IDD_EDIT_TWO_VALUES, parent) {}

void DlgEditTwoValues::SetRange(int lower, int upper, BOOL showRange)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_bShowRange = showRange;
}

void DlgEditTwoValues::SetValues(int lower, int upper)
{
    m_nLowerValue = lower;
    m_nUpperValue = upper;
}

void DlgEditTwoValues::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_TWO_VALUES_UPPER, m_upperEdit);
    DDX_Control(pDX, IDC_TWO_VALUES_LOWER, m_lowerEdit);
}

BOOL DlgEditTwoValues::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (!m_strGroup.IsEmpty())
        SetDlgItemText(IDC_TWO_VALUES_GROUP, m_strGroup);
    if (!m_strInfo.IsEmpty()) {
        SetDlgItemText(IDC_TWO_VALUES_INFO, m_strInfo);
        // The info label is shown only when a text is given and is never hidden here.
        GetDlgItem(IDC_TWO_VALUES_INFO)->ShowWindow(SW_SHOW);
    }
    if (m_bShowRange) {
        const CString range = evd::RangeText(m_nLower, m_nUpper);
        // Both fields share one range, so both range labels get the same text.
        for (UINT id : {IDC_TWO_VALUES_UPPER_RANGE, IDC_TWO_VALUES_LOWER_RANGE}) {
            SetDlgItemText(id, range);
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
    }
    evd::ShowRangeValue(this, IDC_TWO_VALUES_UPPER_SPIN, m_upperEdit, m_nLower, m_nUpper, m_nUpperValue);
    evd::ShowRangeValue(this, IDC_TWO_VALUES_LOWER_SPIN, m_lowerEdit, m_nLower, m_nUpper, m_nLowerValue);
    return TRUE;
}

void DlgEditTwoValues::OnOK()
{
    const int upper = evd::ReadRangeValue(m_upperEdit, m_nLower, m_nUpper);
    const int lower = evd::ReadRangeValue(m_lowerEdit, m_nLower, m_nUpper);
    // Equal values are refused as well: lower 50 and upper 50 brings the warning, and the dialog
    // stays open with the focus on the upper field.
    if (lower >= upper) {
        AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_ERROR_TEXT, "Min value equal or higher than max value"),
                      MB_ICONWARNING);
        GotoDlgCtrl(&m_upperEdit);
        return;
    }
    // Stored only after the check, so a refused OK leaves GetLower and GetUpper at their previous
    // values.
    m_nLowerValue = lower;
    m_nUpperValue = upper;
    CDialog::OnOK();
}
