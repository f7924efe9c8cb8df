/*
 * Holds the helpers shared by the range dialogs. SetUpNumber configures a numeric edit the same
 * way each time, PrefillMaximum copies a minimum into its maximum, and CheckOrder refuses limits
 * in the wrong order with a message and focus.
 */
#include "select/DlgSelectRange.h"

#include "core/KiroServices.h"

IMPLEMENT_DYNAMIC(DlgSelectRange, CKiroDialog)

namespace select_range_detail {

// The display flags the range dialogs add to the edit kit's defaults.
constexpr UINT kDisplayFlags = 0xE000;

} // namespace select_range_detail

using namespace select_range_detail;

void DlgSelectRange::SetUpNumber(CAMSNumericEdit& edit, int decimals, double value)
{
    edit.SetMaxWholeDigits(CAMSNumericEdit::kMaxWholeDigits);
    edit.SetMaxDecimalPlaces(decimals);
    // The flags are added to the edit's own flags; nothing is removed.
    edit.ModifyFlags(kDisplayFlags, 0);
    edit.SetDouble(value);
}

void DlgSelectRange::PrefillMaximum(CAMSNumericEdit& maximum, const CAMSNumericEdit& minimum)
{
    // The SetFocus below can reach the caller's focus handler again, and this flag stops that
    // nested call.
    if (m_bPrefilling)
        return;
    m_bPrefilling = TRUE;
    maximum.SetDouble(minimum.GetDouble());
    maximum.SetFocus();
    m_bPrefilling = FALSE;
}

BOOL DlgSelectRange::CheckOrder(double low, double high, LPCTSTR name, UINT focusId, UINT icon, UINT message)
{
    // Equal limits count as in order.
    if (low <= high)
        return TRUE;
    KiroApp().MessageBox1(message, name, icon);
    FocusItem(focusId);
    return FALSE;
}
