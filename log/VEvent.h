// Events: dated appointments of the training diary (races, trips, meetings) with a commitment
// status, an optional deadline and a reminder that becomes due some days before the event.
#pragma once

#include "core/VBase.h"
#include "core/VBaseList.h"

class CWaitProgress;

class VEvent : public VBaseDate {
    DECLARE_SERIAL(VEvent)
public:
    // Commitment status.
    enum Status : int { StatusCommitted, StatusUndecided, StatusRenounce, StatusNone };

    VEvent() = default;
    // The VBaseDate copy and every field; the copy is the next in the sequence.
    VEvent(const VEvent& other);
    ~VEvent() override = default;

    int GetStatus() const { return m_nStatus; }
    void SetStatus(int status) { m_nStatus = status; }
    // The status text, in one buffer that every event shares (the next call overwrites it).
    const CString& GetCommitmentText() const;
    WORD GetSequenceNumber() const { return m_wSequence; }
    void SetSequenceNumber(WORD number) { m_wSequence = number; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetNotes() const { return m_strNotes; }
    void SetNotes(const CString& notes) { m_strNotes = notes; }
    // No date when the event has no deadline.
    const VDate& GetDeadline() const { return m_deadline; }
    void SetDeadline(const VDate& deadline) { m_deadline = deadline; }
    BYTE GetChecked() const { return m_bChecked; }
    void SetChecked(BYTE checked) { m_bChecked = checked; }
    BYTE GetNotify() const { return m_bNotify; }
    void SetNotify(BYTE notify) { m_bNotify = notify; }
    WORD GetDaysBefore() const { return m_wDaysBefore; }
    void SetDaysBefore(WORD days) { m_wDaysBefore = days; }

    // The reminder is on and the event lies at most "days before" days ahead; past events are
    // never due.
    BOOL IsDue(const VDate& today) const;

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    int m_nStatus = StatusUndecided;
    WORD m_wSequence = 1;
    CString m_strTitle;
    CString m_strNotes;
    VDate m_deadline;
    BYTE m_bChecked = 0;
    BYTE m_bNotify = 1;
    WORD m_wDaysBefore = 7;
};

class VEventList : public VBaseDateList {
    DECLARE_SERIAL(VEventList)
public:
    VEventList();
    ~VEventList() override = default;

    VEvent* GetByID(WORD id) const { return static_cast<VEvent*>(FindByID(id)); }
    static VEvent* EventAt(const CObject* element) { return static_cast<VEvent*>(RecordAt(element)); }

    // What the events manager gives every new event.
    WORD GetDefaultDaysBefore() const { return m_wDefaultDaysBefore; }
    void SetDefaultDaysBefore(WORD days) { m_wDefaultDaysBefore = days; }

    // Selects exactly the events of the status; with when > 0 only those dated today or later,
    // with when < 0 only those dated before today. Returns their number.
    int SelectByStatus(int status, int when);
    // Undecided events that lie before the start of today become renounced. Returns their number.
    int RenounceUndecided();

    void Serialize(CArchive& ar) override;
    // The list header, the list's own fields, a 16-bit count and the events, appended as read.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;

private:
    int m_nReserved = 4;   // stored, otherwise unused
    WORD m_wDefaultDaysBefore = 7;
};
