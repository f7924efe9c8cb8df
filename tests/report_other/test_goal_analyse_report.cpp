// The goal analysis report: the goals chosen by id and state, each goal's fields with its forecast,
// the goals that fail to collect, its sub-reports, and the template kept in the database file.
// Today is Tuesday 15 June 2021 by the program's clock.
#include "tests/core/core_test_support.h"
#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "log/VGoal.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/other/VGoalAnalyseReport.h"
#include "report/sub/VSubReportGoals.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/full_report_test_support.h"
#include "tests/report_sub/goal_test_support.h"

using namespace full_report_test;

namespace {

class GoalAnalyseReportTest : public FullReportTest {
protected:
    void SetUp() override
    {
        FullReportTest::SetUp();
        AfxClockSetFake(core_test::LocalMoment(2021, 6, 15));
        m_doc.GetSetup().SetWeekStartAt(1);
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        AfxClockReset();
        FullReportTest::TearDown();
    }
    VGoal& Goal(const CString& name, int kind, float value, const VDate& from = VDate(1, 6, 2021),
                const VDate& to = VDate(30, 6, 2021))
    {
        return goal_test::AddGoal(m_doc, name, kind, from, to, value);
    }
    // A goal of a weekly kind whose period ends before its first week: its collection fails.
    VGoal& FailingGoal(const CString& name)
    {
        return Goal(name, VGoal::kindWeeklyDistance, 10, VDate(10, 6, 2021), VDate(1, 6, 2021));
    }
    // The values of the fields labelled so.
    std::vector<std::string> Values(VGoalAnalyseReport& report, const std::string& label)
    {
        std::vector<std::string> values;
        const std::string start = label + std::string(14 - label.size(), ' ') + ": ";
        for (const std::string& line : Lines(report))
            if (line.rfind(start, 0) == 0)
                values.push_back(line.substr(start.size()));
        return values;
    }
};

TEST_F(GoalAnalyseReportTest, ADistanceGoalShowsItsAchievementsAndForecast)
{
    for (int day = 1; day <= 5; ++day)
        Ride(day, 220);
    Goal("Summer", VGoal::kindDistance, 1000);
    auto& report = AddReport<VGoalAnalyseReport>({{300, "Goal"},
                                                  {208, "Type"},
                                                  {20, "Period"},
                                                  {319, "Group"},
                                                  {140, "Distance"},
                                                  {317, "Difference"},
                                                  {315, "Time"},
                                                  {203, "Count"},
                                                  {275, "Status"},
                                                  {320, "Milestone"}});
    report.GetField(4)->SetFlag(VReportData::flagUnit, TRUE);
    ExpectFiles(report, "goal_analyse");
}

TEST_F(GoalAnalyseReportTest, TheForecastNeedsEnoughPoints)
{
    // Three rides and the running sum carried on to today: four points.
    for (int day = 1; day <= 3; ++day)
        Ride(day, 100);
    Goal("Summer", VGoal::kindDistance, 1000);
    auto& report = AddReport<VGoalAnalyseReport>({{320, "Milestone"}});
    EXPECT_EQ(Values(report, "Milestone"), std::vector<std::string>{"Unable to calculate"});
    Ride(4, 100);
    const std::vector<std::string> forecast = Values(report, "Milestone");
    ASSERT_EQ(forecast.size(), 1u);
    EXPECT_NE(forecast[0], "Unable to calculate");
    EXPECT_NE(forecast[0], "Not available");
}

TEST_F(GoalAnalyseReportTest, AGoalWhoseGroupWasDeletedAnalysesTheCurrentSelection)
{
    Ride(2, 50);
    VGoal& goal = Goal("Grouped", VGoal::kindDistance, 100);
    auto* group = new VSelectGroup;
    group->SetName("Hills");
    m_doc.GetSelectList().Insert(group);
    goal.SetSelectGroupId(group->GetID());
    goal.SetFlag(VGoal::flagUseGroupAnalysis, TRUE);
    auto& report = AddReport<VGoalAnalyseReport>({{319, "Group"}, {140, "Distance"}});
    EXPECT_EQ(Values(report, "Group"), std::vector<std::string>{"Hills"});
    EXPECT_EQ(Values(report, "Distance"), std::vector<std::string>{"0.0"});
    m_doc.GetSelectList().Delete(group);
    EXPECT_EQ(Values(report, "Group"), std::vector<std::string>{"<current selection>"});
    EXPECT_EQ(Values(report, "Distance"), std::vector<std::string>{"50.0"});
}

TEST_F(GoalAnalyseReportTest, GoalsAreChosenByIdAndByState)
{
    Ride(2, 50);
    VGoal& ended = Goal("Spring", VGoal::kindDistance, 100, VDate(1, 3, 2021), VDate(31, 5, 2021));
    VGoal& current = Goal("Summer", VGoal::kindDistance, 100);
    Goal("Autumn", VGoal::kindDistance, 100, VDate(1, 9, 2021), VDate(30, 11, 2021));
    current.SetSelected(0);
    auto& report = AddReport<VGoalAnalyseReport>({{300, "Goal"}});
    EXPECT_EQ(Values(report, "Goal"), (std::vector<std::string>{"Autumn", "Spring", "Summer"}));
    report.SetAnalysed(VGoalAnalyseReport::analyseOld, FALSE);
    EXPECT_EQ(Values(report, "Goal"), (std::vector<std::string>{"Autumn", "Summer"}));
    report.SetAnalysed(VGoalAnalyseReport::analyseActive, FALSE);
    EXPECT_EQ(Values(report, "Goal"), std::vector<std::string>{"Autumn"});
    // Chosen ids; an id that names no goal leaves every goal chosen.
    report.GetGoalIds().Add(ended.GetID());
    report.SetAnalysed(VGoalAnalyseReport::analyseOld, TRUE);
    EXPECT_EQ(Values(report, "Goal"), std::vector<std::string>{"Spring"});
    report.GetGoalIds().SetAt(0, 999);
    EXPECT_EQ(Values(report, "Goal").size(), 2u);
    // The user's goal selection is given back.
    EXPECT_FALSE(current.IsSelected());
    EXPECT_TRUE(ended.IsSelected());
}

TEST_F(GoalAnalyseReportTest, FailedGoalsAreCountedAtTheEnd)
{
    Ride(12, 50);
    FailingGoal("Broken");
    auto& report = AddReport<VGoalAnalyseReport>({{300, "Goal"}});
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"Error analysing goal \"Broken\", error code 1.", "No goals analysed",
                                                        "1 goal failed during the analyse phase"}));
    FailingGoal("Broken too");
    const std::vector<std::string> lines = Lines(report);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "2 goals failed during the analyse phase");
    SetFlags(report, kHtml);
    EXPECT_NE(Write(report, ".htm").find("<CENTER><H2 CLASS=error>No goals analysed</H2></CENTER>"), std::string::npos);
}

TEST_F(GoalAnalyseReportTest, TheGoalsSubreportsRunForTheKindsTheySpeakOf)
{
    Ride(2, 30);
    Ride(9, 60);
    // The weekly kinds count the entries of the objects they name: the rides use no bike (id 0).
    goal_test::AddGoal(m_doc, "Weekly", VGoal::kindWeeklyExerciseTime, VDate(1, 6, 2021), VDate(13, 6, 2021), 3600, 0);
    VGoal& distance = Goal("Distance", VGoal::kindDistance, 500);
    auto& weeks = AddTemplate<VSubReportGoalWeekly>({25, 205, 23}, "Weeks");
    auto& entries = AddTemplate<VSubReportGoalEntries>({23, 140}, "Entries");
    auto& report = AddReport<VGoalAnalyseReport>(
        {{300, "Goal"}, {1006, "Weeks", weeks.GetID()}, {1007, "Entries", entries.GetID()}});
    const std::string text = Write(report);
    // The weekly goal has weeks but lists no entries; the distance goal lists its entries.
    EXPECT_NE(text.find("Goal          : Weekly\nWeeks"), std::string::npos);
    EXPECT_NE(text.find("    22   01:00:00 02.06.2021\n    23   01:00:00 09.06.2021\n"), std::string::npos);
    EXPECT_NE(text.find("Goal          : Distance\nEntries"), std::string::npos);
    EXPECT_NE(text.find("    02.06.2021 30.00 \n    09.06.2021 60.00 \n"), std::string::npos);
    EXPECT_EQ(text.find("Entries"), text.rfind("Entries"));
    // Without its list flag a goal lists no entries.
    distance.SetFlag(VGoal::flagListEntries, FALSE);
    EXPECT_EQ(Write(report).find("Entries"), std::string::npos);
    // The objects of a goal limited to bikes (as the weekly goal is); none for a goal limited to no
    // objects.
    auto& objects = AddTemplate<VSubReportGoalReferences>({300}, "Objects");
    auto* bike = new VKiroObject("Roadie");
    m_doc.GetObjectList(ObjectTypeBike)->Insert(bike);
    auto& withObjects = AddReport<VGoalAnalyseReport>({{300, "Goal"}, {1008, "Objects", objects.GetID()}});
    EXPECT_EQ(Write(withObjects).find("Goal          : Distance\nObjects"), std::string::npos);
    distance.SetRefType(ObjectTypeBike);
    distance.GetReferences().Add(bike->GetID());
    EXPECT_NE(Write(withObjects).find("Goal          : Distance\nObjects"), std::string::npos);
    // A sub-report field naming a template of another class stops the run.
    auto& wrong = AddReport<VGoalAnalyseReport>({{1006, "Weeks", entries.GetID()}});
    ExpectFailure(Failure(wrong), VReportException::codeMissingObject, VGoalAnalyseReport::wrongWeeklyTemplate);
}

// A goal without objects is limited by none: a weekly distance goal shows its weeks' distances.
// A goal for every sport lists each sport's entries, a ride and a run of the same id both, each
// with its own date.
TEST_F(GoalAnalyseReportTest, GoalsWithoutObjectsShowTheirWeeksAndEverySportsEntries)
{
    VEntryBiking& ride = Ride(2, 30);
    VEntryRunning& run = RunEntry(9, 10);
    ASSERT_EQ(ride.GetID(), run.GetID());
    Goal("Weekly", VGoal::kindWeeklyDistance, 20, VDate(1, 6, 2021), VDate(13, 6, 2021));
    Goal("Every sport", VGoal::kindExerciseTime, 3600).SetSport(0);
    auto& weeks = AddTemplate<VSubReportGoalWeekly>({25, 140}, "Weeks");
    auto& entries = AddTemplate<VSubReportGoalEntries>({23, 140}, "Entries");
    auto& report = AddReport<VGoalAnalyseReport>(
        {{300, "Goal"}, {1006, "Weeks", weeks.GetID()}, {1007, "Entries", entries.GetID()}});
    const std::string text = Write(report);
    EXPECT_NE(text.find("Goal          : Weekly\nWeeks"), std::string::npos) << text;
    EXPECT_NE(text.find("    22   30.00   \n    23   0.00    \n"), std::string::npos) << text;
    EXPECT_NE(text.find("    02.06.2021 30.00 \n"), std::string::npos) << text;
    EXPECT_NE(text.find("    09.06.2021 10.00 \n"), std::string::npos) << text;
}

TEST_F(GoalAnalyseReportTest, TheViewedFileReachesTheDesktop)
{
    std::vector<CString> opened;
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    auto& report = AddReport<VGoalAnalyseReport>({{300, "Goal"}});
    const CString path = (m_folder + "/viewed.txt").c_str();
    EXPECT_TRUE(m_doc.WriteReport(&report, path, TRUE));
    AfxSetShellOpener(nullptr);
    EXPECT_EQ(opened, std::vector<CString>{path});
}

TEST_F(GoalAnalyseReportTest, TheTemplateRoundTripsAndForgetsDeletedGoals)
{
    auto& report = AddReport<VGoalAnalyseReport>({{300, "Goal"}});
    report.GetGoalIds().Add(4);
    report.GetGoalIds().Add(7);
    report.SetAnalysed(VGoalAnalyseReport::analyseActive, FALSE);
    VGoalAnalyseReport copy;
    core_test::LoadBytes(copy, core_test::StoreBytes(report));
    ASSERT_EQ(copy.GetGoalIds().GetSize(), 2);
    EXPECT_EQ(copy.GetGoalIds()[1], 7);
    EXPECT_TRUE(copy.IsAnalysed(VGoalAnalyseReport::analyseOld));
    EXPECT_FALSE(copy.IsAnalysed(VGoalAnalyseReport::analyseActive));

    // A stored flag array of one byte: the missing flag is taken as 1; three bytes keep two.
    for (BYTE count : {BYTE(1), BYTE(3)}) {
        std::vector<BYTE> bytes = core_test::StoreBytes(report);
        bytes.resize(bytes.size() - sizeof(WORD) - 2);
        bytes.push_back(count);
        bytes.push_back(0);
        for (BYTE i = 0; i < count; ++i)
            bytes.push_back(0);
        VGoalAnalyseReport mended;
        core_test::LoadBytes(mended, bytes);
        EXPECT_FALSE(mended.IsAnalysed(VGoalAnalyseReport::analyseOld));
        EXPECT_EQ(mended.IsAnalysed(VGoalAnalyseReport::analyseActive), count == 1);
    }

    EXPECT_TRUE(report.OnDeleteRecords(VGoalAnalyseReport::kGoalKind, 4));
    EXPECT_FALSE(report.OnDeleteRecords(VGoalAnalyseReport::kGoalKind, 4));
    EXPECT_FALSE(report.OnDeleteRecords(VGoalAnalyseReport::kGoalKind + 1, 7));
    report.ClearObjectRefs();
    EXPECT_EQ(report.GetGoalIds().GetSize(), 0);
}

} // namespace
