// The standard controls on their Qt widgets.
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <map>

#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"
#include "gui/afxctrl.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

// Maps the standard control classes (static, button, bitmap button, edit, combo box, list box and
// check list box) onto the Qt widgets that GetWidget returns. Most public methods only send a
// window message, and each class's DefWindowProc answers that message by reading or changing the
// widget; for messages it does not know, or for widgets of another type, it falls back to
// CWnd::DefWindowProc. State that the Qt widgets lack is kept as dynamic properties on the widget,
// such as icon and bitmap handles, the edit text limit, item heights and the check style. Per-item
// data and per-item heights live in item data roles. Icons are handles that point at pixmaps held
// in a process-wide store, and the combo and list boxes share the text search, the
// case-insensitive ordering and the owner-draw dispatch.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

// ---- icons as handles: a handle names a pixmap the layer keeps for the life of the process

HICON AfxIconHandle(const QPixmap& pixmap)
{
    // Each call appends a new copy and nothing is ever removed, so every handle stays valid until
    // the process ends. Passing the same pixmap twice yields two different handles, which is why
    // AfxLoadIcon and LoadIcon cache the handles they hand out.
    static std::vector<std::unique_ptr<QPixmap>> icons;
    icons.push_back(std::make_unique<QPixmap>(pixmap));
    // The handle is the address of the heap pixmap, and unique_ptr keeps that address stable when
    // the vector reallocates.
    return reinterpret_cast<HICON>(icons.back().get());
}

// The handle must be one that AfxIconHandle returned, because the cast only turns the address back
// into the stored pixmap.
const QPixmap* AfxIconPixmap(HICON hIcon) { return reinterpret_cast<const QPixmap*>(hIcon); }

HICON AfxLoadIcon(UINT nID)
{
    // Caches one handle per resource ID, so loading the same icon again does not grow the icon
    // store.
    static std::map<UINT, HICON> loaded;
    auto it = loaded.find(nID);
    if (it != loaded.end())
        return it->second;
    // A missing image is not cached, so a later call checks the resources again and still returns
    // null.
    HICON icon = AfxHasImage(nID) ? AfxIconHandle(AfxLoadImage(nID)) : nullptr;
    if (icon)
        loaded[nID] = icon;
    return icon;
}

HICON LoadIcon(HINSTANCE, LPCTSTR lpIconName)
{
    // Integer resource IDs arrive cast into the name pointer, as MAKEINTRESOURCE does, so a value
    // at or above 0x10000 is taken as a real string name.
    ULONG_PTR id = (ULONG_PTR)lpIconName;
    if (id >= 0x10000)
        return nullptr;   // named icons are not used
    static std::map<ULONG_PTR, HICON> system;
    // Each listed ID maps to a standard pixmap of the current Qt style. Any other ID falls through
    // to the application's own images.
    static const std::pair<ULONG_PTR, QStyle::StandardPixmap> kinds[] = {
        {32512, QStyle::SP_DesktopIcon}, {32513, QStyle::SP_MessageBoxCritical}, {32514, QStyle::SP_MessageBoxQuestion},
        {32515, QStyle::SP_MessageBoxWarning}, {32516, QStyle::SP_MessageBoxInformation}};
    for (const auto& [sysId, pixmap] : kinds) {
        if (sysId != id)
            continue;
        // operator[] inserts a null entry on the first lookup, so the pixmap is rendered once at
        // 32x32 and the same handle is returned afterwards.
        HICON& icon = system[id];
        if (!icon)
            icon = AfxIconHandle(QApplication::style()->standardIcon(pixmap).pixmap(32, 32));
        return icon;
    }
    return AfxLoadIcon((UINT)id);
}

// ---- CStatic

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}

HICON CStatic::SetIcon(HICON hIcon)
{
    HICON old = GetIcon();
    if (auto* label = qobject_cast<QLabel*>(GetWidget())) {
        // QLabel keeps only a copy of the pixmap, so the handle itself is stored as a property for
        // GetIcon to return. If the widget is not a QLabel, nothing is stored and the old handle
        // is still returned.
        label->setProperty("afxIcon", QVariant::fromValue<void*>(hIcon));
        label->setPixmap(hIcon ? *AfxIconPixmap(hIcon) : QPixmap());
    }
    return old;
}

HICON CStatic::GetIcon() const
{
    QWidget* w = GetWidget();
    // An unset property gives an invalid QVariant, and it converts to a null pointer, so a label
    // that never had an icon reports null.
    return w ? reinterpret_cast<HICON>(w->property("afxIcon").value<void*>()) : nullptr;
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    HBITMAP old = GetBitmap();
    if (auto* label = qobject_cast<QLabel*>(GetWidget())) {
        label->setProperty("afxBitmap", QVariant::fromValue<void*>(hBitmap));
        // A null handle, or a bitmap without a pixmap, clears the label. SetIcon and SetBitmap
        // share the one label pixmap, so the last call decides what is shown, while both
        // properties keep their handles.
        const QPixmap* pm = hBitmap ? CBitmap::FromHandle(hBitmap)->GetPixmap() : nullptr;
        label->setPixmap(pm ? *pm : QPixmap());
    }
    return old;
}

HBITMAP CStatic::GetBitmap() const
{
    QWidget* w = GetWidget();
    return w ? reinterpret_cast<HBITMAP>(w->property("afxBitmap").value<void*>()) : nullptr;
}

// ---- CButton

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// SendMessage is not const, hence the cast. The value comes from the BM_GETCHECK case of
// DefWindowProc below unless a handler answers first.
int CButton::GetCheck() const { return (int)const_cast<CButton*>(this)->SendMessage(BM_GETCHECK); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, (WPARAM)nCheck); }
UINT CButton::GetState() const { return (UINT)const_cast<CButton*>(this)->SendMessage(BM_GETSTATE); }
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, (WPARAM)bHighlight); }

// The low byte of the window style holds the button type. SetButtonStyle replaces only that byte
// and keeps the higher style bits.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }

void CButton::SetButtonStyle(UINT nStyle, BOOL)
{
    // Bits of nStyle above the low byte are dropped. The PushButton's ownerDraw flag is kept in
    // step with whether the new type is BS_OWNERDRAW.
    ModifyStyle(0xFF, nStyle & 0xFF);
    if (auto* b = dynamic_cast<PushButton*>(GetWidget()))
        b->ownerDraw = (nStyle & BS_TYPEMASK) == BS_OWNERDRAW;
}

// The bitmap is copied into a QIcon shown at the pixmap's own size. The result is always null
// rather than the previous bitmap, and a null handle leaves the current icon in place.
HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    if (b && hBitmap && CBitmap::FromHandle(hBitmap)->GetPixmap()) {
        const QPixmap& pm = *CBitmap::FromHandle(hBitmap)->GetPixmap();
        b->setIcon(QIcon(pm));
        b->setIconSize(pm.size());
    }
    return nullptr;
}

HICON CButton::SetIcon(HICON hIcon)
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    if (b && hIcon) {
        b->setIcon(QIcon(*AfxIconPixmap(hIcon)));
        b->setIconSize(AfxIconPixmap(hIcon)->size());
    }
    return nullptr;
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// A WM_DRAWITEM reflected to the button goes to DrawItem, which does nothing here; CBitmapButton
// overrides it.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    if (!b)
        return CWnd::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case BM_GETCHECK: {
        // Only a QCheckBox can report BST_INDETERMINATE.
        auto* check = qobject_cast<QCheckBox*>(b);
        if (check && check->checkState() == Qt::PartiallyChecked)
            return BST_INDETERMINATE;
        // Non-checkable buttons, such as plain push buttons, always report BST_UNCHECKED.
        return b->isCheckable() && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    case BM_SETCHECK: {
        ProgramChange change(b);
        // The third state is honoured only on a tristate box. Otherwise any nonzero wParam counts
        // as checked, so wParam 2 on a two-state box gives Qt::Checked. A button that is not
        // checkable ignores the message.
        if (auto* check = qobject_cast<QCheckBox*>(b))
            check->setCheckState(wParam == BST_INDETERMINATE && check->isTristate() ? Qt::PartiallyChecked
                                 : wParam ? Qt::Checked : Qt::Unchecked);
        else if (b->isCheckable())
            b->setChecked(wParam != 0);
        return 0;
    }
    case BM_GETSTATE: {
        // Re-enters this procedure to get the check bits, then ORs in the pushed and focus flags.
        LRESULT state = DefWindowProc(BM_GETCHECK, 0, 0);
        if (b->isDown())
            state |= BST_PUSHED;
        if (b->hasFocus())
            state |= BST_FOCUS;
        return state;
    }
    case BM_SETSTATE:
        b->setDown(wParam != 0);
        return 0;
    case BM_CLICK:
        b->click();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- CBitmapButton

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled)
{
    // Pairs each state's bitmap member with its resource ID, so the four states are loaded in one
    // loop.
    struct Load {
        CBitmap* bitmap;
        UINT id;
    };
    const Load loads[] = {{&m_bitmap, nIDBitmapResource}, {&m_bitmapSel, nIDBitmapResourceSel},
                          {&m_bitmapFocus, nIDBitmapResourceFocus}, {&m_bitmapDisabled, nIDBitmapResourceDisabled}};
    for (const Load& l : loads) {
        // Each old bitmap is released first, so an ID of 0 leaves that state empty.
        l.bitmap->DeleteObject();
        // If a load fails, the exception leaves the earlier slots holding the new bitmaps, the
        // failing slot empty and the later slots unchanged, and ApplyBitmaps is not reached.
        if (l.id != 0 && !l.bitmap->LoadBitmap(l.id))
            AfxThrowResourceException();
    }
    ApplyBitmaps();
    return TRUE;
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent)
{
    // AutoLoad does not load bitmaps, so SizeToContent changes the size only if LoadBitmaps has
    // already filled m_bitmap.
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    SizeToContent();
    return TRUE;
}

// Bitmaps loaded before the widget was attached are applied as soon as it is.
void CBitmapButton::PreSubclassWindow() { ApplyBitmaps(); }

// The states show through Qt's icon modes; the button keeps its own frame.
void CBitmapButton::ApplyBitmaps()
{
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    // Without a normal-state bitmap the widget is left as it is, even if other states are loaded.
    if (!b || !m_bitmap.GetPixmap())
        return;
    QIcon icon(*m_bitmap.GetPixmap());
    // The selected bitmap is used for the Active mode in the On state, the focus bitmap for
    // Selected mode and the disabled bitmap for Disabled mode.
    if (m_bitmapSel.GetPixmap())
        icon.addPixmap(*m_bitmapSel.GetPixmap(), QIcon::Active, QIcon::On);
    if (m_bitmapFocus.GetPixmap())
        icon.addPixmap(*m_bitmapFocus.GetPixmap(), QIcon::Selected);
    if (m_bitmapDisabled.GetPixmap())
        icon.addPixmap(*m_bitmapDisabled.GetPixmap(), QIcon::Disabled);
    b->setIcon(icon);
    b->setIconSize(m_bitmap.GetPixmap()->size());
    // The caption is cleared so that only the image shows, and ownerDraw is switched off so the Qt
    // button paints the icon itself.
    b->setText(QString());
    if (auto* pb = dynamic_cast<PushButton*>(b))
        pb->ownerDraw = false;
}

void CBitmapButton::SizeToContent()
{
    // The button is fixed at the bitmap size plus 6 pixels in each direction, so a 32x32 bitmap
    // gives 38x38, and layouts can no longer resize it.
    if (QWidget* w = GetWidget(); w && m_bitmap.GetPixmap())
        w->setFixedSize(m_bitmap.GetPixmap()->size() + QSize(6, 6));
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* dc = CDC::FromHandle(lpDIS->hDC);
    const CBitmap* bm = &m_bitmap;
    // Selected wins over focus, and focus wins over disabled; a state whose bitmap is empty falls
    // to the next. For example, ODS_SELECTED|ODS_FOCUS with no selected bitmap draws the focus
    // bitmap, and if no matching bitmap exists the normal one is drawn.
    if ((lpDIS->itemState & ODS_SELECTED) && m_bitmapSel.GetPixmap())
        bm = &m_bitmapSel;
    else if ((lpDIS->itemState & ODS_FOCUS) && m_bitmapFocus.GetPixmap())
        bm = &m_bitmapFocus;
    else if ((lpDIS->itemState & ODS_DISABLED) && m_bitmapDisabled.GetPixmap())
        bm = &m_bitmapDisabled;
    // The bitmap is drawn unscaled at the top-left corner of the item rectangle.
    dc->DrawBitmap(bm, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

// ---- CEdit

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_EDIT, "", dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, (WPARAM)nStartChar, (LPARAM)nEndChar);
    // Scrolling runs after the selection is set, so the caret it scrolls to is the new one.
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

// The low word is the start and the high word is the end. Each is sign-extended through short, so
// 0xFFFF becomes -1, which EM_SETSEL reads as "collapse to the cursor".
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) { SetSel((short)LOWORD(dwSelection), (short)HIWORD(dwSelection), bNoScroll); }

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // Both positions are unsigned 16-bit words, because EM_GETSEL packs them with MAKELONG.
    DWORD sel = GetSel();
    nStartChar = LOWORD(sel);
    nEndChar = HIWORD(sel);
}

DWORD CEdit::GetSel() const { return (DWORD)const_cast<CEdit*>(this)->SendMessage(EM_GETSEL); }
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) { SendMessage(EM_REPLACESEL, (WPARAM)bCanUndo, (LPARAM)lpszNewText); }
void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, (WPARAM)nChars); }
UINT CEdit::GetLimitText() const { return (UINT)const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return (BOOL)SendMessage(EM_SETREADONLY, (WPARAM)bReadOnly); }
int CEdit::GetLineCount() const { return (int)const_cast<CEdit*>(this)->SendMessage(EM_GETLINECOUNT); }
// Replaces the current selection with empty text, which leaves the cursor where the selection
// began.
void CEdit::Clear() { ReplaceSel(""); }

void CEdit::Copy()
{
    if (auto* e = qobject_cast<QLineEdit*>(GetWidget()))
        e->copy();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(GetWidget()))
        p->copy();
}

void CEdit::Cut()
{
    if (auto* e = qobject_cast<QLineEdit*>(GetWidget()))
        e->cut();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(GetWidget()))
        p->cut();
}

void CEdit::Paste()
{
    // Pasting goes through ReplaceSel rather than the widget's own paste, so the text gets
    // EM_REPLACESEL's line-break conversion and notifications.
    CString text = FromQt(QApplication::clipboard()->text());
    ReplaceSel(text, TRUE);
}

BOOL CEdit::Undo()
{
    if (auto* e = qobject_cast<QLineEdit*>(GetWidget()))
        e->undo();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(GetWidget()))
        p->undo();
    // Returns TRUE whether or not anything was undone, and also when the widget is not an edit.
    return TRUE;
}

// Sends EN_UPDATE and EN_CHANGE for a change the program made: single-line edits report it,
// multi-line edits do not (as Windows).
static void NotifyProgramEditChange(QWidget* w)
{
    // Only single-line edits get notifications here. EM_REPLACESEL sends the multi-line ones
    // itself.
    if (qobject_cast<QLineEdit*>(w)) {
        SendCommandNotify(w, EN_UPDATE);
        SendCommandNotify(w, EN_CHANGE);
    }
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = GetWidget();
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* multi = qobject_cast<QPlainTextEdit*>(w);
    if (!line && !multi)
        return CWnd::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT: {
        {
            // The inner scope ends the ProgramChange before the notifications are sent.
            ProgramChange change(w);
            SetWidgetText(w, reinterpret_cast<LPCTSTR>(lParam));
        }
        NotifyProgramEditChange(w);
        return TRUE;
    }
    case EM_SETSEL: {
        // Lengths and positions count QString UTF-16 units.
        int len = line ? (int)line->text().size() : (int)multi->toPlainText().size();
        int start = (int)(INT_PTR)wParam, end = (int)lParam;
        // A start of -1 collapses the selection to the current cursor position, whatever end is.
        if (start == -1) {
            start = end = line ? line->cursorPosition() : multi->textCursor().position();
        } else {
            // A negative end, or one past the text, means the end of the text, so SetSel(0, -1) on
            // "hello" selects 0..5. A start past the end is clamped to the length.
            if (end < 0 || end > len)
                end = len;
            if (start > len)
                start = len;
        }
        if (line) {
            line->setSelection(start, end - start);
        } else {
            // The anchor is at start and the cursor at end, so the cursor sits at end as in the
            // single-line case.
            QTextCursor c = multi->textCursor();
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            multi->setTextCursor(c);
        }
        return 0;
    }
    case EM_GETSEL: {
        int start, end;
        if (line) {
            // With no selection, start and end both equal the cursor position.
            start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            end = line->hasSelectedText() ? line->selectionEnd() : start;
        } else {
            start = multi->textCursor().selectionStart();
            end = multi->textCursor().selectionEnd();
        }
        // Both positions are packed into 16-bit halves, the start low and the end high.
        return (LRESULT)MAKELONG(start, end);
    }
    case EM_REPLACESEL: {
        QString text = ToQt(reinterpret_cast<LPCTSTR>(lParam));
        {
            ProgramChange change(w);
            if (line)
                line->insert(text);
            else
                multi->insertPlainText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        }
        NotifyProgramEditChange(w);
        // Multi-line edits notify here, so EM_REPLACESEL reports changes for both kinds of edit,
        // while WM_SETTEXT reports them only for single-line edits.
        if (multi) {
            SendCommandNotify(w, EN_UPDATE);
            SendCommandNotify(w, EN_CHANGE);
        }
        return 0;
    }
    case EM_LIMITTEXT:
        // The limit is stored as a property that EM_GETLIMITTEXT reads back.
        w->setProperty("afxLimit", (int)wParam);
        return 0;
    case EM_GETLIMITTEXT: {
        int limit = w->property("afxLimit").toInt();
        // An unset limit, or one of zero or less, reads as 30000.
        return limit > 0 ? limit : 30000;
    }
    case EM_SETREADONLY:
        if (line)
            line->setReadOnly(wParam != 0);
        else
            multi->setReadOnly(wParam != 0);
        // The stored style is kept in step so that style queries report ES_READONLY.
        if (AfxWndInfo* info = InfoOf(w))
            info->style = wParam ? (info->style | ES_READONLY) : (info->style & ~(DWORD)ES_READONLY);
        return TRUE;
    case EM_SCROLLCARET:
        if (multi)
            multi->ensureCursorVisible();
        // Single-line edits do nothing here but still return TRUE.
        return TRUE;
    case EM_GETLINECOUNT:
        // Counts text blocks, which are paragraphs rather than wrapped screen lines. A single-line
        // edit always reports 1.
        return multi ? multi->document()->blockCount() : 1;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- shared by combo and list boxes

static int CompareItemTexts(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

// The caller supplies the item text through textAt, so combo and list boxes share the same search.
static int FindItemText(const std::function<QString(int)>& textAt, int count, int startAfter, const QString& find,
                        bool exact)
{
    // An empty box never matches.
    if (count == 0)
        return -1;
    // An out-of-range start counts as -1, so the search begins at item 0.
    int start = (startAfter < -1 || startAfter >= count) ? -1 : startAfter;
    for (int n = 0; n < count; ++n) {
        // The search wraps once around the list. With count 5 and startAfter 3 it checks 4, 0, 1,
        // 2, 3, so the start item itself is checked last.
        int i = (start + 1 + n) % count;
        QString t = textAt(i);
        // Exact matching ignores case. The prefix match also ignores case, and an empty string
        // matches the first item checked.
        bool match = exact ? CompareItemTexts(t, find) == 0 : t.startsWith(find, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return -1;
}

static bool HasStrings(DWORD style, bool combo)
{
    // Text is kept unless the box is owner-drawn without the has-strings style. An owner-drawn box
    // without that style stores lParam as the item's data and gives the item empty text.
    DWORD ownerDraw = combo ? (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE) : (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
    DWORD hasStrings = combo ? CBS_HASSTRINGS : LBS_HASSTRINGS;
    return !(style & ownerDraw) || (style & hasStrings);
}

// ---- CComboBox

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_COMBOBOX, "", dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(LPCTSTR s) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)s); }
int CComboBox::InsertString(int nIndex, LPCTSTR s) { return (int)SendMessage(CB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)s); }
int CComboBox::DeleteString(UINT nIndex) { return (int)SendMessage(CB_DELETESTRING, nIndex); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETCOUNT); }
int CComboBox::GetCurSel() const { return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETCURSEL); }
int CComboBox::SetCurSel(int nSelect) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)nSelect); }
DWORD_PTR CComboBox::GetItemData(int nIndex) const { return (DWORD_PTR)const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMDATA, (WPARAM)nIndex); }
int CComboBox::SetItemData(int nIndex, DWORD_PTR d) { return (int)SendMessage(CB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)d); }
int CComboBox::GetLBTextLen(int nIndex) const { return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETLBTEXTLEN, (WPARAM)nIndex); }
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)lpszText);
}
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int len = GetLBTextLen(nIndex);
    if (len < 0) {
        rString.Empty();
        return;
    }
    GetLBText(nIndex, rString.GetBuffer(len));
    rString.ReleaseBuffer();
}
int CComboBox::FindString(int nStartAfter, LPCTSTR s) const
{
    return (int)const_cast<CComboBox*>(this)->SendMessage(CB_FINDSTRING, (WPARAM)nStartAfter, (LPARAM)s);
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR s) const
{
    return (int)const_cast<CComboBox*>(this)->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)nIndexStart, (LPARAM)s);
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR s) { return (int)SendMessage(CB_SELECTSTRING, (WPARAM)nStartAfter, (LPARAM)s); }
int CComboBox::SetDroppedWidth(UINT nWidth) { return (int)SendMessage(CB_SETDROPPEDWIDTH, nWidth); }
int CComboBox::GetDroppedWidth() const { return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETDROPPEDWIDTH); }
void CComboBox::GetDroppedControlRect(LPRECT lprect) const
{
    const_cast<CComboBox*>(this)->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)lprect);
}
BOOL CComboBox::GetDroppedState() const { return (BOOL)const_cast<CComboBox*>(this)->SendMessage(CB_GETDROPPEDSTATE); }
void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, (WPARAM)bShowIt); }
int CComboBox::SetItemHeight(int nIndex, UINT cy) { return (int)SendMessage(CB_SETITEMHEIGHT, (WPARAM)nIndex, (LPARAM)cy); }
int CComboBox::GetItemHeight(int nIndex) const { return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMHEIGHT, (WPARAM)nIndex); }
BOOL CComboBox::LimitText(int nMaxChars) { return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)nMaxChars); }
DWORD CComboBox::GetEditSel() const { return (DWORD)const_cast<CComboBox*>(this)->SendMessage(CB_GETEDITSEL); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar));
}
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

// Owner-drawn list and combo boxes answer the four owner-draw messages the same way.
template <class Box>
static bool DispatchOwnerDraw(Box& box, UINT message, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM: box.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return true;
    case WM_MEASUREITEM: box.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return true;
    case WM_COMPAREITEM:
        if (pResult)
            *pResult = box.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return true;
    case WM_DELETEITEM: box.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); return true;
    default: return false;
    }
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchOwnerDraw(*this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// Inserts without changing what the box shows: Windows neither selects a new item nor touches the
// edit text, where a QComboBox would select the first item it gets.
static int ComboInsertAt(ComboBox* c, int index, const QString& text, DWORD_PTR data)
{
    // A negative or too-large index appends, and that is how CB_ADDSTRING's -1 adds at the end.
    if (index < 0 || index > c->count())
        index = c->count();
    int selected = c->currentIndex();
    QString editText = c->isEditable() ? c->currentText() : QString();
    c->insertItem(index, text);
    // The caller's data is stored as qulonglong under RoleItemData, where the other CB_ messages
    // read it.
    c->setItemData(index, QVariant::fromValue<qulonglong>(data), RoleItemData);
    // If nothing was selected before, the automatic selection is undone and the editable text
    // restored, so inserting into an empty box leaves nothing selected.
    if (selected < 0) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(editText);
    }
    return index;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* c = dynamic_cast<ComboBox*>(GetWidget());
    if (!c)
        return CWnd::DefWindowProc(message, wParam, lParam);
    AfxWndInfo* info = InfoOf(c);
    // Without window info the style is 0, which means string items and no sorting.
    DWORD style = info ? info->style : 0;
    bool strings = HasStrings(style, true);
    // The ProgramChange stays alive for the whole message, so it covers every change below.
    ProgramChange change(c);
    auto textAt = [c](int i) { return c->itemText(i); };
    auto valid = [c](WPARAM i) { return (int)(INT_PTR)i >= 0 && (int)(INT_PTR)i < c->count(); };
    switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        // For items without strings, lParam is the item data and the text stays empty.
        QString text = strings ? ToQt(reinterpret_cast<LPCTSTR>(lParam)) : QString();
        DWORD_PTR data = strings ? 0 : (DWORD_PTR)lParam;
        int index = message == CB_INSERTSTRING ? (int)(INT_PTR)wParam : -1;
        // Sorted string items go after all items that compare equal or lower, ignoring case. With
        // "a", "B", "c", adding "b" gives index 2, after "B".
        if (message == CB_ADDSTRING && (style & CBS_SORT) && strings) {
            index = 0;
            while (index < c->count() && CompareItemTexts(c->itemText(index), text) <= 0)
                ++index;
        } else if (message == CB_ADDSTRING && (style & CBS_SORT)) {
            auto dataAt = [c](int i) { return (ULONG_PTR)c->itemData(i, RoleItemData).toULongLong(); };
            // Sorted items without strings get their position from SortedInsertIndex, which is
            // passed each item's stored data.
            index = SortedInsertIndex(c, ODT_COMBOBOX, c->count(), dataAt, data);
        }
        int at = ComboInsertAt(c, index, text, data);
        // A lastNotified of -2 is kept through insertions. Any other value follows the current
        // index after the insert.
        if (c->lastNotified != -2)
            c->lastNotified = c->currentIndex();
        return at;
    }
    case CB_DELETESTRING:
        if (!valid(wParam))
            return CB_ERR;
        // The delete notification goes out before removal, while the item and its data are still
        // there.
        SendDeleteItems(c, ODT_COMBOBOX, (int)wParam, (int)wParam);
        c->removeItem((int)wParam);
        c->lastNotified = c->currentIndex();
        // Returns the number of items left.
        return c->count();
    case CB_RESETCONTENT: {
        // An empty box passes the range 0..-1.
        SendDeleteItems(c, ODT_COMBOBOX, 0, c->count() - 1);
        c->clear();
        if (c->isEditable())
            c->setEditText(QString());
        c->lastNotified = -1;
        return 0;
    }
    case CB_GETCOUNT: return c->count();
    case CB_GETCURSEL:
        // An editable box whose lastNotified is -2 reports no selection even if Qt still has a
        // current index.
        if (c->isEditable() && c->lastNotified == -2)
            return CB_ERR;
        return c->currentIndex() < 0 ? CB_ERR : c->currentIndex();
    case CB_SETCURSEL: {
        int index = (int)(INT_PTR)wParam;
        // Any index outside 0..count-1, including -1, clears the selection and the edit text and
        // returns CB_ERR.
        if (index < 0 || index >= c->count()) {
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->setEditText(QString());
            c->lastNotified = -1;
            return index == -1 ? CB_ERR : CB_ERR;
        }
        c->setCurrentIndex(index);
        c->lastNotified = index;
        return index;
    }
    case CB_GETITEMDATA:
        return valid(wParam) ? (LRESULT)c->itemData((int)wParam, RoleItemData).toULongLong() : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid(wParam))
            return CB_ERR;
        c->setItemData((int)wParam, QVariant::fromValue<qulonglong>((qulonglong)lParam), RoleItemData);
        return 0;
    case CB_GETLBTEXT: {
        if (!valid(wParam))
            return CB_ERR;
        // Without strings, the item data is written into the caller's buffer and its size is
        // returned.
        if (!strings) {
            *reinterpret_cast<DWORD_PTR*>(lParam) = (DWORD_PTR)c->itemData((int)wParam, RoleItemData).toULongLong();
            return sizeof(DWORD_PTR);
        }
        QByteArray t = c->itemText((int)wParam).toUtf8();
        // Copies the UTF-8 bytes plus a terminator, so the buffer needs GetLBTextLen + 1 bytes.
        std::memcpy(reinterpret_cast<char*>(lParam), t.constData(), (size_t)t.size() + 1);
        return t.size();
    }
    case CB_GETLBTEXTLEN:
        // The length is in UTF-8 bytes, not characters, so "é" counts 2.
        return valid(wParam) ? (strings ? c->itemText((int)wParam).toUtf8().size() : (int)sizeof(DWORD_PTR)) : CB_ERR;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
        // Without strings, lParam must equal an item's data exactly; the start index is ignored
        // and the search runs from item 0.
        if (!strings) {
            for (int i = 0; i < c->count(); ++i)
                if ((LPARAM)c->itemData(i, RoleItemData).toULongLong() == lParam)
                    return i;
            return CB_ERR;
        }
        return FindItemText(textAt, c->count(), (int)(INT_PTR)wParam, ToQt(reinterpret_cast<LPCTSTR>(lParam)),
                            message == CB_FINDSTRINGEXACT);
    }
    case CB_SELECTSTRING: {
        // Always a prefix search over item text. On a miss the selection is left unchanged and -1
        // is returned.
        int i = FindItemText(textAt, c->count(), (int)(INT_PTR)wParam, ToQt(reinterpret_cast<LPCTSTR>(lParam)), false);
        if (i >= 0) {
            c->setCurrentIndex(i);
            c->lastNotified = i;
        }
        return i;
    }
    case CB_SETDROPPEDWIDTH:
        c->droppedWidth = (int)wParam;
        // The stored width is kept as given, while the result is never less than the box's current
        // width.
        return (LRESULT)std::max((int)wParam, c->width());
    case CB_GETDROPPEDWIDTH:
        return std::max(c->droppedWidth, c->width());
    case CB_GETDROPPEDCONTROLRECT: {
        // The box's size in a template does not depend on its items: its list is as high as the
        // rows it shows at most.
        QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
        // The list height does not depend on the item count: the most visible rows times a row
        // height of the font height plus 4, at least 16. For 10 rows and a 13-pixel font that is
        // 170.
        int listHeight = c->maxVisibleItems() * std::max(c->fontMetrics().height() + 4, 16);
        *reinterpret_cast<RECT*>(lParam) = {g.left(), g.top(), g.left() + std::max(c->droppedWidth, g.width()),
                                            g.top() + g.height() + listHeight};
        return TRUE;
    }
    case CB_GETDROPPEDSTATE: return c->view()->isVisible();
    case CB_SHOWDROPDOWN:
        if (wParam)
            c->showPopup();
        else
            c->hidePopup();
        return TRUE;
    case CB_SETITEMHEIGHT:
        // A negative index, or a box that is not variable-height, sets the one height for all
        // items. A variable-height box with an invalid index ignores the call.
        if ((int)(INT_PTR)wParam < 0 || !(style & CBS_OWNERDRAWVARIABLE))
            c->setProperty("afxItemHeight", (int)lParam);
        else if (valid(wParam))
            c->setItemData((int)wParam, (int)lParam, RoleItemHeight);
        return 0;
    case CB_GETITEMHEIGHT: {
        QVariant h = valid(wParam) ? c->itemData((int)wParam, RoleItemHeight) : QVariant();
        if (h.isValid())
            return h.toInt();
        QVariant all = c->property("afxItemHeight");
        // Falls back to the per-item height, then the shared height, then the font height plus 2.
        return all.isValid() ? all.toInt() : c->fontMetrics().height() + 2;
    }
    case CB_LIMITTEXT:
        if (c->lineEdit())
            c->lineEdit()->setMaxLength(wParam ? (int)wParam : 32767);
        return TRUE;
    case CB_GETEDITSEL:
        if (!c->lineEdit())
            return CB_ERR;
        // With no selection, selectionStart and selectionEnd are -1, so both halves become the
        // cursor position.
        return MAKELONG(c->lineEdit()->selectionStart() < 0 ? c->lineEdit()->cursorPosition() : c->lineEdit()->selectionStart(),
                        c->lineEdit()->selectionEnd() < 0 ? c->lineEdit()->cursorPosition() : c->lineEdit()->selectionEnd());
    case CB_SETEDITSEL:
        if (!c->lineEdit())
            return CB_ERR;
        // The selection length is end minus start, each read as a signed 16-bit value.
        c->lineEdit()->setSelection((short)LOWORD(lParam), (short)HIWORD(lParam) - (short)LOWORD(lParam));
        return TRUE;
    case WM_SETTEXT:
        if (c->isEditable()) {
            c->setEditText(ToQt(reinterpret_cast<LPCTSTR>(lParam)));
            return TRUE;
        }
        // A non-editable combo has no text to set, so the message fails and the text is unchanged.
        return CB_ERR;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- CListBox

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTBOX, "", dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(LPCTSTR s) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)s); }
int CListBox::InsertString(int nIndex, LPCTSTR s) { return (int)SendMessage(LB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)s); }
int CListBox::DeleteString(UINT nIndex) { return (int)SendMessage(LB_DELETESTRING, nIndex); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETCOUNT); }
int CListBox::GetCurSel() const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETCURSEL); }
int CListBox::SetCurSel(int nSelect) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)nSelect); }
int CListBox::GetSel(int nIndex) const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETSEL, (WPARAM)nIndex); }
int CListBox::SetSel(int nIndex, BOOL bSelect) { return (int)SendMessage(LB_SETSEL, (WPARAM)bSelect, (LPARAM)nIndex); }
int CListBox::GetSelCount() const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETSELCOUNT); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETSELITEMS, (WPARAM)nMaxItems, (LPARAM)rgIndex);
}
DWORD_PTR CListBox::GetItemData(int nIndex) const { return (DWORD_PTR)const_cast<CListBox*>(this)->SendMessage(LB_GETITEMDATA, (WPARAM)nIndex); }
int CListBox::SetItemData(int nIndex, DWORD_PTR d) { return (int)SendMessage(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)d); }
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETTEXT, (WPARAM)nIndex, (LPARAM)lpszBuffer);
}
void CListBox::GetText(int nIndex, CString& rString) const
{
    int len = GetTextLen(nIndex);
    if (len < 0) {
        rString.Empty();
        return;
    }
    GetText(nIndex, rString.GetBuffer(len));
    rString.ReleaseBuffer();
}
int CListBox::GetTextLen(int nIndex) const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETTEXTLEN, (WPARAM)nIndex); }
int CListBox::FindString(int nStartAfter, LPCTSTR s) const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_FINDSTRING, (WPARAM)nStartAfter, (LPARAM)s);
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR s) const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_FINDSTRINGEXACT, (WPARAM)nIndexStart, (LPARAM)s);
}
int CListBox::SelectString(int nStartAfter, LPCTSTR s) { return (int)SendMessage(LB_SELECTSTRING, (WPARAM)nStartAfter, (LPARAM)s); }
BOOL CListBox::SetTabStops(int nTabStops, LPINT rgTabStops) { return (BOOL)SendMessage(LB_SETTABSTOPS, (WPARAM)nTabStops, (LPARAM)rgTabStops); }
void CListBox::SetTabStops() { SendMessage(LB_SETTABSTOPS, 0, 0); }
BOOL CListBox::SetTabStops(const int& cxEachStop) { return (BOOL)SendMessage(LB_SETTABSTOPS, 1, (LPARAM)&cxEachStop); }
int CListBox::SetItemHeight(int nIndex, UINT cy) { return (int)SendMessage(LB_SETITEMHEIGHT, (WPARAM)nIndex, (LPARAM)cy); }
int CListBox::GetItemHeight(int nIndex) const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETITEMHEIGHT, (WPARAM)nIndex); }
int CListBox::SetTopIndex(int nIndex) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)nIndex); }
int CListBox::GetTopIndex() const { return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETTOPINDEX); }
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETITEMRECT, (WPARAM)nIndex, (LPARAM)lpRect);
}
int CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    auto* l = dynamic_cast<ListWidget*>(GetWidget());
    if (!l) {
        bOutside = TRUE;
        return 0;
    }
    // The point is in list-widget coordinates and indexAt wants viewport coordinates, hence the
    // mapping.
    QModelIndex index = l->indexAt(l->viewport()->mapFrom(l, QPoint(pt.x, pt.y)));
    bOutside = !index.isValid();
    // Outside any item, the result is the last item, or 0 when the list is empty.
    return index.isValid() ? index.row() : std::max(0, l->count() - 1);
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchOwnerDraw(*this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* l = dynamic_cast<ListWidget*>(GetWidget());
    if (!l)
        return CWnd::DefWindowProc(message, wParam, lParam);
    AfxWndInfo* info = InfoOf(l);
    DWORD style = info ? info->style : 0;
    bool strings = HasStrings(style, false);
    // Any mode other than single selection counts as multi-select.
    bool multi = l->selectionMode() != QAbstractItemView::SingleSelection;
    bool checkList = info && info->kind == AfxCtl::CheckListBox;
    ProgramChange change(l);
    // textAt assumes a valid row; FindItemText only asks for rows below count.
    auto textAt = [l](int i) { return l->item(i)->text(); };
    auto valid = [l](WPARAM i) { return (int)(INT_PTR)i >= 0 && (int)(INT_PTR)i < l->count(); };
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        QString text = strings ? ToQt(reinterpret_cast<LPCTSTR>(lParam)) : QString();
        // LB_ADDSTRING appends unless sorting chooses a place below.
        int index = message == LB_INSERTSTRING ? (int)(INT_PTR)wParam : l->count();
        if (message == LB_ADDSTRING && (style & LBS_SORT) && strings) {
            index = 0;
            while (index < l->count() && CompareItemTexts(l->item(index)->text(), text) <= 0)
                ++index;
        } else if (message == LB_ADDSTRING && (style & LBS_SORT)) {
            auto dataAt = [l](int i) { return (ULONG_PTR)l->item(i)->data(RoleItemData).toULongLong(); };
            index = SortedInsertIndex(l, ODT_LISTBOX, l->count(), dataAt, (ULONG_PTR)lParam);
        }
        if (index < 0 || index > l->count())
            index = l->count();
        auto* item = new QListWidgetItem(text);
        item->setData(RoleItemData, QVariant::fromValue<qulonglong>(strings ? 0 : (qulonglong)lParam));
        // Check-list items start unchecked and can be toggled by the user.
        if (checkList) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        l->insertItem(index, item);
        return index;
    }
    case LB_DELETESTRING:
        if (!valid(wParam))
            return LB_ERR;
        SendDeleteItems(l, ODT_LISTBOX, (int)wParam, (int)wParam);
        // takeItem detaches the item without freeing it, so it is deleted here.
        delete l->takeItem((int)wParam);
        return l->count();
    case LB_RESETCONTENT:
        SendDeleteItems(l, ODT_LISTBOX, 0, l->count() - 1);
        l->clear();
        return 0;
    case LB_GETCOUNT: return l->count();
    case LB_GETCURSEL:
        // Multi-select boxes report the caret row; single-select boxes report the first selected
        // item.
        if (multi)
            return l->currentRow() < 0 ? LB_ERR : l->currentRow();
        return l->selectedItems().isEmpty() ? LB_ERR : l->row(l->selectedItems().first());
    case LB_SETCURSEL: {
        // LB_SETCURSEL is rejected in multi-select boxes, as on Windows.
        if (multi)
            return LB_ERR;
        int index = (int)(INT_PTR)wParam;
        l->clearSelection();
        // Any out-of-range index, -1 included, leaves nothing selected and returns LB_ERR.
        if (index < 0 || index >= l->count()) {
            l->setCurrentRow(-1);
            return index == -1 ? LB_ERR : LB_ERR;
        }
        l->setCurrentRow(index);
        l->item(index)->setSelected(true);
        l->scrollToItem(l->item(index));
        return index;
    }
    case LB_GETSEL:
        return valid(wParam) ? (l->item((int)wParam)->isSelected() ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
        if (!multi)
            return LB_ERR;
        // The index comes in lParam and the select flag in wParam. An index of -1 applies the flag
        // to every item.
        int index = (int)lParam;
        if (index == -1) {
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setSelected(wParam != 0);
            return 0;
        }
        if (index < 0 || index >= l->count())
            return LB_ERR;
        l->item(index)->setSelected(wParam != 0);
        return 0;
    }
    case LB_GETSELCOUNT:
        // Single-select boxes return LB_ERR.
        return multi ? l->selectedItems().size() : LB_ERR;
    case LB_GETSELITEMS: {
        int n = 0;
        // Copies at most wParam row numbers, in row order, into the caller's array.
        for (int i = 0; i < l->count() && n < (int)wParam; ++i) {
            if (l->item(i)->isSelected())
                reinterpret_cast<int*>(lParam)[n++] = i;
        }
        return n;
    }
    case LB_GETITEMDATA:
        return valid(wParam) ? (LRESULT)l->item((int)wParam)->data(RoleItemData).toULongLong() : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(wParam))
            return LB_ERR;
        l->item((int)wParam)->setData(RoleItemData, QVariant::fromValue<qulonglong>((qulonglong)lParam));
        return 0;
    case LB_GETTEXT: {
        if (!valid(wParam))
            return LB_ERR;
        if (!strings) {
            *reinterpret_cast<DWORD_PTR*>(lParam) = (DWORD_PTR)l->item((int)wParam)->data(RoleItemData).toULongLong();
            return sizeof(DWORD_PTR);
        }
        QByteArray t = l->item((int)wParam)->text().toUtf8();
        std::memcpy(reinterpret_cast<char*>(lParam), t.constData(), (size_t)t.size() + 1);
        return t.size();
    }
    case LB_GETTEXTLEN:
        return valid(wParam) ? (strings ? l->item((int)wParam)->text().toUtf8().size() : (int)sizeof(DWORD_PTR)) : LB_ERR;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        // Without strings, lParam is compared with each item's data, starting from item 0.
        if (!strings) {
            for (int i = 0; i < l->count(); ++i)
                if ((LPARAM)l->item(i)->data(RoleItemData).toULongLong() == lParam)
                    return i;
            return LB_ERR;
        }
        return FindItemText(textAt, l->count(), (int)(INT_PTR)wParam, ToQt(reinterpret_cast<LPCTSTR>(lParam)),
                            message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        int i = FindItemText(textAt, l->count(), (int)(INT_PTR)wParam, ToQt(reinterpret_cast<LPCTSTR>(lParam)), false);
        // In multi-select boxes the found index is returned but the selection is left alone.
        if (i >= 0 && !multi) {
            l->clearSelection();
            l->setCurrentRow(i);
            l->item(i)->setSelected(true);
        }
        return i;
    }
    case LB_SETTABSTOPS: {
        // Dialog units to pixels; no stops = every 32 units, one = that distance repeated.
        QSize unit = DialogUnitsToPixels(l, 4, 8);
        // A horizontal dialog unit is a quarter of the 4x8-unit size. With a width of 7 pixels, 32
        // units give 56 pixels.
        auto toPx = [&unit](int du) { return du * unit.width() / 4; };
        l->tabStops.clear();
        const int* stops = reinterpret_cast<const int*>(lParam);
        int count = (int)wParam;
        // No stops means every 32 units, and one positive stop means that distance repeated; both
        // give 20 stops. Otherwise each given stop is used once.
        int each = count == 0 ? 32 : count == 1 ? stops[0] : 0;
        if (each > 0) {
            for (int i = 1; i <= 20; ++i)
                l->tabStops.push_back(toPx(each * i));
        } else {
            for (int i = 0; i < count; ++i)
                l->tabStops.push_back(toPx(stops[i]));
        }
        l->viewport()->update();
        return TRUE;
    }
    case LB_SETITEMHEIGHT:
        // Per-item heights apply only to variable-height boxes with a valid index. Otherwise the
        // value becomes the height for every item.
        if ((style & LBS_OWNERDRAWVARIABLE) && valid(wParam))
            l->item((int)wParam)->setData(RoleItemHeight, (int)lParam);
        else
            l->setProperty("afxItemHeight", (int)lParam);
        // Re-runs the layout so the new heights take effect at once.
        l->doItemsLayout();
        return 0;
    case LB_GETITEMHEIGHT: {
        QVariant h = valid(wParam) ? l->item((int)wParam)->data(RoleItemHeight) : QVariant();
        if (h.isValid())
            return h.toInt();
        QVariant all = l->property("afxItemHeight");
        if (all.isValid())
            return all.toInt();
        // Without a stored height, the first item's laid-out height is used, or the font height
        // plus 2 for an empty list.
        return l->count() > 0 ? l->visualItemRect(l->item(0)).height() : l->fontMetrics().height() + 2;
    }
    case LB_SETTOPINDEX:
        if (!valid(wParam))
            return LB_ERR;
        l->scrollToItem(l->item((int)wParam), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETTOPINDEX: {
        // The item under the point (1, 1) is taken as the top one. Empty space reads as 0.
        QModelIndex top = l->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_GETITEMRECT: {
        if (!valid(wParam))
            return LB_ERR;
        QRect r = l->visualItemRect(l->item((int)wParam));
        // Item rectangles are in viewport coordinates, so they are shifted into list-widget
        // coordinates, the same space ItemFromPoint takes.
        r.translate(l->viewport()->mapTo(l, QPoint(0, 0)));
        *reinterpret_cast<RECT*>(lParam) = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return 1;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- CCheckListBox

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    if (QWidget* w = GetWidget())
        w->setProperty("afxCheckStyle", nStyle);
}

UINT CCheckListBox::GetCheckStyle() const
{
    QWidget* w = GetWidget();
    QVariant v = w ? w->property("afxCheckStyle") : QVariant();
    // Defaults to BS_AUTOCHECKBOX when no style has been set.
    return v.isValid() ? v.toUInt() : (UINT)BS_AUTOCHECKBOX;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    auto* l = dynamic_cast<ListWidget*>(GetWidget());
    if (!l || nIndex < 0 || nIndex >= l->count())
        return;
    ProgramChange change(l);
    QListWidgetItem* item = l->item(nIndex);
    // Makes the item checkable even if it was added as a plain item, and allows the user's third
    // state only for BS_AUTO3STATE.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    if (GetCheckStyle() == BS_AUTO3STATE)
        item->setFlags(item->flags() | Qt::ItemIsUserTristate);
    // 2 gives the third state, any other nonzero value gives checked, and 0 gives unchecked.
    item->setCheckState(nCheck == 2 ? Qt::PartiallyChecked : nCheck ? Qt::Checked : Qt::Unchecked);
}

int CCheckListBox::GetCheck(int nIndex) const
{
    auto* l = dynamic_cast<ListWidget*>(GetWidget());
    if (!l || nIndex < 0 || nIndex >= l->count())
        return 0;
    Qt::CheckState s = l->item(nIndex)->checkState();
    // The reverse mapping: checked is 1, the third state is 2 and unchecked is 0. An invalid index
    // also gives 0.
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    auto* l = dynamic_cast<ListWidget*>(GetWidget());
    if (!l || nIndex < 0 || nIndex >= l->count())
        return;
    QListWidgetItem* item = l->item(nIndex);
    // Clearing ItemIsEnabled greys the item out, and Qt then lets the user neither select nor
    // toggle it.
    item->setFlags(bEnabled ? (item->flags() | Qt::ItemIsEnabled) : (item->flags() & ~Qt::ItemIsEnabled));
}

BOOL CCheckListBox::IsEnabled(int nIndex) const
{
    auto* l = dynamic_cast<ListWidget*>(GetWidget());
    // An out-of-range index reports FALSE.
    return l && nIndex >= 0 && nIndex < l->count() && (l->item(nIndex)->flags() & Qt::ItemIsEnabled);
}
