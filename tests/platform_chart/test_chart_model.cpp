// What the graph control keeps of the writes of the views: the cursor and its advance, colours,
// writes outside the grid, each ClearData code, the legend, labels and the read-back of Action.
#include <functional>
#include <optional>
#include <vector>

#include "tests/platform_chart/chart_test_support.h"

using namespace chart_test;

namespace {

// One expected cell, addressed by series and point from 1 as the cursor counts them; a value of
// std::nullopt means the cell must read back empty, which is not the same as 0.
struct Cell {
    short series;
    short point;
    std::optional<float> value;
};

// A named sequence of wrapper calls, the cells Model().Value must then return, and an optional
// further check on the model, left null when the cells say everything.
struct WriteCase {
    const char* name;
    std::function<void(CGraph&)> writes;
    std::vector<Cell> cells;                     // values expected afterwards
    std::function<void(const ChartModel&)> also;  // any further expectation
};

// Adds nothing to ChartTest, so each test here gets a freshly created dialog and control.
class ChartModelTest : public ChartTest {};

TEST_F(ChartModelTest, WriteSequences)
{
    const WriteCase cases[] = {
        {"auto advance runs on into the next series and back to the first",
         [](CGraph& g) {
             // Two series of three points with auto advance on. Traced: 1, 2 and 3 fill series 1
             // at points 1 to 3, and 4, 5 and 6 fill series 2. Then 7 wraps to series 1 point 1
             // and overwrites the 1, so the cursor ends at 1/2.
             g.SetSeriesCount(2);
             g.SetPointCount(3);
             for (float v : {1, 2, 3, 4, 5, 6, 7})
                 g.SetDataValue(v);
         },
         {{1, 1, 7}, {1, 2, 2}, {1, 3, 3}, {2, 1, 4}, {2, 2, 5}, {2, 3, 6}},
         [](const ChartModel& m) {
             EXPECT_EQ(m.CursorSeries(), 1);
             EXPECT_EQ(m.CursorPoint(), 2);
         }},
        {"auto advance off: each value at the point set",
         [](CGraph& g) {
             g.SetPointCount(4);
             // With auto advance off the cursor stays put: 31 replaces 30 at point 3, and points 2
             // and 4 are never written, so they stay empty.
             g.SetAutoAdvance(0);
             g.SetCurrentPoint(3);
             g.SetDataValue(30);
             g.SetDataValue(31);
             g.SetCurrentPoint(1);
             g.SetDataValue(10);
         },
         {{1, 1, 10}, {1, 2, std::nullopt}, {1, 3, 31}, {1, 4, std::nullopt}},
         [](const ChartModel& m) { EXPECT_EQ(m.CursorPoint(), 1); }},
        {"yearly: a legend and, at point n, the colour of series n",
         [](CGraph& g) {
             // With three series, a colour written at point n sets the colour of series n, as the
             // later checks of SeriesColour show. The legend is written by series index and does
             // not need the cursor.
             g.SetSeriesCount(3);
             g.SetPointCount(366);
             const int colours[] = {9, 10, 11};
             for (short n = 1; n <= 3; ++n) {
                 g.SetSeriesLegend(n, n == 1 ? "2003" : n == 2 ? "2004" : "2005");
                 g.SetCurrentPoint(n);
                 g.SetColourValue(colours[n - 1]);
             }
             // Each series restarts at point 1, and 366 values fill one series exactly; day 366 of
             // series 2 holds 2 * 1000 + 366 = 2366.
             for (short n = 1; n <= 3; ++n) {
                 g.SetCurrentSeries(n);
                 g.SetCurrentPoint(1);
                 for (int day = 1; day <= 366; ++day)
                     g.SetDataValue((float)(n * 1000 + day));
             }
             // The labels come after the last series' values.
             g.SetCurrentPoint(31);
             g.SetPointLabel("1.2");
         },
         {{1, 1, 1001}, {2, 366, 2366}, {3, 366, 3366}},
         [](const ChartModel& m) {
             EXPECT_EQ(m.SeriesColour(1), 9);
             EXPECT_EQ(m.SeriesColour(2), 10);
             EXPECT_EQ(m.SeriesColour(3), 11);
             EXPECT_EQ(*m.SeriesLegendText(2), "2004");
             EXPECT_EQ(m.Label(31), "1.2");
         }},
        {"monthly, one series: colour and value at each point, December too",
         [](CGraph& g) {
             // With a single series a colour belongs to the bar at that point, so BarColour is
             // checked. The cursor is set again before the value because the colour write advances
             // it, as the weekly case shows.
             g.SetSeriesCount(1);
             g.SetPointCount(12);
             g.SetGraphType(CHART_BARS);
             g.SetCurrentSeries(1);
             g.SetCurrentPoint(1);
             for (short p = 1; p <= 12; ++p) {
                 g.SetCurrentPoint(p);
                 g.SetColourValue(9);
                 g.SetCurrentPoint(p);
                 g.SetDataValue(p * 10.0f);
             }
         },
         {{1, 1, 10}, {1, 11, 110}, {1, 12, 120}},
         [](const ChartModel& m) {
             for (int p = 1; p <= 12; ++p)
                 EXPECT_EQ(m.BarColour(p), 9) << p;
         }},
        {"weekly: colours, labels and values each from point 1 of the one series",
         [](CGraph& g) {
             // No series count is set, so the control's one series is used. Colours, labels and
             // values each advance the same cursor, which is why it is reset to point 1 before
             // each run of three.
             g.SetPointCount(3);
             g.SetCurrentPoint(1);
             for (int i = 0; i < 3; ++i)
                 g.SetColourValue(12);
             g.SetCurrentPoint(1);
             for (const char* label : {" 1", " 2", " 3"})
                 g.SetPointLabel(label);
             g.SetCurrentPoint(1);
             for (float v : {5, 6, 7})
                 g.SetDataValue(v);
         },
         {{1, 1, 5}, {1, 2, 6}, {1, 3, 7}},
         [](const ChartModel& m) {
             EXPECT_EQ(m.Label(3), " 3");
             EXPECT_EQ(m.BarColour(2), 12);
         }},
        {"uncoloured series take 9, 10, 11 ... in turn",
         [](CGraph& g) {
             // With twelve series only series 2 gets its own colour, 4. The rest count through the
             // expected list, and series 3 takes 10 rather than 11, so the coloured series uses up
             // no step of the turn. Colour 4 can still come round again at series 10.
             g.SetSeriesCount(12);
             g.SetCurrentPoint(2);
             g.SetColourValue(4);
         },
         {},
         [](const ChartModel& m) {
             const int expected[] = {9, 4, 10, 11, 12, 13, 14, 1, 2, 4, 5, 9};
             for (int s = 1; s <= 12; ++s)
                 EXPECT_EQ(m.SeriesColour(s), expected[s - 1]) << s;
         }},
        {"writes at a cursor outside the grid change nothing",
         [](CGraph& g) {
             // Series 3 of 2 and points 4 and 0 of 3 all lie outside the grid. The cursor keeps
             // the value it was given, 1/0, but no value, colour, label or legend lands anywhere,
             // not even at a nearby cell.
             g.SetSeriesCount(2);
             g.SetPointCount(3);
             g.SetCurrentSeries(3);
             g.SetCurrentPoint(1);
             g.SetDataValue(1);
             g.SetColourValue(12);
             g.SetPointLabel("past the last series");
             g.SetCurrentSeries(1);
             g.SetCurrentPoint(4);
             g.SetDataValue(2);
             g.SetPointLegend("past the last point");
             g.SetCurrentPoint(0);
             g.SetDataValue(3);
         },
         {{1, 1, std::nullopt}, {2, 1, std::nullopt}, {1, 3, std::nullopt}},
         [](const ChartModel& m) {
             EXPECT_EQ(m.CursorSeries(), 1);
             EXPECT_EQ(m.CursorPoint(), 0);
             EXPECT_FALSE(m.Colour(1));
             EXPECT_EQ(m.Label(1), "");
             EXPECT_FALSE(m.PointLegendText(3));
         }},
        {"writes at an index outside the grid change nothing",
         [](CGraph& g) {
             // Index 0 and one past the count are rejected at both ends for series legends, label
             // texts, X values and marks.
             g.SetSeriesCount(2);
             g.SetPointCount(3);
             g.SetSeriesLegend(3, "none");
             g.SetSeriesLegend(0, "none");
             g.SetPointLabelText(4, "none");
             g.SetPointXValue(0, 1);
             g.SetPointXValue(4, 1);
             g.SetPointMark(4, 1);
         },
         {},
         [](const ChartModel& m) {
             EXPECT_FALSE(m.HasXValues());
             EXPECT_FALSE(m.SeriesLegendText(1));
             EXPECT_EQ(m.Mark(3), 0);
         }},
        {"a smaller grid drops what lies outside it; growing again leaves it empty",
         [](CGraph& g) {
             // Shrinking to two points and growing back to three brings point 3 back empty, not
             // with its old 3.
             g.SetPointCount(3);
             for (float v : {1, 2, 3})
                 g.SetDataValue(v);
             g.SetPointCount(2);
             g.SetPointCount(3);
         },
         {{1, 1, 1}, {1, 2, 2}, {1, 3, std::nullopt}},
         nullptr},
    };
    // TearDown then SetUp destroy and recreate the dialog and control, so no case sees another's
    // writes. SCOPED_TRACE adds the case name to any failure.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.writes(m_graph);
        for (const Cell& cell : c.cells)
            EXPECT_EQ(Model().Value(cell.series, cell.point), cell.value) << cell.series << "/" << cell.point;
        if (c.also)
            c.also(Model());
    }
}

// Every code is applied to the same full set of writes, one of each kind, so each row shows
// exactly what that code removes.
TEST_F(ChartModelTest, EachClearDataCodeDropsOneKind)
{
    // One flag for each kind that must survive the code. Legends covers both the point legend and
    // the series legend.
    struct Kinds {
        bool value, mark, label, legends, labelText, colour, x;
    };
    // Clearing values also drops the mark at that point. Code 7 must leave everything in place.
    const std::pair<int, Kinds> cases[] = {
        {CHART_CLEAR_VALUES, {false, false, true, true, true, true, true}},
        {CHART_CLEAR_POINT_LABELS, {true, true, false, true, true, true, true}},
        {CHART_CLEAR_LEGENDS, {true, true, true, false, true, true, true}},
        {CHART_CLEAR_LABEL_TEXTS, {true, true, true, true, false, true, true}},
        {CHART_CLEAR_COLOURS, {true, true, true, true, true, false, true}},
        {CHART_CLEAR_X_VALUES, {true, true, true, true, true, true, false}},
        {7, {true, true, true, true, true, true, true}},
    };
    for (const auto& [code, kept] : cases) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        m_graph.SetPointCount(2);
        // Auto advance off keeps every cursor write at series 1 point 2, where the indexed writes
        // go too.
        m_graph.SetAutoAdvance(0);
        m_graph.SetCurrentPoint(2);
        m_graph.SetDataValue(5);
        m_graph.SetColourValue(12);
        m_graph.SetPointLabel("at the cursor");
        m_graph.SetPointLegend("point legend");
        m_graph.SetSeriesLegend(1, "series legend");
        m_graph.SetPointLabelText(2, "by index");
        m_graph.SetPointXValue(2, 1.5f);
        m_graph.SetPointMark(2, 1);
        m_graph.SetClearData(code);
        const ChartModel& m = Model();
        EXPECT_EQ(m.Value(1, 2).has_value(), kept.value);
        EXPECT_EQ(m.Mark(2) == 1, kept.mark);
        // The label written at the cursor and the one written by index are stored apart, so each
        // can be cleared without the other.
        EXPECT_EQ(m.GetText(ChartProp::PointLabel) == "at the cursor", kept.label);
        EXPECT_EQ(m.PointLegendText(2).has_value(), kept.legends);
        EXPECT_EQ(m.SeriesLegendText(1).has_value(), kept.legends);
        EXPECT_EQ(m.GetIndexedText(ChartProp::PointLabelText, 2) == "by index", kept.labelText);
        EXPECT_EQ(m.Colour(2).has_value(), kept.colour);
        EXPECT_EQ(m.XValue(2).has_value(), kept.x);
        // A label written by index wins over one written at the cursor.
        EXPECT_EQ(m.Label(2), kept.labelText ? "by index" : kept.label ? "at the cursor" : "");
    }
}

// Each setter's value must come back unchanged from its getter.
TEST_F(ChartModelTest, PropertiesReadBackAsWritten)
{
    m_graph.SetGraphTitle("Distance");
    m_graph.SetLeftTitle("km");
    m_graph.SetBottomTitle("Days");
    m_graph.SetNoDataText("No data to display");
    m_graph.SetGraphType(CHART_BARS_3D);
    m_graph.SetGraphStyle(2);
    m_graph.SetYAxisMax(740);
    m_graph.SetYAxisMin(10);
    m_graph.SetYAxisTicks(10);
    m_graph.SetYAxisScaleMode(2);
    m_graph.SetLabelStep(30);
    m_graph.SetPrintStyle(2);
    m_graph.SetPrintOption(CHART_PRINT_ORIENTATION, 1);
    // Setting 58 at 2 is what makes IsLegendShown true below.
    m_graph.SetChartSetting(58, 2);
    // Setting 171 is indexed: index 2 holds 3 while index 1 keeps 0.
    m_graph.SetChartSetting(171, 2, 3);
    m_graph.SetChartSetting(146, 120.5);
    EXPECT_EQ(m_graph.GetGraphTitle(), "Distance");
    EXPECT_EQ(m_graph.GetLeftTitle(), "km");
    EXPECT_EQ(m_graph.GetBottomTitle(), "Days");
    EXPECT_EQ(m_graph.GetNoDataText(), "No data to display");
    EXPECT_EQ(m_graph.GetGraphType(), CHART_BARS_3D);
    EXPECT_EQ(m_graph.GetGraphStyle(), 2);
    EXPECT_EQ(m_graph.GetYAxisMax(), 740);
    EXPECT_EQ(m_graph.GetYAxisMin(), 10);
    EXPECT_EQ(m_graph.GetYAxisTicks(), 10);
    EXPECT_EQ(m_graph.GetYAxisScaleMode(), 2);
    EXPECT_EQ(m_graph.GetLabelStep(), 30);
    EXPECT_EQ(m_graph.GetPrintStyle(), 2);
    EXPECT_EQ(m_graph.GetPrintOption(CHART_PRINT_ORIENTATION), 1);
    // The print size option was never written, so it reads back 0.
    EXPECT_EQ(m_graph.GetPrintOption(CHART_PRINT_SIZE), 0);
    EXPECT_TRUE(Model().IsLegendShown());
    EXPECT_EQ(m_graph.GetChartSetting(171, 2), 3);
    EXPECT_EQ(m_graph.GetChartSetting(171, 1), 0);
    EXPECT_EQ(m_graph.GetChartSetting(146), 120.5);
}

TEST_F(ChartModelTest, TextStylesAndPaletteElementsByTheirIndex)
{
    // Size and kind go to the style chosen by index. Index 4 chooses no style, so the 50 is
    // dropped, and style 1 keeps its starting size of 100.
    m_graph.SetTextStyleIndex(3);
    m_graph.SetTextStyleSize(150);
    m_graph.SetTextStyleKind(2);
    m_graph.SetTextStyleIndex(4);
    m_graph.SetTextStyleSize(50);   // no style 4: nothing changes
    EXPECT_EQ(Model().Style(3).size, 150);
    EXPECT_EQ(Model().Style(3).kind, 2);
    EXPECT_EQ(Model().Style(1).size, 100);

    // The background starts chosen and light grey; the plot area shares it until it has its own.
    EXPECT_EQ(m_graph.GetPaletteElement(), CHART_ELEMENT_BACKGROUND);
    EXPECT_EQ(m_graph.GetPaletteColour(), 7);
    // Written while the background is chosen, 15 also shows as the plot area's colour, because the
    // plot area has no colour of its own yet.
    m_graph.SetPaletteColour(15);
    EXPECT_EQ(Model().ElementColour(CHART_ELEMENT_PLOT_AREA), 15);
    m_graph.SetPaletteElement(CHART_ELEMENT_PLOT_AREA);
    m_graph.SetPaletteColour(9);
    // 16 is rejected and 9 stays. The background keeps 15 because writes now go to the plot area.
    m_graph.SetPaletteColour(16);   // not a palette colour
    EXPECT_EQ(m_graph.GetPaletteColour(), 9);
    EXPECT_EQ(Model().ElementColour(CHART_ELEMENT_BACKGROUND), 15);
}

// Action starts at hold. Copy is not remembered, so the read-back stays blank. Hold is remembered
// but keeps the drawing blank, and only draw clears the blank state.
TEST_F(ChartModelTest, ActionReadsBackTheStateOfTheDrawing)
{
    EXPECT_EQ(m_graph.GetAction(), CHART_HOLD);
    m_graph.SetAction(CHART_BLANK);
    EXPECT_TRUE(Model().IsBlank());
    m_graph.SetAction(CHART_COPY);
    EXPECT_EQ(m_graph.GetAction(), CHART_BLANK);
    m_graph.SetAction(CHART_HOLD);
    EXPECT_EQ(m_graph.GetAction(), CHART_HOLD);
    EXPECT_TRUE(Model().IsBlank());
    m_graph.SetAction(CHART_DRAW);
    EXPECT_EQ(m_graph.GetAction(), CHART_DRAW);
    EXPECT_FALSE(Model().IsBlank());
}

// A wrapper never attached to a dialog item has no control. Its writes are dropped, and the
// getters give 0, nullptr and false, even with a null output pointer.
TEST_F(ChartModelTest, AWrapperWithoutAControlWritesNothing)
{
    CGraph loose;
    loose.SetPointCount(3);
    loose.SetAction(CHART_DRAW);
    EXPECT_EQ(loose.GetPointCount(), 0);
    EXPECT_EQ(loose.GetModel(), nullptr);
    EXPECT_FALSE(loose.GetPointPosition(1, 1, nullptr));
}

}   // namespace
