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

WORD AddDiarySubreport(VReportList& templates, VColumnReport* subreport, const char* name, const char* leadingText,
                  std::initializer_list<WORD> columns)
{
    subreport->SetName(name);
    subreport->GetSubdata()->SetLeadingText(leadingText);
    default_data::AddCatalogueColumns(*subreport, columns);
    return templates.Insert(subreport);
}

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
    const std::pair<WORD, WORD> subreports[] = {
        {VDiaryReport::idEntries, AddDiarySubreport(templates, new VSubReportEntries, "Day's training", "Training:",
                                               {201, 100, 102, 140, 162})},
        {VDiaryReport::idGeneralNotes,
         AddDiarySubreport(templates, new VSubReportGeneralNotes, "Day's notes", "Notes:", {304, 200})},
        {VDiaryReport::idMaintenance, AddDiarySubreport(templates, new VSubReportWeeklyMaintenance, "Day's maintenance",
                                                   "Maintenance:", {271, 272, 205, 200})},
        {VDiaryReport::idFitness,
         AddDiarySubreport(templates, new VSubReportFitness, "Day's fitness", "Fitness:", {205, 212, 601, 600})},
        {VDiaryReport::idAccount,
         AddDiarySubreport(templates, new VSubReportAccount, "Day's account", "Account:", {208, 160, 209, 200})},
        {VDiaryReport::idEvents,
         AddDiarySubreport(templates, new VSubReportWeeklyEvents, "Day's events", "Events:", {274, 273, 200})},
    };
    auto* daily = new VDailyReport;
    daily->SetName("Daily report");
    AddLabelledField(*daily, VFullReport::idLongDate, "Date");
    AddLabelledField(*daily, VDailyReport::idFeeling, "Daily feeling");
    for (const auto& [fieldId, templateId] : subreports) {
        auto* field = new VReportData(fieldId, "");
        field->SetSubreportId(templateId);
        daily->AddField(field);
        templates.FindReportById(templateId)->AdjustRefCount(TRUE);
    }
    daily->AddField(new VReportData(VFullReport::idRule, ""));
    templates.Insert(daily);
}
