// "Trail sections" (473), the section editor (474) and the editor's import pop-up (499).
#include "gui/afxwin.h"
#include "manage/objects/TrailSectionIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_trail_sections {

// The units frame (no control has this id).
constexpr UINT kUnitsGroup = 1300;

// The count label is in row 0 and the list in row 1. Create, Edit, Delete and View section go down
// the button column, and Close sits alone in the bottom button row. Unlike the wheel, view-option
// and user-defined managers, this manager uses its own IDC_SECTIONS_ ids rather than the shared
// IDC_MANAGE_ set. It has no help button.
const AfxDlgItem kManagerItems[] = {
    {IDC_SECTIONS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_SECTIONS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDC_SECTIONS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_SECTIONS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_SECTIONS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(2)},
    {IDC_SECTIONS_VIEW, AfxCtl::Button, "&View section...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Items placed with AfxIn are laid out inside the group box whose id they name. The point list,
// point count, distance and altitude rows, and the three point buttons belong to
// IDC_SECTION_POINTS_GROUP. The two unit combos and their captions belong to kUnitsGroup. Each
// group box entry comes before its children. The point list has no LVS_SINGLESEL, so several rows
// can be selected at once, as "Delete points" expects. The unit labels start empty, and
// SS_NOPREFIX shows any & in their later text literally. ES_RIGHT right-aligns the typed numbers.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_SECTION_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Start location:", 0, AfxAt(1, 0)},
    {IDC_SECTION_START, AfxCtl::Edit, "", 0, AfxAt(1, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "E&nd location:", 0, AfxAt(2, 0)},
    {IDC_SECTION_END, AfxCtl::Edit, "", 0, AfxAt(2, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Filename:", 0, AfxAt(3, 0)},
    {IDC_SECTION_FILE, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(3, 1, 2)},
    {IDC_SECTION_BROWSE, AfxCtl::Button, "&Browse...", 0, AfxAt(3, 3)},
    {IDC_SECTION_POINTS_GROUP, AfxCtl::GroupBox, "&Trail section points", 0, AfxAt(4, 0, 4)},
    {IDC_SECTION_POINTS, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxIn(IDC_SECTION_POINTS_GROUP, 0, 0, 3)},
    {IDC_SECTION_POINT_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_SECTION_POINTS_GROUP, 1, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "Distan&ce from start position:", 0, AfxIn(IDC_SECTION_POINTS_GROUP, 2, 0)},
    {IDC_SECTION_DISTANCE, AfxCtl::Edit, "", ES_RIGHT, AfxIn(IDC_SECTION_POINTS_GROUP, 2, 1)},
    {IDC_SECTION_DISTANCE_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_SECTION_POINTS_GROUP, 2, 2)},
    {IDC_STATIC, AfxCtl::Label, "A&ltitude:", 0, AfxIn(IDC_SECTION_POINTS_GROUP, 3, 0)},
    {IDC_SECTION_ALTITUDE, AfxCtl::Edit, "", ES_RIGHT, AfxIn(IDC_SECTION_POINTS_GROUP, 3, 1)},
    {IDC_SECTION_ALTITUDE_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_SECTION_POINTS_GROUP, 3, 2)},
    {IDC_SECTION_ADD_POINT, AfxCtl::Button, "&Add point", 0, AfxIn(IDC_SECTION_POINTS_GROUP, 4, 0)},
    {IDC_SECTION_EDIT_POINT, AfxCtl::Button, "&Edit point", 0, AfxIn(IDC_SECTION_POINTS_GROUP, 4, 1)},
    {IDC_SECTION_DELETE_POINTS, AfxCtl::Button, "&Delete points", 0, AfxIn(IDC_SECTION_POINTS_GROUP, 4, 2)},
    {kUnitsGroup, AfxCtl::GroupBox, "Units", 0, AfxAt(5, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "Distance:", 0, AfxIn(kUnitsGroup, 0, 0)},
    {IDC_SECTION_DISTANCE_UNITS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kUnitsGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Height:", 0, AfxIn(kUnitsGroup, 0, 2)},
    {IDC_SECTION_HEIGHT_UNITS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxIn(kUnitsGroup, 0, 3)},
    {IDC_SECTION_START_FROM_ZERO, AfxCtl::Button, "Start from &0...", 0, AfxButtonColumn(0)},
    {IDC_SECTION_REVERSE, AfxCtl::Button, "&Reverse", 0, AfxButtonColumn(1)},
    {IDC_SECTION_IMPORT, AfxCtl::Button, "&Import  >>>", 0, AfxButtonColumn(2)},
    {IDC_SECTION_VIEW, AfxCtl::Button, "&View...", 0, AfxButtonColumn(3)},
    {IDC_SECTION_ATTACHMENTS, AfxCtl::Button, "Attachments...", 0, AfxButtonColumn(4)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Each entry ties a dialog id to its kind, title and item table. Neither entry passes the two
// trailing numbers that some other files' entries add, so both rely on whatever AFX_DIALOG_ENTRY
// does without them.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_TRAIL_SECTIONS, AfxDlgKind::Modal, "Trail sections", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_TRAIL_SECTION, AfxDlgKind::Modal, "trail section", kEditorItems),
};

// Sub-menu 0 ("Main") holds the file import; the editor adds one item per monitor.
const AfxMenuItem kImportMenu[] = {
    {0, 0, "Main", MF_POPUP},
    {1, ID_SECTION_IMPORT_FILE, "Import from CSV file...", 0},
};

// std::size takes the count from the array at compile time, so adding entries to kImportMenu needs
// no change here. The "Main" entry carries id 0 because an MF_POPUP item opens a sub-menu instead
// of sending a command.
const AfxMenuResource kMenus[] = {
    {IDR_SECTION_IMPORT, kImportMenu, (int)std::size(kImportMenu)},
};

// Bundles this file's menu and dialog tables. As a namespace-scope object, it is constructed
// during static initialization before main runs, after the tables defined above it in this
// translation unit.
const KiroUiArea g_trailSectionsArea({.menus = kMenus, .dialogs = kDialogs});

} // namespace kiro_ui_trail_sections
