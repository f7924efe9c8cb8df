// The standard diary report templates: the day's date and feeling, or the week's number, range
// and year, under labels of one width, then a table for each kind of record the period holds (and
// of the week's goals).
#include "tools/default-data/std_reports_diary.h"

#include "report/other/VCombinedWeeklyReport.h"
#include "report/other/VDiaryReport.h"
#include "report/sub/VSubReportAccount.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportGoals.h"
#include "report/sub/VSubReportMaintenance.h"
#include "tools/default-data/full_template_fields.h"

namespace diary_templates {

using default_data::AddLabelledField;
using default_data::AddSubreportField;
using default_data::AddSubreportTemplate;

// The period's sub-reports, each a template of its own named after the period ("Day's training"),
// as fields of the report.
void AddPeriodSubreports(VReportList& templates, VFullReport& report, const CString& period)
{
    // All six AddSubreportTemplate calls run while this array is initialised, in the order
    // written. Their templates are therefore in the list before any field below names them. Each
    // name joins the period to a suffix: with period "Week's", the maintenance one becomes "Week's
    // maintenance".
    const std::pair<WORD, WORD> subreports[] = {
        {VDiaryReport::idEntries, AddSubreportTemplate(templates, new VSubReportEntries, period + " training",
                                                       "Training:", {201, 100, 102, 140, 162})},
        {VDiaryReport::idGeneralNotes,
         AddSubreportTemplate(templates, new VSubReportGeneralNotes, period + " notes", "Notes:", {304, 200})},
        {VDiaryReport::idMaintenance, AddSubreportTemplate(templates, new VSubReportWeeklyMaintenance,
                                                           period + " maintenance", "Maintenance:", {271, 272, 205, 200})},
        {VDiaryReport::idFitness, AddSubreportTemplate(templates, new VSubReportFitness, period + " fitness", "Fitness:",
                                                       {205, 212, 601, 600})},
        {VDiaryReport::idAccount, AddSubreportTemplate(templates, new VSubReportAccount, period + " account", "Account:",
                                                       {208, 160, 209, 200})},
        {VDiaryReport::idEvents, AddSubreportTemplate(templates, new VSubReportWeeklyEvents, period + " events",
                                                      "Events:", {274, 273, 200})},
    };
    // One sub-report field per pair, in array order. Each pairs a VDiaryReport field id with the
    // template id just returned.
    for (const auto& [fieldId, templateId] : subreports)
        AddSubreportField(templates, report, fieldId, templateId);
}

} // namespace diary_templates

// AddPeriodSubreports is called once per report with a different period text. The daily and the
// weekly report therefore each get their own six sub-report templates: twelve in all, plus the
// weekly goals template.
void AddDiaryReportTemplates(VReportList& templates)
{
    using namespace diary_templates;
    auto* daily = new VDailyReport;
    daily->SetName("Daily report");
    AddLabelledField(*daily, VFullReport::idLongDate, "Date");
    // The header fields come before the sub-reports, because AddPeriodSubreports appends its
    // fields after whatever the report already holds.
    AddLabelledField(*daily, VDailyReport::idFeeling, "Daily feeling");
    AddPeriodSubreports(templates, *daily, "Day's");
    // The rule is added after the sub-report fields, so it closes the daily report.
    daily->AddField(new VReportData(VFullReport::idRule, ""));
    templates.Insert(daily);

    auto* weekly = new VCombinedWeeklyReport;
    weekly->SetName("Weekly report");
    AddLabelledField(*weekly, VFullReport::idWeek, "Week");
    AddLabelledField(*weekly, VCombinedWeeklyReport::idWeekRange, "Week range");
    AddLabelledField(*weekly, VCombinedWeeklyReport::idYear, "Year");
    AddPeriodSubreports(templates, *weekly, "Week's");
    // Only the weekly report has a goals sub-report. It is added after the six period sub-reports,
    // so its field follows theirs and comes just before the rule.
    const WORD goals = AddSubreportTemplate(templates, new VSubReportWeeklyGoals, "Week's goals", "Goals:",
                                            {355, 300, 208, 314, 306, 275, 203});
    AddSubreportField(templates, *weekly, VCombinedWeeklyReport::idWeeklyGoals, goals);
    weekly->AddField(new VReportData(VFullReport::idRule, ""));
    templates.Insert(weekly);
}
