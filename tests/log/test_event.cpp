/*
 * Exercises calendar events and their list on the CoreTest fixture, whose current date is 21 June
 * 2018, as the created and updated dates in the XML show. Events are built with known field values
 * and then checked through copying, the binary archive (the byte layout is written out with
 * ByteWriter and compared, then loaded back), the reminder and status rules that depend on today,
 * selection by status and date, XML export and the import of 3.x list files. Helpers from
 * diary_test_support supply the store, load, XML and 3.x byte builders.
 */
#include "log/VEvent.h"

#include <algorithm>

#include "diary_test_support.h"

using namespace diary_test;

namespace {

// Fixture that adds a fixed today to CoreTest, so day offsets give known dates.
class EventTest : public CoreTest {
protected:
    const VDate today = VDate(21, 6, 2018);

    // Builds an event daysFromToday days from today, seconds into that day, with the given status,
    // and inserts it into the list; the returned pointer lets a test check the event after list
    // operations have changed it.
    VEvent* AddEvent(VEventList& list, int daysFromToday, int status, float seconds = 0)
    {
        auto* event = new VEvent;
        VDate date = today;
        date.AddDays(daysFromToday);
        // Seconds count from midnight: 36000 is written as 10:00:00 in the XML test, and 86399 is
        // the last second of a day.
        event->SetDateTime(VDateTime(date, seconds));
        event->SetStatus(status);
        list.Insert(event);
        return event;
    }
};

// Gives every field a value other than its default (the defaults are checked in the first test),
// so copying, storing and loading can show that each field arrives.
void FillEvent(VEvent& event)
{
    event.SetID(6);
    event.SetDateTime(VDateTime(1, 7, 2018, 36000));
    event.SetStatus(VEvent::StatusCommitted);
    event.SetSequenceNumber(3);
    event.SetTitle("Race & ride");
    event.SetNotes("bring spares");
    event.SetDeadline(VDate(5, 6, 2018));
    event.SetChecked(1);
    event.SetNotify(0);
    event.SetDaysBefore(14);
}

TEST_F(EventTest, DefaultsCopyAndStatusTexts)
{
    VEvent event;
    EXPECT_EQ(event.GetStatus(), VEvent::StatusUndecided);
    EXPECT_EQ(event.GetSequenceNumber(), 1);
    EXPECT_TRUE(event.GetDeadline().IsNoDate());
    EXPECT_EQ(event.GetNotify(), 1);
    EXPECT_EQ(event.GetDaysBefore(), 7);

    FillEvent(event);
    VEvent copy(event);
    // A copy takes the fields but not the ID, which stays 0.
    EXPECT_EQ(copy.GetID(), 0);
    // The copy's sequence number is one above the source's, so 3 becomes 4.
    EXPECT_EQ(copy.GetSequenceNumber(), 4);
    EXPECT_EQ(copy.GetTitle(), "Race & ride");
    EXPECT_EQ(copy.GetDeadline(), VDate(5, 6, 2018));
    EXPECT_EQ(copy.GetDaysBefore(), 14);

    // Status values index this table: 0 Committed, 1 Undecided, 2 Renounce, 3 None, and 4 has no
    // text and gives an empty string.
    const char* texts[] = {"Committed", "Undecided", "Renounce", "None", ""};
    for (int status = 0; status <= 4; ++status) {
        event.SetStatus(status);
        EXPECT_EQ(event.GetCommitmentText(), texts[status]) << status;
    }
}

TEST_F(EventTest, ArchiveLayoutAndListRoundTrip)
{
    VEvent event;
    FillEvent(event);
    // Renounce goes out as WORD 2, the first word after the base record below.
    event.SetStatus(VEvent::StatusRenounce);
    // A plain dated record with the same ID and date stores the bytes that open the event's
    // archive.
    VBaseDate base;
    base.SetID(6);
    base.SetDateTime(VDateTime(1, 7, 2018, 36000));
    ByteWriter expected;
    expected.PutBytes(StoreBytes(base));
    expected.Put<WORD>(2).Put<WORD>(3).PutString("Race & ride").PutString("bring spares");
    expected.Put<int>(VDate(5, 6, 2018).GetJulianDay()).Put<BYTE>(1).Put<BYTE>(0).Put<WORD>(14);
    EXPECT_EQ(StoreBytes(event), expected.Bytes());

    Owned<VEventList> list;
    EXPECT_EQ(list.GetListName(), "Events");
    list.SetDefaultDaysBefore(10);
    auto* stored = new VEvent;
    FillEvent(*stored);
    list.Insert(stored);
    std::vector<BYTE> bytes = StoreBytes(list);
    // The list's own fields follow the base frame: the unused int and the default days before.
    ByteWriter tail;
    // A 4-byte int and a 2-byte WORD make the 6 bytes that the comparison below counts back from
    // the end.
    tail.Put<int>(4).Put<WORD>(10);
    ASSERT_GT(bytes.size(), tail.Bytes().size());
    EXPECT_TRUE(std::equal(tail.Bytes().begin(), tail.Bytes().end(), bytes.end() - 6));

    Owned<VEventList> loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetDefaultDaysBefore(), 10);
    // Unlike a copy, a store and load keeps the ID, so the event is found as 6.
    const VEvent* back = loaded.GetByID(6);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetDateTime(), VDateTime(1, 7, 2018, 36000));
    EXPECT_EQ(back->GetStatus(), VEvent::StatusCommitted);
    EXPECT_EQ(back->GetSequenceNumber(), 3);
    EXPECT_EQ(back->GetTitle(), "Race & ride");
    EXPECT_EQ(back->GetNotes(), "bring spares");
    EXPECT_EQ(back->GetDeadline(), VDate(5, 6, 2018));
    EXPECT_EQ(back->GetChecked(), 1);
    EXPECT_EQ(back->GetNotify(), 0);
    EXPECT_EQ(back->GetDaysBefore(), 14);
}

// Status is stored as a WORD, so -1 goes out as 0xFFFF and reads back as 65535, not as -1.
TEST_F(EventTest, StatusIsReadBackAsAnUnsigned16BitValue)
{
    VEvent event;
    event.SetStatus(-1);
    VEvent loaded;
    LoadBytes(loaded, StoreBytes(event));
    EXPECT_EQ(loaded.GetStatus(), 65535);
}

// An event is due while notify is on and it lies between today and days-before (7 by default) days
// ahead, both ends included. With today on 21 June, an event on 28 June is due and one on 29 June
// is not; past events are never due, and neither is any event with notify 0.
TEST_F(EventTest, ReminderIsDueFromDaysBeforeUntilTheEventDay)
{
    struct Case {
        int daysAhead;
        BYTE notify;
        BOOL due;
    };
    const Case cases[] = {
        {7, 1, TRUE}, {8, 1, FALSE}, {0, 1, TRUE}, {1, 1, TRUE}, {-1, 1, FALSE}, {-400, 1, FALSE}, {3, 0, FALSE},
    };
    for (const Case& c : cases) {
        VEvent event;
        VDate date = today;
        date.AddDays(c.daysAhead);
        event.SetDateTime(VDateTime(date, 0));
        event.SetNotify(c.notify);
        EXPECT_EQ(event.IsDue(today), c.due) << c.daysAhead << " days ahead, notify " << (int)c.notify;
    }
}

// Only undecided events dated before today are renounced, and the call returns how many it
// changed. An event at 23:59:59 yesterday changes while one at 00:00 today does not, so the test
// is by date, not by time of day. The second call finds nothing left to change.
TEST_F(EventTest, RenounceUndecidedChangesOnlyPastUndecidedEvents)
{
    Owned<VEventList> list;
    VEvent* yesterday = AddEvent(list, -1, VEvent::StatusUndecided, 86399);
    VEvent* todayEarly = AddEvent(list, 0, VEvent::StatusUndecided, 0);
    VEvent* committedLastWeek = AddEvent(list, -7, VEvent::StatusCommitted);
    VEvent* comingUndecided = AddEvent(list, 3, VEvent::StatusUndecided);

    EXPECT_EQ(list.RenounceUndecided(), 1);
    EXPECT_EQ(yesterday->GetStatus(), VEvent::StatusRenounce);
    EXPECT_EQ(todayEarly->GetStatus(), VEvent::StatusUndecided);
    EXPECT_EQ(committedLastWeek->GetStatus(), VEvent::StatusCommitted);
    EXPECT_EQ(comingUndecided->GetStatus(), VEvent::StatusUndecided);
    EXPECT_EQ(list.RenounceUndecided(), 0);
}

// SelectByStatus(status, when) selects the events of that status with when 1 for today and later,
// -1 for before today and 0 for any date. It deselects every other event and returns the number
// selected. The event at 100 seconds today counts as coming, and a status that no event has leaves
// nothing selected.
TEST_F(EventTest, SelectByStatusAndWhen)
{
    Owned<VEventList> list;
    VEvent* pastCommitted = AddEvent(list, -2, VEvent::StatusCommitted);
    VEvent* todayCommitted = AddEvent(list, 0, VEvent::StatusCommitted, 100);
    VEvent* comingCommitted = AddEvent(list, 5, VEvent::StatusCommitted);
    VEvent* comingUndecided = AddEvent(list, 5, VEvent::StatusUndecided);
    auto selected = [&] {
        return std::vector<BOOL>{pastCommitted->IsSelected(), todayCommitted->IsSelected(),
                                 comingCommitted->IsSelected(), comingUndecided->IsSelected()};
    };

    EXPECT_EQ(list.SelectByStatus(VEvent::StatusCommitted, 1), 2);
    EXPECT_EQ(selected(), (std::vector<BOOL>{0, 1, 1, 0}));
    EXPECT_EQ(list.SelectByStatus(VEvent::StatusCommitted, -1), 1);
    EXPECT_EQ(selected(), (std::vector<BOOL>{1, 0, 0, 0}));
    EXPECT_EQ(list.SelectByStatus(VEvent::StatusCommitted, 0), 3);
    EXPECT_EQ(selected(), (std::vector<BOOL>{1, 1, 1, 0}));
    EXPECT_EQ(list.SelectByStatus(VEvent::StatusNone, 0), 0);
    EXPECT_EQ(selected(), (std::vector<BOOL>{0, 0, 0, 0}));
}

TEST_F(EventTest, XmlWritesTheDeadlineOnlyWhenThereIsOne)
{
    Owned<VEventList> list;
    auto* withDeadline = new VEvent;
    FillEvent(*withDeadline);
    list.Insert(withDeadline);
    // The filled event keeps its ID 6, and this one, inserted without an ID, gets 7, one above it.
    auto* without = new VEvent;
    without->SetDateTime(VDateTime(2, 7, 2018));
    list.Insert(without);

    // Dates and times are zero-padded, but the deadline is written without padding (2018-6-5). The
    // second event has no deadline, so it has no deadline element. The title's & is escaped as
    // &amp;, and Committed is written as status 0.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { list.ExportXml(w, nullptr); }),
              "<event-entries>\r\n"
              "  <event-entry>\r\n"
              "    <id>6</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <date>2018-07-01 10:00:00</date>\r\n"
              "    <status>0</status>\r\n"
              "    <seq-no>3</seq-no>\r\n"
              "    <title>Race &amp; ride</title>\r\n"
              "    <notes>bring spares</notes>\r\n"
              "    <deadline>2018-6-5</deadline>\r\n"
              "    <checked>1</checked>\r\n"
              "    <notify>0</notify>\r\n"
              "    <days-before>14</days-before>\r\n"
              "  </event-entry>\r\n"
              "  <event-entry>\r\n"
              "    <id>7</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <date>2018-07-02 00:00:00</date>\r\n"
              "    <status>1</status>\r\n"
              "    <seq-no>1</seq-no>\r\n"
              "    <title></title>\r\n"
              "    <notes></notes>\r\n"
              "    <checked>0</checked>\r\n"
              "    <notify>1</notify>\r\n"
              "    <days-before>7</days-before>\r\n"
              "  </event-entry>\r\n"
              "</event-entries>\r\n");
}

// Builds a 3.x event record: the dated header, status 0 (Committed), sequence 2, title and notes
// as 3.x text, a deadline of 1 May 1999, checked 1, notify 0 and 3 days before.
std::vector<BYTE> Event3x(WORD id, const VDate& date, const std::string& title, const std::string& notes)
{
    ByteWriter bytes;
    Put3xDated(bytes, id, date);
    bytes.Put<WORD>(0).Put<WORD>(2);
    Put3xText(bytes, title);
    Put3xText(bytes, notes);
    bytes.Put<int>(VDate(1, 5, 1999).GetJulianDay()).Put<BYTE>(1).Put<BYTE>(0).Put<WORD>(3);
    return bytes.Bytes();
}

// A 3.x event list is the list header, an int (4 here), the default days before (12) and a WORD
// record count, followed by the records. The import reads to the end of the data and keeps the
// file order 8, 2, even though event 2 has the earlier date and the lower ID.
TEST_F(EventTest, Import3xReadsTheListFieldsAndEventsInFileOrder)
{
    ByteWriter file;
    Put3xListHeader(file);
    file.Put<int>(4).Put<WORD>(12).Put<WORD>(2);
    file.PutBytes(Event3x(8, VDate(9, 5, 1999), "Marathon", ""));
    file.PutBytes(Event3x(2, VDate(1, 5, 1999), "", "early"));
    CMemFile memory(file.Bytes());
    Owned<VEventList> list;
    list.Import3x(memory);

    EXPECT_EQ(memory.GetPosition(), memory.GetLength());
    EXPECT_EQ(list.GetDefaultDaysBefore(), 12);
    ASSERT_EQ(IdsOf(list), (std::vector<WORD>{8, 2}));
    const VEvent* marathon = list.GetByID(8);
    EXPECT_EQ(marathon->GetDateTime(), VDateTime(9, 5, 1999));
    EXPECT_EQ(marathon->GetStatus(), VEvent::StatusCommitted);
    EXPECT_EQ(marathon->GetSequenceNumber(), 2);
    EXPECT_EQ(marathon->GetTitle(), "Marathon");
    EXPECT_EQ(marathon->GetNotes(), "");
    EXPECT_EQ(marathon->GetDeadline(), VDate(1, 5, 1999));
    EXPECT_EQ(marathon->GetChecked(), 1);
    EXPECT_EQ(marathon->GetNotify(), 0);
    EXPECT_EQ(marathon->GetDaysBefore(), 3);
    EXPECT_EQ(list.GetByID(2)->GetNotes(), "early");
}

} // namespace
