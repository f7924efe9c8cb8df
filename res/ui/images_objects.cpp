// The pictures of the object pages, drawn for them (res/images/draw_object_images.py).
#include "gui/afxwin.h"
#include "manage/objects/ObjectPageIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/today_down.png.h"
#include "res_images/today_focus.png.h"
#include "res_images/today_up.png.h"

namespace kiro_ui_object_images {

// The Today button's three faces (up, down, focus) come from compiled PNG bytes, with sizeof as
// their length, and with CLR_NONE because none of them has a colour to make transparent.
const AfxImageResource kImages[] = {
    {IDB_TODAY_UP, nullptr, kImage_today_up, sizeof(kImage_today_up), nullptr, CLR_NONE},
    {IDB_TODAY_DOWN, nullptr, kImage_today_down, sizeof(kImage_today_down), nullptr, CLR_NONE},
    {IDB_TODAY_FOCUS, nullptr, kImage_today_focus, sizeof(kImage_today_focus), nullptr, CLR_NONE},
};

// Hands the table to KiroUiArea; both objects are at namespace scope, so the array lasts as long
// as the area that refers to it.
const KiroUiArea g_objectImageArea({.images = kImages});

} // namespace kiro_ui_object_images
