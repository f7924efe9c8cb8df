// The texts of the report engine: the program name of the report headers and the run's log texts.
#include "report/engine/ReportStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kReportStrings[] = {
    {IDS_FAILED_TO_ALLOCATE, "Failed to allocated %s object"},
    {IDS_COMMAND_LOG, "Command: \"%s\" (%s)"},
};

const KiroStringArea g_reportStringArea(kReportStrings);

} // namespace
