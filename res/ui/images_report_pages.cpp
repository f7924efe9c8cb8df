// The information button of the template editor's Report page, drawn for it
// (res/images/draw_control_images.py).
#include "gui/afxwin.h"
#include "report/edit/ReportPageIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/info_down.png.h"
#include "res_images/info_focus.png.h"
#include "res_images/info_up.png.h"

namespace kiro_ui_report_page_images {

const AfxImageResource kImages[] = {
    {IDB_INFO_UP, nullptr, kImage_info_up, sizeof(kImage_info_up), nullptr, CLR_NONE},
    {IDB_INFO_DOWN, nullptr, kImage_info_down, sizeof(kImage_info_down), nullptr, CLR_NONE},
    {IDB_INFO_FOCUS, nullptr, kImage_info_focus, sizeof(kImage_info_focus), nullptr, CLR_NONE},
};

const KiroUiArea g_reportPageImageArea({.images = kImages});

} // namespace kiro_ui_report_page_images
