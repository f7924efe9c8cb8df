/*
 * Implements the tree combo with three windows: a read-only edit that paints the chosen text
 * itself, a pop-up tree that holds the items as separator-joined paths, and an owner-drawn bitmap
 * button. A button click, also posted by a click on the text, calls DropDown, which remembers the
 * selected path. Enter, double-click, Tab, or a focus loss while the cursor is over the control
 * accept through AcceptSelection; Escape or a focus loss elsewhere restores the remembered path.
 * Every change reaches the dialog as WM_COMMAND with a CBN_ code through Notify, and m_bDropped
 * with the tree's m_nCloseMode decides whether the next button click opens the tree or only ends a
 * drop.
 */
#include "ui/TreeCombo.h"

#include <algorithm>

#include "afx/afx_exceptions.h"

// ---- the text part

BEGIN_MESSAGE_MAP(CComboEdit, CEdit)
    ON_WM_PAINT()
    ON_WM_CHAR()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_CUT, OnCut)
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_MESSAGE(WM_CLEAR, OnClear)
END_MESSAGE_MAP()

// Focused while the focus is on the tree combo or one of its parts: highlighted, with a focus
// rectangle.
void CComboEdit::OnPaint()
{
    CPaintDC dc(this);
    auto* combo = static_cast<CTreeCombo*>(GetParent());
    CWnd* focus = GetFocus();
    // The focus on the combo window or its button counts as well, so the highlight stays while the
    // focus moves between the parts.
    bool focused = focus && (focus == this || focus == combo || focus == &combo->m_button);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (focused)
        dc.DrawFocusRect(&client);
    dc.SetTextColor(GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    // The dialog font is selected only when the edit has one, and the old font is put back after
    // drawing.
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    CString text;
    GetWindowText(text);
    CRect textRect = client;
    textRect.left += GetSystemMetrics(SM_CXEDGE);
    dc.DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (oldFont)
        dc.SelectObject(oldFont);
}

// This handler and the empty ones below swallow typing, the context menu, mouse moves,
// double-clicks and clipboard edits, so the text can change only through the combo.
void CComboEdit::OnChar(UINT, UINT, UINT) {}
void CComboEdit::OnContextMenu(CWnd*, CPoint) {}
void CComboEdit::OnMouseMove(UINT, CPoint) {}
void CComboEdit::OnLButtonDblClk(UINT, CPoint) {}
LRESULT CComboEdit::OnCut(WPARAM, LPARAM) { return 0; }
LRESULT CComboEdit::OnPaste(WPARAM, LPARAM) { return 0; }
LRESULT CComboEdit::OnClear(WPARAM, LPARAM) { return 0; }

void CComboEdit::OnLButtonDown(UINT, CPoint)
{
    auto* combo = static_cast<CTreeCombo*>(GetParent());
    // The click is posted, so the drop-down runs after this handler returns and follows the same
    // BN_CLICKED path as a click on the button.
    combo->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_TREECOMBO_BUTTON, BN_CLICKED), (LPARAM)combo->m_button.GetSafeHwnd());
}

// The line edit's own cursor belongs to the painting replaced above, so nothing shows it.
void CComboEdit::OnSetFocus(CWnd*)
{
    // Default lets the edit process the focus change first; the repaint follows because the
    // highlight depends on the focus.
    Default();
    Invalidate();
}

void CComboEdit::OnKillFocus(CWnd*)
{
    Default();
    Invalidate();
}

// ---- the drop-down tree

BEGIN_MESSAGE_MAP(CTreeDropList, CTreeCtrl)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_NOTIFY_REFLECT(NM_KILLFOCUS, OnKillFocusTree)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
END_MESSAGE_MAP()

void CTreeDropList::SplitPath(const CString& path, CString& first, CString& rest) const
{
    int at = path.Find(m_cSeparator);
    // The path is copied because a caller may pass one of the outputs as the path, and assigning
    // first would change it before rest is taken.
    CString whole = path;
    first = at < 0 ? whole : whole.Left(at);
    // Without a separator the whole path is the first part and the rest is empty. Example: "A/B/C"
    // gives "A" and "B/C".
    rest = at < 0 ? CString() : whole.Mid(at + 1);
}

// Names compare exactly: "Bikes" and "bikes" are two items.
HTREEITEM CTreeDropList::FindPath(const CString& path, HTREEITEM start, HTREEITEM* deepest, CString* rest) const
{
    CString remaining = path;   // from the part looked for on
    HTREEITEM found = nullptr;
    HTREEITEM level = start ? start : GetRootItem();
    bool complete = false;
    for (;;) {
        CString part, next;
        SplitPath(remaining, part, next);
        HTREEITEM match = nullptr;
        for (HTREEITEM item = level; item && !match; item = GetNextSiblingItem(item)) {
            if (GetItemText(item) == part)
                match = item;
        }
        // The search stops at the first part with no item, and remaining keeps that part and
        // everything after it.
        if (!match)
            break;
        found = match;
        remaining = next;
        if (remaining.IsEmpty()) {
            complete = true;
            break;
        }
        // The next part is looked for only among the matched item's children.
        level = GetChildItem(found);
    }
    if (deepest)
        *deepest = found;
    if (rest)
        *rest = remaining;
    // Example: with items A and A/B, "A/B/C" returns null, with B as the deepest item and "C" as
    // the rest.
    return complete ? found : nullptr;
}

HTREEITEM CTreeDropList::AddPath(const CString& path)
{
    HTREEITEM parent = nullptr;
    CString rest;
    // For a path that is not complete, parent is the deepest existing item (null at the top level)
    // and rest holds the missing parts.
    if (path.IsEmpty() || FindPath(path, nullptr, &parent, &rest))
        return nullptr;
    HTREEITEM item = nullptr;
    do {
        CString part;
        // The rest is copied because it is also the output of this split.
        SplitPath(CString(rest), part, rest);
        item = InsertItem(part, parent ? parent : TVI_ROOT, TVI_LAST);
        parent = item;
    } while (!rest.IsEmpty());
    return item;
}

CString CTreeDropList::GetFullPath(HTREEITEM item) const
{
    CString path;
    for (HTREEITEM h = item; h; h = GetParentItem(h))
        path = h == item ? GetItemText(h) : GetItemText(h) + m_cSeparator + path;
    return path;
}

void CTreeDropList::SelectPath(const CString& path) { SelectItem(FindPath(path, nullptr)); }

void CTreeDropList::Accept()
{
    m_pOwner->AcceptSelection();
}

void CTreeDropList::Cancel()
{
    // The close mode is set before hiding, so a later focus loss neither accepts nor restores the
    // path again.
    SelectPath(m_pOwner->m_savedPath);
    m_pOwner->Notify(CBN_SELENDCANCEL);
    m_nCloseMode = ClosedByEscape;
    ShowWindow(SW_HIDE);
}

void CTreeDropList::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_RETURN: Accept(); break;
    case VK_ESCAPE: Cancel(); break;
    case VK_TAB: {
        // Shift decides whether the focus moves to the previous or the next tab stop after the
        // combo.
        bool previous = GetKeyState(VK_SHIFT) < 0;
        Accept();
        CWnd* dialog = m_pOwner->GetParent();
        if (CWnd* next = dialog ? dialog->GetNextDlgTabItem(m_pOwner, previous) : nullptr)
            next->SetFocus();
        break;
    }
    // Other keys keep the tree's own navigation.
    default: Default(); break;
    }
}

void CTreeDropList::OnLButtonDblClk(UINT, CPoint)
{
    // The tree's own handling runs first, then the notification and the accept of whatever is
    // selected.
    Default();
    m_pOwner->Notify(CBN_DBLCLK);
    Accept();
}

void CTreeDropList::OnSetFocus(CWnd*)
{
    Default();
    m_pOwner->Notify(CBN_SETFOCUS);
}

// The tree lost the focus: it closes. A click on the control's button or text takes the browsed
// item; a click anywhere else gives the item back that was chosen when the tree opened.
void CTreeDropList::OnKillFocusTree(NMHDR*, LRESULT* pResult)
{
    ShowWindow(SW_HIDE);
    // Only a close nothing decided yet can take the item: after Enter or Escape the control is
    // closed, so that the next click on it opens the tree again.
    if (m_nCloseMode == ClosedCancelled && m_pOwner->IsCursorOverControl())
        Accept();
    else
        m_pOwner->m_bDropped = FALSE;
    // Accept sets the close mode to accepted, so this restore runs only for a focus loss outside
    // the control. After an accept over the control, m_bDropped stays TRUE, so the button click
    // that follows only ends the drop.
    if (m_nCloseMode == ClosedCancelled)
        SelectPath(m_pOwner->m_savedPath);
    m_pOwner->Notify(CBN_KILLFOCUS);
    // The text part repaints because its highlight depends on where the focus is.
    m_pOwner->m_edit.Invalidate();
    *pResult = 0;
}

void CTreeDropList::OnSelChanged(NMHDR*, LRESULT* pResult)
{
    // A change to no selection is not reported.
    if (GetSelectedItem())
        m_pOwner->Notify(CBN_SELCHANGE);
    *pResult = 0;
}

// ---- the tree combo

BEGIN_MESSAGE_MAP(CTreeCombo, CWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CTreeCombo::CTreeCombo() { m_tree.m_pOwner = this; }

CTreeCombo::~CTreeCombo() = default;

BOOL CTreeCombo::CreateFromCombo(int nID, CWnd* pDialog)
{
    CWnd* placeholder = pDialog ? pDialog->GetDlgItem(nID) : nullptr;
    if (!placeholder)
        return FALSE;
    CRect dropped;
    // The placeholder's drop-down rectangle sets the tree's size. It is stored before CreateEx
    // because OnCreate, run inside CreateEx, makes the tree with this size.
    placeholder->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&dropped);
    m_nDropWidth = dropped.Width();
    m_nDropHeight = dropped.Height();
    CRect rect;
    placeholder->GetWindowRect(&rect);
    pDialog->ScreenToClient(&rect);
    // The class takes double-clicks and has a white background.
    LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                                              (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (!CreateEx(WS_EX_CLIENTEDGE, windowClass, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pDialog, (UINT)nID))
        return FALSE;
    // Placed right after the placeholder in the z-order, the combo takes its tab position before
    // the placeholder is destroyed.
    SetWindowPos(placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    AfxTakeLayoutPlace(this, placeholder);
    ShowWindow(SW_SHOW);
    UpdateWindow();
    placeholder->DestroyWindow();
    return TRUE;
}

int CTreeCombo::OnCreate(LPCREATESTRUCT)
{
    // The pop-up tree's parent is the dialog, not the combo.
    if (!m_tree.CreateEx(0, WC_TREEVIEW, nullptr,
                         WS_POPUP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SINGLEEXPAND,
                         CRect(0, 0, m_nDropWidth, m_nDropHeight), GetParent(), 0))
        return -1;
    CRect client;
    GetClientRect(&client);
    CBitmap face;
    BITMAP size = {};
    // The face is loaded only to read its width for the button.
    if (!face.LoadBitmap(IDB_TREECOMBO_BUTTON) || !face.GetBitmap(&size))
        return -1;
    CRect button(client.right - size.bmWidth, 0, client.right, client.bottom);
    if (!m_button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | BS_NOTIFY, button, this, IDC_TREECOMBO_BUTTON))
        return -1;
    try {
        m_button.LoadBitmaps(IDB_TREECOMBO_BUTTON, IDB_TREECOMBO_BUTTON_PRESSED);
    } catch (CResourceException* e) {
        e->Delete();
        return -1;
    }
    m_button.SizeToContent();
    CRect text(0, 0, button.left, client.bottom);
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY, text, this, IDC_TREECOMBO_TEXT))
        return -1;
    if (CFont* font = GetParent()->GetFont())
        m_edit.SetFont(font);
    PlaceParts(client.Width(), client.Height());
    return 0;
}

// The button stands at the right edge, the text part fills the rest; Qt lays the dialog out after
// the control is made, so the parts follow its size.
void CTreeCombo::PlaceParts(int cx, int cy)
{
    // A size message can arrive during creation before both parts exist.
    if (!m_button.GetSafeHwnd() || !m_edit.GetSafeHwnd())
        return;
    CRect button;
    m_button.GetWindowRect(&button);
    // A control narrower than the button gives the text part no width instead of a negative one.
    int left = std::max(cx - button.Width(), 0);
    m_button.MoveWindow(left, std::max((cy - button.Height()) / 2, 0), button.Width(), button.Height());
    m_edit.MoveWindow(0, 0, left, cy);
    m_nWidth = cx;
}

// The drop-down stays as much wider than the control as the placeholder's was.
void CTreeCombo::OnSize(UINT, int cx, int cy)
{
    // m_nWidth is -1 until the parts are first placed, so the first size leaves the drop width
    // alone. Example: at width 150 with a drop width of 200, a resize to 180 makes the drop width
    // 230.
    if (m_nWidth >= 0)
        m_nDropWidth += cx - m_nWidth;
    PlaceParts(cx, cy);
}

// A null path becomes empty, and AddPath returns null for it.
HTREEITEM CTreeCombo::AddString(LPCTSTR lpszPath) { return m_tree.AddPath(lpszPath ? lpszPath : ""); }

HTREEITEM CTreeCombo::SelectString(LPCTSTR lpszPath, HTREEITEM hStart)
{
    HTREEITEM item = m_tree.FindPath(lpszPath ? lpszPath : "", hStart);
    if (item) {
        m_tree.SelectItem(item);
        m_edit.SetWindowText(m_tree.GetItemText(item));
    } else {
        m_edit.SetWindowText("");
    }
    Notify(CBN_SELCHANGE);
    return item;
}

HTREEITEM CTreeCombo::GetCurSel() const { return m_tree.GetSelectedItem(); }

// The result is 0 on success and -1 on failure, as a combo box reports CB_ERR.
int CTreeCombo::SetItemData(HTREEITEM hItem, DWORD_PTR dwItemData) { return m_tree.SetItemData(hItem, dwItemData) ? 0 : -1; }

DWORD_PTR CTreeCombo::GetItemData(HTREEITEM hItem) const { return m_tree.GetItemData(hItem); }

void CTreeCombo::Notify(UINT nCode)
{
    CWnd* parent = GetParent();
    if (parent && parent->GetSafeHwnd())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), (LPARAM)m_hWnd);
}

void CTreeCombo::DropDown()
{
    CRect control;
    GetWindowRect(&control);
    int left = control.left;
    int top = control.bottom;
    // A drop-down that would pass the screen's bottom opens above the control, and one that would
    // pass the right edge is aligned to the control's right edge.
    if (top + m_nDropHeight > GetSystemMetrics(SM_CYSCREEN))
        top = control.top - m_nDropHeight;
    if (left + m_nDropWidth > GetSystemMetrics(SM_CXSCREEN))
        left = control.right - m_nDropWidth;
    // The close mode is reset before showing, so a close that no key or click decides counts as
    // cancelled.
    m_tree.m_nCloseMode = CTreeDropList::ClosedCancelled;
    m_tree.SetWindowPos(&wndNoTopMost, left, top, m_nDropWidth, m_nDropHeight, SWP_SHOWWINDOW);
    // Shown, the pop-up is the active window, and the tree has the focus, as on Windows.
    m_tree.SetFocus();
    // The path selected at opening is what Escape or a click elsewhere restores.
    m_savedPath = m_tree.GetFullPath(m_tree.GetSelectedItem());
    m_bDropped = TRUE;
    Notify(CBN_DROPDOWN);
    m_edit.Invalidate();
}

void CTreeCombo::AcceptSelection()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    m_edit.SetWindowText(item ? m_tree.GetItemText(item) : CString());
    Notify(CBN_SELENDOK);
    // The close mode is set before hiding, so the focus-loss handler neither accepts again nor
    // restores the saved path.
    m_tree.m_nCloseMode = CTreeDropList::ClosedAccepted;
    m_tree.ShowWindow(SW_HIDE);
}

bool CTreeCombo::IsCursorOverControl() const
{
    POINT cursor;
    // The cursor and both window rectangles are all in screen coordinates.
    GetCursorPos(&cursor);
    CRect button, text;
    m_button.GetWindowRect(&button);
    m_edit.GetWindowRect(&text);
    return button.PtInRect(cursor) || text.PtInRect(cursor);
}

BOOL CTreeCombo::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TREECOMBO_BUTTON) {
        switch (HIWORD(wParam)) {
        case BN_CLICKED:
            // A click while the tree is down: the tree closed itself when the button took the focus.
            if (m_bDropped) {
                m_bDropped = FALSE;
                m_edit.Invalidate();
            } else {
                DropDown();
            }
            return TRUE;
        // BS_NOTIFY makes the button report its focus loss, and the text part repaints its
        // highlight.
        case BN_KILLFOCUS: m_edit.Invalidate(); return TRUE;
        default: break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CTreeCombo::OnSetFocus(CWnd* pOldWnd)
{
    if (pOldWnd != &m_button)
        m_edit.SetFocus();
}

// Losing the focus changes the text part's highlight, so it repaints.
void CTreeCombo::OnKillFocus(CWnd*) { m_edit.Invalidate(); }
