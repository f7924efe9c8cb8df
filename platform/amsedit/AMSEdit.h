// The numeric edit of the masked/numeric edit kit that the program's entry fields use: an edit that
// only ever holds a decimal number with at most a given count of whole digits (up to 9) and of
// decimals (0 to 5), with an optional minus sign. A decimal comma is taken as the point. What is
// typed that would not fit is refused with a beep; a pasted text that does not fit gives the last
// number back.
#pragma once

#include "gui/afxwin.h"

class CAMSNumericEdit : public CEdit {
    DECLARE_DYNAMIC(CAMSNumericEdit)
public:
    // Behaviour flags (ModifyFlags).
    enum : UINT {
        // A digit typed when the whole digits are full goes behind a decimal point put in for it.
        AddDecimalAfterMaxWholeDigits = 0x2000,
        // A value set by the program shows all its decimals ("12.50", not "12.5").
        PadWithZerosWhenSet = 0x4000,
        // Leaving the field fills its decimals up with zeros.
        PadWithZerosWhenLeft = 0x8000,
    };
    static constexpr int kMaxWholeDigits = 9;
    static constexpr int kMaxDecimalPlaces = 5;

    explicit CAMSNumericEdit(int maxWholeDigits = kMaxWholeDigits, int maxDecimalPlaces = 4);

    // Counts are kept within 1..9 and 0..5; the text shown is not changed.
    void SetMaxWholeDigits(int digits);
    int GetMaxWholeDigits() const { return m_nMaxWholeDigits; }
    void SetMaxDecimalPlaces(int places);
    int GetMaxDecimalPlaces() const { return m_nMaxDecimalPlaces; }
    void AllowNegative(BOOL allow = TRUE) { m_bNegativeAllowed = allow; }
    BOOL IsNegativeAllowed() const { return m_bNegativeAllowed; }
    UINT GetFlags() const { return m_nFlags; }
    void ModifyFlags(UINT add, UINT remove);

    // The value rounded to the decimals the field has; a value that is no number empties it.
    void SetDouble(double value);
    // The number shown; an empty field (or a lone sign or point) is 0.
    double GetDouble() const;
    // A number as text ("12,5" reads as 12.5): FALSE and nothing changes when the field cannot
    // hold it.
    BOOL SetText(LPCTSTR text);
    CString GetText() const;
    // Whether the text could stand in the field as it is set up (partial numbers included:
    // "", "-", "12." are on their way to a number).
    BOOL IsValidText(const CString& text) const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnUpdate();
    DECLARE_MESSAGE_MAP()

private:
    // Shows a text the program chose; the change is not checked again.
    void ShowText(const CString& text);
    // The text with its decimals filled up with zeros (and a 0 before a bare point).
    CString Padded(const CString& text) const;

    int m_nMaxWholeDigits;
    int m_nMaxDecimalPlaces;
    BOOL m_bNegativeAllowed = TRUE;
    UINT m_nFlags = 0;
    CString m_strLastValid;
    BOOL m_bShowing = FALSE;
};

// Data exchange with a numeric edit attached to the control (DDX_Control first): loading sets the
// value, saving reads it. A range check follows with DDV_MinMaxDouble / DDV_MinMaxFloat.
void DDX_AMSNumeric(CDataExchange* pDX, int nIDC, double& value);
void DDX_AMSNumeric(CDataExchange* pDX, int nIDC, float& value);
