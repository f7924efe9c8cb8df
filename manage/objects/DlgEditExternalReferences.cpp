/*
 * Edits an external reference's path, or a pair of old and new paths whose prefix is to be
 * replaced. The caller fills the in members and the two show flags before DoModal. OK copies the
 * fields back only when both paths are filled in, and sets m_bSelectedOnly.
 */
#include "manage/objects/DlgEditExternalReferences.h"

#include "core/KiroServices.h"
#include "gui/afxdlgs.h"
#include "manage/objects/ExternalReferenceIds.h"
#include "ui/CAttachmentListCtrl.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgEditExternalReferences, CKiroDialog)
    ON_BN_CLICKED(IDC_EXTREF_BROWSE, OnBrowse)
END_MESSAGE_MAP()

DlgEditExternalReferences::DlgEditExternalReferences(CWnd* parent) : CKiroDialog(IDD_EDIT_EXTERNAL_REFERENCE, parent) {}

BOOL DlgEditExternalReferences::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    SetDlgItemText(IDC_EXTREF_OLD_PATH, m_strOldPath);
    SetDlgItemText(IDC_EXTREF_NEW_PATH, m_strNewPath);
    GetDlgItem(IDC_EXTREF_BROWSE)->ShowWindow(m_bShowBrowse ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_EXTREF_SELECTED_ONLY)->ShowWindow(m_bShowSelectedOnly ? SW_SHOW : SW_HIDE);
    // The selected-only box starts checked whenever it is shown.
    CheckDlgButton(IDC_EXTREF_SELECTED_ONLY, m_bShowSelectedOnly ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DlgEditExternalReferences::OnBrowse()
{
    // The file must already exist, and the chosen path replaces only the new-path field.
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       CAttachmentListCtrl::kFileFilter, this);
    dialog.m_ofn.lpstrTitle = "External reference";
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_EXTREF_NEW_PATH, dialog.GetPathName());
}

void DlgEditExternalReferences::OnOK()
{
    CString oldPath;
    CString newPath;
    GetDlgItemText(IDC_EXTREF_OLD_PATH, oldPath);
    GetDlgItemText(IDC_EXTREF_NEW_PATH, newPath);
    UINT empty = 0;
    // The old path is checked first, so if both are empty, the message is shown for it and the
    // focus goes to it.
    if (oldPath.IsEmpty())
        empty = IDC_EXTREF_OLD_PATH;
    else if (newPath.IsEmpty())
        empty = IDC_EXTREF_NEW_PATH;
    if (empty) {
        KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "path", MB_ICONWARNING);
        FocusItem(empty);
        return;
    }
    // The members change only on a valid OK; after Cancel they still hold what the caller put in.
    m_strOldPath = oldPath;
    m_strNewPath = newPath;
    // A hidden box never counts, even though OnInitDialog checks it.
    m_bSelectedOnly = m_bShowSelectedOnly && IsDlgButtonChecked(IDC_EXTREF_SELECTED_ONLY) == BST_CHECKED;
    CKiroDialog::OnOK();
}
