// The temperature and heart-rate criteria of the entry selection: inclusive limits, the unit,
// the entries without data, and zone times as shares.
#include <gtest/gtest.h>

#include "log/VEntryBiking.h"
#include "log/VEntryCriteria.h"
#include "log/VHrmData.h"

namespace {

using namespace entry_criteria;

TEST(EntryCriteriaRangesTest, TemperaturesLieWithinBothRangesInTheAskedUnit)
{
    VEntryBiking ride;
    ride.SetFlag(VEntry::FlagMetricTemperature, TRUE);
    ride.SetMaxTemperature(25);
    ride.SetMinTemperature(-5);
    // The four values are the limits of the maximum temperature and then of the minimum, here in
    // Celsius.
    const XTemperatureRanges celsius{20, 25, -10, -5};
    EXPECT_TRUE(TemperatureIs(TRUE, celsius, TRUE)(ride));
    // FALSE asks for entries without temperatures, so a ride that has them fails.
    EXPECT_FALSE(TemperatureIs(FALSE, celsius, TRUE)(ride));
    // Lowering the top limit of the maximum to 24.9 excludes the ride's 25.
    EXPECT_FALSE(TemperatureIs(TRUE, XTemperatureRanges{20, 24.9f, -10, -5}, TRUE)(ride));
    EXPECT_TRUE(TemperatureIs(TRUE, XTemperatureRanges{76, 78, 22, 24}, FALSE)(ride));   // 77 and 23 deg. F
    ride.SetFlag(VEntry::FlagNoTemperature, TRUE);
    // Once marked as having no temperature, the ride matches only the request for entries without
    // one.
    EXPECT_FALSE(TemperatureIs(TRUE, celsius, TRUE)(ride));
    EXPECT_TRUE(TemperatureIs(FALSE, celsius, TRUE)(ride));
}

TEST(EntryCriteriaRangesTest, HeartRatesNeedRegularDataAndZoneSharesNeedZoneTimes)
{
    VEntryBiking ride;
    ride.SetHrmAverageRate(150);
    ride.SetRecoveryRate(20);
    XHrmLimits limits;
    limits.avgMin = 150;
    limits.avgMax = 150;
    limits.recMax = 20;
    limits.overMax = limits.withinMax = limits.underMax = 100;
    limits.percent = TRUE;
    // No zone times: no shares to compare, even with limits that 0 would meet.
    EXPECT_FALSE(HrmWithin(limits)(ride));
    // noZones lets an entry without zone times pass on its other limits.
    limits.noZones = TRUE;
    EXPECT_TRUE(HrmWithin(limits)(ride));
    limits.noZones = FALSE;
    auto* zone = new VHrmData;
    zone->SetTimeOver(900);
    zone->SetTimeIn(2700);
    ride.GetZones().AddZone(zone);
    limits.withinMin = 75;
    // 2700 of the 3600 zone seconds lie within, exactly 75 percent, which meets a minimum of 75
    // but not 75.1.
    EXPECT_TRUE(HrmWithin(limits)(ride));
    limits.withinMin = 75.1f;
    EXPECT_FALSE(HrmWithin(limits)(ride));
    limits.percent = FALSE;   // seconds
    limits.withinMin = 2700;
    limits.withinMax = 2700;
    limits.overMax = 900;
    EXPECT_TRUE(HrmWithin(limits)(ride));
    ride.SetFlag(VEntry::FlagHrmError, TRUE);
    // A rate error fails the match unless irregular data is allowed, and having no data fails even
    // then.
    EXPECT_FALSE(HrmWithin(limits)(ride));
    limits.irregular = TRUE;
    EXPECT_TRUE(HrmWithin(limits)(ride));
    ride.SetFlag(VEntry::FlagNoHrmData, TRUE);
    EXPECT_FALSE(HrmWithin(limits)(ride));
}

} // namespace
