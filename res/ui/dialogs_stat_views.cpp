// The graph views beside the entry-view frames: "View accounting" (394), "View summary by bike"
// (398), "Average heart rate vs. average speed" (400), "Training time" (403), "Fitness data" (417),
// "Checkpoint passing times" (432), "View average speed" (448) and "Target zone data" (490).
#include "chart/ChartControl.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "views/StatViewIds.h"
#include "views/ViewIds.h"

namespace kiro_ui_stat_view_dialogs {

// The frames of the radio groups (no control of the dialogs has these ids).
constexpr UINT kGalleryGroup = 1100;
// This id frames the value radios in both the bike summary and the training time dialogs. Each of
// those tables holds only one group box with it, so the frame that an AfxIn names is unambiguous
// within a dialog.
constexpr UINT kValueGroup = 1101;
// This id frames the trend, curve order and mean controls in both the fitness and the heart rate
// vs. speed dialogs, which lay them out the same way.
constexpr UINT kShowGroup = 1102;
// Only the average speed dialog uses this id, for its weekly and single radios.
constexpr UINT kViewTypeGroup = 1103;
// The group holds the four quarter radios on its row 0 and All weeks alone on row 1.
constexpr UINT kRangeGroup = 1104;
// The three curve order spins (fitness, target zone, heart rate vs. speed) share this style.
// UDS_SETBUDDYINT makes each spin write its position into its edit as text, and UDS_AUTOBUDDY
// picks the window created just before the spin as that edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// Each of the eight tables puts its chart under the common IDC_GRAPH id and uses the common copy,
// print and save ids, so code keyed to those ids can serve every view. The chart is a custom
// control of CHART_CONTROL_CLASS, which has to be registered before a dialog creates it. The three
// gallery radios form one group that WS_GROUP on Lines begins. 'S&ave' takes A because '&Select'
// already holds S.
const AfxDlgItem kAccountingItems[] = {
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(0, 0), CHART_CONTROL_CLASS},
    {kGalleryGroup, AfxCtl::GroupBox, "&Gallery", 0, AfxAt(1, 0)},
    {IDC_GALLERY_LINES, AfxCtl::Radio, "Lines", WS_GROUP, AfxIn(kGalleryGroup, 0, 0)},
    {IDC_GALLERY_BARS, AfxCtl::Radio, "Bars", 0, AfxIn(kGalleryGroup, 0, 1)},
    {IDC_GALLERY_3D_BARS, AfxCtl::Radio, "3D Bars", 0, AfxIn(kGalleryGroup, 0, 2)},
    {IDC_ACCOUNTING_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(1)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(2)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "S&ave graph...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The graph and the table share the place under the tabs; one of them shows.
const AfxDlgItem kBikeSummaryItems[] = {
    {IDC_BIKE_SUMMARY_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0), CHART_CONTROL_CLASS},
    {IDC_BIKE_SUMMARY_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDC_BIKE_SUMMARY_TOTAL, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {kValueGroup, AfxCtl::GroupBox, "&View", 0, AfxAt(3, 0)},
    {IDC_BIKE_SUMMARY_DISTANCE, AfxCtl::Radio, "Distance", WS_GROUP, AfxIn(kValueGroup, 0, 0)},
    {IDC_BIKE_SUMMARY_ODO, AfxCtl::Radio, "ODO distance", 0, AfxIn(kValueGroup, 0, 1)},
    {IDC_BIKE_SUMMARY_EXERCISE, AfxCtl::Radio, "Exercise time", 0, AfxIn(kValueGroup, 0, 2)},
    {IDC_BIKE_SUMMARY_TOTAL_TIME, AfxCtl::Radio, "Total time", 0, AfxIn(kValueGroup, 0, 3)},
    {IDC_BIKE_SUMMARY_ALTITUDE, AfxCtl::Radio, "Gained altitude", 0, AfxIn(kValueGroup, 1, 0)},
    {IDC_BIKE_SUMMARY_CALORIES, AfxCtl::Radio, "Burned calories", 0, AfxIn(kValueGroup, 1, 1)},
    {IDC_BIKE_SUMMARY_TRAININGS, AfxCtl::Radio, "No. of trainings", 0, AfxIn(kValueGroup, 1, 2)},
    {IDC_BIKE_SUMMARY_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(1)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(2)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Here the graph and the list sit on rows 1 and 2 of their own instead of one shared cell, and the
// include list's trailing 2 matches those two rows. The check list box gives each entry a check
// mark beside its text. WS_GROUP on the range label closes the group of the controls before it,
// and the radio pair opens its own group.
const AfxDlgItem kTrainingTimeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Include:", 0, AfxAt(0, 0)},
    {IDC_TRAINING_TIME_INCLUDE, AfxCtl::CheckListBox, "", 0, AfxAt(1, 0, 1, 2)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 1, 2), CHART_CONTROL_CLASS},
    {IDC_TRAINING_TIME_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(2, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "View &range:", WS_GROUP, AfxAt(3, 0)},
    {IDC_TRAINING_TIME_RANGE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(4, 0)},
    {kValueGroup, AfxCtl::GroupBox, "&View", 0, AfxAt(3, 1, 1, 2)},
    {IDC_TRAINING_TIME_EXERCISE, AfxCtl::Radio, "Exercise time", WS_GROUP, AfxIn(kValueGroup, 0, 0)},
    {IDC_TRAINING_TIME_TOTAL, AfxCtl::Radio, "Total time", 0, AfxIn(kValueGroup, 0, 1)},
    {IDC_TRAINING_TIME_GOTO_YEAR, AfxCtl::Button, "&Goto year...", 0, AfxButtonColumn(0)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(1)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(2)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The tabs and the graph span columns 0 and 1, so that the Show frame and the ignore-missing box
// fit side by side under them. Each check box carries WS_GROUP, so arrow keys do not move from one
// box to the next.
const AfxDlgItem kFitnessItems[] = {
    {IDC_FITNESS_VIEW_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0, 2), CHART_CONTROL_CLASS},
    {kShowGroup, AfxCtl::GroupBox, "Show", 0, AfxAt(2, 0)},
    {IDC_FITNESS_VIEW_TREND, AfxCtl::CheckBox, "&Trend", WS_GROUP, AfxIn(kShowGroup, 0, 0)},
    {IDC_FITNESS_VIEW_ORDER_LABEL, AfxCtl::Label, "&Curve order:", 0, AfxIn(kShowGroup, 0, 1)},
    {IDC_FITNESS_VIEW_ORDER, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kShowGroup, 0, 2)},
    {IDC_FITNESS_VIEW_ORDER_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kShowGroup, 0, 3)},
    {IDC_FITNESS_VIEW_MEAN, AfxCtl::CheckBox, "&Mean", WS_GROUP, AfxIn(kShowGroup, 1, 0)},
    {IDC_FITNESS_VIEW_IGNORE_MISSING, AfxCtl::CheckBox, "&Ignore\nmissing\ndata", WS_GROUP, AfxAt(2, 1)},
    {IDC_FITNESS_VIEW_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(1)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(2)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Show % begins a group that also takes in Trend, since Trend has no WS_GROUP of its own. The
// button column runs from 0 to 6: select, the three year moves, then the three graph buttons.
// kHelpButtonItem is placed as a whole item, with the id, text and placement it already holds.
const AfxDlgItem kZoneDataItems[] = {
    {IDC_ZONE_DATA_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 3)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0, 3), CHART_CONTROL_CLASS},
    {IDC_ZONE_DATA_PERCENT, AfxCtl::CheckBox, "Sh&ow %", WS_GROUP, AfxAt(2, 0)},
    {IDC_ZONE_DATA_TREND, AfxCtl::CheckBox, "&Trend", 0, AfxAt(3, 0)},
    {IDC_ZONE_DATA_ORDER_LABEL, AfxCtl::Label, "Curve &order:", 0, AfxAt(3, 1)},
    {IDC_ZONE_DATA_ORDER, AfxCtl::Edit, "", ES_NUMBER, AfxAt(3, 2)},
    {IDC_ZONE_DATA_ORDER_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(3, 3)},
    {IDC_ZONE_DATA_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_ZONE_DATA_PREV_YEAR, AfxCtl::Button, "< &Prev. year", 0, AfxButtonColumn(1)},
    {IDC_ZONE_DATA_NEXT_YEAR, AfxCtl::Button, "&Next year >", 0, AfxButtonColumn(2)},
    {IDC_ZONE_DATA_GOTO_YEAR, AfxCtl::Button, "&Goto year...", 0, AfxButtonColumn(3)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(4)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(5)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(6)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The dialog has two independent radio groups. WS_GROUP on 1st Q. starts the second one, so the
// dialog manager treats the quarters and All weeks as one choice and picking a range does not
// clear Weekly or Single.
const AfxDlgItem kAverageSpeedItems[] = {
    {IDC_AVERAGE_SPEED_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0, 2), CHART_CONTROL_CLASS},
    {kViewTypeGroup, AfxCtl::GroupBox, "&View type", 0, AfxAt(2, 0)},
    {IDC_AVERAGE_SPEED_WEEKLY, AfxCtl::Radio, "Weekly", WS_GROUP, AfxIn(kViewTypeGroup, 0, 0)},
    {IDC_AVERAGE_SPEED_SINGLE, AfxCtl::Radio, "Single", 0, AfxIn(kViewTypeGroup, 1, 0)},
    {kRangeGroup, AfxCtl::GroupBox, "View range", 0, AfxAt(2, 1)},
    {IDC_AVERAGE_SPEED_Q1, AfxCtl::Radio, "1st Q.", WS_GROUP, AfxIn(kRangeGroup, 0, 0)},
    {IDC_AVERAGE_SPEED_Q2, AfxCtl::Radio, "2nd Q.", 0, AfxIn(kRangeGroup, 0, 1)},
    {IDC_AVERAGE_SPEED_Q3, AfxCtl::Radio, "3rd Q.", 0, AfxIn(kRangeGroup, 0, 2)},
    {IDC_AVERAGE_SPEED_Q4, AfxCtl::Radio, "4th Q.", 0, AfxIn(kRangeGroup, 0, 3)},
    {IDC_AVERAGE_SPEED_ALL_WEEKS, AfxCtl::Radio, "All weeks", 0, AfxIn(kRangeGroup, 1, 0)},
    {IDC_AVERAGE_SPEED_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_AVERAGE_SPEED_GOTO_YEAR, AfxCtl::Button, "&Goto year...", 0, AfxButtonColumn(1)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(2)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(3)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(4)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The Show frame has the same layout as in the fitness dialog, but the tabs and the graph use a
// single column and there is no ignore-missing box. The copy button reads '&Copy' while keeping
// IDC_COPY_GRAPH.
const AfxDlgItem kHrSpeedItems[] = {
    {IDC_HR_SPEED_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(1, 0), CHART_CONTROL_CLASS},
    {kShowGroup, AfxCtl::GroupBox, "Show", 0, AfxAt(2, 0)},
    {IDC_HR_SPEED_TREND, AfxCtl::CheckBox, "&Trend", WS_GROUP, AfxIn(kShowGroup, 0, 0)},
    {IDC_HR_SPEED_ORDER_LABEL, AfxCtl::Label, "&Curve order:", 0, AfxIn(kShowGroup, 0, 1)},
    {IDC_HR_SPEED_ORDER, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kShowGroup, 0, 2)},
    {IDC_HR_SPEED_ORDER_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kShowGroup, 0, 3)},
    {IDC_HR_SPEED_MEAN, AfxCtl::CheckBox, "&Mean", WS_GROUP, AfxIn(kShowGroup, 1, 0)},
    {IDC_HR_SPEED_SELECT, AfxCtl::Button, "&Select entries...", 0, AfxButtonColumn(0)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy", 0, AfxButtonColumn(1)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(2)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The trail combo is a drop-down list, so only listed trails can be chosen. The count label beside
// it is right-aligned and SS_NOPREFIX, so a count text set at runtime shows '&' as it stands. View
// all and Single EOT form one group that View all begins.
const AfxDlgItem kCheckpointTimesItems[] = {
    {IDC_CHECKPOINT_TIMES_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Trail:", 0, AfxAt(1, 0)},
    {IDC_CHECKPOINT_TIMES_TRAIL, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_CHECKPOINT_TIMES_COUNT, AfxCtl::Label, "", SS_RIGHT | SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(2, 0, 3), CHART_CONTROL_CLASS},
    {IDC_CHECKPOINT_TIMES_VIEW_ALL, AfxCtl::CheckBox, "&View all", WS_GROUP, AfxAt(3, 0)},
    {IDC_CHECKPOINT_TIMES_SINGLE_EOT, AfxCtl::CheckBox, "S&ingle EOT", 0, AfxAt(3, 1)},
    {IDC_CHECKPOINT_TIMES_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_COPY_GRAPH, AfxCtl::Button, "&Copy graph", 0, AfxButtonColumn(1)},
    {IDC_PRINT_GRAPH, AfxCtl::Button, "&Print graph...", 0, AfxButtonColumn(2)},
    {IDC_SAVE_GRAPH, AfxCtl::Button, "&Save graph...", 0, AfxButtonColumn(3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Each entry binds an IDD_ id, a modal kind, the window caption and an item table. All eight
// entries here also give two trailing numbers, which the entries in some other files leave out.
const AfxDlgResource kStatViewDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_VIEW_ACCOUNTING, AfxDlgKind::Modal, "View accounting", kAccountingItems, 440, 260),
    AFX_DIALOG_ENTRY(IDD_VIEW_SUMMARY_BY_BIKE, AfxDlgKind::Modal, "View summary by bike", kBikeSummaryItems, 460, 360),
    AFX_DIALOG_ENTRY(IDD_VIEW_HR_VS_SPEED, AfxDlgKind::Modal, "Average heart rate vs. average speed", kHrSpeedItems, 520, 320),
    AFX_DIALOG_ENTRY(IDD_VIEW_TRAINING_TIME, AfxDlgKind::Modal, "Training time", kTrainingTimeItems, 560, 420),
    AFX_DIALOG_ENTRY(IDD_VIEW_FITNESS, AfxDlgKind::Modal, "Fitness data", kFitnessItems, 480, 300),
    AFX_DIALOG_ENTRY(IDD_VIEW_ZONE_DATA, AfxDlgKind::Modal, "Target zone data", kZoneDataItems, 480, 300),
    AFX_DIALOG_ENTRY(IDD_VIEW_CHECKPOINT_TIMES, AfxDlgKind::Modal, "Checkpoint passing times", kCheckpointTimesItems, 480, 300),
    AFX_DIALOG_ENTRY(IDD_VIEW_AVERAGE_SPEED, AfxDlgKind::Modal, "View average speed", kAverageSpeedItems, 520, 340),
};

// A const at namespace scope has internal linkage, so table names such as kDialogs can recur in
// the other files' namespaces without clashing.
const KiroUiArea g_statViewDialogArea({.dialogs = kStatViewDialogs});

// The tables name the graph control's class: whatever loads them can create it.
const bool g_graphClassRegistered = (ChartRegisterControlClass(), true);

} // namespace kiro_ui_stat_view_dialogs
