#include "bench/ReportBenchmarks.h"

// One line per report class: its name in the table and a function that runs it over the whole
// document, as { "Entry list", &WriteEntryListReport }. No report class has landed yet.
const std::vector<XReportBenchmark>& GetReportBenchmarks()
{
    static const std::vector<XReportBenchmark> reports = {};
    return reports;
}
