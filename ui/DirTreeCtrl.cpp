/*
 * Fills a tree control from the file system, reading each folder only when it is needed. ShowTree
 * loads the shell's small-icon list, then inserts either the folders from AfxGetRootFolders or one
 * root path with its first level. A folder with something to show gets an empty placeholder child,
 * so it draws an expand button. The reflected TVN_ITEMEXPANDED reads a folder's entries when it
 * opens and swaps them back for a placeholder when it closes. GetItemPath rebuilds a path by
 * joining item texts upward, and SelectPath walks a path part by part, opening each folder on the
 * way; m_bShowFiles, set by ShowTree, decides whether files are listed and counted.
 */
#include "ui/DirTreeCtrl.h"

#include <filesystem>
#include <system_error>

#include "afx/CFile.h"
#include "core/VStringTbl.h"
#include "win/win_folders.h"

BEGIN_MESSAGE_MAP(CDirTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
END_MESSAGE_MAP()

namespace {

constexpr char kSeparator = '/';

CString WithSeparator(const CString& path)
{
    // An empty path becomes "/"; "/usr" becomes "/usr/", and "/usr/" is returned as it is.
    return !path.IsEmpty() && path[path.GetLength() - 1] == kSeparator ? path : path + kSeparator;
}

// The path without its trailing separator; "/" stays.
CString WithoutSeparator(const CString& path)
{
    CString trimmed = path;
    // The loop keeps at least one character, so "//" ends as "/" and "/usr//" ends as "/usr".
    while (trimmed.GetLength() > 1 && trimmed[trimmed.GetLength() - 1] == kSeparator)
        trimmed = trimmed.Left(trimmed.GetLength() - 1);
    return trimmed;
}

// Hidden entries are those whose names begin with a dot.
bool IsHidden(const std::filesystem::path& entry) { return entry.filename().string().starts_with('.'); }

}   // namespace

CDirTreeCtrl::CDirTreeCtrl() = default;

// The system image list belongs to the shell: the tree lets go of it and the wrapper detaches.
CDirTreeCtrl::~CDirTreeCtrl()
{
    // The list is unhooked only while the window exists and still uses this wrapper; Detach then
    // drops the handle from the wrapper without destroying it.
    if (GetSafeHwnd() && GetImageList(TVSIL_NORMAL) == &m_imageList)
        SetImageList(nullptr, TVSIL_NORMAL);
    m_imageList.Detach();
}

BOOL CDirTreeCtrl::ShowTree(LPCTSTR lpszRoot, BOOL bShowFiles)
{
    // Item texts are joined into paths by GetItemPath, so label editing is turned off to keep them
    // equal to the folder names.
    if (GetStyle() & TVS_EDITLABELS)
        ModifyStyle(TVS_EDITLABELS, 0);
    DeleteAllItems();
    if (!LoadSystemImageList())
        return FALSE;
    m_bShowFiles = bShowFiles;
    // A null root is handled like an empty one: the top-level folders are shown and m_strRoot
    // stays empty.
    CString root = lpszRoot ? lpszRoot : "";
    if (root.IsEmpty()) {
        if (!InsertDrives())
            return FALSE;
        m_strRoot.Empty();
        return TRUE;
    }
    m_strRoot = WithSeparator(root);
    // Without its own item (it cannot be looked up) the root's contents stand at the top level.
    HTREEITEM top = InsertPathItem(TVI_ROOT, m_strRoot, true);
    InsertChildren(top ? top : TVI_ROOT, root);
    return TRUE;
}

BOOL CDirTreeCtrl::LoadSystemImageList()
{
    // The wrapper holds at most one handle, so any earlier one is detached before Attach takes the
    // new one.
    if (GetImageList(TVSIL_NORMAL))
        m_imageList.Detach();
    SHFILEINFOA info = {};
    // With SHGFI_SYSICONINDEX the return value is the system image list's handle; the iIcon
    // indexes from later lookups point into this list.
    DWORD_PTR list = SHGetFileInfoA("/", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    if (!list) {
        m_strLastError = "Cannot retrieve the Handle of SystemImageList!";
        return FALSE;
    }
    m_imageList.Attach((HIMAGELIST)list);
    SetImageList(&m_imageList, TVSIL_NORMAL);
    return TRUE;
}

BOOL CDirTreeCtrl::InsertDrives()
{
    DeleteAllItems();
    std::vector<CString> roots = AfxGetRootFolders();
    if (roots.empty()) {
        m_strLastError = "Error Getting Logical DriveStrings!";
        return FALSE;
    }
    for (const CString& root : roots) {
        // Top-level items show their full path. A root whose lookup fails is skipped, and a root
        // with nothing visible gets no expand button.
        HTREEITEM item = InsertPathItem(TVI_ROOT, root, true);
        if (item && HasVisibleChildren(root))
            AddPlaceholder(item);
    }
    return TRUE;
}

HTREEITEM CDirTreeCtrl::InsertPathItem(HTREEITEM hParent, const CString& path, bool folder)
{
    // Folders are looked up as folders (with their separator), files as they are.
    CString lookup = folder ? WithSeparator(path) : path;
    SHFILEINFOA normal = {}, open = {};
    // Both lookups run even if the first one fails, and only their icon indexes are kept, so each
    // returned HICON is destroyed at once; the item is inserted only when both lookups succeed.
    BOOL found = SHGetFileInfoA(lookup, 0, &normal, sizeof(normal), SHGFI_ICON | SHGFI_SMALLICON) != 0;
    DestroyIcon(normal.hIcon);
    found = SHGetFileInfoA(lookup, 0, &open, sizeof(open), SHGFI_ICON | SHGFI_OPENICON | SHGFI_SMALLICON) != 0 && found;
    DestroyIcon(open.hIcon);
    if (!found) {
        m_strLastError = "Error Getting SystemFileInfo!";
        return nullptr;
    }
    // For example, "/mnt/data/" shows as "/mnt/data" at the top level and as "data" under a
    // parent.
    CString full = WithoutSeparator(lookup);
    // A null parent counts as the top level too.
    bool topLevel = hParent == TVI_ROOT || !hParent;
    CString text = topLevel ? full : GetLastPart(full);
    return InsertItem(text, normal.iIcon, open.iIcon, topLevel ? TVI_ROOT : hParent, TVI_LAST);
}

CString CDirTreeCtrl::GetLastPart(const CString& path)
{
    int at = path.ReverseFind(kSeparator);
    return at < 0 ? path : path.Mid(at + 1);
}

// Stops at the first entry that counts: any folder (hidden ones too) or, with files shown, a file
// that is not hidden. A folder that cannot be read has none.
BOOL CDirTreeCtrl::HasVisibleChildren(const CString& folder) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overloads and skip_permission_denied keep unreadable folders from throwing;
    // any error ends the loop with FALSE.
    for (fs::directory_iterator it(folder.str(), fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code kindError;
        // When the kind check fails, the entry counts as no folder, but it can still count as a
        // visible file.
        bool directory = it->is_directory(kindError);
        if (directory || (m_bShowFiles && !IsHidden(it->path())))
            return TRUE;
    }
    return FALSE;
}

void CDirTreeCtrl::InsertChildren(HTREEITEM hParent, const CString& folder)
{
    CSortStringArray folders, files;
    CFileFind finder;
    // FindNextFile is called before the entry is read, so the last entry, for which it returns
    // FALSE, is still handled.
    for (BOOL more = finder.FindFile(WithSeparator(folder) + "*.*"); more;) {
        more = finder.FindNextFile();
        // Only "." and ".." are skipped here; other entries whose names begin with a dot are
        // listed as well.
        if (finder.IsDots())
            continue;
        if (finder.IsDirectory())
            folders.Add(finder.GetFilePath());
        else if (m_bShowFiles)
            files.Add(finder.GetFilePath());
    }
    // Folders come first, then files, and each group is sorted by full path.
    folders.Sort();
    // Redraw stays off while the items go in, and the busy cursor lasts until the function
    // returns.
    SetRedraw(FALSE);
    CWaitCursor wait;
    for (INT_PTR i = 0; i < folders.GetSize(); ++i) {
        HTREEITEM item = InsertPathItem(hParent, folders[i], true);
        if (item && HasVisibleChildren(folders[i]))
            AddPlaceholder(item);
    }
    if (m_bShowFiles) {
        files.Sort();
        for (INT_PTR i = 0; i < files.GetSize(); ++i)
            InsertPathItem(hParent, files[i], false);
    }
    SetRedraw(TRUE);
}

// A folder's contents are read each time it opens and dropped when it closes.
void CDirTreeCtrl::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    HTREEITEM item = nm->itemNew.hItem;
    if (nm->itemNew.state & TVIS_EXPANDED) {
        // Reading the folder at every opening makes changes on disk show up; ReloadChildren also
        // removes the placeholder.
        ReloadChildren(item);
    } else {
        DeleteChildren(item);
        // The placeholder keeps the expand button, so the next opening sends the notification
        // again.
        AddPlaceholder(item);
    }
    *pResult = 0;
}

void CDirTreeCtrl::ReloadChildren(HTREEITEM hItem)
{
    DeleteChildren(hItem);
    InsertChildren(hItem, GetItemPath(hItem));
}

void CDirTreeCtrl::DeleteChildren(HTREEITEM hItem)
{
    while (HTREEITEM child = GetChildItem(hItem))
        DeleteItem(child);
}

void CDirTreeCtrl::AddPlaceholder(HTREEITEM hItem) { InsertItem("", hItem); }

// The texts joined from the top-level item down, without doubling a separator: "/" and "usr"
// give "/usr/".
CString CDirTreeCtrl::GetItemPath(HTREEITEM hItem) const
{
    CString path;
    for (HTREEITEM item = hItem; item; item = GetParentItem(item))
        path = WithSeparator(GetItemText(item)) + path;
    return path;
}

HTREEITEM CDirTreeCtrl::FindChildItem(HTREEITEM hParent, const CString& text) const
{
    for (HTREEITEM item = GetChildItem(hParent); item; item = GetNextSiblingItem(item))
        if (GetItemText(item) == text)
            return item;
    return nullptr;
}

BOOL CDirTreeCtrl::IsPathShown(const CString& path, HTREEITEM* top, CString* rest) const
{
    CString wanted = WithSeparator(path);
    *top = nullptr;
    CString topPath;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextSiblingItem(item)) {
        CString candidate = GetItemPath(item);
        // The longest matching path wins. With "/" and "/mnt/data/" at the top level,
        // "/mnt/data/docs" picks "/mnt/data/" and leaves the rest "docs/". The separator on wanted
        // keeps "/mnt/data/" from matching "/mnt/database/".
        if (wanted.view().starts_with(candidate.view()) && candidate.GetLength() > topPath.GetLength()) {
            *top = item;
            topPath = candidate;
        }
    }
    if (!*top)
        return FALSE;
    *rest = wanted.Mid(topPath.GetLength());
    std::error_code error;
    // This runs after top and rest are set, so on FALSE they still hold the match; a failed check
    // counts as no folder.
    return std::filesystem::is_directory(path.str(), error);
}

void CDirTreeCtrl::OpenFolder(HTREEITEM hItem)
{
    // A folder expanded before does not tell its expansion again until it is reset.
    if (GetItemState(hItem, TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE) {
        // Collapsing with TVE_COLLAPSERESET clears the expanded-once state. A placeholder is then
        // added so the final Expand has a child and notifies again, which reads the folder.
        Expand(hItem, TVE_EXPAND);
        Expand(hItem, TVE_COLLAPSE | TVE_COLLAPSERESET);
        AddPlaceholder(hItem);
    }
    Expand(hItem, TVE_EXPAND);
}

BOOL CDirTreeCtrl::SelectPath(LPCTSTR lpszPath)
{
    HTREEITEM item = nullptr;
    CString rest;
    if (!lpszPath || !IsPathShown(lpszPath, &item, &rest))
        return FALSE;
    SetRedraw(FALSE);
    OpenFolder(item);
    // A rest of "docs/old/" opens "docs" and then "old", and the loop stops when the rest is
    // empty.
    while (item && !rest.IsEmpty()) {
        int at = rest.Find(kSeparator);
        CString part = at < 0 ? rest : rest.Left(at);
        rest = at < 0 ? CString() : rest.Mid(at + 1);
        if (part.IsEmpty())
            continue;   // a doubled separator
        // When a part is not found, item becomes null and the loop ends; nothing is selected, and
        // the folders opened so far stay open.
        item = FindChildItem(item, part);
        if (item)
            OpenFolder(item);
    }
    if (item)
        Select(item, TVGN_CARET);
    SetRedraw(TRUE);
    return item != nullptr;
}
