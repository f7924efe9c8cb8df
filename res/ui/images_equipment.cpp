// The picture strip of the equipment and maintenance lists, drawn for them
// (res/images/draw_equipment_images.py), on white, which the lists make transparent.
#include "gui/afxwin.h"
#include "manage/equipment/MonitorIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/equipment_kinds.png.h"

namespace kiro_ui_equipment_images {

const AfxImageResource kImages[] = {
    {IDB_EQUIPMENT_KINDS, nullptr, kImage_equipment_kinds, sizeof(kImage_equipment_kinds), nullptr, RGB(255, 255, 255)},
};

const KiroUiArea g_equipmentImageArea({.images = kImages});

} // namespace kiro_ui_equipment_images
