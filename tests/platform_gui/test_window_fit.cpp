// Windows that fit their screen: a list's long cell neither widens nor holds open its window; on a
// screen smaller than a dialog or a sheet, the window fits the work area and its buttons show,
// its content scrolling; and a sheet keeps the size it took before it showed as its pages show.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWidget>

#include <string>
#include <vector>

#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/support/screen_test_support.h"

using namespace screen_test;

namespace {

enum : UINT {
    IDD_FIT_NOTES = 9830,
    IDD_FIT_LARGE_BAND = 9831,
    IDD_FIT_LARGE_COLUMN = 9832,
    IDD_FIT_SMALL_PAGE = 9833,
    IDD_FIT_LIST_PAGE = 9834,
    IDD_FIT_LARGE_PAGE = 9835,
    IDC_FIT_LIST = 1751,
    IDC_FIT_NAME = 1752,
    IDC_FIT_TEXT = 1753,
};

const AfxDlgItem kNotes[] = {
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(0, 0)},
    {IDC_FIT_LIST, AfxCtl::ListView, "", LVS_REPORT, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonColumn(0)},
};

// Larger than the small screen either way (the graph views ask for as much), with the buttons in
// the bottom band or in the column at the right.
const AfxDlgItem kLargeBand[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_TEXT, AfxCtl::Edit, "", ES_MULTILINE, AfxAt(1, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};
const AfxDlgItem kLargeColumn[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_TEXT, AfxCtl::Edit, "", ES_MULTILINE, AfxAt(1, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonColumn(0)},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonColumn(1)},
};

const AfxDlgItem kSmallPage[] = {
    {IDC_STATIC, AfxCtl::Label, "Small", 0, AfxAt(0, 0)},
};
const AfxDlgItem kListPage[] = {
    {IDC_FIT_LIST, AfxCtl::ListView, "", 0, AfxAt(0, 0)},
};
const AfxDlgItem kLargePage[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_TEXT, AfxCtl::Edit, "", ES_MULTILINE, AfxAt(1, 0, 2)},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_FIT_NOTES, AfxDlgKind::Modal, "Notes", kNotes),
    AFX_DIALOG_ENTRY(IDD_FIT_LARGE_BAND, AfxDlgKind::Modal, "Large", kLargeBand, 640, 480),
    AFX_DIALOG_ENTRY(IDD_FIT_LARGE_COLUMN, AfxDlgKind::Modal, "Large", kLargeColumn, 640, 480),
    AFX_DIALOG_ENTRY(IDD_FIT_SMALL_PAGE, AfxDlgKind::Page, "Small", kSmallPage),
    AFX_DIALOG_ENTRY(IDD_FIT_LIST_PAGE, AfxDlgKind::Page, "List", kListPage),
    AFX_DIALOG_ENTRY(IDD_FIT_LARGE_PAGE, AfxDlgKind::Page, "Large", kLargePage, 640, 480),
};
const AfxDialogTable g_dialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

// A note list as the managers have it: a date and the note's text.
class CNotesDlg : public CDialog {
public:
    CNotesDlg() : CDialog(IDD_FIT_NOTES) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_list.SubclassDlgItem(IDC_FIT_LIST, this);
        m_list.InsertColumn(0, "Date", LVCFMT_LEFT, 80);
        m_list.InsertColumn(1, "Note", LVCFMT_LEFT, 200);
        m_list.InsertItem(0, "1.1.2025");
        m_list.SetItemText(0, 1, "Short");
        return TRUE;
    }
    CListCtrl m_list;
};

// A window makes room for a note of normal length, not for a longer one, and never holds itself open
// for what its list holds.
TEST(WindowFit, ALongCellNeitherWidensNorHoldsOpenItsWindow)
{
    CNotesDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_NOTES));
    QWidget* window = dialog.GetWidget();
    dialog.m_list.SetItemText(0, 1, CString('x', 32));
    AfxRenderWindow(&dialog);
    const int width = window->width();
    const int least = window->minimumSizeHint().width();

    dialog.m_list.SetItemText(0, 1, CString('x', 960));
    AfxRenderWindow(&dialog);
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(window->minimumSizeHint().width(), least);
    // The note's column takes the room its list has beside the columns, and no more.
    auto* view = static_cast<QTreeWidget*>(dialog.m_list.GetWidget());
    EXPECT_LE(view->header()->length(), view->viewport()->width());
    for (const std::string& fault : AfxReadabilityFaults(&dialog))
        ADD_FAILURE() << fault;
    dialog.DestroyWindow();
}

}   // namespace
