/*
 * Tests the heart-rate zone record and the set that owns zones. It covers how a zone's stored size
 * and loaded period depend on its validity flag, and how a set round-trips, reads revision-154
 * archives and refuses a repeated element. It also covers how sets merge equal zones, move, copy,
 * find and remove zones, and what Reset keeps. Zones are heap objects handed to the set with
 * AddZone and are not deleted by the tests. Bytes are produced and read back with StoreBytes and
 * LoadBytes, and sets are compared through their limit pairs.
 */
#include <gtest/gtest.h>

#include "hrm_test_support.h"
#include "log/VHrmData.h"

namespace {

using namespace hrm_test;

class HrmZoneTest : public CoreTest {};

// Heap-allocates a zone for AddZone; the first argument is the upper limit and the second the
// lower, so NewZone(170, 150) shows as {150, 170} in Limits.
VHrmData* NewZone(WORD upper, WORD lower, float timeIn = 0)
{
    auto* zone = new VHrmData;
    zone->SetLimits(upper, lower);
    zone->SetTimeIn(timeIn);
    return zone;
}

// Collects one (lower, upper) pair per zone in set order, since GetLimit(TRUE) returns the lower
// limit and GetLimit(FALSE) the upper; equal vectors mean equal limits in the same order.
std::vector<std::pair<int, int>> Limits(const VHrmArray& zones)
{
    std::vector<std::pair<int, int>> limits;
    for (INT_PTR i = 0; i < zones.GetSize(); ++i)
        limits.emplace_back(zones.GetAt(i)->GetLimit(TRUE), zones.GetAt(i)->GetLimit(FALSE));
    return limits;
}

TEST_F(HrmZoneTest, ZoneStoresItsPeriodOnlyWithTheValidityFlag)
{
    VHrmData zone;
    zone.SetLimits(150, 120);
    zone.SetTimeOver(10.0f);
    zone.SetValidFrom(VDate(1, 1, 2018));
    zone.SetValidTo(VDate(31, 12, 2018));
    // A new zone's flag is set, so its period is stored: 25 bytes, 8 more than the 17 bytes once
    // the flag is cleared below, and those 8 bytes carry the two dates.
    EXPECT_EQ(StoreBytes(zone).size(), 25u);

    VHrmData loaded;
    LoadBytes(loaded, StoreBytes(zone));
    EXPECT_EQ(loaded.GetValidFrom(), VDate(1, 1, 2018));
    EXPECT_EQ(loaded.GetValidTo(), VDate(31, 12, 2018));
    EXPECT_EQ(loaded.GetTimeOver(), 10.0f);

    zone.SetValidityFlag(0);
    EXPECT_EQ(StoreBytes(zone).size(), 17u);
    VHrmData withoutPeriod;
    LoadBytes(withoutPeriod, StoreBytes(zone));
    EXPECT_EQ(withoutPeriod.GetValidityFlag(), 0);
    // With no dates in the bytes the loaded zone keeps its default period, 1.1.1990 to 31.12.2062,
    // while the limits still arrive (upper 150).
    EXPECT_EQ(withoutPeriod.GetValidFrom(), VDate(1, 1, 1990));
    EXPECT_EQ(withoutPeriod.GetValidTo(), VDate(31, 12, 2062));
    EXPECT_EQ(withoutPeriod.GetLimit(FALSE), 150);
}

TEST_F(HrmZoneTest, SetRoundTripKeepsFlagsAndPeriods)
{
    VHrmArray zones;
    zones.AddZone(NewZone(150, 120));
    zones.AddZone(NewZone(170, 150));
    zones.GetAt(0)->SetValidFrom(VDate(1, 3, 2017));
    // One zone with a period and one without, so the loaded set must read zones of both sizes in
    // order and keep each zone's own flag.
    zones.GetAt(1)->SetValidityFlag(0);

    VHrmArray loaded;
    LoadBytes(loaded, StoreBytes(zones));
    EXPECT_EQ(Limits(loaded), Limits(zones));
    EXPECT_EQ(loaded.GetAt(0)->GetValidFrom(), VDate(1, 3, 2017));
    EXPECT_EQ(loaded.GetAt(0)->GetValidityFlag(), 1);
    EXPECT_EQ(loaded.GetAt(1)->GetValidityFlag(), 0);
}

// Before 155 a zone holds no flag and no period: it gets the set's default flag and the whole
// period.
TEST_F(HrmZoneTest, OlderSetsGetTheDefaultFlagAndPeriod)
{
    ByteWriter bytes;
    // A one-zone set in object-array form: the element count, the new-class tag with schema 1 and
    // the eight-letter class name, then the zone's two limit words and three float times, then one
    // more word after the zone.
    bytes.Put<WORD>(1).Put<WORD>(0xFFFF).Put<WORD>(1).Put<WORD>(8).PutBytes({'V', 'H', 'r', 'm', 'D', 'a', 't', 'a'});
    bytes.Put<WORD>(150).Put<WORD>(120).Put<float>(1.0f).Put<float>(2.0f).Put<float>(3.0f);
    bytes.Put<WORD>(0xFFFF);
    VHrmArray loaded;
    // Read as revision 154, one below 155, so no flag or period is read for the zone.
    LoadBytes(loaded, bytes.Bytes(), 154);
    ASSERT_EQ(loaded.GetSize(), 1);
    EXPECT_EQ(loaded.GetAt(0)->GetValidityFlag(), 1);
    EXPECT_EQ(loaded.GetAt(0)->GetValidFrom(), VDate(1, 1, 1990));
    // The total is the sum of the three stored times, 1 + 2 + 3 = 6.
    EXPECT_EQ(loaded.GetAt(0)->GetTotal(), 6.0f);

    // The same zone named twice would be owned twice.
    VHrmArray one;
    one.AddZone(NewZone(150, 120));
    std::vector<BYTE> damaged = StoreBytes(one);
    // Setting the first byte to 2 raises the count to two elements, and the word 2 put in front of
    // the last two bytes makes the second element refer back to the zone already loaded, so
    // loading ends with badIndex.
    damaged[0] = 2;
    const std::vector<BYTE> backReference = ByteWriter().Put<WORD>(2).Bytes();
    damaged.insert(damaged.end() - 2, backReference.begin(), backReference.end());
    VHrmArray refused;
    EXPECT_EQ(LoadFailureCause(refused, damaged), CArchiveException::badIndex);
}

TEST_F(HrmZoneTest, AddFromAccumulatesEqualZones)
{
    VHrmArray totals;
    totals.AddZone(NewZone(150, 120, 200.0f));
    VHrmArray more;
    more.AddZone(NewZone(150, 120, 300.0f));
    more.AddZone(NewZone(170, 150, 60.0f));
    // Zones are merged by equal limits: 150/120 gets 200 + 300 = 500 seconds and a count of 2,
    // while 170/150 has no partner and is appended with a count of 1.
    EXPECT_EQ(totals.AddFrom(more), 2);
    ASSERT_EQ(totals.GetSize(), 2);
    EXPECT_EQ(totals.GetAt(0)->GetTimeIn(), 500.0f);
    EXPECT_EQ(totals.GetAt(0)->GetCount(), 2);
    EXPECT_EQ(totals.GetAt(1)->GetTimeIn(), 60.0f);
    EXPECT_EQ(totals.GetAt(1)->GetCount(), 1);
    EXPECT_EQ(totals.HasSameZones(more), 1);

    totals.GetAt(1)->SetTimeOver(5.0f);
    totals.GetAt(0)->SetTimeUnder(7.0f);
    // timeIn adds only the time in, 500 + 60 = 560; timeTotal also adds the over and under times,
    // 560 + 5 + 7 = 572; an unknown selector such as 4 yields 0.
    EXPECT_EQ(totals.GetTotalTime(VHrmArray::timeIn), 560.0f);
    EXPECT_EQ(totals.GetTotalTime(VHrmArray::timeTotal), 572.0f);
    EXPECT_EQ(totals.GetTotalTime(4), 0.0f);
}

TEST_F(HrmZoneTest, MovingCopyingAndRemovingZones)
{
    VHrmArray zones;
    zones.AddZone(NewZone(150, 120));
    zones.AddZone(NewZone(170, 150));
    zones.AddZone(NewZone(190, 170));
    // The first zone can't move up and the last can't move down, so both calls return 0; moving
    // the first down one swaps it with 170/150, giving 170/150, 150/120, 190/170.
    EXPECT_EQ(zones.MoveZone(*zones.GetAt(0), -1), 0);
    EXPECT_EQ(zones.MoveZone(*zones.GetAt(2), 1), 0);
    EXPECT_EQ(zones.MoveZone(*zones.GetAt(0), 1), 1);
    EXPECT_EQ(Limits(zones), (std::vector<std::pair<int, int>>{{150, 170}, {120, 150}, {170, 190}}));

    VHrmArray copy;
    // Copy makes new zone objects, so the zones compare equal by limits while their pointers
    // differ.
    copy.Copy(zones);
    EXPECT_EQ(copy.HasSameZones(zones), 1);
    EXPECT_NE(copy.GetAt(0), zones.GetAt(0));

    // The set deletes its own zone, never the object it was handed to find it.
    VHrmData lookup;
    lookup.SetLimits(190, 170);
    // The lookup only has equal limits, so the set's own 190/170 zone is removed; the second call
    // finds nothing and returns 0.
    EXPECT_EQ(copy.RemoveZone(&lookup), 1);
    EXPECT_EQ(copy.FindZone(lookup), -1);
    EXPECT_EQ(copy.RemoveZone(&lookup), 0);
    EXPECT_EQ(copy.RemoveZone(copy.GetAt(0)), 1);
    EXPECT_EQ(copy.GetSize(), 1);

    copy.RemoveAllZones();
    EXPECT_EQ(copy.GetSize(), 0);
}

TEST_F(HrmZoneTest, ZonesOfEqualLimitsAreToldApartByTheirPlace)
{
    VHrmArray zones;
    zones.AddZone(NewZone(140, 120));
    zones.AddZone(NewZone(160, 140));
    zones.AddZone(NewZone(140, 120));
    VHrmData* twin = zones.GetAt(2);
    // FindZone compares limits and returns the first equal zone, index 0, whereas IndexOf compares
    // pointers and finds the twin at 2; a null pointer gives -1.
    EXPECT_EQ(zones.FindZone(*twin), 0);
    EXPECT_EQ(zones.IndexOf(twin), 2);
    EXPECT_EQ(zones.IndexOf(nullptr), -1);

    // Moving index 2 up one puts the twin at 1; index 3 is past the end, and a step of 2 from
    // index 0 is refused even though index 2 exists.
    EXPECT_EQ(zones.MoveZoneAt(2, -1), 1);
    EXPECT_EQ(zones.GetAt(1), twin);
    EXPECT_EQ(zones.MoveZoneAt(3, -1), 0);
    EXPECT_EQ(zones.MoveZoneAt(0, 2), 0);
    // Removing index 1 drops the twin and leaves 140/120 and 160/140; index -1 and index 2, now
    // equal to the size, are refused.
    EXPECT_EQ(zones.RemoveZoneAt(1), 1);
    EXPECT_EQ(zones.IndexOf(twin), -1);
    EXPECT_EQ(Limits(zones), (std::vector<std::pair<int, int>>{{120, 140}, {140, 160}}));
    EXPECT_EQ(zones.RemoveZoneAt(-1), 0);
    EXPECT_EQ(zones.RemoveZoneAt(2), 0);
}

TEST_F(HrmZoneTest, ResetKeepsTheValidityFlag)
{
    VHrmData zone;
    zone.SetLimits(150, 120);
    zone.SetTimeIn(30.0f);
    zone.SetValidityFlag(0);
    zone.SetValidTo(VDate(1, 1, 2000));
    // Reset clears the limits and times and restores the period end to 31.12.2062, but the cleared
    // validity flag stays 0.
    zone.Reset();
    EXPECT_EQ(zone.GetLimit(TRUE), 0);
    EXPECT_EQ(zone.GetTotal(), 0.0f);
    EXPECT_EQ(zone.GetValidTo(), VDate(31, 12, 2062));
    EXPECT_EQ(zone.GetValidityFlag(), 0);
}

} // namespace
