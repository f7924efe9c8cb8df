/*
 * Builds the user-defined information template for the standard list. First comes a sub-report
 * template listing where each value is used, then a full report of labelled fields, which ends in
 * a field running that sub-report and a rule. The sub-report is inserted first, so that the id
 * returned by Insert can be set on the full report's field.
 */
#include "tools/default-data/std_reports_other.h"

#include "report/engine/VColumn.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/other/VUserVariableReport.h"
#include "report/sub/VSubReportUserValEntries.h"
#include "tools/default-data/template_columns.h"

namespace other_templates {

// The labels line up in a column of this width.
constexpr int kLabelWidth = 14;

// Every label line of this file is made here, so all the values start at the same column.
VReportData* NewField(WORD id, const char* label)
{
    auto* field = new VReportData(id, label);
    field->SetTextWidth(kLabelWidth);
    return field;
}

} // namespace other_templates

using namespace other_templates;

void AddOtherReportTemplates(VReportList& templates)
{
    auto* usage = new VSubReportUserValEntries;
    usage->SetName("Where used");
    usage->GetSubdata()->SetLeadingText("Where used:");
    default_data::AddCatalogueColumns(*usage, {23, 201, 162, 102, 140, 803, 804});
    // The id that Insert returns is the one stored into the where-used field below.
    const WORD usageId = templates.Insert(usage);

    auto* report = new VUserVariableReport;
    report->SetName("User-defined information");
    report->SetFlag(VReport::flagTemplateName, TRUE);
    report->SetFlag(VReport::flagDatabaseName, TRUE);
    // The editor's names of the fields are their labels, as the shipped file has kept them
    // ("Desimals" too).
    const std::pair<WORD, const char*> kFields[] = {
        {300, "Name"},       {201, "Sports"},     {802, "Type"},       {804, "Unit"},
        {805, "Flags"},      {808, "Desimals"},   {807, "Min. value"}, {806, "Max. value"},
        {803, "Def. value"}, {813, "Description"}, {279, "Ref. count"},
    };
    for (const auto& [id, label] : kFields)
        report->AddField(NewField(id, label));
    auto* whereUsed = new VReportData(1027, "");
    whereUsed->SetSubreportId(usageId);
    report->AddField(whereUsed);
    // The count is raised once for the one field that runs the sub-report, matching what
    // AddSubreportField does for the other templates.
    usage->AdjustRefCount(TRUE);
    report->AddField(new VReportData(VFullReport::idRule, ""));
    templates.Insert(report);
}
