// "Delete object" (227): the question before an object in use is deleted, with its replacement.
#include "gui/afxwin.h"
#include "manage/objects/ObjectDeletionIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_object_deletion {

// The question label starts empty and gets its text at run time. SS_NOPREFIX keeps an "&" in an
// object name literal. The replacement label shows "No object selected" until the Replace button's
// choice changes it.
const AfxDlgItem kDeleteObjectItems[] = {
    {IDC_DELETE_OBJECT_QUESTION, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0, 2)},
    {IDC_DELETE_OBJECT_REPLACE, AfxCtl::Button, "&Replace object reference with...", 0, AfxAt(1, 0)},
    {IDC_DELETE_OBJECT_REPLACEMENT, AfxCtl::Label, "No object selected", SS_NOPREFIX, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Registers the single modal "Delete object" dialog from kDeleteObjectItems.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_DELETE_OBJECT, AfxDlgKind::Modal, "Delete object", kDeleteObjectItems),
};

// Gathers the deletion dialog table into this file's KiroUiArea.
const KiroUiArea g_objectDeletionArea({.dialogs = kDialogs});

} // namespace kiro_ui_object_deletion
