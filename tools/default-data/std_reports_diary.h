// The diary report templates of the default data files.
#pragma once

class VReportList;

// The daily and the weekly report, each with every one of its sub-report fields, and the
// sub-report templates they name.
void AddDiaryReportTemplates(VReportList& templates);
