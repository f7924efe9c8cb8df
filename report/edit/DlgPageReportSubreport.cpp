/*
 * Edits one sub-report: the template's name and notes go into the column report, while the leading
 * text, alignment, indent and placement flags go into its sub-report data. Controls are loaded in
 * OnSetActive and written back in OnKillActive, which refuses to leave without a name. Both need
 * the report and the data; without them only the rules choice is kept. The rule buttons are
 * enabled only when rules are allowed and the no-rules box is clear, and the alignment and header
 * controls only while there is leading text.
 */
#include "report/edit/DlgPageReportSubreport.h"

#include <memory>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VStringTblIds.h"
#include "log/VRuleSet.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportSubdata.h"
#include "ui/StringTableItems.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgPageReportSubreport, CKiroPropertyPage)
    ON_EN_CHANGE(IDC_SUBREPORT_TEXT, OnTextChange)
    ON_BN_CLICKED(IDC_SUBREPORT_NO_RULES, OnNoRulesClicked)
    ON_BN_CLICKED(IDC_SUBREPORT_RULES, OnRules)
    ON_BN_CLICKED(IDC_SUBREPORT_DELETE_RULES, OnDeleteRules)
END_MESSAGE_MAP()

namespace report_subreport_detail {

// The check boxes and the placement flags they show.
struct XFlagBox {
    UINT id;
    int flag;
};
// Each entry pairs a check box with the flag it loads and saves, so loading and saving stay in
// step.
const XFlagBox kFlagBoxes[] = {
    {IDC_SUBREPORT_BLANK_BEFORE, VReportSubdata::flagBlankBefore},
    {IDC_SUBREPORT_BLANK_AFTER, VReportSubdata::flagBlankAfter},
    {IDC_SUBREPORT_HEADER_GAP, VReportSubdata::flagHeaderGap},
    {IDC_SUBREPORT_HEADER_STYLE, VReportSubdata::flagHeaderStyle},
    {IDC_SUBREPORT_ADJUST, VReportSubdata::flagAdjustWidth},
};

} // namespace report_subreport_detail

namespace rsd = report_subreport_detail;

DlgPageReportSubreport::DlgPageReportSubreport() : CKiroPropertyPage(IDD_REPORT_SUBREPORT) {}

BOOL DlgPageReportSubreport::IsHtml() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagHtml); }

BOOL DlgPageReportSubreport::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_REPORT_SUBREPORT);
    auto* align = static_cast<CComboBox*>(GetDlgItem(IDC_SUBREPORT_ALIGN));
    FillFromStringTable(*align, IDS_TBL_ALIGNMENTS);
    if (m_pSubdata)
        align->SetCurSel(m_pSubdata->GetAlignment());
    // The spin limits the indent to 0 to m_nMaxIndent; typed values are clipped again when the
    // page is left.
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SUBREPORT_INDENT_SPIN)))
        spin->SetRange32(0, m_nMaxIndent);
    if (m_pSubdata)
        SetDlgItemInt(IDC_SUBREPORT_INDENT, m_pSubdata->GetIndent(), FALSE);
    // HTML places a sub-report by its table, not by blanks.
    if (IsHtml())
        for (UINT id : {IDC_SUBREPORT_ALIGN_LABEL, IDC_SUBREPORT_INDENT, IDC_SUBREPORT_INDENT_SPIN})
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

BOOL DlgPageReportSubreport::OnSetActive()
{
    if (m_pReport && m_pSubdata) {
        SetDlgItemText(IDC_SUBREPORT_NAME, m_pReport->GetName());
        SetDlgItemText(IDC_SUBREPORT_TEXT, m_pSubdata->GetLeadingText());
        SetDlgItemText(IDC_SUBREPORT_NOTES, m_pReport->GetNotes());
        static_cast<CComboBox*>(GetDlgItem(IDC_SUBREPORT_ALIGN))->SetCurSel(m_pSubdata->GetAlignment());
        SetDlgItemInt(IDC_SUBREPORT_INDENT, m_pSubdata->GetIndent(), FALSE);
        for (const rsd::XFlagBox& box : rsd::kFlagBoxes)
            CheckDlgButton(box.id, m_pSubdata->IsFlagSet(box.flag) ? BST_CHECKED : BST_UNCHECKED);
    }
    // The box shows the inverse of m_bUseRules: checked means the parent does not apply the rules.
    CheckDlgButton(IDC_SUBREPORT_NO_RULES, m_bUseRules ? BST_UNCHECKED : BST_CHECKED);
    GetDlgItem(IDC_SUBREPORT_NO_RULES)->EnableWindow(m_bRulesAllowed);
    UpdateRuleButtons();
    UpdateTextControls();
    return CKiroPropertyPage::OnSetActive();
}

void DlgPageReportSubreport::UpdateRuleButtons()
{
    const BOOL enable = m_bRulesAllowed && IsDlgButtonChecked(IDC_SUBREPORT_NO_RULES) != BST_CHECKED;
    GetDlgItem(IDC_SUBREPORT_RULES)->EnableWindow(enable);
    GetDlgItem(IDC_SUBREPORT_DELETE_RULES)->EnableWindow(enable);
}

void DlgPageReportSubreport::UpdateTextControls()
{
    CString text;
    GetDlgItemText(IDC_SUBREPORT_TEXT, text);
    const BOOL hasText = !text.IsEmpty();
    for (UINT id : {IDC_SUBREPORT_ALIGN_LABEL, IDC_SUBREPORT_ALIGN, IDC_SUBREPORT_HEADER_GAP, IDC_SUBREPORT_HEADER_STYLE})
        GetDlgItem(id)->EnableWindow(hasText);
}

void DlgPageReportSubreport::OnTextChange() { UpdateTextControls(); }

void DlgPageReportSubreport::OnNoRulesClicked() { UpdateRuleButtons(); }

void DlgPageReportSubreport::OnRules()
{
    if (!m_pReport)
        return;
    // When the report has no rule sets yet, a fresh value-rule list is edited. It is handed to the
    // report only if the editor returns 1; otherwise the unique_ptr deletes it. An existing list
    // is edited in place.
    std::unique_ptr<VRuleSetList> made;
    VRuleSetList* rules = m_pReport->GetRuleSets();
    if (!rules) {
        made = std::make_unique<VRuleSetList>(VRuleSetList::kindValue);
        rules = made.get();
    }
    const int result =
        CKiroDoc::EditRules(m_pDoc, rules, VRuleSetList::kindValue, m_nRuleSport, "Background coloring rules");
    if (made && result == 1)
        m_pReport->SetRuleSets(made.release());
    UpdateRuleButtons();
}

void DlgPageReportSubreport::OnDeleteRules()
{
    if (!m_pReport || KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "rules", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Clearing the rules also clears the report's colour-rules flag.
    m_pReport->SetRuleSets(nullptr);
    m_pReport->SetFlag(VReport::flagColorRules, FALSE);
    UpdateRuleButtons();
}

BOOL DlgPageReportSubreport::OnKillActive()
{
    if (!m_pReport || !m_pSubdata)
        return CKiroPropertyPage::OnKillActive();
    CString name;
    GetDlgItemText(IDC_SUBREPORT_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "sub-report", MB_ICONWARNING);
        FocusItem(IDC_SUBREPORT_NAME);
        return FALSE;
    }
    // The name is stored before the alignment check, so a refusal there still keeps the new name.
    m_pReport->SetName(name);
    CString text;
    GetDlgItemText(IDC_SUBREPORT_TEXT, text);
    const int alignment = static_cast<CComboBox*>(GetDlgItem(IDC_SUBREPORT_ALIGN))->GetCurSel();
    // An alignment is required only when there is leading text, since without text the alignment
    // control is disabled. With no text, an unselected alignment leaves the stored one unchanged.
    if (alignment < 0 && !text.IsEmpty()) {
        KiroApp().MessageBox1(IDS_NONE_SELECTED, "alignment", MB_ICONWARNING);
        GetDlgItem(IDC_SUBREPORT_ALIGN)->SetFocus();
        return FALSE;
    }
    m_pSubdata->SetLeadingText(text);
    CString notes;
    GetDlgItemText(IDC_SUBREPORT_NOTES, notes);
    m_pReport->SetNotes(notes);
    if (alignment >= 0)
        m_pSubdata->SetAlignment(alignment);
    const int indent = (int)GetDlgItemInt(IDC_SUBREPORT_INDENT, nullptr, FALSE);
    // An indent above the maximum is stored as the maximum; for example, 9 with a maximum of 4
    // becomes 4.
    m_pSubdata->SetIndent((WORD)(indent > m_nMaxIndent ? m_nMaxIndent : indent));
    for (const rsd::XFlagBox& box : rsd::kFlagBoxes)
        m_pSubdata->SetFlag(box.flag, IsDlgButtonChecked(box.id) == BST_CHECKED);
    // Out value: TRUE when the no-rules box is clear.
    m_bUseRules = IsDlgButtonChecked(IDC_SUBREPORT_NO_RULES) != BST_CHECKED;
    return CKiroPropertyPage::OnKillActive();
}
