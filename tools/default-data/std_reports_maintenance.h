// The maintenance report templates that the default-data tool writes.
#pragma once

class VReport;
class VReportList;

// One template of each maintenance report (entries, types, last maintenance, schedules) with the
// sub-report templates their sub-report fields name, for "StdReports.ktp".
void AddMaintenanceReportTemplates(VReportList& templates);

// The 3.x-style general maintenance template, without sub-report fields; null for another type.
VReport* NewKiro3MaintenanceTemplate(int type);
