// The heart-rate monitor usage report: each monitor with the entries of every sport recorded with
// it, inside the template's periods.
#include "report/entry/VHrmUsageReport.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

// A monitor used on the 5th (a ride), the 7th (a ride) and the 10th of June (a run in the morning
// and a kayaking trip in the evening), and one used only on the 7th.
class HrmUsageTest : public EntryReportTest {
protected:
    void SetUp() override
    {
        EntryReportTest::SetUp();
        auto* polar = new VMonitor("Pulse S7");
        polar->SetBrand("Polar");
        const WORD polarId = m_doc.GetMonitorList().Insert(polar);
        const WORD otherId = m_doc.GetMonitorList().Insert(new VMonitor("Wrist band"));
        VEntryBikingList& rides = m_doc.GetBikingEntryList();
        AddEntry<VEntryBiking>(rides, VDate(5, 6, 2018), 20, 60)->SetMonitorId(polarId);
        AddEntry<VEntryBiking>(rides, VDate(7, 6, 2018), 30, 90)->SetMonitorId(polarId);
        AddEntry<VEntryBiking>(rides, VDate(7, 6, 2018), 15, 40, 17)->SetMonitorId(otherId);
        AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(10, 6, 2018), 8, 45)->SetMonitorId(polarId);
        VEntryUserList& paddles = AddUserSport(1, "Kayaking", 1 << VUserSport::fieldDistance);
        AddEntry<VEntryUser>(paddles, VDate(10, 6, 2018), 4, 50, 18)->SetMonitorId(polarId);

        SetUpTemplate(m_report, kText,
                      {{23, "Date", 10}, {15, "#", 2, VColumn::alignRight}, {201, "Sport", 9},
                       {140, "Dist.", 6, VColumn::alignRight}, {151, "Accum.", 6, VColumn::alignRight}});
    }

    VHrmUsageReport m_report;
};

// The first period's last day is in, the day between the periods out; the run and the kayaking
// trip of one day keep their own ids. The other monitor, used only between the periods, gets its
// block and the never-used line; the accumulated column runs on across the monitors' tables.
TEST_F(HrmUsageTest, TheEntriesOfEachMonitorInsideThePeriods)
{
    m_report.AddPeriod(VDate(1, 6, 2018), VDate(5, 6, 2018));
    m_report.AddPeriod(VDate(10, 6, 2018), VDate(15, 6, 2018));
    ExpectReport(Output(m_report), "hrm_usage.txt");
    EXPECT_EQ(m_doc.GetBikingEntryList().CountSelected(TRUE), 0);
}

TEST_F(HrmUsageTest, WithoutPeriodsEveryEntryOfTheChosenMonitor)
{
    m_report.GetChosenIds().Add(1);
    const std::string text = Output(m_report);
    EXPECT_NE(text.find("07.06.2018  2 Bicycling  30.00  50.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("Wrist band"), std::string::npos) << text;
    // The entries of the monitor reported last stay selected.
    EXPECT_EQ(m_doc.GetBikingEntryList().CountSelected(TRUE), 2);
}

TEST_F(HrmUsageTest, AColumnNoWriterKnowsStopsTheRun)
{
    AddColumns(m_report, {{150, "Irreg. comp.", 3}});
    ExpectFailure(Failure(m_report), 5000, 5);
}

} // namespace
