// CWnd on a QWidget: attachment, text and state, navigation, geometry and message dispatch with
// reflection to controls.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>
#include <cstdio>
#include <string>

#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"
#include "gui/afxapp.h"
#include "gui/afxdlg.h"
#include "gui/afximpl.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;
// wndTop, wndTopMost and wndNoTopMost carry no window. SetWindowPos compares its pWndInsertAfter
// argument against their addresses only, so a caller must pass these objects themselves and not
// copies.
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

// CWnd's own map is empty, so OnWndMsg finds no entry at this level and WindowProc falls back to
// DefWindowProc. The only exception is the owner-drawing and colour messages, which are first
// reflected to the child control.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// ---- text helpers

namespace afxgui {

// The CString holds UTF-8 bytes. Passing its length converts the whole byte count rather than
// stopping at an embedded zero.
QString ToQt(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()); }
// The reverse conversion: the QString is encoded back to UTF-8 bytes for the CString.
CString FromQt(const QString& text) { return CString(text.toUtf8().toStdString()); }

// Drops each single "&" and turns "&&" into one "&". For example, "&File" gives "File", "A&&B"
// gives "A&B", and a trailing lone "&" in "x&" is dropped, giving "x".
QString StripMnemonics(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // An "&" with a character after it is skipped and the next character is copied as it is,
        // which is how "&&" leaves one "&".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out += text[i];
    }
    return out;
}

// Reads a widget's text in the order of the checks below. Edits, combo boxes and date edits give
// what they show. Other registered controls and child windows give the text stored for them. A
// top-level window gives its title with Qt's modified-mark escape undone. A null widget gives an
// empty string.
CString GetWidgetText(const QWidget* w)
{
    if (!w)
        return CString();
    AfxWndInfo* info = InfoOf(w);
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return FromQt(e->text());
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        // Multi-line edits hold CR LF line ends on Windows.
        QString t = e->toPlainText();
        // For example, "a\nb" becomes "a\r\nb". SetWidgetText turns it back before the text
        // reaches Qt.
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return FromQt(t);
    }
    // An editable box gives its edit text. A drop-down list with no selection (index -1) gives an
    // empty string rather than whatever the box last showed.
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return FromQt(c->isEditable() ? c->currentText() : (c->currentIndex() >= 0 ? c->currentText() : QString()));
    if (auto* d = qobject_cast<const QDateTimeEdit*>(w))
        return FromQt(d->text());
    // Labels, buttons and group boxes land here. They give the string SetWidgetText stored,
    // exactly as the program wrote it, "&" mnemonics included, not the text Qt shows after
    // StripMnemonics or doubling.
    if (info && (info->isControl || !w->isWindow()))
        return info->text;
    return FromQt(WindowTitleOf(w));
}

// The stored text is set first, whatever the widget kind. This is why GetWidgetText returns the
// program's own string for statics and buttons. A non-editable combo box keeps it only there and
// its shown selection does not change.
void SetWidgetText(QWidget* w, const CString& text)
{
    AfxWndInfo* info = InfoOf(w);
    if (info)
        info->text = text;
    QString q = ToQt(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(q);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        // Qt keeps plain "\n" line ends, so "a\r\nb" becomes "a\nb". A lone "\r" is left as it is.
        q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        e->setPlainText(q);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(q);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label with a buddy lets Qt read "&" as its mnemonic. With SS_NOPREFIX each "&" is
        // doubled so Qt shows it literally. A plain-text label without a buddy would show "&" as
        // written, so the mnemonics are stripped unless SS_NOPREFIX asks for the text as is.
        bool noPrefix = info && (info->style & SS_NOPREFIX);
        if (l->buddy() && !noPrefix)
            l->setText(q);
        else if (l->buddy())
            l->setText(QString(q).replace(QLatin1Char('&'), QLatin1String("&&")));
        else
            l->setText(noPrefix ? q : StripMnemonics(q));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(q);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(q);
    } else if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) {
        SetWindowTitle(w, q);
    }
}

// QToolTip renders text that looks like markup as rich text. Such text is escaped and wrapped so
// it shows as written, and white-space:pre keeps its spaces and line breaks. Text that does not
// look like markup passes unchanged.
QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<qt style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

// An empty text hides any tooltip that is showing instead of showing an empty one.
void ShowToolTip(const QPoint& globalPos, const CString& text, QWidget* widget)
{
    if (text.IsEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, PlainToolTip(ToQt(text)), widget);
}

// Qt reads "[*]" in a window title as the place of the modified mark and shows "[*][*]" as a
// literal "[*]". SetWindowTitle and WindowTitleOf escape and unescape it, so "Doc [*]" is stored
// as "Doc [*][*]" and read back as "Doc [*]".
static const QLatin1String kModifiedMark("[*]");

void SetWindowTitle(QWidget* window, const QString& title)
{
    window->setWindowTitle(QString(title).replace(kModifiedMark, QLatin1String("[*][*]")));
}

QString WindowTitleOf(const QWidget* window)
{
    return window->windowTitle().replace(QLatin1String("[*][*]"), kModifiedMark);
}

}   // namespace afxgui

// ---- construction, attachment

CWnd::CWnd() = default;

// The destructor lets go of the window only when this object is its permanent owner. It deletes
// the widget only when CreateEx of this same object made it, as recorded in "afxCreatedBy". A
// window attached or subclassed from elsewhere outlives the object.
CWnd::~CWnd()
{
    if (m_hWnd) {
        AfxWndInfo* info = InfoOf(m_hWnd);
        if (info && info->pPermanent == this)
            info->pPermanent = nullptr;
        // A window created by this object goes with it; a subclassed control stays.
        if (info && info->widget && info->widget->property("afxCreatedBy").value<void*>() == this)
            delete info->widget.data();
        // The handle is cleared in every case, so nothing later in destruction reaches the window
        // through this object.
        m_hWnd = nullptr;
    }
}

// A handle whose info is gone, because the window is unregistered or deleted, gives null rather
// than a dangling widget.
QWidget* CWnd::GetWidget() const { return m_hWnd && InfoOf(m_hWnd) ? WidgetOf(m_hWnd) : nullptr; }

static bool AfxIsNullWnd(const CWnd* p) __attribute__((noipa));
static bool AfxIsNullWnd(const CWnd* p) { return p == nullptr; }

HWND CWnd::GetSafeHwnd() const { return AfxIsNullWnd(this) ? nullptr : m_hWnd; }

// Returns only an object attached through AttachWidget, never a wrapper. ReflectLastMsg relies on
// this to tell a program's control class from a plain one.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    AfxWndInfo* info = InfoOf(hWnd);
    return info ? info->pPermanent : nullptr;
}

// Returns the permanent object if there is one. Otherwise it returns a wrapper that is created on
// first use from the window's kind and kept in the info, so repeated calls give the same object.
// An unknown handle gives null.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    AfxWndInfo* info = InfoOf(hWnd);
    if (!info)
        return nullptr;
    if (info->pPermanent)
        return info->pPermanent;
    if (!info->pWrapper) {
        info->pWrapper.reset(NewWrapperFor(info->kind, WidgetOf(hWnd)));
        info->pWrapper->m_hWnd = hWnd;
    }
    return info->pWrapper.get();
}

// Fails for a widget with no registered info and for one that already has a permanent object. The
// handle is set before PreSubclassWindow runs, so the hook can already use m_hWnd.
BOOL CWnd::AttachWidget(QWidget* widget, BOOL subclass)
{
    AfxWndInfo* info = InfoOf(widget);
    if (!info || info->pPermanent)
        return FALSE;
    info->pPermanent = this;
    m_hWnd = HandleOf(widget);
    if (subclass)
        PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::Attach(HWND hWndNew) { return AttachWidget(WidgetOf(hWndNew), FALSE); }

// Only the permanent link is cut, and the widget stays. Afterwards FromHandle returns a wrapper
// for the same window.
HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (AfxWndInfo* info = InfoOf(h)) {
        if (info->pPermanent == this)
            info->pPermanent = nullptr;
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) { return AttachWidget(WidgetOf(hWnd), TRUE); }

// Fails for a null parent, for an unknown ID, and for an item that already has a permanent object,
// since AttachWidget refuses a second owner.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* item = pParent ? pParent->GetDlgItem((int)nID) : nullptr;
    return item && SubclassWindow(item->m_hWnd);
}

HWND CWnd::UnsubclassWindow() { return Detach(); }
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

// ---- window classes

namespace {

// What a registered class keeps: its cursor and its background brush. Class style and icon only go
// into the class name.
struct WindowClass {
    HCURSOR cursor;
    HBRUSH background;
};

// A function-local static keyed by class name. Entries are never erased, so the name pointers
// AfxRegisterWndClass returns stay valid for the whole run.
std::map<std::string, WindowClass>& WindowClasses()
{
    static std::map<std::string, WindowClass> classes;
    return classes;
}

// A cursor handle carries its Qt shape.
HCURSOR CursorHandle(Qt::CursorShape shape) { return reinterpret_cast<HCURSOR>((ULONG_PTR)shape + 1); }
// Undoes the +1 of CursorHandle. The offset keeps Qt::ArrowCursor, whose value is 0, from becoming
// a null handle.
Qt::CursorShape CursorShapeOf(HCURSOR cursor) { return (Qt::CursorShape)((ULONG_PTR)cursor - 1); }

// A window of a registered class, or of a class nobody registered.
QWidget* CreatePlainWindow(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
{
    // Either scroll style makes a ScrollWindow whatever the class, so the class's cursor and
    // background do not apply to it. A null class name is looked up as the empty name.
    if (dwStyle & (WS_VSCROLL | WS_HSCROLL))
        return new ScrollWindow(parent, dwStyle, dwExStyle);
    auto* w = new QWidget(parent);
    auto it = WindowClasses().find(lpszClassName ? lpszClassName : "");
    if (it == WindowClasses().end())
        return w;
    // A null brush leaves the widget's inherited background. Any other brush fills the window with
    // its colour through the palette and auto-fill.
    if (it->second.background && !CBrush::FromHandle(it->second.background)->m_bNull) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, AfxColorToQt(CBrush::FromHandle(it->second.background)->m_color));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    // The arrow is Qt's default shape, so it is not set. A widget without its own cursor keeps
    // following its parent's.
    if (it->second.cursor && CursorShapeOf(it->second.cursor) != Qt::ArrowCursor)
        w->setCursor(CursorShapeOf(it->second.cursor));
    return w;
}

}   // namespace

HCURSOR LoadCursor(HINSTANCE, LPCTSTR lpCursorName)
{
    // Only four cursor ids map to a shape. Any other value, and any cursor given by name, gives a
    // null handle, which CreatePlainWindow treats as no cursor.
    switch ((ULONG_PTR)lpCursorName) {
    case 32512: return CursorHandle(Qt::ArrowCursor);
    case 32513: return CursorHandle(Qt::IBeamCursor);
    case 32514: return CursorHandle(Qt::WaitCursor);
    case 32515: return CursorHandle(Qt::CrossCursor);
    default: return nullptr;
    }
}

// The name is built from all four arguments, so registering the same combination twice gives the
// same name. emplace then keeps the first entry. The returned pointer is the map's key, which
// stays put because std::map nodes never move.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    char name[96];
    std::snprintf(name, sizeof(name), "Afx:%x:%zx:%zx:%zx", nClassStyle, (size_t)(ULONG_PTR)hCursor,
                  (size_t)(ULONG_PTR)hbrBackground, (size_t)(ULONG_PTR)hIcon);
    auto it = WindowClasses().emplace(name, WindowClass{hCursor, hbrBackground}).first;
    return it->first.c_str();
}

// A custom class name that no control class claims becomes a plain window. Every other kind goes
// to CreateControl with an empty text, and CreateEx sets the text afterwards.
QWidget* CWnd::CreateWidget(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
{
    AfxCtl kind = KindFromClassName(lpszClassName, dwStyle);
    if (kind == AfxCtl::Custom && !AfxFindControlClass(lpszClassName))
        return CreatePlainWindow(lpszClassName, dwStyle, dwExStyle, parent);
    return CreateControl(kind, dwStyle, "", lpszClassName, parent);
}

// The creation context (a view's document) reaches WM_CREATE as its create parameters.
BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext)
{
    // Forces WS_CHILD, so Create always makes a child of pParentWnd.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // Turns position and size into a rectangle. The HMENU argument carries the child ID, as it
    // does for child windows.
    CRect r(x, y, x + nWidth, y + nHeight);
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, r, CWnd::FromHandle(hWndParent),
                    (UINT)(UINT_PTR)nIDorHMenu, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The CREATESTRUCT members are filled in declaration order: create parameters, instance, menu,
    // parent, cy, cx, y, x, style, name, class, extended style. PreCreateWindow may change any of
    // them, so everything below reads cs and not the arguments.
    CREATESTRUCT cs = {lpParam, nullptr, nullptr, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                       rect.bottom - rect.top, rect.right - rect.left, rect.top, rect.left, (LONG)dwStyle,
                       lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs))
        return FALSE;
    // A child is made directly inside its parent's widget. A top-level window is made without a
    // parent and gets one, with window flags, just below.
    bool child = (cs.style & WS_CHILD) != 0;
    QWidget* parentWidget = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    QWidget* w = CreateWidget(cs.lpszClass, (DWORD)cs.style, cs.dwExStyle, child ? parentWidget : nullptr);
    if (!child) {
        // A popup becomes a frameless tool window unless it has both bits of WS_CAPTION, in which
        // case it is an ordinary framed window, as anything not a popup is.
        Qt::WindowFlags flags = (cs.style & WS_POPUP) ? Qt::Tool | Qt::FramelessWindowHint : Qt::Window;
        if ((cs.style & WS_CAPTION) == WS_CAPTION)
            flags = Qt::Window;
        if (cs.dwExStyle & WS_EX_TOPMOST)
            flags |= Qt::WindowStaysOnTopHint;
        // A top-level window takes the parent's own top-level window as its Qt parent. This keeps
        // it with its owner even when pParentWnd is a control.
        w->setParent(parentWidget ? parentWidget->window() : nullptr, flags);
        if (cs.dwExStyle & WS_EX_NOACTIVATE)
            w->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // Marks this object as the creator. The destructor deletes only widgets marked this way.
    w->setProperty("afxCreatedBy", QVariant::fromValue<void*>(this));
    AfxCtl kind = KindFromClassName(cs.lpszClass, (DWORD)cs.style);
    bool isControl = child && kind != AfxCtl::Custom;
    // Only a child of a known control kind counts as a control. A top-level window gets no parent
    // handle and ID 0, and keeps pParentWnd as its owner below.
    Register(w, child && pParentWnd ? pParentWnd->m_hWnd : nullptr, child ? nID : 0, (DWORD)cs.style, cs.dwExStyle,
             isControl, kind);
    if (!child && pParentWnd)
        InfoOf(w)->hwndOwner = pParentWnd->m_hWnd;
    // Attaching needs the info that Register has just made. It also has to come before WM_CREATE,
    // whose handlers use m_hWnd.
    AttachWidget(w, FALSE);
    w->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    if (cs.lpszName)
        SetWidgetText(w, cs.lpszName);
    if (cs.style & WS_DISABLED)
        w->setEnabled(false);
    // A handler that returns -1, or throws inside SendMessage, fails creation. The window is
    // destroyed again and CreateEx returns FALSE.
    if (SendMessage(WM_CREATE, 0, (LPARAM)&cs) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The window shows only after WM_CREATE, so its handler sees it hidden and can build its
    // children first.
    if (cs.style & WS_VISIBLE)
        w->show();
    return TRUE;
}

// WM_DESTROY is sent while the window is still whole. The widget is then hidden and deleted later,
// once Qt returns to its event loop.
BOOL CWnd::DestroyWindow()
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    SendMessage(WM_DESTROY);
    w->hide();
    w->deleteLater();
    // The object forgets the window at once, and so does its parent (GetDlgItem, the tab order);
    // the widget goes when Qt returns to its loop.
    if (AfxWndInfo* info = InfoOf(w)) {
        // Clearing parent and ID takes the window out of ChildControls at once, so GetDlgItem, tab
        // order and the sibling walks skip it even before Qt deletes it.
        info->hwndParent = nullptr;
        info->id = 0;
        KillWindowTimers(m_hWnd);
        // PostNcDestroy runs only for the permanent owner, after its handle is cleared, and
        // nothing below touches the object once it returns.
        if (info->pPermanent == this) {
            info->pPermanent = nullptr;
            m_hWnd = nullptr;
            PostNcDestroy();
            return TRUE;
        }
    }
    m_hWnd = nullptr;
    return TRUE;
}

// ---- text and state

void CWnd::SetWindowText(LPCTSTR lpszString) { SendMessage(WM_SETTEXT, 0, (LPARAM)lpszString); }

// Gives an empty string when the object has no window.
void CWnd::GetWindowText(CString& rString) const { rString = GetWidgetText(GetWidget()); }

// Copies at most nMaxCount - 1 bytes plus a terminator and returns the byte count. A buffer size
// of 0 or less leaves the buffer untouched and returns 0.
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    if (nMaxCount <= 0)
        return 0;
    CString text = GetWidgetText(GetWidget());
    // Cut on a character boundary so the buffer never ends in half a character.
    int chars = AfxCharCount(text.view());
    CString cut = text;
    // Drops whole characters from the end until the bytes fit. For example, "é" is 2 bytes, so
    // with nMaxCount 2 it becomes the empty string, and the buffer gets only the terminator and 0
    // is returned.
    while (cut.GetLength() > nMaxCount - 1 && chars > 0)
        cut = text.CharLeft(--chars);
    std::memcpy(lpszStringBuf, cut.GetString(), (size_t)cut.GetLength() + 1);
    return cut.GetLength();
}

// The length in bytes of the UTF-8 text, not in characters.
int CWnd::GetWindowTextLength() const { return GetWidgetText(GetWidget()).GetLength(); }

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

// The string is emptied first, so an unknown ID gives "" and 0.
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}

// An unknown ID writes an empty string when the buffer has room and returns 0.
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CWnd* item = GetDlgItem(nID);
    if (!item) {
        if (nMaxCount > 0)
            lpStr[0] = 0;
        return 0;
    }
    return item->GetWindowText(lpStr, nMaxCount);
}

// A signed value is printed through int, so nValue 4294967295 shows as "-1" when bSigned is set.
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString s;
    if (bSigned)
        s.Format("%d", (int)nValue);
    else
        s.Format("%u", nValue);
    SetDlgItemText(nID, s);
}

// The text must parse and fit the chosen range, or the result is 0 and *lpTrans is FALSE. For
// example, "-1" gives (UINT)-1 when signed but fails when unsigned, and "4294967296" fails both
// ways.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    long long v = 0;
    bool ok = AfxParseInt(text, v) && (bSigned ? (v >= INT32_MIN && v <= INT32_MAX) : (v >= 0 && v <= UINT32_MAX));
    if (lpTrans)
        *lpTrans = ok;
    return ok ? (UINT)v : 0;
}

// Returns whether the window was disabled before. The stored WS_DISABLED bit is kept in step with
// the widget.
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    BOOL wasDisabled = !w->isEnabled();
    if (AfxWndInfo* info = InfoOf(w)) {
        if (bEnable)
            info->style &= ~(DWORD)WS_DISABLED;
        else
            info->style |= WS_DISABLED;
    }
    w->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* w = GetWidget();
    return w && w->isEnabled();
}

// Returns whether the window was visible before the call. Hiding clears WS_VISIBLE in the stored
// style. Every command other than SW_HIDE counts as a show.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    BOOL wasVisible = w->isVisible();
    AfxWndInfo* info = InfoOf(w);
    if (nCmdShow == SW_HIDE) {
        if (info)
            info->style &= ~(DWORD)WS_VISIBLE;
        // Activity is read before hiding, since a hidden window is no longer the active one.
        bool wasActive = w->isWindow() && QApplication::activeWindow() == w;
        w->setVisible(false);
        // As on Windows, the owner of a hidden active window becomes the active one at once.
        QWidget* owner = info && info->hwndOwner ? WidgetOf(info->hwndOwner)->window() : nullptr;
        if (wasActive && owner && owner->isVisible()) {
            owner->activateWindow();
            QApplication::setActiveWindow(owner);
        }
        return wasVisible;
    }
    if (info)
        info->style |= WS_VISIBLE;
    // A no-activate show sets a widget attribute that stays for every later show of this widget.
    if (nCmdShow == SW_SHOWNOACTIVATE || nCmdShow == SW_SHOWNA)
        w->setAttribute(Qt::WA_ShowWithoutActivating);
    // Only a top-level window can be maximized, minimized or restored. A child is simply made
    // visible for any show command.
    if (w->isWindow()) {
        if (nCmdShow == SW_SHOWMAXIMIZED)
            w->showMaximized();
        else if (nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_MINIMIZE)
            w->showMinimized();
        else if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL)
            w->showNormal();
        else
            w->show();
    } else {
        w->setVisible(true);
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    // A control counts as visible when it and its ancestors up to its dialog are shown, also
    // while the dialog itself is not on screen yet (OnInitDialog).
    AfxWndInfo* info = InfoOf(w);
    // isVisibleTo checks the ancestors up to the window. !isHidden adds the control's own explicit
    // hidden state.
    if (info && info->isControl)
        return w->isVisibleTo(w->window()) && !w->isHidden();
    return w->isVisible();
}

BOOL CWnd::IsIconic() const
{
    QWidget* w = GetWidget();
    return w && w->isMinimized();
}

BOOL CWnd::IsZoomed() const
{
    QWidget* w = GetWidget();
    return w && w->isMaximized();
}

// The visible and disabled bits come from the widget, not from the stored style. WS_VISIBLE
// follows the widget's own hidden state, so a control of a hidden dialog still reports it.
// WS_DISABLED follows isEnabled, which is false inside any disabled ancestor.
DWORD CWnd::GetStyle() const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return 0;
    DWORD style = info->style & ~(DWORD)(WS_VISIBLE | WS_DISABLED);
    if (info->widget && !info->widget->isHidden())
        style |= WS_VISIBLE;
    if (info->widget && !info->widget->isEnabled())
        style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    return info ? info->exStyle : 0;
}

// The flags argument is ignored. If the new style equals the old one, nothing is sent and FALSE is
// returned. For example, removing and adding WS_GROUP together on a window that has it changes
// nothing.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return FALSE;
    DWORD old = info->style;
    info->style = (old & ~dwRemove) | dwAdd;
    if (info->style == old)
        return FALSE;
    SendMessage(WM_KICKIDLE, 2, (LPARAM)old);   // lets a control apply its new style bits
    return TRUE;
}

// Only WS_EX_TOPMOST acts on the widget, and only for a top-level window. Other extended bits are
// just stored. Returns whether the stored bits changed.
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return FALSE;
    DWORD old = info->exStyle;
    info->exStyle = (old & ~dwRemove) | dwAdd;
    if (info->widget && ((old ^ info->exStyle) & WS_EX_TOPMOST) && info->widget->isWindow())
        info->widget->setWindowFlag(Qt::WindowStaysOnTopHint, (info->exStyle & WS_EX_TOPMOST) != 0);
    return info->exStyle != old;
}

int CWnd::GetDlgCtrlID() const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    return info ? (int)info->id : 0;
}

// Returns the old ID. The new one is what GetDlgItem matches from then on.
int CWnd::SetDlgCtrlID(int nID)
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return 0;
    int old = (int)info->id;
    info->id = (UINT)nID;
    return old;
}

// ---- focus and navigation

CWnd* CWnd::SetFocus()
{
    // The previous focus is read before it moves, so it can be returned.
    CWnd* old = GetFocus();
    if (QWidget* w = GetWidget()) {
        // The window's top-level window becomes the active one at once, as on Windows.
        if (QWidget* top = w->window(); top && QApplication::activeWindow() != top && top->isVisible()) {
            top->activateWindow();
            QApplication::setActiveWindow(top);
        }
        w->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

// Walks up from Qt's focus widget to the first registered one, so focus on a part of a compound
// control reports the control. A widget with an "afxOwner" property reports that object's window
// instead. Focus outside every registered window gives null.
CWnd* CWnd::GetFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (InfoOf(w))
            return FromHandle(HandleOf(w));
        QVariant owner = w->property("afxOwner");
        if (owner.isValid())
            return FromHandle(HandleOf(static_cast<QWidget*>(owner.value<QObject*>())));
    }
    return nullptr;
}

// The controls of a window in creation (tab) order: every registered widget whose Windows parent
// is this window.
static std::vector<QWidget*> ChildControls(HWND parent)
{
    std::vector<QWidget*> out;
    QWidget* pw = WidgetOf(parent);
    // An unknown parent has no controls, which also covers a null handle.
    if (!InfoOf(parent))
        return out;
    // findChildren searches all depths, so a control that Qt holds deeper, inside a container or
    // scroll area, still counts as long as its Windows parent is this window.
    const auto all = pw->findChildren<QWidget*>();
    for (QWidget* c : all) {
        AfxWndInfo* info = InfoOf(c);
        if (info && info->hwndParent == parent)
            out.push_back(c);
    }
    // The stable sort keeps findChildren's order among controls with equal afxOrder, including
    // those that never got one, which read as 0.
    std::stable_sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        return a->property("afxOrder").toInt() < b->property("afxOrder").toInt();
    });
    return out;
}

// The first control in tab order with the ID wins, so with duplicate IDs the later ones are never
// found. A window without a handle has no items.
CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_hWnd)
        return nullptr;
    for (QWidget* c : ChildControls(m_hWnd)) {
        if ((int)InfoOf(c)->id == nID)
            return FromHandle(HandleOf(c));
    }
    return nullptr;
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const
{
    CWnd* item = GetDlgItem(nID);
    *phWnd = item ? item->m_hWnd : nullptr;
}

// Cycles through the enabled, visible WS_TABSTOP controls with wrap-around. With three of them,
// forward from the last gives the first and backward from the first gives the last. A control not
// in the list gives the first, or the last when going backward.
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    std::vector<QWidget*> tabbable;
    for (QWidget* c : ChildControls(m_hWnd)) {
        AfxWndInfo* info = InfoOf(c);
        if ((info->style & WS_TABSTOP) && c->isEnabled() && c->isVisibleTo(c->window()))
            tabbable.push_back(c);
    }
    if (tabbable.empty())
        return nullptr;
    int n = (int)tabbable.size();
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (pWndCtl && HandleOf(tabbable[(size_t)i]) == pWndCtl->m_hWnd)
            at = i;
    }
    // Adding n - 1 and taking the remainder steps back one place without going negative.
    int next = at < 0 ? (bPrevious ? n - 1 : 0) : (at + (bPrevious ? n - 1 : 1)) % n;
    return FromHandle(HandleOf(tabbable[(size_t)next]));
}

// Steps through the group of pWndCtl with wrap-around, whether or not its members are enabled or
// visible. A control that is not a child of this window gives null.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    std::vector<QWidget*> all = ChildControls(m_hWnd);
    int at = -1;
    for (int i = 0; i < (int)all.size(); ++i) {
        if (pWndCtl && HandleOf(all[(size_t)i]) == pWndCtl->m_hWnd)
            at = i;
    }
    if (at < 0)
        return nullptr;
    // The group runs from a WS_GROUP control to the control before the next one.
    int first = at;
    // The first control always starts a group, even without WS_GROUP. For controls A(WS_GROUP) B C
    // D(WS_GROUP) E with pWndCtl C, the group is A..C and the next item after C is A.
    while (first > 0 && !(InfoOf(all[(size_t)first])->style & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < (int)all.size() && !(InfoOf(all[(size_t)last + 1])->style & WS_GROUP))
        ++last;
    int n = last - first + 1;
    int next = first + ((at - first) + (bPrevious ? n - 1 : 1)) % n;
    return FromHandle(HandleOf(all[(size_t)next]));
}

// A window without a Windows parent gives its owner, so a top-level window reports the window that
// created it.
CWnd* CWnd::GetParent() const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return nullptr;
    return FromHandle(info->hwndParent ? info->hwndParent : info->hwndOwner);
}

// Returns the old parent as GetParent reports it, which may be the owner. A null new parent clears
// the Windows parent but leaves the Qt parent as it is.
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* old = GetParent();
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (info) {
        info->hwndParent = pWndNewParent ? pWndNewParent->m_hWnd : nullptr;
        if (pWndNewParent && pWndNewParent->GetWidget())
            info->widget->setParent(pWndNewParent->GetWidget());
    }
    return old;
}

// A window without an owner gives its parent.
CWnd* CWnd::GetOwner() const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return nullptr;
    return FromHandle(info->hwndOwner ? info->hwndOwner : info->hwndParent);
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    if (AfxWndInfo* info = InfoOf(m_hWnd))
        info->hwndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

// Follows parent links up to the first window without one. An object whose window is unknown
// returns itself.
CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w) {
        AfxWndInfo* info = InfoOf(w->m_hWnd);
        if (!info || !info->hwndParent)
            return const_cast<CWnd*>(w);
        w = FromHandle(info->hwndParent);
    }
    return nullptr;
}

// From the top-level parent, follows owner links to the first window that has no owner.
CWnd* CWnd::GetTopLevelOwner() const
{
    const CWnd* w = GetTopLevelParent();
    while (w) {
        AfxWndInfo* info = InfoOf(w->m_hWnd);
        if (!info || !info->hwndOwner)
            return const_cast<CWnd*>(w);
        w = FromHandle(info->hwndOwner);
    }
    return nullptr;
}

// Checks the direct children first, then searches each child's subtree in tab order, so a direct
// child always wins over a deeper window with the same ID. With bOnlyPerm, windows without a
// permanent object are passed over.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    for (QWidget* c : ChildControls(m_hWnd)) {
        AfxWndInfo* info = InfoOf(c);
        if ((int)info->id == nID && (!bOnlyPerm || info->pPermanent))
            return FromHandle(HandleOf(c));
    }
    for (QWidget* c : ChildControls(m_hWnd)) {
        if (CWnd* found = FromHandle(HandleOf(c))->GetDescendantWindow(nID, bOnlyPerm))
            return found;
    }
    return nullptr;
}

// Siblings are ordered by tab order under the Windows parent. A top-level window has no siblings,
// so the sibling commands give null for it, as does any unknown command.
CWnd* CWnd::GetWindow(UINT nCmd) const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return nullptr;
    if (nCmd == GW_OWNER)
        return FromHandle(info->hwndOwner);
    if (nCmd == GW_CHILD) {
        std::vector<QWidget*> kids = ChildControls(m_hWnd);
        return kids.empty() ? nullptr : FromHandle(HandleOf(kids.front()));
    }
    std::vector<QWidget*> sibs = ChildControls(info->hwndParent);
    int at = -1;
    for (int i = 0; i < (int)sibs.size(); ++i) {
        if (HandleOf(sibs[(size_t)i]) == m_hWnd)
            at = i;
    }
    int idx = -1;
    switch (nCmd) {
    case GW_HWNDFIRST: idx = 0; break;
    case GW_HWNDLAST: idx = (int)sibs.size() - 1; break;
    case GW_HWNDNEXT: idx = at + 1; break;
    case GW_HWNDPREV: idx = at - 1; break;
    default: break;
    }
    if (at < 0 || idx < 0 || idx >= (int)sibs.size())
        return nullptr;
    return FromHandle(HandleOf(sibs[(size_t)idx]));
}

// A function-local object that is never attached. Its handle is null, so every method that needs a
// window finds none.
CWnd* CWnd::GetDesktopWindow()
{
    static CWnd desktop;
    return &desktop;
}

CWnd* CWnd::GetActiveWindow()
{
    QWidget* w = QApplication::activeWindow();
    return w ? FromHandle(HandleOf(w)) : nullptr;
}

// A point over a widget part without info reports the nearest registered ancestor.
CWnd* CWnd::WindowFromPoint(POINT point)
{
    QWidget* w = QApplication::widgetAt(QPoint(point.x, point.y));
    for (; w; w = w->parentWidget()) {
        if (InfoOf(w))
            return FromHandle(HandleOf(w));
    }
    return nullptr;
}

// True when this window is pWnd's parent or any ancestor along parent links. Owner links are not
// followed, and a window is not its own child.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    for (AfxWndInfo* info = pWnd ? InfoOf(pWnd->m_hWnd) : nullptr; info; info = InfoOf(info->hwndParent)) {
        if (info->hwndParent == m_hWnd)
            return TRUE;
    }
    return FALSE;
}

// Sends BM_SETCHECK to each existing ID in the range. Missing IDs are skipped, and an ID to check
// outside the range leaves every button unchecked.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (CWnd* b = GetDlgItem(id))
            b->SendMessage(BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// Returns the lowest checked ID in the range, or 0 when none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (CWnd* b = GetDlgItem(id); b && b->SendMessage(BM_GETCHECK) == BST_CHECKED)
            return id;
    }
    return 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CWnd* b = GetDlgItem(nIDButton))
        b->SendMessage(BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* b = GetDlgItem(nIDButton);
    return b ? (UINT)b->SendMessage(BM_GETCHECK) : 0;
}

// ---- geometry

// Puts a top-level window where the program says (a place with its frame), moving it, sizing it or
// both. A frame whose place lies off every screen (one stored while a larger monitor was there)
// comes inside the work area of the nearest screen; a dialog is no larger than its work area.
static void PlaceTopLevel(QWidget* w, const QRect& given, bool move, bool size)
{
    // The fitted place may differ from the one given, for a frame that lies off every screen.
    const QRect place = FittedToDesktop(w, given);
    // The window also moves when fitting shifted it, even if the caller asked for no move.
    if (move || place.topLeft() != w->frameGeometry().topLeft())
        w->move(place.topLeft());
    if (!size)
        return;
    // Qt sizes the area inside the frame. For example, a place 800 by 600 with a frame share of 16
    // by 39 leaves an inside of 784 by 561, never below 0.
    const QSize extra = WindowFrameExtra(w);
    const QSize inner(std::max(0, place.width() - extra.width()), std::max(0, place.height() - extra.height()));
    // A Qt::Window frame was already fitted with its place. Other top-level windows are bounded to
    // the work area here.
    w->resize(w->windowType() == Qt::Window ? inner : BoundedToWorkArea(w, inner));
}

// A child takes the rectangle as given, in its parent's coordinates. The repaint flag is ignored,
// since Qt repaints on its own.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    if (!w->isWindow()) {
        w->setGeometry(x, y, nWidth, nHeight);
        return;
    }
    PlaceTopLevel(w, QRect(x, y, nWidth, nHeight), true, true);
}

// Converts the rectangle's corners into position and size.
void CWnd::MoveWindow(LPCRECT r, BOOL bRepaint) { MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint); }

// The z-order of a dialog's controls is their tab order: a control put after a sibling comes
// after it in both (the layer's creation order and Qt's focus chain).
static void PlaceAfterSibling(QWidget* w, QWidget* sibling)
{
    // Windows' "after" in the z-order is below, so the widget is stacked under the sibling.
    w->stackUnder(sibling);
    AfxWndInfo* info = InfoOf(w);
    AfxWndInfo* other = InfoOf(sibling);
    // The tab order changes only between controls that share one Windows parent.
    if (!info || !other || !info->hwndParent || info->hwndParent != other->hwndParent)
        return;
    // Moves the widget right after the sibling and renumbers everyone. For example, putting A
    // after C in A, B, C gives B, C, A with afxOrder 0, 1, 2.
    std::vector<QWidget*> order = ChildControls(info->hwndParent);
    order.erase(std::remove(order.begin(), order.end(), w), order.end());
    order.insert(std::find(order.begin(), order.end(), sibling) + 1, w);
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->setProperty("afxOrder", (int)i);
    // Qt chains focus only within one window, so across windows only the stacking changes.
    if (w->window() != sibling->window())
        return;
    // Qt chains only widgets that take the focus: the window and its own controls (the parts of a
    // compound control) follow the last of them at or before the sibling.
    QWidget* previous = sibling;
    while (previous->focusPolicy() == Qt::NoFocus && previous->previousInFocusChain() != sibling)
        previous = previous->previousInFocusChain();
    // The widget comes first and its own parts follow in findChildren order. Each one that takes
    // the focus is chained after the previous one.
    std::vector<QWidget*> moved = {w};
    for (QWidget* part : w->findChildren<QWidget*>())
        if (part->window() == w->window())
            moved.push_back(part);
    for (QWidget* next : moved) {
        if (next->focusPolicy() != Qt::NoFocus && previous->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

// A child is moved and sized directly, with negative sizes taken as 0. For a top-level window, the
// part not being changed is taken from its current frame. The result is always TRUE once the
// window exists.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    const bool move = !(nFlags & SWP_NOMOVE), size = !(nFlags & SWP_NOSIZE);
    if (!w->isWindow()) {
        if (move)
            w->move(x, y);
        if (size)
            w->resize(std::max(0, cx), std::max(0, cy));
    } else if (move || size) {
        const QRect frame = w->frameGeometry();
        PlaceTopLevel(w, QRect(move ? QPoint(x, y) : frame.topLeft(), size ? QSize(cx, cy) : frame.size()), move, size);
    }
    if (!(nFlags & SWP_NOZORDER)) {
        // Only the sentinel objects and a sibling with a widget have any effect. A null
        // pWndInsertAfter leaves the order as it is.
        if (pWndInsertAfter == &wndTopMost && w->isWindow())
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (pWndInsertAfter == &wndNoTopMost && w->isWindow() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (pWndInsertAfter == &wndTop || pWndInsertAfter == &wndTopMost)
            w->raise();
        else if (pWndInsertAfter && pWndInsertAfter->GetWidget())
            PlaceAfterSibling(w, pWndInsertAfter->GetWidget());
    }
    // Showing and hiding come after the placement, so the window appears at its new place.
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow((nFlags & SWP_NOACTIVATE) ? SW_SHOWNOACTIVATE : SW_SHOW);
    if (nFlags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

// Right and bottom are taken from the width and height, exclusive as in a RECT, not from
// QRect::right, which is one less.
static CRect ToCRect(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// Puts pWnd's widget into the layout slot that pControl takes. It searches the layouts of
// pControl's ancestors from the nearest outward, and copies the size policy and a minimum size so
// the layout gives the new widget the same room.
BOOL AfxTakeLayoutPlace(CWnd* pWnd, CWnd* pControl)
{
    QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
    QWidget* control = pControl ? pControl->GetWidget() : nullptr;
    if (!w || !control)
        return FALSE;
    for (QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        QLayout* layout = holder->layout();
        if (!layout)
            continue;
        w->setSizePolicy(control->sizePolicy());
        w->setMinimumSize(w->minimumSize().expandedTo(
            QSize(control->minimumSizeHint().width(), control->sizeHint().height())));
        // The returned layout item is owned by the caller and freed here. The control widget
        // itself is not deleted: it just leaves the layout.
        std::unique_ptr<QLayoutItem> old(layout->replaceWidget(control, w, Qt::FindChildrenRecursively));
        if (old) {
            // The old geometry is taken at once, and activating the window's layout settles the
            // rest before the next paint. No layout holding the control gives FALSE.
            w->setGeometry(control->geometry());
            if (QLayout* top = w->window()->layout())
                top->activate();
            return TRUE;
        }
    }
    return FALSE;
}

// Screen coordinates: a top-level window's frame, or a child's own area mapped to the screen. An
// object without a window gives an empty rectangle.
void CWnd::GetWindowRect(LPRECT lpRect) const
{
    *lpRect = CRect();
    if (QWidget* w = GetWidget()) {
        QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        *lpRect = ToCRect(frame);
    }
}

// The client surface that ClientSurface gives. Its top left is always 0, 0.
void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = CRect();
    if (QWidget* w = ClientSurface(GetWidget()))
        *lpRect = CRect(0, 0, w->width(), w->height());
}

// A point is left unchanged when there is no window.
void CWnd::ScreenToClient(LPPOINT p) const
{
    if (QWidget* w = ClientSurface(GetWidget())) {
        QPoint q = w->mapFromGlobal(QPoint(p->x, p->y));
        p->x = q.x();
        p->y = q.y();
    }
}

// Each corner is mapped on its own and the rectangle is rebuilt from the mapped corners.
void CWnd::ScreenToClient(LPRECT r) const
{
    POINT tl = {r->left, r->top}, br = {r->right, r->bottom};
    ScreenToClient(&tl);
    ScreenToClient(&br);
    *r = CRect(tl, br);
}

void CWnd::ClientToScreen(LPPOINT p) const
{
    if (QWidget* w = ClientSurface(GetWidget())) {
        QPoint q = w->mapToGlobal(QPoint(p->x, p->y));
        p->x = q.x();
        p->y = q.y();
    }
}

void CWnd::ClientToScreen(LPRECT r) const
{
    POINT tl = {r->left, r->top}, br = {r->right, r->bottom};
    ClientToScreen(&tl);
    ClientToScreen(&br);
    *r = CRect(tl, br);
}

// The flags are always 0. Minimized is checked before maximized. A top-level window reports its
// normal geometry, falling back to its current geometry when that is not valid.
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* p) const
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    p->length = sizeof(WINDOWPLACEMENT);
    p->flags = 0;
    p->showCmd = w->isMinimized() ? SW_SHOWMINIMIZED : w->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    QRect r = w->isWindow() ? w->normalGeometry() : w->geometry();
    if (!r.isValid())
        r = w->geometry();
    p->rcNormalPosition = ToCRect(r);
    return TRUE;
}

// The place is fitted like a program's MoveWindow. A show command other than SW_HIDE is applied
// only to a window already visible, so a hidden window stays hidden.
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* p)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    const RECT& r = p->rcNormalPosition;
    const QRect place = FittedToDesktop(w, QRect(QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top)));
    w->setGeometry(QRect(place.topLeft(), w->windowType() == Qt::Window ? place.size() : BoundedToWorkArea(w, place.size())));
    if (p->showCmd != SW_HIDE && w->isVisible())
        ShowWindow((int)p->showCmd);
    return TRUE;
}

// Centres the frame on the frame of the owner's window, by default the Qt parent's. Without one it
// centres on the screen's available area, or on 1024 by 768 when the widget has no screen.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    QWidget* owner = pAlternateOwner ? pAlternateOwner->GetWidget() : w->parentWidget();
    QRect area = owner ? owner->window()->frameGeometry()
                       : (w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768));
    QRect g = w->frameGeometry();
    g.moveCenter(area.center());
    w->move(g.topLeft());
}

// ---- painting

void CWnd::Invalidate(BOOL)
{
    // A scroll area paints in its viewport, so the viewport is updated too. The erase flag is
    // ignored.
    if (QWidget* w = GetWidget()) {
        w->update();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            area->viewport()->update();
    }
}

void CWnd::InvalidateRect(LPCRECT r, BOOL bErase)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    // A null rectangle redraws everything. A given one is in the widget's coordinates, not the
    // viewport's.
    if (!r)
        Invalidate(bErase);
    else
        w->update(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top));
}

// repaint paints at once instead of waiting for the event loop. The viewport of a scroll area is
// painted as well.
void CWnd::UpdateWindow()
{
    if (QWidget* w = GetWidget()) {
        w->repaint();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            area->viewport()->repaint();
    }
}

// Only RDW_INVALIDATE and RDW_UPDATENOW act. The region and the other flags are ignored. Always
// TRUE.
BOOL CWnd::RedrawWindow(LPCRECT r, HRGN, UINT flags)
{
    if (flags & RDW_INVALIDATE)
        InvalidateRect(r, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

// Goes through WM_SETREDRAW so a control class can handle it. The default turns the widget's
// updates off or on.
void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, (WPARAM)bRedraw, 0); }
// Only this window stops painting, through SetRedraw, and the result is always TRUE.
BOOL CWnd::LockWindowUpdate()
{
    SetRedraw(FALSE);
    return TRUE;
}
void CWnd::UnlockWindowUpdate() { SetRedraw(TRUE); }

// Goes through WM_SETFONT so a control can apply the font its own way. bRedraw travels in lParam.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) { SendMessage(WM_SETFONT, (WPARAM)pFont, bRedraw); }

// The pointer stored by WM_SETFONT, as given. The window does not own it.
CFont* CWnd::GetFont() const
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    return info ? info->pFont : nullptr;
}

// ---- input

static QPointer<QWidget> g_capture;

// Returns the previous capture. The QPointer clears itself when the capturing widget is deleted,
// so GetCapture then gives null.
CWnd* CWnd::SetCapture()
{
    CWnd* old = GetCapture();
    g_capture = GetWidget();
    if (g_capture)
        g_capture->grabMouse();
    return old;
}

CWnd* CWnd::GetCapture() { return g_capture ? FromHandle(HandleOf(g_capture.data())) : nullptr; }

// Releases whichever window holds the capture, and always returns TRUE.
BOOL ReleaseCapture()
{
    if (g_capture)
        g_capture->releaseMouse();
    g_capture = nullptr;
    return TRUE;
}


// Only turns Qt's drop acceptance on or off for the widget.
void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (QWidget* w = GetWidget())
        w->setAcceptDrops(bAccept != FALSE);
}

// Only records the choice in the window's info and returns TRUE when the window exists.
BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    AfxWndInfo* info = InfoOf(m_hWnd);
    if (!info)
        return FALSE;
    info->toolTips = bEnable != FALSE;
    return TRUE;
}

// The base class has no tools: -1 means no hit.
INT_PTR CWnd::OnToolHitTest(CPoint, TOOLINFO*) const { return -1; }

// The state that came with the input event being handled, else the state now.
short GetKeyState(int nVirtKey)
{
    // The state carried by the event being handled wins over the live state. This way a handler
    // sees the keys as they were when the input came.
    Qt::KeyboardModifiers mods;
    Qt::MouseButtons buttons;
    if (!CurrentInputState(&mods, &buttons)) {
        mods = QApplication::queryKeyboardModifiers();
        buttons = QApplication::mouseButtons();
    }
    bool down = false;
    if (nVirtKey == VK_SHIFT)
        down = mods & Qt::ShiftModifier;
    else if (nVirtKey == VK_CONTROL)
        down = mods & Qt::ControlModifier;
    else if (nVirtKey == VK_MENU)
        down = mods & Qt::AltModifier;
    else if (nVirtKey == VK_LBUTTON)
        down = buttons & Qt::LeftButton;
    else if (nVirtKey == VK_RBUTTON)
        down = buttons & Qt::RightButton;
    // Only the "down" bit of GetKeyState is ever set. Toggle states are never reported, and keys
    // other than these five always read as up.
    return down ? (short)0x8000 : 0;
}

// Global screen coordinates. Always TRUE.
BOOL GetCursorPos(LPPOINT p)
{
    QPoint q = QCursor::pos();
    p->x = q.x();
    p->y = q.y();
    return TRUE;
}

// A handle counts as a window while its info is registered.
BOOL IsWindow(HWND hWnd) { return InfoOf(hWnd) != nullptr; }
BOOL IsWindowEnabled(HWND hWnd) { return InfoOf(hWnd) && WidgetOf(hWnd)->isEnabled(); }

// ---- scrolling: kept with the window; a scroll area shows it on its bars

static QScrollBar* ScrollBarOf(QWidget* w, int nBar)
{
    // A scroll area gives its horizontal bar for SB_HORZ and its vertical bar for any other value.
    // A scroll bar control answers only to SB_CTL.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return nBar == SB_HORZ ? area->horizontalScrollBar() : area->verticalScrollBar();
    if (auto* bar = qobject_cast<QScrollBar*>(w))
        return nBar == SB_CTL ? bar : nullptr;
    return nullptr;
}

// A function-local static keyed by widget and bar. A first read gives a zeroed entry. Entries are
// never erased, so the values survive as long as the program runs.
static SCROLLINFO& StoredScrollInfo(QWidget* w, int nBar)
{
    static std::map<std::pair<const QWidget*, int>, SCROLLINFO> infos;
    SCROLLINFO& si = infos[{w, nBar}];
    si.cbSize = sizeof(SCROLLINFO);
    return si;
}

// Only the fields named in fMask change, then the position is clamped to nMin..nMax - (nPage - 1).
// For example, range 0..99 with page 10 allows positions 0 to 90, so a position of 95 becomes 90.
// A page of 0 allows up to nMax.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpsi, BOOL)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    SCROLLINFO& si = StoredScrollInfo(w, nBar);
    if (lpsi->fMask & SIF_RANGE) {
        si.nMin = lpsi->nMin;
        si.nMax = lpsi->nMax;
    }
    if (lpsi->fMask & SIF_PAGE)
        si.nPage = lpsi->nPage;
    if (lpsi->fMask & SIF_POS)
        si.nPos = lpsi->nPos;
    int maxPos = si.nMax - (int)(si.nPage ? si.nPage - 1 : 0);
    if (si.nPos > maxPos)
        si.nPos = maxPos;
    if (si.nPos < si.nMin)
        si.nPos = si.nMin;
    if (QScrollBar* bar = ScrollBarOf(w, nBar)) {
        // The bar is changed under ProgramChange, which marks these changes as the program's own.
        ProgramChange change(w);
        // Qt's maximum is the last position, never below the minimum. Its page step shows as the
        // slider's length.
        bar->setRange(si.nMin, std::max(si.nMin, maxPos));
        bar->setPageStep((int)si.nPage);
        bar->setValue(si.nPos);
    }
    return TRUE;
}

// The track position is read live from the slider, so during a drag it is where the thumb is.
// Without a bar it is the stored position. A zero fMask falls back to nMask.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpsi, UINT nMask)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    SCROLLINFO& si = StoredScrollInfo(w, nBar);
    if (QScrollBar* bar = ScrollBarOf(w, nBar))
        si.nTrackPos = bar->sliderPosition();
    else
        si.nTrackPos = si.nPos;
    UINT mask = lpsi->fMask ? lpsi->fMask : nMask;
    if (mask & SIF_RANGE) {
        lpsi->nMin = si.nMin;
        lpsi->nMax = si.nMax;
    }
    if (mask & SIF_PAGE)
        lpsi->nPage = si.nPage;
    if (mask & SIF_POS)
        lpsi->nPos = si.nPos;
    if (mask & SIF_TRACKPOS)
        lpsi->nTrackPos = si.nTrackPos;
    return TRUE;
}

// Returns the stored position from before. The new one is clamped like any SetScrollInfo.
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    int old = GetScrollPos(nBar);
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(nBar, &si, bRedraw);
    return old;
}

int CWnd::GetScrollPos(int nBar) const
{
    QWidget* w = GetWidget();
    return w ? StoredScrollInfo(w, nBar).nPos : 0;
}

// Sets only the range. The stored position is clamped into it.
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(nBar, &si, bRedraw);
}

// Acts only on the bars of a scroll area. Any flag other than ESB_ENABLE_BOTH disables the whole
// bar, arrows alike.
BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    for (int bar : {SB_HORZ, SB_VERT}) {
        if ((nSBFlags == bar || nSBFlags == SB_BOTH) && ScrollBarOf(w, bar))
            ScrollBarOf(w, bar)->setEnabled(nArrowFlags == ESB_ENABLE_BOTH);
    }
    return TRUE;
}

// Fixes the bar's policy to always on or always off. After this, Qt no longer shows or hides the
// bar by need. Other widgets are left alone.
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget())) {
        Qt::ScrollBarPolicy policy = bShow ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (nBar == SB_HORZ || nBar == SB_BOTH)
            area->setHorizontalScrollBarPolicy(policy);
        if (nBar == SB_VERT || nBar == SB_BOTH)
            area->setVerticalScrollBarPolicy(policy);
    }
}

// ---- messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null object or one without a window gives 0. The message is pushed so that Default and
    // ReflectLastMsg can see it during the handler. It is popped again on each way out.
    if (AfxIsNullWnd(this) || !m_hWnd)
        return 0;
    CurrentMessage cur = {message, wParam, lParam, nullptr, nullptr, false};
    PushMessage(&cur);
    LRESULT result = 0;
    try {
        result = WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        // A CUserException has already been reported by whoever threw it. Others are shown here.
        // Either way the exception is deleted and the message ends with 0, or -1 for WM_CREATE so
        // CreateEx fails.
        PopMessage();
        // As the class library's window procedure: report, and go on.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
        return message == WM_CREATE ? -1 : 0;
    } catch (...) {
        PopMessage();
        throw;
    }
    PopMessage();
    return result;
}

// An unknown ID gives 0 without sending anything.
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

// Sends to each child in tab order, wrappers included, and with bDeep to each child's subtree
// right after that child.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (QWidget* c : ChildControls(m_hWnd)) {
        CWnd* child = FromHandle(HandleOf(c));
        child->SendMessage(message, wParam, lParam);
        if (bDeep)
            child->SendMessageToDescendants(message, wParam, lParam, bDeep);
    }
}

// The message map's handler wins. A message it does not handle gets the default processing.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// The colour messages form one range from WM_CTLCOLORMSGBOX up to WM_CTLCOLORSTATIC.
static bool IsCtlColorMessage(UINT m) { return m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC; }

// WM_COMMAND and WM_NOTIFY go through command routing, with a handled command giving 1. A
// notification without a sender is not handled. Everything else is looked up in the message map.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr && hdr->hwndFrom != nullptr && OnNotify(wParam, lParam, pResult))
            return TRUE;
        return FALSE;
    }
    AFX_MSGCALL call;
    call.nMsg = message;
    call.wParam = wParam;
    call.lParam = lParam;
    UINT lookup = message;
    if (IsCtlColorMessage(message)) {
        // One handler for every colour message; lParam is the control, the kind is the code.
        lookup = WM_CTLCOLOR;
        // The kind is the offset within the range, 0 for the message box's colour.
        call.nCode = message - WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), lookup, 0, 0);
    // Without a handler, the owner-drawing and colour messages are passed to the control they
    // concern. WM_MEASUREITEM carries no window, so its control is found by CtlID. A colour
    // message carries the control in lParam.
    if (!entry) {
        // Owner-drawn items and colours go to the control itself when the parent has no handler.
        if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_COMPAREITEM ||
            message == WM_DELETEITEM || IsCtlColorMessage(message)) {
            HWND child = nullptr;
            if (message == WM_DRAWITEM)
                child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
            else if (message == WM_COMPAREITEM)
                child = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
            else if (message == WM_DELETEITEM)
                child = reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
            else if (message == WM_MEASUREITEM)
                child = GetDlgItem((int)reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID)
                            ? GetDlgItem((int)reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID)->m_hWnd
                            : nullptr;
            else
                child = reinterpret_cast<HWND>(lParam);
            if (child && ReflectLastMsg(child, pResult))
                return TRUE;
        }
        return FALSE;
    }
    // A found entry always counts as handled, with the result the handler left.
    CallHandler(entry, call);
    *pResult = call.lResult;
    return TRUE;
}

// A notification from a control is first offered to the control itself. A command without a
// control, from a menu or accelerator, is routed as CN_COMMAND.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    if (hWndCtrl) {
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;   // the control handled its own notification
    } else {
        nCode = CN_COMMAND;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// The sender gets the notification first through reflection. Otherwise it is routed by the
// sender's ID, with the notification code in the low word and WM_NOTIFY in the high word.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (ReflectLastMsg(hdr->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify = {pResult, hdr};
    return OnCmdMsg((UINT)hdr->idFrom, (int)MAKELONG((WORD)hdr->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Reflects the message now being dispatched, the one on top of the stack, so it works only inside
// a handler. A control with no object of its own, permanent or wrapper, or no current message
// gives FALSE.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* child = FromHandlePermanent(hWndChild);
    if (!child) {
        // Wrappers have no map of their own, but the control classes still reflect drawing.
        AfxWndInfo* info = InfoOf(hWndChild);
        if (!info || !info->pWrapper)
            return FALSE;
        child = info->pWrapper.get();
    }
    CurrentMessage* cur = TopMessage();
    if (!cur)
        return FALSE;
    return child->OnChildNotify(cur->message, cur->wParam, cur->lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks for the reflected entries, those at WM_REFLECT_BASE plus the message, in the control's own
// map. Only WM_COMMAND, WM_NOTIFY and the colour messages can be reflected.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    AFX_MSGCALL call;
    call.nMsg = message;
    call.wParam = wParam;
    call.lParam = lParam;
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    if (message == WM_COMMAND) {
        call.nCode = HIWORD(wParam);
        entry = FindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_COMMAND, call.nCode, 0);
        return entry && CallHandler(entry, call);
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        LRESULT dummy = 0;
        call.pNMHDR = hdr;
        // A caller without a result slot still gives the handler a place to write its result.
        call.pResult = pResult ? pResult : &dummy;
        call.nCode = hdr->code;
        entry = FindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_NOTIFY, hdr->code, 0);
        return entry && CallHandler(entry, call);
    }
    if (IsCtlColorMessage(message)) {
        entry = FindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
        if (!entry)
            return FALSE;
        call.wParam = wParam;   // the CDC
        call.lParam = (LPARAM)(message - WM_CTLCOLORMSGBOX);
        CallHandler(entry, call);
        // A reflected colour handler that returns a null brush counts as not handled, so the
        // parent goes on to its default.
        if (call.lResult == 0)
            return FALSE;
        if (pResult)
            *pResult = call.lResult;
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Runs the default processing of the message on top of the stack. One that came from a Qt event or
// has a target gets Qt's own handling and a 0 result. Any other goes to DefWindowProc and is
// marked as done. Outside any message it gives 0.
LRESULT CWnd::Default()
{
    CurrentMessage* cur = TopMessage();
    if (!cur)
        return 0;
    if (cur->event || cur->target) {
        RunQtDefault(cur);
        return 0;
    }
    cur->defaultDone = true;
    return DefWindowProc(cur->message, cur->wParam, cur->lParam);
}

// What Windows' default window procedure does for the messages the program relies on.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = GetWidget();
    if (!w)
        return 0;
    AfxWndInfo* info = InfoOf(w);
    switch (message) {
    case WM_SETTEXT:
        SetWidgetText(w, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    // Copies at most wParam - 1 bytes and a terminator, and returns the count. For example,
    // "Hello" with wParam 4 gives "Hel" and 3. A wParam of 0 copies nothing.
    case WM_GETTEXT: {
        CString text = GetWidgetText(w);
        int max = (int)wParam;
        if (max <= 0)
            return 0;
        int n = std::min(text.GetLength(), max - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.GetString(), (size_t)n);
        reinterpret_cast<char*>(lParam)[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH:
        return GetWidgetText(w).GetLength();
    case WM_SETREDRAW:
        w->setUpdatesEnabled(wParam != 0);
        return 0;
    // A null font is stored as the window's font, but the widget keeps the font it has.
    case WM_SETFONT:
        if (info)
            info->pFont = reinterpret_cast<CFont*>(wParam);
        if (auto* font = reinterpret_cast<CFont*>(wParam))
            w->setFont(font->ToQFont());
        return 0;
    case WM_GETFONT:
        return (LRESULT)(info ? info->pFont : nullptr);
    // The default closing destroys the window. A handler that does not call Default keeps it open.
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
        // A child passes these on to its parent.
        if (info && info->hwndParent)
            return SendWindowMessage(WidgetOf(info->hwndParent), message, wParam, lParam);
        return 0;
    case WM_SYSCOMMAND:
        // A grayed close item of the system menu leaves the window open.
        if ((wParam & 0xFFF0) == SC_CLOSE && !w->property("afxCloseDisabled").toBool())
            SendMessage(WM_CLOSE);
        return 0;
    case WM_ENABLE:
    case WM_KICKIDLE:
    default:
        return 0;
    }
}

// The caption defaults to the application's title. The box is not tied to this window.
int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CString caption = lpszCaption ? CString(lpszCaption) : AfxGetAppTitle();
    return AfxShowMessageBox(lpszText, caption, nType, 0);
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // Only buttons with a real ID are updated. Each goes through a CCmdUI whose m_pOther is the
    // button, so enabling and checking act on it.
    for (QWidget* c : ChildControls(m_hWnd)) {
        AfxWndInfo* info = InfoOf(c);
        if (!info->id || info->id == (UINT)IDC_STATIC || !qobject_cast<QAbstractButton*>(c))
            continue;
        CCmdUI ui;
        ui.m_nID = info->id;
        ui.m_pOther = FromHandle(HandleOf(c));
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CWnd::ContinueModal() { return m_bInModalLoop; }

// The result is kept for the modal loop, and a QDialog running exec is ended with the same result.
void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    m_bInModalLoop = FALSE;
    if (auto* dlg = qobject_cast<QDialog*>(GetWidget()))
        dlg->done(nResult);
}

// Help goes through the application object when there is one, as in the class library.
void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Without an application object the call goes straight to AfxWinHelp.
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwData, nCmd);
    else
        AfxWinHelp(dwData, nCmd);
}

// ---- default handlers: the default processing of the message

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }
// A control that answers its reflected colour message with a brush decides. Otherwise the default
// processing runs.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    if (pWnd && ReflectLastMsg(pWnd->m_hWnd, &result))
        return (HBRUSH)result;
    return (HBRUSH)Default();
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS)
{
    // The control draws its own item when its class reflects WM_DRAWITEM. Otherwise the default
    // runs.
    if (!ReflectLastMsg(lpDIS->hwndItem))
        Default();
}
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT)
{
    // The item is found by control ID, since measuring comes before a window handle is carried. An
    // unknown ID goes to the default.
    CWnd* item = GetDlgItem(nIDCtl);
    if (!item || !ReflectLastMsg(item->m_hWnd))
        Default();
}
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCIS)
{
    LRESULT result = 0;
    // The control's own comparison result is used when it handles the reflected message.
    if (ReflectLastMsg(lpCIS->hwndItem, &result))
        return (int)result;
    return (int)Default();
}
void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDIS)
{
    if (!ReflectLastMsg(lpDIS->hwndItem))
        Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
// Always activates, without any default processing.
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }

// ---- data exchange entry point (dialogs and pages override DoDataExchange)

void CWnd::DoDataExchange(CDataExchange*) {}

// A CUserException means an exchange has failed and FALSE is returned. Any other exception leaves
// UpdateData, and inside a message SendMessage reports it.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (CUserException* e) {
        // The failing exchange has shown its message and focused the control.
        e->Delete();
        return FALSE;
    }
}
