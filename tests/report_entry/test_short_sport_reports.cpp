// The short sport reports over the document's entries: the biking table in every output kind,
// its order, totals and summary lines, and what the other sports write differently.
#include <filesystem>

#include "log/VEntryWeight.h"
#include "report/entry/VShortBikingReport.h"
#include "report/entry/VShortSportReports.h"
#include "report/entry/VShortUserReport.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

// Two selected rides of 12.5 km on the 4th and 5th of June, the second with a cyclo-computer
// error, and an unselected ride of 8 km on the 6th.
class ShortBikingTest : public EntryReportTest {
protected:
    void SetUp() override
    {
        EntryReportTest::SetUp();
        const WORD bike = m_doc.GetBikeList().Insert(new VBike("Road bike"));
        VEntryBikingList& rides = m_doc.GetBikingEntryList();
        AddEntry<VEntryBiking>(rides, VDate(4, 6, 2018), 12.5f, 60)->SetBikeID(bike);
        AddEntry<VEntryBiking>(rides, VDate(5, 6, 2018), 12.5f, 30)->SetFlag(VEntry::FlagComputerError, TRUE);
        AddEntry<VEntryBiking>(rides, VDate(6, 6, 2018), 8, 20)->SetSelected(0);

        SetUpTemplate(m_report, kText,
                      {{23, "Date", 10}, {140, "Distance", 8, VColumn::alignRight},
                       {151, "Accum.", 8, VColumn::alignRight}, {102, "Time", 8},
                       {145, "Speed", 6, VColumn::alignRight}, {150, "Irreg. comp.", 2}, {160, "Bike", 10}});
        m_report.SetFlag(VReport::flagMinAvgMax, TRUE);
    }

    VShortBikingReport m_report;
};

// The selected rides in date order with their running totals, the statistics rows and the
// cycling summary lines; the unselected ride has no row and no share of the totals.
TEST_F(ShortBikingTest, TextAndHtmlTablesOfTheSelectedRides)
{
    ExpectReport(Output(m_report), "short_biking.txt");
    m_report.SetFlag(VReport::flagContinuous, FALSE);
    m_report.SetFlag(VReport::flagHtml, TRUE);
    ExpectReport(HtmlBodyOf(Output(m_report)), "short_biking.htm");
}

// A data file holds the heading line and the rows, with the decimal comma, and ends with the
// last row's line end.
TEST_F(ShortBikingTest, DelimitedOutputIsTheHeadingLineAndTheRows)
{
    VShortBikingReport report;
    SetUpTemplate(report, {VReport::flagDelimited, VReport::flagAscending, VReport::flagMinAvgMax},
                  {{23, "Date", 10}, {140, "Distance", 8}});
    EXPECT_EQ(Output(report), "Date;Distance\n04.06.2018;12,50\n05.06.2018;12,50\n");
}

// From the last ride to the first, the accumulated column following that order.
TEST_F(ShortBikingTest, DescendingRowsAccumulateInTheirOwnOrder)
{
    m_report.SetFlag(VReport::flagAscending, FALSE);
    const std::vector<std::string> lines = SplitLines(Output(m_report));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "05.06.2018    12.50    12.50 00:30:00   25.0 Ye           ");
    EXPECT_EQ(lines[3], "04.06.2018    12.50    25.00 01:00:00   12.5 No Road bike ");
}

// Nothing selected: the headings, no row, and the summary lines over no rides.
TEST_F(ShortBikingTest, AnEmptySelectionWritesHeadingsAndZeroTotals)
{
    m_doc.GetBikingEntryList().SelectAll(0);
    const std::string text = Output(m_report);
    EXPECT_EQ(text.find("2018"), std::string::npos);
    for (const char* line : {"Total of 0 training entries written.", "Total exercise time         : 0:00",
                             "Minimum exercise time       : n/a", "Total training distance     : 0.00 km"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// With custom sort the Eddington numbers come from the document's selected rides: one ride of
// 12.5 km, then two days of it.
TEST_F(ShortBikingTest, EddingtonNumbersWithCustomSort)
{
    VShortBikingReport report;
    SetUpTemplate(report, {VReport::flagDelimited, VReport::flagSortCriteria}, {{23, "Date", 10}, {800, "Eddington", 3}});
    report.GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDate, 1, FALSE));
    EXPECT_EQ(Output(report), "Date;Eddington\n05.06.2018;2\n04.06.2018;1\n");
}

// Sorted on distance the rows follow the direction the criterion names, whatever the date-order
// flag, and equal distances stay in date order. A ride that starts at the same second as another
// is a ride of its own, in the rows and in the totals.
TEST_F(ShortBikingTest, SortedRowsFollowTheNamedDirection)
{
    AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), VDate(4, 6, 2018), 20, 50);
    for (int ascending : {1, 0}) {
        for (BOOL dateAscending : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << "ascending " << ascending << ", date order " << dateAscending);
            VShortBikingReport report;
            SetUpTemplate(report, {VReport::flagAppend, VReport::flagHtml, VReport::flagSortCriteria},
                          {{23, "Date", 10}, {140, "Distance", 8, VColumn::alignRight},
                           {151, "Accum.", 8, VColumn::alignRight}, {102, "Time", 8}});
            report.SetFlag(VReport::flagAscending, dateAscending);
            report.SetFlag(VReport::flagMinAvgMax, TRUE);
            report.GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDistance, 1, ascending));
            ExpectReport(HtmlBodyOf(Output(report)),
                         ascending ? "short_biking_sorted_ascending.htm" : "short_biking_sorted_descending.htm");
        }
    }
}

// Statistics rows over no value: the minimum has none ("n/a"), the average and the maximum are
// 0 in their cells' formats; so for no rides, and for the speed of rides without a time.
TEST_F(ShortBikingTest, StatisticsOverNoValueAreZeroButTheMinimum)
{
    VShortBikingReport report;
    SetUpTemplate(report, kText,
                  {{23, "Date", 10}, {140, "Distance", 8, VColumn::alignRight}, {102, "Time", 8},
                   {145, "Speed", 6, VColumn::alignRight}});
    report.SetFlag(VReport::flagMinAvgMax, TRUE);
    auto statisticRows = [&] {
        std::vector<std::string> rows;
        for (const std::string& line : SplitLines(Output(report)))
            for (const char* label : {"Minimum ", "Average ", "Maximum "})
                if (line.rfind(label, 0) == 0 && line.find("exercise time") == std::string::npos)
                    rows.push_back(line);
        return rows;
    };
    m_doc.GetBikingEntryList().SelectAll(0);
    EXPECT_EQ(statisticRows(), (std::vector<std::string>{"Minimum         n/a n/a         n/a",
                                                         "Average        0.00 00:00:00   0.00",
                                                         "Maximum        0.00 00:00:00   0.00"}));
    m_doc.GetBikingEntryList().SelectAll(1);
    for (POSITION pos = m_doc.GetBikingEntryList().GetHeadPosition(); pos;)
        VEntryList::EntryAt(m_doc.GetBikingEntryList().GetNext(pos))->SetExerciseTime(0);
    EXPECT_EQ(statisticRows(), (std::vector<std::string>{"Minimum        8.00 00:00:00    n/a",
                                                         "Average       11.00 00:00:00   0.00",
                                                         "Maximum       12.50 00:00:00   0.00"}));
}

// A description of several lines stays in its ride's row, each line end one blank, so the pages
// hold the lines they count and the page header comes where the count says.
TEST_F(ShortBikingTest, AMultiLineDescriptionStaysInItsRowOnPagedText)
{
    VEntryBikingList& rides = m_doc.GetBikingEntryList();
    VEntryList::EntryAt(rides.GetHead())->SetDescription("Windy\r\nrain later");
    VEntryList::EntryAt(rides.GetTail())->SetSelected(1);
    VEntryList::EntryAt(rides.GetTail())->SetDescription("Short\nspin\r");
    VShortBikingReport report;
    SetUpTemplate(report, {VReport::flagAppend, VReport::flagAscending, VReport::flagPageNumbers},
                  {{23, "Date", 10}, {140, "Distance", 8, VColumn::alignRight}, {200, "Notes", 20}}, "Rides");
    report.SetLineLength(40);
    report.SetLinesPerPage(5);
    const std::vector<std::string> expected{
        "Date       Distance Notes               ",
        "----------------------------------------",
        "04.06.2018    12.50 Windy rain later    ",
        "05.06.2018    12.50                     ",
        // The page is full: its escape sequence and the next page's header follow the row.
        "06.06.2018     8.00 Short spin          \x06Rides                             Page 1",
        "",
        "Date       Distance Notes               ",
        "----------------------------------------",
    };
    const std::vector<std::string> lines = SplitLines(Output(report));
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + (long)expected.size()), expected);
}

TEST_F(ShortBikingTest, AColumnNoWriterKnowsStopsTheRun)
{
    AddColumns(m_report, {{308, "Sets", 4}});
    ExpectFailure(Failure(m_report), 2100, 7);
}

class OtherSportsTest : public EntryReportTest {};

// The running cells name the shoe and give the speed over the exercise time; the weightlifting
// report counts workout lines and set times.
TEST_F(OtherSportsTest, RunningAndWeightliftingCellsAndTotals)
{
    const WORD shoe = m_doc.GetShoeList().Insert(new VShoe("Trail shoe"));
    AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(3, 6, 2018), 10, 50)->SetShoeId(shoe);
    AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(4, 6, 2018), 5, 0);
    VShortRunningReport running;
    SetUpTemplate(running, kText, {{23, "Date", 10}, {166, "Shoe", 10}, {145, "Speed", 5, VColumn::alignRight}});
    ExpectReport(Output(running), "short_running.txt");

    VEntryWeight* session = AddEntry<VEntryWeight>(m_doc.GetWeightEntryList(), VDate(3, 6, 2018), 0, 45);
    for (float seconds : {300.0f, 420.0f}) {
        auto* workout = new VSingleWorkout;
        workout->SetTime(seconds);
        session->GetWorkouts().AddTail(workout);
    }
    VShortWeightliftingReport weights;
    SetUpTemplate(weights, kText, {{23, "Date", 10}, {308, "Sets", 4, VColumn::alignRight}, {323, "Set times", 9}});
    ExpectReport(Output(weights), "short_weightlifting.txt");
}

TEST_F(OtherSportsTest, ASwimmingTemplateWithAverageSpeedStops)
{
    AddEntry<VEntrySwimming>(m_doc.GetSwimmingEntryList(), VDate(3, 6, 2018), 1.5f, 40);
    VShortSwimmingReport swimming;
    SetUpTemplate(swimming, kText, {{23, "Date", 10}, {145, "Speed", 5}});
    ExpectFailure(Failure(swimming), 4600, 1);
}

TEST_F(OtherSportsTest, AUserSportReportWithoutSportStopsBeforeAnyOutput)
{
    VShortUserReport user;
    SetUpTemplate(user, kText, {{23, "Date", 10}});
    ExpectFailure(Failure(user), 911, 0);
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

// Entries that never use a distance: "n/a" in the distance cells and no distance line. Entries
// that do: the difference from the average, "+" for the shorter entry.
TEST_F(OtherSportsTest, AUserSportShowsOnlyTheFieldsItsEntriesUse)
{
    VEntryUserList& paddles = AddUserSport(1, "Kayaking", 0);
    VEntryUser* first = AddEntry<VEntryUser>(paddles, VDate(3, 6, 2018), 0, 60);
    VShortUserReport user;
    user.SetSportType(7);
    SetUpTemplate(user, kText,
                  {{23, "Date", 10}, {140, "Distance", 8, VColumn::alignRight}, {317, "Diff.", 6, VColumn::alignRight}});
    std::string text = Output(user);
    EXPECT_NE(text.find("03.06.2018      n/a    n/a"), std::string::npos) << text;
    EXPECT_EQ(text.find("Total training distance"), std::string::npos) << text;

    first->SetSelected(0);
    for (float km : {8.0f, 12.0f, 10.0f}) {
        VEntryUser* entry = AddEntry<VEntryUser>(paddles, VDate(4, 6, 2018), km, 60);
        entry->SetFieldFlags(1 << VUserSport::fieldDistance);
        entry->SetDistance(km);
    }
    text = Output(user);
    for (const char* row : {"04.06.2018     8.00  +2.00", "04.06.2018    12.00  -2.00", "04.06.2018    10.00   0.00",
                            "Total training distance  : 30.00 km"})
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
}

// The totals of a user sport are collected before the output opens, in the units of the run: a
// trip of 16.09 km in a database that counts in miles is 10 miles in its row and in the
// statistics rows alike.
TEST_F(OtherSportsTest, AUserSportCountsItsStatisticsInTheUnitsOfTheRun)
{
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    VEntryUserList& paddles = AddUserSport(0, "Kayaking", 1 << VUserSport::fieldDistance);
    VEntryUser* trip = AddEntry<VEntryUser>(paddles, VDate(3, 6, 2018), 16.09344f, 60);
    trip->SetFieldFlags(1 << VUserSport::fieldDistance);
    VShortUserReport user;
    user.SetSportType(6);
    SetUpTemplate(user, kText, {{23, "Date", 10}, {140, "Distance", 8, VColumn::alignRight}});
    user.SetFlag(VReport::flagMinAvgMax, TRUE);
    const std::vector<std::string> lines = SplitLines(Output(user));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[2], "03.06.2018    10.00");
    EXPECT_EQ(lines[4], "Minimum       10.00");
    EXPECT_EQ(lines[6], "Maximum       10.00");
}

} // namespace
