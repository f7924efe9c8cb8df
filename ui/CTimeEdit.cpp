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
constexpr float kDay = 86400;
constexpr float kHour = 3600;
// A maximum of a day's hours on the 24-hour clock makes the field a time of day.
constexpr float kHoursPerDay = 24;
// The three characters of " AM" and " PM" behind the cells.
constexpr int kSuffixLength = 3;
// What a digit of the two seconds and the two minute cells counts, and the largest digit each
// takes under a larger unit.
constexpr long long kLowCellSeconds[] = {1, 10, 60, 600};
constexpr int kLowLargestDigit[] = {9, 5, 9, 5};
// What one of each unit counts, by the first cell of the unit (seconds 0, minutes 2, hours 4).
constexpr long long UnitSeconds(int unitCell) { return unitCell >= 4 ? 3600 : unitCell >= 2 ? 60 : 1; }
// A cell shown as '#' when no cells can hold the time.
constexpr char kNoFitCell = '#';

} // namespace time_edit_detail

using namespace time_edit_detail;

BOOL CTimeEdit::SetFormat(const CString& format)
{
    // The cells of one format mean other times in another ("mmm" counts minutes where
    // "hh:mm:ss" counts hours): the time is read as the old format shows it.
    float seconds = 0;
    const BOOL readable = GetTime(&seconds);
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
    const int lowest = format.Find('s') >= 0 ? 0 : format.Find('m') >= 0 ? 2 : 4;
    // Digits typed go in left of a seconds cell that always shows 0, as the mask shows them.
    m_nFirstCell = format.Find("s0") >= 0 ? 1 : lowest;
    m_nTopUnitCell = format.Find('h') >= 0 ? 4 : format.Find('m') >= 0 ? 2 : 0;
    m_nLowCell = lowest;
    m_nTopCell = std::min(kCells, lowest + m_nCellCount);
    if (readable) {
        SetTime(seconds);
    } else {
        // What could not be read stays no time: no digits of it are left to take back one by
        // one, and keys start the field afresh.
        ClearCells();
        m_bNoFit = 1;
        UpdateText();
    }
    return TRUE;
}

long long CTimeEdit::CellSeconds(int cell) const
{
    if (cell < m_nTopUnitCell)
        return kLowCellSeconds[cell];
    long long seconds = UnitSeconds(m_nTopUnitCell);
    for (int c = m_nTopUnitCell; c < cell; ++c)
        seconds *= 10;
    return seconds;
}

int CTimeEdit::LargestDigit(int cell) const { return cell < m_nTopUnitCell ? kLowLargestDigit[cell] : 9; }

void CTimeEdit::SetTime(float seconds)
{
    m_fTime = seconds;
    m_bUntouched = 1;
    ClearCells();
    float t = seconds;
    // A clock shows a time of the day, a duration whatever its cells can hold; the time stays
    // what it is and is only shown as not fitting.
    m_bNoFit = !(t >= 0) || t >= (float)CellSeconds(kCells) || (m_b12Hour && t >= kDay);
    if (m_bNoFit) {
        UpdateText();
        return;
    }
    if (m_b12Hour) {
        m_bPM = t >= kHalfDay;
        if (m_bPM && t >= kHalfDay + kHour)
            t -= kHalfDay;
        else if (!m_bPM && t < kHour)
            t += kHalfDay;   // noon and midnight show as 12
    }
    long long rest = (long long)std::floor(t);
    for (int c = kCells - 1; c >= 0; --c) {
        const long long weight = CellSeconds(c);
        m_cells[c] = (int)(rest / weight);
        rest -= m_cells[c] * weight;
        if (m_cells[c] != 0)
            m_nFilled = std::max(m_nFilled, c + 1);
    }
    // A clock time shows all its cells ("01:00:00 PM"); a duration keeps the calculator's look.
    if (m_b12Hour)
        m_nFilled = m_nTopCell;
    UpdateText();
}

BOOL CTimeEdit::GetTime(float* seconds) const
{
    if (m_bUntouched) {
        *seconds = m_fTime;
        return TRUE;
    }
    *seconds = 0;
    if (m_nFilled > m_nTopCell || m_bNoFit)
        return FALSE;
    // Seconds the format does not show went with the time set: what is read is what is shown.
    long long value = 0;
    for (int c = m_nFirstCell; c < kCells; ++c) {
        if (m_cells[c] > LargestDigit(c))
            return FALSE;
        value += m_cells[c] * CellSeconds(c);
    }
    const float hours = std::floor((float)value / kHour);
    // A time of day ends at 23:59; on the 12-hour clock 12 is noon or midnight.
    const bool timeOfDay = !m_b12Hour && m_fMaxHours == kHoursPerDay;
    if (timeOfDay ? hours >= m_fMaxHours : hours > m_fMaxHours)
        return FALSE;
    float time = (float)value;
    if (m_b12Hour) {
        if (m_bPM && time < kHalfDay)
            time += kHalfDay;
        else if (!m_bPM && time >= kHalfDay)
            time -= kHalfDay;
    }
    *seconds = time;
    return TRUE;
}

BOOL CTimeEdit::BuildText()
{
    if (m_bNoFit) {
        m_strText = m_strFormat;
        for (int i = 0; i < m_strText.GetLength(); ++i)
            if (m_strText[i] != ':')
                m_strText.SetAt(i, kNoFitCell);
        return TRUE;
    }
    if (m_nFilled == 0) {
        m_strText = m_strMask;
        return TRUE;
    }
    // A time the program set shows all its cells ("00:06:00"); the calculator's placeholders
    // stand for the cells the user has not typed yet, and for no time at all.
    bool zeros = false;
    for (int c = m_nLowCell; c < kCells && m_bUntouched; ++c)
        zeros = zeros || m_cells[c] != 0;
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
        const bool fixedZero = c == 's' && run < length && m_strFormat[run] == '0';
        const int unit = c == 'h' ? 4 : c == 'm' ? 2 : c == 's' ? 0 : -1;
        if (unit < 0)
            return FALSE;
        // The largest unit shows as many digits as its run, more when the time needs them;
        // the others their two cells.
        int digits = 2;
        if (unit == m_nTopUnitCell)
            digits = std::min(kCells - unit, std::max(run - i + (fixedZero ? 1 : 0), m_nFilled - unit));
        for (int d = unit + digits - 1; d > unit; --d)
            text += cell(d);
        text += fixedZero ? '0' : cell(unit);
        i = fixedZero ? run + 1 : run;
    }
    m_strText = text;
    if (m_b12Hour)
        m_strText += m_bPM ? " PM" : " AM";
    return TRUE;
}

void CTimeEdit::UpdateText()
{
    BuildText();
    SetWindowText(m_strText);
    int caret = m_strText.GetLength();
    if (m_b12Hour && !m_bNoFit && m_nFilled != 0)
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
    if (nChar == VK_BACK && m_bNoFit) {
        // '#' cells hold no digits to take back one by one: the time goes as a whole.
        ClearCells();
        Touched();
        return;
    }
    if (nChar == VK_BACK && m_nFilled > m_nFirstCell) {
        for (int i = m_nFirstCell; i < kCells - 1; ++i)
            m_cells[i] = m_cells[i + 1];
        m_cells[kCells - 1] = 0;
        --m_nFilled;
        Touched();
        return;
    }
    static const char kAccepted[] = "0123456789AaPp ";
    if (nChar == 0 || nChar >= 0x80 || !std::strchr(kAccepted, (int)nChar)) {
        MessageBeep((UINT)-1);
        return;
    }
    if (nChar < '0' || nChar > '9') {
        // No half of the day to choose on the 24-hour clock or for a time outside the day.
        if (!m_b12Hour || m_bNoFit) {
            MessageBeep((UINT)-1);
            return;
        }
        const int pm = nChar == ' ' ? !m_bPM : nChar == 'P' || nChar == 'p';
        if (pm != m_bPM) {
            m_bPM = pm;
            m_bUntouched = 0;
        }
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
        if (wholeField)
            Touched();
        return;
    }
    for (int i = kCells - 1; i > m_nFirstCell; --i)
        m_cells[i] = m_cells[i - 1];
    m_cells[m_nFirstCell] = (int)(nChar - '0');
    ++m_nFilled;
    Touched();
}

void CTimeEdit::Touched()
{
    m_bUntouched = 0;
    m_bNoFit = 0;
    UpdateText();
}

void CTimeEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_DELETE:
        ClearCells();
        Touched();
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
