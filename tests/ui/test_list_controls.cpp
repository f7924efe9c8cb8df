// The image list box and the multi-column combo box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <map>

#include "tests/ui/ui_controls_dialog.h"

namespace {

// An image box that counts the user data of the items it is told are gone.
class CCountingImageBox : public CImageListBox {
public:
    // Map from item data to the number of DeleteItem calls seen for it. The fixture points it at
    // its own map before the dialog is set up, and it must be set before any item is deleted.
    std::map<DWORD, int>* deleted = nullptr;
    // Each call adds one for the item's user data, so a map holding only 1s shows that every item
    // was freed exactly once.
    void DeleteItem(LPDELETEITEMSTRUCT dis) override { ++(*deleted)[(DWORD)dis->itemData]; }
};

// Dialog whose image list control is moved onto the counting box, so the box's DeleteItem calls
// can be seen.
class CImageBoxDlg : public CUiControlsDlg {
public:
    CCountingImageBox m_counting;
    void DoDataExchange(CDataExchange* pDX) override
    {
        CUiControlsDlg::DoDataExchange(pDX);
        // The swap is done only on the first exchange. After that the counting box already owns
        // the window, and a later UpdateData would otherwise detach it again.
        if (!m_counting.GetSafeHwnd())
            m_counting.SubclassWindow(m_images.UnsubclassWindow());
    }
};

class ImageListBoxTest : public UiControlsTest<CImageBoxDlg> {
protected:
    // Order matters here. The three 16x16 cells (red, green, blue) exist and the counter map is
    // wired before the base SetUp builds the dialog. The image list is attached to the box only
    // afterwards, once the box has its window.
    void SetUp() override
    {
        // Sized for three images to start with, growing by one at a time.
        m_images.Create(16, 16, ILC_COLOR24, 3, 1);
        for (QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            QPixmap cell(16, 16);
            cell.fill(colour);
            m_images.Add(cell);
        }
        m_dlg.m_counting.deleted = &m_deleted;
        UiControlsTest::SetUp();
        m_dlg.m_counting.SetImageList(&m_images);
    }

    CImageList m_images;
    std::map<DWORD, int> m_deleted;
};

TEST_F(ImageListBoxTest, ItemsArePicturesOfTheListAndStringsAreRefused)
{
    CImageListBox& box = m_dlg.m_counting;
    // Valid image indices are 0 to 2, so 3 is refused. Accepted items return their index, which
    // here is 0 and then 1.
    EXPECT_EQ(box.AddItem(3, 7), LB_ERR);   // the list has three images
    EXPECT_EQ(box.AddItem(0, 100), 0);
    EXPECT_EQ(box.AddItem(2, 102), 1);
    const char* text = "Bike";
    // Every string message is refused with LB_ERR. LB_GETTEXT gets a buffer to write into instead
    // of the text.
    for (UINT message : {LB_ADDSTRING, LB_INSERTSTRING, LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETTEXT}) {
        SCOPED_TRACE(message);
        char buffer[64] = "";
        LPARAM lParam = message == LB_GETTEXT ? (LPARAM)buffer : (LPARAM)text;
        EXPECT_EQ(box.SendMessage(message, 0, lParam), LB_ERR);
    }
    // The refused messages added nothing, and item 1 kept its data.
    EXPECT_EQ(box.GetCount(), 2);
    EXPECT_EQ(box.GetItemData(1), 102u);
    // Index 2 is one past the last item, so both reading and writing its data fail.
    EXPECT_EQ(box.SendMessage(LB_GETITEMDATA, 2), LB_ERR);
    EXPECT_EQ(box.SendMessage(LB_SETITEMDATA, 2, 5), LB_ERR);
}

TEST_F(ImageListBoxTest, NewUserDataKeepsTheImage)
{
    CImageListBox& box = m_dlg.m_counting;
    box.AddItem(2, 102);
    box.SetItemData(0, 555);
    EXPECT_EQ(box.GetItemData(0), 555u);
    // Image 2 is pure blue, so finding a single blue pixel shows that the new data did not replace
    // the image index. The loops stop at the first match.
    QImage shown = AfxRenderWindow(&box);
    bool blue = false;
    for (int y = 0; y < shown.height() && !blue; ++y)
        for (int x = 0; x < shown.width() && !blue; ++x)
            blue = shown.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_TRUE(blue);
}

TEST_F(ImageListBoxTest, ItemsAreAtLeastAsHighAsTheImages)
{
    CImageListBox& box = m_dlg.m_counting;
    box.AddItem(0, 1);
    // A 16-pixel image gives items 19 pixels high. A smaller height is raised back to that
    // minimum, while a larger one such as 30 is kept.
    EXPECT_EQ(box.GetItemHeight(0), 19);
    box.SetItemHeight(0, 5);
    EXPECT_EQ(box.GetItemHeight(0), 19);
    box.SetItemHeight(0, 30);
    EXPECT_EQ(box.GetItemHeight(0), 30);
}

TEST_F(ImageListBoxTest, EveryItemThatGoesIsFreedOnce)
{
    CImageListBox& box = m_dlg.m_counting;
    for (DWORD data : {1, 2, 3, 4})
        box.AddItem(0, data);
    // Removing index 1 frees data 2. ResetContent then frees 1, 3 and 4, and 2 is not counted a
    // second time.
    box.DeleteString(1);
    EXPECT_EQ(m_deleted, (std::map<DWORD, int>{{2, 1}}));
    box.ResetContent();
    EXPECT_EQ(m_deleted, (std::map<DWORD, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    // The items still there when the window goes.
    box.AddItem(1, 5);
    box.AddItem(1, 6);
    m_dlg.DestroyWindow();
    // Flushes deferred deletions so the box's windows are really gone before the counts are
    // checked. Items 5 and 6 must then have been freed once each.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_deleted, (std::map<DWORD, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
}

// ---- multi-column combo box

class MultiColumnTest : public UiControlsTest<> {
protected:
    // The list's rows, drawn into an image the width of the list.
    QImage DrawRow(CMultiColumnComboBox& box, int row, UINT state = 0)
    {
        // A 300x20 white canvas stands in for one row of the dropped list. The painter is wrapped
        // in a CDC so that DrawItem can draw to it as it would to a window.
        QImage image(300, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter);
        // Draws the whole row with the given state into the rectangle 0,0 to 300,20, calling
        // DrawItem directly without a window paint.
        DRAWITEMSTRUCT dis = {ODT_COMBOBOX, 0, (UINT)row, ODA_DRAWENTIRE, state, box.m_hWnd, dc.GetSafeHdc(),
                              {0, 0, 300, 20}, 0};
        box.DrawItem(&dis);
        return image;
    }
};

TEST_F(MultiColumnTest, ABoxBoundToItsSecondColumnSortsAndSearchesByIt)
{
    CMultiColumnComboBox& box = m_dlg.m_sortedColumns;
    // Two columns, bound to column 1. Rows are therefore sorted, searched and shown by their
    // second text.
    box.InitColumns(2, 1);
    box.SetColumnWidths(30, 90);
    // The returned indices show sorting by column 1: "zeta" goes in at 0, "alpha" goes before it
    // at 0, and "mid" lands between them at 1.
    EXPECT_EQ(box.AddRow("52/39", CString("zeta")), 0);
    EXPECT_EQ(box.AddRow("53/11", "alpha"), 0);
    EXPECT_EQ(box.AddRow("48/14", "mid"), 1);
    CString text;
    box.GetLBText(0, text);
    EXPECT_EQ(text, "alpha");
    EXPECT_EQ(box.FindStringExact(-1, "mid"), 1);
    const char* const rows[][2] = {{"53/11", "alpha"}, {"48/14", "mid"}, {"52/39", "zeta"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(box.GetColumnText(row, 0), rows[row][0]);
        EXPECT_EQ(box.GetColumnText(row, 1), rows[row][1]);
    }
    // The list's rows show both columns, column 0 first.
    Act().DropDown(IDC_UI_SORTED_COLUMNS);
    QImage row = DrawRow(box, 0);
    // Counts dark pixels (lightness under 128) in the x range [left, right) over the whole row
    // height.
    auto inkBetween = [&row](int left, int right) {
        int ink = 0;
        for (int y = 0; y < row.height(); ++y)
            for (int x = left; x < right; ++x)
                ink += row.pixelColor(x, y).lightness() < 128;
        return ink;
    };
    // Column 0 is 30 wide and column 1 is 90 wide, starting at about 3 and 34. Text appears in
    // both, and nothing appears past 130.
    EXPECT_GT(inkBetween(3, 32), 0);
    EXPECT_GT(inkBetween(34, 124), 0);
    EXPECT_EQ(inkBetween(130, 300), 0);
    Act().Select(IDC_UI_SORTED_COLUMNS, "zeta");
    EXPECT_EQ(box.GetCurSel(), 2);
    box.ResetContent();
    EXPECT_EQ(box.GetCount(), 0);
    // A row that no longer exists reads as an empty string.
    EXPECT_EQ(box.GetColumnText(0, 0), "");
}

TEST_F(MultiColumnTest, AColumnOfWidthZeroIsNeitherCountedNorDrawn)
{
    CMultiColumnComboBox& box = m_dlg.m_columns;
    box.InitColumns(2, 0);
    box.SetColumnWidths(300, 200);
    int twoColumns = box.GetDroppedWidth();
    // Two visible columns give 300 + 7 + 201 = 508. A third column of width 0 adds nothing, so the
    // width is unchanged.
    EXPECT_EQ(twoColumns, 300 + 7 + 201);
    box.InitColumns(3, 0);
    box.SetColumnWidths(300, 0, 200);
    EXPECT_EQ(box.GetDroppedWidth(), twoColumns);

    box.InitColumns(4, 0);
    box.SetColumnWidths(30, 0, 50, 40);
    box.AddRow("d.m.y", "hidden", "07.03.24", "x");
    Act().DropDown(IDC_UI_COLUMNS);
    QImage row = DrawRow(box, 0);
    const QColor grid = AfxColorToQt(GetSysColor(COLOR_3DLIGHT));
    // Grid lines where columns 2 and 3 begin, none for the hidden column 1.
    std::vector<int> lines;
    for (int x = 0; x < row.width(); ++x)
        if (row.pixelColor(x, 1) == grid)
            lines.push_back(x);
    EXPECT_EQ(lines, (std::vector<int>{2 + 30 + 1, 2 + 30 + 1 + 50 + 1}));
    EXPECT_EQ(row.pixelColor(150, 19), grid);   // and one along the bottom
}

TEST_F(MultiColumnTest, AListLeavingTheScreenOnTheRightIsShiftedBack)
{
    CMultiColumnComboBox& box = m_dlg.m_columns;
    box.InitColumns(2, 0);
    box.SetColumnWidths(60, 90);
    box.AddRow("a", "b");
    Act().DropDown(IDC_UI_COLUMNS);
    CWnd* list = box.GetDroppedListWindow();
    ASSERT_NE(list, nullptr);
    int screen = GetSystemMetrics(SM_CXSCREEN);
    CRect rect;
    list->GetWindowRect(&rect);
    // Puts the list 40 pixels before the right edge of the screen, so most of it lies off screen.
    list->MoveWindow(screen - 40, rect.top, rect.Width(), rect.Height());
    // Only the drawing's side effect matters here: drawing a row moves the list back so that its
    // right edge meets the screen edge.
    DrawRow(box, 0);
    list->GetWindowRect(&rect);
    EXPECT_EQ(rect.right, screen);
}

TEST_F(MultiColumnTest, ABlankBoundTextShowsTheRowsNextColumnInTheSelectionField)
{
    CMultiColumnComboBox& box = m_dlg.m_columns;
    box.InitColumns(2, 0);
    box.SetColumnWidths(30, 90);
    box.AddRow(" ", "Space");
    box.AddRow(".", "Dot");
    // Selects a row (or none for -1) and renders the closed box's selection field.
    auto field = [&box](int row) {
        box.SetCurSel(row);
        return AfxRenderWindow(&box).convertToFormat(QImage::Format_RGB32);
    };
    const QImage empty = field(-1);
    // Where the field differs from the empty one: the text it shows.
    auto shown = [&empty](const QImage& image) {
        QRect text;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != empty.pixel(x, y))
                    text |= QRect(x, y, 1, 1);
        return text;
    };
    const QRect space = shown(field(0));
    const QRect dot = shown(field(1));
    ASSERT_FALSE(space.isEmpty()) << "the space separator leaves the field empty";
    ASSERT_FALSE(dot.isEmpty());
    // "Space" is shown, the dot as itself.
    EXPECT_GT(space.width(), 3 * dot.width());
}

// Drawing a list row before the list has been dropped down raises the box's message. The scripted
// answer is OK.
TEST_F(MultiColumnTest, WithoutAWindowToDrawIntoTheBoxSaysSo)
{
    CMultiColumnComboBox& box = m_dlg.m_columns;
    box.InitColumns(2, 0);
    box.AddRow("a", "b");
    m_driver.OnMessageBox("DropDownWindowPointer == NULL").Answer(IDOK);
    DrawRow(box, 0);
    // The selection field draws into the box itself, which needs no list.
    box.SetCurSel(0);
    // Rendering the selection field must raise no second message, so exactly one message box is
    // expected.
    AfxRenderWindow(&box);
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
}

}   // namespace
