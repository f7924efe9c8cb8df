// The standard templates about the database itself and the batch of standard reports.
#include "tools/default-data/std_reports_database.h"

#include "report/other/VDatabaseReport.h"
#include "report/other/VGroupReport.h"
#include "report/other/VShortRuleReport.h"
#include "report/sub/VSubReportDatabase.h"
#include "report/sub/VSubReportExternalRefs.h"
#include "tools/default-data/full_template_fields.h"

namespace database_templates {

using default_data::AddLabelledField;
using default_data::AddSubreportField;
using default_data::AddSubreportTemplate;

// The four sub-report templates go into the list first because the database report's sub-report
// fields need the WORD each AddSubreportTemplate call returns. The report then gets its labelled
// fields, then those four sub-report fields, and is inserted last. The WORD that Insert returns is
// handed back so that AddDatabaseReportTemplates can list this report in the group report.
WORD AddDatabaseReport(VReportList& templates)
{
    const WORD entries = AddSubreportTemplate(templates, new VSubReportDbEntries, "Database's data entries",
                                              "Data entries:", {300, 203, 915, 916, 22});
    const WORD reports = AddSubreportTemplate(templates, new VSubReportDbReports, "Database's report templates",
                                              "Report templates:", {300, 304, 918, 917});
    const WORD refs = AddSubreportTemplate(templates, new VSubReportExternalRefs, "Database's external references",
                                           "External references:", {355, 900, 271, 304});
    const WORD marks = AddSubreportTemplate(templates, new VSubReportBookmarks, "Database's bookmarks",
                                            "Bookmarks:", {355, 24, 25});
    auto* database = new VDatabaseReport;
    database->SetName("Database");
    // Each pair is an id and the label shown with it. They are added one by one in the array's
    // order, so reordering the array reorders the calls.
    const std::pair<WORD, const char*> fields[] = {
        {300, "Name"},        {200, "Description"}, {21, "Created"}, {22, "Modified"}, {301, "Rev. count"},
        {901, "Rev. level"},  {900, "File path"},   {902, "Owner"},  {19, "Identity"},
    };
    for (const auto& [id, label] : fields)
        AddLabelledField(*database, id, label);
    // The sub-report fields come after all the labelled fields. Each one names a template built at
    // the top of this function.
    AddSubreportField(templates, *database, 1017, entries);
    AddSubreportField(templates, *database, 1018, reports);
    AddSubreportField(templates, *database, 1021, refs);
    AddSubreportField(templates, *database, 1022, marks);
    return templates.Insert(database);
}

// The same build order as the database report: the fields sub-report template first, then the
// labelled fields, then the sub-report field that names it, then a closing rule. Insert's WORD is
// returned so the group report can list this template.
WORD AddTemplateReport(VReportList& templates)
{
    const WORD fieldList = AddSubreportTemplate(templates, new VSubReportFields, "Template's fields", "Fields:",
                                                {355, 300, 936, 938});
    auto* report = new VReportReport;
    report->SetName("Report templates");
    const std::pair<WORD, const char*> fields[] = {
        {300, "Report name"}, {304, "Report type"}, {918, "Style"},       {919, "Author"},
        {917, "Last used"},   {900, "Last report"}, {930, "Sorting"},     {319, "Select group"},
        {931, "Create mode"}, {932, "Page size"},   {933, "Top margin"},  {934, "Line length"},
        {935, "Left margin"}, {920, "Note style"},  {18, "Created"},      {17, "Last modified"},
    };
    for (const auto& [id, label] : fields)
        AddLabelledField(*report, id, label);
    AddSubreportField(templates, *report, 1019, fieldList);
    // A field with VFullReport::idRule and an empty label closes the report after its fields
    // sub-report.
    report->AddField(new VReportData(VFullReport::idRule, ""));
    return templates.Insert(report);
}

// A column report rather than a labelled-field report. Nothing is returned, so
// AddDatabaseReportTemplates does not add it to the group report.
void AddRuleReport(VReportList& templates)
{
    auto* rules = new VShortRuleReport;
    rules->SetName("Select rules");
    // Each tuple is an id, a column title and a width. The widths add up to 5+32+16+9+20 = 82.
    const std::tuple<WORD, const char*, WORD> columns[] = {
        {355, "Rule", 5}, {300, "Rule type", 32}, {356, "Action", 16}, {275, "Status", 9}, {200, "Notes", 20},
    };
    for (const auto& [id, title, width] : columns)
        rules->AddColumn(new VColumn(id, title, width));
    templates.Insert(rules);
}

// The templates by name; 0 for a name the list lacks.
WORD TemplateNamed(VReportList& templates, const char* name)
{
    // A linear walk from the head. GetNext hands back the current element and moves pos on, and
    // the loop stops when pos becomes null. The first report whose name matches wins, so with
    // duplicate names the earliest one in the list is returned.
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        const VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        if (report->GetName() == name)
            return report->GetID();
    }
    return 0;
}

} // namespace database_templates

// The group report is built last because it lists ids of templates that must already be in the
// list. The database and template reports supply their ids directly, and "Goal analysis" is found
// by name. That name is inserted by AddGoalReportTemplates, so that function must run before this
// one for the goal report to be listed.
void AddDatabaseReportTemplates(VReportList& templates)
{
    using namespace database_templates;
    const WORD database = AddDatabaseReport(templates);
    const WORD reports = AddTemplateReport(templates);
    AddRuleReport(templates);

    auto* group = new VGroupReport;
    group->SetName("Database and goals");
    group->SetNotes("The database, its templates and the goals, with an index");
    group->SetFlag(VReport::flagViewFile, TRUE);
    group->SetFlag(VReport::flagContinuous, FALSE);
    group->SetFlag(VReport::flagHtml, TRUE);
    group->SetUseLastFilename(FALSE);
    group->SetFilePattern("report-%d");
    group->SetMasterDirectory(TRUE);
    group->SetRelativeLinks(TRUE);
    // The group lists the ids in this order: database, report templates, goal analysis. The zero
    // test drops the goal analysis id when TemplateNamed finds no template of that name, so the
    // group is still built with two members.
    for (WORD id : {database, reports, TemplateNamed(templates, "Goal analysis")})
        if (id)
            group->GetTemplateIds().Add(id);
    // Inserted after all its members, so every id it lists is already in the list.
    templates.Insert(group);
}
