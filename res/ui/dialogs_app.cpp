// The application's own dialogs: the About box and the wait window of long operations.
#include "gui/afxwin.h"
#include "res/ui/KiroResourceIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_app_dialogs {

// The version label holds two %d fields, and SS_NOPREFIX shows any '&' in its text as written. The
// same icon, "#128", appears on both sides of the three labels.
const AfxDlgItem kAboutItems[] = {
    {IDC_STATIC, AfxCtl::Icon, "#128", 0, AfxAt(0, 0, 1, 3)},
    {IDC_ABOUT_VERSION, AfxCtl::Label, "Kirovane version 4.%d.%d", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_ABOUT_RELEASED, AfxCtl::Label, "", 0, AfxAt(1, 1)},
    {IDC_ABOUT_COPYRIGHT, AfxCtl::Label, "Copyright (C) ????", 0, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Icon, "#128", 0, AfxAt(0, 2, 1, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
};

// The three lines are centred and use SS_NOPREFIX, so any message text can be shown in them
// without '&' being taken as a mnemonic.
const AfxDlgItem kWaitItems[] = {
    {IDC_WAIT_LINE0, AfxCtl::Label, "Text 1", SS_CENTER | SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_WAIT_LINE1, AfxCtl::Label, "Text 2", SS_CENTER | SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_WAIT_LINE2, AfxCtl::Label, "Text 3", SS_CENTER | SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_STATIC, AfxCtl::Icon, "#128", 0, AfxAt(0, 1, 1, 3)},
};

// The About box passes no size values; the modeless wait window passes its own, 290 and 61.
const AfxDlgResource kAppDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ABOUTBOX, AfxDlgKind::Modal, "About Kirovane", kAboutItems),
    AFX_DIALOG_ENTRY(IDD_WAIT, AfxDlgKind::Modeless, "Title", kWaitItems, 290, 61),
};

// Only the dialogs span is set; the other spans keep their empty defaults.
const KiroUiArea g_appDialogArea({.dialogs = kAppDialogs});

} // namespace kiro_ui_app_dialogs
