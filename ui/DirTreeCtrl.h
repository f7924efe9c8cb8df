// A tree of the machine's folders (and optionally files) with the desktop's small icons. The top
// level holds "/", the home folder and each mounted volume, each showing its full path, or one
// root folder. A folder is read when it is expanded and dropped again when it is collapsed;
// SelectPath opens the tree down to a folder, GetItemPath turns an item back into its path
// (ending in '/'). The directory browser subclasses its dialog's tree with it:
//
//     m_tree.SubclassDlgItem(IDC_FOLDERS, this);
//     m_tree.ShowTree(nullptr, FALSE);
//     m_tree.SelectPath(storedFolder);
//     ... on TVN_SELCHANGED: folder = m_tree.GetItemPath(selected item)
#pragma once

#include "gui/afxwin.h"

class CDirTreeCtrl : public CTreeCtrl {
public:
    CDirTreeCtrl();
    ~CDirTreeCtrl() override;

    // Empties the tree and shows the top-level folders (no root path) or the one root folder with
    // its first level of contents. FALSE without the desktop's icons or top-level folders.
    BOOL ShowTree(LPCTSTR lpszRoot, BOOL bShowFiles);
    // Opens the tree down to an existing folder under a top-level item and selects it; FALSE
    // (and the tree unchanged) for a path that is not shown or no folder, FALSE with the folders
    // on the way left open when a part is not found. A trailing '/' changes nothing.
    BOOL SelectPath(LPCTSTR lpszPath);
    // The item's full path, ending in '/'.
    CString GetItemPath(HTREEITEM hItem) const;

    // The text of the last failure, for the control's user to read; the control shows none.
    CString m_strLastError;

protected:
    afx_msg void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadSystemImageList();
    BOOL InsertDrives();
    void InsertChildren(HTREEITEM hParent, const CString& folder);
    HTREEITEM InsertPathItem(HTREEITEM hParent, const CString& path, bool folder);
    static CString GetLastPart(const CString& path);
    BOOL HasVisibleChildren(const CString& folder) const;
    void ReloadChildren(HTREEITEM hItem);
    void DeleteChildren(HTREEITEM hItem);
    // A child without text, so that a folder not read yet shows an expand button.
    void AddPlaceholder(HTREEITEM hItem);
    HTREEITEM FindChildItem(HTREEITEM hParent, const CString& text) const;
    // An existing folder under a top-level item: that item (the one with the longest path) and
    // the path's rest behind it.
    BOOL IsPathShown(const CString& path, HTREEITEM* top, CString* rest) const;
    // Expands a folder and reads it anew, also when it was read before.
    void OpenFolder(HTREEITEM hItem);

    BOOL m_bShowFiles = FALSE;
    // The shell's system image list: attached, never owned.
    CImageList m_imageList;
    CString m_strRoot;
};
