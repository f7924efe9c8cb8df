// The cyclo-computer readings of a ride: the entry sheet's "Cyclo-computer" page (271) and the
// warning about a trip counter that was not reset (471).
#include "entryedit/ComputerPageIds.h"
#include "gui/afxwin.h"
#include "manage/equipment/ComputerResetIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_cyclocomputer {

// The group box of the computer's name and description has no id of its own.
constexpr UINT kComputerGroup = 1300;

// First values 1 to 7 each pair a label, a right-aligned value and a unit text at second values 0,
// 1 and 2. Difference is a label, not an edit, so it is shown but never typed. The cadence edits
// add ES_NUMBER and take only digits, while the ODO, speed and altitude edits accept any text,
// such as decimals. Both frames sit at second value 3: the computer frame from 0 with fourth value
// 4, and the correction frame from 4 with 5.
const AfxDlgItem kComputerPageItems[] = {
    {IDC_COMPUTER_NOT_USED, AfxCtl::CheckBox, "&Did not use a cyclo-computer", 0, AfxAt(0, 0, 3)},
    {IDC_COMPUTER_ODO_BEFORE_LABEL, AfxCtl::Label, "ODO &before:", 0, AfxAt(1, 0)},
    {IDC_COMPUTER_ODO_BEFORE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(1, 1)},
    {IDC_COMPUTER_ODO_BEFORE_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_COMPUTER_ODO_AFTER_LABEL, AfxCtl::Label, "ODO &after:", 0, AfxAt(2, 0)},
    {IDC_COMPUTER_ODO_AFTER, AfxCtl::Edit, "", ES_RIGHT, AfxAt(2, 1)},
    {IDC_COMPUTER_ODO_AFTER_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Difference:", SS_NOPREFIX, AfxAt(3, 0)},
    {IDC_COMPUTER_DIFFERENCE, AfxCtl::Label, "", SS_NOPREFIX | SS_RIGHT, AfxAt(3, 1)},
    {IDC_COMPUTER_DIFFERENCE_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxAt(3, 2)},
    {IDC_COMPUTER_MAX_SPEED_LABEL, AfxCtl::Label, "&Max speed:", 0, AfxAt(4, 0)},
    {IDC_COMPUTER_MAX_SPEED, AfxCtl::Edit, "", ES_RIGHT, AfxAt(4, 1)},
    {IDC_COMPUTER_SPEED_UNIT, AfxCtl::Label, "km/h", SS_NOPREFIX, AfxAt(4, 2)},
    {IDC_COMPUTER_ALTITUDE_LABEL, AfxCtl::Label, "&Gained altitude:", 0, AfxAt(5, 0)},
    {IDC_COMPUTER_ALTITUDE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(5, 1)},
    {IDC_COMPUTER_HEIGHT_UNIT, AfxCtl::Label, "m", SS_NOPREFIX, AfxAt(5, 2)},
    {IDC_COMPUTER_AVG_CADENCE_LABEL, AfxCtl::Label, "A&vg. cadence:", 0, AfxAt(6, 0)},
    {IDC_COMPUTER_AVG_CADENCE, AfxCtl::Edit, "", ES_RIGHT | ES_NUMBER, AfxAt(6, 1)},
    {IDC_COMPUTER_AVG_CADENCE_UNIT, AfxCtl::Label, "rpm", SS_NOPREFIX, AfxAt(6, 2)},
    {IDC_COMPUTER_MAX_CADENCE_LABEL, AfxCtl::Label, "Ma&x cadence:", 0, AfxAt(7, 0)},
    {IDC_COMPUTER_MAX_CADENCE, AfxCtl::Edit, "", ES_RIGHT | ES_NUMBER, AfxAt(7, 1)},
    {IDC_COMPUTER_MAX_CADENCE_UNIT, AfxCtl::Label, "rpm", SS_NOPREFIX, AfxAt(7, 2)},
    {IDC_COMPUTER_IRREGULAR, AfxCtl::CheckBox, "&Irregularities", 0, AfxAt(8, 0, 3)},
    {kComputerGroup, AfxCtl::GroupBox, "Cyclo-computer", 0, AfxAt(0, 3, 1, 4)},
    {IDC_COMPUTER_NAME, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kComputerGroup, 0, 0)},
    {IDC_COMPUTER_DESCRIPTION, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kComputerGroup, 1, 0)},
    {IDC_COMPUTER_CORRECTION_GROUP, AfxCtl::GroupBox, "Wheel/cyclo-computer correction", 0, AfxAt(4, 3, 1, 5)},
    {IDC_COMPUTER_WHEEL_LABEL, AfxCtl::Label, "Wheel circumference:", SS_NOPREFIX,
     AfxIn(IDC_COMPUTER_CORRECTION_GROUP, 0, 0)},
    {IDC_COMPUTER_WHEEL, AfxCtl::Label, "", SS_NOPREFIX | SS_RIGHT, AfxIn(IDC_COMPUTER_CORRECTION_GROUP, 0, 1)},
    {IDC_COMPUTER_SETTING_LABEL, AfxCtl::Label, "Cyclo-computer setting:", SS_NOPREFIX,
     AfxIn(IDC_COMPUTER_CORRECTION_GROUP, 1, 0)},
    {IDC_COMPUTER_SETTING, AfxCtl::Label, "", SS_NOPREFIX | SS_RIGHT, AfxIn(IDC_COMPUTER_CORRECTION_GROUP, 1, 1)},
    {IDC_COMPUTER_FACTOR_LABEL, AfxCtl::Label, "Correction factor:", SS_NOPREFIX,
     AfxIn(IDC_COMPUTER_CORRECTION_GROUP, 2, 0)},
    {IDC_COMPUTER_FACTOR, AfxCtl::Label, "", SS_NOPREFIX | SS_RIGHT, AfxIn(IDC_COMPUTER_CORRECTION_GROUP, 2, 1)},
    kHelpButtonItem,
};

// The warning text starts empty and uses SS_NOPREFIX, so any '&' in text put there shows as
// written. The two checkboxes choose whether the distance and exercise time fields are corrected.
// OK is the default button, and Cancel sits beside it in the button row.
const AfxDlgItem kComputerResetItems[] = {
    {IDC_COMPUTER_RESET_TEXT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_COMPUTER_RESET_DISTANCE, AfxCtl::CheckBox, "correct the &distance field", 0, AfxAt(1, 0)},
    {IDC_COMPUTER_RESET_TIME, AfxCtl::CheckBox, "correct the exercise &time field", 0, AfxAt(2, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The entry sheet page uses AfxDlgKind::Page and has no OK or Cancel of its own, unlike the modal
// reset warning. Neither entry passes size values.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_COMPUTER, AfxDlgKind::Page, "Cyclo-computer", kComputerPageItems),
    AFX_DIALOG_ENTRY(IDD_COMPUTER_RESET, AfxDlgKind::Modal, "Cyclo-computer reset", kComputerResetItems),
};

// Registers dialogs only.
const KiroUiArea g_cyclocomputerArea({.dialogs = kDialogs});

} // namespace kiro_ui_cyclocomputer
