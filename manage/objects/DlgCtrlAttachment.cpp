/*
 * Shows a borrowed attachment list through CAttachmentListCtrl, edits it in place and keeps the
 * current attachment in m_pSelected. After an add or delete the list is refilled, Fill returns the
 * selection to keep, and the count label is refreshed; the buttons follow m_pSelected.
 * m_pAttachments must be set before the dialog opens, because initialisation fills the list from
 * it without a check.
 */
#include "manage/objects/DlgCtrlAttachment.h"

#include <memory>

#include "core/VKiroObject.h"
#include "core/VObjectAttachment.h"
#include "core/VSetup.h"
#include "manage/objects/ObjectAttachmentIds.h"
#include "manage/objects/ObjectTypeText.h"
#include "win/win_shell.h"

BEGIN_MESSAGE_MAP(DlgCtrlAttachment, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_OBJECT_ATTACHMENTS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OBJECT_ATTACHMENTS_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_OBJECT_ATTACHMENTS_LIST, OnDoubleClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_OBJECT_ATTACHMENTS_ADD, OnAdd)
    ON_BN_CLICKED(IDC_OBJECT_ATTACHMENTS_EDIT_NOTE, OnEditNote)
    ON_BN_CLICKED(IDC_OBJECT_ATTACHMENTS_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_OBJECT_ATTACHMENTS_VIEW, OnView)
    ON_BN_CLICKED(IDC_OBJECT_ATTACHMENTS_ABSOLUTE, OnUseAbsolutePath)
END_MESSAGE_MAP()

DlgCtrlAttachment::DlgCtrlAttachment(CWnd* parent) : CDialog(IDD_OBJECT_ATTACHMENTS, parent) {}

void DlgCtrlAttachment::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECT_ATTACHMENTS_COUNT, m_count);
    DDX_Control(pDX, IDC_OBJECT_ATTACHMENTS_LIST, m_list);
}

BOOL DlgCtrlAttachment::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A type outside the range, including the default 999, keeps the template's caption.
    if (m_nObjectType >= 0 && m_nObjectType <= ObjectTypeLastUser)
        SetWindowText(ObjectTypeSingular(m_nObjectType, m_pUserObjects) + " attachment");
    SetDlgItemText(IDC_OBJECT_ATTACHMENTS_FOLDER, m_strBaseFolder);
    // Without settings the columns get an empty date format.
    m_list.SetupAttachmentColumns(m_pSetup ? m_pSetup->GetDateFormatString() : CString());
    FillList();
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateCountLabel();
    UpdateButtons();
    return TRUE;
}

// ---- the list

void DlgCtrlAttachment::FillList() { m_pSelected = m_list.Fill(*m_pAttachments, m_pSelected); }

void DlgCtrlAttachment::UpdateCountLabel() { m_count.SetText(CAttachmentListCtrl::CountText((int)m_pAttachments->GetCount())); }

BOOL DlgCtrlAttachment::CanView(const VObjectAttachment& attachment) const
{
    // FindExecutable gives a value above 32 on success, so a missing file or one with no
    // associated program leaves View disabled.
    const CString path = CAttachmentListCtrl::FullPath(DatabaseFolder(), attachment.GetFileName());
    return CAttachmentListCtrl::IsFileThere(path) && (INT_PTR)FindExecutableA(path, nullptr, nullptr) > 32;
}

void DlgCtrlAttachment::UpdateButtons()
{
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_EDIT_NOTE)->EnableWindow(m_pSelected != nullptr);
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_DELETE)->EnableWindow(m_pSelected != nullptr);
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_VIEW)->EnableWindow(m_pSelected && CanView(*m_pSelected));
}

void DlgCtrlAttachment::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.GetDispInfo(header);
}

void DlgCtrlAttachment::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Every change is passed to the control first; while it reports that a selection is in
    // progress, the cached selection and buttons are left as they are.
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    m_pSelected = m_list.GetSelectedAttachment();
    UpdateButtons();
}

void DlgCtrlAttachment::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A double-click acts like View on the cached selection.
    if (m_pSelected)
        OnView();
}

void DlgCtrlAttachment::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.SortByHeader(header);
}

// ---- commands

void DlgCtrlAttachment::OnUseAbsolutePath()
{
    // The folder and its caption are hidden while full paths are chosen; the flag reaches
    // ChooseFile on the next Add.
    m_bAbsolutePath = IsDlgButtonChecked(IDC_OBJECT_ATTACHMENTS_ABSOLUTE) == BST_CHECKED;
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_FOLDER)->ShowWindow(m_bAbsolutePath ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_FOLDER_CAPTION)->ShowWindow(m_bAbsolutePath ? SW_HIDE : SW_SHOW);
}

void DlgCtrlAttachment::OnAdd()
{
    std::unique_ptr<VObjectAttachment> attachment = CAttachmentListCtrl::ChooseFile(this, m_strBaseFolder, m_bAbsolutePath);
    // A null result leaves the list and the changed flag untouched.
    if (!attachment)
        return;
    // The list takes ownership, and the pointer is released only after the null check.
    m_pAttachments->AddTail(attachment.release());
    m_bChanged = TRUE;
    FillList();
    UpdateCountLabel();
}

void DlgCtrlAttachment::OnEditNote()
{
    if (m_pSelected && m_list.EditNote(this, *m_pSelected))
        m_bChanged = TRUE;
}

void DlgCtrlAttachment::OnDelete()
{
    if (!m_pSelected || !CAttachmentListCtrl::ConfirmDelete())
        return;
    // The attachment is freed only when the list still holds it, so it is never deleted while
    // still linked.
    if (POSITION at = m_pAttachments->Find(m_pSelected)) {
        m_pAttachments->RemoveAt(at);
        delete m_pSelected;
    }
    // Cleared before the refill so that Fill is not asked to keep the deleted entry selected.
    m_pSelected = nullptr;
    m_bChanged = TRUE;
    FillList();
    UpdateButtons();
    UpdateCountLabel();
}

void DlgCtrlAttachment::OnView()
{
    if (m_pSelected)
        CAttachmentListCtrl::View(*m_pSelected, DatabaseFolder());
}

// Empty when no settings were given.
CString DlgCtrlAttachment::DatabaseFolder() const { return m_pSetup ? m_pSetup->GetDatabaseDirectory() : CString(); }
