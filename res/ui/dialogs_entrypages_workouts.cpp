// The Workouts page of the entry sheet (277): weight lifting's first page.
#include "entryedit/EntryWorkoutsIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_entrypages_workouts {

// UDS_AUTOBUDDY takes the window just before the spin in z-order as its buddy, and UDS_SETBUDDYINT
// writes the spin's position into that window as a number. For this reason each Spin entry is
// listed directly after its ES_NUMBER edit, and that pairing must be kept when reordering.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Frames of the page's groups (no control has these ids).
constexpr UINT kWorkoutGroup = 1300;
// The Training frame holds the times and the calories, and like the Workout frame above it spans
// all four columns.
constexpr UINT kTimesGroup = 1301;

// The training combo has CBS_SORT, so its entries are kept in alphabetical order and an item's
// index need not match the order it was added in. The set time, start time, sleep, exercise and
// total boxes have no ES_NUMBER, so colon-separated times can be typed. The accelerator letters D,
// R, T, W, S, P, E, A, O, C, I, M, X, L and U each appear once, and Up, Down, Edit and Delete have
// none. The add and replace buttons stand in column 3 of the Workout frame, and the four list
// buttons share row 4 beneath the list.
const AfxDlgItem kWorkoutsItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_WORKOUTS_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Rating:", 0, AfxAt(0, 2)},
    {IDC_WORKOUTS_RATING, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(0, 3)},
    {kWorkoutGroup, AfxCtl::GroupBox, "Workout", 0, AfxAt(1, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "&Training:", 0, AfxIn(kWorkoutGroup, 0, 0)},
    {IDC_WORKOUTS_TRAINING, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, AfxIn(kWorkoutGroup, 0, 1, 2)},
    {IDC_WORKOUTS_WEIGHT_LABEL, AfxCtl::Label, "&Weight:", 0, AfxIn(kWorkoutGroup, 1, 0)},
    {IDC_WORKOUTS_WEIGHT, AfxCtl::Edit, "", 0, AfxIn(kWorkoutGroup, 1, 1)},
    {IDC_WORKOUTS_WEIGHT_UNIT, AfxCtl::Label, "pound", SS_NOPREFIX, AfxIn(kWorkoutGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Sets:", 0, AfxIn(kWorkoutGroup, 2, 0)},
    {IDC_WORKOUTS_SETS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kWorkoutGroup, 2, 1)},
    {IDC_WORKOUTS_SETS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kWorkoutGroup, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Re&ps:", 0, AfxIn(kWorkoutGroup, 3, 0)},
    {IDC_WORKOUTS_REPS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kWorkoutGroup, 3, 1)},
    {IDC_WORKOUTS_REPS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kWorkoutGroup, 3, 2)},
    {IDC_STATIC, AfxCtl::Label, "S&et time:", 0, AfxIn(kWorkoutGroup, 4, 0)},
    {IDC_WORKOUTS_SET_TIME, AfxCtl::Edit, "", 0, AfxIn(kWorkoutGroup, 4, 1)},
    {IDC_WORKOUTS_UNUSED, AfxCtl::Label, "00:00:00", SS_NOPREFIX | AFX_HIDDEN, AfxIn(kWorkoutGroup, 4, 2)},
    {IDC_WORKOUTS_ADD_END, AfxCtl::Button, "&Add to end", 0, AfxIn(kWorkoutGroup, 0, 3)},
    {IDC_WORKOUTS_ADD_TOP, AfxCtl::Button, "Add to t&op", 0, AfxIn(kWorkoutGroup, 1, 3)},
    {IDC_WORKOUTS_REPLACE, AfxCtl::Button, "Repla&ce", 0, AfxIn(kWorkoutGroup, 2, 3)},
    {kTimesGroup, AfxCtl::GroupBox, "Training", 0, AfxAt(2, 0, 4)},
    {IDC_WORKOUTS_START_LABEL, AfxCtl::Label, "Start t&ime:", 0, AfxIn(kTimesGroup, 0, 0)},
    {IDC_WORKOUTS_START, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 0, 1)},
    {IDC_WORKOUTS_SLEEP_LABEL, AfxCtl::Label, "A&mount of sleep:", 0, AfxIn(kTimesGroup, 0, 2)},
    {IDC_WORKOUTS_SLEEP, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "E&xercise time:", 0, AfxIn(kTimesGroup, 1, 0)},
    {IDC_WORKOUTS_EXERCISE, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Tota&l time:", 0, AfxIn(kTimesGroup, 1, 2)},
    {IDC_WORKOUTS_TOTAL, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 1, 3)},
    {IDC_WORKOUTS_CALORIES_LABEL, AfxCtl::Label, "Cons&umed cal.:", 0, AfxIn(kTimesGroup, 2, 0)},
    {IDC_WORKOUTS_CALORIES, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 2, 1)},
    {IDC_WORKOUTS_CALORIES_UNIT, AfxCtl::Label, "Joule", SS_NOPREFIX, AfxIn(kTimesGroup, 2, 2)},
    {IDC_WORKOUTS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(3, 0, 4)},
    {IDC_WORKOUTS_UP, AfxCtl::Button, "Up", 0, AfxAt(4, 0)},
    {IDC_WORKOUTS_DOWN, AfxCtl::Button, "Down", 0, AfxAt(4, 1)},
    {IDC_WORKOUTS_EDIT, AfxCtl::Button, "Edit", 0, AfxAt(4, 2)},
    {IDC_WORKOUTS_DELETE, AfxCtl::Button, "Delete", 0, AfxAt(4, 3)},
    kHelpButtonItem,
};

// A single Page entry with no explicit size.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_WORKOUTS, AfxDlgKind::Page, "Workouts", kWorkoutsItems),
};

// This area registers only dialogs.
const KiroUiArea g_entryWorkoutsArea({.dialogs = kDialogs});

} // namespace kiro_ui_entrypages_workouts
