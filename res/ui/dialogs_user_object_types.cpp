// "User-defined object types" (492) and the name of one, "User-defined object" (342).
#include "gui/afxcmn.h"
#include "gui/afxwin.h"
#include "manage/objects/UserObjectTypesIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_user_object_types {

// The type list offers only an Edit button, so types are neither created nor deleted from this
// dialog. It does not use the shared IDC_MANAGE_ ids. LVS_SINGLESEL limits editing to one row at a
// time.
const AfxDlgItem kTypesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Defined object types:", 0, AfxAt(0, 0)},
    {IDC_USER_TYPES_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_NOSORTHEADER, AfxAt(1, 0)},
    {IDC_USER_TYPES_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// This is a one-field name dialog. ES_AUTOHSCROLL lets a name longer than the box scroll instead
// of stopping at its width.
const AfxDlgItem kNameItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_USER_TYPE_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_USER_OBJECT_TYPES, AfxDlgKind::Modal, "User-defined object types", kTypesItems),
    AFX_DIALOG_ENTRY(IDD_USER_OBJECT_NAME, AfxDlgKind::Modal, "User-defined object", kNameItems),
};

// Holds both dialogs and no menus.
const KiroUiArea g_userObjectTypesArea({.dialogs = kDialogs});

} // namespace kiro_ui_user_object_types
