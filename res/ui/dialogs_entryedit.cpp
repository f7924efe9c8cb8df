// The training-entry editor: the manager "Training entries" (270), the General page of the entry
// sheet (272) and the manager's entry pop-up menu (431).
#include "entryedit/EntryEditIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_entryedit {

// All six object combos on the General page share this style, so changing it changes them
// together. CBS_DROPDOWNLIST only allows picking from the list. CBS_OWNERDRAWFIXED makes the owner
// paint items of one fixed height. CBS_HASSTRINGS keeps each item's text in the control, so the
// text can still be read back and matched by typing despite the owner drawing.
constexpr DWORD kObjectCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
// Frames of the page's groups (no control has these ids).
constexpr UINT kTimesGroup = 1300;
// The objects frame is declared second but placed higher, at row 1, above the times frame at row
// 2. The value 1300 also frames the race page's original data, which belongs to a separate dialog
// table.
constexpr UINT kObjectsGroup = 1301;

// The list has no LVS_SINGLESEL, unlike the other lists in these tables, so more than one entry
// can be selected at once. The eight command buttons fill column slots 0 to 7. Close is the
// default button, followed by the shared help item.
const AfxDlgItem kManagerItems[] = {
    {IDC_ENTRIES_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0)},
    {IDC_ENTRIES_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDC_ENTRIES_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_ENTRIES_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_ENTRIES_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_ENTRIES_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(2)},
    {IDC_ENTRIES_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_ENTRIES_VIEW_HR, AfxCtl::Button, "&View HR data...", 0, AfxButtonColumn(4)},
    {IDC_ENTRIES_SELECT, AfxCtl::Button, "&Select entries...", 0, AfxButtonColumn(5)},
    {IDC_ENTRIES_USER_SPORTS, AfxCtl::Button, "&User-defined sports...", 0, AfxButtonColumn(6)},
    {IDC_ENTRIES_USER_VALUES, AfxCtl::Button, "User-defined v&alues...", 0, AfxButtonColumn(7)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
    kHelpButtonItem,
};

// The objects frame's six rows run from bike to weather. The trail row uses all four columns, and
// the Objects button takes column 3 of the weather row. The trail asterisk and all three controls
// of the altitude row are created hidden, so they appear only when code shows them. Units are
// fixed text in the table, and the average speed edit is read-only. The temperature frame uses a
// real control id rather than a local constant, so code can reach it by id.
const AfxDlgItem kGeneralItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_GENERAL_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {kObjectsGroup, AfxCtl::GroupBox, "Objects", 0, AfxAt(1, 0, 4)},
    {IDC_GENERAL_OBJECT_LABEL, AfxCtl::Label, "&Bike:", 0, AfxIn(kObjectsGroup, 0, 0)},
    {IDC_GENERAL_OBJECT, AfxCtl::Combo, "", kObjectCombo, AfxIn(kObjectsGroup, 0, 1)},
    {IDC_GENERAL_TRAIL_LABEL, AfxCtl::Label, "T&rail:", 0, AfxIn(kObjectsGroup, 1, 0)},
    {IDC_GENERAL_TRAIL, AfxCtl::Combo, "", kObjectCombo, AfxIn(kObjectsGroup, 1, 1)},
    {IDC_GENERAL_TRAIL_MARK, AfxCtl::Label, "*", AFX_HIDDEN, AfxIn(kObjectsGroup, 1, 2)},
    {IDC_GENERAL_REVERSE, AfxCtl::CheckBox, "Reverse trail direction", 0, AfxIn(kObjectsGroup, 1, 3)},
    {IDC_GENERAL_TRAINING_LABEL, AfxCtl::Label, "Trai&ning type:", 0, AfxIn(kObjectsGroup, 2, 0)},
    {IDC_GENERAL_TRAINING, AfxCtl::Combo, "", kObjectCombo, AfxIn(kObjectsGroup, 2, 1)},
    {IDC_GENERAL_RATING_LABEL, AfxCtl::Label, "Ra&ting:", 0, AfxIn(kObjectsGroup, 3, 0)},
    {IDC_GENERAL_RATING, AfxCtl::Combo, "", kObjectCombo, AfxIn(kObjectsGroup, 3, 1)},
    {IDC_GENERAL_ROAD_LABEL, AfxCtl::Label, "Road &condition:", 0, AfxIn(kObjectsGroup, 4, 0)},
    {IDC_GENERAL_ROAD, AfxCtl::Combo, "", kObjectCombo, AfxIn(kObjectsGroup, 4, 1)},
    {IDC_GENERAL_WEATHER_LABEL, AfxCtl::Label, "&Weather:", 0, AfxIn(kObjectsGroup, 5, 0)},
    {IDC_GENERAL_WEATHER, AfxCtl::Combo, "", kObjectCombo, AfxIn(kObjectsGroup, 5, 1)},
    {IDC_GENERAL_OBJECTS, AfxCtl::Button, "Object&s...", 0, AfxIn(kObjectsGroup, 5, 3)},
    {kTimesGroup, AfxCtl::GroupBox, "Training", 0, AfxAt(2, 0, 4)},
    {IDC_GENERAL_START_LABEL, AfxCtl::Label, "Start ti&me:", 0, AfxIn(kTimesGroup, 0, 0)},
    {IDC_GENERAL_START, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 0, 1)},
    {IDC_GENERAL_SLEEP_LABEL, AfxCtl::Label, "Amount of s&leep:", 0, AfxIn(kTimesGroup, 0, 2)},
    {IDC_GENERAL_SLEEP, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Exercise time:", 0, AfxIn(kTimesGroup, 1, 0)},
    {IDC_GENERAL_EXERCISE, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 1, 1)},
    {IDC_GENERAL_EXERCISE_FORMAT, AfxCtl::Label, "hh:mm:ss", SS_NOPREFIX, AfxIn(kTimesGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "T&otal time:", 0, AfxIn(kTimesGroup, 2, 0)},
    {IDC_GENERAL_TOTAL, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 2, 1)},
    {IDC_STATIC, AfxCtl::Label, "D&istance:", 0, AfxIn(kTimesGroup, 3, 0)},
    {IDC_GENERAL_DISTANCE, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 3, 1)},
    {IDC_GENERAL_DISTANCE_UNIT, AfxCtl::Label, "km", SS_NOPREFIX, AfxIn(kTimesGroup, 3, 2)},
    {IDC_GENERAL_SPEED_LABEL, AfxCtl::Label, "Average speed:", 0, AfxIn(kTimesGroup, 4, 0)},
    {IDC_GENERAL_SPEED, AfxCtl::Edit, "", ES_READONLY, AfxIn(kTimesGroup, 4, 1)},
    {IDC_GENERAL_SPEED_UNIT, AfxCtl::Label, "km/h", SS_NOPREFIX, AfxIn(kTimesGroup, 4, 2)},
    {IDC_GENERAL_CALORIES_LABEL, AfxCtl::Label, "Consumed c&alories:", 0, AfxIn(kTimesGroup, 5, 0)},
    {IDC_GENERAL_CALORIES, AfxCtl::Edit, "", 0, AfxIn(kTimesGroup, 5, 1)},
    {IDC_GENERAL_CALORIES_UNIT, AfxCtl::Label, "kCal", SS_NOPREFIX, AfxIn(kTimesGroup, 5, 2)},
    {IDC_GENERAL_ALTITUDE_LABEL, AfxCtl::Label, "&Gained altitude:", AFX_HIDDEN, AfxIn(kTimesGroup, 6, 0)},
    {IDC_GENERAL_ALTITUDE, AfxCtl::Edit, "", AFX_HIDDEN, AfxIn(kTimesGroup, 6, 1)},
    {IDC_GENERAL_ALTITUDE_UNIT, AfxCtl::Label, "m", SS_NOPREFIX | AFX_HIDDEN, AfxIn(kTimesGroup, 6, 2)},
    {IDC_GENERAL_TEMP_GROUP, AfxCtl::GroupBox, "Temperature", 0, AfxAt(3, 0, 2)},
    {IDC_GENERAL_MAX_TEMP_LABEL, AfxCtl::Label, "Ma&ximum:", 0, AfxIn(IDC_GENERAL_TEMP_GROUP, 0, 0)},
    {IDC_GENERAL_MAX_TEMP, AfxCtl::Edit, "", 0, AfxIn(IDC_GENERAL_TEMP_GROUP, 0, 1)},
    {IDC_GENERAL_MAX_TEMP_UNIT, AfxCtl::Label, "C", SS_NOPREFIX, AfxIn(IDC_GENERAL_TEMP_GROUP, 0, 2)},
    {IDC_GENERAL_MIN_TEMP_LABEL, AfxCtl::Label, "Mi&nimum:", 0, AfxIn(IDC_GENERAL_TEMP_GROUP, 1, 0)},
    {IDC_GENERAL_MIN_TEMP, AfxCtl::Edit, "", 0, AfxIn(IDC_GENERAL_TEMP_GROUP, 1, 1)},
    {IDC_GENERAL_MIN_TEMP_UNIT, AfxCtl::Label, "C", SS_NOPREFIX, AfxIn(IDC_GENERAL_TEMP_GROUP, 1, 2)},
    {IDC_GENERAL_NO_TEMPERATURE, AfxCtl::CheckBox, "Not a&vailable", 0, AfxIn(IDC_GENERAL_TEMP_GROUP, 2, 0, 2)},
    {IDC_GENERAL_DROPPED_OUT, AfxCtl::CheckBox, "Dropped out", 0, AfxAt(3, 2, 2)},
    {IDC_GENERAL_WHEEL_USAGE, AfxCtl::CheckBox, "Update wheel usage", 0, AfxAt(4, 0, 2)},
    {IDC_GENERAL_TIRE_USAGE, AfxCtl::CheckBox, "Update tire usage", 0, AfxAt(4, 2, 2)},
    kHelpButtonItem,
};

// The manager opens as a modal dialog, while General is a Page entry of the entry sheet. Neither
// entry passes numbers after its item table.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_MANAGER, AfxDlgKind::Modal, "Training entries", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_ENTRY_GENERAL, AfxDlgKind::Page, "General", kGeneralItems),
};

// The first field is 0 on the MF_POPUP header and 1 on the four commands beneath it. The header
// carries no command id. A flag value of 0 equals MF_STRING, which is zero, so each command is a
// plain enabled text item.
const AfxMenuItem kEntryPopup[] = {
    {0, 0, "Entry", MF_POPUP},
    {1, ID_ENTRY_START_TIME, "Enable \"Start time\"", 0},
    {1, ID_ENTRY_SLEEP, "Enable \"Amount of sleep\"", 0},
    {1, ID_ENTRY_CALORIES, "Enable \"Consumed calories\"", 0},
    {1, ID_ENTRY_DELETE_HRM, "Delete HR monitor data", 0},
};

// The item count comes from std::size, so it stays in step when popup items are added or removed.
// The cast to int is needed because std::size yields a size_t.
const AfxMenuResource kMenus[] = {
    {IDR_ENTRY_POPUP, kEntryPopup, (int)std::size(kEntryPopup)},
};

// C++20 designated initializers must follow the members' declaration order. Writing .menus before
// .dialogs therefore matches KiroUiArea's member order, and swapping them would not compile.
// Members not named here take their defaults.
const KiroUiArea g_entryEditArea({.menus = kMenus, .dialogs = kDialogs});

} // namespace kiro_ui_entryedit
