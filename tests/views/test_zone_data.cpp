// "Target zone data" through its menu command: the week's times above, in and under the zones
// in minutes or as shares of its zone time, the user's weeks of the year, the sports with
// recorded zone time, the years and what a close stores.
#include "log/VHrmData.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewHrmData.h"
#include "ui/GotoYearIds.h"
#include "views/StatViewIds.h"

using namespace views_test;

namespace {

// The zone view's key in the settings store, read after the dialog closes.
constexpr WORD kZoneKey = DlgViewHrmData::kStoreKey;

class ZoneDataTest : public EntryViewTest {
protected:
    // A ride with minutes above, in and under its zone.
    VEntryBiking* ZonedRide(const VDate& date, float above, float in, float under)
    {
        VEntryBiking* ride = Ride(date);
        auto* zone = new VHrmData;
        zone->Reset();
        zone->SetLimits(150, 120);
        // Minutes are stored in seconds, so 30 becomes 1800, and the chart shows them as minutes
        // again.
        zone->SetTimeOver(above * 60);
        zone->SetTimeIn(in * 60);
        zone->SetTimeUnder(under * 60);
        ride->GetZones().AddZone(zone);
        return ride;
    }
    // The script is registered before the command opens the dialog. OK ends it after the steps so
    // that the close stores the view's settings.
    void Zones(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_ZONE_DATA);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_VIEW_TARGET_ZONE_DATA, CN_COMMAND, nullptr, nullptr);
    }
    static DlgViewHrmData& View(AfxDialogView& v) { return *dynamic_cast<DlgViewHrmData*>(v.Window()); }
};

TEST_F(ZoneDataTest, TheWeeksTimesInMinutesOrAsSharesOfTheirZoneTime)
{
    m_doc.GetSetup().SetWeekStartAt(1);
    ZonedRide(VDate(1, 1, 2004), 30, 60, 30);   // a Thursday: the week of 29 December 2003
    // The 2003 ride gives the previous-year button a year to go to.
    ZonedRide(VDate(10, 6, 2003), 10, 10, 10);
    Ride(VDate(2, 1, 2004));                    // no zone time: not taken
    Add<VEntryRunning>(VEntry::SportRunning, VDate(3, 1, 2004));
    Zones([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(v.Caption(), "Target zone data");
            // Running has no zone time: no tab.
            EXPECT_EQ(v.TabTexts(IDC_ZONE_DATA_TABS), std::vector<CString>{SportName(1)});
            EXPECT_EQ(View(v).GetYear(), 2004);
            EXPECT_EQ(m.GraphTitle(), "HRM times - 2004");
            // There are three series: time above, in and under the zone, in that order.
            ASSERT_EQ(m.SeriesCount(), 3);
            ASSERT_EQ(m.PointCount(), 53);   // 29 December 2003 to 27 December 2004
            EXPECT_EQ(m.Label(1), " 1");
            // Week 1 holds the 1 January 2004 ride's 30, 60 and 30 minutes.
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 30);
            EXPECT_FLOAT_EQ(m.Value(2, 1).value_or(-1), 60);
            EXPECT_FLOAT_EQ(m.Value(3, 1).value_or(-1), 30);
            EXPECT_EQ(*m.SeriesLegendText(2), "In");
            EXPECT_EQ(m.SeriesColour(1), 12);
            EXPECT_EQ(m.SeriesColour(2), 14);
            // 2003 has zone time but no later year does, so only the previous-year button is on.
            EXPECT_TRUE(v.IsEnabled(IDC_ZONE_DATA_PREV_YEAR));
            EXPECT_FALSE(v.IsEnabled(IDC_ZONE_DATA_NEXT_YEAR));
            // The order choice stays off until the trend box is checked.
            EXPECT_FALSE(v.IsEnabled(IDC_ZONE_DATA_ORDER));
        });
        // As shares of the week's 120 zone minutes: 30/120 = 25% and 60/120 = 50%.
        s.Check(IDC_ZONE_DATA_PERCENT).Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 25);
            EXPECT_FLOAT_EQ(m.Value(2, 1).value_or(-1), 50);
            EXPECT_FLOAT_EQ(m.Value(3, 1).value_or(-1), 25);
        });
        s.Check(IDC_ZONE_DATA_TREND).Do([](AfxDialogView& v) {
            EXPECT_EQ(ModelOf(View(v)).GetSetting(63), 16);
            EXPECT_TRUE(v.IsEnabled(IDC_ZONE_DATA_ORDER));
        });
        // 2003 is the first year with zone time, so going back switches the previous-year button
        // off and the next-year button on.
        s.Click(IDC_ZONE_DATA_PREV_YEAR).Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetYear(), 2003);
            EXPECT_FALSE(v.IsEnabled(IDC_ZONE_DATA_PREV_YEAR));
            EXPECT_TRUE(v.IsEnabled(IDC_ZONE_DATA_NEXT_YEAR));
        });
    });
    // Under 400 + sport the store keeps the year shown at close, not the latest year.
    EXPECT_EQ(Values().GetInt(kZoneKey, 400 + VEntry::SportBiking, 0), 2003);
    EXPECT_TRUE(Values().GetBool(kZoneKey, 100 + VEntry::SportBiking, FALSE));
    // Key 1 keeps the sport shown.
    EXPECT_EQ(Values().GetWord(kZoneKey, 1, 0), VEntry::SportBiking);
}

TEST_F(ZoneDataTest, WithoutZoneTimeNoTabAndTheBlankState)
{
    // This ride has no zone time, so there is no sport tab to show.
    Ride(VDate(1, 5, 2003));
    Zones([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.TabTexts(IDC_ZONE_DATA_TABS).empty());
            // Without tabs the view still holds biking as its sport, and the chart is blank.
            EXPECT_EQ(View(v).GetSport(), VEntry::SportBiking);
            EXPECT_TRUE(ModelOf(View(v)).IsBlank());
        });
    });
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
