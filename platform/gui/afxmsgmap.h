// Message maps: the class library's macros on type-checked entries. Every entry carries a small
// function that cracks the message and calls the member of the class that declared the map, so a
// handler with the wrong signature is a compile error rather than a crash.
#pragma once

#include "gui/afxmsg.h"

// Only pointers to these types appear in the entries below, so declaring them is enough for this
// header; a map's source file needs the full classes only for the handlers it calls.
class CCmdTarget;
class CCmdUI;
class CWnd;
class CScrollBar;
struct CREATESTRUCT;
typedef CREATESTRUCT* LPCREATESTRUCT;
// A plain pointer, so ON_WM_DROPFILES can turn the wParam of WM_DROPFILES into the handler's
// argument with a reinterpret_cast.
typedef void* HDROP;

// One dispatched window message, command, update query or notification.
struct AFX_MSGCALL {
    UINT nMsg = 0;          // WM_COMMAND / WM_NOTIFY for commands and notifications
    WPARAM wParam = 0;
    // Window-message entries unpack these two values into the handler's arguments, and each macro
    // below fixes which part of which value a parameter comes from.
    LPARAM lParam = 0;
    UINT nID = 0;           // command or control id
    UINT nCode = 0;         // notification code, CN_COMMAND or CN_UPDATE_COMMAND_UI
    void* pExtra = nullptr; // CCmdUI* for update queries
    NMHDR* pNMHDR = nullptr;
    LRESULT* pResult = nullptr;   // notification result
    LRESULT lResult = 0;          // window-message result
};

// Returns TRUE when the message counts as handled (the _EX forms may decline).
typedef BOOL (*AFX_PMSGHANDLER)(CCmdTarget* target, AFX_MSGCALL& call);

// Single-id macros put the same id in nID and nLastID. Window-message, ON_MESSAGE and reflected
// entries put 0 in the code and both ids, so only nMessage and, for reflected ones, nCode tell
// them apart.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // window message; WM_COMMAND or WM_NOTIFY for commands and notifications
    UINT nCode;      // control code or notification code
    UINT nID;        // control id, or the first of a range
    UINT nLastID;    // last id of a range
    AFX_PMSGHANDLER pfn;   // null ends the table
};

// The base is linked through its GetThisMessageMap function rather than its table. Each class's
// table is therefore built on the first call into its own function, with no ordering between
// translation units.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled when OnCmdMsg is asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

#define afx_msg

// GetThisMessageMap is static so that a derived class's BEGIN_MESSAGE_MAP can name it as its base.
// GetMessageMap is virtual so that a CCmdTarget pointer yields the map of its dynamic class. The
// macro leaves the class in protected access.
#define DECLARE_MESSAGE_MAP()                             \
public:                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();         \
    virtual const AFX_MSGMAP* GetMessageMap() const;      \
                                                          \
protected:

// Opens GetThisMessageMap's body and its entry array, so only entry macros may follow until
// END_MESSAGE_MAP closes both. ThisClass is what every entry casts its target to, and TheBaseClass
// is what END_MESSAGE_MAP links to.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                              \
    {                                                                            \
        typedef theClass ThisClass;                                              \
        typedef baseClass TheBaseClass;                                          \
        (void)static_cast<ThisClass*>(nullptr);                                  \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Appends the terminating entry with a null pfn and returns a function-local static map. The map
// is built on the first call and shared by every later call.
#define END_MESSAGE_MAP()                                                             \
            {0, 0, 0, 0, nullptr}};                                                   \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap;                                                           \
    }

// One entry; the body sees the target as `_p` (the map's class) and the call as `_c`.
#define AFX_MSG_ENTRY(msg, code, id, lastId, ...)                                        \
    {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId),                              \
     [](CCmdTarget* _t, AFX_MSGCALL& _c) -> BOOL {                                        \
         ThisClass* _p = static_cast<ThisClass*>(_t);                                     \
         (void)_p;                                                                        \
         (void)_c;                                                                        \
         __VA_ARGS__                                                                      \
     }},

// ---- commands and update queries
#define ON_COMMAND(id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, _p->memberFxn(); return TRUE;)
// The handler's BOOL becomes the entry's result, so returning FALSE declines the command. It also
// receives the id, so one member can serve several ids listed separately.
#define ON_COMMAND_EX(id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return _p->memberFxn(_c.nID);)
// The handler gets the id that was actually dispatched. For example, ON_COMMAND_RANGE(100, 104,
// OnPick) called with nID 102 runs OnPick(102) and always reports the command as handled.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, _p->memberFxn(_c.nID); return TRUE;)
// The caller of an update query must put a CCmdUI in pExtra, because the entry casts it without
// checking.
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, _p->memberFxn(static_cast<CCmdUI*>(_c.pExtra)); return TRUE;)
// Unlike ON_COMMAND_RANGE, the handler gets only the CCmdUI and no id argument.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, _p->memberFxn(static_cast<CCmdUI*>(_c.pExtra)); return TRUE;)

// ---- control notifications through WM_COMMAND
#define ON_CONTROL(code, id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, code, id, id, _p->memberFxn(); return TRUE;)
// ON_CONTROL passes no arguments, while the range form passes the control's id.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, code, id, idLast, _p->memberFxn(_c.nID); return TRUE;)
// These wrappers and the ones after them only fix the notification code in the entry's nCode.
// Their handlers take no arguments, and the entry always returns TRUE.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ---- WM_NOTIFY
#define ON_NOTIFY(code, id, memberFxn) \
    AFX_MSG_ENTRY(WM_NOTIFY, code, id, id, _p->memberFxn(_c.pNMHDR, _c.pResult); return TRUE;)
// The id comes first, ahead of the header and result pointers that ON_NOTIFY passes. The handler
// writes its answer through pResult, not lResult.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_NOTIFY, code, id, idLast, _p->memberFxn(_c.nID, _c.pNMHDR, _c.pResult); return TRUE;)
// The handler's BOOL decides whether the notification counts as handled.
#define ON_NOTIFY_EX(code, id, memberFxn) \
    AFX_MSG_ENTRY(WM_NOTIFY, code, id, id, return _p->memberFxn(_c.nID, _c.pNMHDR, _c.pResult);)
// This combines the range and the declining forms: the handler gets the dispatched id and its BOOL
// is returned.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_NOTIFY, code, id, idLast, return _p->memberFxn(_c.nID, _c.pNMHDR, _c.pResult);)

// ---- reflected notifications (the control's own map sees them first)
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, _p->memberFxn(_c.pNMHDR, _c.pResult); return TRUE;)
// Reflected entries add WM_REFLECT_BASE to the message number, which keeps them apart from
// WM_NOTIFY and WM_COMMAND entries. They carry no id, since the control handles its own
// notifications. The _EX forms return the handler's BOOL.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, return _p->memberFxn(_c.pNMHDR, _c.pResult);)
// The notification code sits in nCode, and the handler takes no arguments.
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, _p->memberFxn(); return TRUE;)
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return _p->memberFxn();)
// The CDC pointer travels in wParam and the control type in lParam. The value returned by CtlColor
// is cast to LRESULT and stored in lResult.
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, \
                  _c.lResult = (LRESULT)_p->CtlColor(reinterpret_cast<CDC*>(_c.wParam), (UINT)_c.lParam); return TRUE;)

// ---- user messages (WM_USER / WM_APP ranges, and control messages of owner-drawn boxes)
#define ON_MESSAGE(message, memberFxn) \
    AFX_MSG_ENTRY(message, 0, 0, 0, _c.lResult = _p->memberFxn(_c.wParam, _c.lParam); return TRUE;)

// ---- window messages
#define AFX_WM_ENTRY(msg, ...) AFX_MSG_ENTRY(msg, 0, 0, 0, __VA_ARGS__ return TRUE;)
// The coordinates are signed because GET_X_LPARAM and GET_Y_LPARAM read each word as short. For
// example, lParam 0xFFFF0005 gives the point (5, -1), a point above the window.
#define AFX_MOUSE_POINT(l) CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l))

// OnCreate's int is stored in lResult, and the CREATESTRUCT pointer is taken from lParam.
#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, _c.lResult = _p->OnCreate(reinterpret_cast<LPCREATESTRUCT>(_c.lParam));)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, _p->OnDestroy();)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, _p->OnClose();)
// wParam is the size type, and the new width and height are the low and high words of lParam. For
// example, 0x00C80140 gives OnSize(type, 320, 200).
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, _p->OnSize((UINT)_c.wParam, GET_X_LPARAM(_c.lParam), GET_Y_LPARAM(_c.lParam));)
#define ON_WM_MOVE() AFX_WM_ENTRY(WM_MOVE, _p->OnMove(GET_X_LPARAM(_c.lParam), GET_Y_LPARAM(_c.lParam));)
// The timer id travels in wParam.
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, _p->OnTimer((UINT_PTR)_c.wParam);)
#define ON_WM_GETMINMAXINFO() AFX_WM_ENTRY(WM_GETMINMAXINFO, _p->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(_c.lParam));)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, _p->OnPaint();)
#define ON_WM_NCPAINT() AFX_WM_ENTRY(WM_NCPAINT, _p->OnNcPaint();)
// Whatever OnEraseBkgnd returns is stored in lResult, and the CDC pointer comes from wParam.
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, _c.lResult = _p->OnEraseBkgnd(reinterpret_cast<CDC*>(_c.wParam));)
// The key or character code is in wParam, the repeat count in the low word of lParam and the key
// flags in its high word. The same layout holds for the three key entries that follow.
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, _p->OnChar((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam));)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, _p->OnKeyDown((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam));)
#define ON_WM_KEYUP() AFX_WM_ENTRY(WM_KEYUP, _p->OnKeyUp((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam));)
#define ON_WM_SYSKEYDOWN() AFX_WM_ENTRY(WM_SYSKEYDOWN, _p->OnSysKeyDown((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam));)
// The key-state flags are in wParam, and the client point comes from lParam through
// AFX_MOUSE_POINT. All the button and move entries below use the same layout.
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, _p->OnLButtonDown((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, _p->OnLButtonUp((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY(WM_LBUTTONDBLCLK, _p->OnLButtonDblClk((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY(WM_RBUTTONDOWN, _p->OnRButtonDown((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, _p->OnRButtonUp((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, _p->OnMouseMove((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
// The low word of wParam holds the key flags, and the high word read as short is the signed delta.
// For example, 0xFF88 gives -120 for one notch toward the user. The handler's result is stored in
// lResult.
#define ON_WM_MOUSEWHEEL()                                                                          \
    AFX_WM_ENTRY(WM_MOUSEWHEEL, _c.lResult = _p->OnMouseWheel(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), \
                                                              AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_NCLBUTTONDOWN() AFX_WM_ENTRY(WM_NCLBUTTONDOWN, _p->OnNcLButtonDown((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_NCRBUTTONDOWN() AFX_WM_ENTRY(WM_NCRBUTTONDOWN, _p->OnNcRButtonDown((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
#define ON_WM_NCMOUSEMOVE() AFX_WM_ENTRY(WM_NCMOUSEMOVE, _p->OnNcMouseMove((UINT)_c.wParam, AFX_MOUSE_POINT(_c.lParam));)
// wParam holds the handle of the other window taking part in the focus change, which FromHandle
// wraps as a CWnd.
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, _p->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)));)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, _p->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)));)
#define ON_WM_CONTEXTMENU() \
    AFX_WM_ENTRY(WM_CONTEXTMENU, _p->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)), AFX_MOUSE_POINT(_c.lParam));)
// The scroll code is the low word of wParam and the position is its high word read as short.
// lParam holds the scroll bar's handle. The vertical entry uses the same layout.
#define ON_WM_HSCROLL() \
    AFX_WM_ENTRY(WM_HSCROLL, _p->OnHScroll(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(_c.lParam))));)
#define ON_WM_VSCROLL() \
    AFX_WM_ENTRY(WM_VSCROLL, _p->OnVScroll(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(_c.lParam))));)
// OnGetDlgCode's value is returned to the caller through lResult.
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, _c.lResult = _p->OnGetDlgCode();)
#define ON_WM_HELPINFO() AFX_WM_ENTRY(WM_HELP, _c.lResult = _p->OnHelpInfo(reinterpret_cast<HELPINFO*>(_c.lParam));)
// Unlike the reflected form, this entry reads the control type from nCode and the control's handle
// from lParam. The caller must therefore set nCode for WM_CTLCOLOR.
#define ON_WM_CTLCOLOR() \
    AFX_WM_ENTRY(WM_CTLCOLOR, _c.lResult = (LRESULT)_p->OnCtlColor(reinterpret_cast<CDC*>(_c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(_c.lParam)), _c.nCode);)
// wParam carries the control id as an int, and lParam carries the item structure. The same holds
// for the measure, compare and delete entries below.
#define ON_WM_DRAWITEM() AFX_WM_ENTRY(WM_DRAWITEM, _p->OnDrawItem((int)_c.wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(_c.lParam));)
#define ON_WM_MEASUREITEM() \
    AFX_WM_ENTRY(WM_MEASUREITEM, _p->OnMeasureItem((int)_c.wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(_c.lParam));)
// Only the compare entry returns a value: OnCompareItem's ordering is stored in lResult.
#define ON_WM_COMPAREITEM() \
    AFX_WM_ENTRY(WM_COMPAREITEM, _c.lResult = _p->OnCompareItem((int)_c.wParam, reinterpret_cast<LPCOMPAREITEMSTRUCT>(_c.lParam));)
#define ON_WM_DELETEITEM() \
    AFX_WM_ENTRY(WM_DELETEITEM, _p->OnDeleteItem((int)_c.wParam, reinterpret_cast<LPDELETEITEMSTRUCT>(_c.lParam));)
// The command code travels in wParam, and lParam is passed through unchanged.
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY(WM_SYSCOMMAND, _p->OnSysCommand((UINT)_c.wParam, _c.lParam);)
#define ON_WM_DROPFILES() AFX_WM_ENTRY(WM_DROPFILES, _p->OnDropFiles(reinterpret_cast<HDROP>(_c.wParam));)
// lParam holds the hit-test code in its low word and the mouse message in its high word. wParam
// holds the top-level window, and the handler's answer goes into lResult.
#define ON_WM_MOUSEACTIVATE()                                                                        \
    AFX_WM_ENTRY(WM_MOUSEACTIVATE, _c.lResult = _p->OnMouseActivate(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)), \
                                                                    LOWORD(_c.lParam), HIWORD(_c.lParam));)
// wParam says whether the window is being shown, and lParam gives the status.
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY(WM_SHOWWINDOW, _p->OnShowWindow((BOOL)_c.wParam, (UINT)_c.lParam);)
#define ON_WM_ENABLE() AFX_WM_ENTRY(WM_ENABLE, _p->OnEnable((BOOL)_c.wParam);)
// wParam holds the window under the cursor. The hit-test code and the mouse message are in the low
// and high words of lParam, and the handler's BOOL goes into lResult.
#define ON_WM_SETCURSOR()                                                                                        \
    AFX_WM_ENTRY(WM_SETCURSOR, _c.lResult = _p->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)), \
                                                            LOWORD(_c.lParam), HIWORD(_c.lParam));)
