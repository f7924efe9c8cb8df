/*
 * Shows the entry's description in a note edit each time the page becomes active. A copy of the
 * text is kept current on every change, with its character count shown beside it, and the copy is
 * written back to the entry when the page is left.
 */
#include "entryedit/DlgPageEntryNotes.h"

#include "log/VEntry.h"

IMPLEMENT_DYNAMIC(DlgPageEntryNotes, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryNotes, CEntryPropertyPage)
    ON_EN_CHANGE(IDC_NOTES_TEXT, OnTextChange)
END_MESSAGE_MAP()

DlgPageEntryNotes::DlgPageEntryNotes() : CEntryPropertyPage(IDD_ENTRY_NOTES) {}

DlgPageEntryNotes::~DlgPageEntryNotes() = default;

void DlgPageEntryNotes::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTES_TEXT, m_text);
}

BOOL DlgPageEntryNotes::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_text.SetNoteFont();
    m_helpButton.Attach(this, IDD_ENTRY_NOTES);
    return TRUE;
}

BOOL DlgPageEntryNotes::OnSetActive()
{
    if (!CEntryPropertyPage::OnSetActive())
        return FALSE;
    // Reloaded on every activation, so each visit starts from the text the entry holds, which is
    // what the last leaving wrote.
    m_strText = m_pEntry->GetDescription();
    m_text.SetWindowText(m_strText);
    m_text.SetSel(0, 0);
    ShowCount();
    return TRUE;
}

BOOL DlgPageEntryNotes::OnKillActive()
{
    // Written without any check, from the copy kept by OnTextChange rather than from the control.
    m_pEntry->SetDescription(m_strText);
    return CEntryPropertyPage::OnKillActive();
}

void DlgPageEntryNotes::OnTextChange()
{
    m_text.GetWindowText(m_strText);
    ShowCount();
}

void DlgPageEntryNotes::ShowCount()
{
    CString count;
    count.Format("%d", m_strText.GetLength());
    SetDlgItemText(IDC_NOTES_COUNT, count);
}
