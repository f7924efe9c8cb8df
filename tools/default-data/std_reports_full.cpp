// The standard full sport report templates: the fields a user of each sport reads first, one to
// a line under labels of one width, and the sub-report tables of checkpoints, heart-rate zones,
// equipment and workouts.
#include "tools/default-data/std_reports_full.h"

#include <initializer_list>

#include "report/engine/VColumn.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/other/VFullSportReports.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportEquipment.h"
#include "report/sub/VSubReportHrmZones.h"
#include "report/sub/VSubReportWeightlifts.h"
#include "tools/default-data/template_columns.h"

namespace full_templates {

// The labels line up in a column of this width (": " included).
constexpr int kLabelWidth = 18;
// The first user sport: a new database has its list, so the template runs there.
constexpr int kFirstUserSport = 6;

// One labelled field of a full report, brace-initialised. unit may be left out, as in {160,
// "Bike"}, and then defaults to false.
struct XFieldSpec {
    WORD id;
    const char* label;
    bool unit = false;   // the unit name after the value
};

// Fields of a sub-report template, by the sub-report's field id.
struct XSubreportIds {
    // Holds the template ids that AddSubreportTemplate returns. The aggregate in
    // AddFullReportTemplates fills the members in declaration order.
    WORD checkpoints;
    WORD zones;
    WORD equipment;
    WORD workouts;
};

// Field specs shared by several sport templates. Only distance, average speed and gained altitude
// set unit.
const XFieldSpec kDate = {23, "Date"};
const XFieldSpec kStart = {100, "Start time"};
const XFieldSpec kExercise = {102, "Exercise time"};
const XFieldSpec kTotal = {103, "Total time"};
const XFieldSpec kDistance = {140, "Distance", true};
const XFieldSpec kSpeed = {145, "Average speed", true};
const XFieldSpec kAltitude = {148, "Gained altitude", true};
const XFieldSpec kTrail = {161, "Trail"};
const XFieldSpec kTraining = {162, "Training type"};
const XFieldSpec kRating = {163, "Rating"};
const XFieldSpec kAverageRate = {110, "Average HR"};
const XFieldSpec kMaxRate = {112, "Max HR"};
const XFieldSpec kCalories = {207, "Calories"};
const XFieldSpec kDescription = {200, "Description"};

// Every field gets the same layout: text width 18, colon and new-line flags on, and the unit flag
// taken from the spec. Fields are appended in the order listed.
void AddFields(VFullReport& report, std::initializer_list<XFieldSpec> fields)
{
    for (const XFieldSpec& spec : fields) {
        auto* field = new VReportData(spec.id, spec.label);
        field->SetTextWidth(kLabelWidth);
        field->SetFlag(VReportData::flagColon, TRUE);
        field->SetFlag(VReportData::flagNewLine, TRUE);
        field->SetFlag(VReportData::flagUnit, spec.unit);
        report.AddField(field);
    }
}

// Names the report and appends its fields. The caller still inserts it, or in the 3.x case returns
// it uninserted.
VFullReport* MakeTemplate(VFullReport* report, const char* name, std::initializer_list<XFieldSpec> fields)
{
    report->SetName(name);
    AddFields(*report, fields);
    return report;
}

// The description and a rule after the entry.
void EndEntry(VFullReport& report)
{
    // The description is added through EndEntry after any sub-report fields, so every full sport
    // report ends with the description and then the rule.
    AddFields(report, {kDescription});
    report.AddField(new VReportData(VFullReport::idRule, ""));
}

} // namespace full_templates

void AddFullReportTemplates(VReportList& templates)
{
    using namespace full_templates;
    using default_data::AddSubreportField;
    using default_data::AddSubreportTemplate;
    // The four sub-report templates go into the list before any full report. Aggregate
    // initialisation runs in order: checkpoints, zones, equipment, workouts.
    const XSubreportIds subreports = {
        AddSubreportTemplate(templates, new VSubReportCheckpoints, "Checkpoints", "Checkpoints:",
                             {300, 140, 205, 206, 145}),
        AddSubreportTemplate(templates, new VSubReportHrmZones, "Heart rate zones", "Heart rate zones:",
                             {115, 116, 109, 108, 107}),
        AddSubreportTemplate(templates, new VSubReportEquipment, "Used equipment", "Used equipment:", {300, 208, 275}),
        AddSubreportTemplate(templates, new VSubReportWeightlifts, "Workouts", "Workouts:", {162, 212, 308, 309}),
    };
    // Up to three sub-report field ids per report. Unused slots are 0.
    struct XTemplate {
        VFullReport* report;
        WORD subreportFields[3];   // field ids of the sub-reports, 0 for none
    };
    // Built ahead of the array because SetSportType has to be called on it. Its sub-report slots
    // are all 0, so it gets only its fields and EndEntry.
    auto* user = MakeTemplate(new VFullUserReport, "Full user-defined sport",
        {kDate, kStart, kExercise, kDistance, kSpeed, {168, "Object"}, kTrail, kTraining, kRating, kCalories});
    user->SetSportType(kFirstUserSport);
    // Array order is insertion order, with the user sport fifth.
    const XTemplate reports[] = {
        {MakeTemplate(new VFullBikingReport, "Full biking",
             {kDate, kStart, kExercise, kTotal, kDistance, kSpeed, {144, "Max speed", true}, kAltitude,
              {160, "Bike"}, kTrail, kTraining, kAverageRate, kMaxRate, kCalories}),
         {1000, 1001, 1005}},
        {MakeTemplate(new VFullRunningReport, "Full running",
             {kDate, kStart, kExercise, kTotal, kDistance, kSpeed, kAltitude, {166, "Running shoe"}, kTrail,
              kTraining, kAverageRate, kMaxRate, kCalories}),
         {1000, 1001, 0}},
        {MakeTemplate(new VFullSkiingReport, "Full skiing",
             {kDate, kStart, kExercise, kTotal, kDistance, kSpeed, kAltitude, {167, "Ski"}, kTrail, kTraining,
              kAverageRate, kMaxRate, kCalories}),
         {1001, 0, 0}},
        {MakeTemplate(new VFullSwimmingReport, "Full swimming",
             {kDate, kStart, kExercise, kTotal, kDistance, kSpeed, kTraining, kRating, kAverageRate, kCalories}),
         {1000, 1001, 0}},
        {user, {0, 0, 0}},
        {MakeTemplate(new VFullWeightliftingReport, "Full weightlifting",
             {kDate, kStart, kExercise, kTotal, kRating, kAverageRate, kCalories}),
         {1003, 0, 0}},
    };
    // Each field id is mapped to a template: 1000 to checkpoints, 1001 to zones, 1005 to
    // equipment, 1003 to workouts. Any other id, 0 included, maps to 0 and adds no field. For
    // example, "Full skiing" with {1001, 0, 0} gets a single sub-report field, naming the zones
    // template.
    for (const XTemplate& t : reports) {
        for (WORD fieldId : t.subreportFields) {
            const WORD templateId = fieldId == 1000   ? subreports.checkpoints
                                    : fieldId == 1001 ? subreports.zones
                                    : fieldId == 1005 ? subreports.equipment
                                    : fieldId == 1003 ? subreports.workouts
                                                      : 0;
            if (templateId)
                AddSubreportField(templates, *t.report, fieldId, templateId);
        }
        // EndEntry runs after the sub-report fields and before Insert, so the description and rule
        // close the finished report.
        EndEntry(*t.report);
        templates.Insert(t.report);
    }
}

// The result is not inserted, has no sub-report fields and no rule. The description appears
// because it is listed among the fields, not through EndEntry. Any type other than the two kType
// cases returns nullptr.
VReport* NewKiro3FullTemplate(int type)
{
    using namespace full_templates;
    switch (type) {
    case VFullBikingReport::kType:
        return MakeTemplate(new VFullBikingReport, "Full biking (3.x)",
                            {kDate, kExercise, kDistance, kSpeed, {144, "Max speed", true}, {160, "Bike"}, kTrail,
                             kDescription});
    case VFullRunningReport::kType:
        return MakeTemplate(new VFullRunningReport, "Full running (3.x)",
                            {kDate, kExercise, kDistance, kSpeed, {166, "Running shoe"}, kTrail, kDescription});
    default:
        return nullptr;
    }
}
