// Entry column reports: the cells every entry table shares, rows coloured by the rules, the
// statistics rows, the total lines, custom sorting with its "Sort criteria" section, and the
// stored sort criteria.
#include <filesystem>

#include <gtest/gtest.h>

#include "log/VRuleSet.h"
#include "tests/report_engine/column_report_test_support.h"
#include "tests/report_engine/entry_report_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace entry_report_test;

// Continuous text, HTML and delimited text appended to a new file: no header.
const std::initializer_list<int> kText = {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending};
// kHtml is the HTML counterpart of kText; NarrowLabelColumnSpansTheNextInTextOnly tells the two
// apart by the address of their first element.
const std::initializer_list<int> kHtml = {VReport::flagHtml, VReport::flagAppend, VReport::flagAscending};

// The column data ids the tests pass to Column.
enum : WORD {
    kShortDate = 23,
    kWeek = 25,
    kWeekday = 29,
    kStartTime = 100,
    kExerciseTime = 102,
    kAccumExerciseTime = 104,
    kMaxRate = 112,
    kMonitor = 123,
    kDistance = 140,
    kAccumDistance = 151,
    kTrailDiff = 159,
    kDescription = 200,
    kDistanceDiff = 317,
    kRatePerSpeed = 318,
    kRatePerSpeedDiff = 324,
    kRowNumber = 355,
};

class EntryColumnReportTest : public ReportRunFixture {
protected:
    void SetUp() override
    {
        ReportRunFixture::SetUp();
        VSetup& setup = m_document.m_setup;
        // Year-month-day dates with '-' give the 2018-06-04 form seen in the delimited outputs
        // below.
        UseNumericDates(setup, VSetup::OrderYearMonthDay, '-');
        // Start times are written on the 12-hour clock.
        setup.SetOption(VSetup::Opt24HourClock, FALSE);

        auto* monitor = new VMonitor;
        monitor->SetName("Pulse S7");
        m_document.m_monitors.Insert(monitor);
        // The monitor's id is read only after Insert and is then given to the 10 km ride.
        m_monitorId = monitor->GetID();
        // A 9.5 km trail that the 10 km ride is put on, for the trail difference column.
        auto* trail = new VTrail("Lake loop");
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(9.5f);
        m_document.m_trails.Insert(trail);

        // 10 km at 13:05 without heart-rate data, on the lake loop with the monitor; 11.5 km
        // without a start time, with heart rates and zone times; 8.5 km without exercise time.
        m_plain = m_rides.Add(Ride(4, 6, 10, 3600, 13 * 3600 + 5 * 60));
        m_plain->SetMonitorId(m_monitorId);
        m_plain->SetTrailId(trail->GetID());
        m_plain->SetDescription("Evening round");
        m_zoned = m_rides.Add(Ride(5, 6, 11.5f, 2700));
        m_zoned->SetFlag(VEntry::FlagNoStartTime, TRUE);
        GiveHeartRates(*m_zoned, 140, 170, 100, 600, 2400, 600);
        // The still ride has 0 exercise seconds and starts at 8 * 3600 = 28800 s, that is 08:00.
        m_still = m_rides.Add(Ride(6, 6, 8.5f, 0, 8 * 3600));
        GiveHeartRates(*m_still, 130, 160, 90);
    }

    // Each call replaces the fixture's table, so a reference returned by an earlier call dangles
    // after the next one; each test finishes with one table before asking for the next.
    EntryTable& Table(std::initializer_list<int> flags)
    {
        m_table = std::make_unique<EntryTable>(flags);
        // Every new table reads all three fixture rides.
        m_table->SetEntries(m_rides);
        return *m_table;
    }
    std::string Run(EntryTable& table) { return Output(table); }

    Owned<VEntryBikingList> m_rides;
    VEntryBiking* m_plain = nullptr;
    VEntryBiking* m_zoned = nullptr;
    VEntryBiking* m_still = nullptr;
    WORD m_monitorId = 0;
    std::unique_ptr<EntryTable> m_table;
};

// ---- cells

TEST_F(EntryColumnReportTest, CellsOfRides)
{
    // All three rides go through the twelve columns below, and the output is compared with the
    // expected text file.
    EntryTable& table = Table(kText);
    table.Column(kRowNumber, "#", 2, VColumn::alignRight);
    table.Column(kShortDate, "Date", 10);
    table.Column(kStartTime, "Start", 8);
    table.Column(kDistance, "Dist.", 6, VColumn::alignRight);
    table.Column(kAccumDistance, "Accum.", 6, VColumn::alignRight);
    table.Column(kAccumExerciseTime, "Accum. time", 11);
    table.Column(kDistanceDiff, "Diff.", 6, VColumn::alignRight);
    table.Column(kTrailDiff, "Trail", 5, VColumn::alignRight);
    table.Column(kMonitor, "Monitor", 8);
    table.Column(kRatePerSpeed, "HR/speed", 8);
    table.Column(kRatePerSpeedDiff, "HR/sp.diff", 10);
    table.Column(kDescription, "Notes", 8);
    EXPECT_EQ(Run(table), ExpectedReport("entry_cells.txt"));
}

// Every heart-rate column reads "n/a" without heart-rate data; the monitor is named all the same.
TEST_F(EntryColumnReportTest, HeartRateCells)
{
    EntryTable& table = Table(kText);
    const std::pair<WORD, const char*> columns[] = {
        {106, "HRM"},   {107, "Over"},  {108, "In"},    {109, "Under"}, {110, "Avg"},
        {111, "Recov"}, {112, "Max"},   {113, "End"},   {114, "Irr"},   {117, "%over"},
        {118, "%in"},   {119, "%und"},  {124, "Rec%"},  {kMonitor, "Monitor"},
    };
    for (const auto& [id, title] : columns)
        table.Column(id, title, 8);
    // The still ride also carries the heart-rate error flag, so the expected file shows its row
    // under that flag.
    m_still->SetFlag(VEntry::FlagHrmError, TRUE);
    EXPECT_EQ(Run(table), ExpectedReport("entry_hrm_cells.txt"));
}

TEST_F(EntryColumnReportTest, RowNumbersStartAtOneInEveryRun)
{
    EntryTable& table = Table({VReport::flagDelimited, VReport::flagAscending});
    table.Column(kRowNumber, "#", 2);
    // Without the heading line the output is the row numbers alone, so two runs compare exactly:
    // the count restarts at 1 in each run.
    table.SetLeadingHeader(FALSE);
    EXPECT_EQ(Run(table), "1\n2\n3\n");
    EXPECT_EQ(Run(table), "1\n2\n3\n");
}

TEST_F(EntryColumnReportTest, ColumnOfNoEntryCellAnswersZero)
{
    // A table with no flags and no entries is asked for a cell directly, outside a run: column 0,
    // of id 300, writes nothing and answers 0.
    EntryTable table;
    table.Column(300, "Bike", 10);
    table.Column(kShortDate, "Date", 10);
    EXPECT_EQ(table.WriteEntryCell(*m_plain, 0), 0);
    EntryTable& unknown = Table(kText);
    unknown.Column(kDistance, "Dist.", 6);
    unknown.Column(300, "Bike", 10);
    // In a run the same column stops it with kUnknownCell; the 1 matches its position in this
    // table.
    ExpectFailure(Failure(unknown, &m_document), EntryTable::kUnknownCell, 1);
}

// ---- rows coloured by the rules

TEST_F(EntryColumnReportTest, HtmlRowsTakeTheFirstDecidingRuleStyle)
{
    // One biking rule set with two accepting distance rules; each value word ORs style bits with a
    // number, bold for the first and text colour plus italic for the second.
    auto* rules = new VRuleSetList(VRuleSetList::kindValue);
    auto* set = new VRuleSet(VRuleSetList::kindValue, VEntry::SportBiking);
    auto* long_ = new VRuleEntry(VRule::kindValue, VRule::critDistances);
    // The ranges 10 to 20 and 0 to 100 overlap, so a ride in both takes the style of this first
    // rule.
    long_->AddValueRange(10, 20);
    long_->SetMetricOrState(1);
    long_->SetAction(VRule::actionAccept);
    long_->SetValueWord((int)(VColumnReport::styleBold | 9));
    set->InsertRule(-1, long_);
    auto* any = new VRuleEntry(VRule::kindValue, VRule::critDistances);
    any->AddValueRange(0, 100);
    any->SetMetricOrState(1);
    any->SetAction(VRule::actionAccept);
    any->SetValueWord((int)(VColumnReport::styleTextColor | VColumnReport::styleItalic | 12));
    set->InsertRule(-1, any);
    rules->AddRuleSet(set);

    EntryTable& table = Table(kHtml);
    table.SetFlag(VReport::flagColorRules, TRUE);
    table.SetFlag(VReport::flagMinAvgMax, TRUE);
    table.SetRuleSets(rules);
    table.Column(kShortDate, "Date", 50);
    table.Column(kDistance, "Distance", 50, VColumn::alignRight);
    EXPECT_EQ(HtmlBodyOf(Run(table)), ExpectedReport("entry_rule_rows.htm"));
    // After the run the report's cell style is back to styleNone, so no row style outlasts the
    // run.
    EXPECT_EQ(table.GetCellStyle(), VColumnReport::styleNone);
}

// ---- statistics rows and total lines

TEST_F(EntryColumnReportTest, StatisticRowsCarryTheirLabelsInTheFirstOtherColumn)
{
    EntryTable& table = Table(kText);
    table.SetFlag(VReport::flagMinAvgMax, TRUE);
    table.Column(kShortDate, "Short date", 10);
    table.Column(kExerciseTime, "Exercise", 8);
    table.Column(kDistance, "Distance", 8, VColumn::alignRight);
    table.Column(kMaxRate, "Max HR", 6, VColumn::alignRight);
    table.SetTotalLines(EntryTable::totalCount | EntryTable::totalExerciseTime | EntryTable::totalTrainingTime |
                        EntryTable::totalHrmTime);
    // No entry has heart-rate data: the maximum heart rate took no value.
    GiveHeartRates(*m_zoned, 0, 0, 0);
    // The plain ride already lacks heart rates, so with these two flags none of the three rides
    // has any.
    m_zoned->SetFlag(VEntry::FlagNoHrmData, TRUE);
    m_still->SetFlag(VEntry::FlagNoHrmData, TRUE);
    EXPECT_EQ(Run(table), ExpectedReport("entry_statistics.txt"));
}

TEST_F(EntryColumnReportTest, NarrowLabelColumnSpansTheNextInTextOnly)
{
    for (const auto& flags : {kText, kHtml}) {
        EntryTable& table = Table(flags);
        table.SetFlag(VReport::flagMinAvgMax, TRUE);
        // The two-character week column is the narrow one, with Weekday next to it; each format is
        // compared with its own expected file.
        table.Column(kWeek, "Wk", 2);
        table.Column(kWeekday, "Weekday", 8);
        table.Column(kDistance, "Distance", 8, VColumn::alignRight);
        const std::string output = Run(table);
        // Copying an initializer_list copies its pointer to the same elements, so comparing
        // begin() tells whether this pass has kText.
        if (flags.begin() == kText.begin())
            EXPECT_EQ(output, ExpectedReport("entry_statistics_joined.txt"));
        else
            EXPECT_EQ(HtmlBodyOf(output), ExpectedReport("entry_statistics_joined.htm"));
    }
}

TEST_F(EntryColumnReportTest, NoStatisticRowsWithoutStatisticColumnsOrInDataFiles)
{
    EntryTable& plain = Table(kText);
    plain.SetFlag(VReport::flagMinAvgMax, TRUE);
    plain.Column(kShortDate, "Date", 10);
    plain.Column(kDescription, "Notes", 20);
    // Date and notes only: no column takes statistics, so no Minimum row appears.
    EXPECT_EQ(Run(plain).find("Minimum"), std::string::npos);

    EntryTable& data = Table({VReport::flagDelimited, VReport::flagAscending, VReport::flagMinAvgMax});
    data.Column(kShortDate, "Date", 10);
    data.Column(kDistance, "Distance", 8);
    data.SetTotalLines(EntryTable::totalCount);
    // Delimited output leaves out the statistics rows and the total line although both are asked
    // for; numbers use the decimal comma and ';' separates fields.
    EXPECT_EQ(Run(data), "Date;Distance\n2018-06-04;10,00\n2018-06-05;11,50\n2018-06-06;8,50\n");
}

TEST_F(EntryColumnReportTest, TotalLineOfNoEntries)
{
    Owned<VEntryBikingList> none;
    EntryTable& table = Table(kText);
    // SetEntries replaces the fixture's rides with the empty list.
    table.SetEntries(none);
    table.Column(kDistance, "Distance", 8);
    table.SetTotalLines(EntryTable::totalCount);
    // With no rows the separator lines follow the heading directly and the count line reads 0.
    EXPECT_EQ(Run(table), "Distance\n--------\n========\nTotal of 0 training entries written.\n");
}

// ---- custom sort

TEST_F(EntryColumnReportTest, CustomSortWritesSortedRowsAndItsSectionWhenAsked)
{
    EntryTable& sorted = Table({VReport::flagDelimited, VReport::flagAscending, VReport::flagSortCriteria});
    sorted.SetLeadingHeader(FALSE);
    sorted.Column(kDistance, "Distance", 8);
    sorted.AddCriterion(VSortCriteria::keyDistance, 100, 0);
    // A criterion shown "Descending" puts larger values first, whatever the date-order flag.
    EXPECT_EQ(Run(sorted), "11,50\n10,00\n8,50\n");

    // flagSortInfo without flagSortCriteria leaves the rows in date order: 10, 11.5 and 8.5 km on
    // 4, 5 and 6 June.
    EntryTable& infoOnly = Table({VReport::flagDelimited, VReport::flagAscending, VReport::flagSortInfo});
    infoOnly.SetLeadingHeader(FALSE);
    infoOnly.Column(kDistance, "Distance", 8);
    infoOnly.AddCriterion(VSortCriteria::keyDistance, 100, 0);
    EXPECT_EQ(Run(infoOnly), "10,00\n11,50\n8,50\n");

    EntryTable& text = Table(kText);
    text.SetFlag(VReport::flagSortCriteria, TRUE);
    text.SetFlag(VReport::flagSortInfo, TRUE);
    text.Column(kShortDate, "Date", 10);
    text.Column(kDistance, "Distance", 8, VColumn::alignRight);
    text.AddCriterion(VSortCriteria::keyDistance, 100, 0);
    text.AddCriterion(VSortCriteria::keyDate, 1, 1);
    EXPECT_EQ(Run(text), ExpectedReport("entry_sort_section.txt"));
    // The output stream is released when the run ends.
    EXPECT_EQ(text.GetStream(), nullptr);

    EntryTable& html = Table(kHtml);
    html.SetFlag(VReport::flagSortCriteria, TRUE);
    html.SetFlag(VReport::flagSortInfo, TRUE);
    html.Column(kDistance, "Distance", 50);
    html.AddCriterion(VSortCriteria::keyDistance, 100, 0);
    EXPECT_EQ(HtmlBodyOf(Run(html)), ExpectedReport("entry_sort_section.htm"));
}

// A data file holds its heading line and its rows only, each with a field for every column: no
// sort criteria section, no notes and no generator time among them.
TEST_F(EntryColumnReportTest, ADataFileHoldsOnlyItsHeadingAndRows)
{
    // The description holds the ';' separator, quotes and a CR LF; read back, the field is whole
    // and the CR LF becomes a single line feed.
    m_zoned->SetDescription("Hills; \"steep\"\r\nthen flat");
    EntryTable& data = Table({VReport::flagDelimited, VReport::flagAscending, VReport::flagSortCriteria,
                              VReport::flagSortInfo, VReport::flagGenerationTime, VReport::flagNotes});
    data.SetNotes("Ridden in June");
    data.Column(kShortDate, "Date", 10);
    data.Column(kDistance, "Distance", 8);
    data.Column(kDescription, "Notes", 20);
    // With this criterion the rows come by rising distance: 8.5, 10, 11.5.
    data.AddCriterion(VSortCriteria::keyDistance, 1, 1);
    const std::vector<std::vector<std::string>> expected{
        {"Date", "Distance", "Notes"},
        {"2018-06-06", "8,50", ""},
        {"2018-06-04", "10,00", "Evening round"},
        {"2018-06-05", "11,50", "Hills; \"steep\"\nthen flat"},
    };
    EXPECT_EQ(column_report_test::ReadDelimited(Run(data), ';'), expected);
}

// Key 0, or the same criterion twice, stops the run before its file is opened.
TEST_F(EntryColumnReportTest, RefusedCriteriaStopTheRunBeforeAnyRow)
{
    for (int twice : {0, 1}) {
        EntryTable& table = Table(kText);
        table.SetFlag(VReport::flagSortCriteria, TRUE);
        table.Column(kDistance, "Distance", 8);
        if (twice) {
            table.AddCriterion(VSortCriteria::keyDistance, 1, 1);
            table.AddCriterion(VSortCriteria::keyDistance, 1, 1);
        } else {
            table.AddCriterion(VSortCriteria::keyUndefined, 1, 1);
        }
        ExpectFailure(Failure(table, &m_document), EntryTable::codeSortRefused, 0);
        EXPECT_FALSE(std::filesystem::exists(Path())) << twice;
    }
}

// ---- storage

TEST_F(EntryColumnReportTest, SortCriteriaAreStoredOnlyWithCustomSort)
{
    EntryTable stored;
    stored.Column(kDistance, "Distance", 8);
    stored.AddCriterion(VSortCriteria::keyDistance, 100, 0);
    stored.AddCriterion(VSortCriteria::keyDate, 1, 1);
    // Stored without flagSortCriteria the criteria leave no bytes; the same report with the flag
    // stores them.
    const std::vector<BYTE> unsorted = core_test::StoreBytes(stored);
    stored.SetFlag(VReport::flagSortCriteria, TRUE);
    const std::vector<BYTE> sorted = core_test::StoreBytes(stored);
    // A count word and two criteria of ten bytes each.
    EXPECT_EQ(sorted.size(), unsorted.size() + 2 + 2 * 10);

    VEntryColumnReport loaded;
    report_test::LoadAll(loaded, sorted, VRevisionLevel::CurrentRevision);
    ASSERT_EQ(loaded.GetSortCriteria()->GetSize(), 2);
    // The criteria come back in the order they were added.
    EXPECT_TRUE(loaded.GetSortCriteria()->GetAt(0) == VSortCriteria(VSortCriteria::keyDistance, 100, 0));
    EXPECT_TRUE(loaded.GetSortCriteria()->GetAt(1) == VSortCriteria(VSortCriteria::keyDate, 1, 1));
    // The copy constructor carries the criteria over.
    VEntryColumnReport copy(loaded);
    EXPECT_EQ(copy.GetSortCriteria()->GetSize(), 2);
    // Loading the unsorted bytes into the same object clears the criteria instead of keeping the
    // two loaded before.
    report_test::LoadAll(loaded, unsorted, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(loaded.GetSortCriteria()->GetSize(), 0);

    // A count beyond the bytes left is a damaged file.
    std::vector<BYTE> damaged = sorted;
    // Dropping the last 20 bytes keeps the count 2 but removes both criteria, so the load runs out
    // of bytes.
    damaged.resize(damaged.size() - 2 * 10);
    EXPECT_EQ(report_test::RefusalCause(loaded, damaged), CArchiveException::endOfFile);
}

} // namespace
