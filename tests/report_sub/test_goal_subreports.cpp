// The goal sub-reports inside a parent of the goal analysis report's type (the goal's entries, its
// references and its weeks) and of the weekly report's type (every collected goal in one week),
// with the goals collected from rides of March 2023 and today from the program's clock.
#include <memory>

#include "core/VKiroObject.h"
#include "log/VEntryBiking.h"
#include "log/VGoal.h"
#include "log/VGoalCollect.h"
#include "report/sub/VSubReportGoals.h"
#include "tests/core/core_test_support.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_sub/goal_test_support.h"
#include "tests/report_sub/period_subreport_test_support.h"

using namespace period_subreport_test;

namespace {

// Runs the goal sub-reports of its fields as the goal analysis report (30) does for one goal, or
// as the weekly report (48) does for each start date with its collectors.
class GoalParent : public EntryReport {
public:
    static constexpr int kAnalysis = 30;
    static constexpr int kWeekly = 48;

    // m_nType is set in the body, after EntryReport's constructor has run, so the type passed here
    // is the one the report runs with, whatever the base set.
    GoalParent(int type, std::initializer_list<int> flags) : EntryReport(flags, "Goals") { m_nType = type; }

    BOOL Run(LPCTSTR fileName) override
    {
        // VFullReport::Run is called directly rather than EntryReport's, so this override alone
        // decides how each field is written.
        if (!VFullReport::Run(fileName))
            return FALSE;
        // One default date record serves every standard field; a field that WriteStandardField
        // writes is done and skips the sub-report dispatch.
        const VBaseDate record;
        for (int i = 0; i < GetFieldCount(); ++i) {
            const VReportData& field = *GetField(i);
            if (WriteStandardField(record, i))
                continue;
            switch (field.GetId()) {
            case 1006:
                // goal and collector are dereferenced without a check, so a field with this id
                // needs both set; Analyse leaves collector null unless one is passed.
                RunSubreport<VSubReportGoalWeekly>(field, 4, kWrongClass, [&](VSubReportGoalWeekly& sub) {
                    sub.Run(*this, *goal, *collector);
                });
                break;
            case 1007:
                RunSubreport<VSubReportGoalEntries>(field, 4, kWrongClass, [&](VSubReportGoalEntries& sub) {
                    sub.Run(*this, goal->GetSport(), collector->GetEntryIds());
                });
                break;
            case 1008:
                RunSubreport<VSubReportGoalReferences>(field, 4, kWrongClass,
                                                       [&](VSubReportGoalReferences& sub) { sub.Run(*this, *goal); });
                break;
            case 1014:
                // The sub-report runs once per start date, in the order of starts, and each run
                // writes its own block, so two dates give two headed blocks.
                for (const VDate& start : starts)
                    RunSubreport<VSubReportWeeklyGoals>(field, 4, kWrongClass, [&](VSubReportWeeklyGoals& sub) {
                        sub.Run(*this, start, collectors);
                    });
                break;
            default:
                // Any other field id fails with kWrongClass + 1 and the field's index.
                throw VReportException(kWrongClass + 1, i);
            }
        }
        Close(FALSE);
        return TRUE;
    }

    // Set by the test before Run; the report reads them through these pointers and owns none of
    // them.
    const VGoal* goal = nullptr;
    const VGoalCollect* collector = nullptr;
    CObList collectors;   // borrowed
    // The first days of the weeks that field 1014 reports, one run each.
    std::vector<VDate> starts;
};

class GoalSubreportTest : public PeriodSubreportTest {
protected:
    // Rides, goals and their collectors all use this bike, so every ride a test adds can count
    // towards its goals.
    static constexpr WORD kBike = 1;

    void SetUp() override
    {
        PeriodSubreportTest::SetUp();
        // Weeks start on Monday here, as the first expected week 27.02-05.03.2023 shows.
        m_doc.GetSetup().SetWeekStartAt(1);
        // A today after all the goals' periods lets the weekly steps run to the goal's last week
        // unless a test moves today.
        Today(VDate(15, 6, 2023));
    }
    void TearDown() override
    {
        // The collectors are released before the base tear-down, so none outlives the fixture's
        // document.
        for (auto& collector : m_collectors)
            collector.reset();
        // Restores the real clock so the fake today does not leak into later tests.
        AfxClockReset();
        PeriodSubreportTest::TearDown();
    }
    static void Today(const VDate& date)
    {
        // The reports read today from the program's clock, so faking it fixes which week counts as
        // the current one.
        AfxClockSetFake(core_test::LocalMoment(date.GetYear(), date.GetMonth(), date.GetDay()));
    }

    // A selected ride of the day on bike 1 with the distance over the minutes, as the database file
    // gives it.
    VEntryBiking& Ride(const VDate& date, float km, float minutes = 60)
    {
        auto& ride = *docops_test::AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), date, 0, km);
        ride.SetObjectId(ObjectTypeBike, kBike);
        // The minutes become seconds: 90 minutes gives 5400, shown as 01:30:00 in the weekly goals
        // test.
        ride.SetExerciseTime(minutes * 60);
        core_test::LoadBytes(ride, core_test::StoreBytes(ride));
        // Selection comes after the round trip, so every ride starts selected whatever the stored
        // form keeps.
        ride.SetSelected(1);
        return ride;
    }
    // A goal of the kind over the period for the rides of bike 1.
    VGoal& Goal(int kind, const VDate& from, const VDate& to, float value, const CString& name = "Goal")
    {
        // The goal is added to the document with bike 1 as its object, which ties it to the rides
        // above.
        return goal_test::AddGoal(m_doc, name, kind, from, to, value, kBike);
    }
    // The goal collected over the rides.
    VGoalCollect& Collect(const VGoal& goal)
    {
        // The reports only hold pointers to collectors, so the fixture keeps them; unique_ptr
        // keeps each address stable while the vector grows.
        m_collectors.push_back(std::make_unique<VGoalCollect>());
        VGoalCollect& collector = *m_collectors.back();
        // Collects over the whole biking list; the goal's period and bike decide which rides it
        // keeps.
        EXPECT_TRUE(collector.Collect(goal, m_doc.GetBikingEntryList()));
        return collector;
    }
    // The lines of an analysis of the goal with the one sub-report field.
    std::vector<std::string> Analyse(WORD fieldId, const VReport& subreport, const VGoal& goal,
                                     const VGoalCollect* collector = nullptr)
    {
        GoalParent report(GoalParent::kAnalysis, {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending});
        report.SubreportField(fieldId, subreport);
        report.goal = &goal;
        report.collector = collector;
        // With flagAppend a reused file name would add to an earlier run's output, so each run
        // gets a new numbered file.
        return SplitLines(Run(report, "goal" + std::to_string(++m_runs) + ".txt"));
    }
    // The failure of an analysis of the goal with the one sub-report field.
    VReportException Failure(WORD fieldId, const VReport& subreport, const VGoal& goal)
    {
        GoalParent report(GoalParent::kAnalysis, {VReport::flagContinuous, VReport::flagAppend});
        report.SubreportField(fieldId, subreport);
        report.goal = &goal;
        // Filled by RunToFile when the run fails; no collector is set, so only fields that need
        // the goal alone may be run this way.
        VReportException failure;
        const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
        EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
        return failure;
    }
    // The lines of the weekly goals over the start dates.
    std::vector<std::string> Weeks(const VReport& subreport, std::vector<VDate> starts,
                                   std::initializer_list<const VGoalCollect*> collectors)
    {
        GoalParent report(GoalParent::kWeekly, {VReport::flagContinuous, VReport::flagAppend});
        report.SubreportField(1014, subreport);
        report.starts = std::move(starts);
        for (const VGoalCollect* collector : collectors)
            report.collectors.AddTail(const_cast<VGoalCollect*>(collector));
        return SplitLines(Run(report, "weeks" + std::to_string(++m_runs) + ".txt"));
    }

    std::vector<std::unique_ptr<VGoalCollect>> m_collectors;
};

// ---- one goal week by week

class GoalWeeklyTest : public GoalSubreportTest {
protected:
    void SetUp() override
    {
        GoalSubreportTest::SetUp();
        // One ride in each of the weeks 9, 10, 11 and 13 of March, none in week 12.
        Ride(VDate(1, 3, 2023), 20);
        Ride(VDate(9, 3, 2023), 60);
        Ride(VDate(16, 3, 2023), 50);
        Ride(VDate(29, 3, 2023), 10);
        Ride(VDate(2, 4, 2023), 15);   // after the goal's last day
    }
    VSubReportGoalWeekly& Template() { return AddTemplate<VSubReportGoalWeekly>({25, 26, 140, 314, 321, 203, 23}); }
};

TEST_F(GoalWeeklyTest, StepsThroughTheGoalsWeeksUpToTheWeekOfToday)
{
    VGoal& goal = Goal(VGoal::kindWeeklyDistance, VDate(1, 3, 2023), VDate(31, 3, 2023), 50);
    VSubReportGoalWeekly& weekly = Template();
    // Today is moved later in the test without collecting again: the week of today is read only
    // when the report runs.
    const VGoalCollect& collector = Collect(goal);
    // Steps 1, 8, 15, 22 and 29 March; the ride of Sunday 2 April lies after the goal's last day.
    // A week exactly at its goal has reached it.
    EXPECT_EQ(Analyse(1006, weekly, goal, &collector),
              (std::vector<std::string>{
                  "",
                  "    Week Week range            Distance Req.data Diff.    Count Reached   ",
                  "    ----------------------------------------------------------------------",
                  "    9    27.02-05.03.2023      20.00    50.00    -30.00   1     ---       ",
                  "    10   06.03-12.03.2023      60.00    50.00    +10.00   1     09.03.2023",
                  "    11   13.03-19.03.2023      50.00    50.00    0.00     1     16.03.2023",
                  "    12   20.03-26.03.2023      0.00     50.00    -50.00   0     ---       ",
                  "    13   27.03-02.04.2023      10.00    50.00    -40.00   1     ---       ",
                  "    ======================================================================",
              }));
    // With today on 20 March the week of today is the last.
    Today(VDate(20, 3, 2023));
    const std::vector<std::string> lines = Analyse(1006, weekly, goal, &collector);
    // Eight lines: blank, heading, rule, weeks 9 to 12 and the closing rule, so index 6 is week 12
    // (20.03-26.03), which holds 20 March.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[6].substr(0, 10), "    12   2");
}

TEST_F(GoalWeeklyTest, TimeGoalsShowTimesAndOtherKindsAnError)
{
    VSubReportGoalWeekly& weekly = AddTemplate<VSubReportGoalWeekly>({25, 205, 314, 321, 23});
    // 5 * 3600 seconds is five hours, shown as 05:00:00; the one ride of the week took 60 minutes,
    // giving 01:00:00 and a difference of four hours cut to the column as -04:00:0.
    VGoal& time = Goal(VGoal::kindWeeklyExerciseTime, VDate(6, 3, 2023), VDate(12, 3, 2023), 5 * 3600);
    VGoal& calories = Goal(VGoal::kindWeeklyCalories, VDate(6, 3, 2023), VDate(12, 3, 2023), 1000);
    EXPECT_EQ(Analyse(1006, weekly, time, &Collect(time))[3], "    10   01:00:00 05:00:00 -04:00:0 ---       ");
    EXPECT_EQ(Analyse(1006, weekly, calories, &Collect(calories))[3], "    10   01:00:00 #Err.    #Err.    ---       ");
}

TEST_F(GoalWeeklyTest, AMilesDatabaseShowsMiles)
{
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    VGoal& goal = Goal(VGoal::kindWeeklyDistance, VDate(6, 3, 2023), VDate(12, 3, 2023), 50);
    // The row is 60 / 1.609344 = 37.28 miles ridden against 50 / 1.609344 = 31.07 required, a
    // difference of +6.21.
    VSubReportGoalWeekly& weekly = AddTemplate<VSubReportGoalWeekly>({140, 314, 321, 23});
    // 60 km against 50 km: reached, in miles on both sides.
    EXPECT_EQ(Analyse(1006, weekly, goal, &Collect(goal))[3], "    37.28    31.07    +6.21    09.03.2023");
}

// ---- every collected goal in one week

TEST_F(GoalSubreportTest, WeeklyGoalsListEachCollectedGoalOfTheWeekUnderItsOwnHeadings)
{
    Ride(VDate(7, 3, 2023), 50);
    // 70 km in 90 minutes, the only ride of the week of 13 March.
    Ride(VDate(14, 3, 2023), 70, 90);
    VGoal& distance = Goal(VGoal::kindWeeklyDistance, VDate(6, 3, 2023), VDate(19, 3, 2023), 50, "Distance");
    VGoal& calories = Goal(VGoal::kindWeeklyCalories, VDate(6, 3, 2023), VDate(19, 3, 2023), 500, "Calories");
    // The time goal starts on 13 March, so the first week's block lists only two goals and the
    // second three.
    VGoal& time = Goal(VGoal::kindWeeklyExerciseTime, VDate(13, 3, 2023), VDate(19, 3, 2023), 3600, "Time");
    auto& goals = AddTemplate<VSubReportWeeklyGoals>({355, 300, 314, 306, 275, 203}, "Goals");
    // Each start date gives a block with its own leading text and headings, and the # column
    // starts again at 1; the week of 6 March shows 50.0 against 50.0 as Not reached, the week of
    // 13 March 70.0 against 50.0 as Reached, and the 90 minutes beat the one hour required.
    EXPECT_EQ(Weeks(goals, {VDate(6, 3, 2023), VDate(13, 3, 2023)}, {&Collect(distance), &Collect(calories), &Collect(time)}),
              (std::vector<std::string>{
                  "Goals                                                                       ",
                  "    #  Goal name  Req. data  Act. data  Status      Entries",
                  "    -------------------------------------------------------",
                  "    1  Distance   50.0       50.0       Not reached 1      ",
                  "    2  Calories   <tag err.> <tag err.> Not reached 1      ",
                  "    =======================================================",
                  "Goals                                                                       ",
                  "    #  Goal name  Req. data  Act. data  Status      Entries",
                  "    -------------------------------------------------------",
                  "    1  Distance   50.0       70.0       Reached     1      ",
                  "    2  Calories   <tag err.> <tag err.> Not reached 1      ",
                  "    3  Time       01:00:00   01:30:00   Reached     1      ",
                  "    =======================================================",
              }));
}

TEST_F(GoalSubreportTest, AWeekNoCollectorHoldsSaysSoEvenWithoutLeadingText)
{
    VGoal& goal = Goal(VGoal::kindWeeklyDistance, VDate(6, 3, 2023), VDate(12, 3, 2023), 50);
    auto& goals = AddTemplate<VSubReportWeeklyGoals>({300, 275});
    // 20 March lies after the goal's last day, so the one collector holds nothing for that week
    // and the message takes the second of the three lines.
    const std::vector<std::string> lines = Weeks(goals, {VDate(20, 3, 2023)}, {&Collect(goal)});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "    **** No goals entries found.");
    // An empty collector list gives the same message.
    EXPECT_EQ(Weeks(goals, {VDate(20, 3, 2023)}, {})[1], "    **** No goals entries found.");
}

// ---- the goal's entries and references

TEST_F(GoalSubreportTest, GoalEntriesListTheCollectedRidesInTheDatabaseUnitsAndGiveTheSelectionBack)
{
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    // 16.09344 km and 32.18688 km are exactly 10 and 20 miles, the values the rows show in the
    // miles database.
    Ride(VDate(7, 3, 2023), 16.09344f);
    VEntryBiking& second = Ride(VDate(8, 3, 2023), 32.18688f);
    // 20 March is outside the goal's period, so this ride is not collected and not listed.
    VEntryBiking& outside = Ride(VDate(20, 3, 2023), 10);
    VGoal& goal = Goal(VGoal::kindDistance, VDate(6, 3, 2023), VDate(12, 3, 2023), 50);
    const VGoalCollect& collector = Collect(goal);
    // The user's selection at the time of the report differs from the goal's entries.
    second.SetSelected(0);
    auto& entries = AddTemplate<VSubReportGoalEntries>({23, 140});
    // The listed rides come from the collector's entry ids, so the deselected second ride is still
    // listed.
    const std::vector<std::string> lines = Analyse(1007, entries, goal, &collector);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    07.03.2023 10.00 ");
    EXPECT_EQ(lines[4], "    08.03.2023 20.00 ");
    EXPECT_NE(lines[5].find("==="), std::string::npos);
    // After the run each ride is selected as it was before: the second stays off and the ride
    // outside the goal stays on.
    EXPECT_FALSE(second.IsSelected());
    EXPECT_TRUE(outside.IsSelected());
}

TEST_F(GoalSubreportTest, GoalReferencesListTheObjectsTheGoalNames)
{
    for (const char* name : {"Roadie", "Spare", "Gravel"}) {
        auto* bike = new VKiroObject(name);
        m_doc.GetObjectList(ObjectTypeBike)->Insert(bike);
    }
    VGoal& goal = Goal(VGoal::kindDistance, VDate(6, 3, 2023), VDate(12, 3, 2023), 50);
    // The goal now refers to bike 1 through AddGoal and to 3; the two rows come out in name order,
    // Gravel before Roadie, and Spare is not listed.
    goal.GetReferences().Add(3);
    auto& references = AddTemplate<VSubReportGoalReferences>({355, 300, 275});
    const std::vector<std::string> lines = Analyse(1008, references, goal);
    // Blank, heading, rule, the two rows and the closing rule.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    1  Gravel     Enabled ");
    EXPECT_EQ(lines[4], "    2  Roadie     Enabled ");

    // A goal limited to no objects has no list to show.
    goal.SetRefType(VGoal::NoReferenceKind);
    ExpectFailure(Failure(1008, references, goal), VSubReportGoalReferences::codeNoObjectList, 0);
    // After the failure the template is left detached and without an output stream.
    EXPECT_FALSE(references.IsAttached());
    EXPECT_EQ(references.GetStream(), nullptr);
}

// ---- storage

TEST_F(GoalSubreportTest, TheFourTemplatesRoundTripThroughTheDatabaseFile)
{
    std::vector<VReport*> templates{
        &AddTemplate<VSubReportGoalEntries>({23, 140}, "Entries"),
        &AddTemplate<VSubReportGoalReferences>({300, 21, 200}, "References"),
        &AddTemplate<VSubReportGoalWeekly>({25, 26, 23}, "Weeks"),
        &AddTemplate<VSubReportWeeklyGoals>({300, 208, 203}, "Goals"),
    };
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    for (VReport* subreport : templates) {
        // Each template is found again by its id in the reread document.
        const VReport* loaded = reread.GetReportTemplateList().FindReportById(subreport->GetID());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetRuntimeClass(), subreport->GetRuntimeClass());
        EXPECT_EQ(loaded->GetColumnCount(), subreport->GetColumnCount());
        // GetSubdata is called on a non-const report, hence the cast.
        EXPECT_EQ(const_cast<VReport*>(loaded)->GetSubdata()->GetLeadingText(), subreport->GetSubdata()->GetLeadingText());
    }
    // Saving the reread document gives the same bytes, so the load neither loses nor adds
    // anything.
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
}

} // namespace
