/*
 * Edits one report field in a modal dialog. A stored width of 0 means the width suits the content;
 * it shows as a checked "sufficient" box with 1 in the width edit, so the spin stays in range.
 * UpdateControls enables the text and width controls from the boxes and the current text. OnOK
 * checks the widths against the text and m_nMaxWidth and only then writes the field and closes;
 * without a field it closes at once.
 */
#include "report/edit/DlgReportFieldFormat.h"

#include "core/KiroServices.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/engine/VReportData.h"

BEGIN_MESSAGE_MAP(DlgReportFieldFormat, CKiroDialog)
    ON_EN_CHANGE(IDC_FIELD_TEXT, OnTextChange)
    ON_BN_CLICKED(IDC_FIELD_NO_TEXT, OnNoTextClicked)
    ON_BN_CLICKED(IDC_FIELD_TEXT_SUFFICIENT, OnTextSufficientClicked)
    ON_BN_CLICKED(IDC_FIELD_VALUE_SUFFICIENT, OnValueSufficientClicked)
END_MESSAGE_MAP()

namespace field_format_detail {

struct XFlagBox {
    UINT id;
    int flag;
};
// Option boxes are saved for every output; the style boxes below only in HTML.
const XFlagBox kOptionBoxes[] = {
    {IDC_FIELD_LINE_FEED, VReportData::flagNewLine},
    {IDC_FIELD_COLON, VReportData::flagColon},
    {IDC_FIELD_UNIT, VReportData::flagUnit},
    {IDC_FIELD_NO_TEXT, VReportData::flagNoLeadingText},
};
const XFlagBox kStyleBoxes[] = {
    {IDC_FIELD_BOLD, VReportData::flagBold},
    {IDC_FIELD_ITALIC, VReportData::flagItalic},
    {IDC_FIELD_UNDERLINE, VReportData::flagUnderline},
};
const UINT kHtmlOnly[] = {IDC_FIELD_COLOR_LABEL, IDC_FIELD_COLOR, IDC_FIELD_BOLD, IDC_FIELD_ITALIC, IDC_FIELD_UNDERLINE};

} // namespace field_format_detail

namespace ffd = field_format_detail;

DlgReportFieldFormat::DlgReportFieldFormat(CWnd* parent) : CKiroDialog(IDD_REPORT_FIELD_FORMAT, parent) {}

BOOL DlgReportFieldFormat::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_color.SubclassDlgItem(IDC_FIELD_COLOR, this);
    for (UINT id : ffd::kHtmlOnly) {
        GetDlgItem(id)->ShowWindow(m_bHtml ? SW_SHOW : SW_HIDE);
        GetDlgItem(id)->EnableWindow(m_bHtml);
    }
    // Both width spins start at 1, since a width of 0 is expressed by the sufficient boxes.
    for (UINT id : {IDC_FIELD_TEXT_WIDTH_SPIN, IDC_FIELD_VALUE_WIDTH_SPIN})
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(1, m_nMaxWidth);
    // Without a field the controls keep their dialog defaults, but the enabling below still runs.
    if (m_pField) {
        SetDlgItemText(IDC_FIELD_TEXT, m_pField->GetText());
        m_bHasText = !m_pField->GetText().IsEmpty();
        for (const ffd::XFlagBox& box : ffd::kOptionBoxes)
            CheckDlgButton(box.id, m_pField->IsFlagSet(box.flag) ? BST_CHECKED : BST_UNCHECKED);
        for (const ffd::XFlagBox& box : ffd::kStyleBoxes)
            CheckDlgButton(box.id, m_pField->IsFlagSet(box.flag) ? BST_CHECKED : BST_UNCHECKED);
        const int textWidth = m_pField->GetTextWidth();
        CheckDlgButton(IDC_FIELD_TEXT_SUFFICIENT, textWidth == 0 ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemInt(IDC_FIELD_TEXT_WIDTH, textWidth == 0 ? 1 : textWidth, FALSE);
        const int valueWidth = m_pField->GetValueWidth();
        // When the definition allows no value width, the value always shows as sufficient and the
        // box is disabled below.
        const BOOL sufficient = valueWidth == 0 || !m_bAllowWidth;
        CheckDlgButton(IDC_FIELD_VALUE_SUFFICIENT, sufficient ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemInt(IDC_FIELD_VALUE_WIDTH, sufficient ? 1 : valueWidth, FALSE);
        m_color.SelectIndex(m_pField->GetColor());
    }
    GetDlgItem(IDC_FIELD_VALUE_SUFFICIENT)->EnableWindow(m_bAllowWidth);
    GetDlgItem(IDC_FIELD_LINE_FEED)->EnableWindow(m_bAllowLineFeed);
    GetDlgItem(IDC_FIELD_COLON)->EnableWindow(m_bAllowColon);
    GetDlgItem(IDC_FIELD_UNIT)->EnableWindow(m_bAllowUnit);
    UpdateControls();
    return TRUE;
}

void DlgReportFieldFormat::UpdateControls()
{
    // With no leading text printed, the text, its label and its width label are disabled.
    const BOOL printText = IsDlgButtonChecked(IDC_FIELD_NO_TEXT) != BST_CHECKED;
    for (UINT id : {IDC_FIELD_TEXT_LABEL, IDC_FIELD_TEXT, IDC_FIELD_TEXT_WIDTH_LABEL})
        GetDlgItem(id)->EnableWindow(printText);
    // A text width makes sense only for printed, non-empty text; for example, an empty text
    // disables both the sufficient box and the width edit.
    GetDlgItem(IDC_FIELD_TEXT_SUFFICIENT)->EnableWindow(printText && m_bHasText);
    const BOOL textWidth = printText && m_bHasText && IsDlgButtonChecked(IDC_FIELD_TEXT_SUFFICIENT) != BST_CHECKED;
    for (UINT id : {IDC_FIELD_TEXT_WIDTH, IDC_FIELD_TEXT_WIDTH_SPIN})
        GetDlgItem(id)->EnableWindow(textWidth);
    const BOOL valueWidth = IsDlgButtonChecked(IDC_FIELD_VALUE_SUFFICIENT) != BST_CHECKED;
    for (UINT id : {IDC_FIELD_VALUE_WIDTH, IDC_FIELD_VALUE_WIDTH_SPIN})
        GetDlgItem(id)->EnableWindow(valueWidth);
}

void DlgReportFieldFormat::OnTextChange()
{
    CString text;
    GetDlgItemText(IDC_FIELD_TEXT, text);
    // m_bHasText tracks the edit's current text, so UpdateControls need not read it.
    m_bHasText = !text.IsEmpty();
    UpdateControls();
}

void DlgReportFieldFormat::OnNoTextClicked() { UpdateControls(); }

void DlgReportFieldFormat::OnTextSufficientClicked() { UpdateControls(); }

void DlgReportFieldFormat::OnValueSufficientClicked() { UpdateControls(); }

// Reads an unsigned value; non-numeric text reads as 0.
int DlgReportFieldFormat::ReadWidth(UINT id) const { return (int)GetDlgItemInt(id, nullptr, FALSE); }

void DlgReportFieldFormat::OnOK()
{
    if (!m_pField) {
        EndDialog(IDOK);
        return;
    }
    CString text;
    GetDlgItemText(IDC_FIELD_TEXT, text);
    const BOOL textSufficient = IsDlgButtonChecked(IDC_FIELD_TEXT_SUFFICIENT) == BST_CHECKED;
    const BOOL valueSufficient = IsDlgButtonChecked(IDC_FIELD_VALUE_SUFFICIENT) == BST_CHECKED;
    const int textWidth = ReadWidth(IDC_FIELD_TEXT_WIDTH);
    const int valueWidth = ReadWidth(IDC_FIELD_VALUE_WIDTH);
    // The text width is checked only when it is set explicitly. A width below the text's length
    // asks for confirmation, and a width above m_nMaxWidth is refused.
    if (!textSufficient) {
        if (textWidth < text.CharCount() &&
            KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_LEADING_TEXT_LONGER)),
                                          MB_YESNO | MB_ICONWARNING) != IDYES) {
            FocusItem(IDC_FIELD_TEXT);
            return;
        }
        if (textWidth > m_nMaxWidth) {
            KiroApp().MessageBox1(IDS_WIDER_THAN_REPORT, "text", MB_ICONWARNING);
            return;
        }
    }
    // For example, a value width of 90 with a maximum of 80 is refused, while a sufficient value
    // width is never checked.
    if (!valueSufficient && valueWidth > m_nMaxWidth) {
        KiroApp().MessageBox1(IDS_WIDER_THAN_REPORT, "datafield", MB_ICONWARNING);
        return;
    }
    m_pField->SetText(text);
    // A checked sufficient box stores 0, whatever width was typed.
    m_pField->SetTextWidth(textSufficient ? 0 : textWidth);
    m_pField->SetValueWidth(valueSufficient ? 0 : valueWidth);
    for (const ffd::XFlagBox& box : ffd::kOptionBoxes)
        m_pField->SetFlag(box.flag, IsDlgButtonChecked(box.id) == BST_CHECKED);
    if (m_bHtml) {
        const int color = m_color.GetSelectedIndex();
        // A negative index means no colour is chosen, and the field keeps its colour.
        if (color >= 0)
            m_pField->SetColor((WORD)color);
        for (const ffd::XFlagBox& box : ffd::kStyleBoxes)
            m_pField->SetFlag(box.flag, IsDlgButtonChecked(box.id) == BST_CHECKED);
    }
    EndDialog(IDOK);
}
