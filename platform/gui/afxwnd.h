// CWnd: a window of the class library on a QWidget. The handle (HWND) is the widget; a control's
// id, style bits and window text live with the widget, so any CWnd attached to it (a dialog's
// member control, the wrapper GetDlgItem hands out) sees the same state, as on Windows.
#pragma once

#include "afx/CString.h"
#include "gui/afxcmd.h"
#include "gui/afxgdi.h"
#include "gui/afxstyles.h"

class QWidget;
class CFrameWnd;
class CMenu;
class CScrollBar;
class CDataExchange;
struct TOOLINFO;

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
typedef MSG* LPMSG;

// Window class names that CWnd::Create understands (the common-control classes create the same
// Qt widgets as the matching dialog resource kinds).
#define WC_BUTTON "BUTTON"
#define WC_STATIC "STATIC"
#define WC_EDIT "EDIT"
#define WC_COMBOBOX "COMBOBOX"
#define WC_LISTBOX "LISTBOX"
#define WC_LISTVIEW "SysListView32"
#define WC_TREEVIEW "SysTreeView32"
#define WC_HEADER "SysHeader32"
#define WC_TABCONTROL "SysTabControl32"
#define TOOLTIPS_CLASS "tooltips_class32"
#define UPDOWN_CLASS "msctls_updown32"
#define TRACKBAR_CLASS "msctls_trackbar32"
#define PROGRESS_CLASS "msctls_progress32"
#define DATETIMEPICK_CLASS "SysDateTimePick32"

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    static const CWnd wndTop;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // ---- creation and attachment
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Attaches this object to an existing window so that its message map sees the window's
    // messages (DDX_Control, SubclassDlgItem).
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    // Also on a null pointer, as the class library allowed (GetDlgItem(id)->GetSafeHwnd()).
    HWND GetSafeHwnd() const;
    operator HWND() const { return GetSafeHwnd(); }
    // The permanent object of a window, or a wrapper that lives as long as the window.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    QWidget* GetWidget() const;
    virtual BOOL IsFrameWnd() const { return FALSE; }

    // ---- text and state
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);

    // ---- focus and navigation
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    CWnd* GetWindow(UINT nCmd) const;
    CFrameWnd* GetParentFrame() const;   // frame layer
    static CWnd* GetDesktopWindow();
    static CWnd* GetActiveWindow();
    // The window a box or a dialog opened for no window in particular belongs to, as on Windows
    // the main window's last active pop-up: the program's active window, else its main window.
    static CWnd* GetSafeOwner();
    static CWnd* WindowFromPoint(POINT point);
    BOOL IsChild(const CWnd* pWnd) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;

    // ---- geometry (client coordinates of the parent for children, screen for top-level windows)
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // ---- painting (the drawing itself comes with the device contexts)
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    // A client-area DC (see CClientDC); ReleaseDC deletes it.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    // The window's shape (a copy of the region is taken; null restores the rectangle).
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw);

    // ---- input
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // Called while the left button goes down (from WM_LBUTTONDOWN): takes the mouse until it
    // leaves the drag distance around pt (screen coordinates) and returns TRUE, or until the
    // button comes up or Escape is pressed and returns FALSE. The mouse messages on the way are
    // taken, as on Windows. FALSE at once outside a button-down event.
    BOOL DragDetect(POINT pt) const;
    // The caret: one for the application, a block inverting the client area under it. A new one
    // starts hidden; ShowCaret and HideCaret of its window count (a caret shows at count 0).
    void CreateSolidCaret(int nWidth, int nHeight);
    void ShowCaret();
    void HideCaret();
    static void SetCaretPos(POINT point);
    static CPoint GetCaretPos();
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // While the mouse rests on a window with tooltips enabled, OnToolHitTest names the tool under
    // it (the tool's window, id, rectangle and text); LPSTR_TEXTCALLBACK asks the tool's window
    // with TTN_NEEDTEXT, and any other text must come from malloc, as the class library freed it.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // The tool at a client point, or -1 for none (the default).
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;

    // ---- scrolling
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);

    // ---- messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled (the Qt widget's own for input and
    // paint events).
    LRESULT Default();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Gives a control the first chance at its own notifications (message reflection).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // The window's system menu: graying its SC_CLOSE item takes away the close button and makes
    // the title-bar close do nothing.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    // The menu of a frame window (null for other windows).
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    // Updates dialog controls and child bars through ON_UPDATE_COMMAND_UI (frame layer).
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // ---- data exchange (dialogs and pages)
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // ---- handlers of window messages; each runs the default processing
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

protected:
    // Creates the Qt widget for a window class (the common-control classes give their controls).
    virtual QWidget* CreateWidget(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    BOOL AttachWidget(QWidget* widget, BOOL subclass);
    friend class CDialog;
    friend BOOL AfxLeaveCheckDue(const CWnd* pControl);
    int m_nModalResult = -1;
    BOOL m_bInModalLoop = FALSE;
};

// Message boxes: every box of the program goes through AfxShowMessageBox (afx/afx_msgbox.h), which
// the window layer serves with a Qt box and the test driver answers.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// The caption of boxes without one: the application title (string 57344).
CString AfxGetAppTitle();
void MessageBeep(UINT type);

// Leave checks. A control that checks what it holds as the focus leaves it (it refuses a value,
// tells the user and takes the focus back, or asks before it applies one) asks first whether the
// user has left it: the focus went to another control of its window, not to the window's Cancel
// button. A message box or another window taking the focus for a while, a pop-up menu of the
// control, the messages and focus moves of another check or of the window's own leave (a page
// left, OK, Cancel), and a window being cancelled (Cancel, Escape, the close box) are no leave.
// OK closes a window only past every control's check: a dialog's OK and a sheet's OK and Apply,
// however they are chosen (a click, Enter, Space on the button, its mnemonic), first leave the
// control with the focus for the button, as the press of a click does, and do not run when its
// check takes the focus back (a refusal of the command itself that places no focus puts it back
// in that control). A control left for Cancel is left when the focus goes on from Cancel to
// another control of its window (Shift+Tab to OK): its check runs then, as a leave to that
// control. A window the program ends with OK by other means has its focused control checked as
// it closes. Outside a loss of the focus the answer is whether no check or leave of the control's
// window runs.
BOOL AfxLeaveCheckDue(const CWnd* pControl);

// Held while a window checks what it holds on its way out (a page left, OK) or is being
// cancelled: the focus moves inside it meanwhile are its own, and no control's leave check runs
// for them.
class AfxLeaveCheckScope {
public:
    explicit AfxLeaveCheckScope(const CWnd* pWnd);
    ~AfxLeaveCheckScope();
    AfxLeaveCheckScope(const AfxLeaveCheckScope&) = delete;
    AfxLeaveCheckScope& operator=(const AfxLeaveCheckScope&) = delete;

private:
    HWND m_hTop;
};

// Destroys the caret, whichever window made it.
BOOL DestroyCaret();
// The caret's window (null without a caret), its rectangle in the window's client coordinates
// and whether it is shown (hide count 0; blinking aside), as GetGUIThreadInfo reports it.
struct AfxCaretInfo {
    HWND hwndCaret;
    RECT rcCaret;
    BOOL bVisible;
};
AfxCaretInfo AfxGetCaretInfo();

// Window classes for windows the program draws itself: the class's windows get the background
// brush and the cursor (CS_DBLCLKS and the redraw styles are how Qt works anyway). The name
// stays valid for the life of the process.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

// Qt lays dialogs out: a window the program makes in place of a dialog control (at its
// rectangle, after it in the z-order, before destroying it) takes the control's cell in the
// layout, size hints and size policy here, so that it moves and stretches as the control did.
BOOL AfxTakeLayoutPlace(CWnd* pWnd, CWnd* pControl);

// Keyboard and mouse state.
short GetKeyState(int nVirtKey);
BOOL GetCursorPos(LPPOINT lpPoint);
BOOL ReleaseCapture();
BOOL IsWindow(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);

// Help: WinHelp calls go to the help hook of the Win32 services (AfxWinHelp and AfxSetHelpSink in
// win/win_shell.h): a local help page when one is installed, else only a trace; tests record them.

// The window the application regards as its main window (set by the frame layer; dialogs without
// a parent are owned by it).
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* pWnd);

// Delivers the messages posted with PostMessage. The Qt event loop does this on its own; a test
// that runs without one calls it (the driver does after every step).
void AfxPumpPostedMessages();
