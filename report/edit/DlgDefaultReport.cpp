/*
 * Holds three dialogs for report templates and the routine that copies default settings onto other
 * templates. DlgDefaultReport edits the style, header and output flags, layout and sort order of
 * one template in m_pReport. The style combo writes its flags into the template as soon as it
 * changes, and every other control is written back in OnOK. DlgApplyReportDefaults lets the user
 * pick which setting groups to copy, and ApplyReportDefaults copies those groups onto the selected
 * templates. DlgReportInfo shows a template's type, author, dates and counts.
 */
#include "report/edit/DlgDefaultReport.h"

#include <iterator>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "gui/afxcmn.h"
#include "report/edit/DlgHtmlSetup.h"
#include "report/edit/DlgReportPageEscSequence.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportList.h"

IMPLEMENT_DYNAMIC(DlgDefaultReport, CDialog)
IMPLEMENT_DYNAMIC(DlgApplyReportDefaults, CDialog)
IMPLEMENT_DYNAMIC(DlgReportInfo, CDialog)

namespace default_report_detail {

// The values double as combo indexes and as indexes into ReportLayoutEdits::kStyleNames, so the
// three must keep the same order.
enum DefaultStyle : int { stylePaged = 0, styleContinuous = 1, styleHtml = 2 };

// Continuous is checked first, so a template with both flags set counts as continuous, not HTML.
int DefaultStyleOf(const VReport& report)
{
    if (report.IsFlagSet(VReport::flagContinuous))
        return styleContinuous;
    return report.IsFlagSet(VReport::flagHtml) ? styleHtml : stylePaged;
}

// OnInitDialog shows each pair and OnOK stores it, so a new check box needs only a new entry here.
const struct {
    UINT id;
    int flag;
} kDefaultFlagBoxes[] = {
    {IDC_TEMPLATE_TEMPLATE_NAME, VReport::flagTemplateName},
    {IDC_TEMPLATE_CREATE_TIME, VReport::flagCreateTime},
    {IDC_TEMPLATE_AUTHOR, VReport::flagAuthor},
    {IDC_TEMPLATE_APPEND, VReport::flagAppend},
    {IDC_TEMPLATE_VIEW, VReport::flagViewFile},
};

void CopyFlag(VReport& target, const VReport& source, int flag) { target.SetFlag(flag, source.IsFlagSet(flag)); }

} // namespace default_report_detail

using namespace default_report_detail;

LPCTSTR ReportStyleName(const VReport& report) { return ReportLayoutEdits::kStyleNames[DefaultStyleOf(report)]; }

// Returns how many templates matched and were visited. Unselected templates, default-type
// templates and templates whose HTML or continuous flag differs from the defaults are skipped. A
// paged default therefore never changes a continuous or HTML template, and a template still counts
// when every choice is off.
int ApplyReportDefaults(const VReport& defaults, const ReportDefaultChoice& choice, VReportList& templates)
{
    int count = 0;
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        if (!report || !report->IsSelected() || report->GetReportType() == VReport::typeDefault ||
            report->IsFlagSet(VReport::flagHtml) != defaults.IsFlagSet(VReport::flagHtml) ||
            report->IsFlagSet(VReport::flagContinuous) != defaults.IsFlagSet(VReport::flagContinuous))
            continue;
        if (choice.header)
            for (int flag : {VReport::flagTemplateName, VReport::flagCreateTime, VReport::flagAuthor})
                CopyFlag(*report, defaults, flag);
        // Copies lines per page, top margin, line length and left margin together as one group.
        if (choice.layout) {
            report->SetLinesPerPage(defaults.GetLinesPerPage());
            report->SetTopMargin(defaults.GetTopMargin());
            report->SetLineLength(defaults.GetLineLength());
            report->SetLeftMargin(defaults.GetLeftMargin());
        }
        if (choice.defaults)
            for (int flag : {VReport::flagAppend, VReport::flagViewFile})
                CopyFlag(*report, defaults, flag);
        if (choice.sortOrder)
            CopyFlag(*report, defaults, VReport::flagAscending);
        // Replaces the whole HTML body rather than merging it.
        if (choice.html)
            report->GetHtmlBody() = defaults.GetHtmlBody();
        ++count;
    }
    return count;
}

// ---- "Default report template settings"

BEGIN_MESSAGE_MAP(DlgDefaultReport, CDialog)
    ON_CBN_SELCHANGE(IDC_TEMPLATE_STYLE, OnStyleChanged)
    ON_BN_CLICKED(IDC_TEMPLATE_HTML_SETUP, OnHtmlSetup)
    ON_BN_CLICKED(IDC_TEMPLATE_PAGE_ESCAPE, OnPageEscape)
    ON_BN_CLICKED(IDC_TEMPLATE_HELP, OnHelpButton)
END_MESSAGE_MAP()

DlgDefaultReport::DlgDefaultReport(CWnd* parent) : CDialog(IDD_REPORT_DEFAULTS, parent) {}

void DlgDefaultReport::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEMPLATE_STYLE, m_style);
    m_layout.Bind(pDX);
}

BOOL DlgDefaultReport::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Each item's data equals its index and style value, so OnStyleChanged can read GetCurSel
    // directly as a style.
    for (int i = stylePaged; i <= styleHtml; ++i)
        m_style.SetItemData(m_style.AddString(ReportLayoutEdits::kStyleNames[i]), (DWORD_PTR)i);
    m_layout.SetUp(this);
    // Without a template the combo keeps no selection, no box is checked and EnableByStyle is not
    // run.
    if (!m_pReport)
        return TRUE;
    m_style.SetCurSel(DefaultStyleOf(*m_pReport));
    for (const auto& box : kDefaultFlagBoxes)
        CheckDlgButton(box.id, m_pReport->IsFlagSet(box.flag));
    CheckDlgButton(IDC_TEMPLATE_PAGE_NUMBERS, m_pReport->IsFlagSet(VReport::flagPageNumbers));
    m_layout.Show(*m_pReport);
    CheckRadioButton(IDC_TEMPLATE_ASCENDING, IDC_TEMPLATE_DESCENDING,
                     m_pReport->IsFlagSet(VReport::flagAscending) ? IDC_TEMPLATE_ASCENDING : IDC_TEMPLATE_DESCENDING);
    EnableByStyle();
    return TRUE;
}

void DlgDefaultReport::EnableByStyle()
{
    // With no template this falls back to paged. Page controls are enabled only for paged, line
    // controls for paged and continuous, and the HTML setup button is shown only for HTML.
    const int style = m_pReport ? DefaultStyleOf(*m_pReport) : stylePaged;
    for (UINT id : ReportLayoutEdits::kPagedControls)
        GetDlgItem(id)->EnableWindow(style == stylePaged);
    for (UINT id : ReportLayoutEdits::kLineControls)
        GetDlgItem(id)->EnableWindow(style != styleHtml);
    GetDlgItem(IDC_TEMPLATE_HTML_SETUP)->ShowWindow(style == styleHtml ? SW_SHOW : SW_HIDE);
}

void DlgDefaultReport::OnStyleChanged()
{
    if (!m_pReport)
        return;
    // Both flags are written, so switching from HTML to continuous also clears the HTML flag. The
    // change reaches the template at once, before OK.
    const int style = m_style.GetCurSel();
    m_pReport->SetFlag(VReport::flagContinuous, style == styleContinuous);
    m_pReport->SetFlag(VReport::flagHtml, style == styleHtml);
    EnableByStyle();
}

void DlgDefaultReport::OnHtmlSetup()
{
    if (!m_pReport)
        return;
    DlgHtmlSetup dialog(this);
    // The setup dialog edits a copy of the body, which goes back into the template only on IDOK.
    dialog.m_body = m_pReport->GetHtmlBody();
    if (dialog.DoModal() == IDOK)
        m_pReport->GetHtmlBody() = dialog.m_body;
}

void DlgDefaultReport::OnPageEscape()
{
    if (!m_pReport)
        return;
    DlgReportPageEscSequence dialog(this);
    // The escape dialog gets a pointer into the template and edits the sequence in place, whatever
    // DoModal returns.
    dialog.m_pEscape = &m_pReport->GetPageEscape();
    dialog.DoModal();
}

void DlgDefaultReport::OnHelpButton() { WinHelp(0x20000 + IDD_REPORT_DEFAULTS); }

void DlgDefaultReport::OnOK()
{
    if (m_pReport) {
        for (const auto& box : kDefaultFlagBoxes)
            m_pReport->SetFlag(box.flag, IsDlgButtonChecked(box.id));
        // Page layout and page numbers are stored only for paged style, because their controls are
        // disabled otherwise. Line settings are stored for every style.
        if (DefaultStyleOf(*m_pReport) == stylePaged) {
            m_layout.StorePage(*m_pReport);
            m_pReport->SetFlag(VReport::flagPageNumbers, IsDlgButtonChecked(IDC_TEMPLATE_PAGE_NUMBERS));
        }
        m_layout.StoreLine(*m_pReport);
        // The radio pair has no third state: any answer but ascending clears the flag, which means
        // descending.
        m_pReport->SetFlag(VReport::flagAscending, IsDlgButtonChecked(IDC_TEMPLATE_ASCENDING));
    }
    CDialog::OnOK();
}

// ---- "Apply default"

BEGIN_MESSAGE_MAP(DlgApplyReportDefaults, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_APPLY_HEADER, IDC_APPLY_HTML, OnChoiceChanged)
END_MESSAGE_MAP()

DlgApplyReportDefaults::DlgApplyReportDefaults(CWnd* parent) : CDialog(IDD_APPLY_REPORT_DEFAULTS, parent) {}

void DlgApplyReportDefaults::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_APPLY_HEADER, m_choice.header);
    DDX_Check(pDX, IDC_APPLY_LAYOUT, m_choice.layout);
    DDX_Check(pDX, IDC_APPLY_DEFAULTS, m_choice.defaults);
    DDX_Check(pDX, IDC_APPLY_SORT, m_choice.sortOrder);
    DDX_Check(pDX, IDC_APPLY_HTML, m_choice.html);
}

BOOL DlgApplyReportDefaults::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a default, html stays FALSE, so layout is enabled and the HTML choice is disabled.
    const BOOL html = m_pDefault && m_pDefault->IsFlagSet(VReport::flagHtml);
    if (m_pDefault)
        SetDlgItemText(IDC_APPLY_STYLE, ReportStyleName(*m_pDefault));
    GetDlgItem(IDC_APPLY_LAYOUT)->EnableWindow(!html);
    GetDlgItem(IDC_APPLY_HTML)->EnableWindow(html);
    // Called once so that OK starts disabled when DDX has left every box unchecked.
    OnChoiceChanged(0);
    return TRUE;
}

void DlgApplyReportDefaults::OnChoiceChanged(UINT)
{
    BOOL any = FALSE;
    // OK stays enabled only while at least one group is checked.
    for (UINT id : {IDC_APPLY_HEADER, IDC_APPLY_LAYOUT, IDC_APPLY_DEFAULTS, IDC_APPLY_SORT, IDC_APPLY_HTML})
        any = any || IsDlgButtonChecked(id);
    GetDlgItem(IDOK)->EnableWindow(any);
}

// ---- "Report template info: "

DlgReportInfo::DlgReportInfo(CWnd* parent) : CDialog(IDD_REPORT_INFO, parent) {}

BOOL DlgReportInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pReport)
        return TRUE;
    CString caption;
    GetWindowText(caption);
    // The caption from the resource gets the template name appended.
    SetWindowText(caption + m_pReport->GetName());
    // Falls back to the application's setup. With neither, an empty format is passed to Format.
    const VSetup* setup = m_pSetup ? m_pSetup : KiroApp().GetSetup();
    const CString format = setup ? setup->GetDisplayDateFormat() : CString();
    SetDlgItemText(IDC_INFO_TYPE, m_pReport->GetTypeName());
    SetDlgItemText(IDC_INFO_AUTHOR, m_pReport->GetAuthor());
    SetDlgItemText(IDC_INFO_CREATED, m_pReport->GetCreated().Format(format));
    SetDlgItemText(IDC_INFO_MODIFIED, m_pReport->GetUpdated().Format(format));
    CString number;
    number.Format("%d", m_pReport->GetRevisionCount());
    SetDlgItemText(IDC_INFO_MODIFY_COUNT, number);
    // A template with no last-used date shows "Never used" and a use count of 0, whatever count is
    // stored.
    if (!m_pReport->GetLastUsed().IsNoDate()) {
        SetDlgItemText(IDC_INFO_LAST_USED, m_pReport->GetLastUsed().Format(format));
        number.Format("%u", (unsigned)m_pReport->GetUsageCount());
    } else {
        SetDlgItemText(IDC_INFO_LAST_USED, "Never used");
        number = "0";
    }
    SetDlgItemText(IDC_INFO_USE_COUNT, number);
    return TRUE;
}
