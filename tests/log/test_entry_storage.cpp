/*
 * Checks that entries of each sport survive their binary stored form, XML export and import of 3.x
 * data. Fill builds an entry with every stored part. StoredAtRevision then derives the stored form
 * of an older file by cutting the fields that revision lacks out of the current form, using
 * Replaced and WithoutBytes. A loaded entry is compared with an expected one through XmlOfEntry,
 * and the fields the XML leaves out are checked one by one. The 3.x tests write raw streams with
 * the entry_test helpers and check that ImportEntry3x reads them to their end.
 */
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "entry_test_support.h"
#include "tests/core/values_test_support.h"
#include "equipment/VTrail.h"

namespace {

using namespace entry_test;
using model_test::BytesOf;
using model_test::WithoutBytes;
using model_test::XmlOf;

class EntryStorageTest : public CoreTest {};

using EntryFactory = std::function<VEntry*()>;

// Pairs a trace name with a factory, so each load case runs once for every sport and each run gets
// fresh entries.
struct SportClass {
    const char* name;
    EntryFactory make;
};

// The three sports the revision test walks through; each factory returns an owning raw pointer
// that the test wraps in unique_ptr.
const SportClass kSportClasses[] = {
    {"VEntryRunning", [] { return new VEntryRunning; }},
    {"VEntrySkiing", [] { return new VEntrySkiing; }},
    {"VEntrySwimming", [] { return new VEntrySwimming; }},
};

// Values that stand out in the stored bytes.
constexpr float kAltitude = 321.5f;
// The two zone limits are written next to each other, so StoredAtRevision can find the zone by
// searching for this pair.
constexpr WORD kZoneUpper = 0xAB;
constexpr WORD kZoneLower = 0x8E;
// The validity period whose two Julian days StoredAtRevision removes for revisions before 155.
const VDate kZoneFrom(1, 1, 2018);
const VDate kZoneTo(31, 12, 2018);

// An entry with every stored part: values in all optional groups, a zone with its validity
// period, a race result, a checkpoint, an attachment, a user value and the sport's objects.
void Fill(VEntry& entry, bool noAltitude, bool withUserValue)
{
    entry.SetID(7);
    entry.SetDateTime(VDateTime(5, 6, 2018, 36000));
    entry.SetBlank(FALSE);
    entry.SetDescription("Race & <fun>");
    entry.SetExerciseTime(3600);
    entry.SetTotalTime(3900);
    // Clearing these no-data bits makes start time, sleep time and calories part of the stored
    // form.
    for (int bit : {VEntry::FlagNoStartTime, VEntry::FlagNoSleepTime, VEntry::FlagNoCalories})
        entry.SetFlag(bit, FALSE);
    // Altitude is still set below even when the no-altitude bit is on, so a revision test can cut
    // kAltitude out of the bytes.
    entry.SetFlag(VEntry::FlagNoAltitude, noAltitude);
    entry.SetFlag(VEntry::FlagDroppedOut, TRUE);
    entry.SetAltitude(kAltitude);
    entry.SetCalories(650);
    entry.SetMaxTemperature(24);
    entry.SetMinTemperature(11);
    entry.SetSleepTime(27000);
    entry.SetHrmRecoveryTime(60);
    entry.SetRecoveryRate(30);
    entry.SetHrmAverageRate(150);
    entry.SetMonitorId(2);
    entry.SetHrmMax(182);
    entry.SetHrmEnd(120);

    // The zone has limits, times and a validity period, which is the part revisions before 155 do
    // not store.
    auto* zone = new VHrmData;
    zone->SetLimits(kZoneUpper, kZoneLower);
    zone->SetTimeOver(30);
    zone->SetTimeIn(3000);
    zone->SetTimeUnder(570);
    zone->SetValidFrom(kZoneFrom);
    zone->SetValidTo(kZoneTo);
    entry.GetZones().AddZone(zone);

    auto* result = new VEntryResult;
    result->SetStarters(120);
    result->SetFinishers(110);
    result->SetPosition(17);
    result->SetWinningTime(3400);
    entry.SetResult(result);

    auto* checkpoint = new VTrailCheckPoint;
    checkpoint->SetName("Bridge");
    checkpoint->SetDistance(4);
    checkpoint->SetTime(900);
    entry.GetCheckPoints().AddTail(checkpoint);

    auto* attachment = new VObjectAttachment;
    attachment->SetFileName("map.png");
    entry.GetAttachments().AddTail(attachment);

    // The expected entry for revisions below 140 is filled without the user value, because those
    // files carry none.
    if (withUserValue) {
        VUserTypedValue typed;
        typed.wType = VUserTypedValue::typeFloat;
        typed.SetFloat(2.5f);
        VUserValRef value;
        value.SetId(3);
        value.SetValue(typed);
        entry.GetUserValues().Add(value);
    }

    // Each object kind from trail to ski gets the id kind + 3, which is why the XML reads trail 4,
    // training 5 and so on up to shoe 9 and ski 10.
    for (int kind = ObjectTypeTrail; kind <= ObjectTypeSki; ++kind)
        entry.SetObjectId(kind, (WORD)(kind + 3));
    entry.SetDistance(10.5f);
}

std::string XmlOfEntry(const VEntry& entry)
{
    // Renders the entry through its own ExportXml, so two entries can be compared as a whole.
    return XmlOf([&](VXmlWriter& writer) { entry.ExportXml(writer); });
}

// The bytes with the first run equal to from replaced by to.
std::vector<BYTE> Replaced(std::vector<BYTE> bytes, const std::vector<BYTE>& from, const std::vector<BYTE>& to)
{
    // Only the first match is replaced; any later runs of the same bytes stay as they are.
    auto found = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    // A missing pattern fails the test but still returns the bytes, so the caller goes on and
    // reports its own mismatches.
    EXPECT_NE(found, bytes.end()) << "pattern not stored";
    if (found == bytes.end())
        return bytes;
    // erase returns the position where the run began, and the replacement is inserted there; a
    // 5-byte pattern replaced by 4 bytes shortens the result by one.
    auto at = bytes.erase(found, found + (std::ptrdiff_t)from.size());
    bytes.insert(at, to.begin(), to.end());
    return bytes;
}

// The stored form of a file of an older revision: the fields that revision lacks taken out.
std::vector<BYTE> StoredAtRevision(VEntry& entry, WORD revision)
{
    // Starts from the current form, so only the differences between revisions need handling here.
    std::vector<BYTE> bytes = StoreBytes(entry);
    // The checks are independent and cumulative: revision 100 with no altitude loses the zone
    // validity, user values, attachments and altitude.
    if (revision < 155) {
        // Zones without their validity flag and period.
        bytes = Replaced(bytes, ByteWriter().Put<BYTE>(1).Put(kZoneUpper).Put(kZoneLower).Bytes(),
                         ByteWriter().Put(kZoneUpper).Put(kZoneLower).Bytes());
        bytes = WithoutBytes(bytes, ByteWriter().Put(kZoneFrom.GetJulianDay()).Put(kZoneTo.GetJulianDay()).Bytes());
    }
    // The whole stored user-value list is cut out, so a loader at these revisions never sees it.
    if (revision < 140)
        bytes = WithoutBytes(bytes, StoreBytes(entry.GetUserValues()));
    if (revision <= 100)
        bytes = WithoutBytes(bytes, StoreBytes(entry.GetAttachments()));
    // Altitude is missing at these revisions only when the no-altitude bit is set; with the bit
    // clear the value was stored.
    if (revision <= 102 && entry.TestFlag(VEntry::FlagNoAltitude))
        bytes = WithoutBytes(bytes, BytesOf(kAltitude));
    return bytes;
}

TEST_F(EntryStorageTest, EntriesLoadEveryRevisionThreshold)
{
    // One load case: the revision the bytes are written at, the altitude bit, and what the loader
    // must produce at that revision.
    struct Case {
        WORD revision;
        bool noAltitude;
        // Whether the loaded raw altitude equals kAltitude; otherwise it must stay 0.
        bool altitudeRead;
        bool attachments;
        bool userValues;
        // The zone's expected validity flag, which is 1 only when the revision stores it.
        BYTE zoneValidity;
    };
    // The revisions lie on both sides of each threshold: 155/154 for zone validity, 140/139 for
    // user values, 103/102 for altitude and 101/100 for attachments. Revision 102 runs with the
    // altitude bit both on and off.
    const Case cases[] = {
        {155, true, true, true, true, 1},    {154, false, true, true, true, 0},
        {140, true, true, true, true, 0},    {139, true, true, true, false, 0},
        {103, true, true, true, false, 0},   {102, true, false, true, false, 0},
        {102, false, true, true, false, 0},  {101, false, true, true, false, 0},
        {100, true, false, false, false, 0}, {50, false, true, false, false, 0},
    };
    for (const SportClass& sport : kSportClasses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << sport.name << " revision " << c.revision << " no altitude "
                                            << c.noAltitude);
            std::unique_ptr<VEntry> original(sport.make());
            // The original always holds a user value, so the cut-down bytes test that the loader
            // skips what an older revision lacks.
            Fill(*original, c.noAltitude, true);
            std::unique_ptr<VEntry> expected(sport.make());
            Fill(*expected, c.noAltitude, c.userValues);

            std::unique_ptr<VEntry> loaded(sport.make());
            // The revision is passed to the load, so the loader knows which fields the bytes hold.
            LoadBytes(*loaded, StoredAtRevision(*original, c.revision), c.revision);

            // The XML has no entry altitude, attachment or zone validity element, so the checks
            // that follow cover those separately.
            EXPECT_EQ(XmlOfEntry(*loaded), XmlOfEntry(*expected));
            // Altitude left out of the bytes must load as 0, not as a neighbouring field read by
            // mistake.
            EXPECT_EQ(loaded->GetRawAltitude(), c.altitudeRead ? kAltitude : 0);
            EXPECT_EQ(loaded->GetAttachments().GetCount(), c.attachments ? 1 : 0);
            ASSERT_EQ(loaded->GetZones().GetSize(), 1);
            EXPECT_EQ(loaded->GetZones().GetAt(0)->GetValidityFlag(), c.zoneValidity);
            ASSERT_TRUE(loaded->HasRaceResult());
            EXPECT_EQ(loaded->GetResult()->GetStarters(), 120);
            EXPECT_EQ(loaded->GetResult()->GetFinishers(), 110);
            EXPECT_EQ(loaded->GetResult()->GetPosition(), 17);
            EXPECT_EQ(loaded->GetResult()->GetWinningTime(), 3400);
            EXPECT_EQ(loaded->GetCount(), 1);
            EXPECT_FALSE(loaded->IsBlank());
        }
    }
}

TEST_F(EntryStorageTest, OptionalGroupsAreStoredOnlyWithoutTheirNoDataBit)
{
    VEntryRunning full;
    Fill(full, false, false);
    const size_t fullSize = StoreBytes(full).size();

    struct Case {
        int bit;
        size_t bytesLeftOut;
    };
    // A flagged-out group is not stored, and loading leaves its fields at their defaults.
    const Case cases[] = {{VEntry::FlagNoCalories, 4},
                          {VEntry::FlagNoTemperature, 8},
                          {VEntry::FlagNoSleepTime, 4},
                          {VEntry::FlagNoHrmData, 12 + StoreBytes(full.GetZones()).size()}};
    for (const Case& c : cases) {
        VEntryRunning entry;
        Fill(entry, false, false);
        // Only one group is flagged at a time; Fill has cleared the other no-data bits.
        entry.SetFlag(c.bit, TRUE);
        std::vector<BYTE> bytes = StoreBytes(entry);
        // The size drops by exactly the group's bytes, which shows no other field changes size
        // with the bit.
        EXPECT_EQ(fullSize - bytes.size(), c.bytesLeftOut) << c.bit;
        VEntryRunning loaded;
        LoadBytes(loaded, bytes);
        EXPECT_TRUE(loaded.TestFlag(c.bit));
        // Only the flagged group falls back to 0; every other group keeps the value Fill gave it.
        EXPECT_EQ(loaded.GetRawCalories(), c.bit == VEntry::FlagNoCalories ? 0 : 650) << c.bit;
        EXPECT_EQ(loaded.GetSleepTime(), c.bit == VEntry::FlagNoSleepTime ? 0 : 27000) << c.bit;
        EXPECT_EQ(loaded.GetHrmMax(), c.bit == VEntry::FlagNoHrmData ? 0 : 182) << c.bit;
        EXPECT_EQ(loaded.GetZones().GetSize(), c.bit == VEntry::FlagNoHrmData ? 0 : 1) << c.bit;
        // Distance belongs to no optional group, so it survives every case.
        EXPECT_EQ(loaded.GetRawDistance(), 10.5f);
    }
}

TEST_F(EntryStorageTest, RaceResultBitFollowsTheResultAndTransientBitsStayOut)
{
    VEntryRunning withResult;
    withResult.SetResult(new VEntryResult);
    // The bit is cleared although a result exists; storing must set it again from the result.
    withResult.SetFlag(VEntry::FlagRaceResult, FALSE);
    // Load-failed and pending are transient bits: they stay on the stored entry but must not come
    // back on load.
    withResult.SetFlag(VEntry::FlagHrmLoadFailed, TRUE);
    withResult.SetFlag(VEntry::FlagHrmPending, TRUE);
    std::vector<BYTE> bytes = StoreBytes(withResult);
    // Storing changed the entry itself, not only the bytes written.
    EXPECT_TRUE(withResult.TestFlag(VEntry::FlagRaceResult));
    EXPECT_TRUE(withResult.TestFlag(VEntry::FlagHrmLoadFailed));
    EXPECT_TRUE(withResult.TestFlag(VEntry::FlagHrmPending));

    VEntryRunning loaded;
    LoadBytes(loaded, bytes);
    EXPECT_TRUE(loaded.TestFlag(VEntry::FlagRaceResult));
    EXPECT_TRUE(loaded.HasRaceResult());
    EXPECT_FALSE(loaded.TestFlag(VEntry::FlagHrmLoadFailed));
    EXPECT_FALSE(loaded.TestFlag(VEntry::FlagHrmPending));

    // A set bit without a result is cleared, so the load expects none.
    VEntryRunning withoutResult;
    // If this bit were stored as it stands, the loader would try to read a result that is not
    // there.
    withoutResult.SetFlag(VEntry::FlagRaceResult, TRUE);
    VEntryRunning reloaded;
    LoadBytes(reloaded, StoreBytes(withoutResult));
    EXPECT_FALSE(reloaded.TestFlag(VEntry::FlagRaceResult));
    EXPECT_FALSE(reloaded.HasRaceResult());
}

TEST_F(EntryStorageTest, ARecordingIsStoredWithItsEntry)
{
    VEntryRunning entry;
    // GetHrmData(TRUE) gives a recording only while this bit is set; the last check shows it
    // returns null on a fresh entry.
    entry.SetFlag(VEntry::FlagHrmRecording, TRUE);
    VHrExtMonitorData& recording = *entry.GetHrmData(TRUE);
    recording.SetModelID(999);
    recording.AddFileName("ride.hrm");
    recording.SetSampleInterval(5);
    recording.SetHeartRate(0, 120);
    recording.SetHeartRate(1, 125);
    // With samples marked present, the two heart rates at indexes 0 and 1 are stored, which gives
    // a loaded sample count of 2.
    recording.SetSamplesPresent(TRUE);

    VEntryRunning loaded;
    LoadBytes(loaded, StoreBytes(entry));
    VHrExtMonitorData* copy = loaded.GetHrmData(FALSE);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetModelID(), 999);
    EXPECT_EQ(copy->GetSampleCount(), 2);
    EXPECT_EQ(copy->GetHeartRate(1), 125);

    VEntryRunning without;
    EXPECT_EQ(without.GetHrmData(TRUE), nullptr);
}

TEST_F(EntryStorageTest, DamagedCheckpointListsAreRefused)
{
    VEntryRunning entry;
    // Keeps HRM data out of the stored form, so the searched pattern comes from the checkpoint
    // list.
    entry.SetFlag(VEntry::FlagNoHrmData, TRUE);
    entry.GetCheckPoints().AddTail(new VTrailCheckPoint);
    // A count of one, then the checkpoint's new-class tag: claim more than the data holds.
    std::vector<BYTE> damaged = Replaced(StoreBytes(entry), ByteWriter().Put<WORD>(1).Put<WORD>(0xFFFF).Bytes(),
                                         ByteWriter().Put<WORD>(0x7FFF).Put<WORD>(0xFFFF).Bytes());
    VEntryRunning loaded;
    // The test expects a failure cause other than -1, so a damaged list must be refused rather
    // than read partway.
    EXPECT_NE(LoadFailureCause(loaded, damaged), -1);
}

// ---- XML

std::string WithoutCarriageReturns(std::string text)
{
    // Removes every carriage return, so the expected texts can use plain newlines whatever line
    // ending the writer uses.
    std::erase(text, '\r');
    return text;
}

TEST_F(EntryStorageTest, XmlOfAnEntryWritesEveryPart)
{
    VEntryRunning entry;
    Fill(entry, false, true);
    // The date of 5 June 2018 at 36000 seconds reads 10:00:00. hrm-min comes from SetHrmEnd(120),
    // and the zone limits 0x8E and 0xAB read 142 and 171. The description is escaped, and the
    // attachment has no element.
    EXPECT_EQ(WithoutCarriageReturns(XmlOfEntry(entry)), R"(<running-entry>
  <id>7</id>
  <created>2018-06-21</created>
  <updated>2018-06-21</updated>
  <date>2018-06-05 10:00:00</date>
  <exe-time>3600.000000</exe-time>
  <tot-time>3900.000000</tot-time>
  <metric-calories>1</metric-calories>
  <metric-temp>1</metric-temp>
  <metric-distance>1</metric-distance>
  <metric-speed>1</metric-speed>
  <metric-altitude>1</metric-altitude>
  <metric-weight>1</metric-weight>
  <switchable-target-zones>0</switchable-target-zones>
  <computer-error>0</computer-error>
  <hrm-error>0</hrm-error>
  <no-hrm-data>0</no-hrm-data>
  <no-start-time>0</no-start-time>
  <no-sleep-time>0</no-sleep-time>
  <no-temperature>0</no-temperature>
  <no-calories>0</no-calories>
  <reverse-trail>0</reverse-trail>
  <no-altitude>0</no-altitude>
  <no-computer>0</no-computer>
  <dropped-out>1</dropped-out>
  <sport-type>2</sport-type>
  <description>Race &amp; &lt;fun&gt;</description>
  <sleep-time>27000.000000</sleep-time>
  <calories>650.000000</calories>
  <temp-max>24.000000</temp-max>
  <temp-min>11.000000</temp-min>
  <hrm-id>2</hrm-id>
  <hrm-recovery-time>60</hrm-recovery-time>
  <hrm-recovery-rate>30</hrm-recovery-rate>
  <hrm-average-rate>150</hrm-average-rate>
  <hrm-max>182</hrm-max>
  <hrm-min>120</hrm-min>
  <zones>
    <zone>
      <id>1</id>
      <low>142</low>
      <high>171</high>
      <over>30.000000</over>
      <in>3000.000000</in>
      <under>570.000000</under>
    </zone>
  </zones>
  <user-values>
    <value>
      <id>3</id>
      <f-value>2.500000</f-value>
    </value>
  </user-values>
  <checkpoints>
    <checkpoint>
      <name>Bridge</name>
      <distance>4.000000</distance>
      <altitude>0.000000</altitude>
      <time>900.000000</time>
    </checkpoint>
  </checkpoints>
  <shoe>9</shoe>
  <trail>4</trail>
  <training>5</training>
  <rating>6</rating>
  <weather>7</weather>
  <road-condition>8</road-condition>
  <distance>10.500000</distance>
</running-entry>
)");
}

// The end of an entry's XML from its first element after the checkpoints.
std::string XmlTail(const VEntry& entry)
{
    std::string xml = WithoutCarriageReturns(XmlOfEntry(entry));
    // The 15 skips "</checkpoints>", which is 14 characters, plus the newline; Fill always adds a
    // checkpoint, so the tag is present.
    return xml.substr(xml.find("</checkpoints>\n") + 15);
}

TEST_F(EntryStorageTest, XmlOfEachSportNamesItsObjects)
{
    // Skiing writes ski 10 where running writes shoe 9; swimming below keeps only training, rating
    // and distance.
    VEntrySkiing skiing;
    Fill(skiing, false, false);
    EXPECT_EQ(XmlTail(skiing), R"(  <ski>10</ski>
  <trail>4</trail>
  <training>5</training>
  <rating>6</rating>
  <weather>7</weather>
  <road-condition>8</road-condition>
  <distance>10.500000</distance>
</ski-entry>
)");
    VEntrySwimming swimming;
    Fill(swimming, false, false);
    EXPECT_EQ(XmlTail(swimming), R"(  <training>5</training>
  <rating>6</rating>
  <distance>10.500000</distance>
</swimming-entry>
)");
}

TEST_F(EntryStorageTest, XmlOfUserValuesByTheirType)
{
    VEntrySwimming entry;
    // With the HRM data flagged out, neither hrm-id nor zones are written, and the last three
    // checks rely on this.
    entry.SetFlag(VEntry::FlagNoHrmData, TRUE);
    // Adds a user value of the given type; set fills the typed value before it is attached to the
    // id.
    auto add = [&](WORD id, WORD type, auto set) {
        VUserTypedValue typed;
        typed.wType = type;
        set(typed);
        VUserValRef value;
        value.SetId(id);
        value.SetValue(typed);
        entry.GetUserValues().Add(value);
    };
    // A percent value stored as 0.25 is written as 25.000000.
    add(1, VUserTypedValue::typePercent, [](VUserTypedValue& v) { v.SetFloat(0.25f); });
    add(2, VUserTypedValue::typeInteger, [](VUserTypedValue& v) { v.SetInt(-7); });
    add(3, VUserTypedValue::typeBoolean, [](VUserTypedValue& v) { v.SetShort(1); });
    // The id 65535 is written as -1, and a value of type none gets no value element even though 9
    // was set.
    add(65535, VUserTypedValue::typeNone, [](VUserTypedValue& v) { v.SetInt(9); });
    std::string xml = WithoutCarriageReturns(XmlOfEntry(entry));
    // Cuts the text from the user-values element up to the training element, so only the user
    // values are compared.
    EXPECT_EQ(xml.substr(xml.find("  <user-values>"), xml.find("  <training>") - xml.find("  <user-values>")),
              R"(  <user-values>
    <value>
      <id>1</id>
      <p-value>25.000000</p-value>
    </value>
    <value>
      <id>2</id>
      <i-value>-7</i-value>
    </value>
    <value>
      <id>3</id>
      <b-value>1</b-value>
    </value>
    <value>
      <id>-1</id>
    </value>
  </user-values>
)");
    EXPECT_EQ(xml.find("<hrm-id>"), std::string::npos);
    EXPECT_EQ(xml.find("<zones>"), std::string::npos);
    EXPECT_EQ(xml.find("<checkpoints>"), std::string::npos);
}

// ---- 3.x

TEST_F(EntryStorageTest, Entries3xReadTheCommonPartAndTheSportFields)
{
    // The common part uses the Entry3x defaults except for sleepTime, and most of the expected
    // values below come from those defaults.
    ByteWriter bytes;
    Entry3x common;
    common.sleepTime = 25000;
    Put3xEntry(bytes, common);
    bytes.Put<WORD>(1);   // a checkpoint
    Put3xText(bytes, "Bridge");
    bytes.Put(4.0f).Put(900.0f).Put<BYTE>(1).Put(250.0f).Put<BYTE>(1);
    bytes.Put<WORD>(1);   // a race result
    bytes.Put<int>(2451545).Put<int>(2451546).Put<int>(2);
    // The third WORD and the float become the result's position 3 and winning time 2900, as the
    // checks show.
    bytes.Put<WORD>(50).Put<WORD>(45).Put<WORD>(3).Put(2900.0f).Put<BYTE>(0);
    // The object ids are read as shoe 4, training 6, trail 5, rating 7, weather 8 and road
    // condition 9, and the distance of 10.5 loads as not metric.
    Put3xRunningFields(bytes, {4, 6, 5, 7, 8, 9}, 10.5f, 0);

    CMemFile file(bytes.Bytes());
    VEntryRunning entry;
    entry.ImportEntry3x(file);
    // The import must consume the whole stream, with no field left unread or read past its end.
    EXPECT_EQ(file.GetPosition(), file.GetLength());

    EXPECT_EQ(entry.GetID(), 7);
    EXPECT_EQ(entry.GetDateTime(), VDateTime(3, 4, 1999, 36000));
    EXPECT_FALSE(entry.TestFlag(VEntry::FlagNoStartTime));
    EXPECT_FALSE(entry.TestFlag(VEntry::FlagNoSleepTime));
    EXPECT_EQ(entry.GetSleepTime(), 25000);
    EXPECT_EQ(entry.GetDescription(), CString("Hilly"));
    EXPECT_EQ(entry.GetExerciseTime(), 3000);
    EXPECT_EQ(entry.GetTotalTime(), 3300);
    EXPECT_FALSE(entry.TestFlag(VEntry::FlagNoTemperature));
    EXPECT_TRUE(entry.IsMetric(VSetup::UnitTemperature));
    EXPECT_EQ(entry.GetMaxTemperature(TRUE), 20);
    ASSERT_EQ(entry.GetZones().GetSize(), 1);
    EXPECT_EQ(entry.GetZones().GetAt(0)->GetLimit(FALSE), 160);
    EXPECT_EQ(entry.GetZones().GetAt(0)->GetLimit(TRUE), 140);
    EXPECT_EQ(entry.GetHrmRecoveryTime(), 90);
    EXPECT_EQ(entry.GetRecoveryRate(), 25);
    EXPECT_EQ(entry.GetHrmAverageRate(), 145);
    EXPECT_EQ(entry.GetHrmMax(), 178);
    EXPECT_EQ(entry.GetHrmEnd(), 120);
    // The monitor id reads 0 here.
    EXPECT_EQ(entry.GetMonitorId(), 0);
    EXPECT_EQ(entry.GetCheckPoints().GetCount(), 1);
    ASSERT_TRUE(entry.HasRaceResult());
    EXPECT_EQ(entry.GetResult()->GetPosition(), 3);
    EXPECT_EQ(entry.GetResult()->GetWinningTime(), 2900);
    EXPECT_EQ(entry.GetShoeId(), 4);
    EXPECT_EQ(entry.GetTrainingTypeId(), 6);
    EXPECT_EQ(entry.GetTrailId(), 5);
    EXPECT_EQ(entry.GetRatingId(), 7);
    EXPECT_EQ(entry.GetWeatherId(), 8);
    EXPECT_EQ(entry.GetRoadConditionId(), 9);
    EXPECT_EQ(entry.GetRawDistance(), 10.5f);
    EXPECT_FALSE(entry.IsMetric(VSetup::UnitDistance));
    EXPECT_EQ(entry.GetCount(), 1);
    EXPECT_FALSE(entry.IsBlank());
}

TEST_F(EntryStorageTest, Entry3xFlagsFromTheirFields)
{
    // One variation of the 3.x fields: a name for the trace, a change to the defaults and the
    // checks on the imported swimming entry.
    struct Case {
        const char* what;
        std::function<void(Entry3x&)> change;
        std::function<void(const VEntrySwimming&)> check;
    };
    const Case cases[] = {
        {"hot maximum", [](Entry3x& e) { e.maxTemperature = 250; },
         [](const VEntrySwimming& s) {
             EXPECT_TRUE(s.TestFlag(VEntry::FlagNoTemperature));
             EXPECT_EQ(s.GetMaxTemperature(TRUE), 250);
             EXPECT_EQ(s.GetMinTemperature(TRUE), 12);
         }},
        {"no start, no sleep", [](Entry3x& e) { e.startTime = 0; },
         [](const VEntrySwimming& s) {
             EXPECT_TRUE(s.TestFlag(VEntry::FlagNoStartTime));
             EXPECT_TRUE(s.TestFlag(VEntry::FlagNoSleepTime));
             EXPECT_EQ(s.GetDateTime().GetTime(), 0);
         }},
        {"empty zone", [](Entry3x& e) { e.zoneTimes[0] = e.zoneTimes[1] = e.zoneTimes[2] = 0; },
         [](const VEntrySwimming& s) { EXPECT_EQ(s.GetZones().GetSize(), 0); }},
        {"Fahrenheit, errors, no data", [](Entry3x& e) {
             e.celsius = 0;
             e.hrmError = 1;
             e.noHrmData = 1;
         },
         [](const VEntrySwimming& s) {
             EXPECT_FALSE(s.IsMetric(VSetup::UnitTemperature));
             EXPECT_TRUE(s.TestFlag(VEntry::FlagHrmError));
             EXPECT_TRUE(s.TestFlag(VEntry::FlagNoHrmData));
         }},
    };
    for (const Case& c : cases) {
        Entry3x fields;
        c.change(fields);
        ByteWriter bytes;
        Put3xEntry(bytes, fields);
        Put3xNoCheckpointsNoResult(bytes);
        // Swimming's own fields follow: training 6, rating 7 and a distance of 1500.
        bytes.Put<WORD>(6).Put<WORD>(7).Put(1500.0f).Put<BYTE>(1);
        CMemFile file(bytes.Bytes());
        VEntrySwimming swimming;
        swimming.ImportEntry3x(file);
        // The trace is set before the checks, so a failure names its case.
        SCOPED_TRACE(c.what);
        c.check(swimming);
        EXPECT_EQ(swimming.GetTrainingTypeId(), 6);
        EXPECT_EQ(swimming.GetRatingId(), 7);
        EXPECT_EQ(swimming.GetRawDistance(), 1500);
        EXPECT_FALSE(swimming.HasRaceResult());
        EXPECT_EQ(file.GetPosition(), file.GetLength());
    }
}

} // namespace
