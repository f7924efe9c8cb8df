// The device contexts of windows and printers, device capabilities, window regions and the
// system metrics.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QRegion>
#include <QScreen>
#include <QStyle>

#include "gui/afximpl.h"

using namespace afxgui;

// Gives the class library's device contexts a Qt painting target. A window DC draws into an
// offscreen pixmap sized to the window's client surface, and asks the window to repaint if
// anything was drawn. A paint DC paints directly on the widget while a WM_PAINT for that window is
// being handled. A printer DC paints on a QPrinter page by page: StartDoc, then StartPage/EndPage
// pairs, then EndDoc or AbortDoc, with the painter living from the first StartPage to the end.
// Device capabilities and system metrics come from the printer's page layout, the metrics device
// or the primary screen, with fixed fallbacks when there is no screen.
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

namespace {

// The widget a window paints its client area on (a scroll area paints in its viewport).
QWidget* ClientSurfaceOf(QWidget* w)
{
    // A scroll area shows its content in its viewport, so client drawing has to go there and not
    // on the frame around it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

// Pixel rectangles at the printer's own resolution: full gives the whole sheet, otherwise only the
// printable area, whose top-left corner is its offset from the sheet's edge.
QRect PrinterPageRect(QPrinter* printer, bool full)
{
    QPageLayout layout = printer->pageLayout();
    int resolution = printer->resolution();
    return full ? layout.fullRectPixels(resolution) : layout.paintRectPixels(resolution);
}

QScreen* PrimaryScreen() { return QGuiApplication::primaryScreen(); }

}   // namespace

// A scratch DC answers with the window it was made for; a painting DC walks up from the painted
// widget to the first one that has class-library window info.
CWnd* CDC::GetWindow() const
{
    if (m_hScratchWnd)
        return CWnd::FromHandle(m_hScratchWnd);
    QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
    if (!device || device->devType() != QInternal::Widget)
        return nullptr;
    // An inner part of a control (an item view's viewport) stands for the window around it.
    for (auto* w = static_cast<QWidget*>(device); w; w = w->parentWidget()) {
        if (InfoOf(w))
            return CWnd::FromHandle(HandleOf(w));
    }
    return nullptr;
}

// ---- device capabilities

int CDC::GetDeviceCaps(int nIndex) const
{
    // Page-based answers come first for a printer; any index not handled here, such as BITSPIXEL
    // or RASTERCAPS, falls through to the general switch below.
    if (m_printer) {
        QRect paint = PrinterPageRect(m_printer, false);
        QRect full = PrinterPageRect(m_printer, true);
        QRectF paintMM = m_printer->pageLayout().paintRect(QPageLayout::Millimeter);
        switch (nIndex) {
        case TECHNOLOGY: return DT_RASPRINTER;
        case HORZRES: return paint.width();
        case VERTRES: return paint.height();
        // The millimetre size is truncated, so a 203.7 mm printable width reports 203.
        case HORZSIZE: return (int)paintMM.width();
        case VERTSIZE: return (int)paintMM.height();
        // Both axes report the single printer resolution, so printer pixels are taken as square.
        case LOGPIXELSX: case LOGPIXELSY: return m_printer->resolution();
        case PHYSICALWIDTH: return full.width();
        case PHYSICALHEIGHT: return full.height();
        case PHYSICALOFFSETX: return paint.left();
        case PHYSICALOFFSETY: return paint.top();
        default: break;
        }
    }
    // With no metrics device the primary screen answers, and with no screen either the fixed
    // values of 1024x768 at 96 dpi are used.
    QPaintDevice* device = MetricsDevice();
    QScreen* screen = PrimaryScreen();
    switch (nIndex) {
    case TECHNOLOGY: return m_printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES: return device ? device->width() : (screen ? screen->geometry().width() : 1024);
    case VERTRES: return device ? device->height() : (screen ? screen->geometry().height() : 768);
    case HORZSIZE: return device ? device->widthMM() : (screen ? (int)screen->physicalSize().width() : 270);
    case VERTSIZE: return device ? device->heightMM() : (screen ? (int)screen->physicalSize().height() : 203);
    case LOGPIXELSX: return device ? device->logicalDpiX() : (screen ? (int)screen->logicalDotsPerInchX() : 96);
    case LOGPIXELSY: return device ? device->logicalDpiY() : (screen ? (int)screen->logicalDotsPerInchY() : 96);
    // A device that reports depth 0 still gives 1; with no device 24 bits are assumed.
    case BITSPIXEL: return device ? std::max(1, device->depth()) : 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    default: return 0;
    }
}

// ---- printer DCs

void CDC::AttachPrinter(QPrinter* printer)
{
    // Any painter on an earlier target is ended before the printer replaces it, and both flags
    // restart so the next StartPage opens a new painter; a null printer leaves a DC that is not
    // printing.
    EndOwnPainting();
    m_printer = printer;
    m_device = printer;
    m_bPrinting = printer != nullptr;
    m_bPageActive = FALSE;
    m_bDocStarted = FALSE;
}

// Only the name and the flag are set here; nothing is painted until StartPage. The name is read as
// UTF-8.
int CDC::StartDoc(LPCTSTR lpszDocName)
{
    if (!m_printer)
        return -1;
    if (lpszDocName)
        m_printer->setDocName(QString::fromUtf8(lpszDocName));
    m_bDocStarted = TRUE;
    return 1;
}

// A null DOCINFO keeps the printer's current document name.
int CDC::StartDoc(DOCINFO* lpDocInfo) { return StartDoc(lpDocInfo ? lpDocInfo->lpszDocName : nullptr); }

// The painter starts with the first page, so an orientation chosen before it still applies.
int CDC::StartPage()
{
    if (!m_printer)
        return -1;
    // A second StartPage without an EndPage between them succeeds without starting another page,
    // so no blank page is produced.
    if (m_bPageActive)
        return 1;
    // The first page comes with the painter itself; each later one needs newPage, and a false
    // result from it is reported as -1.
    if (!m_ownedPainter) {
        BeginOwnPainting(m_printer);
        if (!m_painter)
            return -1;
    } else if (!m_printer->newPage()) {
        return -1;
    }
    m_bPageActive = TRUE;
    return 1;
}

// EndPage only clears the flag; the page is finished by the next StartPage's newPage or by EndDoc
// ending the painter.
int CDC::EndPage()
{
    if (!m_bPageActive)
        return -1;
    m_bPageActive = FALSE;
    return 1;
}

int CDC::EndDoc()
{
    if (!m_printer)
        return -1;
    EndOwnPainting();
    m_bPageActive = FALSE;
    m_bDocStarted = FALSE;
    return 1;
}

int CDC::AbortDoc()
{
    if (!m_printer)
        return -1;
    // The print run is aborted before the painter ends, so the partial job is discarded rather
    // than finished.
    m_printer->abort();
    EndOwnPainting();
    m_bPageActive = FALSE;
    m_bDocStarted = FALSE;
    return 1;
}

// Only the orientation is taken from the DEVMODE; the result is this DC, or null without a printer
// or a DEVMODE.
CDC* CDC::ResetDC(const DEVMODE* lpDevMode)
{
    if (!m_printer || !lpDevMode)
        return nullptr;
    if (lpDevMode->dmFields & DM_ORIENTATION)
        m_printer->setPageOrientation(lpDevMode->dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                                      : QPageLayout::Portrait);
    return this;
}

// ---- window DCs

void CDC::BeginScratch(CWnd* pWnd)
{
    QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
    // With no window or widget the DC gets no painter, so its drawing goes nowhere.
    if (!w)
        return;
    QWidget* surface = ClientSurfaceOf(w);
    m_hScratchWnd = pWnd->m_hWnd;
    // The pixmap is at least 1x1: a widget that has not been laid out yet can be 0 wide, and a
    // painter cannot begin on a null pixmap.
    m_scratch = std::make_unique<QPixmap>(std::max(1, surface->width()), std::max(1, surface->height()));
    // The Base colour fills the pixmap, so parts that are not drawn do not hold undefined pixels.
    m_scratch->fill(surface->palette().color(QPalette::Base));
    BeginOwnPainting(m_scratch.get());
    m_device = surface;   // metrics and capabilities as on the window
    if (m_painter)
        m_painter->setFont(surface->font());
}

void CDC::EndScratch()
{
    EndOwnPainting();
    // The window is invalidated only if something was drawn, without erasing its background; the
    // pixmap itself is released right after.
    if (m_bDrawn && m_hScratchWnd) {
        if (CWnd* wnd = CWnd::FromHandle(m_hScratchWnd))
            wnd->Invalidate(FALSE);
    }
    m_scratch.reset();
    // With the handle cleared, GetWindow goes back to asking the painter's device.
    m_hScratchWnd = nullptr;
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { BeginScratch(pWnd); }

CClientDC::~CClientDC() { EndScratch(); }

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    // fErase is TRUE, and rcPaint stays empty until one of the branches below fills it.
    m_ps = PAINTSTRUCT{GetSafeHdc(), TRUE, {0, 0, 0, 0}};
    CurrentMessage* msg = TopMessage();
    QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
    // Only a WM_PAINT now being dispatched to this window or to its client surface lets the DC
    // paint directly; any other use falls back to a scratch DC covering the whole window.
    auto* target = msg && msg->message == WM_PAINT ? qobject_cast<QWidget*>(msg->target) : nullptr;
    if (w && target && (target == w || target == ClientSurfaceOf(w)) && msg->event) {
        QRect r = static_cast<QPaintEvent*>(msg->event)->rect();
        // QRect::right() is one less than left plus width, so right is built from the width: x 10
        // and width 5 give an exclusive right of 15.
        m_ps.rcPaint = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        BeginOwnPainting(target);
        if (m_painter)
            m_painter->setFont(target->font());
        // A list control's client area holds its header, so its rows' surface starts below it.
        AfxWndInfo* info = InfoOf(w);
        if (m_painter && target != w && info && info->kind == AfxCtl::ListView) {
            // Worked case: a 24 px header puts the viewport at (0,24) in the control. The painter
            // shifts by (0,-24), so a row drawn at control y 24 lands on viewport row 0, and
            // rcPaint moves down 24 into control coordinates.
            QPoint offset = target->mapTo(w, QPoint(0, 0));
            m_painter->translate(-offset.x(), -offset.y());
            r.translate(offset);
            m_ps.rcPaint = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        }
        // The paint is done here: Qt must not paint the widget again after the handler.
        msg->defaultDone = true;
    } else {
        BeginScratch(pWnd);
        if (w)
            m_ps.rcPaint = CRect(0, 0, w->width(), w->height());
    }
}

CPaintDC::~CPaintDC()
{
    // A scratch DC must go through EndScratch to release its pixmap and invalidate; a direct paint
    // only ends its painter.
    if (m_scratch)
        EndScratch();
    else
        EndOwnPainting();
}

// The DC is made on the heap and has to be handed back to ReleaseDC, which deletes it; without a
// window handle the result is null.
CDC* CWnd::GetDC() { return m_hWnd ? new CClientDC(this) : nullptr; }

CDC* CWnd::GetWindowDC() { return m_hWnd ? new CWindowDC(this) : nullptr; }

// Every non-null DC passed here is deleted, so only DCs from GetDC or GetWindowDC belong here; 0
// is returned only for null.
int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    delete pDC;
    return 1;
}

// ---- window regions

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    QWidget* w = GetWidget();
    if (!w)
        return 0;
    // A handle that maps to no CRgn, null included, clears the mask so the whole widget shows
    // again.
    if (CRgn* region = CRgn::FromHandle(hRgn))
        w->setMask(region->GetRegion());
    else
        w->clearMask();
    if (bRedraw)
        w->update();
    return 1;
}

// ---- system metrics and parameters

int GetSystemMetrics(int nIndex)
{
    QScreen* screen = PrimaryScreen();
    // Without a screen the fixed 1024x768 is used, and the work area is the whole screen.
    QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QRect available = screen ? screen->availableGeometry() : geometry;
    QStyle* style = QApplication::style();
    int scrollBar = style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
    switch (nIndex) {
    case SM_CXSCREEN: return geometry.width();
    case SM_CYSCREEN: return geometry.height();
    case SM_CXFULLSCREEN: return available.width();
    case SM_CYFULLSCREEN: return available.height();
    // All four scroll-bar sizes come from one style metric, so a horizontal bar's height equals a
    // vertical bar's width.
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return scrollBar;
    case SM_CYCAPTION: return style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 20;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    // The menu height is the style's menu-bar item spacing plus 20, or 20 without a style.
    case SM_CYMENU: return style ? style->pixelMetric(QStyle::PM_MenuBarItemSpacing) + 20 : 20;
    default: return 0;
    }
}

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (!pvParam)
        return FALSE;
    if (uiAction == SPI_GETWORKAREA) {
        QScreen* screen = PrimaryScreen();
        QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        *static_cast<RECT*>(pvParam) = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        return TRUE;
    }
    if (uiAction != SPI_GETNONCLIENTMETRICS)
        return FALSE;
    auto* ncm = static_cast<NONCLIENTMETRICS*>(pvParam);
    // Only cbSize survives the reset, so every field not set below reads 0.
    UINT size = ncm->cbSize;
    *ncm = NONCLIENTMETRICS{};
    ncm->cbSize = size;
    ncm->iBorderWidth = 1;
    // Each width and height pair gets the same value, since the metrics used are single numbers.
    ncm->iScrollWidth = ncm->iScrollHeight = GetSystemMetrics(SM_CXVSCROLL);
    ncm->iCaptionHeight = ncm->iCaptionWidth = GetSystemMetrics(SM_CYCAPTION);
    ncm->iSmCaptionHeight = ncm->iSmCaptionWidth = GetSystemMetrics(SM_CYCAPTION);
    ncm->iMenuHeight = ncm->iMenuWidth = GetSystemMetrics(SM_CYMENU);
    QFont general = QApplication::font();
    // The caption uses the system title font and the small caption the smallest readable font;
    // menu, status and message all use the application font.
    CFont::FromQFont(QFontDatabase::systemFont(QFontDatabase::TitleFont), ncm->lfCaptionFont);
    CFont::FromQFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont), ncm->lfSmCaptionFont);
    CFont::FromQFont(general, ncm->lfMenuFont);
    CFont::FromQFont(general, ncm->lfStatusFont);
    CFont::FromQFont(general, ncm->lfMessageFont);
    return TRUE;
}
