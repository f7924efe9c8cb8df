// CFrameWnd, CMDIFrameWnd and CMDIChildWnd: creation from a resource id, the menu bar and
// accelerators, command routing and the disabled-command check, control bars, titles, status
// prompts, closing with the save prompts, and dropped files.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "gui/afxapp.h"
#include "gui/afxhooks.h"
#include "gui/afximpl.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// The paths of one drop; an HDROP points at it while WM_DROPFILES is handled.
struct DroppedFiles {
    std::vector<CString> paths;
    POINT point;
};

// Closing a frame from its title bar is the system command SC_CLOSE, as on Windows.
void SendSystemClose(QWidget* frame, QCloseEvent* e)
{
    // The Qt close is refused so the window stays open; whether it really closes is decided by the
    // WM_SYSCOMMAND handling, which can end in OnClose and its save prompts.
    e->ignore();
    Guard([&] { SendWindowMessage(frame, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

// The top-level widget of every CFrameWnd (CreateWidget returns it); it keeps the window within
// the work area of its screen.
class FrameWidget : public QMainWindow {
public:
    // The frame takes its least size from its parts itself (UpdateLeastSize), so that none of them
    // makes it grow past its work area.
    FrameWidget() { layout()->setSizeConstraint(QLayout::SetNoConstraint); }
    // Never larger than the work area of its screen, and inside it as it shows.
    void setVisible(bool visible) override
    {
        // Only the change from hidden to shown fits the window, so a repeated setVisible(true)
        // does not move a window the user has placed.
        if (visible && !isVisible()) {
            UpdateLeastSize();
            KeepInWorkArea();
        }
        // The base call comes after the fitting, so the window first appears at its fitted size.
        QMainWindow::setVisible(visible);
    }
    // The least size the program gives the frame (WM_GETMINMAXINFO).
    void SetProgramLeastSize(const QSize& least)
    {
        // The stored size is merged with the layout's minimum at once, so a change made after the
        // window is shown still takes effect.
        m_programLeast = least;
        UpdateLeastSize();
    }

protected:
    bool event(QEvent* e) override
    {
        // The base handles the event first, so on a LayoutRequest the layout has already taken in
        // the new sizes before totalMinimumSize is read below.
        const bool done = QMainWindow::event(e);
        // The layout has taken in what a part now asks for (a longer text, a bar shown).
        if (e->type() == QEvent::LayoutRequest)
            UpdateLeastSize();
        return done;
    }
    // Its frame is known once it is made.
    void showEvent(QShowEvent* e) override
    {
        // Before the first show, the decorations of the frame are only guessed; once shown,
        // fitting again corrects the place chosen in setVisible.
        QMainWindow::showEvent(e);
        KeepInWorkArea();
    }
    void closeEvent(QCloseEvent* e) override { SendSystemClose(this, e); }
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        // The drag is accepted as soon as one URL is a local file; otherwise it stays unaccepted
        // and no drop follows.
        for (const QUrl& url : e->mimeData()->urls()) {
            if (url.isLocalFile()) {
                e->acceptProposedAction();
                return;
            }
        }
    }
    void dropEvent(QDropEvent* e) override
    {
        // DropUrls is true only when at least one local path was sent as WM_DROPFILES, so a drop
        // of only remote URLs is not accepted.
        if (DropUrls(this, e->mimeData()->urls(), e->position().toPoint()))
            e->acceptProposedAction();
    }

private:
    // A frame of its own shows where its place lies (a stored place on any screen), inside that
    // screen's work area; one that another window owns shows on its owner's screen.
    void KeepInWorkArea()
    {
        // An owned window, or one that is maximized, full-screen or minimized, is left to
        // FitToWorkArea; only a free, normal window is moved to its fitted place.
        if (parentWidget() || isMaximized() || isFullScreen() || isMinimized()) {
            FitToWorkArea(this, false);
            return;
        }
        const QRect frame = frameGeometry();
        const QRect place = FittedToDesktop(this, frame);
        if (place == frame)
            return;
        // resize takes the size without decorations while the place includes them, so the extra is
        // taken off and clamped at zero: a place of 800x600 with an extra of 16x39 resizes to
        // 784x561.
        const QSize extra = WindowFrameExtra(this);
        if (place.size() != frame.size())
            resize((place.size() - extra).expandedTo(QSize(0, 0)));
        move(place.topLeft());
    }
    // What its parts ask for and the program's own least size, no more than its work area holds.
    // A frame the least size makes larger moves to stay inside its work area.
    void UpdateLeastSize()
    {
        // The room is the work area nearest the frame minus its decorations, never negative: a
        // 1920x1040 work area with an extra of 16x39 leaves 1904x1001.
        const QSize room = (WorkAreaNearest(frameGeometry()).size() - WindowFrameExtra(this)).expandedTo(QSize(0, 0));
        // The larger of the layout's and the program's minimum, cut to the room: layout 300x200
        // and program 640x480 give 640x480; a program minimum of 2500x1200 gives 1904x1001.
        const QSize least = layout()->totalMinimumSize().expandedTo(m_programLeast).boundedTo(room);
        // A LayoutRequest that leaves the least size unchanged does nothing, so the window is not
        // moved on each relayout.
        if (least == minimumSize())
            return;
        const QSize before = size();
        setMinimumSize(least);
        // Only a visible window that setMinimumSize actually grew is fitted again; a hidden one is
        // fitted when it shows.
        if (isVisible() && size() != before)
            KeepInWorkArea();
    }

    // Set from ptMinTrackSize of WM_GETMINMAXINFO; the default QSize is -1 by -1, so expandedTo
    // keeps the layout's minimum until the program gives one.
    QSize m_programLeast;
};

// The QMdiSubWindow of an MDI child frame; its title-bar close goes through SC_CLOSE like a main
// frame's.
class ChildFrameWidget : public QMdiSubWindow {
public:
    ChildFrameWidget() = default;

protected:
    void closeEvent(QCloseEvent* e) override { SendSystemClose(this, e); }
};

// Windows' virtual key of an accelerator as a Qt key.
int QtKeyOfAcceleratorKey(WORD vk)
{
    // For letters and digits the virtual key equals the upper-case ASCII code, and the Qt key has
    // that same value.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    // F1 to F24 run in order in both sets: VK_F1 + 4 gives Qt::Key_F1 + 4, which is Key_F5.
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case 0x6B: return Qt::Key_Plus;    // VK_ADD
    case 0x6D: return Qt::Key_Minus;   // VK_SUBTRACT
    // An unmapped key gives 0; KeySequenceOf then returns an empty sequence, and SetAccelerators
    // skips that entry.
    default: return 0;
    }
}

// Turns one accelerator entry into a Qt shortcut: a virtual key through the table above, a control
// character as Ctrl plus its letter, any other code as its upper-case character, plus the Shift,
// Ctrl and Alt flags.
QKeySequence KeySequenceOf(const AfxAccel& accel)
{
    Qt::KeyboardModifiers mods;
    int key = 0;
    if (accel.fVirt & FVIRTKEY) {
        key = QtKeyOfAcceleratorKey(accel.key);
    } else if (accel.key > 0 && accel.key < 0x20) {
        // Control characters 1 to 26 stand for Ctrl+A to Ctrl+Z: 0x0E gives Key_A + 13, which is
        // Key_N, with Ctrl.
        key = Qt::Key_A + (accel.key - 1);   // "^N": a control character
        mods |= Qt::ControlModifier;
    } else {
        // The character is upper-cased because Qt's letter keys carry upper-case codes, so 'n' and
        // 'N' name the same key.
        key = QChar((char16_t)accel.key).toUpper().unicode();
    }
    if (!key)
        return QKeySequence();
    if (accel.fVirt & FSHIFT)
        mods |= Qt::ShiftModifier;
    if (accel.fVirt & FCONTROL)
        mods |= Qt::ControlModifier;
    if (accel.fVirt & FALT)
        mods |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

// The frame window's own item of a string resource: the text up to the first "\n".
CString FrameTitleOf(UINT nIDResource)
{
    // The rest of the string after the first newline holds the template's document fields, which
    // the frame's title does not use; text without a newline is used whole.
    CString text;
    text.LoadString(nIDResource);
    int nl = text.Find('\n');
    return nl < 0 ? text : text.Left(nl);
}

// Null when the handle is not that of a QMdiArea, for instance when the frame has no MDI client
// yet.
QMdiArea* MdiAreaOf(HWND hWndMDIClient) { return qobject_cast<QMdiArea*>(WidgetOf(hWndMDIClient)); }

}   // namespace

// ---- dropped files

namespace afxgui {

// Collects the local paths of a drop and sends WM_DROPFILES synchronously with the address of a
// stack object as the HDROP, so that handle is valid only during the send; this is why DragFinish
// has nothing to free.
bool DropUrls(QWidget* window, const QList<QUrl>& urls, QPoint at)
{
    DroppedFiles files;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            files.paths.push_back(FromQt(url.toLocalFile()));
    files.point = {at.x(), at.y()};
    if (files.paths.empty())
        return false;
    Guard([&] { SendWindowMessage(window, WM_DROPFILES, (WPARAM)&files, 0); });
    return true;
}

}   // namespace afxgui

// Answers like the Windows call: index 0xFFFFFFFF gives the count; a null buffer or zero size
// gives the path's length without its terminator; otherwise up to cch - 1 characters are copied
// and terminated. A 10-character path with cch 5 copies 4 and returns 4.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch)
{
    auto* files = static_cast<DroppedFiles*>(hDrop);
    if (!files)
        return 0;
    if (iFile == 0xFFFFFFFF)
        return (UINT)files->paths.size();
    // An index past the end gives 0, as for an empty path.
    if (iFile >= files->paths.size())
        return 0;
    const CString& path = files->paths[iFile];
    if (!lpszFile || cch == 0)
        return (UINT)path.GetLength();
    UINT n = std::min((UINT)path.GetLength(), cch - 1);
    std::memcpy(lpszFile, path.GetString(), n);
    lpszFile[n] = 0;
    return n;
}

// The point is the drop position that DropUrls took from the event, in the window's own
// coordinates.
BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt)
{
    auto* files = static_cast<DroppedFiles*>(hDrop);
    if (!files || !lppt)
        return FALSE;
    *lppt = files->point;
    return TRUE;
}

// The drop's list belongs to the drop event.
void DragFinish(HDROP) {}

// ---- CWnd's frame-related members

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at this window's parent, so a frame gets its outer frame; parents that are
    // not CFrameWnd objects, such as the MDI client, are passed over, and null comes back when no
    // frame encloses the window.
    for (AfxWndInfo* info = InfoOf(m_hWnd); info && info->hwndParent; info = InfoOf(info->hwndParent)) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(info->hwndParent)))
            return frame;
    }
    return nullptr;
}

CMenu* CWnd::GetMenu() const
{
    // Only frames have a menu; the CMenu wraps the handle now on the bar.
    auto* frame = dynamic_cast<const CFrameWnd*>(this);
    return frame ? CMenu::FromHandle(frame->GetMenuBar()) : nullptr;
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    auto* frame = dynamic_cast<CFrameWnd*>(this);
    if (!frame)
        return FALSE;
    // A null pMenu leaves the bar empty.
    frame->SetMenuBar(pMenu ? pMenu->m_hMenu : nullptr);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    // The bar is rebuilt from the menu already shown, so items changed in that menu appear.
    if (auto* frame = dynamic_cast<CFrameWnd*>(this))
        frame->SetMenuBar(frame->GetMenuBar());
}

// ---- CFrameWnd

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame stop pointing at it as their dock site.
    for (CControlBar* bar : m_controlBars)
        bar->m_pDockSite = nullptr;
}

QWidget* CFrameWnd::CreateWidget(LPCTSTR, DWORD, DWORD, QWidget*) { return new FrameWidget; }

// Three quarters of the primary screen's available area, with an eighth left on each side:
// 1920x1040 at the origin gives 1440x780 at (240, 130).
CRect CFrameWnd::DefaultRect(CWnd*) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int width = area.width() * 3 / 4, height = area.height() * 3 / 4;
    int left = area.left() + area.width() / 8, top = area.top() + area.height() / 8;
    return CRect(left, top, left + width, top + height);
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    // Kept as the frame's own part of the title that UpdateFrameTitleForDocument combines with the
    // document name.
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    if (lpszMenuName) {
        m_pOwnMenu = std::make_unique<CMenu>();
        // The frame owns the loaded menu; when loading fails there is no default menu and the bar
        // stays empty.
        if (m_pOwnMenu->LoadMenu(lpszMenuName))
            m_hMenuDefault = m_pOwnMenu->m_hMenu;
        else
            m_pOwnMenu.reset();
    }
    // rectDefault carries CW_USEDEFAULT in its left edge, and that picks DefaultRect.
    CRect r = rect.left == CW_USEDEFAULT ? DefaultRect(pParentWnd) : CRect(rect);
    if (!CreateEx(dwExStyle, lpszClassName, m_strTitle, dwStyle, r, pParentWnd, 0, pContext))
        return FALSE;
    // It runs after CreateEx because it needs the widget and sends WM_GETMINMAXINFO to the window.
    ApplyMinMaxInfo();
    return TRUE;
}

// One resource id gives the frame its title (first field of the string), menu, accelerators and
// icon; m_nIDHelp keeps that id.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    if (!Create(nullptr, FrameTitleOf(nIDResource), dwDefaultStyle, rectDefault, pParentWnd,
                MAKEINTRESOURCE(nIDResource), 0, pContext))
        return FALSE;
    SetAccelerators(AfxLoadAccelerators(nIDResource));
    if (AfxHasImage(nIDResource))
        GetWidget()->setWindowIcon(QIcon(AfxLoadImage(nIDResource)));
    // Once created, the frame adds the active document's name to its title, if it has the
    // FWS_ADDTOTITLE style.
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The client, a view or the MDI area, is made before the menu bar; returning -1 ends the
    // window's creation.
    if (!OnCreateClient(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams)))
        return -1;
    if (m_hMenuDefault)
        SetMenuBar(m_hMenuDefault);
    // The status bar comes after the frame's own creation: the idle prompt waits for it.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Without a view class there is no view to make, and creation still succeeds.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext && pContext->m_pNewViewClass ? pContext->m_pNewViewClass->CreateObject() : nullptr;
    auto* view = dynamic_cast<CView*>(object);
    // An object whose class is not a CView is deleted, and no view results.
    if (!view) {
        delete object;
        return nullptr;
    }
    // A view that fails to be created deletes itself (PostNcDestroy).
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    // The view fills the frame: the central widget here, or the subwindow's widget through the MDI
    // child's override.
    SetClientWidget(view->GetWidget());
    return view;
}

void CFrameWnd::SetClientWidget(QWidget* widget)
{
    if (auto* main = qobject_cast<QMainWindow*>(GetWidget()))
        main->setCentralWidget(widget);
}

// Asks the program for limits through WM_GETMINMAXINFO, passing the screen size as the maximized
// size and no track limits; a negative ptMinTrackSize counts as 0 and ptMaxTrackSize is clamped to
// 0..QWIDGETSIZE_MAX. A FrameWidget bounds the least size by its work area, while another widget,
// such as an MDI subwindow, takes it as given.
void CFrameWnd::ApplyMinMaxInfo()
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize full = screen ? screen->size() : QSize(1024, 768);
    MINMAXINFO mmi = {{0, 0}, {full.width(), full.height()}, {0, 0}, {0, 0}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}};
    SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    const QSize least(std::max<LONG>(0, mmi.ptMinTrackSize.x), std::max<LONG>(0, mmi.ptMinTrackSize.y));
    if (auto* frame = dynamic_cast<FrameWidget*>(w))
        frame->SetProgramLeastSize(least);
    else
        w->setMinimumSize(least);
    w->setMaximumSize(std::clamp<LONG>(mmi.ptMaxTrackSize.x, 0, QWIDGETSIZE_MAX),
                      std::clamp<LONG>(mmi.ptMaxTrackSize.y, 0, QWIDGETSIZE_MAX));
}

void CFrameWnd::DestroyChildWindows()
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    // QPointers, so a widget deleted along with an earlier child reads as null and is skipped.
    QList<QPointer<QWidget>> children;
    for (QWidget* c : w->findChildren<QWidget*>())
        children.append(c);
    // Child frames first: each takes its own views with it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QPointer<QWidget>& c : children) {
            AfxWndInfo* info = c ? InfoOf(c.data()) : nullptr;
            CWnd* child = info ? info->pPermanent : nullptr;
            // Only child frames and views are destroyed here; other child widgets are left to the
            // window's own destruction.
            if (pass == 0 && dynamic_cast<CMDIChildWnd*>(child))
                child->DestroyWindow();
            else if (pass == 1 && dynamic_cast<CView*>(child))
                child->DestroyWindow();
        }
    }
}

BOOL CFrameWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // Children go first, while this frame still exists to receive their notifications.
    DestroyChildWindows();
    // Without its main window the application's run ends.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
    // Nothing of this object may be used after the base call returns.
    return CWnd::DestroyWindow();   // may delete this (PostNcDestroy)
}

// Frames are made with new and go with their window.
void CFrameWnd::PostNcDestroy() { delete this; }

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

// The same view again changes nothing; with bNotify FALSE the new view is only recorded. Otherwise
// the old view hears of its deactivation before the new one hears of its activation.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (old == pViewNew)
        return;
    m_pViewActive = pViewNew;
    if (!bNotify)
        return;
    if (old)
        old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

// Collects the document's views whose parent frame is this one; if no view is active, the first
// becomes active silently. With bMakeVisible, each view gets OnInitialUpdate before the frame
// shows, and then the active view is told of its activation, with itself as both views.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* first = nullptr;
    std::vector<CView*> views;
    if (pDoc) {
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
            CView* view = pDoc->GetNextView(pos);
            if (view->GetParentFrame() == this)
                views.push_back(view);
        }
    }
    if (!views.empty())
        first = views.front();
    if (!m_pViewActive && first)
        SetActiveView(first, FALSE);
    if (bMakeVisible) {
        for (CView* view : views)
            view->OnInitialUpdate();
        ActivateFrame();
        if (m_pViewActive)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    w->raise();
    // Only a top-level window takes activation this way; an MDI child is activated through its MDI
    // frame instead (CMDIChildWnd::ActivateFrame).
    if (w->isWindow())
        w->activateWindow();
}

// ---- title

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = GetActiveDocument();
    // Without a document, or with bAddToTitle FALSE, the frame's own title stands alone.
    UpdateFrameTitleForDocument(bAddToTitle && doc ? doc->GetTitle().GetString() : nullptr);
}

// With frame title "App" and document "Sales" the title becomes "App - Sales", or "Sales - App"
// under FWS_PREFIXTITLE; a null or empty name leaves "App". The window text is set only when it
// differs.
void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString title = m_strTitle;
    if (lpszDocName && *lpszDocName) {
        if (GetStyle() & FWS_PREFIXTITLE)
            title = CString(lpszDocName) + " - " + m_strTitle;
        else
            title = m_strTitle + " - " + lpszDocName;
    }
    CString current;
    GetWindowText(current);
    if (current != title)
        SetWindowText(title);
}

// ---- menus, accelerators, prompts

void CFrameWnd::SetMenuBar(HMENU hMenu)
{
    m_hMenuShown = hMenu;
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main)
        return;
    QMenuBar* bar = main->menuBar();
    // The property makes the connection once per bar; reconnecting on each call would post each
    // command several times. The lambda keeps the handle rather than this, so a frame destroyed in
    // the meantime is simply not found.
    if (!bar->property("afxCommands").toBool()) {
        // A chosen item comes to the frame as Windows posts it once the menu has closed: a
        // WM_COMMAND with the item's id, which OnCommand carries out only while the item's
        // update still enables it.
        bar->setProperty("afxCommands", true);
        HWND self = m_hWnd;
        QObject::connect(bar, &QMenuBar::triggered, [self](QAction* action) {
            // Sub-menus and separators carry no command; ids 0 and 0xFFFFFFFF are never posted.
            UINT id = action && !action->menu() && !action->isSeparator() ? action->data().toUInt() : 0;
            CWnd* frame = CWnd::FromHandlePermanent(self);
            if (id != 0 && id != 0xFFFFFFFF && frame)
                frame->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        });
    }
    bar->clear();
    // An HMENU here is a QMenu pointer; the bar takes the root menu's top-level actions, so a null
    // handle leaves it empty.
    if (auto* root = reinterpret_cast<QMenu*>(hMenu)) {
        SetMenuOwner(root, m_hWnd);
        for (QAction* a : root->actions())
            bar->addAction(a);
    }
}

// The actions made for an earlier table are found by their property and deleted first, so calling
// this again replaces the table. Each entry gets a window-wide shortcut that sends WM_COMMAND
// synchronously, with 1 in the high word and lParam 0, so OnCommand still checks the command's
// enabled state.
void CFrameWnd::SetAccelerators(HACCEL hAccel)
{
    m_hAccelTable = hAccel;
    QWidget* w = GetWidget();
    if (!w)
        return;
    for (QAction* a : w->actions()) {
        if (a->property("afxAccelerator").toBool()) {
            w->removeAction(a);
            delete a;
        }
    }
    auto* table = reinterpret_cast<const AfxAccelResource*>(hAccel);
    HWND self = m_hWnd;
    for (int i = 0; table && i < table->count; ++i) {
        QKeySequence keys = KeySequenceOf(table->items[i]);
        // Entries with a key that has no Qt equivalent are dropped.
        if (keys.isEmpty())
            continue;
        auto* action = new QAction(w);
        action->setProperty("afxAccelerator", true);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData((uint)table->items[i].cmd);
        UINT cmd = table->items[i].cmd;
        QObject::connect(action, &QAction::triggered, [self, cmd] {
            if (CWnd* frame = CWnd::FromHandlePermanent(self))
                Guard([&] { frame->SendMessage(WM_COMMAND, MAKEWPARAM(cmd, 1), 0); });
        });
        w->addAction(action);
    }
}

// The prompt is the part of the string resource before its first newline; id 0 or a missing string
// gives an empty prompt.
void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    CString text;
    if (nID == 0 || !text.LoadString(nID))
        return;
    int nl = text.Find('\n');
    rMessage = nl < 0 ? text : text.Left(nl);
}

CWnd* CFrameWnd::GetMessageBar()
{
    // The status bar is looked up by id under the top-level window, so a child frame's prompts
    // show in the main frame's status bar.
    CWnd* top = GetTopLevelParent();
    return top ? top->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE) : nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    if (auto* bar = dynamic_cast<CStatusBar*>(GetMessageBar()))
        bar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString message;
    GetMessageString(nID, message);
    SetMessageText(message);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // A text pointer in lParam wins; otherwise wParam is a string id, as in the idle prompt that
    // OnCreate posts.
    if (lParam)
        SetMessageText(reinterpret_cast<LPCTSTR>(lParam));
    else
        SetMessageText((UINT)wParam);
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // Flags 0xFFFF with no menu means the menu has closed, which brings back the idle prompt;
    // separators, pop-ups and id 0 clear the prompt.
    if (nFlags == 0xFFFF && !hSysMenu)
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;   // the menu closed
    else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)))
        m_nIDTracking = 0;
    else
        m_nIDTracking = nItemID;
    SetMessageText(m_nIDTracking);
}

// Each item of the opening pop-up asks the route for its state; without an update handler an
// item is enabled when some target handles its command (system commands excepted).
void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    for (int index = 0; index < (int)state.m_nIndexMax; ++index) {
        state.m_nIndex = (UINT)index;
        state.m_nID = pMenu->GetMenuItemID(index);
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue;   // separators and pop-ups keep their state
        state.m_pSubMenu = nullptr;
        // Automatic disabling applies only below 0xF000, the range where the system commands
        // begin.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        // An update may add or remove items (the recent-file list): go on after them.
        int count = pMenu->GetMenuItemCount();
        // DoUpdate may move m_nIndex. When items were removed, the index steps back by their
        // number and then forward past items with the same id, so the next pass starts after them;
        // growth needs no step back.
        index = (int)state.m_nIndex;
        if (count < (int)state.m_nIndexMax) {
            index -= (int)state.m_nIndexMax - count;
            while (index + 1 < count && pMenu->GetMenuItemID(index + 1) == state.m_nID)
                ++index;
        }
        // The loop's bound follows the menu's new count.
        state.m_nIndexMax = (UINT)count;
    }
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // lParam 0 marks a menu item, accelerator or tool bar button, not a control's notification.
    if (!lParam) {
        // A menu item, accelerator or tool bar button: its command runs only while enabled.
        CCmdUI state;
        state.m_nID = LOWORD(wParam);
        OnCmdMsg(state.m_nID, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
        // A disabled command is swallowed as handled, so it never reaches its handler.
        if (!state.m_bEnabled)
            return TRUE;
        if (AfxUiHooks* hooks = AfxGetUiHooks(); hooks && hooks->CatchCommand(this, state.m_nID))
            return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// Routes to the active view first, then the frame's own map, then the application; the first
// target that handles the command ends the search.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- closing

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    // Closing the main window asks about every modified document first; a cancel there keeps
    // everything open. Then all documents close (not at the end of a session) and the frame goes.
    if (app && app->m_pMainWnd == this) {
        // The main window: every modified document is asked about first.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    CDocument* doc = GetActiveDocument();
    // The document may veto closing this frame.
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (doc && doc->m_bAutoDelete) {
        bool otherFrame = false;
        for (POSITION pos = doc->GetFirstViewPosition(); pos;)
            otherFrame = otherFrame || doc->GetNextView(pos)->GetParentFrame() != this;
        if (!otherFrame) {
            doc->PreCloseFrame(this);
            doc->OnCloseDocument();   // destroys this frame too
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    // The frame is activated before the files open, so the new documents appear in front.
    ActivateFrame();
    CWinApp* app = AfxGetApp();
    UINT count = DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; app && i < count; ++i) {
        // Length first, then a buffer one longer for the terminator, which is taken off again: a
        // 12-character path uses 13 bytes and leaves 12.
        std::string path(DragQueryFile(hDropInfo, i, nullptr, 0) + 1, '\0');
        DragQueryFile(hDropInfo, i, path.data(), (UINT)path.size());
        path.pop_back();
        app->OpenDocumentFile(path.c_str());
    }
    DragFinish(hDropInfo);
}

// ---- control bars

void CFrameWnd::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }

// Bottom is checked first, then left and right; a style without any of these bits docks at the
// top.
static Qt::ToolBarArea ToolBarAreaOf(DWORD style)
{
    if (style & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar is listed once, however often it is added; tool bars dock in the area their style
    // names, the status bar becomes the frame's status bar, and other bars are only listed.
    if (std::find(m_controlBars.begin(), m_controlBars.end(), pBar) == m_controlBars.end())
        m_controlBars.push_back(pBar);
    pBar->m_pDockSite = this;
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main)
        return;
    if (auto* tool = qobject_cast<QToolBar*>(pBar->GetWidget()))
        main->addToolBar(ToolBarAreaOf(pBar->GetBarStyle()), tool);
    else if (auto* status = qobject_cast<QStatusBar*>(pBar->GetWidget()))
        main->setStatusBar(status);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    // Only the list and the dock site change; the bar's widget stays where it is.
    m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), pBar), m_controlBars.end());
    pBar->m_pDockSite = nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, LPCRECT)
{
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    // Docks the tool bar again in the area of its style; the dock id and rectangle are not used.
    if (auto* tool = pBar ? qobject_cast<QToolBar*>(pBar->GetWidget()) : nullptr; main && tool)
        main->addToolBar(ToolBarAreaOf(pBar->GetBarStyle()), tool);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar && pBar->GetWidget())
        pBar->GetWidget()->setVisible(bShow != FALSE);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (CControlBar* bar : m_controlBars)
        if ((UINT)bar->GetDlgCtrlID() == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::RecalcLayout(BOOL) {}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // A copy, so a bar's update that adds or removes bars does not upset the loop; hidden bars are
    // not updated.
    for (CControlBar* bar : std::vector<CControlBar*>(m_controlBars))
        if (bar->IsVisible())
            bar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    // The check mark follows the bar whose control id equals the command id; with no such bar,
    // routing goes on to other targets.
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible());
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    // FALSE lets the command go on to other targets when no bar has that id.
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

BOOL CControlBar::IsVisible() const
{
    QWidget* w = GetWidget();
    // isHidden rather than isVisible: a bar not explicitly hidden counts as visible even before
    // its frame is shown.
    return w && !w->isHidden();
}

// ---- CMDIFrameWnd

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

// The MDI frame's client is the MDI area; the context's view class is not used here.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) { return CreateClient(lpcs, nullptr); }

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    QWidget* w = GetWidget();
    // A second call fails, so there is only one MDI client.
    if (!w || m_hWndMDIClient)
        return FALSE;
    auto* area = new QMdiArea(w);
    area->setObjectName(QStringLiteral("afxMdiClient"));
    // The area is registered as a child window with the pane id, so it has a handle that
    // m_hWndMDIClient can hold.
    Register(area, m_hWnd, AFX_IDW_PANE_FIRST, WS_CHILD | WS_VISIBLE, 0, false, AfxCtl::Custom);
    m_hWndMDIClient = HandleOf(area);
    SetClientWidget(area);
    HWND self = m_hWnd;
    QObject::connect(area, &QMdiArea::subWindowActivated, [self](QMdiSubWindow* sub) {
        auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(self));
        auto* child = sub ? dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(HandleOf(sub))) : nullptr;
        // A null subwindow, as when no subwindow is active, is ignored, and the active child
        // stays.
        if (frame && child)
            Guard([&] { frame->OnChildActivated(child); });
    });
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized)
        *pbMaximized = m_pActiveChild && m_pActiveChild->IsZoomed();
    return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    QMdiArea* area = MdiAreaOf(m_hWndMDIClient);
    if (!child || !area)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->GetWidget()))
        area->setActiveSubWindow(sub);
    // Called directly as well as through the activation signal; the second call does nothing,
    // since OnChildActivated returns for the child already active.
    OnChildActivated(child);
}

void CMDIFrameWnd::MDINext()
{
    if (QMdiArea* area = MdiAreaOf(m_hWndMDIClient))
        area->activateNextSubWindow();
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd && pWnd->GetWidget())
        pWnd->GetWidget()->showMaximized();
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd && pWnd->GetWidget())
        pWnd->GetWidget()->showNormal();
}

// A null menu brings back the frame's default menu.
void CMDIFrameWnd::MDISetMenu(HMENU hMenuFrame) { SetMenuBar(hMenuFrame ? hMenuFrame : m_hMenuDefault); }

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* pChild)
{
    if (pChild == m_pActiveChild)
        return;
    // The old view is deactivated, the menu switches to the child's shared menu (or the default),
    // the new view is activated, and then the title follows.
    CView* oldView = m_pActiveChild ? m_pActiveChild->GetActiveView() : nullptr;
    m_pActiveChild = pChild;
    CView* newView = pChild ? pChild->GetActiveView() : nullptr;
    if (oldView)
        oldView->OnActivateView(FALSE, newView, oldView);
    MDISetMenu(pChild ? pChild->m_hMenuShared : nullptr);
    if (newView)
        newView->OnActivateView(TRUE, newView, oldView);
    OnUpdateFrameTitle(TRUE);
}

// The next child in the order they were last active takes over.
void CMDIFrameWnd::OnChildDestroyed(CMDIChildWnd* pChild)
{
    if (m_pActiveChild != pChild)
        return;
    m_pActiveChild = nullptr;
    CMDIChildWnd* next = nullptr;
    if (QMdiArea* area = MdiAreaOf(m_hWndMDIClient)) {
        // The list runs from least to most recently active, so walking it from the end finds the
        // most recent child that is not the one going.
        const QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = subs.rbegin(); it != subs.rend() && !next; ++it) {
            auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(HandleOf(*it)));
            if (child && child != pChild)
                next = child;
        }
    }
    if (next) {
        MDIActivate(next);
    } else {
        MDISetMenu(nullptr);
        OnUpdateFrameTitle(TRUE);
    }
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() { return m_pActiveChild ? static_cast<CFrameWnd*>(m_pActiveChild) : this; }

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    return m_pActiveChild ? m_pActiveChild->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

// The main frame's title takes the document of the active child only; with no active child it
// shows its own title alone.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = m_pActiveChild ? m_pActiveChild->GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(bAddToTitle && doc ? doc->GetTitle().GetString() : nullptr);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child's route (its view, then itself) comes first, then this frame's own route
    // and the application.
    if (m_pActiveChild && m_pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- CMDIChildWnd

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

QWidget* CMDIChildWnd::CreateWidget(LPCTSTR, DWORD dwStyle, DWORD, QWidget* parent)
{
    auto* sub = new ChildFrameWidget;
    // Title, system menu and close button are always present; the minimize and maximize buttons
    // follow the window's style.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dwStyle & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (dwStyle & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    sub->setWindowFlags(flags);
    auto* frame = parent ? dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(HandleOf(parent))) : nullptr;
    if (QMdiArea* area = frame ? MdiAreaOf(frame->m_hWndMDIClient) : nullptr)
        area->addSubWindow(sub, flags);
    // Closing does not delete the widget; its life follows DestroyWindow and PostNcDestroy.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    return sub;
}

// Two thirds of the MDI area, at least 300x225, cascaded by 24 pixels per existing child,
// repeating every 8: a 1200x700 area with 3 children gives (72, 72, 872, 538).
CRect CMDIChildWnd::DefaultRect(CWnd* pParentWnd) const
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    QMdiArea* area = frame ? MdiAreaOf(frame->m_hWndMDIClient) : nullptr;
    QSize client = area ? area->viewport()->size() : QSize(640, 480);
    int offset = area ? 24 * (int)(area->subWindowList().size() % 8) : 0;
    int width = std::max(300, client.width() * 2 / 3), height = std::max(225, client.height() * 2 / 3);
    return CRect(offset, offset, offset + width, offset + height);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    // Without a parent, the main window is used if it is an MDI frame; otherwise creation fails.
    if (!pParentWnd)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!pParentWnd)
        return FALSE;
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    CRect r = rect.left == CW_USEDEFAULT ? DefaultRect(pParentWnd) : CRect(rect);
    if (!CreateEx(0, lpszClassName, m_strTitle, dwStyle | WS_CHILD, r, pParentWnd, 0, pContext))
        return FALSE;
    ApplyMinMaxInfo();
    return TRUE;
}

// The window stays hidden until the template's first update shows it (ActivateFrame).
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    // The child keeps the template's shared menu, which the MDI frame puts up while this child is
    // active, and its accelerator table.
    if (pContext && pContext->m_pNewDocTemplate) {
        m_hMenuShared = pContext->m_pNewDocTemplate->m_hMenuShared;
        m_hAccelTable = pContext->m_pNewDocTemplate->m_hAccelTable;
    }
    // WS_VISIBLE is removed here, so the child stays hidden until ActivateFrame shows it.
    if (!Create(nullptr, FrameTitleOf(nIDResource), dwDefaultStyle & ~(DWORD)WS_VISIBLE, rectDefault,
                dynamic_cast<CMDIFrameWnd*>(pParentWnd), pContext))
        return FALSE;
    if (AfxHasImage(nIDResource))
        GetWidget()->setWindowIcon(QIcon(AfxLoadImage(nIDResource)));
    return TRUE;
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

void CMDIChildWnd::SetClientWidget(QWidget* widget)
{
    // The view becomes the subwindow's widget, in place of a central widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget()))
        sub->setWidget(widget);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return dynamic_cast<CMDIFrameWnd*>(GetParentFrame()); }

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::MDIMaximize()
{
    if (QWidget* w = GetWidget())
        w->showMaximized();
}

void CMDIChildWnd::MDIRestore()
{
    if (QWidget* w = GetWidget())
        w->showNormal();
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    if (nCmdShow == -1)
        nCmdShow = w->isMinimized() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    MDIActivate();
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // The next child becomes active before this one goes.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnChildDestroyed(this);
    return CFrameWnd::DestroyWindow();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    // A child's title is its document's title alone; the main frame then updates its own title.
    if (bAddToTitle && doc)
        SetWindowText(doc->GetTitle());
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle(TRUE);
}

// A child frame routes to its view and itself; the main frame and the application follow.
BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // CWnd rather than CFrameWnd, so the application is asked only once, by the MDI frame after
    // this route returns FALSE.
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
