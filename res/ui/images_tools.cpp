// The pictures of the cycling tools, drawn for them (res/images/draw_view_images.py): the marks
// of the target zone advisor's rows, on white, which the list makes transparent.
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/zone_marks.png.h"
#include "views/TargetZoneIds.h"

namespace kiro_ui_tool_images {

const AfxImageResource kImages[] = {
    {IDB_ZONE_MARKS, nullptr, kImage_zone_marks, sizeof(kImage_zone_marks), nullptr, RGB(255, 255, 255)},
};

const KiroUiArea g_toolImageArea({.images = kImages});

} // namespace kiro_ui_tool_images
