/*
 * Builds the standard templates for objects, checkpoints, bikes, accounting, fitness, events and
 * general notes, each inserted as soon as it is built. Every one passes through Named, which sets
 * its name and turns on flagTemplateName and flagDatabaseName. The labelled-field reports get
 * their fields at width 16 with one closing rule. Accounting and fitness get columns instead.
 * NewKiro3AccountTemplate makes a smaller accounting table that is unnamed and not inserted.
 */
#include "tools/default-data/std_reports_object.h"

#include <utility>

#include "report/engine/VReportList.h"
#include "report/entry/VAccountColumnReport.h"
#include "report/entry/VFitnessColumnReport.h"
#include "report/other/VBikeReport.h"
#include "report/other/VCheckpointReport.h"
#include "report/other/VEventReport.h"
#include "report/other/VObjectReport.h"
#include "tools/default-data/template_columns.h"

namespace object_templates {

// The labels line up in a column of this width.
constexpr int kLabelWidth = 16;

using XFieldSpec = std::pair<WORD, const char*>;

// The fields with the editor's names as their labels, a rule after the block.
void AddFields(VFullReport& report, std::initializer_list<XFieldSpec> fields)
{
    // Only the text width is set. Unlike the full sport templates, no colon, new-line or unit flag
    // is set here.
    for (const auto& [id, label] : fields) {
        auto* field = new VReportData(id, label);
        field->SetTextWidth(kLabelWidth);
        report.AddField(field);
    }
    // A single rule after the whole block, not one per field.
    report.AddField(new VReportData(VFullReport::idRule, ""));
}

// A template so the concrete type is kept: callers can pass the result straight to AddFields,
// which takes VFullReport, or to AddColumns.
template <class Report>
Report* Named(Report* report, const char* name)
{
    report->SetName(name);
    report->SetFlag(VReport::flagTemplateName, TRUE);
    report->SetFlag(VReport::flagDatabaseName, TRUE);
    return report;
}

} // namespace object_templates

using namespace object_templates;
using namespace default_data;

void AddObjectReportTemplates(VReportList& templates)
{
    auto* objects = Named(new VObjectReport, "Objects");
    AddFields(*objects, {{271, "Object type"}, {300, "Object name"}, {201, "Sport type"}, {203, "Ref. count"},
                         {200, "Description"}});
    templates.Insert(objects);

    auto* checkpoints = Named(new VCheckpointReport, "Checkpoint times");
    AddFields(*checkpoints, {{300, "Trail name"}, {201, "Sport type"}, {306, "Checkpoint data"}});
    templates.Insert(checkpoints);

    auto* bikes = Named(new VBikeReport, "Bikes");
    AddFields(*bikes, {{300, "Object name"}, {180, "Brand name"}, {179, "Model name"}, {178, "Serial number"},
                       {304, "Bike type"}, {177, "Wheel class"}, {171, "Front wheel"}, {173, "Front tire"},
                       {172, "Back wheel"}, {174, "Back tire"}, {175, "Computer"}, {203, "Ref. count"},
                       {361, "Average exec. time"}});
    templates.Insert(bikes);

    auto* accounts = Named(new VAccountColumnReport, "Accounting");
    // The column widths add up to 10+16+10+4+30 = 70.
    AddColumns(*accounts, {{23, "Date", 10, L}, {208, "Class", 16, L}, {209, "Amount", 10, R},
                           {210, "Cur.", 4, L}, {200, "Description", 30, L}});
    templates.Insert(accounts);

    auto* fitness = Named(new VFitnessColumnReport, "Fitness");
    // The column widths add up to 10+8+5+6+6+8+5 = 48.
    AddColumns(*fitness, {{23, "Date", 10, L}, {205, "Time", 8, R}, {211, "Rest", 5, R}, {600, "d.Rest", 6, R},
                          {212, "Weight", 6, R}, {601, "d.Weight", 8, R}, {224, "Fat", 5, R}});
    templates.Insert(fitness);

    auto* events = Named(new VEventReport, "Events");
    AddFields(*events, {{23, "Date"}, {273, "Event"}, {275, "Status"}, {274, "Deadline"}, {200, "Note"}});
    templates.Insert(events);

    auto* notes = Named(new VGeneralNoteReport, "General notes");
    AddFields(*notes, {{23, "Date"}, {304, "Type"}, {200, "Note"}});
    templates.Insert(notes);
}

// Gives nullptr for any type other than typeAccounting. The table it returns has no name, neither
// flag that Named sets, and three columns, and it is not inserted into any list.
VReport* NewKiro3AccountTemplate(int type)
{
    if (type != VReport::typeAccounting)
        return nullptr;
    auto* accounts = new VAccountColumnReport;
    AddColumns(*accounts, {{23, "Date", 10, L}, {209, "Amount", 10, R}, {200, "Description", 30, L}});
    return accounts;
}
