// The fields every entry of a full sport report has: the checkpoint table with its end-of-trail
// row, the heart-rate zone table, the heart-rate fields and the description.
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "report/other/VTrainingTypeReport.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "tests/report_other/full_report_test_support.h"

using namespace full_report_test;

namespace {

// Tests the entry fields of full sport reports. Each test puts running or skiing entries into the
// document and adds sub-report templates for checkpoints or heart-rate zones. It then runs a full
// report whose fields 1000 and 1001 name those templates, and checks the written lines. RunOnTrail
// builds the usual entry: a running trail and three checkpoints at 2, 5 and 8 with times of
// distance * 300. Checkpoints adds the table template, and RowsFrom cuts the output from the first
// row naming a checkpoint, so row indices count from the first checkpoint.
class EntryFullReportTest : public FullReportTest {
protected:
    // A running entry on a new trail of running with three checkpoints.
    VEntryRunning& RunOnTrail(int day, float km = 10, float minutes = 50)
    {
        auto* trail = new VTrail("Forest");
        trail->SetSport(VEntry::SportRunning);
        // The id from Insert is what links the run to the trail on the next lines.
        const WORD trailId = m_doc.GetTrailList().Insert(trail);
        VEntryRunning& run = RunEntry(day, km, minutes);
        run.SetObjectId(ObjectTypeTrail, trailId);
        const std::pair<const char*, float> points[] = {{"Bridge", 2}, {"Chapel", 5}, {"Summit", 8}};
        // Appended in distance order, so rows 0 to 2 are Bridge, Chapel and Summit.
        for (const auto& [name, distance] : points) {
            auto* checkPoint = new VTrailCheckPoint;
            checkPoint->SetName(name);
            checkPoint->SetDistance(distance);
            checkPoint->SetTime(distance * 300);
            run.GetCheckPoints().AddTail(checkPoint);
        }
        return run;
    }
    // The default columns are 300, 140 and 205; the statistics test passes 300 and 340 instead.
    VSubReportCheckpoints& Checkpoints(std::initializer_list<WORD> columns = {300, 140, 205})
    {
        return AddTemplate<VSubReportCheckpoints>(columns, "Checkpoints:");
    }
    static std::vector<std::string> RowsFrom(const std::vector<std::string>& lines, const std::string& first)
    {
        std::vector<std::string> rows;
        for (const std::string& line : lines)
            if (!rows.empty() || line.find(first) != std::string::npos)
                rows.push_back(line);
        return rows;
    }
};

TEST_F(EntryFullReportTest, CheckpointsEndWithTheEndOfTheTrailForRunsNotForSkiing)
{
    VEntryRunning& run = RunOnTrail(3, 10, 50);
    VSubReportCheckpoints& table = Checkpoints();
    auto& running = AddReport<VFullRunningReport>({{1000, "", table.GetID()}});
    std::vector<std::string> lines = Lines(running);
    std::vector<std::string> rows = RowsFrom(lines, "Bridge");
    ASSERT_GE(rows.size(), 4u);
    // Row 3 follows the three checkpoints: the end of the trail, carrying the entry's own 10.0 and
    // 00:50:00 rather than a checkpoint's values.
    EXPECT_NE(rows[3].find("End of trail"), std::string::npos) << rows[3];
    EXPECT_NE(rows[3].find("10.0 "), std::string::npos) << rows[3];
    EXPECT_NE(rows[3].find("00:50:00"), std::string::npos) << rows[3];
    EXPECT_TRUE(HasLine(lines, "Checkpoints:"));
    // The count staying 3 shows the end-of-trail row does not stay in the entry's checkpoint list
    // after the run.
    EXPECT_EQ(run.GetCheckPoints().GetCount(), 3);

    // A report in miles shows the entry's distance in miles at the end.
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    rows = RowsFrom(Lines(running), "Bridge");
    ASSERT_GE(rows.size(), 4u);
    EXPECT_NE(rows[3].find("6.2 "), std::string::npos) << rows[3];
    EXPECT_EQ(run.GetCheckPoints().GetCount(), 3);

    // Skiing has no checkpoint tables.
    VEntrySkiing& ski = AddEntry<VEntrySkiing>(m_doc.GetSkiingEntryList(), 4, 10, 50);
    // A checkpoint on the skiing entry shows the table is left out because of the sport, not for
    // lack of checkpoints.
    ski.GetCheckPoints().AddTail(new VTrailCheckPoint);
    auto& skiing = AddReport<VFullSkiingReport>({{1000, "", table.GetID()}});
    EXPECT_FALSE(HasLine(Lines(skiing), "Checkpoints:"));
}

TEST_F(EntryFullReportTest, TheEndOfTheTrailLeavesTheListAlsoWhenTheTableFails)
{
    VEntryRunning& run = RunOnTrail(3);
    // Something that is no checkpoint makes the table fail half-way.
    auto* stray = new VTrail("Stray");
    // Appended fourth, so the table fails only after writing the three real checkpoints.
    run.GetCheckPoints().AddTail(stray);
    auto& report = AddReport<VFullRunningReport>({{1000, "", Checkpoints().GetID()}});
    ExpectFailure(Failure(report), VReportException::codeMissingObject, VSubReportCheckpoints::missingCheckPoint);
    // Still four with the stray last: the failed run removed its own end-of-trail row and left the
    // entry's list as it was.
    EXPECT_EQ(run.GetCheckPoints().GetCount(), 4);
    EXPECT_EQ(run.GetCheckPoints().GetTail(), stray);
}

TEST_F(EntryFullReportTest, StatisticsColumnsNeedTwoTrainingsOnTheTrail)
{
    VEntryRunning& first = RunOnTrail(3);
    auto& report = AddReport<VFullRunningReport>({{1000, "", Checkpoints({300, 340}).GetID()}});
    std::vector<std::string> rows = RowsFrom(Lines(report), "Bridge");
    ASSERT_GE(rows.size(), 4u);
    // With one training on the trail, each of the four rows, the end row included, shows n/a.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(rows[i].find("n/a"), std::string::npos) << rows[i];

    // A second training on the same trail gives the averages.
    VEntryRunning& second = RunEntry(4, 10, 50);
    // Same trail id and copies of the first run's checkpoints, so each checkpoint now has two
    // trainings to average.
    second.SetObjectId(ObjectTypeTrail, first.GetObjectId(ObjectTypeTrail));
    for (POSITION pos = first.GetCheckPoints().GetHeadPosition(); pos;)
        second.GetCheckPoints().AddTail(
            new VTrailCheckPoint(*static_cast<VTrailCheckPoint*>(first.GetCheckPoints().GetNext(pos))));
    rows = RowsFrom(Lines(report), "Bridge");
    ASSERT_GE(rows.size(), 4u);
    // Only the three checkpoint rows are checked; the end row is left out of this check.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i].find("n/a"), std::string::npos) << rows[i];
}

TEST_F(EntryFullReportTest, HeartRateFieldsAndZones)
{
    VEntryRunning& run = RunEntry(3, 10);
    // Clearing the no-data flag is what lets the average rate of 142 be written.
    run.SetFlag(VEntry::FlagNoHrmData, FALSE);
    run.SetHrmAverageRate(142);
    auto* zone = new VHrmData;
    zone->SetLimits(160, 120);
    zone->SetTimeOver(600);
    zone->SetTimeIn(1500);
    zone->SetTimeUnder(600);
    auto& zones = AddTemplate<VSubReportHrmZones>({115, 116, 108}, "Zones:");
    auto& report = AddReport<VFullRunningReport>(
        {{110, "Avg. HR"}, {107, "Over"}, {109, "Under"}, {114, "Irregular"}, {1001, "", zones.GetID()}});

    // Without the switchable zones' flag the times over and under are not valid; no zones, no table.
    std::vector<std::string> lines = Lines(report);
    // Fields come in template order; the zones field writes nothing here, followed by two blank
    // lines and a 76-dash separator.
    EXPECT_EQ(lines[0], "Avg. HR       : 142");
    EXPECT_EQ(lines[1], "Over          : n/a");
    EXPECT_EQ(lines[2], "Under         : n/a");
    EXPECT_EQ(lines[3], "Irregular     : No irregularities");
    EXPECT_FALSE(HasLine(lines, "Zones:"));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], std::string(76, '-'));

    // Switchable zones makes over and under valid, the error flag turns Irregular into
    // Irregularities, and the added zone makes the table appear.
    run.SetFlag(VEntry::FlagSwitchableZones, TRUE);
    run.SetFlag(VEntry::FlagHrmError, TRUE);
    run.GetZones().AddZone(zone);
    lines = Lines(report);
    // 600 is written as 00:10:00.
    EXPECT_EQ(lines[1], "Over          : 00:10:00");
    EXPECT_EQ(lines[2], "Under         : 00:10:00");
    EXPECT_EQ(lines[3], "Irregular     : Irregularities");
    EXPECT_TRUE(HasLine(lines, "Zones:"));

    // Setting the no-data flag again turns all four fields to n/a despite the flags and zone;
    // substr(16) skips the 14-wide label and ": ".
    run.SetFlag(VEntry::FlagNoHrmData, TRUE);
    lines = Lines(report);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].substr(16), "n/a") << lines[i];
}

// Each entry's zone times come in its own monitor's format, and in hours, minutes and seconds
// without a monitor; a training type report after them has no format left over from them.
TEST_F(EntryFullReportTest, ZoneTimesInTheFormatOfEachRun)
{
    auto* monitor = new VMonitor("Pulse");
    monitor->SetZoneFormat(2);   // "mmm"
    const WORD monitorId = m_doc.GetMonitorList().Insert(monitor);
    auto* type = new VTraining;
    type->SetName("Tempo");
    type->SetSport(VEntry::SportRunning);
    const WORD typeId = m_doc.GetTrainingList().Insert(type);
    for (int day : {3, 4}) {
        VEntryRunning& run = RunEntry(day, 10);
        run.SetFlag(VEntry::FlagNoHrmData, FALSE);
        // Day 3 uses the monitor with format 2, day 4 has no monitor.
        run.SetMonitorId(day == 3 ? monitorId : 0);
        run.SetObjectId(ObjectTypeTraining, typeId);
        auto* zone = new VHrmData;
        zone->SetLimits(160, 120);
        // Worked: 3725 is 62 minutes and 5 seconds, hence "62" for the monitor's run and
        // "01:02:05" for the one without.
        zone->SetTimeIn(3725);
        run.GetZones().AddZone(zone);
    }
    auto& zones = AddTemplate<VSubReportHrmZones>({108});
    auto& entries = AddReport<VFullRunningReport>({{1001, "", zones.GetID()}});
    auto& types = AddReport<VTrainingTypeReport>({{VTrainingTypeReport::idZoneData, "", zones.GetID()}});
    const auto timesIn = [](const std::vector<std::string>& lines) {
        std::vector<std::string> times;
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i - 1].find("-----") != std::string::npos && lines[i].starts_with("    "))
                times.push_back(lines[i].substr(0, lines[i].find_last_not_of(' ') + 1));
        return times;
    };
    EXPECT_EQ(timesIn(Lines(entries)), (std::vector<std::string>{"    62", "    01:02:05"}));
    // The type's entries share one zone, whose count of 2 gives the total row.
    EXPECT_EQ(timesIn(Lines(types)), (std::vector<std::string>{"    02:04:10", "    02:04:10"}));
}

TEST_F(EntryFullReportTest, TheDescriptionKeepsItsLabel)
{
    RunEntry(3, 10).SetDescription("Felt strong");
    auto& report = AddReport<VFullRunningReport>({{200, "Notes"}});
    // Even with the no-leading-text flag, the label line stays and the description follows on its
    // own line, indented four spaces.
    report.GetField(0)->SetFlag(VReportData::flagNoLeadingText, TRUE);
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(lines[0], "Notes         : ");
    EXPECT_EQ(lines[1], "    Felt strong");
}

} // namespace
