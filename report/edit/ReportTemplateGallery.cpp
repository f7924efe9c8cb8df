// The template editor sheet in the dialog gallery, for a table report, a full report and a
// sub-report's own sheet of a small database.
#include "document/CKiroDoc.h"
#include "report/edit/DlgCtrlReportTemplates.h"
#include "report/edit/DlgSelectSubreport.h"
#include "report/engine/VColumn.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportFactory.h"
#include "ui/KiroGallerySheet.h"

namespace report_template_gallery {

// Opens the template editor on a new report of the given type inside an empty document; both are
// freed when the function returns.
void RunEditor(int type)
{
    CKiroDoc doc;
    std::unique_ptr<VReport> report(VReportFactory::CreateReport(type));
    report->SetName("Rides");
    // Whichever cast succeeds gives the report one sample column or one sample field, both with id
    // 23.
    if (auto* columns = dynamic_cast<VColumnReport*>(report.get()))
        columns->AddColumn(new VColumn(23, "Date", 10));
    if (auto* full = dynamic_cast<VFullReport*>(report.get()))
        full->AddField(new VReportData(23, "Date"));
    DlgCtrlReportTemplates manager;
    manager.m_pDoc = &doc;
    manager.EditReport(report.get());
}

// In report_definitions, types 5 and 35 are column report types and 4 is a full report type.
void RunShortBiking() { RunEditor(5); }
void RunFullBiking() { RunEditor(4); }
void RunSummaryRunning() { RunEditor(35); }

void RunSubreport()
{
    CKiroDoc doc;
    // The static_cast relies on type 4 creating a VFullReport. owned frees it on return, after the
    // dialog has used it as the parent.
    auto* parent = static_cast<VFullReport*>(VReportFactory::CreateReport(4));
    std::unique_ptr<VReport> owned(parent);
    DlgSelectSubreport dialog;
    // 503 is the type SubreportTypeOfField gives for field 1002, and the same number picks the
    // column catalogue below.
    dialog.m_nType = 503;
    dialog.m_pParent = parent;
    dialog.m_pReportList = &doc.GetReportTemplateList();
    dialog.m_pDoc = &doc;
    dialog.m_pColumnDefs = VReportFactory::GetColumnCatalogue(503);
    // When AllocateReport returns null, nothing is edited; otherwise the unique_ptr frees the
    // sub-report afterwards.
    std::unique_ptr<VReport> subreport(dialog.AllocateReport(nullptr));
    if (subreport) {
        subreport->SetName("Daily rides");
        dialog.EditSubreport(*subreport, TRUE);
    }
}

// Each sheet pairs a gallery name with the function that opens its editor.
const KiroGallerySheet g_shortBiking("Report-template-short-biking", &RunShortBiking);
const KiroGallerySheet g_fullBiking("Report-template-full-biking", &RunFullBiking);
const KiroGallerySheet g_summaryRunning("Report-template-summary-running", &RunSummaryRunning);
const KiroGallerySheet g_subreport("Report-template-subreport", &RunSubreport);

} // namespace report_template_gallery
