/*
 * Stores everything written to the graph control and serves it back for drawing. The values sit in
 * one series-major grid, and the data of each point (colour, X value, labels, legend, mark) sits
 * in a vector beside it. Writes at the cursor land only while the cursor is inside the grid, and
 * then move it on when AutoAdvance is 1. Integer properties are truncated and clamped to their
 * type before they are stored. Reads of anything unset or out of range give 0 or an empty string.
 * SeriesColour and BarColour derive drawing colours from those writes.
 */
#include "chart/ChartModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// Indexed by the colour numbers 0 to 15 that IsColour accepts.
const unsigned kChartPalette[CHART_PALETTE_SIZE] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

namespace {

// A fraction such as 3.7 passes and is later cut to 3 by the int cast in SetNumber; NaN fails both
// comparisons and is rejected.
bool IsColour(double value) { return value >= 0 && value < CHART_PALETTE_SIZE; }

// A short property as the control's type holds it: written doubles are cut to the type.
short ToShort(double value)
{
    // Truncates toward zero and then clamps, so 40000.9 becomes 32767 and -2.7 becomes -2.
    return (short)std::clamp(std::trunc(value), (double)SHRT_MIN, (double)SHRT_MAX);
}

LONG ToLong(double value)
{
    // The same cut as ToShort, clamped to the 32-bit range.
    return (LONG)std::clamp(std::trunc(value), (double)INT32_MIN, (double)INT32_MAX);
}

}   // namespace

ChartModel::ChartModel()
{
    // -1 means the element has no colour of its own. Only the background starts with one (7), so
    // the plot area inherits it through ElementColour.
    std::fill(std::begin(m_elementColours), std::end(m_elementColours), -1);
    m_elementColours[CHART_ELEMENT_BACKGROUND] = 7;
    // One series of a few points until a view sets its grid.
    Resize(1, 5);
}

// ---- the grid

void ChartModel::Resize(int series, int points)
{
    // Negative counts give an empty grid, in which every IsInGrid check fails.
    series = std::max(series, 0);
    points = std::max(points, 0);
    // The new grid starts as all gaps and receives the overlap of the old one. Source and target
    // use their own row lengths because the grid is series-major; 2x3 to 3x2 keeps series 1 and 2
    // at points 1 and 2, and series 3 starts empty.
    std::vector<std::optional<float>> values((size_t)series * (size_t)points);
    for (int s = 0; s < std::min(series, m_nSeries); ++s)
        for (int p = 0; p < std::min(points, m_nPoints); ++p)
            values[(size_t)s * points + p] = m_values[(size_t)s * m_nPoints + p];
    m_values = std::move(values);
    // Kept points keep their data and new points start bare. The cursor is not moved, so it can
    // end up outside the grid, where cursor writes change nothing.
    m_points.resize((size_t)points);
    m_seriesLegends.resize((size_t)series);
    m_nSeries = series;
    m_nPoints = points;
}

bool ChartModel::IsInGrid(int series, int point) const
{
    return series >= 1 && series <= m_nSeries && point >= 1 && point <= m_nPoints;
}

ChartModel::Point* ChartModel::CursorPointData()
{
    // Point data is per point, so the series is only range-checked: a write at series 2 point 3
    // changes the same Point as one at series 1 point 3.
    return IsInGrid(m_nCursorSeries, m_nCursorPoint) ? &m_points[(size_t)m_nCursorPoint - 1] : nullptr;
}

void ChartModel::Advance()
{
    // Only an AutoAdvance of exactly 1 moves the cursor. With 2 series of 3 points, (1,3) goes to
    // (2,1) and (2,3) goes to (1,1).
    if (m_nAutoAdvance != 1)
        return;
    if (++m_nCursorPoint <= m_nPoints)
        return;
    m_nCursorPoint = 1;
    if (++m_nCursorSeries > m_nSeries)
        m_nCursorSeries = 1;
}

std::optional<float> ChartModel::Value(int series, int point) const
{
    if (!IsInGrid(series, point))
        return std::nullopt;
    // Series-major index: series 2 point 3 of a 5-point grid is 1*5+2 = 7.
    return m_values[(size_t)(series - 1) * m_nPoints + (point - 1)];
}

std::optional<int> ChartModel::Colour(int point) const
{
    return point >= 1 && point <= m_nPoints ? m_points[(size_t)point - 1].colour : std::nullopt;
}

std::optional<float> ChartModel::XValue(int point) const
{
    return point >= 1 && point <= m_nPoints ? m_points[(size_t)point - 1].x : std::nullopt;
}

bool ChartModel::HasXValues() const
{
    return std::any_of(m_points.begin(), m_points.end(), [](const Point& p) { return p.x.has_value(); });
}

CString ChartModel::Label(int point) const
{
    if (point < 1 || point > m_nPoints)
        return CString();
    const Point& p = m_points[(size_t)point - 1];
    // The label written by index wins over the one written at the cursor.
    return p.labelText ? *p.labelText : p.label ? *p.label : CString();
}

std::optional<CString> ChartModel::SeriesLegendText(int series) const
{
    return series >= 1 && series <= m_nSeries ? m_seriesLegends[(size_t)series - 1] : std::nullopt;
}

std::optional<CString> ChartModel::PointLegendText(int point) const
{
    return point >= 1 && point <= m_nPoints ? m_points[(size_t)point - 1].legend : std::nullopt;
}

short ChartModel::Mark(int point) const
{
    return point >= 1 && point <= m_nPoints ? m_points[(size_t)point - 1].mark : 0;
}

int ChartModel::SeriesColour(int series) const
{
    // The series number is used as a point number. A series beyond the point count therefore has
    // no colour of its own.
    if (std::optional<int> own = Colour(series))
        return *own;
    // Only earlier series without a colour use up entries of the colour list. If series 1 has a
    // colour and 2 and 3 do not, series 2 gets 9 and series 3 gets 10; past ten uncoloured series
    // the list wraps.
    int uncoloured = 0;
    for (int s = 1; s < series; ++s)
        if (!Colour(s))
            ++uncoloured;
    return kChartSeriesColours[uncoloured % std::size(kChartSeriesColours)];
}

int ChartModel::BarColour(int point) const
{
    std::optional<int> own = Colour(point);
    if (own)
        return *own;
    // Without point legends, every bar without a colour shares series 1's colour.
    if (!HasPointLegends())
        return SeriesColour(1);
    int uncoloured = 0;
    for (int p = 1; p < point; ++p)
        if (!Colour(p))
            ++uncoloured;
    return kChartSeriesColours[uncoloured % std::size(kChartSeriesColours)];
}

bool ChartModel::HasPointLegends() const
{
    return std::any_of(m_points.begin(), m_points.end(), [](const Point& p) { return p.legend.has_value(); });
}

int ChartModel::ElementColour(int element) const
{
    if (element < 0 || element >= CHART_ELEMENTS)
        return -1;
    // The plot area falls back to the background until it has a colour of its own.
    if (element == CHART_ELEMENT_PLOT_AREA && m_elementColours[element] < 0)
        return m_elementColours[CHART_ELEMENT_BACKGROUND];
    return m_elementColours[element];
}

LONG ChartModel::PrintOption(int index) const
{
    auto it = m_printOptions.find(index);
    // An option never written reads as 0.
    return it == m_printOptions.end() ? 0 : it->second;
}

// ---- writes

void ChartModel::Clear(int code)
{
    switch (code) {
    // Clearing values also resets the marks. Codes not listed change nothing.
    case CHART_CLEAR_VALUES:
        std::fill(m_values.begin(), m_values.end(), std::nullopt);
        for (Point& p : m_points)
            p.mark = 0;
        break;
    case CHART_CLEAR_POINT_LABELS:
        for (Point& p : m_points)
            p.label.reset();
        break;
    case CHART_CLEAR_LEGENDS:
        std::fill(m_seriesLegends.begin(), m_seriesLegends.end(), std::nullopt);
        for (Point& p : m_points)
            p.legend.reset();
        break;
    case CHART_CLEAR_LABEL_TEXTS:
        for (Point& p : m_points)
            p.labelText.reset();
        break;
    case CHART_CLEAR_COLOURS:
        for (Point& p : m_points)
            p.colour.reset();
        break;
    case CHART_CLEAR_X_VALUES:
        for (Point& p : m_points)
            p.x.reset();
        break;
    default:
        break;
    }
}

void ChartModel::SetAction(int action)
{
    // Copy, print and save act once; what reads back is the state of the drawing.
    if (action != CHART_HOLD && action != CHART_BLANK && action != CHART_DRAW)
        return;
    m_nAction = action;
    if (action != CHART_HOLD)
        m_bBlank = action == CHART_BLANK;
}

void ChartModel::SetNumber(ChartProp id, double value)
{
    switch (id) {
    case ChartProp::AutoAdvance: m_nAutoAdvance = ToLong(value); break;
    // The new count is cut to a short; a negative count empties the grid.
    case ChartProp::SeriesCount: Resize(ToShort(value), m_nPoints); break;
    case ChartProp::PointCount: Resize(m_nSeries, ToShort(value)); break;
    case ChartProp::CurrentSeries: m_nCursorSeries = ToShort(value); break;
    case ChartProp::CurrentPoint: m_nCursorPoint = ToShort(value); break;
    case ChartProp::DataValue:
        // The value is stored as a float without truncation. A write outside the grid is dropped
        // and does not advance the cursor.
        if (IsInGrid(m_nCursorSeries, m_nCursorPoint)) {
            m_values[(size_t)(m_nCursorSeries - 1) * m_nPoints + (m_nCursorPoint - 1)] = (float)value;
            Advance();
        }
        break;
    case ChartProp::ColourValue:
        if (Point* p = CursorPointData()) {
            // A value outside 0..15 removes the point's colour rather than being ignored, and the
            // cursor still advances.
            p->colour = IsColour(value) ? std::optional<int>((int)value) : std::nullopt;
            Advance();
        }
        break;
    case ChartProp::GraphType: m_nGraphType = ToLong(value); break;
    case ChartProp::GraphStyle: m_nGraphStyle = ToShort(value); break;
    case ChartProp::YAxisMax: m_fYMax = (float)value; break;
    case ChartProp::YAxisMin: m_fYMin = (float)value; break;
    case ChartProp::YAxisTicks: m_nYTicks = ToShort(value); break;
    case ChartProp::YAxisScaleMode: m_nYScaleMode = ToLong(value); break;
    case ChartProp::LabelStep: m_nLabelStep = ToShort(value); break;
    case ChartProp::TextStyleIndex: m_nStyleIndex = ToLong(value); break;
    case ChartProp::TextStyleSize:
        // Takes effect only while TextStyleIndex is 1 to 3; otherwise the write is dropped.
        if (m_nStyleIndex >= 1 && m_nStyleIndex <= 3)
            m_styles[m_nStyleIndex - 1].size = ToShort(value);
        break;
    case ChartProp::TextStyleKind:
        if (m_nStyleIndex >= 1 && m_nStyleIndex <= 3)
            m_styles[m_nStyleIndex - 1].kind = ToLong(value);
        break;
    case ChartProp::PaletteElement: m_nElement = ToLong(value); break;
    case ChartProp::PaletteColour:
        // An invalid element or colour is ignored here, unlike ColourValue, which clears the
        // point's colour.
        if (m_nElement >= 0 && m_nElement < CHART_ELEMENTS && IsColour(value))
            m_elementColours[m_nElement] = (int)value;
        break;
    case ChartProp::PrintStyle: m_nPrintStyle = ToLong(value); break;
    case ChartProp::ClearData: Clear(ToLong(value)); break;
    case ChartProp::Action: SetAction(ToLong(value)); break;
    default: break;
    }
}

void ChartModel::SetText(ChartProp id, const CString& text)
{
    switch (id) {
    case ChartProp::PointLabel:
    case ChartProp::PointLegend:
        if (Point* p = CursorPointData()) {
            (id == ChartProp::PointLabel ? p->label : p->legend) = text;
            Advance();
        }
        break;
    case ChartProp::GraphTitle: m_strTitle = text; break;
    case ChartProp::LeftTitle: m_strLeftTitle = text; break;
    case ChartProp::BottomTitle: m_strBottomTitle = text; break;
    case ChartProp::NoDataText: m_strNoData = text; break;
    case ChartProp::FileName: m_strFileName = text; break;
    default: break;
    }
}

void ChartModel::SetIndexedNumber(ChartProp id, int index, double value)
{
    switch (id) {
    // Any index is accepted and a repeated index overwrites the earlier value.
    case ChartProp::PrintOption: m_printOptions[index] = ToLong(value); break;
    case ChartProp::PointXValue:
        if (index >= 1 && index <= m_nPoints)
            m_points[(size_t)index - 1].x = (float)value;
        break;
    case ChartProp::PointMark:
        if (index >= 1 && index <= m_nPoints)
            m_points[(size_t)index - 1].mark = ToShort(value);
        break;
    default: break;
    }
}

void ChartModel::SetIndexedText(ChartProp id, int index, const CString& text)
{
    switch (id) {
    case ChartProp::SeriesLegend:
        if (index >= 1 && index <= m_nSeries)
            m_seriesLegends[(size_t)index - 1] = text;
        break;
    case ChartProp::PointLabelText:
        if (index >= 1 && index <= m_nPoints)
            m_points[(size_t)index - 1].labelText = text;
        break;
    default: break;
    }
}

// Keyed by the pair (number, series); writing the same pair again overwrites it.
void ChartModel::SetSetting(int number, int series, double value) { m_settings[{number, series}] = value; }

// ---- reads

double ChartModel::GetNumber(ChartProp id) const
{
    switch (id) {
    case ChartProp::AutoAdvance: return m_nAutoAdvance;
    case ChartProp::SeriesCount: return m_nSeries;
    case ChartProp::PointCount: return m_nPoints;
    case ChartProp::CurrentSeries: return m_nCursorSeries;
    case ChartProp::CurrentPoint: return m_nCursorPoint;
    // A gap and a position outside the grid both read as 0, the same as a written 0.
    case ChartProp::DataValue: return Value(m_nCursorSeries, m_nCursorPoint).value_or(0);
    // A point without a colour reads 0, the same as colour 0.
    case ChartProp::ColourValue: return IsInGrid(m_nCursorSeries, m_nCursorPoint) ? Colour(m_nCursorPoint).value_or(0) : 0;
    case ChartProp::GraphType: return m_nGraphType;
    case ChartProp::GraphStyle: return m_nGraphStyle;
    case ChartProp::YAxisMax: return m_fYMax;
    case ChartProp::YAxisMin: return m_fYMin;
    case ChartProp::YAxisTicks: return m_nYTicks;
    case ChartProp::YAxisScaleMode: return m_nYScaleMode;
    case ChartProp::LabelStep: return m_nLabelStep;
    case ChartProp::TextStyleIndex: return m_nStyleIndex;
    case ChartProp::TextStyleSize: return m_nStyleIndex >= 1 && m_nStyleIndex <= 3 ? m_styles[m_nStyleIndex - 1].size : 0;
    case ChartProp::TextStyleKind: return m_nStyleIndex >= 1 && m_nStyleIndex <= 3 ? m_styles[m_nStyleIndex - 1].kind : 0;
    case ChartProp::PaletteElement: return m_nElement;
    // Reads through ElementColour, so the plot area reports the background's colour and an
    // out-of-range element reads -1.
    case ChartProp::PaletteColour: return ElementColour(m_nElement);
    case ChartProp::PrintStyle: return m_nPrintStyle;
    // Only 0, 1 or 2 can read back, because SetAction stores nothing else.
    case ChartProp::Action: return m_nAction;
    default: return 0;
    }
}

CString ChartModel::GetText(ChartProp id) const
{
    const bool inGrid = IsInGrid(m_nCursorSeries, m_nCursorPoint);
    switch (id) {
    // Returns only the label written at the cursor, not the one written by index that Label
    // prefers.
    case ChartProp::PointLabel: return inGrid ? m_points[(size_t)m_nCursorPoint - 1].label.value_or(CString()) : CString();
    case ChartProp::PointLegend: return inGrid ? m_points[(size_t)m_nCursorPoint - 1].legend.value_or(CString()) : CString();
    case ChartProp::GraphTitle: return m_strTitle;
    case ChartProp::LeftTitle: return m_strLeftTitle;
    case ChartProp::BottomTitle: return m_strBottomTitle;
    case ChartProp::NoDataText: return m_strNoData;
    case ChartProp::FileName: return m_strFileName;
    default: return CString();
    }
}

double ChartModel::GetIndexedNumber(ChartProp id, int index) const
{
    switch (id) {
    case ChartProp::PrintOption: return PrintOption(index);
    case ChartProp::PointXValue: return XValue(index).value_or(0);
    case ChartProp::PointMark: return Mark(index);
    default: return 0;
    }
}

CString ChartModel::GetIndexedText(ChartProp id, int index) const
{
    switch (id) {
    case ChartProp::SeriesLegend: return SeriesLegendText(index).value_or(CString());
    case ChartProp::PointLabelText:
        return index >= 1 && index <= m_nPoints ? m_points[(size_t)index - 1].labelText.value_or(CString()) : CString();
    default: return CString();
    }
}

double ChartModel::GetSetting(int number, int series) const
{
    auto it = m_settings.find({number, series});
    return it == m_settings.end() ? 0 : it->second;
}

// Tells a written 0 apart from a setting never written, which GetSetting cannot.
bool ChartModel::HasSetting(int number, int series) const { return m_settings.count({number, series}) != 0; }
