// The dialogs around report files: "Directory browser" (349), "Default report file extensions"
// (419) and "Import/Export report templates" (326).
#include "gui/afxwin.h"
#include "report/edit/ReportFileIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_report_files {

// TVS_HASBUTTONS, TVS_HASLINES and TVS_LINESATROOT draw expand buttons and connecting lines, even
// for top-level folders. TVS_SHOWSELALWAYS keeps the chosen folder highlighted while focus is on
// OK. The path label has no text here, so its text is set at run time.
const AfxDlgItem kDirBrowserItems[] = {
    {IDC_DIR_BROWSER_PATH, AfxCtl::Label, "", SS_LEFT, AfxAt(0, 0)},
    {IDC_DIR_BROWSER_TREE, AfxCtl::TreeView, "", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
     AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Help... uses its own ID, IDC_EXTENSIONS_HELP, rather than the shared help item, and shares the
// bottom button row with OK and Cancel.
const AfxDlgItem kExtensionItems[] = {
    {IDC_EXTENSIONS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Default extension:", 0, AfxAt(1, 0)},
    {IDC_EXTENSIONS_EDIT, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(1, 1)},
    {IDC_EXTENSIONS_EDIT_BUTTON, AfxCtl::Button, "&Edit", 0, AfxAt(1, 2)},
    {IDC_EXTENSIONS_HELP, AfxCtl::Button, "Help...", 0, AfxButtonRow()},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Only IDOK exists, with the caption Close; Esc still sends IDCANCEL through the dialog manager.
// The buttons fill rows 1 to 4 and 6 to 7 of column 1, leaving row 5 empty, and the status label
// sits at row 9.
const AfxDlgItem kFileTemplateItems[] = {
    {IDC_FILE_TEMPLATES_SOURCE, AfxCtl::Label, "", SS_LEFT, AfxAt(0, 0)},
    {IDC_FILE_TEMPLATES_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 1, 8)},
    {IDC_FILE_TEMPLATES_STATUS, AfxCtl::Label, "", SS_LEFT, AfxAt(9, 0)},
    {IDC_FILE_TEMPLATES_EXPORT, AfxCtl::Button, "&Export...", 0, AfxAt(1, 1)},
    {IDC_FILE_TEMPLATES_IMPORT, AfxCtl::Button, "&Import...", 0, AfxAt(2, 1)},
    {IDC_FILE_TEMPLATES_MERGE, AfxCtl::Button, "&Merge", 0, AfxAt(3, 1)},
    {IDC_FILE_TEMPLATES_DATABASE, AfxCtl::Button, "&Database", 0, AfxAt(4, 1)},
    {IDC_FILE_TEMPLATES_SELECT_ALL, AfxCtl::Button, "&Select all", 0, AfxAt(6, 1)},
    {IDC_FILE_TEMPLATES_CLEAR, AfxCtl::Button, "&Clear selection", 0, AfxAt(7, 1)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// All three entries are Modal, and each item list ends with its own IDOK.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_FILE_TEMPLATES, AfxDlgKind::Modal, "Import/Export report templates", kFileTemplateItems),
    AFX_DIALOG_ENTRY(IDD_DIR_BROWSER, AfxDlgKind::Modal, "Directory browser", kDirBrowserItems),
    AFX_DIALOG_ENTRY(IDD_REPORT_FILE_EXTENSIONS, AfxDlgKind::Modal, "Default report file extensions", kExtensionItems),
};

// Constructed after kDialogs and the item lists it points to, which come first in this file.
const KiroUiArea g_reportFileArea({.dialogs = kDialogs});

} // namespace kiro_ui_report_files
