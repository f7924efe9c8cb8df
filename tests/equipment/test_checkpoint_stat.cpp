/*
 * Tests checkpoint passing-time statistics for rides of a trail. VCheckPointList gathers candidate
 * checkpoints from rides and sums their times. VCheckPointStat keeps each time as a fraction of an
 * exercise time and averages them, dropping an outlier according to the CheckpointDevValue option.
 * VCheckPointStatList orders statistics by distance, marks overlapping ranges, collects rides up
 * to the CheckpointFindCount option and picks the best checkpoint for a time.
 * VTrailTypeCheckPointStats keeps one list per trail. Rides go through AddRide into the fixture's
 * owning list, options are written through the profile store before the code reads them, and
 * traces are written to a temporary file and compared as text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "equipment/VCheckPoint.h"
#include "equipment/VCheckPointStat.h"
#include "equipment/XCheckpointTrace.h"
#include "equipment_test_support.h"
#include "log/VEntryBiking.h"
#include "win/CProfileStore.h"

namespace {

using namespace equipment_test;

// The trail of every ride by default. Trail 9 serves as another trail.
constexpr WORD kTrail = 3;

// The metric flag is set for the distance only. With km FALSE the checkpoint is in miles, which a
// kilometre statistic rejects in AddTime.
VTrailCheckPoint CheckPoint(const char* name, float distance, float time, BOOL km = TRUE)
{
    VTrailCheckPoint checkPoint;
    checkPoint.SetName(name);
    checkPoint.SetDistance(distance);
    checkPoint.SetTime(time);
    checkPoint.SetMetric(km, VTrailCheckPoint::whichDistance);
    return checkPoint;
}

class CheckPointTest : public CoreTest {
protected:
    // A ride of the trail on day.6.2018 with its passing times.
    VEntryBiking* AddRide(int day, std::initializer_list<VTrailCheckPoint> checkPoints, float exerciseTime = 1000,
                          WORD trail = kTrail, float km = 20)
    {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(VDateTime(day, 6, 2018));
        // Rides must be non-blank to be collected.
        ride->SetBlank(FALSE);
        ride->SetTrailId(trail);
        ride->SetExerciseTime(exerciseTime);
        ride->SetDistance(km);
        // Each checkpoint is copied onto the heap and appended to the ride's list.
        for (const VTrailCheckPoint& checkPoint : checkPoints)
            ride->GetCheckPoints().AddTail(new VTrailCheckPoint(checkPoint));
        rides.AddEntry(ride);
        return ride;
    }
    static void SetProfile(const char* key, const char* value)
    {
        // Tests set CheckpointDevValue and CheckpointFindCount here, in the Options section,
        // before calling the code that reads them.
        AfxGetProfileStore().WriteProfileString("Options", key, value);
    }
    // Candidate names and distances from the head.
    static std::vector<std::string> Names(const CObList& list)
    {
        std::vector<std::string> names;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const CObject* element = list.GetNext(pos);
            // VCheckPointStatList holds statistics, and VCheckPointList holds elements that
            // CheckPointAt turns into checkpoints. Names handles both kinds of list.
            if (const auto* statistic = dynamic_cast<const VCheckPointStat*>(element))
                names.push_back(statistic->GetName().GetString());
            else
                names.push_back(VCheckPointList::CheckPointAt(element)->GetName().GetString());
        }
        return names;
    }

    OwningList<VEntryBikingList> rides;
};

// ---- passing-time candidates

TEST_F(CheckPointTest, CandidatesMatchByNameAndDistanceWithinTheTolerance)
{
    struct Case {
        const char* secondName;
        float secondDistance;
        size_t candidates;
    };
    // 10.6 lies 0.4 from 10.2 and merges into one candidate, while 10.8 lies 0.6 away and does
    // not. Lower-case "top" at the same distance is a separate candidate, so names match
    // case-sensitively.
    for (const Case& c : {Case{"Top", 10.6f, 1}, Case{"Top", 10.8f, 2}, Case{"top", 10.2f, 2}}) {
        // Emptied for each case so that every case starts from two fresh rides.
        rides.DeleteAll();
        VEntryBiking* first = AddRide(1, {CheckPoint("Top", 10.2f, 0)});
        VEntryBiking* second = AddRide(2, {CheckPoint(c.secondName, c.secondDistance, 300)});
        VCheckPointList list;
        list.SetTrailId(kTrail);
        EXPECT_EQ(list.AddEntries(rides, FALSE, FALSE, FALSE), 2);
        ASSERT_EQ((size_t)list.GetCount(), c.candidates);
        if (c.candidates != 1)
            continue;
        const VCheckPoint* top = VCheckPointList::CheckPointAt(list.GetHead());
        // The time of 0 is no fastest time.
        EXPECT_EQ(top->GetMinimum(), 300);
        EXPECT_EQ(top->GetMaximum(), 300);
        EXPECT_EQ(top->GetSum(), 300);
        // The sum 300 is divided by both entries, so the time of 0 still counts in the average.
        EXPECT_EQ(top->GetAverage(), 150);
        EXPECT_TRUE(top->HasEntry(first));
        // FindMatchIn returns the second ride's own checkpoint object.
        EXPECT_EQ(top->FindMatchIn(*second), VTrail::CheckPointAt(second->GetCheckPoints().GetHead()));
        EXPECT_TRUE(list.ContainsEntry(second));
    }
}

TEST_F(CheckPointTest, CandidatesAreKeptInDistanceOrderAndOnlyTheTrailsEntriesCount)
{
    // The checkpoints are given out of distance order. The list must sort them.
    AddRide(1, {CheckPoint("Bridge", 12, 900), CheckPoint("Church", 4, 300), CheckPoint("Hill", 8, 600)});
    AddRide(2, {CheckPoint("Far", 30, 2000)}, 3000, 9);
    AddRide(3, {});
    VEntryBiking* unselected = AddRide(4, {CheckPoint("Lake", 2, 100)});
    unselected->SetSelected(0);
    VCheckPointList list;
    list.SetTrailId(kTrail);
    // Only one ride is added. Ride 4 is unselected and stays out of the list.
    EXPECT_EQ(list.AddEntries(rides, TRUE, FALSE, FALSE), 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Church", "Hill", "Bridge"}));
    // A ride of trail 9 is refused.
    EXPECT_FALSE(list.CollectEntry(*VEntryList::EntryAt(rides.FindByID(2))));
    EXPECT_FALSE(list.ContainsEntry(unselected));
}

TEST_F(CheckPointTest, EndPointsFindTheCandidateAtTheRidesDistance)
{
    VCheckPointList list;
    list.SetTrailId(kTrail);
    VEntryBiking* atEnd = AddRide(1, {CheckPoint("Half", 10, 500), CheckPoint("Finish", 19.8f, 950)}, 1000);
    // Collecting first creates the candidates Half and Finish.
    list.CollectEntry(*atEnd);
    // 19.8 km matches the ride's 20 km, so no candidate is made (FALSE) and Finish gains the
    // exercise time: 950 + 1000.
    EXPECT_FALSE(list.AddEndPoint(*atEnd, FALSE));
    const VCheckPoint* finish = VCheckPointList::CheckPointAt(list.GetTail());
    EXPECT_EQ(finish->GetSum(), 950 + 1000);
    // 12.4 miles lie within half a mile of the 19.8 km.
    VEntryBiking* inMiles = AddRide(2, {}, 1500, kTrail, 12.4f);
    inMiles->SetFlag(VEntry::FlagMetricDistance, FALSE);
    EXPECT_FALSE(list.AddEndPoint(*inMiles, FALSE));
    EXPECT_EQ(finish->GetSum(), 950 + 1000 + 1500);

    // No candidate lies at 30 km, so the end of the trail is made.
    VEntryBiking* longer = AddRide(3, {}, 2000, kTrail, 30);
    // TRUE reports that a new candidate was created.
    EXPECT_TRUE(list.AddEndPoint(*longer, FALSE));
    const VCheckPoint* end = VCheckPointList::CheckPointAt(list.GetTail());
    EXPECT_EQ(end->GetName(), "EOT");
    EXPECT_TRUE(end->IsEndPoint());
    EXPECT_TRUE(end->IsMetric());
    EXPECT_EQ(end->GetDistance(TRUE), 30);

    // By flag any ride ends at the end-of-trail candidate.
    VEntryBiking* other = AddRide(4, {}, 2500, kTrail, 45);
    // With the flag, even 45 km goes to the EOT candidate: its sum becomes 2000 + 2500, and no
    // fourth candidate appears.
    EXPECT_FALSE(list.AddEndPoint(*other, TRUE));
    EXPECT_EQ(end->GetSum(), 4500);
    EXPECT_EQ(list.GetCount(), 3);
}

// ---- statistics

TEST_F(CheckPointTest, AStatisticTakesPositiveTimesOfItsUnitWithinTheExercise)
{
    VCheckPointStat statistic;
    // SetFrom takes the name but adds no time, so the sum stays 0.
    statistic.SetFrom(CheckPoint("Top", 10, 999));
    EXPECT_EQ(statistic.GetName(), "Top");
    EXPECT_EQ(statistic.GetSum(), 0);
    // Times are divided by 1000, so 250 is stored as 0.25.
    statistic.SetDivisor(1000);
    statistic.AddTime(CheckPoint("Top", 10, 250));
    EXPECT_TRUE(statistic.WasAdded());
    // 1200 is beyond the exercise time of 1000 and is rejected. So are the 0 and the miles
    // checkpoint below.
    statistic.AddTime(CheckPoint("Top", 10, 1200));
    EXPECT_FALSE(statistic.WasAdded());
    statistic.AddTime(CheckPoint("Top", 10, 0));
    EXPECT_FALSE(statistic.WasAdded());
    statistic.AddTime(CheckPoint("Top", 10, 300, FALSE));
    EXPECT_FALSE(statistic.WasAdded());
    statistic.AddTime(CheckPoint("Top", 10, 750));
    EXPECT_EQ(statistic.GetCount(), 2);
    EXPECT_FLOAT_EQ(statistic.GetSum(), 1.0f);
    EXPECT_FLOAT_EQ(statistic.GetMinimum(), 0.25f);
    EXPECT_FLOAT_EQ(statistic.GetMaximum(), 0.75f);
    EXPECT_FLOAT_EQ(statistic.GetAverage(), 0.5f);
    // The deviation is the distance from the average: |0.5 - 0.2| = 0.3. An empty statistic gives
    // 0.
    EXPECT_FLOAT_EQ(statistic.GetDeviation(0.2f, nullptr), 0.3f);
    EXPECT_EQ(VCheckPointStat().GetDeviation(0.2f, nullptr), 0);
}

// Relative times 0.40, 0.42, 0.44 and 0.80.
class AverageTest : public CheckPointTest {
protected:
    void SetUp() override
    {
        CheckPointTest::SetUp();
        statistic.SetDivisor(1000);
        // The plain average is (0.40 + 0.42 + 0.44 + 0.80) / 4 = 0.515.
        for (float time : {400.0f, 420.0f, 440.0f, 800.0f})
            statistic.AddTime(CheckPoint("Top", 10, time));
    }
    // Writes CalculateAverage's trace at the given level to a temporary file and returns the
    // file's text.
    std::string Trace(int level)
    {
        std::string path = TempFolder("trace") + "/trace.txt";
        XCheckpointTrace trace;
        trace.level = level;
        trace.stream.open(path.c_str());
        statistic.CalculateAverage(&trace);
        trace.stream.close();
        return ReadFile(path);
    }

    VCheckPointStat statistic;
};

TEST_F(AverageTest, OutliersAreDroppedOnlyWithADevValueAboveATenthUpToOne)
{
    struct Case {
        const char* devValue;
        float average;
    };
    // With 0.5, the time 0.80 lies 0.285 from 0.515 and is dropped, leaving (0.40 + 0.42 + 0.44) /
    // 3 = 0.42. Every other value leaves 0.515.
    for (const Case& c : {Case{"0.5", 0.42f}, Case{"0", 0.515f}, Case{"1.5", 0.515f}, Case{"0.1", 0.515f},
                          Case{"1", 0.515f}}) {
        SetProfile("CheckpointDevValue", c.devValue);
        EXPECT_FLOAT_EQ(statistic.CalculateAverage(nullptr), c.average) << c.devValue;
    }
    SetProfile("CheckpointDevValue", "0.5");
    // Measured from the average without the outlier: |0.42 - 0.5| = 0.08.
    EXPECT_NEAR(statistic.GetDeviation(0.5f, nullptr), 0.08f, 1e-6);
}

TEST_F(AverageTest, TheTraceWritesTheDecisionsAndAtLevelTwoEveryValue)
{
    SetProfile("CheckpointDevValue", "0.5");
    // Level 1 writes only the decisions. The diff is 0.515 - 0.42 = 0.095.
    EXPECT_EQ(Trace(1),
              "CalculateAverage:\r\n"
              "  Normal average is 0.515\r\n"
              "  CheckpointDevValue fra registry: 0.5\r\n"
              "  Dropping time #3: 0.8, dev=0.285\r\n"
              "  New average calculated to 0.42, diff=0.095\r\n"
              "---------------------------------------\r\n");
    // Level 2 adds the exercise time, the index of the largest deviation and each time kept with
    // its distance from 0.515.
    EXPECT_EQ(Trace(2),
              "CalculateAverage:\r\n"
              "  Normal average is 0.515\r\n"
              "  CheckpointDevValue fra registry: 0.5\r\n"
              "  Exercise time is 1000\r\n"
              "  Max deviation from given time to average is 0.285, index=3\r\n"
              "  Including time #0: 0.4, dev=0.115\r\n"
              "  Including time #1: 0.42, dev=0.095\r\n"
              "  Including time #2: 0.44, dev=0.075\r\n"
              "  Dropping time #3: 0.8, dev=0.285\r\n"
              "  New average calculated to 0.42, diff=0.095\r\n"
              "---------------------------------------\r\n");
    // A dropped value is written at every level.
    EXPECT_EQ(Trace(0), "  Dropping time #3: 0.8, dev=0.285\r\n");
}

// The statistics of a list at the distances given, each with the relative times given (of an
// exercise time of 1000 seconds).
void AddStatistics(VCheckPointStatList& list, std::initializer_list<std::pair<float, std::vector<float>>> statistics)
{
    for (const auto& [distance, times] : statistics) {
        // Each statistic is named after the integer part of its distance, so 2.5 becomes "2" and
        // 7.5 becomes "7". The unnamed checkpoints below reach it by distance alone.
        VCheckPointStat* statistic = list.FindOrCreate(CheckPoint(std::to_string((int)distance).c_str(), distance, 0));
        statistic->SetDivisor(1000);
        for (float time : times)
            statistic->AddTime(CheckPoint("", distance, time * 1000));
    }
}

std::vector<int> States(const VCheckPointStatList& list)
{
    std::vector<int> states;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        states.push_back(VCheckPointStatList::StatAt(list.GetNext(pos))->GetState());
    return states;
}

TEST_F(CheckPointTest, StatisticsByDistanceAndTheirOverlaps)
{
    VCheckPointStatList list(kTrail);
    // Met in rising distance they end up in falling order; one in between goes before the first
    // that lies farther.
    AddStatistics(list, {{10, {0.30f, 0.36f}}, {20, {0.34f, 0.50f}}, {30, {0.45f, 0.60f}}, {15, {0.2f}}});
    EXPECT_EQ(Names(list), (std::vector<std::string>{"15", "30", "20", "10"}));
    // A statistic already at 20 is returned whatever name is asked for, and the count stays 4.
    EXPECT_EQ(list.FindOrCreate(CheckPoint("other name", 20, 0)), list.FindByName("20", FALSE));
    EXPECT_EQ(list.GetCount(), 4);

    // From the tail: 20 overlaps 10 (10 is overlapped), 30 overlaps 20, and 15 has one value.
    list.MarkOverlaps();
    // The ranges are 10: 0.30–0.36, 20: 0.34–0.50 and 30: 0.45–0.60. 20 meets 10 over 0.34–0.36,
    // and 30 meets 20 over 0.45–0.50.
    EXPECT_EQ(States(list), (std::vector<int>{0, 1, 1, 2}));
}

// Rides of the trail, the oldest first: Z and A count; B is of another trail, C dropped out; D
// has only 2 of its 6 times; E counts.
class CollectTest : public CheckPointTest {
protected:
    void SetUp() override
    {
        CheckPointTest::SetUp();
        AddRide(1, {CheckPoint("A", 5, 310), CheckPoint("B", 10, 610)});
        AddRide(2, {CheckPoint("A", 5, 300), CheckPoint("B", 10, 600)});
        AddRide(3, {CheckPoint("A", 5, 100)}, 1000, 9);
        AddRide(4, {CheckPoint("A", 5, 100)})->SetFlag(VEntry::FlagDroppedOut, TRUE);
        // Only two of the six times are above 0.
        AddRide(5, {CheckPoint("A", 5, 320), CheckPoint("B", 10, 640), CheckPoint("C", 15, 0), CheckPoint("D", 20, 0),
                    CheckPoint("E", 25, 0), CheckPoint("F", 30, 0)});
        AddRide(6, {CheckPoint("A", 5, 350), CheckPoint("B", 10, 650)});
    }
};

TEST_F(CollectTest, EntriesCountWhenAtLeastHalfTheirTimesAreTaken)
{
    VCheckPointStatList list;
    // Three entries are reported as used, yet A holds four times, 0.30 to 0.35, including D's
    // 0.32.
    EXPECT_EQ(list.CollectEntries(rides, kTrail), 3);
    EXPECT_EQ(list.GetTrailId(), kTrail);
    EXPECT_EQ(list.GetTrainingsUsed(), 3);
    // D's two times stay.
    const VCheckPointStat* a = list.FindByName("A", FALSE);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCount(), 4);
    EXPECT_FLOAT_EQ(a->GetMinimum(), 0.30f);
    EXPECT_FLOAT_EQ(a->GetMaximum(), 0.35f);
    // C exists but took no time, because its only time is 0.
    EXPECT_EQ(list.FindByName("C", FALSE)->GetCount(), 0);

    // Another trail changes nothing.
    EXPECT_EQ(list.CollectEntries(rides, 9), -1);
    EXPECT_EQ(list.GetTrainingsUsed(), 3);
    EXPECT_EQ(a->GetCount(), 4);
}

TEST_F(CollectTest, TheFindCountLimitsTheEntriesThatCount)
{
    SetProfile("CheckpointFindCount", "1");
    VCheckPointStatList list(kTrail);
    // E and then A count, which passes the limit: Z is not read.
    EXPECT_EQ(list.CollectEntries(rides, kTrail), 2);
    // A's three times come from E, D and A.
    EXPECT_EQ(list.FindByName("A", FALSE)->GetCount(), 3);
}

TEST_F(CollectTest, TheTrailReportsKeepOneListPerTrail)
{
    rides.DeleteAll();
    AddRide(1, {CheckPoint("A", 5, 300)});
    VTrailTypeCheckPointStats stats(0);
    // The first Collect for the trail returns nullptr but does create its list. The next Collect
    // returns that list.
    EXPECT_EQ(stats.Collect(rides, kTrail), nullptr);
    VCheckPointStatList* list = stats.FindList(kTrail);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTrainingsUsed(), 1);

    AddRide(2, {CheckPoint("A", 5, 320)});
    EXPECT_EQ(stats.Collect(rides, kTrail), list);
    // Each collection adds the entries again.
    EXPECT_EQ(list->GetTrainingsUsed(), 3);
    // Room for no trail means room for one list.
    EXPECT_EQ(stats.Collect(rides, 9), nullptr);
    EXPECT_EQ(stats.FindList(9), nullptr);
    // Trail 9 got no list, so the count stays 1.
    EXPECT_EQ(stats.GetCount(), 1);
}

TEST_F(CheckPointTest, TheBestCheckPointLiesClosestToTheRelativeTime)
{
    VCheckPointStatList list(kTrail);
    // The averages are "2" 0.25, "5" 0.5 and "7" 0.75.
    AddStatistics(list, {{2.5f, {0.25f}}, {5, {0.48f, 0.52f}}, {7.5f, {0.75f}}});
    VCheckPointStat* half = list.FindByName("5", FALSE);
    // The relative time is 1500 / 3000 = 0.5. Its distance from "5"'s average 0.5 is the score 0.
    EXPECT_EQ(list.FindBestCheckPoint(nullptr, 1500, 3000, FALSE), half);
    EXPECT_NEAR(half->GetScore(), 0, 1e-6);

    // Of the two as far away the first from the head wins.
    half->SetUsed(1);
    // With TRUE, statistics marked as used are not found.
    EXPECT_EQ(list.FindByName("5", TRUE), nullptr);
    // "7" and "2" both lie 0.25 from 0.5. "7" is returned, and "2" is left with the score -1.
    VCheckPointStat* best = list.FindBestCheckPoint(nullptr, 1500, 3000, TRUE);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->GetName(), "7");
    EXPECT_FLOAT_EQ(best->GetScore(), 0.25f);
    EXPECT_EQ(list.FindByName("2", FALSE)->GetScore(), -1);

    // A statistic without values wins against every one with values.
    VCheckPointStat* empty = list.FindOrCreate(CheckPoint("Empty", 9, 0));
    EXPECT_EQ(list.FindBestCheckPoint(nullptr, 1500, 3000, TRUE), empty);

    for (POSITION pos = list.GetHeadPosition(); pos;)
        VCheckPointStatList::StatAt(list.GetNext(pos))->SetUsed(1);
    // With every statistic used, none is returned.
    EXPECT_EQ(list.FindBestCheckPoint(nullptr, 1500, 3000, TRUE), nullptr);
}

// The only test that traces the search: the header is written once per program run.
TEST_F(CheckPointTest, TheSearchTrace)
{
    VCheckPointStatList list(kTrail);
    AddStatistics(list, {{2.5f, {0.25f}}, {5, {0.4f, 0.6f}}});
    // "2" is marked used, so the trace reports it as already used but still scores it.
    list.FindByName("2", FALSE)->SetUsed(1);
    std::string path = TempFolder("search") + "/trace.txt";
    XCheckpointTrace trace;
    trace.level = 1;
    trace.stream.open(path.c_str());
    // 1500 of 3000 is shown as 25:00 and as the relative time 0.5. "Antall treninger: 0" because
    // no rides were collected.
    list.FindBestCheckPoint(&trace, 1500, 3000, TRUE);
    // 600 / 3000 = 0.2. "5" scores |0.5 - 0.2| = 0.3 and wins, even though the used "2" scores
    // 0.05.
    list.FindBestCheckPoint(&trace, 600, 3000, TRUE);
    trace.stream.close();
    EXPECT_EQ(ReadFile(path),
              "====================================\r\n"
              "Antall treninger: 0\r\n"
              "  #1 2                             , avg. time=0.25\r\n"
              "  #2 5                             , avg. time=0.5\r\n"
              "\r\n"
              "Finding best checkpoint for time 25:00\r\n"
              "Relativ time is 0.5\r\n"
              "CalculateAverage:\r\n"
              "  Normal average is 0.5\r\n"
              "  CheckpointDevValue fra registry: 0\r\n"
              "---------------------------------------\r\n"
              "  + Checkpoint 5                             has score 0. So far the best point.\r\n"
              "  Checkopoint 2                             is already used, score for this is 0.25\r\n"
              "Beste punkt er 5\r\n"
              "  1=0.4\r\n"
              "  2=0.6\r\n"
              "  Avg=0.5\r\n"
              "Beste score var 0\r\n\r\n\r\n"
              // No header the second time.
              "Finding best checkpoint for time 10:00\r\n"
              "Relativ time is 0.2\r\n"
              "CalculateAverage:\r\n"
              "  Normal average is 0.5\r\n"
              "  CheckpointDevValue fra registry: 0\r\n"
              "---------------------------------------\r\n"
              "  + Checkpoint 5                             has score 0.3. So far the best point.\r\n"
              "  Checkopoint 2                             is already used, score for this is 0.05\r\n"
              "Beste punkt er 5\r\n"
              "  1=0.4\r\n"
              "  2=0.6\r\n"
              "  Avg=0.5\r\n"
              "Beste score var 0.3\r\n\r\n\r\n");
}

} // namespace
