// What the graph control holds: everything written to it by property number, kept as written so
// that a drawing, the print and save paths and the tests read one model. A grid of series by
// points (both 1-based) holds the values; labels, legends, colours, X values and marks belong to
// the points, legends also to the series. No Qt here.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "afx/CString.h"

// The control's property numbers.
enum class ChartProp : int {
    AutoAdvance = 2,        // long: 1 (from start) moves to the next point after each write at the cursor
    PaletteColour = 5,      // short: colour of the element chosen by PaletteElement
    PaletteElement = 7,     // long: 0 the background (from start), 2 the plot area
    BottomTitle = 8,        // string
    ColourValue = 13,       // long, at the cursor: colours series n at point n (bar n of a one-series bar graph)
    ClearData = 20,         // long: which kind of content to drop
    Action = 21,            // long: 0 hold, 1 blank state, 2 draw, 4 copy, 5 print, 6 save
    TextStyleSize = 35,     // short: percent of the dialog font, for the style chosen by TextStyleIndex
    TextStyleKind = 36,     // long: 1 regular, 2 bold
    TextStyleIndex = 37,    // long: 1 labels and legend, 2 axis titles, 3 title
    NoDataText = 40,        // string: what the blank state shows
    DataValue = 41,         // float, at the cursor
    GraphStyle = 42,        // short
    GraphTitle = 43,        // string
    GraphType = 44,         // long: 3 bars, 4 bars with depth, 6 lines
    FileName = 51,          // string: where Action 6 saves
    LabelStep = 53,         // short: every n-th point's label shows
    PointLabel = 56,        // string, at the cursor
    LeftTitle = 57,         // string
    PointLegend = 62,       // string, at the cursor
    PointCount = 66,        // short
    SeriesCount = 67,       // short
    PrintStyle = 84,        // long: bit 0 colour, bit 1 a border line
    CurrentPoint = 101,     // short
    CurrentSeries = 102,    // short
    YAxisMax = 118,         // float
    YAxisMin = 119,         // float
    YAxisScaleMode = 122,   // long: 2 takes the written limits and ticks, else automatic
    YAxisTicks = 123,       // short
    PointMark = 164,        // short per point
    PointLabelText = 168,   // string per point
    SeriesLegend = 169,     // string per series
    PointXValue = 175,      // float per point: its X position
    PrintOption = 179,      // long per option: 11 orientation (1 landscape), 12 size (1 fit to page)
};

// ClearData codes.
enum : int {
    CHART_CLEAR_VALUES = 1,          // values and marks
    CHART_CLEAR_POINT_LABELS = 2,    // labels written at the cursor
    CHART_CLEAR_LEGENDS = 3,         // series and point legends
    CHART_CLEAR_LABEL_TEXTS = 4,     // labels written by index
    CHART_CLEAR_COLOURS = 5,
    CHART_CLEAR_X_VALUES = 8,
};

// Action codes.
enum : int {
    CHART_HOLD = 0,
    CHART_BLANK = 1,
    CHART_DRAW = 2,
    CHART_COPY = 4,
    CHART_PRINT = 5,
    CHART_SAVE = 6,
};

// GraphType codes the control draws; any other draws lines.
enum : int { CHART_BARS = 3, CHART_BARS_3D = 4, CHART_LINES = 6 };

// PrintOption indexes.
enum : int { CHART_PRINT_ORIENTATION = 11, CHART_PRINT_SIZE = 12 };

// Palette elements with a drawn meaning.
enum : int { CHART_ELEMENT_BACKGROUND = 0, CHART_ELEMENT_PLOT_AREA = 2, CHART_ELEMENTS = 16 };

// The 16 colours of the palette, in the order of the standard window colours (7 light grey,
// 9 blue, 12 red, 15 white), as 0xRRGGBB.
constexpr int CHART_PALETTE_SIZE = 16;
extern const unsigned kChartPalette[CHART_PALETTE_SIZE];

// The colours that series without a colour of their own take in turn.
constexpr int kChartSeriesColours[] = {9, 10, 11, 12, 13, 14, 1, 2, 4, 5};

class ChartModel {
public:
    struct TextStyle {
        short size = 100;   // percent of the dialog font
        LONG kind = 1;      // 1 regular, 2 bold
    };

    ChartModel();

    // ---- writes and reads by number; a number the control does not know changes nothing
    void SetNumber(ChartProp id, double value);
    void SetText(ChartProp id, const CString& text);
    void SetIndexedNumber(ChartProp id, int index, double value);
    void SetIndexedText(ChartProp id, int index, const CString& text);
    // A numbered presentation setting; series is 0 but for the per-series settings.
    void SetSetting(int number, int series, double value);
    double GetNumber(ChartProp id) const;
    CString GetText(ChartProp id) const;
    double GetIndexedNumber(ChartProp id, int index) const;
    CString GetIndexedText(ChartProp id, int index) const;
    // 0 when it was never written.
    double GetSetting(int number, int series = 0) const;
    bool HasSetting(int number, int series = 0) const;

    // ---- what a drawing reads
    int SeriesCount() const { return m_nSeries; }
    int PointCount() const { return m_nPoints; }
    int CursorSeries() const { return m_nCursorSeries; }
    int CursorPoint() const { return m_nCursorPoint; }
    bool IsInGrid(int series, int point) const;
    // Empty for a point never given a value (a gap).
    std::optional<float> Value(int series, int point) const;
    std::optional<int> Colour(int point) const;
    std::optional<float> XValue(int point) const;
    // Lines run on a numeric X axis once some point has an X value.
    bool HasXValues() const;
    // The label a point shows: the one written by index, else the one written at the cursor.
    CString Label(int point) const;
    std::optional<CString> SeriesLegendText(int series) const;
    std::optional<CString> PointLegendText(int point) const;
    short Mark(int point) const;
    // The colour of series n: its ColourValue at point n, else the next of the series colours.
    int SeriesColour(int series) const;
    // A bar of a one-series bar graph: its own ColourValue, else the series' colour; once points
    // carry legends, each bar names a thing of its own and the bars without a colour take the
    // series colours in turn.
    int BarColour(int point) const;
    // Some point has a legend.
    bool HasPointLegends() const;
    // The colour of a palette element; the plot area shares the background's until it has one.
    int ElementColour(int element) const;
    int ChosenElement() const { return m_nElement; }
    const TextStyle& Style(int index) const { return m_styles[index >= 1 && index <= 3 ? index - 1 : 0]; }
    LONG GraphType() const { return m_nGraphType; }
    short GraphStyle() const { return m_nGraphStyle; }
    const CString& GraphTitle() const { return m_strTitle; }
    const CString& LeftTitle() const { return m_strLeftTitle; }
    const CString& BottomTitle() const { return m_strBottomTitle; }
    const CString& NoDataText() const { return m_strNoData; }
    const CString& FileName() const { return m_strFileName; }
    float YAxisMax() const { return m_fYMax; }
    float YAxisMin() const { return m_fYMin; }
    short YAxisTicks() const { return m_nYTicks; }
    LONG YAxisScaleMode() const { return m_nYScaleMode; }
    // At least 1.
    int LabelStep() const { return m_nLabelStep > 0 ? m_nLabelStep : 1; }
    LONG PrintStyle() const { return m_nPrintStyle; }
    LONG PrintOption(int index) const;
    bool IsLegendShown() const { return GetSetting(58) == 2; }
    // The state the last Action 1 or 2 asked for: the blank state or the graph.
    bool IsBlank() const { return m_bBlank; }

private:
    struct Point {
        std::optional<int> colour;
        std::optional<float> x;
        std::optional<CString> label;       // written at the cursor
        std::optional<CString> labelText;   // written by index
        std::optional<CString> legend;
        short mark = 0;
    };

    void Resize(int series, int points);
    // The cursor's point when the cursor lies in the grid, else null (the write changes nothing).
    Point* CursorPointData();
    // After a write at the cursor: the next point, after a series' last point point 1 of the
    // next series, after the last series' last point the first point again.
    void Advance();
    void Clear(int code);
    void SetAction(int action);

    int m_nSeries = 0;
    int m_nPoints = 0;
    std::vector<std::optional<float>> m_values;   // series-major
    std::vector<Point> m_points;
    std::vector<std::optional<CString>> m_seriesLegends;
    int m_nCursorSeries = 1;
    int m_nCursorPoint = 1;
    LONG m_nAutoAdvance = 1;
    LONG m_nGraphType = CHART_LINES;
    short m_nGraphStyle = 0;
    CString m_strTitle;
    CString m_strLeftTitle;
    CString m_strBottomTitle;
    CString m_strNoData;
    CString m_strFileName;
    float m_fYMax = 1;
    float m_fYMin = 0;
    short m_nYTicks = 10;
    LONG m_nYScaleMode = 0;
    short m_nLabelStep = 1;
    TextStyle m_styles[3] = {{100, 1}, {100, 1}, {120, 2}};
    LONG m_nStyleIndex = 1;
    int m_elementColours[CHART_ELEMENTS];   // -1: none of its own
    LONG m_nElement = CHART_ELEMENT_BACKGROUND;
    LONG m_nPrintStyle = 3;
    std::map<int, LONG> m_printOptions;
    std::map<std::pair<int, int>, double> m_settings;
    LONG m_nAction = CHART_HOLD;
    bool m_bBlank = false;
};
