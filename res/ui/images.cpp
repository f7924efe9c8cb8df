// The program's pictures, drawn for it (res/images, compiled in): the application and database
// icons, the tool bar's button strip and the strip of menu images for commands without a button.
#include "gui/afxwin.h"
#include "res/ui/KiroResourceIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/kiro32.png.h"
#include "res_images/kiro_database.png.h"
#include "res_images/menu_images.png.h"
#include "res_images/toolbar.png.h"

namespace kiro_ui_images {

// The strips keep the old convention of a light grey background that lets the bar show through.
constexpr COLORREF kStripBackground = RGB(0xC0, 0xC0, 0xC0);

const AfxImageResource kImages[] = {
    {IDR_MAINFRAME, nullptr, kImage_kiro32, sizeof(kImage_kiro32), nullptr, CLR_NONE},
    {IDR_KIROTYPE, nullptr, kImage_kiro_database, sizeof(kImage_kiro_database), nullptr, CLR_NONE},
    {IDB_MAIN_TOOLBAR, nullptr, kImage_toolbar, sizeof(kImage_toolbar), nullptr, kStripBackground},
    {IDB_MENU_IMAGES, nullptr, kImage_menu_images, sizeof(kImage_menu_images), nullptr, kStripBackground},
};

const KiroUiArea g_imageArea({.images = kImages});

} // namespace kiro_ui_images
