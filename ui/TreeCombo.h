// A combo box look-alike whose drop-down part is a tree. A dialog lays out an ordinary drop-down
// list box as a placeholder and, once created, lets the tree combo take its place
// (CTreeCombo::CreateFromCombo). Items are paths whose parts are separated by '/'
// ("Folder/Sub-folder/Item"); the folders on the way are made as needed, so the drop-down shows a
// folder tree. Closed, the control shows the chosen item's own text. Towards its parent it is a
// combo box: WM_COMMAND with its id and the CBN_ codes, and the chosen item and its data to read.
//
//     m_folder.CreateFromCombo(IDC_FOLDER, this);                  // in OnInitDialog
//     m_folder.SetItemData(m_folder.AddString("Reports/Bikes"), data);
//     m_folder.SelectString("Reports/Bikes");
//     ... on OK: m_folder.GetItemData(m_folder.GetCurSel())
#pragma once

#include "gui/afxwin.h"

enum : UINT {
    // The drop-down button's faces.
    IDB_TREECOMBO_BUTTON = 518,
    IDB_TREECOMBO_BUTTON_PRESSED = 517,
    // The tree combo's own controls.
    IDC_TREECOMBO_BUTTON = 4317,
    IDC_TREECOMBO_TEXT = 4318,
};

class CTreeCombo;

// The text part: it shows the chosen item's text and takes no typing, so that its text changes
// only through the control; a click on it works the drop-down button.
class CComboEdit : public CEdit {
public:
    CComboEdit() = default;

protected:
    afx_msg void OnPaint();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnCut(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClear(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The drop-down tree, a pop-up window owned by the tree combo's parent. It also finds, adds and
// names the items by their paths.
class CTreeDropList : public CTreeCtrl {
public:
    // How the tree closed: by Escape, by an accepting key or click, or otherwise (cancelled).
    enum CloseMode { ClosedByEscape = 0, ClosedAccepted = 1, ClosedCancelled = 2 };

    CTreeDropList() = default;

    // The item with the full path, searched from the start item and its following siblings (null:
    // the top level). Also gives the deepest item found and the parts not found.
    HTREEITEM FindPath(const CString& path, HTREEITEM start, HTREEITEM* deepest = nullptr, CString* rest = nullptr) const;
    // Makes the missing parts of a path, each as the last child of the part before it; the item of
    // the last part, or null when the path is empty or there is already.
    HTREEITEM AddPath(const CString& path);
    // The item's text after its ancestors' texts, joined by the separator.
    CString GetFullPath(HTREEITEM item) const;
    // Selects the item with the path, or none when there is no such item.
    void SelectPath(const CString& path);

    CTreeCombo* m_pOwner = nullptr;
    char m_cSeparator = '/';
    int m_nCloseMode = ClosedCancelled;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocusTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The first part of a path and the rest behind the first separator.
    void SplitPath(const CString& path, CString& first, CString& rest) const;
    void Accept();
    void Cancel();
};

class CTreeCombo : public CWnd {
public:
    CTreeCombo();
    ~CTreeCombo() override;

    // Puts the tree combo in the place of the dialog's combo box with that id (its rectangle, tab
    // place and layout cell, and its id) and destroys the box. FALSE when the dialog has no such
    // control or the window cannot be made.
    virtual BOOL CreateFromCombo(int nID, CWnd* pDialog);

    HTREEITEM AddString(LPCTSTR lpszPath);
    // Selects the item with the path and shows its text; without one the selection stays and the
    // text is emptied. The parent gets CBN_SELCHANGE either way. Null start: the top level.
    HTREEITEM SelectString(LPCTSTR lpszPath, HTREEITEM hStart = nullptr);
    HTREEITEM GetCurSel() const;
    int SetItemData(HTREEITEM hItem, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    friend class CTreeDropList;
    friend class CComboEdit;

    void DropDown();
    // Sends a CBN_ code to the parent.
    void Notify(UINT nCode);
    // The tree closes with its selected item taken.
    void AcceptSelection();
    bool IsCursorOverControl() const;
    void PlaceParts(int cx, int cy);

    CTreeDropList m_tree;
    CComboEdit m_edit;
    CBitmapButton m_button;
    CString m_savedPath;
    int m_nDropWidth = 200;
    int m_nDropHeight = 200;
    BOOL m_bDropped = FALSE;
    int m_nWidth = -1;   // the width the parts were placed for
};
