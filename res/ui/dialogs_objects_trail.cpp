// The object sheet's general and trail pages, the trail's checkpoints with their editor, and the
// trail composer.
#include "gui/afxwin.h"
#include "manage/objects/ObjectSheetIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "views/TrailComposerIds.h"

namespace kiro_ui_objects_trail {

// Frames (no control of these dialogs has these ids).
constexpr UINT kRevisionGroup = 1300;
// Frames the altitude and length fields of the trail page's "Profile" box. Like kRevisionGroup,
// its value is reused by frames of other dialogs, which is fine because an id only has to be
// unique within one dialog.
constexpr UINT kAltitudeGroup = 1301;

// The spin binds to the control created just before it, so each spin entry must follow its edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Single selection, with the selection staying highlighted while focus is on a button.
constexpr DWORD kListStyle = LVS_SINGLESEL | LVS_SHOWSELALWAYS;
// The owner draws each item of an owner-drawn combo. CBS_HASSTRINGS keeps the item strings stored
// as well, so the text of each entry can still be read back.
constexpr DWORD kObjectCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
// ES_WANTRETURN makes Enter start a new line in the description instead of pressing the default
// button. ES_AUTOVSCROLL and WS_VSCROLL let text run past the visible lines.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;

// The four priority controls are all created hidden, with the spin after its integer-only edit.
// The character count and the three revision fields are empty labels filled at run time, and
// SS_NOPREFIX shows an "&" in them literally.
const AfxDlgItem kGeneralItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_GENERAL_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Color:", 0, AfxAt(1, 0)},
    {IDC_GENERAL_COLOR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, AfxAt(1, 1)},
    {IDC_GENERAL_PRIORITY_LABEL, AfxCtl::Label, "&Priority:", AFX_HIDDEN, AfxAt(2, 0)},
    {IDC_GENERAL_PRIORITY, AfxCtl::Edit, "", ES_NUMBER | AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_GENERAL_PRIORITY_SPIN, AfxCtl::Spin, "", kSpinStyle | AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_GENERAL_PRIORITY_RANGE, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(3, 0)},
    {IDC_GENERAL_DESCRIPTION, AfxCtl::Edit, "", kNoteStyle, AfxAt(3, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "No. of characters:", 0, AfxAt(4, 1)},
    {IDC_GENERAL_CHARACTERS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 2)},
    {kRevisionGroup, AfxCtl::GroupBox, "Revision info", 0, AfxAt(5, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "Created:", 0, AfxIn(kRevisionGroup, 0, 0)},
    {IDC_GENERAL_CREATED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kRevisionGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Last modified:", 0, AfxIn(kRevisionGroup, 1, 0)},
    {IDC_GENERAL_CHANGED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kRevisionGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Revision count:", 0, AfxIn(kRevisionGroup, 2, 0)},
    {IDC_GENERAL_REVISIONS, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kRevisionGroup, 2, 1)},
};

// The road condition combo uses the owner-drawn object style. The four unit labels of the profile
// frame start empty and are filled at run time. The skill level takes digits only, and its spin
// follows it as the auto-buddy.
const AfxDlgItem kTrailItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Map ref.:", 0, AfxAt(0, 0)},
    {IDC_TRAIL_MAP_REFERENCE, AfxCtl::Edit, "", 0, AfxAt(0, 1, 3)},
    {IDC_TRAIL_ROAD_LABEL, AfxCtl::Label, "Default &road condition:", 0, AfxAt(1, 0)},
    {IDC_TRAIL_ROAD_CONDITION, AfxCtl::Combo, "", kObjectCombo, AfxAt(1, 1, 3)},
    {IDC_TRAIL_STATIONARY, AfxCtl::CheckBox, "\"Stationar&y\" trail", 0, AfxAt(2, 0, 2)},
    {IDC_TRAIL_MULTIPLE_STAGE, AfxCtl::CheckBox, "M&ultiple stage trail", 0, AfxAt(2, 2, 2)},
    {IDC_TRAIL_FRONT_WHEEL, AfxCtl::CheckBox, "Use &front wheel/tire", 0, AfxAt(3, 0, 2)},
    {IDC_TRAIL_START_IS_END, AfxCtl::CheckBox, "Start p&oint equal end point", 0, AfxAt(3, 2, 2)},
    {IDC_TRAIL_BACK_WHEEL, AfxCtl::CheckBox, "Use &back wheel/tire", 0, AfxAt(4, 0, 2)},
    {kAltitudeGroup, AfxCtl::GroupBox, "Profile", 0, AfxAt(5, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "Ma&x. altitude:", 0, AfxIn(kAltitudeGroup, 0, 0)},
    {IDC_TRAIL_MAX_ALTITUDE, AfxCtl::Edit, "", 0, AfxIn(kAltitudeGroup, 0, 1)},
    {IDC_TRAIL_MAX_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kAltitudeGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "M&in. altitude:", 0, AfxIn(kAltitudeGroup, 1, 0)},
    {IDC_TRAIL_MIN_ALTITUDE, AfxCtl::Edit, "", 0, AfxIn(kAltitudeGroup, 1, 1)},
    {IDC_TRAIL_MIN_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kAltitudeGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Accum. altitude", 0, AfxIn(kAltitudeGroup, 2, 0)},
    {IDC_TRAIL_ACC_ALTITUDE, AfxCtl::Edit, "", 0, AfxIn(kAltitudeGroup, 2, 1)},
    {IDC_TRAIL_ACC_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kAltitudeGroup, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "L&ength:", 0, AfxIn(kAltitudeGroup, 3, 0)},
    {IDC_TRAIL_LENGTH, AfxCtl::Edit, "", 0, AfxIn(kAltitudeGroup, 3, 1)},
    {IDC_TRAIL_LENGTH_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kAltitudeGroup, 3, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Skill level:", 0, AfxAt(6, 0)},
    {IDC_TRAIL_LEVEL, AfxCtl::Edit, "", ES_NUMBER, AfxAt(6, 1)},
    {IDC_TRAIL_LEVEL_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(6, 1)},
    {IDC_TRAIL_CHECKPOINTS, AfxCtl::Button, "&Checkpoints...", 0, AfxButtonColumn(0)},
    {IDC_TRAIL_COMPOSER, AfxCtl::Button, "&Trail composer...", 0, AfxButtonColumn(1)},
};

// Create, Edit and Delete act on the one selected checkpoint. The count label starts empty.
const AfxDlgItem kCheckpointsItems[] = {
    {IDC_CHECKPOINT_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0)},
    {IDC_CHECKPOINT_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_CHECKPOINT_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_CHECKPOINT_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_CHECKPOINT_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Distance and altitude are plain edits without ES_NUMBER, and their unit labels are filled at run
// time.
const AfxDlgItem kEditCheckpointItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Location:", 0, AfxAt(0, 0)},
    {IDC_CHECKPOINT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Distance:", 0, AfxAt(1, 0)},
    {IDC_CHECKPOINT_DISTANCE, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_CHECKPOINT_DISTANCE_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Altitude:", 0, AfxAt(2, 0)},
    {IDC_CHECKPOINT_ALTITUDE, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_CHECKPOINT_ALTITUDE_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Both lists have LVS_NOSORTHEADER, so clicking a column header does nothing. Order in the trail
// list changes only through Move up and Move down. The totals are read-only, right-aligned edits,
// so they can be selected and copied but not typed into.
const AfxDlgItem kComposerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Sections in &trail:", 0, AfxAt(0, 0, 2)},
    {IDC_COMPOSER_TRAIL, AfxCtl::ListView, "", kListStyle | LVS_NOSORTHEADER, AfxAt(1, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Defined trail &sections:", 0, AfxAt(0, 2, 2)},
    {IDC_COMPOSER_SECTIONS, AfxCtl::ListView, "", kListStyle | LVS_NOSORTHEADER, AfxAt(1, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Total length:", 0, AfxAt(2, 0)},
    {IDC_COMPOSER_LENGTH, AfxCtl::Edit, "", ES_READONLY | ES_RIGHT, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Gained altitude:", 0, AfxAt(3, 0)},
    {IDC_COMPOSER_GAIN, AfxCtl::Edit, "", ES_READONLY | ES_RIGHT, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Climb index:", 0, AfxAt(4, 0)},
    {IDC_COMPOSER_CLIMB_INDEX, AfxCtl::Edit, "", ES_READONLY | ES_RIGHT, AfxAt(4, 1)},
    {IDC_COMPOSER_ADD, AfxCtl::Button, "&Add section", 0, AfxButtonColumn(0)},
    {IDC_COMPOSER_CHANGE_DIRECTION, AfxCtl::Button, "&Change direction", 0, AfxButtonColumn(1)},
    {IDC_COMPOSER_MOVE_UP, AfxCtl::Button, "Move &up", 0, AfxButtonColumn(2)},
    {IDC_COMPOSER_MOVE_DOWN, AfxCtl::Button, "Move d&own", 0, AfxButtonColumn(3)},
    {IDC_COMPOSER_DELETE, AfxCtl::Button, "&Delete section", 0, AfxButtonColumn(4)},
    {IDC_COMPOSER_VERIFY, AfxCtl::Button, "V&erify...", 0, AfxButtonColumn(5)},
    {IDC_COMPOSER_VIEW, AfxCtl::Button, "&View...", 0, AfxButtonColumn(6)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Mixes the three modal checkpoint and composer dialogs with the general and trail pages of the
// object sheet.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_TRAIL_CHECKPOINTS, AfxDlgKind::Modal, "Trail checkpoints", kCheckpointsItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_CHECKPOINT, AfxDlgKind::Modal, "Trail checkpoint information", kEditCheckpointItems),
    AFX_DIALOG_ENTRY(IDD_TRAIL_COMPOSER, AfxDlgKind::Modal, "Trail topographic composer: ", kComposerItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_GENERAL, AfxDlgKind::Page, "General", kGeneralItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_TRAIL, AfxDlgKind::Page, "Trail", kTrailItems),
};

// Gathers this file's modal dialogs and pages into its KiroUiArea.
const KiroUiArea g_objectsTrailArea({.dialogs = kDialogs});

} // namespace kiro_ui_objects_trail
