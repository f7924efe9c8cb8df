// The texts the control shows: labels of the bottom axis that do not fit beside each other are
// thinned out, never cut short, and labels that fit all show.
#include "tests/platform_chart/chart_test_support.h"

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

}   // namespace
