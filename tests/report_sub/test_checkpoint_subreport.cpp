// The checkpoint sub-report inside a full report: the steps between checkpoints, checkpoints
// without time or altitude, the comparison with the checkpoint statistics for an entry's passage
// and the statistics themselves under a trail report, and the units of the settings.
#include "tests/report_sub/trail_file_test_support.h"

using namespace trail_file_test;

namespace {

constexpr int kEntryReportType = 4;          // full biking report
constexpr int kTrailCompareReportType = 53;  // not the trail report: it compares passages

VTrailCheckPoint* NewCheckPoint(const CString& name, float km, float metres, float seconds)
{
    auto* checkPoint = new VTrailCheckPoint;
    checkPoint->SetName(name);
    checkPoint->SetDistance(km);
    checkPoint->SetAltitude(metres);
    checkPoint->SetTime(seconds);
    return checkPoint;
}

class CheckpointSubreportTest : public TrailFileTest {
protected:
    void SetUp() override
    {
        TrailFileTest::SetUp();
        // An entry's passage: a checkpoint without time or altitude, and the end of the trail
        // that the full entry reports add with altitude -1.
        m_passage.AddTail(NewCheckPoint("Bridge", 5, 120, 900));
        m_passage.AddTail(NewCheckPoint("Chapel", 12, 0, 0));
        m_passage.AddTail(NewCheckPoint("Summit", 20, 450, 3600));
        m_passage.AddTail(NewCheckPoint("End of trail", 25, -1, 4500));
        AddTimes("Bridge", 5, {912, 920, 904});
        AddTimes("Summit", 20, {3500, 3700})->SetState(VCheckPointStat::stateOverlappedTwice);
    }
    void TearDown() override
    {
        while (!m_passage.IsEmpty())
            delete m_passage.RemoveHead();
        TrailFileTest::TearDown();
    }

    VCheckPointStat* AddTimes(const CString& name, float km, std::initializer_list<float> times)
    {
        VCheckPointStat* statistic = nullptr;
        for (float seconds : times) {
            std::unique_ptr<VTrailCheckPoint> passed(NewCheckPoint(name, km, 0, seconds));
            statistic = m_statistics.FindOrCreate(*passed);
            statistic->AddTime(*passed);
        }
        return statistic;
    }

    VSubReportCheckpoints& AddStatisticsTemplate()
    {
        return AddTemplate<VSubReportCheckpoints>({355, 300, 205, 340, 341, 342, 343, 344, 345, 346, 347});
    }

    CObList m_passage;
    VCheckPointStatList m_statistics;
};

TEST_F(CheckpointSubreportTest, PassageWithItsStatisticsInTextAndHtml)
{
    VSubReportCheckpoints& checkpoints = AddTemplate<VSubReportCheckpoints>(
        {355, 300, 140, 317, 205, 206, 148, 145, 340, 343, 346, 347}, "Checkpoints");
    PassReport report(kEntryReportType, {VReport::flagAppend}, "Rides");
    report.SetLineLength(100);
    report.Field(VFullReport::idStaticText, "Ride");
    report.SubreportField(1000, checkpoints);
    report.Field(VFullReport::idStaticText, "End of ride");
    report.passes = {Pass{&m_passage, &m_statistics}};
    ExpectFiles(report, "sub_checkpoints");
}

TEST_F(CheckpointSubreportTest, StepsSpanCheckpointsWithoutTime)
{
    VSubReportCheckpoints& checkpoints = AddTemplate<VSubReportCheckpoints>({300, 140, 317, 205, 206, 148, 145});
    const std::vector<std::string> lines = RunField(1000, checkpoints, Pass{&m_passage}, kEntryReportType);
    ASSERT_EQ(lines.size(), 8u);
    // The first row steps from 0; its speed is 3600 x 5 km / 900 s.
    EXPECT_EQ(lines[3], "    Bridge          5.0   5.0   00:15:00 15:00    120.0   20.0");
    // Without time: no time, step or speed; the distance step still moves on.
    EXPECT_EQ(lines[4], "    Chapel          12.0  7.0   n/a      n/a      n/a     n/a");
    // The speed takes the 15 km and the 45 minutes since the last timed checkpoint.
    EXPECT_EQ(lines[5], "    Summit          20.0  8.0   01:00:00 45:00    450.0   20.0");
    EXPECT_EQ(lines[6], "    End of trail    25.0  5.0   01:15:00 15:00    n/a     20.0");

    // 5 km at 10 minutes, 10 km without a time, 15 km at 30 minutes: 10 km in 20 minutes.
    CObList passage;
    passage.AddTail(NewCheckPoint("A", 5, 0, 600));
    passage.AddTail(NewCheckPoint("B", 10, 0, 0));
    passage.AddTail(NewCheckPoint("C", 15, 0, 1800));
    VSubReportCheckpoints& speeds = AddTemplate<VSubReportCheckpoints>({300, 145});
    const std::vector<std::string> rows = RunField(1000, speeds, Pass{&passage}, kEntryReportType);
    while (!passage.IsEmpty())
        delete passage.RemoveHead();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[3], "    A               30.0");
    EXPECT_EQ(rows[4], "    B               n/a");
    EXPECT_EQ(rows[5], "    C               30.0");
}

TEST_F(CheckpointSubreportTest, EntryPassagesShowDifferencesTheTrailReportTheStatistics)
{
    VSubReportCheckpoints& checkpoints = AddStatisticsTemplate();
    const Pass pass{&m_passage, &m_statistics};
    for (int type : {kEntryReportType, kTrailCompareReportType}) {
        const std::vector<std::string> lines = RunField(1000, checkpoints, pass, type);
        ASSERT_EQ(lines.size(), 8u) << type;
        // 12 seconds faster than the average, 20 than the slowest, 4 slower than the fastest.
        EXPECT_EQ(lines[3], "    1  Bridge          00:15:00 -0:12     -0:20     -0:04      -1.3%  -2.2%  -0.4%   3    OK")
            << type;
        EXPECT_EQ(lines[4], "    2  Chapel          n/a      n/a       n/a       n/a       n/a    n/a    n/a    n/a    n/a")
            << type;
        EXPECT_EQ(lines[5], "    3  Summit          01:00:00 0:00      -1:40     1:40       +0.0%  -2.8%  +2.8%   2    Both")
            << type;
        EXPECT_EQ(lines[6], "    4  End of trail    01:15:00 n/a       n/a       n/a       n/a    n/a    n/a    n/a    n/a")
            << type;
    }

    // The trail's own checkpoints have no times: the statistics themselves, no shares.
    const std::vector<std::string> trail = RunField(1000, checkpoints, pass);
    ASSERT_EQ(trail.size(), 8u);
    EXPECT_EQ(trail[3], "    1  Bridge          00:15:00 00:15:12  00:15:20  00:15:04   -1.3%  -2.2%  -0.4%   3    OK");
    static_cast<VTrailCheckPoint*>(m_passage.GetHead())->SetTime(0);
    EXPECT_EQ(RunField(1000, checkpoints, pass)[3],
              "    1  Bridge          n/a      00:15:12  00:15:20  00:15:04  n/a    n/a    n/a      3    OK");
}

TEST_F(CheckpointSubreportTest, WithoutStatisticsEveryStatisticColumnIsNotAvailable)
{
    VSubReportCheckpoints& checkpoints = AddStatisticsTemplate();
    VCheckPointStatList otherNames;
    std::unique_ptr<VTrailCheckPoint> elsewhere(NewCheckPoint("Elsewhere", 5, 0, 900));
    otherNames.FindOrCreate(*elsewhere)->AddTime(*elsewhere);
    for (const VCheckPointStatList* statistics : std::initializer_list<const VCheckPointStatList*>{nullptr, &otherNames}) {
        for (int type : {kEntryReportType, (int)VSubReportCheckpoints::kTrailReportType}) {
            const std::vector<std::string> lines = RunField(1000, checkpoints, Pass{&m_passage, statistics}, type);
            ASSERT_EQ(lines.size(), 8u);
            EXPECT_EQ(lines[3].substr(lines[3].find("00:15:00") + 9),
                      "n/a       n/a       n/a       n/a    n/a    n/a    n/a    n/a");
        }
    }
}

TEST_F(CheckpointSubreportTest, MilesAndFeetOfTheSettings)
{
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    m_doc.GetSetup().SetUnit(VSetup::UnitHeight, 0);
    VSubReportCheckpoints& checkpoints = AddTemplate<VSubReportCheckpoints>({300, 140, 317, 148, 145});
    const std::vector<std::string> lines = RunField(1000, checkpoints, Pass{&m_passage}, kEntryReportType);
    ASSERT_EQ(lines.size(), 8u);
    // 5 km, 120 m and 3600 x 3.1 miles / 900 s.
    EXPECT_EQ(lines[3], "    Bridge          3.1   3.1   393.7   12.4");
    EXPECT_EQ(lines[5], "    Summit          12.4  5.0   1476.4  12.4");
}

TEST_F(CheckpointSubreportTest, ForeignElementAndUnknownColumn)
{
    VSubReportCheckpoints& checkpoints = AddTemplate<VSubReportCheckpoints>({300, 140});
    CObList foreign;
    VTrailSection section;
    foreign.AddTail(&section);
    ExpectFailure(FailField(1000, checkpoints, Pass{&foreign}, m_doc), VReportException::codeMissingObject,
                  VSubReportCheckpoints::missingCheckPoint);

    checkpoints.GetColumn(1)->SetId(903);
    ExpectFailure(FailField(1000, checkpoints, Pass{&m_passage}, m_doc), VSubReportCheckpoints::codeUnknownColumn, 1);
}

} // namespace
