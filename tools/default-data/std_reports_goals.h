// The goal report templates of the default data files.
#pragma once

class VReportList;

// The goal analysis report with every goal field, and the sub-report templates it names.
void AddGoalReportTemplates(VReportList& templates);
