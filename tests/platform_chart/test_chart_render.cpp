// How the control draws, read from its pixels away from any text: lines in their colours at the
// points it reports, bars in value order, the faces of bars with depth, gaps, the background
// colours, a line of equal values, the high/low lines, and the blank state; and only when asked
// to draw.
#include "tests/platform_chart/chart_test_support.h"

using namespace chart_test;

namespace {

class ChartRenderTest : public ChartTest {};

TEST_F(ChartRenderTest, LinesRunInTheirColoursThroughTheReportedPoints)
{
    m_graph.SetSeriesCount(2);
    m_graph.SetPointCount(5);
    m_graph.SetGraphTitle("Distance");
    m_graph.SetSeriesLegend(1, "2003");
    m_graph.SetSeriesLegend(2, "2004");
    m_graph.SetChartSetting(58, 2);
    m_graph.SetCurrentPoint(2);
    m_graph.SetColourValue(12);   // series 2 red; series 1 takes blue
    WriteSeries(1, {10, 20, 15, 30, 25});
    WriteSeries(2, {5, 8, 30, 12, 2});
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "lines");

    for (short p = 1; p <= 5; ++p) {
        EXPECT_TRUE(ColourNear(image, At(1, p), Rgb(9))) << "series 1 point " << p;
        EXPECT_TRUE(ColourNear(image, At(2, p), Rgb(12))) << "series 2 point " << p;
    }
    // Halfway between two points the line passes too.
    QPoint middle = (At(1, 1) + At(1, 2)) / 2;
    EXPECT_TRUE(ColourNear(image, middle, Rgb(9)));
    // Higher values stand higher; the points follow each other from left to right.
    EXPECT_LT(At(1, 4).y(), At(1, 1).y());
    EXPECT_LT(At(1, 1).x(), At(1, 2).x());
    EXPECT_EQ(At(1, 3).x(), At(2, 3).x());
}

TEST_F(ChartRenderTest, APointWithoutValueLeavesAGap)
{
    m_graph.SetPointCount(5);
    WriteSeries(1, {10, 10, std::nullopt, 10, 10});
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "gap");
    EXPECT_FALSE(m_graph.GetPointPosition(1, 3, nullptr));
    QPoint left = At(1, 2), right = At(1, 4);
    EXPECT_TRUE(ColourNear(image, (At(1, 1) + left) / 2, Rgb(9)));
    EXPECT_EQ(CountColour(image, QRect(left.x() + 6, left.y() - 3, right.x() - left.x() - 12, 7), Rgb(9)), 0);
}

TEST_F(ChartRenderTest, BarsStandInValueOrderInTheirColours)
{
    m_graph.SetGraphType(CHART_BARS);
    m_graph.SetPointCount(4);
    m_graph.SetCurrentPoint(3);
    m_graph.SetColourValue(12);   // one series: bar 3 red, the others the series' blue
    WriteSeries(1, {30, 10, 40, 20});
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "bars");

    const QRgb expected[] = {Rgb(9), Rgb(9), Rgb(12), Rgb(9)};
    for (short p = 1; p <= 4; ++p)
        EXPECT_EQ(image.pixel(At(1, p) + QPoint(0, 4)), expected[p - 1]) << "bar " << p;
    // 10 < 20 < 30 < 40: the tops stand in that order.
    EXPECT_GT(At(1, 2).y(), At(1, 4).y());
    EXPECT_GT(At(1, 4).y(), At(1, 1).y());
    EXPECT_GT(At(1, 1).y(), At(1, 3).y());
    // Above a bar's top there is no bar.
    EXPECT_NE(image.pixel(At(1, 1) - QPoint(0, 4)), Rgb(9));
}

TEST_F(ChartRenderTest, SeveralSeriesStandSideBySideAndAnEmptyPointHasNoBar)
{
    m_graph.SetGraphType(CHART_BARS);
    m_graph.SetSeriesCount(2);
    m_graph.SetPointCount(3);
    WriteSeries(1, {10, 20, 30});
    WriteSeries(2, {15, std::nullopt, 5});
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "bar-series");
    for (short p : {1, 3}) {
        EXPECT_EQ(image.pixel(At(1, p) + QPoint(0, 3)), Rgb(9));
        EXPECT_EQ(image.pixel(At(2, p) + QPoint(0, 3)), Rgb(10));
        EXPECT_LT(At(1, p).x(), At(2, p).x());
    }
    EXPECT_FALSE(m_graph.GetPointPosition(2, 2, nullptr));
    QPoint beside = At(1, 2) + QPoint(At(2, 1).x() - At(1, 1).x(), 0);
    EXPECT_EQ(CountColour(image, QRect(beside.x() - 2, beside.y(), 5, 40), Rgb(10)), 0);
}

TEST_F(ChartRenderTest, PointLegendsNameEachBarInASeriesColourOfItsOwn)
{
    m_graph.SetGraphType(CHART_BARS);
    m_graph.SetPointCount(3);
    m_graph.SetCurrentPoint(2);
    m_graph.SetColourValue(12);   // bar 2 keeps its own red; bars 1 and 3 take 9 and 10 in turn
    m_graph.SetCurrentPoint(1);
    for (const char* name : {"Racer", "Tourer", "Commuter"})
        m_graph.SetPointLegend(name);
    WriteSeries(1, {30, 10, 20});
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "bar-legends");
    EXPECT_EQ(Model().BarColour(1), 9);
    EXPECT_EQ(Model().BarColour(3), 10);
    const QRgb expected[] = {Rgb(9), Rgb(12), Rgb(10)};
    for (short p = 1; p <= 3; ++p)
        EXPECT_EQ(image.pixel(At(1, p) + QPoint(0, 4)), expected[p - 1]) << "bar " << p;
    // The legend at the right shows a marker of each colour, right of every bar.
    const int rightOfBars = At(1, 3).x() + 40;
    for (QRgb colour : expected)
        EXPECT_GT(CountColour(image, QRect(rightOfBars, 0, kWidth - rightOfBars, kHeight), colour), 0);

    // Without legends the bars keep the series' one colour.
    m_graph.SetClearData(CHART_CLEAR_LEGENDS);
    EXPECT_EQ(Model().BarColour(3), 9);
}

TEST_F(ChartRenderTest, AMarkedBarHasAHeavyOutlineAndAMarkedLinePointALargerSymbol)
{
    m_graph.SetGraphType(CHART_BARS);
    m_graph.SetPointCount(3);
    WriteSeries(1, {30, 30, 30});
    m_graph.SetPointMark(2, 1);
    m_graph.SetAction(CHART_DRAW);
    QImage bars = Render();
    Keep(bars, "marked-bar");
    const QRgb black = qRgb(0, 0, 0);
    const auto edgeBlack = [&](short p) {
        int count = 0;
        for (int dy = 2; dy < 30; ++dy)
            for (int x = At(1, p).x() - 60; x <= At(1, p).x() + 60; ++x)
                count += bars.pixel(x, At(1, p).y() + dy) == black;
        return count;
    };
    EXPECT_GT(edgeBlack(2), 2 * 28);   // both sides of the bar, several pixels wide
    EXPECT_EQ(edgeBlack(1), 0);
    EXPECT_EQ(edgeBlack(3), 0);

    m_graph.SetGraphType(CHART_LINES);
    m_graph.SetAction(CHART_DRAW);
    QImage lines = Render();
    Keep(lines, "marked-point");
    const auto blueAround = [&](short p) { return CountColour(lines, QRect(At(1, p) - QPoint(5, 5), QSize(11, 11)), Rgb(9)); };
    // The line is a couple of pixels thick; the symbol fills its square.
    EXPECT_GT(blueAround(2), 2 * blueAround(1));
}

TEST_F(ChartRenderTest, AMeanLineATrendCurveSymbolsAloneAndJoinedGaps)
{
    // 10, 10, 40: the mean and the straight trend both stand at 20 over the middle point,
    // where the line itself is at 10.
    m_graph.SetPointCount(3);
    WriteSeries(1, {10, 10, 40});
    m_graph.SetYAxisScaleMode(2);
    m_graph.SetYAxisMin(0);
    m_graph.SetYAxisMax(40);
    m_graph.SetAction(CHART_DRAW);
    const auto at20 = [&] {
        QPoint middle = At(1, 2);
        const int y10 = At(1, 1).y();
        const int y40 = At(1, 3).y();
        return QPoint(middle.x(), y10 + (y40 - y10) / 3);
    };
    const QPoint twenty = at20();
    EXPECT_FALSE(ColourNear(Render(), twenty, Rgb(9))) << "nothing there without the settings";
    for (int show : {1, 16}) {
        m_graph.SetChartSetting(63, show);
        m_graph.SetChartSetting(15, 1);
        m_graph.SetAction(CHART_DRAW);
        QImage image = Render();
        Keep(image, show == 1 ? "mean" : "trend");
        EXPECT_TRUE(ColourNear(image, twenty, Rgb(9))) << show;
        // The trend runs from 5 to 35, the mean stays level: a quarter in, they part.
        const QPoint quarter((At(1, 1).x() + At(1, 2).x()) / 2, twenty.y());
        EXPECT_EQ(ColourNear(image, quarter, Rgb(9)), show == 1) << show;
    }
    m_graph.SetChartSetting(63, 0);

    // Symbols alone: the points show, the way between them does not.
    m_graph.SetGraphStyle(2);
    m_graph.SetChartSetting(173, 1, 5);
    m_graph.SetAction(CHART_DRAW);
    QImage symbols = Render();
    Keep(symbols, "symbols");
    EXPECT_TRUE(ColourNear(symbols, At(1, 3), Rgb(9)));
    EXPECT_FALSE(ColourNear(symbols, (At(1, 2) + At(1, 3)) / 2, Rgb(9)));

    // Setting 155 leaves a 0 out and joins its neighbours.
    m_graph.SetGraphStyle(0);
    WriteSeries(1, {10, 0, 10});
    m_graph.SetChartSetting(155, 1);
    m_graph.SetAction(CHART_DRAW);
    QImage joined = Render();
    Keep(joined, "joined");
    EXPECT_FALSE(m_graph.GetPointPosition(1, 2, nullptr));
    EXPECT_TRUE(ColourNear(joined, (At(1, 1) + At(1, 3)) / 2, Rgb(9)));
}

TEST_F(ChartRenderTest, AZoneBandFillsTheWidthBetweenItsLimitsEdgedInItsColour)
{
    m_graph.SetPointCount(2);
    WriteSeries(1, {0, 100});
    m_graph.SetYAxisScaleMode(2);
    m_graph.SetYAxisMin(0);
    m_graph.SetYAxisMax(100);
    m_graph.SetChartSetting(146, 40);
    m_graph.SetChartSetting(150, 60);
    m_graph.SetChartSetting(39, 14);
    m_graph.SetChartSetting(38, 12);
    const auto at = [&](double fraction, double value) {
        const QPoint first = At(1, 1);
        const QPoint last = At(1, 2);
        return QPoint(first.x() + (int)((last.x() - first.x()) * fraction),
                      first.y() + (int)((last.y() - first.y()) * value / 100));
    };
    for (int kind : {0, 3}) {
        m_graph.SetChartSetting(148, kind);
        m_graph.SetAction(CHART_DRAW);
        QImage image = Render();
        Keep(image, kind ? "band" : "no-band");
        // Inside the band, off the grid and away from the line (at 60 there).
        EXPECT_EQ(image.pixel(at(0.6, 45)), kind ? Rgb(14) : Rgb(7)) << kind;
        EXPECT_NE(image.pixel(at(0.6, 85)), Rgb(14)) << kind;
        EXPECT_EQ(ColourNear(image, at(0.1, 60), Rgb(12)), kind == 3) << kind;
    }
}

TEST_F(ChartRenderTest, HighLowLinesJoinTheSeriesValuesOfEachPoint)
{
    m_graph.SetSeriesCount(2);
    m_graph.SetPointCount(3);
    WriteSeries(1, {10, 10, 10});
    WriteSeries(2, {30, 40, 30});
    m_graph.SetAction(CHART_DRAW);
    // Point 1 stands on the value axis, which is black anyway.
    const auto between = [&](short p) { return (At(1, p) + At(2, p)) / 2; };
    const auto dark = [](const QImage& image, QPoint at) {
        for (int dx = -2; dx <= 2; ++dx)
            if (qGray(image.pixel(at + QPoint(dx, 0))) < 100)
                return true;
        return false;
    };
    EXPECT_FALSE(dark(Render(), between(2))) << "nothing there without the setting";
    m_graph.SetChartSetting(63, 2);
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "high-low");
    EXPECT_TRUE(dark(image, between(2)));
    EXPECT_TRUE(dark(image, between(3) - QPoint(2, 0)));
    // Vertical: halfway between two points there is none.
    EXPECT_FALSE(dark(image, QPoint((between(1).x() + between(2).x()) / 2, between(2).y())));
}

TEST_F(ChartRenderTest, BarsWithDepthHaveDarkerTopAndSideFaces)
{
    m_graph.SetGraphType(CHART_BARS_3D);
    m_graph.SetPointCount(3);
    WriteSeries(1, {10, 30, 20});
    m_graph.SetAction(CHART_DRAW);
    QImage image = Render();
    Keep(image, "bars-3d");
    const QColor blue = QColor::fromRgb(Rgb(9));
    QPoint top = At(1, 2);
    EXPECT_EQ(image.pixel(top + QPoint(0, 4)), Rgb(9));
    // Just above the front's top edge lies the top face, right of the front the side face.
    QRgb topFace = image.pixel(top + QPoint(2, -2));
    EXPECT_EQ(topFace, blue.darker(130).rgb());
    int frontRight = top.x();
    while (image.pixel(frontRight + 1, top.y() + 10) == Rgb(9))
        ++frontRight;
    EXPECT_EQ(image.pixel(frontRight + 2, top.y() + 10), blue.darker(170).rgb());
}

TEST_F(ChartRenderTest, TheBackgroundAndThePlotAreaTakeTheirPaletteColours)
{
    m_graph.SetPointCount(3);
    WriteSeries(1, {1, 2, 3});
    m_graph.SetAction(CHART_DRAW);
    QImage grey = Render();
    EXPECT_EQ(grey.pixel(2, 2), Rgb(7));
    EXPECT_EQ(grey.pixel(kWidth - 3, kHeight - 3), Rgb(7));

    m_graph.SetPaletteColour(15);
    EXPECT_EQ(Render().pixel(2, 2), Rgb(7)) << "drawn again only on Action 2";
    m_graph.SetAction(CHART_DRAW);
    QImage white = Render();
    Keep(white, "white");
    EXPECT_EQ(white.pixel(2, 2), Rgb(15));

    // The plot area gets a colour of its own.
    m_graph.SetPaletteElement(CHART_ELEMENT_BACKGROUND);
    m_graph.SetPaletteColour(7);
    m_graph.SetPaletteElement(CHART_ELEMENT_PLOT_AREA);
    m_graph.SetPaletteColour(15);
    m_graph.SetAction(CHART_DRAW);
    QImage both = Render();
    EXPECT_EQ(both.pixel(2, 2), Rgb(7));
    QPoint inside = (At(1, 1) + At(1, 2)) / 2 + QPoint(0, 20);
    EXPECT_EQ(both.pixel(inside), Rgb(15));
}

TEST_F(ChartRenderTest, EqualLimitsWidenToZeroSoTheLineStaysVisible)
{
    struct Case {
        LONG mode;
        float value;
    };
    for (Case c : {Case{2, 10}, Case{0, 10}, Case{2, 0}, Case{0, -4}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " value " << c.value);
        TearDown();
        SetUp();
        m_graph.SetPointCount(3);
        m_graph.SetYAxisScaleMode(c.mode);
        m_graph.SetYAxisMax(c.value);
        m_graph.SetYAxisMin(c.value);
        WriteSeries(1, {c.value, c.value, c.value});
        m_graph.SetAction(CHART_DRAW);
        QImage image = Render();
        QPoint middle = (At(1, 1) + At(1, 3)) / 2;
        EXPECT_TRUE(ColourNear(image, middle, Rgb(9)));
        EXPECT_GT(middle.y(), 0);
        EXPECT_LT(middle.y(), kHeight);
    }
}

TEST_F(ChartRenderTest, TheBlankStateShowsItsTextOnTheBackground)
{
    m_graph.SetPointCount(3);
    WriteSeries(1, {1, 2, 3});
    m_graph.SetAction(CHART_DRAW);
    m_graph.SetNoDataText("No data to display");
    m_graph.SetPaletteColour(15);
    m_graph.SetAction(CHART_BLANK);
    QImage image = Render();
    Keep(image, "blank");
    EXPECT_FALSE(m_graph.GetPointPosition(1, 1, nullptr));
    EXPECT_EQ(CountColour(image, image.rect(), Rgb(9)), 0);
    // Text in the middle, nothing but the background around it.
    QRect middle(kWidth / 4, kHeight / 2 - 15, kWidth / 2, 30);
    EXPECT_LT(CountColour(image, middle, Rgb(15)), middle.width() * middle.height());
    EXPECT_EQ(CountColour(image, QRect(0, 0, kWidth, kHeight / 3), Rgb(15)), kWidth * (kHeight / 3));
}

TEST_F(ChartRenderTest, WritesShowOnlyOnceDrawn)
{
    m_graph.SetPointCount(3);
    WriteSeries(1, {1, 2, 3});
    EXPECT_FALSE(m_graph.GetPointPosition(1, 1, nullptr));
    m_graph.SetAction(CHART_HOLD);
    EXPECT_FALSE(m_graph.GetPointPosition(1, 1, nullptr));
    m_graph.SetAction(CHART_DRAW);
    EXPECT_TRUE(m_graph.GetPointPosition(1, 1, nullptr));
}

TEST_F(ChartRenderTest, XValuesPlacePointsOnANumericAxis)
{
    m_graph.SetPointCount(3);
    m_graph.SetAutoAdvance(0);
    const float xs[] = {0, 1, 4};
    for (short p = 1; p <= 3; ++p) {
        m_graph.SetCurrentPoint(p);
        m_graph.SetDataValue(100);
        m_graph.SetPointXValue(p, xs[p - 1]);
    }
    m_graph.SetAction(CHART_DRAW);
    Keep(Render(), "numeric");
    // Point 2 lies a quarter of the way from point 1 to point 3.
    double quarter = (At(1, 2).x() - At(1, 1).x()) / double(At(1, 3).x() - At(1, 1).x());
    EXPECT_NEAR(quarter, 0.25, 0.02);
}

}   // namespace
