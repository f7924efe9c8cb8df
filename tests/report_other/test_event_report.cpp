// The event and general-note reports: the records of the date ranges, events before, on and after
// today as the include flags choose, the fields of both, the select group of the notes, and the
// failures a run reports.
#include "log/VEvent.h"
#include "log/VGeneralNote.h"
#include "report/other/VEventReport.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/object_report_test_support.h"
#include "win/win_shell.h"

using namespace object_report_test;

namespace {

// The test clock's day.
const VDate kToday(21, 6, 2018);

// Tests the event and general-note reports against fixed records. SetUp adds three events, a day
// before, on and a day after kToday, and two notes, two days before and on it. The helpers add
// templates with a fixed field list. Values takes the text after a 12-character prefix of every
// line starting with a label, which fits labels padded to 10 plus ": ". Tests then change include
// flags, date ranges and select groups and check which titles or types are written, and check the
// event report's saved form.
class EventReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        AddEvent(-1, "Club ride", 1);
        VEvent& race = AddEvent(0, "Race", 3);
        // The race gets status 0 while the other events keep AddEvent's 3, and its notes hold <
        // and & for the HTML fixture.
        race.SetStatus(0);
        race.SetNotify(1);
        race.SetDaysBefore(7);
        race.SetNotes("Bring <spare> tubes & pump");
        AddEvent(1, "Tour", 2).SetChecked(1);
        AddNote(-2, VGeneralNote::TypeHealth, "Sore knee");
        AddNote(0, VGeneralNote::TypeAccident, "Fell on gravel");
    }
    VEvent& AddEvent(int days, const CString& title, WORD sequence)
    {
        auto* event = new VEvent;
        // The record's date is kToday moved by the day offset, so -1, 0 and 1 give 20, 21 and 22
        // June 2018.
        VDate date = kToday;
        date.AddDays(days);
        event->SetDateTime(VDateTime(date, 0));
        event->SetTitle(title);
        event->SetSequenceNumber(sequence);
        event->SetStatus(3);
        m_doc.GetEventList().Insert(event);
        return *event;
    }
    VGeneralNote& AddNote(int days, int type, const CString& text)
    {
        auto* note = new VGeneralNote;
        VDate date = kToday;
        date.AddDays(days);
        note->SetDateTime(VDateTime(date, 0));
        note->SetType(type);
        note->SetText(text);
        m_doc.GetGeneralNoteList().Insert(note);
        return *note;
    }
    VEventReport& AddEventReport(std::initializer_list<int> flags = kText)
    {
        VEventReport& report = AddReport<VEventReport>(flags, "Events");
        // Seven fields, so the fixtures show every event field in order.
        AddFields(report, {{23, "Date"}, {273, "Event"}, {274, "Deadline"}, {275, "Status"}, {276, "Notify"},
                           {277, "Checked"}, {200, "Note"}});
        return report;
    }
    VGeneralNoteReport& AddNoteReport()
    {
        VGeneralNoteReport& report = AddReport<VGeneralNoteReport>(kText, "Notes");
        AddFields(report, {{23, "Date"}, {304, "Type"}, {200, "Note"}});
        return report;
    }
    // The values of the lines that begin with the label.
    std::vector<std::string> Values(VReport& report, const std::string& label)
    {
        std::vector<std::string> values;
        for (const std::string& line : Lines(report))
            if (line.rfind(label, 0) == 0)
                values.push_back(line.substr(12));
        return values;
    }
};

using Texts = std::vector<std::string>;

TEST_F(EventReportTest, EveryEventWithItsFieldsInTextAndHtml)
{
    VEventReport& report = AddEventReport();
    ExpectFixture(Write(report, "events.txt"), "event_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "events.html"), "event_report.html");
}

TEST_F(EventReportTest, IncludeFlagsAndRangesChooseTheEvents)
{
    VEventReport& report = AddEventReport();
    report.SetIncluded(VEventReport::includeOld, FALSE);
    report.SetIncluded(VEventReport::includeActive, FALSE);
    // With old and active left out, only the event after today remains; the title is written with
    // its sequence number.
    EXPECT_EQ(Values(report, "Event"), (Texts{"Tour #2"}));
    report.SetIncluded(VEventReport::includeActive, TRUE);
    // The race on today counts as active, so it returns with the active flag.
    EXPECT_EQ(Values(report, "Event"), (Texts{"Race #3", "Tour #2"}));

    // Overlapping ranges choose an event once; the flags still apply.
    report.SetIncluded(VEventReport::includeOld, TRUE);
    // The ranges overlap on 21 June; the race is still listed once, and the tour on 22 June falls
    // outside both.
    report.GetDateRanges().Add(VDate(1, 6, 2018), VDate(21, 6, 2018));
    report.GetDateRanges().Add(VDate(21, 6, 2018), VDate(21, 6, 2018));
    VEvent* tour = static_cast<VEvent*>(m_doc.GetEventList().GetTail());
    // The tour's mark is cleared first, so the check below shows the run did not leave it marked.
    tour->SetSelected(0);
    EXPECT_EQ(Values(report, "Event"), (Texts{"Club ride #1", "Race #3"}));
    EXPECT_FALSE(tour->IsSelected());
}

TEST_F(EventReportTest, TheViewedFileReachesTheDesktop)
{
    std::vector<CString> opened;
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    VEventReport& report = AddEventReport();
    const CString path = (m_folder + "/viewed.txt").c_str();
    EXPECT_TRUE(m_doc.WriteReport(&report, path, TRUE));
    AfxSetShellOpener(nullptr);
    EXPECT_EQ(opened, std::vector<CString>{path});
}

TEST_F(EventReportTest, IncludeFlagsRoundTripAndDamagedArraysAreMended)
{
    VEventReport& report = AddEventReport();
    report.SetIncluded(VEventReport::includeOld, FALSE);
    report.GetDateRanges().Add(VDate(1, 6, 2018), VDate(30, 6, 2018));
    // The whole document goes through save and load; saving the reread document again must give
    // the same bytes.
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VEventReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsIncluded(VEventReport::includeOld));
    EXPECT_TRUE(loaded->IsIncluded(VEventReport::includeComing));
    EXPECT_EQ(loaded->GetDateRanges().GetCount(), 1);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();

    // The flag array is last: its count word, then the bytes.
    std::vector<BYTE> bytes = core_test::StoreBytes(report);
    // Worked: three flag bytes at the end after a 2-byte count, so the count starts 5 bytes before
    // the end.
    const size_t countAt = bytes.size() - 3 - 2;
    bytes[countAt] = 1;   // one flag, 0: old events only left out
    // Keeps the count and one flag byte, which holds 0 from the old flag set above.
    bytes.resize(countAt + 2 + 1);
    VEventReport shorter;
    report_test::LoadAll(shorter, bytes, VRevisionLevel::CurrentRevision);
    // Flags missing from the array read as included.
    EXPECT_FALSE(shorter.IsIncluded(VEventReport::includeOld));
    EXPECT_TRUE(shorter.IsIncluded(VEventReport::includeActive));
    EXPECT_TRUE(shorter.IsIncluded(VEventReport::includeComing));
    bytes[countAt] = 5;
    // The flags are now 0, 0, 1, 1, 0: the first three are read and the two extra are dropped.
    bytes.insert(bytes.end(), {0, 1, 1, 0});
    VEventReport longer;
    report_test::LoadAll(longer, bytes, VRevisionLevel::CurrentRevision);
    EXPECT_FALSE(longer.IsIncluded(VEventReport::includeOld));
    EXPECT_FALSE(longer.IsIncluded(VEventReport::includeActive));
    EXPECT_TRUE(longer.IsIncluded(VEventReport::includeComing));
    // Storing writes three flags back, so the size is the count plus three bytes.
    EXPECT_EQ(core_test::StoreBytes(longer).size(), countAt + 2 + 3);
}

TEST_F(EventReportTest, GeneralNotesOfTheRangesAndTheGroup)
{
    VGeneralNoteReport& report = AddNoteReport();
    // Each note writes its date, type, an empty note label, the indented text and two blank lines,
    // oldest first.
    EXPECT_EQ(Lines(report), (Texts{"Date      : 19.06.2018", "Type      : Health", "Note      : ", "    Sore knee", "",
                                     "", "Date      : 21.06.2018", "Type      : Accident", "Note      : ",
                                     "    Fell on gravel", "", ""}));
    auto* group = new VSelectData(VSelectData::kindGeneralNote);
    group->SetName("Falls");
    const WORD groupId = m_doc.GetSelectDataList().Insert(group);
    // Only the accident note, the tail of the list, is a member of the group.
    group->SetMember(TRUE, static_cast<VBase*>(m_doc.GetGeneralNoteList().GetTail())->GetID());
    report.SetSelectGroup(groupId);
    EXPECT_EQ(Values(report, "Type"), (Texts{"Accident"}));
    report.GetDateRanges().Add(VDate(1, 6, 2018), VDate(20, 6, 2018));
    // The range ends on 20 June, before the accident note, and the health note is not in the
    // group, so nothing is written.
    EXPECT_EQ(Values(report, "Type"), Texts{});
    report.GetDateRanges().RemoveAll();

    // A group gone since (an older file kept naming it) leaves the report over every note.
    m_doc.GetSelectDataList().Delete(group);
    EXPECT_EQ(Values(report, "Type"), (Texts{"Health", "Accident"}));
}

TEST_F(EventReportTest, ATemplateWithoutFieldsFailsAtTheStart)
{
    VGeneralNoteReport& report = AddReport<VGeneralNoteReport>(kText, "Empty");
    const std::string message = Fails(report);
    // A template without fields fails at the start, before any record is written.
    EXPECT_NE(message.find("Error creating report file"), std::string::npos);
    EXPECT_NE(message.find("Error code =  900"), std::string::npos);
}

} // namespace
