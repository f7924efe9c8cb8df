// The maintenance types manager "Maintenance types" (266), the type editor "maintenance type
// information" (267) and "Maintenance type association" (288).
#include "gui/afxwin.h"
#include "manage/equipment/MaintTypeIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_maint_types {

// Lays out the maintenance types manager, the type editor and the association dialog as item
// tables. The manager puts a tab control above its list and count and has no Copy button. The
// editor adds an Associations button in the button column. The association dialog moves entries
// between two multi-select lists using the buttons placed between them.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// LBS_EXTENDEDSEL lets Shift and Ctrl select several entries at once, and LBS_NOTIFY sends
// selection changes to the dialog.
constexpr DWORD kMultiple = LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL;

const AfxDlgItem kManagerItems[] = {
    {IDC_MAINT_TYPES_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0)},
    {IDC_MAINT_TYPES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_MAINT_TYPE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Account &class:", 0, AfxAt(1, 0)},
    {IDC_MAINT_TYPE_ACCOUNT_CLASS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_MAINT_TYPE_SHOW_DISTANCE, AfxCtl::CheckBox, "&Show distance since last time", 0, AfxAt(2, 1)},
    {IDC_MAINT_TYPE_DISABLED, AfxCtl::CheckBox, "D&isabled", 0, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(3, 0)},
    {IDC_MAINT_TYPE_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(3, 1, 2)},
    {IDC_MAINT_TYPE_ASSOCIATIONS, AfxCtl::Button, "&Associations...", 0, AfxButtonColumn(0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The free list is in column 0 and the taken list in column 2, each given four place numbers. The
// >, < and Reset buttons fill column 1 on rows 1 to 3 between them, and row 4 holds a count under
// each list. In &> and &< the & makes the next character that button's access key.
const AfxDlgItem kAssociationItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Not associated:", 0, AfxAt(0, 0)},
    {IDC_STATIC, AfxCtl::Label, "&Associated", 0, AfxAt(0, 2)},
    {IDC_ASSOCIATE_FREE, AfxCtl::ListBox, "", kMultiple, AfxAt(1, 0, 1, 3)},
    {IDC_ASSOCIATE_ADD, AfxCtl::Button, "&>", 0, AfxAt(1, 1)},
    {IDC_ASSOCIATE_REMOVE, AfxCtl::Button, "&<", 0, AfxAt(2, 1)},
    {IDC_ASSOCIATE_RESET, AfxCtl::Button, "&Reset", 0, AfxAt(3, 1)},
    {IDC_ASSOCIATE_TAKEN, AfxCtl::ListBox, "", kMultiple, AfxAt(1, 2, 1, 3)},
    {IDC_ASSOCIATE_LEFT_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 0)},
    {IDC_ASSOCIATE_RIGHT_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_MAINT_TYPES, AfxDlgKind::Modal, "Maintenance types", kManagerItems, 420, 200),
    AFX_DIALOG_ENTRY(IDD_EDIT_MAINT_TYPE, AfxDlgKind::Modal, "maintenance type information", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_MAINT_TYPE_ASSOCIATIONS, AfxDlgKind::Modal, "Maintenance type association", kAssociationItems),
};

const KiroUiArea g_maintTypesArea({.dialogs = kDialogs});

} // namespace kiro_ui_maint_types
