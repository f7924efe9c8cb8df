// The pictures of the wheel and tire dialogs, drawn for them (res/images/draw_wheel_images.py):
// the wheel classes of the list rows, on white, which the lists make transparent, and the
// pictures of the spoke length calculator's fields.
#include "gui/afxwin.h"
#include "manage/equipment/SpokeIds.h"
#include "manage/equipment/WheelIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/spoke_count.png.h"
#include "res_images/spoke_cross.png.h"
#include "res_images/spoke_flange.png.h"
#include "res_images/spoke_hole.png.h"
#include "res_images/spoke_hub.png.h"
#include "res_images/spoke_rim.png.h"
#include "res_images/wheel_classes.png.h"

namespace kiro_ui_wheel_images {

const AfxImageResource kImages[] = {
    {IDB_WHEEL_CLASSES, nullptr, kImage_wheel_classes, sizeof(kImage_wheel_classes), nullptr, RGB(255, 255, 255)},
    {IDB_SPOKE_FLANGE, nullptr, kImage_spoke_flange, sizeof(kImage_spoke_flange), nullptr, CLR_NONE},
    {IDB_SPOKE_HUB, nullptr, kImage_spoke_hub, sizeof(kImage_spoke_hub), nullptr, CLR_NONE},
    {IDB_SPOKE_RIM, nullptr, kImage_spoke_rim, sizeof(kImage_spoke_rim), nullptr, CLR_NONE},
    {IDB_SPOKE_HOLE, nullptr, kImage_spoke_hole, sizeof(kImage_spoke_hole), nullptr, CLR_NONE},
    {IDB_SPOKE_COUNT, nullptr, kImage_spoke_count, sizeof(kImage_spoke_count), nullptr, CLR_NONE},
    {IDB_SPOKE_CROSS, nullptr, kImage_spoke_cross, sizeof(kImage_spoke_cross), nullptr, CLR_NONE},
};

const KiroUiArea g_wheelImageArea({.images = kImages});

} // namespace kiro_ui_wheel_images
