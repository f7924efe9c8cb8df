// The account records manager "Account records" (301) with its editor " account record" (302),
// the account classes manager "Account classes" (303), the general notes manager "General notes"
// (299) with its editor "General note" (300), and "Add to select groups" (441), which the record
// editors open; "Daily feeling" (538) and "Daily feeling descriptions" (539); the fitness entries
// manager "Fitness entries" (297) with its editor "Fitness entry" (298) and "Fitness data
// options" (296).
#include "gui/afxwin.h"
#include "manage/diary/AccountIds.h"
#include "manage/diary/FeelingIds.h"
#include "manage/diary/FitnessIds.h"
#include "manage/diary/GeneralNoteIds.h"
#include "res/ui/KiroUiResources.h"
#include "select/DiaryEditIds.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_diary_records {

// Used for the account record's bike combo. CBS_OWNERDRAWFIXED has the dialog draw each item at
// one fixed height, CBS_HASSTRINGS keeps the item texts in the control so they can still be read
// back, CBS_DROPDOWNLIST forbids typed text, and WS_VSCROLL adds a scroll bar.
constexpr DWORD kObjectCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
// Enter adds a new line instead of pressing the default button, and the text scrolls up when
// typing passes the last visible line.
constexpr DWORD kNoteStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;

// The records list has no LVS_SINGLESEL, so several records can be selected at once. The count
// label beside the heading uses SS_NOPREFIX. The seven action buttons stack by AfxButtonColumn
// index 0 to 6, and Close is the default.
const AfxDlgItem kAccountsItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Account records:", 0, AfxAt(0, 0)},
    {IDC_ACCOUNT_RECORDS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_ACCOUNT_RECORDS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_ACCOUNT_RECORDS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_ACCOUNT_RECORDS_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_ACCOUNT_RECORDS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_ACCOUNT_RECORDS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_ACCOUNT_RECORDS_CLASSES, AfxCtl::Button, "C&lasses...", 0, AfxButtonColumn(4)},
    {IDC_ACCOUNT_RECORDS_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(5)},
    {IDC_ACCOUNT_RECORDS_IMPORT, AfxCtl::Button, "Import...", 0, AfxButtonColumn(6)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The amount edit is right-aligned and scrolls for long numbers, and the currency label beside it
// starts empty. The class combo is a plain drop-down list with a scroll bar, while the bike combo
// uses kObjectCombo. Note, class and bike each take a third value of 2, as does the select-groups
// button below them.
const AfxDlgItem kEditAccountItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_EDIT_ACCOUNT_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Amount:", 0, AfxAt(1, 0)},
    {IDC_EDIT_ACCOUNT_AMOUNT, AfxCtl::Edit, "", ES_AUTOHSCROLL | ES_RIGHT, AfxAt(1, 1)},
    {IDC_EDIT_ACCOUNT_CURRENCY, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Class:", 0, AfxAt(2, 0)},
    {IDC_EDIT_ACCOUNT_CLASS, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(2, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Note:", 0, AfxAt(3, 0)},
    {IDC_EDIT_ACCOUNT_NOTE, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(3, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Bike:", 0, AfxAt(4, 0)},
    {IDC_EDIT_ACCOUNT_BIKE, AfxCtl::Combo, "", kObjectCombo, AfxAt(4, 1, 2)},
    {IDC_EDIT_ACCOUNT_GROUPS, AfxCtl::Button, "Add to &select groups...", 0, AfxAt(5, 1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Unlike the records list, the classes list takes a single selection. The Active checkbox sits
// below it, and four buttons stack by index 0 to 3.
const AfxDlgItem kClassesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Account classes:", 0, AfxAt(0, 0)},
    {IDC_ACCOUNT_CLASSES_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_ACCOUNT_CLASSES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_ACCOUNT_CLASSES_ACTIVE, AfxCtl::CheckBox, "Ac&tive", 0, AfxAt(2, 0)},
    {IDC_ACCOUNT_CLASSES_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_ACCOUNT_CLASSES_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_ACCOUNT_CLASSES_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_ACCOUNT_CLASSES_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The notes list allows several selected items and keeps them shown without focus. Five action
// buttons stack by index 0 to 4.
const AfxDlgItem kNotesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&General notes:", 0, AfxAt(0, 0)},
    {IDC_GENERAL_NOTES_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_GENERAL_NOTES_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_GENERAL_NOTES_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_GENERAL_NOTES_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_GENERAL_NOTES_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_GENERAL_NOTES_DELETE, AfxCtl::Button, "De&lete", 0, AfxButtonColumn(3)},
    {IDC_GENERAL_NOTES_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(4)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The note text edit takes third and fourth values 3 and 4. The character count, its label and the
// select-groups button share first value 6 below it. The type combo is a drop-down list, so only
// listed types can be chosen.
const AfxDlgItem kEditNoteItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_NOTE_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Type:", 0, AfxAt(1, 0)},
    {IDC_NOTE_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Note:", 0, AfxAt(2, 0)},
    {IDC_NOTE_TEXT, AfxCtl::Edit, "", kNoteStyle, AfxAt(2, 1, 3, 4)},
    {IDC_STATIC, AfxCtl::Label, "No. of characters:", 0, AfxAt(6, 1)},
    {IDC_NOTE_CHARACTERS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(6, 2)},
    {IDC_NOTE_GROUPS, AfxCtl::Button, "&Add to select groups...", 0, AfxAt(6, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Several groups can be selected at once. Create new sits alone in the button column, and OK and
// Cancel sit in the button row.
const AfxDlgItem kAddToGroupsItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Select groups:", 0, AfxAt(0, 0)},
    {IDC_ADD_GROUPS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_ADD_GROUPS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_ADD_GROUPS_CREATE, AfxCtl::Button, "&Create new...", 0, AfxButtonColumn(0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Frame of the description being edited (no control has this id).
constexpr UINT kDescriptionGroup = 1300;

// TBS_AUTOTICKS puts a tick at each value of the slider's range, so the marks follow whatever
// range is set on it. The empty text label below uses SS_NOPREFIX.
const AfxDlgItem kFeelingItems[] = {
    {IDC_FEELING_LEVEL, AfxCtl::Slider, "", TBS_HORZ | TBS_AUTOTICKS, AfxAt(0, 0, 2)},
    {IDC_FEELING_TEXT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 2)},
    {IDC_FEELING_DELETE, AfxCtl::Button, "Delete", 0, AfxButtonColumn(0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The list takes a single selection, and LVS_NOSORTHEADER stops its column headers from acting as
// buttons, so clicking them asks for no sort. The description edit sits in the Description frame
// through kDescriptionGroup. Close (IDOK) and Cancel (IDCANCEL) return different results, so the
// two ways of ending stay apart.
const AfxDlgItem kFeelingDescriptionItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Daily feelings:", 0, AfxAt(0, 0)},
    {IDC_FEELING_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(1, 0)},
    {IDC_FEELING_EDIT, AfxCtl::Button, "&Edit", 0, AfxButtonColumn(0)},
    {IDC_FEELING_UPDATE, AfxCtl::Button, "&Update", 0, AfxButtonColumn(1)},
    {kDescriptionGroup, AfxCtl::GroupBox, "Description", 0, AfxAt(2, 0)},
    {IDC_FEELING_DESCRIPTION, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kDescriptionGroup, 0, 0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The fitness list allows several selections. The seven action buttons stack by index 0 to 6, and
// the shared help button item comes before Close, the default.
const AfxDlgItem kFitnessItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Fitness entries:", 0, AfxAt(0, 0)},
    {IDC_FITNESS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_FITNESS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_FITNESS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_FITNESS_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_FITNESS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_FITNESS_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(3)},
    {IDC_FITNESS_OPTIONS, AfxCtl::Button, "&Options...", 0, AfxButtonColumn(4)},
    {IDC_FITNESS_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(5)},
    {IDC_FITNESS_IMPORT, AfxCtl::Button, "Import...", 0, AfxButtonColumn(6)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Frames of the editor's field groups (no control has these ids).
constexpr UINT kFitnessHeartGroup = 1301;
constexpr UINT kFitnessBodyGroup = 1302;
constexpr UINT kFitnessWidthGroup = 1303;
constexpr UINT kFitnessBloodGroup = 1304;
// Right-aligned, scrolling number edits without ES_NUMBER, so values with a decimal point, such as
// 72.5, can be typed; ES_NUMBER would allow digits only.
constexpr DWORD kNumberStyle = ES_AUTOHSCROLL | ES_RIGHT;

// Date and time share first value 0, and the time is a free-text edit. The Heart and Body frames
// share first value 1 at second values 0 and 2, while Body width and Blood take a third value of
// 4. In Body width, second values 1 and 2 hold the left value and its unit, and 3 and 4 hold the
// right ones, under the Left and Right labels. Those unit labels start empty with SS_NOPREFIX,
// while the heart units are fixed texts. Notes take third and fourth values 3 and 2.
const AfxDlgItem kEditFitnessItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_EDIT_FITNESS_DATE, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "T&ime:", 0, AfxAt(0, 2)},
    {IDC_EDIT_FITNESS_TIME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 3)},
    {kFitnessHeartGroup, AfxCtl::GroupBox, "Heart", 0, AfxAt(1, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Resting rate:", 0, AfxIn(kFitnessHeartGroup, 0, 0)},
    {IDC_EDIT_FITNESS_RESTING_RATE, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessHeartGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "bpm", 0, AfxIn(kFitnessHeartGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Ana. threshold:", 0, AfxIn(kFitnessHeartGroup, 1, 0)},
    {IDC_EDIT_FITNESS_THRESHOLD, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessHeartGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "bpm", 0, AfxIn(kFitnessHeartGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&VO2 Max:", 0, AfxIn(kFitnessHeartGroup, 2, 0)},
    {IDC_EDIT_FITNESS_VO2MAX, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessHeartGroup, 2, 1)},
    {IDC_STATIC, AfxCtl::Label, "ml/kg/min", 0, AfxIn(kFitnessHeartGroup, 2, 2)},
    {kFitnessBodyGroup, AfxCtl::GroupBox, "Body", 0, AfxAt(1, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Weight:", 0, AfxIn(kFitnessBodyGroup, 0, 0)},
    {IDC_EDIT_FITNESS_WEIGHT, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessBodyGroup, 0, 1)},
    {IDC_EDIT_FITNESS_WEIGHT_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessBodyGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "% body &fat:", 0, AfxIn(kFitnessBodyGroup, 1, 0)},
    {IDC_EDIT_FITNESS_BODY_FAT, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessBodyGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxIn(kFitnessBodyGroup, 1, 2)},
    {kFitnessWidthGroup, AfxCtl::GroupBox, "Body width", 0, AfxAt(2, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "&Chest:", 0, AfxIn(kFitnessWidthGroup, 0, 0)},
    {IDC_EDIT_FITNESS_CHEST, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 0, 1)},
    {IDC_EDIT_FITNESS_CHEST_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Wa&ist:", 0, AfxIn(kFitnessWidthGroup, 1, 0)},
    {IDC_EDIT_FITNESS_WAIST, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 1, 1)},
    {IDC_EDIT_FITNESS_WAIST_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Hi&ps:", 0, AfxIn(kFitnessWidthGroup, 2, 0)},
    {IDC_EDIT_FITNESS_HIPS, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 2, 1)},
    {IDC_EDIT_FITNESS_HIPS_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Left", 0, AfxIn(kFitnessWidthGroup, 3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Right", 0, AfxIn(kFitnessWidthGroup, 3, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Upper arm:", 0, AfxIn(kFitnessWidthGroup, 4, 0)},
    {IDC_EDIT_FITNESS_LEFT_ARM, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 4, 1)},
    {IDC_EDIT_FITNESS_LEFT_ARM_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 4, 2)},
    {IDC_EDIT_FITNESS_RIGHT_ARM, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 4, 3)},
    {IDC_EDIT_FITNESS_RIGHT_ARM_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 4, 4)},
    {IDC_STATIC, AfxCtl::Label, "T&high:", 0, AfxIn(kFitnessWidthGroup, 5, 0)},
    {IDC_EDIT_FITNESS_LEFT_THIGH, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 5, 1)},
    {IDC_EDIT_FITNESS_LEFT_THIGH_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 5, 2)},
    {IDC_EDIT_FITNESS_RIGHT_THIGH, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 5, 3)},
    {IDC_EDIT_FITNESS_RIGHT_THIGH_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 5, 4)},
    {IDC_STATIC, AfxCtl::Label, "Ca&lf:", 0, AfxIn(kFitnessWidthGroup, 6, 0)},
    {IDC_EDIT_FITNESS_LEFT_CALF, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 6, 1)},
    {IDC_EDIT_FITNESS_LEFT_CALF_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 6, 2)},
    {IDC_EDIT_FITNESS_RIGHT_CALF, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessWidthGroup, 6, 3)},
    {IDC_EDIT_FITNESS_RIGHT_CALF_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kFitnessWidthGroup, 6, 4)},
    {kFitnessBloodGroup, AfxCtl::GroupBox, "Blood", 0, AfxAt(3, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "Diastolic:", 0, AfxIn(kFitnessBloodGroup, 0, 0)},
    {IDC_EDIT_FITNESS_DIASTOLIC, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessBloodGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Systolic:", 0, AfxIn(kFitnessBloodGroup, 0, 2)},
    {IDC_EDIT_FITNESS_SYSTOLIC, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessBloodGroup, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "Total level:", 0, AfxIn(kFitnessBloodGroup, 1, 0)},
    {IDC_EDIT_FITNESS_CHOLESTEROL, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessBloodGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "HDL level:", 0, AfxIn(kFitnessBloodGroup, 1, 2)},
    {IDC_EDIT_FITNESS_HDL, AfxCtl::Edit, "", kNumberStyle, AfxIn(kFitnessBloodGroup, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(4, 0)},
    {IDC_EDIT_FITNESS_NOTES, AfxCtl::Edit, "", kNoteStyle, AfxAt(4, 1, 3, 2)},
    {IDC_EDIT_FITNESS_GROUPS, AfxCtl::Button, "&Add to select groups...", 0, AfxAt(6, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The explanation is one long static label, which wraps by default. LBS_EXTENDEDSEL lets several
// types be picked with Shift and Ctrl. LBS_SORT keeps the list alphabetical, so an item's index
// need not match the order it was added in.
const AfxDlgItem kFitnessOptionItems[] = {
    {IDC_STATIC, AfxCtl::Label,
     "Select the data types that you want to enter in the fitness data dialog box. The data types that are not "
     "selected will be disabled when adding new fitness data.",
     0, AfxAt(0, 0)},
    {IDC_FITNESS_OPTION_LIST, AfxCtl::ListBox, "", LBS_EXTENDEDSEL | LBS_SORT | WS_VSCROLL, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// None of these eleven entries passes size values, and all are modal.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_GENERAL_NOTES, AfxDlgKind::Modal, "General notes", kNotesItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_GENERAL_NOTE, AfxDlgKind::Modal, "General note", kEditNoteItems),
    AFX_DIALOG_ENTRY(IDD_ACCOUNTS, AfxDlgKind::Modal, "Account records", kAccountsItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_ACCOUNT, AfxDlgKind::Modal, " account record", kEditAccountItems),
    AFX_DIALOG_ENTRY(IDD_ACCOUNT_CLASSES, AfxDlgKind::Modal, "Account classes", kClassesItems),
    AFX_DIALOG_ENTRY(IDD_ADD_TO_SELECT_GROUPS, AfxDlgKind::Modal, "Add to select groups", kAddToGroupsItems),
    AFX_DIALOG_ENTRY(IDD_DAILY_FEELING, AfxDlgKind::Modal, "Daily feeling", kFeelingItems),
    AFX_DIALOG_ENTRY(IDD_FEELING_DESCRIPTIONS, AfxDlgKind::Modal, "Daily feeling descriptions",
                     kFeelingDescriptionItems),
    AFX_DIALOG_ENTRY(IDD_FITNESS_ENTRIES, AfxDlgKind::Modal, "Fitness entries", kFitnessItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_FITNESS, AfxDlgKind::Modal, "Fitness entry", kEditFitnessItems),
    AFX_DIALOG_ENTRY(IDD_FITNESS_OPTIONS, AfxDlgKind::Modal, "Fitness data options", kFitnessOptionItems),
};

// Registers the dialogs only; menus, accelerators, tool bars and images stay empty.
const KiroUiArea g_diaryRecordsArea({.dialogs = kDialogs});

} // namespace kiro_ui_diary_records
