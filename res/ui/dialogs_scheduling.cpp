// The maintenance scheduling manager "Maintenance scheduling" (290) and the viewer of the due
// schedules "Schedule maintenance viewer" (292).
#include "gui/afxwin.h"
#include "manage/equipment/SchedulingIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_scheduling {

// The manager's list view allows several rows to be selected at once (it has no LVS_SINGLESEL) and
// keeps its highlight while a button has focus. The count label starts empty and, with
// SS_NOPREFIX, shows any & in its later text literally. The six action buttons take button columns
// 0 to 5, and Close is the only way out.
const AfxDlgItem kManagerItems[] = {
    {IDC_SCHEDULING_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_SCHEDULING_PURGE, AfxCtl::Button, "&Purge", 0, AfxButtonColumn(4)},
    {IDC_SCHEDULING_CHECK, AfxCtl::Button, "Chec&k!", 0, AfxButtonColumn(5)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The viewer's list takes one row at a time, unlike the manager's, and Cancel gives it a second
// way out besides OK.
const AfxDlgItem kViewerItems[] = {
    {IDC_VIEW_SCHEDULE_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_VIEW_SCHEDULE_VIEW, AfxCtl::Button, "View...", 0, AfxButtonColumn(0)},
    {IDC_VIEW_SCHEDULE_ADD_RECORDS, AfxCtl::CheckBox, "&Add\nmaintenance\nrecords", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Both entries pass an explicit width and height after the item table: 500 by 220 and 560 by 200.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_MAINT_SCHEDULING, AfxDlgKind::Modal, "Maintenance scheduling", kManagerItems, 500, 220),
    AFX_DIALOG_ENTRY(IDD_VIEW_SCHEDULE_MAINTENANCE, AfxDlgKind::Modal, "Schedule maintenance viewer", kViewerItems,
                     560, 200),
};

const KiroUiArea g_schedulingArea({.dialogs = kDialogs});

} // namespace kiro_ui_scheduling
