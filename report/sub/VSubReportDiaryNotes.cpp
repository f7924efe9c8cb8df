/*
 * Two diary sub-reports, one for general notes and one for events, each registered with its own
 * catalogue. Each Run hands VDiarySubreport::RunPeriod the record class, the start day, a group id
 * and a static failure set. It also passes a function that picks the document's list and a
 * callback into CellOf, which formats one cell per column id and returns an empty cell for the
 * rest. The general-notes report also keeps arrays of range starts and ends, copied by its copy
 * constructor and CopyFrom and written by SerializeOwnSettings.
 */
#include "report/sub/VSubReportDiaryNotes.h"

#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VSubReportGeneralNotes, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportWeeklyEvents, VColumnReport, 1)

namespace diary_notes_detail {

const VCatalogueColumn kNoteCatalogue[] = {
    {23, "Date", nullptr, 10, 0x01},
    {304, "Type", nullptr, 7, 0x01},
    {200, "Description", nullptr, 12, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kEventCatalogue[] = {
    {23, "Date", nullptr, 10, 0x01},
    {274, "Deadline", nullptr, 10, 0x01},
    {273, "Event", nullptr, 10, 0x01},
    {275, "Status", nullptr, 10, 0x01},
    {200, "Notes", nullptr, 15, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_notes(VSubReportGeneralNotes::kType, RUNTIME_CLASS(VSubReportGeneralNotes),
                                      kNoteCatalogue);
const VReportTypeRegistration g_events(VSubReportWeeklyEvents::kType, RUNTIME_CLASS(VSubReportWeeklyEvents),
                                       kEventCatalogue);

// Column ids used by both CellOf switches; the same numbers appear in the catalogues above.
enum Column : int {
    idRecordId = 15,
    idText = 200,
    idTitle = 273,
    idDeadline = 274,
    idStatus = 275,
    idNoteType = 304,
    idCounter = 355,
};

} // namespace diary_notes_detail

namespace dnd = diary_notes_detail;

// ---- general notes

VSubReportGeneralNotes::VSubReportGeneralNotes() : VDiarySubreport(kType) {}

// Both range arrays are copied too, so a copy keeps the source's ranges.
VSubReportGeneralNotes::VSubReportGeneralNotes(const VSubReportGeneralNotes& other) : VDiarySubreport(other)
{
    m_rangeStarts.Copy(other.m_rangeStarts);
    m_rangeEnds.Copy(other.m_rangeEnds);
}

void VSubReportGeneralNotes::CopyFrom(const VReport& other)
{
    VDiarySubreport::CopyFrom(other);
    // Ranges are taken only from another general-notes report. Copying from itself or from another
    // class leaves them unchanged.
    if (const auto* notes = dynamic_cast<const VSubReportGeneralNotes*>(&other); notes && notes != this) {
        m_rangeStarts.Copy(notes->m_rangeStarts);
        m_rangeEnds.Copy(notes->m_rangeEnds);
    }
}

// Starts go before ends, and loading reads them back in that same order.
void VSubReportGeneralNotes::SerializeOwnSettings(CArchive& ar)
{
    m_rangeStarts.Serialize(ar);
    m_rangeEnds.Serialize(ar);
}

void VSubReportGeneralNotes::Run(VReport& parent, const VDate& start, WORD groupId)
{
    // Static, so it is built once and shared by every run.
    static const XFailures failures{missingDocument, notANote, notANote, notAColumn, codeUnknownColumn, "general notes"};
    RunPeriod<VGeneralNote>(
        parent, start, groupId, failures, [](CKiroDoc& document) -> VBaseDateList& { return document.GetGeneralNoteList(); },
        [&](const VGeneralNote& note, int id) { return CellOf(note, id); });
}

VSubreportCell VSubReportGeneralNotes::CellOf(const VGeneralNote& note, int id) const
{
    switch (id) {
    case dnd::idNoteType:
        // A note type outside the table shows as empty text.
        return {VStringTbl::ItemText(IDS_TBL_NOTE_TYPES, note.GetType(), ""), codeTypeCell};
    case dnd::idText:
        return {OneLine(note.GetText()), codeTextCell};
    case dnd::idCounter:
        return {FormatInt(GetRowCount()), codeCounterCell};
    case dnd::idRecordId:
        return {FormatInt(note.GetID()), codeIdCell};
    default:
        return {};
    }
}

// ---- events

VSubReportWeeklyEvents::VSubReportWeeklyEvents() : VDiarySubreport(kType) {}

void VSubReportWeeklyEvents::Run(VReport& parent, const VDate& start)
{
    static const XFailures failures{missingDocument, notAnEvent, notAnEvent, notAColumn, codeUnknownColumn, "events"};
    // Events run without a group: their group id is always 0.
    RunPeriod<VEvent>(
        parent, start, 0, failures, [](CKiroDoc& document) -> VBaseDateList& { return document.GetEventList(); },
        [&](const VEvent& event, int id) { return CellOf(event, id); });
}

VSubreportCell VSubReportWeeklyEvents::CellOf(const VEvent& event, int id) const
{
    switch (id) {
    case dnd::idDeadline: {
        // The deadline is the event's day minus its days before: an event on Julian day N with 3
        // days before gets day N - 3.
        const VDate deadline(event.GetDateTime().GetJulianDay() - event.GetDaysBefore());
        return {deadline.Format(m_setup.GetDateFormatString()), codeDeadlineCell};
    }
    case dnd::idTitle:
        return {event.GetTitle(), codeTitleCell};
    case dnd::idStatus:
        // A status outside the table shows as empty text.
        return {VStringTbl::ItemText(IDS_TBL_EVENT_STATUS, event.GetStatus(), ""), codeStatusCell};
    case dnd::idText:
        return {OneLine(event.GetNotes()), codeNotesCell};
    case dnd::idCounter:
        return {FormatInt(GetRowCount()), codeCounterCell};
    case dnd::idRecordId:
        return {FormatInt(event.GetID()), codeIdCell};
    default:
        return {};
    }
}
