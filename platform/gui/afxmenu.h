// CMenu on QMenu: an HMENU is the QMenu, an item is a QAction whose data is its command id, a
// pop-up item is an action with a sub-menu. Menus are built from the resource tables
// (afxrestable.h); a frame shows its menu's pop-ups on its menu bar. Before a pop-up opens its
// owner gets WM_INITMENUPOPUP (the frames update the items through ON_UPDATE_COMMAND_UI), and
// pointing at an item sends WM_MENUSELECT (the frames show the item's prompt).
#pragma once

#include <map>

#include "gui/afxwnd.h"

class QAction;
class QMenu;
class QPixmap;

// Item flags.
#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_STRING 0x00000000L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_HILITE 0x00000080L
#define MF_OWNERDRAW 0x00000100L
#define MF_SEPARATOR 0x00000800L
#define MF_DEFAULT 0x00001000L
#define MF_SYSMENU 0x00002000L

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

// System commands of the system menu.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010

// Menu messages.
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define ON_WM_INITMENUPOPUP()                                                                                   \
    AFX_WM_ENTRY(WM_INITMENUPOPUP, _p->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(_c.wParam)), \
                                                       LOWORD(_c.lParam), (BOOL)HIWORD(_c.lParam));)
#define ON_WM_MENUSELECT() \
    AFX_WM_ENTRY(WM_MENUSELECT, _p->OnMenuSelect(LOWORD(_c.wParam), HIWORD(_c.wParam), reinterpret_cast<HMENU>(_c.lParam));)

typedef struct HACCEL__* HACCEL;

class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu();
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    QMenu* GetQMenu() const { return reinterpret_cast<QMenu*>(m_hMenu); }
    // The object attached to a menu, or a wrapper that lives as long as the menu.
    static CMenu* FromHandle(HMENU hMenu);
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    // A menu bar (its items are pop-ups) or a pop-up menu.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // From the resource tables of the resource module; FALSE when no module has the menu.
    BOOL LoadMenu(UINT nIDResource);
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL DestroyMenu();

    // nIDNewItem is the sub-menu's HMENU for MF_POPUP; the sub-menu becomes part of this menu.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // DeleteMenu destroys an item's sub-menu, RemoveMenu leaves it to the caller.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // The previous state (MF_CHECKED / MF_GRAYED), or -1 (0xFFFFFFFF) when there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuItemCount() const;
    // The command id; -1 (0xFFFFFFFF) for a pop-up, 0 for a separator.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    // Shows the pop-up at a screen point; the chosen command is posted to the owner as
    // WM_COMMAND, or returned with TPM_RETURNCMD. Tests choose through the driver.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // The look of the menu-theming kit: an image beside every item of the command, in this menu
    // and its sub-menus, also for items added later.
    void SetCommandImages(const std::map<UINT, QPixmap>& images);
};

// Accelerator tables: an HACCEL is the registered table.
HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName);
HACCEL AfxLoadAccelerators(UINT nIDResource);

// What the menus send, for the frames and the test driver.
namespace afxgui {
// Sends WM_INITMENUPOPUP to the menu's owner (the frame whose menu bar shows it, or the window a
// tracked pop-up belongs to), as Windows does before a pop-up opens.
void InitMenuPopup(QMenu* menu);
// The owner of a menu tree: its root (or a tracked pop-up) carries it.
void SetMenuOwner(QMenu* menu, HWND owner);
HWND MenuOwnerOf(QMenu* menu);
// The menu that holds the item with the command id (depth first), and the item.
QMenu* FindMenuItem(QMenu* menu, UINT id, QAction** action = nullptr);
}   // namespace afxgui
