// The daily, weekly and goal analysis templates that a new database takes from the standard
// templates: each names every sub-report of its kind and runs over a small diary.
#include "tests/support/docfile_test_support.h"
#include "tests/core/core_test_support.h"
#include "core/KiroServices.h"
#include "log/VGoal.h"
#include "report/other/VCombinedWeeklyReport.h"
#include "report/other/VDatabaseReport.h"
#include "report/other/VGoalAnalyseReport.h"
#include "report/other/VGroupReport.h"
#include "report/other/VShortRuleReport.h"
#include "tests/report_other/full_report_test_support.h"
#include "tests/report_sub/goal_test_support.h"

using namespace full_report_test;

namespace {

// The database is created through OnNewDocument with scripted answers that take only the standard
// templates, and each test runs one of its templates.
class ShippedGoalDiaryTemplateTest : public FullReportTest {
protected:
    void SetUp() override
    {
        FullReportTest::SetUp();
        AfxClockSetFake(core_test::LocalMoment(2021, 6, 15));
        m_database.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
            answers.bRatings = FALSE;
            answers.bStdReports = TRUE;
            answers.bKiro3Reports = FALSE;
            return TRUE;
        };
        ASSERT_TRUE(m_database.OnNewDocument());
        // The application holds a pointer to this setup until TearDown clears it, before
        // m_database is destroyed with the fixture.
        KiroApp().SetSetup(&m_database.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        AfxClockReset();
        FullReportTest::TearDown();
    }
    // The database's template of the class.
    template <class Report>
    Report& Shipped()
    {
        // dynamic_cast also matches classes derived from Report, so the first template in list
        // order whose object is a Report or a subclass of it is returned.
        VReportList& templates = m_database.GetReportTemplateList();
        for (POSITION pos = templates.GetHeadPosition(); pos;)
            if (auto* report = dynamic_cast<Report*>(VReportList::ReportAt(templates.GetNext(pos))))
                return *report;
        // A reference has to be returned, so a missing template is recorded and the test is ended
        // by throwing.
        ADD_FAILURE() << "no template of type " << Report::kType;
        throw std::runtime_error("no template");
    }
    template <class Report>
    Report& Shipped(const VDate& from, const VDate& to)
    {
        Report& report = Shipped<Report>();
        // The range goes onto the database's own template, not a copy.
        report.AddRange(from, to);
        return report;
    }
    // A weekly exercise-time goal of the rides without a bike.
    VGoal& Goal(const CString& name)
    {
        // The goal runs over all of June, so it covers both the weekly template's week and the
        // goal analysis.
        return goal_test::AddGoal(m_database, name, VGoal::kindWeeklyExerciseTime, VDate(1, 6, 2021),
                                  VDate(30, 6, 2021), 1800, 0);
    }
    std::string RunShipped(VFullReport& report)
    {
        VReportException failure;
        // Incrementing m_runs first gives each run in a test its own file.
        const std::string path = m_folder + "/shipped" + std::to_string(++m_runs) + ".txt";
        // A failed run prints the exception's code and id next to the result.
        EXPECT_EQ(report.RunToFile(&m_database, path.c_str(), failure), VReport::runDone)
            << "code " << failure.GetCode() << ", id " << failure.GetId();
        return ReadReport(path);
    }

    docfile_test::WizardDoc m_database;
};

// The period sub-reports each diary template must list. FindById returns -1 when one is absent.
const WORD kPeriodFields[] = {VDiaryReport::idEntries, VDiaryReport::idGeneralNotes, VDiaryReport::idMaintenance,
                              VDiaryReport::idFitness, VDiaryReport::idAccount, VDiaryReport::idEvents};

TEST_F(ShippedGoalDiaryTemplateTest, ANewDatabaseRunsTheDailyTemplate)
{
    AddEntry<VEntryBiking>(m_database.GetBikingEntryList(), 2, 20, 60);
    auto& daily = Shipped<VDailyReport>(VDate(1, 6, 2021), VDate(3, 6, 2021));
    for (WORD id : kPeriodFields)
        EXPECT_NE(daily.FindById(id), -1) << id;
    const std::string text = RunShipped(daily);
    EXPECT_NE(text.find("Training:"), std::string::npos);
    EXPECT_NE(text.find("20"), std::string::npos);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

TEST_F(ShippedGoalDiaryTemplateTest, ANewDatabaseRunsTheWeeklyTemplateWithItsGoals)
{
    AddEntry<VEntryBiking>(m_database.GetBikingEntryList(), 8, 20, 60);
    Goal("Base hours");
    // 7 to 14 June lies inside the goal's dates, so the goal's name and "Reached" are expected in
    // the text.
    auto& weekly = Shipped<VCombinedWeeklyReport>(VDate(7, 6, 2021), VDate(14, 6, 2021));
    for (WORD id : kPeriodFields)
        EXPECT_NE(weekly.FindById(id), -1) << id;
    EXPECT_NE(weekly.FindById(VCombinedWeeklyReport::idWeeklyGoals), -1);
    const std::string text = RunShipped(weekly);
    EXPECT_NE(text.find("Training:"), std::string::npos);
    EXPECT_NE(text.find("Base hours"), std::string::npos) << text;
    EXPECT_NE(text.find("Reached"), std::string::npos);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

TEST_F(ShippedGoalDiaryTemplateTest, ANewDatabaseRunsTheGoalAnalysisTemplate)
{
    AddEntry<VEntryBiking>(m_database.GetBikingEntryList(), 8, 20, 60);
    Goal("Base hours");
    goal_test::AddGoal(m_database, "June distance", VGoal::kindDistance, VDate(1, 6, 2021), VDate(30, 6, 2021), 500);
    auto& goals = Shipped<VGoalAnalyseReport>();
    // The template must list each of these field ids.
    for (WORD id : {1006, 1007, 1008})
        EXPECT_NE(goals.FindById(id), -1) << id;
    const std::string text = RunShipped(goals);
    EXPECT_NE(text.find("Weekly data:"), std::string::npos) << text;
    EXPECT_NE(text.find("Training entries:"), std::string::npos);
    EXPECT_NE(text.find("June distance"), std::string::npos);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

TEST_F(ShippedGoalDiaryTemplateTest, ANewDatabaseRunsTheDatabaseTemplatesAsOneBatch)
{
    std::vector<CString> opened;
    // The opener records paths instead of opening them. The group template has flagViewFile set,
    // so exactly one call, with the index path, is expected.
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    auto& group = Shipped<VGroupReport>();
    EXPECT_TRUE(group.IsFlagSet(VReport::flagViewFile));
    EXPECT_EQ(group.CountTemplates(), 3);
    const std::string index = m_folder + "/index.htm";
    EXPECT_TRUE(m_database.WriteReport(&group, index.c_str(), FALSE));
    // Reset right after the write, so the lambda, which holds a reference to the local vector, is
    // not used after this test ends.
    AfxSetShellOpener(nullptr);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
    EXPECT_EQ(opened, std::vector<CString>{index.c_str()});
    const std::string html = ReadReport(index);
    for (const char* name : {">Database</A>", ">Report templates</A>", ">Goal analysis</A>"})
        EXPECT_NE(html.find(name), std::string::npos) << name << html;
    // The index must show no sub-report as failed.
    EXPECT_EQ(html.find("Failed"), std::string::npos);
    // The batch in the template list's order, numbered from 1.
    std::string batch;
    // The three sub-reports are written next to the index as report-1 to report-3, using the
    // extension the setup gives for continuous output. Joining them lets the checks ignore which
    // file holds which part.
    for (int n = 1; n <= 3; ++n)
        batch += ReadReport(m_folder + "/report-" + std::to_string(n) + "." +
                            std::string(m_database.GetSetup().GetFileExtension(VReport::outputContinuous)));
    // "No goals analysed" is expected because this test adds no goals before the batch runs.
    for (const char* part : {"Data entries:", "Report templates:", "report templates written.", "Fields:",
                             "No goals analysed"})
        EXPECT_NE(batch.find(part), std::string::npos) << part;

    // The rule report has no rule-driven group to list on a new database.
    auto& rules = Shipped<VShortRuleReport>();
    // Only runDone is required. A database without rule-driven groups must still run the rule
    // template without failing.
    VReportException failure;
    EXPECT_EQ(rules.RunToFile(&m_database, (m_folder + "/rules.txt").c_str(), failure), VReport::runDone)
        << "code " << failure.GetCode() << ", id " << failure.GetId();
}

} // namespace
