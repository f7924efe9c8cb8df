// The program's balloon tooltip: a light yellow ellipse with a pointer at its left, framed in
// blue, that explains a dialog's control once the mouse has rested on it, and hides after a few
// seconds or at the next key or click. The dialog creates it in OnInitDialog, registers its
// controls and feeds it every message first:
//     BOOL DlgX::PreTranslateMessage(MSG* pMsg) { m_balloon.RelayEvent(pMsg); return CDialog::PreTranslateMessage(pMsg); }
#pragma once

#include "afx/afx_coll.h"
#include "gui/afxwin.h"

// A registered control's text, colour and times.
struct ToolTipRecord {
    CString text;
    COLORREF color = 0;
    int displayTime = 0;   // seconds
    int showDelay = 0;     // milliseconds
};

class CToolTipWnd : public CWnd {
    DECLARE_DYNAMIC(CToolTipWnd)
public:
    CToolTipWnd();
    ~CToolTipWnd() override;

    // The hidden balloon window, owned by the dialog.
    BOOL Create(CWnd* pOwner);
    // The control's text (replacing an earlier one); a negative display time or delay takes the
    // balloon's default (5 s, 1000 ms).
    void AddTool(CWnd* pControl, const CString& text, COLORREF textColor = 0, int displayTime = -1,
                 int showDelay = -1);
    // Every message of the dialog, before the dialog's own pre-translation.
    void RelayEvent(MSG* pMsg);
    // The text of the control the balloon stands at (or stood at last).
    const CString& GetText() const { return m_strText; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Timer ids of the balloon's window.
    enum : UINT_PTR { DisplayTimer = 1, DelayTimer = 2 };

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // Places the balloon at a screen point, kept on the screen, and starts its timers; it shows
    // when the delay has passed.
    void ShowAt(int x, int y, int displayTime, int delay);
    void Hide();
    void StopTimers();
    // The window's shape: the body and its pointer.
    BOOL CombineShape(CRgn& shape);

    CString m_strClassName;
    HWND m_hOwner = nullptr;
    CFont m_font;
    CRgn m_rgnBody;
    CRgn m_rgnPointer;
    CRgn m_rgnShape;
    CRect m_rectText;
    CMapPtrToPtr m_tools;   // control window -> ToolTipRecord (owned)
    HWND m_hCurrentTool = nullptr;
    int m_nWidth = 160;
    int m_nHeight = 80;
    COLORREF m_crFill = RGB(249, 254, 188);
    COLORREF m_crFrame = RGB(0, 0, 255);
    COLORREF m_crText = 0;
    int m_nFontHeight = 14;
    CString m_strFontFace = "Arial";
    CString m_strText;
    int m_nDefaultDisplayTime = 5;
    int m_nDefaultDelay = 1000;
    UINT_PTR m_nDisplayTimer = 0;
    UINT_PTR m_nDelayTimer = 0;
};
