// The events manager and the event editor: new events and their series, the editor's questions
// in their order, copies, the status pop-up, the count line, deleting and the check.
#include "manage/diary/DlgCtrlEvent.h"
#include "manage/diary/EventIds.h"
#include "tests/manage_diary/diary_test_support.h"

using namespace diary_test;

namespace {

// The editor's questions, matched word for word by the queued boxes.
constexpr const char* kPast = "Date is in the past.\nDo you want to continue?";
constexpr const char* kNoTitle = "Argument is missing\nPlease specify a title";
constexpr const char* kToBeforeFrom = "\"To date\" must be after \"Date\"";
constexpr const char* kNoN = "N must be higher than 0.";
constexpr const char* kShortInterval =
    "Note: The number of days between two events is less than the\nnotification time. OK to continue?";
constexpr const char* kNoDescription = "Warning: No description text given.\nOK to continue?";

class EventsTest : public DiaryTest {
protected:
    // Wires the dialog to the fixture's lists and sets the calendar date to Day(30). Scripts must
    // be queued before this call, because DoModal plays them.
    INT_PTR Run(DlgCtrlEvent& dialog)
    {
        dialog.m_pEvents = &m_events;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_dateCalendar = Day(30);
        return dialog.DoModal();
    }
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_EVENTS); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_EVENT); }
    static void SetDate(AfxDialogScript& script, UINT id, const VDate& date)
    {
        script.SetDate(id, date.GetYear(), date.GetMonth(), date.GetDay());
    }
    // Returns a step that checks which control has the focus when the step runs, which is where
    // the editor sent the user after a refused OK.
    static AfxDialogScript::Step FocusIs(UINT id)
    {
        return [id](AfxDialogView&) { EXPECT_EQ(FocusedId(), id); };
    }
};

// Each OK asks again from the start: past date, title, until date, N, interval, count, then
// description. A No or an error ends the round and focuses the field. The rounds show 1, 2, 2, 2,
// 2, 3, 4 and 4 boxes, the 20 checked below.
TEST_F(EventsTest, TheEditorAsksInItsOrderAndInsertsTheSeriesOnlyAfterTheLastYes)
{
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    DlgCtrlEvent dialog;
    Manager().Click(IDC_EVENTS_CREATE).Click(IDOK);
    AfxDialogScript& editor = Editor();
    SetDate(editor, IDC_EVENT_DATE, Day(-1));
    // Every N days with N set to 0, and an until date of Day(-3), before the date Day(-1): both
    // are errors the rounds below reach in turn.
    editor.Select(IDC_EVENT_RULE, "Every 'N...' days").SetText(IDC_EVENT_N, "0");
    SetDate(editor, IDC_EVENT_UNTIL, Day(-3));
    editor.Click(IDOK).Do(FocusIs(IDC_EVENT_DATE));
    Box(kPast, IDNO);
    editor.Click(IDOK).Do(FocusIs(IDC_EVENT_TITLE));
    Box(kPast, IDYES);
    Box(kNoTitle);
    editor.SetText(IDC_EVENT_TITLE, "Race").Click(IDOK).Do(FocusIs(IDC_EVENT_UNTIL));
    Box(kPast, IDYES);
    Box(kToBeforeFrom);
    SetDate(editor, IDC_EVENT_UNTIL, Day(5));
    editor.Click(IDOK).Do(FocusIs(IDC_EVENT_N));
    Box(kPast, IDYES);
    Box(kNoN);
    // An interval of 3 days is shorter than the default 7-day warning, so the interval question
    // follows.
    editor.SetText(IDC_EVENT_N, "3").Click(IDOK).Do(FocusIs(IDC_EVENT_N));
    Box(kPast, IDYES);
    Box(kShortInterval, IDNO);
    // Refused at the count: nothing is written.
    editor.Click(IDOK).Do([this](AfxDialogView&) { EXPECT_TRUE(m_events.IsEmpty()); });
    Box(kPast, IDYES);
    Box(kShortInterval, IDYES);
    Box("Do you want to add 3 event record(s)?", IDNO);
    editor.Click(IDOK).Do(FocusIs(IDC_EVENT_NOTES));
    Box(kPast, IDYES);
    Box(kShortInterval, IDYES);
    Box("Do you want to add 3 event record(s)?", IDYES);
    Box(kNoDescription, IDNO);
    editor.Click(IDOK);
    Box(kPast, IDYES);
    Box(kShortInterval, IDYES);
    Box("Do you want to add 3 event record(s)?", IDYES);
    Box(kNoDescription, IDYES);
    Run(dialog);

    ASSERT_EQ(m_events.GetCount(), 3);
    EXPECT_TRUE(dialog.IsModified());
    // From Day(-1) every 3 days until Day(5) gives Day(-1), Day(2) and Day(5), numbered 1 to 3,
    // each with a non-zero id.
    const VDate dates[] = {Day(-1), Day(2), Day(5)};
    int i = 0;
    for (POSITION pos = m_events.GetHeadPosition(); pos; ++i) {
        const VEvent* event = VEventList::EventAt(m_events.GetNext(pos));
        EXPECT_EQ(event->GetDateTime().GetDate(), dates[i]);
        EXPECT_EQ(event->GetSequenceNumber(), i + 1);
        EXPECT_EQ(event->GetTitle(), "Race");
        EXPECT_NE(event->GetID(), 0);
    }
    EXPECT_EQ(Boxes().size(), 20u);

    // Silenced for this editor's key, the description question no longer comes.
    m_setup.SetWarning(IDD_EDIT_EVENT, (int)MB_DONT_TELL_AGAIN);
    DlgCtrlEvent again;
    Manager().Click(IDC_EVENTS_CREATE).Click(IDOK);
    // A single event today with a title: the only question left would be the missing description,
    // which is silenced, so the box count stays at 20.
    Editor().SetText(IDC_EVENT_TITLE, "Meeting").Click(IDOK);
    Run(again);
    EXPECT_EQ(m_events.GetCount(), 4);
    EXPECT_EQ(Boxes().size(), 20u);
}

// Events have 16-bit ids: a series the list has no ids left for is refused before anything is
// asked or inserted (inserting it would run out of ids halfway and end the program).
TEST_F(EventsTest, ASeriesLargerThanTheIdsLeftIsRefused)
{
    AddEvent(1, "Race");
    // Today's day and month, 200 years on; the series holds one event per day from today to that
    // date inclusive.
    const VDate until(14, 11, 2218);
    const int count = until.DiffDays(kToday) + 1;
    DlgCtrlEvent dialog;
    Manager().Click(IDC_EVENTS_CREATE).Click(IDOK);
    AfxDialogScript& editor = Editor();
    editor.SetText(IDC_EVENT_TITLE, "Daily").Select(IDC_EVENT_RULE, "Every 'N...' days");
    SetDate(editor, IDC_EVENT_UNTIL, until);
    editor.Click(IDOK).Do(FocusIs(IDC_EVENT_UNTIL)).Click(IDCANCEL);
    // A daily interval is shorter than the 7-day warning, so the interval question still comes
    // first. The refusal follows and focuses the until date, and Cancel then closes the editor.
    Box(kShortInterval, IDYES);
    // With one event already in the list, the message offers 65534 more.
    const std::string refusal = "The series holds " + std::to_string(count) +
                                " events; the event list has room for 65534 more.";
    Box(refusal.c_str());
    Run(dialog);
    // Only the event added before remains, and the manager is not modified.
    EXPECT_EQ(m_events.GetCount(), 1);
    EXPECT_FALSE(dialog.IsModified());
}

TEST_F(EventsTest, AnExistingEventKeepsItsRuleAndIsNeverCopiedIntoASeries)
{
    VEvent* race = AddEvent(10, "Race");
    DlgCtrlEvent dialog;
    Manager().ClickRow(IDC_EVENTS_LIST, 0).Click(IDC_EVENTS_EDIT).Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            // The editor shows an existing event's rule as "No" and locks the rule and until
            // controls.
            EXPECT_EQ(v.Items(IDC_EVENT_RULE)[(size_t)v.Selection(IDC_EVENT_RULE)], "No");
            for (UINT id : {IDC_EVENT_RULE_LABEL, IDC_EVENT_RULE, IDC_EVENT_UNTIL_LABEL, IDC_EVENT_UNTIL})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
            EXPECT_FALSE(v.IsVisible(IDC_EVENT_N));
            EXPECT_TRUE(v.IsEnabled(IDC_EVENT_DATE));
            // Day(10), 24.11.2018, is a Saturday.
            EXPECT_EQ(v.Text(IDC_EVENT_WEEKDAY), "Saturday");
        })
        .SetText(IDC_EVENT_TITLE, "Big race")
        .Check(IDC_EVENT_COMMITTED)
        .Click(IDOK);
    Run(dialog);
    // Editing one event asks nothing.
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(m_events.GetCount(), 1);
    EXPECT_EQ(race->GetTitle(), "Big race");
    EXPECT_EQ(race->GetStatus(), VEvent::StatusCommitted);
    EXPECT_TRUE(dialog.IsModified());
}

TEST_F(EventsTest, NewEventsStartOnTodayOrTheCalendarDateAndASingleOneIsNotQuestioned)
{
    for (BOOL calendar : {FALSE, TRUE}) {
        SCOPED_TRACE(calendar);
        // With the option on, new events start on the manager's calendar date, Day(30); with it
        // off, they start today.
        m_setup.SetOption(VSetup::OptDateEvents, calendar);
        DlgCtrlEvent dialog;
        // The Insert key on the list opens the editor as Create does.
        Manager().Key(IDC_EVENTS_LIST, VK_INSERT).Click(IDOK);
        Editor().SetText(IDC_EVENT_TITLE, "Meeting").Click(IDOK);
        Run(dialog);
        const VEvent* event = VEventList::EventAt(m_events.GetTail());
        EXPECT_EQ(event->GetDateTime().GetDate(), calendar ? Day(30) : kToday);
        EXPECT_EQ(event->GetStatus(), VEvent::StatusUndecided);
        EXPECT_EQ(event->GetNotify(), 1);
        EXPECT_EQ(event->GetDaysBefore(), 7);
    }
    EXPECT_EQ(m_events.GetCount(), 2);
    // Neither run asks anything: a single event today is not in the past and has no interval.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EventsTest, ChangingTheDateResetsTheUntilDate)
{
    DlgCtrlEvent dialog;
    Manager().Click(IDC_EVENTS_CREATE).Click(IDOK);
    AfxDialogScript& editor = Editor();
    editor.SetText(IDC_EVENT_TITLE, "Ride").Select(IDC_EVENT_RULE, "Every Wednesday");
    // Until is set first, so the test can see that changing the date afterwards replaces it.
    SetDate(editor, IDC_EVENT_UNTIL, Day(21));
    // A Friday: the texts follow it, and the until date is the Friday again.
    SetDate(editor, IDC_EVENT_DATE, Day(2));
    editor.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Items(IDC_EVENT_RULE)[(size_t)v.Selection(IDC_EVENT_RULE)], "Every Friday");
        EXPECT_EQ(v.Text(IDC_EVENT_WEEKDAY), "Friday");
    });
    editor.Click(IDOK);
    Run(dialog);
    ASSERT_EQ(m_events.GetCount(), 1);
    // With until reset to the date itself, the series holds one event, on Day(2).
    EXPECT_EQ(VEventList::EventAt(m_events.GetHead())->GetDateTime().GetDate(), Day(2));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EventsTest, CancelledNewEventsLeaveNothingAndCopiesCountOn)
{
    // The one event is on Day(3) and has notes, which the copies keep.
    AddEvent(3, "Club ride")->SetNotes("Bring lights");
    DlgCtrlEvent dialog;
    // Newest first: each copy, a day later than its source, is the first row for the next copy.
    Manager()
        .Click(IDC_EVENTS_CREATE)
        .ClickRow(IDC_EVENTS_LIST, 0)
        .Click(IDC_EVENTS_COPY)
        .ClickRow(IDC_EVENTS_LIST, 0)
        .Click(IDC_EVENTS_COPY)
        .Click(IDOK);
    // The first editor belongs to Create and is cancelled, leaving no event; the next two belong
    // to the copies, in order.
    Editor().SetText(IDC_EVENT_TITLE, "Lost").Click(IDCANCEL);
    AfxDialogScript& copy = Editor();
    copy.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_EVENT_TITLE), "Club ride");
        // A copy is edited as a single event, so the until date is locked.
        EXPECT_FALSE(v.IsEnabled(IDC_EVENT_UNTIL));
    });
    SetDate(copy, IDC_EVENT_DATE, Day(4));
    copy.Click(IDOK);
    AfxDialogScript& second = Editor();
    SetDate(second, IDC_EVENT_DATE, Day(5));
    second.Click(IDOK);
    Run(dialog);
    ASSERT_EQ(m_events.GetCount(), 3);
    int sequence = 1;
    // Sequence numbers follow list order from 1 to 3, matching the dates Day(3), Day(4) and
    // Day(5).
    for (POSITION pos = m_events.GetHeadPosition(); pos; ++sequence) {
        const VEvent* event = VEventList::EventAt(m_events.GetNext(pos));
        EXPECT_EQ(event->GetSequenceNumber(), sequence);
        EXPECT_EQ(event->GetNotes(), "Bring lights");
        EXPECT_EQ(event->GetDateTime().GetDate(), Day(2 + sequence));
    }
}

TEST_F(EventsTest, TheCountLineAndTheButtonsFollowTheEventsAndTheSelection)
{
    DlgCtrlEvent none;
    Manager()
        .Do([](AfxDialogView& v) {
            // Singular and plural follow the count: "0 events", "1 event", "2 events".
            EXPECT_EQ(v.Text(IDC_EVENTS_COUNT), "0 events");
            for (UINT id : {IDC_EVENTS_COPY, IDC_EVENTS_EDIT, IDC_EVENTS_DELETE, IDC_EVENTS_CHECK})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Click(IDOK);
    Run(none);

    AddEvent(1, "Race");
    DlgCtrlEvent one;
    Manager().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EVENTS_COUNT), "1 event"); }).Click(IDOK);
    Run(one);

    AddEvent(2, "Meeting");
    DlgCtrlEvent two;
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_EVENTS_LIST), (std::vector<CString>{"Date", "Title", "Commitment"}));
            // Newest first.
            EXPECT_EQ(v.Row(IDC_EVENTS_LIST, 0), (std::vector<CString>{"16.11.18", "Meeting", "Undecided"}));
            // Check is enabled once there are events.
            EXPECT_TRUE(v.IsEnabled(IDC_EVENTS_CHECK));
        })
        .ClickRow(IDC_EVENTS_LIST, 0)
        .Keys(IDC_EVENTS_LIST, "Shift+Down")
        .Do([](AfxDialogView& v) {
            // With two events selected, Copy and Edit are disabled, and Delete removes both after
            // one question.
            EXPECT_EQ(v.Text(IDC_EVENTS_COUNT), "2 events, 2 selected");
            EXPECT_FALSE(v.IsEnabled(IDC_EVENTS_COPY));
            EXPECT_FALSE(v.IsEnabled(IDC_EVENTS_EDIT));
            EXPECT_TRUE(v.IsEnabled(IDC_EVENTS_DELETE));
        })
        .Click(IDC_EVENTS_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EVENTS_COUNT), "0 events"); })
        .Click(IDOK);
    // One question covers both selected events.
    Box("Do you want to delete\nthe selected event?", IDYES);
    Run(two);
    EXPECT_TRUE(m_events.IsEmpty());
    EXPECT_TRUE(two.IsModified());
}

TEST_F(EventsTest, ThePopupSetsTheStatusOfTheFocusedEventOnlyWhenItDiffers)
{
    VEvent* race = AddEvent(1, "Race", VEvent::StatusUndecided);
    DlgCtrlEvent same;
    // Choosing Undecided from the right-click menu on an undecided event changes nothing, so the
    // manager isn't modified.
    Manager().ClickRow(IDC_EVENTS_LIST, 0).RightClickRow(IDC_EVENTS_LIST, 0, ID_EVENT_STATUS_UNDECIDED).Click(IDOK);
    Run(same);
    EXPECT_FALSE(same.IsModified());

    DlgCtrlEvent other;
    Manager()
        .ClickRow(IDC_EVENTS_LIST, 0)
        .RightClickRow(IDC_EVENTS_LIST, 0, ID_EVENT_STATUS_RENOUNCED)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_EVENTS_LIST, 0, 2), "Renounce"); })
        .Click(IDOK);
    Run(other);
    EXPECT_TRUE(other.IsModified());
    EXPECT_EQ(race->GetStatus(), VEvent::StatusRenounce);
    ASSERT_FALSE(m_driver.PopupMenus().empty());
    std::vector<CString> texts;
    // Collects the last popup's item texts in menu order.
    for (const AfxShownMenuItem& item : m_driver.PopupMenus().back())
        texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<CString>{"&Committed", "&Undecided", "Renounced", "None"}));
}

// Set by RecordCheck, so the test can see the arguments the manager passed.
BOOL g_checkTold = FALSE;
CDocument* g_checkDocument = nullptr;

// Records its arguments and returns FALSE.
BOOL RecordCheck(CDocument* document, BOOL tellWhenNone)
{
    g_checkDocument = document;
    g_checkTold = tellWhenNone;
    return FALSE;
}

TEST_F(EventsTest, CheckRunsTheDocumentsCheckAskingItToTellWhenNothingIsDue)
{
    AddEvent(1, "Race");
    CDocument document;
    DlgCtrlEvent dialog;
    // The manager calls this instead of the document's check.
    dialog.m_pfnCheck = RecordCheck;
    dialog.m_pDocument = &document;
    Manager().Click(IDC_EVENTS_CHECK).Click(IDOK);
    Run(dialog);
    // The manager passes its own m_pDocument and TRUE, so the check tells the user when nothing is
    // due.
    EXPECT_EQ(g_checkDocument, &document);
    EXPECT_TRUE(g_checkTold);
}

} // namespace
