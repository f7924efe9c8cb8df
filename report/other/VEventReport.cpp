/*
 * Events and general notes become report records here. Each report names its document list,
 * recognizes its element class, narrows the selection that the date ranges make, and writes its
 * own field ids, returning FALSE for any other field. Both reports register their type numbers
 * with the report factory during static initialization, so a stored template type maps to its
 * class. The event report also carries three include flags, stored after the base data, which
 * deselect events by where their date lies relative to today.
 */
#include "report/other/VEventReport.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VEvent.h"
#include "log/VGeneralNote.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VEventReport, VDiaryRecordReport, 1)
IMPLEMENT_SERIAL(VGeneralNoteReport, VDiaryRecordReport, 1)

namespace event_report_detail {

// These registrations run during static initialization, so the factory can create either report
// from its stored type number (20 or 21) before any template is loaded.
const VReportTypeRegistration g_events(VEventReport::kType, RUNTIME_CLASS(VEventReport));
const VReportTypeRegistration g_notes(VGeneralNoteReport::kType, RUNTIME_CLASS(VGeneralNoteReport));


} // namespace event_report_detail

namespace erd = event_report_detail;

// ---- events

VEventReport::VEventReport()
    : VDiaryRecordReport(kType, {missingDocument, notAnEventAtWrite, codeUnknownField, TRUE})
{
    // All three include flags start set, so a new event report keeps old, active and coming events
    // alike.
    m_include.SetSize(includeCount);
    for (int i = 0; i < includeCount; ++i)
        m_include[i] = 1;
}

// CByteArray cannot be copy-constructed, so the base copies everything else and the flags are then
// copied with Copy.
VEventReport::VEventReport(const VEventReport& other) : VDiaryRecordReport(other) { m_include.Copy(other.m_include); }

void VEventReport::CopyFrom(const VReport& other)
{
    VDiaryRecordReport::CopyFrom(other);
    // Only another event report has include flags. The self check stops the array from being
    // copied onto itself, and a general-note report given as the source leaves the flags as they
    // were.
    if (const auto* events = dynamic_cast<const VEventReport*>(&other); events && events != this)
        m_include.Copy(events->m_include);
}

void VEventReport::Serialize(CArchive& ar)
{
    VDiaryRecordReport::Serialize(ar);
    m_include.Serialize(ar);
    // A loaded array shorter than three flags is padded with 1. For example, a template stored
    // with one flag gets active and coming events included. SetSize also drops any flags past the
    // third.
    if (ar.IsLoading()) {
        const INT_PTR stored = m_include.GetSize();
        m_include.SetSize(includeCount);
        for (INT_PTR i = stored; i < includeCount; ++i)
            m_include[i] = 1;
    }
}

VBaseDateList& VEventReport::RecordList(CKiroDoc& document) { return document.GetEventList(); }

BOOL VEventReport::IsRecord(const CObject* element) const { return dynamic_cast<const VEvent*>(element) != nullptr; }

void VEventReport::SelectRecords(CKiroDoc&)
{
    // The date ranges make the first selection; the loop below only clears selections and never
    // adds one.
    m_ranges.SelectRecords<VEvent>(*m_pRecords, nullptr, notAnEventInRange);
    // With all three flags on there is nothing to exclude, so reading today's date and walking the
    // list are skipped.
    if (IsIncluded(includeOld) && IsIncluded(includeActive) && IsIncluded(includeComing))
        return;
    const VDate today = VDate::Today();
    for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
        auto* event = dynamic_cast<VEvent*>(m_pRecords->GetNext(pos));
        // An element that is not an event aborts the run with its own missing-object id, distinct
        // from the ids used by the range selection and by the writer.
        if (!event)
            throw VReportException(VReportException::codeMissingObject, notAnEventToday);
        // CompareDates plus one gives the include index in the header's order: an event before
        // today maps to includeOld (0), one today to includeActive (1) and one after today to
        // includeComing (2).
        if (event->IsSelected() && !IsIncluded(CompareDates(event->GetDateTime(), today) + 1))
            event->SetSelected(0);
    }
}

BOOL VEventReport::WriteRecordField(VBaseDate& record, int index)
{
    const VEvent& event = static_cast<const VEvent&>(record);
    const VReportData& field = *GetField(index);
    switch (field.GetId()) {
    case idTitle: {
        CString text;
        // The sequence number is appended to the title, so a title "Race" with number 3 is written
        // "Race #3".
        text.Format(" #%d", event.GetSequenceNumber());
        WriteValue(field, event.GetTitle() + text, codeTitleField, index);
        return TRUE;
    }
    case idDeadline: {
        // The deadline lies the event's days-before count ahead of its date. For example, an event
        // on the 20th with 5 days before shows the 15th, in the setup's date format.
        VDate deadline = event.GetDateTime();
        deadline.SubtractDays(event.GetDaysBefore());
        WriteValue(field, deadline.Format(m_setup.GetDateFormatString()), codeDeadlineField, index);
        return TRUE;
    }
    case idStatus:
        // The status index is looked up in the event-status string table, with "n/a" given as the
        // fallback text.
        WriteValue(field, VStringTbl::ItemText(IDS_TBL_EVENT_STATUS, event.GetStatus(), "n/a"), codeStatusField, index);
        return TRUE;
    case idNotify:
        WriteValue(field, event.GetNotify() ? "Notify" : "No notify", codeNotifyField, index);
        return TRUE;
    case idChecked:
        WriteValue(field, event.GetChecked() ? "Checked" : "Not checked", codeCheckedField, index);
        return TRUE;
    case idNote:
        WriteNoteField(field, event.GetNotes(), codeNoteField, index);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- general notes

VGeneralNoteReport::VGeneralNoteReport()
    : VDiaryRecordReport(kType, {missingDocument, notANoteAtWrite, codeUnknownField, FALSE})
{
}

VBaseDateList& VGeneralNoteReport::RecordList(CKiroDoc& document) { return document.GetGeneralNoteList(); }

BOOL VGeneralNoteReport::IsRecord(const CObject* element) const
{
    return dynamic_cast<const VGeneralNote*>(element) != nullptr;
}

void VGeneralNoteReport::SelectRecords(CKiroDoc& document)
{
    // A group deleted since the template chose it (files written before deleting a group cleared
    // the templates) leaves the report without one, as the accounting report does.
    VSelectGroup* group = document.GetSelectDataList().GetByID(GetSelectGroup());
    // The group found by id, which may be null, is passed as it is to the range selection together
    // with the note class.
    m_ranges.SelectRecords<VGeneralNote>(*m_pRecords, group, notANote);
}

BOOL VGeneralNoteReport::WriteRecordField(VBaseDate& record, int index)
{
    const VGeneralNote& note = static_cast<const VGeneralNote&>(record);
    const VReportData& field = *GetField(index);
    switch (field.GetId()) {
    case idType:
        // The note type is looked up in the note-type string table, with "n/a" given as the
        // fallback text.
        WriteValue(field, VStringTbl::ItemText(IDS_TBL_NOTE_TYPES, note.GetType(), "n/a"), codeTypeField, index);
        return TRUE;
    case idNote:
        WriteNoteField(field, note.GetText(), codeNoteField, index);
        return TRUE;
    default:
        return FALSE;
    }
}
