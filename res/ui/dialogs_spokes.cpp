// "Spoke length calculator" (379).
#include "gui/afxwin.h"
#include "manage/equipment/SpokeIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_spokes {

// Both spins start from this base, and only the cross-pattern spin adds UDS_SETBUDDYINT.
// UDS_AUTOBUDDY takes the window created just before the spin as its buddy, so if items are
// created in table order, each spin must directly follow its edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// The group of the results (no control has this id).
constexpr UINT kLengthsGroup = 1300;

// The picture sits in column 3, and its trailing 8 matches the eight input rows 0 to 7 to its
// left; the result group on row 8 spans the four columns 0 to 3. Labels sharing IDC_STATIC cannot
// be reached one by one, so each unit label that gets text has its own id and SS_NOPREFIX. The
// count spin lacks UDS_SETBUDDYINT, so it never writes the spoke count into its edit, and whatever
// changes the count has to write the edit itself. The two result edits are ES_READONLY, so only
// code changes their text.
const AfxDlgItem kItems[] = {
    {IDC_SPOKE_PICTURE, AfxCtl::Picture, "", SS_BITMAP, AfxAt(0, 3, 1, 8)},
    {IDC_STATIC, AfxCtl::Label, "Effective &rim diameter:", 0, AfxAt(0, 0)},
    {IDC_SPOKE_RIM, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_SPOKE_UNIT_RIM, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Effective &hub diameter (left side):", 0, AfxAt(1, 0)},
    {IDC_SPOKE_HUB_LEFT, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_SPOKE_UNIT_HUB_LEFT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Effective hub diameter (right side):", 0, AfxAt(2, 0)},
    {IDC_SPOKE_HUB_RIGHT, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_SPOKE_UNIT_HUB_RIGHT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Flange spacing (left side):", 0, AfxAt(3, 0)},
    {IDC_SPOKE_FLANGE_LEFT, AfxCtl::Edit, "", 0, AfxAt(3, 1)},
    {IDC_SPOKE_UNIT_FLANGE_LEFT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 2)},
    {IDC_STATIC, AfxCtl::Label, "Flange spacing (right side):", 0, AfxAt(4, 0)},
    {IDC_SPOKE_FLANGE_RIGHT, AfxCtl::Edit, "", 0, AfxAt(4, 1)},
    {IDC_SPOKE_UNIT_FLANGE_RIGHT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Spoke hole diameter:", 0, AfxAt(5, 0)},
    {IDC_SPOKE_HOLE, AfxCtl::Edit, "", 0, AfxAt(5, 1)},
    {IDC_SPOKE_UNIT_HOLE, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(5, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Cross pattern:", 0, AfxAt(6, 0)},
    {IDC_SPOKE_CROSS, AfxCtl::Edit, "", ES_NUMBER, AfxAt(6, 1)},
    {IDC_SPOKE_CROSS_SPIN, AfxCtl::Spin, "", kSpinStyle | UDS_SETBUDDYINT, AfxAt(6, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Number of spokes:", 0, AfxAt(7, 0)},
    {IDC_SPOKE_COUNT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(7, 1)},
    {IDC_SPOKE_COUNT_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(7, 1)},
    {kLengthsGroup, AfxCtl::GroupBox, "Spoke lengths", 0, AfxAt(8, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "Left side:", 0, AfxIn(kLengthsGroup, 0, 0)},
    {IDC_SPOKE_LEFT, AfxCtl::Edit, "", ES_READONLY, AfxIn(kLengthsGroup, 0, 1)},
    {IDC_SPOKE_UNIT_LEFT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kLengthsGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Right side:", 0, AfxIn(kLengthsGroup, 1, 0)},
    {IDC_SPOKE_RIGHT, AfxCtl::Edit, "", ES_READONLY, AfxIn(kLengthsGroup, 1, 1)},
    {IDC_SPOKE_UNIT_RIGHT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kLengthsGroup, 1, 2)},
    {IDC_SPOKE_UPDATE, AfxCtl::Button, "&Update", 0, AfxIn(kLengthsGroup, 0, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SPOKE_CALCULATOR, AfxDlgKind::Modal, "Spoke length calculator", kItems),
};

// The area is built from the table with a designated initializer; the table has static storage, so
// it outlives any dialog made from it.
const KiroUiArea g_spokesArea({.dialogs = kDialogs});

} // namespace kiro_ui_spokes
