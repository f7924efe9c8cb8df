// CView and CScrollView: the view's window, drawing through OnDraw, command routing to the
// document, and printing and print preview through the same drawing, page by page.
#include <QAbstractScrollArea>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>

#include "gui/afxapp.h"
#include "gui/afxdlgs.h"
#include "gui/afxhooks.h"
#include "gui/afximpl.h"

using namespace afxgui;

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

namespace {

// The view's window: it takes the keyboard focus and shows the window background under OnDraw.
void PrepareViewSurface(QWidget* surface)
{
    // Fills the widget's background with the system window colour before each paint. Without
    // autoFill set, whatever OnDraw leaves undrawn would show the parent's background.
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, AfxColorToQt(GetSysColor(COLOR_WINDOW)));
    surface->setPalette(pal);
    surface->setAutoFillBackground(true);
}

class ViewWidget : public QWidget {
public:
    ViewWidget()
    {
        // StrongFocus lets the view take the keyboard focus from a click or Tab, so key messages
        // reach it.
        setFocusPolicy(Qt::StrongFocus);
        PrepareViewSurface(this);
    }
};

// A scroll view keeps its bars fitted to the drawing's total size.
class ScrollViewWidget : public QAbstractScrollArea {
public:
    ScrollViewWidget()
    {
        setFocusPolicy(Qt::StrongFocus);
        // Only the viewport is painted on, so it, not the area, gets the window colour.
        setFrameShape(QFrame::NoFrame);
        PrepareViewSurface(viewport());
        // Moving either bar repaints the whole viewport rather than shifting pixels. OnPrepareDC
        // moves the origin by the bar values, so the next OnDraw draws at the new offset.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    }

protected:
    // The bars' ranges depend on the viewport's size, so each resize recomputes them through the
    // CScrollView that owns this widget, if one is found.
    void resizeEvent(QResizeEvent* e) override
    {
        QAbstractScrollArea::resizeEvent(e);
        if (auto* view = dynamic_cast<CScrollView*>(CWnd::FromHandlePermanent(HandleOf(this))))
            Guard([&] { view->UpdateBars(); });
    }
};

}   // namespace

// ---- CPrintInfo

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    // A new print info allows pages 1 to 0xFFFF. A maximum of 0xFFFF is what OnPrepareDC reads as
    // "last page not known".
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

// The casts keep the low 16 bits, so 70000 is stored as 4464.
void CPrintInfo::SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = (WORD)nMinPage; }
void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = (WORD)nMaxPage; }
UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }

UINT CPrintInfo::GetFromPage() const
{
    // With PD_PAGENUMS the chosen first page is raised to the minimum (min 1, from 0 gives 1).
    // Otherwise printing starts at the minimum.
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? std::max<UINT>(m_pPD->m_pd.nFromPage, GetMinPage()) : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    // With PD_PAGENUMS the chosen last page is lowered to the maximum (max 5, to 9 gives 5).
    // Otherwise printing runs to the maximum, which may still be 0xFFFF.
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? std::min<UINT>(m_pPD->m_pd.nToPage, GetMaxPage()) : GetMaxPage();
}

// ---- CView

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

// Takes the view off the document's list so the document keeps no pointer to a deleted view.
CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

QWidget* CView::CreateWidget(LPCTSTR, DWORD, DWORD, QWidget* parent)
{
    // The class name and styles are not used. Every CView gets the focusable, background-filled
    // ViewWidget.
    auto* w = new ViewWidget;
    w->setParent(parent);
    return w;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The frame passes its CCreateContext as the create parameter. With no context or no current
    // document, the view joins no document.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // Clears the frame's active view first, so the frame does not keep pointing at a view whose
    // window is going.
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

// Views are made by the template's dynamic creation and go with their window.
void CView::PostNcDestroy() { delete this; }

void CView::OnPaint()
{
    // OnPrepareDC runs before OnDraw so subclasses (CScrollView) can set the map mode and scroll
    // origin on the paint DC.
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

// The first update uses no hint and no sender, so by default the whole view is invalidated.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // Focus is only taken when the widget is shown.
    QWidget* w = GetWidget();
    if (bActivate && w && w->isVisible())
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

// Without a known last page only the first page prints.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // Example: with the maximum still 0xFFFF, page 1 gets TRUE and page 2 gets FALSE, so
    // PrintPages' loop stops before page 2.
    if (pInfo)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CPrintDialog* dialog = pInfo->m_pPD;
    // Uses the application's shared printer, so the settings chosen in one print carry over to the
    // next.
    if (CWinApp* app = AfxGetApp())
        dialog->SetPrinter(app->GetSharedPrinter());
    PRINTDLG& pd = dialog->m_pd;
    // Before the dialog, an inverted range is widened (min 3, max 2 becomes 3 to 3) and from/to
    // are reset to the full range.
    if (pd.nMinPage > pd.nMaxPage)
        pd.nMaxPage = pd.nMinPage;
    pd.nFromPage = pd.nMinPage;
    pd.nToPage = pd.nMaxPage;
    // A preview and a direct print use the printer as it is set up.
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return TRUE;
    // Printing goes ahead only when the print dialog closes with IDOK.
    return dialog->DoModal() == IDOK;
}

void CView::PrintPages(QPrinter* printer, CPrintInfo* pInfo)
{
    CDC dc;
    dc.AttachPrinter(printer);
    // The document's title names the print job. A view without a document gives an empty name.
    dc.StartDoc(m_pDocument ? m_pDocument->GetTitle().GetString() : "");
    OnBeginPrinting(&dc, pInfo);
    UINT last = pInfo->GetToPage();
    // Each page first asks OnPrepareDC whether to continue. m_rectDraw is set to the printable
    // area, converted from device units to the DC's logical units.
    for (pInfo->m_nCurPage = pInfo->GetFromPage(); pInfo->m_nCurPage <= last; ++pInfo->m_nCurPage) {
        OnPrepareDC(&dc, pInfo);
        if (!pInfo->m_bContinuePrinting)
            break;
        // If a page cannot start, the loop ends, but OnEndPrinting and EndDoc still run.
        if (dc.StartPage() < 0) {
            TRACE("printing: the printer did not start page %u\n", pInfo->m_nCurPage);
            break;
        }
        pInfo->m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&pInfo->m_rectDraw);
        OnPrint(&dc, pInfo);
        dc.EndPage();
        // 0xFFFF is the largest page number the WORD page fields can hold, so the loop ends there.
        if (pInfo->m_nCurPage == 0xFFFF)
            break;
    }
    OnEndPrinting(&dc, pInfo);
    dc.EndDoc();
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    // A cancelled print dialog (or an override returning FALSE) prints nothing.
    if (!OnPreparePrinting(&info))
        return;
    PrintPages(info.m_pPD->GetPrinter(), &info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    // m_bPreview makes DoPreparePrinting skip the print dialog.
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    auto render = [this, &info](QPrinter* printer) {
        // The flag is reset for each render because a previous run may have left it FALSE.
        info.m_bContinuePrinting = TRUE;
        PrintPages(printer, &info);
    };
    QPrinter* printer = info.m_pPD->GetPrinter();
    // When UI hooks are installed (the test driver), they decide where the pages go and the dialog
    // is not shown.
    if (AfxUiHooks* hooks = AfxGetUiHooks()) {
        hooks->RunPrintPreview(printer, render);
        return;
    }
    CWnd* owner = AfxGetMainWnd();
    // The preview is owned by the top-level window of the main window, if there is one. It calls
    // render for each repaint request until it closes.
    QPrintPreviewDialog preview(printer, owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) { Guard([&] { render(p); }); });
    preview.exec();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Routing order: the view's own message map first, then its document's.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- CScrollView

CScrollView::CScrollView() = default;

QWidget* CScrollView::CreateWidget(LPCTSTR, DWORD, DWORD, QWidget* parent)
{
    auto* w = new ScrollViewWidget;
    w->setParent(parent);
    return w;
}

// The sizes in device pixels of the screen; the page defaults to a tenth of the total and the
// line to a tenth of the page, as in the class library.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    // Converts through a client DC while the widget exists, otherwise through a plain DC in the
    // same map mode.
    std::unique_ptr<CDC> dc = GetWidget() ? std::make_unique<CClientDC>(this) : std::make_unique<CDC>();
    dc->SetMapMode(nMapMode);
    SIZE total = sizeTotal, page = sizePage, line = sizeLine;
    dc->LPtoDP(&total);
    dc->LPtoDP(&page);
    dc->LPtoDP(&line);
    m_totalDev = CSize(total);
    m_pageDev = CSize(page);
    m_lineDev = CSize(line);
    // Example: a total of 1000 device pixels with no page size gives a page of 100 and, with no
    // line size, a line of 10.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    UpdateBars();
    Invalidate();
}

void CScrollView::UpdateBars()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    if (!area)
        return;
    QSize client = area->viewport()->size();
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    // The bar's maximum is the part of the drawing that does not fit: a total of 1200 in an 800
    // viewport gives 0 to 400. A smaller drawing gives 0.
    h->setRange(0, std::max(0, (int)m_totalDev.cx - client.width()));
    v->setRange(0, std::max(0, (int)m_totalDev.cy - client.height()));
    // Steps are at least 1, so a zero page or line size never makes a zero step.
    h->setPageStep(std::max(1, (int)m_pageDev.cx));
    v->setPageStep(std::max(1, (int)m_pageDev.cy));
    h->setSingleStep(std::max(1, (int)m_lineDev.cx));
    v->setSingleStep(std::max(1, (int)m_lineDev.cy));
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    // Without a scroll-area widget the position is (0,0).
    return area ? CPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()) : CPoint();
}

CPoint CScrollView::GetScrollPosition() const
{
    CDC dc;
    dc.SetMapMode(m_nMapMode);
    POINT p = GetDeviceScrollPosition();
    dc.DPtoLP(&p);
    return CPoint(p);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    if (!area)
        return;
    CDC dc;
    dc.SetMapMode(m_nMapMode);
    dc.LPtoDP(&pt);
    // std::abs turns a negative device coordinate into a bar value from 0 up. QScrollBar::setValue
    // then clamps it to the bar's range.
    area->horizontalScrollBar()->setValue(std::abs((int)pt.x));
    area->verticalScrollBar()->setValue(std::abs((int)pt.y));
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    CPoint origin;
    // On screen, the origin moves against the scroll position, so logical (0,0) lies that far
    // above and left of the viewport. When printing, the origin stays at (0,0).
    if (!pDC->IsPrinting()) {
        CPoint scroll = GetDeviceScrollPosition();
        origin = CPoint(-scroll.x, -scroll.y);
    }
    pDC->SetViewportOrg(origin);
    CView::OnPrepareDC(pDC, pInfo);
}
