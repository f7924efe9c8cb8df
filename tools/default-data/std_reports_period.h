// The period, summary and statistics templates of the default data files.
#pragma once

class VReport;
class VReportList;

// One template of each period, summary and statistics report type, for "StdReports.ktp".
void AddPeriodReportTemplates(VReportList& templates);
// The 3.x-style template of a monthly, weekly or summary biking report type, with its columns;
// null for any other type.
VReport* NewKiro3PeriodTemplate(int type);
