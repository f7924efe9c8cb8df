/*
 * Paints an owner-drawn push button: a face fill, a bevel from DrawFrame and a centred caption,
 * plus a focus rectangle when the button has focus. While the button is focused and pressed, it
 * paints over that first pass with a single sunken ring. The colours start as the system button
 * colours and the bevel width starts at one ring.
 */
#include "ui/CColorButton.h"

IMPLEMENT_DYNAMIC(CColorButton, CButton)

namespace color_button_detail {

// The caption is read up to this many characters.
constexpr int kMaxCaption = 512;

// Selects a temporary one-pixel pen and puts the old one back, so the DC is left as it was found;
// the pen is destroyed on return.
void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(old);
}

} // namespace color_button_detail

using namespace color_button_detail;

CColorButton::CColorButton()
    : m_crText(GetSysColor(COLOR_BTNTEXT)), m_crBackground(GetSysColor(COLOR_BTNFACE)),
      m_crDisabled(GetSysColor(COLOR_GRAYTEXT))
{
}

void CColorButton::DrawFrame(CDC* pDC, CRect rect, int width)
{
    // A negative width means a sunken bevel of the same number of rings.
    int rings = width < 0 ? -width : width;
    for (int i = 0; i < rings; ++i) {
        COLORREF light = RGB(255, 255, 255);
        COLORREF shadow = RGB(128, 128, 128);
        if (rings > 1) {
            // The rings fade from the outside in.
            int lightLevel = 192 + 63 / (i + 1);
            int shadowLevel = 255 / (i + 2);
            light = PALETTERGB(lightLevel, lightLevel, lightLevel);
            shadow = PALETTERGB(shadowLevel, shadowLevel, shadowLevel);
        }
        // A sunken bevel swaps the shades, putting the shadow on the top and left edges.
        COLORREF topLeft = width > 0 ? light : shadow;
        COLORREF bottomRight = width > 0 ? shadow : light;
        // Only the innermost ring of a sunken bevel of two or more rings gets a near-black
        // bottom-right edge.
        if (width < -1 && i == rings - 1)
            bottomRight = RGB(1, 1, 1);
        Line(pDC, rect.left, rect.top, rect.right, rect.top, topLeft);
        Line(pDC, rect.left, rect.top, rect.left, rect.bottom, topLeft);
        // CRect's right and bottom edges are exclusive, so these lines sit one pixel inside them.
        // They start one pixel in so the corner keeps the top-left colour.
        Line(pDC, rect.left + 1, rect.bottom - 1, rect.right, rect.bottom - 1, bottomRight);
        Line(pDC, rect.right - 1, rect.top + 1, rect.right - 1, rect.bottom, bottomRight);
        // Each following ring is drawn one pixel further in.
        rect.DeflateRect(1, 1);
    }
}

void CColorButton::DrawCaption(CDC* pDC, const CRect& rect, const CString& caption, COLORREF color)
{
    COLORREF oldColor = pDC->SetTextColor(color);
    // Transparent mode lets the face fill show around the glyphs.
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    CRect r = rect;
    pDC->DrawText(caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldColor);
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    UINT state = lpDrawItemStruct->itemState;
    CRect rect(lpDrawItemStruct->rcItem);
    CRect focus = rect;
    // The focus rectangle sits 4 pixels inside the edge, clear of a bevel of up to 4 rings.
    focus.DeflateRect(4, 4);
    CString caption;
    GetWindowText(caption);
    caption = caption.CharLeft(kMaxCaption);

    // A disabled caption is drawn once, in its own colour (one over the other would leave the
    // first colour's edges showing).
    COLORREF captionColor = (state & ODS_DISABLED) && !(state & ODS_FOCUS) ? m_crDisabled : m_crText;
    // The order matters: the fill clears the old image, then the frame goes on, then the caption
    // is drawn over the face.
    pDC->FillSolidRect(&rect, m_crBackground);
    DrawFrame(pDC, rect, m_nBevel);
    DrawCaption(pDC, rect, caption, captionColor);
    if (state & ODS_FOCUS) {
        pDC->DrawFocusRect(&focus);
        if (state & ODS_SELECTED) {
            // Pressed: a single sunken ring.
            pDC->FillSolidRect(&rect, m_crBackground);
            DrawFrame(pDC, rect, -1);
            DrawCaption(pDC, rect, caption, m_crText);
            pDC->DrawFocusRect(&focus);
        }
    }
}
