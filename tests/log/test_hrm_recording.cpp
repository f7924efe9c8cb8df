/*
 * Tests the heart-rate recording itself: its binary store and load, copies, setters, appending,
 * correction, truncation and XML export. FillWholeRecording sets every part of a recording and
 * ExpectWholeRecording checks each part back, so a round trip or a copy is compared in one call.
 * ByteWriter builds expected archives value by value, pinning the layout. That layout is the model
 * id, the flag word count and the flag words, followed by either the header alone when samples
 * live in the files or the full data. Older revisions and damaged flag counts are built by hand to
 * reach the reader's other branches.
 */
#include <gtest/gtest.h>

#include "hrm_test_support.h"

namespace {

using namespace hrm_test;
using Flag = VHrMonitorData::Flag;

class HrmRecordingTest : public CoreTest {};

// A recording with everything present: all channels, zones and swaps, timers, laps, cyclo data.
void FillWholeRecording(VHrMonitorData& data)
{
    // Sets flag bits in both words, with 32 and 37 landing in the high word, so a store must write
    // both words to keep them.
    for (int bit : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 32, 37})
        data.SetFlag(bit, TRUE);
    data.SetModelID(2);
    data.AddFileName("/data/ride.hrm");
    data.AddFileName("/data/ride2.hrm");
    data.SetFileTime(CTime(2018, 6, 1, 8, 30, 0));
    data.SetCorrectionFactor(0.98f);
    data.SetStart(VDateTime(1, 6, 2018, 30600.0f));
    data.SetSampleInterval(15);
    data.SetDuration(45.0f);
    data.SetMaxHeartRate(190);
    data.SetRestHeartRate(48);
    // Lists must be sized before their entries can be set; SetZoneLimit takes the high limit with
    // TRUE and the low one with FALSE.
    data.SetListSize(VHrMonitorData::listZoneLimits, 2);
    data.SetZoneLimit(0, 150, TRUE);
    data.SetZoneLimit(0, 120, FALSE);
    data.SetZoneLimit(1, 170, TRUE);
    data.SetZoneLimit(1, 150, FALSE);
    data.AddSwap(VHrmSwapData(30.0f, 1));
    data.SetListSize(VHrMonitorData::listTimers, 1);
    data.SetTimer(0, 600);
    VHrmLapData lap;
    lap.SetTime(30.0f);
    lap.SetHeartRate(140);
    lap.SetMinHeartRate(110);
    lap.SetMaxHeartRate(160);
    lap.SetAverageHeartRate(135);
    lap.SetCadence(88);
    lap.SetDistance(1.25f);
    lap.SetAltitude(420);
    lap.SetTemperature(21.5f);
    data.AddLap(lap);
    // Every channel gets a value that differs per index, so a shifted or dropped sample shows in
    // the checks.
    for (int i = 0; i < 3; ++i) {
        data.SetHeartRate(i, (WORD)(120 + i));
        data.SetDistance(i, 0.5f * i);
        data.SetCadence(i, (WORD)(80 + i));
        data.SetAltitude(i, 400 - i);
        data.SetPower(i, 200.5f + i);
        data.SetTemperature(i, 20.0f + i);
    }
    VHrmCycloData& cyclo = data.GetCycloData();
    cyclo.SetFlag(VHrmCycloData::bitBike, TRUE);
    cyclo.SetFlag(VHrmCycloData::bitMaxCadence, TRUE);
    cyclo.SetBike(3);
    // Trip distance is set while its bit stays clear; the checks expect the value kept and the bit
    // still off.
    cyclo.SetTripDistance(12.5f);
    cyclo.SetMaxCadence(110);
    // Without this the copy constructor takes the header only, as CopiesTakeSamplesOnlyWhenPresent
    // shows.
    data.SetSamplesPresent(TRUE);
}

void ExpectWholeRecording(const VHrMonitorData& data)
{
    EXPECT_EQ(data.GetModelID(), 2);
    EXPECT_EQ(FileNames(data), (std::vector<std::string>{"/data/ride.hrm", "/data/ride2.hrm"}));
    EXPECT_EQ(data.GetFileTime(), CTime(2018, 6, 1, 8, 30, 0));
    EXPECT_FLOAT_EQ(data.GetCorrectionFactor(), 0.98f);
    EXPECT_TRUE(data.HasSamples());
    EXPECT_EQ(data.GetStart(), VDateTime(1, 6, 2018, 30600.0f));
    // The interval was set from the integer 15 and reads back as a float.
    EXPECT_EQ(data.GetSampleInterval(), 15.0f);
    EXPECT_EQ(data.GetDuration(), 45.0f);
    EXPECT_EQ(data.GetMaxHeartRate(), 190);
    EXPECT_EQ(data.GetRestHeartRate(), 48);
    ASSERT_EQ(data.GetZoneCount(), 2);
    EXPECT_EQ(data.GetZoneLimit(1, TRUE), 170);
    EXPECT_EQ(data.GetZoneLimit(1, FALSE), 150);
    ASSERT_EQ(data.GetSwapCount(), 1);
    EXPECT_EQ(data.GetSwap(0).GetTime(), 30.0f);
    EXPECT_EQ(data.GetSwap(0).GetZone(), 1);
    EXPECT_EQ(data.GetTimer(0), 600);
    ASSERT_EQ(data.GetLapCount(), 1);
    const VHrmLapData& lap = data.GetLap(0);
    EXPECT_EQ(lap.GetTime(), 30.0f);
    EXPECT_EQ(lap.GetHeartRate(), 140);
    EXPECT_EQ(lap.GetMinHeartRate(), 110);
    EXPECT_EQ(lap.GetMaxHeartRate(), 160);
    EXPECT_EQ(lap.GetAverageHeartRate(), 135);
    EXPECT_EQ(lap.GetCadence(), 88);
    EXPECT_EQ(lap.GetDistance(), 1.25f);
    EXPECT_EQ(lap.GetAltitude(), 420);
    EXPECT_EQ(lap.GetTemperature(), 21.5f);
    EXPECT_EQ(HeartRates(data), (std::vector<int>{120, 121, 122}));
    EXPECT_EQ(Distances(data), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(data.GetCadence(2), 82);
    EXPECT_EQ(data.GetAltitude(2), 398);
    EXPECT_EQ(data.GetPower(2), 202.5f);
    EXPECT_EQ(data.GetTemperature(2), 22.0f);
    EXPECT_TRUE(data.GetCycloData().TestFlag(VHrmCycloData::bitBike));
    EXPECT_FALSE(data.GetCycloData().TestFlag(VHrmCycloData::bitTripDistance));
    EXPECT_EQ(data.GetCycloData().GetBike(), 3);
    EXPECT_EQ(data.GetCycloData().GetTripDistance(), 12.5f);
    EXPECT_EQ(data.GetCycloData().GetMaxCadence(), 110);
}

TEST_F(HrmRecordingTest, RoundTripKeepsTheWholeRecording)
{
    VHrMonitorData data;
    FillWholeRecording(data);
    VHrMonitorData loaded;
    // Stores to bytes and loads them into a fresh recording, so every part must survive the
    // archive.
    LoadBytes(loaded, StoreBytes(data));
    ExpectWholeRecording(loaded);

    // The flag words follow the model id and their count, the high word first.
    std::vector<BYTE> bytes = StoreBytes(data);
    ByteWriter head;
    // Four 4-byte values make up the 16 bytes compared below.
    head.Put<int>(2).Put<int>(2).Put<DWORD>(data.GetFlagWord(1)).Put<DWORD>(data.GetFlagWord(0));
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 16), head.Bytes());
}

TEST_F(HrmRecordingTest, HeaderOnlyWhenSamplesLiveInTheFiles)
{
    VHrMonitorData data;
    FillWholeRecording(data);
    // With files-only set, the store writes the header alone. After the flag words come the file
    // time as an int, the factor, the file count as a WORD and each name.
    data.SetFlag(Flag::flagSamplesInFilesOnly, TRUE);
    ByteWriter expected;
    expected.Put<int>(2).Put<int>(2).Put<DWORD>(data.GetFlagWord(1)).Put<DWORD>(data.GetFlagWord(0));
    expected.Put<int>((int)CTime(2018, 6, 1, 8, 30, 0).GetTime()).Put<float>(0.98f);
    expected.Put<WORD>(2).PutString("/data/ride.hrm").PutString("/data/ride2.hrm");
    EXPECT_EQ(StoreBytes(data), expected.Bytes());

    VHrMonitorData loaded;
    LoadBytes(loaded, expected.Bytes());
    // Loading such a header leaves samples, laps and zones empty, while both file names come back.
    EXPECT_FALSE(loaded.HasSamples());
    EXPECT_EQ(loaded.GetSampleCount(), 0);
    EXPECT_EQ(loaded.GetLapCount(), 0);
    EXPECT_EQ(loaded.GetZoneCount(), 0);
    EXPECT_EQ(loaded.GetFileCount(), 2);
}

// A file of an older revision: no correction factor before 120, one file name before 134.
TEST_F(HrmRecordingTest, OlderRevisionsReadTheirLayout)
{
    // Revision 119 lacks the factor and 133 has it; both precede the file count, so each stores
    // its single name without a count.
    for (WORD revision : {119, 133}) {
        ByteWriter bytes;
        // Model 1, and two flag words with only the distance bit set, in the low word.
        bytes.Put<int>(1).Put<int>(2).Put<DWORD>(0).Put<DWORD>(1u << Flag::flagDistance);
        bytes.Put<int>(0);
        if (revision >= 120)
            bytes.Put<float>(0.5f);
        bytes.PutString("C:\\Polar\\ride.hrm");
        // The start date is stored as its Julian day.
        bytes.Put<int>(VDate(1, 6, 2000).GetJulianDay()).Put<float>(3600.0f).Put<int>(5).Put<float>(10.0f);
        // A WORD count then the heart rates, followed by a WORD count and the distances, which the
        // distance bit set above lets the loader keep.
        bytes.Put<WORD>(2).Put<WORD>(120).Put<WORD>(125);
        bytes.Put<WORD>(2).Put<float>(0.1f).Put<float>(0.2f);

        VHrMonitorData loaded;
        LoadBytes(loaded, bytes.Bytes(), revision);
        // Without a stored factor the loader leaves the default of -1.
        EXPECT_FLOAT_EQ(loaded.GetCorrectionFactor(), revision >= 120 ? 0.5f : -1.0f) << revision;
        EXPECT_EQ(FileNames(loaded), (std::vector<std::string>{"C:\\Polar\\ride.hrm"})) << revision;
        EXPECT_EQ(HeartRates(loaded), (std::vector<int>{120, 125})) << revision;
        EXPECT_EQ(Distances(loaded), (std::vector<float>{0.1f, 0.2f})) << revision;
        EXPECT_TRUE(loaded.HasSamples());
    }
}

TEST_F(HrmRecordingTest, FlagWordCountIsBounded)
{
    // Beyond the two words, or below none, the file is damaged; a single word is the low word.
    const std::pair<int, int> cases[] = {{1, -1}, {3, CArchiveException::badIndex}, {-1, CArchiveException::badIndex}};
    for (const auto& [count, cause] : cases) {
        ByteWriter bytes;
        bytes.Put<int>(1).Put<int>(count);
        for (int i = 0; i < count; ++i)
            bytes.Put<DWORD>(7 | (1u << Flag::flagSamplesInFilesOnly));
        bytes.Put<int>(0).Put<float>(1.0f).Put<WORD>(0);
        VHrMonitorData loaded;
        EXPECT_EQ(LoadFailureCause(loaded, bytes.Bytes()), cause) << count;
        if (cause < 0) {
            // The single word is read as the low word, and the high word stays zero.
            EXPECT_EQ(loaded.GetFlagWord(0), 7 | (1u << Flag::flagSamplesInFilesOnly));
            EXPECT_EQ(loaded.GetFlagWord(1), 0u);
        }
    }
}

TEST_F(HrmRecordingTest, TemperaturesAreStoredEncoded)
{
    VHrMonitorData data;
    data.SetFlag(Flag::flagTemperature, TRUE);
    // The pairs fit 2000 plus ten per degree; -250 would give -500, and it is stored as 0 instead.
    const std::pair<float, WORD> cases[] = {{21.5f, 2215}, {-10.0f, 1900}, {0.0f, 2000}, {-250.0f, 0}};
    for (const auto& [degrees, stored] : cases)
        EXPECT_EQ(VHrMonitorData::EncodeTemperature(degrees), stored) << degrees;
    data.SetTemperature(0, 21.5f);
    // The setter encodes and the getter decodes, so 21.5 comes back exactly.
    EXPECT_EQ(data.GetTemperature(0), 21.5f);
}

TEST_F(HrmRecordingTest, SettersAndGettersRespectChannelsAndBounds)
{
    VHrMonitorData data;
    // A channel without its bit takes nothing; a bit cleared later hides its values.
    data.SetDistance(0, 1.0f);
    data.SetFlag(Flag::flagDistance, TRUE);
    // A negative index is ignored; index 2 grows the samples to three entries, and the unset ones
    // read as 0.
    data.SetDistance(-1, 1.0f);
    data.SetDistance(2, 3.0f);
    data.SetHeartRate(2, 130);
    EXPECT_EQ(Distances(data), (std::vector<float>{0.0f, 0.0f, 3.0f}));
    data.SetFlag(Flag::flagDistance, FALSE);
    // Clearing the bit hides the stored 3.0, and a read past the last sample gives 0.
    EXPECT_EQ(Distances(data), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(data.GetHeartRate(3), 0);

    data.SetListSize(VHrMonitorData::listZoneLimits, 3);
    // Index 3 is out of range for three zones, so the set fails with 0 and the read gives 0.
    EXPECT_EQ(data.SetZoneLimit(3, 150, TRUE), 0);
    EXPECT_EQ(data.SetZoneLimit(2, 150, TRUE), 1);
    EXPECT_EQ(data.GetZoneLimit(3, TRUE), 0);
    // Negative sizes and unknown list ids fail with 0, and so does setting a timer while the timer
    // list has no entries.
    EXPECT_EQ(data.SetListSize(VHrMonitorData::listTimers, -1), 0);
    EXPECT_EQ(data.SetListSize(7, 1), 0);
    EXPECT_EQ(data.SetTimer(0, 10), 0);

    VHrmLapData lap;
    lap.SetTime(-1.0f);
    // Laps and swaps with negative times are refused with 0; a default swap is accepted and has
    // NoZone.
    EXPECT_EQ(data.AddLap(lap), 0);
    EXPECT_EQ(data.AddSwap(VHrmSwapData(-0.5f, 0)), 0);
    EXPECT_EQ(data.AddSwap(VHrmSwapData()), 1);
    EXPECT_EQ(data.GetSwap(0).GetZone(), VHrmSwapData::NoZone);

    EXPECT_EQ(data.AddFileName("a.hrm"), 1);
    // A duplicate name returns -1; the comparison is case-sensitive, so A.hrm is added as the
    // second file.
    EXPECT_EQ(data.AddFileName("a.hrm"), -1);
    EXPECT_EQ(data.AddFileName("A.hrm"), 2);

    // Only bits 0-4 size with the heart rate.
    data.SetFlag(Flag::flagCadence, TRUE);
    // The count can be raised directly, and a cadence read at the new last index still gives 0.
    data.SetSampleCount(5);
    EXPECT_EQ(data.GetSampleCount(), 5);
    EXPECT_EQ(data.GetCadence(4), 0);
}

TEST_F(HrmRecordingTest, CopiesTakeSamplesOnlyWhenPresent)
{
    VHrMonitorData source;
    FillWholeRecording(source);
    // A copy of a recording with samples present matches it in every part.
    VHrMonitorData copy(source);
    ExpectWholeRecording(copy);

    source.SetSamplesPresent(FALSE);
    // Without samples present, the copy keeps the file names and factor but leaves samples, laps,
    // zones, cyclo data and the interval at their defaults.
    VHrMonitorData header(source);
    EXPECT_EQ(header.GetFileCount(), 2);
    EXPECT_FLOAT_EQ(header.GetCorrectionFactor(), 0.98f);
    EXPECT_EQ(header.GetSampleCount(), 0);
    EXPECT_EQ(header.GetLapCount(), 0);
    EXPECT_EQ(header.GetZoneCount(), 0);
    EXPECT_EQ(header.GetCycloData().GetBike(), 0);
    EXPECT_EQ(header.GetSampleInterval(), -1.0f);
}

TEST_F(HrmRecordingTest, BoundRecordingStoresStampAndCut)
{
    VHrExtMonitorData data;
    data.SetFlag(Flag::flagSamplesInFilesOnly, TRUE);
    data.SetFlag(Flag::flagCutAtEnd, TRUE);
    data.AddFileName("ride.hrm");
    // Sets a cut of 120 samples, 2 laps and a duration of 600.0.
    data.SetCut(120, 2, 600.0f);
    data.GetRevision().Touch();

    VHrExtMonitorData loaded;
    // A bound recording stores its revision stamp and, with the cut flag, the cut; both load back
    // while the samples stay absent.
    LoadBytes(loaded, StoreBytes(data));
    EXPECT_EQ(loaded.GetCutSampleCount(), 120);
    EXPECT_EQ(loaded.GetCutLapCount(), 2);
    EXPECT_EQ(loaded.GetCutDuration(), 600.0f);
    EXPECT_EQ(loaded.GetRevision().GetRevisionCount(), 1);
    EXPECT_FALSE(loaded.HasSamples());

    // Without the cut flag nothing follows the stamp.
    const size_t withCut = StoreBytes(data).size();
    data.SetFlag(Flag::flagCutAtEnd, FALSE);
    // The cut's three values account for the 12 bytes dropped when the flag is cleared.
    EXPECT_EQ(withCut - StoreBytes(data).size(), 12u);
}

TEST_F(HrmRecordingTest, AppendJoinsInTheFirstRecordingsUnits)
{
    VHrExtMonitorData first;
    first.AddFileName("a.hrm");
    // The first recording sets the metric bit for distance, altitude and temperature.
    for (int bit : {Flag::flagDistanceMetric, Flag::flagAltitude, Flag::flagAltitudeMetric, Flag::flagTemperature,
                    Flag::flagTemperatureMetric, Flag::flagLaps, Flag::flagZones})
        first.SetFlag(bit, TRUE);
    FillSamples(first, {120, 130}, {1.0f, 2.0f});
    first.SetAltitude(1, 100);
    first.SetTemperature(1, 20.0f);

    // Miles, feet and Fahrenheit, with a lap and a swap; it names the first file again.
    VHrExtMonitorData second;
    second.AddFileName("a.hrm");
    second.AddFileName("b.hrm");
    // Leaving every metric bit clear is what gives this recording other units.
    for (int bit : {Flag::flagAltitude, Flag::flagTemperature, Flag::flagLaps, Flag::flagZones})
        second.SetFlag(bit, TRUE);
    FillSamples(second, {140}, {1.0f});
    second.SetAltitude(0, 1000);
    second.SetTemperature(0, 50.0f);
    VHrmLapData lap;
    lap.SetTime(4.0f);
    second.AddLap(lap);
    second.AddSwap(VHrmSwapData(2.0f, 1));

    // Appending converts to the first recording's units. 1 mile adds 1.609344 to the last distance
    // of 2.0, 1000 feet gives 304 (304.8 cut down), and 50 degrees gives 10.
    first.Append(second);
    EXPECT_EQ(HeartRates(first), (std::vector<int>{120, 130, 140}));
    ASSERT_EQ(first.GetSampleCount(), 3);
    EXPECT_FLOAT_EQ(first.GetDistance(2), 2.0f + 1.609344f);
    EXPECT_EQ(first.GetAltitude(2), 304);
    EXPECT_EQ(first.GetTemperature(2), 10.0f);
    // Lap and swap times are shifted by the first recording's duration, 10 here, so 4 gives 14 and
    // 2 gives 12; the duration grows by 5 to 15.
    EXPECT_EQ(first.GetLap(0).GetTime(), 14.0f);
    EXPECT_EQ(first.GetSwap(0).GetTime(), 12.0f);
    EXPECT_EQ(first.GetDuration(), 15.0f);
    // a.hrm, named by both recordings, appears only once.
    EXPECT_EQ(FileNames(first), (std::vector<std::string>{"a.hrm", "b.hrm"}));

    // A recording without files becomes a copy of the other.
    VHrExtMonitorData empty;
    empty.Append(second);
    EXPECT_EQ(FileNames(empty), (std::vector<std::string>{"a.hrm", "b.hrm"}));
    EXPECT_EQ(HeartRates(empty), (std::vector<int>{140}));
}

TEST_F(HrmRecordingTest, CorrectionAndTruncation)
{
    VHrExtMonitorData data;
    FillSamples(data, {120, 130, 140}, {1.0f, 2.0f, 3.0f});
    data.SetFlag(Flag::flagLaps, TRUE);
    VHrmLapData lap;
    lap.SetDistance(2.0f);
    data.AddLap(lap);
    data.AddLap(lap);

    // With the default factor the correction leaves the distances unchanged.
    data.ApplyCorrection();
    EXPECT_EQ(Distances(data), (std::vector<float>{1.0f, 2.0f, 3.0f}));
    data.SetCorrectionFactor(0.98f);
    data.ApplyCorrection();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(data.GetDistance(i), 0.98f * (i + 1));
    // Lap distances stay uncorrected until flagCorrectLapDistances is set; after that, the factor
    // 0.5 halves 2.0 to 1.0.
    EXPECT_EQ(data.GetLap(0).GetDistance(), 2.0f);
    data.SetCorrectionFactor(0.5f);
    data.SetFlag(Flag::flagCorrectLapDistances, TRUE);
    data.ApplyCorrection();
    EXPECT_EQ(data.GetLap(1).GetDistance(), 1.0f);

    // Truncate keeps 2 samples; the lap limit of 5 exceeds the 2 laps, so both laps stay.
    data.Truncate(2, 5);
    EXPECT_EQ(HeartRates(data), (std::vector<int>{120, 130}));
    EXPECT_EQ(data.GetLapCount(), 2);
    // A negative sample count empties the samples, and the laps drop to 1.
    data.Truncate(-1, 1);
    EXPECT_EQ(data.GetSampleCount(), 0);
    EXPECT_EQ(data.GetLapCount(), 1);
}

TEST_F(HrmRecordingTest, ExportWritesStoredSamplesAsTheyAre)
{
    VHrExtMonitorData data;
    data.AddFileName("a.hrm");
    data.SetFlag(Flag::flagZones, TRUE);
    data.SetFlag(Flag::flagTemperature, TRUE);
    data.SetFlag(Flag::flagCycloData, TRUE);
    FillSamples(data, {120, 130}, {0.5f, 1.0f});
    data.SetListSize(VHrMonitorData::listZoneLimits, 2);
    data.SetZoneLimit(0, 150, TRUE);
    data.SetZoneLimit(0, 120, FALSE);
    data.SetTemperature(0, 21.5f);
    data.SetTemperature(1, -10.0f);
    data.GetCycloData().SetFlag(VHrmCycloData::bitBike, TRUE);
    data.GetCycloData().SetFlag(VHrmCycloData::bitMaxCadence, TRUE);
    data.GetCycloData().SetBike(3);
    data.GetCycloData().SetMaxSpeed(55.0f);
    data.GetCycloData().SetMaxCadence(110);

    // Unset header values are written as -1, and the zone lists write every entry, unset ones as
    // 0. Temperatures go out encoded. The cyclo block writes only fields whose bit is set, so the
    // max speed is left out.
    EXPECT_EQ(WithoutCarriageReturns(XmlOf([&](VXmlWriter& writer) { data.ExportXml(writer); })),
              "<monitor-data>\n"
              "  <correction>-1.000000</correction>\n"
              "  <interval>5</interval>\n"
              "  <duration>10.000000</duration>\n"
              "  <max-hr>-1</max-hr>\n"
              "  <rest-hr>-1</rest-hr>\n"
              "  <count>2</count>\n"
              "  <files>\n"
              "    <file>a.hrm</file>\n"
              "  </files>\n"
              "  <high-zones>150 0</high-zones>\n"
              "  <low-zones>120 0</low-zones>\n"
              "  <heart-beats>120 130</heart-beats>\n"
              "  <distance>0.500000 1.000000</distance>\n"
              "  <temperature>2215 1900</temperature>\n"
              "  <cyclo-data>\n"
              "    <bike>3</bike>\n"
              "    <max-cadence>110</max-cadence>\n"
              "  </cyclo-data>\n"
              "</monitor-data>\n");

    // A recording that was never read writes nothing.
    VHrExtMonitorData unread;
    // Not even an empty monitor-data element is written.
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { unread.ExportXml(writer); }), "");
}

} // namespace
