/*
 * Runs the event editor. SetEvent copies the event's title, date, notify flag and status into
 * members. OnInitDialog fills the pickers, the rule list and the days-before field from those
 * members. The change handlers keep the weekday, the rule texts and the until date in step with
 * the date. OK asks every question first (past date, title, until date, interval, series size,
 * empty notes) and writes only after the last one passed, so any refusal leaves the event as it
 * was. StoreSeries then writes the fields and, for a new event with an event list, inserts it and
 * one copy for each later occurrence up to the until date.
 */
#include "manage/diary/DlgEditEvent.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "entryedit/EntryEditIds.h"
#include "log/VEvent.h"
#include "manage/diary/EventIds.h"
#include "ui/UiStringIds.h"

namespace edit_event_detail {

// The upper bound of both the spin and the edit for days of notice; OK clamps the value it reads
// only from below, at 0.
constexpr int kMaxDaysBefore = 300;
// Events carry 16-bit ids, 0 meaning none.
constexpr int kEventIds = 0xFFFF;

} // namespace edit_event_detail

using namespace edit_event_detail;

BEGIN_MESSAGE_MAP(DlgEditEvent, CKiroDialog)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EVENT_DATE, OnDateChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EVENT_UNTIL, OnUntilChange)
    ON_CBN_SELCHANGE(IDC_EVENT_RULE, OnRuleChange)
    ON_BN_CLICKED(IDC_EVENT_NOTIFY, OnNotifyClicked)
END_MESSAGE_MAP()

DlgEditEvent::DlgEditEvent(CWnd* parent) : CKiroDialog(IDD_EDIT_EVENT, parent) {}

// A null event leaves the members at their defaults, and OnOK then does nothing. The rule always
// starts at none and the until date at the event's date, so an event opens as a single occurrence.
void DlgEditEvent::SetEvent(VEvent* event)
{
    m_pEvent = event;
    if (!event)
        return;
    m_strTitle = event->GetTitle();
    m_date = event->GetDateTime();
    m_recurrence.until = m_date;
    m_recurrence.rule = XEventRecurrence::RuleNone;
    // DDX_Check wants 0 or 1, so any nonzero notify flag becomes 1.
    m_nNotify = event->GetNotify() ? 1 : 0;
    m_nStatus = event->GetStatus();
}

// An id of 0 marks an event not yet in the list; with no event at all the result is FALSE.
BOOL DlgEditEvent::IsNewEvent() const { return m_pEvent && m_pEvent->GetID() == 0; }

void DlgEditEvent::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EVENT_DATE, m_datePicker);
    DDX_Control(pDX, IDC_EVENT_UNTIL, m_untilPicker);
    DDX_Control(pDX, IDC_EVENT_RULE, m_rules);
    DDX_Control(pDX, IDC_EVENT_DAYS_BEFORE, m_daysBefore);
    DDX_Control(pDX, IDC_EVENT_DAYS_SPIN, m_daysSpin);
    DDX_Control(pDX, IDC_EVENT_NOTES, m_notes);
    DDX_Text(pDX, IDC_EVENT_TITLE, m_strTitle);
    DDX_Check(pDX, IDC_EVENT_NOTIFY, m_nNotify);
    DDX_Text(pDX, IDC_EVENT_N, m_recurrence.n);
    // The status is the index of the checked button in the radio group that begins at the
    // committed button.
    DDX_Radio(pDX, IDC_EVENT_COMMITTED, m_nStatus);
}

BOOL DlgEditEvent::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_notes.SetNoteFont();
    if (m_pEvent)
        m_notes.SetWindowText(m_pEvent->GetNotes());
    m_daysSpin.SetRange(0, kMaxDaysBefore);
    m_daysBefore.SetRange(0, kMaxDaysBefore);
    // With no event the notice starts at 0 days.
    m_daysBefore.SetValue(m_pEvent ? m_pEvent->GetDaysBefore() : 0);
    const int parts = KiroDateTimeCtrl::PartDay | KiroDateTimeCtrl::PartMonth | KiroDateTimeCtrl::PartYear;
    m_datePicker.SetDisplayFormat(parts);
    m_untilPicker.SetDisplayFormat(parts);
    m_datePicker.SetDate(m_date);
    m_untilPicker.SetDate(m_recurrence.until);
    FillRecurrenceList();
    UpdateControls();
    ShowDaysBefore();
    ShowWeekday();
    // Disabled only after the date was set, so a locked event still shows its own day.
    if (m_bDateLocked)
        m_datePicker.EnableWindow(FALSE);
    return TRUE;
}

// The texts follow the date; the chosen rule stays chosen.
void DlgEditEvent::FillRecurrenceList()
{
    m_rules.ResetContent();
    for (int rule = 0; rule < XEventRecurrence::RuleCount; ++rule) {
        const int item = m_rules.AddString(XEventRecurrence::RuleText(rule, m_date));
        m_rules.SetItemData(item, (DWORD_PTR)rule);
        if (rule == m_recurrence.rule)
            m_rules.SetCurSel(item);
    }
}

// Only a new event can become a series, so an edited one never grows copies.
void DlgEditEvent::UpdateControls()
{
    const BOOL isNew = IsNewEvent();
    const BOOL everyN = m_recurrence.rule == XEventRecurrence::RuleEveryN;
    // The N label and field are shown only for the every-N rule.
    for (UINT id : {IDC_EVENT_N_LABEL, IDC_EVENT_N})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(everyN ? SW_SHOW : SW_HIDE);
    for (UINT id : {IDC_EVENT_RULE_LABEL, IDC_EVENT_RULE, IDC_EVENT_UNTIL_LABEL, IDC_EVENT_N, IDC_EVENT_N_LABEL})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(isNew);
    // The until picker also needs a rule, since with none there is no later occurrence to reach.
    m_untilPicker.EnableWindow(isNew && m_recurrence.rule != XEventRecurrence::RuleNone);
}

void DlgEditEvent::ShowDaysBefore()
{
    // Reads the check box itself rather than m_nNotify, which DDX fills only on OK.
    const int show = IsDlgButtonChecked(IDC_EVENT_NOTIFY) == BST_CHECKED ? SW_SHOW : SW_HIDE;
    for (UINT id : {IDC_EVENT_DAYS_BEFORE, IDC_EVENT_DAYS_SPIN, IDC_EVENT_DAYS_LABEL})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show);
}

void DlgEditEvent::ShowWeekday()
{
    // The weekday counts from 1 while the string table counts from 0.
    SetDlgItemText(IDC_EVENT_WEEKDAY, VStringTbl::ItemText(IDS_TBL_WEEKDAYS, m_date.GetDayOfWeek() - 1, ""));
}

void DlgEditEvent::OnDateChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    m_date.SetDate(VDate(m_datePicker.GetDate()));
    ShowWeekday();
    FillRecurrenceList();
    // A new date resets the until date to it, so an until date earlier than the date cannot
    // remain.
    m_recurrence.until = m_date;
    m_untilPicker.SetDate(m_recurrence.until);
}

void DlgEditEvent::OnUntilChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    m_recurrence.until = VDate(m_untilPicker.GetDate());
}

void DlgEditEvent::OnRuleChange()
{
    const int item = m_rules.GetCurSel();
    // No selection counts as no recurrence.
    m_recurrence.rule = item >= 0 ? (int)m_rules.GetItemData(item) : XEventRecurrence::RuleNone;
    UpdateControls();
}

void DlgEditEvent::OnNotifyClicked() { ShowDaysBefore(); }

// ---- OK

void DlgEditEvent::OnOK()
{
    if (!m_pEvent)
        return;
    // This question comes before UpdateData because m_date already follows the picker through
    // OnDateChange; No returns the focus to the date.
    if (m_date.IsBefore(VDate::Today()) && KiroApp().MessageBox1(IDS_DATE_IN_PAST, "", MB_YESNO) != IDYES) {
        m_datePicker.SetFocus();
        return;
    }
    if (!UpdateData(TRUE))
        return;
    // A negative read becomes 0 days.
    const int daysBefore = std::max(0, m_daysBefore.GetValue());
    if (!ValidateFields(daysBefore))
        return;
    // Runs after ValidateFields, which for the rule none has set the until date to the date, so
    // the count starts from final dates.
    if (IsNewEvent() && !ConfirmSeries())
        return;
    CString notes;
    m_notes.GetWindowText(notes);
    // The mask drops the don't-tell-again bit from the answer, so only the button is compared with
    // IDNO.
    if (m_bWarnEmptyNotes && notes.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_EVENT, "description", FALSE) & ~MB_DONT_TELL_AGAIN) == IDNO) {
        m_notes.SetFocus();
        return;
    }
    // Nothing has been written before this point, so every earlier return leaves the event
    // unchanged.
    m_pEvent->SetNotes(notes);
    StoreSeries(daysBefore);
    EndDialog(IDOK);
}

BOOL DlgEditEvent::ValidateFields(int daysBefore)
{
    if (m_strTitle.IsEmpty()) {
        KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "title", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_EVENT_TITLE);
        return FALSE;
    }
    // Without a rule the until date follows the date, whatever the picker shows.
    if (m_recurrence.rule == XEventRecurrence::RuleNone) {
        m_recurrence.until = m_date;
    } else if (m_date.IsAfter(m_recurrence.until)) {
        KiroApp().MessageBox1(IDS_TO_DATE_BEFORE, "", MB_OK | MB_ICONWARNING);
        m_untilPicker.SetFocus();
        return FALSE;
    }
    if (m_recurrence.rule == XEventRecurrence::RuleEveryN) {
        if (m_recurrence.n < 1) {
            KiroApp().MessageBox1(IDS_MUST_BE_POSITIVE, "N", MB_OK | MB_ICONWARNING);
            FocusItem(IDC_EVENT_N);
            return FALSE;
        }
        // An interval shorter than the notice is kept only after a Yes; for example N of 3 with 5
        // days of notice asks.
        if (m_recurrence.n < daysBefore && KiroApp().MessageBox1(IDS_INTERVAL_BELOW_NOTICE, "", MB_YESNO) != IDYES) {
            FocusItem(IDC_EVENT_N);
            return FALSE;
        }
    }
    return TRUE;
}

// A series larger than the ids the list has left would end the program halfway through the
// insertion, so it is refused before anything is asked or written.
BOOL DlgEditEvent::ConfirmSeries()
{
    const int count = m_recurrence.CountOccurrences(m_date);
    // Without an event list the room is 1, so only a single occurrence passes. Example: with 65530
    // events listed the room is 5, and a series of 6 is refused.
    const int room = m_pEvents ? std::max(0, kEventIds - (int)m_pEvents->GetCount()) : 1;
    if (count > room) {
        CString text;
        text.Format("The series holds %d events; the event list has room for %d more.", count, room);
        KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONWARNING);
        m_untilPicker.SetFocus();
        return FALSE;
    }
    // A single event needs no question.
    if (count <= 1)
        return TRUE;
    CString number;
    number.Format("%d", count);
    return KiroApp().MessageBox1(IDS_ADD_EVENTS, number, MB_YESNO) == IDYES;
}

void DlgEditEvent::StoreSeries(int daysBefore)
{
    VEvent* event = m_pEvent;
    const BOOL isNew = IsNewEvent();
    event->SetTitle(m_strTitle);
    event->SetDate(m_date);
    event->SetNotify((BYTE)(m_nNotify ? 1 : 0));
    event->SetDaysBefore((WORD)daysBefore);
    // A status outside the committed-to-none range leaves the stored status as it was.
    if (m_nStatus >= VEvent::StatusCommitted && m_nStatus <= VEvent::StatusNone)
        event->SetStatus(m_nStatus);
    // An edited event stays where it is: its caller puts it back in date order.
    if (!isNew || !m_pEvents)
        return;
    // Each pass inserts the current event while its id is still 0, then steps the date. A copy of
    // the last event, given the new date, is made only while that date stays within the until
    // date, so the loop ends without a spare copy.
    for (VDate date = m_date; date <= m_recurrence.until;) {
        if (event->GetID() == 0)
            m_pEvents->Insert(event);
        NextOccurrence(date);
        if (date <= m_recurrence.until) {
            event = new VEvent(*event);
            event->SetDate(date);
        }
    }
}
