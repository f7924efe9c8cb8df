// "External references": the list (512) and the path editor (513).
#include "gui/afxwin.h"
#include "manage/objects/ExternalReferenceIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_external_references {

// With no LVS_SINGLESEL, several references can be selected at once. In "&Find && replace..." the
// doubled ampersand shows one literal ampersand, and the single ampersand before F makes F the
// mnemonic.
const AfxDlgItem kListItems[] = {
    {IDC_EXTREF_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_EXTREF_MISSING_ONLY, AfxCtl::CheckBox, "&Show only missing references", 0, AfxAt(1, 0)},
    {IDC_EXTREF_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_EXTREF_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(0)},
    {IDC_EXTREF_REPLACE, AfxCtl::Button, "&Find && replace...", 0, AfxButtonColumn(1)},
    {IDC_EXTREF_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The old path spans columns 1 and 2, while the new path leaves column 2 to the Browse button.
// ES_AUTOHSCROLL lets both path boxes scroll sideways, so a path longer than the box can still be
// typed in full.
const AfxDlgItem kEditItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Old path:", 0, AfxAt(0, 0)},
    {IDC_EXTREF_OLD_PATH, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&New path:", 0, AfxAt(1, 0)},
    {IDC_EXTREF_NEW_PATH, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(1, 1)},
    {IDC_EXTREF_BROWSE, AfxCtl::Button, "&Browse...", 0, AfxAt(1, 2)},
    {IDC_EXTREF_SELECTED_ONLY, AfxCtl::CheckBox, "&Change selected references only", 0, AfxAt(2, 1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Both dialogs carry the caption "External references", so only their ids tell them apart.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EXTERNAL_REFERENCES, AfxDlgKind::Modal, "External references", kListItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_EXTERNAL_REFERENCE, AfxDlgKind::Modal, "External references", kEditItems),
};

// This area registers only dialogs.
const KiroUiArea g_externalReferenceArea({.dialogs = kDialogs});

} // namespace kiro_ui_external_references
