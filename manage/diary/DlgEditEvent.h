// "Event data": the editor of one event. Its caller hands it the event list and the empty-notes
// warning, then SetEvent, and runs it. OK writes the event; a new event (id 0) is then in the list
// with every further event of its recurrence. Cancel leaves the event as it was, and a new one
// still belongs to the caller.
#pragma once

#include "gui/afxcmn.h"
#include "manage/diary/EventRecurrence.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CRangeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class VEvent;
class VEventList;

class DlgEditEvent : public CKiroDialog {
public:
    explicit DlgEditEvent(CWnd* parent = nullptr);

    // ---- inputs
    VEventList* m_pEvents = nullptr;
    // Ask before accepting an event without a description (the novice level).
    BOOL m_bWarnEmptyNotes = FALSE;
    // The calendar opens an event on its day: the date stays.
    BOOL m_bDateLocked = FALSE;

    // Takes the title, the date (also as the until date), the notify flag and the status.
    void SetEvent(VEvent* event);
    // Moves the date to the next occurrence under the rule chosen now.
    void NextOccurrence(VDate& date) const { m_recurrence.NextOccurrence(date); }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnDateChange(NMHDR* header, LRESULT* result);
    afx_msg void OnUntilChange(NMHDR* header, LRESULT* result);
    afx_msg void OnRuleChange();
    afx_msg void OnNotifyClicked();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsNewEvent() const;
    void FillRecurrenceList();
    void UpdateControls();
    void ShowDaysBefore();
    void ShowWeekday();
    // OK's checks after the date: FALSE, with the focus on the field, when the dialog stays.
    BOOL ValidateFields(int daysBefore);
    BOOL ConfirmSeries();
    void StoreSeries(int daysBefore);

    CString m_strTitle;
    VDateTime m_date;
    XEventRecurrence m_recurrence;
    int m_nNotify = 1;
    int m_nStatus = 1;
    VEvent* m_pEvent = nullptr;

    KiroDateTimeCtrl m_datePicker;
    KiroDateTimeCtrl m_untilPicker;
    CComboBox m_rules;
    CRangeEdit m_daysBefore;
    CSpinButtonCtrl m_daysSpin;
    CKiroNoteEdit m_notes;
};
