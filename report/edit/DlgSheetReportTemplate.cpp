/*
 * Builds a property sheet whose tab captions can be set per page. A caller adds pages with
 * AddNamedPage and marks up to three of them as object pages with SetObjectPageKind. On the first
 * OnInitDialog the tabs get their font. Each object page is then captioned with its kind's name
 * from the string table, with the first letter raised to upper case. Names given to AddNamedPage
 * are applied last, so they win over a kind caption. Every caption is cut to kMaxTabText
 * characters.
 */
#include "report/edit/DlgSheetReportTemplate.h"

#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "gui/afxcmn.h"

IMPLEMENT_DYNAMIC(DlgSheetReportTemplate, CKiroPropertySheet)

DlgSheetReportTemplate::DlgSheetReportTemplate(CWnd* parent) : CKiroPropertySheet("Report", parent) {}

DlgSheetReportTemplate::~DlgSheetReportTemplate() = default;

void DlgSheetReportTemplate::AddNamedPage(CPropertyPage* page, LPCTSTR name)
{
    AddPage(page);
    // SetAtGrow keys the name by the page's index. Pages added through AddPage directly leave
    // empty slots, and those pages keep their own caption.
    m_pageNames.SetAtGrow(GetPageCount() - 1, name ? name : "");
}

void DlgSheetReportTemplate::SetObjectPageKind(int pageIndex, int kind)
{
    // m_nObjectPages starts at -1, so the first call uses slot 0. Calls after the third are
    // dropped without notice.
    const int next = m_nObjectPages < 0 ? 0 : m_nObjectPages;
    if (next >= kMaxObjectPages)
        return;
    m_objectPages[next][0] = pageIndex;
    m_objectPages[next][1] = kind;
    m_nObjectPages = next + 1;
}

BOOL DlgSheetReportTemplate::OnInitDialog()
{
    CKiroPropertySheet::OnInitDialog();
    EnableStackedTabs(FALSE);
    // Captions are set only once, even if OnInitDialog runs again.
    if (m_bCaptionsSet)
        return TRUE;
    m_bCaptionsSet = 1;
    CTabCtrl* tabs = GetTabControl();
    if (!tabs)
        return TRUE;
    if (CreateTabFont(m_tabFont))
        tabs->SetFont(&m_tabFont);
    const auto setText = [tabs](int index, CString text) {
        text = text.CharLeft(kMaxTabText);
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPTSTR>(text.GetString());
        tabs->SetItem(index, &item);
    };
    VStringTbl kinds(IDS_TBL_FOLDER_NAMES);
    for (int i = 0; i < m_nObjectPages; ++i)
        if (LPCTSTR name = kinds.GetItem(m_objectPages[i][1])) {
            CString text = name;
            CString first = text.CharLeft(1);
            first.MakeUpper();
            text = first + text.CharMid(1);
            setText(m_objectPages[i][0], text);
        }
    for (int i = 0; i < m_pageNames.GetSize(); ++i)
        if (!m_pageNames[i].IsEmpty())
            setText(i, m_pageNames[i]);
    return TRUE;
}
