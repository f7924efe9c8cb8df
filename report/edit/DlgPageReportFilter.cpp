/*
 * Loads the page's check boxes from the template's filter when the page opens and writes them back
 * when it is left. One table pairs each box with its filter condition. The samples box is enabled
 * only while the HRM box is checked. Without a filter, the boxes are neither loaded nor saved.
 */
#include "report/edit/DlgPageReportFilter.h"

#include "report/edit/ReportChoicePageIds.h"
#include "report/engine/VReportEntryFilter.h"

IMPLEMENT_DYNCREATE(DlgPageReportFilter, CPropertyPage)

namespace filter_page_detail {

// Both OnInitDialog and OnKillActive loop over this table, so one new pair here is all a new box
// needs to be loaded and saved.
const struct {
    UINT id;
    int condition;
} kBoxes[] = {
    {IDC_FILTER_CHECKPOINTS, VReportEntryFilter::condCheckpoints},
    {IDC_FILTER_EQUIPMENT, VReportEntryFilter::condUsedEquipment},
    {IDC_FILTER_HRM, VReportEntryFilter::condHrmData},
    {IDC_FILTER_SAMPLES, VReportEntryFilter::condHrmSamples},
    {IDC_FILTER_RACE, VReportEntryFilter::condRaceResult},
    {IDC_FILTER_TEMPERATURE, VReportEntryFilter::condTemperature},
    {IDC_FILTER_NOTES, VReportEntryFilter::condNotes},
    {IDC_FILTER_ATTACHMENTS, VReportEntryFilter::condAttachments},
};

} // namespace filter_page_detail

BEGIN_MESSAGE_MAP(DlgPageReportFilter, CPropertyPage)
    ON_BN_CLICKED(IDC_FILTER_HRM, OnHrmData)
END_MESSAGE_MAP()

DlgPageReportFilter::DlgPageReportFilter() : CPropertyPage(IDD_REPORT_PAGE_FILTER) {}

BOOL DlgPageReportFilter::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_REPORT_PAGE_FILTER);
    if (m_pFilter)
        for (const auto& box : filter_page_detail::kBoxes)
            CheckDlgButton(box.id, m_pFilter->GetCondition(box.condition) ? BST_CHECKED : BST_UNCHECKED);
    // Only rides record the equipment they used.
    GetDlgItem(IDC_FILTER_EQUIPMENT)->EnableWindow(m_nSport == 1);
    // Called once here so that the samples box starts enabled only when the loaded HRM condition
    // was set.
    OnHrmData();
    return TRUE;
}

void DlgPageReportFilter::OnHrmData()
{
    // Disabling the samples box does not clear its check, so OnKillActive still saves whatever it
    // shows.
    GetDlgItem(IDC_FILTER_SAMPLES)->EnableWindow(IsDlgButtonChecked(IDC_FILTER_HRM) == BST_CHECKED);
}

BOOL DlgPageReportFilter::OnKillActive()
{
    // When the base class refuses to let the page go, the filter is left untouched.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pFilter)
        for (const auto& box : filter_page_detail::kBoxes)
            m_pFilter->SetCondition(box.condition, IsDlgButtonChecked(box.id) == BST_CHECKED ? 1 : 0);
    return TRUE;
}
