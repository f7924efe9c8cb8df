/*
 * Lists every external file the document refers to, one row per reference. The sources are the
 * first attachment of objects in seven catalogues, the background pictures of HTML report
 * templates, the side files and attachments of trail sections, and the recording files and
 * attachments of the entries of each sport. Each source builds a connection of file name, user and
 * reference type, and WriteConnection looks the file up, counts the row and writes the cells. A
 * file referred to several times gives a row each time, and the counter numbers the rows across
 * all sources in WriteBody's order.
 */
#include "report/sub/VSubReportExternalRefs.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VHrExtMonitorData.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"

IMPLEMENT_SERIAL(VSubReportExternalRefs, VColumnReport, 1)

namespace external_refs_detail {

const VCatalogueColumn kCatalogue[] = {
    {355, "#", nullptr, 5, 0x01},
    {900, "Filename", nullptr, 20, 0x01},
    {21, "Create date", nullptr, 16, 0x01},
    {22, "Modify date", nullptr, 16, 0x01},
    {903, "File size", nullptr, 8, 0x01},
    {302, "Attributes", "Atr.", 4, 0x01},
    {271, "Used by", nullptr, 12, 0x01},
    {304, "Ref. type", nullptr, 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportExternalRefs::kType, RUNTIME_CLASS(VSubReportExternalRefs),
                                             kCatalogue);

const char* const kTemplateType = "Report template";
const char* const kSectionType = "Trail section";
const char* const kEntryType = "Training";

// Bytes below a kilobyte, kilobytes below a megabyte, else megabytes, with one decimal.
CString SizeText(ULONGLONG bytes)
{
    constexpr ULONGLONG kKb = 1024;
    constexpr ULONGLONG kMb = kKb * kKb;
    if (bytes < kKb)
        return FormatNumber((float)bytes, -1, FALSE);
    // For example, 1536 bytes become 1536 / 1024 = 1.5, written "1.5 kb". Exactly 1024 bytes
    // already counts as kilobytes. The division is done in double before narrowing to float.
    if (bytes < kMb)
        return FormatNumber((float)((double)bytes / kKb), -1, FALSE) + " kb";
    return FormatNumber((float)((double)bytes / kMb), -1, FALSE) + " Mb";
}

} // namespace external_refs_detail

namespace erd = external_refs_detail;

VSubReportExternalRefs::VSubReportExternalRefs() : VSubReportFiles(kType) {}

void VSubReportExternalRefs::Run(VReport& parent)
{
    // TakeDocument supplies the document, with missingDocument as the failure id.
    RunInParent(parent, [&] { WriteBody(TakeDocument(missingDocument)); });
}

void VSubReportExternalRefs::WriteBody(CKiroDoc& document)
{
    WriteTable([&] {
        // Road conditions and user-defined objects have no files of their own to show.
        const CObList* catalogues[] = {&document.GetBikeList(),     &document.GetShoeList(),
                                       &document.GetSkiList(),      &document.GetTrailList(),
                                       &document.GetTrainingList(), &document.GetRatingList(),
                                       &document.GetWeatherList()};
        for (const CObList* objects : catalogues)
            WriteObjects(*objects);
        WriteTemplates(document.GetReportTemplateList());
        WriteTrailSections(document.GetTrailSectionList());
        // Entries of every sport from biking through the last user sport are listed; a sport
        // without a list is skipped.
        for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport)
            if (const VEntryList* entries = document.GetEntryList(sport))
                WriteEntries(*entries);
    });
}

void VSubReportExternalRefs::WriteObjects(const CObList& objects)
{
    // The type column names come from the object-kinds string table by object type; a type with no
    // name there gets an empty text.
    VStringTbl typeNames(IDS_TBL_OBJECT_KINDS);
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        const auto* object = DYNAMIC_DOWNCAST(VKiroObject, objects.GetNext(pos));
        if (!object)
            throw VReportException(VReportException::codeMissingObject, missingObject);
        const VObjectAttachmentList& attachments = object->GetAttachments();
        // Objects without attachments give no row, and of the rest only the first attachment is
        // listed, unlike sections and entries, which list all of theirs.
        if (attachments.IsEmpty())
            continue;
        const LPCTSTR typeName = typeNames.GetItem(object->GetObjectType());
        WriteConnection({attachments.GetHead()->GetFileName(), object->GetName(), typeName ? typeName : ""});
    }
}

void VSubReportExternalRefs::WriteTemplates(const VReportList& templates)
{
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        const auto* report = DYNAMIC_DOWNCAST(VReport, templates.GetNext(pos));
        if (!report)
            throw VReportException(VReportException::codeMissingObject, missingTemplate);
        const CString& picture = report->GetHtmlBody().GetBackgroundPicture();
        // Only HTML templates with a background picture give a row.
        if (report->IsFlagSet(VReport::flagHtml) && !picture.IsEmpty())
            WriteConnection({picture, report->GetName(), erd::kTemplateType});
    }
}

void VSubReportExternalRefs::WriteTrailSections(const VTrailSectionList& sections)
{
    for (POSITION pos = sections.GetHeadPosition(); pos;) {
        const auto* section = DYNAMIC_DOWNCAST(VTrailSection, sections.GetNext(pos));
        if (!section)
            throw VReportException(VReportException::codeMissingObject, missingSection);
        if (!section->GetSideFileName().IsEmpty())
            WriteConnection({section->GetSideFileName(), section->GetName(), erd::kSectionType});
        WriteAttachments(section->GetAttachments(), section->GetName(), erd::kSectionType);
    }
}

void VSubReportExternalRefs::WriteEntries(const VEntryList& entries)
{
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        auto* entry = DYNAMIC_DOWNCAST(VEntry, entries.GetNext(pos));
        if (!entry)
            throw VReportException(VReportException::codeMissingObject, missingEntry);
        // An entry is named in the used-by column by its date, in the setup's date format.
        const CString date = entry->GetDateTime().Format(m_setup.GetDateFormatString());
        // Loads the recording on first use; the files of one that failed to load are listed
        // all the same, as they are the ones the user needs to find.
        const VHrExtMonitorData* data = entry->GetHrmData(TRUE);
        // Recording files are listed only when the data's samples are kept in files only, one row
        // per file.
        if (data && data->TestFlag(VHrMonitorData::flagSamplesInFilesOnly))
            for (int i = 0; i < data->GetFileCount(); ++i)
                WriteConnection({data->GetFileName(i), date, erd::kEntryType});
        WriteAttachments(entry->GetAttachments(), date, erd::kEntryType);
    }
}

void VSubReportExternalRefs::WriteAttachments(const VObjectAttachmentList& attachments, const CString& usedBy,
                                              const CString& type)
{
    for (POSITION pos = attachments.GetHeadPosition(); pos;)
        WriteConnection({attachments.GetNext(pos)->GetFileName(), usedBy, type});
}

void VSubReportExternalRefs::WriteConnection(const VExternalConnection& connection)
{
    // The lookup is repeated for each reference, so a file referred to twice is looked up twice.
    const VReportedFile file = LookUp(connection.fileName);
    CountRow();
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, connection, file); });
}

VSubreportCell VSubReportExternalRefs::CellOf(int id, const VExternalConnection& connection,
                                               const VReportedFile& file) const
{
    switch (id) {
    case 900:
        return {connection.fileName, codeNameCell};
    case 903:
        // The size is shown only for a file that was found; otherwise the cell shows "n/a".
        return {file.IsFound() ? erd::SizeText(file.GetSize()) : CString("n/a"), codeSizeCell};
    case 271:
        return {connection.usedBy, codeUsedByCell};
    case 304:
        return {connection.referenceType, codeReferenceTypeCell};
    case 355:
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        // The date, attribute and any other ids go to the base's FileCell, which gets the date and
        // attribute failure codes.
        return FileCell(id, file, codeDateCell, codeAttributesCell);
    }
}
