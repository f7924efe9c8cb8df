// The graph views' dialogs: "View trail map" and "Print graph".
#include "chart/ChartControl.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "views/ViewIds.h"

namespace kiro_ui_view_dialogs {

// The frames of "Print graph" (no control of the dialog has these ids).
constexpr UINT kColorGroup = 1100;
// Together with kColorGroup and kSizeGroup, these ids only serve as parents for the radios placed
// with AfxIn.
constexpr UINT kOrientationGroup = 1101;
constexpr UINT kSizeGroup = 1102;

// The graph is a Custom item whose window class is CHART_CONTROL_CLASS. That class must be
// registered before this dialog is created, which the g_graphClassRegistered initializer below
// does. Copy, print and save go down the button column, and Close is the only closing button.
const AfxDlgItem kTrailMapItems[] = {
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(0, 0), CHART_CONTROL_CLASS},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(0)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(1)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// There are three two-way radio groups. WS_GROUP on the first radio of each group opens that group
// and also closes the group before it. WS_GROUP on "Print borders" closes the last group. The
// white background check box text contains a line break.
const AfxDlgItem kPrintGraphItems[] = {
    {kColorGroup, AfxCtl::GroupBox, "&Color", 0, AfxAt(0, 0)},
    {IDC_PRINT_GRAPH_COLOR, AfxCtl::Radio, "Color", WS_GROUP, AfxIn(kColorGroup, 0, 0)},
    {IDC_PRINT_GRAPH_MONOCHROME, AfxCtl::Radio, "Monochrome", 0, AfxIn(kColorGroup, 1, 0)},
    {kOrientationGroup, AfxCtl::GroupBox, "&Orientation", 0, AfxAt(0, 1)},
    {IDC_PRINT_GRAPH_PORTRAIT, AfxCtl::Radio, "Portrait", WS_GROUP, AfxIn(kOrientationGroup, 0, 0)},
    {IDC_PRINT_GRAPH_LANDSCAPE, AfxCtl::Radio, "Landscape", 0, AfxIn(kOrientationGroup, 1, 0)},
    {kSizeGroup, AfxCtl::GroupBox, "&Size", 0, AfxAt(1, 0)},
    {IDC_PRINT_GRAPH_SCREEN_SIZE, AfxCtl::Radio, "Size on screen", WS_GROUP, AfxIn(kSizeGroup, 0, 0)},
    {IDC_PRINT_GRAPH_FIT, AfxCtl::Radio, "Fit to page", 0, AfxIn(kSizeGroup, 1, 0)},
    {IDC_PRINT_GRAPH_BORDERS, AfxCtl::CheckBox, "&Print borders", WS_GROUP, AfxAt(2, 0)},
    {IDC_PRINT_GRAPH_WHITE, AfxCtl::CheckBox, "&White\nbackground", 0, AfxAt(2, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only the trail map entry passes the two trailing numbers to AFX_DIALOG_ENTRY.
const AfxDlgResource kViewDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_VIEW_TRAIL_MAP, AfxDlgKind::Modal, "View trail map", kTrailMapItems, 400, 240),
    AFX_DIALOG_ENTRY(IDD_PRINT_GRAPH, AfxDlgKind::Modal, "Print graph", kPrintGraphItems),
};

// This object is defined before g_graphClassRegistered. Within one translation unit,
// namespace-scope objects are initialized in definition order, so it is constructed first.
const KiroUiArea g_viewDialogArea({.dialogs = kViewDialogs});

// The trail map's table names the graph control's class: whatever loads these tables can create it.
const bool g_graphClassRegistered = (ChartRegisterControlClass(), true);

} // namespace kiro_ui_view_dialogs
