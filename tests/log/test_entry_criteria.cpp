// The criteria of the entry selection: which sports offer them, and the tests that decide
// whether an entry matches (objects, weight-lifting types, ranges, weekdays, flags) and which
// special selections are worth offering.
#include <vector>

#include <gtest/gtest.h>

#include "log/VEntryBiking.h"
#include "log/VEntryCriteria.h"
#include "log/VEntryWeight.h"
#include "tests/log/entry_test_support.h"

namespace {

using namespace entry_test;
using namespace entry_criteria;

TEST(EntryCriteriaTest, TheSportAndTheCatalogueDecideWhichCriteriaAreOffered)
{
    XCatalogue all{TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
    // Collects the criteria that are not available for a sport, so each expectation lists what is
    // hidden.
    auto offered = [](int sport, const XCatalogue& catalogue) {
        std::vector<int> off;
        for (int criterion = 0; criterion < CriterionCount; ++criterion)
            if (!IsAvailable(criterion, sport, catalogue))
                off.push_back(criterion);
        return off;
    };
    // With every catalogue flag set, biking offers every criterion.
    EXPECT_EQ(offered(VEntry::SportBiking, all), std::vector<int>{});
    EXPECT_EQ(offered(VEntry::SportRunning, all), (std::vector<int>{Altitude, Speed, Equipment, Wheel, Tire}));
    EXPECT_EQ(offered(VEntry::SportSwimming, all),
              (std::vector<int>{Object, Trail, Road, Weather, Altitude, Speed, Equipment, Wheel, Tire}));
    EXPECT_EQ(offered(VEntry::SportWeight, all),
              (std::vector<int>{Object, Trail, Road, Weather, Distance, Altitude, Speed, Equipment, Wheel, Tire,
                                Temperature}));
    // An empty catalogue also hides criteria that biking otherwise offers: training, rating, road,
    // weather and the equipment kinds.
    EXPECT_EQ(offered(VEntry::SportBiking, XCatalogue{}),
              (std::vector<int>{Training, Rating, Road, Weather, Equipment, Wheel, Tire}));
}

TEST(EntryCriteriaTest, ObjectsMatchByIdAndZeroMatchesEntriesWithoutOne)
{
    VEntryBiking ride;
    ride.SetRoadConditionId(3);
    VEntryBiking bare;
    // A list matches an entry whose id is any of its ids. Id 0 matches entries without an object,
    // and an empty list matches nothing.
    EXPECT_TRUE(ObjectIs(ObjectTypeRoadCondition, {1, 3})(ride));
    EXPECT_FALSE(ObjectIs(ObjectTypeRoadCondition, {0})(ride));
    EXPECT_TRUE(ObjectIs(ObjectTypeRoadCondition, {0})(bare));
    EXPECT_FALSE(ObjectIs(ObjectTypeRoadCondition, {})(ride));
}

// The types are read to the end, so asking again starts with the first line.
TEST(EntryCriteriaTest, AWeightLiftingEntryMatchesOnAnyLineAgainAndAgain)
{
    VEntryWeight entry;
    for (WORD type : {4, 7, 9}) {
        auto* line = new VSingleWorkout;
        line->SetTypeId(type);
        entry.GetWorkouts().AddTail(line);
    }
    const Match seven = ObjectIs(ObjectTypeTraining, {7});
    EXPECT_TRUE(seven(entry));
    EXPECT_TRUE(seven(entry));
    // After ObjectIs has read the lines to their end, GetObjectId starts again at 4. The next two
    // calls give 7 and 9, and the call after the last line gives 0.
    EXPECT_EQ(entry.GetObjectId(ObjectTypeTraining), 4);
    entry.GetObjectId(ObjectTypeTraining);
    entry.GetObjectId(ObjectTypeTraining);
    EXPECT_EQ(entry.GetObjectId(ObjectTypeTraining), 0);
    EXPECT_FALSE(ObjectIs(ObjectTypeTraining, {5})(entry));
    entry.DeleteWorkouts();
}

TEST(EntryCriteriaTest, RangesIncludeTheirLimits)
{
    VEntryBiking ride;
    ride.SetDateTime(VDateTime(VDate(7, 5, 2018), 3600));   // a Monday
    ride.SetExerciseTime(3600);
    ride.SetTotalTime(4000);
    // TRUE compares the exercise time of 3600 and FALSE the total time of 4000, each with both
    // limits included.
    EXPECT_TRUE(TimeWithin(3600, 3600, TRUE)(ride));
    EXPECT_FALSE(TimeWithin(3600, 3600, FALSE)(ride));
    EXPECT_TRUE(TimeWithin(3601, 4000, FALSE)(ride));
    EXPECT_TRUE(DateWithin(VDate(7, 5, 2018), VDate(7, 5, 2018))(ride));
    EXPECT_FALSE(DateWithin(VDate(8, 5, 2018), VDate(9, 5, 2018))(ride));
    EXPECT_TRUE(WeekdayIn({0, 6})(ride));
    EXPECT_FALSE(WeekdayIn({1})(ride));
    VEntryWeight weight;
    // A weight-lifting entry has no distance, so it lies only in a range that reaches down to 0.
    EXPECT_TRUE(DistanceWithin(0, 0, TRUE, FALSE)(weight));
    EXPECT_FALSE(DistanceWithin(1, 5, TRUE, FALSE)(weight));
}

TEST(EntryCriteriaTest, OnlyFlagsSetOnSomeButNotAllEntriesAreOffered)
{
    VEntryList list;
    for (int day = 1; day <= 3; ++day)
        list.AddEntry(MakeEntry<VEntryBiking>(day, 5));
    // A flag set on no entry or on every entry separates nothing, so none is offered.
    EXPECT_TRUE(OfferedSpecialRows(list).empty());
    int day = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++day) {
        VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
        // No-calories is set on all three entries, dropped-out on the first only and the recording
        // on two of three. Only the last two flags vary, which gives the two rows 0 and 8.
        entry->SetFlag(VEntry::FlagNoCalories, TRUE);
        entry->SetFlag(VEntry::FlagDroppedOut, day == 0);
        entry->SetFlag(VEntry::FlagHrmRecording, day != 2);
    }
    EXPECT_EQ(OfferedSpecialRows(list), (std::vector<int>{0, 8}));
    VEntry* first = VEntryList::EntryAt(list.GetHead());
    // The first entry carries both varying flags, so row 0's bit is set on it.
    EXPECT_TRUE(FlagIs(kSpecial[0].bit, TRUE)(*first));
    EXPECT_FALSE(FlagIs(kSpecial[0].bit, FALSE)(*first));
    list.DeleteAll();
}

} // namespace
