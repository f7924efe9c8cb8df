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
    // FALSE for a format with any other character.
    BOOL SetFormat(const CString& format);
    // Set after the format. A negative time becomes 0 and one too long for the format's cells
    // the longest they show (99:59:59 in "hh:mm:ss"): the field never shows another time than
    // it gives back.
    void SetTime(float seconds);
    // FALSE (and 0) when the seconds or minutes are 60 or more, or the hours exceed the maximum.
    BOOL GetTime(float* seconds) const;
    // The dialogs pass 24 or 12 for a time of day by the clock setting (with 24 the hours end
    // at 23), more for a duration.
    void SetMaxHours(float hours) { m_fMaxHours = hours; }
    void Set12Hour(int on) { m_b12Hour = on; }
    // True until the user types or clears the field (again after SetTime).
    int IsUntouched() const { return m_bUntouched; }

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnUpdate();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kCells = 8;

    float HeldToCells(float seconds) const;
    BOOL BuildText();
    void UpdateText();
    void ClearCells();
    BOOL IsFull() const { return m_nFilled >= m_nFirstCell + m_nCellCount; }

    CString m_strFormat = "hh:mm:ss";
    CString m_strText;
    CString m_strMask = "__:__:__";
    int m_nPlaceholder = '_';
    float m_fTime = 0;
    float m_fMaxHours = 999;
    // Lowest first: seconds units, seconds tens, minutes units, minutes tens, then the hours
    // from units to thousands.
    int m_cells[kCells] = {};
    // Cells below it hold typed digits.
    int m_nFilled = 0;
    int m_nCellCount = 6;
    // 0 with seconds, 2 when the smallest unit is minutes, 4 with hours only.
    int m_nFirstCell = 0;
    int m_bUntouched = 1;
    int m_b12Hour = 0;
    int m_bPM = 0;
};
