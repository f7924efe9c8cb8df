// A static text with its own text colour, background and font (bold, italic, underlined, size),
// for status lines, hints and highlighted values. Every setter returns the label, so calls chain:
//     m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
#pragma once

#include "gui/afxwin.h"

class CLabel : public CStatic {
    DECLARE_DYNAMIC(CLabel)
public:
    CLabel();
    ~CLabel() override;

    CLabel& SetText(const CString& text);
    // These redraw at once.
    CLabel& SetTextColor(COLORREF color);
    CLabel& SetFontBold(BOOL bold);
    CLabel& SetFontItalic(BOOL italic);
    CLabel& SetFontUnderline(BOOL underline);
    // The character height in pixels.
    CLabel& SetFontSize(int size);
    // Takes effect at the next painting: set it before the label shows, or redraw.
    CLabel& SetBkColor(COLORREF color);

    // The label's colours and font for its painting (reflected WM_CTLCOLOR).
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ReconstructFont();
    void RedrawNow();

    COLORREF m_crText;
    CBrush m_brBackground;
    LOGFONT m_lf = {};
    CFont m_font;
};
