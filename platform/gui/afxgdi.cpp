// GDI objects and the painter-backed device context used by owner drawing.
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "gui/afxgdi.h"
#include "gui/afxrestable.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

QColor AfxColorToQt(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF AfxColorFromQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

COLORREF GetSysColor(int index)
{
    QPalette pal = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW: return AfxColorFromQt(pal.color(QPalette::Base));
    case COLOR_WINDOWTEXT: return AfxColorFromQt(pal.color(QPalette::Text));
    case COLOR_HIGHLIGHT: return AfxColorFromQt(pal.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT: return AfxColorFromQt(pal.color(QPalette::HighlightedText));
    case COLOR_BTNFACE: return AfxColorFromQt(pal.color(QPalette::Button));
    case COLOR_BTNSHADOW: return AfxColorFromQt(pal.color(QPalette::Mid));
    case COLOR_BTNTEXT: return AfxColorFromQt(pal.color(QPalette::ButtonText));
    case COLOR_BTNHIGHLIGHT: return AfxColorFromQt(pal.color(QPalette::Light));
    case COLOR_3DDKSHADOW: return AfxColorFromQt(pal.color(QPalette::Shadow));
    case COLOR_3DLIGHT: return AfxColorFromQt(pal.color(QPalette::Midlight));
    case COLOR_GRAYTEXT: return AfxColorFromQt(pal.color(QPalette::Disabled, QPalette::Text));
    case COLOR_INFOTEXT: return AfxColorFromQt(pal.color(QPalette::ToolTipText));
    case COLOR_INFOBK: return AfxColorFromQt(pal.color(QPalette::ToolTipBase));
    default: return AfxColorFromQt(pal.color(QPalette::Window));
    }
}

HBRUSH GetSysColorBrush(int index)
{
    static CBrush brushes[32];
    if (index < 0 || index >= 32)
        index = COLOR_BTNFACE;
    brushes[index].CreateSolidBrush(GetSysColor(index));
    return (HBRUSH)brushes[index];
}

BOOL CGdiObject::DeleteObject()
{
    BOOL had = m_hObject != nullptr;
    m_hObject = nullptr;
    return had;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_nStyle = style;
    m_nWidth = width;
    m_color = color;
    m_hObject = this;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_color = color;
    m_bNull = FALSE;
    m_hObject = this;
    return TRUE;
}

CFont::CFont() { std::memset(&m_logFont, 0, sizeof(m_logFont)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lf)
{
    m_logFont = *lf;
    m_hObject = this;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT lf = {height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                  outPrecision, clipPrecision, quality, pitchAndFamily, {0}};
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR faceName, CDC*)
{
    QFont f(QString::fromUtf8(faceName ? faceName : ""));
    f.setPointSizeF(pointSizeTenths / 10.0);
    LOGFONT lf;
    FromQFont(f, lf);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* lf) const
{
    *lf = m_logFont;
    return (int)sizeof(LOGFONT);
}

QFont CFont::ToQFont() const
{
    QFont f(QString::fromLatin1(m_logFont.lfFaceName, (int)strnlen(m_logFont.lfFaceName, LF_FACESIZE)));
    if (m_logFont.lfHeight < 0) {
        f.setPixelSize(-m_logFont.lfHeight);
    } else if (m_logFont.lfHeight > 0) {
        // A cell height includes the internal leading: take the character height that fits.
        QFont probe = f;
        probe.setPixelSize(m_logFont.lfHeight);
        QFontMetrics fm(probe);
        int leading = fm.height() - fm.ascent() - fm.descent();
        f.setPixelSize(std::max(1, m_logFont.lfHeight - std::max(0, leading)));
    }
    if (m_logFont.lfWeight != FW_DONTCARE)
        f.setWeight(static_cast<QFont::Weight>(std::clamp((int)m_logFont.lfWeight, 100, 900)));   // the same scale
    f.setItalic(m_logFont.lfItalic != 0);
    f.setUnderline(m_logFont.lfUnderline != 0);
    f.setStrikeOut(m_logFont.lfStrikeOut != 0);
    if ((m_logFont.lfPitchAndFamily & 0xF0) == FF_ROMAN)
        f.setStyleHint(QFont::Serif);
    else if ((m_logFont.lfPitchAndFamily & 0xF0) == FF_MODERN)
        f.setStyleHint(QFont::Monospace);
    return f;
}

void CFont::FromQFont(const QFont& font, LOGFONT& lf)
{
    std::memset(&lf, 0, sizeof(lf));
    QFontInfo info(font);
    lf.lfHeight = -info.pixelSize();
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic();
    lf.lfUnderline = font.underline();
    lf.lfStrikeOut = font.strikeOut();
    lf.lfCharSet = DEFAULT_CHARSET;
    QByteArray face = font.family().toUtf8();
    std::strncpy(lf.lfFaceName, face.constData(), LF_FACESIZE - 1);
}

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    if (!AfxHasImage(nIDResource))
        return FALSE;
    SetPixmap(AfxLoadImage(nIDResource));
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height)
{
    QPixmap pm(std::max(1, width), std::max(1, height));
    pm.fill(Qt::white);
    SetPixmap(pm);
    return TRUE;
}

void CBitmap::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = std::make_unique<QPixmap>(pixmap);
    m_hObject = this;
}

BOOL CBitmap::DeleteObject()
{
    m_pixmap.reset();
    return CGdiObject::DeleteObject();
}

int CBitmap::GetBitmap(BITMAP* bm) const
{
    if (!m_pixmap)
        return 0;
    *bm = BITMAP{0, m_pixmap->width(), m_pixmap->height(), m_pixmap->width() * 4, 1, 32, nullptr};
    return (int)sizeof(BITMAP);
}

CSize CBitmap::GetBitmapDimension() const { return m_pixmap ? CSize(m_pixmap->width(), m_pixmap->height()) : CSize(); }

// ---- CDC

struct CDC::SavedState {
    COLORREF textColor;
    COLORREF bkColor;
    int bkMode;
    CFont* font;
    CPen* pen;
    CBrush* brush;
};

CDC::CDC() : m_saved(std::make_unique<std::vector<SavedState>>()) { m_hDC = reinterpret_cast<HDC>(this); }

CDC::CDC(QPainter* painter) : CDC() { AttachPainter(painter); }

CDC::~CDC() = default;

void CDC::AttachPainter(QPainter* painter)
{
    m_painter = painter;
    if (painter) {
        m_textColor = AfxColorFromQt(painter->pen().color());
        m_bkColor = AfxColorFromQt(painter->background().color());
    }
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_font;
    m_font = font;
    ApplyFont();
    return old;
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* old = m_pen;
    m_pen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_brush;
    m_brush = brush;
    return old;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    static CBrush white(RGB(255, 255, 255)), black(RGB(0, 0, 0)), gray(RGB(128, 128, 128)), light(RGB(192, 192, 192));
    static CBrush nullBrush;
    static CPen whitePen(PS_SOLID, 1, RGB(255, 255, 255)), blackPen(PS_SOLID, 1, 0), nullPen(PS_NULL, 0, 0);
    static CFont guiFont;
    nullBrush.m_bNull = TRUE;
    nullBrush.m_hObject = &nullBrush;
    switch (index) {
    case WHITE_BRUSH: return SelectObject(&white);
    case BLACK_BRUSH: return SelectObject(&black);
    case GRAY_BRUSH: return SelectObject(&gray);
    case LTGRAY_BRUSH: return SelectObject(&light);
    case NULL_BRUSH: return SelectObject(&nullBrush);
    case WHITE_PEN: return SelectObject(&whitePen);
    case BLACK_PEN: return SelectObject(&blackPen);
    case NULL_PEN: return SelectObject(&nullPen);
    default: {
        LOGFONT lf;
        CFont::FromQFont(QApplication::font(), lf);
        guiFont.CreateFontIndirect(&lf);
        return SelectObject(&guiFont);
    }
    }
}

int CDC::SaveDC()
{
    m_saved->push_back({m_textColor, m_bkColor, m_bkMode, m_font, m_pen, m_brush});
    if (m_painter)
        m_painter->save();
    return (int)m_saved->size();
}

BOOL CDC::RestoreDC(int saved)
{
    int target = saved < 0 ? (int)m_saved->size() + saved + 1 : saved;
    if (target < 1 || target > (int)m_saved->size())
        return FALSE;
    while ((int)m_saved->size() >= target) {
        SavedState s = m_saved->back();
        m_saved->pop_back();
        m_textColor = s.textColor;
        m_bkColor = s.bkColor;
        m_bkMode = s.bkMode;
        m_font = s.font;
        m_pen = s.pen;
        m_brush = s.brush;
        if (m_painter)
            m_painter->restore();
    }
    return TRUE;
}

int CDC::IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    if (m_painter)
        m_painter->setClipRect(QRect(l, t, r - l, b - t), m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    return 2;   // SIMPLEREGION
}

static QRect ToQRect(LPCRECT r) { return QRect(r->left, r->top, r->right - r->left, r->bottom - r->top); }

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (m_painter)
        m_painter->fillRect(ToQRect(rect), AfxColorToQt(color));
    m_bkColor = color;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (m_painter && brush && !brush->m_bNull)
        m_painter->fillRect(ToQRect(rect), AfxColorToQt(brush->m_color));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!m_painter || !brush || brush->m_bNull)
        return;
    QRect r = ToQRect(rect);
    QColor c = AfxColorToQt(brush->m_color);
    m_painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    m_painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    m_painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    m_painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!m_painter)
        return;
    QRect r = ToQRect(rect);
    m_painter->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), AfxColorToQt(topLeft));
    m_painter->fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), AfxColorToQt(topLeft));
    m_painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), AfxColorToQt(bottomRight));
    m_painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), AfxColorToQt(bottomRight));
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(ToQRect(rect).adjusted(0, 0, -1, -1));
    m_painter->restore();
}

void CDC::ApplyPen()
{
    if (!m_painter)
        return;
    if (m_pen && m_pen->m_nStyle == PS_NULL)
        m_painter->setPen(Qt::NoPen);
    else
        m_painter->setPen(QPen(AfxColorToQt(m_pen ? m_pen->m_color : 0), m_pen ? std::max(1, m_pen->m_nWidth) : 1,
                               m_pen && m_pen->m_nStyle == PS_DASH ? Qt::DashLine
                               : m_pen && m_pen->m_nStyle == PS_DOT ? Qt::DotLine : Qt::SolidLine));
}

void CDC::ApplyFont()
{
    if (m_painter && m_font)
        m_painter->setFont(m_font->ToQFont());
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    if (!m_painter)
        return FALSE;
    ApplyPen();
    m_painter->setBrush(m_brush && !m_brush->m_bNull ? QBrush(AfxColorToQt(m_brush->m_color)) : QBrush(Qt::white));
    if (m_brush && m_brush->m_bNull)
        m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(ToQRect(rect).adjusted(0, 0, -1, -1));
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    CRect rc(l, t, r, b);
    return Rectangle(&rc);
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old = m_current;
    m_current = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    if (m_painter) {
        ApplyPen();
        // GDI leaves out the end point.
        QLineF line(m_current.x, m_current.y, x, y);
        if (line.length() > 0)
            line.setLength(line.length() - 1);
        m_painter->drawLine(line);
    }
    m_current = CPoint(x, y);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (!m_painter)
        return FALSE;
    ApplyFont();
    QString t = QString::fromUtf8(text.GetString(), text.GetLength());
    QFontMetrics fm(m_painter->font());
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), AfxColorToQt(m_bkColor));
    m_painter->setPen(AfxColorToQt(m_textColor));
    m_painter->drawText(x, y + fm.ascent(), t);
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    QString t = QString::fromUtf8(text.GetString(), text.GetLength());
    QFont font = m_font ? m_font->ToQFont() : (m_painter ? m_painter->font() : QApplication::font());
    QFontMetrics fm(font);
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else
        flags |= Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_NOPREFIX)
        t.replace(QLatin1Char('&'), QLatin1String("&&"));
    flags |= Qt::TextShowMnemonic;
    QRect r = ToQRect(rect);
    if (format & DT_END_ELLIPSIS)
        t = fm.elidedText(t, Qt::ElideRight, r.width(), Qt::TextShowMnemonic);
    QRect bound = fm.boundingRect(r, flags, t);
    if (format & DT_CALCRECT) {
        rect->right = rect->left + bound.width();
        rect->bottom = rect->top + bound.height();
        return bound.height();
    }
    if (!m_painter)
        return bound.height();
    m_painter->save();
    m_painter->setFont(font);
    if (!(format & DT_NOCLIP))
        m_painter->setClipRect(r, Qt::IntersectClip);
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(bound, AfxColorToQt(m_bkColor));
    m_painter->setPen(AfxColorToQt(m_textColor));
    m_painter->drawText(r, flags, t);
    m_painter->restore();
    return bound.height();
}

CSize CDC::GetTextExtent(const CString& text) const
{
    QFont font = m_font ? m_font->ToQFont() : (m_painter ? m_painter->font() : QApplication::font());
    QFontMetrics fm(font);
    QString t = QString::fromUtf8(text.GetString(), text.GetLength());
    return CSize(fm.horizontalAdvance(t), fm.height());
}

BOOL CDC::DrawBitmap(const CBitmap* bitmap, int x, int y)
{
    if (!m_painter || !bitmap || !bitmap->GetPixmap())
        return FALSE;
    m_painter->drawPixmap(x, y, *bitmap->GetPixmap());
    return TRUE;
}
