/*
 * Runs the entry's attachment page. The list control shows the attachments the sheet hands over,
 * and the page keeps one selected attachment that decides which buttons are enabled and what Edit
 * note, Delete and View act on. Add appends the chosen file to the list. Delete takes the
 * attachment out of the list and keeps it in m_deleted. After either change Fill rebuilds the
 * rows, then the count is shown again.
 */
#include "entryedit/DlgPageEntryAttachments.h"

#include "core/VObjectAttachment.h"
#include "core/VSetup.h"

IMPLEMENT_DYNAMIC(DlgPageEntryAttachments, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryAttachments, CEntryPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ATTACHMENTS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ATTACHMENTS_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_ATTACHMENTS_LIST, OnDoubleClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_ATTACHMENTS_ADD, OnAdd)
    ON_BN_CLICKED(IDC_ATTACHMENTS_EDIT_NOTE, OnEditNote)
    ON_BN_CLICKED(IDC_ATTACHMENTS_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_ATTACHMENTS_VIEW, OnView)
    ON_BN_CLICKED(IDC_ATTACHMENTS_ABSOLUTE, OnAbsolute)
END_MESSAGE_MAP()

DlgPageEntryAttachments::DlgPageEntryAttachments() : CEntryPropertyPage(IDD_ENTRY_ATTACHMENTS) {}

DlgPageEntryAttachments::~DlgPageEntryAttachments() = default;

// ---- the page

void DlgPageEntryAttachments::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ATTACHMENTS_COUNT, m_count);
    DDX_Control(pDX, IDC_ATTACHMENTS_LIST, m_list);
}

BOOL DlgPageEntryAttachments::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_helpButton.Attach(this, IDD_ENTRY_ATTACHMENTS);
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetDlgItemText(IDC_ATTACHMENTS_FOLDER, m_pSetup->GetDatabaseDirectory());
    m_list.SetupAttachmentColumns(m_pSetup->GetDisplayDateFormat());
    Fill();
    ShowCount();
    UpdateButtons();
    return TRUE;
}

// The rows are rebuilt with the current selection handed in, and the attachment the control
// returns becomes the selection.
void DlgPageEntryAttachments::Fill() { m_pSelected = m_list.Fill(*m_pAttachments, m_pSelected); }

void DlgPageEntryAttachments::ShowCount()
{
    m_count.SetText(CAttachmentListCtrl::CountText((int)m_pAttachments->GetCount()));
}

void DlgPageEntryAttachments::UpdateButtons()
{
    for (UINT id : {IDC_ATTACHMENTS_EDIT_NOTE, IDC_ATTACHMENTS_DELETE, IDC_ATTACHMENTS_VIEW})
        GetDlgItem(id)->EnableWindow(m_pSelected != nullptr);
}

void DlgPageEntryAttachments::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.GetDispInfo(header);
}

void DlgPageEntryAttachments::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Notifications that arrive while the control reports it is still selecting are only tracked;
    // the selection and buttons are taken from a notification where it is not.
    if (m_list.IsSelecting())
        return;
    m_pSelected = m_list.GetSelectedAttachment();
    UpdateButtons();
}

void DlgPageEntryAttachments::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected)
        OnView();
}

void DlgPageEntryAttachments::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.SortByHeader(header);
}

void DlgPageEntryAttachments::OnAbsolute()
{
    // m_bAbsolute is passed to ChooseFile on the next Add; with it set, the database folder and
    // its caption are hidden.
    m_bAbsolute = IsDlgButtonChecked(IDC_ATTACHMENTS_ABSOLUTE) == BST_CHECKED;
    GetDlgItem(IDC_ATTACHMENTS_FOLDER)->ShowWindow(m_bAbsolute ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_ATTACHMENTS_FOLDER_CAPTION)->ShowWindow(m_bAbsolute ? SW_HIDE : SW_SHOW);
}

// ---- commands

void DlgPageEntryAttachments::OnAdd()
{
    std::unique_ptr<VObjectAttachment> attachment =
        CAttachmentListCtrl::ChooseFile(this, m_pSetup->GetDatabaseDirectory(), m_bAbsolute);
    if (!attachment)
        return;
    // The list takes ownership here; without release the unique_ptr would free the attachment the
    // list now holds.
    m_pAttachments->AddTail(attachment.release());
    Fill();
    ShowCount();
}

void DlgPageEntryAttachments::OnEditNote()
{
    if (m_pSelected)
        m_list.EditNote(this, *m_pSelected);
}

void DlgPageEntryAttachments::OnDelete()
{
    if (!m_pSelected || !CAttachmentListCtrl::ConfirmDelete())
        return;
    // The attachment leaves the list before it moves into m_deleted, so only one of them ever owns
    // it.
    if (POSITION at = m_pAttachments->Find(m_pSelected)) {
        m_pAttachments->RemoveAt(at);
        m_deleted.emplace_back(m_pSelected);
    }
    // Cleared before Fill so the refill is not handed an attachment the list no longer holds.
    m_pSelected = nullptr;
    Fill();
    UpdateButtons();
    ShowCount();
}

void DlgPageEntryAttachments::OnView()
{
    if (m_pSelected)
        CAttachmentListCtrl::View(*m_pSelected, m_pSetup->GetDatabaseDirectory());
}
