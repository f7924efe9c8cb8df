/*
 * Exercises VEntry and its running, skiing and swimming subclasses through their setters and
 * getters, with byte round trips where a loaded entry is needed. The tests pin down the flag word
 * each constructor leaves and which flag bit each unit kind owns. They also check how converting
 * getters depend on the unit bits and the blank state, and how totals are built with AddValues and
 * Subtract. Further tests cover what CopyValues, CopyDefaults and Clear carry or reset, checkpoint
 * mirroring on reversed trails, sport names, date comparison, the object kinds each sport stores,
 * and distance and speed conversions.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "entry_test_support.h"
#include "equipment/VTrail.h"

namespace {

using namespace entry_test;

class EntryTest : public CoreTest {};

constexpr DWORD kUnitBits = 0xFC;   // bits 2 to 7
// Bits set by the default constructor and by the three sport constructors, but not by VEntry(int),
// as the first test shows.
constexpr DWORD kNotGivenBits = (1u << 12) | (1u << 13) | (1u << 15) | (1u << 17);

// Builds a heap checkpoint whose distance counts as miles when km is FALSE; whoever holds it must
// delete it.
VTrailCheckPoint* CheckPoint(const char* name, float distance, BOOL km = TRUE)
{
    auto* checkpoint = new VTrailCheckPoint;
    checkpoint->SetName(name);
    checkpoint->SetDistance(distance);
    checkpoint->SetMetric(km, VTrailCheckPoint::whichDistance);
    return checkpoint;
}

// Reads the raw, unconverted distances of an entry's checkpoints in list order.
std::vector<float> CheckPointDistances(const VEntry& entry)
{
    std::vector<float> distances;
    for (POSITION pos = entry.GetCheckPoints().GetHeadPosition(); pos;)
        distances.push_back(VTrail::CheckPointAt(entry.GetCheckPoints().GetNext(pos))->GetRawDistance());
    return distances;
}

// A heart-rate zone with the given upper and lower limits and its time within the zone.
VHrmData* Zone(WORD upper, WORD lower, float in)
{
    auto* zone = new VHrmData;
    zone->SetLimits(upper, lower);
    zone->SetTimeIn(in);
    return zone;
}

// A running entry as loading leaves it: not blank, standing for one entry.
std::unique_ptr<VEntryRunning> Loaded(VEntryRunning& entry)
{
    auto loaded = std::make_unique<VEntryRunning>();
    LoadBytes(*loaded, StoreBytes(entry));
    return loaded;
}

TEST_F(EntryTest, ConstructorsSetTheDocumentedFlags)
{
    VEntry plain;
    EXPECT_EQ(plain.GetFlags(), kUnitBits | kNotGivenBits);
    EXPECT_TRUE(plain.IsBlank());
    EXPECT_EQ(plain.GetCount(), 0);
    // Zones read from files without zone validity carry none.
    EXPECT_EQ(plain.GetZones().GetDefaultFlag(), 0);

    // A sport given to the constructor leaves only the unit bits set, with none of kNotGivenBits.
    VEntry ofSport(7);
    EXPECT_EQ(ofSport.GetSportType(), 7);
    EXPECT_EQ(ofSport.GetFlags(), kUnitBits);

    VEntryRunning running;
    VEntrySkiing skiing;
    VEntrySwimming swimming;
    for (auto [entry, sport] : {std::pair<VEntry*, int>{&running, 2}, {&skiing, 3}, {&swimming, 4}}) {
        EXPECT_EQ(entry->GetSportType(), sport);
        EXPECT_EQ(entry->GetFlags(), kUnitBits | kNotGivenBits) << sport;
    }
}

TEST_F(EntryTest, UnitKindsMapToTheirFlagBits)
{
    const std::pair<int, int> kinds[] = {{VSetup::UnitDistance, 4}, {VSetup::UnitHeight, 6},
                                         {VSetup::UnitSpeed, 5},    {VSetup::UnitTemperature, 3},
                                         {VSetup::UnitWeight, 7},   {VSetup::UnitCalories, 2}};
    for (auto [kind, bit] : kinds) {
        VEntry entry;
        entry.SetMetric(kind, FALSE);
        EXPECT_FALSE(entry.IsMetric(kind)) << kind;
        // Each kind clears just its own bit; calories own bit 2, for example, so the unit bits
        // become 0xFC & ~0x04 = 0xF8.
        EXPECT_EQ(entry.GetFlags(), (kUnitBits & ~(1u << bit)) | kNotGivenBits) << kind;
    }
    // The width has no bit: it reads as metric and setting it changes nothing.
    VEntry entry;
    entry.SetMetric(VSetup::UnitWidth, FALSE);
    EXPECT_TRUE(entry.IsMetric(VSetup::UnitWidth));
    EXPECT_EQ(entry.GetFlags(), kUnitBits | kNotGivenBits);
}

TEST_F(EntryTest, ConvertingGettersFollowTheUnitsAndTheBlankState)
{
    VEntryRunning entry;
    entry.SetCalories(500);
    entry.SetAltitude(100);
    entry.SetMaxTemperature(999);
    entry.SetMinTemperature(10);

    // Blank: no calories and no altitude, but the temperatures, each on its own merits.
    EXPECT_EQ(entry.GetCalories(TRUE), 0);
    EXPECT_EQ(entry.GetAltitude(TRUE), 0);
    EXPECT_EQ(entry.GetMaxTemperature(FALSE), 999);
    // 10 deg C read in Fahrenheit is 10 * 9 / 5 + 32 = 50, while the maximum of 999 comes back as
    // stored.
    EXPECT_FLOAT_EQ(entry.GetMinTemperature(FALSE), 50);

    entry.SetBlank(FALSE);
    entry.SetMetric(VSetup::UnitCalories, FALSE);
    EXPECT_EQ(entry.GetCalories(FALSE), 500);
    // Calories set while the unit is not metric are kilocalories, and the metric reading gives
    // joules: 500 * 4184.
    EXPECT_FLOAT_EQ(entry.GetCalories(TRUE), 500 * 4184.0f);
    EXPECT_EQ(entry.GetAltitude(TRUE), 100);
    // 100 m read in feet is 100 / 0.3048 = 328.084.
    EXPECT_FLOAT_EQ(entry.GetAltitude(FALSE), 328.084f);
    entry.SetMetric(VSetup::UnitHeight, FALSE);
    // Now the stored 100 counts as feet, so the metric reading is 30.48 m.
    EXPECT_FLOAT_EQ(entry.GetAltitude(TRUE), 30.48f);

    entry.SetMetric(VSetup::UnitTemperature, FALSE);
    entry.SetMaxTemperature(1000);
    entry.SetMinTemperature(50);
    // In Fahrenheit mode, 50 deg F reads as 10 deg C, while 1000 again comes back unchanged.
    EXPECT_EQ(entry.GetMaxTemperature(TRUE), 1000);
    EXPECT_FLOAT_EQ(entry.GetMinTemperature(TRUE), 10);
}

TEST_F(EntryTest, RecoveryRateIsASigned16BitValue)
{
    VEntry entry;
    // Stored values up to 32000 read as they are; larger ones read as the value minus 65536, so
    // 32001 gives -33535 and 65535 gives -1.
    for (auto [stored, rate] : {std::pair{0, 0}, {32000, 32000}, {32001, -33535}, {65535, -1}}) {
        entry.SetRecoveryRate((WORD)stored);
        EXPECT_EQ(entry.GetRecoveryRate(), rate) << stored;
    }
}

TEST_F(EntryTest, WeightedHeartRateIsTheZoneTimeAverageOfTotals)
{
    VEntryRunning easy, hard;
    easy.SetHrmAverageRate(120);
    easy.GetZones().AddZone(Zone(160, 140, 100));
    hard.SetHrmAverageRate(150);
    hard.GetZones().AddZone(Zone(160, 140, 300));
    // Loaded copies count as one entry each, and a single entry reports no weighted rate of its
    // own.
    auto first = Loaded(easy);
    auto second = Loaded(hard);
    EXPECT_EQ(first->GetCount(), 1);
    EXPECT_EQ(first->GetWeightedHeartRate(), 0);

    VEntryRunning totals;
    totals.AddValues(*first);
    EXPECT_EQ(totals.GetWeightedHeartRate(), 0);
    // Zones with equal limits merge into one. The weighted rate averages the entries' average
    // rates by their zone time: (120 * 100 + 150 * 300) / 400 = 57000 / 400, which gives 142 after
    // integer division.
    totals.AddValues(*second);
    EXPECT_EQ(totals.GetCount(), 2);
    EXPECT_EQ(totals.GetZones().GetSize(), 1);
    EXPECT_EQ(totals.GetWeightedHeartRate(), (120 * 100 + 150 * 300) / 400);

    VEntryRunning noZones;
    auto plain = Loaded(noZones);
    VEntryRunning zoneless;
    // Without zones there is no time to weight by, so the total reports 0 even with two entries
    // counted.
    zoneless.AddValues(*plain);
    zoneless.AddValues(*plain);
    EXPECT_EQ(zoneless.GetCount(), 2);
    EXPECT_EQ(zoneless.GetWeightedHeartRate(), 0);
}

TEST_F(EntryTest, TotalsTakeTheUnitsOfTheFirstEntryAdded)
{
    std::unique_ptr<VEntryRunning> kcal(MakeEntry<VEntryRunning>(3, 5, 3600));
    kcal->SetMetric(VSetup::UnitCalories, FALSE);
    kcal->SetCalories(500);
    kcal->SetAltitude(100);
    kcal->SetExerciseTime(1800);
    kcal->SetFlag(VEntry::FlagHrmRecording, TRUE);
    std::unique_ptr<VEntryRunning> joule(MakeEntry<VEntryRunning>(9, 5));
    joule->SetCalories(100 * 4184.0f);
    joule->SetMetric(VSetup::UnitHeight, FALSE);
    joule->SetAltitude(328.084f);
    joule->SetExerciseTime(1200);

    VEntryRunning totals;
    VEntryRunning blank;
    // Adding a blank entry changes nothing and leaves the total blank.
    totals.AddValues(blank);
    EXPECT_TRUE(totals.IsBlank());

    // The first entry with values gives the total its start and its units, kilocalories here, but
    // not its recording flag.
    totals.AddValues(*kcal);
    EXPECT_FALSE(totals.IsBlank());
    EXPECT_EQ(totals.GetDateTime(), kcal->GetDateTime());
    EXPECT_FALSE(totals.IsMetric(VSetup::UnitCalories));
    // A total has no recording.
    EXPECT_FALSE(totals.TestFlag(VEntry::FlagHrmRecording));

    // The second entry's 100 * 4184 J is 100 kcal and its 328.084 ft are 100 m. The raw sums in
    // the total's units are therefore 600 kcal and 200 m, and the start stays that of the first
    // entry.
    totals.AddValues(*joule);
    EXPECT_FLOAT_EQ(totals.GetRawCalories(), 600);
    EXPECT_FLOAT_EQ(totals.GetRawAltitude(), 200);
    EXPECT_EQ(totals.GetExerciseTime(), 3000);
    EXPECT_EQ(totals.GetDateTime(), kcal->GetDateTime());

    // Subtract takes back exactly what AddValues added.
    totals.Subtract(*joule);
    EXPECT_FLOAT_EQ(totals.GetRawCalories(), 500);
    EXPECT_FLOAT_EQ(totals.GetRawAltitude(), 100);
    EXPECT_EQ(totals.GetExerciseTime(), 1800);

    // Subtracting from a blank record takes the other's start, not its units.
    VEntryRunning difference;
    difference.Subtract(*kcal);
    EXPECT_EQ(difference.GetDateTime(), kcal->GetDateTime());
    EXPECT_TRUE(difference.IsMetric(VSetup::UnitCalories));
    // The other entry's 500 kcal become -500 * 4184 J in the blank record's metric units.
    EXPECT_FLOAT_EQ(difference.GetRawCalories(), -500 * 4184.0f);
    EXPECT_FALSE(difference.IsBlank());
}

TEST_F(EntryTest, CopyValuesCopiesEverythingButIdentity)
{
    VEntryRunning source;
    VEntryRunning blankSource;
    VEntryRunning target;
    target.SetDateTime(VDateTime(1, 1, 2018));
    // A blank source copies nothing, so the target keeps its date and stays blank.
    target.CopyValues(blankSource);
    EXPECT_EQ(target.GetDateTime(), VDateTime(1, 1, 2018));
    EXPECT_TRUE(target.IsBlank());

    source.SetBlank(FALSE);
    source.SetID(12);
    source.SetSelected(0);
    source.SetDateTime(VDateTime(5, 6, 2018, 600));
    source.SetDescription("Long run");
    source.SetFlag(VEntry::FlagNoCalories, FALSE);
    source.SetCalories(700);
    source.SetSleepTime(25000);
    source.SetExerciseTime(3600);
    source.SetMaxTemperature(21);
    source.SetMonitorId(3);
    source.SetHrmAverageRate(140);
    source.SetHrmMax(181);
    source.GetZones().AddZone(Zone(160, 140, 50));
    source.GetCheckPoints().AddTail(CheckPoint("Bridge", 4));
    VUserValRef value;
    value.SetId(2);
    source.GetUserValues().Add(value);
    auto* attachment = new VObjectAttachment;
    attachment->SetFileName("map.png");
    attachment->IncrementOpenCount();
    source.GetAttachments().AddTail(attachment);
    source.SetResult(new VEntryResult);
    source.GetResult()->SetPosition(4);
    source.SetShoeId(8);
    source.SetTrailId(5);
    source.SetDistance(12);

    target.SetID(30);
    target.CopyValues(source);
    // The ID and selection stay the target's own. Zones come across as new objects, the attachment
    // keeps its file name but starts with an open count of 0, and the race result is carried over.
    EXPECT_EQ(target.GetID(), 30);
    EXPECT_TRUE(target.IsSelected());
    EXPECT_EQ(target.GetSportType(), VEntry::SportRunning);
    EXPECT_EQ(target.GetDateTime(), source.GetDateTime());
    EXPECT_EQ(target.GetFlags(), source.GetFlags());
    EXPECT_EQ(target.GetDescription(), CString("Long run"));
    EXPECT_EQ(target.GetRawCalories(), 700);
    EXPECT_EQ(target.GetSleepTime(), 25000);
    EXPECT_EQ(target.GetMaxTemperature(TRUE), 21);
    EXPECT_EQ(target.GetMonitorId(), 3);
    EXPECT_EQ(target.GetHrmMax(), 181);
    ASSERT_EQ(target.GetZones().GetSize(), 1);
    EXPECT_NE(target.GetZones().GetAt(0), source.GetZones().GetAt(0));
    EXPECT_EQ(CheckPointDistances(target), std::vector<float>{4});
    EXPECT_EQ(target.GetUserValues().GetSize(), 1);
    ASSERT_EQ(target.GetAttachments().GetCount(), 1);
    EXPECT_EQ(target.GetAttachments().GetHead()->GetFileName(), CString("map.png"));
    EXPECT_EQ(target.GetAttachments().GetHead()->GetOpenCount(), 0);
    ASSERT_TRUE(target.HasRaceResult());
    EXPECT_EQ(target.GetResult()->GetPosition(), 4);
    EXPECT_EQ(target.GetShoeId(), 8);
    EXPECT_EQ(target.GetTrailId(), 5);
    EXPECT_EQ(target.GetRawDistance(), 12);
    EXPECT_FALSE(target.IsBlank());
}

TEST_F(EntryTest, CopyDefaultsTakesUnitsMonitorAndObjects)
{
    VEntryRunning source;
    source.SetMetric(VSetup::UnitDistance, FALSE);
    source.SetFlag(VEntry::FlagDroppedOut, TRUE);
    source.SetMonitorId(6);
    source.SetShoeId(2);
    source.SetWeatherId(9);
    source.SetDistance(10);
    source.SetExerciseTime(100);

    VEntryRunning target;
    // CopyDefaults takes the unit bits, the monitor and the object ids. It takes neither other
    // flags such as dropped-out nor the distance or time, and it leaves the target not blank.
    target.CopyDefaults(source);
    EXPECT_FALSE(target.IsMetric(VSetup::UnitDistance));
    EXPECT_FALSE(target.TestFlag(VEntry::FlagDroppedOut));
    EXPECT_EQ(target.GetMonitorId(), 6);
    EXPECT_EQ(target.GetShoeId(), 2);
    EXPECT_EQ(target.GetWeatherId(), 9);
    EXPECT_EQ(target.GetRawDistance(), 0);
    EXPECT_EQ(target.GetExerciseTime(), 0);
    EXPECT_FALSE(target.IsBlank());
}

TEST_F(EntryTest, ClearResetsOnlyTheSummableValues)
{
    VEntrySkiing entry;
    entry.SetBlank(FALSE);
    entry.SetMetric(VSetup::UnitDistance, FALSE);
    entry.SetMetric(VSetup::UnitCalories, FALSE);
    entry.SetFlag(VEntry::FlagReverseTrail, TRUE);
    entry.SetDescription("Kept");
    entry.SetSleepTime(20000);
    entry.SetMaxTemperature(-5);
    entry.SetHrmMax(170);
    entry.SetCalories(400);
    entry.SetExerciseTime(3600);
    entry.SetDistance(30);
    entry.SetSkiId(4);
    entry.GetZones().AddZone(Zone(150, 130, 10));
    entry.GetCheckPoints().AddTail(CheckPoint("Hut", 10));

    // Clear zeroes the summed values (calories, time, distance, ski id and zones), makes the entry
    // blank and sets the units back to metric. The reverse-trail flag, description, sleep time,
    // temperature, maximum rate and checkpoints stay.
    entry.Clear();
    EXPECT_TRUE(entry.IsBlank());
    EXPECT_TRUE(entry.IsMetric(VSetup::UnitDistance));
    EXPECT_TRUE(entry.IsMetric(VSetup::UnitCalories));
    EXPECT_TRUE(entry.TestFlag(VEntry::FlagReverseTrail));
    EXPECT_EQ(entry.GetDescription(), CString("Kept"));
    EXPECT_EQ(entry.GetSleepTime(), 20000);
    EXPECT_EQ(entry.GetMaxTemperature(TRUE), -5);
    EXPECT_EQ(entry.GetHrmMax(), 170);
    EXPECT_EQ(entry.GetRawCalories(), 0);
    EXPECT_EQ(entry.GetExerciseTime(), 0);
    EXPECT_EQ(entry.GetRawDistance(), 0);
    EXPECT_EQ(entry.GetSkiId(), 0);
    EXPECT_EQ(entry.GetZones().GetSize(), 0);
    EXPECT_TRUE(entry.HasCheckPoints());
}

TEST_F(EntryTest, SetCheckpointsMirrorsAReverseTrail)
{
    CObList trail;
    for (auto [name, distance] : {std::pair{"A", 2.0f}, {"B", 5.0f}, {"End", 12.0f}})
        trail.AddTail(CheckPoint(name, distance));
    trail.AddTail(CheckPoint("Miles", 5, FALSE));

    VEntryRunning forward;
    forward.GetCheckPoints().AddTail(CheckPoint("Old", 1));
    // Going forward, the old checkpoint is replaced and the trail's raw distances come across in
    // order, the mile checkpoint as 5.
    forward.SetCheckpoints(trail, 12);
    EXPECT_EQ(CheckPointDistances(forward), (std::vector<float>{2, 5, 12, 5}));

    VEntryRunning reverse;
    reverse.SetFlag(VEntry::FlagReverseTrail, TRUE);
    // In reverse the order flips and distances are mirrored against the length 12: A at 2 becomes
    // 10 and B at 5 becomes 7, while End keeps 12.
    reverse.SetCheckpoints(trail, 12);
    // 5 miles are 8.04672 km; the mirrored 3.95328 km go back into miles.
    const std::vector<float> distances = CheckPointDistances(reverse);
    ASSERT_EQ(distances.size(), 4u);
    EXPECT_FLOAT_EQ(distances[0], (float)(3.95328 * 0.6213712));
    EXPECT_EQ(distances[1], 12);
    EXPECT_EQ(distances[2], 7);
    EXPECT_EQ(distances[3], 10);

    // The trail list holds its own checkpoints, so the test deletes them here.
    while (!trail.IsEmpty())
        delete trail.RemoveHead();
}

TEST_F(EntryTest, GetSportNameUsesTheSportTable)
{
    // Sport 14 is a user sport named "User 9", and sport 0 has an empty name.
    for (auto [sport, name] : {std::pair{1, "Bicycling"}, {5, "Weightlifting"}, {14, "User 9"}, {0, ""}}) {
        VEntry entry(sport);
        EXPECT_EQ(entry.GetSportName(), CString(name)) << sport;
    }
}

TEST_F(EntryTest, EntriesCompareByTheirStart)
{
    std::unique_ptr<VEntryRunning> early(MakeEntry<VEntryRunning>(3, 5, 3600));
    std::unique_ptr<VEntryRunning> late(MakeEntry<VEntryRunning>(3, 5, 7200));
    // CompareDate returns 0 for the same start, 1 when the given time is later and -1 when it is
    // earlier.
    EXPECT_EQ(early->CompareDate(VDateTime(3, 5, 2018, 3600)), 0);
    EXPECT_EQ(early->CompareDate(VDateTime(3, 5, 2018, 3601)), 1);
    EXPECT_EQ(early->CompareDate(VDateTime(2, 5, 2018, 9000)), -1);
    EXPECT_TRUE(*late > *early);
    EXPECT_FALSE(*early > *late);
    EXPECT_FALSE(*early == *late);
    // Equality goes only by the start: once the late entry takes the early one's start, the two
    // compare equal.
    late->SetDateTime(early->GetDateTime());
    EXPECT_TRUE(*early == *late);
}

// ---- running, skiing and swimming

TEST_F(EntryTest, EachSportNamesItsOwnObjectKinds)
{
    VEntryRunning running;
    VEntrySkiing skiing;
    VEntrySwimming swimming;
    struct Case {
        VEntry* entry;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {&running, {ObjectTypeTrail, ObjectTypeTraining, ObjectTypeRating, ObjectTypeWeather, ObjectTypeRoadCondition,
                    ObjectTypeShoe}},
        {&skiing, {ObjectTypeTrail, ObjectTypeTraining, ObjectTypeRating, ObjectTypeWeather, ObjectTypeRoadCondition,
                   ObjectTypeSki}},
        {&swimming, {ObjectTypeTraining, ObjectTypeRating}},
    };
    for (const Case& c : cases) {
        // Every kind from -1 to one past ObjectTypeLastUser gets kind + 20, so out-of-range kinds
        // are tried too. Only the sport's listed kinds keep the value; all others read 0.
        for (int kind = -1; kind <= ObjectTypeLastUser + 1; ++kind)
            c.entry->SetObjectId(kind, (WORD)(kind + 20));
        for (int kind = -1; kind <= ObjectTypeLastUser + 1; ++kind) {
            bool has = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(c.entry->GetObjectId(kind), has ? kind + 20 : 0) << c.entry->GetSportType() << " kind " << kind;
        }
    }
}

TEST_F(EntryTest, DistanceAndSpeedConvertAndFollowTheBlankState)
{
    VEntryRunning run;
    run.SetDistance(10);
    run.SetExerciseTime(3000);
    EXPECT_EQ(run.GetAverageSpeed(TRUE), 0);   // blank
    run.SetBlank(FALSE);
    // 10 km in 3000 s is 10 / (3000 / 3600) = 12 km/h, or about 7.456 mph.
    EXPECT_FLOAT_EQ(run.GetAverageSpeed(TRUE), 12);
    EXPECT_NEAR(run.GetAverageSpeed(FALSE), 7.456, 0.001);
    EXPECT_FLOAT_EQ(run.GetDistance(FALSE), 6.213712f);
    EXPECT_FLOAT_EQ(run.GetUsedDistance(TRUE), 10);
    // A running entry has no odometer distance.
    EXPECT_EQ(run.GetOdoDistance(TRUE), 0);
    run.SetExerciseTime(0);
    // With no exercise time the speed is 0, not a division by zero.
    EXPECT_EQ(run.GetAverageSpeed(TRUE), 0);

    VEntrySkiing ski;
    ski.SetMetric(VSetup::UnitDistance, FALSE);
    ski.SetDistance(20);
    // The 20 stored miles read as 0 while the entry is blank, then as 20 * 1.609344 = 32.18688 km.
    EXPECT_EQ(ski.GetDistance(TRUE), 0);
    EXPECT_EQ(ski.GetRawDistance(), 20);
    ski.SetBlank(FALSE);
    EXPECT_FLOAT_EQ(ski.GetDistance(TRUE), 32.18688f);

    // Setting the distance touches nothing else.
    VEntrySwimming swim;
    swim.SetBlank(FALSE);
    swim.SetTrainingTypeId(3);
    swim.SetExerciseTime(1800);
    const std::string before = model_test::XmlOf([&](VXmlWriter& writer) { swim.ExportXml(writer); });
    swim.SetDistance(1.5f);
    std::string after = model_test::XmlOf([&](VXmlWriter& writer) { swim.ExportXml(writer); });
    // The distance is the only change in the export, so putting its old text back gives the first
    // XML again.
    EXPECT_EQ(after.replace(after.find("1.500000"), 8, "0.000000"), before);
}

} // namespace
