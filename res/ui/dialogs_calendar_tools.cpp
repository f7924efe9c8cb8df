// "Application options" (466) and "Go to date" (484).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "views/AppOptionsIds.h"
#include "views/GotoDateIds.h"

namespace kiro_ui_calendar_tools {

// Id of the frame around the five default-group fields. It matches no control, and each AfxIn
// below names the frame by it.
constexpr UINT kGroupDefaults = 2001;

// Inside the frame, each label and its edit share a first value from 0 to 4, with the label at
// second value 0 and the edit at 1. ES_AUTOHSCROLL lets text run past the box's width. The two
// checkboxes sit outside the frame at first values 1 and 2.
const AfxDlgItem kAppOptionsItems[] = {
    {kGroupDefaults, AfxCtl::GroupBox, "Default select groups", 0, AfxAt(0, 0)},
    {IDC_APPOPT_ENTRY_LABEL, AfxCtl::Label, "&Entries:", 0, AfxIn(kGroupDefaults, 0, 0)},
    {IDC_APPOPT_ENTRY, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kGroupDefaults, 0, 1)},
    {IDC_APPOPT_ACCOUNT_LABEL, AfxCtl::Label, "&Accounting:", 0, AfxIn(kGroupDefaults, 1, 0)},
    {IDC_APPOPT_ACCOUNT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kGroupDefaults, 1, 1)},
    {IDC_APPOPT_FITNESS_LABEL, AfxCtl::Label, "&Fitness:", 0, AfxIn(kGroupDefaults, 2, 0)},
    {IDC_APPOPT_FITNESS, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kGroupDefaults, 2, 1)},
    {IDC_APPOPT_NOTE_LABEL, AfxCtl::Label, "&General notes:", 0, AfxIn(kGroupDefaults, 3, 0)},
    {IDC_APPOPT_NOTE, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kGroupDefaults, 3, 1)},
    {IDC_APPOPT_MAINT_LABEL, AfxCtl::Label, "&Maintenances:", 0, AfxIn(kGroupDefaults, 4, 0)},
    {IDC_APPOPT_MAINT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kGroupDefaults, 4, 1)},
    {IDC_APPOPT_LOAD_LAST, AfxCtl::CheckBox, "Automatically &load last used database", 0, AfxAt(1, 0)},
    {IDC_APPOPT_SAVE_POSITION, AfxCtl::CheckBox, "&Save window position on exit", 0, AfxAt(2, 0)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The label's &D mnemonic moves focus to the next control, the date picker, because a static label
// cannot take focus itself.
const AfxDlgItem kGotoDateItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_GOTO_DATE_PICKER, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Both dialogs are modal and pass no size values.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_APP_OPTIONS, AfxDlgKind::Modal, "Application options", kAppOptionsItems),
    AFX_DIALOG_ENTRY(IDD_GOTO_DATE, AfxDlgKind::Modal, "Go to date", kGotoDateItems),
};

const KiroUiArea g_calendarToolArea({.dialogs = kDialogs});

} // namespace kiro_ui_calendar_tools
