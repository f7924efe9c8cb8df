// The weekly report: the walk over the Monday weeks of its ranges (today from the program's clock),
// the week's range and year, the weekly goals collected before the first week, the failures, and
// the template kept in the database file.
#include "tests/support/docfile_test_support.h"
#include "tests/core/core_test_support.h"
#include "core/KiroServices.h"
#include "log/VGeneralNote.h"
#include "log/VGoal.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/other/VCombinedWeeklyReport.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "report/sub/VSubReportGoals.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/full_report_test_support.h"
#include "tests/report_sub/goal_test_support.h"

using namespace full_report_test;

namespace {

class WeeklyReportTest : public FullReportTest {
protected:
    static constexpr WORD kBike = 1;

    void SetUp() override
    {
        FullReportTest::SetUp();
        AfxClockSetFake(core_test::LocalMoment(2021, 6, 15));
        m_doc.GetSetup().SetWeekStartAt(1);
        // The goal collectors and the week numbers follow the settings of the database in use.
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        AfxClockReset();
        FullReportTest::TearDown();
    }
    VCombinedWeeklyReport& Weekly(std::initializer_list<std::pair<VDate, VDate>> ranges,
                                  std::initializer_list<FieldDef> fields = {{26, "Week range"}})
    {
        auto& report = AddReport<VCombinedWeeklyReport>(fields);
        for (const auto& [from, to] : ranges)
            report.AddRange(from, to);
        return report;
    }
    // The lines of a run that start with the text.
    std::vector<std::string> LinesOf(VCombinedWeeklyReport& report, const std::string& start)
    {
        std::vector<std::string> found;
        for (const std::string& line : Lines(report))
            if (line.rfind(start, 0) == 0)
                found.push_back(line);
        return found;
    }
    // A weekly distance goal of the rides of bike 1 in June 2021.
    VGoal& Goal(const CString& name, float km, const VDate& to = VDate(30, 6, 2021))
    {
        return goal_test::AddGoal(m_doc, name, VGoal::kindWeeklyDistance, VDate(1, 6, 2021), to, km, kBike);
    }
    VEntryBiking& BikeRide(int day, float km)
    {
        VEntryBiking& ride = Ride(day, km);
        ride.SetObjectId(ObjectTypeBike, kBike);
        return ride;
    }
};

TEST_F(WeeklyReportTest, EachRangeWritesItsWeeksFromTheWeekOfItsFirstDayUpToTheWeekOfToday)
{
    struct Case {
        VDate from, to;
        size_t weeks;
        std::string first, last;
    };
    const Case cases[] = {
        // Wednesday to Sunday of one week.
        {VDate(10, 3, 2021), VDate(14, 3, 2021), 1, "08.03-14.03", "08.03-14.03"},
        // The week that starts on the range's last day is not written.
        {VDate(1, 3, 2021), VDate(8, 3, 2021), 1, "01.03-07.03", "01.03-07.03"},
        // Wholly in the future: the week of its first day.
        {VDate(4, 8, 2021), VDate(20, 8, 2021), 1, "02.08-08.08", "02.08-08.08"},
        // Last year to next year ends with the week of today, Tuesday 15 June.
        {VDate(1, 1, 2020), VDate(31, 12, 2022), 77, "30.12-05.01", "14.06-20.06"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> weeks = LinesOf(Weekly({{c.from, c.to}}), "Week range");
        ASSERT_EQ(weeks.size(), c.weeks) << c.from.GetJulianDay();
        EXPECT_EQ(weeks.front(), "Week range    : " + c.first);
        EXPECT_EQ(weeks.back(), "Week range    : " + c.last);
    }
    // Overlapping ranges write their common weeks twice, in range order.
    auto& twice = Weekly({{VDate(1, 3, 2021), VDate(10, 3, 2021)}, {VDate(8, 3, 2021), VDate(16, 3, 2021)}},
                         {{26, "Week range"}, {31, "Year"}});
    EXPECT_EQ(LinesOf(twice, "Week range"),
              (std::vector<std::string>{"Week range    : 01.03-07.03", "Week range    : 08.03-14.03",
                                        "Week range    : 08.03-14.03", "Week range    : 15.03-21.03"}));
    EXPECT_EQ(LinesOf(twice, "Year").front(), "Year          : 2021");
}

TEST_F(WeeklyReportTest, NoRangeWritesNoDataWritten)
{
    auto& report = Weekly({});
    EXPECT_EQ(Write(report), "    No data written\n");
    SetFlags(report, kHtml);
    EXPECT_EQ(HtmlBodyOf(Write(report, ".htm")), "<STRONG><BLOCKQUOTE>No data written</BLOCKQUOTE></STRONG><BR>\n");
}

TEST_F(WeeklyReportTest, TheWeekWritesItsRangeNotesAndGoalsUnderHeadings)
{
    auto* note = new VGeneralNote;
    note->SetDateTime(VDateTime(VDate(9, 6, 2021), 3600));
    note->SetText("Rest week");
    m_doc.GetGeneralNoteList().Insert(note);
    BikeRide(2, 40);
    BikeRide(8, 20);
    Goal("Base", 30);
    auto& notes = AddTemplate<VSubReportGeneralNotes>({200}, "Notes");
    auto& goals = AddTemplate<VSubReportWeeklyGoals>({300, 314, 306, 275}, "Goals");
    auto& report = Weekly({{VDate(2, 6, 2021), VDate(9, 6, 2021)}},
                          {{25, "Week"}, {26, "Week range"}, {1011, "Notes", notes.GetID()},
                           {1014, "Goals", goals.GetID()}});
    ExpectFiles(report, "weekly");
}

// A weekly distance goal limited to no objects takes every ride of its weeks.
TEST_F(WeeklyReportTest, AGoalWithoutObjectsShowsItsWeeksDistances)
{
    BikeRide(2, 40);
    Ride(3, 15);
    goal_test::AddGoal(m_doc, "Open", VGoal::kindWeeklyDistance, VDate(1, 6, 2021), VDate(30, 6, 2021), 30);
    auto& goals = AddTemplate<VSubReportWeeklyGoals>({300, 306, 275}, "Goals");
    auto& report = Weekly({{VDate(2, 6, 2021), VDate(3, 6, 2021)}}, {{26, "Week range"}, {1014, "Goals", goals.GetID()}});
    EXPECT_EQ(LinesOf(report, "    Open "), (std::vector<std::string>{"    Open       55.0       Reached    "}));
}

TEST_F(WeeklyReportTest, AFailedGoalAnalysisIsReportedBeforeTheFirstWeekAndLeavesTheOthers)
{
    VEntryBiking& first = BikeRide(2, 40);
    VEntryBiking& second = BikeRide(3, 25);
    second.SetSelected(0);
    // A period that ends before its first week gives the analysis no week.
    Goal("Broken <1>", 30, VDate(1, 1, 2021));
    VGoal& grouped = Goal("Grouped", 30);
    auto* group = new VSelectGroup;
    group->SetName("Only the first");
    m_doc.GetSelectList().Insert(group);
    group->SetMember(TRUE, first.GetID());
    grouped.SetSelectGroupId(group->GetID());
    grouped.SetFlag(VGoal::flagUseGroupAnalysis, TRUE);
    Goal("Plain", 60);
    auto& goals = AddTemplate<VSubReportWeeklyGoals>({300, 306});
    auto& report = Weekly({{VDate(1, 6, 2021), VDate(6, 6, 2021)}}, {{26, "Week range"}, {1014, "Goals", goals.GetID()}});
    const std::vector<std::string> lines = Lines(report);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Error analysing goal \"Broken <1>\", error code 1.");
    EXPECT_EQ(lines[1], "Week range    : 31.05-06.06");
    // The group's member alone for the grouped goal, the user's selection for the plain one.
    EXPECT_TRUE(HasLine(lines, "    Grouped    40.0"));
    EXPECT_TRUE(HasLine(lines, "    Plain      40.0"));
    EXPECT_FALSE(HasLine(lines, "    Broken"));
    EXPECT_TRUE(first.IsSelected());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_TRUE(report.GetGoalCollectors().IsEmpty());

    SetFlags(report, kHtml);
    const std::string html = Write(report, ".htm");
    EXPECT_NE(html.find("<BR><P>Error analysing goal \"Broken &lt;1&gt;\", error code 1.<BR>"), std::string::npos);
}

TEST_F(WeeklyReportTest, FieldsTheReportDoesNotWriteStopTheRun)
{
    auto& feeling = Weekly({{VDate(1, 6, 2021), VDate(4, 6, 2021)}}, {{26, "Week range"}, {850, "Feeling"}});
    ExpectFailure(Failure(feeling), VCombinedWeeklyReport::codeUnknownField, 1);
    auto& notes = AddTemplate<VSubReportGeneralNotes>({200});
    auto& wrongClass = Weekly({{VDate(1, 6, 2021), VDate(4, 6, 2021)}}, {{1014, "Goals", notes.GetID()}});
    ExpectFailure(Failure(wrongClass), VReportException::codeMissingObject, VCombinedWeeklyReport::wrongGoalsTemplate);
    EXPECT_TRUE(wrongClass.GetGoalCollectors().IsEmpty());
}

TEST_F(WeeklyReportTest, TheTemplateRoundTripsAndReadsOldRevisionsWithoutGroups)
{
    auto& report = Weekly({{VDate(1, 6, 2021), VDate(4, 6, 2021)}});
    for (int group = 0; group < VDiaryReport::kGroupCount; ++group)
        report.SetGroup(group, WORD(group + 21));
    const std::vector<BYTE> bytes = core_test::StoreBytes(report);
    VCombinedWeeklyReport copy;
    core_test::LoadBytes(copy, bytes);
    EXPECT_EQ(copy.GetRangeEnds()[0], VDate(4, 6, 2021));
    EXPECT_EQ(copy.GetGroup(VDiaryReport::groupNotes), 24);

    // Revision 119 stored the report's older layout and no groups: the record ends after the
    // ranges.
    const size_t groups = bytes.size() - 4 * sizeof(WORD) - sizeof(int);
    const std::vector<BYTE> header = report_test::ReportBytes(report, VRevisionLevel::CurrentRevision);
    std::vector<BYTE> old = report_test::ReportBytes(report, 119);
    old.insert(old.end(), bytes.begin() + (std::ptrdiff_t)header.size(), bytes.begin() + (std::ptrdiff_t)groups);
    VCombinedWeeklyReport oldCopy;
    core_test::LoadBytes(oldCopy, old, 119);
    EXPECT_EQ(oldCopy.GetRangeCount(), 1);
    for (int group = 0; group < VDiaryReport::kGroupCount; ++group)
        EXPECT_EQ(oldCopy.GetGroup(group), 0);

    std::vector<BYTE> damaged = bytes;
    damaged[groups] = 5;
    VCombinedWeeklyReport refused;
    EXPECT_EQ(report_test::RefusalCause(refused, damaged), CArchiveException::badIndex);
}

} // namespace
