#include "bench/ReportBenchmarks.h"

#include <set>
#include <stdexcept>

#include "afx/CFile.h"
#include "afx/afx_clock.h"
#include "app/CKiroDoc.h"
#include "report/engine/VReportList.h"
#include "tools/sample-db/SampleDatabase.h"
#include "win/win_folders.h"

namespace {

// Every entry of every sport marked, as after "Select all" on each Entries page; the user's
// marks come back when the object goes, also when the run throws.
class XAllEntriesMarked {
public:
    explicit XAllEntriesMarked(CKiroDoc& doc) : m_doc(doc)
    {
        doc.SaveSelections(0xFFFF, TRUE);
        for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
            doc.GetEntryList(sport)->SelectAll(TRUE);
    }
    ~XAllEntriesMarked() { m_doc.RestoreSelections(); }
    XAllEntriesMarked(const XAllEntriesMarked&) = delete;
    XAllEntriesMarked& operator=(const XAllEntriesMarked&) = delete;

private:
    CKiroDoc& m_doc;
};

// The run lets its wait window appear for half a second before it writes; on a fake clock that
// pause passes at once, so the figure is the report's own work.
class XFakeClock {
public:
    XFakeClock() { AfxClockSetFake(SampleClockMoment(XSampleSpec())); }
    ~XFakeClock() { AfxClockReset(); }
    XFakeClock(const XFakeClock&) = delete;
    XFakeClock& operator=(const XFakeClock&) = delete;
};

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

BOOL WriteReportOverAllEntries(CKiroDoc& doc, WORD templateId, LPCTSTR path)
{
    VReport* report = doc.GetReportTemplateList().FindReportById(templateId);
    if (!report)
        return FALSE;
    XAllEntriesMarked marked(doc);
    XFakeClock clock;
    return doc.WriteReport(report, path, FALSE);
}
