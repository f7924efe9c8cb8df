// The daily and weekly templates that a new database takes from the standard templates: each
// names every sub-report of its kind and runs over a small diary.
#include "tests/app/docfile_test_support.h"
#include "tests/core/core_test_support.h"
#include "core/KiroServices.h"
#include "log/VGoal.h"
#include "report/other/VCombinedWeeklyReport.h"
#include "tests/report_other/full_report_test_support.h"

using namespace full_report_test;

namespace {

// Each test works on m_database, a document built by OnNewDocument with scripted wizard answers,
// so the diary templates checked are the ones that document creation installs.
class ShippedDiaryTemplateTest : public FullReportTest {
protected:
    void SetUp() override
    {
        FullReportTest::SetUp();
        // The clock is fixed so each run sees the same day, and output that depends on today's
        // date stays stable.
        AfxClockSetFake(core_test::LocalMoment(2021, 6, 15));
        // The answers ask for the standard templates only, without ratings or the Kiro3 templates.
        m_database.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
            answers.bRatings = FALSE;
            answers.bStdReports = TRUE;
            answers.bKiro3Reports = FALSE;
            return TRUE;
        };
        ASSERT_TRUE(m_database.OnNewDocument());
        // The application keeps a pointer to this database's setup, so report code that reads the
        // application setup gets these settings.
        KiroApp().SetSetup(&m_database.GetSetup());
    }
    void TearDown() override
    {
        // Cleared first, because the pointer leads into m_database, which is destroyed with the
        // fixture after TearDown.
        KiroApp().SetSetup(nullptr);
        AfxClockReset();
        FullReportTest::TearDown();
    }
    // The database's template of the type, with the range.
    VDiaryReport& Shipped(int type, const VDate& from, const VDate& to)
    {
        // Takes the first diary template of the wanted type from the head of the list. The range
        // is added to the database's own template, so a later run in the same test sees it too.
        VReportList& templates = m_database.GetReportTemplateList();
        for (POSITION pos = templates.GetHeadPosition(); pos;)
            if (auto* diary = dynamic_cast<VDiaryReport*>(VReportList::ReportAt(templates.GetNext(pos)));
                diary && diary->GetReportType() == type) {
                diary->AddRange(from, to);
                return *diary;
            }
        // A reference has to be returned, so a missing template is recorded and then ends the test
        // by throwing.
        ADD_FAILURE() << "no template of type " << type;
        throw std::runtime_error("no template");
    }
    std::string RunShipped(VDiaryReport& report)
    {
        VReportException failure;
        // Incrementing m_runs before use gives each run in a test its own file.
        const std::string path = m_folder + "/shipped" + std::to_string(++m_runs) + ".txt";
        EXPECT_EQ(report.RunToFile(&m_database, path.c_str(), failure), VReport::runDone)
            << "code " << failure.GetCode() << ", id " << failure.GetId();
        return ReadReport(path);
    }

    docfile_test::WizardDoc m_database;
};

// The period sub-reports each shipped diary template must list. FindById gives -1 when a field is
// absent, and the order is not checked.
const WORD kPeriodFields[] = {VDiaryReport::idEntries, VDiaryReport::idGeneralNotes, VDiaryReport::idMaintenance,
                              VDiaryReport::idFitness, VDiaryReport::idAccount, VDiaryReport::idEvents};

TEST_F(ShippedDiaryTemplateTest, ANewDatabaseRunsTheDailyTemplate)
{
    AddEntry<VEntryBiking>(m_database.GetBikingEntryList(), 2, 20, 60);
    VDiaryReport& daily = Shipped(VDailyReport::kType, VDate(1, 6, 2021), VDate(3, 6, 2021));
    for (WORD id : kPeriodFields)
        EXPECT_NE(daily.FindById(id), -1) << id;
    const std::string text = RunShipped(daily);
    EXPECT_NE(text.find("Training:"), std::string::npos);
    EXPECT_NE(text.find("20"), std::string::npos);
    // The run must finish without showing any message box.
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

TEST_F(ShippedDiaryTemplateTest, ANewDatabaseRunsTheWeeklyTemplateWithItsGoals)
{
    AddEntry<VEntryBiking>(m_database.GetBikingEntryList(), 8, 20, 60);
    auto* goal = new VGoal;
    goal->SetName("Base hours");
    goal->SetTagId(VGoal::kindWeeklyExerciseTime);
    goal->SetDateFrom(VDate(1, 6, 2021));
    goal->SetDateTo(VDate(30, 6, 2021));
    goal->SetValue(1800);
    goal->SetRefType(ObjectTypeBike);
    goal->GetReferences().Add(0);
    m_database.GetGoalList().Insert(goal);
    // The week 7 to 14 June lies inside the goal's dates of 1 to 30 June, so the weekly goals
    // sub-report has this goal to show.
    VDiaryReport& weekly = Shipped(VCombinedWeeklyReport::kType, VDate(7, 6, 2021), VDate(14, 6, 2021));
    for (WORD id : kPeriodFields)
        EXPECT_NE(weekly.FindById(id), -1) << id;
    EXPECT_NE(weekly.FindById(VCombinedWeeklyReport::idWeeklyGoals), -1);
    const std::string text = RunShipped(weekly);
    EXPECT_NE(text.find("Training:"), std::string::npos);
    EXPECT_NE(text.find("Base hours"), std::string::npos) << text;
    EXPECT_NE(text.find("Reached"), std::string::npos);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

} // namespace
