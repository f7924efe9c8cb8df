/*
 * Edits a group report template's name and output options, and checks the file-name pattern before
 * saving. The pattern and the two link-related boxes are enabled or disabled from the choice
 * buttons by ApplyEnableRules, on load, on activation and on every click. OnKillActive writes into
 * the template step by step and stops at the first refused value, keeping the page open with focus
 * on that field.
 */
#include "report/edit/DlgPageReportGroup.h"

#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VRegExp.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportList.h"
#include "report/other/GroupReportFiles.h"
#include "report/other/VGroupReport.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNCREATE(DlgPageReportGroup, CKiroPropertyPage)

namespace group_page_detail {

// Compiles the expression on each call; an expression that fails to compile counts as no match.
BOOL Matches(LPCTSTR expression, const CString& text)
{
    VRegExp matcher;
    return matcher.Compile(expression) && matcher.Match(text);
}

// The rules that name why a pattern is refused, in the order they are tried; the slash rules
// test '/' as well as '\'.
const struct {
    // The number CheckPattern returns, which OnKillActive puts into the warning text.
    int number;
    LPCTSTR expression;
    // TRUE tests a copy of the pattern with each '/' turned into '\', so "/out%d" and "\out%d" are
    // both caught by rule 6.
    BOOL slashes;
} kRefusals[] = {
    {5, ".*%.+%.*", FALSE},
    {6, "^\\\\.+", TRUE},
    {7, ".+\\\\$", TRUE},
    {8, "^[a-zA-Z]:.+", FALSE},
    {9, ".*%[^d].*", FALSE},
};

} // namespace group_page_detail

int DlgPageReportGroup::CheckPattern(const CString& pattern)
{
    using namespace group_page_detail;
    // Two conversions are refused before any other test; "run%d_%d.htm" returns 1 even though each
    // half alone looks right.
    if (Matches(".*%.*d.*%.*d", pattern))
        return 1;
    // A pattern of one number is accepted only when the run can make file names of it.
    const BOOL looksRight = Matches(".*%d.*", pattern) || Matches("^.*%[0-9]+d.*$", pattern) ||
                            Matches("^.*%[0-9]*\\.[0-9]+d.*$", pattern);
    // Both the shape test and group_report_files::IsValidPattern must pass. A pattern that fails
    // either one goes on to the refusal rules.
    if (looksRight && group_report_files::IsValidPattern(pattern))
        return 0;
    CString backslashed = pattern;
    backslashed.Replace('/', '\\');
    // The first matching rule wins, in table order. For "report%s.htm", rules 5 to 8 miss and rule
    // 9 matches, giving 9.
    for (const auto& rule : kRefusals)
        if (Matches(rule.expression, rule.slashes ? backslashed : pattern))
            return rule.number;
    // Reached when no rule names the reason; "report.htm" has no '%' at all, so it ends here.
    return 10;
}

BEGIN_MESSAGE_MAP(DlgPageReportGroup, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_GROUP_LAST_NAME, OnChoiceChanged)
    ON_BN_CLICKED(IDC_GROUP_GENERATE, OnChoiceChanged)
    ON_BN_CLICKED(IDC_GROUP_INDEX, OnChoiceChanged)
END_MESSAGE_MAP()

DlgPageReportGroup::DlgPageReportGroup() : CKiroPropertyPage(IDD_REPORT_PAGE_GROUP) {}

BOOL DlgPageReportGroup::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_help.Attach(this, GetTemplateId());
    if (m_tip.Create(this))
        m_tip.AddTool(GetDlgItem(IDC_GROUP_LAST_NAME), "Require that each report template has a filename (see help)");
    // Both boxes are shown whatever their resource state; whether they can be used is left to
    // ApplyEnableRules.
    GetDlgItem(IDC_GROUP_RELATIVE)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_GROUP_MASTER)->ShowWindow(SW_SHOW);
    if (m_pReport) {
        CheckRadioButton(IDC_GROUP_LAST_NAME, IDC_GROUP_GENERATE,
                         m_pReport->IsUseLastFilename() ? IDC_GROUP_LAST_NAME : IDC_GROUP_GENERATE);
        SetDlgItemText(IDC_GROUP_PATTERN, m_pReport->GetFilePattern());
        CheckDlgButton(IDC_GROUP_STOP, m_pReport->IsStopOnError());
        CheckDlgButton(IDC_GROUP_INDEX, m_pReport->IsFlagSet(VReport::flagViewFile));
        CheckDlgButton(IDC_GROUP_RELATIVE, m_pReport->IsRelativeLinks());
        CheckDlgButton(IDC_GROUP_MASTER, m_pReport->IsMasterDirectory());
    }
    // Run after loading, so the enabled states match the loaded radio and index choices.
    ApplyEnableRules();
    return TRUE;
}

BOOL DlgPageReportGroup::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip may have failed to create in OnInitDialog, so events are relayed only when its
    // window exists.
    if (m_tip.GetSafeHwnd())
        m_tip.RelayEvent(pMsg);
    return CKiroPropertyPage::PreTranslateMessage(pMsg);
}

// The pattern needs the generate choice, relative links need the index file, and the master
// directory needs both.
void DlgPageReportGroup::ApplyEnableRules()
{
    const BOOL generate = IsDlgButtonChecked(IDC_GROUP_GENERATE) == BST_CHECKED;
    const BOOL index = IsDlgButtonChecked(IDC_GROUP_INDEX) == BST_CHECKED;
    GetDlgItem(IDC_GROUP_PATTERN_LABEL)->EnableWindow(generate);
    GetDlgItem(IDC_GROUP_PATTERN)->EnableWindow(generate);
    GetDlgItem(IDC_GROUP_RELATIVE)->EnableWindow(index);
    GetDlgItem(IDC_GROUP_MASTER)->EnableWindow(index && generate);
}

void DlgPageReportGroup::OnChoiceChanged() { ApplyEnableRules(); }

BOOL DlgPageReportGroup::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    // The name box is refilled from the template each time the page becomes active.
    if (m_pReport)
        SetDlgItemText(IDC_GROUP_NAME, m_pReport->GetName());
    ApplyEnableRules();
    return TRUE;
}

BOOL DlgPageReportGroup::OnKillActive()
{
    // Without a template, nothing is checked or saved.
    if (!m_pReport)
        return CKiroPropertyPage::OnKillActive();
    CString name;
    GetDlgItemText(IDC_GROUP_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "report template", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_GROUP_NAME);
        return FALSE;
    }
    // The name is stored before the uniqueness test, which is made on the template itself. A
    // refused name therefore stays in the template while the page keeps focus.
    m_pReport->SetName(name);
    if (m_pReportList && m_pReportList->IsNameTaken(*m_pReport, FALSE)) {
        KiroApp().MessageBox1(IDS_TEMPLATE_NAME_TAKEN, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_GROUP_NAME);
        return FALSE;
    }
    const BOOL generate = IsDlgButtonChecked(IDC_GROUP_GENERATE) == BST_CHECKED;
    // The pattern and the master directory flag are written only when generate is chosen;
    // otherwise the template keeps its earlier values.
    m_pReport->SetUseLastFilename(!generate);
    if (generate) {
        CString pattern;
        GetDlgItemText(IDC_GROUP_PATTERN, pattern);
        if (pattern.IsEmpty()) {
            KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "pattern", MB_OK | MB_ICONWARNING);
            FocusItem(IDC_GROUP_PATTERN);
            return FALSE;
        }
        if (const int rule = CheckPattern(pattern)) {
            CString format;
            format.LoadString(IDS_INVALID_DATA);
            CString text;
            text.Format(format, "pattern", rule);
            AfxShowMessageBox(text, KiroApp().GetAppTitle(), MB_OK | MB_ICONWARNING, 0);
            FocusItem(IDC_GROUP_PATTERN);
            return FALSE;
        }
        m_pReport->SetFilePattern(pattern);
        m_pReport->SetMasterDirectory(IsDlgButtonChecked(IDC_GROUP_MASTER) == BST_CHECKED);
    }
    m_pReport->SetStopOnError(IsDlgButtonChecked(IDC_GROUP_STOP) == BST_CHECKED);
    const BOOL index = IsDlgButtonChecked(IDC_GROUP_INDEX) == BST_CHECKED;
    m_pReport->SetFlag(VReport::flagViewFile, index);
    // Relative links are stored only when the index file is on; otherwise the earlier value is
    // kept.
    if (index)
        m_pReport->SetRelativeLinks(IsDlgButtonChecked(IDC_GROUP_RELATIVE) == BST_CHECKED);
    return CKiroPropertyPage::OnKillActive();
}
