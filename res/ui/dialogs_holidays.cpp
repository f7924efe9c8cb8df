// The holidays manager "Holidays" (426) and the holiday editor "Holiday" (427).
#include "gui/afxwin.h"
#include "manage/diary/HolidayIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_holidays {

// Lays out the holidays manager and the editor for a single holiday as item tables, and hands them
// on as one area. The manager has a count beside its heading, a single-selection list and four
// buttons, with Close as the default. The editor pairs a date picker with a weekday label, a name
// edit and a pick-only Recurring combo, then the shared help button before OK and Cancel.
const AfxDlgItem kManagerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Defined holidays:", 0, AfxAt(0, 0)},
    {IDC_HOLIDAYS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_HOLIDAYS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_HOLIDAYS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_HOLIDAYS_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_HOLIDAYS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_HOLIDAYS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_HOLIDAY_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_HOLIDAY_WEEKDAY, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(1, 0)},
    {IDC_HOLIDAY_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Recurring:", 0, AfxAt(2, 0)},
    {IDC_HOLIDAY_KIND, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(2, 1, 2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_HOLIDAYS, AfxDlgKind::Modal, "Holidays", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_HOLIDAY, AfxDlgKind::Modal, "Holiday", kEditorItems),
};

// Only dialogs are set here; this area has no images.
const KiroUiArea g_holidayArea({.dialogs = kDialogs});

} // namespace kiro_ui_holidays
