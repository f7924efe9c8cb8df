// "Equipment" (257), "Equipment information" (258), "Equipment types" (259), "Equipment type
// information" (260), "Equipment attachments" (268) and "Conditional attached equipment" (346),
// and the picture strip of the kinds of object equipment attaches to (281), drawn for them
// (res/images/draw_equipment_images.py) on white, which the lists make transparent.
#include "entryedit/ConditionalEquipmentIds.h"
#include "gui/afxwin.h"
#include "manage/equipment/EquipmentIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/equipment_kinds.png.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_equipment {

// With ES_MULTILINE, ES_WANTRETURN makes Enter start a new line in a description box instead of
// closing the dialog through OK.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// Single selection that stays visible while the list lacks focus. All five list views in this file
// use it.
constexpr DWORD kListStyle = LVS_SINGLESEL | LVS_SHOWSELALWAYS;
// This spin style is used once, by the max-count spin, which is listed right after its ES_NUMBER
// edit.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// The group of the attachment's boxes (no control has this id).
constexpr UINT kAttachmentGroup = 1300;

// IDC_EQUIPMENT_ITEMS and the IDC_MANAGE_* ids recur in the types dialog, which is allowed because
// control ids must be unique only within one dialog. The six command buttons take button-column
// indices 0 to 5 with the mnemonics C, O, E, D, U and T, and the Show all box uses S.
const AfxDlgItem kManagerItems[] = {
    {IDC_EQUIPMENT_ITEMS, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 2)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_EQUIPMENT_VIEW_ALL, AfxCtl::CheckBox, "&Show all", 0, AfxAt(1, 1)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_EQUIPMENT_USAGE, AfxCtl::Button, "Edit &usage...", 0, AfxButtonColumn(4)},
    {IDC_EQUIPMENT_TYPES, AfxCtl::Button, "&Types...", 0, AfxButtonColumn(5)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The name, type and description each span columns 1 and 2, and the two check boxes and the two
// rule buttons split those same columns in rows 3 and 4. The type combo is a drop-down list, so
// only listed types can be picked.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_EQUIPMENT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Type:", 0, AfxAt(1, 0)},
    {IDC_EQUIPMENT_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(2, 0)},
    {IDC_EQUIPMENT_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(2, 1, 2)},
    {IDC_EQUIPMENT_DISABLED, AfxCtl::CheckBox, "D&isabled", 0, AfxAt(3, 1)},
    {IDC_EQUIPMENT_SINGLE, AfxCtl::CheckBox, "&Attach to only one object", 0, AfxAt(3, 2)},
    {IDC_EQUIPMENT_EDIT_RULES, AfxCtl::Button, "&Edit override rules", 0, AfxAt(4, 1)},
    {IDC_EQUIPMENT_DELETE_RULES, AfxCtl::Button, "Delete override rules...", 0, AfxAt(4, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// This is a reduced manager with no Copy, Usage or Types buttons and no Show all box, so its three
// buttons take indices 0 to 2.
const AfxDlgItem kTypesItems[] = {
    {IDC_EQUIPMENT_ITEMS, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// ES_NUMBER limits the max count to digits, and its spin sits in its own column 2 next to the
// edit. The kind combo has no WS_VSCROLL, unlike the combos in other files.
const AfxDlgItem kTypeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_EQUIPMENT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Attach to:", 0, AfxAt(1, 0)},
    {IDC_EQUIPMENT_KIND, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Max. count:", 0, AfxAt(2, 0)},
    {IDC_EQUIPMENT_MAX_COUNT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(2, 1)},
    {IDC_EQUIPMENT_MAX_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(3, 0)},
    {IDC_EQUIPMENT_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(3, 1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The equipment list and the list of objects it attaches to stand side by side in columns 0 and 1,
// each with a caption above, a count below and a Show all box under that. The second Show all has
// no mnemonic, which leaves S to the first, and the letters E, T, C, D, A and L each appear once.
// WS_GROUP on the conditional box starts a new control group inside the Attachment frame.
const AfxDlgItem kAttachItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Equipment:", 0, AfxAt(0, 0)},
    {IDC_STATIC, AfxCtl::Label, "Attached &to:", 0, AfxAt(0, 1)},
    {IDC_EQUIPMENT_ITEMS, AfxCtl::ListView, "", kListStyle, AfxAt(1, 0)},
    {IDC_ATTACH_EQ_OBJECTS, AfxCtl::ListView, "", kListStyle, AfxAt(1, 1)},
    {IDC_ATTACH_EQ_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_ATTACH_EQ_OBJECT_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 1)},
    {IDC_EQUIPMENT_VIEW_ALL, AfxCtl::CheckBox, "&Show all", 0, AfxAt(3, 0)},
    {IDC_ATTACH_EQ_VIEW_ALL_OBJECTS, AfxCtl::CheckBox, "Show all", 0, AfxAt(3, 1)},
    {kAttachmentGroup, AfxCtl::GroupBox, "Attachment", 0, AfxAt(4, 0, 2)},
    {IDC_ATTACH_EQ_CONDITIONAL, AfxCtl::CheckBox, "&Conditional attachment", WS_GROUP, AfxIn(kAttachmentGroup, 0, 0)},
    {IDC_ATTACH_EQ_DEFAULT_ON, AfxCtl::CheckBox, "&Default status: Attached", 0, AfxIn(kAttachmentGroup, 0, 1)},
    {IDC_ATTACH_EQ_ATTACH, AfxCtl::Button, "&Attach", 0, AfxButtonColumn(0)},
    {IDC_ATTACH_EQ_CLEAR, AfxCtl::Button, "C&lear attachment", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The one list reuses kListStyle, and the count label beneath it starts empty.
const AfxDlgItem kConditionalItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Mark the equipment used on this training:", 0, AfxAt(0, 0)},
    {IDC_CONDITIONAL_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(1, 0)},
    {IDC_CONDITIONAL_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Four of the six dialogs pass an explicit width and height, while the two information editors
// pass none.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EQUIPMENT, AfxDlgKind::Modal, "Equipment", kManagerItems, 420, 180),
    AFX_DIALOG_ENTRY(IDD_EDIT_EQUIPMENT, AfxDlgKind::Modal, "Equipment information", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_EQUIPMENT_TYPES, AfxDlgKind::Modal, "Equipment types", kTypesItems, 320, 160),
    AFX_DIALOG_ENTRY(IDD_EDIT_EQUIPMENT_TYPE, AfxDlgKind::Modal, "Equipment type information", kTypeItems),
    AFX_DIALOG_ENTRY(IDD_ATTACH_EQUIPMENT, AfxDlgKind::Modal, "Equipment attachments", kAttachItems, 460, 220),
    AFX_DIALOG_ENTRY(IDD_CONDITIONAL_EQUIPMENT, AfxDlgKind::Modal, "Conditional attached equipment", kConditionalItems,
                     260, 140),
};

// This image comes from embedded PNG bytes and has a null draw function. sizeof gives the byte
// count only while kImage_equipment_kinds is an array, since a pointer would give the size of the
// pointer. The white key matches the background the strip is drawn on.
const AfxImageResource kImages[] = {
    {IDB_EQUIPMENT_KINDS, nullptr, kImage_equipment_kinds, sizeof(kImage_equipment_kinds), nullptr, RGB(255, 255, 255)},
};

// This area registers images and dialogs but no menus.
const KiroUiArea g_equipmentArea({.images = kImages, .dialogs = kDialogs});

} // namespace kiro_ui_equipment
