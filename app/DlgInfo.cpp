/*
 * Both dialogs fill their fields from the record when they open and write back only in OnOK.
 * Before writing, AcceptText lets the user refuse an empty text; refusing puts the focus on that
 * field and keeps the dialog open. The database dialog shows its dates, change count and file
 * revision in four coloured labels that are never read back. The record pointers must be set
 * before DoModal, since OnInitDialog and OnOK use them without a check.
 */
#include "app/DlgInfo.h"

#include "app/OptionsIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VSetup.h"
#include "core/VFormat.h"

namespace info_dialog_detail {

// Same order as m_values: created, changed, revision count, file revision.
const UINT kValueLabels[] = {IDC_DOCINFO_CREATED, IDC_DOCINFO_CHANGED, IDC_DOCINFO_REVISIONS, IDC_DOCINFO_LAYOUT};

// TRUE when the field holds text or the user lets it stay empty; otherwise the field has the
// focus for the text.
BOOL AcceptText(CKiroDialog& dialog, UINT id, const CString& text, LPCTSTR name)
{
    // Any answer other than No accepts the empty text.
    if (!text.IsEmpty() || KiroApp().MessageBox1(IDS_NO_TEXT_GIVEN, name, MB_ICONWARNING | MB_YESNO) != IDNO)
        return TRUE;
    dialog.FocusItem((int)id);
    return FALSE;
}

} // namespace info_dialog_detail

using namespace info_dialog_detail;

// ---- Database info

DlgDocumentInfo::DlgDocumentInfo(CWnd* parent) : CKiroDialog(IDD_DOCUMENT_INFO, parent) {}

BOOL DlgDocumentInfo::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // 4 is the size of both m_values and kValueLabels.
    for (int i = 0; i < 4; ++i) {
        m_values[i].SubclassDlgItem(kValueLabels[i], this);
        m_values[i].SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    SetDlgItemText(IDC_DOCINFO_TITLE, m_pDocInfo->GetTitle());
    SetDlgItemText(IDC_DOCINFO_AUTHOR, m_pDocInfo->GetAuthor());
    SetDlgItemText(IDC_DOCINFO_COMMENTS, m_pDocInfo->GetComments());
    SetDlgItemText(IDC_DOCINFO_PATH, m_strPath);
    // Both dates use the display format from the program's setup.
    const CString& format = KiroApp().GetSetup()->GetDisplayDateFormat();
    m_values[0].SetText(m_pRevision->GetCreated().Format(format));
    m_values[1].SetText(m_pRevision->GetUpdated().Format(format));
    m_values[2].SetText(IntegerText(m_pRevision->GetRevisionCount()));
    m_values[3].SetText(IntegerText(m_wFileRevision));
    return TRUE;
}

void DlgDocumentInfo::OnOK()
{
    CString title, author, comments;
    GetDlgItemText(IDC_DOCINFO_TITLE, title);
    GetDlgItemText(IDC_DOCINFO_AUTHOR, author);
    GetDlgItemText(IDC_DOCINFO_COMMENTS, comments);
    // The second call runs only if the title was accepted, so the user is asked about at most one
    // empty field per OK. Comments may stay empty without a question.
    if (!AcceptText(*this, IDC_DOCINFO_TITLE, title, "title") || !AcceptText(*this, IDC_DOCINFO_AUTHOR, author, "author"))
        return;
    // Nothing is written until every question is settled, so a refusal leaves the record as it
    // was.
    m_pDocInfo->SetTitle(title);
    m_pDocInfo->SetAuthor(author);
    m_pDocInfo->SetComments(comments);
    CKiroDialog::OnOK();
}

// ---- Personal information

DlgPersonalInfo::DlgPersonalInfo(CWnd* parent) : CKiroDialog(IDD_PERSONAL_INFO, parent) {}

BOOL DlgPersonalInfo::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_bornPicker.SubclassDlgItem(IDC_PERSONAL_BORN, this);
    m_bornPicker.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    SetDlgItemText(IDC_PERSONAL_NAME, m_pPersonal->GetName());
    // A record without a name has no birth date worth showing: the picker keeps its own.
    if (!m_pPersonal->GetName().IsEmpty()) {
        // m_born takes the record's date only here. Otherwise it is first set from the picker in
        // OnOK.
        m_born = m_pPersonal->GetBorn();
        m_bornPicker.SetDate(m_born);
    }
    // A record that is not male checks the female button.
    CheckRadioButton(IDC_PERSONAL_MALE, IDC_PERSONAL_FEMALE,
                     m_pPersonal->IsMale() ? IDC_PERSONAL_MALE : IDC_PERSONAL_FEMALE);
    return TRUE;
}

void DlgPersonalInfo::OnOK()
{
    CString name;
    GetDlgItemText(IDC_PERSONAL_NAME, name);
    if (!AcceptText(*this, IDC_PERSONAL_NAME, name, "name"))
        return;
    // The picker is read even when it was never set from the record, so a nameless record gets the
    // picker's own date.
    m_born = VDate(m_bornPicker.GetDate());
    m_pPersonal->SetName(name);
    m_pPersonal->SetBorn(m_born);
    m_pPersonal->SetMale(IsDlgButtonChecked(IDC_PERSONAL_MALE) == BST_CHECKED);
    CKiroDialog::OnOK();
}
