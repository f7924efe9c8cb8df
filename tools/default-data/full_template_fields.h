// The fields of the shipped full-report templates: a value under a label of one width (the
// sub-report fields are in template_columns.h).
#pragma once

#include <initializer_list>

#include "report/engine/VFullReport.h"
#include "report/engine/VReportList.h"
#include "tools/default-data/template_columns.h"

namespace default_data {

constexpr int kFullLabelWidth = 18;

inline void AddLabelledField(VFullReport& report, WORD id, const char* label)
{
    auto* field = new VReportData(id, label);
    field->SetTextWidth(kFullLabelWidth);
    field->SetFlag(VReportData::flagColon, TRUE);
    field->SetFlag(VReportData::flagNewLine, TRUE);
    report.AddField(field);
}

} // namespace default_data
