// The calendar view's drawing and printing: the header line with the month, the database's title
// and the program's title above the page, the fonts of the view options, and the print run, which
// maps the screen-sized page onto a landscape sheet per month.
#include <algorithm>

#include "document/CKiroDoc.h"
#include "calendar/CKiroView.h"
#include "app/DlgPrintDocument.h"
#include "core/KiroServices.h"

namespace kiro_view_print_detail {

constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kShadowColour = RGB(192, 192, 224);
constexpr COLORREF kRedColour = RGB(255, 0, 0);
// Brushes of the weekday row, the days and the summary line, and the days of other months.
constexpr COLORREF kBrushColours[] = {RGB(255, 255, 0), RGB(255, 255, 255), RGB(166, 202, 240)};
// The value store remembers the scaling choice of the print dialog here.
constexpr WORD kScalingKey1 = 2;
constexpr WORD kScalingKey2 = 100;
// The printed page leaves this share of the sheet's width free.
constexpr int kPrintMarginDivisor = 25;

} // namespace kiro_view_print_detail

using namespace kiro_view_print_detail;

void CKiroView::CreateFonts(BOOL printing)
{
    const LOGFONT* fonts = (printing ? PrinterOption() : CurrentOption()).GetFonts();
    for (int i = 0; i < VViewOption::kFonts; ++i) {
        m_fonts[i] = std::make_unique<CFont>();
        m_fonts[i]->CreateFontIndirect(&fonts[i]);
    }
    m_page.SetFonts(m_fonts[VViewOption::FontDayNames].get(), m_fonts[VViewOption::FontDates].get(),
                    m_fonts[VViewOption::FontTrainingData].get());
}

void CKiroView::CreateDrawingObjects()
{
    m_gridPen.CreatePen(PS_SOLID, 0, kTextColour);
    for (int i = 0; i < 3; ++i)
        m_brushes[i].CreateSolidBrush(kBrushColours[i]);
    m_page.SetGridPen(&m_gridPen);
    m_page.SetBrushes(&m_brushes[0], &m_brushes[1], &m_brushes[2]);
    m_page.SetColours(kTextColour, kTextColour, kRedColour);
}

void CKiroView::LayoutPage()
{
    const int top = std::max(m_nTopMargin, 0);
    const int below = std::max(m_iSpaceBelow, 0);
    m_page.Layout(CRect(m_rectClient.left, m_rectClient.top + top, m_rectClient.right, m_rectClient.bottom - below));
}

void CKiroView::DrawHeaderText(CDC* pDC, const CString& text, int x, int y)
{
    if (!pDC->IsPrinting()) {
        pDC->SetTextColor(kShadowColour);
        pDC->TextOut(x + 1, y + 1, text);
    }
    pDC->SetTextColor(kTextColour);
    pDC->TextOut(x, y, text);
}

void CKiroView::OnDraw(CDC* pDC)
{
    // The month's cells point into records a restore has just freed.
    if (!m_bFirstUpdateDone || GetDocument()->IsReading())
        return;
    CKiroDoc* doc = GetDocument();
    GetClientRect(&m_rectClient);
    CFont* oldFont = pDC->SelectObject(m_fonts[VViewOption::FontHeader].get());

    CString title;
    title.Format("%s, %d.", KiroApp().GetMonthName(m_page.GetMonth(), FALSE).GetString(), m_page.GetYear());
    CSize size = pDC->GetTextExtent(title);
    int free = m_rectClient.left;
    if (m_rectClient.Width() >= size.cx + 5) {
        DrawHeaderText(pDC, title, m_rectClient.left + 5, m_rectClient.top);
        free = m_rectClient.left + size.cx + 5;
    }
    if (m_nTopMargin < 0) {
        m_nTopMargin = size.cy + size.cy / 5;
        m_iSpaceBelow = CurrentOption().IsFlag(VViewOption::FlagSummaryLine) ? size.cy + size.cy / 10 : 0;
    }
    if (const VDocInfo* info = doc->GetDocInfo()) {
        CString docTitle = doc->ExpandPattern(info->GetTitle());
        const int width = pDC->GetTextExtent(docTitle).cx;
        int x = m_rectClient.left + m_rectClient.Width() / 2 - width / 2;
        if (x >= free) {
            DrawHeaderText(pDC, docTitle, x, m_rectClient.top);
            free = x + width;
        }
    }
    CString appTitle = KiroApp().GetAppTitle();
    int x = m_rectClient.right - pDC->GetTextExtent(appTitle).cx - 8;
    if (x > free)
        DrawHeaderText(pDC, appTitle, x, m_rectClient.top);
    pDC->SelectObject(oldFont);

    LayoutPage();
    m_page.Draw(pDC);
}

// ---- printing

VDate CKiroView::GetPrintMonth(const VDate& first, int page)
{
    int month = first.GetYear() * 12 + first.GetMonth() - 1 + page - 1;
    return VDate(1, month % 12 + 1, month / 12);
}

void CKiroView::OnPrintCalendar()
{
    CKiroDoc* doc = GetDocument();
    VValueList& values = doc->GetValueList();
    DlgPrintDocument dialog(this);
    dialog.SetDates(doc->GetFirstEntryDate(), doc->GetLastEntryDate(), m_date);
    dialog.SetPreserveScaling(values.GetBool(kScalingKey1, kScalingKey2, m_bPreserveScaling));
    if (dialog.DoModal() != IDOK)
        return;
    const VDate saved = m_date;
    m_date = VDate(1, dialog.GetMonth(), dialog.GetYear());
    m_nPrintPages = dialog.GetPages();
    m_bPreserveScaling = dialog.GetPreserveScaling();
    CreateFonts(TRUE);
    CView::OnFilePrint();
    m_date = saved;
    CreateFonts(FALSE);
    FillMonth(FALSE);
    m_page.Select(m_date.GetDay());
    values.SetBool(kScalingKey1, kScalingKey2, m_bPreserveScaling);
    Invalidate();
}

BOOL CKiroView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(m_nPrintPages);
    return DoPreparePrinting(pInfo);
}

void CKiroView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    const BOOL printing = pDC->IsPrinting() && pInfo;
    if (printing) {
        DEVMODE* mode = pInfo->m_pPD->GetDevMode();
        mode->dmFields |= DM_ORIENTATION;
        mode->dmOrientation = DMORIENT_LANDSCAPE;
        pDC->ResetDC(mode);
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetMapMode(m_bPreserveScaling ? MM_ISOTROPIC : MM_ANISOTROPIC);
    // The page is laid out for the window: on a printer it fills the sheet but a margin.
    CRect client;
    GetClientRect(&client);
    CSize size(std::max(1, client.Width()), std::max(1, client.Height()));
    pDC->SetWindowExt(size);
    if (printing) {
        int width = pDC->GetDeviceCaps(HORZRES);
        pDC->SetViewportExt(width - width / kPrintMarginDivisor, pDC->GetDeviceCaps(VERTRES));
    } else {
        pDC->SetViewportExt(size);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CKiroView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const VDate saved = m_date;
    m_date = GetPrintMonth(m_date, (int)pInfo->m_nCurPage);
    FillMonth(TRUE);
    OnDraw(pDC);
    m_date = saved;
    FillMonth(FALSE);
    // A preview keeps the screen's selection.
    m_page.Select(m_date.GetDay());
}
