// "Select on date" (192): a From and a To date picker, and the two buttons that copy one date
// into the other picker.
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectOnDateIds.h"

namespace kiro_ui_select_date {

const AfxDlgItem kDateItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&From date:", 0, AfxAt(0, 0)},
    {IDC_DATE_FROM, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_DATE_COPY_UP, AfxCtl::Button, "^", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&To date:", 0, AfxAt(1, 0)},
    {IDC_DATE_TO, AfxCtl::DateTime, "", 0, AfxAt(1, 1)},
    {IDC_DATE_COPY_DOWN, AfxCtl::Button, "v", 0, AfxAt(1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_DATE, AfxDlgKind::Modal, "Select on date", kDateItems),
};

const KiroUiArea g_selectDateArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_date
