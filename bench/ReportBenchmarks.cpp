#include "bench/ReportBenchmarks.h"

#include <set>
#include <stdexcept>

#include "afx/CFile.h"
#include "app/CKiroDoc.h"
#include "report/engine/VReportList.h"
#include "win/win_folders.h"

namespace {

std::vector<XReportBenchmark> ReadShippedTemplates()
{
    const CString path = AfxPathJoin(AfxGetDataFolder(), "StdReports.ktp");
    CKiroDoc reader;
    VReportList templates;
    const BOOL read = reader.LoadDefaultData(CKiroDoc::DataReports, path, FALSE, &templates);
    std::vector<XReportBenchmark> list;
    std::set<std::string> classes;
    for (POSITION pos = templates.GetHeadPosition(); read && pos;) {
        const VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        // A sub-report template runs inside the reports that name it, never on its own.
        const int type = report->GetReportType();
        if (type >= VReport::typeReportCount && type != VReport::typeGroup)
            continue;
        if (classes.insert(report->GetRuntimeClass()->m_lpszClassName).second)
            list.push_back({(LPCTSTR)report->GetName(), report->GetID()});
    }
    templates.DeleteAll();
    if (list.empty())
        throw std::runtime_error(std::string("no report template could be read from ") + (LPCTSTR)path);
    return list;
}

} // namespace

const std::vector<XReportBenchmark>& GetReportBenchmarks()
{
    static const std::vector<XReportBenchmark> reports = ReadShippedTemplates();
    return reports;
}

XAllEntriesMarked::XAllEntriesMarked(CKiroDoc& doc) : m_doc(doc)
{
    doc.SaveSelections(0xFFFF, TRUE);
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
        doc.GetEntryList(sport)->SelectAll(TRUE);
}

XAllEntriesMarked::~XAllEntriesMarked() { m_doc.RestoreSelections(); }

BOOL WriteTemplateReport(CKiroDoc& doc, WORD templateId, LPCTSTR path)
{
    VReport* report = doc.GetReportTemplateList().FindReportById(templateId);
    if (!report)
        return FALSE;
    // HTML, as the user picks it among the outputs; the shipped templates write pages of text.
    report->SetFlag(VReport::flagDelimited, FALSE);
    report->SetFlag(VReport::flagContinuous, FALSE);
    report->SetFlag(VReport::flagHtml, TRUE);
    // The half-second pause before the run, which lets the wait window appear, passes at once on
    // the benchmarks' stopped clock: the figure is the report's own work.
    return doc.WriteReport(report, path, FALSE);
}
