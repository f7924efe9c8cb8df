// The standard diary report templates: the day's date and feeling under labels of one width,
// then a table for each kind of record the day holds.
#include "tools/default-data/std_reports_diary.h"

#include "report/engine/VReportList.h"
#include "report/other/VDiaryReport.h"
#include "report/sub/VSubReportAccount.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportMaintenance.h"
#include "tools/default-data/template_columns.h"

namespace diary_templates {

constexpr int kLabelWidth = 18;

void AddLabelledField(VFullReport& report, WORD id, const char* label)
{
    auto* field = new VReportData(id, label);
    field->SetTextWidth(kLabelWidth);
    field->SetFlag(VReportData::flagColon, TRUE);
    field->SetFlag(VReportData::flagNewLine, TRUE);
    report.AddField(field);
}

} // namespace diary_templates

void AddDiaryReportTemplates(VReportList& templates)
{
    using namespace diary_templates;
    using default_data::AddSubreportTemplate;
    const std::pair<WORD, WORD> subreports[] = {
        {VDiaryReport::idEntries, AddSubreportTemplate(templates, new VSubReportEntries, "Day's training",
                                                       "Training:", {201, 100, 102, 140, 162})},
        {VDiaryReport::idGeneralNotes,
         AddSubreportTemplate(templates, new VSubReportGeneralNotes, "Day's notes", "Notes:", {304, 200})},
        {VDiaryReport::idMaintenance,
         AddSubreportTemplate(templates, new VSubReportWeeklyMaintenance, "Day's maintenance", "Maintenance:",
                              {271, 272, 205, 200})},
        {VDiaryReport::idFitness,
         AddSubreportTemplate(templates, new VSubReportFitness, "Day's fitness", "Fitness:", {205, 212, 601, 600})},
        {VDiaryReport::idAccount,
         AddSubreportTemplate(templates, new VSubReportAccount, "Day's account", "Account:", {208, 160, 209, 200})},
        {VDiaryReport::idEvents,
         AddSubreportTemplate(templates, new VSubReportWeeklyEvents, "Day's events", "Events:", {274, 273, 200})},
    };
    auto* daily = new VDailyReport;
    daily->SetName("Daily report");
    AddLabelledField(*daily, VFullReport::idLongDate, "Date");
    AddLabelledField(*daily, VDailyReport::idFeeling, "Daily feeling");
    for (const auto& [fieldId, templateId] : subreports)
        default_data::AddSubreportField(templates, *daily, fieldId, templateId);
    daily->AddField(new VReportData(VFullReport::idRule, ""));
    templates.Insert(daily);
}
