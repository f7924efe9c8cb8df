// The attachment sub-report (type 503): the files attached to one record (a training entry, a
// catalogue object or a trail section), each with its dates, size and attributes as the disk
// shows them, and in HTML a link to the file when the desktop has a program for it.
#pragma once

#include "report/sub/VSubReportFiles.h"

class VFullReport;
class VObjectAttachment;
class VObjectAttachmentList;
class VReportData;

class VSubReportAttachments : public VSubReportFiles {
    DECLARE_SERIAL(VSubReportAttachments)
public:
    static constexpr int kType = 503;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 10000,
        codeNameCell = 10001,
        codeDateCell = 10002,
        codeSizeCell = 10003,
        codeAttributesCell = 10004,
        codeDescriptionCell = 10005,
        codeCounterCell = 10006,
    };
    // Id of VReportException::codeMissingObject: the run reports on another document than the
    // program's.
    enum MissingObject : int { missingDocument = 10002 };

    VSubReportAttachments();
    VSubReportAttachments(const VSubReportAttachments& other) : VSubReportFiles(other) {}
    ~VSubReportAttachments() override = default;

    void Run(VReport& parent, const VObjectAttachmentList& attachments);
    // The template of the parent's field over a record's attachments, placed inside the parent's
    // output (code 9 with the site id when the field names another class); nothing at all, not
    // even the leading text, for a record without attachments.
    static void RunInField(VFullReport& parent, const VReportData& field, const VObjectAttachmentList& attachments,
                           int siteId);

private:
    void WriteBody();
    void WriteRow(const VObjectAttachment& attachment);
    VSubreportCell CellOf(int id, const VObjectAttachment& attachment, const VReportedFile& file) const;
    // HTML: a link to a found file whose type the desktop has a program for; else the path.
    CString NameText(const VReportedFile& file) const;

    const VObjectAttachmentList* m_pAttachments = nullptr;   // for a run
};
