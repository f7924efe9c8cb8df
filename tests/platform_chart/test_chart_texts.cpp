// The texts the control shows: labels of the bottom axis that do not fit beside each other are
// thinned out, never cut short, and labels that fit all show; the value axis writes each tick with
// the decimals its step needs.
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform_chart/chart_test_support.h"
#include "tests/support/fifo_watch.h"

using namespace chart_test;

namespace {

class ChartTextsTest : public ChartTest {
protected:
    // Bars at points 1..count, each labelled as the entry summary labels its ranges.
    void LabelledBars(short count)
    {
        m_graph.SetGraphType(CHART_BARS);
        m_graph.SetPointCount(count);
        m_graph.SetAutoAdvance(0);
        for (int p = 1; p <= count; ++p) {
            m_graph.SetCurrentPoint(p);
            m_graph.SetDataValue((float)(p % 5 + 1));
            CString label;
            label.Format("%d:00:00 - %d:30:00", p, p);
            m_graph.SetPointLabelText(p, label);
        }
        m_graph.SetAutoAdvance(1);
        m_graph.SetAction(CHART_DRAW);
    }
    static QString LabelOf(int point) { return QString("%1:00:00 - %1:30:00").arg(point); }
};

TEST_F(ChartTextsTest, LabelsTooWideForTheirBarsAreThinnedOutNotCut)
{
    LabelledBars(24);
    Keep(Render(), "thinned-labels");
    const QStringList texts = Control().ShownTexts();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QLatin1String("...")) || text.contains(QChar(0x2026))) << text.toStdString();
    // The first point keeps its label; the labels shown stand at a regular step.
    ASSERT_TRUE(texts.contains(LabelOf(1)));
    int step = 0;
    for (int p = 2; p <= 24 && !step; ++p)
        if (texts.contains(LabelOf(p)))
            step = p - 1;
    ASSERT_GT(step, 1);
    for (int p = 1; p <= 24; ++p)
        EXPECT_EQ(texts.contains(LabelOf(p)), (p - 1) % step == 0) << "point " << p;
}

TEST_F(ChartTextsTest, LabelsThatFitAllShow)
{
    LabelledBars(3);
    const QStringList texts = Control().ShownTexts();
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(texts.contains(LabelOf(p))) << "point " << p;
}

// The program sets the axis in floats; a label shows its tick with the decimals the step between
// ticks needs, whatever the float's noise, also at 0 between negative and positive ticks.
TEST_F(ChartTextsTest, ValueLabelsShowTheDecimalsOfTheirStep)
{
    struct Case {
        float low, high;
        short ticks;
        std::vector<const char*> labels;
    };
    const Case cases[] = {
        {0, 1.1f, 10, {"0", "0.11", "0.22", "0.33", "0.44", "0.55", "0.66", "0.77", "0.88", "0.99", "1.1"}},
        {-1.1f, 1.1f, 10, {"-1.1", "-0.88", "-0.66", "-0.44", "-0.22", "0", "0.22", "0.44", "0.66", "0.88", "1.1"}},
        {150, 160, 4, {"150", "152.5", "155", "157.5", "160"}},
        {0, 0.0003f, 3, {"0", "0.0001", "0.0002", "0.0003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.back());
        m_graph.SetGraphType(CHART_LINES);
        m_graph.SetPointCount(2);
        WriteSeries(1, {c.low, c.high});
        m_graph.SetYAxisScaleMode(2);
        m_graph.SetYAxisMin(c.low);
        m_graph.SetYAxisMax(c.high);
        m_graph.SetYAxisTicks(c.ticks);
        m_graph.SetAction(CHART_DRAW);
        std::vector<std::string> numbers;
        for (const QString& text : Control().ShownTexts().filter(QRegularExpression("^-?[0-9.]+$")))
            numbers.push_back(text.toStdString());
        std::vector<std::string> expected(c.labels.begin(), c.labels.end());
        std::sort(numbers.begin(), numbers.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(numbers, expected);
    }
}

// Titles, legends and labels are the program's texts with names in them: Qt Charts would read
// them as rich text, so each shows as written and opens nothing that it names.
TEST_F(ChartTextsTest, TitlesLegendsAndLabelsShowAsWritten)
{
    test_support::FifoWatch pipe;
    ASSERT_TRUE(pipe.Made());
    const CString image = CString("<img src=") + pipe.Path().c_str() + ">";
    m_graph.SetGraphType(CHART_LINES);
    m_graph.SetSeriesCount(1);
    m_graph.SetPointCount(2);
    m_graph.SetAutoAdvance(0);
    for (int p = 1; p <= 2; ++p) {
        m_graph.SetCurrentPoint((short)p);
        m_graph.SetDataValue(p);
    }
    m_graph.SetAutoAdvance(1);
    m_graph.SetPointLabelText(1, "<b>x</b>");
    m_graph.SetGraphTitle(image);
    m_graph.SetLeftTitle("<i>km</i>");
    m_graph.SetBottomTitle("<u>Date</u> &amp;");
    m_graph.SetSeriesLegend(1, "<b>Bike</b>");
    m_graph.SetChartSetting(58, 2);   // the legend shows
    m_graph.SetAction(CHART_DRAW);
    const QStringList texts = Control().ShownTexts();
    for (const char* text : {image.GetString(), "<b>x</b>", "<i>km</i>", "<u>Date</u> &amp;", "<b>Bike</b>"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(" | ").toStdString();
    EXPECT_FALSE(pipe.Opened());
}

}   // namespace
