// The view-style manager "View styles" (510) and its editors "Entry summary view style" (511) and
// "view style" (514).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroManageDialog.h"
#include "views/ViewStyleIds.h"

namespace kiro_ui_view_styles {

// The count label and the "Show all styles" check box share row 2 under the list. The check box is
// marked AFX_HIDDEN, unlike every other item here. The list spans both columns, and LVS_SINGLESEL
// allows one selected style.
const AfxDlgItem kManagerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Defined &styles:", 0, AfxAt(0, 0)},
    {IDC_VIEW_STYLES_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 2)},
    {IDC_MANAGE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_VIEW_STYLES_ALL, AfxCtl::CheckBox, "Show &all styles", AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_MANAGE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_MANAGE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_MANAGE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_MANAGE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The range list starts at row 4 and spans four rows, beside its Add, Edit and Delete buttons in
// column 2, one per row. The Graph group holds three radios, with WS_GROUP on Lines opening the
// group. WS_GROUP on "Ignore zero values", the next entry after 3D bars, closes it, so the two
// check boxes are not part of the radio group.
const AfxDlgItem kSummaryItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_STYLE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Select &group:", 0, AfxAt(1, 0)},
    {IDC_STYLE_GROUP, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&View:", 0, AfxAt(2, 0)},
    {IDC_STYLE_QUANTITY, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(2, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Ranges:", 0, AfxAt(3, 0)},
    {IDC_STYLE_RANGES, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(4, 0, 2, 4)},
    {IDC_STYLE_RANGE_ADD, AfxCtl::Button, "&Add", 0, AfxAt(4, 2)},
    {IDC_STYLE_RANGE_EDIT, AfxCtl::Button, "&Edit", 0, AfxAt(5, 2)},
    {IDC_STYLE_RANGE_DELETE, AfxCtl::Button, "&Delete", 0, AfxAt(6, 2)},
    {IDC_STYLE_GALLERY_FRAME, AfxCtl::GroupBox, "Graph", 0, AfxAt(8, 0)},
    {IDC_STYLE_LINES, AfxCtl::Radio, "&Lines", WS_GROUP, AfxIn(IDC_STYLE_GALLERY_FRAME, 0, 0)},
    {IDC_STYLE_BARS, AfxCtl::Radio, "&Bars", 0, AfxIn(IDC_STYLE_GALLERY_FRAME, 1, 0)},
    {IDC_STYLE_3D_BARS, AfxCtl::Radio, "&3D bars", 0, AfxIn(IDC_STYLE_GALLERY_FRAME, 2, 0)},
    {IDC_STYLE_IGNORE_ZERO, AfxCtl::CheckBox, "Ignore &zero values", WS_GROUP, AfxAt(8, 1)},
    {IDC_STYLE_SHOW_MEAN, AfxCtl::CheckBox, "Show &mean", 0, AfxAt(9, 1)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// This editor reuses the summary editor's ids for the name, group, Graph frame and its three
// radios, so code that handles those controls by id works in both. There are two radio groups. The
// seven View radios start at Distance. WS_GROUP on Lines ends the View group and starts the Graph
// group, and WS_GROUP on "Show yearly" ends the Graph group.
const AfxDlgItem kGalleryItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_STYLE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Select &group:", 0, AfxAt(1, 0)},
    {IDC_STYLE_GROUP, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_STYLE_VALUE_FRAME, AfxCtl::GroupBox, "View", 0, AfxAt(2, 0, 1, 2)},
    {IDC_STYLE_DISTANCE, AfxCtl::Radio, "&Distance", WS_GROUP, AfxIn(IDC_STYLE_VALUE_FRAME, 0, 0)},
    {IDC_STYLE_ODO, AfxCtl::Radio, "&ODO distance", 0, AfxIn(IDC_STYLE_VALUE_FRAME, 1, 0)},
    {IDC_STYLE_EXERCISE_TIME, AfxCtl::Radio, "&Exercise time", 0, AfxIn(IDC_STYLE_VALUE_FRAME, 2, 0)},
    {IDC_STYLE_TOTAL_TIME, AfxCtl::Radio, "&Total time", 0, AfxIn(IDC_STYLE_VALUE_FRAME, 3, 0)},
    {IDC_STYLE_ALTITUDE, AfxCtl::Radio, "Gained &altitude", 0, AfxIn(IDC_STYLE_VALUE_FRAME, 4, 0)},
    {IDC_STYLE_CALORIES, AfxCtl::Radio, "Burned &calories", 0, AfxIn(IDC_STYLE_VALUE_FRAME, 5, 0)},
    {IDC_STYLE_TRAININGS, AfxCtl::Radio, "No. of t&rainings", 0, AfxIn(IDC_STYLE_VALUE_FRAME, 6, 0)},
    {IDC_STYLE_GALLERY_FRAME, AfxCtl::GroupBox, "Graph", 0, AfxAt(2, 1)},
    {IDC_STYLE_LINES, AfxCtl::Radio, "&Lines", WS_GROUP, AfxIn(IDC_STYLE_GALLERY_FRAME, 0, 0)},
    {IDC_STYLE_BARS, AfxCtl::Radio, "&Bars", 0, AfxIn(IDC_STYLE_GALLERY_FRAME, 1, 0)},
    {IDC_STYLE_3D_BARS, AfxCtl::Radio, "&3D bars", 0, AfxIn(IDC_STYLE_GALLERY_FRAME, 2, 0)},
    {IDC_STYLE_SHOW_YEARLY, AfxCtl::CheckBox, "Sh&ow yearly", WS_GROUP, AfxAt(3, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// All three dialogs are modal and leave out AFX_DIALOG_ENTRY's trailing numbers.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_VIEW_STYLES, AfxDlgKind::Modal, "View styles", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_SUMMARY_STYLE, AfxDlgKind::Modal, "Entry summary view style", kSummaryItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_GALLERY_STYLE, AfxDlgKind::Modal, "view style", kGalleryItems),
};

// Holds the three dialogs; no menus are given.
const KiroUiArea g_viewStyleArea({.dialogs = kDialogs});

} // namespace kiro_ui_view_styles
