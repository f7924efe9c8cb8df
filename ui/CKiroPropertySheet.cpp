#include "ui/CKiroPropertySheet.h"

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "ui/UiResourceIds.h"

namespace kiro_sheet_detail {

constexpr int kFooterHeight = -12;
const char kFooterFace[] = "Times New Roman";
// In wizard mode the footer starts this far right of the sheet's edge.
constexpr int kWizardFooterIndent = 14;

} // namespace kiro_sheet_detail

using namespace kiro_sheet_detail;

IMPLEMENT_DYNAMIC(CKiroPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CKiroPropertySheet, CPropertySheet)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CKiroPropertySheet::CKiroPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    InitSheet();
}

CKiroPropertySheet::CKiroPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    InitSheet();
}

void CKiroPropertySheet::InitSheet()
{
    m_strFooter.LoadString(IDS_PROGRAM_VERSION);
    m_fontFooter.CreateFont(kFooterHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFooterFace);
    // Read for every sheet, so a changed profile shows in the next one.
    m_strTabFontName = KiroApp().GetProfileString("Settings", "TabFontName", "MS Sans Serif");
    m_nTabFontSize = (int)KiroApp().GetProfileInt("Settings", "TabFontSize", 8);
}

BOOL CKiroPropertySheet::CreateTabFont(CFont& font) const
{
    font.DeleteObject();
    return font.CreateFont(-m_nTabFontSize, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, m_strTabFontName);
}

void CKiroPropertySheet::OnPaint()
{
    CPaintDC dc(this);
    PaintFooter(&dc);
}

void CKiroPropertySheet::PaintFooter(CDC* pDC)
{
    if (m_strFooter.IsEmpty())
        return;
    CRect edge;
    if (m_psh.dwFlags & PSH_WIZARD) {
        GetWindowRect(&edge);
        edge.OffsetRect(kWizardFooterIndent, 0);
    } else if (CTabCtrl* tabs = GetTabControl()) {
        tabs->GetWindowRect(&edge);
    }
    ScreenToClient(&edge);
    // A wizard has no OK button: its band starts with Back.
    CWnd* ok = GetDlgItem(IDOK);
    if (!ok)
        ok = GetDlgItem(ID_WIZBACK);
    if (!ok)
        return;
    CRect button;
    ok->GetWindowRect(&button);
    ScreenToClient(&button);
    CRect text(edge.left, button.top, button.left, button.bottom);

    int oldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* oldFont = pDC->SelectObject(&m_fontFooter);
    COLORREF oldColor = pDC->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    // Engraved: a light copy one pixel down and right under the shadow-coloured text, which is
    // darkened where the desktop's shadow hardly stands out from the face.
    CRect light = text;
    light.OffsetRect(1, 1);
    pDC->DrawText(m_strFooter, &light, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(AfxReadableTextColor(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE)));
    pDC->DrawText(m_strFooter, &text, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(oldColor);
    pDC->SelectObject(oldFont);
    pDC->SetBkMode(oldMode);
}
