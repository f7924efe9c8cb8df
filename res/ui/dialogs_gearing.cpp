// The gearing dialogs of the equipment: "Bike gearing information" (348), "Wheel gearing
// information" (250) and "Internal hub gearing" (438).
#include "gui/afxwin.h"
#include "manage/equipment/GearingIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_gearing_dialogs {

// UDS_ALIGNRIGHT places each spin on its edit's right edge, which is why every spin here shares
// its edit's cell. UDS_AUTOBUDDY takes the preceding window as the buddy, so each Spin entry comes
// right after its edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// ES_NUMBER limits the chainwheel count and size to digits, and the list between them spans both
// columns. Update is the only button-column entry, and this dialog has no help button, unlike the
// hub dialog.
const AfxDlgItem kBikeGearingItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&No. of chainwheels:", 0, AfxAt(0, 0)},
    {IDC_GEARING_COUNT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(0, 1)},
    {IDC_GEARING_COUNT_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(0, 1)},
    {IDC_GEARING_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_GEARING_SIZE_LABEL, AfxCtl::Label, "Chainwheel &size:", 0, AfxAt(2, 0)},
    {IDC_GEARING_SIZE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(2, 1)},
    {IDC_GEARING_SIZE_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(2, 1)},
    {IDC_GEARING_UPDATE, AfxCtl::Button, "&Update", 0, AfxButtonColumn(0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The cog count has ES_NUMBER but no spin, and only the cog size has a spin. The wheel size edit
// lacks ES_NUMBER, which would reject a decimal point.
const AfxDlgItem kWheelGearingItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Number of cog wheels:", 0, AfxAt(0, 0)},
    {IDC_COGS_COUNT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Wheelsi&ze:", 0, AfxAt(1, 0)},
    {IDC_COGS_WHEEL_SIZE, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_COGS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(2, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Cogsize:", 0, AfxAt(3, 0)},
    {IDC_COGS_SIZE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(3, 1)},
    {IDC_COGS_SIZE_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(3, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The gear ratio edit has no ES_NUMBER, so ratios with a decimal point can be typed, while the
// gear count is limited to digits and has a spin. The hub type combo is a drop-down list, so only
// its own entries can be chosen.
const AfxDlgItem kHubGearingItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Hub &type:", 0, AfxAt(0, 0)},
    {IDC_HUB_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Number of internal gears:", 0, AfxAt(1, 0)},
    {IDC_HUB_COUNT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(1, 1)},
    {IDC_HUB_COUNT_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(1, 1)},
    {IDC_HUB_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(2, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Gear &ratio:", 0, AfxAt(3, 0)},
    {IDC_HUB_RATIO, AfxCtl::Edit, "", 0, AfxAt(3, 1)},
    {IDC_HUB_CLEAR, AfxCtl::Button, "&Clear", 0, AfxButtonColumn(0)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The array is named kGearingDialogs rather than kDialogs and is passed as .dialogs below. None of
// the three entries passes a size.
const AfxDlgResource kGearingDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_BIKE_GEARING, AfxDlgKind::Modal, "Bike gearing information", kBikeGearingItems),
    AFX_DIALOG_ENTRY(IDD_WHEEL_GEARING, AfxDlgKind::Modal, "Wheel gearing information", kWheelGearingItems),
    AFX_DIALOG_ENTRY(IDD_HUB_GEARING, AfxDlgKind::Modal, "Internal hub gearing", kHubGearingItems),
};

// This area registers only the three gearing dialogs.
const KiroUiArea g_gearingDialogArea({.dialogs = kGearingDialogs});

} // namespace kiro_ui_gearing_dialogs
