// The texts of the report launchers: the question and the log line of a report without entries,
// and what a run that failed, succeeded or could not be shown says.
#include "document/ReportLaunchStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kReportLaunchStrings[] = {
    {IDS_REPORT_RUN_FAILED,
     "Error creating report file %s\nfrom template %s.\nError code =  %d, Error ID = %d."},
    {IDS_NO_ENTRIES_CONTINUE,
     "Warning: No training entries selected for report processing.\nDo you want to continue?"},
    {IDS_REPORT_NOT_CREATED, "Error: Could not create the report file."},
    {IDS_REPORT_NOT_OPENED, "The report file %1 was written, but it could not be opened for viewing."},
    {IDS_REPORT_CREATED, "Report \"%s\" created."},
    {IDS_NO_ENTRIES_FOR_REPORT, "Warning: No entries selected for creating report %s."},
};

const KiroStringArea g_reportLaunchStringArea(kReportLaunchStrings);

} // namespace
