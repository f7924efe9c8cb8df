// The cyclo-computer manager "Cyclo-computers" (239), its editor "Cyclo-computer information"
// (241), the circumference list "Computer sizes" (378) and "Cyclo-computer correction" (242).
#include "gui/afxwin.h"
#include "manage/equipment/ComputerIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_computers {

// For multi-line notes. ES_WANTRETURN makes Enter add a new line instead of pressing the default
// button, and ES_AUTOVSCROLL scrolls the text up when typing passes the last visible line.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// Group boxes without ids of their own.
constexpr UINT kFunctionsGroup = 1300;
constexpr UINT kCorrectGroup = 1301;
constexpr UINT kMonitorGroup = 1302;
// kMeasureGroup frames only the correction dialog's distances; the other three serve the editor.
// Each must differ from the control ids of its dialog, since AfxIn names frames by id.
constexpr UINT kMeasureGroup = 1303;

// The list takes a single selection and keeps it visible without focus. Create, Copy, Edit and
// Delete use the shared IDC_MANAGE_ ids, as does the count label. Usage, attach and clear have ids
// of their own. All seven buttons stack by AfxButtonColumn index 0 to 6.
const AfxDlgItem kManagerItems[] = {
    {IDC_COMPUTERS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0, 2)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_COMPUTERS_ACTIVE_ONLY, AfxCtl::CheckBox, "&View only active cyclo-computers", 0, AfxAt(1, 1)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_COMPUTERS_USAGE, AfxCtl::Button, "Edit &usage...", 0, AfxButtonColumn(4)},
    {IDC_COMPUTERS_ATTACH, AfxCtl::Button, "&Attach to bike...", 0, AfxButtonColumn(5)},
    {IDC_COMPUTERS_CLEAR, AfxCtl::Button, "C&lear attachment", 0, AfxButtonColumn(6)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The name and description take a third AfxAt value of 3, and the Functions frame takes 4. In the
// frame, the nine function checkboxes fill first and second values 0 to 2, followed by the
// time-format and maximum-ODO rows at 3 and 4. Both combos are drop-down lists, so only listed
// values can be picked. The correction and monitor frames share first value 5, one at 0 and one at
// 2, each with third value 2. The monitor name label uses SS_NOPREFIX so any '&' shows as written.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_COMPUTER_EDIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Brand:", 0, AfxAt(1, 0)},
    {IDC_COMPUTER_EDIT_BRAND, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "M&odel:", 0, AfxAt(1, 2)},
    {IDC_COMPUTER_EDIT_MODEL, AfxCtl::Edit, "", 0, AfxAt(1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Serial number:", 0, AfxAt(2, 0)},
    {IDC_COMPUTER_EDIT_SERIAL, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_COMPUTER_EDIT_DISABLED, AfxCtl::CheckBox, "D&isabled", 0, AfxAt(2, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(3, 0)},
    {IDC_COMPUTER_EDIT_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(3, 1, 3)},
    {kFunctionsGroup, AfxCtl::GroupBox, "Functions", 0, AfxAt(4, 0, 4)},
    {IDC_COMPUTER_EDIT_TRIP_DISTANCE, AfxCtl::CheckBox, "Trip distance", 0, AfxIn(kFunctionsGroup, 0, 0)},
    {IDC_COMPUTER_EDIT_TRIP_TIME, AfxCtl::CheckBox, "Trip time", 0, AfxIn(kFunctionsGroup, 0, 1)},
    {IDC_COMPUTER_EDIT_ODOMETER, AfxCtl::CheckBox, "ODOmeter", 0, AfxIn(kFunctionsGroup, 0, 2)},
    {IDC_COMPUTER_EDIT_ALTIMETER, AfxCtl::CheckBox, "Altimeter", 0, AfxIn(kFunctionsGroup, 1, 0)},
    {IDC_COMPUTER_EDIT_MAX_SPEED, AfxCtl::CheckBox, "Maximum speed", 0, AfxIn(kFunctionsGroup, 1, 1)},
    {IDC_COMPUTER_EDIT_AVG_SPEED, AfxCtl::CheckBox, "Average speed", 0, AfxIn(kFunctionsGroup, 1, 2)},
    {IDC_COMPUTER_EDIT_AVG_CADENCE, AfxCtl::CheckBox, "Average cadence", 0, AfxIn(kFunctionsGroup, 2, 0)},
    {IDC_COMPUTER_EDIT_MAX_CADENCE, AfxCtl::CheckBox, "Maximum cadence", 0, AfxIn(kFunctionsGroup, 2, 1)},
    {IDC_COMPUTER_EDIT_CALORIES, AfxCtl::CheckBox, "Calories", 0, AfxIn(kFunctionsGroup, 2, 2)},
    {IDC_COMPUTER_EDIT_FORMAT_LABEL, AfxCtl::Label, "&Time format:", 0, AfxIn(kFunctionsGroup, 3, 0)},
    {IDC_COMPUTER_EDIT_TIME_FORMAT, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kFunctionsGroup, 3, 1)},
    {IDC_COMPUTER_EDIT_ENFORCE_FORMAT, AfxCtl::CheckBox, "&Enforce time format", 0, AfxIn(kFunctionsGroup, 3, 2)},
    {IDC_COMPUTER_EDIT_ODO_LABEL, AfxCtl::Label, "M&aximum ODO:", 0, AfxIn(kFunctionsGroup, 4, 0)},
    {IDC_COMPUTER_EDIT_MAX_ODO, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kFunctionsGroup, 4, 1)},
    {IDC_COMPUTER_EDIT_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxIn(kFunctionsGroup, 4, 2)},
    {kCorrectGroup, AfxCtl::GroupBox, "Correct for circumference", 0, AfxAt(5, 0, 2)},
    {IDC_COMPUTER_EDIT_CORRECT_DISTANCE, AfxCtl::CheckBox, "Distance", 0, AfxIn(kCorrectGroup, 0, 0)},
    {IDC_COMPUTER_EDIT_CORRECT_SPEED, AfxCtl::CheckBox, "Speed and ODO", 0, AfxIn(kCorrectGroup, 0, 1)},
    {IDC_COMPUTER_EDIT_SIZE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kCorrectGroup, 1, 0)},
    {IDC_COMPUTER_EDIT_SIZES, AfxCtl::Button, "&Circumference settings", 0, AfxIn(kCorrectGroup, 1, 1)},
    {kMonitorGroup, AfxCtl::GroupBox, "Heart rate monitor", 0, AfxAt(5, 2, 2)},
    {IDC_COMPUTER_EDIT_MONITOR, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kMonitorGroup, 0, 0, 2)},
    {IDC_COMPUTER_EDIT_ATTACH_MONITOR, AfxCtl::Button, "Attach Heart &Rate Monitor", 0, AfxIn(kMonitorGroup, 1, 0)},
    {IDC_COMPUTER_EDIT_CLEAR_MONITOR, AfxCtl::Button, "Clear attachment", 0, AfxIn(kMonitorGroup, 1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
    kHelpButtonItem,
};

// The size edit is right-aligned for numbers. The bike combo is a drop-down list, so only listed
// bikes can be picked. Add and Delete stack in the button column, and Close is the default.
const AfxDlgItem kSizesItems[] = {
    {IDC_SIZES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Bike:", 0, AfxAt(1, 0)},
    {IDC_SIZES_BIKE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Size:", 0, AfxAt(2, 0)},
    {IDC_SIZES_SIZE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(2, 1)},
    {IDC_SIZES_CORRECTION, AfxCtl::Button, "Correction...", 0, AfxAt(2, 2)},
    {IDC_SIZES_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(0)},
    {IDC_SIZES_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
    kHelpButtonItem,
};

// The measured and displayed distances and the current setting are typed in. The error and
// correct-setting edits are read-only, so they only show values. Each distance has its own unit
// label id, IDC_CORRECTION_UNIT and IDC_CORRECTION_UNIT2, so each label can be addressed alone.
// Apply is the default button.
const AfxDlgItem kCorrectionItems[] = {
    {kMeasureGroup, AfxCtl::GroupBox, "Distances", 0, AfxAt(0, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Measured distance:", 0, AfxIn(kMeasureGroup, 0, 0)},
    {IDC_CORRECTION_MEASURED, AfxCtl::Edit, "", ES_RIGHT, AfxIn(kMeasureGroup, 0, 1)},
    {IDC_CORRECTION_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxIn(kMeasureGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Displayed distance:", 0, AfxIn(kMeasureGroup, 1, 0)},
    {IDC_CORRECTION_DISPLAYED, AfxCtl::Edit, "", ES_RIGHT, AfxIn(kMeasureGroup, 1, 1)},
    {IDC_CORRECTION_UNIT2, AfxCtl::Label, "km", SS_NOPREFIX, AfxIn(kMeasureGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Current setting:", 0, AfxAt(1, 0)},
    {IDC_CORRECTION_CURRENT, AfxCtl::Edit, "", ES_RIGHT, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Measurement error:", 0, AfxAt(2, 0)},
    {IDC_CORRECTION_ERROR, AfxCtl::Edit, "", ES_RIGHT | ES_READONLY, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", SS_NOPREFIX, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Correct setting:", 0, AfxAt(3, 0)},
    {IDC_CORRECTION_RESULT, AfxCtl::Edit, "", ES_RIGHT | ES_READONLY, AfxAt(3, 1)},
    {IDOK, AfxCtl::DefButton, "Apply", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only the manager passes size values, 380 and 180; the other three pass none.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_CYCLO_COMPUTERS, AfxDlgKind::Modal, "Cyclo-computers", kManagerItems, 380, 180),
    AFX_DIALOG_ENTRY(IDD_EDIT_CYCLO_COMPUTER, AfxDlgKind::Modal, "Cyclo-computer information", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_COMPUTER_SIZES, AfxDlgKind::Modal, "Computer sizes", kSizesItems),
    AFX_DIALOG_ENTRY(IDD_COMPUTER_CORRECTION, AfxDlgKind::Modal, "Cyclo-computer correction", kCorrectionItems),
};

// Registers the four dialogs and no other table kind.
const KiroUiArea g_computersArea({.dialogs = kDialogs});

} // namespace kiro_ui_computers
