// The event reminder as the document's event check runs it: which events are due, the choices
// that wait for OK, Cancel's question, the editor's changes, and the manager's "Chec&k!".
#include "document/CKiroDoc.h"
#include "manage/diary/DlgCtrlEvent.h"
#include "manage/diary/EventIds.h"
#include "tests/manage_diary/diary_test_support.h"

using namespace diary_test;

namespace {

// Runs the reminder through a real document, so the check works on that document's event list,
// setup and modified flag.
class ReminderTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        // The format is set before the formats are built; the rows then show dates as "14.11.18".
        m_doc.GetSetup().SetDateFormat(VSetup::OrderDayMonthYear);
        m_doc.GetSetup().BuildDateFormats();
    }
    // By default an event is undecided, has its reminder on and warns 7 days ahead.
    VEvent* Add(int offset, const char* title, int status = VEvent::StatusUndecided, BYTE notify = 1,
                WORD daysBefore = 7)
    {
        return diary_test::AddEvent(m_doc.GetEventList(), offset, title, status, notify, daysBefore);
    }
    AfxDialogScript& Reminder() { return m_driver.OnDialog(IDD_CHECK_EVENTS); }
    // Calls the static check the way the document does, passing the document and whether to tell
    // when nothing is due.
    BOOL Check(BOOL tellWhenNone = FALSE) { return CKiroDoc::CheckForEvents(&m_doc, tellWhenNone); }

    CKiroDoc m_doc;
};

TEST_F(ReminderTest, OnlyEventsDueTodayWithTheReminderOnAndNotRenouncedAreShown)
{
    // With 0 days before, only the event dated today is due; "Tomorrow" is not due yet.
    Add(0, "Today", VEvent::StatusUndecided, 1, 0);
    VEvent* tomorrow = Add(1, "Tomorrow", VEvent::StatusUndecided, 1, 0);
    Add(0, "Dropped", VEvent::StatusRenounce);
    Add(0, "Silent", VEvent::StatusCommitted, 0);
    // Only "Tomorrow" is selected before the check, so the test can see the reminder restore that
    // selection.
    m_doc.GetEventList().SelectAll(0);
    tomorrow->SetSelected(1);
    Reminder()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Events");
            EXPECT_EQ(v.Columns(IDC_EVENTS_LIST), (std::vector<CString>{"Date", "Event", "Status"}));
            ASSERT_EQ(v.RowCount(IDC_EVENTS_LIST), 1);
            EXPECT_EQ(v.Row(IDC_EVENTS_LIST, 0), (std::vector<CString>{"14.11.18", "Today", "Undecided"}));
            // No row is chosen yet, so OK and the choices are disabled.
            for (UINT id : {(UINT)IDOK, (UINT)IDC_EVENT_COMMITTED, (UINT)IDC_EVENT_NOTIFY, (UINT)IDC_EVENTS_EDIT})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .ClickRow(IDC_EVENTS_LIST, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_EVENT_UNDECIDED));
            EXPECT_EQ(v.Checked(IDC_EVENT_UNDECIDED), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_EVENT_NOTIFY), BST_CHECKED);
            // Selecting a row is not a choice, so OK stays disabled.
            EXPECT_FALSE(v.IsEnabled(IDOK));
        })
        .Click(IDCANCEL);
    // Cancel with no choices made asks nothing and returns FALSE.
    EXPECT_FALSE(Check());
    EXPECT_TRUE(Boxes().empty());
    // The selection the user had comes back.
    for (POSITION pos = m_doc.GetEventList().GetHeadPosition(); pos;) {
        const VEvent* event = VEventList::EventAt(m_doc.GetEventList().GetNext(pos));
        EXPECT_EQ(event->IsSelected(), event == tomorrow) << event->GetTitle().GetString();
    }
    EXPECT_FALSE(m_doc.IsModified());

    // Nothing due: nothing shown, or the message when asked for it.
    m_doc.GetEventList().DeleteAll();
    Add(1, "Tomorrow", VEvent::StatusUndecided, 1, 0);
    // A silent check with nothing due shows no box, so the queued message is left for the
    // Check(TRUE) after it.
    EXPECT_FALSE(Check(FALSE));
    Box("No coming events found for the near future.");
    EXPECT_FALSE(Check(TRUE));
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ReminderTest, ChoicesWaitForOkAndCancelAsksWhenThereAreSome)
{
    // "Race" is two days ahead with the default 7-day warning, so it is due.
    VEvent* race = Add(2, "Race");
    const char* question = "Note 1 event(s) has been modified.\nIf you cancel this operation, non of the events will "
                           "be updated.\nDo you want to cancel this operation";
    // Renounced enables OK and Undecided disables it again, but the unchecked reminder still
    // counts as a change, so Cancel asks. No keeps the dialog open with nothing written yet; Yes
    // ends it.
    Reminder()
        .ClickRow(IDC_EVENTS_LIST, 0)
        .Check(IDC_EVENT_RENOUNCED)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDOK)); })
        .Check(IDC_EVENT_UNDECIDED)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDOK)); })
        .Check(IDC_EVENT_NOTIFY, BST_UNCHECKED)
        .Click(IDCANCEL)
        .Do([race](AfxDialogView&) { EXPECT_EQ(race->GetNotify(), 1); })
        .Click(IDCANCEL);
    Box(question, IDNO);
    Box(question, IDYES);
    // Nothing from the cancelled round reaches the event.
    EXPECT_FALSE(Check());
    EXPECT_EQ(race->GetNotify(), 1);
    EXPECT_EQ(race->GetStatus(), VEvent::StatusUndecided);

    // Committed with the reminder off, confirmed by OK, is written, and the document is marked
    // modified.
    Reminder().ClickRow(IDC_EVENTS_LIST, 0).Check(IDC_EVENT_COMMITTED).Check(IDC_EVENT_NOTIFY, BST_UNCHECKED).Click(IDOK);
    EXPECT_TRUE(Check());
    EXPECT_EQ(race->GetStatus(), VEvent::StatusCommitted);
    EXPECT_EQ(race->GetNotify(), 0);
    EXPECT_TRUE(m_doc.IsModified());
    // With its reminder off the event is no longer due.
    EXPECT_FALSE(Check());
}

TEST_F(ReminderTest, WhatTheEditorChangedSurvivesOkAndTheListStaysInDateOrder)
{
    // "First" is today and "Second" is two days on, so "First" starts at row 0.
    VEvent* first = Add(0, "First");
    Add(2, "Second");
    AfxDialogScript& reminder = Reminder();
    reminder.Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_EVENTS_LIST, 0, 1), "First"); })
        .ClickRow(IDC_EVENTS_LIST, 0)
        .Click(IDC_EVENTS_EDIT)
        .Do([](AfxDialogView& v) {
            // After the editor closes, its status shows in the reminder, and the new date, Day(5)
            // or 19.11.2018, moves "First" below "Second" to row 1.
            EXPECT_EQ(v.Checked(IDC_EVENT_COMMITTED), BST_CHECKED);
            EXPECT_EQ(v.RowText(IDC_EVENTS_LIST, 1, 1), "First");
            EXPECT_EQ(v.RowText(IDC_EVENTS_LIST, 1, 2), "Committed");
            EXPECT_TRUE(v.IsEnabled(IDOK));
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_EVENT)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_EVENT_RULE)); })
        .Check(IDC_EVENT_COMMITTED)
        .SetDate(IDC_EVENT_DATE, 2018, 11, 19)
        .Click(IDOK);
    // TRUE, because the editor's changes were kept when the reminder closed with OK.
    EXPECT_TRUE(Check());
    EXPECT_EQ(first->GetStatus(), VEvent::StatusCommitted);
    EXPECT_EQ(first->GetDateTime().GetDate(), Day(5));
    // The document's list itself is reordered by the new date.
    EXPECT_EQ(Titles(m_doc.GetEventList()), (std::vector<CString>{"Second", "First"}));
}

// 30 days ahead is outside the 7-day warning, so nothing is due and the manager's check shows the
// message.
TEST_F(ReminderTest, CheckInTheManagerTellsWhenNothingIsDue)
{
    Add(30, "Later");
    DlgCtrlEvent manager;
    manager.m_pEvents = &m_doc.GetEventList();
    manager.m_pSetup = &m_doc.GetSetup();
    // The manager calls the document's check through this pointer, together with m_pDocument.
    manager.m_pfnCheck = &CKiroDoc::CheckForEvents;
    manager.m_pDocument = &m_doc;
    m_driver.OnDialog(IDD_EVENTS).Click(IDC_EVENTS_CHECK).Click(IDOK);
    Box("No coming events found for the near future.");
    manager.DoModal();
    // Checking alone doesn't mark the manager modified.
    EXPECT_FALSE(manager.IsModified());
}

} // namespace
