// The rule editors: "Object rule" (455), "Rule ranges" (457), "State rule" (458), "Override data"
// (465) and "Html attributes" (509).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/RuleEditorIds.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_rules {

// Frames that no code addresses.
constexpr UINT kActionGroup = 1050;
constexpr UINT kStateGroup = 1051;
constexpr UINT kUnitGroup = 1052;
constexpr UINT kValueKindGroup = 1053;

constexpr DWORD kNotesStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
constexpr DWORD kListStyle = LVS_SHOWSELALWAYS | LVS_SINGLESEL;

const AfxDlgItem kObjectItems[] = {
    {IDC_RULE_OBJECT_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 3)},
    {IDC_RULE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 3)},
    {IDC_RULE_SELECT_ALL, AfxCtl::Button, "&Select all", 0, AfxButtonColumn(0)},
    {IDC_RULE_DESELECT_ALL, AfxCtl::Button, "&Deselect all", 0, AfxButtonColumn(1)},
    {kActionGroup, AfxCtl::GroupBox, "Action", 0, AfxAt(2, 0, 1, 3)},
    {IDC_RULE_RADIO_1, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(kActionGroup, 0, 0)},
    {IDC_RULE_RADIO_2, AfxCtl::Radio, "Accept", 0, AfxIn(kActionGroup, 1, 0)},
    {IDC_RULE_RADIO_3, AfxCtl::Radio, "Accept && continue", AFX_HIDDEN, AfxIn(kActionGroup, 2, 0)},
    {IDC_RULE_NEGATE, AfxCtl::CheckBox, "No&t in list (negated rule)", WS_GROUP, AfxAt(2, 1, 2)},
    {IDC_RULE_DISABLE, AfxCtl::CheckBox, "Disable &rule", 0, AfxAt(3, 1, 2)},
    {IDC_RULE_OVERRIDE, AfxCtl::Button, "O&verride data...", AFX_HIDDEN, AfxAt(4, 1)},
    {IDC_RULE_HTML, AfxCtl::Button, "&HTML attributes", AFX_HIDDEN, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(5, 0, 3)},
    {IDC_RULE_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(6, 0, 3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kRangeItems[] = {
    {IDC_RULE_RANGE_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 3)},
    {IDC_RULE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 3)},
    {IDC_RULE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_RULE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_RULE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_RULE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {kActionGroup, AfxCtl::GroupBox, "Action", 0, AfxAt(2, 0, 1, 3)},
    {IDC_RULE_RADIO_1, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(kActionGroup, 0, 0)},
    {IDC_RULE_RADIO_2, AfxCtl::Radio, "Accept", 0, AfxIn(kActionGroup, 1, 0)},
    {IDC_RULE_RADIO_3, AfxCtl::Radio, "Accept && continue", AFX_HIDDEN, AfxIn(kActionGroup, 2, 0)},
    {IDC_RULE_NEGATE, AfxCtl::CheckBox, "No&t in list (negated rule)", WS_GROUP, AfxAt(2, 1, 2)},
    {IDC_RULE_DISABLE, AfxCtl::CheckBox, "D&isable rule", 0, AfxAt(3, 1, 2)},
    {IDC_RULE_OVERRIDE, AfxCtl::Button, "O&verride data...", AFX_HIDDEN, AfxAt(4, 1)},
    {IDC_RULE_HTML, AfxCtl::Button, "&HTML attributes", AFX_HIDDEN, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(5, 0, 3)},
    {IDC_RULE_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(6, 0, 3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", WS_DISABLED, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kStateItems[] = {
    {kStateGroup, AfxCtl::GroupBox, "State", 0, AfxAt(0, 0, 2)},
    {IDC_RULE_RADIO_1, AfxCtl::Radio, "", WS_GROUP, AfxIn(kStateGroup, 0, 0)},
    {IDC_RULE_RADIO_2, AfxCtl::Radio, "", 0, AfxIn(kStateGroup, 1, 0)},
    {kActionGroup, AfxCtl::GroupBox, "Action", 0, AfxAt(1, 0, 1, 2)},
    {IDC_RULE_RADIO_3, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(kActionGroup, 0, 0)},
    {IDC_RULE_RADIO_4, AfxCtl::Radio, "Accept", 0, AfxIn(kActionGroup, 1, 0)},
    {IDC_RULE_RADIO_5, AfxCtl::Radio, "Accept && continue", AFX_HIDDEN, AfxIn(kActionGroup, 2, 0)},
    {IDC_RULE_OVERRIDE, AfxCtl::Button, "O&verride data...", AFX_HIDDEN, AfxAt(1, 1)},
    {IDC_RULE_HTML, AfxCtl::Button, "&HTML attributes", AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(3, 0, 2)},
    {IDC_RULE_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(4, 0, 2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kOverrideItems[] = {
    {IDC_OVERRIDE_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 3)},
    {IDC_OVERRIDE_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(0)},
    {IDC_RULE_EDIT, AfxCtl::Button, "&Edit", 0, AfxButtonColumn(1)},
    {IDC_RULE_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
    {IDC_STATIC, AfxCtl::Label, "&Data:", 0, AfxAt(1, 0)},
    {IDC_OVERRIDE_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Value:", 0, AfxAt(2, 0)},
    {IDC_OVERRIDE_VALUE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(2, 1, 2)},
    {IDC_OVERRIDE_TIME, AfxCtl::Edit, "", ES_RIGHT | AFX_HIDDEN, AfxAt(2, 1, 2)},
    {kValueKindGroup, AfxCtl::GroupBox, "Value", 0, AfxAt(3, 0, 2)},
    {IDC_OVERRIDE_PERCENTAGE, AfxCtl::Radio, "Percentage (%)", WS_GROUP, AfxIn(kValueKindGroup, 0, 0)},
    {IDC_OVERRIDE_ABSOLUTE, AfxCtl::Radio, "Absolute", 0, AfxIn(kValueKindGroup, 1, 0)},
    {IDC_OVERRIDE_ADD_TO, AfxCtl::Radio, "Add to value", 0, AfxIn(kValueKindGroup, 2, 0)},
    {IDC_OVERRIDE_SUBTRACT, AfxCtl::Radio, "Subtract from value", 0, AfxIn(kValueKindGroup, 3, 0)},
    {kUnitGroup, AfxCtl::GroupBox, "Unit", 0, AfxAt(3, 2)},
    {IDC_OVERRIDE_METRIC, AfxCtl::Radio, "Metric", WS_GROUP, AfxIn(kUnitGroup, 0, 0)},
    {IDC_OVERRIDE_NON_METRIC, AfxCtl::Radio, "Non-metric", 0, AfxIn(kUnitGroup, 1, 0)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kHtmlItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Color:", 0, AfxAt(0, 0)},
    {IDC_HTML_COLOR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, AfxAt(0, 1)},
    {IDC_HTML_DEFAULT_COLOR, AfxCtl::CheckBox, "Use &default color", 0, AfxAt(1, 1)},
    {IDC_HTML_FOREGROUND, AfxCtl::CheckBox, "&Foreground color", 0, AfxAt(2, 1)},
    {IDC_HTML_BOLD, AfxCtl::CheckBox, "&Bold", 0, AfxAt(3, 1)},
    {IDC_HTML_ITALIC, AfxCtl::CheckBox, "&Italic", 0, AfxAt(4, 1)},
    {IDC_HTML_UNDERLINE, AfxCtl::CheckBox, "&Underline", 0, AfxAt(5, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_RULE_OBJECT, AfxDlgKind::Modal, "Object rule", kObjectItems),
    AFX_DIALOG_ENTRY(IDD_RULE_RANGE, AfxDlgKind::Modal, "Rule ranges", kRangeItems),
    AFX_DIALOG_ENTRY(IDD_RULE_STATE, AfxDlgKind::Modal, "State rule", kStateItems),
    AFX_DIALOG_ENTRY(IDD_RULE_OVERRIDE_DATA, AfxDlgKind::Modal, "Override data", kOverrideItems),
    AFX_DIALOG_ENTRY(IDD_HTML_ATTRIBUTES, AfxDlgKind::Modal, "Html attributes", kHtmlItems),
};

const KiroUiArea g_rulesArea({.dialogs = kDialogs});

} // namespace kiro_ui_rules
