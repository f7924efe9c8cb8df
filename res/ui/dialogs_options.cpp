// The option sheets' pages (general options, training entry options), the database wizard's pages
// and "Measuring settings".
#include "app/OptionsIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_option_dialogs {

// Group boxes nobody addresses.
enum : UINT {
    // Values start at 2001 and count up by one, so kGroupUnits is 2009. Each value is given to a
    // GroupBox item, and the items drawn inside that box then name it as the first argument of
    // AfxIn; for example, the three order radios use AfxIn(kGroupOrder, ...). A value here must
    // not clash with any IDC_ identifier on the same page, because both kinds sit in one item
    // list.
    kGroupOrder = 2001,
    kGroupMonth,
    kGroupWeek,
    kGroupSeparators,
    kGroupApplyDates,
    // kGroupCheck and kGroupOptions box both the Bicycling and the Sport page. Reusing one value
    // on two pages is fine because each page is its own item list.
    kGroupCheck,
    kGroupOptions,
    kGroupChoice,
    kGroupUnits,
};

// Every up-down control in this file uses these flags. UDS_AUTOBUDDY takes the control created
// just before the spin as its buddy, so each Spin item is listed directly after its numeric Edit
// and repeats its cell; for example, IDC_SEC_LEVEL_SPIN follows IDC_SEC_LEVEL at (1, 1).
// UDS_SETBUDDYINT writes the position into that edit as an integer, UDS_ARROWKEYS lets Up and Down
// step it, and UDS_ALIGNRIGHT docks the arrows on the edit's right edge.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// ---- general options

const AfxDlgItem kSecurityItems[] = {
    {IDC_SEC_BACKUP, AfxCtl::CheckBox, "&Backup mode on", 0, AfxAt(0, 0, 3)},
    {IDC_SEC_LEVEL_LABEL, AfxCtl::Label, "Backup &level:", 0, AfxAt(1, 0)},
    {IDC_SEC_LEVEL, AfxCtl::Edit, "", ES_NUMBER, AfxAt(1, 1)},
    {IDC_SEC_LEVEL_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(1, 1)},
    {IDC_SEC_AUTOSAVE, AfxCtl::CheckBox, "&Save automatically every", WS_GROUP, AfxAt(2, 0)},
    {IDC_SEC_MINUTES, AfxCtl::Edit, "", ES_NUMBER, AfxAt(2, 1)},
    {IDC_SEC_MINUTES_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(2, 1)},
    {IDC_SEC_MINUTES_LABEL, AfxCtl::Label, "minutes", 0, AfxAt(2, 2)},
    {IDC_SEC_INTEGRITY, AfxCtl::CheckBox, "&Enforce database integrity", WS_GROUP, AfxAt(3, 0, 3)},
    {IDC_SEC_CONFIRM_DELETE, AfxCtl::CheckBox, "&Confirm deleting training entries", 0, AfxAt(4, 0, 3)},
    kHelpButtonItem,
};

// The days edit and its spin sit between the plain labels "after" and "days" on row 4. ES_NUMBER
// limits the edit to digits, so no sign or separator can be typed. The four check boxes use the
// letters l, a, s and D, each different, so Alt with any one of them reaches exactly one box.
const AfxDlgItem kMaintItems[] = {
    {IDC_MAINT_CHECK_LOAD, AfxCtl::CheckBox, "Check list on &load", 0, AfxAt(0, 0, 3)},
    {IDC_MAINT_CHECK_ADD, AfxCtl::CheckBox, "Check list on &add", 0, AfxAt(1, 0, 3)},
    {IDC_MAINT_CHECK_SAVE, AfxCtl::CheckBox, "Check list on &save", 0, AfxAt(2, 0, 3)},
    {IDC_MAINT_DELETE_OLD, AfxCtl::CheckBox, "&Delete old maintenance scheduling entries", 0, AfxAt(3, 0, 3)},
    {IDC_MAINT_AFTER_LABEL, AfxCtl::Label, "after", 0, AfxAt(4, 0)},
    {IDC_MAINT_DAYS, AfxCtl::Edit, "", ES_NUMBER, AfxAt(4, 1)},
    {IDC_MAINT_DAYS_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(4, 1)},
    {IDC_MAINT_DAYS_LABEL, AfxCtl::Label, "days", 0, AfxAt(4, 2)},
    kHelpButtonItem,
};

// Three radio sets sit in boxes. Each set opens with the radio that carries WS_GROUP and runs
// until the next item that carries WS_GROUP. The group boxes themselves carry none, so they do not
// split a set; this is how Monday/Sunday stays apart from MDY/DMY/YMD. The separator row
// alternates the D, M and Y labels, which have their own IDs and use SS_NOPREFIX, with two
// drop-down lists. CBS_OWNERDRAWFIXED makes the owner paint each list item, while CBS_HASSTRINGS
// still stores the item text so it can be read back.
const AfxDlgItem kDateItems[] = {
    {kGroupOrder, AfxCtl::GroupBox, "&Date order", 0, AfxAt(0, 0)},
    {IDC_DATE_MDY, AfxCtl::Radio, "MDY", WS_GROUP, AfxIn(kGroupOrder, 0, 0)},
    {IDC_DATE_DMY, AfxCtl::Radio, "DMY", 0, AfxIn(kGroupOrder, 1, 0)},
    {IDC_DATE_YMD, AfxCtl::Radio, "YMD", 0, AfxIn(kGroupOrder, 2, 0)},
    {kGroupMonth, AfxCtl::GroupBox, "&Month name", 0, AfxAt(0, 1)},
    {IDC_DATE_MONTH_FULL, AfxCtl::Radio, "Full month name", WS_GROUP, AfxIn(kGroupMonth, 0, 0)},
    {IDC_DATE_MONTH_SHORT, AfxCtl::Radio, "Abbreviated name", 0, AfxIn(kGroupMonth, 1, 0)},
    {IDC_DATE_MONTH_NUMBER, AfxCtl::Radio, "Month number", 0, AfxIn(kGroupMonth, 2, 0)},
    {kGroupWeek, AfxCtl::GroupBox, "&Week start on", 0, AfxAt(1, 0)},
    {IDC_DATE_MONDAY, AfxCtl::Radio, "Monday", WS_GROUP, AfxIn(kGroupWeek, 0, 0)},
    {IDC_DATE_SUNDAY, AfxCtl::Radio, "Sunday", 0, AfxIn(kGroupWeek, 1, 0)},
    {kGroupSeparators, AfxCtl::GroupBox, "&Separators", 0, AfxAt(1, 1)},
    {IDC_DATE_PART1, AfxCtl::Label, "D", SS_NOPREFIX, AfxIn(kGroupSeparators, 0, 0)},
    {IDC_DATE_SEPARATOR1, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
     AfxIn(kGroupSeparators, 0, 1)},
    {IDC_DATE_PART2, AfxCtl::Label, "M", SS_NOPREFIX, AfxIn(kGroupSeparators, 0, 2)},
    {IDC_DATE_SEPARATOR2, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
     AfxIn(kGroupSeparators, 0, 3)},
    {IDC_DATE_PART3, AfxCtl::Label, "Y", SS_NOPREFIX, AfxIn(kGroupSeparators, 0, 4)},
    {IDC_DATE_LEADING_ZERO, AfxCtl::CheckBox, "Day leading &zero (07 vs. 7)", WS_GROUP, AfxAt(2, 0, 2)},
    {IDC_DATE_CENTURY, AfxCtl::CheckBox, "&Century (2000 vs 00)", 0, AfxAt(3, 0, 2)},
    {IDC_DATE_24_HOURS, AfxCtl::CheckBox, "&24 hour clock", 0, AfxAt(4, 0, 2)},
    kHelpButtonItem,
};

// The folder edit uses ES_AUTOHSCROLL, so a path longer than the box scrolls instead of being cut
// off at the edge. Two numbers follow the Edit+Spin pattern of kSpin: the template file stack size
// on row 1 and the MRU list size on row 6. The unnamed labels share IDC_STATIC. Their '&'
// mnemonics move focus to the next control, so each label must stay directly before the control it
// names.
const AfxDlgItem kReportItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Default report directory:", 0, AfxAt(0, 0)},
    {IDC_REPORT_FOLDER, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_REPORT_BROWSE, AfxCtl::Button, "&Browse...", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Report template file stack size:", 0, AfxAt(1, 0)},
    {IDC_REPORT_STACK, AfxCtl::Edit, "", ES_NUMBER, AfxAt(1, 1)},
    {IDC_REPORT_STACK_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(1, 1)},
    {IDC_REPORT_STACK_MODIFIES, AfxCtl::CheckBox, "&File stack change marks database as modified", WS_GROUP,
     AfxAt(2, 0, 3)},
    {IDC_REPORT_UNIQUE, AfxCtl::CheckBox, "&Enforce unique template types and names", 0, AfxAt(3, 0, 3)},
    {IDC_REPORT_EXTENSION, AfxCtl::CheckBox, "&Add default file extension to new report files", 0, AfxAt(4, 0, 3)},
    {IDC_REPORT_USE_MRU, AfxCtl::CheckBox, "&Use MRU list in the main view popup-menu", 0, AfxAt(5, 0, 3)},
    {IDC_REPORT_MRU_LABEL, AfxCtl::Label, "&MRU list size:", 0, AfxAt(6, 0)},
    {IDC_REPORT_MRU_SIZE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(6, 1)},
    {IDC_REPORT_MRU_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(6, 1)},
    {IDC_REPORT_EXTENSIONS, AfxCtl::Button, "Default e&xtensions...", WS_GROUP, AfxAt(7, 0)},
    kHelpButtonItem,
};

// Eleven check boxes sit one per row, rows 0 to 10, in column 0. Their mnemonic letters C, S, E,
// U, N, G, B, A, R, D and T are all different, so Alt with any one of them reaches exactly one
// box. The last box, IDC_MISC_BEST_TRAIL_TIME, carries AFX_HIDDEN but still holds row 10 like the
// others.
const AfxDlgItem kMiscItems[] = {
    {IDC_MISC_DUPLICATE_FITNESS, AfxCtl::CheckBox, "&Check for duplicate fitness entries", 0, AfxAt(0, 0)},
    {IDC_MISC_REFERENCE_COUNT, AfxCtl::CheckBox, "&Show object reference count", 0, AfxAt(1, 0)},
    {IDC_MISC_ACCOUNTING, AfxCtl::CheckBox, "&Enable automatic accounting", 0, AfxAt(2, 0)},
    {IDC_MISC_ASSOCIATIONS, AfxCtl::CheckBox, "&Use object/maintenance type associations", 0, AfxAt(3, 0)},
    {IDC_MISC_NOVICE, AfxCtl::CheckBox, "&Novice user level", 0, AfxAt(4, 0)},
    {IDC_MISC_GENERATE_MAINT, AfxCtl::CheckBox, "&Generate maintenance entries automatically", 0, AfxAt(5, 0)},
    {IDC_MISC_BOOKMARKS, AfxCtl::CheckBox, "Changing &bookmarks marks database as modified", 0, AfxAt(6, 0)},
    {IDC_MISC_OLD_EVENTS, AfxCtl::CheckBox, "&Automatically change status on old events on open database", 0,
     AfxAt(7, 0)},
    {IDC_MISC_SELECT_RULES, AfxCtl::CheckBox, "&Run select groups rules automatically after edit", 0, AfxAt(8, 0)},
    {IDC_MISC_DELAY_HRM, AfxCtl::CheckBox, "&Delay loading of external HRM files", 0, AfxAt(9, 0)},
    {IDC_MISC_BEST_TRAIL_TIME, AfxCtl::CheckBox, "Check for best trail &time when adding new training entries",
     AFX_HIDDEN, AfxAt(10, 0)},
    kHelpButtonItem,
};

// Six independent check boxes sit inside one box, at rows 0 to 5 of AfxIn. Because they are flags
// rather than a choice, none carries WS_GROUP, unlike the radio sets of the date page. The box
// caption has no '&'; each box is reached by its own letter instead: G, F, E, M, S and A.
const AfxDlgItem kApplyDateItems[] = {
    {kGroupApplyDates, AfxCtl::GroupBox, "Apply calendar date on new entries", 0, AfxAt(0, 0)},
    {IDC_APPLY_NOTES, AfxCtl::CheckBox, "&General notes", 0, AfxIn(kGroupApplyDates, 0, 0)},
    {IDC_APPLY_FITNESS, AfxCtl::CheckBox, "&Fitness entries", 0, AfxIn(kGroupApplyDates, 1, 0)},
    {IDC_APPLY_EVENTS, AfxCtl::CheckBox, "&Events", 0, AfxIn(kGroupApplyDates, 2, 0)},
    {IDC_APPLY_MAINTENANCE, AfxCtl::CheckBox, "&Maintenance entries", 0, AfxIn(kGroupApplyDates, 3, 0)},
    {IDC_APPLY_SCHEDULES, AfxCtl::CheckBox, "&Scheduled maintenances", 0, AfxIn(kGroupApplyDates, 4, 0)},
    {IDC_APPLY_ACCOUNTS, AfxCtl::CheckBox, "&Account records", 0, AfxIn(kGroupApplyDates, 5, 0)},
    kHelpButtonItem,
};

// The label's &W mnemonic moves focus to the CheckListBox because the list is the next item. The
// list holds no rows here, so every row it shows is added at run time, and each option is carried
// by that row's check state.
const AfxDlgItem kNotesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Warn for empty description/notes field in:", 0, AfxAt(0, 0)},
    {IDC_NOTES_EDITORS, AfxCtl::CheckListBox, "", 0, AfxAt(1, 0)},
    kHelpButtonItem,
};

// ---- training entry options

const AfxDlgItem kBicyclingItems[] = {
    {kGroupCheck, AfxCtl::GroupBox, "Check", 0, AfxAt(0, 0)},
    {IDC_ENTOPT_FUTURE_DATE, AfxCtl::CheckBox, "Training &date in the future", 0, AfxIn(kGroupCheck, 0, 0)},
    {IDC_ENTOPT_TEMPERATURE, AfxCtl::CheckBox, "Maximum/minimum &temperature", 0, AfxIn(kGroupCheck, 1, 0)},
    {IDC_ENTOPT_ODO_VALUES, AfxCtl::CheckBox, "ODO &values before/after training", 0, AfxIn(kGroupCheck, 2, 0)},
    {IDC_ENTOPT_ODO_OVERLAP, AfxCtl::CheckBox, "&Overlapping ODO values", 0, AfxIn(kGroupCheck, 3, 0)},
    {IDC_ENTOPT_DUPLICATE, AfxCtl::CheckBox, "For d&uplicated training entry", 0, AfxIn(kGroupCheck, 4, 0)},
    {IDC_ENTOPT_HRM_TIME, AfxCtl::CheckBox, "&HRM time vs. exercise time", 0, AfxIn(kGroupCheck, 5, 0)},
    {IDC_ENTOPT_HRM_DATA, AfxCtl::CheckBox, "H&RM data vs. training type data", 0, AfxIn(kGroupCheck, 6, 0)},
    {IDC_ENTOPT_AVERAGE_SPEED, AfxCtl::CheckBox, "A&bnormal average speed", 0, AfxIn(kGroupCheck, 7, 0)},
    {IDC_ENTOPT_COMPUTER_RESET, AfxCtl::CheckBox, "Missing computer-reset", 0, AfxIn(kGroupCheck, 8, 0)},
    {IDC_ENTOPT_DISABLE, AfxCtl::CheckBox, "Disable sport", 0, AfxIn(kGroupCheck, 9, 0)},
    {kGroupOptions, AfxCtl::GroupBox, "Options", 0, AfxAt(0, 1)},
    {IDC_ENTOPT_APPLY_DATE, AfxCtl::CheckBox, "&Apply date on new training entries", 0, AfxIn(kGroupOptions, 0, 0)},
    {IDC_ENTOPT_DATE_TODAY, AfxCtl::Radio, "Use current date", WS_GROUP, AfxIn(kGroupOptions, 1, 0)},
    {IDC_ENTOPT_DATE_SELECTED, AfxCtl::Radio, "Use selected calendar view date", 0, AfxIn(kGroupOptions, 2, 0)},
    {IDC_ENTOPT_APPLY_ODO, AfxCtl::CheckBox, "Apply ODO va&lues", WS_GROUP, AfxIn(kGroupOptions, 3, 0)},
    {IDC_ENTOPT_ODO_FROM_DISTANCE, AfxCtl::Radio, "ODO After using distance field", WS_GROUP,
     AfxIn(kGroupOptions, 4, 0)},
    {IDC_ENTOPT_ODO_ESTIMATED, AfxCtl::Radio, "Estimate ODO After", 0, AfxIn(kGroupOptions, 5, 0)},
    {IDC_ENTOPT_ODO_NONE, AfxCtl::Radio, "Don't apply ODO After", 0, AfxIn(kGroupOptions, 6, 0)},
    {IDC_ENTOPT_CHECKPOINTS, AfxCtl::CheckBox, "&Protected checkpoints", WS_GROUP, AfxIn(kGroupOptions, 7, 0)},
    {IDC_ENTOPT_ROAD, AfxCtl::CheckBox, "Use road &condition data", 0, AfxIn(kGroupOptions, 8, 0)},
    {IDC_ENTOPT_WEATHER, AfxCtl::CheckBox, "Use &weather information data", 0, AfxIn(kGroupOptions, 9, 0)},
    {IDC_ENTOPT_EQUIPMENT_USAGE, AfxCtl::CheckBox, "&Show equipment usage after adding new training entry", 0,
     AfxIn(kGroupOptions, 10, 0)},
    {IDC_ENTOPT_CALORIES, AfxCtl::CheckBox, "Enable co&nsumed calories", 0, AfxIn(kGroupOptions, 11, 0)},
    {IDC_ENTOPT_DEFAULT_GROUPS, AfxCtl::CheckBox, "Add new entries to \"Default\" select groups", 0,
     AfxIn(kGroupOptions, 12, 0)},
    {IDC_ENTOPT_HRM_LINKS, AfxCtl::CheckBox, "Use link to external HRM files", 0, AfxIn(kGroupOptions, 13, 0)},
};

// Uses the Bicycling page's IDC_ENTOPT_ identifiers, but not all of them. It drops the ODO,
// average speed, computer-reset and equipment-usage controls and adds IDC_ENTOPT_TIME_REQUIRED and
// IDC_ENTOPT_ALTITUDE. Code that reads either page by ID must therefore allow for controls present
// on only one. Rows also differ: IDC_ENTOPT_APPLY_DATE is row 1 here and row 0 there. The
// current/selected date radios form a set opened by WS_GROUP on IDC_ENTOPT_DATE_TODAY. Here
// IDC_ENTOPT_CHECKPOINTS closes that set; on Bicycling IDC_ENTOPT_APPLY_ODO closes it, and the
// three ODO After radios form a second set.
const AfxDlgItem kSportItems[] = {
    {kGroupCheck, AfxCtl::GroupBox, "Check", 0, AfxAt(0, 0)},
    {IDC_ENTOPT_FUTURE_DATE, AfxCtl::CheckBox, "Training &date in the future", 0, AfxIn(kGroupCheck, 0, 0)},
    {IDC_ENTOPT_TEMPERATURE, AfxCtl::CheckBox, "Maximum/minimum &temperature", 0, AfxIn(kGroupCheck, 1, 0)},
    {IDC_ENTOPT_DUPLICATE, AfxCtl::CheckBox, "For d&uplicated training entry", 0, AfxIn(kGroupCheck, 2, 0)},
    {IDC_ENTOPT_HRM_TIME, AfxCtl::CheckBox, "&HRM time vs. exercise time", 0, AfxIn(kGroupCheck, 3, 0)},
    {IDC_ENTOPT_HRM_DATA, AfxCtl::CheckBox, "H&RM data vs. training data", 0, AfxIn(kGroupCheck, 4, 0)},
    {IDC_ENTOPT_DISABLE, AfxCtl::CheckBox, "Disable sport", 0, AfxIn(kGroupCheck, 5, 0)},
    {kGroupOptions, AfxCtl::GroupBox, "Options", 0, AfxAt(0, 1)},
    {IDC_ENTOPT_TIME_REQUIRED, AfxCtl::CheckBox, "&Set time required", 0, AfxIn(kGroupOptions, 0, 0)},
    {IDC_ENTOPT_APPLY_DATE, AfxCtl::CheckBox, "&Apply date on new training entries", 0, AfxIn(kGroupOptions, 1, 0)},
    {IDC_ENTOPT_DATE_TODAY, AfxCtl::Radio, "Use current date", WS_GROUP, AfxIn(kGroupOptions, 2, 0)},
    {IDC_ENTOPT_DATE_SELECTED, AfxCtl::Radio, "Use selected calendar view date", 0, AfxIn(kGroupOptions, 3, 0)},
    {IDC_ENTOPT_CHECKPOINTS, AfxCtl::CheckBox, "&Protected checkpoints", WS_GROUP, AfxIn(kGroupOptions, 4, 0)},
    {IDC_ENTOPT_ROAD, AfxCtl::CheckBox, "Use road &condition data", 0, AfxIn(kGroupOptions, 5, 0)},
    {IDC_ENTOPT_WEATHER, AfxCtl::CheckBox, "Use &weather information data", 0, AfxIn(kGroupOptions, 6, 0)},
    {IDC_ENTOPT_CALORIES, AfxCtl::CheckBox, "Enable \"Consumed calories\"", 0, AfxIn(kGroupOptions, 7, 0)},
    {IDC_ENTOPT_ALTITUDE, AfxCtl::CheckBox, "Enable \"Gained altitude\"", 0, AfxIn(kGroupOptions, 8, 0)},
    {IDC_ENTOPT_DEFAULT_GROUPS, AfxCtl::CheckBox, "Add new entries to \"Default\" select groups", 0,
     AfxIn(kGroupOptions, 9, 0)},
    {IDC_ENTOPT_HRM_LINKS, AfxCtl::CheckBox, "Use link to external HRM files", 0, AfxIn(kGroupOptions, 10, 0)},
};

// ---- the database wizard

const AfxDlgItem kWizardNewItems[] = {
    {IDC_STATIC, AfxCtl::Icon, "#128", 0, AfxAt(0, 0)},
    {IDC_STATIC, AfxCtl::Label,
     "The kirovane setup wizard can help you with setting up a new\ndatabase.\nPlease select what you want to do.",
     SS_NOPREFIX, AfxAt(0, 1)},
    {kGroupChoice, AfxCtl::GroupBox, "I want to", 0, AfxAt(1, 0, 2)},
    {IDC_DOCWIZ_EMPTY, AfxCtl::Radio, "Create an &empty database", WS_GROUP, AfxIn(kGroupChoice, 0, 0)},
    {IDC_DOCWIZ_WIZARD, AfxCtl::Radio, "Create a database using the setup &wizard", 0, AfxIn(kGroupChoice, 1, 0)},
    {IDC_DOCWIZ_IMPORT, AfxCtl::Radio, "&Import data from Kirovane 3.x", 0, AfxIn(kGroupChoice, 2, 0)},
};

// The question label has an empty caption, so any text it shows must be set at run time, and
// SS_NOPREFIX keeps an '&' in that text literal. &Yes and &No form one radio set, opened by
// WS_GROUP on Yes.
const AfxDlgItem kWizardSettingItems[] = {
    {IDC_DOCWIZ_TEXT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_DOCWIZ_YES, AfxCtl::Radio, "&Yes", WS_GROUP, AfxAt(1, 0)},
    {IDC_DOCWIZ_NO, AfxCtl::Radio, "&No", 0, AfxAt(2, 0)},
};

// Metric and US sit side by side in row 0 of kGroupUnits as one radio set. WS_GROUP on
// IDC_DOCWIZ_RATINGS closes that set, so the five check boxes below are not part of the radio
// choice. Ratings, maintenance types and accounting classes use the letters r, m and a; the two
// report-template boxes have no '&' and so have no mnemonic.
const AfxDlgItem kWizardGeneralItems[] = {
    {kGroupUnits, AfxCtl::GroupBox, "&Measuring units", 0, AfxAt(0, 0)},
    {IDC_DOCWIZ_METRIC, AfxCtl::Radio, "Metric", WS_GROUP, AfxIn(kGroupUnits, 0, 0)},
    {IDC_DOCWIZ_US, AfxCtl::Radio, "US", 0, AfxIn(kGroupUnits, 0, 1)},
    {IDC_DOCWIZ_RATINGS, AfxCtl::CheckBox, "Use pre-defined &ratings", WS_GROUP, AfxAt(1, 0)},
    {IDC_DOCWIZ_MAINT_TYPES, AfxCtl::CheckBox, "Use pre-defined &maintenance types", 0, AfxAt(2, 0)},
    {IDC_DOCWIZ_ACCOUNT_CLASSES, AfxCtl::CheckBox, "Use pre-defined &accounting classes", 0, AfxAt(3, 0)},
    {IDC_DOCWIZ_STD_REPORTS, AfxCtl::CheckBox, "Import default report templates (version 4.x)", 0, AfxAt(4, 0)},
    {IDC_DOCWIZ_KIRO3_REPORTS, AfxCtl::CheckBox, "Import Kirovane 3.x style report templates", 0, AfxAt(5, 0)},
};

// ---- measuring units

const AfxDlgItem kMeasuringItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Distance:", 0, AfxAt(0, 0)},
    {1455, AfxCtl::Radio, "Miles", WS_GROUP, AfxAt(0, 1)},
    {1456, AfxCtl::Radio, "Kilometers", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Height:", 0, AfxAt(1, 0)},
    {1457, AfxCtl::Radio, "Feet", WS_GROUP, AfxAt(1, 1)},
    {1458, AfxCtl::Radio, "Meter", 0, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Speed:", 0, AfxAt(2, 0)},
    {1459, AfxCtl::Radio, "mph", WS_GROUP, AfxAt(2, 1)},
    {1460, AfxCtl::Radio, "km/h", 0, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Temperature:", 0, AfxAt(3, 0)},
    {1461, AfxCtl::Radio, "deg. F", WS_GROUP, AfxAt(3, 1)},
    {1462, AfxCtl::Radio, "deg. C", 0, AfxAt(3, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Weight:", 0, AfxAt(4, 0)},
    {1463, AfxCtl::Radio, "pound", WS_GROUP, AfxAt(4, 1)},
    {1464, AfxCtl::Radio, "kg", 0, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "W&idth:", 0, AfxAt(5, 0)},
    {1465, AfxCtl::Radio, "inch", WS_GROUP, AfxAt(5, 1)},
    {1466, AfxCtl::Radio, "cm", 0, AfxAt(5, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Calories:", 0, AfxAt(6, 0)},
    {IDC_MEASURE_KCAL, AfxCtl::Radio, "kCal", WS_GROUP, AfxAt(6, 1)},
    {IDC_MEASURE_JOULE, AfxCtl::Radio, "Joule", 0, AfxAt(6, 2)},
    {IDC_MEASURE_UPDATE, AfxCtl::GroupBox, "Update database", 0, AfxAt(0, 3, 1, 7)},
    {IDC_MEASURE_GOALS, AfxCtl::CheckBox, "&Goals", WS_GROUP, AfxIn(IDC_MEASURE_UPDATE, 0, 0)},
    {IDC_MEASURE_TRAILS, AfxCtl::CheckBox, "T&rails", 0, AfxIn(IDC_MEASURE_UPDATE, 1, 0)},
    {IDC_MEASURE_FITNESS, AfxCtl::CheckBox, "&Fitness entries", 0, AfxIn(IDC_MEASURE_UPDATE, 2, 0)},
    {IDC_MEASURE_WEIGHT_TYPES, AfxCtl::CheckBox, "Weight&lifting training types", 0, AfxIn(IDC_MEASURE_UPDATE, 3, 0)},
    {IDC_MEASURE_DATABASE_UNITS, AfxCtl::CheckBox, "&Use database measuring settings", AFX_HIDDEN | WS_GROUP,
     AfxAt(7, 0, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Each entry maps an IDD_ identifier to a dialog kind, a title and one item list above. Twelve
// entries are Pages, and their lists carry no OK or Cancel. IDD_MEASURING is the one Modal entry:
// its list ends with IDOK as the default button, which Enter chooses, and IDCANCEL, which Esc also
// sends. It is also the only entry here with trailing numbers, 328 and 122. Its six unit pairs use
// the literal IDs 1455 to 1466, one pair per row with WS_GROUP on the first of each, so code must
// use these same numbers.
const AfxDlgResource kOptionDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_GENOPT_SECURITY, AfxDlgKind::Page, "Security", kSecurityItems),
    AFX_DIALOG_ENTRY(IDD_GENOPT_MAINT, AfxDlgKind::Page, "Maintenance scheduling", kMaintItems),
    AFX_DIALOG_ENTRY(IDD_GENOPT_DATE, AfxDlgKind::Page, "Date/time", kDateItems),
    AFX_DIALOG_ENTRY(IDD_GENOPT_REPORT, AfxDlgKind::Page, "Reports", kReportItems),
    AFX_DIALOG_ENTRY(IDD_GENOPT_MISC, AfxDlgKind::Page, "Miscellaneous", kMiscItems),
    AFX_DIALOG_ENTRY(IDD_GENOPT_APPLY_DATES, AfxDlgKind::Page, "Apply dates", kApplyDateItems),
    AFX_DIALOG_ENTRY(IDD_GENOPT_NOTES, AfxDlgKind::Page, "Notes", kNotesItems),
    AFX_DIALOG_ENTRY(IDD_ENTOPT_BICYCLING, AfxDlgKind::Page, "Bicycling", kBicyclingItems),
    AFX_DIALOG_ENTRY(IDD_ENTOPT_GENERAL, AfxDlgKind::Page, "Sport", kSportItems),
    AFX_DIALOG_ENTRY(IDD_DOCWIZ_NEW, AfxDlgKind::Page, "Create new database", kWizardNewItems),
    AFX_DIALOG_ENTRY(IDD_DOCWIZ_SETTING, AfxDlgKind::Page, "Database properties", kWizardSettingItems),
    AFX_DIALOG_ENTRY(IDD_DOCWIZ_GENERAL, AfxDlgKind::Page, "General setup", kWizardGeneralItems),
    AFX_DIALOG_ENTRY(IDD_MEASURING, AfxDlgKind::Modal, "Measuring settings", kMeasuringItems, 328, 122),
};

// Only the dialogs field is named in the designated initializer; other fields get their default
// member initializers or are value-initialized. Namespace-scope objects in one file are
// initialized in order of definition, so kOptionDialogs and its item lists are ready before this
// object is constructed.
const KiroUiArea g_optionDialogArea({.dialogs = kOptionDialogs});

} // namespace kiro_ui_option_dialogs
