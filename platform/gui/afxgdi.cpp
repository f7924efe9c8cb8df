// GDI objects and the device context on QPainter. The DC maps logical coordinates to device
// pixels itself (window and viewport origins and extents), so fonts keep their logical height and
// text stays upright whatever the mapping mode.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/afxgdi.h"
#include "gui/afximpl.h"
#include "gui/afxrestable.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

QColor AfxColorToQt(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
// Each conversion carries only red, green and blue, so a Qt alpha value is dropped on the way into
// a COLORREF.
COLORREF AfxColorFromQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

namespace {

// The relative luminance of a colour (0 black, 1 white).
double Luminance(COLORREF c)
{
    // Each 0–255 channel is linearised before weighting; for example 128 gives s ≈ 0.502 and a
    // linear value of about 0.216.
    auto channel = [](BYTE v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least, so pure green is far lighter than pure blue of the same
    // byte value.
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

// A share of 0 returns from and 1 returns to, rounding per channel; mixing white toward black at
// 0.25 gives 255 − 255 × 0.25 = 191.25, stored as 191.
COLORREF Mixed(COLORREF from, COLORREF to, double share)
{
    auto mix = [share](BYTE a, BYTE b) { return (BYTE)std::lround(a + (b - a) * share); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)), mix(GetBValue(from), GetBValue(to)));
}

// A colour that is adjusted reads as clearly as body text should.
constexpr double kAdjustedContrast = 4.5;

}   // namespace

// The ratio is symmetric in its arguments and runs from 1 for equal luminance to 21 for black on
// white, (1 + 0.05) / (0 + 0.05).
double AfxContrastRatio(COLORREF a, COLORREF b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Returns the text colour unchanged when it already meets AFX_MIN_TEXT_CONTRAST; otherwise it
// moves the colour toward black or white just far enough to reach kAdjustedContrast.
COLORREF AfxReadableTextColor(COLORREF text, COLORREF background)
{
    if (AfxContrastRatio(text, background) >= AFX_MIN_TEXT_CONTRAST)
        return text;
    // When the text is the palette's highlighted-text colour, the blend starts from the highlight
    // colour instead of from the text colour.
    COLORREF start = text;
    if (text == GetSysColor(COLOR_HIGHLIGHTTEXT))
        start = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // The end point is whichever of black and white contrasts more with the background; on a tie
    // black is chosen.
    const COLORREF end = AfxContrastRatio(black, background) >= AfxContrastRatio(white, background) ? black : white;
    // The least change that reads clearly: the contrast grows with the share of the end colour.
    double low = 0, high = 1;
    // The loop halves the interval of shares sixteen times, which leaves it narrower than 1/65536.
    // high always holds a share that passed or the full share 1, so when no blend reaches the
    // target, the pure end colour is returned.
    for (int i = 0; i < 16; ++i) {
        double share = (low + high) / 2;
        (AfxContrastRatio(Mixed(start, end, share), background) >= kAdjustedContrast ? high : low) = share;
    }
    return Mixed(start, end, high);
}

// The colour is read from the application palette on every call, so it follows palette changes;
// any index not listed returns the palette's window colour.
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
    // One brush per index lives for the whole program, so the returned handle stays valid. Each
    // call re-creates it from the current system colour, and an index outside 0..31 falls back to
    // the button-face slot.
    static CBrush brushes[32];
    if (index < 0 || index >= 32)
        index = COLOR_BTNFACE;
    brushes[index].CreateSolidBrush(GetSysColor(index));
    return (HBRUSH)brushes[index];
}

// ---- GDI objects

BOOL CGdiObject::DeleteObject()
{
    // Only the handle is cleared; TRUE means the object held a handle before the call.
    BOOL had = m_hObject != nullptr;
    m_hObject = nullptr;
    return had;
}

// Hands back the handle and leaves the object empty, without touching the drawing attributes.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_nStyle = style;
    m_nWidth = width;
    m_color = color;
    // The handle is the object's own address, so the pen has to outlive every DC that selects it.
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

BOOL CBrush::CreateStockObject(int index)
{
    // The brush copies the colour and the null flag of the stock object. It fails when FromHandle
    // yields nothing that is a CBrush, for example for a pen index.
    auto* stock = dynamic_cast<CBrush*>(CGdiObject::FromHandle(GetStockObject(index)));
    if (!stock)
        return FALSE;
    m_color = stock->m_color;
    m_bNull = stock->m_bNull;
    m_hObject = this;
    return TRUE;
}

// Until a Create call, the font has a zero height and an empty face, which ToQFont treats as the
// default size and family.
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
    // The aggregate follows the LOGFONT field order; the face array starts zeroed so a truncated
    // copy stays terminated.
    LOGFONT lf = {height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                  outPrecision, clipPrecision, quality, pitchAndFamily, {0}};
    // Names longer than LF_FACESIZE − 1 bytes are cut, and the last byte stays zero.
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// The size in tenths of a point becomes a pixel height through Qt: 90 gives 9.0 points, and
// FromQFont stores the resolved pixel size as a negative lfHeight. The DC argument is not used.
BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR faceName, CDC*)
{
    QFont f(AfxFontFamily(QString::fromUtf8(faceName ? faceName : "")));
    f.setPointSizeF(pointSizeTenths / 10.0);
    LOGFONT lf;
    FromQFont(f, lf);
    // The face stays the caller's, as with every other way of making a font.
    std::memset(lf.lfFaceName, 0, LF_FACESIZE);
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* lf) const
{
    *lf = m_logFont;
    return (int)sizeof(LOGFONT);
}

QFont CFont::ToQFont() const
{
    // strnlen bounds the read to LF_FACESIZE, so a face array that fills all its bytes without a
    // terminator is still read safely.
    QFont f(AfxFontFamily(QString::fromLatin1(m_logFont.lfFaceName, (int)strnlen(m_logFont.lfFaceName, LF_FACESIZE)),
                          m_logFont.lfPitchAndFamily));
    // A negative height is the character height in pixels; a zero height leaves the family's
    // default size.
    if (m_logFont.lfHeight < 0) {
        f.setPixelSize(-m_logFont.lfHeight);
    } else if (m_logFont.lfHeight > 0) {
        // A cell height includes the internal leading: take the character height that fits.
        QFont probe = f;
        // The font is measured at the full cell height first; if it then reports a height of 20
        // with ascent plus descent of 18, the 2 pixels of leading are taken off and the font gets
        // 18 px, never less than 1.
        probe.setPixelSize(m_logFont.lfHeight);
        QFontMetrics fm(probe);
        int leading = fm.height() - fm.ascent() - fm.descent();
        f.setPixelSize(std::max(1, m_logFont.lfHeight - std::max(0, leading)));
    }
    // FW_DONTCARE keeps Qt's default weight; other values are clamped into 100..900 before the
    // cast.
    if (m_logFont.lfWeight != FW_DONTCARE)
        f.setWeight(static_cast<QFont::Weight>(std::clamp((int)m_logFont.lfWeight, 100, 900)));   // the same scale
    f.setItalic(m_logFont.lfItalic != 0);
    f.setUnderline(m_logFont.lfUnderline != 0);
    f.setStrikeOut(m_logFont.lfStrikeOut != 0);
    // The high nibble of lfPitchAndFamily holds the family and the low two bits hold the pitch.
    if ((m_logFont.lfPitchAndFamily & 0xF0) == FF_ROMAN)
        f.setStyleHint(QFont::Serif);
    else if ((m_logFont.lfPitchAndFamily & 0xF0) == FF_MODERN)
        f.setStyleHint(QFont::Monospace);
    // A missing face falls back on a fixed-pitch one when the font asks for fixed pitch.
    if ((m_logFont.lfPitchAndFamily & 3) == FIXED_PITCH)
        f.setFixedPitch(true);
    return f;
}

void CFont::FromQFont(const QFont& font, LOGFONT& lf)
{
    // Every field not set below stays zero, including width, escapement and the precision fields.
    std::memset(&lf, 0, sizeof(lf));
    QFontInfo info(font);
    // The height is stored negative, which marks it as a character height; ToQFont turns it back
    // into the same pixel size.
    lf.lfHeight = -info.pixelSize();
    // The Qt weight value is stored directly as the LOGFONT weight.
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic();
    lf.lfUnderline = font.underline();
    lf.lfStrikeOut = font.strikeOut();
    lf.lfCharSet = DEFAULT_CHARSET;
    // The family drawn, not the one asked for: a generic name ("Sans Serif") is no face.
    QByteArray face = afxgui::FamilyWithoutFoundry(info.family()).toUtf8();
    // The face is the resolved family, passed through FamilyWithoutFoundry and cut to fit the
    // array.
    std::strncpy(lf.lfFaceName, face.constData(), LF_FACESIZE - 1);
}

CBitmap::CBitmap() = default;
// Detaching from the DC first ends that DC's painter on this pixmap and clears its pointer, before
// the pixmap is freed.
CBitmap::~CBitmap() { ReleaseFromDC(); }

void CBitmap::ReleaseFromDC()
{
    // m_pSelectedInto is the DC the bitmap is currently selected into; ReleaseBitmap on that DC
    // also resets this pointer.
    if (m_pSelectedInto)
        m_pSelectedInto->ReleaseBitmap();
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // Fails without changing the bitmap when the resource table has no image for the ID.
    if (!AfxHasImage(nIDResource))
        return FALSE;
    SetPixmap(AfxLoadImage(nIDResource));
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height)
{
    // Each dimension is at least 1, so zero or negative sizes give a 1-pixel bitmap, and new
    // bitmaps start white.
    QPixmap pm(std::max(1, width), std::max(1, height));
    pm.fill(Qt::white);
    SetPixmap(pm);
    return TRUE;
}

// The DC argument is ignored; every bitmap is a QPixmap in the default format.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) { return CreateBitmap(width, height); }

void CBitmap::SetPixmap(const QPixmap& pixmap)
{
    // Releasing first ends any painter that still draws on the old pixmap, before that pixmap is
    // replaced.
    ReleaseFromDC();
    m_pixmap = std::make_unique<QPixmap>(pixmap);
    m_hObject = this;
}

// Releasing from the DC happens before the reset, so no painter is left active on a freed pixmap.
BOOL CBitmap::DeleteObject()
{
    ReleaseFromDC();
    m_pixmap.reset();
    return CGdiObject::DeleteObject();
}

int CBitmap::GetBitmap(BITMAP* bm) const
{
    // Without a pixmap nothing is written and 0 is returned; otherwise the size reports 32 bits
    // per pixel, one plane, 4 bytes per pixel in a row and no bits pointer.
    if (!m_pixmap)
        return 0;
    *bm = BITMAP{0, m_pixmap->width(), m_pixmap->height(), m_pixmap->width() * 4, 1, 32, nullptr};
    return (int)sizeof(BITMAP);
}

CSize CBitmap::GetBitmapDimension() const { return m_pixmap ? CSize(m_pixmap->width(), m_pixmap->height()) : CSize(); }

// ---- regions

static QRect RectOfCorners(int x1, int y1, int x2, int y2)
{
    // Corners may come in any order, and the right and bottom edges are exclusive, while a QRect
    // corner is inclusive: (10, 20, 0, 0) gives a rectangle from (0, 0) to (9, 19), which is 10 by
    // 20.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// A region always owns a QRegion, empty until one of the Create calls fills it.
CRgn::CRgn() : m_region(std::make_unique<QRegion>()) {}
CRgn::~CRgn() = default;

void CRgn::SetRegion(const QRegion& region)
{
    *m_region = region;
    m_hObject = this;
}

int CRgn::Kind() const
{
    // A region made of exactly one rectangle is simple; an ellipse or polygon usually breaks into
    // many rectangles and is complex.
    if (m_region->isEmpty())
        return NULLREGION;
    return m_region->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    SetRegion(QRegion(RectOfCorners(x1, y1, x2, y2)));
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT r) { return CreateRectRgn(r->left, r->top, r->right, r->bottom); }

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    SetRegion(QRegion(RectOfCorners(x1, y1, x2, y2), QRegion::Ellipse));
    return TRUE;
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT r) { return CreateEllipticRgn(r->left, r->top, r->right, r->bottom); }

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    // Fewer than three points or a null array fail and leave the region unchanged.
    if (!lpPoints || nCount < 3)
        return FALSE;
    QPolygon polygon;
    for (int i = 0; i < nCount; ++i)
        polygon << QPoint(lpPoints[i].x, lpPoints[i].y);
    // WINDING fills every area enclosed by the outline; any other mode uses alternate (odd-even)
    // filling.
    SetRegion(QRegion(polygon, nMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
    return TRUE;
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    // Only RGN_COPY may pass a null second region; the first region is always required.
    if (!pRgn1 || (nCombineMode != RGN_COPY && !pRgn2))
        return ERROR;
    // The result is computed as a new QRegion before it is assigned, so this region may also be
    // one of the operands.
    const QRegion& a = *pRgn1->m_region;
    switch (nCombineMode) {
    case RGN_AND: SetRegion(a.intersected(*pRgn2->m_region)); break;
    case RGN_OR: SetRegion(a.united(*pRgn2->m_region)); break;
    case RGN_XOR: SetRegion(a.xored(*pRgn2->m_region)); break;
    case RGN_DIFF: SetRegion(a.subtracted(*pRgn2->m_region)); break;
    case RGN_COPY: SetRegion(a); break;
    // An unknown mode returns ERROR and leaves the region unchanged.
    default: return ERROR;
    }
    return Kind();
}

int CRgn::CopyRgn(const CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, RGN_COPY); }

int CRgn::OffsetRgn(int x, int y)
{
    // The shift is in the region's own units and keeps its kind, which the call reports back.
    m_region->translate(x, y);
    return Kind();
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    // The inclusive Qt bounding box becomes an exclusive-edge RECT; an empty region gives an empty
    // rectangle.
    QRect r = m_region->boundingRect();
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return Kind();
}

// Edges follow QRegion: the last pixel column and row inside the region count as inside.
BOOL CRgn::PtInRegion(int x, int y) const { return m_region->contains(QPoint(x, y)); }

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) { SetRegion(QRegion(RectOfCorners(x1, y1, x2, y2))); }

BOOL CRgn::DeleteObject()
{
    *m_region = QRegion();
    // The region is emptied as well as the handle cleared, so Kind reports NULLREGION afterwards.
    return CGdiObject::DeleteObject();
}

// ---- stock objects

HGDIOBJ GetStockObject(int index)
{
    // All stock objects live in one function-local static, built on the first call and kept for
    // the program's lifetime.
    struct Stock {
        CBrush white{RGB(255, 255, 255)}, light{RGB(192, 192, 192)}, gray{RGB(128, 128, 128)}, dark{RGB(64, 64, 64)},
            black{RGB(0, 0, 0)}, hollow;
        CPen whitePen{PS_SOLID, 1, RGB(255, 255, 255)}, blackPen{PS_SOLID, 1, 0}, nullPen{PS_NULL, 0, 0};
        CFont gui, fixed;
        Stock()
        {
            // The hollow brush is created as a black solid and then flagged null, so BrushOf and
            // the fill calls paint nothing with it.
            hollow.CreateSolidBrush(0);
            hollow.m_bNull = TRUE;
        }
    };
    static Stock stock;
    switch (index) {
    case WHITE_BRUSH: return stock.white;
    case LTGRAY_BRUSH: return stock.light;
    case GRAY_BRUSH: return stock.gray;
    case DKGRAY_BRUSH: return stock.dark;
    case BLACK_BRUSH: return stock.black;
    case NULL_BRUSH: return stock.hollow;
    case WHITE_PEN: return stock.whitePen;
    case BLACK_PEN: return stock.blackPen;
    case NULL_PEN: return stock.nullPen;
    default: break;
    }
    // Fonts follow the desktop's fonts, read when first asked for (after the application started).
    bool fixedPitch = index == OEM_FIXED_FONT || index == ANSI_FIXED_FONT || index == SYSTEM_FIXED_FONT;
    // Any index that names no brush or pen gets a font: the three fixed-font indices get the fixed
    // one and every other index the GUI one.
    CFont& font = fixedPitch ? stock.fixed : stock.gui;
    // Each stock font is built once from the desktop fonts and is not refreshed if those fonts
    // change later.
    if (!font.m_hObject) {
        LOGFONT lf;
        CFont::FromQFont(fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font(), lf);
        font.CreateFontIndirect(&lf);
    }
    return font;
}

// ---- CDC: construction and surfaces

struct CDC::SavedState {
    COLORREF textColor;
    COLORREF bkColor;
    int bkMode;
    UINT textAlign;
    int polyFillMode;
    CFont* font;
    CPen* pen;
    CBrush* brush;
    int mapMode;
    CPoint windowOrg;
    CSize windowExt;
    CPoint viewportOrg;
    CSize viewportExt;
    // Records whether SaveDC also called save on the painter, so RestoreDC calls restore only for
    // those entries.
    bool painterSaved;
};

// The DC's handle is its own address, and the saved-state stack starts empty.
CDC::CDC() : m_saved(std::make_unique<std::vector<SavedState>>()) { m_hDC = reinterpret_cast<HDC>(this); }

// Delegates to the default constructor first, so the handle and the stack exist before the painter
// is taken over.
CDC::CDC(QPainter* painter) : CDC() { AttachPainter(painter); }

CDC::~CDC()
{
    // The bitmap is released before the owned painter ends, which also clears the bitmap's
    // back-pointer to this DC.
    ReleaseBitmap();
    EndOwnPainting();
}

void CDC::ReleaseBitmap()
{
    if (!m_bitmap)
        return;
    // Ends the painter that drew on the bitmap's pixmap; a painter attached from outside is not
    // touched.
    EndOwnPainting();
    m_bitmap->m_pSelectedInto = nullptr;
    m_bitmap = nullptr;
}

void CDC::AttachPainter(QPainter* painter)
{
    m_painter = painter;
    if (painter) {
        // Text and background colours start from the painter's current pen and background, not
        // from fixed defaults.
        m_textColor = AfxColorFromQt(painter->pen().color());
        m_bkColor = AfxColorFromQt(painter->background().color());
    }
}

void CDC::BeginOwnPainting(QPaintDevice* device)
{
    // Any earlier owned painter ends first, because a QPainter can be active on only one device at
    // a time.
    EndOwnPainting();
    m_device = device;
    m_ownedPainter = std::make_unique<QPainter>();
    // When begin fails the owned painter is dropped and m_painter is not set to it, so drawing
    // calls fall through their null-painter checks unless another painter is attached.
    if (!m_ownedPainter->begin(device)) {
        m_ownedPainter.reset();
        return;
    }
    m_painter = m_ownedPainter.get();
}

void CDC::EndOwnPainting()
{
    if (m_ownedPainter) {
        // m_painter is cleared only when it points at the owned painter; an attached outside
        // painter stays.
        if (m_painter == m_ownedPainter.get())
            m_painter = nullptr;
        m_ownedPainter->end();
        m_ownedPainter.reset();
    }
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    EndOwnPainting();
    // A memory DC has no surface until a bitmap is selected, so drawing does nothing before that.
    m_bMemory = TRUE;
    m_device = nullptr;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Returns the DC to a non-memory state with no surface; the saved-state stack is kept.
    ReleaseBitmap();
    EndOwnPainting();
    m_device = nullptr;
    m_bMemory = FALSE;
    return TRUE;
}

QPaintDevice* CDC::MetricsDevice() const
{
    // Font metrics are taken against the own surface first, then against the painter's device, and
    // against no device when neither exists.
    if (m_device)
        return m_device;
    return m_painter ? m_painter->device() : nullptr;
}

// ---- attributes

COLORREF CDC::SetTextColor(COLORREF color)
{
    // Colours and modes take effect only when the next drawing or text call reads them, and each
    // setter returns the previous value.
    return std::exchange(m_textColor, color);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return std::exchange(m_bkColor, color);
}

int CDC::SetBkMode(int mode)
{
    return std::exchange(m_bkMode, mode);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return std::exchange(m_textAlign, nFlags);
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    return std::exchange(m_polyFillMode, nPolyFillMode);
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_font;
    m_font = font;
    // A font is pushed to the painter at once; pens and brushes are applied only when a shape is
    // drawn.
    ApplyFont();
    return old;
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* old = m_pen;
    // No painter state changes here; ApplyPen reads m_pen at each drawing call.
    m_pen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_brush;
    m_brush = brush;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* old = m_bitmap;
    // Only memory DCs accept bitmaps; other DCs return the current one and keep it.
    if (!m_bMemory)
        return old;
    // The current bitmap is released even when the new one turns out null or empty, leaving the DC
    // without a surface.
    ReleaseBitmap();
    m_device = nullptr;
    if (!bitmap || !bitmap->GetPixmap())
        return old;
    // Selecting a bitmap that another DC holds takes it from that DC first.
    if (bitmap->m_pSelectedInto)
        bitmap->m_pSelectedInto->ReleaseBitmap();   // a bitmap is in one DC at a time
    m_bitmap = bitmap;
    bitmap->m_pSelectedInto = this;
    // All drawing through this DC now goes to the bitmap's pixmap.
    BeginOwnPainting(bitmap->GetPixmap());
    return old;
}

// Selecting a region clips, and the call returns the region kind instead of a previous object.
int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (auto* font = dynamic_cast<CFont*>(object))
        return SelectObject(font);
    if (auto* pen = dynamic_cast<CPen*>(object))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(object))
        return SelectObject(brush);
    if (auto* bitmap = dynamic_cast<CBitmap*>(object))
        return SelectObject(bitmap);
    // A region returns nullptr, since clip selection yields a kind, not an object.
    if (auto* region = dynamic_cast<CRgn*>(object))
        SelectClipRgn(region);
    return nullptr;
}

// Stock objects go through the same dispatch as any other object, by their runtime type.
CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(CGdiObject::FromHandle(GetStockObject(index))); }

// ---- mapping

int CDC::SetMapMode(int nMapMode)
{
    int old = m_mapMode;
    // Units per inch of the fixed metric and English modes; their y axis points up.
    int perInch = 0;
    switch (nMapMode) {
    // MM_TEXT maps one logical unit to one device pixel with y pointing down.
    case MM_TEXT: m_windowExt = CSize(1, 1); m_viewportExt = CSize(1, 1); break;
    case MM_LOMETRIC: perInch = 254; break;
    case MM_HIMETRIC: perInch = 2540; break;
    case MM_LOENGLISH: perInch = 100; break;
    case MM_HIENGLISH: perInch = 1000; break;
    case MM_TWIPS: perInch = 1440; break;
    // The isotropic and anisotropic modes keep the current extents until the caller sets them.
    case MM_ISOTROPIC: case MM_ANISOTROPIC: break;
    // An unknown mode returns 0 and leaves the mapping unchanged.
    default: return 0;
    }
    m_mapMode = nMapMode;
    // A fixed mode maps perInch logical units onto the screen's pixels per inch, with the y axis
    // flipped. Under MM_LOMETRIC at 96 dpi, window 254 over viewport (96, −96) makes 254 logical
    // units one inch and positive y go upward.
    if (perInch) {
        m_windowExt = CSize(perInch, perInch);
        m_viewportExt = CSize(GetDeviceCaps(LOGPIXELSX), -GetDeviceCaps(LOGPIXELSY));
    }
    // Switching into MM_ISOTROPIC with unequal scales evens them out at once.
    AdjustIsotropic();
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    CPoint old = m_windowOrg;
    m_windowOrg = CPoint(x, y);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    CPoint old = m_viewportOrg;
    m_viewportOrg = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    return SetViewportOrg(m_viewportOrg.x + nWidth, m_viewportOrg.y + nHeight);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    CSize old = m_windowExt;
    // Outside the two scalable modes, and for a zero extent, the call is ignored but still returns
    // the current extent.
    if ((m_mapMode == MM_ISOTROPIC || m_mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        m_windowExt = CSize(cx, cy);
        AdjustIsotropic();
    }
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    CSize old = m_viewportExt;
    if ((m_mapMode == MM_ISOTROPIC || m_mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0) {
        m_viewportExt = CSize(cx, cy);
        AdjustIsotropic();
    }
    return old;
}

// GDI shrinks the larger of the two scales so that a logical unit is as wide as it is high.
void CDC::AdjustIsotropic()
{
    if (m_mapMode != MM_ISOTROPIC)
        return;
    // For window (100, 100) and viewport (400, −200), sx = 4 and sy = 2, so the viewport width
    // shrinks to 100 × 2 = 200, giving (200, −200) with the signs kept.
    double sx = std::fabs((double)m_viewportExt.cx / m_windowExt.cx);
    double sy = std::fabs((double)m_viewportExt.cy / m_windowExt.cy);
    auto signOf = [](LONG v) { return v < 0 ? -1 : 1; };
    if (sx > sy)
        m_viewportExt.cx = signOf(m_viewportExt.cx) * (LONG)std::lround(std::fabs((double)m_windowExt.cx) * sy);
    else if (sy > sx)
        m_viewportExt.cy = signOf(m_viewportExt.cy) * (LONG)std::lround(std::fabs((double)m_windowExt.cy) * sx);
}

// A zero window extent counts as 1 so the scale never divides by zero; a negative result flips
// that axis.
double CDC::ScaleX() const { return (double)m_viewportExt.cx / (m_windowExt.cx ? m_windowExt.cx : 1); }
double CDC::ScaleY() const { return (double)m_viewportExt.cy / (m_windowExt.cy ? m_windowExt.cy : 1); }

QPoint CDC::ToDevice(int x, int y) const
{
    // Logical to device is (p − window origin) × scale + viewport origin, rounded; under
    // MM_LOMETRIC at 96 dpi with zero origins, (254, 100) maps to (96, −38).
    return QPoint((int)std::lround((x - m_windowOrg.x) * ScaleX()) + m_viewportOrg.x,
                  (int)std::lround((y - m_windowOrg.y) * ScaleY()) + m_viewportOrg.y);
}

QRect CDC::ToDeviceRect(int l, int t, int r, int b) const
{
    QPoint a = ToDevice(l, t), c = ToDevice(r, b);
    // The corners are sorted after mapping, so a flipped y axis still yields a rectangle with
    // positive size.
    return QRect(QPoint(std::min(a.x(), c.x()), std::min(a.y(), c.y())), QSize(std::abs(c.x() - a.x()), std::abs(c.y() - a.y())));
}

QRect CDC::ToDeviceRect(LPCRECT rect) const { return ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom); }

// Pen and frame widths use only the horizontal scale, in magnitude, with a minimum of one pixel.
int CDC::ToDeviceWidth(int width) const { return std::max(1, (int)std::lround(std::fabs(width * ScaleX()))); }

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i) {
        QPoint d = ToDevice(lpPoints[i].x, lpPoints[i].y);
        lpPoints[i] = {d.x(), d.y()};
    }
}

// The RECT is treated as two consecutive POINTs, its top-left and bottom-right corners.
void CDC::LPtoDP(LPRECT lpRect) const { LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2); }

void CDC::LPtoDP(SIZE* lpSize) const
{
    // Sizes are scaled by magnitude only, with no origins and no sign change.
    lpSize->cx = (LONG)std::lround(lpSize->cx * std::fabs(ScaleX()));
    lpSize->cy = (LONG)std::lround(lpSize->cy * std::fabs(ScaleY()));
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i) {
        // This inverts ToDevice, rounding again, so a round trip can be off by one logical unit
        // when a scale is below 1.
        lpPoints[i].x = (LONG)std::lround((lpPoints[i].x - m_viewportOrg.x) / ScaleX()) + m_windowOrg.x;
        lpPoints[i].y = (LONG)std::lround((lpPoints[i].y - m_viewportOrg.y) / ScaleY()) + m_windowOrg.y;
    }
}

void CDC::DPtoLP(LPRECT lpRect) const { DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2); }

void CDC::DPtoLP(SIZE* lpSize) const
{
    lpSize->cx = (LONG)std::lround(lpSize->cx / std::fabs(ScaleX()));
    lpSize->cy = (LONG)std::lround(lpSize->cy / std::fabs(ScaleY()));
}

QRegion CDC::ToDeviceRegion(const CRgn& region) const
{
    // The transform applies the same scale and origins as ToDevice, but to the whole region at
    // once.
    QTransform t(ScaleX(), 0, 0, ScaleY(), m_viewportOrg.x - m_windowOrg.x * ScaleX(),
                 m_viewportOrg.y - m_windowOrg.y * ScaleY());
    // With MM_TEXT and zero origins the region is returned as it stands without mapping.
    return t.isIdentity() ? region.GetRegion() : t.map(region.GetRegion());
}

// ---- state and clipping

int CDC::SaveDC()
{
    // The painter is saved too when one exists, so its clipping and settings come back with the
    // DC's own state.
    bool painterSaved = m_painter != nullptr;
    m_saved->push_back({m_textColor, m_bkColor, m_bkMode, m_textAlign, m_polyFillMode, m_font, m_pen, m_brush,
                        m_mapMode, m_windowOrg, m_windowExt, m_viewportOrg, m_viewportExt, painterSaved});
    if (painterSaved)
        m_painter->save();
    // The returned number is the stack depth, starting at 1, which RestoreDC accepts directly.
    return (int)m_saved->size();
}

BOOL CDC::RestoreDC(int saved)
{
    // A negative value counts back from the top: after three saves, −1 restores save 3 and −3
    // restores save 1. 0 or a number above the depth fails and changes nothing.
    int target = saved < 0 ? (int)m_saved->size() + saved + 1 : saved;
    if (target < 1 || target > (int)m_saved->size())
        return FALSE;
    // Every state above the target is popped too, so restoring save 2 after three saves undoes
    // saves 3 and 2.
    while ((int)m_saved->size() >= target) {
        SavedState s = m_saved->back();
        m_saved->pop_back();
        m_textColor = s.textColor;
        m_bkColor = s.bkColor;
        m_bkMode = s.bkMode;
        m_textAlign = s.textAlign;
        m_polyFillMode = s.polyFillMode;
        m_font = s.font;
        m_pen = s.pen;
        m_brush = s.brush;
        m_mapMode = s.mapMode;
        m_windowOrg = s.windowOrg;
        m_windowExt = s.windowExt;
        m_viewportOrg = s.viewportOrg;
        m_viewportExt = s.viewportExt;
        if (s.painterSaved && m_painter)
            m_painter->restore();
    }
    return TRUE;
}

int CDC::IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    if (!m_painter)
        return ERROR;
    // The first clip replaces whatever clipping the painter had off; later calls narrow it.
    m_painter->setClipRect(ToDeviceRect(l, t, r, b), m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // The result is empty or simple and never complex, even when the earlier clip was a complex
    // region.
    return m_painter->clipRegion().isEmpty() ? NULLREGION : SIMPLEREGION;
}

// The region is in device units, as GDI takes a clipping region.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    if (!m_painter)
        return ERROR;
    if (!pRgn) {
        // A null region removes all clipping.
        m_painter->setClipping(false);
        return SIMPLEREGION;
    }
    // The region is used in device pixels as it stands, without the logical mapping that FillRgn
    // applies.
    m_painter->setClipRegion(pRgn->GetRegion());
    return pRgn->GetRegion().isEmpty() ? NULLREGION : pRgn->GetRegion().rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    QRect box;
    if (m_painter && m_painter->hasClipping())
        box = m_painter->clipBoundingRect().toAlignedRect();
    else
        box = QRect(0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES));
    *lpRect = CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    // The device box is mapped back to logical units; under MM_LOMETRIC at 96 dpi a height of 600
    // px gives a bottom of −1588, and NormalizeRect then swaps top and bottom.
    DPtoLP(lpRect);
    static_cast<CRect*>(lpRect)->NormalizeRect();
    return box.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---- drawing

void CDC::ApplyPen()
{
    if (!m_painter)
        return;
    // PS_NULL turns the outline off entirely.
    if (m_pen && m_pen->m_nStyle == PS_NULL) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    // Styles other than dash, dot and dash-dot draw solid.
    Qt::PenStyle style = Qt::SolidLine;
    if (m_pen && m_pen->m_nStyle == PS_DASH)
        style = Qt::DashLine;
    else if (m_pen && m_pen->m_nStyle == PS_DOT)
        style = Qt::DotLine;
    else if (m_pen && m_pen->m_nStyle == PS_DASHDOT)
        style = Qt::DashDotLine;
    // With no pen selected the outline is black and one pixel wide; otherwise the width follows
    // the mapping, at least one pixel.
    QPen pen(AfxColorToQt(m_pen ? m_pen->m_color : 0), m_pen ? ToDeviceWidth(m_pen->m_nWidth) : 1, style);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
}

static QBrush BrushOf(const CBrush* brush)
{
    // Without a selected brush GDI fills with the stock white brush.
    if (!brush)
        return QBrush(Qt::white);
    // A null brush fills nothing; every other brush fills with its solid colour.
    return brush->m_bNull ? QBrush(Qt::NoBrush) : QBrush(AfxColorToQt(brush->m_color));
}

void CDC::ApplyFont()
{
    // Without a selected font the painter keeps whatever font it already has.
    if (m_painter && m_font)
        m_painter->setFont(DeviceFont());
}

QFont CDC::DeviceFont() const
{
    // With no selected font, text uses the painter's font or else the application font, unscaled
    // by the mapping.
    if (!m_font)
        return m_painter ? m_painter->font() : QApplication::font();
    QFont f = m_font->ToQFont();
    // ToQFont yields logical pixels, so the size is scaled by the vertical mapping: lfHeight −20
    // under MM_LOMETRIC at 96 dpi gives 20 × 96/254 ≈ 7.56, drawn at 8 px.
    if (m_font->m_logFont.lfHeight != 0 && f.pixelSize() > 0)
        f.setPixelSize(std::max(1, (int)std::lround(f.pixelSize() * std::fabs(ScaleY()))));
    return f;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (m_painter) {
        m_painter->fillRect(ToDeviceRect(rect), AfxColorToQt(color));
        m_bDrawn = TRUE;
    }
    // The background colour changes even without a painter, and later opaque text uses it.
    m_bkColor = color;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (m_painter && brush && !brush->m_bNull) {
        m_painter->fillRect(ToDeviceRect(rect), AfxColorToQt(brush->m_color));
        m_bDrawn = TRUE;
    }
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!m_painter || !brush || brush->m_bNull)
        return;
    QRect r = ToDeviceRect(rect);
    QColor c = AfxColorToQt(brush->m_color);
    int w = ToDeviceWidth(1);
    // Each edge is a strip w pixels thick inside the rectangle, so the frame never grows beyond
    // its bounds.
    m_painter->fillRect(QRect(r.left(), r.top(), r.width(), w), c);
    m_painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
    m_painter->fillRect(QRect(r.left(), r.top(), w, r.height()), c);
    m_painter->fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    m_bDrawn = TRUE;
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!m_painter)
        return;
    QRect r = ToDeviceRect(rect);
    // The top and left lines stop one pixel short, which gives the top-right and bottom-left
    // corner pixels to the bottom-right colour.
    m_painter->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), AfxColorToQt(topLeft));
    m_painter->fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), AfxColorToQt(topLeft));
    m_painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), AfxColorToQt(bottomRight));
    m_painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), AfxColorToQt(bottomRight));
    m_bDrawn = TRUE;
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    CRect r(x, y, x + cx, y + cy);
    Draw3dRect(&r, topLeft, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!m_painter)
        return;
    // The dotted pen and empty brush are set inside save and restore so they do not leak into
    // later drawing.
    m_painter->save();
    m_painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(ToDeviceRect(rect).adjusted(0, 0, -1, -1));
    m_painter->restore();
    m_bDrawn = TRUE;
}

// GDI leaves the right and bottom edges out of a shape's rectangle.
BOOL CDC::Rectangle(LPCRECT rect)
{
    if (!m_painter)
        return FALSE;
    ApplyPen();
    m_painter->setBrush(BrushOf(m_brush));
    // The extra pixel taken off makes the outline end on the last pixel inside the device
    // rectangle.
    m_painter->drawRect(ToDeviceRect(rect).adjusted(0, 0, -1, -1));
    m_bDrawn = TRUE;
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    CRect rc(l, t, r, b);
    return Rectangle(&rc);
}

BOOL CDC::Ellipse(LPCRECT rect)
{
    if (!m_painter)
        return FALSE;
    ApplyPen();
    m_painter->setBrush(BrushOf(m_brush));
    m_painter->drawEllipse(ToDeviceRect(rect).adjusted(0, 0, -1, -1));
    m_bDrawn = TRUE;
    return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b)
{
    CRect rc(l, t, r, b);
    return Ellipse(&rc);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    // Two points are enough here, while CreatePolygonRgn requires three.
    if (!m_painter || !lpPoints || nCount < 2)
        return FALSE;
    QPolygon polygon;
    for (int i = 0; i < nCount; ++i)
        polygon << ToDevice(lpPoints[i].x, lpPoints[i].y);
    ApplyPen();
    m_painter->setBrush(BrushOf(m_brush));
    // The fill rule comes from SetPolyFillMode: WINDING or alternate filling.
    m_painter->drawPolygon(polygon, m_polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    m_bDrawn = TRUE;
    return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!m_painter || !lpPoints || nCount < 2)
        return FALSE;
    QPolygon line;
    for (int i = 0; i < nCount; ++i)
        line << ToDevice(lpPoints[i].x, lpPoints[i].y);
    ApplyPen();
    m_painter->drawPolyline(line);
    m_bDrawn = TRUE;
    return TRUE;
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    if (!m_painter || !pRgn || !pBrush || pBrush->m_bNull)
        return FALSE;
    QColor c = AfxColorToQt(pBrush->m_color);
    for (const QRect& r : ToDeviceRegion(*pRgn))
        m_painter->fillRect(r, c);
    m_bDrawn = TRUE;
    return TRUE;
}

// The frame is the part of the region that a shift by the stroke width in any direction leaves.
BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    if (!m_painter || !pRgn || !pBrush || pBrush->m_bNull)
        return FALSE;
    QRegion outer = ToDeviceRegion(*pRgn);
    int w = ToDeviceWidth(nWidth);
    int h = std::max(1, (int)std::lround(std::fabs(nHeight * ScaleY())));
    // Intersecting the region with copies shifted left and right by w, then up and down by h,
    // keeps only pixels at least that far inside. For a 10×10 square with w = h = 2, the inner
    // part is 6×6 and the frame a 2-pixel ring.
    QRegion inner = outer.intersected(outer.translated(w, 0)).intersected(outer.translated(-w, 0));
    inner = inner.intersected(outer.translated(0, h)).intersected(outer.translated(0, -h));
    QColor c = AfxColorToQt(pBrush->m_color);
    for (const QRect& r : outer.subtracted(inner))
        m_painter->fillRect(r, c);
    m_bDrawn = TRUE;
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    // Only the current position moves; nothing is drawn.
    CPoint old = m_current;
    m_current = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    if (m_painter) {
        ApplyPen();
        // GDI leaves out the end point.
        QLineF line(ToDevice(m_current.x, m_current.y), ToDevice(x, y));
        // Shortening by one device pixel drops the end point; a zero-length line is drawn as it
        // stands.
        if (line.length() > 0)
            line.setLength(line.length() - 1);
        m_painter->drawLine(line);
        m_bDrawn = TRUE;
    }
    // The current point moves to the end even when there is no painter.
    m_current = CPoint(x, y);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    if (!m_painter)
        return FALSE;
    QRect target = ToDeviceRect(x, y, x + nWidth, y + nHeight);
    // The three pattern operations ignore the source DC and paint the target directly.
    switch (dwRop) {
    case BLACKNESS: m_painter->fillRect(target, Qt::black); break;
    case WHITENESS: m_painter->fillRect(target, Qt::white); break;
    // PATCOPY with the hollow brush paints nothing.
    case PATCOPY: m_painter->fillRect(target, BrushOf(m_brush)); break;
    default: {
        // Every other operation needs a source DC with a selected bitmap, and fails otherwise.
        const QPixmap* source = pSrcDC && pSrcDC->m_bitmap ? pSrcDC->m_bitmap->GetPixmap() : nullptr;
        if (!source)
            return FALSE;
        // The source rectangle goes through the source DC's own mapping, and a size difference
        // between the two rectangles scales the pixmap.
        QRect from = pSrcDC->ToDeviceRect(xSrc, ySrc, xSrc + nWidth, ySrc + nHeight);
        QPainter::CompositionMode old = m_painter->compositionMode();
        // SRCAND and SRCPAINT use raster composition; any other operation draws as a plain copy.
        if (dwRop == SRCAND)
            m_painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        else if (dwRop == SRCPAINT)
            m_painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        m_painter->drawPixmap(target, *source, from);
        // The earlier composition mode is restored, so later drawing blends normally.
        m_painter->setCompositionMode(old);
        break;
    }
    }
    m_bDrawn = TRUE;
    return TRUE;
}

BOOL CDC::DrawPixmap(const QPixmap& pixmap, int x, int y)
{
    if (!m_painter || pixmap.isNull())
        return FALSE;
    // Only the position is mapped; the pixmap is drawn at its own pixel size whatever the mapping
    // mode.
    m_painter->drawPixmap(ToDevice(x, y), pixmap);
    m_bDrawn = TRUE;
    return TRUE;
}

BOOL CDC::DrawBitmap(const CBitmap* bitmap, int x, int y)
{
    // A bitmap without a pixmap, or a null pointer, returns FALSE without drawing.
    return bitmap && bitmap->GetPixmap() && DrawPixmap(*bitmap->GetPixmap(), x, y);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    // Icons go through the same path as bitmaps, once AfxIconPixmap yields a pixmap for the
    // handle.
    const QPixmap* pixmap = AfxIconPixmap(hIcon);
    return pixmap && DrawPixmap(*pixmap, x, y);
}

// ---- text

static QString TextOf(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()); }

// Draws at a device point taken as the text's reference point under the DC's alignment.
void CDC::DrawTextAt(const QPoint& device, const QString& text)
{
    QFont font = DeviceFont();
    QFontMetrics fm(font, MetricsDevice());
    int width = fm.horizontalAdvance(text);
    int left = device.x();
    // Center and baseline are tested as whole masks first, because their bits overlap the right
    // and bottom flags.
    if ((m_textAlign & TA_CENTER) == TA_CENTER)
        left -= width / 2;
    else if (m_textAlign & TA_RIGHT)
        left -= width;
    int top = device.y();
    // Baseline alignment puts the baseline at the point; bottom puts the bottom of the line box
    // there; otherwise the point is the top.
    if ((m_textAlign & TA_BASELINE) == TA_BASELINE)
        top -= fm.ascent();
    else if (m_textAlign & TA_BOTTOM)
        top -= fm.height();
    // OPAQUE fills exactly the text's advance width and line height in the background colour
    // before drawing.
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(QRect(left, top, width, fm.height()), AfxColorToQt(m_bkColor));
    m_painter->setFont(font);
    m_painter->setPen(AfxColorToQt(m_textColor));
    m_painter->drawText(left, top + fm.ascent(), text);
    m_bDrawn = TRUE;
    // With TA_UPDATECP, the current x moves to the text's right end in logical units, while y
    // stays as it was.
    if (m_textAlign & TA_UPDATECP) {
        POINT end = {left + width, device.y()};
        DPtoLP(&end);
        m_current.x = end.x;
    }
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (!m_painter)
        return FALSE;
    // With TA_UPDATECP, the text starts at the current position and the x and y arguments are
    // ignored.
    QPoint at = (m_textAlign & TA_UPDATECP) ? ToDevice(m_current.x, m_current.y) : ToDevice(x, y);
    DrawTextAt(at, TextOf(text));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int nCount)
{
    // A null pointer or a negative count draws an empty string; otherwise exactly nCount bytes are
    // taken.
    return TextOut(x, y, CString(text ? std::string(text, (size_t)std::max(0, nCount)) : std::string()));
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& text, LPINT)
{
    if (!m_painter)
        return FALSE;
    QRect box = lpRect ? ToDeviceRect(lpRect) : QRect();
    // The opaque fill happens even when the text is empty, which lets the call paint a plain
    // rectangle.
    if ((nOptions & ETO_OPAQUE) && lpRect)
        m_painter->fillRect(box, AfxColorToQt(m_bkColor));
    m_bDrawn = TRUE;
    // The character spacing array is ignored, so glyphs keep the font's own advances.
    if (text.IsEmpty())
        return TRUE;
    m_painter->save();
    // Clipping is added inside save and restore, so it lasts only for this string.
    if ((nOptions & ETO_CLIPPED) && lpRect)
        m_painter->setClipRect(box, Qt::IntersectClip);
    DrawTextAt(ToDevice(x, y), TextOf(text));
    m_painter->restore();
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    QString t = TextOf(text);
    QFont font = DeviceFont();
    QFontMetrics fm(font, MetricsDevice());
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else
        flags |= Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    // Doubling every ampersand makes the mnemonic processing below show them literally; without
    // DT_NOPREFIX a single & underlines the next character.
    if (format & DT_NOPREFIX)
        t.replace(QLatin1Char('&'), QLatin1String("&&"));
    flags |= Qt::TextShowMnemonic;
    QRect r = ToDeviceRect(rect);
    // Eliding uses the device width of the rectangle, so a string wider than the box ends in an
    // ellipsis.
    if (format & DT_END_ELLIPSIS)
        t = fm.elidedText(t, Qt::ElideRight, r.width(), Qt::TextShowMnemonic);
    // The bounding rectangle is measured in device pixels and converted to logical units for the
    // return value and for DT_CALCRECT.
    QRect bound = fm.boundingRect(r, flags, t);
    SIZE logical = {bound.width(), bound.height()};
    DPtoLP(&logical);
    // DT_CALCRECT only measures: it widens or narrows the right and bottom edges, draws nothing,
    // and returns the logical height.
    if (format & DT_CALCRECT) {
        // The rectangle grows in the direction of the logical axes.
        rect->right = rect->left + (ScaleX() < 0 ? -logical.cx : logical.cx);
        rect->bottom = rect->top + (ScaleY() < 0 ? -logical.cy : logical.cy);
        return logical.cy;
    }
    // Without a painter the measured height is still returned, so layout code can run before
    // painting.
    if (!m_painter)
        return logical.cy;
    m_painter->save();
    m_painter->setFont(font);
    // The text is clipped to the rectangle unless DT_NOCLIP is given.
    if (!(format & DT_NOCLIP))
        m_painter->setClipRect(r, Qt::IntersectClip);
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(bound, AfxColorToQt(m_bkColor));
    m_painter->setPen(AfxColorToQt(m_textColor));
    m_painter->drawText(r, flags, t);
    m_painter->restore();
    m_bDrawn = TRUE;
    return logical.cy;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    QFontMetrics fm(DeviceFont(), MetricsDevice());
    // Width is the string's advance and height the full line height, both converted to logical
    // units by magnitude.
    SIZE size = {fm.horizontalAdvance(TextOf(text)), fm.height()};
    DPtoLP(&size);
    return CSize(size);
}

CSize CDC::GetTextExtent(LPCTSTR text, int nCount) const
{
    return GetTextExtent(CString(text ? std::string(text, (size_t)std::max(0, nCount)) : std::string()));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const
{
    QFont font = DeviceFont();
    QFontMetrics fm(font, MetricsDevice());
    double scale = std::fabs(ScaleY());
    // Each device metric is divided by the vertical scale's magnitude, so the metrics come back in
    // logical units whatever the mapping mode.
    auto logical = [scale](int device) { return (LONG)std::lround(device / scale); };
    *tm = TEXTMETRIC{};
    tm->tmHeight = logical(fm.height());
    tm->tmAscent = logical(fm.ascent());
    tm->tmDescent = logical(fm.descent());
    // Internal leading is the line height minus the em size; for a 16 px font with a 19 px line
    // height it is 3 px before conversion.
    int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    tm->tmInternalLeading = std::max<LONG>(0, logical(fm.height() - em));
    tm->tmExternalLeading = logical(std::max(0, fm.leading()));
    tm->tmAveCharWidth = (LONG)std::lround(fm.averageCharWidth() / std::fabs(ScaleX()));
    tm->tmMaxCharWidth = (LONG)std::lround(fm.maxWidth() / std::fabs(ScaleX()));
    tm->tmWeight = m_font && m_font->m_logFont.lfWeight ? m_font->m_logFont.lfWeight : font.weight();
    tm->tmItalic = font.italic();
    tm->tmUnderlined = font.underline();
    tm->tmStruckOut = font.strikeOut();
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    // Both aspect values report the vertical resolution, which makes the font's aspect square.
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = GetDeviceCaps(LOGPIXELSY);
    BYTE family = m_font ? (BYTE)(m_font->m_logFont.lfPitchAndFamily & 0xF0) : (BYTE)FF_SWISS;
    // In GDI's text metrics this bit marks a variable-pitch font, so it is set only when Qt
    // reports the font is not fixed-pitch.
    tm->tmPitchAndFamily = family | TMPF_TRUETYPE | TMPF_VECTOR | (QFontInfo(font).fixedPitch() ? 0 : TMPF_FIXED_PITCH);
    tm->tmCharSet = m_font ? m_font->m_logFont.lfCharSet : (BYTE)DEFAULT_CHARSET;
    return TRUE;
}

BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    // The buffer must hold nLastChar − nFirstChar + 1 integers; a reversed range or a null buffer
    // fails.
    if (!lpBuffer || nLastChar < nFirstChar)
        return FALSE;
    QFontMetrics fm(DeviceFont(), MetricsDevice());
    // Each code is taken as one UTF-16 unit, and its advance is converted to logical units by the
    // horizontal scale.
    for (UINT ch = nFirstChar; ch <= nLastChar; ++ch)
        lpBuffer[ch - nFirstChar] = (int)std::lround(fm.horizontalAdvance(QChar((char16_t)ch)) / std::fabs(ScaleX()));
    return TRUE;
}
