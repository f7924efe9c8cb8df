/*
 * Shows an object's attachments in a list control and runs the commands on them. Fill puts each
 * attachment's pointer into a row as item data and asks for text by callback. GetDispInfo then
 * reads the strings from the attachment when a row is drawn, and Compare sorts the pointers by the
 * column held in m_sort, so the attachments must outlive the rows. File names are stored relative
 * to the database folder where StoredPath can do so, and FullPath turns them back into paths
 * before View opens them.
 */
#include "ui/CAttachmentListCtrl.h"

#include <cstring>
#include <vector>

#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "calendar/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VObjectAttachment.h"
#include "gui/afxdlgs.h"
#include "ui/AttachmentStringIds.h"
#include "ui/DlgText.h"

IMPLEMENT_DYNAMIC(CAttachmentListCtrl, CKiroListCtrl)

namespace attachment_list_detail {

// Subitem numbers, whose order must match the rows of kColumns.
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
    // The loop runs one past the end so the last part is taken without a trailing slash:
    // /a//b/c.txt gives a, b and c.txt.
    for (int i = 0; i <= normal.GetLength(); ++i) {
        if (i < normal.GetLength() && normal[i] != '/')
            continue;
        if (i > start)
            parts.push_back(normal.Mid(start, i - start));
        start = i + 1;
    }
    return parts;
}

} // namespace attachment_list_detail

namespace ald = attachment_list_detail;

void CAttachmentListCtrl::SetupAttachmentColumns(const CString& dateFormat)
{
    m_strDateFormat = dateFormat;
    SetupColumns(ald::kColumns, nullptr, 0, 0);
}

// Returns kept only when it is still among the refilled attachments, selected after the sort;
// otherwise it returns null, so the caller drops a stale pointer.
VObjectAttachment* CAttachmentListCtrl::Fill(VObjectAttachmentList& attachments, VObjectAttachment* kept)
{
    DeleteAllItems();
    BOOL keptThere = FALSE;
    int row = 0;
    for (POSITION pos = attachments.GetHeadPosition(); pos; ++row) {
        VObjectAttachment* attachment = attachments.GetNext(pos);
        InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)attachment);
        keptThere = keptThere || attachment == kept;
    }
    SortItems(Compare, &m_sort);
    if (!keptThere)
        return nullptr;
    if (kept)
        SelectItemByData(kept);
    return kept;
}

void CAttachmentListCtrl::GetDispInfo(NMHDR* header)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* attachment = reinterpret_cast<const VObjectAttachment*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !attachment)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case ald::colFile: text = attachment->GetFileName(); break;
    case ald::colCreated: text = attachment->GetCreated().Format(m_strDateFormat); break;
    case ald::colNote: text = attachment->GetDescription(); break;
    default: break;
    }
    info->item.pszText = KeepDisplayText(text);
}

void CAttachmentListCtrl::SortByHeader(NMHDR* header)
{
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only the left button sorts.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    SortItems(Compare, &m_sort);
}

VObjectAttachment* CAttachmentListCtrl::GetSelectedAttachment() const
{
    // Null unless a row has the focus and at least one row is selected.
    return GetFocusItem() >= 0 && GetSelectedCount() > 0 ? static_cast<VObjectAttachment*>(GetFocusedObject())
                                                         : nullptr;
}

int CALLBACK CAttachmentListCtrl::Compare(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VObjectAttachment*>(left);
    const auto* b = reinterpret_cast<const VObjectAttachment*>(right);
    int order = 0;
    // An unknown column leaves order 0; ListOrder gets the direction, 1 or -1, from
    // info->ascending.
    switch (info->column) {
    case ald::colFile: order = std::strcmp(a->GetFileName(), b->GetFileName()); break;
    case ald::colCreated: order = CompareDates(a->GetCreated(), b->GetCreated()); break;
    case ald::colNote: order = std::strcmp(a->GetDescription(), b->GetDescription()); break;
    default: break;
    }
    return ListOrder(order, 0, info->ascending ? 1 : -1);
}

CString CAttachmentListCtrl::CountText(int count)
{
    CString text;
    // 1 gives "1 attachment", and 0 or 3 give "0 attachments" or "3 attachments".
    text.Format("%d attachment%s", count, count == 1 ? "" : "s");
    return text;
}

BOOL CAttachmentListCtrl::AskNote(CWnd* parent, CString& note)
{
    DlgText dialog(parent);
    dialog.m_strCaption = "Description";
    dialog.m_strText = note;
    // On cancel, note keeps its value and FALSE is returned.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    note = dialog.m_strText;
    return TRUE;
}

// ---- paths

const char CAttachmentListCtrl::kFileFilter[] =
    "JPEG files (*.JPG)|*.JPG|GIF files (*.GIF)|*.GIF|Word files (*.DOC)|*.DOC|Excel files (*.XLS)|*.XLS|"
    "Web files (*.HTM, *.HTML)|*.HTM;*.HTML|Text files (*.TXT)|*.TXT|All files (*.*)|*.*||";

CString CAttachmentListCtrl::StoredPath(const CString& databaseFolder, const CString& file, BOOL absolute)
{
    const CString full = AfxPathNormalize(file);
    const CString folder = AfxPathNormalize(databaseFolder);
    // The path is returned as given, only normalized, when an absolute path is wanted or either
    // path is empty or not absolute.
    if (absolute || full.IsEmpty() || full[0] != '/' || folder.IsEmpty() || folder[0] != '/')
        return full;
    const std::vector<CString> folders = ald::PathParts(folder);
    const std::vector<CString> parts = ald::PathParts(full);
    size_t common = 0;
    // The file's name is never a folder they share.
    while (common < folders.size() && common + 1 < parts.size() && folders[common] == parts[common])
        ++common;
    // Paths sharing no first folder stay absolute, as /mnt/x.jpg does against /home/u/db.
    if (common == 0)
        return full;
    CString stored;
    // Folder /home/u/db and file /home/u/pics/a.jpg share 2 parts, giving one ../ for db and then
    // pics/a.jpg. A file in the folder itself becomes just its name.
    for (size_t up = common; up < folders.size(); ++up)
        stored += "../";
    for (size_t i = common; i < parts.size(); ++i)
        stored += (i > common ? "/" : "") + parts[i];
    return stored;
}

CString CAttachmentListCtrl::FullPath(const CString& databaseFolder, const CString& stored)
{
    // Turns a stored name back into a path against the database folder; View checks the result
    // with IsFileThere.
    return AfxPathResolve(databaseFolder, stored);
}

BOOL CAttachmentListCtrl::IsFileThere(const CString& path)
{
    CFileStatus status;
    // Only an absolute path to an existing item that is not a directory counts.
    return !path.IsEmpty() && path[0] == '/' && CFile::GetStatus(path, status) &&
           !(status.m_attribute & CFile::directory);
}

// ---- the commands

std::unique_ptr<VObjectAttachment> CAttachmentListCtrl::ChooseFile(CWnd* parent, const CString& folder, BOOL absolute)
{
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                           OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       kFileFilter, parent);
    dialog.m_ofn.lpstrTitle = "Attach file";
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    auto attachment = std::make_unique<VObjectAttachment>();
    CString note;
    // A cancelled note dialog still attaches the file, with an empty note.
    AskNote(parent, note);
    attachment->SetDescription(note);
    // The chosen path is stored relative to the folder unless absolute is set.
    attachment->SetFileName(StoredPath(folder, dialog.GetPathName(), absolute));
    return attachment;
}

BOOL CAttachmentListCtrl::EditNote(CWnd* parent, VObjectAttachment& attachment)
{
    CString note = attachment.GetDescription();
    if (!AskNote(parent, note))
        return FALSE;
    attachment.SetDescription(note);
    const int row = FindItemByData(&attachment);
    // Redraws the row so the callback shows the new note; an attachment not in the list is changed
    // without a redraw.
    if (row >= 0)
        RedrawItems(row, row);
    return TRUE;
}

BOOL CAttachmentListCtrl::ConfirmDelete()
{
    return KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "attachment", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CAttachmentListCtrl::View(VObjectAttachment& attachment, const CString& databaseFolder)
{
    const CString path = FullPath(databaseFolder, attachment.GetFileName());
    // A missing or relative path shows a warning and opens nothing.
    if (!IsFileThere(path)) {
        KiroApp().MessageBox1(IDS_ATTACHMENT_NOT_FOUND, "", MB_ICONWARNING);
        return;
    }
    // A result above 32 counts as opened, and only then does the open count rise.
    if (CKiroApp::ShellOpenFile(path) > 32)
        attachment.IncrementOpenCount();
}
