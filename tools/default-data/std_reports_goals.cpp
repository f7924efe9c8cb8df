// The standard goal analysis template: every field of the goal under labels of one width, then the
// goal's weeks, entries and objects.
#include "tools/default-data/std_reports_goals.h"

#include "report/other/VGoalAnalyseReport.h"
#include "report/sub/VSubReportGoals.h"
#include "tools/default-data/full_template_fields.h"

// The three sub-report templates go in first so their ids can be given to the report's sub-report
// fields. The report is inserted under the name "Goal analysis", which AddDatabaseReportTemplates
// looks up, so this function must run before that one for the group report to list it.
void AddGoalReportTemplates(VReportList& templates)
{
    using namespace default_data;
    const WORD weeks = AddSubreportTemplate(templates, new VSubReportGoalWeekly, "Goal's weeks", "Weekly data:",
                                            {25, 26, 140, 205, 314, 321, 203, 23});
    const WORD entries = AddSubreportTemplate(templates, new VSubReportGoalEntries, "Goal's entries",
                                              "Training entries:", {23, 100, 102, 140, 148});
    const WORD objects = AddSubreportTemplate(templates, new VSubReportGoalReferences, "Goal's objects", "Objects:",
                                              {355, 300, 275, 200});
    auto* goals = new VGoalAnalyseReport;
    goals->SetName("Goal analysis");
    // The labelled fields, added in this array's order.
    const std::pair<WORD, const char*> fields[] = {
        {300, "Goal"},
        {208, "Goal type"},
        {20, "Period"},
        {319, "Select group"},
        {314, "Desired distance"},
        {315, "Desired time"},
        {322, "Desired altitude"},
        {316, "Desired count"},
        {140, "Distance"},
        {317, "Difference"},
        {102, "Training time"},
        {206, "Time difference"},
        {148, "Gained altitude"},
        {203, "Training count"},
        {275, "Status"},
        {320, "Milestone"},
        {200, "Description"},
    };
    for (const auto& [id, label] : fields)
        AddLabelledField(*goals, id, label);
    // Distances and altitudes name their unit.
    for (WORD id : {314, 322, 140, 317, 148})
        goals->GetField(goals->FindById(id))->SetFlag(VReportData::flagUnit, TRUE);
    // The sub-report fields follow all the labelled fields, and the rule follows them.
    AddSubreportField(templates, *goals, 1006, weeks);
    AddSubreportField(templates, *goals, 1007, entries);
    AddSubreportField(templates, *goals, 1008, objects);
    goals->AddField(new VReportData(VFullReport::idRule, ""));
    templates.Insert(goals);
}
