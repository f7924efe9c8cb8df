// The training entry selection (133), "Select training entries" (190), "Goto year" (200),
// "Update training entries" (202) and "Where used" (529).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectEntriesIds.h"
#include "ui/CKiroHelpButton.h"
#include "ui/GotoYearIds.h"

namespace kiro_ui_select_entries {

// Frames of the selection's groups (no control has these ids).
constexpr UINT kCriteriaGroup = 1300;
// AfxIn picks the frame a child goes into by this id alone, so these four frame values must stay
// distinct from each other.
constexpr UINT kSelectionGroup = 1301;
constexpr UINT kGroupsGroup = 1302;
constexpr UINT kModeGroup = 1303;

// A tab strip spans three columns on row 0. The criteria and mode frames sit in column 0, with the
// selection and groups frames in columns 1 and 2. The eighteen criterion buttons fill a three-wide
// grid of six rows. All but the temperature button are known only by the bare ids 1013 to 1029, so
// the dialog's code can find them only by those numbers. WS_GROUP on Select all closes the OR/AND
// radio group; without it, the arrow keys would move from the radios on into the buttons.
const AfxDlgItem kSelectEntriesItems[] = {
    {IDC_SELECT_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 3)},
    {kCriteriaGroup, AfxCtl::GroupBox, "Select on", 0, AfxAt(1, 0)},
    {1013, AfxCtl::Button, "bike", 0, AfxIn(kCriteriaGroup, 0, 0)},
    {1014, AfxCtl::Button, "trail", 0, AfxIn(kCriteriaGroup, 0, 1)},
    {1015, AfxCtl::Button, "train", 0, AfxIn(kCriteriaGroup, 0, 2)},
    {1016, AfxCtl::Button, "rate", 0, AfxIn(kCriteriaGroup, 1, 0)},
    {1017, AfxCtl::Button, "road", 0, AfxIn(kCriteriaGroup, 1, 1)},
    {1018, AfxCtl::Button, "wthr", 0, AfxIn(kCriteriaGroup, 1, 2)},
    {1019, AfxCtl::Button, "time", 0, AfxIn(kCriteriaGroup, 2, 0)},
    {1020, AfxCtl::Button, "date", 0, AfxIn(kCriteriaGroup, 2, 1)},
    {1021, AfxCtl::Button, "dst", 0, AfxIn(kCriteriaGroup, 2, 2)},
    {1022, AfxCtl::Button, "alt", 0, AfxIn(kCriteriaGroup, 3, 0)},
    {1023, AfxCtl::Button, "avg", 0, AfxIn(kCriteriaGroup, 3, 1)},
    {1024, AfxCtl::Button, "hrm", 0, AfxIn(kCriteriaGroup, 3, 2)},
    {1025, AfxCtl::Button, "wkd", 0, AfxIn(kCriteriaGroup, 4, 0)},
    {1026, AfxCtl::Button, "text", 0, AfxIn(kCriteriaGroup, 4, 1)},
    {1027, AfxCtl::Button, "equip", 0, AfxIn(kCriteriaGroup, 4, 2)},
    {1028, AfxCtl::Button, "wheel", 0, AfxIn(kCriteriaGroup, 5, 0)},
    {1029, AfxCtl::Button, "tire", 0, AfxIn(kCriteriaGroup, 5, 1)},
    {IDC_SELECT_TEMPERATURE, AfxCtl::Button, "temp", 0, AfxIn(kCriteriaGroup, 5, 2)},
    {IDC_SELECT_SPECIAL, AfxCtl::Button, "Special selection...", 0, AfxIn(kCriteriaGroup, 6, 0, 3)},
    {kModeGroup, AfxCtl::GroupBox, "Mode", 0, AfxAt(2, 0)},
    {IDC_SELECT_OR_MODE, AfxCtl::Radio, "OR mode", WS_GROUP, AfxIn(kModeGroup, 0, 0)},
    {IDC_SELECT_AND_MODE, AfxCtl::Radio, "AND mode", 0, AfxIn(kModeGroup, 0, 1)},
    {kSelectionGroup, AfxCtl::GroupBox, "Selection", 0, AfxAt(1, 1, 1, 2)},
    {IDC_SELECT_ALL, AfxCtl::Button, "Se&lect all", WS_GROUP, AfxIn(kSelectionGroup, 0, 0, 2)},
    {IDC_SELECT_CLEAR, AfxCtl::Button, "Clear", 0, AfxIn(kSelectionGroup, 1, 0, 2)},
    {IDC_SELECT_INVERT, AfxCtl::Button, "&Invert select", 0, AfxIn(kSelectionGroup, 2, 0, 2)},
    {IDC_SELECT_YEAR, AfxCtl::Button, "Select whole &year...", 0, AfxIn(kSelectionGroup, 3, 0, 2)},
    {IDC_SELECT_INDIVIDUAL, AfxCtl::Button, "Select i&ndividual...", 0, AfxIn(kSelectionGroup, 4, 0, 2)},
    {IDC_DESELECT_INDIVIDUAL, AfxCtl::Button, "Deselect indi&vidual...", 0, AfxIn(kSelectionGroup, 5, 0, 2)},
    {IDC_SELECT_RESET, AfxCtl::Button, "Reset", 0, AfxIn(kSelectionGroup, 6, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Selected:", 0, AfxIn(kSelectionGroup, 7, 0)},
    {IDC_SELECT_SELECTED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 7, 1)},
    {IDC_STATIC, AfxCtl::Label, "out of:", 0, AfxIn(kSelectionGroup, 8, 0)},
    {IDC_SELECT_OUT_OF, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 8, 1)},
    {IDC_STATIC, AfxCtl::Label, "From:", 0, AfxIn(kSelectionGroup, 9, 0)},
    {IDC_SELECT_FIRST_DATE, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 9, 1)},
    {IDC_STATIC, AfxCtl::Label, "To:", 0, AfxIn(kSelectionGroup, 10, 0)},
    {IDC_SELECT_LAST_DATE, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 10, 1)},
    {kGroupsGroup, AfxCtl::GroupBox, "Select groups", 0, AfxAt(1, 2, 1, 2)},
    {IDC_SELECT_GROUPS, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxIn(kGroupsGroup, 0, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "No. of groups:", 0, AfxIn(kGroupsGroup, 1, 0)},
    {IDC_SELECT_GROUP_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupsGroup, 1, 1)},
    {IDC_SELECT_ACTIVE, AfxCtl::CheckBox, "Active", 0, AfxIn(kGroupsGroup, 1, 2)},
    {IDC_SELECT_DEFAULT, AfxCtl::CheckBox, "Default", 0, AfxIn(kGroupsGroup, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "Current select group:", 0, AfxIn(kGroupsGroup, 2, 0)},
    {IDC_SELECT_CURRENT_GROUP, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupsGroup, 2, 1, 3)},
    {IDC_SELECT_LOAD_GROUP, AfxCtl::Button, "&Select group", 0, AfxIn(kGroupsGroup, 3, 0)},
    {IDC_SELECT_APPEND_GROUP, AfxCtl::Button, "&Append group", 0, AfxIn(kGroupsGroup, 3, 1)},
    {IDC_SELECT_CHANGE_TO_GROUP, AfxCtl::Button, "Change to group", 0, AfxIn(kGroupsGroup, 3, 2)},
    {IDC_SELECT_RESTORE_GROUP, AfxCtl::Button, "&Restore to group", 0, AfxIn(kGroupsGroup, 4, 0)},
    {IDC_SELECT_UPDATE_GROUP, AfxCtl::Button, "&Update group", 0, AfxIn(kGroupsGroup, 4, 1)},
    {IDC_SELECT_CREATE_GROUP, AfxCtl::Button, "&Create new group...", 0, AfxIn(kGroupsGroup, 5, 0)},
    {IDC_SELECT_EDIT_GROUP, AfxCtl::Button, "&Edit group...", 0, AfxIn(kGroupsGroup, 5, 1)},
    {IDC_SELECT_DELETE_GROUP, AfxCtl::Button, "&Delete group", 0, AfxIn(kGroupsGroup, 5, 2)},
    {IDC_SELECT_ARCHIVED, AfxCtl::CheckBox, "Archived", AFX_HIDDEN, AfxIn(kGroupsGroup, 6, 0)},
    {IDC_SELECT_ARCHIVE_FILTER, AfxCtl::Combo, "", AFX_HIDDEN, AfxIn(kGroupsGroup, 6, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The list box takes extended (Shift/Ctrl) multi-selection and expands tab characters in its item
// strings into columns (LBS_USETABSTOPS). It keeps its laid-out height instead of shrinking to
// whole rows (LBS_NOINTEGRALHEIGHT) and reports selection changes and double-clicks to the dialog
// (LBS_NOTIFY). WS_GROUP on OK ends the Ascending/Descending radio group, so the arrow keys stay
// between the two radios.
const AfxDlgItem kIndividualItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Showing", 0, AfxAt(0, 0)},
    {IDC_INDIVIDUAL_SHOWING, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Date", 0, AfxAt(1, 0)},
    {IDC_INDIVIDUAL_HEADER1, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 1)},
    {IDC_INDIVIDUAL_HEADER2, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_INDIVIDUAL_LIST, AfxCtl::ListBox, "", LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
     AfxAt(2, 0, 3)},
    {IDC_INDIVIDUAL_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 0, 3)},
    {IDC_INDIVIDUAL_ASCENDING, AfxCtl::Radio, "Ascending", WS_GROUP, AfxAt(4, 0)},
    {IDC_INDIVIDUAL_DESCENDING, AfxCtl::Radio, "Descending", 0, AfxAt(4, 1)},
    {IDOK, AfxCtl::DefButton, "OK", WS_GROUP, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The year list is single-selection (it has no LBS_EXTENDEDSEL), and LBS_NOTIFY lets the dialog
// hear selection changes and double-clicks. The &Goto year caption comes right before it, so Alt+G
// moves focus to the list.
const AfxDlgItem kGotoYearItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Goto year:", 0, AfxAt(0, 0)},
    {IDC_GOTO_YEAR_LIST, AfxCtl::ListBox, "", LBS_NOTIFY | WS_VSCROLL, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The explanation label is empty and spans two columns for text set at runtime. The two radios
// form one group, closed by WS_GROUP on Select..., which sits on the Selected row. kHelpButtonItem
// is a ready-made item from the help-button header, placed before OK and Cancel.
const AfxDlgItem kUpdateEntriesItems[] = {
    {IDC_UPDATE_TEXT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0, 2)},
    {IDC_UPDATE_RELEVANT, AfxCtl::Radio, "Relevant training entries", WS_GROUP, AfxAt(1, 0)},
    {IDC_UPDATE_SELECTED, AfxCtl::Radio, "Selected training entries", 0, AfxAt(2, 0)},
    {IDC_UPDATE_SELECT, AfxCtl::Button, "&Select...", WS_GROUP, AfxAt(2, 1)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The list allows multiple selection across three columns, with a status label and two action
// buttons beneath it. Close, mapped to IDOK, is the only way out.
const AfxDlgItem kWhereUsedItems[] = {
    {IDC_WHERE_USED_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(0, 0, 3)},
    {IDC_WHERE_USED_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_WHERE_USED_SELECT, AfxCtl::Button, "&Select", 0, AfxAt(1, 1)},
    {IDC_WHERE_USED_CREATE_GROUP, AfxCtl::Button, "&Create selectgroup", 0, AfxAt(1, 2)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// All five dialogs are modal and pass no explicit size.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ENTRIES, AfxDlgKind::Modal, "Training entry selection", kSelectEntriesItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_INDIVIDUAL, AfxDlgKind::Modal, "Select training entries", kIndividualItems),
    AFX_DIALOG_ENTRY(IDD_GOTO_YEAR, AfxDlgKind::Modal, "Goto year", kGotoYearItems),
    AFX_DIALOG_ENTRY(IDD_UPDATE_ENTRIES, AfxDlgKind::Modal, "Update training entries", kUpdateEntriesItems),
    AFX_DIALOG_ENTRY(IDD_WHERE_USED, AfxDlgKind::Modal, "Where used", kWhereUsedItems),
};

// The area's dialogs member gets this file's table. kDialogs is defined above in the same file, so
// it is initialized first.
const KiroUiArea g_selectEntriesArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_entries
