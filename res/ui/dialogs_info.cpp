// "Database info", "Personal information" and the two text dialogs that many parts of the program
// open: "Text" and the read-only list of text lines.
#include "app/OptionsIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/DlgText.h"
#include "ui/DlgViewTextStrings.h"

namespace kiro_ui_info_dialogs {

// Lays out four modal dialogs as item tables and hands them on as one area: database info,
// personal information, a free text editor and a list of text lines. The enum gives the two group
// boxes ids of their own, 2101 for the database values and 2102 for the sex radios, and AfxIn
// places controls inside the boxes by these ids. Only the two text dialogs pass the two extra
// numbers to AFX_DIALOG_ENTRY.
enum : UINT {
    kGroupValues = 2101,
    kGroupSex,
};

// The path edit is read-only, so the path can be selected and copied but not changed. The value
// labels use SS_NOPREFIX, so an & in a value shows as typed instead of marking an access key.
const AfxDlgItem kDocumentInfoItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Title:", 0, AfxAt(0, 0)},
    {IDC_DOCINFO_TITLE, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Author:", 0, AfxAt(1, 0)},
    {IDC_DOCINFO_AUTHOR, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Comments:", 0, AfxAt(2, 0)},
    {IDC_DOCINFO_COMMENTS, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, AfxAt(2, 1)},
    {kGroupValues, AfxCtl::GroupBox, "Database", 0, AfxAt(3, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Created:", 0, AfxIn(kGroupValues, 0, 0)},
    {IDC_DOCINFO_CREATED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupValues, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Last modified:", 0, AfxIn(kGroupValues, 1, 0)},
    {IDC_DOCINFO_CHANGED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupValues, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Revision count:", 0, AfxIn(kGroupValues, 2, 0)},
    {IDC_DOCINFO_REVISIONS, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupValues, 2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Database layout level:", 0, AfxIn(kGroupValues, 3, 0)},
    {IDC_DOCINFO_LAYOUT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupValues, 3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Database path:", 0, AfxAt(4, 0)},
    {IDC_DOCINFO_PATH, AfxCtl::Edit, "", ES_READONLY | ES_AUTOHSCROLL, AfxAt(4, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// WS_GROUP on Male starts the radio group and WS_GROUP on OK ends it, so the arrow keys move only
// between Male and Female.
const AfxDlgItem kPersonalInfoItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_PERSONAL_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Birthdate:", 0, AfxAt(1, 0)},
    {IDC_PERSONAL_BORN, AfxCtl::DateTime, "", 0, AfxAt(1, 1)},
    {kGroupSex, AfxCtl::GroupBox, "&Sex", 0, AfxAt(2, 0, 2)},
    {IDC_PERSONAL_MALE, AfxCtl::Radio, "Male", WS_GROUP, AfxIn(kGroupSex, 0, 0)},
    {IDC_PERSONAL_FEMALE, AfxCtl::Radio, "Female", 0, AfxIn(kGroupSex, 0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", WS_GROUP, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kTextItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Text:", 0, AfxAt(0, 0)},
    {IDC_TEXT_EDIT, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, AfxAt(0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// LBS_USETABSTOPS turns the tab characters in each line into column stops. LBS_NOINTEGRALHEIGHT
// keeps the list at its laid-out height instead of trimming it to a whole number of lines.
const AfxDlgItem kTextStringsItems[] = {
    {IDC_VIEW_TEXT_LABEL, AfxCtl::Label, "???", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_VIEW_TEXT_LIST, AfxCtl::ListBox, "", LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

const AfxDlgResource kInfoDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_DOCUMENT_INFO, AfxDlgKind::Modal, "Database info", kDocumentInfoItems),
    AFX_DIALOG_ENTRY(IDD_PERSONAL_INFO, AfxDlgKind::Modal, "Personal information", kPersonalInfoItems),
    AFX_DIALOG_ENTRY(IDD_TEXT, AfxDlgKind::Modal, "Text", kTextItems, 186, 95),
    AFX_DIALOG_ENTRY(IDD_VIEW_TEXT_STRINGS, AfxDlgKind::Modal, "Dialog", kTextStringsItems, 402, 167),
};

const KiroUiArea g_infoDialogArea({.dialogs = kInfoDialogs});

} // namespace kiro_ui_info_dialogs
