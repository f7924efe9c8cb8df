// The objects manager "Objects" (224) and its "Apply object properties" (446).
#include "gui/afxwin.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_objects_manager {

// The note of "Apply object properties" (no control has this id).
constexpr UINT kApplyNote = 1300;

// The type combo is a drop-down list with a vertical scroll bar, so only listed types can be
// chosen. The object list is single-selection, and its selection stays visible while a button has
// focus. "Apply def. property" is BS_OWNERDRAW, so its owner paints it, while the caption stays
// stored as its window text. Ten buttons fill column slots 0 to 9, and Help and Close share the
// bottom button row.
const AfxDlgItem kManagerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Object &type:", 0, AfxAt(0, 0)},
    {IDC_OBJECTS_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "O&bjects:", 0, AfxAt(1, 0)},
    {IDC_OBJECTS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 1, 2)},
    {IDC_OBJECTS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(2, 0, 3)},
    {IDC_OBJECTS_DEFAULT_LABEL, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 0, 3)},
    {IDC_OBJECTS_USE_PRIORITY, AfxCtl::CheckBox, "Use priority setting for this list", 0, AfxAt(4, 0, 2)},
    {IDC_OBJECTS_PROPERTY_FILTER, AfxCtl::CheckBox, "Use property &filters", 0, AfxAt(4, 2)},
    {IDC_OBJECTS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_OBJECTS_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_OBJECTS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_OBJECTS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_OBJECTS_DEFAULT_PROPERTY, AfxCtl::Button, "Default &property...", 0, AfxButtonColumn(4)},
    {IDC_OBJECTS_APPLY_PROPERTY, AfxCtl::Button, "Apply def. property", BS_OWNERDRAW, AfxButtonColumn(5)},
    {IDC_OBJECTS_USE_AS_DEFAULT, AfxCtl::Button, "&Use as default", 0, AfxButtonColumn(6)},
    {IDC_OBJECTS_CLEAR_DEFAULT, AfxCtl::Button, "C&lear default", 0, AfxButtonColumn(7)},
    {IDC_OBJECTS_ATTACHMENTS, AfxCtl::Button, "Attach&ments...", 0, AfxButtonColumn(8)},
    {IDC_OBJECTS_USER_TYPES, AfxCtl::Button, "Userdef. objects...", 0, AfxButtonColumn(9)},
    {IDC_OBJECTS_HELP, AfxCtl::Button, "Help...", 0, AfxButtonRow()},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The flags keep the captions and order of the properties page, but here they are plain two-state
// check boxes rather than three-state ones. The best-trail-time flag is created hidden here too.
// An extra flag covers the active period list.
const AfxDlgItem kApplyItems[] = {
    {kApplyNote, AfxCtl::Label,
     "Choose which property flags that you which to apply to the selected objects.", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_APPLY_ALTITUDE, AfxCtl::CheckBox, "Disable &altitude data", 0, AfxAt(1, 0)},
    {IDC_APPLY_TEMPERATURE, AfxCtl::CheckBox, "Disable t&emperature data", 0, AfxAt(2, 0)},
    {IDC_APPLY_HRM, AfxCtl::CheckBox, "Disable Heart &Rate Monitor data", 0, AfxAt(3, 0)},
    {IDC_APPLY_START_TIME, AfxCtl::CheckBox, "Disable s&tart time", 0, AfxAt(4, 0)},
    {IDC_APPLY_SLEEP, AfxCtl::CheckBox, "Disable amount of &sleep", 0, AfxAt(5, 0)},
    {IDC_APPLY_MAX_SPEED, AfxCtl::CheckBox, "Disable ma&ximum speed", 0, AfxAt(6, 0)},
    {IDC_APPLY_CALORIES, AfxCtl::CheckBox, "Disable &consumed calories", 0, AfxAt(7, 0)},
    {IDC_APPLY_BEST_TRAIL_TIME, AfxCtl::CheckBox, "Check for best trail &time when adding new training entries",
     AFX_HIDDEN, AfxAt(8, 0)},
    {IDC_APPLY_ACTIVE_PERIODS, AfxCtl::CheckBox, "Apply \"Active period\" list", 0, AfxAt(9, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Registers the manager and its apply dialog, both modal.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_OBJECTS, AfxDlgKind::Modal, "Objects", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_APPLY_OBJECT_PROPERTY, AfxDlgKind::Modal, "Apply object properties", kApplyItems),
};

// Gathers both manager dialogs into this file's KiroUiArea.
const KiroUiArea g_objectsManagerArea({.dialogs = kDialogs});

} // namespace kiro_ui_objects_manager
