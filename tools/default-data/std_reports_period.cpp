/*
 * Builds the period, summary and statistics templates of the standard list, and the three biking
 * templates a 3.x-style file asks for. Every template starts from NewTemplate, which names it and
 * sets the header flags. Period templates take their lead-in columns from the period their report
 * type reports, then add the shared totals and the columns that depend on the sport. Summary
 * templates use a fixed object-and-date lead-in, while the statistics template sets row options
 * instead of columns.
 */
#include "tools/default-data/std_reports_period.h"

#include "report/engine/VReportList.h"
#include "report/engine/VReportStatistics.h"
#include "report/entry/VPeriodReports.h"
#include "report/entry/VSummaryReports.h"
#include "tools/default-data/template_columns.h"

namespace period_templates {

using namespace default_data;

// The editor's catalogue entries: short heading (or heading) and width.
constexpr XColumnSpec kMonth = {28, "Month", 9, L};
// Each spec gives the column id, title, width and alignment. Names and dates align left, and
// counts, times and measures align right.
constexpr XColumnSpec kWeek = {25, "Week", 4, R};
constexpr XColumnSpec kWeekRange = {26, "Week range", 21, L};
constexpr XColumnSpec kWeekday = {29, "Weekday", 10, L};
constexpr XColumnSpec kObjectName = {271, "Object name", 12, L};
constexpr XColumnSpec kCreated = {21, "Created", 10, L};
constexpr XColumnSpec kCount = {203, "Cnt.", 4, R};
constexpr XColumnSpec kExerciseTime = {102, "Exe. time", 11, R};
constexpr XColumnSpec kDistance = {140, "Dst.", 9, R};
constexpr XColumnSpec kOdometer = {202, "ODO dst.", 9, R};
constexpr XColumnSpec kSpeed = {145, "Asp.", 4, R};
constexpr XColumnSpec kAverageDistance = {156, "Avg. dst", 8, R};
constexpr XColumnSpec kAltitude = {148, "Alt.", 8, R};

// The shipped templates name themselves and the database in their header.
template <class Report>
Report* NewTemplate(const char* name)
{
    // The report is created here and handed back to the caller, which inserts it into a list.
    auto* report = new Report;
    report->SetName(name);
    report->SetFlag(VReport::flagTemplateName, TRUE);
    report->SetFlag(VReport::flagDatabaseName, TRUE);
    return report;
}

// Only picks columns. Biking adds the odometer, swimming drops the altitude, and userSport drops
// the weekly average distance and binds the first user sport. Running and skiing keep the
// defaults.
enum Sport { biking, running, skiing, swimming, userSport };

// The period's label columns, the totals, and the values the sport has: the average distance of
// the built-in sports' weeks, the altitude but in swimming, the odometer in biking.
template <class Report>
Report* NewPeriodTemplate(const char* name, Sport sport)
{
    Report* report = NewTemplate<Report>(name);
    // The layout follows the report type's own period, not an argument. When GetPeriod gives
    // periodWeekly for biking, the columns are Week, Week range, Cnt., Exe. time, Dst., Asp., Avg.
    // dst, Alt. and ODO dst. Any period other than monthly or weekly gets the weekday column.
    const int period = report->GetPeriod();
    if (period == VEntrySummaryReport::periodMonthly)
        AddColumns(*report, {kMonth});
    else if (period == VEntrySummaryReport::periodWeekly)
        AddColumns(*report, {kWeek, kWeekRange});
    else
        AddColumns(*report, {kWeekday});
    AddColumns(*report, {kCount, kExerciseTime, kDistance, kSpeed});
    if (period == VEntrySummaryReport::periodWeekly && sport != userSport)
        AddColumns(*report, {kAverageDistance});
    if (sport != swimming)
        AddColumns(*report, {kAltitude});
    if (sport == biking)
        AddColumns(*report, {kOdometer});
    // Only user-sport templates set a sport type here. The built-in sport templates leave theirs
    // as the report type has it.
    if (sport == userSport)
        report->SetSportType(VEntry::SportFirstUser);
    return report;
}

// Uses the same sport rules as the period template, minus the weekly average distance and the user
// sport type. AddPeriodReportTemplates makes no summary template for userSport.
template <class Report>
Report* NewSummaryTemplate(const char* name, Sport sport)
{
    Report* report = NewTemplate<Report>(name);
    AddColumns(*report, {kObjectName, kCreated, kCount, kExerciseTime, kDistance, kSpeed});
    if (sport != swimming)
        AddColumns(*report, {kAltitude});
    if (sport == biking)
        AddColumns(*report, {kOdometer});
    return report;
}

// Every sport's years with shares, its months and its weekdays with shares.
VReportStatistics* NewStatisticsTemplate()
{
    using G = VStatGeneric;
    using S = VReportStatistics;
    VReportStatistics* report = NewTemplate<VReportStatistics>("Statistics");
    // The report has no columns of its own: flag 1 is what makes it ready to run.
    report->SetFlag(VReport::flagViewFile, TRUE);
    // An option index is a section base plus a row constant, so optionYearlyRows + rowDistance
    // switches on the yearly distance row. The yearly section gets four rows, the monthly two, and
    // the weekday section one.
    for (int row : {G::rowCount, G::rowExerciseTime, G::rowDistance, G::rowOdoDistance})
        report->SetOption(S::optionYearlyRows + row, TRUE);
    for (int row : {G::rowCount, G::rowDistance})
        report->SetOption(S::optionMonthlyRows + row, TRUE);
    report->SetOption(S::optionWeekdayRows + G::rowCount, TRUE);
    // Percent shares are switched on for the yearly and weekday sections only, so the monthly rows
    // show none.
    report->SetOption(S::optionYearlyPercent, TRUE);
    report->SetOption(S::optionWeekdayPercent, TRUE);
    return report;
}

} // namespace period_templates

void AddPeriodReportTemplates(VReportList& templates)
{
    using namespace period_templates;
    // The templates are built in this order and handed to Insert in the same order.
    VReport* const kTemplates[] = {
        NewPeriodTemplate<VMonthlyBikingReport>("Monthly biking", biking),
        NewPeriodTemplate<VMonthlyRunningReport>("Monthly running", running),
        NewPeriodTemplate<VMonthlySkiingReport>("Monthly skiing", skiing),
        NewPeriodTemplate<VMonthlySwimmingReport>("Monthly swimming", swimming),
        NewPeriodTemplate<VMonthlyUsersportReport>("Monthly user sport", userSport),
        NewPeriodTemplate<VWeeklyBikingReport>("Weekly biking", biking),
        NewPeriodTemplate<VWeeklyRunningReport>("Weekly running", running),
        NewPeriodTemplate<VWeeklySkiingReport>("Weekly skiing", skiing),
        NewPeriodTemplate<VWeeklySwimmingReport>("Weekly swimming", swimming),
        NewPeriodTemplate<VWeeklyUsersportReport>("Weekly user sport", userSport),
        NewPeriodTemplate<VWeekdayBikingReport>("Weekday biking", biking),
        NewPeriodTemplate<VWeekdayRunningReport>("Weekday running", running),
        NewPeriodTemplate<VWeekdaySkiingReport>("Weekday skiing", skiing),
        NewPeriodTemplate<VWeekdaySwimmingReport>("Weekday swimming", swimming),
        NewPeriodTemplate<VWeekdayUsersportReport>("Weekday user sport", userSport),
        NewSummaryTemplate<VSummaryBikingReport>("Summary biking", biking),
        NewSummaryTemplate<VSummaryRunningReport>("Summary running", running),
        NewSummaryTemplate<VSummarySkiingReport>("Summary skiing", skiing),
        NewSummaryTemplate<VSummarySwimmingReport>("Summary swimming", swimming),
        NewStatisticsTemplate(),
    };
    for (VReport* report : kTemplates)
        templates.Insert(report);
}

// Types 0, 1 and 3 give the monthly, weekly and summary biking templates with an empty name. Type
// 2 and every other value return null, so callers must test the result.
VReport* NewKiro3PeriodTemplate(int type)
{
    using namespace period_templates;
    switch (type) {
    case 0: return NewPeriodTemplate<VMonthlyBikingReport>("", biking);
    case 1: return NewPeriodTemplate<VWeeklyBikingReport>("", biking);
    case 3: return NewSummaryTemplate<VSummaryBikingReport>("", biking);
    default: return nullptr;
    }
}
