// The templates of the default data files over trails, trail sections and training types.
#pragma once

class VReportList;

// One template each of the trail, trail compare, trail section, training type and pathfinder
// reports, with the sub-report templates their tables run, for "StdReports.ktp".
void AddTrailReportTemplates(VReportList& templates);
