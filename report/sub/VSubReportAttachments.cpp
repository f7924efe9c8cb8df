/*
 * Writes the attachments of a field as a small sub-report table: RunInField sizes the block and
 * hands the list to Run, which keeps a pointer to it, takes the document and writes one row per
 * attachment in list order. Each row looks its file up once and fills every cell through CellOf,
 * which serves the name, size, description and counter itself and leaves the date and attribute
 * columns to the shared file cells.
 */
#include "report/sub/VSubReportAttachments.h"

#include <algorithm>

#include "core/VFormat.h"
#include "core/VObjectAttachment.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "win/win_shell.h"

IMPLEMENT_SERIAL(VSubReportAttachments, VColumnReport, 1)

namespace attachments_detail {

const VCatalogueColumn kCatalogue[] = {
    {300, "Filename", nullptr, 20, 0x01},
    {21, "Create date", nullptr, 16, 0x01},
    {22, "Modify date", nullptr, 16, 0x01},
    {203, "Filesize", "Size", 6, 0x01},
    {302, "Attributes", "Atr.", 4, 0x01},
    {200, "Note", nullptr, 5, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportAttachments::kType, RUNTIME_CLASS(VSubReportAttachments),
                                             kCatalogue);

// Sizes are shown in kilobytes: a file of 2048 bytes reads 2.
constexpr double kBytesPerKb = 1024;

} // namespace attachments_detail

namespace atd = attachments_detail;

VSubReportAttachments::VSubReportAttachments() : VSubReportFiles(kType) {}

void VSubReportAttachments::RunInField(VFullReport& parent, const VReportData& field,
                                       const VObjectAttachmentList& attachments, int siteId)
{
    // The rows and the heading, but never more than a few lines.
    constexpr int kMaxLines = 7;
    if (attachments.IsEmpty())
        return;
    // Three lines are added for the heading, so 2 attachments take 5 lines, while 4 or more take
    // the cap of 7.
    const int lines = std::min((int)attachments.GetCount() + 3, kMaxLines);
    parent.RunSubreport<VSubReportAttachments>(field, lines, siteId,
                                               [&](VSubReportAttachments& sub) { sub.Run(parent, attachments); });
}

void VSubReportAttachments::Run(VReport& parent, const VObjectAttachmentList& attachments)
{
    RunInParent(parent, [&] {
        // The pointer refers to the caller's list and is set before WriteBody, which reads it; it
        // is only meaningful during this run.
        m_pAttachments = &attachments;
        TakeDocument(missingDocument);
        WriteBody();
    });
}

void VSubReportAttachments::WriteBody()
{
    WriteTable([&] {
        for (POSITION pos = m_pAttachments->GetHeadPosition(); pos;)
            WriteRow(*m_pAttachments->GetNext(pos));
    });
}

void VSubReportAttachments::WriteRow(const VObjectAttachment& attachment)
{
    // Counted before the cells, so the counter column reads the count that includes this row.
    CountRow();
    // One lookup per row serves every file cell of that row.
    const VReportedFile file = LookUp(attachment.GetFileName());
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, attachment, file); });
}

VSubreportCell VSubReportAttachments::CellOf(int id, const VObjectAttachment& attachment,
                                              const VReportedFile& file) const
{
    switch (id) {
    case 300:
        return {NameText(file), codeNameCell};
    case 203:
        // A file that cannot be found shows "n/a" instead of a size.
        return {file.IsFound() ? CString(FormatNumber((float)(file.GetSize() / atd::kBytesPerKb), -1, FALSE))
                               : CString("n/a"),
                codeSizeCell};
    case 200:
        return {attachment.GetDescription(), codeDescriptionCell};
    case 355:
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        // The create and modify dates (21, 22) and the attributes (302) come from the shared file
        // cells.
        return FileCell(id, file, codeDateCell, codeAttributesCell);
    }
}

CString VSubReportAttachments::NameText(const VReportedFile& file) const
{
    // Text output and files that cannot be found get the plain path, with no link.
    if (!IsHtmlOutput() || !file.IsFound())
        return file.GetPath();
    char program[260];
    // FindExecutable returns a value above 32 only when a program is associated with the file;
    // without one the path stays plain text.
    if ((INT_PTR)FindExecutableA(file.GetPath(), GetBaseFolder(), program) <= 32)
        return file.GetPath();
    // A name can neither leave the attribute nor bring markup into the page; the escaper keeps
    // the link as it stands.
    const CString path = HtmlAttributeText(file.GetPath());
    CString link;
    link.Format("<A HREF=\"%s\">%s</A>", path.GetString(), path.GetString());
    return link;
}
