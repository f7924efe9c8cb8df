// The small value dialogs of object management: "Edit value".
#include "gui/afxwin.h"
#include "manage/objects/DlgEditValue.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_object_dialogs {

// The spin follows the value edit in the same cell, so UDS_AUTOBUDDY makes that edit its buddy and
// UDS_SETBUDDYINT writes integers into it. The range label starts empty and is filled at run time.
const AfxDlgItem kEditValueItems[] = {
    {IDC_EDIT_VALUE_PROMPT, AfxCtl::Label, "Enter value:", 0, AfxAt(0, 0)},
    {IDC_EDIT_VALUE, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_EDIT_VALUE_SPIN, AfxCtl::Spin, "", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT, AfxAt(0, 1)},
    {IDC_EDIT_VALUE_RANGE, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Registers the single modal "Edit value" dialog from kEditValueItems.
const AfxDlgResource kObjectDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EDIT_VALUE, AfxDlgKind::Modal, "Edit value", kEditValueItems),
};

// Gathers this file's dialog table into its KiroUiArea.
const KiroUiArea g_objectDialogArea({.dialogs = kObjectDialogs});

} // namespace kiro_ui_object_dialogs
