// A push button that the program draws: its own caption colour (the dialogs show some captions
// in red), face colour and disabled-caption colour, and a 3-D bevel of settable width. The dialog
// control must be an owner-drawn button.
#pragma once

#include "gui/afxwin.h"

class CColorButton : public CButton {
    DECLARE_DYNAMIC(CColorButton)
public:
    CColorButton();

    void SetTextColor(COLORREF color) { m_crText = color; }
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    COLORREF GetDisabledColor() const { return m_crDisabled; }
    int GetBevelWidth() const { return m_nBevel; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The bevel: |width| rings of one pixel from the rectangle's edge inwards, raised for a
    // positive width, sunken for a negative one.
    static void DrawFrame(CDC* pDC, CRect rect, int width);

protected:
    COLORREF m_crText;
    COLORREF m_crBackground;
    COLORREF m_crDisabled;
    int m_nBevel = 1;

private:
    void DrawCaption(CDC* pDC, const CRect& rect, const CString& caption, COLORREF color);
};
