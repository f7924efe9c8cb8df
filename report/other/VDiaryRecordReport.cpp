/*
 * Runs a full report over one of the document's lists of dated records. Run checks for the
 * document, lets the full report's run go first, takes the derived report's list and, while a
 * VKeptSelection on that list lives, has the derived report mark records and then writes the
 * marked ones. WriteRecords walks the list forward with flagAscending set and backward otherwise.
 * WriteRecord writes each template field through the standard writer, then the derived one. Every
 * failure it throws carries an id from the XFailures the derived report supplies.
 */
#include "report/other/VDiaryRecordReport.h"

#include "document/CKiroDoc.h"
#include "report/engine/report_scope.h"

IMPLEMENT_DYNAMIC(VDiaryRecordReport, VFullReport)

VDiaryRecordReport::VDiaryRecordReport(const VDiaryRecordReport& other)
    : VFullReport(other), m_failures(other.m_failures)
{
    m_ranges.Copy(other.m_ranges);
}

void VDiaryRecordReport::CopyFrom(const VReport& other)
{
    // A report that is not a full report has only the plain report's settings to give.
    const auto* full = dynamic_cast<const VFullReport*>(&other);
    if (!full) {
        VReport::CopyFrom(other);
        return;
    }
    CopySettings(*full);
    // The date ranges come over only from another object of this class with the same report type,
    // so a different diary record report keeps its own ranges.
    if (const auto* records = dynamic_cast<const VDiaryRecordReport*>(&other);
        records && records != this && records->GetReportType() == GetReportType())
        m_ranges.Copy(records->m_ranges);
}

void VDiaryRecordReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    m_ranges.Serialize(ar);
}

BOOL VDiaryRecordReport::Run(LPCTSTR fileName)
{
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        throw VReportException(VReportException::codeMissingObject, m_failures.missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    // Set only after the base run succeeds; WriteRecords reads the list through this pointer.
    m_pRecords = &RecordList(*document);
    {
        // The inner braces end the kept selection before Close runs.
        VKeptSelection kept(*m_pRecords);
        SelectRecords(*document);
        WriteRecords();
    }
    Close(FALSE);
    return TRUE;
}

void VDiaryRecordReport::WriteRecords()
{
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? m_pRecords->GetHeadPosition() : m_pRecords->GetTailPosition(); pos;) {
        CObject* element = ascending ? m_pRecords->GetNext(pos) : m_pRecords->GetPrev(pos);
        // The static_cast below depends on this check.
        if (!IsRecord(element))
            throw VReportException(VReportException::codeMissingObject, m_failures.notARecord);
        auto* record = static_cast<VBaseDate*>(element);
        if (record->IsSelected())
            WriteRecord(*record);
    }
}

void VDiaryRecordReport::WriteRecord(VBaseDate& record)
{
    // A field neither the standard nor the derived writer handles throws unknownField, with the
    // field index as its id when fieldIndexAsId is set and 0 otherwise.
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteStandardField(record, i) && !WriteRecordField(record, i))
            throw VReportException(m_failures.unknownField, m_failures.fieldIndexAsId ? i : 0);
    // Two new lines end each record's block.
    NewLine(2);
}

void VDiaryRecordReport::WriteNoteField(const VReportData& field, const CString& text, int code, int index)
{
    if (!WriteLeadingText(field))
        throw VReportException(code, index);
    WriteTextField(field, text);
}

void VDiaryRecordReport::WriteValue(const VReportData& field, const CString& text, int code, int index)
{
    if (!WriteField(field, text))
        throw VReportException(code, index);
}
