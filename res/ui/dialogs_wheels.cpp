// The wheel manager "Wheels" (248) and the wheel editor "Wheel information" (249).
#include "gui/afxwin.h"
#include "manage/equipment/WheelIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_wheels {

// ES_WANTRETURN lets Enter add a line to the description instead of activating OK, the default
// button. ES_AUTOVSCROLL and WS_VSCROLL let the text grow past the box height.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// The group of the two sides (no control has this id).
constexpr UINT kSideGroup = 1300;

// The list spans both columns, with the count label and the "View all wheels" check box on the row
// below. Seven action buttons fill button columns 0 through 6. The first four use the shared
// IDC_MANAGE_ ids, and the rest are wheel-specific.
const AfxDlgItem kManagerItems[] = {
    {IDC_WHEELS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0, 2)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_WHEELS_VIEW_ALL, AfxCtl::CheckBox, "&View all wheels", 0, AfxAt(1, 1)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_WHEELS_USAGE, AfxCtl::Button, "Edit &usage...", 0, AfxButtonColumn(4)},
    {IDC_WHEELS_SPOKES, AfxCtl::Button, "&Spoke length calculator", 0, AfxButtonColumn(5)},
    {IDC_WHEELS_GEARING, AfxCtl::Button, "&Gearing data...", 0, AfxButtonColumn(6)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The wheel class combo is a drop-down list, so only its listed entries can be chosen. The
// circumference edit is followed by a fixed "cm" label in the next column. WS_GROUP on Frontwheel
// opens the side radio group. WS_GROUP on Disabled, the next entry after Backwheel, closes it, so
// the two check boxes stay out of the radio group.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_WHEEL_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(1, 0)},
    {IDC_WHEEL_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Wheel &class:", 0, AfxAt(2, 0)},
    {IDC_WHEEL_CLASS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "C&ircumference:", 0, AfxAt(3, 0)},
    {IDC_WHEEL_CIRCUMFERENCE, AfxCtl::Edit, "", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "cm", 0, AfxAt(3, 2)},
    {kSideGroup, AfxCtl::GroupBox, "Type", 0, AfxAt(4, 0, 3)},
    {IDC_WHEEL_SIDE_FRONT, AfxCtl::Radio, "&Frontwheel", WS_GROUP, AfxIn(kSideGroup, 0, 0)},
    {IDC_WHEEL_SIDE_BACK, AfxCtl::Radio, "&Backwheel", 0, AfxIn(kSideGroup, 0, 1)},
    {IDC_WHEEL_DISABLED, AfxCtl::CheckBox, "Dis&abled", WS_GROUP, AfxAt(5, 0)},
    {IDC_WHEEL_USER_MADE, AfxCtl::CheckBox, "User-made", 0, AfxAt(5, 1)},
    {IDC_WHEEL_HUB_GEARING, AfxCtl::Button, "&Internal hub gearing...", 0, AfxButtonColumn(0)},
    {IDC_WHEEL_SPOKES, AfxCtl::Button, "&Spoke length calculator...", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only the manager entry passes trailing numbers to AFX_DIALOG_ENTRY; the editor leaves them out.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_WHEELS, AfxDlgKind::Modal, "Wheels", kManagerItems, 360, 180),
    AFX_DIALOG_ENTRY(IDD_EDIT_WHEEL, AfxDlgKind::Modal, "Wheel information", kEditorItems),
};

// Holds the wheel manager and editor; no menus are given.
const KiroUiArea g_wheelsArea({.dialogs = kDialogs});

} // namespace kiro_ui_wheels
