// The report classes that the document benchmark measures: each writes its HTML report over the
// whole sample and is set beside the XML export of the same database. A report class that lands
// adds one line to the table in ReportBenchmarks.cpp; nothing else changes.
#pragma once

#include <vector>

#include "afx/afx_types.h"

class CKiroDoc;

struct XReportBenchmark {
    const char* name;
    // Writes the report over every entry of the document as HTML to the path; FALSE when it
    // could not.
    BOOL (*write)(CKiroDoc& doc, LPCTSTR path);
};

const std::vector<XReportBenchmark>& GetReportBenchmarks();
