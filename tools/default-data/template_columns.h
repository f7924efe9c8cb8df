// The columns of the shipped templates, as the column editor's catalogue names them.
#pragma once

#include <initializer_list>

#include "report/engine/VColumnReport.h"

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

} // namespace default_data
