#include "ui/CRangeEdit.h"

#include <QLabel>

#include <algorithm>
#include <climits>

#include "ui/CKiroDialog.h"

BEGIN_MESSAGE_MAP(CRangeEdit, CEdit)
    ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace range_edit_detail {

// The text as a number of decimal digits only; false for anything else, and for a number too
// large for an int.
bool ReadDigits(const CString& text, int& value)
{
    long long number = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        if (number > INT_MAX)
            return false;
    }
    value = (int)number;
    return true;
}

// Whether digits typed behind a number below the minimum can still bring it into the range: each
// one makes it at least ten times larger. A lone 0 takes none (its leading zero would go).
bool CanGrowIntoRange(int value, int minimum, int maximum)
{
    if (value <= 0)
        return false;
    for (long long low = value * 10LL, span = 10; low <= maximum; low *= 10, span *= 10)
        if (low + span - 1 >= minimum)
            return true;
    return false;
}

} // namespace range_edit_detail

using namespace range_edit_detail;

void CRangeEdit::SetRange(int minimum, int maximum, BOOL setValue)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    // A number the new range refuses cannot be the one a refused text goes back to: the field
    // would refuse it again, and again.
    if (m_nLastValid < minimum || m_nLastValid > maximum)
        m_nLastValid = -1;
    if (setValue)
        SetValue(minimum);
}

void CRangeEdit::SetValue(int value)
{
    if (value < m_nMinimum || value > m_nMaximum)
        return;
    m_nLastValid = value;
    CString text;
    text.Format("%d", value);
    SetWindowText(text);
}

// Runs on every change of the text, typed, pasted or set.
void CRangeEdit::OnUpdate()
{
    CString text;
    GetWindowText(text);
    if (text.GetLength() > 1) {
        // Leading zeros (and whatever else stands before the first significant digit) go; the
        // caret keeps its place among the digits that stay.
        int first = text.FindOneOf("123456789");
        if (first != 0) {
            int start = 0, end = 0;
            GetSel(start, end);
            CString digits = first > 0 ? text.Mid(first) : CString("0");
            SetWindowText(digits);   // the new text comes through here at once
            CString now;
            GetWindowText(now);
            if (now == digits) {
                int caret = first > 0 ? std::max(0, end - first) : 1;
                SetSel(caret, caret);
            }
            return;
        }
    }
    if (text.IsEmpty()) {
        m_nLastValid = -1;
        return;
    }
    int value = 0;
    if (ReadDigits(text, value)) {
        if (value >= m_nMinimum && value <= m_nMaximum) {
            m_nLastValid = value;
            return;
        }
        // The first digits of a valid number (9 on the way to 90 in 10..200) wait; the range is
        // held to them when the field is left.
        if (value < m_nMinimum && CanGrowIntoRange(value, m_nMinimum, m_nMaximum))
            return;
    }
    Refuse();
}

void CRangeEdit::Refuse()
{
    CString last;
    if (m_nLastValid >= 0)
        last.Format("%d", m_nLastValid);
    SetWindowText(last);
    SetSel(last.GetLength(), last.GetLength());
    MessageBeep((UINT)-1);
}

BOOL CRangeEdit::HoldsNumberOutsideRange(int* value) const
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return FALSE;
    *value = INT_MAX;
    return !ReadDigits(text, *value) || *value < m_nMinimum || *value > m_nMaximum;
}

CString CRangeEdit::FieldName() const
{
    CString name;
    CWnd* dialog = GetParent();
    for (CWnd* child = dialog ? dialog->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT)) {
        auto* label = qobject_cast<QLabel*>(child->GetWidget());
        if (!label || label->buddy() != GetWidget())
            continue;
        CString text;
        child->GetWindowText(text);
        for (int i = 0; i < text.GetLength(); ++i) {
            if (text[i] == '&' && i + 1 < text.GetLength())
                ++i;   // a mnemonic mark goes, a doubled one stands for itself
            name += text[i];
        }
        name.TrimRight(" :");
        break;
    }
    return name.IsEmpty() ? CString("Number") : name;
}

void CRangeEdit::TellRange(int value)
{
    DialogFieldTools().CheckFieldRange(GetParent(), GetDlgCtrlID(), value, FieldName(), m_nMinimum, m_nMaximum);
}

void CRangeEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    int value = 0;
    if (!HoldsNumberOutsideRange(&value) || !AfxLeaveCheckDue(this))
        return;
    // On its way to OK (a click, or OK chosen from the keyboard, which leaves the field for the
    // button first) the number would be dropped for the last valid one: the range is told and the
    // focus comes back instead, which keeps OK from running.
    if (pNewWnd && pNewWnd->GetDlgCtrlID() == IDOK)
        TellRange(value);
    else
        Refuse();
}
