// The string chooser "Select on" (196).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectOnStringIds.h"

namespace kiro_ui_select_string {

// LBS_EXTENDEDSEL lets the user pick several items with Shift and Ctrl, so the result is a set of
// selections rather than one index; LBS_USETABSTOPS expands tab characters in item text into
// aligned columns.
const AfxDlgItem kSelectOnStringItems[] = {
    {IDC_SELECT_STRING_LABEL, AfxCtl::Label, "&Items:", 0, AfxAt(0, 0)},
    {IDC_SELECT_STRING_LIST, AfxCtl::ListBox, "", LBS_EXTENDEDSEL | LBS_USETABSTOPS, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_STRING, AfxDlgKind::Modal, "Select on", kSelectOnStringItems),
};

const KiroUiArea g_selectStringArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_string
