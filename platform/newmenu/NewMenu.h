// The menu-theming kit's classes that the program's frames, document template, dialogs and
// pop-up menus derive from. The kit drew menus with the tool bar's images; here its look is those
// images on the menu items, and each class is a thin derivation of the window layer's.
#pragma once

#include <map>

#include "gui/afxwin.h"

class CNewMenu : public CMenu {
    DECLARE_DYNCREATE(CNewMenu)
public:
    CNewMenu();
    ~CNewMenu() override;

    // Loads the menu; images given before take their items at once.
    BOOL LoadMenu(UINT nIDResource);
    // The images of a tool bar resource for the items of its commands.
    BOOL LoadToolBar(UINT nToolBar);
    // Images from a table: bitmap id, image width, image height, then the command ids, ended by
    // 0; the transparent colour lets the menu's background show (CLR_NONE: none).
    BOOL LoadToolBar(const WORD* pToolInfo, COLORREF crTransparent = CLR_NONE);
    // The kit's drawing style (its own numbering); every style shows the same images here.
    static UINT SetMenuDrawMode(UINT nDrawMode);
    static UINT GetMenuDrawMode();

private:
    void AddImages(const std::map<UINT, QPixmap>& images);
    std::map<UINT, QPixmap> m_images;
};

// The kit's frame over a frame class: its menu is a CNewMenu loaded with the frame.
template <class TBase>
class CNewFrame : public TBase {
public:
    CNewMenu m_DefaultNewMenu;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override
    {
        if (!TBase::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
            return FALSE;   // the frame has gone with its window
        HMENU previous = this->m_hMenuDefault;
        if (previous && m_DefaultNewMenu.LoadMenu(nIDResource)) {
            this->m_hMenuDefault = m_DefaultNewMenu.m_hMenu;
            if (this->GetMenuBar() == previous)
                this->SetMenuBar(this->m_hMenuDefault);
        }
        return TRUE;
    }
};

class CNewMDIFrameWnd : public CNewFrame<CMDIFrameWnd> {
    DECLARE_DYNCREATE(CNewMDIFrameWnd)
};

class CNewMDIChildWnd : public CNewFrame<CMDIChildWnd> {
    DECLARE_DYNCREATE(CNewMDIChildWnd)
};

// The template's shared menu is a CNewMenu.
class CNewMultiDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CNewMultiDocTemplate)
public:
    CNewMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                         CRuntimeClass* pViewClass);
    CNewMenu m_NewMenuShared;
};

class CNewDialog : public CDialog {
    DECLARE_DYNAMIC(CNewDialog)
public:
    CNewDialog() = default;
    explicit CNewDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
};

// A theme of the kit: its id only, as every theme looks the same here.
class CMenuTheme {
public:
    explicit CMenuTheme(DWORD dwThemeId = 0) : m_dwThemeId(dwThemeId) {}
    DWORD m_dwThemeId;
};
