// The graph control as a dialog holds it: a dialog table with the control under its class name,
// created offscreen, the control at a fixed size, the wrapper attached.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "chart/Graph.h"
#include "gui/afxrestable.h"
#include "gui/afxtestdriver.h"

namespace chart_test {

constexpr UINT IDD_CHART_TEST = 9801;
constexpr UINT IDC_CHART = 1802;
constexpr int kWidth = 480;
constexpr int kHeight = 320;

inline const AfxDlgItem kChartItems[] = {
    {IDC_CHART, AfxCtl::Custom, "", 0, AfxAt(0, 0), CHART_CONTROL_CLASS},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};
inline const AfxDlgResource kChartDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_CHART_TEST, AfxDlgKind::Modeless, "Chart", kChartItems),
};
inline const AfxDialogTable g_chartDialogs(kChartDialogs, 1);

class ChartTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(IDD_CHART_TEST));
        ASSERT_TRUE(m_graph.SubclassDlgItem(IDC_CHART, &m_dialog));
        ASSERT_NE(m_graph.GetControl(), nullptr) << "the dialog did not create the graph control";
        m_graph.GetWidget()->setFixedSize(kWidth, kHeight);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    ChartControl& Control() { return *m_graph.GetControl(); }
    const ChartModel& Model() { return *m_graph.GetModel(); }
    // The control as the screen shows it.
    QImage Render() { return AfxRenderWindow(&m_graph).convertToFormat(QImage::Format_RGB32); }
    // Where the control shows a point.
    QPoint At(short series, short point)
    {
        POINT p = {-1, -1};
        EXPECT_TRUE(m_graph.GetPointPosition(series, point, &p)) << "point " << series << "/" << point;
        return QPoint(p.x, p.y);
    }
    // One series of values at points 1, 2, ... (std::nullopt leaves a point empty).
    void WriteSeries(short series, std::initializer_list<std::optional<float>> values)
    {
        m_graph.SetAutoAdvance(0);
        short point = 1;
        m_graph.SetCurrentSeries(series);
        for (const std::optional<float>& v : values) {
            m_graph.SetCurrentPoint(point++);
            if (v)
                m_graph.SetDataValue(*v);
        }
        m_graph.SetAutoAdvance(1);
    }

    AfxTestDriver m_driver;
    CDialog m_dialog;
    CGraph m_graph;
};

// A developer can look at the pictures the tests check: KIRO_CHART_PICTURES names a folder.
inline void Keep(const QImage& image, const char* name)
{
    if (const char* folder = std::getenv("KIRO_CHART_PICTURES"))
        image.save(QString("%1/%2.png").arg(folder, name));
}

inline QRgb Rgb(int paletteIndex) { return 0xFF000000u | kChartPalette[paletteIndex]; }

// How many pixels of the rectangle have exactly the colour.
inline int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The colour is at the point or within two pixels of it (lines are antialiased at their edges).
inline bool ColourNear(const QImage& image, QPoint at, QRgb colour)
{
    return CountColour(image, QRect(at - QPoint(2, 2), QSize(5, 5)), colour) > 0;
}

}   // namespace chart_test
