// The view-option manager "View options" (334), the pages of its sheet "Name" (335), "Data" (332)
// and "Entries" (333), and "Fonts" (355).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"
#include "views/ViewOptionIds.h"

namespace kiro_ui_view_options {

// These three ids serve only as parents that AfxIn entries name for placement inside a group box.
// No control of these dialogs is addressed by them.
constexpr UINT kGroupUse = 2001;
constexpr UINT kGroupBars = 2002;
constexpr UINT kGroupValue = 2003;
// This is the same spin style used elsewhere. UDS_SETBUDDYINT writes the position into the
// bar-height edit, whose ES_NUMBER style limits typing to digits.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// Create, copy, edit and delete use the shared IDC_MANAGE_ ids. Below the list, the Use group
// holds the Default and Printer check boxes. Unlike the other managers in this document, this one
// ends with OK and Cancel instead of a single Close, and it has no help button.
const AfxDlgItem kManagerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Defined &view options:", 0, AfxAt(0, 0)},
    {IDC_VIEWOPT_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(1, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {kGroupUse, AfxCtl::GroupBox, "Use", 0, AfxAt(2, 0)},
    {IDC_VIEWOPT_DEFAULT, AfxCtl::CheckBox, "Default", 0, AfxIn(kGroupUse, 0, 0)},
    {IDC_VIEWOPT_PRINTER, AfxCtl::CheckBox, "Printer", 0, AfxIn(kGroupUse, 1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Like the other two Page tables, this one has no OK or Cancel entry. ES_WANTRETURN lets Enter
// start a new line in the notes, and the notes edit is taller than the name row.
const AfxDlgItem kNameItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_VIEWOPT_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "N&otes:", 0, AfxAt(1, 0)},
    {IDC_VIEWOPT_NOTES, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, AfxAt(1, 1, 1, 4)},
    kHelpButtonItem,
};

// Column 0 holds calendar marks and summary options. Column 1 holds the Mark check boxes, then a
// caption-less group box for the training-entry bars, then the Fonts button in row 9. There are
// two "Span months" boxes with different ids, each following the option it belongs to. Inside
// kGroupBars, the bar-height edit and its spin share cell (3,1), with the spin second as
// UDS_AUTOBUDDY needs. "pixels" is fixed text.
const AfxDlgItem kDataItems[] = {
    {IDC_VIEWOPT_RED_HOLIDAYS, AfxCtl::CheckBox, "&Red holidays", 0, AfxAt(0, 0)},
    {IDC_VIEWOPT_SAVE_DATE, AfxCtl::CheckBox, "Save &viewdate", 0, AfxAt(1, 0)},
    {IDC_VIEWOPT_EASTER, AfxCtl::CheckBox, "Mar&k Easter", 0, AfxAt(2, 0)},
    {IDC_VIEWOPT_BIRTHDAY, AfxCtl::CheckBox, "Mark &birthday", 0, AfxAt(3, 0)},
    {IDC_VIEWOPT_FEELINGS, AfxCtl::CheckBox, "Daily feelings", 0, AfxAt(4, 0)},
    {IDC_VIEWOPT_FEELINGS_SPAN, AfxCtl::CheckBox, "Span months", 0, AfxAt(5, 0)},
    {IDC_VIEWOPT_WEEKLY, AfxCtl::CheckBox, "View &weekly summary", 0, AfxAt(6, 0)},
    {IDC_VIEWOPT_WEEKLY_SPAN, AfxCtl::CheckBox, "Span months", 0, AfxAt(7, 0)},
    {IDC_VIEWOPT_SUMMARY_LINE, AfxCtl::CheckBox, "Show summary line", 0, AfxAt(8, 0)},
    {IDC_VIEWOPT_ACCOUNTS, AfxCtl::CheckBox, "Mark &accounts", 0, AfxAt(0, 1, 2)},
    {IDC_VIEWOPT_MAINTENANCES, AfxCtl::CheckBox, "Mark &maintenances", 0, AfxAt(1, 1, 2)},
    {IDC_VIEWOPT_FITNESS, AfxCtl::CheckBox, "Mark &fitness entries", 0, AfxAt(2, 1, 2)},
    {IDC_VIEWOPT_EVENTS, AfxCtl::CheckBox, "Mark &events", 0, AfxAt(3, 1, 2)},
    {IDC_VIEWOPT_NOTES_MARK, AfxCtl::CheckBox, "Mark &notes", 0, AfxAt(4, 1, 2)},
    {IDC_VIEWOPT_GOALS, AfxCtl::CheckBox, "Mark &goals", 0, AfxAt(5, 1, 2)},
    {IDC_VIEWOPT_EDIT_ENTRIES, AfxCtl::CheckBox, "Edit entries", 0, AfxAt(6, 1, 2)},
    {kGroupBars, AfxCtl::GroupBox, "", 0, AfxAt(7, 1, 2, 2)},
    {IDC_VIEWOPT_ENTRIES, AfxCtl::CheckBox, "View &training entries", 0, AfxIn(kGroupBars, 0, 0, 3)},
    {IDC_VIEWOPT_SELECTED_ONLY, AfxCtl::CheckBox, "&Selected only", 0, AfxIn(kGroupBars, 1, 0, 3)},
    {IDC_VIEWOPT_TRAINING_BARS, AfxCtl::CheckBox, "Visuali&ze training time data", 0, AfxIn(kGroupBars, 2, 0, 3)},
    {IDC_VIEWOPT_BAR_LABEL, AfxCtl::Label, "Bar height:", 0, AfxIn(kGroupBars, 3, 0)},
    {IDC_VIEWOPT_BAR_HEIGHT, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kGroupBars, 3, 1)},
    {IDC_VIEWOPT_BAR_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kGroupBars, 3, 1)},
    {IDC_VIEWOPT_BAR_UNIT, AfxCtl::Label, "pixels", 0, AfxIn(kGroupBars, 3, 2)},
    {IDC_VIEWOPT_FONTS, AfxCtl::Button, "Fonts...", 0, AfxAt(9, 1)},
    kHelpButtonItem,
};

// A tab control spans the top row. The six value radios sit in a caption-less group box, with
// WS_GROUP on Exercise time opening their group. The colour combo is a drop-down list drawn by its
// owner at one fixed item height. The time format combo is a plain drop-down list, so only listed
// entries can be chosen.
const AfxDlgItem kEntriesItems[] = {
    {IDC_VIEWOPT_SPORTS, AfxCtl::Tab, "", 0, AfxAt(0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Use &select group", 0, AfxAt(1, 0)},
    {IDC_VIEWOPT_GROUP, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(1, 1)},
    {kGroupValue, AfxCtl::GroupBox, "", 0, AfxAt(2, 0, 1, 3)},
    {IDC_VIEWOPT_EXERCISE_TIME, AfxCtl::Radio, "Exercise time", WS_GROUP, AfxIn(kGroupValue, 0, 0)},
    {IDC_VIEWOPT_TOTAL_TIME, AfxCtl::Radio, "Elapsed time", 0, AfxIn(kGroupValue, 1, 0)},
    {IDC_VIEWOPT_DISTANCE, AfxCtl::Radio, "Distance", 0, AfxIn(kGroupValue, 2, 0)},
    {IDC_VIEWOPT_AVERAGE_SPEED, AfxCtl::Radio, "Average speed", 0, AfxIn(kGroupValue, 3, 0)},
    {IDC_VIEWOPT_CALORIES, AfxCtl::Radio, "Calories", 0, AfxIn(kGroupValue, 4, 0)},
    {IDC_VIEWOPT_NOTHING, AfxCtl::Radio, "None", 0, AfxIn(kGroupValue, 5, 0)},
    {IDC_STATIC, AfxCtl::Label, "&Color:", 0, AfxAt(2, 1)},
    {IDC_VIEWOPT_COLOR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Time format:", 0, AfxAt(4, 1)},
    {IDC_VIEWOPT_TIME_FORMAT, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(5, 1)},
    kHelpButtonItem,
};

// The font list allows one selection. Change and Reset sit in the button column, and OK is the
// only closing button, with no Cancel.
const AfxDlgItem kFontsItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Text areas:", 0, AfxAt(0, 0)},
    {IDC_FONTS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(1, 0)},
    {IDC_FONTS_CHANGE, AfxCtl::Button, "&Change...", 0, AfxButtonColumn(0)},
    {IDC_FONTS_RESET, AfxCtl::Button, "Reset to default", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
};

// The three Page entries make up the sheet named in the file's header comment. The manager and
// Fonts are standalone modal dialogs.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_VIEW_OPTIONS, AfxDlgKind::Modal, "View options", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_VIEWOPT_NAME, AfxDlgKind::Page, "Name", kNameItems),
    AFX_DIALOG_ENTRY(IDD_VIEWOPT_DATA, AfxDlgKind::Page, "Data", kDataItems),
    AFX_DIALOG_ENTRY(IDD_VIEWOPT_ENTRIES, AfxDlgKind::Page, "Entries", kEntriesItems),
    AFX_DIALOG_ENTRY(IDD_CHANGE_FONTS, AfxDlgKind::Modal, "Fonts", kFontsItems),
};

// Holds the five dialogs; no menus are given.
const KiroUiArea g_viewOptionArea({.dialogs = kDialogs});

} // namespace kiro_ui_view_options
