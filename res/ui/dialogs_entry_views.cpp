// The graph views over training entries: "Yearly view" (388), "View monthly" (390, also the
// weekday view), "Weekly view" (392) and "Entry summary" (469).
#include "chart/ChartControl.h"
#include "gui/afxwin.h"
#include "res/ui/KiroResourceIds.h"
#include "res/ui/KiroUiResources.h"
#include "views/EntryViewIds.h"
#include "views/ViewIds.h"

namespace kiro_ui_entry_view_dialogs {

// The frames of the radio groups (no control of the dialogs has these ids).
constexpr UINT kValueGroup = 1100;
// kValueGroup frames the quantity radios in all four view dialogs. kGalleryGroup frames the
// graph-type radios in the monthly, weekly and summary dialogs. AfxIn places children by these
// frame ids, so each must differ from every control id in the dialogs that use it.
constexpr UINT kGalleryGroup = 1101;

// The sport tabs above the graph, the value buttons under it, the style combo and the count
// below them; the frame's buttons in the column.
#define KIRO_ENTRY_VIEW_FRAME                                                                        \
    {IDC_VIEW_SPORT_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},                                       \
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0, 2), CHART_CONTROL_CLASS},                         \
    {kValueGroup, AfxCtl::GroupBox, "&View", 0, AfxAt(2, 0)},                                        \
    {IDC_VIEW_VALUE_DISTANCE, AfxCtl::Radio, "Distance", WS_GROUP, AfxIn(kValueGroup, 0, 0)},        \
    {IDC_VIEW_VALUE_ODO, AfxCtl::Radio, "ODO distance", 0, AfxIn(kValueGroup, 0, 1)},                \
    {IDC_VIEW_VALUE_EXERCISE_TIME, AfxCtl::Radio, "Exercise time", 0, AfxIn(kValueGroup, 0, 2)},     \
    {IDC_VIEW_VALUE_TOTAL_TIME, AfxCtl::Radio, "Total time", 0, AfxIn(kValueGroup, 0, 3)},           \
    {IDC_VIEW_VALUE_ALTITUDE, AfxCtl::Radio, "Gained altitude", 0, AfxIn(kValueGroup, 1, 0)},        \
    {IDC_VIEW_VALUE_CALORIES, AfxCtl::Radio, "Burned calories", 0, AfxIn(kValueGroup, 1, 1)},        \
    {IDC_VIEW_VALUE_TRAININGS, AfxCtl::Radio, "No. of trainings", 0, AfxIn(kValueGroup, 1, 2)},      \
    {IDC_STATIC, AfxCtl::Label, "View st&yle:", WS_GROUP, AfxAt(3, 0)},                              \
    {IDC_VIEW_STYLE_COMBO, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(4, 0)},                        \
    {IDC_VIEW_ENTRY_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 1)},                             \
    {IDC_VIEW_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)}

// The yearly view adds buttons in column slots 1 to 5, after the Select button that the shared
// frame puts in slot 0. It leaves the cell beside the value group, column 1 of row 2, empty. In
// the frame, WS_GROUP on the "View style" label ends the radio group that Distance starts, so
// arrow keys cycle only through the seven quantity radios. Close is the default button, so Enter
// closes the view.
const AfxDlgItem kYearlyItems[] = {
    KIRO_ENTRY_VIEW_FRAME,
    {IDC_YEARLY_VIEW_STYLES, AfxCtl::Button, "Vie&w styles...", 0, AfxButtonColumn(1)},
    {IDC_YEARLY_SET_VIEW, AfxCtl::Button, "Se&t view...", 0, AfxButtonColumn(2)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(3)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(4)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(5)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The monthly view fills the cell beside the value group with its own Graph frame. WS_GROUP on
// "Show yearly" ends the Lines, Bars and 3D Bars radio group, so arrow keys stay on those three.
// The check box's 3 matches the three radios in the frame's row 0. With no "Set view" button, its
// button slots run from 1 to 4, one fewer than the yearly view.
const AfxDlgItem kMonthlyItems[] = {
    KIRO_ENTRY_VIEW_FRAME,
    {kGalleryGroup, AfxCtl::GroupBox, "&Graph", 0, AfxAt(2, 1)},
    {IDC_MONTHLY_LINES, AfxCtl::Radio, "Lines", WS_GROUP, AfxIn(kGalleryGroup, 0, 0)},
    {IDC_MONTHLY_BARS, AfxCtl::Radio, "Bars", 0, AfxIn(kGalleryGroup, 0, 1)},
    {IDC_MONTHLY_3D_BARS, AfxCtl::Radio, "3D Bars", 0, AfxIn(kGalleryGroup, 0, 2)},
    {IDC_MONTHLY_SHOW_YEARLY, AfxCtl::CheckBox, "Show &yearly", WS_GROUP, AfxIn(kGalleryGroup, 1, 0, 3)},
    {IDC_MONTHLY_VIEW_STYLES, AfxCtl::Button, "Vie&w styles...", 0, AfxButtonColumn(1)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(2)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(3)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(4)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The weekly view uses the IDC_GALLERY_* radio ids that the entry summary also uses, instead of
// the monthly view's own ids, so code keyed on these ids serves both dialogs. Its report-style
// list sits in row 5, below the style combo in row 4, and gives 2 like the tabs and the graph
// above it. Slot 2 holds "Goto year", where the yearly view has "Set view".
const AfxDlgItem kWeeklyItems[] = {
    KIRO_ENTRY_VIEW_FRAME,
    {kGalleryGroup, AfxCtl::GroupBox, "&Gallery", 0, AfxAt(2, 1)},
    {IDC_GALLERY_LINES, AfxCtl::Radio, "Lines", WS_GROUP, AfxIn(kGalleryGroup, 0, 0)},
    {IDC_GALLERY_BARS, AfxCtl::Radio, "Bars", 0, AfxIn(kGalleryGroup, 0, 1)},
    {IDC_GALLERY_3D_BARS, AfxCtl::Radio, "3D Bars", 0, AfxIn(kGalleryGroup, 0, 2)},
    {IDC_WEEKLY_LIST, AfxCtl::ListView, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(5, 0, 2)},
    {IDC_WEEKLY_VIEW_STYLES, AfxCtl::Button, "Vie&w styles...", 0, AfxButtonColumn(1)},
    {IDC_WEEKLY_GOTO_YEAR, AfxCtl::Button, "&Goto year...", 0, AfxButtonColumn(2)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(3)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(4)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "S&ave graph...", 0, AfxButtonColumn(5)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The entry summary: the frame's places, its own quantities and no count line.
const AfxDlgItem kEntrySummaryItems[] = {
    {IDC_VIEW_SPORT_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0, 2), CHART_CONTROL_CLASS},
    {kValueGroup, AfxCtl::GroupBox, "&View", 0, AfxAt(2, 0)},
    {IDC_SUMMARY_START_TIME, AfxCtl::Radio, "Start time", WS_GROUP, AfxIn(kValueGroup, 0, 0)},
    {IDC_SUMMARY_DISTANCE, AfxCtl::Radio, "Distance", 0, AfxIn(kValueGroup, 0, 1)},
    {IDC_SUMMARY_EXERCISE_TIME, AfxCtl::Radio, "Exercise time", 0, AfxIn(kValueGroup, 0, 2)},
    {IDC_SUMMARY_TOTAL_TIME, AfxCtl::Radio, "Total time", 0, AfxIn(kValueGroup, 1, 0)},
    {IDC_SUMMARY_ALTITUDE, AfxCtl::Radio, "Gained altitude", 0, AfxIn(kValueGroup, 1, 1)},
    {IDC_SUMMARY_CALORIES, AfxCtl::Radio, "Consumed calories", 0, AfxIn(kValueGroup, 1, 2)},
    {kGalleryGroup, AfxCtl::GroupBox, "&Gallery", 0, AfxAt(2, 1)},
    {IDC_GALLERY_LINES, AfxCtl::Radio, "Lines", WS_GROUP, AfxIn(kGalleryGroup, 0, 0)},
    {IDC_GALLERY_BARS, AfxCtl::Radio, "Bars", 0, AfxIn(kGalleryGroup, 0, 1)},
    {IDC_GALLERY_3D_BARS, AfxCtl::Radio, "3D Bars", 0, AfxIn(kGalleryGroup, 0, 2)},
    {IDC_SUMMARY_IGNORE_ZERO, AfxCtl::CheckBox, "Ignore &zero values", WS_GROUP, AfxIn(kGalleryGroup, 1, 0, 3)},
    {IDC_SUMMARY_SHOW_MEAN, AfxCtl::CheckBox, "Show &mean", 0, AfxIn(kGalleryGroup, 2, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "View st&yle:", WS_GROUP, AfxAt(3, 0)},
    {IDC_VIEW_STYLE_COMBO, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(4, 0)},
    {IDC_VIEW_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_SUMMARY_VIEW_STYLES, AfxCtl::Button, "Vie&w styles...", 0, AfxButtonColumn(1)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(2)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(3)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "S&ave graph...", 0, AfxButtonColumn(4)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

#undef KIRO_ENTRY_VIEW_FRAME

// All four views are modal and each passes two numbers after its item table. The weekly view
// passes 520 and 400 and is the only one with a list below the graph. The entry summary's items
// are spelled out in full rather than built from the shared frame macro.
const AfxDlgResource kEntryViewDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_VIEW_YEARLY, AfxDlgKind::Modal, "Yearly view", kYearlyItems, 480, 280),
    AFX_DIALOG_ENTRY(IDD_VIEW_MONTHLY, AfxDlgKind::Modal, "View monthly", kMonthlyItems, 480, 280),
    AFX_DIALOG_ENTRY(IDD_VIEW_WEEKLY, AfxDlgKind::Modal, "Weekly view", kWeeklyItems, 520, 400),
    AFX_DIALOG_ENTRY(IDD_VIEW_ENTRY_SUMMARY, AfxDlgKind::Modal, "Entry summary", kEntrySummaryItems, 480, 300),
};

// Within one translation unit, namespace-scope objects are initialized in the order they are
// defined. This area is therefore built before the chart class registration call that follows it.
const KiroUiArea g_entryViewDialogArea({.dialogs = kEntryViewDialogs});

// The tables name the graph control's class: whatever loads them can create it.
const bool g_graphClassRegistered = (ChartRegisterControlClass(), true);

} // namespace kiro_ui_entry_view_dialogs
