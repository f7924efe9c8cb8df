// The database, report template, select rule and group report templates of the default data
// files.
#pragma once

class VReportList;

// The database report with its four sub-reports, the report template report with its fields
// sub-report, the select rule report, and a group report that writes an index of a few of the
// standard templates (which must be in the list already).
void AddDatabaseReportTemplates(VReportList& templates);
