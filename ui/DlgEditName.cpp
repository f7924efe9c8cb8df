/*
 * Edits a record's name and description. OnInitDialog fills the fields and the label from
 * m_strName, m_strDescription and m_strKind, and OnOK writes the texts back only after its checks
 * pass.
 */
#include "ui/DlgEditName.h"

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "ui/UiStringIds.h"

DlgEditName::DlgEditName(CWnd* parent) : CKiroDialog(IDD_EDIT_NAME, parent) {}

BOOL DlgEditName::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SubclassDlgItem(IDC_EDIT_NAME_DESCRIPTION, this);
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    SetDlgItemText(IDC_EDIT_NAME_NAME, m_strName);
    // The "&" makes the kind's first letter the label's mnemonic: "Report sub-folder" gives
    // "&Report sub-folder:".
    SetDlgItemText(IDC_EDIT_NAME_LABEL, "&" + m_strKind + ":");
    CString kind = m_strKind;
    kind.MakeLower();
    SetWindowText("Edit " + kind);
    return TRUE;
}

void DlgEditName::OnOK()
{
    CString name;
    GetDlgItemText(IDC_EDIT_NAME_NAME, name);
    CString kind = m_strKind;
    kind.MakeLower();
    // An empty name is refused and the dialog stays open with the focus back in the name field.
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, kind, MB_ICONWARNING);
        FocusItem(IDC_EDIT_NAME_NAME);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    // No is the default button, and any answer but Yes keeps the dialog open on the description.
    if (m_bWarnEmptyDescription && description.IsEmpty() &&
        KiroApp().MessageBox1(IDS_NO_TEXT_GIVEN, "description", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        FocusItem(IDC_EDIT_NAME_DESCRIPTION);
        return;
    }
    // The members change only after both checks pass; after Cancel they keep the caller's values.
    m_strName = name;
    m_strDescription = description;
    EndDialog(IDOK);
}
