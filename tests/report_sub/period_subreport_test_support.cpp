/*
 * Runs subreports over periods so each subreport class can be checked under a parent report.
 * PeriodReport::Run writes the standard fields once per period start, and RunField hands each
 * subreport field to the subreport class of its template, passing the start, the trail, or the
 * maintenance entry or type. PeriodSubreportTest::SetUp points the application at the document's
 * setup and TearDown clears that pointer again. RunPeriods and Fail build a PeriodReport with one
 * subreport field, id 1000, and run it. ExpectFiles compares its text and HTML output with the
 * expected files.
 */
#include "tests/report_sub/period_subreport_test_support.h"

#include "core/KiroServices.h"
#include "report/sub/VSubReportAccount.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportMaintenance.h"

namespace period_subreport_test {

BOOL PeriodReport::Run(LPCTSTR fileName)
{
    if (!VFullReport::Run(fileName))
        return FALSE;
    // With a trail, maintenance entry or maintenance type set, the fields run once with an empty
    // date and the starts are ignored. Otherwise they run once per start, so an empty list of
    // starts writes no field.
    const std::vector<VDate> periods = trail || maintEntry || maintType ? std::vector<VDate>{VDate()} : starts;
    // One default record serves every standard field of every period.
    const VBaseDate record;
    for (const VDate& start : periods) {
        for (int i = 0; i < GetFieldCount(); ++i) {
            const VReportData& field = *GetField(i);
            // Standard fields are written first. Any other field must be a subreport field, or the
            // run stops with kWrongClass + 1 and the field's index.
            if (WriteStandardField(record, i))
                continue;
            if (!field.IsSubreportField())
                throw VReportException(kWrongClass + 1, i);
            RunField(field, start);
        }
    }
    // Closed once, after all periods are written.
    Close(FALSE);
    return TRUE;
}

void PeriodReport::RunField(const VReportData& field, const VDate& start)
{
    // The checks below are tried in order and the first class that matches runs. The groups index
    // differs per class: account 0, fitness 1, weekly maintenance 2, general notes 3.
    VColumnReport* subreport = GetSubreport(field.GetSubreportId());
    if (dynamic_cast<VSubReportEntries*>(subreport)) {
        RunSubreport<VSubReportEntries>(field, 4, kWrongClass, [&](VSubReportEntries& sub) {
            // A trail takes the entries of its sport and id, with no use of the period start.
            if (trail)
                sub.RunForTrail(*this, trail->sport, trail->id, trail->selectedOnly);
            else
                sub.RunForPeriod(*this, start);
        });
        return;
    }
    if (dynamic_cast<VSubReportAccount*>(subreport)) {
        RunSubreport<VSubReportAccount>(field, 4, kWrongClass,
                                        [&](VSubReportAccount& sub) { sub.Run(*this, start, groups[0]); });
        return;
    }
    if (dynamic_cast<VSubReportFitness*>(subreport)) {
        RunSubreport<VSubReportFitness>(field, 4, kWrongClass,
                                        [&](VSubReportFitness& sub) { sub.Run(*this, start, groups[1]); });
        return;
    }
    if (dynamic_cast<VSubReportGeneralNotes*>(subreport)) {
        RunSubreport<VSubReportGeneralNotes>(field, 4, kWrongClass,
                                             [&](VSubReportGeneralNotes& sub) { sub.Run(*this, start, groups[3]); });
        return;
    }
    if (dynamic_cast<VSubReportWeeklyEvents*>(subreport)) {
        RunSubreport<VSubReportWeeklyEvents>(field, 4, kWrongClass,
                                             [&](VSubReportWeeklyEvents& sub) { sub.Run(*this, start); });
        return;
    }
    if (dynamic_cast<VSubReportMaintenances*>(subreport)) {
        // A maintenances template needs maintEntry set, and maintEntry also makes Run use a single
        // empty date.
        RunSubreport<VSubReportMaintenances>(field, 4, kWrongClass,
                                             [&](VSubReportMaintenances& sub) { sub.Run(*this, *maintEntry); });
        return;
    }
    if (dynamic_cast<VSubReportMaintEntries*>(subreport)) {
        // A maintenance-entries template likewise needs maintType set.
        RunSubreport<VSubReportMaintEntries>(field, 4, kWrongClass,
                                             [&](VSubReportMaintEntries& sub) { sub.Run(*this, *maintType); });
        return;
    }
    if (dynamic_cast<VSubReportWeeklyMaintenance*>(subreport)) {
        RunSubreport<VSubReportWeeklyMaintenance>(
            field, 4, kWrongClass, [&](VSubReportWeeklyMaintenance& sub) { sub.Run(*this, start, groups[2]); });
        return;
    }
    // No class matched, so the failure carries the field's id rather than its index.
    throw VReportException(kWrongClass + 2, field.GetId());
}

void PeriodSubreportTest::SetUp()
{
    SubreportTest::SetUp();
    m_doc.BuildSportNames();
    m_doc.GetSetup().SetOption(VSetup::Opt24HourClock, TRUE);
    // Week numbers follow the settings of the database in use.
    KiroApp().SetSetup(&m_doc.GetSetup());
}

void PeriodSubreportTest::TearDown()
{
    // The application setup is cleared so that no later test reads the setup of this fixture's
    // document.
    KiroApp().SetSetup(nullptr);
    SubreportTest::TearDown();
}

std::string PeriodSubreportTest::RunPeriods(int parentType, const VReport& subreport, std::vector<VDate> starts,
                                            int flag)
{
    // The caller's output flag is combined with append and ascending; Fail below uses continuous
    // and append only.
    PeriodReport report(parentType, {flag, VReport::flagAppend, VReport::flagAscending});
    report.SubreportField(1000, subreport);
    report.starts = std::move(starts);
    return Run(report, "period" + std::to_string(++m_runs) + ".txt");
}

VReportException PeriodSubreportTest::Fail(int parentType, const VReport& subreport, std::vector<VDate> starts)
{
    // Fail leaves out the ascending flag that RunPeriods sets.
    PeriodReport report(parentType, {VReport::flagContinuous, VReport::flagAppend});
    report.SubreportField(1000, subreport);
    report.starts = std::move(starts);
    VReportException failure;
    const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
    // The run must end as failed; the caller checks the exception that RunToFile filled in.
    EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
    return failure;
}

void PeriodSubreportTest::ExpectFiles(PeriodReport& report, const std::string& name)
{
    // Each pass switches continuous and HTML so that exactly one of them is on, then compares the
    // output with the expected file of the same extension.
    for (const auto& [output, extension] :
         {std::pair{VReport::flagContinuous, ".txt"}, std::pair{VReport::flagHtml, ".htm"}}) {
        report.SetFlag(VReport::flagContinuous, output == VReport::flagContinuous);
        report.SetFlag(VReport::flagHtml, output == VReport::flagHtml);
        EXPECT_EQ(Run(report, name + extension), ExpectedReport(name + extension)) << name << extension;
    }
}

} // namespace period_subreport_test
