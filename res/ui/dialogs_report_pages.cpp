// The template editor's shared pages and their dialogs: "Report" (306), "Notes" (312), "Settings"
// (376), "Stat" (524), "Sort criteria" (488), "New page escape sequence" (439), "HTML page setup"
// (377), "Default report template settings" (316), "Apply default" (437) and "Report template
// info: " (522).
#include "gui/afxcmn.h"
#include "gui/afxwin.h"
#include "report/edit/ReportPageIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_report_pages {

// Same flags as the spin constant of the options dialogs: the spin binds to the Edit created just
// before it, shows its value as an integer and docks on its right edge. In kFileItems,
// kDefaultItems and kSortItems, every Spin item directly follows its Edit and repeats its cell.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Values 3001 to 3007 mark group boxes that only AfxIn refers to. kLayoutGroup, kHeaderGroup and
// kOutputGroup appear in both kFileItems and kDefaultItems; this is fine because each list is its
// own dialog, but each value must still differ from every IDC_ identifier in the same list.
constexpr UINT kLayoutGroup = 3001;
constexpr UINT kHeaderGroup = 3002;
constexpr UINT kOutputGroup = 3003;
constexpr UINT kEntriesGroup = 3004;
// Boxes only the before/after radios of the notes page.
constexpr UINT kPositionGroup = 3005;
// kBackgroundGroup and kFontGroup are used only by kHtmlItems.
constexpr UINT kBackgroundGroup = 3006;
constexpr UINT kFontGroup = 3007;

// The separator label and edit share row 1 with the style combo and carry AFX_HIDDEN. The sort
// radio set runs from IDC_TEMPLATE_ASCENDING through the WS_DISABLED Custom radio, and WS_GROUP on
// IDC_TEMPLATE_SORTING closes it; a disabled radio stays in the set but cannot be chosen. The
// layout edits, spins and header boxes use the same IDs as kDefaultItems, so code that fills them
// by ID can serve both dialogs. Html setup is hidden, while Page esc and Info sit in the button
// row beside the help item.
const AfxDlgItem kFileItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_TEMPLATE_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "R&eport style:", 0, AfxAt(1, 0)},
    {IDC_TEMPLATE_STYLE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_TEMPLATE_SEPARATOR_LABEL, AfxCtl::Label, "Separato&r:", AFX_HIDDEN, AfxAt(1, 2)},
    {IDC_TEMPLATE_SEPARATOR, AfxCtl::Edit, "", AFX_HIDDEN | ES_AUTOHSCROLL, AfxAt(1, 3)},
    {kLayoutGroup, AfxCtl::GroupBox, "Page layout", 0, AfxAt(2, 0, 2)},
    {IDC_TEMPLATE_LEFT_LABEL, AfxCtl::Label, "Left &margin:", 0, AfxIn(kLayoutGroup, 0, 0)},
    {IDC_TEMPLATE_LEFT, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 0, 1)},
    {IDC_TEMPLATE_LEFT_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 0, 1)},
    {IDC_TEMPLATE_LENGTH_LABEL, AfxCtl::Label, "&Line length:", 0, AfxIn(kLayoutGroup, 1, 0)},
    {IDC_TEMPLATE_LENGTH, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 1, 1)},
    {IDC_TEMPLATE_LENGTH_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 1, 1)},
    {IDC_TEMPLATE_LINES_LABEL, AfxCtl::Label, "Lines pr. &page:", 0, AfxIn(kLayoutGroup, 2, 0)},
    {IDC_TEMPLATE_LINES, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 2, 1)},
    {IDC_TEMPLATE_LINES_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 2, 1)},
    {IDC_TEMPLATE_TOP_LABEL, AfxCtl::Label, "&Top margin:", 0, AfxIn(kLayoutGroup, 3, 0)},
    {IDC_TEMPLATE_TOP, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 3, 1)},
    {IDC_TEMPLATE_TOP_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 3, 1)},
    {IDC_TEMPLATE_PAGE_NUMBERS, AfxCtl::CheckBox, "Page n&umbers", 0, AfxIn(kLayoutGroup, 4, 0, 2)},
    {kHeaderGroup, AfxCtl::GroupBox, "Report header", 0, AfxAt(2, 2, 2)},
    {IDC_TEMPLATE_DATABASE_NAME, AfxCtl::CheckBox, "Include database name in report header", 0,
     AfxIn(kHeaderGroup, 0, 0)},
    {IDC_TEMPLATE_TEMPLATE_NAME, AfxCtl::CheckBox, "&Include template name in report header", 0,
     AfxIn(kHeaderGroup, 1, 0)},
    {IDC_TEMPLATE_CREATE_TIME, AfxCtl::CheckBox, "Show c&reate time in the report header", 0, AfxIn(kHeaderGroup, 2, 0)},
    {IDC_TEMPLATE_AUTHOR, AfxCtl::CheckBox, "In&clude author's name in the report header", 0,
     AfxIn(kHeaderGroup, 3, 0)},
    {IDC_TEMPLATE_MIN_AVG_MAX, AfxCtl::CheckBox, "Include minimum/average/ma&ximum data", 0, AfxIn(kHeaderGroup, 4, 0)},
    {IDC_TEMPLATE_GENERATION_TIME, AfxCtl::CheckBox, "Show report generation time", 0, AfxIn(kHeaderGroup, 5, 0)},
    {kEntriesGroup, AfxCtl::GroupBox, "Entries", 0, AfxAt(3, 0, 4)},
    {IDC_TEMPLATE_GROUP_LABEL, AfxCtl::Label, "Use &select group:", 0, AfxIn(kEntriesGroup, 0, 0)},
    {IDC_TEMPLATE_GROUPS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kEntriesGroup, 0, 1)},
    {IDC_TEMPLATE_NEW_GROUP, AfxCtl::Button, "Ne&w select group...", 0, AfxIn(kEntriesGroup, 0, 2)},
    {IDC_TEMPLATE_ALL_ENTRIES, AfxCtl::CheckBox, "Inclu&de all training entries", 0, AfxIn(kEntriesGroup, 1, 0, 3)},
    {kOutputGroup, AfxCtl::GroupBox, "Output", 0, AfxAt(4, 0, 2)},
    {IDC_TEMPLATE_APPEND, AfxCtl::CheckBox, "&Append to existing file", 0, AfxIn(kOutputGroup, 0, 0)},
    {IDC_TEMPLATE_VIEW, AfxCtl::CheckBox, "&View file", 0, AfxIn(kOutputGroup, 1, 0)},
    {IDC_TEMPLATE_SORT_GROUP, AfxCtl::GroupBox, "S&ort order", 0, AfxAt(4, 2, 2)},
    {IDC_TEMPLATE_ASCENDING, AfxCtl::Radio, "Ascending", WS_GROUP, AfxIn(IDC_TEMPLATE_SORT_GROUP, 0, 0)},
    {IDC_TEMPLATE_DESCENDING, AfxCtl::Radio, "Descending", 0, AfxIn(IDC_TEMPLATE_SORT_GROUP, 1, 0)},
    {IDC_TEMPLATE_CUSTOM, AfxCtl::Radio, "Custom", WS_DISABLED, AfxIn(IDC_TEMPLATE_SORT_GROUP, 2, 0)},
    {IDC_TEMPLATE_SORTING, AfxCtl::Button, "Sorting...", WS_DISABLED | WS_GROUP, AfxIn(IDC_TEMPLATE_SORT_GROUP, 2, 1)},
    {IDC_TEMPLATE_FOLDER_LABEL, AfxCtl::Label, "Su&b-folder:", 0, AfxAt(5, 0)},
    {IDC_TEMPLATE_FOLDER, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(5, 1, 3)},
    {IDC_TEMPLATE_UNITS_LABEL, AfxCtl::Label, "Using database units", 0, AfxAt(6, 0, 2)},
    {IDC_TEMPLATE_UNITS, AfxCtl::Button, "Units...", 0, AfxAt(6, 2)},
    {IDC_TEMPLATE_HTML_SETUP, AfxCtl::Button, "&Html setup...", AFX_HIDDEN, AfxButtonRow()},
    {IDC_TEMPLATE_PAGE_ESCAPE, AfxCtl::Button, "Page esc...", 0, AfxButtonRow()},
    {IDC_TEMPLATE_INFO, AfxCtl::Button, "&Info", 0, AfxButtonRow()},
    kHelpButtonItem,
};

// ES_MULTILINE with ES_WANTRETURN makes Enter insert a line break in the notes edit instead of
// pressing a default button. ES_AUTOVSCROLL with WS_VSCROLL lets the text grow past the visible
// lines. The before/after radios form one set, opened at IDC_NOTES_BEFORE and closed by WS_GROUP
// on IDC_NOTES_SEPARATE.
const AfxDlgItem kNotesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(0, 0)},
    {IDC_NOTES_EDIT, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, AfxAt(1, 0, 2)},
    {IDC_NOTES_INCLUDE, AfxCtl::CheckBox, "&Include notes in report", 0, AfxAt(2, 0)},
    {kPositionGroup, AfxCtl::GroupBox, "Position", 0, AfxAt(3, 0)},
    {IDC_NOTES_BEFORE, AfxCtl::Radio, "&Before report data", WS_GROUP, AfxIn(kPositionGroup, 0, 0)},
    {IDC_NOTES_AFTER, AfxCtl::Radio, "&After report data", 0, AfxIn(kPositionGroup, 1, 0)},
    {IDC_NOTES_SEPARATE, AfxCtl::CheckBox, "&Separate note and report data with a line", WS_GROUP, AfxAt(4, 0)},
    kHelpButtonItem,
};

// The settings are rows of the CheckListBox. The list is empty here, so every row shown is added
// at run time.
const AfxDlgItem kSettingItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Settings:", 0, AfxAt(0, 0)},
    {IDC_SETTING_LIST, AfxCtl::CheckListBox, "", 0, AfxAt(1, 0)},
};

// Seven totals sit in column 0 and two percentage options in column 1. IDC_STAT_BAR starts with
// WS_DISABLED, and IDC_STAT_EMPTY spans row 7 beneath both columns with AFX_HIDDEN.
const AfxDlgItem kStatisticsItems[] = {
    {IDC_STAT_COUNT, AfxCtl::CheckBox, "Training &count", 0, AfxAt(0, 0)},
    {IDC_STAT_EXERCISE, AfxCtl::CheckBox, "&Exercise time", 0, AfxAt(1, 0)},
    {IDC_STAT_TOTAL, AfxCtl::CheckBox, "&Total time", 0, AfxAt(2, 0)},
    {IDC_STAT_DISTANCE, AfxCtl::CheckBox, "&Distance", 0, AfxAt(3, 0)},
    {IDC_STAT_ODO, AfxCtl::CheckBox, "&ODO distance", 0, AfxAt(4, 0)},
    {IDC_STAT_ALTITUDE, AfxCtl::CheckBox, "&Gained altitude", 0, AfxAt(5, 0)},
    {IDC_STAT_CALORIES, AfxCtl::CheckBox, "Co&nsumed calories", 0, AfxAt(6, 0)},
    {IDC_STAT_PERCENT, AfxCtl::CheckBox, "&Include values in %", 0, AfxAt(0, 1)},
    {IDC_STAT_BAR, AfxCtl::CheckBox, "Display % &bar graph", WS_DISABLED, AfxAt(1, 1)},
    {IDC_STAT_EMPTY, AfxCtl::Label, "No data included. This part of the statistical report will not be generated.",
     AFX_HIDDEN, AfxAt(7, 0, 2)},
    kHelpButtonItem,
};

// A modal dialog: IDOK as the default button lets Enter accept, and Esc sends IDCANCEL. The
// priority edit takes only digits and pairs with a spin. The label below it breaks its text into
// two lines with '\n'. Ascending/Descending form one radio set, closed by WS_GROUP on the Priority
// label. Add, Edit and Delete use button columns 1 to 3.
const AfxDlgItem kSortItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Sort criteria:", 0, AfxAt(0, 0, 3)},
    {IDC_SORT_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 3)},
    {IDC_SORT_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(1)},
    {IDC_SORT_EDIT, AfxCtl::Button, "&Edit", 0, AfxButtonColumn(2)},
    {IDC_SORT_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(3)},
    {IDC_STATIC, AfxCtl::Label, "Sort on:", 0, AfxAt(2, 0)},
    {IDC_SORT_KEY, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1, 2)},
    {IDC_SORT_ORDER_GROUP, AfxCtl::GroupBox, "Sort order", 0, AfxAt(3, 0)},
    {IDC_SORT_ASCENDING, AfxCtl::Radio, "Ascending", WS_GROUP, AfxIn(IDC_SORT_ORDER_GROUP, 0, 0)},
    {IDC_SORT_DESCENDING, AfxCtl::Radio, "Descending", 0, AfxIn(IDC_SORT_ORDER_GROUP, 1, 0)},
    {IDC_STATIC, AfxCtl::Label, "&Priority:", WS_GROUP, AfxAt(3, 1)},
    {IDC_SORT_PRIORITY, AfxCtl::Edit, "", ES_NUMBER, AfxAt(3, 2)},
    {IDC_SORT_PRIORITY_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(3, 2)},
    {IDC_STATIC, AfxCtl::Label, "1 equal high priority\n100 equal low priority", 0, AfxAt(4, 1, 2)},
    {IDC_SORT_SHOW_INFO, AfxCtl::CheckBox, "Show sort information in the report", 0, AfxAt(5, 0, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// IDC_ESCAPE_BYTES is created from the window class "HexEdit". That class must be registered
// before this dialog is created, or dialog creation fails. Its styles list WS_TABSTOP and
// WS_BORDER explicitly; without WS_TABSTOP, Tab would skip it.
const AfxDlgItem kEscapeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Escape sequence:", 0, AfxAt(0, 0)},
    {IDC_ESCAPE_BYTES, AfxCtl::Custom, "", WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, AfxAt(1, 0), "HexEdit"},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The background radio set runs from IDC_HTML_BACK_COLOR, through the colour combo, to
// IDC_HTML_BACK_IMAGE, and ends at the File label, which carries WS_GROUP. The combo in between
// has no WS_GROUP; adding one would split the two radios into separate sets. Both colour combos
// are owner-drawn without CBS_HASSTRINGS, so they keep item data rather than text and cannot give
// back item strings. The font list sits beside Add, Delete, Move up and Move down at rows 0 to 3
// of the fonts box.
const AfxDlgItem kHtmlItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Text color:", 0, AfxAt(0, 0)},
    {IDC_HTML_TEXT_COLOR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, AfxAt(0, 1)},
    {kBackgroundGroup, AfxCtl::GroupBox, "Background", 0, AfxAt(1, 0, 3)},
    {IDC_HTML_BACK_COLOR, AfxCtl::Radio, "Background &color", WS_GROUP, AfxIn(kBackgroundGroup, 0, 0)},
    {IDC_HTML_BACK_COLORS, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
     AfxIn(kBackgroundGroup, 0, 1)},
    {IDC_HTML_BACK_IMAGE, AfxCtl::Radio, "Background &image", 0, AfxIn(kBackgroundGroup, 1, 0)},
    {IDC_HTML_PICTURE_LABEL, AfxCtl::Label, "&File:", WS_GROUP, AfxIn(kBackgroundGroup, 2, 0)},
    {IDC_HTML_PICTURE, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxIn(kBackgroundGroup, 2, 1)},
    {IDC_HTML_BROWSE, AfxCtl::Button, "&Browse...", 0, AfxIn(kBackgroundGroup, 2, 2)},
    {IDC_HTML_FIXED, AfxCtl::CheckBox, "Fi&xed background", 0, AfxIn(kBackgroundGroup, 3, 1)},
    {kFontGroup, AfxCtl::GroupBox, "Fonts", 0, AfxAt(2, 0, 3)},
    {IDC_HTML_FONTS, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxIn(kFontGroup, 0, 0, 1, 4)},
    {IDC_HTML_ADD_FONT, AfxCtl::Button, "Add font...", 0, AfxIn(kFontGroup, 0, 1)},
    {IDC_HTML_DELETE_FONT, AfxCtl::Button, "Delete font", 0, AfxIn(kFontGroup, 1, 1)},
    {IDC_HTML_MOVE_UP, AfxCtl::Button, "Move up", 0, AfxIn(kFontGroup, 2, 1)},
    {IDC_HTML_MOVE_DOWN, AfxCtl::Button, "Move down", 0, AfxIn(kFontGroup, 3, 1)},
    {IDC_HTML_RULES, AfxCtl::Button, "HTML formatting rules...", 0, AfxAt(3, 0)},
    {IDC_HTML_DELETE_RULES, AfxCtl::Button, "Delete HTML formatting rules", 0, AfxAt(3, 1)},
    {IDC_HTML_SHOW_INFO, AfxCtl::CheckBox, "&Show HTML formatting info in report", 0, AfxAt(4, 0, 3)},
    {IDC_HTML_USE_DEFAULT, AfxCtl::Button, "&Use default setting", AFX_HIDDEN, AfxButtonRow()},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Reuses the template page's style, layout, header, output and sort IDs, but holds only some of
// them. It has no name, separator, database-name, min/avg/max, generation-time or select group
// controls, and no Custom sort radio. Help here is a plain button, IDC_TEMPLATE_HELP, rather than
// the shared help item, and sits in the button row with OK and Cancel.
const AfxDlgItem kDefaultItems[] = {
    {IDC_STATIC, AfxCtl::Label, "R&eport style:", 0, AfxAt(0, 0)},
    {IDC_TEMPLATE_STYLE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(0, 1)},
    {kLayoutGroup, AfxCtl::GroupBox, "Page layout", 0, AfxAt(1, 0, 2)},
    {IDC_TEMPLATE_LEFT_LABEL, AfxCtl::Label, "Left &margin:", 0, AfxIn(kLayoutGroup, 0, 0)},
    {IDC_TEMPLATE_LEFT, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 0, 1)},
    {IDC_TEMPLATE_LEFT_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 0, 1)},
    {IDC_TEMPLATE_LENGTH_LABEL, AfxCtl::Label, "&Line length:", 0, AfxIn(kLayoutGroup, 1, 0)},
    {IDC_TEMPLATE_LENGTH, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 1, 1)},
    {IDC_TEMPLATE_LENGTH_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 1, 1)},
    {IDC_TEMPLATE_LINES_LABEL, AfxCtl::Label, "Lines pr. &page:", 0, AfxIn(kLayoutGroup, 2, 0)},
    {IDC_TEMPLATE_LINES, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 2, 1)},
    {IDC_TEMPLATE_LINES_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 2, 1)},
    {IDC_TEMPLATE_TOP_LABEL, AfxCtl::Label, "&Top margin:", 0, AfxIn(kLayoutGroup, 3, 0)},
    {IDC_TEMPLATE_TOP, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kLayoutGroup, 3, 1)},
    {IDC_TEMPLATE_TOP_SPIN, AfxCtl::Spin, "", kSpin, AfxIn(kLayoutGroup, 3, 1)},
    {IDC_TEMPLATE_PAGE_NUMBERS, AfxCtl::CheckBox, "Page n&umbers", 0, AfxIn(kLayoutGroup, 4, 0, 2)},
    {kHeaderGroup, AfxCtl::GroupBox, "Report header", 0, AfxAt(1, 2)},
    {IDC_TEMPLATE_TEMPLATE_NAME, AfxCtl::CheckBox, "&Include template name in report header", 0,
     AfxIn(kHeaderGroup, 0, 0)},
    {IDC_TEMPLATE_CREATE_TIME, AfxCtl::CheckBox, "Show c&reate time in the report header", 0, AfxIn(kHeaderGroup, 1, 0)},
    {IDC_TEMPLATE_AUTHOR, AfxCtl::CheckBox, "In&clude author's name in the report header", 0,
     AfxIn(kHeaderGroup, 2, 0)},
    {kOutputGroup, AfxCtl::GroupBox, "Output", 0, AfxAt(2, 0, 2)},
    {IDC_TEMPLATE_APPEND, AfxCtl::CheckBox, "&Append to existing file", 0, AfxIn(kOutputGroup, 0, 0)},
    {IDC_TEMPLATE_VIEW, AfxCtl::CheckBox, "&View file", 0, AfxIn(kOutputGroup, 1, 0)},
    {IDC_TEMPLATE_SORT_GROUP, AfxCtl::GroupBox, "S&ort order", 0, AfxAt(2, 2)},
    {IDC_TEMPLATE_ASCENDING, AfxCtl::Radio, "Ascending", WS_GROUP, AfxIn(IDC_TEMPLATE_SORT_GROUP, 0, 0)},
    {IDC_TEMPLATE_DESCENDING, AfxCtl::Radio, "Descending", 0, AfxIn(IDC_TEMPLATE_SORT_GROUP, 1, 0)},
    {IDC_TEMPLATE_HTML_SETUP, AfxCtl::Button, "Html &setup...", AFX_HIDDEN, AfxButtonRow()},
    {IDC_TEMPLATE_PAGE_ESCAPE, AfxCtl::Button, "Page es&c...", 0, AfxButtonRow()},
    {IDC_TEMPLATE_HELP, AfxCtl::Button, "&Help...", 0, AfxButtonRow()},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// IDC_APPLY_STYLE is an empty label beside the fixed caption, so the style name is set at run
// time. The five check boxes choose independent parts, with the letters H, P, D, S and T.
const AfxDlgItem kApplyItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Default report style:", 0, AfxAt(0, 0)},
    {IDC_APPLY_STYLE, AfxCtl::Label, "", SS_LEFT, AfxAt(0, 1)},
    {IDC_APPLY_HEADER, AfxCtl::CheckBox, "&Header settings", 0, AfxAt(1, 0, 2)},
    {IDC_APPLY_LAYOUT, AfxCtl::CheckBox, "&Page layout", 0, AfxAt(2, 0, 2)},
    {IDC_APPLY_DEFAULTS, AfxCtl::CheckBox, "&Default settings", 0, AfxAt(3, 0, 2)},
    {IDC_APPLY_SORT, AfxCtl::CheckBox, "&Sort order", 0, AfxAt(4, 0, 2)},
    {IDC_APPLY_HTML, AfxCtl::CheckBox, "H&TML settings", 0, AfxAt(5, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Seven caption/value pairs sit one per row. The type and author values use SS_NOPREFIX, so an '&'
// in them shows literally; the date and count values lack it, so an '&' there would underline the
// next character. Only IDOK is offered, and Esc still sends IDCANCEL.
const AfxDlgItem kInfoItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Report type:", 0, AfxAt(0, 0)},
    {IDC_INFO_TYPE, AfxCtl::Label, "", SS_LEFT | SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Created by:", 0, AfxAt(1, 0)},
    {IDC_INFO_AUTHOR, AfxCtl::Label, "", SS_LEFT | SS_NOPREFIX, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Created:", 0, AfxAt(2, 0)},
    {IDC_INFO_CREATED, AfxCtl::Label, "", SS_LEFT, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Modified:", 0, AfxAt(3, 0)},
    {IDC_INFO_MODIFIED, AfxCtl::Label, "", SS_LEFT, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Modify count:", 0, AfxAt(4, 0)},
    {IDC_INFO_MODIFY_COUNT, AfxCtl::Label, "", SS_LEFT, AfxAt(4, 1)},
    {IDC_STATIC, AfxCtl::Label, "Last used:", 0, AfxAt(5, 0)},
    {IDC_INFO_LAST_USED, AfxCtl::Label, "", SS_LEFT, AfxAt(5, 1)},
    {IDC_STATIC, AfxCtl::Label, "Usage count:", 0, AfxAt(6, 0)},
    {IDC_INFO_USE_COUNT, AfxCtl::Label, "", SS_LEFT, AfxAt(6, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
};

// Four Page entries make up the editor's shared pages, and six Modal entries are its dialogs; each
// Modal item list ends with its own IDOK. The title "Report template info: " keeps its trailing
// space.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_FILE, AfxDlgKind::Page, "Report", kFileItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_NOTES, AfxDlgKind::Page, "Notes", kNotesItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_DEFAULTS, AfxDlgKind::Modal, "Default report template settings", kDefaultItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_SETTING, AfxDlgKind::Page, "Settings", kSettingItems),
    AFX_DIALOG_ENTRY(IDD_HTML_SETUP, AfxDlgKind::Modal, "HTML page setup", kHtmlItems),
    AFX_DIALOG_ENTRY(IDD_APPLY_REPORT_DEFAULTS, AfxDlgKind::Modal, "Apply default", kApplyItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_ESCAPE, AfxDlgKind::Modal, "New page escape sequence", kEscapeItems),
    AFX_DIALOG_ENTRY(IDD_SORT_CRITERIA, AfxDlgKind::Modal, "Sort criteria", kSortItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_INFO, AfxDlgKind::Modal, "Report template info: ", kInfoItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_PAGE_STATISTICS, AfxDlgKind::Page, "Stat", kStatisticsItems),
};

// Namespace-scope objects in one file are initialized in order of definition, so every item list
// and kDialogs are ready before this object is constructed.
const KiroUiArea g_reportPageArea({.dialogs = kDialogs});

} // namespace kiro_ui_report_pages
