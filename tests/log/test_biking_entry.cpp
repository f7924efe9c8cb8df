/*
 * Checks VEntryBiking, a biking log entry, from its defaults through its derived distances and
 * speeds to its totals, copies, binary storage, XML and 3.x import. Ride builds a non-blank entry
 * in km from two odometer readings and a trip. Most tests read it back through getters that take a
 * km flag and apply the entry's two correction factors. TwoRides prepares one ride in km and one
 * in miles and passes each through StoreBytes and LoadBytes before they are added into totals.
 * FillRide sets every biking field so the storage and XML tests can compare whole layouts, and
 * Ride3x writes the byte layout that ImportEntry3x reads.
 */
#include <memory>

#include <gtest/gtest.h>

#include "entry_test_support.h"
#include "log/VEntryBiking.h"

namespace {

using namespace entry_test;
using model_test::XmlOf;

// Adds nothing to CoreTest; it only names the group these tests run in.
class BikingEntryTest : public CoreTest {};

// A ride in km with the readings and trip distance given.
struct Ride : VEntryBiking {
    // SetBlank(FALSE) comes first because a default entry is blank, and a blank entry reports 0
    // from its distance getters. SetOdo(FALSE, ...) sets the reading before the ride and
    // SetOdo(TRUE, ...) the one after. The units stay the constructor's km.
    Ride(float before, float after, float distance)
    {
        SetBlank(FALSE);
        SetOdo(FALSE, before);
        SetOdo(TRUE, after);
        SetDistance(distance);
    }
};

// The biking part of an entry's XML: from its first own element to the end.
std::string BikingXml(const VEntryBiking& entry)
{
    // ExportXml writes the whole entry, so the common entry part comes before the biking elements
    // and the closing tag after them.
    std::string xml = XmlOf([&](VXmlWriter& writer) { entry.ExportXml(writer); });
    // Dropping carriage returns lets the comparison with a raw literal hold whatever line ends the
    // writer uses.
    std::erase(xml, '\r');
    // Everything from the bike element to the end is kept, the closing tag of the entry included.
    return xml.substr(xml.find("  <bike>"));
}

TEST_F(BikingEntryTest, ConstructorMakesAMetricRideWithAltitude)
{
    VEntryBiking ride;
    EXPECT_EQ(ride.GetSportType(), 1);
    EXPECT_FALSE(ride.TestFlag(VEntry::FlagNoAltitude));
    for (int bit : {VEntry::FlagMetricDistance, VEntry::FlagMetricSpeed, VEntry::FlagMetricAltitude})
        EXPECT_TRUE(ride.TestFlag(bit));
    // Both correction factors start at 1, so a fresh entry's corrected distances equal its raw
    // ones until a factor is set.
    EXPECT_EQ(ride.GetCorrectionFactor(VEntryBiking::correctDistance), 1.0f);
    EXPECT_EQ(ride.GetCorrectionFactor(VEntryBiking::correctOdometer), 1.0f);
    EXPECT_TRUE(ride.IsBlank());
}

TEST_F(BikingEntryTest, OdometerDistanceWrapsAtTheDigitsOfTheBeforeReading)
{
    struct Case {
        float before, after, distance;
    };
    // Where the after reading is below the before reading, the odometer is taken to have rolled
    // over at the next power of ten above the before reading. 9990 has four digits, so 10000 -
    // 9990 + 10 = 20; 100 gives 1000 - 100 + 5 = 905; 95 gives 100 - 95 + 5 = 10; 0.5 wraps at 1,
    // so 1 - 0.5 + 0.25 = 0.75. A rising pair is just the difference, 1042.5 - 1000 = 42.5.
    const Case cases[] = {
        {9990, 10, 20}, {100, 5, 905}, {95, 5, 10}, {1000, 1042.5f, 42.5f}, {0.5f, 0.25f, 0.75f},
        // Without a positive before reading there is nothing to wrap at.
        {0, -3, -3},
    };
    for (const Case& c : cases) {
        // The trip is 0 because the raw odometer distance is derived from the readings alone.
        Ride ride(c.before, c.after, 0);
        EXPECT_FLOAT_EQ(ride.GetRawOdoDistance(), c.distance) << c.before << " to " << c.after;
    }
}

// A puncture's reading lies within the ride's readings, and across the wrap of an odometer that
// wrapped during the ride; 0 stands for the reading after the ride.
TEST_F(BikingEntryTest, APunctureReadingLiesWithinTheRideAlsoWhereTheOdometerWrapped)
{
    struct Case {
        float before, after, typed;
        bool accepted;
        float odo;
    };
    // Without a wrap the typed reading must lie from before to after inclusive, so 99.9 and 130.1
    // are refused. For 9990 to 15.5 the odometer rolled over at 10000, so readings from 9990 up
    // and from 15.5 down are accepted, while 9989, 16 and 10000 itself are refused.
    const Case cases[] = {
        {100, 130, 100, true, 100},     {100, 130, 130, true, 130},  {100, 130, 99.9f, false, 0},
        {100, 130, 130.1f, false, 0},   {100, 130, 0, true, 130},    {9990, 15.5f, 9995, true, 9995},
        {9990, 15.5f, 5, true, 5},      {9990, 15.5f, 15.5f, true, 15.5f}, {9990, 15.5f, 9990, true, 9990},
        {9990, 15.5f, 16, false, 0},    {9990, 15.5f, 9989, false, 0}, {9990, 15.5f, 10000, false, 0},
    };
    for (const Case& c : cases) {
        Ride ride(c.before, c.after, 0);
        // odo starts at 0 so each refused case also checks that the out value ends at 0.
        float odo = 0;
        // The BOOL result is compared with FALSE to make a bool that EXPECT_EQ can match with
        // accepted.
        EXPECT_EQ(ride.ReadPunctureOdo(c.typed, &odo) != FALSE, c.accepted) << c.before << " to " << c.after
                                                                            << ": " << c.typed;
        EXPECT_EQ(odo, c.odo) << c.typed;
    }
}

TEST_F(BikingEntryTest, UsedDistanceIsTheTripUnlessTheOdometerMeasuredClearlyMore)
{
    struct Case {
        float before, after, odoFactor, distanceFactor, used;
    };
    // The odometer's 50.05 exceeds the trip of 50 by only 0.05, which still gives the trip; a
    // clear margin such as 52 gives the odometer. Both sides are corrected before the comparison:
    // 49 x 1.1 = 53.9 beats 50, and 50 x 1.1 = 55 beats 52.
    const Case cases[] = {
        {1000, 1050.05f, 1, 1, 50},   // within 0.1: the trip
        {1000, 1052, 1, 1, 52},       // the odometer measured more
        {1000, 1048, 1, 1, 50},       // the trip is the longer
        {0, 60, 1, 1, 50},            // no before reading: the trip whatever the odometer says
        {1000, 1049, 1.1f, 1, 53.9f}, // the odometer's correction counts
        {1000, 1052, 1, 1.1f, 55},    // and the trip's
    };
    for (const Case& c : cases) {
        Ride ride(c.before, c.after, 50);
        ride.SetCorrectionFactor(c.odoFactor, VEntryBiking::correctOdometer);
        ride.SetCorrectionFactor(c.distanceFactor, VEntryBiking::correctDistance);
        // EXPECT_NEAR allows for float rounding in corrected products such as 49 x 1.1.
        EXPECT_NEAR(ride.GetUsedDistance(TRUE), c.used, 1e-4) << c.after << " " << c.odoFactor;
    }
    // Another correction kind changes nothing.
    Ride ride(1000, 1052, 50);
    ride.SetCorrectionFactor(3, 3);
    EXPECT_EQ(ride.GetCorrectionFactor(VEntryBiking::correctDistance), 1.0f);
    EXPECT_EQ(ride.GetCorrectionFactor(VEntryBiking::correctOdometer), 1.0f);
}

TEST_F(BikingEntryTest, BlankEntryReportsNothing)
{
    // Readings, trip, maximum speed and time are set first, so each zero below comes from the
    // blank flag rather than from a missing value.
    Ride ride(1000, 1052, 50);
    ride.SetMaxSpeed(60);
    ride.SetExerciseTime(3600);
    ride.SetBlank(TRUE);
    for (BOOL km : {TRUE, FALSE}) {
        EXPECT_EQ(ride.GetDistance(km), 0);
        EXPECT_EQ(ride.GetOdoDistance(km), 0);
        EXPECT_EQ(ride.GetUsedDistance(km), 0);
        EXPECT_EQ(ride.GetAverageSpeed(km), 0);
        EXPECT_EQ(ride.GetMaxSpeed(km), 0);
        EXPECT_EQ(ride.GetOdoTotal(km), 0);
        EXPECT_EQ(ride.GetOdoIn(TRUE, km), 0);
    }
    EXPECT_EQ(ride.GetOdo(FALSE), 0);
    // The raw getter skips the blank check, so the stored trip of 50 survives SetBlank(TRUE).
    EXPECT_EQ(ride.GetRawDistance(), 50);
}

TEST_F(BikingEntryTest, DistancesAndSpeedsComeInEitherUnit)
{
    Ride ride(500, 512, 10);
    // Clearing only FlagMetricDistance makes the stored trip, readings and maximum speed count as
    // miles; FlagMetricSpeed stays set, yet the maximum speed below is still read in miles.
    ride.SetFlag(VEntry::FlagMetricDistance, FALSE);
    ride.SetExerciseTime(1800);
    ride.SetMaxSpeed(30);
    ride.SetCorrectionFactor(1.1f, VEntryBiking::correctOdometer);
    ride.SetAverageCadence(85);
    ride.SetMaxCadence(120);

    EXPECT_FLOAT_EQ(ride.GetDistance(FALSE), 10);
    EXPECT_FLOAT_EQ(ride.GetDistance(TRUE), 16.09344f);
    // 10 miles in 1800 s is 20 mph, and 16.09344 km in half an hour is 32.18688 km/h.
    EXPECT_FLOAT_EQ(ride.GetAverageSpeed(FALSE), 20);
    EXPECT_FLOAT_EQ(ride.GetAverageSpeed(TRUE), 32.18688f);
    // The odometer's 512 - 500 = 12 miles times the factor 1.1 give 13.2.
    EXPECT_FLOAT_EQ(ride.GetOdoDistance(FALSE), 13.2f);
    EXPECT_FLOAT_EQ(ride.GetOdoDistance(TRUE), 13.2f * 1.609344f);
    // The maximum speed is the computer's and takes the odometer's correction.
    EXPECT_FLOAT_EQ(ride.GetMaxSpeed(FALSE), 33);
    EXPECT_FLOAT_EQ(ride.GetMaxSpeed(TRUE), 33 * 1.609344f);
    // GetOdoIn converts the after reading of 512 without the correction factor, unlike the
    // odometer distance above; GetOdo returns it as stored.
    EXPECT_FLOAT_EQ(ride.GetOdoIn(TRUE, TRUE), 512 * 1.609344f);
    EXPECT_EQ(ride.GetOdo(TRUE), 512);
    EXPECT_EQ(ride.GetAverageCadence(), 85);
    EXPECT_EQ(ride.GetMaxCadence(), 120);

    // A km ride: 20 km are 20 x 0.6213712 = 12.43 miles, and with no exercise time the average
    // speed is 0 rather than a division by zero.
    Ride metric(0, 0, 20);
    EXPECT_FLOAT_EQ(metric.GetDistance(FALSE), 20 * 0.6213712f);
    EXPECT_EQ(metric.GetAverageSpeed(TRUE), 0);   // no exercise time
}

// Ride a: 20 km at factor 1.1 (22 km), odometer 1000 to 1021 km, cadence 80.
// Ride b: 10 miles, odometer 500 to 510 miles at factor 1.2 (12 miles), cadence 90.
struct TwoRides {
    Ride a{1000, 1021, 20};
    Ride b{500, 510, 10};
    TwoRides()
    {
        a.SetCorrectionFactor(1.1f, VEntryBiking::correctDistance);
        a.SetAverageCadence(80);
        a.SetExerciseTime(3000);
        b.SetFlag(VEntry::FlagMetricDistance, FALSE);
        b.SetCorrectionFactor(1.2f, VEntryBiking::correctOdometer);
        b.SetAverageCadence(90);
        b.SetExerciseTime(1200);
        // The round trip gives each ride the state of a loaded entry, such as the count of 1 that
        // the storage test reads back after LoadBytes.
        for (VEntryBiking* ride : {&a, &b})
            LoadBytes(*ride, StoreBytes(*ride));   // stands for one entry, as loaded
    }
};

TEST_F(BikingEntryTest, TotalsAddRidesInKmAndStoreThemInTheRecordsUnit)
{
    const double mile = 1.609344;
    TwoRides rides;
    // a's used distance is its trip (22 km), b's its odometer (12 miles).
    VEntryBiking kmTotals;
    // Each += converts the ride to km before adding: the distance total takes a's 22 km and b's 10
    // miles as 16.09 km, and the odometer total takes 21 km and 12 x 1.609344 km.
    kmTotals += rides.a;
    EXPECT_EQ(kmTotals.GetAverageDistance(), 0);   // one ride has no average yet
    kmTotals += rides.b;
    EXPECT_EQ(kmTotals.GetCount(), 2);
    // Exercise times add as seconds: 3000 + 1200.
    EXPECT_EQ(kmTotals.GetExerciseTime(), 4200);
    EXPECT_TRUE(kmTotals.TestFlag(VEntry::FlagMetricDistance));
    EXPECT_NEAR(kmTotals.GetDistance(TRUE), 22 + 10 * mile, 1e-3);
    EXPECT_NEAR(kmTotals.GetOdoTotal(TRUE), 21 + 12 * mile, 1e-3);
    EXPECT_NEAR(kmTotals.GetUsedDistance(TRUE), 22 + 12 * mile, 1e-3);
    EXPECT_NEAR(kmTotals.GetAverageDistance(), (22 + 10 * mile) / 2, 1e-3);
    EXPECT_NEAR(kmTotals.GetAverageOdoDistance(), (21 + 12 * mile) / 2, 1e-3);
    // The totals hold corrected values, so their own factors stay at 1.
    EXPECT_EQ(kmTotals.GetCorrectionFactor(VEntryBiking::correctDistance), 1.0f);
    EXPECT_EQ(kmTotals.GetCorrectionFactor(VEntryBiking::correctOdometer), 1.0f);

    // The first ride gives a blank record its units.
    VEntryBiking mileTotals;
    // b comes first, so the record takes miles and a's 22 km are added as 22 x 0.6213712 miles.
    mileTotals += rides.b;
    mileTotals += rides.a;
    EXPECT_FALSE(mileTotals.TestFlag(VEntry::FlagMetricDistance));
    EXPECT_NEAR(mileTotals.GetRawDistance(), 10 + 22 * 0.6213712, 1e-3);
    EXPECT_NEAR(mileTotals.GetOdoTotal(FALSE), 12 + 21 * 0.6213712, 1e-3);
    // Either order gives the same odometer total once both are read in km.
    EXPECT_NEAR(mileTotals.GetOdoTotal(TRUE), kmTotals.GetOdoTotal(TRUE), 1e-3);

    // Clearing starts a new total.
    kmTotals.Clear();
    EXPECT_TRUE(kmTotals.IsBlank());
    // After Clear, only a's values count: 22 and 21 km.
    kmTotals += rides.a;
    EXPECT_NEAR(kmTotals.GetDistance(TRUE), 22, 1e-4);
    EXPECT_NEAR(kmTotals.GetOdoTotal(TRUE), 21, 1e-4);
}

TEST_F(BikingEntryTest, CopiesDefaultsAndClearing)
{
    TwoRides rides;
    VEntryBiking& source = rides.b;
    source.SetBikeID(3);
    source.SetTrainingTypeId(5);
    source.SetTireId(7, TRUE);
    source.SetTireId(8, FALSE);
    source.SetMaxSpeed(40);

    VEntryBiking untouched;
    // Copying a blank default carries its blank flag and zero ids over.
    untouched.CopyValues(VEntryBiking());
    EXPECT_TRUE(untouched.IsBlank());
    EXPECT_EQ(untouched.GetBikeID(), 0);

    // A copy stands for a total of its one ride.
    VEntryBiking copy;
    copy.CopyValues(source);
    EXPECT_EQ(copy.GetBikeID(), 3);
    EXPECT_EQ(copy.GetTireId(FALSE), 8);
    EXPECT_EQ(copy.GetOdo(TRUE), 510);
    // The stored 40 reads as 40 x 1.2 = 48 with b's odometer factor.
    EXPECT_FLOAT_EQ(copy.GetMaxSpeed(FALSE), 48);
    EXPECT_FLOAT_EQ(copy.GetOdoTotal(FALSE), 12);
    EXPECT_FLOAT_EQ(copy.GetUsedDistance(FALSE), 12);

    VEntryBiking fresh;
    // CopyDefaults takes the settings a new ride starts with (training type, front tire, odometer
    // factor and units) but not the trip or readings, and leaves the entry non-blank.
    fresh.CopyDefaults(source);
    EXPECT_FALSE(fresh.IsBlank());
    EXPECT_EQ(fresh.GetObjectId(ObjectTypeTraining), 5);
    EXPECT_EQ(fresh.GetTireId(TRUE), 7);
    EXPECT_EQ(fresh.GetCorrectionFactor(VEntryBiking::correctOdometer), 1.2f);
    EXPECT_FALSE(fresh.TestFlag(VEntry::FlagMetricDistance));
    EXPECT_EQ(fresh.GetRawDistance(), 0);
    EXPECT_EQ(fresh.GetOdo(TRUE), 0);

    // Clearing keeps the readings, the maximum speed and the cadences.
    copy.Clear();
    // Clear leaves the entry blank, and the getters below would then report 0 whatever was kept.
    copy.SetBlank(FALSE);
    EXPECT_EQ(copy.GetRawDistance(), 0);
    EXPECT_EQ(copy.GetUsedDistance(TRUE), 0);
    EXPECT_EQ(copy.GetOdoTotal(TRUE), 0);
    EXPECT_EQ(copy.GetCorrectionFactor(VEntryBiking::correctOdometer), 1.0f);
    EXPECT_TRUE(copy.TestFlag(VEntry::FlagMetricDistance));
    EXPECT_EQ(copy.GetOdo(TRUE), 510);
    // GetRawMaxSpeed shows the kept 40 without the 1.2 that made it 48, now that the factor is
    // back at 1.
    EXPECT_EQ(copy.GetRawMaxSpeed(), 40);
    EXPECT_EQ(copy.GetAverageCadence(), 90);
}

TEST_F(BikingEntryTest, ObjectIdsByKind)
{
    VEntryBiking ride;
    // Kinds from ObjectTypeBike through ObjectTypeSki get kind + 10, so the getters show the order
    // of the biking kinds: bike 10, trail 11, training 12, rating 13, weather 14, road condition
    // 15.
    for (int kind = ObjectTypeBike; kind <= ObjectTypeSki; ++kind)
        ride.SetObjectId(kind, (WORD)(kind + 10));
    EXPECT_EQ(ride.GetBikeID(), 10);
    EXPECT_EQ(ride.GetTrailId(), 11);
    EXPECT_EQ(ride.GetTrainingTypeId(), 12);
    EXPECT_EQ(ride.GetRatingId(), 13);
    EXPECT_EQ(ride.GetWeatherId(), 14);
    EXPECT_EQ(ride.GetRoadConditionId(), 15);
    // ObjectTypeShoe and -1 read 0 even after the loop.
    EXPECT_EQ(ride.GetObjectId(ObjectTypeShoe), 0);
    EXPECT_EQ(ride.GetObjectId(-1), 0);
}

// A ride with a value in every biking field.
void FillRide(VEntryBiking& ride)
{
    ride.SetBlank(FALSE);
    ride.SetFlag(VEntry::FlagNoHrmData, TRUE);
    // Ids are kind + 1, so bike 1 through road condition 6, which the storage and XML tests
    // expect.
    for (int kind = ObjectTypeBike; kind <= ObjectTypeRoadCondition; ++kind)
        ride.SetObjectId(kind, (WORD)(kind + 1));
    ride.SetDistance(42);
    ride.SetCorrectionFactor(1.05f, VEntryBiking::correctDistance);
    ride.SetCorrectionFactor(0.98f, VEntryBiking::correctOdometer);
    ride.SetOdo(FALSE, 1000);
    ride.SetOdo(TRUE, 1045);
    ride.SetMaxSpeed(61.5f);
    ride.SetTireId(21, TRUE);
    ride.SetTireId(22, FALSE);
    ride.SetAverageCadence(88);
    ride.SetMaxCadence(131);
}

TEST_F(BikingEntryTest, StoredFieldsFollowTheEntryPart)
{
    VEntryBiking ride;
    FillRide(ride);
    const std::vector<BYTE> bytes = StoreBytes(ride);
    ByteWriter tail;
    for (WORD id : {1, 3, 2, 4, 5, 6})   // the training type before the trail
        tail.Put(id);
    // The floats follow the ids: trip, distance factor, odometer factor, before and after readings
    // and maximum speed; then four WORDs for the front and back tires and the two cadences.
    tail.Put(42.0f).Put(1.05f).Put(0.98f).Put(1000.0f).Put(1045.0f).Put(61.5f);
    tail.Put<WORD>(21).Put<WORD>(22).Put<WORD>(88).Put<WORD>(131);
    const std::vector<BYTE>& expected = tail.Bytes();
    ASSERT_GT(bytes.size(), expected.size());
    // Only the end of the stored bytes is compared, as the biking fields are written last, after
    // the common entry part.
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - (std::ptrdiff_t)expected.size(), bytes.end()), expected);

    // Each older revision removes from the bytes what it lacks. Below 140 that is the WORD just
    // before the biking fields; below 112 it is also the final WORD, the maximum cadence, which
    // then loads as 0. Revision 111 drops both.
    for (WORD revision : {155, 112, 111}) {
        SCOPED_TRACE(revision);
        std::vector<BYTE> stored = bytes;
        // Before revision 140 the entry part ends without the count of its user values.
        auto tail = stored.end() - (std::ptrdiff_t)expected.size();
        if (revision < 140)
            stored.erase(tail - (std::ptrdiff_t)sizeof(WORD), tail);
        if (revision < 112)
            stored.resize(stored.size() - sizeof(WORD));
        VEntryBiking loaded;
        LoadBytes(loaded, stored, revision);
        EXPECT_EQ(loaded.GetMaxCadence(), revision < 112 ? 0 : 131);
        EXPECT_EQ(loaded.GetTrainingTypeId(), 3);
        EXPECT_EQ(loaded.GetTrailId(), 2);
        EXPECT_EQ(loaded.GetCorrectionFactor(VEntryBiking::correctOdometer), 0.98f);
        EXPECT_EQ(loaded.GetRawMaxSpeed(), 61.5f);
        // The used distance is derived again: trip 44.1, odometer 44.1 (45 x 0.98).
        EXPECT_NEAR(loaded.GetUsedDistance(TRUE), 44.1, 1e-4);
        EXPECT_EQ(loaded.GetCount(), 1);
    }
}

TEST_F(BikingEntryTest, XmlWritesIdsDistanceReadingsCadencesAndTires)
{
    VEntryBiking ride;
    FillRide(ride);
    // The XML order differs from the stored one, trail before training, and leaves out the
    // correction factors and maximum speed that FillRide sets; trip and readings use six decimals.
    EXPECT_EQ(BikingXml(ride), R"(  <bike>1</bike>
  <trail>2</trail>
  <training>3</training>
  <rating>4</rating>
  <weather>5</weather>
  <road-condition>6</road-condition>
  <distance>42.000000</distance>
  <odo-before>1000.000000</odo-before>
  <odo-after>1045.000000</odo-after>
  <average-cadence>88</average-cadence>
  <max-cadence>131</max-cadence>
  <front-tire>21</front-tire>
  <back-tire>22</back-tire>
</bike-entry>
)");
}

// The biking fields of a 3.x ride: ids, distance, altitude, factors, readings, maximum speed,
// tires, the three unit bytes and the cadence.
ByteWriter Ride3x(float altitude)
{
    ByteWriter bytes;
    // The common 3.x part, with start time 0 and no checkpoints or result, comes before the biking
    // fields.
    Entry3x common;
    common.startTime = 0;
    Put3xEntry(bytes, common);
    Put3xNoCheckpointsNoResult(bytes);
    for (WORD id : {1, 2, 3, 4, 5, 6})
        bytes.Put(id);
    // The odometer factor 1.02 makes the used distance 42 x 1.02 = 42.84, above the trip of 42 at
    // factor 1.0.
    bytes.Put(42.0f).Put(altitude).Put(1.0f).Put(1.02f).Put(100.0f).Put(142.0f).Put(55.0f);
    bytes.Put<WORD>(7).Put<WORD>(8);
    // Reads3xRides expects these three bytes to give miles for distance and speed and metric
    // altitude.
    bytes.Put<BYTE>(0).Put<BYTE>(0).Put<BYTE>(1);
    return bytes.Put<WORD>(85);
}

TEST_F(BikingEntryTest, Reads3xRides)
{
    // An altitude under 0.1, as 0.05, sets FlagNoAltitude, while 300 leaves it clear; the raw
    // altitude is kept in both.
    for (float altitude : {0.05f, 300.0f}) {
        SCOPED_TRACE(altitude);
        CMemFile file(Ride3x(altitude).Bytes());
        VEntryBiking ride;
        ride.ImportEntry3x(file);
        // Reaching the end of the buffer shows ImportEntry3x consumes the whole record, the
        // cadence WORD included.
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        EXPECT_EQ(ride.TestFlag(VEntry::FlagNoAltitude), altitude < 0.1f);
        EXPECT_EQ(ride.GetRawAltitude(), altitude);
        EXPECT_EQ(ride.GetBikeID(), 1);
        // Like the stored layout, the 3.x ids give the training type before the trail.
        EXPECT_EQ(ride.GetTrainingTypeId(), 2);
        EXPECT_EQ(ride.GetTrailId(), 3);
        EXPECT_EQ(ride.GetRoadConditionId(), 6);
        EXPECT_FALSE(ride.TestFlag(VEntry::FlagMetricDistance));
        EXPECT_FALSE(ride.TestFlag(VEntry::FlagMetricSpeed));
        EXPECT_TRUE(ride.TestFlag(VEntry::FlagMetricAltitude));
        EXPECT_EQ(ride.GetTireId(FALSE), 8);
        EXPECT_EQ(ride.GetAverageCadence(), 85);
        // The 3.x record has a single cadence, so the maximum cadence stays 0.
        EXPECT_EQ(ride.GetMaxCadence(), 0);
        EXPECT_NEAR(ride.GetUsedDistance(FALSE), 42.84, 1e-4);
    }
}

} // namespace
