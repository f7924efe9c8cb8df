/*
 * Builds the controls dialog's resource and ties each custom control's id to its member object.
 * The resource is a grid with a label in column 0 and a field in column 1, and the warning button
 * sits alone in column 1, followed by OK and Cancel. DoDataExchange binds the eight custom
 * controls to their members. IDC_UI_OTHER is laid out but bound to no member.
 */
#include "tests/ui/ui_controls_dialog.h"

namespace {

// The three owner-drawn combo boxes differ only in their styles. The colour picker has no
// CBS_HASSTRINGS, and the two multi-column boxes differ only by CBS_SORT, so one keeps insertion
// order and the other sorts.
const AfxDlgItem kItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Count:", 0, AfxAt(0, 0)},
    {IDC_UI_RANGE, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Time:", 0, AfxAt(1, 0)},
    {IDC_UI_TIME, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(2, 0)},
    {IDC_UI_DATE, AfxCtl::DateTime, "", 0, AfxAt(2, 1)},
    {IDC_UI_BUTTON, AfxCtl::OwnerDrawButton, "&Warning", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "C&olour:", 0, AfxAt(4, 0)},
    {IDC_UI_COLORS, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, AfxAt(4, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Icon:", 0, AfxAt(5, 0)},
    {IDC_UI_IMAGES, AfxCtl::ListBox, "", LBS_OWNERDRAWFIXED | LBS_NOTIFY, AfxAt(5, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Format:", 0, AfxAt(6, 0)},
    {IDC_UI_COLUMNS, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, AfxAt(6, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Gears:", 0, AfxAt(7, 0)},
    {IDC_UI_SORTED_COLUMNS, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT,
     AfxAt(7, 1)},
    {IDC_STATIC, AfxCtl::Label, "Ot&her:", 0, AfxAt(8, 0)},
    {IDC_UI_OTHER, AfxCtl::Edit, "", 0, AfxAt(8, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The table holds this file's one dialog, so the driver can build IDD_UI_CONTROLS by its id.
const AfxDlgResource kDialogs[] = {AFX_DIALOG_ENTRY(IDD_UI_CONTROLS, AfxDlgKind::Modal, "Controls", kItems)};
const AfxDialogTable g_dialogs(kDialogs, 1);

}   // namespace

// DDX_Control attaches each dialog item to its member at the first exchange. From then on the
// tests reach the items through these members.
void CUiControlsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_UI_RANGE, m_range);
    DDX_Control(pDX, IDC_UI_TIME, m_time);
    DDX_Control(pDX, IDC_UI_DATE, m_date);
    DDX_Control(pDX, IDC_UI_BUTTON, m_button);
    DDX_Control(pDX, IDC_UI_COLORS, m_colors);
    DDX_Control(pDX, IDC_UI_IMAGES, m_images);
    DDX_Control(pDX, IDC_UI_COLUMNS, m_columns);
    DDX_Control(pDX, IDC_UI_SORTED_COLUMNS, m_sortedColumns);
}
