// The heart-rate sub-reports inside a full report: zone tables with and without their total row,
// the zone time format, and the sample table of a recording with and without its channels.
#include "log/VHrExtMonitorData.h"
#include "tests/report_sub/report_sub_test_support.h"

using namespace report_sub_test;

namespace {

// Times are in seconds: 3725 shows as 01:02:05 in the format test.
VHrmData* NewZone(WORD lower, WORD upper, float over, float in, float under)
{
    auto* zone = new VHrmData;
    // SetLimits takes the upper limit first, the reverse of this function's parameters.
    zone->SetLimits(upper, lower);
    zone->SetTimeOver(over);
    zone->SetTimeIn(in);
    zone->SetTimeUnder(under);
    return zone;
}

// Heart rates, distances in km and altitudes in metres of samples 5 seconds apart.
VHrExtMonitorData& Record(VEntry& entry, const std::vector<WORD>& rates, const std::vector<float>& distances,
                          const std::vector<int>& altitudes, int interval = 5)
{
    entry.SetFlag(VEntry::FlagHrmRecording, TRUE);
    VHrExtMonitorData& data = *entry.GetHrmData(TRUE);
    // A channel's flag is on only when its values are given; the metric flags make distances km
    // and altitudes metres.
    data.SetFlag(VHrMonitorData::flagDistance, !distances.empty());
    data.SetFlag(VHrMonitorData::flagDistanceMetric, TRUE);
    data.SetFlag(VHrMonitorData::flagAltitude, !altitudes.empty());
    data.SetFlag(VHrMonitorData::flagAltitudeMetric, TRUE);
    data.SetSampleInterval(interval);
    // The rates decide the number of samples, so non-empty distances and altitudes need at least
    // as many values.
    for (size_t i = 0; i < rates.size(); ++i) {
        data.SetHeartRate((int)i, rates[i]);
        if (!distances.empty())
            data.SetDistance((int)i, distances[i]);
        if (!altitudes.empty())
            data.SetAltitude((int)i, altitudes[i]);
    }
    data.SetSamplesPresent(TRUE);
    return data;
}

class HrmSubreportTest : public SubreportTest {
protected:
    VSubReportHrmZones& AddZoneTemplate()
    {
        return AddTemplate<VSubReportHrmZones>({355, 115, 116, 107, 108, 109, 117, 118, 119, 203}, "Zones");
    }

    // The ride's date, the sub-report field and a closing text, in continuous text and in HTML,
    // compared with the expected files <name>.txt and <name>.htm.
    void ExpectFiles(const std::string& name, WORD fieldId, const VReport& subreport, VEntry& ride, WORD lineLength)
    {
        // The same report is built and run once per output kind, each compared with its own
        // expected file.
        for (const auto& [output, extension] : {std::pair{VReport::flagContinuous, ".txt"},
                                                std::pair{VReport::flagHtml, ".htm"}}) {
            EntryReport report({output, VReport::flagAppend}, "Rides");
            report.SetLineLength(lineLength);
            report.Field(VFullReport::idShortDate, "Date");
            report.SubreportField(fieldId, subreport);
            report.Field(VFullReport::idStaticText, "End of ride");
            // The report covers this one ride only.
            report.entries = {&ride};
            EXPECT_EQ(Run(report, name + extension), ExpectedReport(name + extension));
        }
    }
};

TEST_F(HrmSubreportTest, ZoneTableWithItsTotalInTextAndHtml)
{
    VEntryBiking& ride = AddRide(12);
    ride.GetZones().AddZone(NewZone(120, 150, 300, 1500, 600));
    ride.GetZones().AddZone(NewZone(0, 170, 90, 2400, 510));
    VSubReportHrmZones& zones = AddZoneTemplate();
    ExpectFiles("sub_zones", 1001, zones, ride, 90);
}

TEST_F(HrmSubreportTest, TotalRowOnlyForMoreThanOneZoneAndNeverForTargetZones)
{
    VEntryBiking& ride = AddRide(12);
    ride.GetZones().AddZone(NewZone(120, 150, 0, 0, 0));
    VSubReportHrmZones& zones = AddTemplate<VSubReportHrmZones>({355, 115, 117, 203});
    VSubReportCurHrmZones& target = AddTemplate<VSubReportCurHrmZones>({355, 115, 117, 203});
    // A zone without any time has no shares.
    const std::vector<std::string> one{"", "    #  Low TZ  % OTZ  Cnt.", "    ----------------------",
                                       "    1  120     n/a    1   ", "    ======================"};
    // Five lines: blank, heading, rule, the zone and the closing rule, with no total row.
    EXPECT_EQ(RunField(1001, zones, ride), one);

    ride.GetZones().GetAt(0)->SetCount(2);
    const std::vector<std::string> counted = RunField(1001, zones, ride);
    ASSERT_EQ(counted.size(), 7u);
    EXPECT_EQ(counted[4], "    ----------------------");
    // A zone counted twice gets a total row after a second rule: numbered 2, n/a for the lower
    // limit and share, count 2.
    EXPECT_EQ(counted[5], "    2  n/a     n/a    2   ");

    ride.GetZones().GetAt(0)->SetCount(1);
    ride.GetZones().AddZone(NewZone(150, 170, 60, 60, 0));
    const std::vector<std::string> two = RunField(1001, zones, ride);
    ASSERT_EQ(two.size(), 8u);
    // The total over two zones: 60 s over out of 60 + 60 + 0 = 120 s gives 50.0, and the counts 1
    // + 1 give 2.
    EXPECT_EQ(two[6], "    3  n/a     50.0   2   ");
    // Blank, heading, rule, two zones and the closing rule: no total row.
    EXPECT_EQ(RunField(1016, target, ride).size(), 6u) << "no total for target zones";
}

// The format given with a run holds for that run only; without one the times are in hours,
// minutes and seconds.
TEST_F(HrmSubreportTest, ZoneTimesFollowTheFormatOfTheRun)
{
    VEntryBiking& ride = AddRide(12);
    ride.GetZones().AddZone(NewZone(120, 150, 3725, 59, 7200));
    VSubReportHrmZones& zones = AddTemplate<VSubReportHrmZones>({107, 108, 109});
    // 3725, 59 and 7200 seconds as hours, minutes and seconds.
    EXPECT_EQ(RunField(1001, zones, ride)[3], "    01:02:05   00:00:59   02:00:00  ");

    EntryReport minutes({VReport::flagContinuous, VReport::flagAppend}, "Minutes");
    minutes.zoneTimeFormat = "mmm";
    minutes.SubreportField(1001, zones);
    minutes.entries = {&ride};
    // In minutes, whole minutes only: 3725 / 60 gives 62, 59 gives 00 and 7200 gives 120.
    EXPECT_EQ(SplitLines(Run(minutes, "minutes.txt"))[3], "    62         00         120       ");
    EXPECT_EQ(RunField(1001, zones, ride)[3], "    01:02:05   00:00:59   02:00:00  ") << "not kept by the next run";
}

TEST_F(HrmSubreportTest, SampleTableInTextAndHtml)
{
    VEntryBiking& ride = AddRide(12);
    VHrExtMonitorData& data = Record(ride, {100, 110, 120, 125}, {0, 0.03f, 0.07f, 0.12f}, {200, 205, 203, 210});
    data.SetFlag(VHrMonitorData::flagCadence, TRUE);
    for (int i = 0; i < 4; ++i)
        data.SetCadence(i, (WORD)(80 + i));
    VSubReportHrmSamples& samples =
        AddTemplate<VSubReportHrmSamples>({355, 380, 140, 381, 382, 383, 384, 385, 145, 148, 317}, "Samples");
    VReportSubdata& placement = *samples.GetSubdata();
    placement.SetFlag(VReportSubdata::flagHeaderStyle, TRUE);
    placement.SetFlag(VReportSubdata::flagHeaderGap, TRUE);
    placement.SetFlag(VReportSubdata::flagBlankAfter, TRUE);
    ExpectFiles("sub_samples", 1020, samples, ride, 76);
}

// Time and climb come from the sample's place in the recording: the climb from the second sample
// on, and a second "Time" or "Climb" column shows the same as the first.
TEST_F(HrmSubreportTest, TimeAndClimbOfEachSample)
{
    VEntryBiking& ride = AddRide(12);
    Record(ride, {100, 110, 120, 125}, {}, {100, 110, 110, 105});
    VSubReportHrmSamples& samples = AddTemplate<VSubReportHrmSamples>({355, 380, 148, 380, 148}, "Samples");
    const std::vector<std::string> lines = RunField(1020, samples, ride);
    ASSERT_EQ(lines.size(), 8u);
    // Each sample's time is its index times the 5-second interval; the climb adds only rises, so
    // 100, 110, 110, 105 gives 0, 10, 10, 10.
    EXPECT_EQ(lines[3], "    1     00:00:00 0      00:00:00 0     ");
    EXPECT_EQ(lines[4], "    2     00:00:05 10     00:00:05 10    ");
    EXPECT_EQ(lines[5], "    3     00:00:10 10     00:00:10 10    ");
    EXPECT_EQ(lines[6], "    4     00:00:15 10     00:00:15 10    ");
}

TEST_F(HrmSubreportTest, MissingChannelsIntervalAndFiles)
{
    VEntryBiking& ride = AddRide(12);
    // Interval 0 gives every sample the time 00:00:00.
    Record(ride, {100, 110, 120}, {0, 0.03f, 0.07f}, {}, 0);
    VSubReportHrmSamples& samples = AddTemplate<VSubReportHrmSamples>({355, 380, 382, 148, 145, 383}, "Samples");
    const std::vector<std::string> lines = RunField(1020, samples, ride);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "    1     00:00:00 n/a      n/a    n/a    n/a");
    EXPECT_EQ(lines[5], "    3     00:00:00 n/a      n/a    n/a    n/a");

    // The monitor files could not be read: no table, the leading text stays.
    ride.SetFlag(VEntry::FlagHrmLoadFailed, TRUE);
    // The leading text is padded to the line length of 76 (7 letters and 69 spaces) and the second
    // line is the indent alone.
    EXPECT_EQ(RunField(1020, samples, ride), (std::vector<std::string>{"Samples" + std::string(69, ' '), "    "}));
    VEntryBiking& noRecording = AddRide(13);
    // A ride without a recording also gives just these two lines.
    EXPECT_EQ(RunField(1020, samples, noRecording).size(), 2u);
}

TEST_F(HrmSubreportTest, WrongTemplateClassAndUnknownColumn)
{
    VEntryBiking& ride = AddRide(12);
    ride.GetZones().AddZone(NewZone(120, 150, 300, 1500, 600));
    VSubReportHrmSamples& samples = AddTemplate<VSubReportHrmSamples>({355});
    // A samples template under the zones field id fails with kWrongClass as its second value.
    ExpectFailure(FailField(1001, samples, ride), VReportException::codeMissingObject, EntryReport::kWrongClass);

    VSubReportHrmZones& zones = AddTemplate<VSubReportHrmZones>({355, 115});
    // Column 1 gets an id the zones sub-report does not handle, and the failure names that
    // column's index.
    zones.GetColumn(1)->SetId(140);
    ExpectFailure(FailField(1001, zones, ride), VSubReportHrmZones::codeUnknownColumn, 1);
}

} // namespace
