/*
 * Edits one HTML attribute word through check boxes and a colour picker. OnInitDialog spreads the
 * word's bits over the controls, and the default-colour box disables the picker and the
 * text-colour box. OnOK rebuilds the word from the controls and stores it only when a colour is
 * picked or the default colour is checked.
 */
#include "select/DlgHtmlAttributes.h"

#include "core/KiroServices.h"
#include "select/RuleEditorIds.h"

IMPLEMENT_DYNAMIC(DlgHtmlAttributes, CDialog)

BEGIN_MESSAGE_MAP(DlgHtmlAttributes, CDialog)
    ON_BN_CLICKED(IDC_HTML_DEFAULT_COLOR, OnDefaultColor)
END_MESSAGE_MAP()

namespace html_attributes_detail {

// Pairs a check box with its bit so that loading and storing walk the same table.
struct StyleBox {
    UINT id;
    int bit;
};
const StyleBox kStyleBoxes[] = {
    {IDC_HTML_FOREGROUND, DlgHtmlAttributes::Foreground},
    {IDC_HTML_BOLD, DlgHtmlAttributes::Bold},
    {IDC_HTML_ITALIC, DlgHtmlAttributes::Italic},
    {IDC_HTML_UNDERLINE, DlgHtmlAttributes::Underline},
};

} // namespace html_attributes_detail

namespace had = html_attributes_detail;

DlgHtmlAttributes::DlgHtmlAttributes(CWnd* parent) : CDialog(IDD_HTML_ATTRIBUTES, parent) {}

void DlgHtmlAttributes::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HTML_COLOR, m_colors);
}

BOOL DlgHtmlAttributes::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Text colour, bold, italic and underline each show their own bit.
    for (const had::StyleBox& box : had::kStyleBoxes)
        CheckDlgButton(box.id, (m_nAttributes & box.bit) ? BST_CHECKED : BST_UNCHECKED);
    if (m_nAttributes & DefaultColor) {
        CheckDlgButton(IDC_HTML_DEFAULT_COLOR, BST_CHECKED);
        // Calling the handler disables the picker and the text-colour box to match the checked
        // default.
        OnDefaultColor();
    } else {
        // Only the low eight bits pick the colour.
        m_colors.SelectIndex(m_nAttributes & ColorMask);
    }
    return TRUE;
}

void DlgHtmlAttributes::OnDefaultColor()
{
    const BOOL own = IsDlgButtonChecked(IDC_HTML_DEFAULT_COLOR) != BST_CHECKED;
    m_colors.EnableWindow(own);
    GetDlgItem(IDC_HTML_FOREGROUND)->EnableWindow(own);
}

// The default colour has no colour of its own, so it is never the text colour either.
void DlgHtmlAttributes::OnOK()
{
    int word;
    if (IsDlgButtonChecked(IDC_HTML_DEFAULT_COLOR) == BST_CHECKED) {
        word = DefaultColor;
    } else {
        if (m_colors.GetCurSel() < 0) {
            KiroApp().MessageBox1(IDS_NO_COLOR_SELECTED, "", MB_OK | MB_ICONWARNING);
            m_colors.SetFocus();
            return;
        }
        // The index is masked so that it cannot spill into the flag bits.
        word = m_colors.GetSelectedIndex() & ColorMask;
        if (IsDlgButtonChecked(IDC_HTML_FOREGROUND) == BST_CHECKED)
            word |= Foreground;
    }
    // Foreground was settled above; bold, italic and underline are added in both branches.
    for (const had::StyleBox& box : had::kStyleBoxes)
        if (box.bit != Foreground && IsDlgButtonChecked(box.id) == BST_CHECKED)
            word |= box.bit;
    m_nAttributes = word;
    EndDialog(IDOK);
}
