// The template editor's pages that choose what a report covers: the objects of one kind (313),
// of the object types (315), the equipment of the maintenance reports (323), the entry filter
// (325), the date ranges (317), the group report page (480), the account filter (314) and the
// select groups (336).
#include "gui/afxwin.h"
#include "report/edit/ReportChoicePageIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_report_objects {

// LVS_SINGLESEL allows one selected row at a time. LVS_SHOWSELALWAYS keeps that row highlighted
// while focus is on the Select all or Clear selection button. The count label has an empty
// caption, so its text is set at run time, and SS_NOPREFIX keeps an '&' in that text literal.
const AfxDlgItem kObjectItems[] = {
    {IDC_OBJPAGE_LABEL, AfxCtl::Label, "&Defined objects:", 0, AfxAt(0, 0)},
    {IDC_OBJPAGE_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDC_OBJPAGE_COUNT, AfxCtl::Label, "", SS_LEFT | SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_OBJPAGE_SELECT_ALL, AfxCtl::Button, "Select &all", 0, AfxButtonColumn(1)},
    {IDC_OBJPAGE_CLEAR, AfxCtl::Button, "&Clear selection", 0, AfxButtonColumn(2)},
};

// Uses the same list and Select all IDs as kObjectItems, so code that reads IDC_OBJPAGE_LIST works
// with both layouts. This layout adds a tab control above the list, a separate count label ID
// (IDC_OBJPAGE_TAB_COUNT), and a Deselect all button with its own ID in place of Clear selection.
const AfxDlgItem kTabObjectItems[] = {
    {IDC_OBJPAGE_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0)},
    {IDC_OBJPAGE_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDC_OBJPAGE_TAB_COUNT, AfxCtl::Label, "", SS_LEFT | SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_OBJPAGE_SELECT_ALL, AfxCtl::Button, "&Select all", 0, AfxButtonColumn(1)},
    {IDC_OBJPAGE_DESELECT_ALL, AfxCtl::Button, "&Deselect all", 0, AfxButtonColumn(2)},
};

// Eight independent filter check boxes sit one per row. The sample-data, notes and attachments
// boxes have no '&', so only the other five can be reached with Alt and a letter.
const AfxDlgItem kFilterItems[] = {
    {IDC_FILTER_CHECKPOINTS, AfxCtl::CheckBox, "Got one or more &checkpoints", 0, AfxAt(0, 0)},
    {IDC_FILTER_EQUIPMENT, AfxCtl::CheckBox, "Have used one or more &equipment", 0, AfxAt(1, 0)},
    {IDC_FILTER_HRM, AfxCtl::CheckBox, "&Heart rate monitor data must be present", 0, AfxAt(2, 0)},
    {IDC_FILTER_SAMPLES, AfxCtl::CheckBox, "Have heart rate monitor sample data", 0, AfxAt(3, 0)},
    {IDC_FILTER_RACE, AfxCtl::CheckBox, "&Race result data must be present", 0, AfxAt(4, 0)},
    {IDC_FILTER_TEMPERATURE, AfxCtl::CheckBox, "&Temperature data given", 0, AfxAt(5, 0)},
    {IDC_FILTER_NOTES, AfxCtl::CheckBox, "Notes given", 0, AfxAt(6, 0)},
    {IDC_FILTER_ATTACHMENTS, AfxCtl::CheckBox, "Got attachments", 0, AfxAt(7, 0)},
    kHelpButtonItem,
};

// The Filename box holds a two-radio set opened by WS_GROUP on IDC_GROUP_LAST_NAME. WS_GROUP on
// the Pattern label closes that set, so the pattern edit is not part of the radio group. The
// pattern edit, the relative-path box and the master-directory box start with WS_DISABLED, so
// nothing can be typed or checked in them until code enables them.
const AfxDlgItem kGroupItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_GROUP_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 2)},
    {IDC_GROUP_STOP, AfxCtl::CheckBox, "Stop creating new reports when an &error occurs", 0, AfxAt(1, 0, 3)},
    {IDC_GROUP_INDEX, AfxCtl::CheckBox, "Create &index file", 0, AfxAt(2, 0, 3)},
    {IDC_GROUP_RELATIVE, AfxCtl::CheckBox, "Generate &relative path in the index file", AFX_HIDDEN | WS_DISABLED,
     AfxAt(3, 0, 3)},
    {IDC_GROUP_FILENAME_BOX, AfxCtl::GroupBox, "&Filename", 0, AfxAt(4, 0, 3)},
    {IDC_GROUP_LAST_NAME, AfxCtl::Radio, "Use last filename in template", WS_GROUP, AfxIn(IDC_GROUP_FILENAME_BOX, 0, 0, 3)},
    {IDC_GROUP_GENERATE, AfxCtl::Radio, "Generate filename", 0, AfxIn(IDC_GROUP_FILENAME_BOX, 1, 0, 3)},
    {IDC_GROUP_PATTERN_LABEL, AfxCtl::Label, "&Pattern:", WS_GROUP, AfxIn(IDC_GROUP_FILENAME_BOX, 2, 0)},
    {IDC_GROUP_PATTERN, AfxCtl::Edit, "", ES_AUTOHSCROLL | WS_DISABLED, AfxIn(IDC_GROUP_FILENAME_BOX, 2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Example: report-%d", 0, AfxIn(IDC_GROUP_FILENAME_BOX, 2, 2)},
    {IDC_GROUP_MASTER, AfxCtl::CheckBox, "Create files in the master directory", AFX_HIDDEN | WS_DISABLED,
     AfxIn(IDC_GROUP_FILENAME_BOX, 3, 0, 3)},
    kHelpButtonItem,
};

// The small "^" and "v" buttons sit on row 1, between the From picker on row 0 and the To picker
// on row 2. The Add new, Edit and Delete buttons use AfxButtonColumn 0 to 2, while the object
// pages start at 1.
const AfxDlgItem kDateItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&From:", 0, AfxAt(0, 0)},
    {IDC_DATES_FROM, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_DATES_TO_FROM, AfxCtl::Button, "^", 0, AfxAt(1, 1)},
    {IDC_DATES_FROM_TO, AfxCtl::Button, "v", 0, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&To:", 0, AfxAt(2, 0)},
    {IDC_DATES_TO, AfxCtl::DateTime, "", 0, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Date &ranges:", 0, AfxAt(3, 0, 3)},
    {IDC_DATES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(4, 0, 3)},
    {IDC_DATES_ADD, AfxCtl::Button, "&Add new", 0, AfxButtonColumn(0)},
    {IDC_DATES_EDIT, AfxCtl::Button, "&Edit", 0, AfxButtonColumn(1)},
    {IDC_DATES_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
};

// The minimum and maximum edits use ES_RIGHT without ES_NUMBER. They right-align their text and
// accept a sign or decimal point, which ES_NUMBER would refuse. Each box has its own Include all
// check box. The mnemonic letters C, F, T, i and a are all different, so each reaches one control.
const AfxDlgItem kAccountItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Classes:", 0, AfxAt(0, 0, 2)},
    {IDC_ACCOUNTS_CLASSES, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_ACCOUNTS_COUNT, AfxCtl::Label, "", SS_LEFT | SS_NOPREFIX, AfxAt(2, 0, 2)},
    {IDC_ACCOUNTS_DATE_BOX, AfxCtl::GroupBox, "Dates", 0, AfxAt(3, 0)},
    {IDC_ACCOUNTS_ALL_DATES, AfxCtl::CheckBox, "Include all", 0, AfxIn(IDC_ACCOUNTS_DATE_BOX, 0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&From:", 0, AfxIn(IDC_ACCOUNTS_DATE_BOX, 1, 0)},
    {IDC_ACCOUNTS_FROM, AfxCtl::DateTime, "", 0, AfxIn(IDC_ACCOUNTS_DATE_BOX, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&To:", 0, AfxIn(IDC_ACCOUNTS_DATE_BOX, 2, 0)},
    {IDC_ACCOUNTS_TO, AfxCtl::DateTime, "", 0, AfxIn(IDC_ACCOUNTS_DATE_BOX, 2, 1)},
    {IDC_ACCOUNTS_AMOUNT_BOX, AfxCtl::GroupBox, "Amounts", 0, AfxAt(3, 1)},
    {IDC_ACCOUNTS_ALL_AMOUNTS, AfxCtl::CheckBox, "Include all", 0, AfxIn(IDC_ACCOUNTS_AMOUNT_BOX, 0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "M&inimum:", 0, AfxIn(IDC_ACCOUNTS_AMOUNT_BOX, 1, 0)},
    {IDC_ACCOUNTS_MINIMUM, AfxCtl::Edit, "", ES_RIGHT, AfxIn(IDC_ACCOUNTS_AMOUNT_BOX, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "M&aximum:", 0, AfxIn(IDC_ACCOUNTS_AMOUNT_BOX, 2, 0)},
    {IDC_ACCOUNTS_MAXIMUM, AfxCtl::Edit, "", ES_RIGHT, AfxIn(IDC_ACCOUNTS_AMOUNT_BOX, 2, 1)},
};

// All, None and Selected group sit on one row as a radio set opened at IDC_SELGROUPS_ALL. The
// label that follows carries WS_GROUP, which closes the set before the list. The Include all
// button takes button column 2 and carries AFX_HIDDEN.
const AfxDlgItem kSelectGroupItems[] = {
    {IDC_SELGROUPS_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},
    {IDC_SELGROUPS_MODE_BOX, AfxCtl::GroupBox, "Entries", 0, AfxAt(1, 0, 2)},
    {IDC_SELGROUPS_ALL, AfxCtl::Radio, "&All", WS_GROUP, AfxIn(IDC_SELGROUPS_MODE_BOX, 0, 0)},
    {IDC_SELGROUPS_NONE, AfxCtl::Radio, "&None", 0, AfxIn(IDC_SELGROUPS_MODE_BOX, 0, 1)},
    {IDC_SELGROUPS_GROUP, AfxCtl::Radio, "&Selected group", 0, AfxIn(IDC_SELGROUPS_MODE_BOX, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Defined select groups:", WS_GROUP, AfxAt(2, 0, 2)},
    {IDC_SELGROUPS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(3, 0, 2)},
    {IDC_SELGROUPS_COUNT, AfxCtl::Label, "", SS_LEFT | SS_NOPREFIX, AfxAt(4, 0)},
    {IDC_SELGROUPS_NEW, AfxCtl::Button, "Ne&w select group...", 0, AfxButtonColumn(1)},
    {IDC_SELGROUPS_INCLUDE_ALL, AfxCtl::Button, "&Include all", AFX_HIDDEN, AfxButtonColumn(2)},
};

// IDD_REPORT_PAGE_XOBJECTS and IDD_REPORT_PAGE_MOBJECTS share kTabObjectItems, so any change to
// that list alters both pages. All three object pages have the title "Objects". Every entry here
// is a Page, and none has trailing numbers.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_SELECT_GROUPS, AfxDlgKind::Page, "Select groups", kSelectGroupItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_ACCOUNTS, AfxDlgKind::Page, "Account filter", kAccountItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_DATES, AfxDlgKind::Page, "Date ranges", kDateItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_FILTER, AfxDlgKind::Page, "Filter", kFilterItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_GROUP, AfxDlgKind::Page, "Group report", kGroupItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_OBJECTS, AfxDlgKind::Page, "Objects", kObjectItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_XOBJECTS, AfxDlgKind::Page, "Objects", kTabObjectItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_MOBJECTS, AfxDlgKind::Page, "Objects", kTabObjectItems),
};

// The arrays this object refers to are defined above it in this file, so they are initialized
// before it is constructed.
const KiroUiArea g_reportObjectPageArea({.dialogs = kDialogs});

} // namespace kiro_ui_report_objects
