#include "chart/ChartPicture.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/ChartModel.h"
#include "chart/ChartTrend.h"

QColor ChartPaletteColour(int index)
{
    return index >= 0 && index < CHART_PALETTE_SIZE ? QColor::fromRgb(kChartPalette[index]) : QColor(Qt::black);
}

namespace {

constexpr double kLineWidth = 2;
constexpr double kMarkerSize = 6;
constexpr double kHighLowWidth = 1.5;
constexpr double kMarkedSymbolSize = 14;   // a marked point of a line
constexpr double kSymbolSize = 8;          // the symbols of GraphStyle 1 and 2
constexpr int kTrendSamples = 100;         // the pieces a trend curve is drawn of
// Numbered settings the lines read.
constexpr int kSettingTrendOrder = 15;
constexpr int kSettingShow = 63;           // value 1 a mean line, 2 high/low lines, 16 a trend curve
constexpr int kSettingSkipNonPositive = 155;
constexpr int kSettingLineWidth = 171;     // per series
constexpr int kSettingSymbol = 173;        // per series: 5 a square, else a circle
// Setting 148 of 3 fills a band across the plot from the value of setting 146 to that of 150
// in the colour of setting 39, edged in that of 38 (a heart-rate target zone).
constexpr int kSettingBand = 148;
constexpr int kBandFilled = 3;
constexpr int kSettingBandLow = 146;
constexpr int kSettingBandHigh = 150;
constexpr int kSettingBandColour = 39;
constexpr int kSettingBandEdge = 38;
constexpr int kShowMean = 1;
constexpr int kShowHighLow = 2;
constexpr int kShowTrend = 16;
constexpr int kSymbolSquare = 5;
// The mean line over one series of bars, which may wear several colours.
constexpr int kMeanOfBarsColour = 0;
enum : short { kStyleLineAndSymbols = 1, kStyleSymbolsOnly = 2 };
constexpr double kMarkOutline = 3;         // the outline of a marked bar
constexpr double kSingleBarWidth = 0.6;   // of a point's width
constexpr double kGroupBarWidth = 0.8;    // all series' bars of a point together
constexpr int kMaxTicks = 101;
constexpr int kMargin = 6;   // pixels around the graph
constexpr double kLabelOffset = 7;   // from the plot's bottom to the top of a point's label
const char* const kNumberFormat = "%.10g";

// Qt Charts shows titles, labels and legends as rich text.
QString Html(const CString& text) { return QString::fromUtf8(text.GetString()).toHtmlEscaped(); }

// A step of 1, 2 or 5 times a power of ten that cuts the range into about `parts` pieces.
double NiceStep(double range, int parts)
{
    double raw = range / parts;
    if (!(raw > 0))
        return 1;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double f = raw / power;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * power;
}

// The fewest decimals (up to ten) that write every tick of an axis as it is. Values come from
// floats, whose seventh digit is the last that means anything: what lies below it is no decimal.
int AxisDecimals(double low, double step, int ticks, double magnitude)
{
    constexpr int kMostDecimals = 10;
    const double noise = std::max(magnitude, std::fabs(step)) * 1e-6;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        bool exact = true;
        for (int i = 0; i < ticks && exact; ++i) {
            const double value = (low + i * step) * scale;
            exact = std::fabs(value - std::round(value)) <= noise * scale;
        }
        if (exact)
            return decimals;
    }
    return kMostDecimals;
}

// A tick's label: the value at the decimals, its trailing zeros left out ("1.1", "0.99", "0").
QString AxisLabel(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Equal limits (all values alike, as one entry's running total) widen to include 0, so that the
// line between them stays visible; 0 and 0 become 0 to 1.
std::pair<double, double> Widened(double low, double high)
{
    if (low > high)
        std::swap(low, high);
    if (low == high) {
        if (high > 0)
            low = 0;
        else if (low < 0)
            high = 0;
        else
            high = 1;
    }
    return {low, high};
}

}   // namespace

class ChartPicture::Builder {
public:
    Builder(ChartPicture& picture, const ChartModel& model, const Options& options)
        : m_picture(picture), m_model(model), m_options(options)
    {
    }

    void Build()
    {
        auto& scene = m_picture.m_scene;
        scene = std::make_unique<QGraphicsScene>();
        scene->setSceneRect(QRectF(QPointF(0, 0), m_picture.m_size));
        scene->setBackgroundBrush(Colour(m_model.ElementColour(CHART_ELEMENT_BACKGROUND)));
        if (m_model.IsBlank())
            BuildBlank();
        else
            BuildGraph();
    }

private:
    QColor Mapped(QColor c) const
    {
        if (!m_options.grey)
            return c;
        int g = qGray(c.rgb());
        return QColor(g, g, g, c.alpha());
    }
    QColor Colour(int index) const { return Mapped(ChartPaletteColour(index)); }
    QColor TextColour() const { return Mapped(Qt::black); }

    // Text style 1 labels and legend, 2 axis titles, 3 the title: a size in percent of the
    // dialog font, kind 2 bold.
    QFont StyleFont(int index) const
    {
        const ChartModel::TextStyle& style = m_model.Style(index);
        QFont font = m_options.font;
        double scale = std::max<int>(style.size, 1) / 100.0;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, (int)std::lround(font.pixelSize() * scale)));
        font.setBold(style.kind == 2);
        return font;
    }

    void BuildBlank()
    {
        const CString& text = m_model.NoDataText();
        if (text.IsEmpty())
            return;
        QGraphicsSimpleTextItem* item = m_picture.m_scene->addSimpleText(QString::fromUtf8(text.GetString()), StyleFont(3));
        item->setBrush(TextColour());
        QRectF bounds = item->boundingRect();
        item->setPos((m_picture.m_size.width() - bounds.width()) / 2, (m_picture.m_size.height() - bounds.height()) / 2);
    }

    void BuildGraph()
    {
        m_bars = m_model.GraphType() == CHART_BARS || m_model.GraphType() == CHART_BARS_3D;
        m_numeric = !m_bars && m_model.HasXValues();

        m_chart = new QChart;
        m_picture.m_scene->addItem(m_chart);
        m_chart->setBackgroundRoundness(0);
        m_chart->setDropShadowEnabled(false);
        m_chart->setBackgroundBrush(Colour(m_model.ElementColour(CHART_ELEMENT_BACKGROUND)));
        m_chart->setBackgroundPen(Qt::NoPen);
        m_chart->setPlotAreaBackgroundBrush(Colour(m_model.ElementColour(CHART_ELEMENT_PLOT_AREA)));
        m_chart->setPlotAreaBackgroundPen(Qt::NoPen);
        m_chart->setPlotAreaBackgroundVisible(true);
        m_chart->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
        m_chart->layout()->setContentsMargins(0, 0, 0, 0);
        m_chart->setTitle(Html(m_model.GraphTitle()));
        m_chart->setTitleFont(StyleFont(3));
        m_chart->setTitleBrush(TextColour());

        QLegend* legend = m_chart->legend();
        m_barLegends = m_bars && m_model.SeriesCount() == 1 && m_model.HasPointLegends();
        legend->setVisible(m_model.IsLegendShown() || m_barLegends);
        legend->setAlignment(Qt::AlignRight);
        legend->setFont(StyleFont(1));
        legend->setLabelColor(TextColour());
        legend->setBackgroundVisible(false);
        legend->setMarkerShape(QLegend::MarkerShapeRectangle);

        MakeAxes();
        AddBand();
        if (m_bars)
            AddBars();
        else
            AddLines();

        m_chart->setGeometry(QRectF(QPointF(0, 0), m_picture.m_size));
        m_chart->layout()->activate();
        PlaceCategoryLabels();
        if (m_bars)
            PlaceBars();
        else
            PlaceLinePoints();
    }

    void StyleAxis(QAbstractAxis* axis, const CString& title)
    {
        axis->setLinePen(QPen(TextColour(), 1));
        axis->setGridLinePen(QPen(Mapped(QColor(0, 0, 0, 40)), 1));
        axis->setLabelsBrush(TextColour());
        axis->setLabelsFont(StyleFont(1));
        axis->setTitleText(Html(title));
        axis->setTitleFont(StyleFont(2));
        axis->setTitleBrush(TextColour());
        axis->setShadesVisible(false);
        axis->setMinorGridLineVisible(false);
    }

    // The values the graph draws, as a range.
    std::pair<double, double> ValueRange() const
    {
        double low = m_bars ? 0 : HUGE_VAL;
        double high = m_bars ? 0 : -HUGE_VAL;
        for (int s = 1; s <= m_model.SeriesCount(); ++s)
            for (int p = 1; p <= m_model.PointCount(); ++p)
                if (std::optional<float> v = m_model.Value(s, p); v && (!m_numeric || m_model.XValue(p))) {
                    low = std::min(low, (double)*v);
                    high = std::max(high, (double)*v);
                }
        return low > high ? std::pair<double, double>(0, 0) : std::pair<double, double>(low, high);
    }

    // The value axis: the program's range and ticks, or nice ones round the values. The picture
    // writes each tick's label itself, with the decimals the ticks need and no more: a label
    // format would print the noise of the program's float limits (1.1 as 1.100000024) or a
    // whole run of zeros.
    void MakeYAxis()
    {
        double low = 0, high = 0;
        int ticks = 2;
        if (m_model.YAxisScaleMode() == 2) {
            std::tie(low, high) = Widened(m_model.YAxisMin(), m_model.YAxisMax());
            ticks = std::clamp(m_model.YAxisTicks() + 1, 2, kMaxTicks);
        } else {
            auto [least, most] = ValueRange();
            QValueAxis nice;
            std::tie(least, most) = Widened(least, most);
            nice.setRange(least, most);
            nice.applyNiceNumbers();
            low = nice.min();
            high = nice.max();
            ticks = std::clamp(nice.tickCount(), 2, kMaxTicks);
        }
        auto* y = new QCategoryAxis;
        StyleAxis(y, m_model.LeftTitle());
        y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        y->setStartValue(low);
        const double step = (high - low) / (ticks - 1);
        const int decimals = AxisDecimals(low, step, ticks, std::max(std::fabs(low), std::fabs(high)));
        QStringList labels;
        for (int i = 0; i < ticks; ++i) {
            const double value = i == ticks - 1 ? high : low + i * step;
            // A category axis tells its categories apart by their texts.
            QString label = AxisLabel(value, decimals);
            while (labels.contains(label))
                label += QChar(0x200B);
            labels << label;
            y->append(label, value);
        }
        y->setRange(low, high);
        m_chart->addAxis(y, Qt::AlignLeft);
        m_yAxis = y;
        // The top label stands on the plot's edge: half of it lies above, as a value axis keeps it.
        m_topMargin = kMargin + (int)std::ceil(QFontMetricsF(StyleFont(1)).height() / 2);
        m_chart->setMargins(QMargins(kMargin, m_topMargin, kMargin, kMargin));
    }

    void MakeAxes()
    {
        MakeYAxis();

        if (m_numeric) {
            double low = HUGE_VAL, high = -HUGE_VAL;
            for (int p = 1; p <= m_model.PointCount(); ++p)
                if (std::optional<float> x = m_model.XValue(p)) {
                    low = std::min(low, (double)*x);
                    high = std::max(high, (double)*x);
                }
            if (low == high) {
                low -= 0.5;
                high += 0.5;
            }
            auto* x = new QValueAxis;
            StyleAxis(x, m_model.BottomTitle());
            x->setLabelFormat(kNumberFormat);
            x->setRange(low, high);
            x->setTickType(QValueAxis::TicksDynamic);
            x->setTickAnchor(0);
            x->setTickInterval(NiceStep(high - low, 5));
            m_xAxis = x;
        } else {
            // Point n stands at n - 1; the labels show at points 1, 1 + step, ...
            int points = m_model.PointCount();
            double low = m_bars || points <= 1 ? -0.5 : 0;
            double high = m_bars || points <= 1 ? points - 0.5 : points - 1;
            auto* x = new QCategoryAxis;
            StyleAxis(x, m_model.BottomTitle());
            x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            x->setStartValue(low);
            // The axis marks the labelled points and keeps the room of their labels with a
            // blank text each (one category per text: each blank has a different number of
            // invisible marks); PlaceCategoryLabels writes the labels that fit side by side.
            const QFontMetricsF metrics(StyleFont(1));
            double halfWidest = 0;
            QString blank = QStringLiteral(" ");
            for (int p = 1; p <= points; p += m_model.LabelStep()) {
                CString label = m_model.Label(p);
                if (label.IsEmpty())
                    continue;
                halfWidest = std::max(halfWidest, metrics.horizontalAdvance(QString::fromUtf8(label.GetString())) / 2);
                x->append(blank, p - 1);
                blank += QChar(0x200B);
            }
            x->setRange(low, high);
            m_categories = x;
            m_xAxis = x;
            // A line's last label stands on the right edge of the plot area: leave it room.
            if (!m_bars)
                m_chart->setMargins(QMargins(kMargin, m_topMargin, std::max(kMargin, (int)std::ceil(halfWidest)), kMargin));
        }
        m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    }

    // The labels of the points under the plot. Where labels of every labelled point would run
    // into each other, only every second, third ... of them shows, whole: a label is never cut
    // short. The first shows at its point and the others at that step; one at an end of the
    // picture stays inside it.
    void PlaceCategoryLabels()
    {
        if (!m_categories)
            return;
        const QFont font = StyleFont(1);
        const QFontMetricsF metrics(font);
        const QRectF plot = m_chart->plotArea();
        const double span = m_categories->max() - m_categories->min();
        if (!(span > 0))
            return;
        const double perPoint = plot.width() / span;
        const int points = m_model.PointCount();
        const int labelStep = std::max<int>(m_model.LabelStep(), 1);
        double widest = 0;
        for (int p = 1; p <= points; p += labelStep)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(m_model.Label(p).GetString())));
        const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
        int step = labelStep;
        while (step * perPoint < widest + gap && step < points)
            step += labelStep;
        const double top = plot.bottom() + kLabelOffset;
        for (int p = 1; p <= points; p += step) {
            const QString label = QString::fromUtf8(m_model.Label(p).GetString());
            if (label.isEmpty())
                continue;
            QGraphicsSimpleTextItem* item = m_picture.m_scene->addSimpleText(label, font);
            item->setBrush(TextColour());
            const double width = item->boundingRect().width();
            const double centre = plot.left() + (p - 1 - m_categories->min()) * perPoint;
            const double left = std::clamp(centre - width / 2, 0.0, std::max(0.0, m_picture.m_size.width() - width));
            item->setPos(left, top);
            item->setZValue(++m_z);
        }
    }

    void Attach(QAbstractSeries* series)
    {
        m_chart->addSeries(series);
        series->attachAxis(m_xAxis);
        series->attachAxis(m_yAxis);
        if (!m_anchor)
            m_anchor = series;
    }

    // Under everything else, across the whole width of the plot.
    void AddBand()
    {
        if ((int)m_model.GetSetting(kSettingBand) != kBandFilled)
            return;
        const auto* x = static_cast<const QValueAxis*>(m_xAxis);
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        for (double at : {x->min(), x->max()}) {
            upper->append(at, m_model.GetSetting(kSettingBandHigh));
            lower->append(at, m_model.GetSetting(kSettingBandLow));
        }
        auto* band = new QAreaSeries(upper, lower);
        upper->setParent(band);
        lower->setParent(band);
        band->setBrush(Colour((int)m_model.GetSetting(kSettingBandColour)));
        band->setPen(QPen(Colour((int)m_model.GetSetting(kSettingBandEdge)), 2));
        Attach(band);
        ShowInLegend(band, false);
    }

    void ShowInLegend(QAbstractSeries* series, bool shown)
    {
        for (QLegendMarker* marker : m_chart->legend()->markers(series))
            marker->setVisible(shown);
    }

    double XOf(int point) const { return m_numeric ? (double)*m_model.XValue(point) : point - 1; }
    bool IsDrawn(int series, int point) const
    {
        return m_model.Value(series, point) && (!m_numeric || m_model.XValue(point));
    }

    // Setting 155 leaves values of 0 or less out of the lines, the means and the trends: the line
    // joins the points beside them.
    bool IsLeftOut(int series, int point) const
    {
        return m_model.GetSetting(kSettingSkipNonPositive) == 1 && *m_model.Value(series, point) <= 0;
    }

    // A line per series, broken where a point has no value; a point alone shows as a dot. The
    // series' legend goes with its first piece. GraphStyle 1 adds symbols at the points, 2 shows
    // the symbols alone; setting 63 adds a mean line, a trend curve and high/low lines.
    void AddLines()
    {
        if ((int)m_model.GetSetting(kSettingShow) & kShowHighLow)
            AddHighLowLines();
        const short style = m_model.GraphStyle();
        for (int s = 1; s <= m_model.SeriesCount(); ++s) {
            const double width = m_model.GetSetting(kSettingLineWidth, s) > 0 ? m_model.GetSetting(kSettingLineWidth, s) : kLineWidth;
            QPen pen(Colour(m_model.SeriesColour(s)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            std::optional<CString> legend = m_model.SeriesLegendText(s);
            std::vector<QLineSeries*> pieces;
            std::vector<double> xs;
            std::vector<double> ys;
            QLineSeries* piece = nullptr;
            for (int p = 1; p <= m_model.PointCount(); ++p) {
                if (!IsDrawn(s, p)) {
                    piece = nullptr;
                    continue;
                }
                if (IsLeftOut(s, p))
                    continue;
                xs.push_back(XOf(p));
                ys.push_back(*m_model.Value(s, p));
                if (style == kStyleSymbolsOnly)
                    continue;
                if (!piece) {
                    piece = new QLineSeries;
                    piece->setPen(pen);
                    pieces.push_back(piece);
                }
                piece->append(xs.back(), ys.back());
            }
            if (pieces.empty() && legend && style != kStyleSymbolsOnly) {
                pieces.push_back(new QLineSeries);
                pieces.back()->setPen(pen);
            }
            for (size_t i = 0; i < pieces.size(); ++i) {
                QLineSeries* line = pieces[i];
                if (line->count() == 1) {
                    line->setPointsVisible(true);
                    line->setMarkerSize(kMarkerSize);
                    line->setColor(pen.color());
                }
                if (i == 0 && legend)
                    line->setName(Html(*legend));
                Attach(line);
                ShowInLegend(line, i == 0 && legend);
            }
            if (style == kStyleLineAndSymbols || style == kStyleSymbolsOnly)
                AddSymbols(s, xs, ys, pen.color(), pieces.empty() ? legend : std::nullopt);
            const int show = (int)m_model.GetSetting(kSettingShow);
            if ((show & kShowMean) && !xs.empty())
                AddMean(xs, ys, pen.color());
            if (show & kShowTrend)
                AddTrend(xs, ys, pen.color());
        }
    }

    void AddSymbols(int series, const std::vector<double>& xs, const std::vector<double>& ys, const QColor& colour,
                    const std::optional<CString>& legend)
    {
        auto* symbols = new QScatterSeries;
        symbols->setMarkerShape(m_model.GetSetting(kSettingSymbol, series) == kSymbolSquare ? QScatterSeries::MarkerShapeRectangle
                                                                                         : QScatterSeries::MarkerShapeCircle);
        symbols->setMarkerSize(kSymbolSize);
        symbols->setColor(colour);
        symbols->setBorderColor(colour);
        for (size_t i = 0; i < xs.size(); ++i)
            symbols->append(xs[i], ys[i]);
        if (legend)
            symbols->setName(Html(*legend));
        Attach(symbols);
        ShowInLegend(symbols, legend.has_value());
    }

    // At each point a vertical line from its lowest to its highest series value, beneath the
    // series' lines.
    void AddHighLowLines()
    {
        for (int p = 1; p <= m_model.PointCount(); ++p) {
            double low = HUGE_VAL, high = -HUGE_VAL;
            for (int s = 1; s <= m_model.SeriesCount(); ++s)
                if (IsDrawn(s, p) && !IsLeftOut(s, p)) {
                    low = std::min(low, (double)*m_model.Value(s, p));
                    high = std::max(high, (double)*m_model.Value(s, p));
                }
            if (low > high)
                continue;
            auto* line = new QLineSeries;
            line->setPen(QPen(TextColour(), kHighLowWidth));
            line->append(XOf(p), low);
            line->append(XOf(p), high);
            Attach(line);
            ShowInLegend(line, false);
        }
    }

    // A dashed level line over the span of the series' points; a point alone gets a short one.
    void AddMean(const std::vector<double>& xs, const std::vector<double>& ys, const QColor& colour)
    {
        double sum = 0;
        for (double y : ys)
            sum += y;
        const double mean = sum / (double)ys.size();
        auto [low, high] = std::minmax_element(xs.begin(), xs.end());
        const double from = *low == *high ? *low - 0.5 : *low;
        const double to = *low == *high ? *high + 0.5 : *high;
        auto* line = new QLineSeries;
        line->setPen(QPen(colour, 1.5, Qt::DashLine));
        line->append(from, mean);
        line->append(to, mean);
        Attach(line);
        ShowInLegend(line, false);
    }

    // A dotted least-squares curve of the order in setting 15 over the span of the points.
    void AddTrend(const std::vector<double>& xs, const std::vector<double>& ys, const QColor& colour)
    {
        const ChartTrend trend(xs, ys, (int)m_model.GetSetting(kSettingTrendOrder));
        if (!trend.IsValid())
            return;
        auto* curve = new QLineSeries;
        curve->setPen(QPen(colour, 2, Qt::DotLine));
        for (int i = 0; i <= kTrendSamples; ++i) {
            const double x = trend.Low() + (trend.High() - trend.Low()) * i / kTrendSamples;
            curve->append(x, trend(x));
        }
        Attach(curve);
        ShowInLegend(curve, false);
    }

    // One series: a set per colour of its bars (stacked, so each point has one bar), the first
    // of the series' own colour. Several series: a set per series, side by side. A point without
    // a value has no bar.
    void AddBars()
    {
        const int points = m_model.PointCount();
        QAbstractBarSeries* series = nullptr;
        if (m_barLegends) {
            // Each bar names a thing of its own: a set per bar, named by its legend.
            series = new QStackedBarSeries;
            series->setBarWidth(kSingleBarWidth);
            for (int p = 1; p <= points; ++p) {
                auto* set = NewBarSet(m_model.BarColour(p), m_model.PointLegendText(p));
                for (int q = 1; q <= points; ++q)
                    set->append(q == p ? m_model.Value(1, p).value_or(0) : 0);
                series->append(set);
            }
        } else if (m_model.SeriesCount() == 1) {
            std::vector<int> colours = {m_model.SeriesColour(1)};
            for (int p = 1; p <= points; ++p)
                if (std::find(colours.begin(), colours.end(), m_model.BarColour(p)) == colours.end())
                    colours.push_back(m_model.BarColour(p));
            series = new QStackedBarSeries;
            series->setBarWidth(kSingleBarWidth);
            for (int colour : colours) {
                auto* set = NewBarSet(colour, colour == colours.front() ? m_model.SeriesLegendText(1) : std::nullopt);
                for (int p = 1; p <= points; ++p)
                    set->append(m_model.BarColour(p) == colour ? m_model.Value(1, p).value_or(0) : 0);
                series->append(set);
            }
        } else {
            series = new QBarSeries;
            series->setBarWidth(kGroupBarWidth);
            for (int s = 1; s <= m_model.SeriesCount(); ++s) {
                auto* set = NewBarSet(m_model.SeriesColour(s), m_model.SeriesLegendText(s));
                for (int p = 1; p <= points; ++p)
                    set->append(m_model.Value(s, p).value_or(0));
                series->append(set);
            }
        }
        Attach(series);
        if ((int)m_model.GetSetting(kSettingShow) & kShowMean)
            for (int s = 1; s <= m_model.SeriesCount(); ++s) {
                std::vector<double> xs;
                std::vector<double> ys;
                for (int p = 1; p <= points; ++p)
                    if (m_model.Value(s, p) && !IsLeftOut(s, p)) {
                        xs.push_back(p - 1);
                        ys.push_back(*m_model.Value(s, p));
                    }
                if (!xs.empty())
                    AddMean(xs, ys, Colour(m_model.SeriesCount() == 1 ? kMeanOfBarsColour : m_model.SeriesColour(s)));
            }
        const QList<QLegendMarker*> markers = m_chart->legend()->markers(series);
        for (int i = 0; i < (int)markers.size(); ++i)
            markers[i]->setVisible(!series->barSets()[i]->label().isEmpty() &&
                                   (m_model.SeriesCount() > 1 || i == 0 || m_barLegends));
    }

    QBarSet* NewBarSet(int colour, const std::optional<CString>& legend)
    {
        auto* set = new QBarSet(legend ? Html(*legend) : QString());
        set->setColor(Colour(colour));
        set->setPen(Qt::NoPen);
        return set;
    }

    void PlaceLinePoints()
    {
        if (!m_anchor)
            return;
        for (int s = 1; s <= m_model.SeriesCount(); ++s)
            for (int p = 1; p <= m_model.PointCount(); ++p)
                if (IsDrawn(s, p) && !IsLeftOut(s, p)) {
                    const QPointF at = m_chart->mapToPosition(QPointF(XOf(p), *m_model.Value(s, p)), m_anchor);
                    m_picture.m_positions[{s, p}] = at;
                    if (m_model.Mark(p) == 1 && m_chart->plotArea().contains(at)) {
                        const QPointF half(kMarkedSymbolSize / 2, kMarkedSymbolSize / 2);
                        auto* symbol = m_picture.m_scene->addEllipse(QRectF(at - half, at + half),
                                                                     QPen(TextColour(), 1.5),
                                                                     Colour(m_model.SeriesColour(s)));
                        symbol->setZValue(++m_z);
                    }
                }
    }

    // A marked bar: a heavy black outline round it, above its faces.
    void AddMarkOutline(const QRectF& bar)
    {
        if (bar.isEmpty())
            return;
        QGraphicsRectItem* outline = m_picture.m_scene->addRect(bar, QPen(TextColour(), kMarkOutline), Qt::NoBrush);
        outline->setZValue(++m_z + 1000);
    }

    // Where each bar stands, as the bar series lays it out; with depth, the bars are drawn again
    // with darker top and side faces, from left to right, so a bar covers the side of the one
    // before it.
    void PlaceBars()
    {
        if (!m_anchor)
            return;
        const int seriesCount = m_model.SeriesCount();
        const double width = seriesCount == 1 ? kSingleBarWidth : kGroupBarWidth / seriesCount;
        const QRectF plot = m_chart->plotArea();
        const bool depth = m_model.GraphType() == CHART_BARS_3D;
        for (int p = 1; p <= m_model.PointCount(); ++p) {
            for (int s = 1; s <= seriesCount; ++s) {
                std::optional<float> value = m_model.Value(s, p);
                if (!value)
                    continue;
                double left = seriesCount == 1 ? p - 1 - width / 2 : p - 1 - kGroupBarWidth / 2 + (s - 1) * width;
                QPointF top = m_chart->mapToPosition(QPointF(left, *value), m_anchor);
                QPointF base = m_chart->mapToPosition(QPointF(left + width, 0), m_anchor);
                m_picture.m_positions[{s, p}] = QPointF((top.x() + base.x()) / 2, top.y());
                const QRectF front = QRectF(top, base).normalized() & plot;
                if (depth)
                    AddDepth(front, seriesCount == 1 ? m_model.BarColour(p) : m_model.SeriesColour(s));
                if (m_model.Mark(p) == 1)
                    AddMarkOutline(front);
            }
        }
    }

    void AddDepth(const QRectF& front, int colour)
    {
        if (front.isEmpty())
            return;
        const QColor face = Colour(colour);
        const double d = std::clamp(front.width() * 0.35, 2.0, 12.0);
        const QPointF back(d, -d);
        auto add = [&](const QPolygonF& polygon, const QColor& colour) {
            QGraphicsPolygonItem* item = m_picture.m_scene->addPolygon(polygon, Qt::NoPen, colour);
            item->setZValue(++m_z);
        };
        add(QPolygonF(front), face);
        add(QPolygonF({front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back}), face.darker(130));
        add(QPolygonF({front.topRight(), front.bottomRight(), front.bottomRight() + back, front.topRight() + back}),
            face.darker(170));
    }

    ChartPicture& m_picture;
    const ChartModel& m_model;
    const Options& m_options;
    QChart* m_chart = nullptr;
    QAbstractAxis* m_xAxis = nullptr;
    QCategoryAxis* m_categories = nullptr;   // the x axis when it names points
    QValueAxis* m_yAxis = nullptr;
    int m_topMargin = kMargin;
    QAbstractSeries* m_anchor = nullptr;   // a series on both axes, to map values to places
    bool m_bars = false;
    bool m_numeric = false;
    bool m_barLegends = false;   // one series of bars, each named by its point's legend
    double m_z = 10;
};

ChartPicture::ChartPicture(const ChartModel& model, const QSizeF& size, const Options& options) : m_size(size)
{
    Builder(*this, model, options).Build();
}

ChartPicture::~ChartPicture() = default;

void ChartPicture::Paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_scene->render(&painter, target, QRectF(QPointF(0, 0), m_size), Qt::IgnoreAspectRatio);
    painter.restore();
}

QImage ChartPicture::Image(qreal devicePixelRatio) const
{
    QImage image((m_size * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, QRectF(QPointF(0, 0), m_size));
    return image;
}

QStringList ChartPicture::Texts() const
{
    QStringList texts;
    for (const QGraphicsItem* item : m_scene->items(Qt::AscendingOrder)) {
        if (!item->isVisible())
            continue;
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

std::optional<QPointF> ChartPicture::PointPosition(int series, int point) const
{
    auto it = m_positions.find({series, point});
    return it == m_positions.end() ? std::nullopt : std::optional<QPointF>(it->second);
}
