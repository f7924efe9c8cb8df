// The criterion dialogs of the entry selection: "Select on" objects (188), "Select on distance"
// (193) and "Select on training time" (195).
#include "gui/afxcmn.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectCriteriaIds.h"

namespace kiro_ui_select_criteria {

// Object chooser: the count label sits right-aligned in column 1 beside the caption. The list view
// below spans both columns and allows multiple selection.
const AfxDlgItem kObjectItems[] = {
    {IDC_OBJECT_LABEL, AfxCtl::Label, "&Objects:", 0, AfxAt(0, 0)},
    {IDC_OBJECT_COUNT, AfxCtl::Label, "", SS_NOPREFIX | SS_RIGHT, AfxAt(0, 1)},
    {IDC_OBJECT_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_OBJECT_FILTER, AfxCtl::CheckBox, "&Filter", 0, AfxAt(2, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Both captions begin with M, so their mnemonics use the second letter (Alt+I, Alt+A) to stay
// distinct. The unit labels start empty for the dialog's code to fill, and the frame spans all
// three columns of the rows above. WS_GROUP on the first radio starts the pair's arrow-key group.
const AfxDlgItem kDistanceItems[] = {
    {IDC_STATIC, AfxCtl::Label, "M&inimum:", 0, AfxAt(0, 0)},
    {IDC_DISTANCE_MIN, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_DISTANCE_MIN_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "M&aximum:", 0, AfxAt(1, 0)},
    {IDC_DISTANCE_MAX, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_DISTANCE_MAX_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_DISTANCE_FIELD_GROUP, AfxCtl::GroupBox, "Distance", 0, AfxAt(2, 0, 3)},
    {IDC_DISTANCE_FIELD, AfxCtl::Radio, "Use distance field", WS_GROUP, AfxIn(IDC_DISTANCE_FIELD_GROUP, 0, 0)},
    {IDC_DISTANCE_ODO, AfxCtl::Radio, "Use difference in ODO values", 0, AfxIn(IDC_DISTANCE_FIELD_GROUP, 1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Training-time range: this matches the distance table without unit labels, so its frame spans two
// columns instead of three. Only the maximum's caption has its own id, so code can reach that
// label but not the minimum's.
const AfxDlgItem kTimeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "M&inimum:", 0, AfxAt(0, 0)},
    {IDC_TIME_MIN, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_TIME_MAX_LABEL, AfxCtl::Label, "M&aximum:", 0, AfxAt(1, 0)},
    {IDC_TIME_MAX, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_TIME_FIELD_GROUP, AfxCtl::GroupBox, "Time", 0, AfxAt(2, 0, 2)},
    {IDC_TIME_EXERCISE, AfxCtl::Radio, "Use training time", WS_GROUP, AfxIn(IDC_TIME_FIELD_GROUP, 0, 0)},
    {IDC_TIME_TOTAL, AfxCtl::Radio, "Use elapsed time", 0, AfxIn(IDC_TIME_FIELD_GROUP, 1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// None of these entries passes a width or height, unlike the scheduling dialogs.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_OBJECT, AfxDlgKind::Modal, "Select on", kObjectItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_DISTANCE, AfxDlgKind::Modal, "Select on distance", kDistanceItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_TIME, AfxDlgKind::Modal, "Select on training time", kTimeItems),
};

const KiroUiArea g_selectCriteriaArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_criteria
