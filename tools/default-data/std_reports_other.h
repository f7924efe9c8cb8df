// The templates of the default data files over the database's other records.
#pragma once

class VReportList;

// The user-defined information template with its "Where used" sub-report, for "StdReports.ktp".
void AddOtherReportTemplates(VReportList& templates);
