// "View average speed" and "Average heart rate vs. average speed" through their menu commands:
// the week bars and their slots at the ends of the year, the days of the single view, the year a
// sport opens on, the heart-rate ratio per day and year, and the mean and trend boxes.
#include "log/VEntryRunning.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewAverageSpeed.h"
#include "views/DlgViewHrmAverageSpeed.h"
#include "views/StatViewIds.h"

using namespace views_test;

namespace {

// These are the views' keys in the value list. Below, sub-key 1 holds the sport. For the speed
// view, 100 + sport holds the view, 120 + sport the range and 140 + sport the year. For the
// heart-rate view, 100 + sport holds the show flags and 200 + sport the order.
constexpr WORD kSpeedKey = DlgViewAverageSpeed::kStoreKey;
constexpr WORD kHrSpeedKey = DlgViewHrmAverageSpeed::kStoreKey;

class AverageSpeedTest : public EntryViewTest {
protected:
    void SetUp() override
    {
        EntryViewTest::SetUp();
        // The week start set here is the one the week numbers below follow, because the fixture
        // hands this set-up to the app.
        m_doc.GetSetup().SetWeekStartAt(1);
    }
    // A ride at the speed: 1 hour, the speed's km.
    VEntryBiking* RideAt(const VDate& date, float kmh) { return Ride(date, kmh, 3600); }
    void Speed(const std::function<void(AfxDialogView&, DlgViewAverageSpeed&)>& check,
               const std::function<void(AfxDialogScript&)>& more = nullptr)
    {
        RunView<DlgViewAverageSpeed>(ID_VIEW_AVERAGE_SPEED, IDD_VIEW_AVERAGE_SPEED, check, false, more);
    }
    void HrSpeed(const std::function<void(AfxDialogView&, DlgViewHrmAverageSpeed&)>& check,
                 const std::function<void(AfxDialogScript&)>& more = nullptr)
    {
        RunView<DlgViewHrmAverageSpeed>(ID_VIEW_HR_VS_SPEED, IDD_VIEW_HR_VS_SPEED, check, false, more);
    }
    static DlgViewAverageSpeed& SpeedView(AfxDialogView& v) { return *dynamic_cast<DlgViewAverageSpeed*>(v.Window()); }
    static DlgViewHrmAverageSpeed& HrView(AfxDialogView& v) { return *dynamic_cast<DlgViewHrmAverageSpeed*>(v.Window()); }
};

TEST_F(AverageSpeedTest, TheFirstDaysOfJanuaryInTheLastYearsWeekFitWithOneEntry)
{
    // 1 January 2005 is a Saturday of week 53 of 2004: slot 54, past the 54 elements a list of
    // one entry would have given.
    RideAt(VDate(1, 1, 2005), 30);
    Speed([](AfxDialogView& v, DlgViewAverageSpeed& view) {
        const ChartModel& m = ModelOf(view);
        EXPECT_EQ(v.Caption(), "View average speed");
        EXPECT_EQ(view.GetYear(), 2005);
        EXPECT_EQ(DlgViewAverageSpeed::WeekSlot(VDate(1, 1, 2005)), 54);
        // The view's list has room for slot 54, even with only one entry.
        EXPECT_GE(view.GetSlotCapacity(), DlgViewAverageSpeed::kWeekSlots);
        EXPECT_EQ(m.GraphTitle(), "Avg. speed for 2005 (km/h)");
        EXPECT_EQ(m.GraphType(), CHART_BARS);
        // There are 53 points: week 53 of 2004 first, then weeks 1 to 52 of 2005.
        ASSERT_EQ(m.PointCount(), 53);
        EXPECT_EQ(m.Label(1), "53");
        EXPECT_EQ(m.Label(2), "1");
        EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 30);
        EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 0);
        EXPECT_EQ(m.BarColour(1), 13);
        // 53 bars show a label every fourth bar; the 13 bars of a quarter below show every label.
        EXPECT_EQ(m.LabelStep(), 4);
    });
}

TEST_F(AverageSpeedTest, WeekBarsShowTheMeanOfTheirEntriesAndTheQuartersEndWithTheirLastWholeWeek)
{
    RideAt(VDate(1, 1, 2005), 30);
    RideAt(VDate(2, 1, 2005), 0);    // a ride without speed pulls its week down
    RideAt(VDate(5, 1, 2005), 20);   // week 1: slot 2
    Speed([](AfxDialogView&, DlgViewAverageSpeed& view) {
        const ChartModel& m = ModelOf(view);
        // The week's value is the mean of its rides, (30 + 0) / 2 = 15; the ride without speed
        // counts as 0.
        EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 15);
        EXPECT_EQ(m.BarColour(1), 12);
        EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 20);
        EXPECT_EQ(m.BarColour(2), 13);
    });

    // 2002 ends on a Tuesday: 30 and 31 December belong to week 1 of 2003.
    RideAt(VDate(24, 12, 2002), 25);
    RideAt(VDate(30, 12, 2002), 40);
    // The year 2002 is stored, so the view opens on that year.
    Values().SetInt(kSpeedKey, 140 + VEntry::SportBiking, 2002);
    Speed(
        [](AfxDialogView&, DlgViewAverageSpeed& view) { EXPECT_EQ(view.GetRange(), DlgViewAverageSpeed::RangeAllWeeks); },
        [](AfxDialogScript& s) {
            s.Click(IDC_AVERAGE_SPEED_Q4).Do([](AfxDialogView& v) {
                DlgViewAverageSpeed& view = SpeedView(v);
                const ChartModel& m = ModelOf(view);
                // Q4 starts on 1 October. Its last whole week is week 52, so the 30 December ride
                // at 40 falls in week 1 of 2003 and stays out; bar 13 shows the 24 December ride
                // at 25.
                EXPECT_EQ(view.GetRangeStart(), VDate(1, 10, 2002));
                EXPECT_EQ(view.GetRangeEnd(), VDate(30, 12, 2002));   // the day after the last bar's week
                ASSERT_EQ(m.PointCount(), 13);
                EXPECT_EQ(m.Label(13), "52");
                EXPECT_FLOAT_EQ(m.Value(1, 13).value_or(-1), 25);
                EXPECT_EQ(m.LabelStep(), 1);
            });
        });
    // Q4 is stored as range 3, and the year and sport stay stored. Storing view settings leaves
    // the document unmodified.
    EXPECT_EQ(Values().GetInt(kSpeedKey, 120 + VEntry::SportBiking, -1), 3);
    EXPECT_EQ(Values().GetInt(kSpeedKey, 140 + VEntry::SportBiking, -1), 2002);
    EXPECT_EQ(Values().GetInt(kSpeedKey, 1, 0), VEntry::SportBiking);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(AverageSpeedTest, TheSingleViewDrawsEachDayAtItsOffsetAndMergesADaysEntries)
{
    RideAt(VDate(10, 3, 2004), 10);
    for (float kmh : {20.0f, 25.0f, 30.0f})
        RideAt(VDate(15, 3, 2004), kmh);
    RideAt(VDate(18, 3, 2004), 0);   // no speed: no point
    RideAt(VDate(20, 3, 2004), 12);
    Speed([](AfxDialogView&, DlgViewAverageSpeed&) {},
          [this](AfxDialogScript& s) {
              s.Click(IDC_AVERAGE_SPEED_SINGLE).Do([this](AfxDialogView& v) {
                  const ChartModel& m = ModelOf(SpeedView(v));
                  // The single view turns off the quarter and all-weeks choices.
                  EXPECT_FALSE(v.IsEnabled(IDC_AVERAGE_SPEED_Q1));
                  EXPECT_FALSE(v.IsEnabled(IDC_AVERAGE_SPEED_ALL_WEEKS));
                  EXPECT_EQ(m.GraphType(), CHART_LINES);
                  EXPECT_EQ(m.GraphStyle(), 2);
                  EXPECT_EQ(m.LabelStep(), 1);
                  const std::vector<float> line = Line(m, 1);
                  // The line runs from 9 March to 20 March, one point per day, where -1 means no
                  // value. The three rides of 15 March merge into their mean, (20 + 25 + 30) / 3 =
                  // 25, and the ride of 18 March without speed gives no point.
                  const std::vector<float> expected = {-1, 10, -1, -1, -1, -1, 25, -1, -1, -1, -1, 12};
                  EXPECT_EQ(line, expected);
              });
          });
    EXPECT_EQ(Values().GetInt(kSpeedKey, 100 + VEntry::SportBiking, -1), DlgViewAverageSpeed::ViewSingle);
}

TEST_F(AverageSpeedTest, TheYearASportOpensOnAndItsTabs)
{
    // A stored year before 1900 opens on the earliest selected entry's year.
    RideAt(VDate(3, 6, 2003), 20);
    RideAt(VDate(3, 6, 2006), 20);
    // An unselected entry has no say in the year the view opens on.
    Add<VEntryRunning>(VEntry::SportRunning, VDate(4, 4, 2004), 10, 3600)->SetSelected(0);
    Values().SetInt(kSpeedKey, 140 + VEntry::SportBiking, 1800);
    Speed([this](AfxDialogView& v, DlgViewAverageSpeed& view) {
        // 1800 is below 1900, so the view opens on 2003, the earliest selected entry's year, not
        // on 2006.
        EXPECT_EQ(view.GetYear(), 2003);
        EXPECT_TRUE(v.IsEnabled(IDC_AVERAGE_SPEED_GOTO_YEAR));
        // Never Weightlifting; the user sport only with its distance field.
        EXPECT_EQ(v.TabTexts(IDC_AVERAGE_SPEED_TABS),
                  (std::vector<CString>{SportName(1), SportName(2), SportName(3), SportName(4)}));
    });
    // Without a selected entry the stored year stays and the graph is blank.
    m_doc.GetUserSportList(kUserSport - 6).GetSport().SetFlag(VUserSport::fieldDistance, TRUE);
    Values().SetInt(kSpeedKey, 1, VEntry::SportRunning);
    Values().SetInt(kSpeedKey, 140 + VEntry::SportRunning, 1800);
    Speed([](AfxDialogView& v, DlgViewAverageSpeed& view) {
        EXPECT_EQ(view.GetSport(), VEntry::SportRunning);
        // Running has no selected entry, so the stored 1800 stays, the graph is blank and the
        // go-to-year control is off.
        EXPECT_EQ(view.GetYear(), 1800);
        EXPECT_TRUE(ModelOf(view).IsBlank());
        EXPECT_FALSE(v.IsEnabled(IDC_AVERAGE_SPEED_GOTO_YEAR));
        EXPECT_EQ(v.TabTexts(IDC_AVERAGE_SPEED_TABS).back(), "Rowing");
    });
}

TEST_F(AverageSpeedTest, HeartRateOverSpeedOneLinePerYearOverTheDaysOfTheYear)
{
    // Swimming alone has entries in 2001: the span covers it.
    auto* swim = Add<VEntrySwimming>(VEntry::SportSwimming, VDate(1, 3, 2001), 2, 3600);   // 2 km/h
    swim->SetHrmAverageRate(120);
    VEntryBiking* ride = RideAt(VDate(2, 1, 2003), 20);
    ride->SetHrmAverageRate(100);
    RideAt(VDate(2, 1, 2003), 25)->SetHrmAverageRate(150);   // the later one of the day counts
    RideAt(VDate(5, 5, 2003), 30);                           // no heart rate: left out
    Values().SetInt(kHrSpeedKey, 1, VEntry::SportSwimming);
    HrSpeed([](AfxDialogView& v, DlgViewHrmAverageSpeed& view) {
        const ChartModel& m = ModelOf(view);
        EXPECT_EQ(v.Caption(), "Average heart rate vs. average speed");
        // The span starts with swimming's year, 2001, and runs through 2003, three years, though
        // the rides begin later.
        EXPECT_EQ(view.GetFirstYear(), 2001);
        EXPECT_EQ(view.GetYearCount(), 3);
        ASSERT_EQ(m.SeriesCount(), 1);
        EXPECT_EQ(*m.SeriesLegendText(1), "2001");
        ASSERT_EQ(m.PointCount(), 366);
        // The value is the heart rate over the speed: 120 / 2 = 60.
        EXPECT_FLOAT_EQ(m.Value(1, 60).value_or(-1), 60);   // 1 March, the 60th day of 2001
        // A day without data shows 0, not a missing value.
        EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 0);
        EXPECT_EQ(m.Label(1), "1.1");
        EXPECT_EQ(m.Label(60), "1.3");
        // 2001 has 365 days, so point 366 falls on 1 January again.
        EXPECT_EQ(m.Label(366), "1.1");
        EXPECT_EQ(m.GetSetting(155), 1);
    });
    Values().SetInt(kHrSpeedKey, 1, VEntry::SportBiking);
    HrSpeed([](AfxDialogView&, DlgViewHrmAverageSpeed& view) {
        const ChartModel& m = ModelOf(view);
        ASSERT_EQ(m.SeriesCount(), 1);
        EXPECT_EQ(*m.SeriesLegendText(1), "2003");
        // Of the two rides on 2 January, only the later counts: 150 / 25 = 6, not 100 / 20 = 5.
        // The 5 May ride has no heart rate and is left out, so the axis's minimum and maximum are
        // both 6.
        EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 6);   // 150 / 25
        EXPECT_EQ(m.YAxisMax(), 6);
        EXPECT_EQ(m.YAxisMin(), 6);
    });
}

TEST_F(AverageSpeedTest, TrendAndMeanBoxesMakeTheShowFlags)
{
    RideAt(VDate(2, 1, 2003), 20)->SetHrmAverageRate(100);
    struct Step {
        UINT box;
        int state;
        int flags;
    };
    // The trend box adds 16 and the mean box adds 1, so both together make 17. The order box is
    // enabled only while the trend box is on, which is when the flags are 16 or more.
    const Step steps[] = {
        {IDC_HR_SPEED_TREND, BST_CHECKED, 16}, {IDC_HR_SPEED_MEAN, BST_CHECKED, 17},
        {IDC_HR_SPEED_TREND, BST_UNCHECKED, 1}, {IDC_HR_SPEED_TREND, BST_CHECKED, 17},
        {IDC_HR_SPEED_MEAN, BST_UNCHECKED, 16}, {IDC_HR_SPEED_TREND, BST_UNCHECKED, 0},
        {IDC_HR_SPEED_MEAN, BST_CHECKED, 1},
    };
    HrSpeed([](AfxDialogView& v, DlgViewHrmAverageSpeed& view) {
        EXPECT_EQ(view.GetShowFlags(), 0);
        EXPECT_FALSE(v.IsEnabled(IDC_HR_SPEED_ORDER));
        // Setting 15 follows the order box; it is 3 before the box is edited.
        EXPECT_EQ(ModelOf(view).GetSetting(15), 3);
    },
            [&](AfxDialogScript& s) {
                for (const Step& step : steps)
                    s.Check(step.box, step.state).Do([step](AfxDialogView& v) {
                        DlgViewHrmAverageSpeed& view = HrView(v);
                        EXPECT_EQ(view.GetShowFlags(), step.flags);
                        // The chart's setting 63 always mirrors the view's show flags.
                        EXPECT_EQ(ModelOf(view).GetSetting(63), step.flags);
                        EXPECT_EQ(v.IsEnabled(IDC_HR_SPEED_ORDER), step.flags >= 16);
                    });
                // After the last step the flags are 1. Turning the trend on makes 17, which is
                // stored with order 5 when OK closes the view.
                s.Check(IDC_HR_SPEED_TREND).SetText(IDC_HR_SPEED_ORDER, "5").Do([](AfxDialogView& v) {
                    EXPECT_EQ(ModelOf(HrView(v)).GetSetting(15), 5);
                });
            });
    EXPECT_EQ(Values().GetInt(kHrSpeedKey, 100 + VEntry::SportBiking, -1), 17);
    EXPECT_EQ(Values().GetInt(kHrSpeedKey, 200 + VEntry::SportBiking, -1), 5);
}

} // namespace
