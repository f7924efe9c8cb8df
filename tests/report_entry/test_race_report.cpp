// The race biking report: only the selected rides with a race result, with the race columns.
#include "report/entry/VRaceBikingReport.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

// Builds a race result on the heap from the given starters, finishers, position, winning time and
// dropped-out byte, and returns it for an entry's SetResult.
VEntryResult* Result(WORD starters, WORD finishers, WORD position, float winningTime, BYTE droppedOut)
{
    auto* result = new VEntryResult;
    result->SetStarters(starters);
    result->SetFinishers(finishers);
    result->SetPosition(position);
    result->SetWinningTime(winningTime);
    result->SetDroppedOut(droppedOut);
    return result;
}

class RaceBikingTest : public EntryReportTest {
protected:
    void SetUp() override
    {
        EntryReportTest::SetUp();
        VEntryBikingList& rides = m_doc.GetBikingEntryList();
        // Three rides: the 4th is a race finished 12th of 35 finishers. The 5th is a training ride
        // with no result. The 6th is a race with position 0 and a dropped-out byte of 2.
        AddEntry<VEntryBiking>(rides, VDate(4, 6, 2018), 80, 140)->SetResult(Result(40, 35, 12, 7530, 0));
        // The training ride is kept so the first test can check, after the run, that the report
        // left it deselected.
        m_training = AddEntry<VEntryBiking>(rides, VDate(5, 6, 2018), 30, 60);
        AddEntry<VEntryBiking>(rides, VDate(6, 6, 2018), 60, 120)->SetResult(Result(25, 20, 0, 6000, 2));

        SetUpTemplate(m_report, kText,
                      {{23, "Date", 10}, {140, "Dist.", 6, VColumn::alignRight}, {250, "Start", 5, VColumn::alignRight},
                       {251, "Fin.", 4, VColumn::alignRight}, {252, "Pos.", 4, VColumn::alignRight},
                       {253, "Winner", 8}, {254, "Out", 3}});
    }

    VRaceBikingReport m_report;
    VEntryBiking* m_training = nullptr;
};

// The training ride has no row, no share of the totals, and stays deselected; a dropped-out
// byte of 2 is "Yes".
TEST_F(RaceBikingTest, TheRacesOfTheSelectedRides)
{
    ExpectReport(Output(m_report), "race_biking.txt");
    EXPECT_FALSE(m_training->IsSelected());
}

TEST_F(RaceBikingTest, NoRaceWritesHeadingsAndZeroCounts)
{
    // Clearing the result of every ride leaves no race. No dated row is written, and the count
    // line reports zero entries.
    for (POSITION pos = m_doc.GetBikingEntryList().GetHeadPosition(); pos;)
        VEntryList::EntryAt(m_doc.GetBikingEntryList().GetNext(pos))->SetResult(nullptr);
    const std::string text = Output(m_report);
    EXPECT_EQ(text.find("2018"), std::string::npos);
    EXPECT_NE(text.find("Total of 0 training entries written."), std::string::npos);
}

TEST_F(RaceBikingTest, AColumnNoWriterKnowsStopsTheRun)
{
    // Adding a column that the race report has no writer for makes the run fail with code 3100 and
    // id 7.
    AddColumns(m_report, {{323, "Sets", 4}});
    ExpectFailure(Failure(m_report), 3100, 7);
}

} // namespace
