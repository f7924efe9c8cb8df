// The decimal fields of the object pages: the edit kit's numeric edits with up to 9 whole digits
// and the given decimals, the point put in by itself once the whole digits are full and the
// decimals filled with zeros whenever the text is set or left.
#pragma once

#include "amsedit/AMSEdit.h"

inline void SetUpDecimalField(CAMSNumericEdit& edit, int decimals = 1)
{
    edit.SetMaxWholeDigits(CAMSNumericEdit::kMaxWholeDigits);
    edit.SetMaxDecimalPlaces(decimals);
    edit.AllowNegative(TRUE);
    edit.ModifyFlags(CAMSNumericEdit::AddDecimalAfterMaxWholeDigits | CAMSNumericEdit::PadWithZerosWhenSet |
                         CAMSNumericEdit::PadWithZerosWhenLeft,
                     0);
}
