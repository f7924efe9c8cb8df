// An entry table report and the entry filter over the document: the monitor and trail cells and
// the equipment condition look their objects up in the document's own lists.
#include "report/engine/VReportEntryFilter.h"
#include "tests/support/docops_test_support.h"
#include "tests/report_engine/entry_report_test_support.h"

using namespace doc_test;
using namespace entry_report_test;

namespace {

class ReportEntriesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("report_entries");
        UseNumericDates(m_doc.GetSetup(), VSetup::OrderDayMonthYear, '.');

        auto* monitor = new VMonitor;
        monitor->SetName("Pulse S7");
        m_doc.GetMonitorList().Insert(monitor);
        auto* trail = new VTrail("Lake loop");
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        m_doc.GetTrailList().Insert(trail);

        VEntryList& rides = m_doc.GetBikingEntryList();
        m_loop = docops_test::AddEntry<VEntryBiking>(rides, VDate(4, 6, 2018), trail->GetID(), 31.25f);
        m_loop->SetMonitorId(monitor->GetID());
        m_road = docops_test::AddEntry<VEntryBiking>(rides, VDate(5, 6, 2018), 0, 12);
        m_lost = docops_test::AddEntry<VEntryBiking>(rides, VDate(6, 6, 2018), (WORD)(trail->GetID() + 1), 8);
        rides.SelectAll(1);

        auto* rack = new VEquipment;
        rack->SetName("Rack");
        m_doc.GetEquipmentList().Insert(rack);
        rack->SetUsage(m_road->GetID(), TRUE);
    }

    std::string m_folder;
    CKiroDoc m_doc;
    VEntryBiking* m_loop = nullptr;
    VEntryBiking* m_road = nullptr;
    VEntryBiking* m_lost = nullptr;
};

// The ride on the lake loop names its monitor and is 1.25 km longer than the trail; a ride
// without trail, or with a trail the document does not have, leaves the difference blank.
TEST_F(ReportEntriesTest, MonitorAndTrailCellsFromTheDocument)
{
    EntryTable table({VReport::flagDelimited, VReport::flagAscending});
    table.SetEntries(m_doc.GetBikingEntryList());
    table.Column(23, "Date", 10);
    table.Column(140, "Distance", 8);
    table.Column(123, "Monitor", 10);
    table.Column(159, "Trail difference", 10);
    EXPECT_EQ(RunReport(table, m_doc, m_folder + "/rides.csv"), ExpectedReport("entry_document_rides.csv"));
}

TEST_F(ReportEntriesTest, FilterCountsTheDocumentsEquipment)
{
    VReportEntryFilter filter;
    filter.SetUsedEquipment(1);
    filter.SetDocument(&m_doc);
    EXPECT_EQ(filter.Test(*m_road), 1);
    EXPECT_EQ(filter.Test(*m_loop), 0);
    EXPECT_EQ(filter.Test(*m_lost), 0);
}

} // namespace
