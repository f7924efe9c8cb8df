// Frame windows: CFrameWnd on QMainWindow (menu bar, accelerators, control bars, title, the
// status prompts), CMDIFrameWnd with a QMdiArea client, and CMDIChildWnd on QMdiSubWindow holding
// a view. Commands route as the class library routes them: active view, its document (and
// template), the child frame, the main frame, the application.
#pragma once

#include <memory>
#include <vector>

#include "gui/afxbars.h"
#include "gui/afxdocview.h"
#include "gui/afxmenu.h"

// Frame styles: the document's title joins the frame's caption.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L
#define CW_USEDEFAULT ((int)0x80000000)

// The class library's messages of the frames.
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364

#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, return _p->memberFxn(_c.nID);)

// Dropped files (WM_DROPFILES): the list of paths of one drop.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch);
BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt);
void DragFinish(HDROP hDrop);

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;
    static const CRect rectDefault;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // The frame of a resource id: title (string id up to its first "\n"), menu, accelerators
    // and icon of that id.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL IsFrameWnd() const override { return TRUE; }
    BOOL DestroyWindow() override;
    void PostNcDestroy() override;

    // ---- documents and views
    virtual CDocument* GetActiveDocument();
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CFrameWnd* GetActiveFrame() { return this; }
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // ---- title
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // ---- menus and prompts
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The status bar of the frame (of the main frame for a child frame).
    CWnd* GetMessageBar();
    // Shows a menu on the menu bar (the frame does not own it).
    void SetMenuBar(HMENU hMenu);
    HMENU GetMenuBar() const { return m_hMenuShown; }
    void SetAccelerators(HACCEL hAccel);

    // ---- control bars
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void RecalcLayout(BOOL bNotify = TRUE);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // Updates the control bars through ON_UPDATE_COMMAND_UI (the application's idle time).
    virtual void OnIdleUpdateCmdUI();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // A menu command or accelerator whose item is disabled is not carried out.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnBarCheck(UINT nID);

    BOOL m_bAutoMenuEnable = TRUE;
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    CString m_strTitle;
    UINT m_nIDHelp = 0;
    UINT m_nIDTracking = 0;

    DECLARE_MESSAGE_MAP()

protected:
    QWidget* CreateWidget(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // Puts a child window (the view, the MDI client) in the frame's client area.
    virtual void SetClientWidget(QWidget* widget);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    // The caption's default placement: the frame's rectangle when the caller gave none.
    virtual CRect DefaultRect(CWnd* pParentWnd) const;
    // Applies the minimum and maximum track sizes that WM_GETMINMAXINFO answers.
    void ApplyMinMaxInfo();
    // Destroys the views and child frames of the frame before the frame itself.
    void DestroyChildWindows();

    CView* m_pViewActive = nullptr;
    HMENU m_hMenuShown = nullptr;
    std::unique_ptr<CMenu> m_pOwnMenu;   // the menu LoadFrame loaded
    std::vector<CControlBar*> m_controlBars;
    DWORD m_dwDockStyle = 0;
    friend class CView;
    friend class CMDIFrameWnd;
};

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    // Shows the active child's shared menu, or the frame's own menu when there is no child.
    void MDISetMenu(HMENU hMenuFrame);
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Keeps track of the active child (the user's clicks and the program's activations).
    void OnChildActivated(CMDIChildWnd* pChild);
    void OnChildDestroyed(CMDIChildWnd* pChild);
    CMDIChildWnd* m_pActiveChild = nullptr;
    friend class CMDIChildWnd;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // A child window of the main frame's client area; the template's shared menu goes with it.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    void MDIMaximize();
    void MDIRestore();
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HMENU m_hMenuShared = nullptr;

protected:
    QWidget* CreateWidget(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwExStyle, QWidget* parent) override;
    void SetClientWidget(QWidget* widget) override;
    CRect DefaultRect(CWnd* pParentWnd) const override;
};
