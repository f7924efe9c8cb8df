/*
 * Maps one part's seven row check boxes, its per-cent box and its bar box onto option bits of the
 * borrowed statistics template. The boxes are filled from the template each time the page becomes
 * active and written back when it is left, so each of the four instances of the page reads and
 * writes only its own bits. Every click on a row box refreshes the note that says the part will
 * not be written.
 */
#include "report/edit/DlgPageReportStatistics.h"

#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportStatistics.h"

IMPLEMENT_DYNCREATE(DlgPageReportStatistics, CKiroPropertyPage)

namespace statistics_page_detail {

// The boxes in the order of their row bits.
const UINT kColumnIds[DlgPageReportStatistics::kColumnBoxes] = {
    IDC_STAT_COUNT, IDC_STAT_EXERCISE, IDC_STAT_TOTAL, IDC_STAT_DISTANCE, IDC_STAT_ODO, IDC_STAT_ALTITUDE,
    IDC_STAT_CALORIES};

} // namespace statistics_page_detail

using namespace statistics_page_detail;

BEGIN_MESSAGE_MAP(DlgPageReportStatistics, CKiroPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_STAT_COUNT, IDC_STAT_CALORIES, OnColumnClicked)
END_MESSAGE_MAP()

DlgPageReportStatistics::DlgPageReportStatistics() : CKiroPropertyPage(IDD_REPORT_PAGE_STATISTICS) {}

BOOL DlgPageReportStatistics::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    // Bars exist only in HTML output, so the bar box is disabled for other templates.
    if (m_pStat)
        GetDlgItem(IDC_STAT_BAR)->EnableWindow(m_pStat->IsFlagSet(VReport::flagHtml));
    // For part '1' (49) this gives bit 53.
    m_nBarItem = m_chPart + 4;
    m_help.Attach(this, GetTemplateId());
    return TRUE;
}

BOOL DlgPageReportStatistics::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pStat)
        return TRUE;
    for (int i = 0; i < kColumnBoxes; ++i)
        CheckDlgButton(kColumnIds[i], m_pStat->IsOptionSet(m_nFirstItem + i));
    CheckDlgButton(IDC_STAT_PERCENT, m_pStat->IsOptionSet(m_chPart));
    CheckDlgButton(IDC_STAT_BAR, m_pStat->IsOptionSet(m_nBarItem));
    ApplyEmptyRule();
    return TRUE;
}

void DlgPageReportStatistics::ApplyEmptyRule()
{
    BOOL any = FALSE;
    for (UINT id : kColumnIds)
        any = any || IsDlgButtonChecked(id);
    GetDlgItem(IDC_STAT_EMPTY)->ShowWindow(any ? SW_HIDE : SW_SHOW);
}

void DlgPageReportStatistics::OnColumnClicked(UINT) { ApplyEmptyRule(); }

BOOL DlgPageReportStatistics::OnKillActive()
{
    if (!CKiroPropertyPage::OnKillActive())
        return FALSE;
    if (!m_pStat)
        return TRUE;
    // Row i goes to bit m_nFirstItem + i, so the part starting at 12 writes bits 12 to 18.
    for (int i = 0; i < kColumnBoxes; ++i)
        m_pStat->SetOption(m_nFirstItem + i, IsDlgButtonChecked(kColumnIds[i]));
    m_pStat->SetOption(m_chPart, IsDlgButtonChecked(IDC_STAT_PERCENT));
    m_pStat->SetOption(m_nBarItem, IsDlgButtonChecked(IDC_STAT_BAR));
    return TRUE;
}
