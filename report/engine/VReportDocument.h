// What a report run reads of the database it reports on. The program's document implements it;
// the engine sees the document only through it, so that it stays free of the window side. Report
// classes above the engine that need more of the document use the document class itself.
#pragma once

#include "afx/CString.h"

class VSetup;
struct XRuleContext;

class VReportDocument {
public:
    // The settings that a run copies when it is bound to the document.
    virtual VSetup& GetSetup() = 0;
    // The database file; empty before the database has one.
    virtual const CString& GetDatabasePath() const = 0;
    // The lists that the colouring rules of a report look objects up in, lent for the run.
    virtual XRuleContext GetRuleContext() = 0;

protected:
    VReportDocument() = default;
    VReportDocument(const VReportDocument&) = default;
    VReportDocument& operator=(const VReportDocument&) = default;
    ~VReportDocument() = default;
};
