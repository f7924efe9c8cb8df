// The user-defined sports and values: "User-defined sports" (340) with the sport editor
// "User-defined sport" (339), "User-defined variables" (526) with the value editor
// "user-defined information" (527), and the two-value dialog (102) of the value conversion.
#include "gui/afxcmn.h"
#include "gui/afxwin.h"
#include "manage/objects/UserDefinedIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"

namespace kiro_ui_user_defined {

// Every spin in this file uses this style. UDS_AUTOBUDDY takes the window just before the spin in
// z-order as its buddy. UDS_SETBUDDYINT writes the position into that buddy as integer text.
// UDS_ARROWKEYS lets the Up and Down keys step the value. UDS_ALIGNRIGHT places the spin on the
// buddy's right edge. For this reason, each spin entry below directly follows its edit box and
// shares its cell.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// The sports manager uses the shared IDC_MANAGE_ ids. Its count label sits on the caption's row,
// with the list spanning both columns beneath. LVS_NOSORTHEADER keeps the column headers from
// acting as buttons.
const AfxDlgItem kSportsItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Defined sports:", 0, AfxAt(0, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_USER_SPORTS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(1, 0, 2)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The icon list is owner-drawn with one fixed item height, so its items appear only as the owning
// code paints them. LBS_NOTIFY makes both list boxes report selection changes to the dialog. The
// eleven option check boxes fill columns 2 and 3 beside the icon list, two per row. Only the
// heart-rate box takes a third AfxAt argument, on a row of its own. The description edit lacks
// ES_WANTRETURN, so Enter there triggers the OK default button instead of breaking the line.
const AfxDlgItem kSportItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_USER_SPORT_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Icon:", 0, AfxAt(1, 0)},
    {IDC_USER_SPORT_ICONS, AfxCtl::ListBox, "", LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_VSCROLL, AfxAt(1, 1, 1, 6)},
    {IDC_USER_SPORT_DISTANCE, AfxCtl::CheckBox, "Use &distance field", 0, AfxAt(1, 2)},
    {IDC_USER_SPORT_ALTITUDE, AfxCtl::CheckBox, "Use gained &altitude field", 0, AfxAt(1, 3)},
    {IDC_USER_SPORT_OBJECT, AfxCtl::CheckBox, "Use &user-defined object", 0, AfxAt(2, 2)},
    {IDC_USER_SPORT_TRAINING, AfxCtl::CheckBox, "Use tra&ining type", 0, AfxAt(2, 3)},
    {IDC_USER_SPORT_TRAIL, AfxCtl::CheckBox, "Use &trail", 0, AfxAt(3, 2)},
    {IDC_USER_SPORT_ROAD, AfxCtl::CheckBox, "Use road c&ondition type", 0, AfxAt(3, 3)},
    {IDC_USER_SPORT_RATING, AfxCtl::CheckBox, "Use &rating", 0, AfxAt(4, 2)},
    {IDC_USER_SPORT_WEATHER, AfxCtl::CheckBox, "Use &weather type", 0, AfxAt(4, 3)},
    {IDC_USER_SPORT_RESULTS, AfxCtl::CheckBox, "May have r&esult data", 0, AfxAt(5, 2)},
    {IDC_USER_SPORT_CHECKPOINTS, AfxCtl::CheckBox, "May have chec&kpoints", 0, AfxAt(5, 3)},
    {IDC_USER_SPORT_HRM, AfxCtl::CheckBox, "May have &heart rate monitor data", 0, AfxAt(6, 2, 2)},
    {IDC_USER_SPORT_TYPES_LABEL, AfxCtl::Label, "Object types:", 0, AfxAt(7, 0)},
    {IDC_USER_SPORT_TYPES, AfxCtl::ListBox, "", LBS_NOTIFY | WS_VSCROLL, AfxAt(7, 1, 2)},
    {IDC_USER_SPORT_NEW_TYPE, AfxCtl::Button, "Create new object-type...", 0, AfxAt(7, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(8, 0)},
    {IDC_USER_SPORT_DESCRIPTION, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, AfxAt(8, 1, 3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The values manager has the same create, copy, edit and delete ids as the sports manager. It adds
// a where-used button in column 4 and a check box, spanning both columns under the list, whose
// label asks to hide disabled entries.
const AfxDlgItem kValuesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Defined information:", 0, AfxAt(0, 0)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_USER_VALUES_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_USER_VALUES_HIDE_DISABLED, AfxCtl::CheckBox, "Don't &show disabled user-defined information", 0,
     AfxAt(2, 0, 2)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_USER_VALUES_WHERE_USED, AfxCtl::Button, "&Where used...", 0, AfxButtonColumn(4)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Settings run down columns 0 and 1, while the sports check list starts at row 1 in column 2 and
// runs down beside them. The limit, warning, default, unit and decimals captions have their own
// _LABEL ids instead of IDC_STATIC, so code can address each caption together with its field. The
// decimals spin shares cell (11,1) with its edit and follows it, which gives UDS_AUTOBUDDY the
// right buddy.
const AfxDlgItem kValueItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_USER_VALUE_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Type:", 0, AfxAt(1, 0)},
    {IDC_USER_VALUE_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Sports:", 0, AfxAt(0, 2)},
    {IDC_USER_VALUE_SPORTS, AfxCtl::CheckListBox, "", WS_VSCROLL, AfxAt(1, 2, 2, 6)},
    {IDC_USER_VALUE_REQUIRED, AfxCtl::CheckBox, "Value required", 0, AfxAt(2, 0, 2)},
    {IDC_USER_VALUE_LIMITS, AfxCtl::CheckBox, "Check against upper and lower limit", 0, AfxAt(3, 0, 2)},
    {IDC_USER_VALUE_USE_UNIT, AfxCtl::CheckBox, "Use unit", 0, AfxAt(4, 0, 2)},
    {IDC_USER_VALUE_USE_DEFAULT, AfxCtl::CheckBox, "Use default value", 0, AfxAt(5, 0, 2)},
    {IDC_USER_VALUE_DISABLED, AfxCtl::CheckBox, "Disabled", 0, AfxAt(6, 0, 2)},
    {IDC_USER_VALUE_WARNINGS, AfxCtl::CheckBox, "Use warning limits", 0, AfxAt(7, 0, 2)},
    {IDC_USER_VALUE_MAX_LABEL, AfxCtl::Label, "&Maximum value:", 0, AfxAt(8, 0)},
    {IDC_USER_VALUE_MAX, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(8, 1)},
    {IDC_USER_VALUE_WARN_UPPER_LABEL, AfxCtl::Label, "Upper limit:", 0, AfxAt(8, 2)},
    {IDC_USER_VALUE_WARN_UPPER, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(8, 3)},
    {IDC_USER_VALUE_MIN_LABEL, AfxCtl::Label, "M&inimum value:", 0, AfxAt(9, 0)},
    {IDC_USER_VALUE_MIN, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(9, 1)},
    {IDC_USER_VALUE_WARN_LOWER_LABEL, AfxCtl::Label, "Lower limit:", 0, AfxAt(9, 2)},
    {IDC_USER_VALUE_WARN_LOWER, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(9, 3)},
    {IDC_USER_VALUE_DEFAULT_LABEL, AfxCtl::Label, "Default &value:", 0, AfxAt(10, 0)},
    {IDC_USER_VALUE_DEFAULT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(10, 1)},
    {IDC_USER_VALUE_UNIT_LABEL, AfxCtl::Label, "&Unit:", 0, AfxAt(10, 2)},
    {IDC_USER_VALUE_UNIT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(10, 3)},
    {IDC_USER_VALUE_DECIMALS_LABEL, AfxCtl::Label, "D&ecimals:", 0, AfxAt(11, 0)},
    {IDC_USER_VALUE_DECIMALS, AfxCtl::Edit, "", 0, AfxAt(11, 1)},
    {IDC_USER_VALUE_DECIMALS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(11, 1)},
    {IDC_USER_VALUE_CONVERT, AfxCtl::Button, "Convert...", 0, AfxAt(11, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(12, 0)},
    {IDC_USER_VALUE_DESCRIPTION, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, AfxAt(12, 1, 3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The group box caption is empty in the table. The two range labels and the info label are marked
// AFX_HIDDEN, unlike the value fields. Each spin follows its edit in the same cell, so
// UDS_AUTOBUDDY pairs the upper spin with the Max edit and the lower spin with the Min edit.
const AfxDlgItem kTwoValuesItems[] = {
    {IDC_TWO_VALUES_GROUP, AfxCtl::GroupBox, "", 0, AfxAt(0, 0)},
    {IDC_TWO_VALUES_UPPER_LABEL, AfxCtl::Label, "M&ax:", 0, AfxIn(IDC_TWO_VALUES_GROUP, 0, 0)},
    {IDC_TWO_VALUES_UPPER, AfxCtl::Edit, "", 0, AfxIn(IDC_TWO_VALUES_GROUP, 0, 1)},
    {IDC_TWO_VALUES_UPPER_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(IDC_TWO_VALUES_GROUP, 0, 1)},
    {IDC_TWO_VALUES_UPPER_RANGE, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxIn(IDC_TWO_VALUES_GROUP, 0, 2)},
    {IDC_TWO_VALUES_LOWER_LABEL, AfxCtl::Label, "M&in:", 0, AfxIn(IDC_TWO_VALUES_GROUP, 1, 0)},
    {IDC_TWO_VALUES_LOWER, AfxCtl::Edit, "", 0, AfxIn(IDC_TWO_VALUES_GROUP, 1, 1)},
    {IDC_TWO_VALUES_LOWER_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(IDC_TWO_VALUES_GROUP, 1, 1)},
    {IDC_TWO_VALUES_LOWER_RANGE, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxIn(IDC_TWO_VALUES_GROUP, 1, 2)},
    {IDC_TWO_VALUES_INFO, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only the two managers pass trailing numbers to AFX_DIALOG_ENTRY. The two editors and the
// two-value dialog, titled "Values", leave them out.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_USER_SPORTS, AfxDlgKind::Modal, "User-defined sports", kSportsItems, 300, 140),
    AFX_DIALOG_ENTRY(IDD_USER_SPORT, AfxDlgKind::Modal, "User-defined sport", kSportItems),
    AFX_DIALOG_ENTRY(IDD_USER_VALUES, AfxDlgKind::Modal, "User-defined variables", kValuesItems, 360, 160),
    AFX_DIALOG_ENTRY(IDD_USER_VALUE, AfxDlgKind::Modal, "user-defined information", kValueItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_TWO_VALUES, AfxDlgKind::Modal, "Values", kTwoValuesItems),
};

// Only dialogs are registered here. The menus member keeps its default.
const KiroUiArea g_userDefinedArea({.dialogs = kDialogs});

} // namespace kiro_ui_user_defined
