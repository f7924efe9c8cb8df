// The standard templates over trails, trail sections and training types: the values a user looks
// up first, one to a line under labels of one width, with the units after the measurements, and
// the tables of checkpoints, profiles, entries and heart-rate zones.
#include "tools/default-data/std_reports_objects_trails.h"

#include "report/other/VPathfinderReport.h"
#include "report/other/VTrailReport.h"
#include "report/other/VTrailSectionReport.h"
#include "report/other/VTrainingTypeReport.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportHrmZones.h"
#include "report/sub/VSubReportTrailSection.h"
#include "tools/default-data/template_columns.h"

namespace trail_templates {

// The labels line up in a column of this width (": " included).
constexpr int kLabelWidth = 21;

// One labelled line of a full-report template: the field id it shows, its label, and whether the
// unit flag is set. Because unit has a default, a two-element list such as {305, "Skill"} leaves
// it false.
struct XFieldSpec {
    WORD id;
    const char* label;
    bool unit = false;   // the unit name after the value
};

// The fields under their labels, then the sub-report fields (field id, template id) and a rule.
template <class Report>
Report* MakeTemplate(VReportList& templates, Report* report, const char* name, std::initializer_list<XFieldSpec> fields,
                     std::initializer_list<std::pair<WORD, WORD>> subreports = {})
{
    // The report is named and both header flags are set before any field goes in. After that come
    // the labelled lines in list order, then the sub-report fields, and the rule field always
    // last.
    report->SetName(name);
    report->SetFlag(VReport::flagTemplateName, TRUE);
    report->SetFlag(VReport::flagDatabaseName, TRUE);
    // Each spec becomes a new VReportData added to the report, and every label gets the same width
    // so that the values start in one column.
    for (const XFieldSpec& spec : fields) {
        auto* field = new VReportData(spec.id, spec.label);
        field->SetTextWidth(kLabelWidth);
        field->SetFlag(VReportData::flagUnit, spec.unit);
        report->AddField(field);
    }
    // Each pair adds a field that runs the template with that id and raises that template's
    // reference count through FindReportById. The sub-report template must therefore already be
    // inserted in templates before this call.
    for (const auto& [fieldId, templateId] : subreports)
        default_data::AddSubreportField(templates, *report, fieldId, templateId);
    report->AddField(new VReportData(VFullReport::idRule, ""));
    // The pointer given is returned unchanged, so a caller can either insert it at once or adjust
    // it first, as the compare template does.
    return report;
}

// These are specs shared by several templates below, so a change to one label or unit flag reaches
// every template that names it.
const XFieldSpec kTrailName = {300, "Trail name"};
const XFieldSpec kSport = {201, "Sport type"};
const XFieldSpec kDistance = {140, "Distance", true};
const XFieldSpec kGained = {148, "Gained altitude", true};
const XFieldSpec kClimbIndex = {325, "Climb index", true};
const XFieldSpec kAverageTime = {361, "Average exec. time"};

} // namespace trail_templates

// The sub-report templates go in first, because each Insert returns the id that the later fields
// reference. The profile template is run by both the trail and the trail section reports, so its
// reference count rises twice.
void AddTrailReportTemplates(VReportList& templates)
{
    using namespace trail_templates;
    using default_data::AddSubreportTemplate;
    // Each id list names columns of that sub-report type's catalogue. The columns are added in the
    // list's order, and an id with no catalogue row adds nothing.
    const WORD checkpoints = AddSubreportTemplate(templates, new VSubReportCheckpoints, "Trail checkpoints",
                                                  "Checkpoints:", {300, 140, 148, 340, 342, 341});
    const WORD profile = AddSubreportTemplate(templates, new VSubReportTrailSection, "Trail profile", "Profile:",
                                              {355, 140, 148, 153, 326});
    const WORD entries = AddSubreportTemplate(templates, new VSubReportEntries, "Trail entries", "Entries:",
                                              {23, 100, 102, 366, 140});
    const WORD zones = AddSubreportTemplate(templates, new VSubReportHrmZones, "Training type zones",
                                            "Heart rate zones:", {115, 116, 109, 108, 107});
    const WORD targets =
        AddSubreportTemplate(templates, new VSubReportCurHrmZones, "Target zones", "Target zones:", {115, 116});

    // After its labelled lines, the trail template shows the checkpoints table first and then the
    // profile table.
    templates.Insert(MakeTemplate(templates, new VTrailReport, "Trails",
                                  {kTrailName, kSport, kDistance, {146, "Max. altitude", true},
                                   {147, "Min. altitude", true}, kGained, kClimbIndex, {305, "Skill"},
                                   {164, "Def. road condition"}, {176, "Start/end pos"}, {203, "Ref. count"},
                                   kAverageTime, {200, "Description"}},
                                  {{VTrailReport::idCheckpoints, checkpoints}, {VTrailReport::idSections, profile}}));

    // Every entry counts until the user chooses select groups: the template runs as it comes.
    auto* compare = MakeTemplate(templates, new VTrailCompareReport, "Trail compare",
                                 {kTrailName, kSport, kClimbIndex, {203, "Ref. count"}},
                                 {{VTrailCompareReport::idEntries, entries}});
    // Sports run from 1 through kSportCount inclusive. The modes are set before Insert, so the
    // template goes into the list already carrying them.
    for (int sport = 1; sport <= VTrailCompareReport::kSportCount; ++sport)
        compare->SetEntryMode(sport, VTrailCompareReport::modeAll);
    templates.Insert(compare);

    // The section template reuses the trail profile sub-report rather than a template of its own.
    templates.Insert(MakeTemplate(templates, new VTrailSectionReport, "Trail sections",
                                  {{204, "Name"}, {280, "Start"}, {281, "End"}, {203, "No. of points"},
                                   {279, "Reference count"}},
                                  {{VTrailSectionReport::idSectionPoints, profile}}));

    // The training type template runs two tables, first the target zones and then the zone data.
    templates.Insert(MakeTemplate(templates, new VTrainingTypeReport, "Training types",
                                  {{300, "Object name"}, {201, "Sport type"}, {110, "Average rate"},
                                   {111, "Recovery time"}, {312, "Deviation"}, {120, "Goal over TZ"},
                                   {121, "Goal in TZ"}, {122, "Goal under TZ"}, kAverageTime, {203, "Ref. count"}},
                                  {{VTrainingTypeReport::idTargetZones, targets},
                                   {VTrainingTypeReport::idZoneData, zones}}));

    // No sub-report pairs are given here, so the empty default leaves the pathfinder template with
    // only its labelled lines and the rule.
    templates.Insert(MakeTemplate(templates, new VPathfinderReport, "Pathfinder",
                                  {kTrailName, kSport, kDistance, kGained, {400, "Minimum distance", true},
                                   {401, "Average distance", true}, {402, "Maximum distance", true},
                                   {403, "Minimum gained alt.", true}, {404, "Average gained alt.", true},
                                   {405, "Maximum gained alt.", true}, kAverageTime}));
}
