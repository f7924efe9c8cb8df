// "Select on" (191): a minimum and a maximum of one value.
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectOnValueIds.h"

namespace kiro_ui_select_value {

// Neither value edit has ES_NUMBER, so signs and decimal points can be typed and the code that
// reads them gets free text. The unit labels start empty and carry SS_NOPREFIX, so a unit filled
// in later shows any '&' literally.
const AfxDlgItem kValueItems[] = {
    {IDC_VALUE_MIN_LABEL, AfxCtl::Label, "M&inimum", 0, AfxAt(0, 0)},
    {IDC_VALUE_MIN, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_VALUE_MIN_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 2)},
    {IDC_VALUE_MAX_LABEL, AfxCtl::Label, "M&aximum", 0, AfxAt(1, 0)},
    {IDC_VALUE_MAX, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_VALUE_MAX_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_VALUE, AfxDlgKind::Modal, "Select on", kValueItems),
};

const KiroUiArea g_selectValueArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_value
