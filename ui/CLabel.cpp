/*
 * Paints a static control with its own text colour, background brush and font by answering its
 * reflected WM_CTLCOLOR. Each font setter edits one LOGFONT field, rebuilds the font from it and
 * repaints.
 */
#include "ui/CLabel.h"

IMPLEMENT_DYNAMIC(CLabel, CStatic)

BEGIN_MESSAGE_MAP(CLabel, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CLabel::CLabel() : m_crText(GetSysColor(COLOR_WINDOWTEXT))
{
    m_brBackground.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    // Starts from the stock GUI font's LOGFONT, so each setter changes just one attribute of that
    // font.
    static_cast<CFont*>(CGdiObject::FromHandle(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&m_lf);
    m_font.CreateFontIndirect(&m_lf);
}

CLabel::~CLabel() = default;

CLabel& CLabel::SetText(const CString& text)
{
    SetWindowText(text);
    return *this;
}

CLabel& CLabel::SetTextColor(COLORREF color)
{
    m_crText = color;
    RedrawNow();
    return *this;
}

CLabel& CLabel::SetFontBold(BOOL bold)
{
    m_lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    ReconstructFont();
    RedrawNow();
    return *this;
}

CLabel& CLabel::SetFontItalic(BOOL italic)
{
    m_lf.lfItalic = (BYTE)(italic ? 1 : 0);
    ReconstructFont();
    RedrawNow();
    return *this;
}

CLabel& CLabel::SetFontUnderline(BOOL underline)
{
    m_lf.lfUnderline = (BYTE)(underline ? 1 : 0);
    ReconstructFont();
    RedrawNow();
    return *this;
}

CLabel& CLabel::SetFontSize(int size)
{
    // A negative height asks for the character height rather than the cell height, so 12 gives
    // letters 12 pixels tall.
    m_lf.lfHeight = -size;
    ReconstructFont();
    RedrawNow();
    return *this;
}

CLabel& CLabel::SetBkColor(COLORREF color)
{
    m_brBackground.DeleteObject();
    m_brBackground.CreateSolidBrush(color);
    return *this;
}

void CLabel::ReconstructFont()
{
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lf);
}

void CLabel::RedrawNow()
{
    // Before the window exists there is nothing to repaint; the new setting shows at the first
    // painting.
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

HBRUSH CLabel::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC) {
        pDC->SelectObject(&m_font);
        pDC->SetTextColor(m_crText);
        pDC->SetBkMode(TRANSPARENT);
    }
    // The background brush is returned for every control-colour code, but the font and text colour
    // are set only for CTLCOLOR_STATIC.
    return (HBRUSH)m_brBackground;
}
