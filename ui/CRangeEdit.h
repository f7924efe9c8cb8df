// An edit for a whole number within a range (counts, percentages, years, limits). It takes
// digits only, drops leading zeros as they are typed, and refuses a number outside the range
// with a beep, giving the last valid number back. The first digits of a number that more digits
// can still bring into the range wait until the field is left (a beep, and the last valid number
// back) or the dialog is about to be accepted: OK, however it is chosen, then tells the range and
// leaves the focus in the field, with the dialog open.
#pragma once

#include "gui/afxwin.h"

class CRangeEdit : public CEdit {
public:
    CRangeEdit() = default;

    // With setValue the field shows the minimum.
    void SetRange(int minimum, int maximum, BOOL setValue = FALSE);
    // Shows the value when it lies in the range; otherwise nothing changes.
    void SetValue(int value);
    // The last valid number; -1 while the field is empty.
    int GetValue() const { return m_nLastValid; }
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }

protected:
    afx_msg void OnUpdate();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    // Gives the last valid number back (an empty field when there is none) with a beep.
    void Refuse();
    // TRUE, with the number, while the field holds digits outside the range (the first digits of
    // a number on its way into it); an empty field holds none.
    BOOL HoldsNumberOutsideRange(int* value) const;
    // "<field> value is out of range." with the range, and the focus back in the field.
    void TellRange(int value);
    // The field's name: the label beside it, as the user reads it.
    CString FieldName() const;

    int m_nMaximum = 100;
    int m_nMinimum = 0;
    int m_nLastValid = 0;
};
