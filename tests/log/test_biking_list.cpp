#include <gtest/gtest.h>

#include "core/VBitArray.h"
#include "entry_test_support.h"
#include "equipment/VUsageObject.h"
#include "log/VEntryBiking.h"
#include "log/VEntryWeight.h"
#include "tests/core/values_test_support.h"

namespace {

using namespace entry_test;

class BikingListTest : public CoreTest {
protected:
    // A ride of the bike on day.5.2018 with the readings given, 1 km shorter than the odometer
    // says.
    VEntryBiking* AddRide(int day, WORD bike, float before, float after)
    {
        auto* ride = MakeEntry<VEntryBiking>(day, 5);
        ride->SetBikeID(bike);
        ride->SetOdo(FALSE, before);
        ride->SetOdo(TRUE, after);
        ride->SetDistance(after - before - 1);
        list.AddEntry(ride);
        return ride;
    }

    Owned<VEntryBikingList> list;
};

TEST_F(BikingListTest, TheListOfBicyclingEntries)
{
    EXPECT_EQ(list.GetSportType(), 1);
    EXPECT_EQ(list.GetListName(), CString("Bicycling entries"));
    VEntryBiking* ride = AddRide(3, 2, 0, 10);
    ride->SetTireId(7, TRUE);
    AddRide(4, 5, 0, 10)->SetTireId(7, FALSE);
    AddRide(5, 2, 0, 10)->SetTireId(8, TRUE);
    EXPECT_EQ(list.CountTireUse(7), 2);
    EXPECT_EQ(list.CountTireUse(9), 0);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeBike, 2, FALSE), 2);

    list.SelectAll(0);
    ride->SetSelected(1);
    EXPECT_EQ(list.ReplaceObjectId(ObjectTypeBike, 2, 6), 1);
    EXPECT_EQ(ride->GetBikeID(), 6);

    // A list holds biking entries only.
    Owned<VEntryWeightList> weights;
    EXPECT_EQ(LoadFailureCause(weights, StoreBytes(list)), CArchiveException::badClass);
}

// Bike 1: rides of 1 May 0-100, 5 May 100-190, 8 May 200-300, then the computer was reset:
// 10 May 10-60, 15 May 60-120. A ride of bike 2 in between does not count.
class OdometerCheckTest : public BikingListTest {
protected:
    void SetUp() override
    {
        BikingListTest::SetUp();
        first = AddRide(1, 1, 0, 100);
        second = AddRide(5, 1, 100, 190);
        third = AddRide(8, 1, 200, 300);
        AddRide(9, 2, 0, 5000);
        reset = AddRide(10, 1, 10, 60);
        latest = AddRide(15, 1, 60, 120);
    }
    BOOL Check(WORD entryId, float before, float after, int day, WORD bike = 1) const
    {
        return list.CheckOdometer(bike, entryId, before, after, VDateTime(day, 5, 2018));
    }

    VEntryBiking* first = nullptr;
    VEntryBiking* second = nullptr;
    VEntryBiking* third = nullptr;
    VEntryBiking* reset = nullptr;
    VEntryBiking* latest = nullptr;
};

TEST_F(OdometerCheckTest, NewRides)
{
    // After the latest ride, going on from its reading or from a reset computer.
    EXPECT_FALSE(Check(0, 120, 150, 20));
    EXPECT_FALSE(Check(0, 130, 150, 15));
    EXPECT_FALSE(Check(0, 5, 30, 20));
    // Dated before a reset point.
    EXPECT_TRUE(Check(0, 50, 80, 3));
    EXPECT_TRUE(Check(0, 300, 350, 9));
    // Slotted in before the latest ride.
    EXPECT_TRUE(Check(0, 70, 90, 12));
    // A wrapped odometer, a bike without rides.
    EXPECT_FALSE(Check(0, 9990, 10, 3));
    EXPECT_FALSE(Check(0, 50, 80, 3, 3));
}

TEST_F(OdometerCheckTest, EditedRides)
{
    const WORD id = second->GetID();
    // The next ride starts exactly at the new after reading.
    EXPECT_TRUE(Check(id, 100, 200, 5));
    EXPECT_FALSE(Check(id, 100, 195, 5));
    // The new before reading lies below the previous ride's after reading.
    EXPECT_TRUE(Check(id, 90, 190, 5));
    // Unchanged readings, no readings, an entry not in the list.
    EXPECT_FALSE(Check(id, 100, 190, 5));
    EXPECT_FALSE(Check(id, 0, 0, 5));
    EXPECT_FALSE(Check(999, 100, 200, 5));
    // The last ride of the bike has no later reset point.
    EXPECT_FALSE(Check(latest->GetID(), 60, 130, 15));
    // A ride moved before a reset point, with no ride of the bike after its old place.
    EXPECT_TRUE(Check(latest->GetID(), 130, 140, 3));
}

TEST_F(OdometerCheckTest, LastReadingsForTheEntryEditor)
{
    VUsageObject computer("Sigma");
    computer.SetUsage(second->GetID(), TRUE);
    computer.SetUsage(third->GetID(), TRUE);
    latest->SetFlag(VEntry::FlagNoComputer, TRUE);
    const VDateTime sixth(6, 5, 2018);
    const VDateTime april(30, 4, 2018);

    EXPECT_EQ(list.GetLastOdo(&computer, 1, nullptr, TRUE, TRUE), 300);
    EXPECT_EQ(list.GetLastOdo(&computer, 1, &sixth, FALSE, TRUE), 100);
    // Without the computer's rides: the bike's latest ride that has readings.
    EXPECT_EQ(list.GetLastOdo(nullptr, 1, nullptr, TRUE, TRUE), 60);
    EXPECT_FLOAT_EQ(list.GetLastOdo(nullptr, 1, nullptr, TRUE, FALSE), 60 * 0.6213712f);
    VUsageObject unused("Unused");
    EXPECT_EQ(list.GetLastOdo(&unused, 2, nullptr, TRUE, TRUE), 5000);
    EXPECT_EQ(list.GetLastOdo(&computer, 1, &april, TRUE, TRUE), 0);
}

TEST_F(OdometerCheckTest, TotalsUpToAMoment)
{
    VBitArray set;
    set.SetAt(first->GetID(), TRUE);
    set.SetAt(reset->GetID(), TRUE);
    second->SetTireId(7, TRUE);
    latest->SetTireId(7, FALSE);
    const VDateTime eighth(8, 5, 2018);
    const VDateTime end(31, 5, 2018);

    EXPECT_EQ(list.GetTotalUpTo(eighth, 1, VEntryBikingList::totalLastOdo, nullptr, TRUE), 300);
    EXPECT_EQ(list.GetTotalUpTo(end, 1, VEntryBikingList::totalLastOdo, nullptr, TRUE), 120);
    EXPECT_EQ(list.GetTotalUpTo(end, 0, VEntryBikingList::totalSetDistance, &set, TRUE), 99 + 49);
    EXPECT_EQ(list.GetTotalUpTo(eighth, 0, VEntryBikingList::totalSetDistance, &set, TRUE), 99);
    EXPECT_EQ(list.GetTotalUpTo(end, 7, VEntryBikingList::totalTireDistance, nullptr, TRUE), 89 + 59);
    // The used distance is the odometer's (1 km more than the trip) once there is a before
    // reading.
    EXPECT_EQ(list.GetTotalUpTo(end, 0, VEntryBikingList::totalSetUsedDistance, &set, TRUE), 99 + 50);
    EXPECT_EQ(list.GetTotalUpTo(end, 0, VEntryBikingList::totalSetUsedDistance, nullptr, TRUE), 0);
    EXPECT_EQ(list.GetTotalUpTo(end, 1, 5, &set, TRUE), 0);

    EXPECT_EQ(list.GetUsedDistance(1, TRUE), 99 + 90 + 100 + 50 + 60);
    EXPECT_EQ(list.GetUsedDistance(0, TRUE), 399 + 4999);
}

} // namespace
