// The report classes that the document benchmark measures: one template of each class the
// program ships in its standard template file ("StdReports.ktp", which the sample database takes
// like a new database of the wizard), each writing its HTML report over every entry of the sample
// and set beside the XML export of the same database. A report class whose template joins the
// shipped file is measured with no change here.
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
