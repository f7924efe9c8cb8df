// The tire manager "Tires" (255), the tire editor "Tire information" (256), "Tire types" (359),
// "Tire type" (360), "Tire punctures" (443) and "Puncture information" (442).
#include "gui/afxwin.h"
#include "manage/equipment/TireIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_tires {

// ES_WANTRETURN makes Enter insert a line break in these note edits instead of pressing the
// default OK button. ES_AUTOVSCROLL together with WS_VSCROLL lets the text grow past the visible
// lines.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;

// The list spans both columns above the count label and the view-all box. The count label and the
// create, copy, edit and delete buttons use the shared IDC_MANAGE_ ids, while usage, punctures and
// types use tire ids. Close is IDOK as the default button, so Enter ends the dialog.
const AfxDlgItem kManagerItems[] = {
    {IDC_TIRES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0, 2)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_TIRES_VIEW_ALL, AfxCtl::CheckBox, "&View all tires", 0, AfxAt(1, 1)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_TIRES_USAGE, AfxCtl::Button, "Edit &usage...", 0, AfxButtonColumn(4)},
    {IDC_TIRES_PUNCTURES, AfxCtl::Button, "&Punctures...", 0, AfxButtonColumn(5)},
    {IDC_TIRES_TYPES, AfxCtl::Button, "Edit type&s...", 0, AfxButtonColumn(6)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The type combo is a drop-down list, so a tire can only take a type that is already listed. The
// Disabled box sits in column 1 under the inputs and has no label of its own in column 0.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_TIRE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Type:", 0, AfxAt(1, 0)},
    {IDC_TIRE_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(2, 0)},
    {IDC_TIRE_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(2, 1)},
    {IDC_TIRE_DISABLED, AfxCtl::CheckBox, "D&isabled", 0, AfxAt(3, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// CBS_SIMPLE keeps the list always visible with an edit field above it, so a name can be typed as
// well as picked from the list.
const AfxDlgItem kTypesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Tire types:", 0, AfxAt(0, 0)},
    {IDC_TIRE_TYPES_NAMES, AfxCtl::Combo, "", CBS_SIMPLE, AfxAt(1, 0)},
    {IDC_TIRE_TYPES_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(0)},
    {IDC_TIRE_TYPES_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_TIRE_TYPES_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Width has no ES_NUMBER, so decimal widths can be entered, and its unit label is filled in at
// runtime. The name, class and description span columns 1 and 2 so that they reach across to the
// width's unit column.
const AfxDlgItem kTypeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_TIRE_TYPE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Width:", 0, AfxAt(1, 0)},
    {IDC_TIRE_TYPE_WIDTH, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_TIRE_TYPE_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Wheel &class:", 0, AfxAt(2, 0)},
    {IDC_TIRE_TYPE_CLASS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(3, 0)},
    {IDC_TIRE_TYPE_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(3, 1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// LVS_SINGLESEL allows at most one selected row, and LVS_SHOWSELALWAYS keeps that row highlighted
// while a button has the focus.
const AfxDlgItem kPuncturesItems[] = {
    {IDC_PUNCTURES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_PUNCTURES_ADD, AfxCtl::Button, "&Add puncture...", 0, AfxButtonColumn(0)},
    {IDC_PUNCTURES_EDIT, AfxCtl::Button, "&Edit puncture...", 0, AfxButtonColumn(1)},
    {IDC_PUNCTURES_DELETE, AfxCtl::Button, "&Delete puncture...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Each check box marks one tire and is followed on the same row by its ODO edit and unit label.
// The range label at the top spans all three columns and uses SS_NOPREFIX for its runtime text.
const AfxDlgItem kPunctureItems[] = {
    {IDC_PUNCTURE_RANGE, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0, 3)},
    {IDC_PUNCTURE_FRONT, AfxCtl::CheckBox, "Front tire puncture at ODO distance:", 0, AfxAt(1, 0)},
    {IDC_PUNCTURE_FRONT_ODO, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_PUNCTURE_FRONT_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_PUNCTURE_BACK, AfxCtl::CheckBox, "Back tire puncture at ODO distance:", 0, AfxAt(2, 0)},
    {IDC_PUNCTURE_BACK_ODO, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_PUNCTURE_BACK_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only the manager and the punctures list give two trailing numbers; the four editors use the
// entry's default form.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_TIRES, AfxDlgKind::Modal, "Tires", kManagerItems, 420, 180),
    AFX_DIALOG_ENTRY(IDD_EDIT_TIRE, AfxDlgKind::Modal, "Tire information", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_TIRE_TYPES, AfxDlgKind::Modal, "Tire types", kTypesItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_TIRE_TYPE, AfxDlgKind::Modal, "Tire type", kTypeItems),
    AFX_DIALOG_ENTRY(IDD_TIRE_PUNCTURES, AfxDlgKind::Modal, "Tire punctures", kPuncturesItems, 260, 140),
    AFX_DIALOG_ENTRY(IDD_PUNCTURE_ENTRY, AfxDlgKind::Modal, "Puncture information", kPunctureItems),
};

const KiroUiArea g_tiresArea({.dialogs = kDialogs});

} // namespace kiro_ui_tires
