// CCmdTarget, the owner of a message map, and CCmdUI, the update query of a command.
// Frames, views, documents and the application derive from CCmdTarget and route commands through
// the virtual OnCmdMsg: view -> document -> frame -> application, a dialog -> its owner.
#pragma once

#include "afx/afx_object.h"
#include "gui/afxmsgmap.h"

class CMenu;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Looks the command up in this object's map chain: nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI
    // (pExtra = CCmdUI*), a WM_COMMAND control code, or MAKELONG(code, WM_NOTIFY) with pExtra =
    // the AFX_NOTIFY of the notification. With pHandlerInfo the handler is only found, not called.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Finds the first entry of the map chain that takes the message (window messages: nCode 0).
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID);
    // Calls an entry's handler with the layer's exception guard around it.
    BOOL CallHandler(const AFX_MSGMAP_ENTRY* entry, AFX_MSGCALL& call);

    DECLARE_MESSAGE_MAP()
};

// What a WM_NOTIFY carries through OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// The update query of one command: menus, tool bars and dialog controls derive their own and
// implement the virtuals on their item.
class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target; when nobody answers and bDisableIfNoHandler is set, an item without any
    // command handler on the route is disabled (the class library's automatic enabling).
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    UINT m_nIndexMax = 0;
    CMenu* m_pParentMenu = nullptr;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    // What the last query asked for, for items that have no window of their own.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};
