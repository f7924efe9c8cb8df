/*
 * Edits one report column in a modal dialog. OnInitDialog normalizes the width range and loads the
 * column into the controls, hiding the colour and style boxes outside HTML. While the adjust box
 * is on, heading edits raise the width to the heading's length. OnOK validates the heading and
 * alignment and only then writes everything back and closes; with no column it just closes.
 */
#include "report/edit/DlgReportColumnFormat.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/VStringTblIds.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/VColumn.h"
#include "ui/StringTableItems.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgReportColumnFormat, CKiroDialog)
    ON_EN_CHANGE(IDC_COLUMN_HEADING, OnHeadingChange)
    ON_BN_CLICKED(IDC_COLUMN_ADJUST, OnAdjustClicked)
END_MESSAGE_MAP()

namespace column_format_detail {

// The check boxes of the HTML text style and the column flags they show.
struct XStyleBox {
    UINT id;
    int flag;
};
// Pairs each style box with the column flag it loads and, in HTML only, saves.
const XStyleBox kStyleBoxes[] = {
    {IDC_COLUMN_BOLD, VColumn::flagBold},
    {IDC_COLUMN_ITALIC, VColumn::flagItalic},
    {IDC_COLUMN_UNDERLINE, VColumn::flagUnderline},
};
// Controls shown and enabled only for HTML output.
const UINT kHtmlOnly[] = {IDC_COLUMN_COLOR_LABEL, IDC_COLUMN_COLOR, IDC_COLUMN_BOLD,
                          IDC_COLUMN_ITALIC,      IDC_COLUMN_UNDERLINE, IDC_COLUMN_HTML_RULES};

} // namespace column_format_detail

namespace cfd = column_format_detail;

DlgReportColumnFormat::DlgReportColumnFormat(CWnd* parent) : CKiroDialog(IDD_REPORT_COLUMN_FORMAT, parent) {}

int DlgReportColumnFormat::ReadWidth() const
{
    // Typed widths are forced into the range; for example, 0 becomes m_wMinWidth and 250 becomes
    // m_wMaxWidth.
    return std::clamp((int)GetDlgItemInt(IDC_COLUMN_WIDTH, nullptr, FALSE), (int)m_wMinWidth, (int)m_wMaxWidth);
}

BOOL DlgReportColumnFormat::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // The range must hold at least one width: with both bounds 0 it becomes 1 to 1, and a maximum
    // below the minimum is raised to it.
    if (m_wMinWidth == 0)
        m_wMinWidth = 1;
    if (m_wMaxWidth < m_wMinWidth)
        m_wMaxWidth = m_wMinWidth;
    // HTML widths are per cent of the table; text widths are characters.
    SetDlgItemText(IDC_COLUMN_WIDTH_UNIT, m_bHtml ? "%" : "chars.");
    m_color.SubclassDlgItem(IDC_COLUMN_COLOR, this);
    for (UINT id : cfd::kHtmlOnly) {
        GetDlgItem(id)->ShowWindow(m_bHtml ? SW_SHOW : SW_HIDE);
        GetDlgItem(id)->EnableWindow(m_bHtml);
    }
    // The rules box is enabled only when the caller allows rules, and its check is cleared when
    // they are not.
    GetDlgItem(IDC_COLUMN_HTML_RULES)->EnableWindow(m_bHtml && m_bRulesAllowed);
    if (m_pszTitle) {
        CString caption;
        GetWindowText(caption);
        caption += CString(": ") + m_pszTitle;
        if (m_bHtml)
            caption += " [HTML]";
        SetWindowText(caption);
    }
    auto* align = static_cast<CComboBox*>(GetDlgItem(IDC_COLUMN_ALIGN));
    FillFromStringTable(*align, IDS_TBL_ALIGNMENTS);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COLUMN_WIDTH_SPIN)))
        spin->SetRange32(m_wMinWidth, m_wMaxWidth);
    if (m_pColumn) {
        SetDlgItemText(IDC_COLUMN_HEADING, m_pColumn->GetTitle());
        SetDlgItemInt(IDC_COLUMN_WIDTH, std::clamp((int)m_pColumn->GetWidth(), (int)m_wMinWidth, (int)m_wMaxWidth),
                      FALSE);
        align->SetCurSel(m_pColumn->GetAlignment());
        m_color.SelectIndex(m_pColumn->GetColor());
        for (const cfd::XStyleBox& box : cfd::kStyleBoxes)
            CheckDlgButton(box.id, m_pColumn->IsFlagSet(box.flag) ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_COLUMN_HTML_RULES,
                       m_pColumn->IsFlagSet(VColumn::flagHtmlRules) && m_bRulesAllowed ? BST_CHECKED : BST_UNCHECKED);
        // HTML widths are percentages, so widening to the heading's character count does not
        // apply: the adjust box is disabled and m_bAdjustWidth stays off.
        if (m_bHtml) {
            GetDlgItem(IDC_COLUMN_ADJUST)->EnableWindow(FALSE);
        } else {
            m_bAdjustWidth = m_pColumn->IsFlagSet(VColumn::flagAdjustWidth);
            CheckDlgButton(IDC_COLUMN_ADJUST, m_bAdjustWidth ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    return TRUE;
}

void DlgReportColumnFormat::WidenToHeading()
{
    if (!m_bAdjustWidth)
        return;
    CString heading;
    GetDlgItemText(IDC_COLUMN_HEADING, heading);
    // The target is capped at the maximum. A 12-character heading with a maximum of 10 and a width
    // of 6 sets the width to 10; a width already at the target or above is left alone.
    const int wanted = std::min(heading.CharCount(), (int)m_wMaxWidth);
    if (ReadWidth() < wanted)
        SetDlgItemInt(IDC_COLUMN_WIDTH, wanted, FALSE);
}

void DlgReportColumnFormat::OnHeadingChange() { WidenToHeading(); }

void DlgReportColumnFormat::OnAdjustClicked()
{
    m_bAdjustWidth = IsDlgButtonChecked(IDC_COLUMN_ADJUST) == BST_CHECKED;
    WidenToHeading();
}

void DlgReportColumnFormat::OnOK()
{
    if (!m_pColumn) {
        EndDialog(IDOK);
        return;
    }
    CString heading;
    GetDlgItemText(IDC_COLUMN_HEADING, heading);
    const int width = ReadWidth();
    // For text output, a heading longer than the width asks whether to keep it. An empty heading,
    // which is never longer than the width, is asked about separately.
    if (width < heading.CharCount() && !m_bHtml) {
        if (KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_HEADING_LONGER_THAN_WIDTH)),
                                          MB_YESNO | MB_ICONWARNING) == IDNO) {
            FocusItem(IDC_COLUMN_HEADING);
            return;
        }
    } else if (heading.IsEmpty() &&
               KiroApp().MessageBox1(IDS_FIELD_EMPTY, "Header text", MB_YESNO | MB_ICONWARNING) != IDYES) {
        FocusItem(IDC_COLUMN_HEADING);
        return;
    }
    const int alignment = static_cast<CComboBox*>(GetDlgItem(IDC_COLUMN_ALIGN))->GetCurSel();
    // Nothing is written to the column until every check has passed, so a refusal leaves it
    // unchanged.
    if (alignment < 0) {
        KiroApp().MessageBox1(IDS_NONE_SELECTED, "alignment", MB_ICONWARNING);
        return;
    }
    m_pColumn->SetTitle(heading);
    m_pColumn->SetWidth((WORD)width);
    m_pColumn->SetAlignment(alignment);
    if (m_bHtml) {
        // A colour index below 0 means no selection and keeps the column's colour.
        const int color = m_color.GetSelectedIndex();
        if (color >= 0)
            m_pColumn->SetColor((WORD)color);
        for (const cfd::XStyleBox& box : cfd::kStyleBoxes)
            m_pColumn->SetFlag(box.flag, IsDlgButtonChecked(box.id) == BST_CHECKED);
        m_pColumn->SetFlag(VColumn::flagHtmlRules,
                           m_bRulesAllowed && IsDlgButtonChecked(IDC_COLUMN_HTML_RULES) == BST_CHECKED);
    }
    m_pColumn->SetFlag(VColumn::flagAdjustWidth, IsDlgButtonChecked(IDC_COLUMN_ADJUST) == BST_CHECKED);
    EndDialog(IDOK);
}
