/*
 * Checks VEntrySummary as it adds entries: counts per sport, distance and time totals, per-field
 * statistics, distance modes, units, copying, clearing and adding only selected entries.
 * SummaryTest builds a ride, a run and a weight-lifting session in SetUp and links them into one
 * list. Each test reads that list through AddAll, AddSelected or Add, and the expected numbers
 * below are worked out from the values set here.
 */
#include <gtest/gtest.h>

#include "log/VEntrySummary.h"
#include "log/VEntryWeight.h"
#include "summary_test_support.h"

namespace {

using namespace summary_test;

// A ride of 20 km (odometer 22 km) in an hour, a run of 10 km in 50 minutes and a weight-lifting
// session of 30 minutes with two lines of 60 and 90 seconds.
class SummaryTest : public CoreTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, before any entry is built.
        CoreTest::SetUp();
        ride = Ride(4, 6, 20);
        // The odometer goes from 100 to 122, which gives the 22 km odometer distance the totals
        // expect.
        ride->SetOdo(FALSE, 100);
        ride->SetOdo(TRUE, 122);
        ride->SetTotalTime(4000);
        ride->SetCalories(2000);
        ride->SetHrmMax(170);
        ride->SetHrmAverageRate(140);
        ride->SetHrmEnd(100);
        ride->SetMaxTemperature(-5);
        ride->SetMinTemperature(-10);
        // Clearing the no-sleep bit makes the sleep time count, so the sleep statistic has a count
        // of 1.
        ride->SetFlag(VEntry::FlagNoSleepTime, FALSE);
        ride->SetSleepTime(28800);
        entries.AddTail(ride);

        run = CountedEntry<VEntryRunning>(5, 6);
        run->SetDistance(10);
        run->SetExerciseTime(3000);
        run->SetMaxTemperature(-2);
        run->SetMinTemperature(-8);
        entries.AddTail(run);

        weight = CountedEntry<VEntryWeight>(6, 6);
        weight->SetExerciseTime(1800);
        // With no HRM data, the session adds nothing to the heart-rate statistics.
        weight->SetFlag(VEntry::FlagNoHrmData, TRUE);
        // Two workout lines of 60 and 90 seconds give a workout time of 150 and a workout count of
        // 2.
        for (float seconds : {60.0f, 90.0f}) {
            auto* line = new VSingleWorkout;
            line->SetTime(seconds);
            weight->GetWorkouts().AddTail(line);
        }
        entries.AddTail(weight);
    }

    // Links entries of every sport; the test deletes them.
    Owned<VEntryList> entries;
    // Raw pointers into the list, so tests can change or add single entries.
    VEntryBiking* ride = nullptr;
    VEntryRunning* run = nullptr;
    VEntryWeight* weight = nullptr;
};

TEST_F(SummaryTest, AFreshSummaryHasNoStatistics)
{
    VEntrySummary summary;
    for (int index = 0; index < VEntrySummary::statCount; ++index) {
        // The minimum starts at 1e32, so the first value added always replaces it; every other
        // kind starts at 0.
        EXPECT_EQ(summary.GetStatistic(index, VEntrySummary::kindMinimum), 1e32f);
        for (int kind : {1, 2, 3, 4})
            EXPECT_EQ(summary.GetStatistic(index, kind), 0);
    }
    EXPECT_EQ(summary.GetStatistic(14, VEntrySummary::kindMinimum), 0);
    EXPECT_EQ(summary.GetAverageExeTime(), 0);
    // With no exercise time, the average speed reads 0.
    EXPECT_EQ(summary.GetAverageSpeed(TRUE), 0);
}

TEST_F(SummaryTest, TotalsOfEntriesOfThreeSports)
{
    VEntrySummary summary;
    // AddAll returns how many entries it added.
    EXPECT_EQ(summary.AddAll(entries), 3);
    EXPECT_EQ(summary.GetCount(), 3);
    EXPECT_EQ(summary.GetSportCount(1), 1);
    EXPECT_EQ(summary.GetSportCount(2), 1);
    EXPECT_EQ(summary.GetSportCount(3), 0);
    EXPECT_EQ(summary.GetSportCount(5), 1);
    // The distances are 20 + 10 + 0 = 30, since the session has none.
    EXPECT_FLOAT_EQ(summary.GetTotalDistance(TRUE), 30);
    EXPECT_FLOAT_EQ(summary.GetDistance(TRUE), 30);
    EXPECT_FLOAT_EQ(summary.GetTotalOdoDistance(TRUE), 22);
    EXPECT_FLOAT_EQ(summary.GetWorkoutTime(), 150);
    EXPECT_EQ(summary.GetWorkoutCount(), 2);
    // The exercise times are 3600 + 3000 + 1800 = 8400, so the average is 8400 / 3 = 2800.
    EXPECT_FLOAT_EQ(summary.GetExerciseTime(), 8400);
    EXPECT_FLOAT_EQ(summary.GetAverageExeTime(), 2800);
    // Only the ride sets a total time, so 4000 is shared over three entries.
    EXPECT_FLOAT_EQ(summary.GetAverageTotalTime(), 4000.0f / 3);
    // 30 km in 8400 s gives about 12.86 km/h.
    EXPECT_FLOAT_EQ(summary.GetAverageSpeed(TRUE), 30 * 3600.0f / 8400);
}

TEST_F(SummaryTest, StatisticsTakeOnlyTheValuesAnEntryHas)
{
    VEntrySummary summary;
    summary.AddAll(entries);
    struct Expected {
        int index;
        float minimum, average, maximum, count;
    };
    const Expected expected[] = {
        {VEntrySummary::statExerciseTime, 1800, 2800, 3600, 3},
        {VEntrySummary::statDistance, 0, 10, 20, 3},
        {VEntrySummary::statCalories, 0, 2000.0f / 3, 2000, 3},
        // The weight-lifting session has no temperatures; both others are below 0.
        {VEntrySummary::statMaxTemperature, -5, -3.5f, 0, 2},
        {VEntrySummary::statMinTemperature, -10, -9, 0, 2},
        // Only the ride has heart rates: the run's are 0 and the session has none.
        {VEntrySummary::statMaxHeartRate, 170, 170, 170, 1},
        {VEntrySummary::statEndHeartRate, 100, 100, 100, 1},
        {VEntrySummary::statSleepTime, 28800, 28800, 28800, 1},
        {VEntrySummary::statHeartRatePerSpeed, 7, 7, 7, 1},
        {VEntrySummary::statOdoDistance, 22, 22, 22, 1},
        // The session's speed of 0 is skipped.
        {VEntrySummary::statAverageSpeed, 12, 16, 20, 2},
    };
    for (const Expected& value : expected) {
        SCOPED_TRACE(value.index);
        EXPECT_FLOAT_EQ(summary.GetStatistic(value.index, VEntrySummary::kindMinimum), value.minimum);
        EXPECT_FLOAT_EQ(summary.GetStatistic(value.index, VEntrySummary::kindAverage), value.average);
        EXPECT_FLOAT_EQ(summary.GetStatistic(value.index, VEntrySummary::kindMaximum), value.maximum);
        EXPECT_FLOAT_EQ(summary.GetStatistic(value.index, VEntrySummary::kindCount), value.count);
    }

    // Turning statistics off makes every read return 0.
    summary.EnableStatistics(FALSE);
    EXPECT_EQ(summary.GetStatistic(VEntrySummary::statExerciseTime, VEntrySummary::kindMaximum), 0);
    VEntrySummary off;
    off.EnableStatistics(FALSE);
    off.AddAll(entries);
    // Entries added while statistics were off are never counted, even after they are turned back
    // on.
    off.EnableStatistics(TRUE);
    EXPECT_EQ(off.GetStatistic(VEntrySummary::statExerciseTime, VEntrySummary::kindCount), 0);
}

TEST_F(SummaryTest, DistanceModesChooseTheCyclingDistance)
{
    struct Mode {
        BOOL trip, longer;
        float expected;
    };
    // The ride's trip is 20 km and its odometer 22 km; a second ride has 25 km and 22 km.
    VEntryBiking* longTrip = Ride(7, 6, 25);
    longTrip->SetOdo(FALSE, 0);
    longTrip->SetOdo(TRUE, 22);
    entries.AddTail(longTrip);
    // Trip distances give 20 + 25 = 45 and odometer distances 22 + 22 = 44; the longer mode takes
    // 22 and 25 for 47, whichever of the other two modes is set.
    const Mode modes[] = {{TRUE, FALSE, 45}, {FALSE, FALSE, 44}, {FALSE, TRUE, 47}, {TRUE, TRUE, 47}};
    for (const Mode& mode : modes) {
        VEntrySummary summary;
        summary.SetUseTripDistance(mode.trip);
        summary.SetUseLongerDistance(mode.longer);
        summary.Add(*ride);
        summary.Add(*longTrip);
        EXPECT_FLOAT_EQ(summary.GetTotalDistance(TRUE), mode.expected) << mode.trip << mode.longer;
        // The odometer total stays 44 in every mode.
        EXPECT_FLOAT_EQ(summary.GetTotalOdoDistance(TRUE), 44);
    }
}

TEST_F(SummaryTest, TheSummaryKeepsItsDistancesInItsOwnUnit)
{
    // A blank summary takes the units of its first entry: 10 miles.
    VEntryBiking* miles = Ride(8, 6, 10);
    miles->SetFlag(VEntry::FlagMetricDistance, FALSE);
    miles->SetFlag(VEntry::FlagMetricSpeed, FALSE);
    entries.AddTail(miles);
    VEntrySummary summary;
    summary.Add(*miles);
    EXPECT_FLOAT_EQ(summary.GetTotalDistance(FALSE), 10);
    // 10 miles read as kilometres is 16.09344.
    EXPECT_FLOAT_EQ(summary.GetTotalDistance(TRUE), 16.09344f);
    EXPECT_FLOAT_EQ(summary.GetAverageSpeed(FALSE), 10);
    EXPECT_FLOAT_EQ(summary.GetAverageSpeed(TRUE), 16.09344f);

    // A summary made not blank keeps its units and converts what it adds.
    VEntrySummary inMiles;
    // Setting the unit and clearing blank before the first Add stops the summary from taking over
    // the ride's metric units.
    inMiles.SetFlag(VEntry::FlagMetricDistance, FALSE);
    inMiles.SetBlank(FALSE);
    inMiles.Add(*ride);
    // The ride's 20 km is converted on the way in, to about 12.43 miles, for both the total and
    // the statistic.
    EXPECT_FLOAT_EQ(inMiles.GetTotalDistance(FALSE), 20 * 0.6213712f);
    EXPECT_FLOAT_EQ(inMiles.GetStatistic(VEntrySummary::statDistance, VEntrySummary::kindMaximum), 20 * 0.6213712f);
}

TEST_F(SummaryTest, ClearCopyAndSelectedEntries)
{
    // Deselecting the run leaves the ride and the session, so AddSelected adds 2 and their
    // exercise times average (3600 + 1800) / 2 = 2700.
    run->SetSelected(0);
    VEntrySummary summary;
    EXPECT_EQ(summary.AddSelected(entries), 2);
    // The longer-distance mode is set after the adds, and Clear must undo it, as the last check
    // shows.
    summary.SetUseLongerDistance(TRUE);

    VEntrySummary copy;
    copy.CopyFrom(summary);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetSportCount(5), 1);
    EXPECT_FLOAT_EQ(copy.GetWorkoutTime(), 150);
    EXPECT_FLOAT_EQ(copy.GetStatistic(VEntrySummary::statExerciseTime, VEntrySummary::kindAverage), 2700);

    summary.EnableStatistics(FALSE);
    // Clear empties the counts, totals and workouts and makes the summary blank again.
    summary.Clear();
    EXPECT_EQ(summary.GetCount(), 0);
    EXPECT_TRUE(summary.IsBlank());
    EXPECT_EQ(summary.GetWorkoutTime(), 0);
    EXPECT_EQ(summary.GetWorkoutCount(), 0);
    EXPECT_EQ(summary.GetSportCount(1), 0);
    EXPECT_EQ(summary.GetTotalDistance(TRUE), 0);
    // Statistics stay disabled, and back on they start afresh.
    EXPECT_FALSE(summary.IsStatisticsEnabled());
    summary.EnableStatistics(TRUE);
    EXPECT_EQ(summary.GetStatistic(VEntrySummary::statExerciseTime, VEntrySummary::kindMinimum), 1e32f);
    // The modes go back to the trip distance.
    summary.Add(*ride);
    // 20 is the ride's trip distance; the longer mode would have given its 22 km odometer
    // distance.
    EXPECT_FLOAT_EQ(summary.GetTotalDistance(TRUE), 20);
}

} // namespace
