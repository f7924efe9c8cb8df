/*
 * Exercises VGoalCollect, which scans an entry list for one goal and reports the entries it took,
 * their sums, whether the goal is reached and cumulative statistics. For the weekly kinds it also
 * builds a table of week summaries, each with the date that week reached the target. The fixture
 * builds rides into a shared list with AddRide and goals with Goal; each test calls Collect and
 * then reads the collector's getters. Dates are judged against the fixed today given in the
 * fixture comment, and one test changes the global setup's first weekday and then restores it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VEntrySummary.h"
#include "log/VGoal.h"
#include "log/VGoalCollect.h"
#include "summary_test_support.h"

namespace {

using namespace summary_test;

// Today is Thursday 21 June 2018; weeks start on Mondays (4, 11, 18, 25 June, 2 July).
class GoalCollectTest : public CoreTest {
protected:
    // Returns the added ride so a test can set altitude, calories or selection on it. The bike
    // defaults to 2, the one LimitToBike2 keeps, and exercise time to one hour, so two default
    // rides make 7200 s.
    VEntryBiking* AddRide(int day, int month, float km, WORD bike = 2, float exerciseTime = 3600)
    {
        VEntryBiking* ride = Ride(day, month, km, exerciseTime);
        ride->SetBikeID(bike);
        list.AddEntry(ride);
        return ride;
    }
    // The goal kind is stored through SetTagId; sport, references, count and flags keep their
    // defaults unless a test sets them.
    static VGoal Goal(int kind, const VDate& from, const VDate& to, float value)
    {
        VGoal goal;
        goal.SetTagId(kind);
        goal.SetDateFrom(from);
        goal.SetDateTo(to);
        goal.SetValue(value);
        return goal;
    }
    // Limited to bike 2.
    static void LimitToBike2(VGoal& goal)
    {
        // Reference type 0 alone does not limit a goal (see the kind table test); only adding
        // object 2 narrows the goal to bike 2.
        goal.SetRefType(0);
        goal.GetReferences().Add(2);
    }
    static std::vector<WORD> Ids(const CWordArray& ids)
    {
        // Copies the CWordArray into a std::vector so EXPECT_EQ can compare and print it.
        return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
    }

    // gtest builds a fresh fixture for each test, so the list and collector start empty; tests
    // that loop make their own collectors or clear the list.
    Owned<VEntryBikingList> list;
    VGoalCollect collect;
};

TEST_F(GoalCollectTest, AGoalOfAnotherSportOrAfterTheEntriesCollectsNothing)
{
    AddRide(5, 6, 50);
    VGoal running = Goal(VGoal::kindDistance, VDate(1, 6, 2018), VDate(30, 6, 2018), 10);
    running.SetSport(2);
    // Collect returns 1 even when nothing matches: a goal of another sport, a goal after the only
    // ride and an empty list all leave zero entries and no error.
    EXPECT_EQ(collect.Collect(running, list), 1);
    VGoal later = Goal(VGoal::kindWeeklyDistance, VDate(1, 7, 2018), VDate(31, 7, 2018), 10);
    EXPECT_EQ(collect.Collect(later, list), 1);
    Owned<VEntryBikingList> empty;
    EXPECT_EQ(collect.Collect(later, empty), 1);
    EXPECT_EQ(collect.GetEntriesCollected(), 0);
    EXPECT_EQ(collect.GetError(), 0);
    EXPECT_FALSE(collect.IsReached());
    EXPECT_EQ(collect.GetWeekCount(), 0);
    // With no week table GetWeekIndex gives -2, unlike the -1 it gives for a date before an
    // existing table.
    EXPECT_EQ(collect.GetWeekIndex(VDate(5, 6, 2018), FALSE), -2);
}

TEST_F(GoalCollectTest, ADistanceGoalWithoutReferencesTakesEverySelectedEntryOfThePeriod)
{
    // Only the rides of 1 and 11 June count: 31 May and 1 July lie outside the period and the ride
    // of 5 June is unselected; bikes 1 and 7 count because the goal has no references.
    AddRide(31, 5, 100);
    VEntryBiking* first = AddRide(1, 6, 10, 1);
    first->SetAltitude(200);
    first->SetCalories(1000);
    AddRide(5, 6, 99)->SetSelected(0);
    VEntryBiking* second = AddRide(11, 6, 10, 7);
    second->SetAltitude(300);
    AddRide(1, 7, 100);
    VGoal goal = Goal(VGoal::kindDistance, VDate(1, 6, 2018), VDate(30, 6, 2018), 20);
    goal.SetID(6);

    ASSERT_EQ(collect.Collect(goal, list), 1);
    EXPECT_EQ(collect.GetGoalId(), 6);
    EXPECT_EQ(collect.GetEntriesCollected(), 2);
    EXPECT_EQ(Ids(collect.GetEntryIds()), (std::vector<WORD>{first->GetID(), second->GetID()}));
    EXPECT_FLOAT_EQ(collect.GetDistanceSum(), 20);
    EXPECT_FLOAT_EQ(collect.GetAltitudeSum(), 500);
    EXPECT_FLOAT_EQ(collect.GetExerciseTimeSum(), 7200);
    // Only the first ride sets calories, so the sum is its 1000.
    EXPECT_FLOAT_EQ(collect.GetCaloriesSum(), 1000);
    EXPECT_TRUE(collect.IsReached());
    // Days 0 and 10 at 10 and 20 km, and the current goal carries the sum on to today (day 20).
    EXPECT_DOUBLE_EQ(collect.GetDistanceStatistics().GetSlope(), 0.5);
    EXPECT_DOUBLE_EQ(collect.GetCalorieStatistics().GetSlope(), 0);

    // An ended goal has no point at today. In miles both the sum and the 21 km of the goal are
    // taken in miles.
    VGoal ended = Goal(VGoal::kindDistance, VDate(1, 6, 2018), VDate(20, 6, 2018), 21);
    VGoalCollect inMiles;
    inMiles.SetDistanceUnit(FALSE);
    ASSERT_EQ(inMiles.Collect(ended, list), 1);
    // Without the point at today only (0, 10) and (10, 20) remain, one km per day, reported as
    // 0.6213712 miles per day; 12.43 miles stay below the 21.
    EXPECT_NEAR(inMiles.GetDistanceStatistics().GetSlope(), 0.6213712, 1e-6);
    EXPECT_FLOAT_EQ(inMiles.GetDistanceSum(), 20 * 0.6213712f);
    EXPECT_FALSE(inMiles.IsReached());
}

TEST_F(GoalCollectTest, ReferencesLimitTheEntries)
{
    AddRide(2, 6, 10, 2);
    AddRide(3, 6, 10, 3);
    AddRide(4, 6, 10, 2);
    // The bike 2 rides of 2 and 4 June give 2 × 3600 s, exactly the 7200 s target, so equality
    // counts as reached; the bike 3 ride is left out.
    VGoal goal = Goal(VGoal::kindExerciseTime, VDate(1, 6, 2018), VDate(30, 6, 2018), 7200);
    LimitToBike2(goal);
    ASSERT_EQ(collect.Collect(goal, list), 1);
    EXPECT_EQ(collect.GetEntriesCollected(), 2);
    EXPECT_TRUE(collect.IsReached());
}

// Only a reference kind with chosen objects limits a goal: without a kind (999) or without
// objects every kind takes every selected entry it would take of those objects.
TEST_F(GoalCollectTest, EachKindCountsTheEntriesItsReferencesLetThrough)
{
    AddRide(5, 6, 50)->SetAltitude(1500);
    AddRide(6, 6, 120, 3)->SetAltitude(200);
    AddRide(12, 6, 110)->SetAltitude(1200);
    // The enum values double as indexes into Case::counted.
    enum Limit { noKind, bike2, kindWithoutObjects };
    struct Case {
        int kind;
        float value;
        int counted[3];   // by Limit
    };
    // The rides are 50 km / 1500 m on bike 2, 120 km / 200 m on bike 3 and 110 km / 1200 m on bike
    // 2. Long trainings of 100 km take the 120 and 110 km rides, of which only the latter is on
    // bike 2. Big climbs of 1000 m take the two bike 2 rides in every case. Weekly total time
    // ignores the bike limit and takes all three.
    const Case cases[] = {
        {VGoal::kindDistance, 100, {3, 2, 3}},          {VGoal::kindExerciseTime, 3600, {3, 2, 3}},
        {VGoal::kindAltitude, 1000, {3, 2, 3}},         {VGoal::kindWeeklyDistance, 100, {3, 2, 3}},
        {VGoal::kindWeeklyExerciseTime, 3600, {3, 2, 3}}, {VGoal::kindLongTrainings, 100, {2, 1, 2}},
        {VGoal::kindWeeklyTotalTime, 3600, {3, 3, 3}},  {VGoal::kindBigClimbs, 1000, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        for (int limit : {noKind, bike2, kindWithoutObjects}) {
            VGoal goal = Goal(c.kind, VDate(4, 6, 2018), VDate(17, 6, 2018), c.value);
            if (limit == bike2)
                LimitToBike2(goal);
            else if (limit == kindWithoutObjects)
                goal.SetRefType(0);
            // A fresh collector per case keeps the results of one goal out of the next.
            VGoalCollect counted;
            ASSERT_EQ(counted.Collect(goal, list), 1) << c.kind;
            EXPECT_EQ(counted.GetEntriesCollected(), c.counted[limit]) << "kind " << c.kind << ", limit " << limit;
        }
    }
}

TEST_F(GoalCollectTest, LongTrainingsCountAgainstTheGoalsDistanceInTheCollectorsUnit)
{
    // Rides of 120, 90, 101 and 150 km on 12, 9, 10 and 15 June, the day being the distance
    // divided by ten.
    for (float km : {120.0f, 90.0f, 101.0f, 150.0f})
        AddRide((int)km / 10, 6, km);
    VGoal goal = Goal(VGoal::kindLongTrainings, VDate(1, 6, 2018), VDate(30, 6, 2018), 100);
    LimitToBike2(goal);
    goal.SetCount(3);
    // At 100 km the 120, 101 and 150 km rides count, meeting the count of 3.
    ASSERT_EQ(collect.Collect(goal, list), 1);
    EXPECT_EQ(collect.GetEntriesCollected(), 3);
    EXPECT_TRUE(collect.IsReached());

    // 100 km kept in miles: the 90 km ride is still too short.
    goal.SetFlag(VGoal::flagMetric, FALSE);
    // 62.137 miles is the same threshold as 100 km; had the miles figure been compared with
    // kilometres, the 90 km ride would pass and four rides would count.
    goal.SetValue(100 * 0.6213712f);
    goal.SetCount(4);
    VGoalCollect inMiles;
    ASSERT_EQ(inMiles.Collect(goal, list), 1);
    EXPECT_EQ(inMiles.GetEntriesCollected(), 3);
    EXPECT_FALSE(inMiles.IsReached());
}

TEST_F(GoalCollectTest, AWeeklyDistanceGoalAveragesTheWeeksUpToToday)
{
    // Bike 2 weeks: the week of 4 June has 25 + 25 + 10 = 60 km and the weeks of 11 and 18 June 30
    // km each; the 500 km ride is on bike 3 and is excluded.
    AddRide(5, 6, 25);
    AddRide(6, 6, 25);
    AddRide(8, 6, 10);
    AddRide(9, 6, 500, 3);
    AddRide(12, 6, 30);
    AddRide(19, 6, 30);
    // Five weeks from Monday 4 June; the weeks of 25 June and 2 July lie after today.
    VGoal goal = Goal(VGoal::kindWeeklyDistance, VDate(4, 6, 2018), VDate(8, 7, 2018), 40);
    LimitToBike2(goal);
    ASSERT_EQ(collect.Collect(goal, list), 1);
    EXPECT_EQ(collect.GetWeekCount(), 5);
    // 4 June 2018 is the Monday of week 23.
    EXPECT_EQ(collect.GetFirstWeekNumber(), 23);
    EXPECT_EQ(collect.GetEntriesCollected(), 5);
    // The weekly kinds sum only their weeks.
    EXPECT_FLOAT_EQ(collect.GetDistanceSum(), 0);
    EXPECT_EQ(collect.GetEntryIds().GetSize(), 0);
    EXPECT_TRUE(collect.HasWeekEntries());
    EXPECT_TRUE(collect.IsReached());
    ASSERT_NE(collect.GetWeekSummary(VDate(13, 6, 2018)), nullptr);
    EXPECT_FLOAT_EQ(collect.GetWeekSummary(VDate(13, 6, 2018))->GetTotalDistance(TRUE), 30);

    // The first week reached 40 km with its second ride and keeps that date.
    EXPECT_EQ(collect.GetWeekReachedDate(VDate(10, 6, 2018)), VDate(6, 6, 2018));
    // A week that never reached 40 km, here the 30 km of the week of 11 June, gives 1 January
    // 2199.
    EXPECT_EQ(collect.GetWeekReachedDate(VDate(12, 6, 2018)), VDate(1, 1, 2199));
    EXPECT_TRUE(ShownBoxes().empty());
    // A date outside the table gives 1 January 2999 and shows one message box, which ShownBoxes
    // records.
    EXPECT_EQ(collect.GetWeekReachedDate(VDate(1, 8, 2018)), VDate(1, 1, 2999));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_NE(ShownBoxes()[0].text.find("Invalid data in GetTableIndex (31)"), std::string::npos);
    EXPECT_FALSE(collect.HasWeek(VDate(3, 6, 2018)));
    EXPECT_EQ(collect.GetWeekSummary(VDate(3, 6, 2018)), nullptr);

    // Averaged over all five weeks the goal would be missed: 40 is reached only over three.
    goal.SetValue(40.5f);
    VGoalCollect higher;
    ASSERT_EQ(higher.Collect(goal, list), 1);
    EXPECT_FALSE(higher.IsReached());
}

TEST_F(GoalCollectTest, TheWeekTableFollowsTheSettingsFirstDayOfTheWeek)
{
    AddRide(6, 6, 10);
    VGoal goal = Goal(VGoal::kindWeeklyExerciseTime, VDate(6, 6, 2018), VDate(20, 6, 2018), 3600);
    LimitToBike2(goal);
    VSetup& setup = *KiroApp().GetSetup();
    // 7 makes weeks start on Sunday. The value is set back to 1 before ASSERT_EQ, because a
    // failing ASSERT returns from the test and would leave the global setup changed for later
    // tests.
    setup.SetWeekStartAt(7);
    int result = collect.Collect(goal, list);
    setup.SetWeekStartAt(1);
    ASSERT_EQ(result, 1);
    // Sunday 3 June to Saturday 23 June.
    EXPECT_EQ(collect.GetWeekCount(), 3);
    // With TRUE, GetWeekIndex gives 0 for the first Sunday of the table, -1 before it and 2 for
    // its last Saturday.
    EXPECT_EQ(collect.GetWeekIndex(VDate(3, 6, 2018), TRUE), 0);
    EXPECT_EQ(collect.GetWeekIndex(VDate(2, 6, 2018), TRUE), -1);
    EXPECT_EQ(collect.GetWeekIndex(VDate(23, 6, 2018), TRUE), 2);
    // The one-hour ride of Wednesday 6 June meets the 3600 s target in the week of 3 to 9 June.
    EXPECT_EQ(collect.GetWeekReachedDate(VDate(9, 6, 2018)), VDate(6, 6, 2018));
}

TEST_F(GoalCollectTest, WeeklyTotalTimeCountsEveryEntryOfEverySport)
{
    AddRide(5, 6, 10, 1, 3600);
    AddRide(6, 6, 10, 3, 3600);
    AddRide(7, 6, 10, 1, 1800);
    AddRide(12, 6, 10, 1, 3600);
    VGoal goal = Goal(VGoal::kindWeeklyTotalTime, VDate(4, 6, 2018), VDate(17, 6, 2018), 7200);
    // Sport 0 with no references lets the rides of bikes 1 and 3 count.
    goal.SetSport(0);
    ASSERT_EQ(collect.Collect(goal, list), 1);
    EXPECT_EQ(collect.GetEntriesCollected(), 4);
    EXPECT_FLOAT_EQ(collect.GetExerciseTimeSum(), 12600);
    // Unlike the weekly distance goal, this kind lists its entry ids and sums their exercise time:
    // 3600 + 3600 + 1800 + 3600 = 12600.
    EXPECT_EQ(collect.GetEntryIds().GetSize(), 4);
    // In the week of 4 June, 3600 + 3600 reaches 7200 on 6 June and the 1800 s ride raises it to
    // 9000; the week of 11 June has only 3600.
    EXPECT_EQ(collect.GetWeekReachedDate(VDate(4, 6, 2018)), VDate(6, 6, 2018));
    // Both weeks end before today, so the average of 6300 s falls below the 7200 s target.
    EXPECT_EQ(collect.GetWeekReachedDate(VDate(11, 6, 2018)), VDate(1, 1, 2199));
    // Weeks of 9000 and 3600 seconds.
    EXPECT_FALSE(collect.IsReached());
}

TEST_F(GoalCollectTest, AWeeklyCalorieGoalInKcalIsComparedInJoule)
{
    struct Case {
        std::vector<float> joules;
        bool reached;
    };
    // 1000 kCal are 4,184,000 J.
    for (const Case& c : {Case{{2000000, 2500000}, true}, Case{{2000000}, false}}) {
        // The fixture list is shared by both passes, so it is emptied first.
        list.DeleteAll();
        for (size_t i = 0; i < c.joules.size(); ++i)
            AddRide(5 + (int)i, 6, 10)->SetCalories(c.joules[i]);
        // With flagMetric FALSE the value 1000 is read as kcal, 4,184,000 J, while the rides'
        // calories are given in joules.
        VGoal goal = Goal(VGoal::kindWeeklyCalories, VDate(4, 6, 2018), VDate(10, 6, 2018), 1000);
        goal.SetFlag(VGoal::flagMetric, FALSE);
        goal.SetSport(0);
        VGoalCollect weekly;
        ASSERT_EQ(weekly.Collect(goal, list), 1);
        EXPECT_EQ(weekly.IsReached(), c.reached);
        // 2,000,000 + 2,500,000 J on 5 and 6 June pass the threshold with the second ride;
        // 2,000,000 J alone does not and gives the 2199 date.
        EXPECT_EQ(weekly.GetWeekReachedDate(VDate(4, 6, 2018)), c.reached ? VDate(6, 6, 2018) : VDate(1, 1, 2199));
    }
}

TEST_F(GoalCollectTest, WeeklyGoalsWithoutWeeksFail)
{
    AddRide(12, 6, 10);
    for (int kind : {4, 5, 7, 9}) {
        // Each kind in the loop gets an end date before its start, which leaves no weeks, so
        // Collect returns 0 and sets errorNoWeekTable.
        VGoal goal = Goal(kind, VDate(10, 6, 2018), VDate(1, 6, 2018), 10);
        VGoalCollect weekly;
        EXPECT_EQ(weekly.Collect(goal, list), 0) << kind;
        EXPECT_EQ(weekly.GetError(), VGoalCollect::errorNoWeekTable) << kind;
    }
    // A damaged end date would make the table endless.
    VGoal damaged = Goal(VGoal::kindWeeklyTotalTime, VDate(1, 6, 2018), VDate(0x7FFFFFF0), 10);
    EXPECT_EQ(collect.Collect(damaged, list), 0);
    EXPECT_EQ(collect.GetError(), VGoalCollect::errorNoWeekTable);
}

TEST_F(GoalCollectTest, ClimbsAndAltitude)
{
    AddRide(2, 6, 10)->SetAltitude(800);
    AddRide(3, 6, 10)->SetAltitude(1200);
    AddRide(4, 6, 10, 5)->SetAltitude(1500);
    // Of the bike 2 climbs of 800 and 1200 m only the 1200 m one passes 1000 m; the 1500 m ride is
    // on bike 5.
    VGoal climbs = Goal(VGoal::kindBigClimbs, VDate(1, 6, 2018), VDate(30, 6, 2018), 1000);
    LimitToBike2(climbs);
    climbs.SetCount(1);
    ASSERT_EQ(collect.Collect(climbs, list), 1);
    EXPECT_EQ(collect.GetEntriesCollected(), 1);
    EXPECT_TRUE(collect.IsReached());

    // The 3500 m ridden are 11482.9 feet.
    VGoal altitude = Goal(VGoal::kindAltitude, VDate(1, 6, 2018), VDate(30, 6, 2018), 11480);
    altitude.SetFlag(VGoal::flagMetric, FALSE);
    VGoalCollect total;
    total.SetAltitudeUnit(FALSE);
    ASSERT_EQ(total.Collect(altitude, list), 1);
    EXPECT_FLOAT_EQ(total.GetAltitudeSum(), 3500 * 3.28084f);
    EXPECT_TRUE(total.IsReached());
}

} // namespace
