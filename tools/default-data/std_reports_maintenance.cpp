// The standard maintenance report templates: the fields and columns under the captions the
// template editor offers them with, labels of one width, and the sub-report tables of the types
// of an entry and the entries of a type.
#include "tools/default-data/std_reports_maintenance.h"

#include <initializer_list>

#include "report/edit/VReportDefinitions.h"
#include "report/engine/VColumn.h"
#include "report/engine/VReportList.h"
#include "report/other/VMaintenanceReports.h"
#include "tools/default-data/template_columns.h"

namespace maintenance_templates {

namespace rd = report_definitions;

// The labels line up in a column of this width (": " included).
constexpr int kLabelWidth = 18;

struct XFieldSpec {
    WORD id;
    bool unit = false;       // the unit name after the value
    WORD subreportId = 0;    // of a sub-report field
};

// The fields as the editor adds them from the report type's table, each on a line of its own.
void AddFields(VFullReport& report, std::initializer_list<XFieldSpec> fields)
{
    const VFieldDefinition* table = rd::FieldUseOf(report.GetReportType()).table;
    for (const XFieldSpec& spec : fields) {
        VReportData* field = rd::CreateField(table[rd::FindRow(table, spec.id)]);
        field->SetTextWidth(kLabelWidth);
        field->SetFlag(VReportData::flagColon, TRUE);
        field->SetFlag(VReportData::flagNewLine, TRUE);
        field->SetFlag(VReportData::flagUnit, spec.unit);
        if (spec.subreportId)
            field->SetSubreportId(spec.subreportId);
        report.AddField(field);
    }
}

// A sub-report template from its catalogue, in the list; a field names it once.
template <class Subreport>
WORD AddSubreport(VReportList& templates, const char* name, const char* leadingText,
                  std::initializer_list<WORD> columns)
{
    auto* subreport = new Subreport;
    subreport->SetName(name);
    subreport->GetSubdata()->SetLeadingText(leadingText);
    default_data::AddCatalogueColumns(*subreport, columns);
    subreport->AdjustRefCount(TRUE);
    return templates.Insert(subreport);
}

VGeneralMaintenanceReport* NewGeneralTemplate(const char* name)
{
    auto* report = new VGeneralMaintenanceReport;
    report->SetName(name);
    return report;
}

} // namespace maintenance_templates

namespace mt = maintenance_templates;

void AddMaintenanceReportTemplates(VReportList& templates)
{
    const WORD typesId = mt::AddSubreport<VSubReportMaintenances>(templates, "Maintenance types", "Maintenance done:",
                                                              {310, 140, 102, 203, 23});
    VGeneralMaintenanceReport* general = mt::NewGeneralTemplate("Maintenance entries");
    mt::AddFields(*general,
                  {{24}, {100}, {271}, {272}, {143, true}, {209}, {208}, {205}, {200}, {1004, false, typesId}});
    templates.Insert(general);

    const WORD entriesId =
        mt::AddSubreport<VSubReportMaintEntries>(templates, "Maintenance entries", "Entries:", {23, 100, 271, 205});
    auto* types = new VMaintenanceTypeReport;
    types->SetName("Maintenance types");
    mt::AddFields(*types, {{300}, {272}, {208}, {358}, {203}, {200}, {1024, false, entriesId}});
    templates.Insert(types);

    auto* last = new VLastMaintenanceReport;
    last->SetName("Last maintenance");
    const VCatalogueColumn* columns = report_definitions::ColumnUseOf(VLastMaintenanceReport::kType).table;
    for (WORD id : {310, 23, 140, 205, 203})
        last->AddColumn(CreateCatalogueColumn(columns[report_definitions::FindRow(columns, id)]));
    templates.Insert(last);

    auto* schedules = new VScheduleMaintenanceReport;
    schedules->SetName("Scheduled maintenance");
    mt::AddFields(*schedules, {{300}, {271}, {272}, {310}, {311}, {306, true}, {275}, {307, true}});
    templates.Insert(schedules);
}

VReport* NewKiro3MaintenanceTemplate(int type)
{
    if (type != VGeneralMaintenanceReport::kType)
        return nullptr;
    VGeneralMaintenanceReport* report = mt::NewGeneralTemplate("Maintenance (3.x)");
    mt::AddFields(*report, {{24}, {271}, {272}, {143, true}, {205}, {200}});
    return report;
}
