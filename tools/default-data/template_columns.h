// The columns of the shipped templates, as the column editor's catalogue names them.
#pragma once

#include <initializer_list>

#include "report/engine/VColumnCatalogue.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportFactory.h"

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
