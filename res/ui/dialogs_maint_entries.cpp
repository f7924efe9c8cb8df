// The maintenance log "Maintenance entries" (285) and the entry editor "Maintenance entry" (287).
#include "gui/afxwin.h"
#include "manage/equipment/MaintEntryIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_maint_entries {

// Lays out the maintenance log and the editor for one entry as item tables. The log's count label
// and its Create, Copy, Edit and Delete buttons use the shared IDC_MANAGE_ ids from the
// manage-dialog header, and Types and Select are added as button columns 4 and 5. The editor fills
// a four-column grid from date and time down to the select-group row, then ends with the shared
// help button, OK and Cancel.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// A drop-down list accepts only a choice from its list, and WS_VSCROLL lets a long list scroll.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL;

const AfxDlgItem kManagerItems[] = {
    {IDC_MAINT_ENTRIES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_MAINT_ENTRIES_TYPES, AfxCtl::Button, "&Types...", 0, AfxButtonColumn(4)},
    {IDC_MAINT_ENTRIES_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(5)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Row 3 holds the types count across two columns, the association heading split over two centred
// lines by the \n, and a Create button. The description edit is the only item given four place
// numbers, and no item uses row 9.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_MAINT_ENTRY_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Time:", 0, AfxAt(0, 2)},
    {IDC_MAINT_ENTRY_TIME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 3)},
    {IDC_STATIC, AfxCtl::Label, "Object t&ype:", 0, AfxAt(1, 0)},
    {IDC_MAINT_ENTRY_KIND, AfxCtl::Combo, "", kDropList, AfxAt(1, 1)},
    {IDC_MAINT_ENTRY_OBJECT_LABEL, AfxCtl::Label, "&Bikes:", 0, AfxAt(1, 2)},
    {IDC_MAINT_ENTRY_OBJECT, AfxCtl::Combo, "", kDropList, AfxAt(1, 3)},
    {IDC_MAINT_ENTRY_TYPES, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(2, 0, 4)},
    {IDC_MAINT_ENTRY_TYPES_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 0, 2)},
    {IDC_MAINT_ENTRY_ASSOCIATIONS, AfxCtl::Label, "Association\nenabled", SS_CENTER, AfxAt(3, 2)},
    {IDC_MAINT_ENTRY_CREATE_TYPE, AfxCtl::Button, "Create...", 0, AfxAt(3, 3)},
    {IDC_STATIC, AfxCtl::Label, "ODO D&istance:", 0, AfxAt(4, 0)},
    {IDC_MAINT_ENTRY_ODO, AfxCtl::Edit, "", ES_AUTOHSCROLL | ES_RIGHT, AfxAt(4, 1)},
    {IDC_MAINT_ENTRY_ODO_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "C&ost:", 0, AfxAt(5, 0)},
    {IDC_MAINT_ENTRY_COST, AfxCtl::Edit, "", ES_AUTOHSCROLL | ES_RIGHT, AfxAt(5, 1)},
    {IDC_MAINT_ENTRY_CURRENCY, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(5, 2)},
    {IDC_MAINT_ENTRY_ADD_ACCOUNT, AfxCtl::CheckBox, "Add accou&nt record", 0, AfxAt(5, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Used time:", 0, AfxAt(6, 0)},
    {IDC_MAINT_ENTRY_USED_TIME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(6, 1)},
    {IDC_STATIC, AfxCtl::Label, "Desc&ription", 0, AfxAt(7, 0)},
    {IDC_MAINT_ENTRY_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(8, 0, 4, 2)},
    {IDC_MAINT_ENTRY_GROUPS, AfxCtl::Button, "&Add to select groups...", 0, AfxAt(10, 0, 2)},
    {IDC_MAINT_ENTRY_GROUPS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(10, 2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only the log passes two extra numbers to AFX_DIALOG_ENTRY.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_MAINT_ENTRIES, AfxDlgKind::Modal, "Maintenance entries", kManagerItems, 480, 220),
    AFX_DIALOG_ENTRY(IDD_EDIT_MAINT_ENTRY, AfxDlgKind::Modal, "Maintenance entry", kEditorItems),
};

const KiroUiArea g_maintEntriesArea({.dialogs = kDialogs});

} // namespace kiro_ui_maint_entries
