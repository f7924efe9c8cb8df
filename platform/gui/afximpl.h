// Inside the window layer: the per-window state kept with each widget, the bridge from Qt events
// and signals to messages, and the helpers that send notifications. Not for program code.
#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "gui/afxrestable.h"
#include "gui/afxwnd.h"

class QEvent;
class QUrl;

// What Windows keeps per window and the class library per CWnd.
struct AfxWndInfo {
    QPointer<QWidget> widget;
    CWnd* pPermanent = nullptr;           // the attached object (member control, dialog ...)
    std::unique_ptr<CWnd> pWrapper;       // what FromHandle hands out while none is attached
    HWND hwndParent = nullptr;            // the Windows parent (a dialog for its controls)
    HWND hwndOwner = nullptr;
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool isControl = false;
    AfxCtl kind = AfxCtl::Custom;
    CString text;                         // raw text of statics, buttons and group boxes
    CFont* pFont = nullptr;
    int suppress = 0;                     // >0 while the layer changes the widget for the program
    int inputDepth = 0;                   // >0 while a user's input event is being processed
    bool toolTips = false;                // EnableToolTips: the window answers OnToolHitTest
    QPointer<QWidget> leftForCancel;      // a top window's control whose leave check the focus
                                          // going to its Cancel button skipped
};

namespace afxgui {

AfxWndInfo* InfoOf(const QWidget* widget);
AfxWndInfo* InfoOf(HWND hWnd);
inline QWidget* WidgetOf(HWND hWnd) { return reinterpret_cast<QWidget*>(hWnd); }
inline HWND HandleOf(const QWidget* widget) { return reinterpret_cast<HWND>(const_cast<QWidget*>(widget)); }
// Registers a widget as a window: it gets an info record and the event bridge.
AfxWndInfo& Register(QWidget* widget, HWND parent, UINT id, DWORD style, DWORD exStyle, bool isControl, AfxCtl kind);
// A wrapper object of the class that fits the control kind (CEdit for an edit ...).
CWnd* NewWrapperFor(AfxCtl kind, QWidget* widget);

// Suppresses the notifications of a widget while the program changes it.
class ProgramChange {
public:
    explicit ProgramChange(const QWidget* widget);
    ~ProgramChange();
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    AfxWndInfo* m_info;
};
bool IsProgramChange(const QWidget* widget);

// Marks a user's input on a widget (notifications that Qt splits over several signals are
// collected and sent once when it ends).
class UserInput {
public:
    explicit UserInput(QWidget* widget);
    ~UserInput();
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

private:
    QPointer<QWidget> m_widget;
};
bool InUserInput(const QWidget* widget);
// The modifier keys and mouse buttons of the keyboard or mouse event being handled (what
// GetKeyState reports, as Windows reports the state of the message being processed); false
// outside such an event.
bool CurrentInputState(Qt::KeyboardModifiers* modifiers, Qt::MouseButtons* buttons);

// The active window and its focus as a modal dialog or sheet opens; Restore makes them active
// again once it has gone, as Windows gives the activation back to the owner.
class ModalActivation {
public:
    ModalActivation();
    void Restore() const;

private:
    QPointer<QWidget> m_active;
    QPointer<QWidget> m_focus;
};

// The window a control notifies: a child control its parent, a pop-up control (a drop-down
// tree) its owner, which Windows takes for the parent of a pop-up. Null for other windows.
HWND NotifyTarget(const AfxWndInfo* info);
// The control's notifications to its parent, as Windows sends them (with reflection). Callers
// that react to Qt signals check IsProgramChange first.
LRESULT SendCommandNotify(QWidget* control, UINT code);
LRESULT SendNotify(QWidget* control, NMHDR* hdr, UINT code);
LRESULT SendWindowMessage(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam);

// Runs code that Qt called (a signal, an event filter): no exception may cross back into Qt.
void Guard(const std::function<void()>& body);
// An exception of an unknown type that was stopped at the Qt boundary; the test driver rethrows it.
void RethrowPendingException();

// Text helpers: Windows "&" mnemonics on Qt widgets, and the window text of any widget.
QString ToQt(const CString& text);
CString FromQt(const QString& text);
QString StripMnemonics(const QString& text);
CString GetWidgetText(const QWidget* widget);
void SetWidgetText(QWidget* widget, const CString& text);
// Windows shows a text as it is written; Qt reads some texts as markup (a rich-text tool tip, the
// modified mark "[*]" of a window title). These hand Qt a form it shows as written: a tip that Qt
// would take for rich text goes as escaped rich text that keeps its blanks and line breaks (any
// other tip as it is), and a title's "[*]" is doubled, as Qt writes it literally.
QString PlainToolTip(const QString& text);
void ShowToolTip(const QPoint& globalPos, const CString& text, QWidget* widget);
void SetWindowTitle(QWidget* window, const QString& title);
// The title as the program gave it.
QString WindowTitleOf(const QWidget* window);

// A family name without the " [foundry]" Qt adds where two foundries make one family.
QString FamilyWithoutFoundry(const QString& family);

// Creates the widget of a control kind (resource tables and CWnd::Create share it).
QWidget* CreateControl(AfxCtl kind, DWORD style, const char* text, const char* className, QWidget* parent);
AfxCtl KindFromClassName(LPCTSTR className, DWORD style);

// Creates, registers and lays out the controls of a dialog resource inside its window. The
// window keeps the table under this property (a pointer); each control its index in the table
// under "afxOrder".
void BuildDialogControls(const AfxDlgResource& res, QWidget* dialog);
inline constexpr char kDialogResourceProperty[] = "afxDialogResource";
// The object name of the layout that holds a dialog's body (all but its button column and band).
inline constexpr char kDialogBodyLayout[] = "afxBody";

// The message being handled. For one that came from a Qt event, Default() hands the event back
// to Qt; for a sent one it runs DefWindowProc.
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    QObject* target;
    QEvent* event;
    bool defaultDone;
};
CurrentMessage* TopMessage();
void PushMessage(CurrentMessage* msg);
void PopMessage();
// Gives the event to Qt's own handling (from Default()).
void RunQtDefault(CurrentMessage* msg);

// Timers of the windows (real QTimers, or due times on the injectable clock while it is fake).
void KillWindowTimers(HWND hWnd);
// Fires the timers that are due on the fake clock (in due order); returns how many fired.
int FireDueTimers();
// The earliest due time of the timers on the fake clock; false when there is none.
bool NextFakeTimerDue(DWORD* due);

// Posted messages.
void PostToQueue(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Files dropped on a window: WM_DROPFILES with the local files among the URLs; false when there
// is none.
bool DropUrls(QWidget* window, const QList<QUrl>& urls, QPoint at);

// The widget that is a window's client area: the viewport of a window with window scroll bars
// (ScrollWindow), else the widget itself.
QWidget* ClientSurface(QWidget* widget);

// Whether a button the mouse pressed still holds the focus the press gave it. A control that was
// left may take the focus back (a field refusing what it holds); then, as on Windows, the press
// does not become a click.
bool PressKeptFocus(const QWidget* button);

// A window's OK or Apply chosen while the keyboard focus is in another of its controls (Enter in
// a field, the button's mnemonic, a command sent by the program) leaves that control for the
// button first, as a click's press would: its kill-focus handlers and its leave check run as a
// leave to the button. Refused() tells that a check took the focus back; the command does not
// run then. When the command leaves the window open with the focus still on the button (or on
// none, as a button disabled by its own command loses it), the focus goes back to the control:
// a refusal that placed no focus leaves the user where he was.
class ButtonCommandLeave {
public:
    ButtonCommandLeave(CWnd* window, UINT buttonId);
    ~ButtonCommandLeave();
    ButtonCommandLeave(const ButtonCommandLeave&) = delete;
    ButtonCommandLeave& operator=(const ButtonCommandLeave&) = delete;
    bool Refused() const { return m_refused; }

private:
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_button;
    bool m_refused = false;
};

// The layer's own message box: a Qt box run modally, which takes the activation and the focus
// from the window below it while it is up (the test driver shows it for a script that asks so).
int ShowQtMessageBox(const char* text, const char* caption, UINT type, UINT helpId);
// The top-level window a box without an owner of its own belongs to (CWnd::GetSafeOwner).
QWidget* SafeOwnerWidget();

// Dialog units of the dialog font (4 horizontal units per average character, 8 per line).
QSize DialogUnitsToPixels(const QWidget* reference, int cx, int cy);

}   // namespace afxgui
