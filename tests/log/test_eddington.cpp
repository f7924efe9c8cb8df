/*
 * Checks VEddington against hand-made ride logs. RideDays turns daily distances into rides,
 * Compute fills one value per day from the list, and Values reads them back through GetDayCount
 * and GetValue. The expected series show each day's value as the largest E for which the current
 * unbroken run of ride days holds E days of at least E whole units. GetMaximum is the largest of
 * those values.
 */
#include <vector>

#include <gtest/gtest.h>

#include "log/VEddington.h"
#include "summary_test_support.h"

namespace {

using namespace summary_test;

class EddingtonTest : public CoreTest {
protected:
    // One ride a day from 1 June on; a distance of 0 is a day without a ride.
    void RideDays(const std::vector<float>& kms)
    {
        // Zero-distance days are skipped rather than added, so the index still counts calendar
        // days and an empty day stays a gap in the log.
        for (size_t day = 0; day < kms.size(); ++day)
            if (kms[day] > 0)
                list.AddEntry(Ride((int)day + 1, 6, kms[day]));
    }
    std::vector<int> Values() const
    {
        std::vector<int> values;
        // Day 0 is the first day of the computed span, so indexes run to GetDayCount() - 1.
        for (int day = 0; day < eddington.GetDayCount(); ++day)
            values.push_back(eddington.GetValue(day));
        return values;
    }

    Owned<VEntryBikingList> list;
    VEddington eddington;
};

TEST_F(EddingtonTest, ValuesOfKnownSeries)
{
    struct Series {
        std::vector<float> kms;
        std::vector<int> values;
        int maximum;
    };
    // In the first series the third day gives 2: two of the three days have at least 2 km, but
    // only one has 3.
    const Series series[] = {
        {{1, 2, 3}, {1, 1, 2}, 2},
        // A day without a ride breaks every run.
        {{5, 5, 5, 0, 5}, {1, 2, 3, 0, 1}, 3},
        // 2.9 counts as 2.
        {{3, 3, 2.9f}, {1, 2, 2}, 2},
        {{0.5f, 10, 10, 10, 10, 10}, {0, 1, 2, 3, 4, 5}, 5},
    };
    // The list is emptied before each series, so no ride carries over into the next one.
    for (const Series& one : series) {
        list.DeleteAll();
        RideDays(one.kms);
        // FALSE takes every ride, not just selected ones, and TRUE counts kilometres, as the later
        // tests switch them.
        ASSERT_EQ(eddington.Compute(list, FALSE, TRUE), 1);
        EXPECT_EQ(Values(), one.values);
        EXPECT_EQ(eddington.GetMaximum(), one.maximum);
    }
}

TEST_F(EddingtonTest, RidesOfADayAddUpInTheUnitAsked)
{
    RideDays({2, 1});
    // A second ride on 2 June brings that day to 2.5 km, so both days have at least 2 whole km and
    // the second value is 2.
    list.AddEntry(Ride(2, 6, 1.5f, 1800));
    ASSERT_EQ(eddington.Compute(list, FALSE, TRUE), 1);
    EXPECT_EQ(Values(), std::vector<int>({1, 2}));
    // In miles the days have 1.24 and 1.55 miles.
    ASSERT_EQ(eddington.Compute(list, FALSE, FALSE), 1);
    EXPECT_EQ(Values(), std::vector<int>({1, 1}));
    EXPECT_EQ(eddington.GetValueAt(VDate(2, 6, 2018)), 1);
}

TEST_F(EddingtonTest, OnlySelectedRidesCountWhenAsked)
{
    RideDays({4, 4, 4});
    VEntry* last = VEntryList::EntryAt(list.GetTail());
    // With only selected rides counted, deselecting the ride of 3 June leaves a span of two days.
    last->SetSelected(0);
    ASSERT_EQ(eddington.Compute(list, TRUE, TRUE), 1);
    EXPECT_EQ(eddington.GetDayCount(), 2);
    EXPECT_EQ(Values(), std::vector<int>({1, 2}));
}

TEST_F(EddingtonTest, NoValuesOutsideTheDaysOrForASingleDate)
{
    RideDays({3, 3});
    ASSERT_EQ(eddington.Compute(list, FALSE, TRUE), 1);
    EXPECT_EQ(eddington.GetValueAt(VDate(31, 5, 2018)), -1);
    EXPECT_EQ(eddington.GetValueAt(VDate(3, 6, 2018)), -1);
    EXPECT_EQ(eddington.GetValue(-1), -1);

    list.DeleteAll();
    list.AddEntry(Ride(1, 6, 30));
    list.AddEntry(Ride(1, 6, 20, 1800));
    // Two rides on one date: Compute returns 0 and keeps no days, so every index reads -1.
    EXPECT_EQ(eddington.Compute(list, FALSE, TRUE), 0);
    EXPECT_EQ(eddington.GetDayCount(), 0);
    for (int day : {-1, 0, 1})
        EXPECT_EQ(eddington.GetValue(day), -1);

    list.DeleteAll();
    EXPECT_EQ(eddington.Compute(list, FALSE, TRUE), 0);
}

TEST_F(EddingtonTest, ADamagedDateGivesNoValues)
{
    list.AddEntry(Ride(1, 6, 30));
    VEntryBiking* damaged = Ride(2, 6, 30);
    // One entry with this date is enough for Compute to return 0 and keep no days for the whole
    // list.
    damaged->SetDateTime(VDateTime(VDate(0x7FFFFFF0), 0));
    list.AddEntry(damaged);
    EXPECT_EQ(eddington.Compute(list, FALSE, TRUE), 0);
    EXPECT_EQ(eddington.GetDayCount(), 0);
}

} // namespace
