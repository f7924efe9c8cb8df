// The base of the criterion dialogs that ask for numeric ranges ("Select on" a value, two values,
// distance, temperature, heart-rate data): their numeric edits are set up alike, a maximum can
// start from the minimum when it gains the focus, and OK refuses limits in the wrong order with a
// message naming the value and the focus on the field to mend.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/UiStringIds.h"

class DlgSelectRange : public CKiroDialog {
    DECLARE_DYNAMIC(DlgSelectRange)
public:
    using CKiroDialog::CKiroDialog;

    // Up to 9 whole digits, the decimals shown, the kit's display flags, and the value: the
    // numeric edits of the dialogs that ask for values to select or rules to apply.
    static void SetUpNumber(CAMSNumericEdit& edit, int decimals, double value);

protected:
    // The maximum takes the minimum's value and keeps the focus; the focus it sets itself does
    // not start another round.
    void PrefillMaximum(CAMSNumericEdit& maximum, const CAMSNumericEdit& minimum);
    // TRUE when low <= high; otherwise the message (its %1 the name) and the focus on the field.
    BOOL CheckOrder(double low, double high, LPCTSTR name, UINT focusId, UINT icon = MB_ICONINFORMATION,
                    UINT message = IDS_MAX_BELOW_MIN);

private:
    BOOL m_bPrefilling = FALSE;
};
