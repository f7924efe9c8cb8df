#include "app/CMainFrame.h"

#include <algorithm>
#include <vector>

#include "afx/CTime.h"
#include "app/CKiroApp.h"
#include "core/VBase.h"
#include "res/ui/KiroResourceIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CNewMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CNewMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace main_frame_detail {

// The status bar's panes, from the left: the message pane (it stretches) and the frame's own.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_NAME, ID_INDICATOR_REC, ID_INDICATOR_SELCOUNT,
                            ID_INDICATOR_CLOCK};

struct PaneSize {
    UINT id;
    int width;   // pixels
};
const PaneSize kPaneSizes[] = {
    {ID_INDICATOR_NAME, 100},
    {ID_INDICATOR_REC, 40},
    {ID_INDICATOR_SELCOUNT, 70},
    {ID_INDICATOR_CLOCK, 45},
};

} // namespace main_frame_detail

using namespace main_frame_detail;

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() { KiroApp().Log(LOG_DEBUG, "Destructing main fram window"); }

int CMainFrame::GetPaneIndex(UINT indicatorId)
{
    for (int i = 0; i < (int)std::size(kIndicators); ++i)
        if (kIndicators[i] == indicatorId)
            return i;
    return -1;
}

BOOL CMainFrame::LoadToolBarImages(CNewMenu& menu)
{
    const AfxToolBarResource* bar = AfxFindToolBarResource(IDR_MAINFRAME);
    if (!bar)
        return FALSE;
    // The kit's table: image, cell width and height, the commands of the cells, 0.
    std::vector<WORD> table = {(WORD)IDB_MAIN_TOOLBAR, (WORD)bar->cx, (WORD)bar->cy};
    for (int i = 0; i < bar->count; ++i)
        if (bar->commands[i] != ID_SEPARATOR)
            table.push_back((WORD)bar->commands[i]);
    table.push_back(0);
    return menu.LoadToolBar(table.data(), kStripBackground);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CNewMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // Icon 128 is the application's icon, so the buttons' pictures are a strip of their own.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME) || !m_wndToolBar.LoadBitmap(IDB_MAIN_TOOLBAR))
        return -1;
    if (!CreateStatusBar())
        return -1;
    if (!SetTimer(kClockTimer, 500, nullptr))
        AfxMessageBox("Frame timer setup failed!", MB_OK);

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_TOP);
    EnableDocking(CBRS_ALIGN_TOP);
    DockControlBar(&m_wndToolBar);

    LoadToolBarImages(m_DefaultNewMenu);
    CNewMenu::SetMenuDrawMode(8);
    return 0;
}

// The frame's own panes get command id 0, so the framework's updates leave their texts alone.
BOOL CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, (int)std::size(kIndicators)))
        return FALSE;
    int* const indexes[] = {&m_nNamePane, &m_nRecordPane, &m_nSelCountPane, &m_nClockPane};
    for (size_t i = 0; i < std::size(kPaneSizes); ++i) {
        int index = m_wndStatusBar.CommandToIndex(kPaneSizes[i].id);
        if (index < 0)
            return FALSE;
        *indexes[i] = index;
        // The widths suit a small font; with a larger one a pane keeps the width its sizing
        // sample needs, so the clock is never cut.
        UINT id = 0, style = 0;
        int sampleWidth = 0;
        m_wndStatusBar.GetPaneInfo(index, id, style, sampleWidth);
        m_wndStatusBar.SetPaneInfo(index, 0, SBPS_NORMAL, std::max(kPaneSizes[i].width, sampleWidth));
        m_wndStatusBar.SetPaneText(index, " ");
    }
    return TRUE;
}

void CMainFrame::SetNamePane(const VBaseName* record)
{
    if (m_nNamePane >= 0 && record)
        m_wndStatusBar.SetPaneText(m_nNamePane, record->GetName());
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    // The report items the document adds to its menu and the records of the view's pop-up.
    if (nID >= ID_REPORT_RECENT_FIRST && nID <= ID_REPORT_RECENT_LAST)
        rMessage = "Create and view the report";
    else if (nID >= ID_EDIT_RECORD_FIRST && nID <= ID_EDIT_RECORD_LAST)
        rMessage = "Edit a training entry";
    else
        CNewMDIFrameWnd::GetMessageString(nID, rMessage);
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CNewMDIFrameWnd::OnSize(nType, cx, cy);
    if (CKiroApp* app = KiroGetApp())
        app->UpdateWindowRect();
}

void CMainFrame::OnMove(int x, int y)
{
    CNewMDIFrameWnd::OnMove(x, y);
    if (CKiroApp* app = KiroGetApp())
        app->UpdateWindowRect();
}

void CMainFrame::OnTimer(UINT_PTR)
{
    ShowClock();
}

void CMainFrame::ShowClock()
{
    if (m_nClockPane >= 0)
        m_wndStatusBar.SetPaneText(m_nClockPane, CTime::GetCurrentTime().Format("%H:%M:%S"));
}
