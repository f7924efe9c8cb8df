// The calendar's dialog: "Print database", which months to print.
#include "calendar/CalendarIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_calendar_dialogs {

// The frame around the choice of months (no control of the dialog has this id).
constexpr UINT kPrintWhat = 1100;

// WS_GROUP on All starts the radio group and WS_GROUP on the year label closes it, so arrow keys
// cycle only All, Current page and Range. UDS_AUTOBUDDY makes the spin take the control created
// just before it as its buddy, so it must stay directly after the pages edit. UDS_SETBUDDYINT then
// writes the spin's value into that edit, where ES_NUMBER allows only digits. WS_GROUP on the
// checkbox starts a new group.
const AfxDlgItem kPrintItems[] = {
    {kPrintWhat, AfxCtl::GroupBox, "Print", 0, AfxAt(0, 0, 3)},
    {IDC_PRINT_ALL, AfxCtl::Radio, "&All", WS_GROUP, AfxIn(kPrintWhat, 0, 0)},
    {IDC_PRINT_CURRENT, AfxCtl::Radio, "&Current page", 0, AfxIn(kPrintWhat, 1, 0)},
    {IDC_PRINT_RANGE, AfxCtl::Radio, "&Range:", 0, AfxIn(kPrintWhat, 2, 0)},
    {IDC_PRINT_YEAR_LABEL, AfxCtl::Label, "From &year:", WS_GROUP, AfxIn(kPrintWhat, 3, 0)},
    {IDC_PRINT_YEAR, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kPrintWhat, 3, 1, 2)},
    {IDC_PRINT_MONTH_LABEL, AfxCtl::Label, "From &month:", 0, AfxIn(kPrintWhat, 4, 0)},
    {IDC_PRINT_MONTH, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kPrintWhat, 4, 1, 2)},
    {IDC_PRINT_PAGES_LABEL, AfxCtl::Label, "&Pages:", 0, AfxIn(kPrintWhat, 5, 0)},
    {IDC_PRINT_PAGES, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kPrintWhat, 5, 1)},
    {IDC_PRINT_PAGES_SPIN, AfxCtl::Spin, "", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT,
     AfxIn(kPrintWhat, 5, 1)},
    {IDC_PRINT_TOTAL, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kPrintWhat, 5, 2)},
    {IDC_PRINT_PRESERVE, AfxCtl::CheckBox, "Preserve &x/y scaling", WS_GROUP, AfxAt(1, 0, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kCalendarDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_PRINT_DOCUMENT, AfxDlgKind::Modal, "Print database", kPrintItems),
};

// Only dialogs are registered for this area.
const KiroUiArea g_calendarDialogArea({.dialogs = kCalendarDialogs});

} // namespace kiro_ui_calendar_dialogs
