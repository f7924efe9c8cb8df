// The gearing dialogs of the equipment: "Bike gearing information".
#include "gui/afxwin.h"
#include "manage/equipment/GearingIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_gearing_dialogs {

constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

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

const AfxDlgResource kGearingDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_BIKE_GEARING, AfxDlgKind::Modal, "Bike gearing information", kBikeGearingItems),
};

const KiroUiArea g_gearingDialogArea({.dialogs = kGearingDialogs});

} // namespace kiro_ui_gearing_dialogs
