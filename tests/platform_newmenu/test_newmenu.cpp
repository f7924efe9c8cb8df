// The menu-theming kit: tool bar images beside menu items, its frame's menu and its template's
// shared menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "gui/afxtestdriver.h"
#include "newmenu/NewMenu.h"

namespace {

enum : UINT {
    IDR_KIT = 9900,
    IDB_KIT_EXTRA = 9901,
    ID_KIT_OPEN = 9910,
    ID_KIT_SAVE = 9911,
    ID_KIT_PLAIN = 9912,
    ID_KIT_EXTRA = 9913,
    ID_KIT_LATER = 9914,
};

const AfxStringEntry kStrings[] = {{IDR_KIT, "Kit Test"}};
const AfxStringTableRegistrar g_strings(AfxGetInstanceHandle(), kStrings);

// The first number nests each item, so Save and Extra at level 2 sit in the More popup under File,
// which the sub-menu check relies on.
const AfxMenuItem kMenu[] = {
    {0, 0, "&File", MF_POPUP},
    {1, ID_KIT_OPEN, "&Open", 0},
    {1, 0, "&More", MF_POPUP},
    {2, ID_KIT_SAVE, "&Save", 0},
    {2, ID_KIT_EXTRA, "E&xtra", 0},
    {1, ID_KIT_PLAIN, "&Plain", 0},
};
const AfxMenuResource kMenus[] = {{IDR_KIT, kMenu, (int)std::size(kMenu)}};
// The three commands besides the separator match the three 16-pixel cells of ToolBarStrip; Plain
// has no button, and Later has one though no menu item exists yet.
const UINT kButtons[] = {ID_KIT_OPEN, ID_SEPARATOR, ID_KIT_SAVE, ID_KIT_LATER};
// 16 by 15 is the same cell size that Strip draws.
const AfxToolBarResource kBars[] = {{IDR_KIT, 16, 15, kButtons, (int)std::size(kButtons)}};
const AfxMenuTable g_menus(kMenus, 1, nullptr, 0, kBars, 1);

// Each cell is 16 by 15 in one colour, so Strip(3) is 48 by 15; the 2-by-2 grey at the top left
// matches the transparent colour passed to LoadToolBar, marking pixel (0, 0) for the transparency
// check.
QPixmap Strip(int cells, QColor colour)
{
    QPixmap strip(16 * cells, 15);
    strip.fill(colour);
    QPainter painter(&strip);
    painter.fillRect(0, 0, 2, 2, QColor(0xC0, 0xC0, 0xC0));   // a light grey corner
    return strip;
}
QPixmap ToolBarStrip() { return Strip(3, Qt::red); }
// One blue cell, for the one command of the extra tool bar.
QPixmap ExtraStrip() { return Strip(1, Qt::blue); }
const AfxImageResource kImages[] = {
    {IDR_KIT, nullptr, nullptr, 0, &ToolBarStrip, CLR_NONE},
    {IDB_KIT_EXTRA, nullptr, nullptr, 0, &ExtraStrip, CLR_NONE},
};
const AfxImageTable g_images(kImages, (int)std::size(kImages));

// The lookup also reaches sub-menu items, as the Save check shows; the action stays null if the
// command is absent.
QAction* ItemOf(CMenu& menu, UINT id)
{
    QAction* action = nullptr;
    afxgui::FindMenuItem(menu.GetQMenu(), id, &action);
    return action;
}

TEST(NewMenu, ItemsTakeTheImagesOfTheirCommands)
{
    CNewMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_KIT));
    ASSERT_TRUE(menu.LoadToolBar(IDR_KIT));
    // The bitmap id, the cell size 16 by 15, then ID_KIT_EXTRA as its command.
    const WORD extra[] = {IDB_KIT_EXTRA, 16, 15, ID_KIT_EXTRA, 0};
    ASSERT_TRUE(menu.LoadToolBar(extra, RGB(0xC0, 0xC0, 0xC0)));
    EXPECT_FALSE(ItemOf(menu, ID_KIT_OPEN)->icon().isNull());
    EXPECT_FALSE(ItemOf(menu, ID_KIT_SAVE)->icon().isNull());   // in a sub-menu
    EXPECT_TRUE(ItemOf(menu, ID_KIT_PLAIN)->icon().isNull());   // no button
    // Pixel (8, 8) lies inside the blue cell, clear of the grey corner.
    QImage image = ItemOf(menu, ID_KIT_EXTRA)->icon().pixmap(16, 15).toImage();
    EXPECT_EQ(QColor(image.pixel(8, 8)), QColor(Qt::blue));
    // Pixel (0, 0) is in the grey corner, which loading with that grey as transparent made fully
    // transparent.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);   // the transparent colour
    // An item added later finds its image too.
    menu.GetSubMenu(0)->AppendMenu(MF_STRING, ID_KIT_LATER, "&Later");
    // ID_KIT_LATER was listed in kButtons, so its image was already loaded though the item did not
    // exist at LoadToolBar time.
    EXPECT_FALSE(ItemOf(menu, ID_KIT_LATER)->icon().isNull());
    EXPECT_EQ(CNewMenu::SetMenuDrawMode(8), 0u);
    EXPECT_EQ(CNewMenu::GetMenuDrawMode(), 8u);
}

TEST(NewMenu, FrameAndTemplateMenusAreTheKits)
{
    AfxTestDriver driver;
    auto* frame = new CNewMDIFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(IDR_KIT));
    // LoadFrame is expected to make the kit's menu the frame's default, so m_hMenuDefault and the
    // menu bar both hold m_DefaultNewMenu's handle.
    EXPECT_EQ(frame->m_hMenuDefault, frame->m_DefaultNewMenu.m_hMenu);
    EXPECT_EQ(frame->GetMenuBar(), frame->m_DefaultNewMenu.m_hMenu);
    EXPECT_TRUE(frame->m_DefaultNewMenu.LoadToolBar(IDR_KIT));
    EXPECT_FALSE(ItemOf(frame->m_DefaultNewMenu, ID_KIT_OPEN)->icon().isNull());
    frame->DestroyWindow();

    // Building the template from IDR_KIT must load a non-null shared menu into m_NewMenuShared and
    // publish the same handle as m_hMenuShared.
    CNewMultiDocTemplate kit(IDR_KIT, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CNewMDIChildWnd), RUNTIME_CLASS(CView));
    EXPECT_EQ(kit.m_hMenuShared, kit.m_NewMenuShared.m_hMenu);
    EXPECT_NE(kit.m_hMenuShared, nullptr);
}

}   // namespace
