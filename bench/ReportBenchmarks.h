// The report classes that the document benchmark measures: one template of each class the
// program ships in its standard template file ("StdReports.ktp", which the sample database takes
// like a new database of the wizard), each writing its HTML report over every entry of the sample
// and set beside its floor: as many bytes written to an HTML file through the reports' own
// stream. A report class whose template joins the shipped file is measured with no change here.
#pragma once

#include <string>
#include <vector>

#include "afx/afx_types.h"

class CKiroDoc;

struct XReportBenchmark {
    std::string name;   // the template's name, for the table
    WORD templateId;    // the template in the sample database
};

// The first template of each report class in the shipped template file, in the file's order
// (sub-report templates run inside the reports, and are measured there);
// throws when the file cannot be read or holds no template.
const std::vector<XReportBenchmark>& GetReportBenchmarks();

// Every entry of every sport marked, as "Select all" on each Entries page leaves them; the
// user's marks come back when the object goes, also when a run throws.
class XAllEntriesMarked {
public:
    explicit XAllEntriesMarked(CKiroDoc& doc);
    ~XAllEntriesMarked();
    XAllEntriesMarked(const XAllEntriesMarked&) = delete;
    XAllEntriesMarked& operator=(const XAllEntriesMarked&) = delete;

private:
    CKiroDoc& m_doc;
};

// Writes the report of the document's template over the marked entries as HTML to the path, the
// way the program writes a report: the document's own run behind its wait window, no viewer
// opened. FALSE when the template is missing or the report was not created.
BOOL WriteTemplateReport(CKiroDoc& doc, WORD templateId, LPCTSTR path);

// The sizes of the files the last run of the template wrote to the path: the report's own file,
// and for a group report also the file of every template it ran.
std::vector<long long> WrittenFileSizes(CKiroDoc& doc, WORD templateId, LPCTSTR path);

// A report's floor: for each size a file opened as a report opens it (the path with the file's
// number appended), as many bytes (line ends counted as the CR LF they become) written through
// the same stream in lines of text, and the file closed. FALSE when a file could not be written.
BOOL WriteAsManyBytes(const std::string& path, const std::vector<long long>& sizes);
