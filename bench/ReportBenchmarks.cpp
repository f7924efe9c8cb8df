#include "bench/ReportBenchmarks.h"

#include <set>
#include <stdexcept>

#include "afx/CFile.h"
#include "bench/BenchSupport.h"
#include "document/CKiroDoc.h"
#include "report/engine/VReportList.h"
#include "report/engine/report_ostream.h"
#include "report/other/VGroupReport.h"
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

std::vector<long long> WrittenFileSizes(CKiroDoc& doc, WORD templateId, LPCTSTR path)
{
    std::vector<long long> sizes{kiro_bench::FileSize(path)};
    auto* group = dynamic_cast<VGroupReport*>(doc.GetReportTemplateList().FindReportById(templateId));
    if (!group)
        return sizes;
    std::set<std::string> seen{path};
    const CWordArray& members = group->GetTemplateIds();
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
        const VReport* member = doc.GetReportTemplateList().FindReportById(members[i]);
        if (member && seen.insert((LPCTSTR)member->GetOutputFileName()).second &&
            kiro_bench::FileSize((LPCTSTR)member->GetOutputFileName()) >= 0)
            sizes.push_back(kiro_bench::FileSize((LPCTSTR)member->GetOutputFileName()));
    }
    return sizes;
}

BOOL WriteAsManyBytes(const std::string& path, const std::vector<long long>& sizes)
{
    // Reports write lines of up to a page's width; 78 characters and CR LF make 80 bytes.
    static const std::string line = std::string(78, 'k') + "\n";
    constexpr long long kLineBytes = 80;
    BOOL written = TRUE;
    for (size_t n = 0; n < sizes.size(); ++n) {
        report_ostream out;
        out.open((path + std::to_string(n) + ".html").c_str(), afx_ios::out | afx_ios::trunc);
        out.setf(afx_ios::left);
        long long bytes = sizes[n];
        for (; bytes >= kLineBytes; bytes -= kLineBytes)
            out << line.c_str();
        if (bytes > 0)
            out << std::string((size_t)bytes, 'k').c_str();
        out.close();
        written = written && out.good();
    }
    return written;
}
