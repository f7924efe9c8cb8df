// The window manager of the layer: per-widget window state, the bridge that turns Qt events into
// window messages, the current-message stack behind Default(), posted messages, timers and the
// exception guard at the Qt boundary.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "afx/afx_clock.h"
#include "afx/afx_exceptions.h"
#include "gui/afxcmn.h"
#include "gui/afximpl.h"
#include "gui/afxsheet.h"

namespace afxgui {

namespace {

// Never destroyed: windows that outlive main() (deleted later by Qt, or never) still find it.
std::unordered_map<const QWidget*, std::unique_ptr<AfxWndInfo>>& InfoMap()
{
    static auto* map = new std::unordered_map<const QWidget*, std::unique_ptr<AfxWndInfo>>;
    return *map;
}

std::vector<CurrentMessage*>& MessageStack()
{
    static std::vector<CurrentMessage*> stack;
    return stack;
}

std::exception_ptr g_pendingException;

// ---- leave checks

// A loss of the focus being handled: the control, where the focus went, why, and whether a check
// or the leave of the control's window was running already.
struct FocusLeave {
    const QWidget* control;
    QPointer<QWidget> next;
    Qt::FocusReason reason;
    bool windowBusy;
};

std::vector<FocusLeave>& FocusLeaves()
{
    static std::vector<FocusLeave> leaves;
    return leaves;
}

// The top-level windows whose check or leave runs, once for each that runs.
std::vector<const QWidget*>& BusyWindows()
{
    static std::vector<const QWidget*> windows;
    return windows;
}

bool IsBusy(const QWidget* top)
{
    const auto& busy = BusyWindows();
    return std::find(busy.begin(), busy.end(), top) != busy.end();
}

void MarkBusy(const QWidget* top) { BusyWindows().push_back(top); }

void UnmarkBusy(const QWidget* top)
{
    auto& busy = BusyWindows();
    auto it = std::find(busy.rbegin(), busy.rend(), top);
    if (it != busy.rend())
        busy.erase(std::next(it).base());
}

// Whether a dialog or sheet has ended (it closes as its run returns).
bool WindowEnded(const QWidget* top)
{
    CWnd* window = CWnd::FromHandlePermanent(HandleOf(top));
    if (auto* dialog = dynamic_cast<CDialog*>(window))
        return dialog->HasEnded();
    if (auto* sheet = dynamic_cast<CPropertySheet*>(window))
        return sheet->HasEnded();
    return false;
}

// While a control's loss of the focus is handled, whatever its handlers show or focus belongs to
// that check: the window is busy for the controls' own checks.
class FocusLeaveScope {
public:
    FocusLeaveScope(QWidget* control, QWidget* next, Qt::FocusReason reason) : m_top(control->window())
    {
        FocusLeaves().push_back({control, next, reason, IsBusy(m_top)});
        MarkBusy(m_top);
    }
    ~FocusLeaveScope()
    {
        UnmarkBusy(m_top);
        FocusLeaves().pop_back();
    }
    FocusLeaveScope(const FocusLeaveScope&) = delete;
    FocusLeaveScope& operator=(const FocusLeaveScope&) = delete;

private:
    const QWidget* m_top;
};

// The keyboard and mouse state of the input event being handled, innermost last.
struct InputState {
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
};
std::vector<InputState>& InputStates()
{
    static std::vector<InputState> states;
    return states;
}

class InputStateScope {
public:
    InputStateScope(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
    {
        InputStates().push_back({modifiers, buttons});
    }
    ~InputStateScope() { InputStates().pop_back(); }
    InputStateScope(const InputStateScope&) = delete;
    InputStateScope& operator=(const InputStateScope&) = delete;
};

}   // namespace

bool CurrentInputState(Qt::KeyboardModifiers* modifiers, Qt::MouseButtons* buttons)
{
    if (InputStates().empty())
        return false;
    *modifiers = InputStates().back().modifiers;
    *buttons = InputStates().back().buttons;
    return true;
}

AfxWndInfo* InfoOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto& map = InfoMap();
    auto it = map.find(widget);
    return it == map.end() ? nullptr : it->second.get();
}

AfxWndInfo* InfoOf(HWND hWnd) { return InfoOf(WidgetOf(hWnd)); }

// Qt virtual-key mapping for the keys the program looks at.
static UINT VirtualKeyOf(const QKeyEvent* e)
{
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return (UINT)('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (UINT)('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return (UINT)(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

static WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    WPARAM f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

static LPARAM PointParam(QPoint p) { return MAKELPARAM((WORD)(short)p.x(), (WORD)(short)p.y()); }

// Whether a press on this part of the control acts at once: a button's, or one on the rows of a
// list or tree, which chooses a row.
static bool PressActs(QWidget* owner, QObject* obj)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(owner))
        return obj == view->viewport();
    return obj == owner && qobject_cast<QAbstractButton*>(owner);
}

// The bridge: one filter object for every registered widget and its inner parts (an item view's
// viewport, a combo box's edit), which stand for their owner.
class EventBridge : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    static bool Dispatch(QWidget* owner, QObject* target, QEvent* ev, UINT msg, WPARAM w, LPARAM l);
    static bool PreTranslate(QWidget* owner, UINT msg, WPARAM w, LPARAM l, QPoint screen = QCursor::pos());
    static bool ToolTip(QWidget* owner, QObject* target, QHelpEvent* he);
    static bool HandlesMessage(QWidget* owner, UINT msg);
    static void FocusNotify(QWidget* owner, bool gained);
    // The control's loss of the focus to next: its notification and WM_KILLFOCUS, handled as its
    // leave (see AfxLeaveCheckDue).
    static void LeaveControl(QWidget* owner, QObject* target, QWidget* next, Qt::FocusReason reason);
    static void LeaveSkippedForCancel(QWidget* cancel, Qt::FocusReason reason);
    static void ForgetSkippedLeave(QWidget* control);
    static bool KeyPress(QWidget* owner, QObject* target, QKeyEvent* ke);
    static bool IsContextMenuKey(const QKeyEvent* ke);
    static bool ContextMenuKey(QWidget* owner, QObject* target, QKeyEvent* ke);
};

// A pop-up menu asked for from the keyboard is being handed to a window.
static bool g_contextMenuFromKey = false;

static EventBridge* Bridge()
{
    static EventBridge* bridge = new EventBridge;
    return bridge;
}

static QWidget* OwnerOf(QObject* obj)
{
    auto* w = qobject_cast<QWidget*>(obj);
    while (w && !InfoOf(w)) {
        QVariant owner = w->property("afxOwner");
        if (owner.isValid())
            return static_cast<QWidget*>(owner.value<QObject*>());
        w = nullptr;
    }
    return w;
}

bool EventBridge::HandlesMessage(QWidget* owner, UINT msg)
{
    AfxWndInfo* info = InfoOf(owner);
    if (!info || !info->pPermanent)
        return false;
    return CCmdTarget::FindMessageEntry(info->pPermanent->GetMessageMap(), msg, 0, 0) != nullptr;
}

// As from a message loop: the message carries the time and the cursor's screen point.
bool EventBridge::PreTranslate(QWidget* owner, UINT msg, WPARAM w, LPARAM l, QPoint screen)
{
    MSG m = {HandleOf(owner), msg, w, l, AfxClockTicks(), {screen.x(), screen.y()}};
    for (AfxWndInfo* info = InfoOf(owner); info; info = InfoOf(info->hwndParent)) {
        if (info->pPermanent) {
            bool eaten = false;
            Guard([&] { eaten = info->pPermanent->PreTranslateMessage(&m); });
            if (eaten)
                return true;
        }
        if (!info->hwndParent)
            break;
    }
    return false;
}

// The text of a tool that OnToolHitTest named: its own (malloc'd, freed here as the class library
// did) or the tool window's answer to TTN_NEEDTEXT.
static CString ToolText(TOOLINFO& ti)
{
    if (ti.lpszText != LPSTR_TEXTCALLBACK) {
        CString text(ti.lpszText ? ti.lpszText : "");
        std::free(ti.lpszText);
        return text;
    }
    CWnd* tool = CWnd::FromHandle(ti.hwnd);
    if (!tool)
        return CString();
    NMTTDISPINFO di = {};
    di.hdr.hwndFrom = ti.hwnd;
    di.hdr.idFrom = ti.uId;
    di.hdr.code = TTN_NEEDTEXT;
    di.lParam = ti.lParam;
    tool->SendMessage(WM_NOTIFY, ti.uId, (LPARAM)&di);
    if (di.lpszText && di.lpszText != LPSTR_TEXTCALLBACK)
        return CString(di.lpszText);
    di.szText[sizeof(di.szText) - 1] = 0;
    return CString(di.szText);
}

// A window that enabled tooltips, or the first of its parents that did, names the tool under the
// mouse; the tip shows its text.
bool EventBridge::ToolTip(QWidget* owner, QObject* target, QHelpEvent* he)
{
    for (AfxWndInfo* info = InfoOf(owner); info; info = InfoOf(info->hwndParent)) {
        if (!info->toolTips || !info->pPermanent || !info->widget) {
            if (!info->hwndParent)
                break;
            continue;
        }
        QPoint p = info->widget->mapFromGlobal(he->globalPos());
        TOOLINFO ti = {};
        ti.cbSize = sizeof(TOOLINFO);
        INT_PTR hit = -1;
        CString text;
        Guard([&] {
            hit = info->pPermanent->OnToolHitTest(CPoint(p.x(), p.y()), &ti);
            if (hit >= 0)
                text = ToolText(ti);
        });
        if (hit < 0)
            return false;
        ShowToolTip(he->globalPos(), text, qobject_cast<QWidget*>(target));
        return true;
    }
    return false;
}

// True when the event was handled and Qt must not see it again.
bool EventBridge::Dispatch(QWidget* owner, QObject* target, QEvent* ev, UINT msg, WPARAM w, LPARAM l)
{
    if (!HandlesMessage(owner, msg))
        return false;
    CurrentMessage cur = {msg, w, l, target, ev, false};
    PushMessage(&cur);
    Guard([&] { InfoOf(owner)->pPermanent->WindowProc(msg, w, l); });
    PopMessage();
    return true;
}

void EventBridge::FocusNotify(QWidget* owner, bool gained)
{
    AfxWndInfo* info = InfoOf(owner);
    if (!info || !NotifyTarget(info))
        return;
    UINT code = 0;
    switch (info->kind) {
    case AfxCtl::Edit: code = gained ? EN_SETFOCUS : EN_KILLFOCUS; break;
    case AfxCtl::Combo: code = gained ? CBN_SETFOCUS : CBN_KILLFOCUS; break;
    case AfxCtl::ListBox: case AfxCtl::CheckListBox: code = gained ? LBN_SETFOCUS : LBN_KILLFOCUS; break;
    case AfxCtl::Button: case AfxCtl::DefButton: case AfxCtl::CheckBox: case AfxCtl::Check3State:
    case AfxCtl::Radio: case AfxCtl::OwnerDrawButton:
        // Windows sends these only for buttons with BS_NOTIFY.
        if (!(info->style & BS_NOTIFY))
            return;
        code = gained ? BN_SETFOCUS : BN_KILLFOCUS;
        break;
    case AfxCtl::ListView: case AfxCtl::TreeView: case AfxCtl::DateTime: case AfxCtl::Tab: {
        NMHDR hdr = {};
        SendNotify(owner, &hdr, gained ? NM_SETFOCUS : NM_KILLFOCUS);
        return;
    }
    default: return;
    }
    SendCommandNotify(owner, code);
}

void EventBridge::LeaveControl(QWidget* owner, QObject* target, QWidget* next, Qt::FocusReason reason)
{
    FocusLeaveScope leave(owner, next, reason);
    Guard([&] { FocusNotify(owner, false); });
    if (InfoOf(owner))
        Dispatch(owner, target, nullptr, WM_KILLFOCUS, (WPARAM)HandleOf(next), 0);
}

// A control whose leave check was skipped because the focus went to its window's Cancel button
// is left for good when the focus goes on from Cancel to another control of the window: its
// leave runs then, as a leave to that control, so that the next button (OK, by Shift+Tab) cannot
// be chosen past a value that leave would refuse. The focus going back to the control, or to
// another window for a while, is no such leave; the window's own leave (OK, Cancel, a page
// change) forgets it (AfxLeaveCheckScope).
void EventBridge::LeaveSkippedForCancel(QWidget* cancel, Qt::FocusReason reason)
{
    AfxWndInfo* info = InfoOf(cancel);
    if (!info || info->id != IDCANCEL || !qobject_cast<QAbstractButton*>(cancel))
        return;
    QWidget* top = cancel->window();
    AfxWndInfo* topInfo = InfoOf(top);
    if (!topInfo || !topInfo->leftForCancel)
        return;
    QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != top || IsBusy(top))
        return;
    QPointer<QWidget> control = topInfo->leftForCancel;
    topInfo->leftForCancel = nullptr;
    if (next == control || control->isAncestorOf(next))
        return;
    if (control->window() != top || !control->isVisible() || !control->isEnabled())
        return;
    LeaveControl(control, control, next, reason);
}

void EventBridge::ForgetSkippedLeave(QWidget* control)
{
    AfxWndInfo* topInfo = InfoOf(control->window());
    if (topInfo && topInfo->leftForCancel == control)
        topInfo->leftForCancel = nullptr;
}

bool EventBridge::KeyPress(QWidget* owner, QObject* target, QKeyEvent* ke)
{
    UINT vk = VirtualKeyOf(ke);
    LPARAM keyData = MAKELPARAM(1, 0);
    bool alt = ke->modifiers() & Qt::AltModifier;
    UINT downMsg = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    if (vk && PreTranslate(owner, downMsg, vk, keyData))
        return true;
    QString text = ke->text();
    // Windows turns Ctrl with a letter into the control character 1..26, which views take as
    // shortcuts; Qt gives no text for it on every platform, so it is made here from the key.
    bool ctrl = ke->modifiers() & Qt::ControlModifier;
    if (ctrl && !alt && ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z)
        text = QString(QChar(ke->key() - Qt::Key_A + 1));
    else if (ctrl)
        text.clear();
    // Backspace, Tab, Enter and Escape come as characters too, as Windows translates them.
    WPARAM controlChar = vk == VK_BACK ? 8 : vk == VK_TAB ? 9 : vk == VK_RETURN ? 13 : vk == VK_ESCAPE ? 27 : 0;
    if (controlChar && !ctrl)
        text = QString(QChar((ushort)controlChar));
    bool hasChar = !text.isEmpty() && !alt && (ctrl || controlChar || text.at(0).unicode() >= 0x20);
    // Alt with a letter that no mnemonic or menu took becomes WM_SYSCHAR on Windows, which types
    // nothing; Qt's edits would type the letter and its lists and boxes search for it.
    bool unmatchedMnemonic = alt && !ctrl && !(ke->modifiers() & Qt::MetaModifier) && !ke->text().isEmpty() &&
                             ke->text().at(0).isPrint();
    bool keyHandler = vk && HandlesMessage(owner, downMsg);
    bool charHandler = hasChar && HandlesMessage(owner, WM_CHAR);
    if (!keyHandler && !charHandler)
        return unmatchedMnemonic;
    // In a dialog, Tab, Enter and Escape belong to the dialog unless the control asks for them
    // (WM_GETDLGCODE), as the dialog manager decides.
    if ((vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) && qobject_cast<QDialog*>(owner->window())) {
        QPoint cursor = QCursor::pos();
        MSG m = {HandleOf(owner), downMsg, vk, keyData, AfxClockTicks(), {cursor.x(), cursor.y()}};
        LRESULT code = 0;
        Guard([&] { code = SendWindowMessage(owner, WM_GETDLGCODE, vk, (LPARAM)&m); });
        if (!(code & DLGC_WANTALLKEYS) && !(vk == VK_TAB && (code & DLGC_WANTTAB)))
            return false;
    }
    // Qt's own handling runs once, and only when every handler asked for the default.
    bool allowed = true;
    if (keyHandler) {
        CurrentMessage cur = {downMsg, vk, keyData, target, charHandler || unmatchedMnemonic ? nullptr : ke, false};
        PushMessage(&cur);
        Guard([&] { InfoOf(owner)->pPermanent->WindowProc(downMsg, vk, keyData); });
        PopMessage();
        allowed = cur.defaultDone;
        if (!charHandler)
            return true;   // Default() already ran Qt's handling when asked
    }
    // The character comes whatever the key's handler did, as Windows translates the key before
    // dispatching it; Qt handles the key only when both handlers asked for the default.
    if (charHandler && InfoOf(owner)) {
        QByteArray utf8 = text.toUtf8();
        WPARAM ch = (BYTE)utf8.at(0);
        if (utf8.size() > 1) {
            std::u32string u = text.toStdU32String();
            ch = u.empty() ? 0 : (WPARAM)u[0];
        }
        CurrentMessage cur = {WM_CHAR, ch, keyData, target, allowed ? ke : nullptr, false};
        PushMessage(&cur);
        Guard([&] { InfoOf(owner)->pPermanent->WindowProc(WM_CHAR, ch, keyData); });
        PopMessage();
    }
    return true;
}

// Shift+F10 and the Menu key ask for the focused window's pop-up menu.
bool EventBridge::IsContextMenuKey(const QKeyEvent* ke)
{
    Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
    return (ke->key() == Qt::Key_Menu && mods == Qt::NoModifier) || (ke->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// As Windows' default handling of those keys: after the key went through PreTranslateMessage,
// the focused window gets WM_CONTEXTMENU at no mouse point (-1, -1), which a child without a
// handler passes on to its parent. An edit or combo box without one shows its own menu.
bool EventBridge::ContextMenuKey(QWidget* owner, QObject* target, QKeyEvent* ke)
{
    UINT vk = VirtualKeyOf(ke);
    if (PreTranslate(owner, ke->key() == Qt::Key_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, MAKELPARAM(1, 0)))
        return true;
    AfxWndInfo* info = InfoOf(owner);
    bool ownMenu = info->kind == AfxCtl::Edit || info->kind == AfxCtl::Combo;
    if (ownMenu && !HandlesMessage(owner, WM_CONTEXTMENU)) {
        auto* w = qobject_cast<QWidget*>(target);
        QPoint at = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at), ke->modifiers());
        g_contextMenuFromKey = true;
        QCoreApplication::sendEvent(w, &menuEvent);
        g_contextMenuFromKey = false;
        return true;
    }
    Guard([&] { SendWindowMessage(owner, WM_CONTEXTMENU, (WPARAM)HandleOf(owner), MAKELPARAM(0xFFFF, 0xFFFF)); });
    return true;
}

bool EventBridge::eventFilter(QObject* obj, QEvent* ev)
{
    CurrentMessage* top = TopMessage();
    if (top && top->event == ev)
        return false;   // Default() hands the event to Qt
    QWidget* owner = OwnerOf(obj);
    if (!owner)
        return false;
    auto* info = InfoOf(owner);
    if (!info)
        return false;
    switch (ev->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        bool gained = ev->type() == QEvent::FocusIn;
        if (obj != owner && qobject_cast<QWidget*>(obj)->focusProxy() == owner)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(ev)->reason();
        if (!gained) {
            LeaveControl(owner, obj, QApplication::focusWidget(), reason);
            // Cancel's own leave has run; a control left for it may be left for good now.
            if (InfoOf(owner))
                LeaveSkippedForCancel(owner, reason);
            return false;
        }
        ForgetSkippedLeave(owner);
        Guard([&] { FocusNotify(owner, true); });
        if (InfoOf(owner))
            Dispatch(owner, obj, nullptr, WM_SETFOCUS, 0, 0);
        return false;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->key() == Qt::Key_F1) {
            HELPINFO hi = {sizeof(HELPINFO), HELPINFO_WINDOW, (int)info->id, (HANDLE)owner, 0, {0, 0}};
            Guard([&] { SendWindowMessage(owner, WM_HELP, 0, (LPARAM)&hi); });
            return true;
        }
        UserInput input(owner);
        InputStateScope state(ke->modifiers(), QApplication::mouseButtons());
        if (IsContextMenuKey(ke))
            return ContextMenuKey(owner, obj, ke);
        return KeyPress(owner, obj, ke);
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(ev);
        UINT vk = VirtualKeyOf(ke);
        InputStateScope state(ke->modifiers(), QApplication::mouseButtons());
        return vk && Dispatch(owner, obj, ev, WM_KEYUP, vk, MAKELPARAM(1, 0));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(ev);
        // Qt has moved the focus for a user's press by now; the button is not pressed, nor the
        // list's row chosen, when the control that was left took the focus back.
        if (ev->type() == QEvent::MouseButtonPress && ev->spontaneous() && PressActs(owner, obj) && !PressKeptFocus(owner))
            return true;
        QPoint pos = me->position().toPoint();
        if (obj != owner)
            pos = static_cast<QWidget*>(obj)->mapTo(owner, pos);
        if (QWidget* client = ClientSurface(owner); client != owner)
            pos = client->mapFrom(owner, pos);
        bool right = me->button() == Qt::RightButton;
        UINT msg = WM_MOUSEMOVE;
        if (ev->type() == QEvent::MouseButtonPress)
            msg = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        else if (ev->type() == QEvent::MouseButtonRelease)
            msg = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        else if (ev->type() == QEvent::MouseButtonDblClick)
            msg = right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
        WPARAM flags = MouseKeyFlags(me->buttons() | me->button(), me->modifiers());
        LPARAM lp = PointParam(pos);
        InputStateScope state(me->modifiers(), me->buttons() | me->button());
        if (PreTranslate(owner, msg, flags, lp, me->globalPosition().toPoint()))
            return true;
        UserInput input(owner);
        return Dispatch(owner, obj, ev, msg, flags, lp);
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(ev);
        WPARAM w = MAKEWPARAM((WORD)MouseKeyFlags(we->buttons(), we->modifiers()), (WORD)(short)we->angleDelta().y());
        return Dispatch(owner, obj, ev, WM_MOUSEWHEEL, w, PointParam(we->globalPosition().toPoint()));
    }
    case QEvent::ContextMenu: {
        auto* ce = static_cast<QContextMenuEvent*>(ev);
        // The keys make their own (the desktop's for the Menu key would come twice).
        if (ce->reason() == QContextMenuEvent::Keyboard && !g_contextMenuFromKey)
            return true;
        // Edits and combo boxes show their own menu unless their class handles the message; a
        // list or tree sends it itself after NM_RCLICK, as Windows orders them.
        bool ownMenu = info->kind == AfxCtl::Edit || info->kind == AfxCtl::Combo;
        if (ownMenu && !HandlesMessage(owner, WM_CONTEXTMENU))
            return false;
        bool itemView = info->kind == AfxCtl::ListView || info->kind == AfxCtl::TreeView;
        if (itemView && ce->reason() == QContextMenuEvent::Mouse)
            return true;
        LPARAM lp = ce->reason() == QContextMenuEvent::Keyboard ? MAKELPARAM(0xFFFF, 0xFFFF) : PointParam(ce->globalPos());
        Guard([&] { SendWindowMessage(owner, WM_CONTEXTMENU, (WPARAM)HandleOf(owner), lp); });
        return true;
    }
    case QEvent::ToolTip:
        return ToolTip(owner, obj, static_cast<QHelpEvent*>(ev));
    case QEvent::Paint:
        // A scroll area (list, tree, view) paints its client area in its viewport.
        if ((obj == owner) != (qobject_cast<QAbstractScrollArea*>(owner) != nullptr))
            return Dispatch(owner, obj, ev, WM_PAINT, 0, 0);
        return false;
    // The widget has its new geometry already, as a window has when WM_SIZE and WM_MOVE come.
    case QEvent::Resize:
        if (obj == owner)
            Dispatch(owner, obj, nullptr, WM_SIZE, SIZE_RESTORED, PointParam(QPoint(owner->width(), owner->height())));
        return false;
    case QEvent::Move:
        if (obj == owner)
            Dispatch(owner, obj, nullptr, WM_MOVE, 0, PointParam(owner->pos()));
        return false;
    default:
        return false;
    }
}

AfxWndInfo& Register(QWidget* widget, HWND parent, UINT id, DWORD style, DWORD exStyle, bool isControl, AfxCtl kind)
{
    auto& slot = InfoMap()[widget];
    if (!slot) {
        slot = std::make_unique<AfxWndInfo>();
        widget->installEventFilter(Bridge());
        // A window gets WM_MOUSEMOVE whenever the mouse moves over it, buttons down or not.
        widget->setMouseTracking(true);
        if (auto* view = qobject_cast<QAbstractScrollArea*>(widget)) {
            view->viewport()->setProperty("afxOwner", QVariant::fromValue<QObject*>(widget));
            view->viewport()->installEventFilter(Bridge());
            view->viewport()->setMouseTracking(true);
        }
        QObject::connect(widget, &QObject::destroyed, [widget] {
            auto& map = InfoMap();
            auto it = map.find(widget);
            if (it == map.end())
                return;
            std::unique_ptr<AfxWndInfo> info = std::move(it->second);
            map.erase(it);
            KillWindowTimers(HandleOf(widget));
            if (info->pPermanent) {
                CWnd* wnd = info->pPermanent;
                wnd->m_hWnd = nullptr;
                wnd->PostNcDestroy();
            }
        });
    }
    slot->widget = widget;
    slot->hwndParent = parent;
    slot->id = id;
    slot->style = style;
    slot->exStyle = exStyle;
    slot->isControl = isControl;
    slot->kind = kind;
    return *slot;
}

// ---- notification suppression and user input scopes

ProgramChange::ProgramChange(const QWidget* widget) : m_info(InfoOf(widget))
{
    if (m_info)
        ++m_info->suppress;
}

ProgramChange::~ProgramChange()
{
    if (m_info)
        --m_info->suppress;
}

bool IsProgramChange(const QWidget* widget)
{
    AfxWndInfo* info = InfoOf(widget);
    return info && info->suppress > 0;
}

UserInput::UserInput(QWidget* widget) : m_widget(widget)
{
    if (AfxWndInfo* info = InfoOf(widget))
        ++info->inputDepth;
}

UserInput::~UserInput()
{
    AfxWndInfo* info = InfoOf(m_widget.data());
    if (!info)
        return;
    --info->inputDepth;
    // Lets the control send what changed during the input (list selection changes); the control
    // compares with what it last reported, so an inner scope that already sent leaves nothing.
    QWidget* w = m_widget.data();
    Guard([&] { SendWindowMessage(w, WM_KICKIDLE, 1, 0); });
}

bool InUserInput(const QWidget* widget)
{
    AfxWndInfo* info = InfoOf(widget);
    return info && info->inputDepth > 0;
}

// ---- sending

HWND NotifyTarget(const AfxWndInfo* info)
{
    if (!info || info->kind == AfxCtl::Custom)
        return nullptr;
    return info->isControl ? info->hwndParent : info->hwndOwner;
}

LRESULT SendWindowMessage(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(HandleOf(widget));
    return wnd ? wnd->SendMessage(message, wParam, lParam) : 0;
}

LRESULT SendCommandNotify(QWidget* control, UINT code)
{
    AfxWndInfo* info = InfoOf(control);
    HWND target = info && info->hwndParent ? info->hwndParent : NotifyTarget(info);
    if (!target)
        return 0;
    CWnd* parent = CWnd::FromHandle(target);
    if (!parent)
        return 0;
    return parent->SendMessage(WM_COMMAND, MAKEWPARAM(info->id, code), (LPARAM)control);
}

LRESULT SendNotify(QWidget* control, NMHDR* hdr, UINT code)
{
    AfxWndInfo* info = InfoOf(control);
    HWND target = info && info->hwndParent ? info->hwndParent : NotifyTarget(info);
    if (!target)
        return 0;
    hdr->hwndFrom = HandleOf(control);
    hdr->idFrom = info->id;
    hdr->code = code;
    CWnd* parent = CWnd::FromHandle(target);
    if (!parent)
        return 0;
    return parent->SendMessage(WM_NOTIFY, (WPARAM)info->id, (LPARAM)hdr);
}

// ---- the Qt boundary

void Guard(const std::function<void()>& body)
{
    try {
        body();
    } catch (CException* e) {
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
    } catch (const std::exception& e) {
        AfxMessageBox(e.what(), MB_ICONEXCLAMATION);
    } catch (...) {
        if (!g_pendingException)
            g_pendingException = std::current_exception();
    }
}

void RethrowPendingException()
{
    if (g_pendingException) {
        std::exception_ptr e = g_pendingException;
        g_pendingException = nullptr;
        std::rethrow_exception(e);
    }
}

// ---- leave checks

}   // namespace afxgui

using namespace afxgui;

BOOL AfxLeaveCheckDue(const CWnd* pControl)
{
    const QWidget* control = pControl ? pControl->GetWidget() : nullptr;
    if (!control)
        return FALSE;
    const QWidget* top = control->window();
    const auto& leaves = FocusLeaves();
    auto leave = std::find_if(leaves.rbegin(), leaves.rend(), [control](const FocusLeave& l) { return l.control == control; });
    if (leave == leaves.rend())
        return !IsBusy(top);
    if (leave->windowBusy)
        return FALSE;
    const QWidget* next = leave->next;
    // Its own pop-up menu leaves the focus where it was.
    if (leave->reason == Qt::PopupFocusReason || next == control || (next && control->isAncestorOf(next)))
        return FALSE;
    if (!next || next->window() != top) {
        // Another window has the focus for a while (a message box, a dialog, another program),
        // unless this one is closing: then its controls are checked when it closes with OK.
        CWnd* window = CWnd::FromHandlePermanent(HandleOf(top));
        return WindowEnded(top) && window->m_nModalResult != IDCANCEL;
    }
    // On its way to Cancel the field is about to be thrown away; should the focus go on from
    // Cancel to another control, the field is left then.
    AfxWndInfo* info = InfoOf(next);
    if (!(info && info->id == IDCANCEL && qobject_cast<const QAbstractButton*>(next)))
        return TRUE;
    if (AfxWndInfo* topInfo = InfoOf(top))
        topInfo->leftForCancel = const_cast<QWidget*>(control);
    return FALSE;
}

AfxLeaveCheckScope::AfxLeaveCheckScope(const CWnd* pWnd)
{
    QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
    m_hTop = widget ? HandleOf(widget->window()) : nullptr;
    if (!m_hTop)
        return;
    MarkBusy(WidgetOf(m_hTop));
    // The window checks or throws away what its controls hold itself now.
    if (AfxWndInfo* topInfo = InfoOf(m_hTop))
        topInfo->leftForCancel = nullptr;
}

AfxLeaveCheckScope::~AfxLeaveCheckScope()
{
    if (m_hTop)
        UnmarkBusy(WidgetOf(m_hTop));
}

namespace afxgui {

ButtonCommandLeave::ButtonCommandLeave(CWnd* window, UINT buttonId)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    CWnd* button = widget ? window->GetDlgItem((int)buttonId) : nullptr;
    QWidget* b = button ? button->GetWidget() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (!b || !focus || focus == b || b->window() != widget->window() || focus->window() != b->window())
        return;
    // A button the press of a click would not focus leaves the control where it is, as the
    // window's own leave (inside its scope) has always done.
    if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::ClickFocus) || IsBusy(b->window()))
        return;
    m_left = focus;
    m_button = b;
    b->setFocus(Qt::OtherFocusReason);
    // A message box of a check may still be giving the activation back: the window's own focus
    // tells where the focus is.
    m_refused = b->window()->focusWidget() != b;
}

ButtonCommandLeave::~ButtonCommandLeave()
{
    if (m_refused || !m_left || !m_button)
        return;
    QWidget* top = m_button->window();
    if (!top->isVisible() || WindowEnded(top) || m_left->window() != top || !m_left->isVisible() || !m_left->isEnabled())
        return;
    if (top->focusWidget() == m_button || !m_button->isEnabled())
        m_left->setFocus(Qt::OtherFocusReason);
}

// ---- current message

CurrentMessage* TopMessage()
{
    auto& stack = MessageStack();
    return stack.empty() ? nullptr : stack.back();
}

void PushMessage(CurrentMessage* msg) { MessageStack().push_back(msg); }
void PopMessage() { MessageStack().pop_back(); }

void RunQtDefault(CurrentMessage* msg)
{
    if (msg->defaultDone)
        return;
    msg->defaultDone = true;
    if (msg->event && msg->target)
        QCoreApplication::sendEvent(msg->target, msg->event);
}

// ---- posted messages

namespace {
struct PostedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::deque<PostedMessage>& PostedQueue()
{
    static std::deque<PostedMessage> queue;
    return queue;
}
bool g_pumpScheduled = false;
}   // namespace

void PostToQueue(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    PostedQueue().push_back({hWnd, message, wParam, lParam});
    if (!g_pumpScheduled && QCoreApplication::instance()) {
        g_pumpScheduled = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            g_pumpScheduled = false;
            AfxPumpPostedMessages();
        });
    }
}

// ---- timers

namespace {
struct WindowTimer {
    HWND hwnd;
    UINT_PTR id;
    UINT interval;
    DWORD due;            // on the fake clock
    QTimer* timer;        // on the real clock
};
std::vector<WindowTimer>& Timers()
{
    static std::vector<WindowTimer> timers;
    return timers;
}
void FireTimer(HWND hwnd, UINT_PTR id)
{
    if (InfoOf(hwnd))
        Guard([&] { SendWindowMessage(WidgetOf(hwnd), WM_TIMER, id, 0); });
}
}   // namespace

void KillWindowTimers(HWND hWnd)
{
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->hwnd == hWnd) {
            delete it->timer;
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
}

static void StartTimer(HWND hWnd, UINT_PTR id, UINT interval)
{
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hWnd && it->id == id) {
            delete it->timer;
            timers.erase(it);
            break;
        }
    }
    WindowTimer t = {hWnd, id, interval ? interval : 1, AfxClockTicks() + (interval ? interval : 1), nullptr};
    if (!AfxClockIsFake()) {
        t.timer = new QTimer;
        t.timer->setInterval((int)t.interval);
        QObject::connect(t.timer, &QTimer::timeout, [hWnd, id] { FireTimer(hWnd, id); });
        t.timer->start();
    }
    timers.push_back(t);
}

static bool StopTimer(HWND hWnd, UINT_PTR id)
{
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hWnd && it->id == id) {
            delete it->timer;
            timers.erase(it);
            return true;
        }
    }
    return false;
}

int FireDueTimers()
{
    int fired = 0;
    for (;;) {
        DWORD now = AfxClockTicks();
        const WindowTimer* next = nullptr;
        for (const WindowTimer& t : Timers()) {
            if (!t.timer && (int)(now - t.due) >= 0 && (!next || (int)(t.due - next->due) < 0))
                next = &t;
        }
        if (!next)
            return fired;
        HWND hwnd = next->hwnd;
        UINT_PTR id = next->id;
        const_cast<WindowTimer*>(next)->due += next->interval;
        FireTimer(hwnd, id);
        ++fired;
    }
}

bool NextFakeTimerDue(DWORD* due)
{
    bool found = false;
    DWORD now = AfxClockTicks();
    for (const WindowTimer& t : Timers()) {
        if (t.timer)
            continue;
        if (!found || (int)((t.due - now) - (*due - now)) < 0)
            *due = t.due;
        found = true;
    }
    return found;
}

QSize DialogUnitsToPixels(const QWidget* reference, int cx, int cy)
{
    QFontMetrics fm(reference ? reference->font() : QApplication::font());
    int avg = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    return QSize(cx * avg / 4, cy * fm.height() / 8);
}

}   // namespace afxgui

using namespace afxgui;

void AfxPumpPostedMessages()
{
    auto& queue = PostedQueue();
    // Messages posted while these are handled wait for the next round, as in a message loop.
    size_t count = queue.size();
    while (count-- > 0 && !queue.empty()) {
        PostedMessage m = queue.front();
        queue.pop_front();
        if (m.hwnd && !InfoOf(m.hwnd))
            continue;   // the window is gone
        Guard([&] {
            if (CWnd* wnd = CWnd::FromHandle(m.hwnd))
                wnd->SendMessage(m.message, m.wParam, m.lParam);
        });
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*)(HWND, UINT, UINT_PTR, DWORD))
{
    if (!m_hWnd)
        return 0;
    StartTimer(m_hWnd, nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return m_hWnd && StopTimer(m_hWnd, nIDEvent); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return FALSE;
    PostToQueue(m_hWnd, message, wParam, lParam);
    return TRUE;
}
