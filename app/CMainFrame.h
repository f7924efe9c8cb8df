// The program's main window: menu bar, tool bar, status bar with the name, record, selection
// count and clock panes, and the client area that holds a child frame per open database.
#pragma once

#include "gui/afxwin.h"
#include "newmenu/NewMenu.h"

class VBaseName;

class CMainFrame : public CNewMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The clock pane's timer.
    static constexpr UINT_PTR kClockTimer = 3;
    // The picture strips keep a light grey background that lets the bars and menus show through.
    static constexpr COLORREF kStripBackground = RGB(0xC0, 0xC0, 0xC0);

    CMainFrame();
    ~CMainFrame() override;

    // Position of an indicator in the status bar, -1 when it has none. The panes carry no
    // command id once sized, so this searches the frame's own table.
    static int GetPaneIndex(UINT indicatorId);
    // The name of the current view option in the name pane.
    void SetNamePane(const VBaseName* record);
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CToolBar& GetToolBar() { return m_wndToolBar; }

    void GetMessageString(UINT nID, CString& rMessage) const override;

    // Gives a menu the images of the tool bar's buttons for the same commands.
    static BOOL LoadToolBarImages(CNewMenu& menu);

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateStatusBar();
    void ShowClock();

    int m_nSelCountPane = -1;
    int m_nNamePane = -1;
    int m_nRecordPane = -1;
    int m_nClockPane = -1;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
