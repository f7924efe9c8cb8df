// The record choosers of the entry selection, "Select on equipment" (189), "Select on wheel" (197)
// and "Select on tire" (198), and "Select on text" (199).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectOnListIds.h"

namespace kiro_ui_select_lists {

// Shared by the three record lists: extended (Shift/Ctrl) multi-selection, plus tab stops so
// tab-separated fields in an item line up as columns.
constexpr DWORD kListStyle = LBS_EXTENDEDSEL | LBS_USETABSTOPS;

// The count labels here start at "0" rather than empty, and SS_NOPREFIX keeps any & in their later
// text literal.
const AfxDlgItem kEquipmentItems[] = {
    {IDC_EQUIPMENT_LIST, AfxCtl::ListBox, "", kListStyle, AfxAt(0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Selected equipment:", 0, AfxAt(1, 0)},
    {IDC_EQUIPMENT_COUNT, AfxCtl::Label, "0", SS_NOPREFIX, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The Front and Back radios form one group. The list ORs WS_GROUP onto the shared style to end
// that group, so kListStyle itself stays free of it for the other two lists.
const AfxDlgItem kWheelItems[] = {
    {IDC_SELECT_WHEEL_FRONT, AfxCtl::Radio, "&Frontwheel", WS_GROUP, AfxAt(0, 0)},
    {IDC_SELECT_WHEEL_BACK, AfxCtl::Radio, "&Backwheel", 0, AfxAt(0, 1)},
    {IDC_WHEEL_LIST, AfxCtl::ListBox, "", kListStyle | WS_GROUP, AfxAt(1, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Selected wheels:", 0, AfxAt(2, 0)},
    {IDC_WHEEL_COUNT, AfxCtl::Label, "0", SS_NOPREFIX, AfxAt(2, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kTireItems[] = {
    {IDC_TIRE_LIST, AfxCtl::ListBox, "", kListStyle, AfxAt(0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Selected tires:", 0, AfxAt(1, 0)},
    {IDC_TIRE_COUNT, AfxCtl::Label, "0", SS_NOPREFIX, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// ES_AUTOHSCROLL lets a pattern longer than the edit scroll sideways instead of stopping at the
// box's width. The help button sits under the edit in column 1.
const AfxDlgItem kTextItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Search for:", 0, AfxAt(0, 0)},
    {IDC_TEXT_PATTERN, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_TEXT_HELP, AfxCtl::Button, "Help on regular expressions", 0, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_EQUIPMENT, AfxDlgKind::Modal, "Select on equipment", kEquipmentItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_WHEEL, AfxDlgKind::Modal, "Select on wheel", kWheelItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_TIRE, AfxDlgKind::Modal, "Select on tire", kTireItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_TEXT, AfxDlgKind::Modal, "Select on text", kTextItems),
};

const KiroUiArea g_selectListsArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_lists
