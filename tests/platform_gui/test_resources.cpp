// Dialog resources of the window-layer tests.
#include "tests/platform_gui/test_resources.h"

#include <QPainter>
#include <QPixmap>

#include "gui/afxwin.h"

namespace {

// Many labels share IDC_STATIC, so tests can reach them only by their text. Each label comes just
// before the field it names, so by the Win32 rule its mnemonic focuses that field. WS_GROUP on
// Metric starts the radio group, and AfxIn places the check boxes and radios inside their group
// boxes.
const AfxDlgItem kValues[] = {
    {IDC_STATIC, AfxCtl::Label, "&Count:", 0, AfxAt(0, 0)},
    {IDC_COUNT, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Distance:", 0, AfxAt(1, 0)},
    {IDC_DISTANCE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "km", 0, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(2, 0)},
    {IDC_NAME, AfxCtl::Edit, "", 0, AfxAt(2, 1, 2)},
    {IDC_OPTIONS, AfxCtl::GroupBox, "Options", 0, AfxAt(3, 0, 3)},
    {IDC_REMEMBER, AfxCtl::CheckBox, "&Remember", 0, AfxIn(IDC_OPTIONS, 0, 0)},
    {IDC_THREE, AfxCtl::Check3State, "&Three states", 0, AfxIn(IDC_OPTIONS, 0, 1)},
    {IDC_UNITS, AfxCtl::GroupBox, "Units", 0, AfxAt(4, 0, 3)},
    {IDC_METRIC, AfxCtl::Radio, "&Metric", WS_GROUP, AfxIn(IDC_UNITS, 0, 0)},
    {IDC_IMPERIAL, AfxCtl::Radio, "&Imperial", 0, AfxIn(IDC_UNITS, 0, 1)},
    {IDC_NAUTICAL, AfxCtl::Radio, "N&autical", 0, AfxIn(IDC_UNITS, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Bike:", 0, AfxAt(5, 0)},
    {IDC_BIKE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(5, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Weather:", 0, AfxAt(6, 0)},
    {IDC_WEATHER, AfxCtl::Combo, "", CBS_DROPDOWN | CBS_SORT, AfxAt(6, 1, 2)},
    {IDC_ENTRIES, AfxCtl::ListView, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(7, 0, 3)},
    {IDC_HELP, AfxCtl::Button, "&Help", 0, AfxButtonRow()},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// AfxButtonColumn(0) and (1) place the two action buttons one after the other, apart from the OK
// and Cancel row.
const AfxDlgItem kNested[] = {
    {IDC_STATIC, AfxCtl::Label, "Result:", 0, AfxAt(0, 0)},
    {IDC_RESULT, AfxCtl::Edit, "", ES_READONLY, AfxAt(0, 1)},
    {IDC_OPEN_CHILD, AfxCtl::Button, "&Open...", 0, AfxButtonColumn(0)},
    {IDC_ASK, AfxCtl::Button, "&Ask", 0, AfxButtonColumn(1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The owner-draw tests also use this dialog as a host, creating their own list and combo box in it
// at run time.
const AfxDlgItem kChild[] = {
    {IDC_STATIC, AfxCtl::Label, "&Text:", 0, AfxAt(0, 0)},
    {IDC_CHILD_TEXT, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Tab walks these in this order, and the property sheet's Tab test expects name, flag, then this
// page's Help.
const AfxDlgItem kPageGeneral[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_PAGE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_PAGE_FLAG, AfxCtl::CheckBox, "&Active", 0, AfxAt(1, 1)},
    {IDC_HELP, AfxCtl::Button, "&Help", 0, AfxButtonRow()},
};

// The notes edit has no ID of its own, so tests cannot address it.
const AfxDlgItem kPageDetails[] = {
    {IDC_STATIC, AfxCtl::Label, "N&umber:", 0, AfxAt(0, 0)},
    {IDC_PAGE_NUMBER, AfxCtl::Edit, "", ES_NUMBER, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Notes:", 0, AfxAt(1, 0)},
    {IDC_STATIC, AfxCtl::Edit, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, AfxAt(1, 1, 1, 3)},
};

// The label takes no focus, so on this page the keys tests find nothing focused.
const AfxDlgItem kPageSummary[] = {
    {IDC_PAGE_SUMMARY, AfxCtl::Label, "Ready to finish.", SS_SUNKEN, AfxAt(0, 0)},
};

// The spin shares the edit's place, and UDS_AUTOBUDDY pairs it with the control just before it, so
// IDC_SPIN_EDIT must stay directly ahead of IDC_SPIN.
const AfxDlgItem kControls[] = {
    {IDC_LIST, AfxCtl::ListView, "", LVS_REPORT | LVS_SHOWSELALWAYS, AfxAt(0, 0, 2)},
    {IDC_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(1)},
    {IDC_STATIC, AfxCtl::Label, "&Kind:", 0, AfxAt(1, 0)},
    {IDC_KIND, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Na&mes:", 0, AfxAt(2, 0)},
    {IDC_NAMES, AfxCtl::ListBox, "", LBS_NOTIFY | LBS_USETABSTOPS, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Folders:", 0, AfxAt(3, 0)},
    {IDC_TREE, AfxCtl::TreeView, "", TVS_HASBUTTONS | TVS_LINESATROOT, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Laps:", 0, AfxAt(4, 0)},
    {IDC_SPIN_EDIT, AfxCtl::Edit, "", ES_NUMBER, AfxAt(4, 1)},
    {IDC_SPIN, AfxCtl::Spin, "", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, AfxAt(4, 1)},
    {IDC_STATIC, AfxCtl::Label, "L&evel:", 0, AfxAt(5, 0)},
    {IDC_LEVEL, AfxCtl::Slider, "", TBS_AUTOTICKS, AfxAt(5, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(6, 0)},
    {IDC_DATE, AfxCtl::DateTime, "", 0, AfxAt(6, 1)},
    {IDC_TABS, AfxCtl::Tab, "", 0, AfxAt(7, 0, 2)},
    {IDC_STATUS, AfxCtl::Label, "No selection", SS_NOTIFY, AfxAt(8, 0, 2)},
    {IDC_HELP, AfxCtl::Button, "&Help", 0, AfxButtonRow()},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// CDropDownDlg subclasses IDC_DRAWN_COMBO. Unlike the data boxes, it has CBS_HASSTRINGS, so "one"
// and "two" are stored as text rather than as item data.
const AfxDlgItem kOwnerDraw[] = {
    {IDC_DRAWN_BUTTON, AfxCtl::OwnerDrawButton, "Drawn", 0, AfxAt(0, 0)},
    {IDC_COLOURED, AfxCtl::Label, "Coloured label", 0, AfxAt(0, 1)},
    {IDC_DRAWN_LIST, AfxCtl::ListBox, "", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, AfxAt(1, 0)},
    {IDC_DRAWN_COMBO, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, AfxAt(1, 1)},
    {IDC_DRAWN_HEADER_LIST, AfxCtl::ListView, "", LVS_REPORT, AfxAt(2, 0, 2)},
    {IDC_CHECKS, AfxCtl::CheckListBox, "", 0, AfxAt(3, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_TEST_VALUES, AfxDlgKind::Modal, "Values", kValues),
    AFX_DIALOG_ENTRY(IDD_TEST_NESTED, AfxDlgKind::Modal, "Nested", kNested),
    AFX_DIALOG_ENTRY(IDD_TEST_CHILD, AfxDlgKind::Modal, "Child", kChild),
    AFX_DIALOG_ENTRY(IDD_TEST_PAGE_GENERAL, AfxDlgKind::Page, "General", kPageGeneral),
    AFX_DIALOG_ENTRY(IDD_TEST_PAGE_DETAILS, AfxDlgKind::Page, "Details", kPageDetails),
    AFX_DIALOG_ENTRY(IDD_TEST_PAGE_SUMMARY, AfxDlgKind::Page, "Summary", kPageSummary),
    AFX_DIALOG_ENTRY(IDD_TEST_CONTROLS, AfxDlgKind::Modal, "Controls", kControls, 260, 0),
    AFX_DIALOG_ENTRY(IDD_TEST_OWNERDRAW, AfxDlgKind::Modal, "Owner drawn", kOwnerDraw),
};

// The count comes from sizeof, so adding an entry to kDialogs needs no other change.
const AfxDialogTable g_testDialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

QPixmap DrawTestStrip()
{
    // The pixmap is not cleared first, but the three 16-pixel fills cover all 48 by 16 pixels.
    QPixmap strip(48, 16);
    QPainter painter(&strip);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        painter.fillRect(i * 16, 0, 16, 16, colours[i]);
    painter.fillRect(0, 0, 2, 2, Qt::white);   // white is the mask colour: a transparent corner
    return strip;
}

const AfxImageResource kImages[] = {
    {IDB_TEST_STRIP, nullptr, nullptr, 0, &DrawTestStrip, RGB(255, 255, 255)},
};

// This count is written by hand, unlike the dialog table's, so it must change whenever kImages
// does.
const AfxImageTable g_testImages(kImages, 1);

}   // namespace
