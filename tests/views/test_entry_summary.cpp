// "Entry summary" through its menu command: the counted entries per range of the start time,
// the distance, the times and the calories, the default ranges over the largest value, the
// ranges of a style, the switches and the styles of the entry-summary kind.
#include "log/VEntryWeight.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewEntrySummary.h"
#include "views/ViewStyleIds.h"

using namespace views_test;

namespace {

// The entry summary's stored choices are read and written through Values() in numbered slots, some
// of them per sport as an offset plus the sport.
constexpr WORD kSummaryKey = DlgViewEntrySummary::kStoreKey;

class EntrySummaryTest : public EntryViewTest {
protected:
    // The dialog's script is queued before the command, which then opens the dialog, plays the
    // steps and closes it with OK.
    void Summary(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_ENTRY_SUMMARY);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_VIEW_ENTRY_SUMMARY, CN_COMMAND, nullptr, nullptr);
    }
    static DlgViewEntrySummary& View(AfxDialogView& v) { return *dynamic_cast<DlgViewEntrySummary*>(v.Window()); }
};

TEST_F(EntrySummaryTest, StartTimesFallInHourlyRanges)
{
    // Start times of 6:30 and 18:10. Ranges are numbered from 1 for hour 0, so these fall in
    // ranges 7 and 19, and range 8 stays empty.
    Ride(VDate(1, 5, 2003))->SetDateTime(VDateTime(1, 5, 2003, 6 * 3600 + 30 * 60));
    Ride(VDate(2, 5, 2003))->SetDateTime(VDateTime(2, 5, 2003, 18 * 3600 + 10 * 60));
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(v.Caption(), "Entry summary");
            EXPECT_EQ(v.Checked(IDC_SUMMARY_START_TIME), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_GALLERY_BARS), BST_CHECKED);
            ASSERT_EQ(m.PointCount(), 24);
            EXPECT_EQ(m.Label(7), "06:00 - 07:00");
            // The last of the 24 hourly ranges ends at 23:59, not 24:00.
            EXPECT_EQ(m.Label(24), "23:00 - 23:59");
            EXPECT_FLOAT_EQ(m.Value(1, 7).value_or(-1), 1);
            EXPECT_FLOAT_EQ(m.Value(1, 19).value_or(-1), 1);
            EXPECT_FLOAT_EQ(m.Value(1, 8).value_or(-1), 0);
            EXPECT_EQ(m.GraphType(), CHART_BARS);
            EXPECT_EQ(m.GraphStyle(), 1);
        });
        // The mean goes with lines and bars, not with 3D bars.
        s.Check(IDC_SUMMARY_SHOW_MEAN).Do([](AfxDialogView& v) { EXPECT_EQ(ModelOf(View(v)).GetSetting(63), 1); });
        s.Check(IDC_GALLERY_3D_BARS).Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_SUMMARY_SHOW_MEAN));
            // 3D bars disable the mean switch but leave it checked, while the chart's setting 63
            // drops back to 0.
            EXPECT_EQ(v.Checked(IDC_SUMMARY_SHOW_MEAN), BST_CHECKED);
            EXPECT_EQ(ModelOf(View(v)).GetSetting(63), 0);
        });
    });
    // The gallery and the mean switch are stored per sport on close.
    EXPECT_EQ(Values().GetInt(kSummaryKey, 200 + VEntry::SportBiking, -1), VEntryViewData::Gallery3DBars);
    EXPECT_TRUE(Values().GetBool(kSummaryKey, 400 + VEntry::SportBiking, FALSE));
}

TEST_F(EntrySummaryTest, DefaultRangesSpreadTheLargestValue)
{
    // 8400 seconds is 2 h 20 min; the largest distance, 87 km, sets the default ranges.
    Ride(VDate(1, 5, 2003), 87, 8400);   // 2 h 20 min
    Ride(VDate(2, 5, 2003), 3, 600);
    // Value code 1 is stored for biking, so the view opens on the distance ranges.
    Values().SetInt(kSummaryKey, 100 + VEntry::SportBiking, 1);
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            // 87 km: a top of 90 in steps of 4.5, and the open end.
            ASSERT_EQ(m.PointCount(), 21);
            // Bounds show without fractions, 4.5 as 4 and 85.5 as 85. The 3 km ride falls in range
            // 1 and the 87 km ride in range 20.
            EXPECT_EQ(m.Label(1), "0 - 4");
            EXPECT_EQ(m.Label(2), "4 - 9");
            EXPECT_EQ(m.Label(20), "85 - 90");
            EXPECT_EQ(m.Label(21), "90 ->");
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 1);
            EXPECT_FLOAT_EQ(m.Value(1, 20).value_or(-1), 1);
        });
        // Exercise time: half hours up to 3 hours.
        s.Click(IDC_SUMMARY_EXERCISE_TIME).Do([](AfxDialogView& v) {
            // 8400 seconds lies between 7200 and 9000, the fifth range.
            EXPECT_EQ(View(v).GetBounds(),
                      (std::vector<float>{1800, 3600, 5400, 7200, 9000, 10800, DlgViewEntrySummary::kOpenEnd}));
            EXPECT_FLOAT_EQ(ModelOf(View(v)).Value(1, 5).value_or(-1), 1);
        });
        // No ride has calories: the button is not offered.
        s.Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_SUMMARY_CALORIES)); });
    });
    // Clicking exercise time stores value code 2.
    EXPECT_EQ(Values().GetInt(kSummaryKey, 100 + VEntry::SportBiking, -1), 2);
    // Under code 2 a bound prints as minutes and seconds, 1800 as 30:00, and the open end prints
    // as >.
    EXPECT_EQ(DlgViewEntrySummary::RangeLabel(2, 1800, DlgViewEntrySummary::kOpenEnd), "30:00 - >");
}

TEST_F(EntrySummaryTest, ZeroValuesCountUnlessIgnored)
{
    // Both rides take part in calories, one at 0 and one at 500; the view opens on value code 5.
    Ride(VDate(1, 5, 2003))->SetFlag(VEntry::FlagNoCalories, FALSE);
    VEntryBiking* burnt = Ride(VDate(2, 5, 2003));
    burnt->SetFlag(VEntry::FlagNoCalories, FALSE);
    burnt->SetCalories(500);
    Values().SetInt(kSummaryKey, 100 + VEntry::SportBiking, 5);
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // The zero value falls in the first range, and both rides count.
            EXPECT_EQ(View(v).GetCounts()[0], 1);
            EXPECT_EQ(View(v).GetEntryCount(), 2);
        });
        s.Check(IDC_SUMMARY_IGNORE_ZERO).Do([](AfxDialogView& v) {
            // Ignoring zero drops the zero ride from its range and from the total alike, leaving 1
            // entry.
            EXPECT_EQ(View(v).GetCounts()[0], 0);
            EXPECT_EQ(View(v).GetEntryCount(), 1);
        });
    });
}

TEST_F(EntrySummaryTest, AStylesRangesAndAStoredStyleGone)
{
    // Rides of 5 km and 50 km plus a weight entry; the style's ranges of 10 and 20 apply to
    // biking.
    Ride(VDate(1, 5, 2003), 5);
    Ride(VDate(2, 5, 2003), 50);
    Add<VEntryWeight>(VEntry::SportWeight, VDate(3, 5, 2003));
    auto* style = new VEntrySummaryView;
    style->SetName("Short rides");
    style->SetViewType(VEntryViewData::ViewEntrySummary);
    style->SetSport(VEntry::SportBiking);
    style->SetValueCode(1);
    CArray<float, float> ranges;
    ranges.Add(10);
    ranges.Add(20);
    style->SetRanges(ranges);
    m_doc.GetEntryViewList().Insert(style);
    const WORD id = style->GetID();
    // Opened directly, the styles dialog names the entry summary kind in its caption.
    m_driver.OnDialog(IDD_VIEW_STYLES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "View styles: Entry summary view"); })
        .Escape();
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // Weight lifting has its tab here.
            EXPECT_EQ(v.TabTexts(IDC_VIEW_SPORT_TABS).size(), 6u);
        });
        // Choosing the style replaces the default ranges with its two bounds, and range 2 is
        // labelled from them.
        s.Select(IDC_VIEW_STYLE_COMBO, "Short rides").Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetBounds(), (std::vector<float>{10, 20}));
            // The long ride lies above the last range: counted, in no range.
            EXPECT_EQ(View(v).GetCounts(), (std::vector<int>{1, 0}));
            EXPECT_EQ(View(v).GetEntryCount(), 2);
            EXPECT_EQ(ModelOf(View(v)).Label(2), "10 - 20");
        });
        s.Click(IDC_SUMMARY_VIEW_STYLES);
    });
    // The chosen style's id is stored on close.
    EXPECT_EQ(Values().GetWord(kSummaryKey, 2, 0), id);

    // The style deleted since: the view opens with none, on the default ranges.
    m_doc.GetEntryViewList().Delete(m_doc.GetEntryViewList().FindView(id));
    // The stored id no longer finds a style, so the view falls back to no style and to default
    // ranges ending in the open end.
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetStyleId(), 0);
            EXPECT_EQ(View(v).GetBounds().back(), DlgViewEntrySummary::kOpenEnd);
        });
    });

    // No counted entry: the chart's text.
    m_doc.GetBikingEntryList().SelectAll(0);
    // With every ride unselected, nothing is counted and the chart shows its no-data text.
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_TRUE(ModelOf(View(v)).IsBlank());
            EXPECT_EQ(ModelOf(View(v)).NoDataText(), "No data to display");
        });
    });
}

} // namespace
