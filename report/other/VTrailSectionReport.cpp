/*
 * Writes the trail section report. Run checks for the document, opens the output through the full
 * report, and selects the template's sections; when SelectByIDs returns 0 it selects every section
 * instead. It then walks the list in the template's order and writes each selected section field
 * by field through WriteSectionField. That method tries the standard fields of an undated record
 * first, then the section's own fields, the profile sub-report and the attachments sub-report. The
 * stored section ids follow trail section deletions and are copied along with the template.
 */
#include "report/other/VTrailSectionReport.h"

#include "document/CKiroDoc.h"
#include "equipment/VTrailSection.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_ids.h"
#include "report/engine/report_scope.h"
#include "report/sub/VSubReportAttachments.h"
#include "report/sub/VSubReportTrailSection.h"

IMPLEMENT_SERIAL(VTrailSectionReport, VFullReport, 1)

namespace trail_section_report_detail {

// Registers the class under type 52 with the report factory.
const VReportTypeRegistration g_registration(VTrailSectionReport::kType, RUNTIME_CLASS(VTrailSectionReport));

// The profile table asks for its heading and first rows.
constexpr int kSectionLines = 6;

} // namespace trail_section_report_detail

namespace tsrd = trail_section_report_detail;

VTrailSectionReport::VTrailSectionReport(const VTrailSectionReport& other) : VFullReport(other)
{
    m_sectionIds.Copy(other.m_sectionIds);
}

void VTrailSectionReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    // The section ids come over only from another section report; copying from itself or from
    // another report kind leaves them as they are.
    if (const auto* sections = dynamic_cast<const VTrailSectionReport*>(&other); sections && sections != this)
        m_sectionIds.Copy(sections->m_sectionIds);
}

BOOL VTrailSectionReport::OnDeleteRecords(int kind, WORD id)
{
    // Another record kind returns FALSE without touching the list; otherwise the result is
    // whatever RemoveFirstId returns for the section id.
    return kind == kSectionRecordKind && RemoveFirstId(m_sectionIds, id);
}

// Emptying the ids makes the next run write every section.
void VTrailSectionReport::ClearObjectRefs() { m_sectionIds.RemoveAll(); }

void VTrailSectionReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    // The ids follow the full report's data, so reading must keep the same order as writing.
    m_sectionIds.Serialize(ar);
}

BOOL VTrailSectionReport::Run(LPCTSTR fileName)
{
    // The document is checked before the base Run, so a missing document throws before any output
    // is opened.
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    VTrailSectionList& sections = document->GetTrailSectionList();
    {
        // The braces end the kept selection's life before Close is called.
        VKeptSelection kept(sections, TRUE);
        // No stored ids, or none that match, selects all sections, so the report is never empty
        // while the list has sections.
        if (sections.SelectByIDs(m_sectionIds) == 0)
            sections.SelectAll(1);
        WriteSections(sections);
    }
    Close(FALSE);
    return TRUE;
}

void VTrailSectionReport::WriteSections(const VTrailSectionList& sections)
{
    // Ascending walks from the head with GetNext; otherwise it walks from the tail with GetPrev.
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? sections.GetHeadPosition() : sections.GetTailPosition(); pos;) {
        CObject* element = ascending ? sections.GetNext(pos) : sections.GetPrev(pos);
        const auto* section = dynamic_cast<const VTrailSection*>(element);
        // Any element that is not a trail section aborts the whole run.
        if (!section)
            throw VReportException(VReportException::codeMissingObject, notASection);
        if (!section->IsSelected())
            continue;
        // Every field must be handled; a field that is neither standard nor the section's own
        // throws codeUnknownField with its index.
        for (int i = 0; i < GetFieldCount(); ++i)
            if (!WriteSectionField(*section, i))
                throw VReportException(codeUnknownField, i);
        // NewLine(2) separates one section's block from the next.
        NewLine(2);
    }
}

BOOL VTrailSectionReport::WriteSectionField(const VTrailSection& section, int index)
{
    // The standard fields take precedence; the switch only sees ids they did not handle.
    if (WriteStandardFieldOfUndated(section, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    CString text;
    int code;
    switch (field.GetId()) {
    case idName:
        code = codeNameField;
        text = section.GetName();
        break;
    case idStart:
        code = codeStartField;
        text = section.GetStartLocation();
        break;
    case idEnd:
        code = codeEndField;
        text = section.GetEndLocation();
        break;
    case idPointCount:
        code = codePointCountField;
        text = FormatInt(section.GetPointCount());
        break;
    case idReferenceCount:
        code = codeReferenceCountField;
        text = FormatInt(section.GetUseCount());
        break;
    // The sub-report fields write their own output, so they return TRUE without going through
    // WriteField.
    case idSectionPoints:
        WriteSectionPoints(section, field);
        return TRUE;
    case idAttachments:
        VSubReportAttachments::RunInField(*this, field, section.GetAttachments(), notAnAttachmentsSubreport);
        return TRUE;
    default:
        return FALSE;
    }
    // A text field that cannot be written throws the failure code chosen in the switch, with the
    // field index.
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

void VTrailSectionReport::WriteSectionPoints(const VTrailSection& section, const VReportData& field)
{
    // The profile of the section alone, walked in the order of its points.
    VTrailTopography alone;
    alone.AddSection((WORD)section.GetID(), 1, -1);
    // The trail-section sub-report is asked for kSectionLines lines and runs on this one-section
    // topography.
    RunSubreport<VSubReportTrailSection>(field, tsrd::kSectionLines, notASectionSubreport,
                                         [&](VSubReportTrailSection& sub) { sub.Run(*this, alone); });
}

