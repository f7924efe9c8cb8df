// The texts of the report-file dialogs: what the import and export of template files report.
#include "report/edit/ReportFileIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kReportFileStrings[] = {
    {IDS_TEMPLATES_TRANSFERRED, "%d report templates %s file %s."},
};

const KiroStringArea g_reportFileStringArea(kReportFileStrings);

} // namespace
