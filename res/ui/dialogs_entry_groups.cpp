// The select group editor (201) and the entry sheet's pages "Add to select groups" (275),
// "Puncture" (523), "Race data" (318) and "User-defined information" (525).
#include "entryedit/EntryPageIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectGroupIds.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_entry_groups {

// The select group editor's controls. The rule-based check box is created with WS_DISABLED, so it
// stays greyed until code enables it. ES_WANTRETURN on the notes edit makes Enter start a new line
// there instead of pressing the default OK button. ES_AUTOVSCROLL together with WS_VSCROLL lets
// the notes grow past the box's height. OK, Cancel and Help all share one button row, and OK is
// the default button that Enter presses elsewhere in the dialog.
const AfxDlgItem kSelectGroupItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_SELECT_GROUP_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "N&otes:", 0, AfxAt(1, 0)},
    {IDC_SELECT_GROUP_NOTES, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, AfxAt(1, 1)},
    {IDC_SELECT_GROUP_RULE_BASED, AfxCtl::CheckBox, "&Rulebased select group", WS_DISABLED, AfxAt(2, 1)},
    {IDC_SELECT_GROUP_CONVERT, AfxCtl::CheckBox, "&Conv. to regular group", 0, AfxAt(3, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
    {IDC_SELECT_GROUP_HELP, AfxCtl::Button, "&Help...", 0, AfxButtonRow()},
};

// The list is single-selection, and LVS_SHOWSELALWAYS keeps the chosen group highlighted while
// focus is on the Create button. The status label is empty in the table and carries SS_NOPREFIX,
// so an ampersand in text set at run time is shown as written rather than becoming a mnemonic
// underline. The "Clear old setting" box is created hidden and only appears if code shows it.
const AfxDlgItem kGroupPageItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Defined select groups:", 0, AfxAt(0, 0, 2)},
    {IDC_GROUPS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 2)},
    {IDC_GROUPS_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_GROUPS_CREATE, AfxCtl::Button, "Create &new group...", 0, AfxAt(2, 1)},
    {IDC_GROUPS_CLEAR_OLD, AfxCtl::CheckBox, "&Clear old setting", AFX_HIDDEN, AfxAt(3, 0)},
    kHelpButtonItem,
};

// The front and back rows have the same three-column shape: a check box, a right-aligned distance
// edit and an empty unit label for code to fill. The range label's 3 matches the three columns
// those rows use. All three runtime labels use SS_NOPREFIX, so any ampersand in the filled text is
// shown as written.
const AfxDlgItem kPunctureItems[] = {
    {IDC_PUNCTURE_FRONT, AfxCtl::CheckBox, "Front tire puncture at ODO distance:", 0, AfxAt(0, 0)},
    {IDC_PUNCTURE_FRONT_ODO, AfxCtl::Edit, "", ES_RIGHT, AfxAt(0, 1)},
    {IDC_PUNCTURE_FRONT_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 2)},
    {IDC_PUNCTURE_BACK, AfxCtl::CheckBox, "Back tire puncture at ODO distance:", 0, AfxAt(1, 0)},
    {IDC_PUNCTURE_BACK_ODO, AfxCtl::Edit, "", ES_RIGHT, AfxAt(1, 1)},
    {IDC_PUNCTURE_BACK_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_PUNCTURE_RANGE, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0, 3)},
    kHelpButtonItem,
};

// Frame of the kept values (no control has this id).
constexpr UINT kOriginalGroup = 1300;

// Starters, finishers and position use ES_NUMBER, so those edits refuse typed non-digits. "My
// time" is read-only, while the winning time edit takes any text. The original-data frame sits in
// column 2, and its 7 matches the seven rows, 0 to 6, used on the left. Its rows 0 to 4 mirror the
// left-hand values as SS_NOPREFIX labels, and the restore button's 2 matches the frame's two
// columns.
const AfxDlgItem kRaceItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Number of &starters:", 0, AfxAt(0, 0)},
    {IDC_RACE_STARTERS, AfxCtl::Edit, "", ES_NUMBER, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Number of &finishers:", 0, AfxAt(1, 0)},
    {IDC_RACE_FINISHERS, AfxCtl::Edit, "", ES_NUMBER, AfxAt(1, 1)},
    {IDC_RACE_DROPPED, AfxCtl::CheckBox, "&Dropped out", 0, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "My &position:", 0, AfxAt(3, 0)},
    {IDC_RACE_POSITION, AfxCtl::Edit, "", ES_NUMBER, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "My time:", 0, AfxAt(4, 0)},
    {IDC_RACE_MY_TIME, AfxCtl::Edit, "", ES_READONLY, AfxAt(4, 1)},
    {IDC_STATIC, AfxCtl::Label, "Winning &time:", 0, AfxAt(5, 0)},
    {IDC_RACE_WINNING, AfxCtl::Edit, "", 0, AfxAt(5, 1)},
    {IDC_RACE_DELETE, AfxCtl::Button, "Delete race data", 0, AfxAt(6, 1)},
    {kOriginalGroup, AfxCtl::GroupBox, "Original data", 0, AfxAt(0, 2, 1, 7)},
    {IDC_STATIC, AfxCtl::Label, "Starters:", 0, AfxIn(kOriginalGroup, 0, 0)},
    {IDC_RACE_ORIGINAL_STARTERS, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kOriginalGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Finishers:", 0, AfxIn(kOriginalGroup, 1, 0)},
    {IDC_RACE_ORIGINAL_FINISHERS, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kOriginalGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Dropped out:", 0, AfxIn(kOriginalGroup, 2, 0)},
    {IDC_RACE_ORIGINAL_DROPPED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kOriginalGroup, 2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Position:", 0, AfxIn(kOriginalGroup, 3, 0)},
    {IDC_RACE_ORIGINAL_POSITION, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kOriginalGroup, 3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Winning time:", 0, AfxIn(kOriginalGroup, 4, 0)},
    {IDC_RACE_ORIGINAL_WINNING, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kOriginalGroup, 4, 1)},
    {IDC_RACE_RESTORE, AfxCtl::Button, "Restore to original", 0, AfxIn(kOriginalGroup, 5, 0, 2)},
    kHelpButtonItem,
};

// The heading, the list and the "missing" label each give 4, matching the four buttons in columns
// 0 to 3 of row 5. The range label and its read-only edit are created hidden. The Boolean frame
// takes column 3 with 2 as its last argument, beside the value row (3) and the range row (4).
// WS_GROUP on On starts the radio group that On and Off share.
const AfxDlgItem kUserValueItems[] = {
    {IDC_STATIC, AfxCtl::Label, "User-defined &information:", 0, AfxAt(0, 0, 4)},
    {IDC_USERVAL_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 4)},
    {IDC_USERVAL_MISSING, AfxCtl::Label, "", SS_CENTER | SS_NOPREFIX, AfxAt(2, 0, 4)},
    {IDC_USERVAL_VALUE_LABEL, AfxCtl::Label, "&Value:", 0, AfxAt(3, 0)},
    {IDC_USERVAL_VALUE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(3, 1)},
    {IDC_USERVAL_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 2)},
    {IDC_USERVAL_RANGE_LABEL, AfxCtl::Label, "Range:", AFX_HIDDEN, AfxAt(4, 0)},
    {IDC_USERVAL_RANGE, AfxCtl::Edit, "", ES_READONLY | AFX_HIDDEN, AfxAt(4, 1)},
    {IDC_USERVAL_BOOL_GROUP, AfxCtl::GroupBox, "Boolean value", 0, AfxAt(3, 3, 1, 2)},
    {IDC_USERVAL_ON, AfxCtl::Radio, "On", WS_GROUP, AfxIn(IDC_USERVAL_BOOL_GROUP, 0, 0)},
    {IDC_USERVAL_OFF, AfxCtl::Radio, "Off", 0, AfxIn(IDC_USERVAL_BOOL_GROUP, 1, 0)},
    {IDC_USERVAL_EDIT, AfxCtl::Button, "&Edit", 0, AfxAt(5, 0)},
    {IDC_USERVAL_UPDATE, AfxCtl::Button, "&Update", 0, AfxAt(5, 1)},
    {IDC_USERVAL_CANCEL_EDIT, AfxCtl::Button, "&Cancel edit", 0, AfxAt(5, 2)},
    {IDC_USERVAL_DELETE, AfxCtl::Button, "Delete", 0, AfxAt(5, 3)},
};

// Each entry pairs a dialog id with its kind, title and item table. The select group editor is the
// only Modal entry here, and the other four are Page entries. Unlike the view dialogs, none of
// these entries passes numbers after its item table.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_GROUP, AfxDlgKind::Modal, "select group", kSelectGroupItems),
    AFX_DIALOG_ENTRY(IDD_ENTRY_SELECT_GROUPS, AfxDlgKind::Page, "Add to select groups", kGroupPageItems),
    AFX_DIALOG_ENTRY(IDD_ENTRY_PUNCTURE, AfxDlgKind::Page, "Puncture", kPunctureItems),
    AFX_DIALOG_ENTRY(IDD_ENTRY_RACE, AfxDlgKind::Page, "Race data", kRaceItems),
    AFX_DIALOG_ENTRY(IDD_ENTRY_USER_VALUES, AfxDlgKind::Page, "User-defined information", kUserValueItems),
};

// The area is a namespace-scope constant built from kDialogs. With the designated initializer only
// .dialogs is set, so every other member of KiroUiArea takes its default value.
const KiroUiArea g_entryGroupsArea({.dialogs = kDialogs});

} // namespace kiro_ui_entry_groups
