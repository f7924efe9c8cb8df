// The trail map: a composed trail's profile in riding order and direction, the conversion into
// the user's units, missing and empty sections, the label step and the drawn profile.
#include <QImage>

#include <functional>

#include "tests/views/views_test_support.h"

using namespace views_test;

namespace {

using Profile = std::vector<std::pair<float, float>>;

// Each test gets a fresh view and topography; Run opens the view as a modal dialog and copies its
// drawn profile into m_drawn before IDOK closes it, so a test can compare the profile after Run
// returns.
class TrailMapTest : public ViewTest {
protected:
    // Runs the view; inside it, check looks at the dialog and the chart.
    void Run(const std::function<void(AfxDialogView&)>& check = nullptr)
    {
        // The check and the capture both run inside the one Do step, so the chart model is read
        // while the dialog is still open; the script is queued here and DoModal below runs it.
        m_driver.OnDialog(IDD_VIEW_TRAIL_MAP).Do([&](AfxDialogView& v) {
            if (check)
                check(v);
            m_drawn = DrawnProfile();
        }).Click(IDOK);
        // DoModal returns the button the script clicked, so IDOK here also shows that the script
        // reached its last step.
        EXPECT_EQ(m_view.DoModal(), IDOK);
    }
    // The drawn points as (x, altitude).
    Profile DrawnProfile()
    {
        const ChartModel& m = ModelOf(m_view);
        Profile points;
        // Chart points and series are numbered from 1; an absent x or value becomes -1 instead of
        // being dereferenced, so it shows up as a mismatch in ExpectProfile.
        for (int p = 1; p <= m.PointCount(); ++p)
            points.emplace_back(m.XValue(p).value_or(-1), m.Value(1, p).value_or(-1));
        return points;
    }
    void ShowTrail(std::initializer_list<std::pair<WORD, BYTE>> sections)
    {
        // Sections are appended in the list's order, which is the riding order; the first test
        // shows direction 1 drawing a section as entered and 0 drawing it from its end. The third
        // argument is -1 for every section.
        for (const auto& [id, direction] : sections)
            m_topography.AddSection(id, direction, -1);
        // The view gets the trail and the section list it looks the ids up in, then the setup
        // whose units it draws in.
        m_view.SetTrail(&m_topography, &m_sections);
        m_view.SetSetup(&m_setup);
    }

    DlgViewTrailMap m_view;
    VTrailTopography m_topography;
    Profile m_drawn;
};

void ExpectProfile(const Profile& actual, const Profile& expected)
{
    // The size is asserted first so the loop never reads past the end of actual; x must match
    // within 1e-4 and altitude within 1e-3.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-4) << "x of point " << i + 1;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-3) << "altitude of point " << i + 1;
    }
}

TEST_F(TrailMapTest, ASectionRiddenBackwardsContinuesWhereTheOneBeforeEnded)
{
    // Out runs forward and ends at x 10, altitude 150. Back is ridden from its end and starts at
    // that offset: its point at 10 comes first as x 10+0=10, altitude 400, then 6 as 10+(10-6)=14,
    // altitude 350, then 0 as 20, altitude 300.
    const WORD out = AddSection("Out", {{0, 100}, {4, 180}, {10, 150}})->GetID();
    const WORD back = AddSection("Back", {{0, 300}, {6, 350}, {10, 400}})->GetID();
    ShowTrail({{out, 1}, {back, 0}});
    Run([&](AfxDialogView&) {
        const ChartModel& m = ModelOf(m_view);
        EXPECT_EQ(m.SeriesCount(), 1);
        EXPECT_EQ(m.GetNumber(ChartProp::AutoAdvance), 0);
        EXPECT_EQ(m.GetNumber(ChartProp::Action), CHART_DRAW);
        // Point 6 of series 1 exists because the three points of each section are all drawn in one
        // series.
        EXPECT_TRUE(m_view.GetGraph().GetPointPosition(1, 6, nullptr));
    });
    ExpectProfile(m_drawn, {{0, 100}, {4, 180}, {10, 150}, {10, 400}, {14, 350}, {20, 300}});
}

TEST_F(TrailMapTest, DistancesAndAltitudesInTheUsersUnits)
{
    struct Case {
        const char* name;
        BOOL sectionKm, sectionMetres;
        BYTE userKm, userMetres;
        Profile expected;
    };
    // Each section holds x 0 and 2 with altitudes 100 and 200. Miles to kilometres: 2 × 1.609344 =
    // 3.218688; feet to metres: 100 × 0.3048 = 30.48. The other way, 2 / 1.609344 ≈ 1.2427424 and
    // 100 / 0.3048 ≈ 328.08399. The third case has miles and metres on both sides, so nothing is
    // converted.
    const Case cases[] = {
        {"miles and feet for a metric user", FALSE, FALSE, 1, 1, {{0, 30.48f}, {3.218688f, 60.96f}}},
        {"kilometres and metres for an imperial user", TRUE, TRUE, 0, 0, {{0, 328.08399f}, {1.2427424f, 656.16798f}}},
        {"as entered when the units agree", FALSE, TRUE, 0, 1, {{0, 100}, {2, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VTrailSection* section = AddSection(c.name, {{0, 100}, {2, 200}}, c.sectionKm, c.sectionMetres);
        // Each case builds its own topography and view, so no section from an earlier case stays
        // on the trail; only the setup's units are changed in place.
        VTrailTopography topography;
        topography.AddSection(section->GetID(), 1, -1);
        m_setup.SetUnit(VSetup::UnitDistance, c.userKm);
        m_setup.SetUnit(VSetup::UnitHeight, c.userMetres);
        DlgViewTrailMap view;
        view.SetTrail(&topography, &m_sections);
        view.SetSetup(&m_setup);
        Profile drawn;
        m_driver.OnDialog(IDD_VIEW_TRAIL_MAP).Do([&](AfxDialogView&) {
            const ChartModel& m = ModelOf(view);
            for (int p = 1; p <= m.PointCount(); ++p)
                drawn.emplace_back(*m.XValue(p), *m.Value(1, p));
        }).Click(IDOK);
        view.DoModal();
        ExpectProfile(drawn, c.expected);
    }
}

TEST_F(TrailMapTest, TheSectionEditorShowsASectionInItsOwnUnits)
{
    // The editor hands the view the section alone and a copy of the settings in its units.
    VTrailSection* section = AddSection("Climb", {{0, 1000}, {1.5f, 1200}}, FALSE, FALSE);
    m_setup.SetUnit(VSetup::UnitDistance, 1);
    // m_setup asks for kilometres, yet the copy is set to the section's own miles and feet, so 1.5
    // and 1000 are drawn as entered.
    VSetup editorCopy(m_setup);
    editorCopy.SetUnit(VSetup::UnitDistance, section->IsDistanceMetric());
    editorCopy.SetUnit(VSetup::UnitHeight, section->IsAltitudeMetric());
    // SetSection shows one section alone, without a topography.
    m_view.SetSection(section);
    m_view.SetSetup(&editorCopy);
    Run();
    ExpectProfile(m_drawn, {{0, 1000}, {1.5f, 1200}});
}

TEST_F(TrailMapTest, MissingSectionsCountNothingAndAnEmptyOneKeepsTheOffset)
{
    const WORD first = AddSection("First", {{0, 10}, {2, 20}})->GetID();
    const WORD empty = AddSection("Empty", {})->GetID();
    const WORD last = AddSection("Last", {{0, 30}, {3, 40}})->GetID();
    // Id 999 names no section and the empty section adds no points, so CountPoints is 2+0+0+2=4;
    // Last starts at First's end, x 2, so its 0 and 3 become 2 and 5.
    ShowTrail({{first, 1}, {999, 1}, {empty, 1}, {last, 1}});
    Run([&](AfxDialogView&) { EXPECT_EQ(m_view.CountPoints(), 4); });
    ExpectProfile(m_drawn, {{0, 10}, {2, 20}, {2, 30}, {5, 40}});
}

TEST_F(TrailMapTest, WithoutAnySectionFoundTheChartIsBlankAndOnlyCopyWorks)
{
    AddSection("Unused", {{0, 10}, {2, 20}});
    // Neither 501 nor 502 is a section's id; "Unused" exists but is not on the trail, so nothing
    // is drawn.
    ShowTrail({{501, 1}, {502, 0}});
    Run([&](AfxDialogView& v) {
        EXPECT_EQ(m_view.GetGraph().GetAction(), CHART_BLANK);
        EXPECT_TRUE(ModelOf(m_view).IsBlank());
        EXPECT_TRUE(v.IsEnabled(IDC_COPY_GRAPH));
        EXPECT_FALSE(v.IsEnabled(IDC_PRINT_GRAPH));
        EXPECT_FALSE(v.IsEnabled(IDC_SAVE_GRAPH));
    });
}

TEST_F(TrailMapTest, ALabelAtEveryTenthOfThePointsOrAtEachOfFewerThanTen)
{
    // Pairs of point count and expected label step: 10→1 and 25→2 are the count divided by ten,
    // rounded down; 9→9 and 1→1 equal the count.
    const std::pair<int, int> cases[] = {{9, 9}, {10, 1}, {25, 2}, {1, 1}};
    for (const auto& [points, step] : cases) {
        SCOPED_TRACE(points);
        std::vector<std::pair<float, float>> profile;
        for (int i = 0; i < points; ++i)
            profile.emplace_back((float)i, 100.0f + i);
        DlgViewTrailMap view;
        // Each case names its section after its point count, so the cases add distinct names to
        // the shared section list.
        view.SetSection(AddSection(std::to_string(points).c_str(), profile));
        view.SetSetup(&m_setup);
        m_driver.OnDialog(IDD_VIEW_TRAIL_MAP)
            .Do([&](AfxDialogView&) {
                EXPECT_EQ(view.GetGraph().GetLabelStep(), step);
                EXPECT_EQ(view.GetGraph().GetPointCount(), points);
            })
            .Click(IDOK);
        view.DoModal();
    }
}

// A section made from a recording holds more points than a chart series: the map runs from
// the trail's start to its end through evenly spaced points, each section's ends kept.
TEST_F(TrailMapTest, AProfileLongerThanASeriesIsDrawnWhole)
{
    std::vector<std::pair<float, float>> recorded;
    // x runs from 0 to 39.999 in steps of 0.001; altitude cycles through 100..599, so the last
    // point, i 39999, has 100+499=599.
    for (int i = 0; i < 40000; ++i)
        recorded.emplace_back(i * 0.001f, 100.0f + (float)(i % 500));
    const WORD ride = AddSection("Recorded", recorded)->GetID();
    const WORD back = AddSection("Back", {{0, 300}, {6, 350}, {10, 400}})->GetID();
    ShowTrail({{ride, 1}, {back, 0}});
    Run([&](AfxDialogView&) {
        // CountPoints counts every point on the trail, 40000+3, while the series holds only the
        // 32767 sampled points.
        EXPECT_EQ(m_view.CountPoints(), 40003);
        EXPECT_EQ(m_view.GetGraph().GetAction(), CHART_DRAW);
        // With 32767 drawn points the step is 32767/10=3276 by integer division.
        EXPECT_EQ(m_view.GetGraph().GetLabelStep(), m_view.GetGraph().GetPointCount() / 10);
    });
    ASSERT_EQ(m_drawn.size(), 32767u);
    EXPECT_NEAR(m_drawn.front().first, 0, 1e-4);
    EXPECT_NEAR(m_drawn.front().second, 100, 1e-3);
    // The recording's last point, then the short reversed section whole, from its end.
    const size_t last = m_drawn.size() - 1;
    // last-3 is the recording's final point, x 39.999, altitude 599, kept as a section end.
    EXPECT_NEAR(m_drawn[last - 3].first, 39.999f, 1e-3);
    EXPECT_NEAR(m_drawn[last - 3].second, 599, 1e-3);
    // Back's distances 0, 6 and 10, reversed from the offset 39.999, give 39.999, 43.999 and
    // 49.999 with altitudes 400, 350 and 300.
    ExpectProfile({m_drawn.end() - 3, m_drawn.end()}, {{39.999f, 400}, {43.999f, 350}, {49.999f, 300}});
    // The sampled x values never decrease along the whole series.
    for (size_t i = 1; i < m_drawn.size(); ++i)
        ASSERT_GE(m_drawn[i].first, m_drawn[i - 1].first) << i;
}

TEST_F(TrailMapTest, TheChartIsSetUpAsTheViewsAre)
{
    m_view.SetSection(AddSection("Flat", {{0, 10}, {1, 10}}));
    Run([&](AfxDialogView&) {
        const CGraph& g = m_view.GetGraph();
        EXPECT_EQ(g.GetChartSetting(103), 30);
        EXPECT_EQ(g.GetChartSetting(46), 3);
        EXPECT_EQ(g.GetChartSetting(104), 3);
        EXPECT_EQ(ModelOf(m_view).Style(1).size, 100);
        EXPECT_EQ(ModelOf(m_view).Style(1).kind, 1);
    });
}

TEST_F(TrailMapTest, TheProfileIsDrawnInBlueThroughItsPoints)
{
    const WORD hill = AddSection("Hill", {{0, 200}, {2, 450}, {3, 300}, {5, 500}, {8, 250}})->GetID();
    ShowTrail({{hill, 1}});
    Run([&](AfxDialogView& v) {
        // Converted to RGB32 so that pixel() can be compared with qRgb values.
        QImage image = v.Render().convertToFormat(QImage::Format_RGB32);
        CWnd* chart = v.Control(IDC_GRAPH);
        // GetPointPosition gives positions inside the chart control, so the chart's origin in the
        // window is added to index the rendered image.
        QPoint origin = chart->GetWidget()->mapTo(v.Window()->GetWidget(), QPoint(0, 0));
        const QRgb blue = qRgb(0, 0, 255);
        POINT previous = {0, 0};
        for (short p = 1; p <= 5; ++p) {
            POINT at;
            ASSERT_TRUE(m_view.GetGraph().GetPointPosition(1, p, &at));
            int found = 0;
            // A 5×5 square around each point is searched, since the line need not cover the exact
            // pixel of the position.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    found += image.pixel(origin.x() + at.x + dx, origin.y() + at.y + dy) == blue;
            EXPECT_GT(found, 0) << "point " << p;
            if (p > 1) {
                // x grows with every point, as the distance along the trail does.
                EXPECT_GT(at.x, previous.x);
            }
            previous = at;
        }
        // Higher stands higher: 500 m above 450 m above 300 m.
        POINT p2, p3, p4;
        m_view.GetGraph().GetPointPosition(1, 2, &p2);
        m_view.GetGraph().GetPointPosition(1, 3, &p3);
        m_view.GetGraph().GetPointPosition(1, 4, &p4);
        // Screen y grows downwards, so a smaller y stands higher.
        EXPECT_LT(p4.y, p2.y);
        EXPECT_LT(p2.y, p3.y);
    });
}

}   // namespace
