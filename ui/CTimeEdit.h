// A time edit typed like a pocket calculator: digits come in from the right into fixed hour,
// minute and second cells ("hh:mm:ss" by default), Backspace takes the last one back, Delete
// clears the field. With the 12-hour clock, A and P (or the space bar) choose the half of the
// day. The time is a number of seconds.
#pragma once

#include "gui/afxwin.h"

class CTimeEdit : public CEdit {
public:
    CTimeEdit() = default;

    // Characters h, m and s are digit cells, '0' a cell that always shows 0, ':' a separator;
    // FALSE for a format with any other character. The time the field holds stays: read in the
    // old format, it shows in the new one as if set; one that could not be read stays no time,
    // shown as '#' cells.
    BOOL SetFormat(const CString& format);
    // Set after the format. A time longer than the format's cells shows with the digits it needs
    // ("120:00:00" in "hh:mm:ss"); one no cells can hold (negative, beyond all eight, or outside
    // the day on the 12-hour clock) shows '#' in every cell. Either way the user can see it does
    // not fit.
    void SetTime(float seconds);
    // Until the user types, the time set, exactly (a fraction of a second, a time too long for
    // the cells, seconds the format does not show). Then the time the cells show, or FALSE (and
    // 0) when the seconds or minutes are 60 or more under a larger unit, the hours exceed the
    // maximum, or digits stand beyond the format's cells.
    BOOL GetTime(float* seconds) const;
    // The dialogs pass 24 or 12 for a time of day by the clock setting (with 24 the hours end
    // at 23), more for a duration.
    void SetMaxHours(float hours) { m_fMaxHours = hours; }
    void Set12Hour(int on) { m_b12Hour = on; }
    // True until the user types, clears the field or changes the half of the day (again after
    // SetTime).
    int IsUntouched() const { return m_bUntouched; }

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnUpdate();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kCells = 8;

    // What a digit of a cell counts in seconds: the format's largest unit takes every cell from
    // its own first one up, so "mmm" counts minutes in hundreds where "hh:mm" counts hours.
    long long CellSeconds(int cell) const;
    int LargestDigit(int cell) const;
    BOOL BuildText();
    void UpdateText();
    void ClearCells();
    // After a key that changed the cells: the field shows them and gives back what they hold.
    void Touched();
    BOOL IsFull() const { return m_nFilled >= m_nTopCell; }

    CString m_strFormat = "hh:mm:ss";
    CString m_strText;
    CString m_strMask = "__:__:__";
    int m_nPlaceholder = '_';
    float m_fTime = 0;
    float m_fMaxHours = 999;
    // Lowest first: seconds units, seconds tens, minutes units, minutes tens, then the hours
    // from units to thousands; a format without hours goes on with minute hundreds instead.
    int m_cells[kCells] = {};
    // Cells below it hold typed digits.
    int m_nFilled = 0;
    int m_nCellCount = 6;
    // The lowest cell typed into: 0 with seconds, 1 with seconds in tens ("s0", whose units
    // cell always shows 0), 2 when the smallest unit is minutes, 4 with hours only.
    int m_nFirstCell = 0;
    // The lowest cell the format shows, and one above the highest.
    int m_nLowCell = 0;
    int m_nTopCell = 6;
    // The first cell of the format's largest unit: 4 for hours, 2 for minutes, 0 for seconds.
    int m_nTopUnitCell = 4;
    // The time shows as '#' cells: a time set that no cells hold, or a typed one that could not
    // be read when the format changed.
    int m_bNoFit = 0;
    int m_bUntouched = 1;
    int m_b12Hour = 0;
    int m_bPM = 0;
};
