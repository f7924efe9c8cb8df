/*
 * Edits one general note. SetNote copies the note's date and text into members, and OnInitDialog
 * fills the type list from a string table and selects the note's type. The text edit keeps a live
 * character count. OK checks the date, an empty text and the type before it writes date, type and
 * text to the note.
 */
#include "manage/diary/DlgEditGeneralNote.h"

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VGeneralNote.h"
#include "log/VSelectGroup.h"
#include "manage/diary/GeneralNoteIds.h"
#include "select/DiaryRecordEdit.h"
#include "select/DlgAddToSelectGroups.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgEditGeneralNote, CKiroDialog)
    ON_EN_CHANGE(IDC_NOTE_TEXT, OnTextChange)
    ON_BN_CLICKED(IDC_NOTE_GROUPS, OnAddToSelectGroups)
END_MESSAGE_MAP()

DlgEditGeneralNote::DlgEditGeneralNote(CWnd* parent) : CKiroDialog(IDD_EDIT_GENERAL_NOTE, parent) {}

void DlgEditGeneralNote::SetNote(VGeneralNote* note)
{
    m_pNote = note;
    if (note) {
        m_date = note->GetDateTime().GetDate();
        m_strText = note->GetText();
    }
}

void DlgEditGeneralNote::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTE_DATE, m_datePicker);
    DDX_Control(pDX, IDC_NOTE_TYPE, m_types);
    DDX_Control(pDX, IDC_NOTE_TEXT, m_text);
    DDX_Text(pDX, IDC_NOTE_TEXT, m_strText);
}

BOOL DlgEditGeneralNote::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_text.SetNoteFont();
    // Counts what the edit holds once the base OnInitDialog has run; OnTextChange keeps the count
    // current afterwards.
    ShowCharacterCount();
    m_datePicker.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_datePicker.SetDate(m_date);
    VStringTbl types(IDS_TBL_NOTE_TYPES);
    // The list ends at the first type the table has no text for. A note whose type has no item
    // leaves nothing selected, and OK then asks for a type.
    for (int type = 0; LPCTSTR text = types.GetItem(type); ++type) {
        const int item = m_types.AddString(text);
        m_types.SetItemData(item, (DWORD_PTR)type);
        if (m_pNote && m_pNote->GetType() == type)
            m_types.SetCurSel(item);
    }
    if (m_bDateFixed)
        return diary_record_edit::LockDate(*this, m_datePicker);
    return TRUE;
}

void DlgEditGeneralNote::ShowCharacterCount()
{
    CString text;
    m_text.GetWindowText(text);
    CString count;
    count.Format("%d", text.CharCount());
    SetDlgItemText(IDC_NOTE_CHARACTERS, count);
}

void DlgEditGeneralNote::OnTextChange() { ShowCharacterCount(); }

void DlgEditGeneralNote::OnAddToSelectGroups()
{
    if (DlgAddToSelectGroups::Run(this, m_pGroups, VSelectData::kindGeneralNote))
        m_bGroupsChanged = TRUE;
}

void DlgEditGeneralNote::OnOK()
{
    if (!m_pNote || !UpdateData(TRUE))
        return;
    m_date = VDate(m_datePicker.GetDate());
    if (!diary_record_edit::ConfirmDate(m_date, m_datePicker))
        return;
    // MB_DEFBUTTON2 makes No the default answer, so pressing Enter keeps the dialog open.
    if (m_strText.IsEmpty() &&
        KiroApp().MessageBox1(IDS_NO_TEXT_GIVEN, "note", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        FocusItem(IDC_NOTE_TEXT, FALSE);
        return;
    }
    // The type is checked after the text, so an empty text is questioned first.
    const int typeItem = m_types.GetCurSel();
    if (typeItem < 0) {
        KiroApp().MessageBox1(IDS_NONE_SELECTED, "type", MB_OK | MB_ICONWARNING);
        m_types.SetFocus();
        return;
    }
    m_pNote->SetDate(m_date);
    // The stored type comes from the item data, not from the list position.
    m_pNote->SetType((int)m_types.GetItemData(typeItem));
    m_pNote->SetText(m_strText);
    EndDialog(IDOK);
}
