// The pictures of the program's own controls, drawn for it (res/images/draw_control_images.py and
// draw_check_images.py).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/group_checks.png.h"
#include "res_images/help_down.png.h"
#include "res_images/help_focus.png.h"
#include "res_images/help_up.png.h"
#include "res_images/object_marker.png.h"
#include "res_images/treecombo_button.png.h"
#include "res_images/treecombo_button_pressed.png.h"
#include "ui/CKiroHelpButton.h"
#include "ui/TreeCombo.h"
#include "ui/UiResourceIds.h"

namespace kiro_ui_control_images {

// Only the tick boxes have white as their transparent colour; the other pictures use CLR_NONE.
// Each length is sizeof the compiled array, so every kImage_ name must stay an array rather than a
// pointer.
const AfxImageResource kImages[] = {
    // The tick lists' boxes, on white, which the list makes transparent.
    {IDB_GROUP_CHECKS, nullptr, kImage_group_checks, sizeof(kImage_group_checks), nullptr, RGB(255, 255, 255)},
    {IDB_OBJECT_MARKER, nullptr, kImage_object_marker, sizeof(kImage_object_marker), nullptr, CLR_NONE},
    {IDB_HELP_UP, nullptr, kImage_help_up, sizeof(kImage_help_up), nullptr, CLR_NONE},
    {IDB_HELP_DOWN, nullptr, kImage_help_down, sizeof(kImage_help_down), nullptr, CLR_NONE},
    {IDB_HELP_FOCUS, nullptr, kImage_help_focus, sizeof(kImage_help_focus), nullptr, CLR_NONE},
    {IDB_TREECOMBO_BUTTON, nullptr, kImage_treecombo_button, sizeof(kImage_treecombo_button), nullptr, CLR_NONE},
    {IDB_TREECOMBO_BUTTON_PRESSED, nullptr, kImage_treecombo_button_pressed, sizeof(kImage_treecombo_button_pressed),
     nullptr, CLR_NONE},
};

// Registers the control pictures (marker, help button faces, tree combo button) with KiroUiArea;
// both are static objects, so the table outlives the area that refers to it.
const KiroUiArea g_controlImageArea({.images = kImages});

} // namespace kiro_ui_control_images
