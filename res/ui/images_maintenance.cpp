// The picture strip of the maintenance and heart-rate monitor lists, drawn for them
// (res/images/draw_maintenance_images.py), on white, which the lists make transparent.
#include "gui/afxwin.h"
#include "manage/equipment/MonitorIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/maintenance_kinds.png.h"

namespace kiro_ui_maintenance_images {

const AfxImageResource kImages[] = {
    {IDB_MAINTENANCE_KINDS, nullptr, kImage_maintenance_kinds, sizeof(kImage_maintenance_kinds), nullptr, RGB(255, 255, 255)},
};

const KiroUiArea g_maintenanceImageArea({.images = kImages});

} // namespace kiro_ui_maintenance_images
