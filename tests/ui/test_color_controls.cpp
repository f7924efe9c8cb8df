// The colour button's bevel and captions, and the colour picker's list of swatches.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/ui/ui_controls_dialog.h"

namespace {

// A DC on a white image, as owner drawing gets one.
struct ImageDC {
    // The image is filled white before the painter begins, so any pixel no stroke touched reads
    // back as RGB(255, 255, 255). The CDC is attached to that painter, so everything drawn through
    // dc lands in image.
    explicit ImageDC(int width, int height) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        dc.AttachPainter(&painter);
    }
    // Converts one pixel to a COLORREF so it compares directly with RGB values. Every test here
    // calls End before reading pixels.
    COLORREF At(int x, int y) const { return AfxColorFromQt(image.pixelColor(x, y)); }
    void End() { painter.end(); }

    QImage image;
    QPainter painter;
    CDC dc;
};

COLORREF Grey(int level) { return RGB(level, level, level); }

// DrawFrame with a width of 3 paints three light rings on the top and left and three shadow rings
// on the bottom and right, each shade fading towards the inside.
TEST(ColorButton, AWideBevelFadesFromTheOutsideIn)
{
    ImageDC image(40, 20);
    CColorButton::DrawFrame(&image.dc, CRect(0, 0, 40, 20), 3);
    image.End();
    // Light rings top and left, shadows bottom and right, three of each.
    EXPECT_EQ(image.At(0, 10), Grey(255));
    // With integer division the second light ring is 192 + 63 / 2 = 192 + 31 = 223. The third, at
    // 2, is 192 + 21 = 213.
    EXPECT_EQ(image.At(1, 10), Grey(192 + 63 / 2));
    EXPECT_EQ(image.At(2, 10), Grey(192 + 63 / 3));
    // The top edge uses the same shades as the left edge: y = 1 is the second light ring, like x =
    // 1.
    EXPECT_EQ(image.At(20, 1), Grey(192 + 63 / 2));
    // The shadow rings are counted from the outer right edge: 255 / 2 = 127, then 255 / 3 = 85,
    // then 255 / 4 = 63.
    EXPECT_EQ(image.At(39, 10), Grey(255 / 2));
    EXPECT_EQ(image.At(38, 10), Grey(255 / 3));
    EXPECT_EQ(image.At(37, 10), Grey(255 / 4));
    // The bottom rows are 19, 18 and 17, so y = 17 is the third shadow ring, with the same shade
    // as x = 37.
    EXPECT_EQ(image.At(20, 17), Grey(255 / 4));
    EXPECT_EQ(image.At(3, 10), Grey(255));   // inside the rings nothing was drawn
}

// A button drawn with ODS_SELECTED gets a one-pixel sunken ring: grey 128 on the left, white on
// the right, and the background colour just inside.
TEST(ColorButton, APressedButtonShowsOneSunkenRing)
{
    CColorButton button;
    ImageDC image(40, 20);
    // The DRAWITEMSTRUCT carries the ImageDC's handle as its hDC, so DrawItem paints into the test
    // image, not onto a window.
    DRAWITEMSTRUCT dis = {ODT_BUTTON, 1, 0, ODA_DRAWENTIRE, ODS_FOCUS | ODS_SELECTED, nullptr, image.dc.GetSafeHdc(),
                          {0, 0, 40, 20}, 0};
    button.DrawItem(&dis);
    image.End();
    EXPECT_EQ(image.At(0, 10), Grey(128));
    EXPECT_EQ(image.At(39, 10), Grey(255));
    EXPECT_EQ(image.At(1, 10), button.GetBackgroundColor());
    EXPECT_EQ(image.At(38, 10), button.GetBackgroundColor());
    // A wide sunken bevel ends in a near-black line at the bottom right.
    ImageDC wide(40, 20);
    // A negative width asks DrawFrame for a sunken bevel two rings wide. The light and shadow
    // sides swap compared with the raised frame above.
    CColorButton::DrawFrame(&wide.dc, CRect(0, 0, 40, 20), -2);
    wide.End();
    EXPECT_EQ(wide.At(38, 10), RGB(1, 1, 1));
    // The outermost left ring takes 255 / 2 = 127, the shade the raised bevel uses for its
    // outermost right ring.
    EXPECT_EQ(wide.At(0, 10), Grey(255 / 2));
}

// Pixels of the caption close to a colour.
int PixelsNear(const QImage& image, COLORREF color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            // A pixel counts only if every channel is within 39 of the target. For red RGB(255, 0,
            // 0), the pixel (220, 30, 10) counts, but (200, 0, 0) does not, because 255 - 200 =
            // 55.
            if (std::abs(c.red() - GetRValue(color)) < 40 && std::abs(c.green() - GetGValue(color)) < 40 &&
                std::abs(c.blue() - GetBValue(color)) < 40)
                ++count;
        }
    }
    return count;
}

using ColorButtonTest = UiControlsTest<>;

TEST_F(ColorButtonTest, TheCaptionShowsInItsColourAndGreyWhenDisabled)
{
    CUiControlsDlg& dlg = m_dlg;
    const COLORREF red = RGB(255, 0, 0);
    dlg.m_button.SetTextColor(red);
    EXPECT_EQ(dlg.m_button.GetTextColor(), red);
    // The dialog's button draws a one-pixel bevel unless it is told otherwise.
    EXPECT_EQ(dlg.m_button.GetBevelWidth(), 1);
    QImage enabled = AfxRenderWindow(&dlg.m_button);
    EXPECT_GT(PixelsNear(enabled, red), 0);
    dlg.m_button.EnableWindow(FALSE);
    QImage disabled = AfxRenderWindow(&dlg.m_button);
    // Once the button is disabled, no red-like pixel is left, and the caption shows in
    // GetDisabledColor instead.
    EXPECT_EQ(PixelsNear(disabled, red), 0);
    EXPECT_GT(PixelsNear(disabled, dlg.m_button.GetDisabledColor()), 0);
}

using ColorPickerTest = UiControlsTest<>;

// The picker holds 16 colours whether the dialog subclasses it, Create makes it, or it is
// unsubclassed and subclassed again. The count staying at 16, not 32, shows the list is never
// appended twice.
TEST_F(ColorPickerTest, TheListFillsOnceHoweverThePickerIsAttached)
{
    EXPECT_EQ(m_dlg.m_colors.GetCount(), 16);   // subclassed by the dialog
    CComboColorPicker created;
    ASSERT_TRUE(created.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CRect(0, 0, 80, 20),
                               &m_dlg, 2000));
    EXPECT_EQ(created.GetCount(), 16);
    // UnsubclassWindow hands back the window with its 16 items still in it. Subclassing it again
    // must not add another set.
    HWND hWnd = created.UnsubclassWindow();
    ASSERT_TRUE(created.SubclassWindow(hWnd));
    EXPECT_EQ(created.GetCount(), 16);
    // Each item's data is the COLORREF of kColors at the same index, in table order.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ((COLORREF)created.GetItemData(i), CComboColorPicker::kColors[i]);
    EXPECT_EQ(CComboColorPicker::kColors[7], RGB(192, 192, 192));
}

TEST_F(ColorPickerTest, ColoursAreChosenByValueOrIndex)
{
    CComboColorPicker& picker = m_dlg.m_colors;
    // A fresh picker has index 0 selected, which holds black.
    EXPECT_EQ(picker.GetSelectedColor(), RGB(0, 0, 0));
    EXPECT_EQ(picker.GetSelectedIndex(), 0);
    picker.SelectColor(RGB(0, 0, 128));
    // Navy, RGB(0, 0, 128), is entry 4 of the table.
    EXPECT_EQ(picker.GetCurSel(), 4);
    picker.SelectColor(RGB(1, 2, 3));   // not in the table
    picker.SelectIndex(16);
    picker.SelectIndex(-1);
    // A colour not in the table, index 16 (one past the last) and -1 are each ignored. The
    // selection made by SelectColor stays at 4.
    EXPECT_EQ(picker.GetCurSel(), 4);
    picker.SelectIndex(9);
    EXPECT_EQ(picker.GetSelectedColor(), RGB(255, 0, 0));
    EXPECT_EQ(picker.GetSelectedIndex(), 9);
    // Choosing entry 14 through Act() reads back as cyan in GetSelectedColor.
    Act().SelectIndex(IDC_UI_COLORS, 14);
    EXPECT_EQ(picker.GetSelectedColor(), RGB(0, 255, 255));
}

TEST_F(ColorPickerTest, TheChosenColourShowsAsAFramedSwatch)
{
    m_dlg.m_colors.SelectIndex(12);   // blue
    QImage image = AfxRenderWindow(&m_dlg.m_colors);
    // The swatch must give more than 20 blue pixels, and its frame more than 10 black ones. Both
    // use the ±39 tolerance of PixelsNear.
    EXPECT_GT(PixelsNear(image, RGB(0, 0, 255)), 20);
    EXPECT_GT(PixelsNear(image, RGB(0, 0, 0)), 10);   // the frame
}

}   // namespace
