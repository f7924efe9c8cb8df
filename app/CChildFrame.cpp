#include "app/CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CNewMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CNewMDIChildWnd)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // A database window keeps a size of its own inside the main window.
    cs.style &= ~(LONG)WS_MAXIMIZEBOX;
    return CMDIChildWnd::PreCreateWindow(cs);
}

void CChildFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    lpMMI->ptMinTrackSize.x = kMinWidth;
    lpMMI->ptMinTrackSize.y = kMinHeight;
}
