#include "manage/objects/DlgCtrlAttachment.h"

#include <cstring>
#include <memory>

#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "app/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VObjectAttachment.h"
#include "core/VSetup.h"
#include "entryedit/DlgPageEntryAttachments.h"
#include "entryedit/EntryAttachmentsIds.h"
#include "gui/afxdlgs.h"
#include "manage/objects/ObjectAttachmentIds.h"
#include "manage/objects/ObjectTypeText.h"
#include "ui/DlgText.h"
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

namespace object_attachments_detail {

enum Column : int { colFile, colCreated, colNote };

const ListColumnInfo kColumns[] = {
    {"File", LVCFMT_LEFT, 200, "Relative path to the attached file"},
    {"Created", LVCFMT_LEFT, 80, "When the attachment was created"},
    {"Note", LVCFMT_LEFT, 100, "Short notice"},
    {nullptr, 0, 0, nullptr},
};

} // namespace object_attachments_detail

namespace oad = object_attachments_detail;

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
    if (m_nObjectType >= 0 && m_nObjectType <= ObjectTypeLastUser)
        SetWindowText(ObjectTypeSingular(m_nObjectType, m_pUserObjects) + " attachment");
    SetDlgItemText(IDC_OBJECT_ATTACHMENTS_FOLDER, m_strBaseFolder);
    m_list.SetupColumns(oad::kColumns, nullptr, 0, 0);
    FillList();
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateCountLabel();
    UpdateButtons();
    return TRUE;
}

// ---- the list

void DlgCtrlAttachment::FillList()
{
    m_list.DeleteAllItems();
    BOOL selectedThere = FALSE;
    int row = 0;
    for (POSITION pos = m_pAttachments->GetHeadPosition(); pos; ++row) {
        VObjectAttachment* attachment = m_pAttachments->GetNext(pos);
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)attachment);
        selectedThere = selectedThere || attachment == m_pSelected;
    }
    m_list.SortItems(CompareAttachments, &m_sort);
    if (!selectedThere)
        m_pSelected = nullptr;
    if (m_pSelected)
        m_list.SelectItemByData(m_pSelected);
}

void DlgCtrlAttachment::UpdateCountLabel()
{
    const int count = (int)m_pAttachments->GetCount();
    CString text;
    text.Format("%d attachment%s", count, count == 1 ? "" : "s");
    m_count.SetText(text);
}

CString DlgCtrlAttachment::FullPath(const VObjectAttachment& attachment) const
{
    return DlgPageEntryAttachments::FullPath(m_pSetup ? m_pSetup->GetDatabaseDirectory() : CString(),
                                             attachment.GetFileName());
}

BOOL DlgCtrlAttachment::CanView(const VObjectAttachment& attachment) const
{
    const CString path = FullPath(attachment);
    CFileStatus status;
    // A stored drive-letter path names no file here.
    return !path.IsEmpty() && path[0] == '/' && CFile::GetStatus(path, status) &&
           !(status.m_attribute & CFile::directory) &&
           (INT_PTR)FindExecutableA(path, nullptr, nullptr) > 32;
}

void DlgCtrlAttachment::UpdateButtons()
{
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_EDIT_NOTE)->EnableWindow(m_pSelected != nullptr);
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_DELETE)->EnableWindow(m_pSelected != nullptr);
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_VIEW)->EnableWindow(m_pSelected && CanView(*m_pSelected));
}

CString DlgCtrlAttachment::CellText(const VObjectAttachment& attachment, int column) const
{
    switch (column) {
    case oad::colFile: return attachment.GetFileName();
    case oad::colCreated:
        return m_pSetup ? attachment.GetCreated().Format(m_pSetup->GetDateFormatString()) : CString();
    case oad::colNote: return attachment.GetDescription();
    default: return CString();
    }
}

int CALLBACK DlgCtrlAttachment::CompareAttachments(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VObjectAttachment*>(left);
    const auto* b = reinterpret_cast<const VObjectAttachment*>(right);
    int order = 0;
    switch (info->column) {
    case oad::colFile: order = std::strcmp(a->GetFileName(), b->GetFileName()); break;
    case oad::colCreated: order = CompareDates(a->GetCreated(), b->GetCreated()); break;
    case oad::colNote: order = std::strcmp(a->GetDescription(), b->GetDescription()); break;
    default: break;
    }
    if (order == 0)
        return 0;
    return (order > 0) == (info->ascending != FALSE) ? 1 : -1;
}

void DlgCtrlAttachment::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* attachment = reinterpret_cast<const VObjectAttachment*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && attachment)
        info->item.pszText = m_list.KeepDisplayText(CellText(*attachment, info->item.iSubItem));
}

void DlgCtrlAttachment::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    m_pSelected = m_list.GetFocusItem() >= 0 && m_list.GetSelectedCount() > 0
                      ? static_cast<VObjectAttachment*>(m_list.GetFocusedObject())
                      : nullptr;
    UpdateButtons();
}

void DlgCtrlAttachment::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected)
        OnView();
}

void DlgCtrlAttachment::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    if (click->iButton != 0)
        return;
    if (click->iItem == m_sort.column) {
        m_sort.ascending = !m_sort.ascending;
    } else {
        m_sort.column = click->iItem;
        m_sort.ascending = TRUE;
    }
    m_list.SortItems(CompareAttachments, &m_sort);
}

// ---- commands

BOOL DlgCtrlAttachment::AskNote(CString& note)
{
    DlgText dialog(this);
    dialog.m_strCaption = "Description";
    dialog.m_strText = note;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    note = dialog.m_strText;
    return TRUE;
}

void DlgCtrlAttachment::OnUseAbsolutePath()
{
    m_bAbsolutePath = IsDlgButtonChecked(IDC_OBJECT_ATTACHMENTS_ABSOLUTE) == BST_CHECKED;
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_FOLDER)->ShowWindow(m_bAbsolutePath ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_OBJECT_ATTACHMENTS_FOLDER_CAPTION)->ShowWindow(m_bAbsolutePath ? SW_HIDE : SW_SHOW);
}

void DlgCtrlAttachment::OnAdd()
{
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       DlgPageEntryAttachments::kFileFilter, this);
    dialog.m_ofn.lpstrTitle = "Attach file";
    dialog.m_ofn.lpstrInitialDir = m_strBaseFolder;
    if (dialog.DoModal() != IDOK)
        return;
    auto attachment = std::make_unique<VObjectAttachment>();
    CString note;
    AskNote(note);   // a cancelled note attaches the file all the same
    attachment->SetDescription(note);
    attachment->SetFileName(DlgPageEntryAttachments::StoredPath(m_strBaseFolder, dialog.GetPathName(), m_bAbsolutePath));
    m_pAttachments->AddTail(attachment.release());
    m_bChanged = TRUE;
    FillList();
    UpdateCountLabel();
}

void DlgCtrlAttachment::OnEditNote()
{
    if (!m_pSelected)
        return;
    CString note = m_pSelected->GetDescription();
    if (!AskNote(note))
        return;
    m_pSelected->SetDescription(note);
    m_bChanged = TRUE;
    const int row = m_list.FindItemByData(m_pSelected);
    if (row >= 0)
        m_list.RedrawItems(row, row);
}

void DlgCtrlAttachment::OnDelete()
{
    if (!m_pSelected ||
        KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "attachment", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (POSITION at = m_pAttachments->Find(m_pSelected)) {
        m_pAttachments->RemoveAt(at);
        delete m_pSelected;
    }
    m_pSelected = nullptr;
    m_bChanged = TRUE;
    FillList();
    UpdateButtons();
    UpdateCountLabel();
}

void DlgCtrlAttachment::OnView()
{
    if (!m_pSelected)
        return;
    const CString path = FullPath(*m_pSelected);
    CFileStatus status;
    if (path.IsEmpty() || path[0] != '/' || !CFile::GetStatus(path, status) || (status.m_attribute & CFile::directory)) {
        KiroApp().MessageBox1(IDS_ATTACHMENT_NOT_FOUND, "", MB_ICONWARNING);
        return;
    }
    if (CKiroApp::ShellOpenFile(path) > 32)
        m_pSelected->IncrementOpenCount();
}
