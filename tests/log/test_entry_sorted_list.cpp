/*
 * Exercises VEntrySortedList, which orders ride entries by a set of sort criteria, each built from
 * a key, a priority and a direction. The fixture owns every ride in a vector of unique pointers,
 * while sorted lists and helper owner lists only link them, and Order maps a sorted list back to
 * positions in that vector. The tests cover every key in both directions, priority ordering with
 * stable ties, the rules for refusing criteria and entries, and the binary layout of a criteria
 * array.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "log/VEntrySortedList.h"
#include "summary_test_support.h"

namespace {

using namespace summary_test;

class SortedListTest : public CoreTest {
protected:
    // Each new ride is appended to rides and defaults to an hour and a distance of 10, so keys
    // derived from speed vary only with what a case sets.
    VEntryBiking* NewRide(int day, float exerciseTime = 3600, float distance = 10)
    {
        rides.emplace_back(MakeEntry<VEntryBiking>(day, 6));
        VEntryBiking* ride = rides.back().get();
        ride->SetExerciseTime(exerciseTime);
        ride->SetDistance(distance);
        return ride;
    }
    // Appends the criteria in the given order and returns the same array, so it can be passed
    // straight to SetCriteria.
    static VSortCriteriaArray& Criteria(VSortCriteriaArray& array, std::initializer_list<VSortCriteria> criteria)
    {
        for (const VSortCriteria& criterion : criteria)
            array.Add(criterion);
        return array;
    }
    // The entries of the list from the head, by their position in rides.
    std::vector<int> Order(const VEntrySortedList& list) const
    {
        // Each linked entry is looked up by pointer; an entry that is not in rides is left out of
        // the result.
        std::vector<int> order;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
            for (size_t i = 0; i < rides.size(); ++i)
                if (rides[i].get() == entry)
                    order.push_back((int)i);
        }
        return order;
    }

    std::vector<std::unique_ptr<VEntryBiking>> rides;
};

// How a test gives a ride the value v under each key.
struct KeyCase {
    int key;
    // Receives the ride and the value v to encode under the key.
    std::function<void(VEntryBiking&, float)> set;
};

void SetZoneTime(VEntryBiking& ride, float seconds)
{
    // Gives the ride a single heart rate zone whose time in is the value, so the HRM time key sees
    // that number.
    auto* zone = new VHrmData;
    zone->SetTimeIn(seconds);
    ride.GetZones().AddZone(zone);
}

// keyAverageSpeed sets the distance because every ride keeps the same exercise time, so 20, 30 and
// 10 give speeds in that same order; keyStartTime keeps the date and uses v as the time part;
// keyDate uses v as the day of the month.
const KeyCase kKeyCases[] = {
    {VSortCriteria::keyExerciseTime, [](VEntryBiking& r, float v) { r.SetExerciseTime(v); }},
    {VSortCriteria::keyTotalTime, [](VEntryBiking& r, float v) { r.SetTotalTime(v); }},
    {VSortCriteria::keyHrmTime, SetZoneTime},
    {VSortCriteria::keyStartTime,
     [](VEntryBiking& r, float v) { r.SetDateTime(VDateTime(r.GetDateTime().GetDate(), v)); }},
    {VSortCriteria::keySleepTime, [](VEntryBiking& r, float v) { r.SetSleepTime(v); }},
    {VSortCriteria::keyDate, [](VEntryBiking& r, float v) { r.SetDateTime(VDateTime((int)v, 6, 2018)); }},
    {VSortCriteria::keyDistance, [](VEntryBiking& r, float v) { r.SetDistance(v); }},
    {VSortCriteria::keyAverageSpeed, [](VEntryBiking& r, float v) { r.SetDistance(v); }},
    {VSortCriteria::keyAltitude, [](VEntryBiking& r, float v) { r.SetAltitude(v); }},
    {VSortCriteria::keyCalories, [](VEntryBiking& r, float v) { r.SetCalories(v); }},
    {VSortCriteria::keyRecoveryTime, [](VEntryBiking& r, float v) { r.SetHrmRecoveryTime((WORD)v); }},
    // Rates above 32000 are negative: 65526 is -10, below 20 and 30.
    {VSortCriteria::keyRecoveryRate, [](VEntryBiking& r, float v) { r.SetRecoveryRate(v == 10 ? 65526 : (WORD)v); }},
    {VSortCriteria::keyMaxHeartRate, [](VEntryBiking& r, float v) { r.SetHrmMax((WORD)v); }},
    {VSortCriteria::keyEndHeartRate, [](VEntryBiking& r, float v) { r.SetHrmEnd((WORD)v); }},
    {VSortCriteria::keyAverageHeartRate, [](VEntryBiking& r, float v) { r.SetHrmAverageRate((WORD)v); }},
    // 10 km in an hour: the rate over the speed is a tenth of the rate.
    {VSortCriteria::keyHeartRatePerSpeed, [](VEntryBiking& r, float v) { r.SetHrmAverageRate((WORD)(v * 10)); }},
    {VSortCriteria::keyMaxTemperature, [](VEntryBiking& r, float v) { r.SetMaxTemperature(v); }},
    {VSortCriteria::keyMinTemperature, [](VEntryBiking& r, float v) { r.SetMinTemperature(v); }},
};

TEST_F(SortedListTest, EveryKeyOrdersByItsValueInBothDirections)
{
    // Rides 0, 1 and 2 get 20, 30 and 10 under the key, so ascending must give 2, 0, 1 and
    // descending 1, 0, 2.
    for (const KeyCase& keyCase : kKeyCases) {
        for (int ascending : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "key " << keyCase.key << ", flag " << ascending);
            // Cleared on each run so that Order sees only the three rides of this key.
            rides.clear();
            const float values[] = {20, 30, 10};
            for (int i = 0; i < 3; ++i)
                keyCase.set(*NewRide(i + 1), values[i]);
            VEntrySortedList list;
            VSortCriteriaArray criteria;
            // SetCriteria and AddEntry report 1 on acceptance; a single criterion at priority 1
            // decides the order.
            ASSERT_EQ(list.SetCriteria(Criteria(criteria, {VSortCriteria(keyCase.key, 1, ascending)})), 1);
            for (auto& ride : rides)
                ASSERT_EQ(list.AddEntry(ride.get()), 1);
            // "Ascending" puts the smaller values at the head.
            EXPECT_EQ(Order(list), ascending ? std::vector<int>({2, 0, 1}) : std::vector<int>({1, 0, 2}));
        }
    }
}

TEST_F(SortedListTest, CriteriaApplyInPriorityOrderAndTiesKeepTheirOrder)
{
    NewRide(1, 100, 5);
    NewRide(2, 200, 1);
    NewRide(3, 100, 9);
    NewRide(4, 200, 1);
    VEntrySortedList list;
    VSortCriteriaArray criteria;
    // Key 7 is passed first with priority 2 and key 1 second with priority 1; the list orders them
    // by priority, so GetCriterion(0) is key 1, and indexes past the end or below zero give null.
    ASSERT_EQ(list.SetCriteria(Criteria(criteria, {VSortCriteria(7, 2, 1), VSortCriteria(1, 1, 0)})), 1);
    EXPECT_EQ(list.GetCriterion(0)->GetKey(), 1);
    EXPECT_EQ(list.GetCriterion(1)->GetKey(), 7);
    EXPECT_EQ(list.GetCriterion(2), nullptr);
    EXPECT_EQ(list.GetCriterion(-1), nullptr);

    // A list that only links the rides for the test.
    VEntryBikingList owner;
    for (auto& ride : rides)
        owner.AddTail(ride.get());
    // FALSE adds entries whether or not they are selected, and the return counts those added.
    EXPECT_EQ(list.AddEntries(owner, FALSE), 4);
    // Exercise time first, descending (200s: the two equal rides in the order added), then
    // distance, ascending.
    EXPECT_EQ(Order(list), std::vector<int>({1, 3, 0, 2}));
    // The entries keep their ids: the list only borrows them.
    EXPECT_EQ(rides[0]->GetID(), 0);
}

TEST_F(SortedListTest, CriteriaAreRefusedForKeyZeroAndDuplicates)
{
    VEntrySortedList list;
    // An identical criterion is refused, but the same key and priority with the other direction is
    // accepted as a separate criterion, which FindCriterion then reports as 1.
    EXPECT_EQ(list.AddCriterion(VSortCriteria(3, 5, 1)), 1);
    EXPECT_EQ(list.AddCriterion(VSortCriteria(3, 5, 1)), 0);
    EXPECT_EQ(list.AddCriterion(VSortCriteria(3, 5, 0)), 1);
    EXPECT_EQ(list.FindCriterion(VSortCriteria(3, 5, 0)), 1);

    VEntrySortedList other;
    VSortCriteriaArray criteria;
    // Key 0 makes SetCriteria fail, yet the criterion before it stays, leaving one.
    EXPECT_EQ(other.SetCriteria(Criteria(criteria, {VSortCriteria(2, 1, 1), VSortCriteria(0, 1, 1)})), 0);
    EXPECT_EQ(other.GetCriteriaCount(), 1);
}

TEST_F(SortedListTest, EntriesAreRefusedWithoutCriteriaTwiceOrOfAnotherSport)
{
    VEntryBiking* ride = NewRide(1);
    VEntryBikingList owner;
    owner.AddTail(ride);
    VEntrySortedList list;
    // With no criteria, nothing can be added.
    EXPECT_EQ(list.AddEntries(owner, FALSE), 0);
    // owner is emptied so that only the two rides added later are offered to AddEntries.
    owner.RemoveAll();

    list.AddCriterion(VSortCriteria(1, 1, 1));
    EXPECT_EQ(list.AddEntry(ride), 1);
    // The same ride is refused a second time; duplicates are found by entry, not by start time.
    EXPECT_EQ(list.AddEntry(ride), 0);
    // Another ride that starts at the same second is another entry.
    VEntryBiking* sameStart = NewRide(1, 50);
    EXPECT_EQ(list.AddEntry(sameStart), 1);
    std::unique_ptr<VEntryRunning> run(MakeEntry<VEntryRunning>(2, 6));
    // An entry of another sport is refused.
    EXPECT_EQ(list.AddEntry(run.get()), 0);

    // Only the selected entries when asked.
    VEntryBiking* unselected = NewRide(3);
    unselected->SetSelected(0);
    VEntryBiking* selected = NewRide(4);
    owner.AddTail(unselected);
    owner.AddTail(selected);
    // TRUE offers only selected entries: of the two in owner, one is added, making three in all
    // with ride and sameStart.
    EXPECT_EQ(list.AddEntries(owner, TRUE), 1);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(SortedListTest, CriteriaArraysStoreTheKeyInTwoBytes)
{
    VSortCriteriaArray criteria;
    Criteria(criteria, {VSortCriteria(7, 2, 0), VSortCriteria(40000, 100, 1)});
    // The layout is the count as a WORD, then for each criterion the key as a WORD followed by its
    // second and third constructor values as ints.
    std::vector<BYTE> bytes = StoreBytes(criteria);
    EXPECT_EQ(bytes, ByteWriter()
                         .Put<WORD>(2)
                         .Put<WORD>(7)
                         .Put<int>(2)
                         .Put<int>(0)
                         .Put<WORD>(40000)
                         .Put<int>(100)
                         .Put<int>(1)
                         .Bytes());
    VSortCriteriaArray loaded;
    LoadBytes(loaded, bytes);
    ASSERT_EQ(loaded.GetSize(), 2);
    // The first criterion comes back equal in all three parts.
    EXPECT_TRUE(loaded[0] == VSortCriteria(7, 2, 0));
    // Loaded zero-extended.
    EXPECT_EQ(loaded[1].GetKey(), 40000);
}

} // namespace
