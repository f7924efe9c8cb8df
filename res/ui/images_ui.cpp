// The pictures of the program's own controls, drawn for it (res/images/draw_control_images.py).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/object_marker.png.h"
#include "ui/UiResourceIds.h"

namespace kiro_ui_control_images {

const AfxImageResource kImages[] = {
    {IDB_OBJECT_MARKER, nullptr, kImage_object_marker, sizeof(kImage_object_marker), nullptr, CLR_NONE},
};

const KiroUiArea g_controlImageArea({.images = kImages});

} // namespace kiro_ui_control_images
