// The short training report: the entries of every sport in one table, each sport taking all its
// entries, none or a select group's, and the document's selections left as they were.
#include "log/VSelectGroup.h"
#include "report/entry/VShortTrainingReport.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

// Rides on the 4th and 5th of June at 8:00, runs on the 3rd (unselected) and the 4th at 18:00,
// and a kayaking trip on the 5th at noon.
class ShortTrainingTest : public EntryReportTest {
protected:
    void SetUp() override
    {
        EntryReportTest::SetUp();
        VEntryBikingList& rides = m_doc.GetBikingEntryList();
        AddEntry<VEntryBiking>(rides, VDate(4, 6, 2018), 10, 30);
        AddEntry<VEntryBiking>(rides, VDate(5, 6, 2018), 20, 60);
        VEntryRunningList& runs = m_doc.GetRunningEntryList();
        m_earlyRun = AddEntry<VEntryRunning>(runs, VDate(3, 6, 2018), 6, 40);
        m_earlyRun->SetSelected(0);
        AddEntry<VEntryRunning>(runs, VDate(4, 6, 2018), 5, 25, 18);
        VEntryUserList& paddles = AddUserSport(1, "Kayaking", 1 << VUserSport::fieldDistance);
        AddEntry<VEntryUser>(paddles, VDate(5, 6, 2018), 3, 45, 12);

        SetUpTemplate(m_report, kText,
                      {{23, "Date", 10}, {100, "Start", 8}, {201, "Sport type", 10},
                       {140, "Dist.", 6, VColumn::alignRight}, {151, "Accum.", 6, VColumn::alignRight},
                       {145, "Speed", 5, VColumn::alignRight}});
    }

    // The ids of every list's selected entries, sport by sport.
    std::vector<std::vector<WORD>> Selections() const
    {
        std::vector<std::vector<WORD>> selections;
        for (int sport = 1; sport <= VShortTrainingReport::kSports; ++sport) {
            CWordArray ids;
            m_doc.GetEntryList(sport)->GetSelectedIDs(ids, FALSE, 0);
            selections.emplace_back(ids.GetData(), ids.GetData() + ids.GetSize());
        }
        return selections;
    }

    // A select group of the running entries holding the early run.
    WORD AddEarlyRunGroup()
    {
        auto* group = new VSelectGroup(m_earlyRun->GetID());
        group->SetName("Early runs");
        group->SetSportType(VEntry::SportRunning);
        group->SetMember(TRUE, m_earlyRun->GetID());
        return m_doc.GetSelectList().Insert(group);
    }

    VShortTrainingReport m_report;
    VEntryRunning* m_earlyRun = nullptr;
};

// By default each sport takes the entries selected in the document: the sports interleave by
// date and time, the running totals run across them, and the selections stay. A second run
// writes the same rows.
TEST_F(ShortTrainingTest, TheSelectedEntriesOfEverySportInDateOrder)
{
    const auto before = Selections();
    ExpectReport(Output(m_report), "short_training.txt");
    EXPECT_EQ(Selections(), before);
    ExpectReport(Output(m_report), "short_training.txt");
}

TEST_F(ShortTrainingTest, NoSportTakingPartWritesHeadingsAndZeroTimes)
{
    for (int sport = 1; sport <= VShortTrainingReport::kSports; ++sport)
        m_report.SetSportMode(sport, VShortTrainingReport::modeNone);
    const std::vector<std::string> lines = SplitLines(Output(m_report));
    const std::vector<std::string> expected = {
        "Date       Start    Sport type  Dist. Accum. Speed",
        "--------------------------------------------------",
        "==================================================",
        "Total exercise time  : 0:00",
        "Total training time  : 0:00",
        "Total HRM time       : 0:00",
        "--------------------------------------------------",
    };
    EXPECT_EQ(lines, expected);
}

// Running by its group takes the group's members; once the group is deleted, the entries the
// user selected. Taking all entries takes the unselected one too. The document keeps its
// selection whatever the mode.
TEST_F(ShortTrainingTest, ASportTakesAllItsEntriesOrItsGroupOrTheCurrentSelection)
{
    m_report.SetSportMode(VEntry::SportBiking, VShortTrainingReport::modeNone);
    m_report.SetSportMode(7, VShortTrainingReport::modeNone);
    const WORD group = AddEarlyRunGroup();
    m_report.SetSportGroup(VEntry::SportRunning, group);
    const auto before = Selections();
    const auto runDates = [&] {
        std::string dates;
        for (const std::string& line : SplitLines(Output(m_report)))
            if (line.find(" Running ") != std::string::npos)
                dates += line.substr(0, 10) + ";";
        return dates;
    };
    EXPECT_EQ(runDates(), "03.06.2018;");
    m_doc.GetSelectList().Delete(m_doc.GetSelectList().GetByID(group));
    EXPECT_EQ(runDates(), "04.06.2018;");
    m_report.SetSportMode(VEntry::SportRunning, VShortTrainingReport::modeAll);
    EXPECT_EQ(runDates(), "03.06.2018;04.06.2018;");
    EXPECT_EQ(Selections(), before);
}

} // namespace
