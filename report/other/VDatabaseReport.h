// Two reports about the database itself:
//   - the database report (type 54, "Database report"): its name, description, dates, revision,
//     file, owner and identity, and its record lists, templates, external references and
//     bookmarks as sub-reports;
//   - the report template report (type 56, "Report template report"): a block of settings per
//     chosen template with its fields as a sub-report, and a closing count.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "report/engine/VFullReport.h"

class CKiroDoc;

class VDatabaseReport : public VFullReport {
    DECLARE_SERIAL(VDatabaseReport)
public:
    static constexpr int kType = 54;
    // A field that could not be written (id: the field index).
    static constexpr int codeFieldFailed = 20000;
    // Ids of VReportException::codeMissingObject: no program document, and the sub-report
    // templates that are not of their class.
    enum MissingObject : int {
        wrongEntriesTemplate = 20001,
        missingDocument = 20002,
        wrongReportsTemplate = 20002,
        wrongExternalRefsTemplate = 20003,
        wrongBookmarksTemplate = 20004,
    };

    VDatabaseReport() : VFullReport(kType) {}
    VDatabaseReport(const VDatabaseReport& other) : VFullReport(other) {}
    ~VDatabaseReport() override = default;

    BOOL Run(LPCTSTR fileName) override;

protected:
    virtual void WriteFields();
    // FALSE for a field id the report does not know.
    virtual BOOL WriteDatabaseField(int index);
};

class VReportReport : public VFullReport {
    DECLARE_SERIAL(VReportReport)
public:
    static constexpr int kType = typeTemplateReport;
    // A field that could not be written (id: the field index).
    static constexpr int codeFieldFailed = 15900;
    enum MissingObject : int {
        wrongFieldsTemplate = 15900,
        missingCollectDocument = 15901,
        notATemplate = 15902,
        notAChosenTemplate = 15903,
        missingDocument = 15904,
    };

    VReportReport() : VFullReport(kType) {}
    VReportReport(const VReportReport& other);
    ~VReportReport() override = default;

    // The templates to describe; empty (or none of them found): every template.
    CWordArray& GetTemplateIds() { return m_templateIds; }
    // Drops the first occurrence of the id; TRUE when found.
    BOOL RemoveTemplate(WORD templateId);
    int GetWrittenCount() const { return m_nWritten; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // The ids name templates of another database after an import.
    void ClearObjectRefs() override { m_templateIds.RemoveAll(); }
    void Serialize(CArchive& ar) override;

protected:
    void CollectTemplates(CKiroDoc& document);
    void WriteTemplates();
    void WriteTemplate(const VReport& report);
    // FALSE for a field id the report does not know.
    BOOL WriteTemplateField(const VReport& report, int index);
    void WriteFieldList(const VReportData& field, const VReport& report);

private:
    CWordArray m_templateIds;
    // ---- during a run: the chosen templates (borrowed) and the select groups
    std::vector<const VReport*> m_chosen;
    CKiroDoc* m_pKiroDoc = nullptr;
    int m_nWritten = 0;
};
