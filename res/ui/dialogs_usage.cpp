// The usage editors "Edit equipment usage" (240) and "Tire usage: " (429).
#include "gui/afxwin.h"
#include "manage/equipment/UsageIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_usage {

// The group of the sides new entries take (no control has this id).
constexpr UINT kAddAsGroup = 1300;

// Both usage tables use the same control ids for the list, count and buttons. Code that reaches
// controls by id therefore finds them in either dialog. The list lacks LVS_SINGLESEL, so Delete
// can act on several selected rows.
const AfxDlgItem kUsageItems[] = {
    {IDC_USAGE_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_USAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_USAGE_ADD, AfxCtl::Button, "&Add entries...", 0, AfxButtonColumn(0)},
    {IDC_USAGE_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(1)},
    {IDC_USAGE_DELETE_ALL, AfxCtl::Button, "De&lete all", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// This table adds a Front/Back radio pair in a group box beside the count label. WS_GROUP on Front
// opens the radio group. WS_GROUP on the Add button, the next entry after Back, closes it, so the
// arrow keys move only between the two sides.
const AfxDlgItem kTireUsageItems[] = {
    {IDC_USAGE_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(0, 0, 2)},
    {IDC_USAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {kAddAsGroup, AfxCtl::GroupBox, "Add new as", 0, AfxAt(1, 1)},
    {IDC_USAGE_FRONT, AfxCtl::Radio, "Front", WS_GROUP, AfxIn(kAddAsGroup, 0, 0)},
    {IDC_USAGE_BACK, AfxCtl::Radio, "Back", 0, AfxIn(kAddAsGroup, 0, 1)},
    {IDC_USAGE_ADD, AfxCtl::Button, "&Add entries...", WS_GROUP, AfxButtonColumn(0)},
    {IDC_USAGE_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(1)},
    {IDC_USAGE_DELETE_ALL, AfxCtl::Button, "De&lete all", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EDIT_USAGE, AfxDlgKind::Modal, "Edit equipment usage", kUsageItems, 300, 160),
    AFX_DIALOG_ENTRY(IDD_EDIT_TIRE_USAGE, AfxDlgKind::Modal, "Tire usage: ", kTireUsageItems, 320, 160),
};

// Only dialogs are given. The omitted menus member keeps its default value from the designated
// initializer.
const KiroUiArea g_usageArea({.dialogs = kDialogs});

} // namespace kiro_ui_usage
