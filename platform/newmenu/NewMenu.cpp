// The menu-theming kit: images beside menu items, and its frame and template classes.
#include "newmenu/NewMenu.h"

#include <QBitmap>
#include <QPixmap>

IMPLEMENT_DYNCREATE(CNewMenu, CMenu)
IMPLEMENT_DYNCREATE(CNewMDIFrameWnd, CMDIFrameWnd)
IMPLEMENT_DYNCREATE(CNewMDIChildWnd, CMDIChildWnd)
IMPLEMENT_DYNAMIC(CNewMultiDocTemplate, CMultiDocTemplate)
IMPLEMENT_DYNAMIC(CNewDialog, CDialog)

namespace {
// The draw mode shared by every CNewMenu. It starts at 0 and is only stored and returned here.
UINT g_menuDrawMode = 0;
}

CNewMenu::CNewMenu() = default;
CNewMenu::~CNewMenu() = default;

BOOL CNewMenu::LoadMenu(UINT nIDResource)
{
    if (!CMenu::LoadMenu(nIDResource))
        return FALSE;
    // Images added before the menu existed wait in m_images and go onto its items once it loads.
    if (!m_images.empty())
        SetCommandImages(m_images);
    return TRUE;
}

void CNewMenu::AddImages(const std::map<UINT, QPixmap>& images)
{
    // A later image for a command id replaces the earlier one. If the menu already exists, only
    // the new images are set on it.
    for (const auto& [id, pixmap] : images)
        m_images[id] = pixmap;
    if (m_hMenu)
        SetCommandImages(images);
}

BOOL CNewMenu::LoadToolBar(UINT nToolBar)
{
    std::map<UINT, QPixmap> images;
    if (!AfxLoadToolBarImages(nToolBar, images))
        return FALSE;
    AddImages(images);
    return TRUE;
}

BOOL CNewMenu::LoadToolBar(const WORD* pToolInfo, COLORREF crTransparent)
{
    // The table must name an existing image and give a non-zero width and height.
    if (!pToolInfo || !AfxHasImage(pToolInfo[0]) || pToolInfo[1] == 0 || pToolInfo[2] == 0)
        return FALSE;
    QPixmap strip = AfxLoadImage(pToolInfo[0]);
    if (crTransparent != CLR_NONE)
        strip.setMask(strip.createMaskFromColor(AfxColorToQt(crTransparent), Qt::MaskInColor));
    int width = pToolInfo[1], height = pToolInfo[2];
    std::map<UINT, QPixmap> images;
    int cell = 0;
    for (const WORD* id = pToolInfo + 3; *id; ++id, ++cell) {
        // Cells beyond the strip's right edge give no image but still count: with a strip 48 wide
        // and images 16 wide, a fourth id gets nothing.
        if ((cell + 1) * width <= strip.width())
            images[*id] = strip.copy(cell * width, 0, width, height);
    }
    AddImages(images);
    return TRUE;
}

UINT CNewMenu::SetMenuDrawMode(UINT nDrawMode)
{
    UINT old = g_menuDrawMode;
    g_menuDrawMode = nDrawMode;
    return old;
}

UINT CNewMenu::GetMenuDrawMode() { return g_menuDrawMode; }

CNewMultiDocTemplate::CNewMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                           CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    // If the load fails, the template keeps the menu its base class loaded.
    if (m_NewMenuShared.LoadMenu(nIDResource)) {
        m_pOwnMenu.reset();
        m_hMenuShared = m_NewMenuShared.m_hMenu;
    }
}
