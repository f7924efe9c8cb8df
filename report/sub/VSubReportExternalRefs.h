// The external connection sub-report (type 521): every file outside the database that the
// database refers to (attachments of catalogue objects, sections and entries, HTML background
// pictures of templates, section side files, external heart-rate sample files), each with the
// record that refers to it and the file's dates, size and attributes as the disk shows them.
#pragma once

#include "report/sub/VSubReportFiles.h"

class VEntryList;
class VObjectAttachmentList;
class VReportList;
class VTrailSectionList;

// One file the database refers to, made while the table is written.
struct VExternalConnection {
    CString fileName;        // as the database holds it
    CString usedBy;          // the record that refers to it
    CString referenceType;   // the kind of that record
};

class VSubReportExternalRefs : public VSubReportFiles {
    DECLARE_SERIAL(VSubReportExternalRefs)
public:
    static constexpr int kType = 521;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 21200,
        codeNameCell = 21201,
        codeDateCell = 21202,
        codeSizeCell = 21203,
        codeAttributesCell = 21204,
        codeUsedByCell = 21205,
        codeReferenceTypeCell = 21206,
        codeCounterCell = 21207,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        missingObject = 21201,     // a catalogue list holds something else than an object
        missingEntry = 21203,      // an entry list holds something else than an entry
        missingTemplate = 21205,   // the template list holds something else than a template
        missingSection = 21206,    // the section list holds something else than a section
        missingDocument = 21209,   // the run reports on another document than the program's
    };

    VSubReportExternalRefs();
    VSubReportExternalRefs(const VSubReportExternalRefs& other) : VSubReportFiles(other) {}
    ~VSubReportExternalRefs() override = default;

    void Run(VReport& parent);

private:
    void WriteBody(CKiroDoc& document);
    // Catalogue objects give their first attachment only.
    void WriteObjects(const CObList& objects);
    void WriteTemplates(const VReportList& templates);
    void WriteTrailSections(const VTrailSectionList& sections);
    void WriteEntries(const VEntryList& entries);
    void WriteAttachments(const VObjectAttachmentList& attachments, const CString& usedBy, const CString& type);
    void WriteConnection(const VExternalConnection& connection);
    VSubreportCell CellOf(int id, const VExternalConnection& connection, const VReportedFile& file) const;
};
