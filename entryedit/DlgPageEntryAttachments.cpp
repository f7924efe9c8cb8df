#include "entryedit/DlgPageEntryAttachments.h"

#include <cstring>

#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "app/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VObjectAttachment.h"
#include "core/VSetup.h"
#include "gui/afxdlgs.h"
#include "ui/DlgText.h"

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

namespace entry_attachments_detail {

enum Column : int { colFile, colCreated, colNote };

const ListColumnInfo kColumns[] = {
    {"File", LVCFMT_LEFT, 200, "Relative path to the attached file"},
    {"Created", LVCFMT_LEFT, 80, "When the attachment was created"},
    {"Note", LVCFMT_LEFT, 100, "Short notice"},
    {nullptr, 0, 0, nullptr},
};

// The folders of a path and, last, its file name; empty parts (doubled separators) are dropped.
std::vector<CString> PathParts(const CString& path)
{
    std::vector<CString> parts;
    const CString normal = AfxPathNormalize(path);
    int start = 0;
    for (int i = 0; i <= normal.GetLength(); ++i) {
        if (i < normal.GetLength() && normal[i] != '/')
            continue;
        if (i > start)
            parts.push_back(normal.Mid(start, i - start));
        start = i + 1;
    }
    return parts;
}

} // namespace entry_attachments_detail

namespace ead = entry_attachments_detail;

const char DlgPageEntryAttachments::kFileFilter[] =
    "JPEG files (*.JPG)|*.JPG|GIF files (*.GIF)|*.GIF|Word files (*.DOC)|*.DOC|Excel files (*.XLS)|*.XLS|"
    "Web files (*.HTM, *.HTML)|*.HTM;*.HTML|Text files (*.TXT)|*.TXT|All files (*.*)|*.*||";

DlgPageEntryAttachments::DlgPageEntryAttachments() : CEntryPropertyPage(IDD_ENTRY_ATTACHMENTS) {}

DlgPageEntryAttachments::~DlgPageEntryAttachments() = default;

// ---- paths

CString DlgPageEntryAttachments::StoredPath(const CString& databaseFolder, const CString& file, BOOL absolute)
{
    const CString full = AfxPathNormalize(file);
    const CString folder = AfxPathNormalize(databaseFolder);
    if (absolute || full.IsEmpty() || full[0] != '/' || folder.IsEmpty() || folder[0] != '/')
        return full;
    const std::vector<CString> folders = ead::PathParts(folder);
    const std::vector<CString> parts = ead::PathParts(full);
    size_t common = 0;
    // The file's name is never a folder they share.
    while (common < folders.size() && common + 1 < parts.size() && folders[common] == parts[common])
        ++common;
    if (common == 0)
        return full;
    CString stored;
    for (size_t up = common; up < folders.size(); ++up)
        stored += "../";
    for (size_t i = common; i < parts.size(); ++i)
        stored += (i > common ? "/" : "") + parts[i];
    return stored;
}

CString DlgPageEntryAttachments::FullPath(const CString& databaseFolder, const CString& stored)
{
    return AfxPathResolve(databaseFolder, stored);
}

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
    m_list.SetupColumns(ead::kColumns, nullptr, 0, 0);
    Fill();
    ShowCount();
    UpdateButtons();
    return TRUE;
}

void DlgPageEntryAttachments::Fill()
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

void DlgPageEntryAttachments::ShowCount()
{
    const int count = (int)m_pAttachments->GetCount();
    CString text;
    text.Format("%d attachment%s", count, count == 1 ? "" : "s");
    m_count.SetText(text);
}

void DlgPageEntryAttachments::UpdateButtons()
{
    for (UINT id : {IDC_ATTACHMENTS_EDIT_NOTE, IDC_ATTACHMENTS_DELETE, IDC_ATTACHMENTS_VIEW})
        GetDlgItem(id)->EnableWindow(m_pSelected != nullptr);
}

CString DlgPageEntryAttachments::CellText(const VObjectAttachment& attachment, int column) const
{
    switch (column) {
    case ead::colFile: return attachment.GetFileName();
    case ead::colCreated: return attachment.GetCreated().Format(m_pSetup->GetDisplayDateFormat());
    case ead::colNote: return attachment.GetDescription();
    default: return CString();
    }
}

int CALLBACK DlgPageEntryAttachments::CompareAttachments(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VObjectAttachment*>(left);
    const auto* b = reinterpret_cast<const VObjectAttachment*>(right);
    int order = 0;
    switch (info->column) {
    case ead::colFile: order = std::strcmp(a->GetFileName(), b->GetFileName()); break;
    case ead::colCreated: order = CompareDates(a->GetCreated(), b->GetCreated()); break;
    case ead::colNote: order = std::strcmp(a->GetDescription(), b->GetDescription()); break;
    default: break;
    }
    if (order == 0)
        return 0;
    return (order > 0) == (info->ascending != FALSE) ? 1 : -1;
}

void DlgPageEntryAttachments::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* attachment = reinterpret_cast<const VObjectAttachment*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && attachment)
        info->item.pszText = m_list.KeepDisplayText(CellText(*attachment, info->item.iSubItem));
}

void DlgPageEntryAttachments::OnItemChanged(NMHDR* header, LRESULT* result)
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

void DlgPageEntryAttachments::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected)
        OnView();
}

void DlgPageEntryAttachments::OnHeaderClick(NMHDR* header, LRESULT* result)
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

void DlgPageEntryAttachments::OnAbsolute()
{
    m_bAbsolute = IsDlgButtonChecked(IDC_ATTACHMENTS_ABSOLUTE) == BST_CHECKED;
    GetDlgItem(IDC_ATTACHMENTS_FOLDER)->ShowWindow(m_bAbsolute ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_ATTACHMENTS_FOLDER_CAPTION)->ShowWindow(m_bAbsolute ? SW_HIDE : SW_SHOW);
}

BOOL DlgPageEntryAttachments::AskNote(CString& note)
{
    DlgText dialog(this);
    dialog.m_strCaption = "Description";
    dialog.m_strText = note;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    note = dialog.m_strText;
    return TRUE;
}

// ---- commands

void DlgPageEntryAttachments::OnAdd()
{
    const CString& folder = m_pSetup->GetDatabaseDirectory();
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                           OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       kFileFilter, this);
    dialog.m_ofn.lpstrTitle = "Attach file";
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    auto attachment = std::make_unique<VObjectAttachment>();
    CString note;
    AskNote(note);
    attachment->SetDescription(note);
    attachment->SetFileName(StoredPath(folder, dialog.GetPathName(), m_bAbsolute));
    m_pAttachments->AddTail(attachment.release());
    Fill();
    ShowCount();
}

void DlgPageEntryAttachments::OnEditNote()
{
    if (!m_pSelected)
        return;
    CString note = m_pSelected->GetDescription();
    if (!AskNote(note))
        return;
    m_pSelected->SetDescription(note);
    const int row = m_list.FindItemByData(m_pSelected);
    if (row >= 0)
        m_list.RedrawItems(row, row);
}

void DlgPageEntryAttachments::OnDelete()
{
    if (!m_pSelected ||
        KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "attachment", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (POSITION at = m_pAttachments->Find(m_pSelected)) {
        m_pAttachments->RemoveAt(at);
        m_deleted.emplace_back(m_pSelected);
    }
    m_pSelected = nullptr;
    Fill();
    UpdateButtons();
    ShowCount();
}

void DlgPageEntryAttachments::OnView()
{
    if (!m_pSelected)
        return;
    const CString path = FullPath(m_pSetup->GetDatabaseDirectory(), m_pSelected->GetFileName());
    CFileStatus status;
    // A stored drive-letter path names no file here.
    if (path.IsEmpty() || path[0] != '/' || !CFile::GetStatus(path, status) ||
        (status.m_attribute & CFile::directory)) {
        KiroApp().MessageBox1(IDS_ATTACHMENT_NOT_FOUND, "", MB_ICONWARNING);
        return;
    }
    if (CKiroApp::ShellOpenFile(path) > 32)
        m_pSelected->IncrementOpenCount();
}
