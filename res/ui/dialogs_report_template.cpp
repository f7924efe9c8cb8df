// The template editor's column, field and sub-report dialogs: "Columns" (307), "Column format"
// (308), "Data fields" (320), "Field format" (321), the sub-report sheet's "General" (322) and
// "Sub-reports" (330), and the columns' alignment menu (367).
#include "gui/afxwin.h"
#include "report/edit/ReportTemplateIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"
#include "ui/DlgEditName.h"

namespace kiro_ui_report_template {

// kSpin adds UDS_AUTOBUDDY, which in Win32 pairs an up-down control with the control created just
// before it, and UDS_SETBUDDYINT, which writes the spin position into that control as text. Each
// spin entry below therefore comes directly after the edit it serves and is given that edit's
// AfxAt cell. Moving a spin entry elsewhere in its table would attach it to the wrong control.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// ES_NUMBER makes an edit reject typed characters that are not digits, so the width, border and
// indent boxes take only unsigned whole numbers from the keyboard. Text pasted into them is not
// filtered by this style.
constexpr DWORD kNumber = ES_AUTOHSCROLL | ES_NUMBER;
// CBS_OWNERDRAWFIXED makes Windows ask the owner to paint every item at one fixed height, so the
// colour combos show no colours unless owner-draw handling exists for them. CBS_DROPDOWNLIST keeps
// the user from typing a value of their own.
constexpr DWORD kColorCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;

// LBS_NOTIFY makes the available list box send selection and double-click notifications to the
// page. LVS_SINGLESEL leaves at most one included entry selected for Move up, Move down and
// Format. The width and count labels start empty with SS_NOPREFIX, so any ampersand later placed
// in them shows literally rather than as a mnemonic. The three border controls start hidden.
const AfxDlgItem kColumnItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Available data fields:", 0, AfxAt(0, 0)},
    {IDC_COLUMNS_WIDTH, AfxCtl::Label, "", SS_RIGHT | SS_NOPREFIX, AfxAt(0, 3, 2)},
    {IDC_TEMPLATE_AVAILABLE, AfxCtl::ListBox, "", LBS_NOTIFY | WS_VSCROLL, AfxAt(1, 0, 1, 6)},
    {IDC_TEMPLATE_ADD, AfxCtl::Button, "&>", 0, AfxAt(2, 1)},
    {IDC_TEMPLATE_REMOVE, AfxCtl::Button, "&<", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Included data fields:", 0, AfxAt(0, 2)},
    {IDC_TEMPLATE_INCLUDED, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 2, 3, 6)},
    {IDC_COLUMNS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(7, 2, 3)},
    {IDC_TEMPLATE_UP, AfxCtl::Button, "Move &up", 0, AfxAt(8, 2)},
    {IDC_TEMPLATE_DOWN, AfxCtl::Button, "Move &down", 0, AfxAt(8, 3)},
    {IDC_TEMPLATE_FORMAT, AfxCtl::Button, "&Format...", 0, AfxAt(8, 4)},
    {IDC_COLUMNS_BORDER_LABEL, AfxCtl::Label, "&Border size:", AFX_HIDDEN, AfxAt(9, 0)},
    {IDC_COLUMNS_BORDER, AfxCtl::Edit, "", kNumber | AFX_HIDDEN, AfxAt(9, 1)},
    {IDC_COLUMNS_BORDER_SPIN, AfxCtl::Spin, "", kSpin | AFX_HIDDEN, AfxAt(9, 1)},
    {IDC_COLUMNS_UNITS, AfxCtl::CheckBox, "&Print measuring units", 0, AfxAt(9, 2, 3)},
    kHelpButtonItem,
};

// Only the OK and Cancel entries use AfxButtonRow(), and OK is the DefButton, so Enter in any of
// the single-line edits ends the dialog as OK. The align combo is a plain drop-down list with no
// items given here. The colour combo uses the owner-drawn style shared with the field format
// dialog.
const AfxDlgItem kColumnFormatItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Header &text:", 0, AfxAt(0, 0)},
    {IDC_COLUMN_HEADING, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "Column &width:", 0, AfxAt(1, 0)},
    {IDC_COLUMN_WIDTH, AfxCtl::Edit, "", kNumber, AfxAt(1, 1)},
    {IDC_COLUMN_WIDTH_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(1, 1)},
    {IDC_COLUMN_WIDTH_UNIT, AfxCtl::Label, "chars.", 0, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Align:", 0, AfxAt(2, 0)},
    {IDC_COLUMN_ALIGN, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1)},
    {IDC_COLUMN_COLOR_LABEL, AfxCtl::Label, "&Color:", 0, AfxAt(3, 0)},
    {IDC_COLUMN_COLOR, AfxCtl::Combo, "", kColorCombo, AfxAt(3, 1)},
    {IDC_COLUMN_BOLD, AfxCtl::CheckBox, "&Bold", 0, AfxAt(4, 1)},
    {IDC_COLUMN_ITALIC, AfxCtl::CheckBox, "&Italic", 0, AfxAt(4, 2)},
    {IDC_COLUMN_UNDERLINE, AfxCtl::CheckBox, "&Underline", 0, AfxAt(4, 3)},
    {IDC_COLUMN_HTML_RULES, AfxCtl::CheckBox, "Apply HTML format rules", 0, AfxAt(5, 1, 3)},
    {IDC_COLUMN_ADJUST, AfxCtl::CheckBox, "Adjust &min width\nto header length", 0, AfxAt(6, 1, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// This page reuses the Columns page's IDC_TEMPLATE_ ids for both lists and for the add, remove,
// move and format buttons, so code keyed on those ids finds the same kinds of controls on either
// page. The included list and count label take 4 as their third AfxAt argument where the Columns
// page takes 3, in step with the extra Auto format button in the last row. The goal filter combo
// starts hidden.
const AfxDlgItem kFieldItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Available data fields:", 0, AfxAt(0, 0)},
    {IDC_FIELDS_GOAL_FILTER, AfxCtl::Combo, "", CBS_DROPDOWNLIST | AFX_HIDDEN, AfxAt(0, 2, 3)},
    {IDC_TEMPLATE_AVAILABLE, AfxCtl::ListBox, "", LBS_NOTIFY | WS_VSCROLL, AfxAt(1, 0, 1, 6)},
    {IDC_TEMPLATE_ADD, AfxCtl::Button, "&>", 0, AfxAt(2, 1)},
    {IDC_TEMPLATE_REMOVE, AfxCtl::Button, "&<", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Included data fields:", 0, AfxAt(0, 2)},
    {IDC_TEMPLATE_INCLUDED, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 2, 4, 6)},
    {IDC_FIELDS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(7, 2, 4)},
    {IDC_TEMPLATE_UP, AfxCtl::Button, "Move &up", 0, AfxAt(8, 2)},
    {IDC_TEMPLATE_DOWN, AfxCtl::Button, "Move &down", 0, AfxAt(8, 3)},
    {IDC_TEMPLATE_FORMAT, AfxCtl::Button, "&Format...", 0, AfxAt(8, 4)},
    {IDC_FIELDS_AUTO_FORMAT, AfxCtl::Button, "A&uto format", 0, AfxAt(8, 5)},
    kHelpButtonItem,
};

// Each Use required width check box shares a row with the width edit it sits beside, the leading
// text width on one row and the data field width on the next. The labels that have their own ids
// (leading text, its width, and the field colour) can be reached by id, unlike the IDC_STATIC
// labels.
const AfxDlgItem kFieldFormatItems[] = {
    {IDC_FIELD_TEXT_LABEL, AfxCtl::Label, "Leading &text:", 0, AfxAt(0, 0)},
    {IDC_FIELD_TEXT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_FIELD_NO_TEXT, AfxCtl::CheckBox, "Don't print leading text", 0, AfxAt(1, 1, 3)},
    {IDC_FIELD_TEXT_WIDTH_LABEL, AfxCtl::Label, "Leading text &width:", 0, AfxAt(2, 0)},
    {IDC_FIELD_TEXT_WIDTH, AfxCtl::Edit, "", kNumber, AfxAt(2, 1)},
    {IDC_FIELD_TEXT_WIDTH_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(2, 1)},
    {IDC_FIELD_TEXT_SUFFICIENT, AfxCtl::CheckBox, "Use required width", 0, AfxAt(2, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Data &field width:", 0, AfxAt(3, 0)},
    {IDC_FIELD_VALUE_WIDTH, AfxCtl::Edit, "", kNumber, AfxAt(3, 1)},
    {IDC_FIELD_VALUE_WIDTH_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(3, 1)},
    {IDC_FIELD_VALUE_SUFFICIENT, AfxCtl::CheckBox, "Use required width", 0, AfxAt(3, 2, 2)},
    {IDC_FIELD_LINE_FEED, AfxCtl::CheckBox, "&End field with line feed", 0, AfxAt(4, 1, 3)},
    {IDC_FIELD_COLON, AfxCtl::CheckBox, "&Add colon between text and data", 0, AfxAt(5, 1, 3)},
    {IDC_FIELD_UNIT, AfxCtl::CheckBox, "&Show measuring unit", 0, AfxAt(6, 1, 3)},
    {IDC_FIELD_BOLD, AfxCtl::CheckBox, "&Bold", 0, AfxAt(7, 1)},
    {IDC_FIELD_ITALIC, AfxCtl::CheckBox, "&Italic", 0, AfxAt(7, 2)},
    {IDC_FIELD_UNDERLINE, AfxCtl::CheckBox, "&Underline", 0, AfxAt(7, 3)},
    {IDC_FIELD_COLOR_LABEL, AfxCtl::Label, "Field &color:", 0, AfxAt(8, 0)},
    {IDC_FIELD_COLOR, AfxCtl::Combo, "", kColorCombo, AfxAt(8, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The description edit has ES_WANTRETURN, so Enter inserts a line break there instead of closing
// anything, and WS_VSCROLL lets longer notes scroll. As a Page it has no OK or Cancel entries,
// only the shared help button. The two coloring-rules buttons share one row, with the opt-out
// check box beneath them.
const AfxDlgItem kSubreportItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_SUBREPORT_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Leading text:", 0, AfxAt(1, 0)},
    {IDC_SUBREPORT_TEXT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(1, 1, 3)},
    {IDC_SUBREPORT_ALIGN_LABEL, AfxCtl::Label, "&Align:", 0, AfxAt(2, 0)},
    {IDC_SUBREPORT_ALIGN, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1)},
    {IDC_SUBREPORT_BLANK_BEFORE, AfxCtl::CheckBox, "&Blank line before subreport", 0, AfxAt(3, 1, 3)},
    {IDC_SUBREPORT_BLANK_AFTER, AfxCtl::CheckBox, "Blan&k line after subreport", 0, AfxAt(4, 1, 3)},
    {IDC_SUBREPORT_HEADER_GAP, AfxCtl::CheckBox, "Blank line between header and &report", 0, AfxAt(5, 1, 3)},
    {IDC_SUBREPORT_HEADER_STYLE, AfxCtl::CheckBox, "Apply header &style", 0, AfxAt(6, 1, 3)},
    {IDC_SUBREPORT_ADJUST, AfxCtl::CheckBox, "Adj&ust width to parent report", 0, AfxAt(7, 1, 3)},
    {IDC_SUBREPORT_INDENT_LABEL, AfxCtl::Label, "&Indent:", 0, AfxAt(8, 0)},
    {IDC_SUBREPORT_INDENT, AfxCtl::Edit, "", kNumber, AfxAt(8, 1)},
    {IDC_SUBREPORT_INDENT_SPIN, AfxCtl::Spin, "", kSpin, AfxAt(8, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(9, 0)},
    {IDC_SUBREPORT_NOTES, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
     AfxAt(9, 1, 3, 3)},
    {IDC_SUBREPORT_RULES, AfxCtl::Button, "Background &coloring rules...", 0, AfxAt(12, 1)},
    {IDC_SUBREPORT_DELETE_RULES, AfxCtl::Button, "D&elete background coloring rules", 0, AfxAt(12, 2, 2)},
    {IDC_SUBREPORT_NO_RULES, AfxCtl::CheckBox, "D&on't use background coloring rules", 0, AfxAt(13, 1, 3)},
    kHelpButtonItem,
};

// Create, Edit, Copy and Delete use the shared IDC_MANAGE_ ids and take button column positions 0
// to 3, with the IDC_MANAGE_COUNT label above the list. Show all and View usage take positions 4
// and 5 but start hidden.
const AfxDlgItem kSelectSubreportItems[] = {
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_SELECT_SUBREPORT_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(3)},
    {IDC_SELECT_SUBREPORT_SHOW_ALL, AfxCtl::CheckBox, "Show all", AFX_HIDDEN, AfxButtonColumn(4)},
    {IDC_SELECT_SUBREPORT_USAGE, AfxCtl::Button, "View usage...", AFX_HIDDEN, AfxButtonColumn(5)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Close carries IDCANCEL and is the default button, so Enter and Esc both close the dialog through
// the same id. TVS_LINESATROOT together with TVS_HASBUTTONS gives top-level entries expand buttons
// and connecting lines as well. The doubled ampersand shows as one ampersand in "Import & Export".
// Help has its own IDC_TEMPLATES_HELP id instead of kHelpButtonItem.
const AfxDlgItem kTemplatesItems[] = {
    {IDC_TEMPLATES_TREE, AfxCtl::TreeView, "", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
     AfxAt(0, 0, 2, 10)},
    {IDC_TEMPLATES_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(10, 0)},
    {IDC_TEMPLATES_INFO, AfxCtl::Button, "info", 0, AfxAt(10, 1)},
    {IDC_TEMPLATES_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_TEMPLATES_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_TEMPLATES_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_TEMPLATES_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_TEMPLATES_CREATE_REPORT, AfxCtl::Button, "Crea&te report...", 0, AfxButtonColumn(4)},
    {IDC_TEMPLATES_DEFAULTS, AfxCtl::Button, "De&faults...", 0, AfxButtonColumn(5)},
    {IDC_TEMPLATES_APPLY_DEFAULTS, AfxCtl::Button, "&Apply defaults...", 0, AfxButtonColumn(6)},
    {IDC_TEMPLATES_IMPORT_EXPORT, AfxCtl::Button, "&Import && Export...", 0, AfxButtonColumn(7)},
    {IDC_TEMPLATES_HELP, AfxCtl::Button, "Help...", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The Name label has its own id, so it can be addressed, while the description label is
// IDC_STATIC. The description edit uses the same multi-line style as the sub-report notes, so
// Enter there adds a line break instead of pressing OK.
const AfxDlgItem kEditNameItems[] = {
    {IDC_EDIT_NAME_LABEL, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_EDIT_NAME_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(1, 0)},
    {IDC_EDIT_NAME_DESCRIPTION, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
     AfxAt(1, 1, 1, 4)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Each entry binds an IDD_ id to its kind, title and item table. Page entries here are the sheet
// pages (Columns, Data fields, General), and all others are modal dialogs. Only the two list pages
// pass the extra width argument.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EDIT_NAME, AfxDlgKind::Modal, "?", kEditNameItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_TEMPLATES, AfxDlgKind::Modal, "Report templates", kTemplatesItems),
    // As wide as the lists need for their field names and columns: the template sheet takes its
    // size before these pages are filled.
    AFX_DIALOG_ENTRY(IDD_REPORT_COLUMNS, AfxDlgKind::Page, "Columns", kColumnItems, 444),
    AFX_DIALOG_ENTRY(IDD_REPORT_COLUMN_FORMAT, AfxDlgKind::Modal, "Column format", kColumnFormatItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_FIELDS, AfxDlgKind::Page, "Data fields", kFieldItems, 460),
    AFX_DIALOG_ENTRY(IDD_REPORT_FIELD_FORMAT, AfxDlgKind::Modal, "Field format", kFieldFormatItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_SUBREPORT, AfxDlgKind::Page, "General", kSubreportItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_SUBREPORT, AfxDlgKind::Modal, "Sub-reports", kSelectSubreportItems),
};

// The first field nests the entries: the level-0 popup holds the three level-1 commands. Opening
// this menu therefore gives one Alignment popup whose items send the ID_COLUMN_ALIGN_ commands.
const AfxMenuItem kAlignmentMenu[] = {
    {0, 0, "Alignment", MF_POPUP},
    {1, ID_COLUMN_ALIGN_LEFT, "&Left", 0},
    {1, ID_COLUMN_ALIGN_CENTER, "&Center", 0},
    {1, ID_COLUMN_ALIGN_RIGHT, "&Right", 0},
};

// The item count comes from std::size, so adding an alignment entry needs no change here.
const AfxMenuResource kMenus[] = {
    {IDR_COLUMN_ALIGNMENT, kAlignmentMenu, (int)std::size(kAlignmentMenu)},
};

// The designated initializer gathers this file's menu and dialog tables into one object. It is a
// namespace-scope const whose constructor runs during this translation unit's static
// initialization. Other files' static initializers must not depend on it already being
// constructed, because the order between translation units is unspecified.
const KiroUiArea g_reportTemplateArea({.menus = kMenus, .dialogs = kDialogs});

} // namespace kiro_ui_report_template
