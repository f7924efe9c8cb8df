// The maintenance schedule editor "Edit maintenance scheduling" (291) and its "Scheduling
// intervals" (372).
#include "gui/afxwin.h"
#include "manage/equipment/ScheduleEditorIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_maint_schedule {

// The labels of the first column keep to one line.
constexpr DWORD kLabelStyle = SS_LEFTNOWORDWRAP;
// Both spins use this style. UDS_AUTOBUDDY makes each spin's buddy the control just before it in
// the table, the repeat-count or warn edit, and UDS_SETBUDDYINT writes the spin's position into
// that edit as a number. Each spin shares its edit's cell and UDS_ALIGNRIGHT attaches it to the
// edit's right edge, so a spin has to stay directly after its edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// The every boxes (days, distance, time) share one place, as do the two until-every boxes: the
// scheduling type shows one of them.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", kLabelStyle, AfxAt(0, 0)},
    {IDC_SCHEDULE_EDIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "Object type:", kLabelStyle, AfxAt(1, 0)},
    {IDC_SCHEDULE_EDIT_OBJECT_KIND, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 3)},
    {IDC_SCHEDULE_EDIT_OBJECT_LABEL, AfxCtl::Label, "&Bikes:", kLabelStyle, AfxAt(2, 0)},
    {IDC_SCHEDULE_EDIT_OBJECT, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "Maintenance &type:", kLabelStyle, AfxAt(3, 0)},
    {IDC_SCHEDULE_EDIT_MAINT_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(3, 1, 2)},
    {IDC_SCHEDULE_EDIT_NEW_TYPE, AfxCtl::Button, "Create new maintenance type...", 0, AfxAt(3, 3)},
    {IDC_STATIC, AfxCtl::Label, "Activate from &date:", kLabelStyle, AfxAt(4, 0)},
    {IDC_SCHEDULE_EDIT_DATE, AfxCtl::DateTime, "", 0, AfxAt(4, 1, 2)},
    {IDC_SCHEDULE_EDIT_PROTECTED, AfxCtl::CheckBox, "&Protected", 0, AfxAt(4, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Scheduling type:", kLabelStyle, AfxAt(5, 0)},
    {IDC_SCHEDULE_EDIT_SCHEDULING, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(5, 1, 2)},
    {IDC_SCHEDULE_EDIT_EVERY_LABEL, AfxCtl::Label, "Every:", kLabelStyle, AfxAt(6, 0)},
    {IDC_SCHEDULE_EDIT_DAYS, AfxCtl::Edit, "", 0, AfxAt(6, 1)},
    {IDC_SCHEDULE_EDIT_DISTANCE, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(6, 1)},
    {IDC_SCHEDULE_EDIT_TIME, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(6, 1)},
    {IDC_SCHEDULE_EDIT_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(6, 2)},
    {IDC_SCHEDULE_EDIT_REPEAT_LABEL, AfxCtl::Label, "Repeat &count:", kLabelStyle, AfxAt(7, 0)},
    {IDC_SCHEDULE_EDIT_REPEAT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(7, 1)},
    {IDC_SCHEDULE_EDIT_REPEAT_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(7, 1)},
    {IDC_SCHEDULE_EDIT_INCREASE_LABEL, AfxCtl::Label, "&Increase by:", kLabelStyle, AfxAt(8, 0)},
    {IDC_SCHEDULE_EDIT_INCREASE, AfxCtl::Edit, "", 0, AfxAt(8, 1)},
    {IDC_SCHEDULE_EDIT_PERCENT, AfxCtl::Label, "%", SS_NOPREFIX, AfxAt(8, 2)},
    {IDC_SCHEDULE_EDIT_UNTIL_LABEL, AfxCtl::Label, "&Until every:", kLabelStyle, AfxAt(9, 0)},
    {IDC_SCHEDULE_EDIT_UNTIL_DISTANCE, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(9, 1)},
    {IDC_SCHEDULE_EDIT_UNTIL_TIME, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(9, 1)},
    {IDC_SCHEDULE_EDIT_UNTIL_UNIT, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(9, 2)},
    {IDC_SCHEDULE_EDIT_PRE_WARNING, AfxCtl::CheckBox, "Enable pre-warning", 0, AfxAt(10, 1, 2)},
    {IDC_SCHEDULE_EDIT_WARN_LABEL, AfxCtl::Label, "Warn:", kLabelStyle, AfxAt(11, 0)},
    {IDC_SCHEDULE_EDIT_WARN, AfxCtl::Edit, "", ES_NUMBER, AfxAt(11, 1)},
    {IDC_SCHEDULE_EDIT_WARN_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(11, 1)},
    {IDC_SCHEDULE_EDIT_WARN_UNIT, AfxCtl::Label, "days before", SS_NOPREFIX, AfxAt(11, 2, 2)},
    {IDC_SCHEDULE_EDIT_NEXT_LABEL, AfxCtl::Label, "Next at:", AFX_HIDDEN | kLabelStyle, AfxAt(12, 0)},
    {IDC_SCHEDULE_EDIT_NEXT, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(12, 1, 2)},
    {IDC_SCHEDULE_EDIT_MISSING_LABEL, AfxCtl::Label, "Missing:", AFX_HIDDEN | kLabelStyle, AfxAt(13, 0)},
    {IDC_SCHEDULE_EDIT_MISSING, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(13, 1, 2)},
    {IDC_SCHEDULE_EDIT_DONE_LABEL, AfxCtl::Label, "Execute count:", AFX_HIDDEN | kLabelStyle, AfxAt(14, 0)},
    {IDC_SCHEDULE_EDIT_DONE, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(14, 1)},
    {IDC_SCHEDULE_EDIT_RESET, AfxCtl::Button, "&Reset", AFX_HIDDEN, AfxAt(14, 2)},
    {IDC_SCHEDULE_EDIT_VIEW, AfxCtl::Button, "&View...", 0, AfxButtonColumn(0)},
    {IDC_SCHEDULE_EDIT_RULES, AfxCtl::Button, "&Edit override rules", 0, AfxButtonColumn(1)},
    {IDC_SCHEDULE_EDIT_DELETE_RULES, AfxCtl::Button, "Delete override rules...", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Intervals dialog: one single-selection list as its only grid item, plus a Close button.
const AfxDlgItem kIntervalItems[] = {
    {IDC_SCHEDULING_INTERVALS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// In the editor, the status rows 12 to 14 (Next at, Missing and Execute count, together with
// Reset) start hidden with their labels, and so do both until-every boxes and their unit. The View
// button and the two override-rule buttons fill button columns 0 to 2. Only the intervals entry
// passes the two extra numbers.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EDIT_MAINT_SCHEDULE, AfxDlgKind::Modal, "Edit maintenance scheduling", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_SCHEDULING_INTERVALS, AfxDlgKind::Modal, "Scheduling intervals", kIntervalItems, 260, 180),
};

// Dialogs only; this area has no images.
const KiroUiArea g_maintScheduleArea({.dialogs = kDialogs});

} // namespace kiro_ui_maint_schedule
