#include "ui/CTimeEdit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

BEGIN_MESSAGE_MAP(CTimeEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_CONTROL_REFLECT_EX(EN_UPDATE, OnUpdate)
END_MESSAGE_MAP()

namespace time_edit_detail {

constexpr float kHalfDay = 43200;
constexpr float kHour = 3600;
// A maximum of a day's hours on the 24-hour clock makes the field a time of day.
constexpr float kHoursPerDay = 24;
// The three characters of " AM" and " PM" behind the cells.
constexpr int kSuffixLength = 3;
// What a digit of each cell counts in seconds, lowest cell first, and the largest digit each
// takes; the last weight is that of a cell above the eight.
constexpr int kCellSeconds[] = {1, 10, 60, 600, 3600, 36000, 360000, 3600000, 36000000};
constexpr int kLargestDigit[] = {9, 5, 9, 5, 9, 9, 9, 9};

} // namespace time_edit_detail

using namespace time_edit_detail;

BOOL CTimeEdit::SetFormat(const CString& format)
{
    m_strFormat = format;
    m_strMask.Empty();
    m_nCellCount = 0;
    for (int i = 0; i < format.GetLength(); ++i) {
        char c = format[i];
        if (c == '0') {
            m_strMask += '0';
            ++m_nCellCount;
        } else if (c == ':') {
            m_strMask += ':';
        } else if (c == 'h' || c == 'm' || c == 's') {
            m_strMask += (char)m_nPlaceholder;
            ++m_nCellCount;
        } else {
            return FALSE;
        }
    }
    m_nFirstCell = format.Find('s') >= 0 ? 0 : format.Find('m') >= 0 ? 2 : 4;
    m_nFilled = m_nFirstCell;
    return TRUE;
}

// A time the shown cells cannot hold (hours above them, a negative time) would show as another
// number: it becomes the nearest one they can. Seconds below the cells a format shows stay.
float CTimeEdit::HeldToCells(float seconds) const
{
    if (!(seconds > 0))
        return 0;
    const int top = std::min(kCells, m_nFirstCell + m_nCellCount);
    if (seconds < (float)kCellSeconds[top])
        return seconds;
    int largest = 0;
    for (int c = m_nFirstCell; c < top; ++c)
        largest += kLargestDigit[c] * kCellSeconds[c];
    return (float)largest;
}

void CTimeEdit::SetTime(float seconds)
{
    seconds = HeldToCells(seconds);
    m_fTime = seconds;
    float t = seconds;
    if (m_b12Hour) {
        m_bPM = t >= kHalfDay;
        if (m_bPM && t >= kHalfDay + kHour)
            t -= kHalfDay;
        else if (!m_bPM && t < kHour)
            t += kHalfDay;   // noon and midnight show as 12
    }
    int hours = (int)std::floor(t / kHour);
    int minutes = (int)std::floor((t - kHour * (float)hours) / 60);
    int secs = (int)(t - kHour * (float)hours - 60 * (float)minutes);
    const int values[kCells] = {secs % 10, secs / 10 % 10, minutes % 10, minutes / 10 % 10,
                                hours % 10, hours / 10 % 10, hours / 100 % 10, hours / 1000 % 10};
    m_nFilled = m_nFirstCell;
    for (int i = 0; i < kCells; ++i) {
        m_cells[i] = values[i];
        if (values[i] != 0)
            m_nFilled = std::max(m_nFilled, i + 1);
    }
    // A clock time shows all its cells ("01:00:00 PM"); a duration keeps the calculator's look.
    if (m_b12Hour)
        m_nFilled = m_nFirstCell + m_nCellCount;
    m_bUntouched = 1;
    UpdateText();
}

BOOL CTimeEdit::GetTime(float* seconds) const
{
    *seconds = 0;
    if (m_cells[1] > 5 || m_cells[3] >= 6)
        return FALSE;
    int hours = m_cells[7] * 1000 + m_cells[6] * 100 + m_cells[5] * 10 + m_cells[4];
    // A time of day ends at 23:59; on the 12-hour clock 12 is noon or midnight.
    const bool timeOfDay = !m_b12Hour && m_fMaxHours == kHoursPerDay;
    if (timeOfDay ? (float)hours >= m_fMaxHours : (float)hours > m_fMaxHours)
        return FALSE;
    float value = kHour * (float)hours + (float)(600 * m_cells[3] + 60 * m_cells[2] + 10 * m_cells[1] + m_cells[0]);
    if (m_b12Hour) {
        if (m_bPM && value < kHalfDay)
            value += kHalfDay;
        else if (!m_bPM && value >= kHalfDay)
            value -= kHalfDay;
    }
    *seconds = value;
    return TRUE;
}

BOOL CTimeEdit::BuildText()
{
    if (m_nFilled == 0) {
        m_strText = m_strMask;
        return TRUE;
    }
    // A time the program set shows all its cells ("00:06:00"); the calculator's placeholders
    // stand for the cells the user has not typed yet, and for no time at all.
    const bool zeros = m_bUntouched && m_nFilled > m_nFirstCell;
    auto cell = [this, zeros](int c) {
        return c < m_nFilled ? (char)('0' + m_cells[c]) : zeros ? '0' : (char)m_nPlaceholder;
    };
    CString text;
    const int length = m_strFormat.GetLength();
    for (int i = 0; i < length;) {
        char c = m_strFormat[i];
        if (c == ':') {
            text += ':';
            ++i;
            continue;
        }
        int run = i;
        while (run < length && m_strFormat[run] == c)
            ++run;
        bool fixedZero = run < length && m_strFormat[run] == '0';
        switch (c) {
        case 'h':
            for (int h = 7; h >= 4; --h)
                text += cell(h);
            break;
        case 'm':
            text += cell(3);
            text += cell(2);
            break;
        case 's':
            text += cell(1);
            text += fixedZero ? '0' : cell(0);
            break;
        default:
            return FALSE;
        }
        i = fixedZero ? run + 1 : run;
    }
    // The rightmost cells, as many as the format has, with the separators among them.
    int cells = 0;
    int from = text.GetLength();
    while (from > 0 && cells < m_nCellCount) {
        if (text[--from] != ':')
            ++cells;
    }
    m_strText = text.Mid(from);
    if (m_b12Hour)
        m_strText += m_bPM ? " PM" : " AM";
    return TRUE;
}

void CTimeEdit::UpdateText()
{
    BuildText();
    SetWindowText(m_strText);
    int caret = m_strText.GetLength();
    if (m_b12Hour && m_nFilled != 0)
        caret -= kSuffixLength;
    SetSel(caret, caret);
}

void CTimeEdit::ClearCells()
{
    std::memset(m_cells, 0, sizeof(m_cells));
    m_nFilled = m_nFirstCell;
}

void CTimeEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == VK_BACK && m_nFilled > m_nFirstCell) {
        for (int i = m_nFirstCell; i < kCells - 1; ++i)
            m_cells[i] = m_cells[i + 1];
        m_cells[kCells - 1] = 0;
        --m_nFilled;
        m_bUntouched = 0;
        UpdateText();
        return;
    }
    static const char kAccepted[] = "0123456789AaPp ";
    if (nChar == 0 || nChar >= 0x80 || !std::strchr(kAccepted, (int)nChar)) {
        MessageBeep((UINT)-1);
        return;
    }
    if (nChar < '0' || nChar > '9') {
        if (!m_b12Hour) {
            MessageBeep((UINT)-1);
            return;
        }
        if (nChar == ' ')
            m_bPM = !m_bPM;
        else
            m_bPM = nChar == 'P' || nChar == 'p';
        UpdateText();
        return;
    }
    int start = 0, end = 0;
    GetSel(start, end);
    bool wholeField = start == 0 && end >= m_strFormat.GetLength();
    if (IsFull() && !wholeField) {
        MessageBeep((UINT)-1);
        return;
    }
    if (wholeField)
        ClearCells();
    // Like a calculator, no leading zero.
    if (nChar == '0' && m_nFilled == m_nFirstCell) {
        if (wholeField) {
            m_bUntouched = 0;
            UpdateText();
        }
        return;
    }
    for (int i = kCells - 1; i > m_nFirstCell; --i)
        m_cells[i] = m_cells[i - 1];
    m_cells[m_nFirstCell] = (int)(nChar - '0');
    ++m_nFilled;
    m_bUntouched = 0;
    UpdateText();
}

void CTimeEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_DELETE:
        ClearCells();
        m_bUntouched = 0;
        UpdateText();
        return;
    case VK_INSERT: case VK_HOME: case VK_END: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
        return;   // the caret stays behind the last cell
    default:
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

// Only the cells' text may stand in the field: a paste, a drop or a cut is refused like a
// character outside the accepted ones.
BOOL CTimeEdit::OnUpdate()
{
    CString text;
    GetWindowText(text);
    if (text != m_strText) {
        MessageBeep((UINT)-1);
        UpdateText();
    }
    return FALSE;
}
