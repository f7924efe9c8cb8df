// The entry sheet's "Checkpoints" page (276), its lap-time pop-up menu (409) and the checkpoint
// suggestion (550).
#include "entryedit/CheckpointIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_checkpoints {

// The list takes a single selection and keeps it shown when focus leaves. Time, distance and
// altitude each pair a label, an edit and a fixed unit text, and 'hh:mm:ss' gives the time format.
// The laptime button carries AFX_HIDDEN. The three action buttons stack by AfxButtonColumn index 0
// to 2.
const AfxDlgItem kCheckpointItems[] = {
    {IDC_CHECKPOINTS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "&Passing time:", 0, AfxAt(1, 0)},
    {IDC_CHECKPOINTS_TIME, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "hh:mm:ss", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_CHECKPOINTS_DISTANCE_LABEL, AfxCtl::Label, "&Distance from start:", 0, AfxAt(2, 0)},
    {IDC_CHECKPOINTS_DISTANCE, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_CHECKPOINTS_DISTANCE_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxAt(2, 2)},
    {IDC_CHECKPOINTS_ALTITUDE_LABEL, AfxCtl::Label, "&Altitude:", 0, AfxAt(3, 0)},
    {IDC_CHECKPOINTS_ALTITUDE, AfxCtl::Edit, "", 0, AfxAt(3, 1)},
    {IDC_CHECKPOINTS_ALTITUDE_UNIT, AfxCtl::Label, "m", SS_NOPREFIX, AfxAt(3, 2)},
    {IDC_CHECKPOINTS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(4, 0, 2)},
    {IDC_CHECKPOINTS_LAPTIME, AfxCtl::Button, "Select &laptime...", AFX_HIDDEN, AfxAt(1, 3)},
    {IDC_CHECKPOINTS_SYNCHRONIZE, AfxCtl::Button, "&Synchronize checkpoint list", 0, AfxButtonColumn(0)},
    {IDC_CHECKPOINTS_SUGGEST, AfxCtl::Button, "S&uggest", 0, AfxButtonColumn(1)},
    {IDC_CHECKPOINTS_RESET, AfxCtl::Button, "Reset", 0, AfxButtonColumn(2)},
    kHelpButtonItem,
};

// Control ids need only differ within one dialog, so this list reuses IDC_CHECKPOINTS_LIST.
const AfxDlgItem kSuggestItems[] = {
    {IDC_CHECKPOINTS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0)},
    {IDOK, AfxCtl::DefButton, "Use checkpoint times", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Neither entry passes size values.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_CHECKPOINTS, AfxDlgKind::Page, "Checkpoints", kCheckpointItems),
    AFX_DIALOG_ENTRY(IDD_CHECKPOINT_SUGGEST, AfxDlgKind::Modal, "Checkpoint suggestion", kSuggestItems),
};

// Sub-menu 0 holds a placeholder that the page replaces by one item per lap.
const AfxMenuItem kLapMenu[] = {
    {0, 0, "Laps", MF_POPUP},
    {1, ID_CHECKPOINT_LAP_FIRST, "Lap", 0},
};

// The item count is taken with std::size, so it follows any change to kLapMenu.
const AfxMenuResource kMenus[] = {
    {IDR_CHECKPOINT_LAPS, kLapMenu, (int)std::size(kLapMenu)},
};

// This area registers a menu as well as dialogs; the other spans stay empty.
const KiroUiArea g_checkpointsArea({.menus = kMenus, .dialogs = kDialogs});

} // namespace kiro_ui_checkpoints
