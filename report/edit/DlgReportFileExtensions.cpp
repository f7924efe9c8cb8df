/*
 * Lets the user set the default file extension for each of the kOutputKinds output kinds, working
 * on a copy in m_extensions that OnInitDialog takes from m_pSetup. The list has one row per kind,
 * and OnGetDispInfo supplies the texts of its rows. Selecting a row shows that kind's extension in
 * a read-only edit. The Edit button, or a double click, unlocks the edit and disables the list,
 * and the same button, now labelled Update, checks the text and stores it for that kind. OnOK
 * copies every kind back to m_pSetup and does nothing while an edit is open.
 */
#include "report/edit/DlgReportFileExtensions.h"

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VRegExp.h"
#include "core/VSetup.h"
#include "report/edit/ReportFileIds.h"
#include "report/sub/VSubReportDatabase.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgReportFileExtensions, CKiroDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EXTENSIONS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_EXTENSIONS_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_EXTENSIONS_LIST, OnDoubleClick)
    ON_BN_CLICKED(IDC_EXTENSIONS_EDIT_BUTTON, OnEdit)
    ON_BN_CLICKED(IDC_EXTENSIONS_HELP, OnHelpButton)
END_MESSAGE_MAP()

namespace report_extensions_detail {

// Allows only ASCII letters, digits and underscores. The star also lets an empty string match, so
// EndEdit rejects empty text before this test: "txt" and "log_1" pass, while ".txt" and "t x"
// fail.
const char kExtensionPattern[] = "^[a-zA-Z0-9_]*$";

const ListColumnInfo kColumns[] = {
    {"Report style", LVCFMT_LEFT, 90, "Report style type"},
    {"File ext.", LVCFMT_LEFT, 50, "Default file extension"},
    {nullptr, 0, 0, nullptr},
};

} // namespace report_extensions_detail

DlgReportFileExtensions::DlgReportFileExtensions() : CKiroDialog(IDD_REPORT_FILE_EXTENSIONS) {}

BOOL DlgReportFileExtensions::IsValidExtension(LPCTSTR text)
{
    // The pattern is compiled again on every call, so the function is static and needs no dialog
    // state.
    VRegExp expression;
    if (!expression.Compile(report_extensions_detail::kExtensionPattern)) {
        KiroApp().LogResource(LOG_ERROR, IDS_ERROR_IN_ROUTINE, "DlgReportFileExtensions", "OnEdit", "Reg.exp error");
        return TRUE;
    }
    return expression.Match(text);
}

BOOL DlgReportFileExtensions::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // The array holds one slot per output kind, indexed 0 to kOutputKinds-1. Without a setup,
    // every slot starts empty.
    m_extensions.SetSize(kOutputKinds);
    for (int kind = 0; kind < kOutputKinds; ++kind)
        m_extensions[kind] = m_pSetup ? m_pSetup->GetFileExtension(kind) : CString();
    m_list.SubclassDlgItem(IDC_EXTENSIONS_LIST, this);
    m_list.SetupColumns(report_extensions_detail::kColumns, nullptr, 0, 0);
    FillList();
    static_cast<CEdit*>(GetDlgItem(IDC_EXTENSIONS_EDIT))->SetReadOnly(TRUE);
    EnableButtons();
    return TRUE;
}

void DlgReportFileExtensions::FillList()
{
    // Each row carries its kind in lParam and asks for its text by callback, so the list always
    // shows the current m_extensions without copying them into the control.
    m_list.DeleteAllItems();
    for (int kind = 0; kind < kOutputKinds; ++kind)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, kind, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)kind);
    // Deleting the rows drops the selection, so the remembered row is selected and focused again.
    // After EndEdit this keeps the edited kind selected.
    if (m_nSelected >= 0)
        m_list.SetItemState(m_nSelected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void DlgReportFileExtensions::EnableButtons()
{
    // During an edit the button acts as Update and must stay enabled; otherwise it needs a
    // selected row. OK stays off during an edit, so the typed text is either taken or corrected
    // first.
    GetDlgItem(IDC_EXTENSIONS_EDIT_BUTTON)->EnableWindow(m_bEditing || m_nSelected >= 0);
    GetDlgItem(IDOK)->EnableWindow(!m_bEditing);
}

void DlgReportFileExtensions::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    const int kind = (int)info->item.lParam;
    // Only text requests for a kind inside the array's range are answered. Column 0 gets the
    // kind's name and any other column gets its extension.
    if (!(info->item.mask & LVIF_TEXT) || kind < 0 || kind >= kOutputKinds)
        return;
    // The text is passed through KeepDisplayText rather than pointed at the temporary CString,
    // whose buffer would be freed when the handler returns.
    info->item.pszText = m_list.KeepDisplayText(info->item.iSubItem == 0 ? CString(VSubReportDbReports::OutputKindName(kind)) : m_extensions[kind]);
}

void DlgReportFileExtensions::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(pNMHDR));
    // Selection changes are ignored during an edit, so m_nSelected keeps naming the row that
    // EndEdit writes to; the list is also disabled then.
    if (m_list.IsSelecting() || m_bEditing)
        return;
    m_nSelected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // With no row selected, the edit is cleared.
    SetDlgItemText(IDC_EXTENSIONS_EDIT, m_nSelected >= 0 ? m_extensions[m_nSelected] : CString());
    EnableButtons();
}

void DlgReportFileExtensions::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (!m_bEditing && m_nSelected >= 0)
        OnEdit();
}

void DlgReportFileExtensions::OnEdit()
{
    if (!m_bEditing)
        BeginEdit();
    else
        EndEdit();
}

void DlgReportFileExtensions::BeginEdit()
{
    // Without a selected row there is nothing to edit, and the dialog stays in browse mode.
    if (m_nSelected < 0)
        return;
    m_bEditing = TRUE;
    m_list.EnableWindow(FALSE);
    SetDlgItemText(IDC_EXTENSIONS_EDIT_BUTTON, "&Update");
    static_cast<CEdit*>(GetDlgItem(IDC_EXTENSIONS_EDIT))->SetReadOnly(FALSE);
    FocusItem(IDC_EXTENSIONS_EDIT);
    EnableButtons();
}

void DlgReportFileExtensions::EndEdit()
{
    CString text;
    GetDlgItemText(IDC_EXTENSIONS_EDIT, text);
    // On empty or invalid text the dialog stays in edit mode with focus back in the edit, so the
    // user corrects the text before the list is released.
    if (text.IsEmpty()) {
        KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "extension", MB_ICONWARNING);
        FocusItem(IDC_EXTENSIONS_EDIT);
        return;
    }
    if (!IsValidExtension(text)) {
        KiroApp().MessageBox1(IDS_INVALID_VALUE, "", MB_ICONWARNING);
        FocusItem(IDC_EXTENSIONS_EDIT);
        return;
    }
    // Only the dialog's copy changes here; m_pSetup is untouched until OnOK.
    m_extensions[m_nSelected] = text;
    m_bEditing = FALSE;
    static_cast<CEdit*>(GetDlgItem(IDC_EXTENSIONS_EDIT))->SetReadOnly(TRUE);
    SetDlgItemText(IDC_EXTENSIONS_EDIT_BUTTON, "&Edit");
    m_list.EnableWindow(TRUE);
    FillList();
    EnableButtons();
}

void DlgReportFileExtensions::OnHelpButton() { WinHelp(HID_BASE_RESOURCE + IDD_REPORT_FILE_EXTENSIONS, HELP_CONTEXT); }

void DlgReportFileExtensions::OnOK()
{
    // The default button answers Enter even while an extension is being edited.
    if (m_bEditing)
        return;
    // Every kind is written back, whether it was edited or not.
    if (m_pSetup)
        for (int kind = 0; kind < kOutputKinds; ++kind)
            m_pSetup->SetFileExtension(kind, m_extensions[kind]);
    CKiroDialog::OnOK();
}
