// The dialogs of the cycling tools: "Target zone advisor".
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "views/TargetZoneIds.h"

namespace kiro_ui_tool_dialogs {

constexpr DWORD kBuddySpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

const AfxDlgItem kAdvisorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Maximum heart rate:", 0, AfxAt(0, 0)},
    {IDC_ADVISOR_MAX_RATE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(0, 1)},
    {IDC_ADVISOR_MAX_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxAt(0, 1)},
    {IDC_ADVISOR_ZONES_LABEL, AfxCtl::Label, "&Target zones:", 0, AfxAt(0, 2)},
    {IDC_ADVISOR_ZONES, AfxCtl::ListBox, "", 0, AfxAt(0, 3, 1, 4)},
    {IDC_STATIC, AfxCtl::Label, "&Resting heart rate:", 0, AfxAt(1, 0)},
    {IDC_ADVISOR_REST_RATE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(1, 1)},
    {IDC_ADVISOR_REST_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Load interval:", 0, AfxAt(2, 0)},
    {IDC_ADVISOR_STEP, AfxCtl::Edit, "", ES_READONLY, AfxAt(2, 1)},
    // Only its clicks change the step: it does not write the edit.
    {IDC_ADVISOR_STEP_SPIN, AfxCtl::Spin, "", UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_ALIGNRIGHT, AfxAt(2, 1)},
    {IDC_ADVISOR_LOADS, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(3, 0, 3)},
    {IDC_ADVISOR_SET_HIGH, AfxCtl::OwnerDrawButton, "Set high", 0, AfxButtonColumn(0)},
    {IDC_ADVISOR_SET_LOW, AfxCtl::OwnerDrawButton, "Set low", 0, AfxButtonColumn(1)},
    {IDC_ADVISOR_ADD_ZONE, AfxCtl::Button, "&Add zone", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kToolDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_TARGET_ZONE_ADVISOR, AfxDlgKind::Modal, "Target zone advisor", kAdvisorItems, 0, 240),
};

const KiroUiArea g_toolDialogArea({.dialogs = kToolDialogs});

} // namespace kiro_ui_tool_dialogs
