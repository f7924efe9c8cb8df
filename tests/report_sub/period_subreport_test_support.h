// Helpers of the period and maintenance sub-report tests: a full report standing in for the weekly
// (48) and daily (61) reports, which runs the sub-reports of its fields once for each start date
// it is given with its four diary select groups (or, as the maintenance reports do, once for a
// maintenance entry or type), and a database with dates as day.month.year.
#pragma once

#include <optional>

#include "equipment/VMaintenance.h"

#include "tests/report_entry/report_entry_test_support.h"
#include "tests/report_sub/report_sub_test_support.h"

namespace period_subreport_test {

using namespace report_sub_test;

class PeriodReport : public EntryReport {
public:
    static constexpr int kWeekly = 48;
    static constexpr int kDaily = 61;

    PeriodReport(int type, std::initializer_list<int> flags) : EntryReport(flags, "Period") { m_nType = type; }

    BOOL Run(LPCTSTR fileName) override;

    std::vector<VDate> starts;
    // The parent's diary select groups: account, fitness, maintenance, general notes.
    WORD groups[4] = {};
    // Instead of the periods, the entries of one sport on one trail.
    struct Trail {
        int sport;
        WORD id;
        BOOL selectedOnly;
    };
    std::optional<Trail> trail;
    // Instead of the periods, once for the maintenance entry or the maintenance type.
    const VMaintEntry* maintEntry = nullptr;
    const VMaintType* maintType = nullptr;

private:
    void RunField(const VReportData& field, const VDate& start);
};

class PeriodSubreportTest : public SubreportTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The continuous text (without header) of a parent of the type with the field over the
    // start dates.
    std::string RunPeriods(int parentType, const VReport& subreport, std::vector<VDate> starts, int flag = VReport::flagContinuous);
    std::vector<std::string> Lines(int parentType, const VReport& subreport, std::vector<VDate> starts)
    {
        return SplitLines(RunPeriods(parentType, subreport, std::move(starts)));
    }
    // The failure of such a run.
    VReportException Fail(int parentType, const VReport& subreport, std::vector<VDate> starts);
    // The report in continuous text and in HTML, compared with <name>.txt and <name>.htm.
    void ExpectFiles(PeriodReport& report, const std::string& name);
};

} // namespace period_subreport_test
