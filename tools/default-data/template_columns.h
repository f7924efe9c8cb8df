// The columns of the shipped templates, as the column editor's catalogue names them, and the
// sub-report templates that fields of full reports run.
#pragma once

#include <initializer_list>

#include "report/engine/VColumnCatalogue.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"

namespace default_data {

struct XColumnSpec {
    WORD id;
    const char* title;
    WORD width;
    int alignment;
};

constexpr int L = VColumn::alignLeft;
constexpr int R = VColumn::alignRight;

inline void AddColumns(VColumnReport& report, std::initializer_list<XColumnSpec> columns)
{
    for (const XColumnSpec& spec : columns) {
        auto* column = new VColumn(spec.id, spec.title, spec.width);
        column->SetAlignment(spec.alignment);
        report.AddColumn(column);
    }
}

// The sub-report's columns from its type's catalogue, as the template editor adds them.
inline void AddCatalogueColumns(VColumnReport& report, std::initializer_list<WORD> ids)
{
    for (WORD id : ids)
        for (const VCatalogueColumn* row = VReportFactory::GetColumnCatalogue(report.GetReportType()); row->id; ++row)
            if (row->id == id)
                report.AddColumn(CreateCatalogueColumn(*row));
}

} // namespace default_data

namespace default_data {

// A sub-report template with its name, leading text and catalogue columns, in the list; returns
// its id.
inline WORD AddSubreportTemplate(VReportList& templates, VColumnReport* subreport, const CString& name,
                                 const char* leadingText, std::initializer_list<WORD> columns)
{
    subreport->SetName(name);
    subreport->GetSubdata()->SetLeadingText(leadingText);
    AddCatalogueColumns(*subreport, columns);
    return templates.Insert(subreport);
}

// The field of a full report that runs the sub-report template; the template counts the
// reference.
inline void AddSubreportField(VReportList& templates, VFullReport& report, WORD fieldId, WORD templateId)
{
    auto* field = new VReportData(fieldId, "");
    field->SetSubreportId(templateId);
    report.AddField(field);
    templates.FindReportById(templateId)->AdjustRefCount(TRUE);
}

} // namespace default_data
