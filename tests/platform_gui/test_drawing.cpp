// Drawing: a view's OnDraw on the screen and into a memory DC, mapping modes, text placement and
// extents, regions, saved DC states and copies between DCs.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "tests/platform_gui/frame_test_support.h"

namespace {

// Pixels with a grey level below 128 count as ink.
bool IsDark(QRgb c) { return qGray(c) < 128; }

// The bounding box of the dark pixels inside an area of the image.
QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (IsDark(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Copies the red, green and blue channels; there is no alpha to carry.
QColor ColourOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A white bitmap selected into a memory DC.
struct MemoryCanvas {
    CDC dc;
    CBitmap bitmap;
    MemoryCanvas(int width, int height)
    {
        // The DC is compatible with the screen, and the bitmap takes its size from the arguments.
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
    QImage Image()
    {
        dc.SelectObject(static_cast<CBitmap*>(nullptr));   // ends the drawing on the bitmap
        QImage image = bitmap.GetPixmap()->toImage();
        // Reselecting the bitmap lets drawing go on after a picture has been taken.
        dc.SelectObject(&bitmap);
        return image;
    }
};

void SelectTestFont(CDC& dc, CFont& font, int height = -16)
{
    // A negative height asks for that character height, without internal leading, in logical
    // units. The caller keeps the font, so it lives as long as the DC uses it.
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "DejaVu Sans");
    dc.SelectObject(&font);
}

TEST_F(FrameTest, AViewDrawsOnTheScreenAndIntoAMemoryDC)
{
    CTestView* view = ViewOf(NewDocument());
    ASSERT_NE(view, nullptr);
    view->GetParentFrame()->MoveWindow(0, 0, 400, 300);
    QCoreApplication::sendPostedEvents();   // the child frame lays its view out
    QImage screen = AfxRenderWindow(view);
    MemoryCanvas canvas(200, 100);
    // Both the screen and the memory DC are checked against the same view constants below.
    view->OnDraw(&canvas.dc);
    QImage memory = canvas.Image();

    CClientDC measure(view);
    CFont font;
    SelectTestFont(measure, font);
    // The extent is measured with the test font at the default -16 height.
    CSize extent = measure.GetTextExtent(kViewText);
    for (const QImage& image : {screen, memory}) {
        // The rectangle covers its cells up to, not including, its right and bottom edges.
        EXPECT_EQ(QColor(image.pixel(30, 25)), ColourOf(kViewBlockColour));
        EXPECT_EQ(QColor(image.pixel(kViewBlockRight - 1, kViewBlockBottom - 1)), ColourOf(kViewBlockColour));
        EXPECT_EQ(QColor(image.pixel(kViewBlockRight, 25)), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(30, kViewBlockBottom)), QColor(Qt::white));
        // The text's ink lies within its extent and fills most of its width.
        QRect ink = InkBounds(image, QRect(0, kViewTextY, image.width(), extent.cy));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), kViewTextX);
        EXPECT_LE(ink.right(), kViewTextX + extent.cx);
        // Ink covering more than 8/10 of the width shows that the text is drawn whole rather than
        // cut short.
        EXPECT_GT(ink.width(), extent.cx * 8 / 10);
        // Nothing dark may lie in the 20 rows below the text's extent.
        EXPECT_TRUE(InkBounds(image, QRect(0, kViewTextY + extent.cy, image.width(), 20)).isEmpty());
    }
}

TEST(DeviceContext, MappingModesMapLogicalToDevicePoints)
{
    MemoryCanvas canvas(100, 100);
    CDC& dc = canvas.dc;
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    struct Case {
        const char* what;
        std::function<void()> setUp;
        POINT logical;
        POINT device;
    };
    // Each set-up runs on top of the previous case's state. The origins case relies on the
    // anisotropic mode and extents just set, and the isotropic case resets the origins first.
    const Case cases[] = {
        {"text", [&] { dc.SetMapMode(MM_TEXT); }, {10, 20}, {10, 20}},
        {"hundredths of an inch, y up", [&] { dc.SetMapMode(MM_LOENGLISH); }, {100, -200}, {dpi, 2 * dpi}},
        {"anisotropic", [&] {
             dc.SetMapMode(MM_ANISOTROPIC);
             dc.SetWindowExt(400, 300);
             dc.SetViewportExt(800, 900);
         }, {100, 100}, {200, 300}},
        {"anisotropic with origins", [&] {
             dc.SetViewportOrg(10, 5);
             dc.SetWindowOrg(50, 0);
         }, {100, 100}, {110, 305}},
        {"isotropic keeps units square", [&] {
             dc.SetViewportOrg(0, 0);
             dc.SetWindowOrg(0, 0);
             dc.SetMapMode(MM_ISOTROPIC);
             dc.SetWindowExt(400, 300);
             dc.SetViewportExt(800, 900);
         }, {100, 100}, {200, 200}},
    };
    for (const Case& c : cases) {
        c.setUp();
        POINT p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(p.x, c.device.x) << c.what;
        EXPECT_EQ(p.y, c.device.y) << c.what;
        // Mapping back must give the logical point exactly, even with scales and origins.
        dc.DPtoLP(&p);
        EXPECT_EQ(p.x, c.logical.x) << c.what;
        EXPECT_EQ(p.y, c.logical.y) << c.what;
    }
}

TEST(DeviceContext, FontsKeepTheirLogicalSizeUnderScaling)
{
    MemoryCanvas canvas(400, 200);
    CFont font;
    SelectTestFont(canvas.dc, font, -20);
    CSize plain = canvas.dc.GetTextExtent("Weekly summary");
    canvas.dc.SetMapMode(MM_ANISOTROPIC);
    canvas.dc.SetWindowExt(100, 100);
    canvas.dc.SetViewportExt(200, 200);
    CSize scaled = canvas.dc.GetTextExtent("Weekly summary");
    // Extents are reported in logical units, so the doubled viewport leaves them about the same.
    EXPECT_NEAR(scaled.cx, plain.cx, 3);
    EXPECT_NEAR(scaled.cy, plain.cy, 2);
    // Drawn, the scaled text covers twice the device pixels.
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.TextOut(0, 0, "Weekly summary");
    QRect ink = InkBounds(canvas.Image(), QRect(0, 0, 400, 200));
    EXPECT_NEAR(ink.width(), 2 * plain.cx, 8);
}

TEST(DeviceContext, TextAlignmentAndFormattedText)
{
    MemoryCanvas canvas(300, 120);
    CDC& dc = canvas.dc;
    CFont font;
    SelectTestFont(dc, font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    // With TA_RIGHT, x = 150 is the text's right edge, so its ink ends at or just left of 150.
    dc.TextOut(150, 0, "12:34:56");
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    CRect box(0, 40, 300, 100);
    // The box spans x 0..300 and y 40..100, so the text is centred on (150, 70).
    dc.DrawText("Centre", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CRect calc(0, 0, 0, 0);
    // DT_CALCRECT only measures. It widens calc to the text, draws nothing, and returns the
    // height.
    int height = dc.DrawText("Centre", &calc, DT_CALCRECT | DT_SINGLELINE);
    QImage image = canvas.Image();

    QRect right = InkBounds(image, QRect(0, 0, 300, 30));
    EXPECT_LE(right.right(), 150);
    EXPECT_GE(right.right(), 145);
    QRect centred = InkBounds(image, QRect(0, 40, 300, 60));
    EXPECT_NEAR(centred.center().x(), 150, 3);
    EXPECT_NEAR(centred.center().y(), 70, 4);
    EXPECT_EQ(calc.Width(), dc.GetTextExtent("Centre").cx);
    EXPECT_EQ(calc.Height(), height);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, dc.GetTextExtent("Centre").cy);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);   // set means variable pitch
}

TEST(DeviceContext, RegionsShapesAndWindowShapes)
{
    MemoryCanvas canvas(100, 100);
    CRgn ellipse, square, both;
    ellipse.CreateEllipticRgn(0, 0, 40, 40);
    square.CreateRectRgn(60, 60, 90, 90);
    both.CreateRectRgn(0, 0, 0, 0);
    // The union of two shapes that do not touch is more than one rectangle.
    EXPECT_EQ(both.CombineRgn(&ellipse, &square, RGN_OR), COMPLEXREGION);
    CBrush blue(RGB(0, 0, 255)), black(RGB(0, 0, 0));
    canvas.dc.FillRgn(&both, &blue);
    // The frame is 2 pixels wide inside the square's edge, so x = 60 lies on it.
    canvas.dc.FrameRgn(&square, &black, 2, 2);
    POINT triangle[] = {{50, 0}, {99, 0}, {99, 49}};
    // The polygon is filled with the selected brush.
    canvas.dc.SelectObject(&blue);
    canvas.dc.Polygon(triangle, 3);
    QImage image = canvas.Image();
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(Qt::blue));    // inside the ellipse
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::white));     // its corner is outside
    EXPECT_EQ(QColor(image.pixel(75, 75)), QColor(Qt::blue));    // inside the square's frame
    EXPECT_EQ(QColor(image.pixel(60, 75)), QColor(Qt::black));   // the frame
    EXPECT_EQ(QColor(image.pixel(95, 10)), QColor(Qt::blue));    // the triangle

    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Balloon", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    // The widget's mask follows the region: (50, 50) lies between the ellipse and the square.
    EXPECT_EQ(window.SetWindowRgn(both, FALSE), 1);
    EXPECT_TRUE(window.GetWidget()->mask().contains(QPoint(20, 20)));
    EXPECT_FALSE(window.GetWidget()->mask().contains(QPoint(50, 50)));
    window.DestroyWindow();
}

TEST(DeviceContext, SavedStatesAndCopiesBetweenDCs)
{
    MemoryCanvas source(50, 50), target(50, 50);
    source.dc.FillSolidRect(0, 0, 50, 50, RGB(0, 128, 0));
    EXPECT_EQ(source.dc.GetBkColor(), RGB(0, 128, 0));   // FillSolidRect sets the background colour

    CDC& dc = target.dc;
    dc.SetTextColor(RGB(1, 2, 3));
    // SaveDC returns the level that RestoreDC takes back.
    int saved = dc.SaveDC();
    dc.SetTextColor(RGB(4, 5, 6));
    dc.SetMapMode(MM_LOENGLISH);
    // These three changes come after the save, so the restore must undo all of them.
    dc.IntersectClipRect(0, 0, 1, 1);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_FALSE(dc.RestoreDC(saved));   // already restored

    // Had the one-pixel clip survived, the copy would only reach the pixel at (0, 0).
    ASSERT_TRUE(dc.BitBlt(10, 10, 20, 20, &source.dc, 0, 0, SRCCOPY));
    QImage image = target.Image();
    EXPECT_EQ(QColor(image.pixel(15, 15)), QColor(0, 128, 0));   // the clip went with the saved state
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::white));
}

}   // namespace
