/*
 * Diary events and their list. Each event has its own archive, 3.x and XML paths, each keeping its
 * fields in one fixed order. The list selects events by status and date and turns past undecided
 * events into renounced ones. Its own archive data adds a reserved value and the default reminder
 * days after the base list data.
 */
#include "log/VEvent.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VEvent, VBaseDate, 1)
IMPLEMENT_SERIAL(VEventList, VBaseDateList, 1)

// ---- VEvent

VEvent::VEvent(const VEvent& other)
    : VBaseDate(other),
      m_nStatus(other.m_nStatus),
      m_wSequence((WORD)(other.m_wSequence + 1)),
      m_strTitle(other.m_strTitle),
      m_strNotes(other.m_strNotes),
      m_deadline(other.m_deadline),
      m_bChecked(other.m_bChecked),
      m_bNotify(other.m_bNotify),
      m_wDaysBefore(other.m_wDaysBefore)
{
}

const CString& VEvent::GetCommitmentText() const
{
    static CString shared;
    VStringTbl texts(IDS_TBL_EVENT_STATUS);
    LPCTSTR text = texts.GetItem(m_nStatus);
    // A status with no text in the table yields an empty string rather than a null.
    shared = text ? text : "";
    return shared;
}

// Days ahead taken as unsigned: an event in the past is a huge number of days away.
BOOL VEvent::IsDue(const VDate& today) const
{
    // Example with 7 days before: an event 3 days ahead is due and one 8 days ahead is not. One 2
    // days ago turns -2 into a value near four billion, so it is not due either.
    return m_bNotify && (DWORD)GetDateTime().DiffDays(today) <= m_wDaysBefore;
}

void VEvent::Serialize(CArchive& ar)
{
    VBaseDate::Serialize(ar);
    if (ar.IsStoring()) {
        // The status is stored in 16 bits, and loading reads it into a WORD before widening it, so
        // the stored range is 0 to 65535.
        ar << (WORD)m_nStatus << m_wSequence << m_strTitle << m_strNotes << m_deadline << m_bChecked << m_bNotify
           << m_wDaysBefore;
        return;
    }
    WORD status;
    ar >> status >> m_wSequence >> m_strTitle >> m_strNotes >> m_deadline >> m_bChecked >> m_bNotify >> m_wDaysBefore;
    m_nStatus = status;
}

void VEvent::Import3x(CFile& file)
{
    VBaseDate::Import3x(file);
    m_nStatus = Read3xValue<WORD>(file);
    Read3x(file, m_wSequence);
    m_strTitle = Read3xString(file);
    m_strNotes = Read3xString(file);
    Read3x(file, m_deadline);
    Read3x(file, m_bChecked);
    Read3x(file, m_bNotify);
    Read3x(file, m_wDaysBefore);
}

void VEvent::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("event-entry");
    VBaseDate::ExportXml(writer);
    writer.WriteInt("status", m_nStatus);
    writer.WriteShort("seq-no", m_wSequence);
    writer.WriteText("title", m_strTitle);
    writer.WriteText("notes", m_strNotes);
    // Events without a deadline get no deadline element; the others are written as year-month-day.
    if (!m_deadline.IsNoDate())
        writer.WriteText("deadline", m_deadline.Format("%Y-%m-%d"));
    writer.WriteInt("checked", m_bChecked);
    writer.WriteInt("notify", m_bNotify);
    writer.WriteShort("days-before", m_wDaysBefore);
    writer.EndElement();
}

// ---- VEventList

VEventList::VEventList()
{
    SetRecordClass(RUNTIME_CLASS(VEvent));
    SetListName("Events");
}

int VEventList::SelectByStatus(int status, int when)
{
    VDate today = VDate::Today();
    int selected = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEvent* event = EventAt(GetNext(pos));
        bool past = event->GetDateTime().IsBefore(today);
        // Every event's flag is overwritten, so events selected before that no longer match become
        // unselected. With when = 0 the date plays no part.
        bool select = event->GetStatus() == status && !(when > 0 && past) && !(when < 0 && !past);
        event->SetSelected(select ? 1 : 0);
        selected += select ? 1 : 0;
    }
    return selected;
}

int VEventList::RenounceUndecided()
{
    // Comparing with the start of today keeps events dated today undecided, even those at an
    // earlier hour.
    VDateTime startOfToday(VDate::Today(), 0);
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEvent* event = EventAt(GetNext(pos));
        if (event->GetStatus() == VEvent::StatusUndecided && event->GetDateTime() < startOfToday) {
            event->SetStatus(VEvent::StatusRenounce);
            ++changed;
        }
    }
    return changed;
}

void VEventList::Serialize(CArchive& ar)
{
    VBaseDateList::Serialize(ar);
    // The list's two fields follow the base list data in both directions.
    if (ar.IsStoring())
        ar << m_nReserved << m_wDefaultDaysBefore;
    else
        ar >> m_nReserved >> m_wDefaultDaysBefore;
}

void VEventList::Import3x(CFile& file)
{
    // List header, then the two list fields, then the count; reading stops early when the file
    // runs out.
    VBaseList::Import3x(file);
    Read3x(file, m_nReserved);
    Read3x(file, m_wDefaultDaysBefore);
    WORD count = Read3xValue<WORD>(file);
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto event = std::make_unique<VEvent>();
        event->Import3x(file);
        AddTail(event.release());
    }
}

void VEventList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("event-entries");
    VBaseDateList::ExportXml(writer, wait);
    writer.EndElement();
}
