// The heart-rate monitor manager "Heart rate monitors" (244), the monitor chooser "Select heart
// rate monitor" (243), the editor "Heart rate monitor information" (247) and its "Heart rate
// monitor correction sizes" (508).
#include "gui/afxwin.h"
#include "manage/equipment/MonitorIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_monitors {

// Lays out four heart-rate monitor dialogs as item tables, a manager, a chooser, the editor and
// its correction sizes, and hands them on as one area. The manager and the chooser reuse the
// shared IDC_MANAGE_ ids from the manage-dialog header for their count and Create button. The
// manager adds usage and default-monitor buttons and a frame showing the current default. The
// editor arranges its options in frames placed with AfxIn.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// UDS_AUTOBUDDY makes each spin's buddy the control just before it in the table, the zones or laps
// edit, and UDS_SETBUDDYINT writes the position into that edit as a number. Here each spin gets
// its own cell in column 2, and UDS_ALIGNRIGHT still attaches it to the right edge of its edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Group boxes without ids of their own.
constexpr UINT kFunctionsGroup = 1300;
constexpr UINT kInterfaceGroup = 1301;
constexpr UINT kDefaultGroup = 1302;
// The local frame ids run from 1300 to 1303. The heart-rate and recovery frames use
// IDC_MONITOR_HR_GROUP and IDC_MONITOR_REC_GROUP from the monitor header instead, and AfxIn places
// their Max and Min rows by those ids.
constexpr UINT kLapGroup = 1303;

// kDefaultGroup has no caption, so it only frames the default-monitor row. The seven buttons take
// button columns 0 to 6.
const AfxDlgItem kManagerItems[] = {
    {IDC_MONITORS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0, 2)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 2)},
    {kDefaultGroup, AfxCtl::GroupBox, "", 0, AfxAt(2, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Default heart rate monitor:", 0, AfxIn(kDefaultGroup, 0, 0)},
    {IDC_MONITORS_DEFAULT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kDefaultGroup, 0, 1)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "Co&py...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_MONITORS_USAGE, AfxCtl::Button, "Edit &usage...", 0, AfxButtonColumn(4)},
    {IDC_MONITORS_USE_DEFAULT, AfxCtl::Button, "&Use as default HRM", 0, AfxButtonColumn(5)},
    {IDC_MONITORS_CLEAR_DEFAULT, AfxCtl::Button, "C&lear default", 0, AfxButtonColumn(6)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Chooser: the same list and count, with only a Create button, and OK and Cancel in place of
// Close.
const AfxDlgItem kSelectItems[] = {
    {IDC_SELECT_HRM_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Rows 0 to 2 hold the names, serial number, flags and description. Row 3 puts Functions in the
// left two columns and the heart-rate frame in the right two, row 4 pairs Lap times with the
// recovery frame, and row 5 gives the interface frame all four columns. In this table the help
// button comes after OK and Cancel.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Model name:", 0, AfxAt(0, 0)},
    {IDC_MONITOR_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Brand name:", 0, AfxAt(0, 2)},
    {IDC_MONITOR_BRAND, AfxCtl::Edit, "", 0, AfxAt(0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Serial number:", 0, AfxAt(1, 0)},
    {IDC_MONITOR_SERIAL, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_MONITOR_DISABLED, AfxCtl::CheckBox, "Disabled", 0, AfxAt(1, 2)},
    {IDC_MONITOR_EMBEDDED, AfxCtl::CheckBox, "Embedded", 0, AfxAt(1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(2, 0)},
    {IDC_MONITOR_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(2, 1, 3)},
    {kFunctionsGroup, AfxCtl::GroupBox, "Functions", 0, AfxAt(3, 0, 2)},
    {IDC_MONITOR_TARGET_ZONES, AfxCtl::CheckBox, "&Target zones", 0, AfxIn(kFunctionsGroup, 0, 0)},
    {IDC_MONITOR_ZONE_TIMERS, AfxCtl::CheckBox, "&Zone timers", 0, AfxIn(kFunctionsGroup, 0, 1)},
    {IDC_MONITOR_RECOVERY, AfxCtl::CheckBox, "&Recovery timer", 0, AfxIn(kFunctionsGroup, 1, 0)},
    {IDC_MONITOR_LAP_TIMES, AfxCtl::CheckBox, "La&ptime function", 0, AfxIn(kFunctionsGroup, 1, 1)},
    {IDC_MONITOR_AVERAGE, AfxCtl::CheckBox, "&Average rate", 0, AfxIn(kFunctionsGroup, 2, 0)},
    {IDC_MONITOR_RECORD_MAX, AfxCtl::CheckBox, "Record maximum HR", 0, AfxIn(kFunctionsGroup, 2, 1)},
    {IDC_MONITOR_RECORD_END, AfxCtl::CheckBox, "Record end HR", 0, AfxIn(kFunctionsGroup, 3, 0)},
    {IDC_MONITOR_SWITCHABLE, AfxCtl::CheckBox, "Switchable target zones", 0, AfxIn(kFunctionsGroup, 3, 1)},
    {IDC_MONITOR_ZONES_LABEL, AfxCtl::Label, "No. of target zones:", 0, AfxIn(kFunctionsGroup, 4, 0)},
    {IDC_MONITOR_ZONES, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kFunctionsGroup, 4, 1)},
    {IDC_MONITOR_ZONES_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kFunctionsGroup, 4, 2)},
    {IDC_MONITOR_ZONE_FORMAT_LABEL, AfxCtl::Label, "Z&one time format:", 0, AfxIn(kFunctionsGroup, 5, 0)},
    {IDC_MONITOR_ZONE_FORMAT, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kFunctionsGroup, 5, 1, 2)},
    {IDC_MONITOR_HR_GROUP, AfxCtl::GroupBox, "Heart rate range", 0, AfxAt(3, 2, 2)},
    {IDC_MONITOR_HR_MAX_LABEL, AfxCtl::Label, "Max:", 0, AfxIn(IDC_MONITOR_HR_GROUP, 0, 0)},
    {IDC_MONITOR_HR_MAX, AfxCtl::Edit, "", ES_NUMBER, AfxIn(IDC_MONITOR_HR_GROUP, 0, 1)},
    {IDC_MONITOR_HR_MIN_LABEL, AfxCtl::Label, "Min:", 0, AfxIn(IDC_MONITOR_HR_GROUP, 1, 0)},
    {IDC_MONITOR_HR_MIN, AfxCtl::Edit, "", ES_NUMBER, AfxIn(IDC_MONITOR_HR_GROUP, 1, 1)},
    {IDC_MONITOR_REC_GROUP, AfxCtl::GroupBox, "Recovery time range", 0, AfxAt(4, 2, 2)},
    {IDC_MONITOR_REC_MAX_LABEL, AfxCtl::Label, "Max:", 0, AfxIn(IDC_MONITOR_REC_GROUP, 0, 0)},
    {IDC_MONITOR_REC_MAX, AfxCtl::Edit, "", ES_NUMBER, AfxIn(IDC_MONITOR_REC_GROUP, 0, 1)},
    {IDC_MONITOR_REC_MIN_LABEL, AfxCtl::Label, "Min:", 0, AfxIn(IDC_MONITOR_REC_GROUP, 1, 0)},
    {IDC_MONITOR_REC_MIN, AfxCtl::Edit, "", ES_NUMBER, AfxIn(IDC_MONITOR_REC_GROUP, 1, 1)},
    {kLapGroup, AfxCtl::GroupBox, "Lap times", 0, AfxAt(4, 0, 2)},
    {IDC_MONITOR_LAPS_LABEL, AfxCtl::Label, "No. of &laptimes:", 0, AfxIn(kLapGroup, 0, 0)},
    {IDC_MONITOR_LAPS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLapGroup, 0, 1)},
    {IDC_MONITOR_LAPS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kLapGroup, 0, 2)},
    {IDC_MONITOR_LAP_FORMAT_LABEL, AfxCtl::Label, "Laptime &format:", 0, AfxIn(kLapGroup, 1, 0)},
    {IDC_MONITOR_LAP_FORMAT, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kLapGroup, 1, 1, 2)},
    {IDC_MONITOR_STOP_AT_LAP, AfxCtl::CheckBox, "Stop timing at last laptime", 0, AfxIn(kLapGroup, 2, 0, 3)},
    {kInterfaceGroup, AfxCtl::GroupBox, "&Interface type", 0, AfxAt(5, 0, 4)},
    {IDC_MONITOR_INTERFACE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kInterfaceGroup, 0, 0, 2)},
    {IDC_MONITOR_CORRECTIONS, AfxCtl::Button, "&Corrections...", 0, AfxIn(kInterfaceGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "DLL file version:", 0, AfxIn(kInterfaceGroup, 1, 0)},
    {IDC_MONITOR_VERSION, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kInterfaceGroup, 1, 1, 2)},
    {IDC_MONITOR_FRONT_SENSOR, AfxCtl::CheckBox, "Front speed sensor", 0, AfxIn(kInterfaceGroup, 2, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
    kHelpButtonItem,
};

// The list spans three columns above a bike combo and two right-aligned size edits. Add and Delete
// sit in the button column, and Close is the default button.
const AfxDlgItem kCorrectionItems[] = {
    {IDC_MONITOR_CORR_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Bike:", 0, AfxAt(1, 0)},
    {IDC_MONITOR_CORR_BIKE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Size:", 0, AfxAt(2, 0)},
    {IDC_MONITOR_CORR_SIZE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "C&urrent size on monitor:", 0, AfxAt(3, 0)},
    {IDC_MONITOR_CORR_CURRENT, AfxCtl::Edit, "", ES_RIGHT, AfxAt(3, 1)},
    {IDC_MONITOR_CORR_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(0)},
    {IDC_MONITOR_CORR_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The manager and the chooser pass two extra numbers to AFX_DIALOG_ENTRY; the editor and the
// corrections dialog do not.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_HEART_RATE_MONITORS, AfxDlgKind::Modal, "Heart rate monitors", kManagerItems, 380, 180),
    AFX_DIALOG_ENTRY(IDD_SELECT_HRM, AfxDlgKind::Modal, "Select heart rate monitor", kSelectItems, 300, 140),
    AFX_DIALOG_ENTRY(IDD_EDIT_HEART_RATE_MONITOR, AfxDlgKind::Modal, "Heart rate monitor information", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_MONITOR_CORRECTIONS, AfxDlgKind::Modal, "Heart rate monitor correction sizes", kCorrectionItems),
};

const KiroUiArea g_monitorsArea({.dialogs = kDialogs});

} // namespace kiro_ui_monitors
