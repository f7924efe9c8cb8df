/*
 * Tests the static helpers of VHrAnalysis on hand-built VHrExtMonitorData. They cover time under,
 * in and over a heart rate zone with zone switches, and average, maximum and last heart rate. They
 * also cover values at a time, sample unit conversion, cutting a recording at a lap and shifting
 * altitudes onto a composed trail's start. FillSamples gives samples 5 s apart from 0 s, and
 * Record adds zone limits.
 */
#include <gtest/gtest.h>

#include "equipment/VTrail.h"
#include "hrm_test_support.h"
#include "log/VHrAnalysis.h"
#include "log/VHrmData.h"

namespace {

using namespace hrm_test;

class HrAnalysisTest : public CoreTest {};

// Heart rates 5 s apart with the zones (lower, upper) given.
void Record(VHrExtMonitorData& data, const std::vector<WORD>& rates, const std::vector<std::pair<int, int>>& zones)
{
    FillSamples(data, rates);
    data.SetFlag(VHrMonitorData::flagZones, TRUE);
    // The list size sets how many zones exist; a zone index beyond it makes ComputeZoneTimes fail.
    data.SetListSize(VHrMonitorData::listZoneLimits, (int)zones.size());
    for (size_t zone = 0; zone < zones.size(); ++zone) {
        // SetZoneLimit takes FALSE for the lower limit and TRUE for the upper.
        data.SetZoneLimit((int)zone, zones[zone].first, FALSE);
        data.SetZoneLimit((int)zone, zones[zone].second, TRUE);
    }
}

struct ZoneTimes {
    float under, in, over;
    // Defaulted equality and the stream operator let EXPECT_EQ compare ZoneTimes and print them on
    // failure.
    bool operator==(const ZoneTimes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ZoneTimes& times)
{
    return out << times.under << "/" << times.in << "/" << times.over;
}

ZoneTimes TimesOf(const VHrExtMonitorData& data, int zone)
{
    VHrmData times;
    // A failed computation is reported here, but its times are still returned.
    EXPECT_EQ(VHrAnalysis::ComputeZoneTimes(data, zone, times), 1);
    return {times.GetTimeUnder(), times.GetTimeIn(), times.GetTimeOver()};
}

TEST_F(HrAnalysisTest, TimeInOneZoneByTheMonitorsLimitRule)
{
    VHrExtMonitorData data;
    Record(data, {100, 120, 130, 150, 160}, {{120, 150}});
    // Monitors 1-3 count a rate on a limit as inside, model 10 as outside.
    data.SetModelID(1);
    data.SetZoneBoundaryRules();
    // Each sample after the first adds 5 s to its band, and the sample at 0 s adds none. For model
    // 1, 120, 130 and 150 are in (15 s) and 160 is over (5 s); for model 10, 120 counts as under,
    // 130 as in, and 150 and 160 as over.
    EXPECT_EQ(TimesOf(data, 0), (ZoneTimes{0, 15, 5}));
    data.SetModelID(10);
    data.SetZoneBoundaryRules();
    EXPECT_EQ(TimesOf(data, 0), (ZoneTimes{5, 5, 10}));

    VHrmData times;
    times.SetTimeIn(99);
    // Zone 1 does not exist; the call returns 0 and clears the 99 set before.
    EXPECT_EQ(VHrAnalysis::ComputeZoneTimes(data, 1, times), 0);
    EXPECT_EQ(times.GetTotal(), 0);
    EXPECT_EQ(times.GetLimit(FALSE), 0);

    int lower = 0, upper = 0;
    EXPECT_EQ(VHrAnalysis::GetTargetZone(data, 0, lower, upper), 1);
    EXPECT_EQ(std::pair(lower, upper), std::pair(120, 150));
    EXPECT_EQ(VHrAnalysis::GetTargetZone(data, -1, lower, upper), 0);
}

TEST_F(HrAnalysisTest, EveryZoneSwitchTakesEffectTheLastOneToo)
{
    // Zone 0 from the start, zone 1 from 12 s, zone 0 again from 32 s.
    VHrExtMonitorData data;
    Record(data, {100, 110, 130, 160, 130, 150, 175, 170, 120, 151}, {{120, 150}, {140, 170}});
    data.AddSwap(VHrmSwapData(12, 1));
    data.AddSwap(VHrmSwapData(32, 0));
    // The samples at 5–10 s and 35–45 s use zone 0: 110 under, 130 and 120 in, 170 and 151 over.
    // Those at 15–30 s use zone 1: 160 and 150 in, 130 under, 175 over. The 151 at 45 s shows that
    // the last switch, at 32 s, takes effect.
    EXPECT_EQ(TimesOf(data, 0), (ZoneTimes{5, 10, 10}));
    EXPECT_EQ(TimesOf(data, 1), (ZoneTimes{5, 10, 5}));

    VHrmData zone;
    VHrAnalysis::ComputeZoneTimes(data, 1, zone);
    // GetLimit reads the flag the other way round from SetZoneLimit: TRUE gives the lower 140,
    // FALSE the upper 170.
    EXPECT_EQ(zone.GetLimit(TRUE), 140);
    EXPECT_EQ(zone.GetLimit(FALSE), 170);

    // A zone never in force counts no sample.
    VHrExtMonitorData unused;
    Record(unused, {100, 110}, {{120, 150}, {140, 170}});
    // Zone 1 is never switched in, so no sample counts and the call returns 0.
    EXPECT_EQ(VHrAnalysis::ComputeZoneTimes(unused, 1, zone), 0);
}

TEST_F(HrAnalysisTest, HeartRateFigures)
{
    VHrExtMonitorData data;
    Record(data, {120, 130, 145, 0}, {});
    // 5 x 395 / 20 s.
    EXPECT_EQ(VHrAnalysis::GetAverageHeartRate(data), 98);
    EXPECT_EQ(VHrAnalysis::GetMaxHeartRate(data), 145);
    EXPECT_EQ(VHrAnalysis::GetLastHeartRate(data), 145);
    data.SetDuration(0);
    // A zero duration gives 0 instead of a division.
    EXPECT_EQ(VHrAnalysis::GetAverageHeartRate(data), 0);

    VHrExtMonitorData tail;
    Record(tail, {120, 0, 0}, {});
    EXPECT_EQ(VHrAnalysis::GetLastHeartRate(tail), 120);
    VHrExtMonitorData empty;
    // Without samples both figures are -1.
    EXPECT_EQ(VHrAnalysis::GetLastHeartRate(empty), -1);
    EXPECT_EQ(VHrAnalysis::GetMaxHeartRate(empty), -1);
}

TEST_F(HrAnalysisTest, ValuesAtATime)
{
    VHrExtMonitorData data;
    data.SetFlag(VHrMonitorData::flagDistanceMetric, TRUE);
    data.SetFlag(VHrMonitorData::flagAltitude, TRUE);
    FillSamples(data, {100, 110, 120, 130}, {0, 1.0f, 1.2f, 1.5f});
    for (int i = 0; i < 4; ++i)
        data.SetAltitude(i, 200 + 10 * i);

    EXPECT_FLOAT_EQ(VHrAnalysis::GetDistanceAt(data, 10, TRUE), 1.2f);
    // Distances 0, 1.0, 1.2 and 1.5 lie at 0, 5, 10 and 15 s; 7.5 s is midway between 1.0 and 1.2,
    // so interpolation gives 1.1.
    EXPECT_FLOAT_EQ(VHrAnalysis::GetDistanceAt(data, 7.5f, TRUE), 1.1f);
    EXPECT_FLOAT_EQ(VHrAnalysis::GetDistanceAt(data, 7.5f, FALSE), 1.1f * 0.6213712f);
    // Up to the first sample's time, sample 1 itself.
    EXPECT_FLOAT_EQ(VHrAnalysis::GetDistanceAt(data, 2, TRUE), 1.0f);
    // After the last sample, at 15 s, the distance is 0.
    EXPECT_EQ(VHrAnalysis::GetDistanceAt(data, 15.5f, TRUE), 0);

    // The heart rate is that of the first sample at or after the time: 6 s gives the 10 s sample,
    // and past 15 s there is none, hence -1.
    EXPECT_EQ(VHrAnalysis::GetHeartRateAt(data, 6), 120);
    EXPECT_EQ(VHrAnalysis::GetHeartRateAt(data, 15), 130);
    EXPECT_EQ(VHrAnalysis::GetHeartRateAt(data, 16), -1);
    // As with distance, time 0 maps to sample 1, altitude 210.
    EXPECT_EQ(VHrAnalysis::GetAltitudeAt(data, 0), 210);
    EXPECT_EQ(VHrAnalysis::GetAltitudeAt(data, 16), 0);

    VHrExtMonitorData noChannels;
    FillSamples(noChannels, {100, 110});
    // Without the distance or altitude flags those channels read 0; the heart rate at 5 s is
    // sample 1.
    EXPECT_EQ(VHrAnalysis::GetDistanceAt(noChannels, 5, TRUE), 0);
    EXPECT_EQ(VHrAnalysis::GetAltitudeAt(noChannels, 5), 0);
    EXPECT_EQ(VHrAnalysis::GetHeartRateAt(noChannels, 5), 110);
}

TEST_F(HrAnalysisTest, SamplesInTheWantedUnit)
{
    VHrExtMonitorData data;
    for (int bit : {VHrMonitorData::flagAltitude, VHrMonitorData::flagTemperature, VHrMonitorData::flagAltitudeMetric,
                    VHrMonitorData::flagTemperatureMetric})
        data.SetFlag(bit, TRUE);
    FillSamples(data, {100}, {2.0f});
    data.SetAltitude(0, 100);
    data.SetTemperature(0, 20);

    // flagDistanceMetric is unset, so the stored 2.0 is in miles and becomes 3.218688 in km; 100 m
    // of altitude is 328 ft (328.08 truncated) and 20 °C is 68 °F.
    EXPECT_FLOAT_EQ(VHrAnalysis::GetDistanceIn(data, 0, FALSE), 2.0f);
    EXPECT_FLOAT_EQ(VHrAnalysis::GetDistanceIn(data, 0, TRUE), 2 * 1.609344f);
    EXPECT_EQ(VHrAnalysis::GetAltitudeIn(data, 0, TRUE), 100);
    EXPECT_EQ(VHrAnalysis::GetAltitudeIn(data, 0, FALSE), 328);
    EXPECT_FLOAT_EQ(VHrAnalysis::GetTemperatureIn(data, 0, TRUE), 20);
    EXPECT_FLOAT_EQ(VHrAnalysis::GetTemperatureIn(data, 0, FALSE), 68);
    data.SetFlag(VHrMonitorData::flagTemperatureMetric, FALSE);
    // With the metric flag cleared, the stored 20 is read as °F and converted to about -6.67 °C.
    EXPECT_FLOAT_EQ(VHrAnalysis::GetTemperatureIn(data, 0, TRUE), (20 - 32) / 1.8f);
    // Index 5 lies past the single sample and reads 0.
    EXPECT_EQ(VHrAnalysis::GetAltitudeIn(data, 5, TRUE), 0);
}

TEST_F(HrAnalysisTest, CutAtALap)
{
    VHrExtMonitorData data;
    Record(data, {100, 110, 120, 130, 140, 150}, {});
    for (float time : {9.0f, 40.0f}) {
        VHrmLapData lap;
        lap.SetTime(time);
        data.AddLap(lap);
    }
    VHrmLapData lap;
    // The laps are at 9 and 40 s; index 2 does not exist, so both GetLap and CutAtLap fail for it.
    EXPECT_EQ(VHrAnalysis::GetLap(data, 1, lap), 1);
    EXPECT_EQ(lap.GetTime(), 40.0f);
    EXPECT_EQ(VHrAnalysis::GetLap(data, 2, lap), 0);
    EXPECT_EQ(VHrAnalysis::CutAtLap(data, 2), 0);

    // Past the last sample (25 s): the cut is remembered, nothing is removed.
    EXPECT_EQ(VHrAnalysis::CutAtLap(data, 1), 0);
    EXPECT_EQ(data.GetSampleCount(), 6);
    EXPECT_EQ(data.GetCutSampleCount(), 6);
    EXPECT_EQ(data.GetCutLapCount(), 1);
    EXPECT_EQ(data.GetDuration(), 40.0f);

    // At 9 s: sample 2 (10 s) is the first at or after it.
    EXPECT_EQ(VHrAnalysis::CutAtLap(data, 0), 1);
    EXPECT_EQ(HeartRates(data), (std::vector<int>{100, 110}));
    // Cutting at lap 0 drops that lap and the later one; the cut sample count becomes 2 and both
    // durations 9 s.
    EXPECT_EQ(data.GetLapCount(), 0);
    EXPECT_EQ(data.GetCutSampleCount(), 2);
    EXPECT_EQ(data.GetCutDuration(), 9.0f);
    EXPECT_EQ(data.GetDuration(), 9.0f);
}

TEST_F(HrAnalysisTest, AltitudesFittedToAComposedTrail)
{
    struct Sections : VTrailSectionList {
        // The derived destructor deletes the sections, including the one made with new below.
        ~Sections() override { DeleteAll(); }
    } sections;
    auto* section = new VTrailSection;
    section->SetName("Start");
    section->GetPoints().Add(VTrailPoint(0, 100));
    section->GetPoints().Add(VTrailPoint(1, 150));
    sections.Insert(section);
    VTrail trail("Composed");
    trail.GetTopography().AddSection(section->GetID(), 1, -1);

    VHrExtMonitorData data;
    data.SetFlag(VHrMonitorData::flagAltitude, TRUE);
    data.SetFlag(VHrMonitorData::flagAltitudeMetric, TRUE);
    FillSamples(data, {100, 110, 120});
    for (int i = 0; i < 3; ++i)
        data.SetAltitude(i, 130 + 10 * i);
    // A trail without flagComposed is left alone and the call returns 0.
    EXPECT_EQ(VHrAnalysis::FitAltitudesToTrail(data, trail, sections), 0);

    trail.SetFlag(VTrail::flagComposed, TRUE);
    EXPECT_EQ(VHrAnalysis::FitAltitudesToTrail(data, trail, sections), 2);
    // The recorded 130, 140 and 150 shift by the difference to the section start, 100 - 130 = -30,
    // giving 100, 110 and 120.
    EXPECT_EQ(data.GetAltitude(0), 100);
    EXPECT_EQ(data.GetAltitude(2), 120);
    // Within one unit of the start nothing changes.
    data.SetAltitude(0, 101);
    EXPECT_EQ(VHrAnalysis::FitAltitudesToTrail(data, trail, sections), 0);

    // The section in feet: its start is 30.48 m.
    section->SetAltitudeUnit(FALSE);
    section->GetPoints()[0].SetAltitude(100);
    // The 100 ft start is 30.48 m, used as 30; with the first altitude now 101 the shift is -71,
    // so 101 becomes 30 and 110 becomes 39.
    EXPECT_EQ(VHrAnalysis::FitAltitudesToTrail(data, trail, sections), 2);
    EXPECT_EQ(data.GetAltitude(0), 30);
    EXPECT_EQ(data.GetAltitude(1), 39);
}

} // namespace
