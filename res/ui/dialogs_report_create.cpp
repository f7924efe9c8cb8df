// The pages of the "Create report" sheet: "File" (310) and "Entries" (311).
#include "gui/afxwin.h"
#include "report/edit/ReportCreateIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_report_create {

// The file name combo uses CBS_DROPDOWN, so a name can be typed as well as picked from the list,
// and CBS_AUTOHSCROLL lets typed text run past the box edge. The status and file-count labels are
// empty, so their text is set at run time.
const AfxDlgItem kFileItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Report &templates:", 0, AfxAt(0, 0, 3)},
    {IDC_REPORT_CREATE_TEMPLATES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 3)},
    {IDC_REPORT_CREATE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&File name:", 0, AfxAt(3, 0)},
    {IDC_REPORT_CREATE_FILE, AfxCtl::Combo, "", CBS_DROPDOWN | CBS_AUTOHSCROLL, AfxAt(3, 1)},
    {IDC_REPORT_CREATE_BROWSE, AfxCtl::Button, "&Browse...", 0, AfxAt(3, 2)},
    {IDC_REPORT_CREATE_FILE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 1)},
    {IDC_REPORT_CREATE_CLEAR_STACK, AfxCtl::Button, "&Clear filestack", 0, AfxAt(4, 2)},
    {IDC_REPORT_CREATE_VIEW, AfxCtl::CheckBox, "&View file", 0, AfxAt(5, 1)},
};

// Uses the same IDC_REPORT_CREATE_STATUS as the File page. Each page is a separate dialog, so the
// shared ID does not collide.
const AfxDlgItem kEntriesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Select &groups:", 0, AfxAt(0, 0, 3)},
    {IDC_REPORT_CREATE_GROUPS, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 3)},
    {IDC_REPORT_CREATE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0, 3)},
    {IDC_REPORT_CREATE_SELECT, AfxCtl::Button, "&Select entries...", 0, AfxAt(3, 0)},
    {IDC_REPORT_CREATE_SELECT_ALL, AfxCtl::CheckBox, "Select &all", 0, AfxAt(3, 1)},
    {IDC_REPORT_CREATE_TEMPLATE_DEFAULT, AfxCtl::Button, "Use &template default", 0, AfxAt(3, 2)},
};

const AfxDlgResource kDialogs[] = {
    // As wide as the template list's columns and titles, for a sheet that opens on its entries.
    AFX_DIALOG_ENTRY(IDD_REPORT_CREATE_FILE, AfxDlgKind::Page, "File", kFileItems, 252),
    AFX_DIALOG_ENTRY(IDD_REPORT_CREATE_ENTRIES, AfxDlgKind::Page, "Entries", kEntriesItems),
};

// Constructed after kDialogs and the item lists, which precede it in this file.
const KiroUiArea g_reportCreateDialogArea({.dialogs = kDialogs});

} // namespace kiro_ui_report_create
