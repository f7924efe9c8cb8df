// The sorting list control in a dialog that follows the owners' conventions, driven as a user
// would: stored and table widths, saving widths, sorting by header clicks with the arrow,
// selection by data and its tracking, the display-text buffers, the fixed first column, clicks,
// the empty list's text, header tips, the object list's colours and a sorted column's room.
#include <QHeaderView>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/VKiroObject.h"
#include "core/VValueList.h"
#include "tests/ui/ui_test_support.h"
#include "ui/CKiroListCtrl.h"

using namespace ui_test;

namespace {

// Section key under which every width in these tests is read and written; each column's width sits
// at LIST_WIDTH_KEY (or LIST_WIDTH_KEY_SECOND) plus the column's index.
constexpr WORD kDialogKey = 1001;

// Row data for the list: each item's lParam is the address of one Ride, so the vector holding them
// must not be resized while the dialog shows its rows.
struct Ride {
    const char* name;
    int distance;
};

// Column table of title, format, width and header tip; the entry with a null title and width -1
// closes it, and a later test shows that a first entry of width 0 yields no columns at all.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 120, "Name of the ride"},
    {"Distance", LVCFMT_RIGHT, 80, "Distance in km"},
    {nullptr, 0, -1, nullptr},
};

// A list dialog as the program writes them: texts on demand, selection tracked, sorted by a
// click on a header.
class ListDialog : public CDialog {
public:
    // Keeps a reference, not a copy, because the items point into the fixture's vector and the
    // tests read those addresses back.
    explicit ListDialog(std::vector<Ride>& rides) : CDialog(IDD_LIST_TEST), m_rides(rides) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // A null m_store makes the columns take the table's widths; otherwise a stored width at
        // LIST_WIDTH_KEY + index overrides the table's. Columns must exist before Fill so each row
        // has subitems to ask text for.
        m_list.SetupColumns(m_columns, m_store, kDialogKey, LIST_WIDTH_KEY);
        Fill();
        return TRUE;
    }
    void Fill()
    {
        // Emptying first lets Fill run again without doubling the rows.
        m_list.DeleteAllItems();
        // LPSTR_TEXTCALLBACK defers each cell's text to OnGetDispInfo, and the Ride's address in
        // lParam is what Compare, FindItemByData and SelectItemByData work on.
        for (size_t i = 0; i < m_rides.size(); ++i)
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)&m_rides[i]);
    }
    static int CALLBACK Compare(LPARAM a, LPARAM b, LPARAM sort)
    {
        // SortItems hands &m_sort through as the third argument, so the column and direction come
        // from the dialog's last header click.
        auto* info = reinterpret_cast<ListSortInfo*>(sort);
        auto* first = reinterpret_cast<Ride*>(a);
        auto* second = reinterpret_cast<Ride*>(b);
        // Column 0 orders by name, any other column by distance; (a > b) - (a < b) gives -1, 0 or
        // 1 without subtracting. Example: Coast 62 against Hills 41 gives 1.
        int result = info->column == 0 ? strcmp(first->name, second->name)
                                       : (first->distance > second->distance) - (first->distance < second->distance);
        // strcmp may return any magnitude; clamping to -1, 0 or 1 keeps the negation for a
        // descending sort from overflowing.
        result = (result > 0) - (result < 0);
        return info->ascending ? result : -result;
    }
    // The first column's texts in row order.
    std::vector<CString> Names()
    {
        // GetItemText goes through OnGetDispInfo for callback items, so the names come out in the
        // list's current, possibly sorted, row order.
        std::vector<CString> names;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            names.push_back(m_list.GetItemText(i, 0));
        return names;
    }

    std::vector<Ride>& m_rides;
    // Defaults to the shared table; the fixture swaps in its own before the dialog is created.
    const ListColumnInfo* m_columns = kColumns;
    // Stays null unless the fixture supplies a store, in which case SetupColumns reads widths from
    // it.
    VValueList* m_store = nullptr;
    CKiroListCtrl m_list;
    CKiroObjectListCtrl m_objects;
    // Shared between OnHeaderClick, which updates it, and Compare, which reads it during
    // SortItems.
    ListSortInfo m_sort;
    // Stays -1 until the first LVN_ITEMCHANGED reaches OnItemChanged.
    int m_nTrackedCount = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // CDialog::OnInitDialog runs this exchange, so both controls are attached to their windows
        // before SetupColumns touches m_list.
        DDX_Control(pDX, IDC_LIST, m_list);
        DDX_Control(pDX, IDC_OBJECT_LIST, m_objects);
    }
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        auto* ride = reinterpret_cast<Ride*>(info->item.lParam);
        *pResult = 0;
        // Nothing to supply when the text isn't asked for or the item carries no Ride; the result
        // stays 0 either way.
        if (!(info->item.mask & LVIF_TEXT) || !ride)
            return;
        CString text;
        if (info->item.iSubItem == 0)
            text = ride->name;
        else
            text.Format("%d", ride->distance);
        // The local CString dies when the handler returns, so the text goes into one of the
        // control's kept buffers, whose pointer stays valid after the notification.
        info->item.pszText = m_list.KeepDisplayText(text);
    }
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // The control updates its own selection record from each change and returns a selected
        // count; the selection test expects 1 here after moving the selection to another row.
        m_nTrackedCount = m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(pNMHDR));
        *pResult = 0;
    }
    afx_msg void OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* header = reinterpret_cast<NMHEADER*>(pNMHDR);
        *pResult = 0;
        // HDN_ITEMCLICK is mapped for id 0, so clicks on any header arrive; only this list's
        // header and the left button (iButton 0) sort.
        if (pNMHDR->hwndFrom != m_list.GetHeaderWnd() || header->iButton != 0)
            return;
        // Read before the column is overwritten below: a different column starts ascending, a
        // repeat click on the same column flips the direction.
        m_sort.ascending = header->iItem != m_sort.column ? TRUE : !m_sort.ascending;
        m_sort.column = header->iItem;
        m_list.SortItems(Compare, &m_sort);
    }
    DECLARE_MESSAGE_MAP()
};

// The header click is mapped by notification code alone, which is why OnHeaderClick checks the
// sending window itself.
BEGIN_MESSAGE_MAP(ListDialog, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

ListDialog& DialogOf(AfxDialogView& v) { return *static_cast<ListDialog*>(v.Window()); }

class KiroListCtrlTest : public UiTest {
protected:
    // Runs the list dialog with the checks and closes it.
    void Run(const std::function<void(AfxDialogScript&)>& script)
    {
        ListDialog dialog(m_rides);
        dialog.m_store = m_pStore;
        dialog.m_columns = m_pColumns;
        RunDialog(m_driver, dialog, script);
    }

    // Ascending by distance these sort Hills 41, Coast 62, Airport 95; by name Airport, Coast,
    // Hills.
    std::vector<Ride> m_rides = {{"Coast", 62}, {"Hills", 41}, {"Airport", 95}};
    VValueList m_store;
    // Null by default, so a dialog reads no stored widths unless a test points this at m_store.
    VValueList* m_pStore = nullptr;
    const ListColumnInfo* m_pColumns = kColumns;
};

// Counts the header's items rather than the table's entries, so columns added or removed after
// setup are included.
std::vector<int> Widths(CListCtrl& list)
{
    std::vector<int> widths;
    for (int i = 0; i < list.GetHeaderCtrl()->GetItemCount(); ++i)
        widths.push_back(list.GetColumnWidth(i));
    return widths;
}

TEST_F(KiroListCtrlTest, ColumnWidthsComeFromTheStoreCutTo16BitsElseFromTheTable)
{
    struct Case {
        bool store;
        std::vector<std::pair<WORD, int>> stored;
        std::vector<int> widths;
    };
    // Case by case: no store and an empty store both give the table's 120 and 80; 0x10000 + 150
    // keeps only its low 16 bits, 150, and a stored 0 is used as a width, not replaced; storing
    // only column 1 leaves column 0 at the table's 120.
    const Case cases[] = {
        {false, {}, {120, 80}},
        {true, {}, {120, 80}},
        {true, {{LIST_WIDTH_KEY, 0x10000 + 150}, {LIST_WIDTH_KEY + 1, 0}}, {150, 0}},
        {true, {{LIST_WIDTH_KEY + 1, 33}}, {120, 33}},
    };
    for (const Case& c : cases) {
        // Cleared each round so one case's stored widths can't leak into the next.
        m_store.RemoveAll();
        for (auto [key, width] : c.stored)
            m_store.SetInt(kDialogKey, key, width);
        m_pStore = c.store ? &m_store : nullptr;
        Run([&](AfxDialogScript& s) {
            s.Do([&](AfxDialogView& v) {
                EXPECT_EQ(Widths(DialogOf(v).m_list), c.widths);
                EXPECT_EQ(v.Columns(IDC_LIST), (std::vector<CString>{"Name", "Distance"}));
            });
        });
    }
}

TEST_F(KiroListCtrlTest, ATableStartingWithWidthZeroLeavesNoColumns)
{
    const ListColumnInfo none[] = {{"Gone", LVCFMT_LEFT, 0, nullptr}, {"Never", LVCFMT_LEFT, 50, nullptr}};
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            // Checked first so the empty result below shows the existing columns were removed, not
            // merely never made.
            ASSERT_EQ(v.Columns(IDC_LIST).size(), 2u);
            d.m_list.SetupColumns(none, nullptr, kDialogKey, LIST_WIDTH_KEY);
            EXPECT_TRUE(v.Columns(IDC_LIST).empty());
        });
    });
}

TEST_F(KiroListCtrlTest, SavingWritesOneWidthPerHeaderColumnAndNothingWithoutAStore)
{
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            // A third column outside the table: the saved count must follow the header, giving
            // three values.
            d.m_list.InsertColumn(2, "Added", LVCFMT_LEFT, 44);
            d.m_list.SaveColumnWidths(nullptr, kDialogKey, LIST_WIDTH_KEY);
            EXPECT_EQ(m_store.GetCount(), 0);
            EXPECT_FALSE(m_store.IsModified());
            // The checks below run after the dialog closes; keys run on from
            // LIST_WIDTH_KEY_SECOND, one per column in order.
            d.m_list.SaveColumnWidths(&m_store, kDialogKey, LIST_WIDTH_KEY_SECOND);
        });
    });
    EXPECT_EQ(m_store.GetCount(), 3);
    EXPECT_EQ(m_store.GetInt(kDialogKey, LIST_WIDTH_KEY_SECOND, -1), 120);
    EXPECT_EQ(m_store.GetInt(kDialogKey, LIST_WIDTH_KEY_SECOND + 1, -1), 80);
    EXPECT_EQ(m_store.GetInt(kDialogKey, LIST_WIDTH_KEY_SECOND + 2, -1), 44);
}

// The room a list lends a column to show its cells whole is the list's, not the column's: an
// untouched close stores the widths the columns were given.
TEST_F(KiroListCtrlTest, SavingStoresTheGivenWidthsNotTheRoomLentToShowTheCells)
{
    // Column 0 at 30 pixels is far too narrow for the long first name, so painting widens it.
    const ListColumnInfo narrow[] = {
        {"Name", LVCFMT_LEFT, 30, nullptr},
        {"Distance", LVCFMT_RIGHT, 80, nullptr},
        {nullptr, 0, -1, nullptr},
    };
    m_pColumns = narrow;
    m_rides = {{"Along the river to the lighthouse", 62}, {"Hills", 41}};
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            // Painting is what widens the narrow column; without it the assertion below would see
            // the given 30.
            AfxRenderWindow(v.Window());
            ListDialog& d = DialogOf(v);
            ASSERT_GT(d.m_list.GetColumnWidth(0), 30);
            d.m_list.SaveColumnWidths(&m_store, kDialogKey, LIST_WIDTH_KEY);
        });
    });
    EXPECT_EQ(m_store.GetInt(kDialogKey, LIST_WIDTH_KEY, -1), 30);
    EXPECT_EQ(m_store.GetInt(kDialogKey, LIST_WIDTH_KEY + 1, -1), 80);
}

// The box of an arrow's pixels of one colour in a header item's arrow place, right of its text.
QRect ArrowPixels(CKiroHeaderCtrl& header, int column, COLORREF color)
{
    // Grabs the header's drawn pixels once; the box searched is derived from the item rectangle
    // and the header font below.
    QImage image = header.GetWidget()->grab().toImage();
    CRect item;
    header.GetItemRect(column, &item);
    CClientDC dc(&header);
    dc.SelectObject(header.GetFont());
    // m is two space widths. With a 4-pixel space m is 8, so the searched box starts 24 pixels
    // left of the item's right edge and is 16 wide, from y 2 to 4 short of the bottom.
    int m = dc.GetTextExtent(" ", 1).cx * 2;
    QRect place(item.right - 3 * m, 2, 2 * m, item.bottom - 4);
    // A pixel counts when each channel lies within 2 of the wanted colour.
    return PixelBox(image, place, [color](QColor c) { return IsNear(c, color, 2); });
}

// The arrow's edges are drawn in the highlight and shadow colours, each made to stand out from
// the header's face.
COLORREF ArrowEdge(int color) { return AfxReadableTextColor(GetSysColor(color), GetSysColor(COLOR_BTNFACE)); }

// The shadow edge alone is what the direction test compares between up and down arrows.
QRect ArrowShadow(CKiroHeaderCtrl& header, int column) { return ArrowPixels(header, column, ArrowEdge(COLOR_BTNSHADOW)); }

// An arrow has a highlight and a shadow edge; text and the style's gradient have no such pixels
// there.
bool HasArrow(CKiroHeaderCtrl& header, int column)
{
    // Requiring both edge colours in the arrow place keeps title text or a gradient in one of them
    // from passing as an arrow.
    return !ArrowPixels(header, column, ArrowEdge(COLOR_BTNHIGHLIGHT)).isEmpty() && !ArrowShadow(header, column).isEmpty();
}

TEST_F(KiroListCtrlTest, HeaderClicksSortAscendingByANewColumnAndToggleTheSameOneWithTheArrow)
{
    Run([&](AfxDialogScript& s) {
        // A first click on Distance sorts ascending: Hills 41, Coast 62, Airport 95.
        s.HeaderClick(IDC_LIST, 1).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            EXPECT_EQ(d.Names(), (std::vector<CString>{"Hills", "Coast", "Airport"}));
            EXPECT_TRUE(d.m_list.GetSortHeader().IsSortAscending());
            EXPECT_TRUE(HasArrow(d.m_list.GetSortHeader(), 1));
            EXPECT_FALSE(HasArrow(d.m_list.GetSortHeader(), 0));
        });
        // A second click on the same column flips to descending: Airport, Coast, Hills.
        s.HeaderClick(IDC_LIST, 1).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            EXPECT_EQ(d.Names(), (std::vector<CString>{"Airport", "Coast", "Hills"}));
            EXPECT_FALSE(d.m_list.GetSortHeader().IsSortAscending());
        });
        // Ascending by name happens to give the same order as descending distance, so this step
        // checks the sort column, direction and arrow rather than the order.
        s.HeaderClick(IDC_LIST, 0).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            EXPECT_EQ(d.Names(), (std::vector<CString>{"Airport", "Coast", "Hills"}));
            EXPECT_EQ(d.m_list.GetSortHeader().GetSortColumn(), 0);
            EXPECT_TRUE(d.m_list.GetSortHeader().IsSortAscending());
            EXPECT_TRUE(HasArrow(d.m_list.GetSortHeader(), 0));
            EXPECT_FALSE(HasArrow(d.m_list.GetSortHeader(), 1));
        });
    });
}

// The header draws a sorted column's title beside its arrow: the column widens to show both.
TEST_F(KiroListCtrlTest, ASortedColumnWidensForItsWholeTitleBesideTheArrow)
{
    const ListColumnInfo narrow[] = {
        {"Creation date", LVCFMT_LEFT, 60, nullptr},
        {"Distance", LVCFMT_RIGHT, 80, nullptr},
        {nullptr, 0, -1, nullptr},
    };
    m_pColumns = narrow;
    Run([&](AfxDialogScript& s) {
        s.HeaderClick(IDC_LIST, 0).Do([](AfxDialogView& v) {
            AfxRenderWindow(v.Window());
            CKiroHeaderCtrl& header = DialogOf(v).m_list.GetSortHeader();
            CClientDC dc(&header);
            dc.SelectObject(header.GetFont());
            const int m = dc.GetTextExtent(" ", 1).cx * 2;
            // The column must hold the whole title plus five times m, which leaves room for the
            // arrow beside the text.
            EXPECT_GE(DialogOf(v).m_list.GetColumnWidth(0), dc.GetTextExtent("Creation date", 13).cx + 5 * m);
            EXPECT_TRUE(HasArrow(header, 0));
            // Each readability fault found in the drawn window becomes its own test failure.
            for (const std::string& fault : AfxReadabilityFaults(v.Window()))
                ADD_FAILURE() << fault;
        });
    });
}

TEST_F(KiroListCtrlTest, TheArrowPointsUpForAscendingAndDownForDescending)
{
    Run([&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            CKiroHeaderCtrl& header = DialogOf(v).m_list.GetSortHeader();
            // SetSortColumn returns the previous sort column: -1 before any sort, then 1 after
            // this call.
            EXPECT_EQ(header.SetSortColumn(1, TRUE), -1);
            QRect up = ArrowShadow(header, 1);
            EXPECT_EQ(header.SetSortColumn(1, FALSE), 1);
            QRect down = ArrowShadow(header, 1);
            ASSERT_FALSE(up.isEmpty());
            ASSERT_FALSE(down.isEmpty());
            // Up: the shadow is the left flank, rising to the top; down: the top edge and the
            // left flank falling to the point.
            EXPECT_GT(down.width(), up.width());
        });
    });
}

TEST_F(KiroListCtrlTest, SelectingByDataSelectsOnlyThatRowAndTheTrackedCountStaysRight)
{
    Run([&](AfxDialogScript& s) {
        // Row 2 is Airport, the third ride, since the list is unsorted.
        s.ClickRow(IDC_LIST, 2).Do([&](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            EXPECT_EQ(d.m_list.GetSelectedCount(), 1);
            EXPECT_EQ(d.m_list.GetFocusItem(), 2);
            EXPECT_EQ(d.m_list.GetFocusedObject(), &m_rides[2]);

            // The row before the selected one: the deselection of the other counts nothing.
            EXPECT_EQ(d.m_list.SelectItemByData(&m_rides[1]), 1);
            // Only row 1 remains selected; the earlier selection of row 2 was cleared by the same
            // call.
            EXPECT_EQ(v.SelectedRows(IDC_LIST), std::vector<int>{1});
            EXPECT_EQ(d.m_list.GetSelectedCount(), 1);
            EXPECT_EQ(d.m_nTrackedCount, 1);
            EXPECT_EQ(d.m_list.GetFocusItem(), 1);
            EXPECT_EQ(d.m_list.GetFocusedObject(), &m_rides[1]);
            EXPECT_FALSE(d.m_list.IsSelecting());
            EXPECT_EQ(d.m_list.FindItemByData(&m_rides[2]), 2);

            Ride unknown{"Nowhere", 1};
            // Data no row carries returns -1 and leaves no selection and no focus.
            EXPECT_EQ(d.m_list.SelectItemByDataWorker(&unknown), -1);
            EXPECT_TRUE(v.SelectedRows(IDC_LIST).empty());
            EXPECT_EQ(d.m_list.GetSelectedCount(), 0);
            EXPECT_EQ(d.m_list.GetFocusItem(), -1);
            EXPECT_EQ(d.m_list.GetFocusedObject(), nullptr);
            EXPECT_EQ(d.m_list.FindItemByData(&unknown), -1);
        });
        s.ClickRow(IDC_LIST, 0).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            // Emptying the list drops the selected count to 0; the test expects the focus index
            // still reads 0 afterwards.
            d.m_list.DeleteAllItems();
            EXPECT_EQ(d.m_list.GetSelectedCount(), 0);
            EXPECT_EQ(d.m_list.GetFocusItem(), 0);
        });
    });
}

TEST_F(KiroListCtrlTest, TheFourthDisplayTextReusesTheFirstBuffer)
{
    // No window is created: the text buffers work on a bare control object.
    CKiroListCtrl list;
    LPTSTR first = list.KeepDisplayText("one");
    LPTSTR second = list.KeepDisplayText("two");
    LPTSTR third = list.KeepDisplayText("six");
    EXPECT_STREQ(first, "one");
    EXPECT_STREQ(second, "two");
    EXPECT_STREQ(third, "six");
    // Only three buffers rotate, so the fourth text lands in the first and overwrites "one" while
    // the second keeps "two".
    LPTSTR fourth = list.KeepDisplayText("ten");
    EXPECT_EQ(fourth, first);
    EXPECT_STREQ(first, "ten");
    EXPECT_STREQ(second, "two");
}

TEST_F(KiroListCtrlTest, TheFirstColumnKeepsItsWidthWhileItIsNotResizable)
{
    Run([&](AfxDialogScript& s) {
        // While the flag is FALSE a drag on column 0 leaves it at 120, yet column 1 still takes
        // its new 30; after setting TRUE the same drag reaches 200.
        s.Do([](AfxDialogView& v) { DialogOf(v).m_list.m_bFirstColumnResizable = FALSE; })
            .ResizeColumn(IDC_LIST, 0, 200)
            .ResizeColumn(IDC_LIST, 1, 30)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Widths(DialogOf(v).m_list), (std::vector<int>{120, 30})); })
            .Do([](AfxDialogView& v) { DialogOf(v).m_list.m_bFirstColumnResizable = TRUE; })
            .ResizeColumn(IDC_LIST, 0, 200)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Widths(DialogOf(v).m_list), (std::vector<int>{200, 30})); });
    });
}

TEST_F(KiroListCtrlTest, ClicksGiveTheRowAndColumnUnderTheMouseAndBelowTheRowsNone)
{
    CRect row1;
    Run([&](AfxDialogScript& s) {
        // This first run only measures row 1; the second run builds a new dialog with the same
        // layout and rows.
        s.Do([&](AfxDialogView& v) { DialogOf(v).m_list.GetItemRect(1, &row1, LVIR_BOUNDS); });
    });
    ASSERT_GT(row1.Height(), 0);
    Run([&](AfxDialogScript& s) {
        // 130 pixels in is past column 0's 120, so the click hits row 1's second column.
        s.ClickAt(IDC_LIST, row1.left + 130, row1.CenterPoint().y).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            EXPECT_EQ(d.m_list.GetClickedItem(), 1);
            EXPECT_EQ(d.m_list.GetClickedColumn(), 1);
            EXPECT_EQ(v.SelectedRows(IDC_LIST), std::vector<int>{1});
            EXPECT_EQ(d.m_list.GetSelectedCount(), 1);
        });
        // Clears the row-1 selection first, so the emptiness check below concerns only the click
        // beneath the rows.
        s.Do([](AfxDialogView& v) { DialogOf(v).m_list.SelectItemByData(nullptr); });
        s.ClickAt(IDC_LIST, row1.left + 10, row1.bottom + 3 * row1.Height()).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            EXPECT_EQ(d.m_list.GetClickedItem(), -1);
            EXPECT_TRUE(v.SelectedRows(IDC_LIST).empty());
        });
    });
}

TEST_F(KiroListCtrlTest, AnEmptyListSaysSoCentredTenPixelsBelowTheHeader)
{
    std::vector<Ride> none;
    // With no rides, Fill inserts nothing and the list shows its empty text.
    m_rides = none;
    Run([&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            QWidget* list = d.m_list.GetWidget();
            QImage image = list->grab().toImage();
            CRect header;
            d.m_list.GetSortHeader().GetWindowRect(&header);
            d.m_list.ScreenToClient(&header);
            // The search starts at the header's bottom edge, 4 pixels in from each side, and takes
            // any dark pixel as text.
            QRect text = PixelBox(image, QRect(4, header.bottom, list->width() - 8, list->height() - header.bottom - 4),
                                  [](QColor c) { return IsDark(c); });
            ASSERT_FALSE(text.isEmpty());
            // The text must start 10 to 18 pixels below the header, be at most 20 tall, and have
            // left and right margins within 4 of each other, that is centred.
            EXPECT_GE(text.top(), header.bottom + 10);
            EXPECT_LE(text.top(), header.bottom + 10 + 8);
            EXPECT_LE(text.bottom() - text.top(), 20);
            EXPECT_NEAR(text.left(), list->width() - 1 - text.right(), 4);
        });
        s.Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            // Static so the Ride outlives the lambda, since the inserted item keeps its address.
            static Ride one{"Only", 1};
            d.m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, 0, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)&one);
            QWidget* list = d.m_list.GetWidget();
            QImage image = list->grab().toImage();
            CRect row;
            d.m_list.GetItemRect(0, &row, LVIR_BOUNDS);
            QRect below = PixelBox(image, QRect(4, row.bottom + 2, list->width() - 8, list->height() - row.bottom - 6),
                                   [](QColor c) { return IsDark(c); });
            // With a row present nothing dark lies below it, so the empty text is gone.
            EXPECT_TRUE(below.isEmpty());
        });
    });
}

TEST_F(KiroListCtrlTest, HeaderTipsNameTheColumnUnderTheMouseInReportViewOnly)
{
    Run([&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            CRect item;
            d.m_list.GetSortHeader().GetWindowRect(&item);
            d.m_list.ScreenToClient(&item);
            // At 20 pixels in the pointer is over column 0, at 150 over column 1, which starts at
            // 120.
            int y = item.CenterPoint().y;
            EXPECT_EQ(v.ToolTip(IDC_LIST, item.left + 20, y), "Name of the ride");
            EXPECT_EQ(v.ToolTip(IDC_LIST, item.left + 150, y), "Distance in km");
            // Only two columns exist, so a tip for index 2 is refused.
            EXPECT_FALSE(d.m_list.AddHeaderTip(2, "No such column"));
            // Without a text the column's title is the tip.
            EXPECT_TRUE(d.m_list.AddHeaderTip(1, nullptr));
            EXPECT_EQ(v.ToolTip(IDC_LIST, item.left + 150, y), "Distance");
            // A divider moved: the tips follow the columns.
            d.m_list.SetColumnWidth(0, 200);
        });
        // After the column resizes to 60, column 1 spans 60 to 140, so x 90 now gets Distance's
        // tip.
        s.ResizeColumn(IDC_LIST, 0, 60).Do([](AfxDialogView& v) {
            ListDialog& d = DialogOf(v);
            CRect item;
            d.m_list.GetSortHeader().GetWindowRect(&item);
            d.m_list.ScreenToClient(&item);
            EXPECT_EQ(v.ToolTip(IDC_LIST, item.left + 90, item.CenterPoint().y), "Distance");
            // Switching to list view drops the report header, and AddHeaderTip then returns FALSE.
            d.m_list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
            EXPECT_FALSE(d.m_list.AddHeaderTip(0, "Not in a list view"));
        });
    });
}

TEST_F(KiroListCtrlTest, AnObjectListDrawsEachRowInItsObjectsColour)
{
    // The objects live on the test's stack through the whole run, as the items keep their
    // addresses.
    VKiroObject red("Red bike"), blue("Blue bike");
    red.SetColor(RGB(220, 0, 0));
    blue.SetColor(RGB(0, 0, 220));
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            CKiroObjectListCtrl& list = DialogOf(v).m_objects;
            // This table ends with width 0 rather than -1; no store is passed, so the table's 150
            // is used.
            const ListColumnInfo columns[] = {{"Object", LVCFMT_LEFT, 150, nullptr}, {nullptr, 0, 0, nullptr}};
            list.SetupColumns(columns, nullptr, kDialogKey, LIST_WIDTH_KEY_SECOND);
            list.InsertItem(LVIF_TEXT | LVIF_PARAM, 0, red.GetName(), 0, 0, 0, (LPARAM)&red);
            list.InsertItem(LVIF_TEXT | LVIF_PARAM, 1, blue.GetName(), 0, 0, 0, (LPARAM)&blue);
            QImage image = list.GetWidget()->grab().toImage();
            CRect first, second;
            list.GetItemRect(0, &first, LVIR_BOUNDS);
            list.GetItemRect(1, &second, LVIR_BOUNDS);
            // Loose channel bounds accept a drawn red or blue despite text smoothing; the first
            // row must hold red and no blue, the second blue.
            auto reddish = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
            auto bluish = [](QColor c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };
            QRect row0(first.left, first.top, first.Width(), first.Height());
            QRect row1(second.left, second.top, second.Width(), second.Height());
            EXPECT_FALSE(PixelBox(image, row0, reddish).isEmpty());
            EXPECT_TRUE(PixelBox(image, row0, bluish).isEmpty());
            EXPECT_FALSE(PixelBox(image, row1, bluish).isEmpty());

            // The object list finds rows by the object address in lParam, and selecting moves the
            // focus to that row's object.
            EXPECT_EQ(list.SelectItemByData(&blue), 1);
            EXPECT_EQ(list.GetFocusedKiroObject(), &blue);
        });
    });
}

}   // namespace
