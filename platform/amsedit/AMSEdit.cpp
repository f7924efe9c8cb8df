/*
 * Implements the numeric edit by running every change of its text through IsValidText. A typed key
 * goes through OnChar, which builds the text the key would produce and refuses it with a beep
 * unless it fits. Any other change, such as a paste or a control key, reaches OnUpdate, which
 * cleans the text up or brings back m_strLastValid. Program writes (SetDouble, SetText, padding)
 * go through ShowText, which records the text as the last valid one and sets m_bShowing so that
 * OnUpdate lets the resulting change pass. DDX_AMSNumeric connects the field to dialog data
 * exchange.
 */
#include "amsedit/AMSEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CAMSNumericEdit, CEdit)

BEGIN_MESSAGE_MAP(CAMSNumericEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT_EX(EN_UPDATE, OnUpdate)
END_MESSAGE_MAP()

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The refusal of a key or a paste.
void Refuse() { MessageBeep((UINT)-1); }

}   // namespace

CAMSNumericEdit::CAMSNumericEdit(int maxWholeDigits, int maxDecimalPlaces)
{
    // The setters clamp the constructor arguments as well, so CAMSNumericEdit(12, 7) ends up with
    // 9 whole digits and 5 decimals.
    SetMaxWholeDigits(maxWholeDigits);
    SetMaxDecimalPlaces(maxDecimalPlaces);
}

void CAMSNumericEdit::SetMaxWholeDigits(int digits) { m_nMaxWholeDigits = std::clamp(digits, 1, kMaxWholeDigits); }

void CAMSNumericEdit::SetMaxDecimalPlaces(int places) { m_nMaxDecimalPlaces = std::clamp(places, 0, kMaxDecimalPlaces); }

// remove is applied before add, so a flag named in both ends up set.
void CAMSNumericEdit::ModifyFlags(UINT add, UINT remove) { m_nFlags = (m_nFlags & ~remove) | add; }

// Scans an optional sign, the whole digits, then an optional point with its decimals, and accepts
// only when nothing is left. With 3 whole digits and 2 decimals: "-12.5" passes, "1234" fails on
// the count, "1.234" fails on the decimals, and "12a" fails because the scan stops before the end.
// "" and "." both pass because zero digits is within every limit.
BOOL CAMSNumericEdit::IsValidText(const CString& text) const
{
    int n = text.GetLength();
    int i = 0;
    if (i < n && text[i] == '-') {
        if (!m_bNegativeAllowed)
            return FALSE;
        ++i;
    }
    int whole = 0;
    for (; i < n && IsDigit(text[i]); ++i)
        ++whole;
    if (whole > m_nMaxWholeDigits)
        return FALSE;
    if (i < n && text[i] == '.') {
        // A point is refused outright when the field has no decimals, even with nothing after it.
        if (m_nMaxDecimalPlaces == 0)
            return FALSE;
        int decimals = 0;
        for (++i; i < n && IsDigit(text[i]); ++i)
            ++decimals;
        if (decimals > m_nMaxDecimalPlaces)
            return FALSE;
    }
    return i == n;
}

CString CAMSNumericEdit::Padded(const CString& text) const
{
    bool negative = !text.IsEmpty() && text[0] == '-';
    CString digits = negative ? text.Mid(1) : text;
    if (digits.IsEmpty())
        return text;   // nothing typed, or a lone sign
    int point = digits.Find('.');
    CString whole = point < 0 ? digits : digits.Left(point);
    CString decimals = point < 0 ? CString() : digits.Mid(point + 1);
    CString result(negative ? "-" : "");
    result += whole.IsEmpty() ? CString('0') : whole;
    if (m_nMaxDecimalPlaces > 0) {
        while (decimals.GetLength() < m_nMaxDecimalPlaces)
            decimals += '0';
        result += "." + decimals;
    }
    return result;
}

void CAMSNumericEdit::ShowText(const CString& text)
{
    m_strLastValid = text;
    // The flag must be set before SetWindowText, because the update notification that call raises
    // arrives while it runs.
    m_bShowing = TRUE;
    SetWindowText(text);
    m_bShowing = FALSE;
}

void CAMSNumericEdit::SetDouble(double value)
{
    if (!std::isfinite(value)) {
        ShowText("");
        return;
    }
    CString text;
    // Rounds to the field's decimals: with 2 places 3.14159 gives "3.14", and -0.001 gives
    // "-0.00", whose sign is then dropped.
    text.Format("%.*f", m_nMaxDecimalPlaces, value);
    if (text[0] == '-' && std::strtod(text, nullptr) == 0.0)
        text = text.Mid(1);   // a negative value that rounds to zero
    // Trimming happens only when there are decimals, so the point protects whole-part zeros:
    // "100.00" becomes "100." and then "100", and "0.00" becomes "0". With no decimals, "100" is
    // left alone.
    if (m_nMaxDecimalPlaces > 0 && !(m_nFlags & PadWithZerosWhenSet)) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    ShowText(text);
}

double CAMSNumericEdit::GetDouble() const
{
    CString text = GetText();
    // strtod returns 0 for partial texts such as "-" or ".".
    return text.IsEmpty() ? 0.0 : std::strtod(text, nullptr);
}

BOOL CAMSNumericEdit::SetText(LPCTSTR text)
{
    // Surrounding blanks are removed and a comma becomes the point before the check, so " 12,5 "
    // is stored as "12.5".
    CString number(text);
    number.Trim();
    number.Replace(',', '.');
    if (!IsValidText(number))
        return FALSE;
    ShowText((m_nFlags & PadWithZerosWhenSet) ? Padded(number) : number);
    return TRUE;
}

CString CAMSNumericEdit::GetText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CAMSNumericEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Control keys (Backspace, copy, paste ...) do what they do; OnUpdate checks the result.
    if (nChar < 0x20) {
        Default();
        return;
    }
    char typed = nChar == ',' ? '.' : (char)nChar;
    if (nChar >= 0x80 || !(IsDigit(typed) || typed == '.' || typed == '-')) {
        Refuse();
        return;
    }
    CString text = GetText();
    int start = 0, end = 0;
    GetSel(start, end);
    CString insert(typed);
    // The text as it would be after the key replaces the selection. For example, "12" with the
    // caret at 0 and '-' typed gives "-12".
    CString result = text.Left(start) + insert + text.Mid(end);
    // Holds only when the key fails, there is no point yet, and the caret sits at the end with
    // nothing selected. With 3 whole digits, 2 decimals and the flag set, typing '4' after "123"
    // inserts ".4" and gives "123.4".
    bool wholeFull = !IsValidText(result) && text.Find('.') < 0 && start == end && end == text.GetLength();
    if (IsDigit(typed) && wholeFull && (m_nFlags & AddDecimalAfterMaxWholeDigits) && m_nMaxDecimalPlaces > 0) {
        insert = CString(".") + typed;
        result = text + insert;
    }
    if (!IsValidText(result)) {
        Refuse();
        return;
    }
    // TRUE lets the user undo the insertion.
    ReplaceSel(insert, TRUE);
}

void CAMSNumericEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    if (m_nFlags & PadWithZerosWhenLeft) {
        CString text = GetText();
        CString padded = Padded(text);
        // A text that no longer fits keeps its form. For example, "1234" after the whole digits
        // were cut to 3 would pad to "1234.00" and is not shown.
        if (padded != text && IsValidText(padded))
            ShowText(padded);
    }
}

// Every change of the text comes here: one that the field cannot hold (a paste, a drop) gives
// the last number back. The parent hears of the change as well.
BOOL CAMSNumericEdit::OnUpdate()
{
    // The change came from ShowText, which has already recorded it.
    if (m_bShowing)
        return FALSE;
    CString text = GetText();
    if (IsValidText(text)) {
        m_strLastValid = text;
        return FALSE;
    }
    // A second try with blanks trimmed and a comma taken as the point turns a pasted " 12,5 " into
    // "12.5".
    CString number = text;
    number.Trim();
    number.Replace(',', '.');
    if (IsValidText(number)) {
        ShowText(number);
    } else {
        ShowText(m_strLastValid);
        Refuse();
    }
    return FALSE;
}

// ---- data exchange

void DDX_AMSNumeric(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    // FromHandlePermanent finds only a window object that is already attached, and the cast gives
    // null when the control is attached as some other class. In that case the value is exchanged
    // as plain text.
    auto* edit = dynamic_cast<CAMSNumericEdit*>(CWnd::FromHandlePermanent(hWnd));
    ASSERT(edit != nullptr);   // the dialog attaches the numeric edit with DDX_Control first
    if (!edit) {
        DDX_Text(pDX, nIDC, value);
        return;
    }
    if (pDX->m_bSaveAndValidate)
        value = edit->GetDouble();
    else
        edit->SetDouble(value);
}

void DDX_AMSNumeric(CDataExchange* pDX, int nIDC, float& value)
{
    // Goes through the double overload. The float is written back only when saving, and the
    // narrowing drops digits beyond float precision.
    double number = value;
    DDX_AMSNumeric(pDX, nIDC, number);
    if (pDX->m_bSaveAndValidate)
        value = (float)number;
}
