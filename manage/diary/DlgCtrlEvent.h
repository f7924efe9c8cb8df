// "Events": the manager of the diary's dated events. Its opener hands it the event list, the
// value store, the settings, the calendar's date and the document's event check, runs it and reads
// the modified flag afterwards. New events come from the event editor, which inserts them (and
// the rest of a series) itself; the status pop-up settles an event's commitment; "Chec&k!" runs
// the reminder over the events that are due.
#pragma once

#include "core/VDate.h"
#include "ui/CKiroManageDialog.h"

class CDocument;
class VEvent;
class VEventList;

class DlgCtrlEvent : public CKiroManageDialog {
public:
    // The document's event check: the document and whether to tell when nothing is due; TRUE when
    // the reminder changed events.
    using CheckFunction = BOOL (*)(CDocument* document, BOOL tellWhenNone);

    explicit DlgCtrlEvent(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store and the settings are the base's)
    VEventList* m_pEvents = nullptr;
    // The calendar's current date, which new events take when the settings ask for it.
    VDate m_dateCalendar = VDate::Today();
    CheckFunction m_pfnCheck = nullptr;
    CDocument* m_pDocument = nullptr;

    // The texts and order of an event's row, shared with the reminder's list: 0 the date in the
    // settings' full format, 1 the title, 2 the status.
    static CString EventText(const VEvent& event, int column, const VSetup* setup);
    static int CompareEvents(const VEvent& first, const VEvent& second, int column);

    // Sets the focused event's status from the pop-up; an equal status changes nothing.
    void SetFocusedStatus(int status);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    // The editor inserted the event and its series already.
    void InsertRecord(VBase& record) override;
    CString DeleteNoun() const override { return "event"; }
    void UpdateButtons() override;

    afx_msg void OnCheck();
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnStatusCommand(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();
};
