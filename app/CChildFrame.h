// The frame of one database window: no maximise box and a minimum size.
#pragma once

#include "gui/afxwin.h"
#include "newmenu/NewMenu.h"

class CChildFrame : public CNewMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    static constexpr int kMinWidth = 300;
    static constexpr int kMinHeight = 225;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    DECLARE_MESSAGE_MAP()
};
