// Entry summary reports: the run's preconditions, the cells of period and object totals, the
// all-years table's empty labels, and the object-id lists the summary templates store.
#include <filesystem>

#include <gtest/gtest.h>

#include "report/engine/VEntrySummaryReport.h"
#include "tests/report_engine/entry_report_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace entry_report_test;

// A table of the totals the test gives, each with its object or none.
class TotalsTable : public VEntrySummaryReport {
public:
    static constexpr int kMonthly = 0;
    static constexpr int kSummary = 3;

    explicit TotalsTable(int type = kMonthly)
    {
        m_nType = type;
        m_dwFlags = 0;
        SetFlag(flagContinuous, TRUE);
        SetFlag(flagAppend, TRUE);
        SetName("Totals");
    }

    void Column(WORD dataId, const CString& title, WORD width, int alignment = VColumn::alignLeft)
    {
        auto* column = new VColumn(dataId, title, width);
        column->SetAlignment(alignment);
        EXPECT_GE(AddColumn(column), 0) << title.GetString();
    }
    void Row(VEntrySummary& summary, VKiroObject* object = nullptr) { m_rows.emplace_back(&summary, object); }

    BOOL Run(LPCTSTR fileName) override
    {
        if (!VEntrySummaryReport::Run(fileName))
            return FALSE;
        WriteHeadings(nullptr);
        for (const auto& [summary, object] : m_rows)
            WriteSummaryRow(*summary, object);
        WriteSeparatorLine('=', TRUE, TRUE);
        Close(FALSE);
        return TRUE;
    }

private:
    std::vector<std::pair<VEntrySummary*, VKiroObject*>> m_rows;
};

class EntrySummaryReportTest : public ReportRunFixture {
protected:
    void SetUp() override
    {
        ReportRunFixture::SetUp();
        VSetup& setup = m_document.m_setup;
        UseNumericDates(setup, VSetup::OrderDayMonthYear, '.');
        setup.SetWeekStartAt(7);

        // The week of Wednesday 3 March 2021: two rides of an hour, 10 and 20 km; its total
        // row; and an empty total.
        for (float km : {10.0f, 20.0f}) {
            VEntryBiking* ride = m_rides.Add(Ride(1, 3, km));
            ride->SetDateTime(VDateTime(1, 3, 2021, 0));
            m_week.Add(*ride);
            m_total.Add(*ride);
        }
        m_week.SetDateTime(VDateTime(3, 3, 2021, 0));
        m_week.SetSelected(0);
        m_total.SetSelected(1);
        m_empty.SetDateTime(VDateTime(3, 3, 2021, 0));
        m_empty.SetSelected(1);
        // Created under the test's clock.
        m_trail = std::make_unique<VTrail>("Lake loop");
    }

    Owned<VEntryBikingList> m_rides;
    VEntrySummary m_week;
    VEntrySummary m_total;
    VEntrySummary m_empty;
    std::unique_ptr<VTrail> m_trail;
};

TEST_F(EntrySummaryReportTest, RunNeedsColumnsAndDocument)
{
    TotalsTable empty;
    ExpectFailure(Failure(empty, &m_document), VEntrySummaryReport::codeCannotRun, 0);
    EXPECT_FALSE(std::filesystem::exists(Path()));

    TotalsTable unbound;
    unbound.Column(203, "Count", 5);
    try {
        unbound.Run(NextPath().c_str());
        ADD_FAILURE() << "ran without document";
    } catch (const VReportException& e) {
        ExpectFailure(e, VEntrySummaryReport::codeCannotRun, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(EntrySummaryReportTest, ColumnThatNoWriterKnowsStopsTheRun)
{
    TotalsTable table;
    table.Column(27, "Month", 5);
    table.Column(300, "Bike", 10);
    table.Row(m_week);
    ExpectFailure(Failure(table, &m_document), VEntrySummaryReport::codeUnwrittenCell, 1);
}

// Period labels of a week row, its total and an empty total; then the same rows in the all-years
// table, whose labels stay empty.
TEST_F(EntrySummaryReportTest, CellsOfPeriodAndObjectTotals)
{
    TotalsTable table;
    table.Column(25, "Wk", 4, VColumn::alignRight);
    table.Column(26, "Week", 16);
    table.Column(27, "Mon", 4, VColumn::alignRight);
    table.Column(28, "Month", 6);
    table.Column(29, "Weekday", 9);
    table.Column(21, "Created", 10);
    table.Column(271, "Object", 9);
    table.Column(203, "No.", 3, VColumn::alignRight);
    table.Column(156, "Avg.km", 6, VColumn::alignRight);
    table.Column(145, "km/h", 5, VColumn::alignRight);
    table.Column(202, "Odo", 5, VColumn::alignRight);
    table.Column(140, "km", 6, VColumn::alignRight);
    table.Row(m_week, m_trail.get());
    table.Row(m_total);
    table.Row(m_empty);
    table.SetAllYears(FALSE);
    std::string output = Output(table);
    table.SetAllYears(TRUE);
    output += Output(table);
    EXPECT_EQ(output, ExpectedReport("entry_summary_cells.txt"));
}

// A first day of the week that no weekday has (damaged settings) ends the search after six days.
TEST_F(EntrySummaryReportTest, WeekRangeOfADamagedWeekStart)
{
    m_document.m_setup.SetWeekStartAt(0);
    TotalsTable table;
    table.Column(26, "Week", 16);
    table.Row(m_week);
    table.SetAllYears(FALSE);
    EXPECT_EQ(Output(table), "Week            \n----------------\n25.02-03.03.2021\n================\n");
}

TEST_F(EntrySummaryReportTest, SummaryTemplatesStoreTheirObjectIds)
{
    TotalsTable summary(TotalsTable::kSummary);
    summary.Column(271, "Object", 10);
    const std::vector<std::vector<WORD>> ids = {{1, 2}, {}, {5}, {7, 8, 9}};
    for (int slot = 0; slot < VEntrySummaryReport::kObjectSlots; ++slot)
        for (WORD id : ids[(size_t)slot])
            summary.GetObjectIds(slot).Add(id);
    TotalsTable loaded(TotalsTable::kSummary);
    report_test::LoadAll(loaded, core_test::StoreBytes(summary), VRevisionLevel::CurrentRevision);
    const VEntrySummaryReport copy(loaded);
    for (int slot = 0; slot < VEntrySummaryReport::kObjectSlots; ++slot) {
        const CWordArray& slotIds = copy.GetObjectIds(slot);
        EXPECT_EQ(std::vector<WORD>(slotIds.GetData(), slotIds.GetData() + slotIds.GetSize()), ids[(size_t)slot]);
    }

    // A monthly template stores none.
    TotalsTable monthly(TotalsTable::kMonthly);
    monthly.Column(271, "Object", 10);
    const std::vector<BYTE> withoutIds = core_test::StoreBytes(monthly);
    monthly.GetObjectIds(0).Add(1);
    EXPECT_EQ(core_test::StoreBytes(monthly), withoutIds);
    report_test::LoadAll(loaded, withoutIds, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(loaded.GetObjectIds(0).GetSize(), 0);
}

} // namespace
