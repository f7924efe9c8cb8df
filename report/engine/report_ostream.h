// The output file of one report run: a text file stream (every line end is CR LF) that also
// counts the lines of the current page and the page breaks, and keeps the alignment block that
// the HTML writer last opened. A parent report and the sub-reports that borrow its stream share
// all three; every file starts on page 0, line 0, aligned left with no block open.
#pragma once

#include "afx/afx_stream.h"

class report_ostream : public afx_ofstream {
public:
    report_ostream() = default;

    WORD GetLineCount() const { return m_wLineCount; }
    void SetLineCount(WORD lines) { m_wLineCount = lines; }
    void AddLines(int lines) { m_wLineCount = (WORD)(m_wLineCount + lines); }
    // The number of page breaks so far.
    WORD GetPageNumber() const { return m_wPageNumber; }
    void NextPage() { ++m_wPageNumber; }

    // The alignment (0 left, 1 centre, 2 right) of the last aligned HTML line, and whether its
    // block is still open.
    int GetAlignment() const { return m_nAlignment; }
    BOOL IsAlignmentBlockOpen() const { return m_bBlockOpen; }
    void SetAlignment(int alignment, BOOL blockOpen)
    {
        m_nAlignment = alignment;
        m_bBlockOpen = blockOpen;
    }

private:
    WORD m_wLineCount = 0;
    WORD m_wPageNumber = 0;
    int m_nAlignment = 0;
    BOOL m_bBlockOpen = FALSE;
};
