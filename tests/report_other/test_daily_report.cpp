// The daily report: the walk over the days of its ranges (today from the program's clock), the
// daily feeling, the sub-reports of the day with their headings, the failures, and the template
// kept in the database file.
#include "tests/core/core_test_support.h"
#include "log/VDailyFeeling.h"
#include "log/VGeneralNote.h"
#include "report/other/VDiaryReport.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/full_report_test_support.h"

using namespace full_report_test;

namespace {

// Tests the daily report by adding templates through the fixture, running them, and checking the
// written lines or the failure the run reports. SetUp fixes the program clock at 15 June 2021
// before any test body runs, so every "today" limit is fixed. TearDown puts the real clock back
// before the base fixture tears down. Daily adds a template with its fields and ranges. Days, Feel
// and Note then read a run back or put feelings and notes into the document that the run walks
// over.
class DailyReportTest : public FullReportTest {
protected:
    void SetUp() override
    {
        FullReportTest::SetUp();
        // Fixing today is what gives the 27-day case below: 20 May to 15 June inclusive is 12 + 15
        // days.
        AfxClockSetFake(core_test::LocalMoment(2021, 6, 15));
    }
    void TearDown() override
    {
        AfxClockReset();
        FullReportTest::TearDown();
    }
    // Adds the template with the given fields (by default only field 24, labelled "Date"), then
    // each range in list order; an empty list leaves the report with no range at all, which the
    // no-range test relies on.
    VDailyReport& Daily(std::initializer_list<std::pair<VDate, VDate>> ranges,
                        std::initializer_list<FieldDef> fields = {{24, "Date"}})
    {
        auto& report = AddReport<VDailyReport>(fields);
        for (const auto& [from, to] : ranges)
            report.AddRange(from, to);
        return report;
    }
    // The "Date" lines of a run.
    std::vector<std::string> Days(VDailyReport& report)
    {
        std::vector<std::string> days;
        // rfind with position 0 is a prefix test, so only lines that begin with "Date" count, not
        // lines that merely contain it.
        for (const std::string& line : Lines(report))
            if (line.rfind("Date", 0) == 0)
                days.push_back(line);
        return days;
    }
    std::string DateText(const VDate& date)
    {
        // Formats with the setup's display date format, so the expected first line follows
        // whatever format the setup holds rather than a fixed pattern.
        return std::string(date.Format(m_doc.GetSetup().GetDisplayDateFormat()).GetString());
    }
    void Feel(const VDate& date, int feeling)
    {
        auto* record = new VDailyFeeling;
        record->SetDateTime(VDateTime(date, 0));
        record->SetFeeling(feeling);
        m_doc.GetDailyFeelingList().Insert(record);
    }
    void Note(const VDate& date, const CString& text)
    {
        auto* note = new VGeneralNote;
        note->SetDateTime(VDateTime(date, 3600));
        note->SetText(text);
        m_doc.GetGeneralNoteList().Insert(note);
    }
};

TEST_F(DailyReportTest, EachRangeWritesItsDaysUpToTheDayBeforeItsEndAndNeverPastToday)
{
    struct Case {
        VDate from, to;
        size_t days;
    };
    // Worked: 1 to 3 June gives 1 and 2 June because the end day is not written; a range whose
    // start equals its end still gives that day; 20 May to 20 July stops at the clock's 15 June,
    // 27 days; a range wholly after today still writes its first day.
    const Case cases[] = {
        {VDate(1, 6, 2021), VDate(3, 6, 2021), 2},
        {VDate(1, 6, 2021), VDate(1, 6, 2021), 1},
        {VDate(20, 5, 2021), VDate(20, 7, 2021), 27},   // 20 May to today, 15 June
        {VDate(1, 8, 2021), VDate(9, 8, 2021), 1},      // wholly in the future: its first day
    };
    for (const Case& c : cases) {
        auto& report = Daily({{c.from, c.to}});
        const std::vector<std::string> days = Days(report);
        // All four cases run in one test, so the Julian day in the message tells which case broke.
        ASSERT_EQ(days.size(), c.days) << c.from.GetJulianDay();
        // front() relies on ASSERT_EQ having ended the test on a count mismatch; every case
        // expects at least one day.
        EXPECT_EQ(days.front(), "Date          : " + DateText(c.from));
    }
    // Overlapping ranges write their common days twice, in range order.
    auto& twice = Daily({{VDate(1, 6, 2021), VDate(3, 6, 2021)}, {VDate(2, 6, 2021), VDate(4, 6, 2021)}});
    const std::vector<std::string> days = Days(twice);
    // 1 to 3 June gives 1 and 2 June, 2 to 4 June gives 2 and 3 June: four lines, with 2 June
    // second and third.
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[1], days[2]);
}

TEST_F(DailyReportTest, NoRangeWritesNoDataWritten)
{
    auto& report = Daily({});
    EXPECT_EQ(Write(report), "    No data written\n");
    // The same template run again as HTML writes the placeholder bold and block-quoted instead of
    // indented.
    SetFlags(report, kHtml);
    EXPECT_EQ(HtmlBodyOf(Write(report, ".htm")), "<STRONG><BLOCKQUOTE>No data written</BLOCKQUOTE></STRONG><BR>\n");
}

TEST_F(DailyReportTest, TheDayWritesItsFeelingAndItsNotesUnderAHeading)
{
    Feel(VDate(2, 6, 2021), 0);
    Feel(VDate(3, 6, 2021), 4);
    Note(VDate(3, 6, 2021), "Sore legs");
    auto& notes = AddTemplate<VSubReportGeneralNotes>({200}, "Notes");
    // Field 850 writes the feeling and field 1011 names the notes template by id; the range writes
    // 1, 2 and 3 June, so 2 June has feeling 0 and 3 June has feeling 4 and the note.
    auto& report = Daily({{VDate(1, 6, 2021), VDate(4, 6, 2021)}},
                         {{24, "Date"}, {850, "Feeling"}, {1011, "Notes", notes.GetID()}});
    ExpectFiles(report, "daily");
}

TEST_F(DailyReportTest, FieldsTheReportDoesNotWriteStopTheRun)
{
    // Field 1014 is one the daily report does not write; the failure carries codeUnknownField with
    // 1 as its detail.
    auto& goals = Daily({{VDate(1, 6, 2021), VDate(4, 6, 2021)}}, {{24, "Date"}, {1014, "Weekly goals", 1}});
    ExpectFailure(Failure(goals), VDailyReport::codeUnknownField, 1);
    auto& notes = AddTemplate<VSubReportWeeklyEvents>({200});
    // Field 1011 points at a weekly-events template instead of a general-notes one, so the lookup
    // fails with codeMissingObject.
    auto& wrongClass = Daily({{VDate(1, 6, 2021), VDate(4, 6, 2021)}}, {{1011, "Notes", notes.GetID()}});
    ExpectFailure(Failure(wrongClass), VReportException::codeMissingObject, 16301);
}

TEST_F(DailyReportTest, TheTemplateRoundTripsAndRefusesMoreThanFourGroups)
{
    auto& report = Daily({{VDate(1, 6, 2021), VDate(4, 6, 2021)}, {VDate(7, 6, 2021), VDate(9, 6, 2021)}});
    // The distinct values group + 11 make a swapped or lost group show up after the round trip.
    for (int group = 0; group < VDiaryReport::kGroupCount; ++group)
        report.SetGroup(group, WORD(group + 11));
    VDailyReport copy;
    core_test::LoadBytes(copy, core_test::StoreBytes(report));
    ASSERT_EQ(copy.GetRangeCount(), 2);
    EXPECT_EQ(copy.GetRangeStarts()[1], VDate(7, 6, 2021));
    EXPECT_EQ(copy.GetRangeEnds()[1], VDate(9, 6, 2021));
    for (int group = 0; group < VDiaryReport::kGroupCount; ++group)
        EXPECT_EQ(copy.GetGroup(group), group + 11);

    std::vector<BYTE> bytes = core_test::StoreBytes(report);
    // The group count sits before the four words at the end of the record.
    const size_t count = bytes.size() - 4 * sizeof(WORD) - sizeof(int);
    // 5 claims one group more than four; loading must refuse it with badIndex instead of reading
    // past the record.
    bytes[count] = 5;
    VDailyReport damaged;
    EXPECT_EQ(report_test::RefusalCause(damaged, bytes), CArchiveException::badIndex);
}

TEST_F(DailyReportTest, TheViewedFileReachesTheDesktop)
{
    std::vector<CString> opened;
    // The recorder returns success and launches nothing, so the test sees exactly which path the
    // report asked the desktop to open.
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    auto& report = Daily({{VDate(1, 6, 2021), VDate(2, 6, 2021)}});
    const CString path = (m_folder + "/viewed.txt").c_str();
    // TRUE asks for the written file to be viewed; that is what hands the path to the opener.
    EXPECT_TRUE(m_doc.WriteReport(&report, path, TRUE));
    // Reset before the test returns, because the lambda holds a reference to the local vector.
    AfxSetShellOpener(nullptr);
    EXPECT_EQ(opened, std::vector<CString>{path});
}

} // namespace
