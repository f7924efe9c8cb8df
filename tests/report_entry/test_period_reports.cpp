// The period reports over a database: monthly, weekly and weekday tables per year and for all
// years, the user sport's header, the templates' sports and classes, their failures and stored
// forms.
#include <algorithm>
#include <memory>

#include "report/engine/VReportFactory.h"
#include "report/entry/VPeriodReports.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

class PeriodReportTest : public EntryReportTest {
protected:
    // Rides of 2001 and 2003, and unselected rides of 2002 and 2003.
    void AddYearsOfRides()
    {
        Ride(VDate(15, 1, 2001), 20);
        Ride(VDate(3, 3, 2001), 30, 90);
        Ride(VDate(5, 5, 2002), 10)->SetSelected(0);
        Ride(VDate(2, 2, 2003), 40);
        Ride(VDate(31, 12, 2003), 25)->SetSelected(0);
    }

    // The lines of the output's table rows: those between its first '-' line and the next.
    static std::vector<std::string> TableRows(const std::string& output)
    {
        std::vector<std::string> rows;
        const std::vector<std::string> lines = SplitLines(output);
        auto rule = [](const std::string& line) { return !line.empty() && line.find_first_not_of('-') == std::string::npos; };
        auto first = std::find_if(lines.begin(), lines.end(), rule);
        if (first != lines.end())
            rows.assign(first + 1, std::find_if(first + 1, lines.end(), rule));
        return rows;
    }
};

const std::initializer_list<ColumnDef> kMonthColumns = {
    {27, "Mnd.", 4, VColumn::alignRight}, {28, "Month", 9},  {203, "Cnt.", 4, VColumn::alignRight},
    {102, "Exe. time", 9, VColumn::alignRight}, {140, "Dst.", 7, VColumn::alignRight},
    {145, "Asp.", 5, VColumn::alignRight},
};

// 2001 and 2003 have selected rides, 2002 none: two year tables and the table of all years,
// whose total names no year.
TEST_F(PeriodReportTest, MonthlyTablesPerYearAndForAllYears)
{
    AddYearsOfRides();
    std::unique_ptr<VReport> text(NewTemplate<VMonthlyBikingReport>(kText, kMonthColumns));
    ExpectReport(Output(*text), "period_monthly.txt");
    std::unique_ptr<VReport> html(NewTemplate<VMonthlyBikingReport>(kHtml, kMonthColumns));
    ExpectReport(HtmlBodyOf(Output(*html)), "period_monthly.htm");
}

TEST_F(PeriodReportTest, MonthlyWithoutSelectedEntriesWritesOnlyThatLine)
{
    Ride(VDate(15, 1, 2001), 20)->SetSelected(0);
    std::unique_ptr<VReport> text(NewTemplate<VMonthlyBikingReport>(kText, kMonthColumns));
    EXPECT_EQ(Output(*text), "No selected training entries found.\n");
    std::unique_ptr<VReport> html(NewTemplate<VMonthlyBikingReport>(kHtml, kMonthColumns));
    EXPECT_EQ(HtmlBodyOf(Output(*html)), "<STRONG>No selected training entries found.\n</STRONG>");
}

TEST_F(PeriodReportTest, OneYearWritesOneHeadingAndOneTable)
{
    Ride(VDate(15, 1, 2001), 20);
    Ride(VDate(3, 3, 2001), 30);
    std::unique_ptr<VReport> report(NewTemplate<VMonthlyBikingReport>(kText, kMonthColumns));
    const std::string output = Output(*report);
    EXPECT_NE(output.find("Monthly report for year 2001"), std::string::npos);
    EXPECT_EQ(output.find("all years"), std::string::npos);
    EXPECT_EQ(TableRows(output).size(), 12u);
}

const std::initializer_list<ColumnDef> kWeekColumns = {
    {25, "Week", 4, VColumn::alignRight}, {26, "Week range", 21}, {203, "Cnt.", 4, VColumn::alignRight},
    {140, "Dst.", 7, VColumn::alignRight}, {145, "Asp.", 5, VColumn::alignRight},
    {156, "Avg. dst", 8, VColumn::alignRight},
};

// Monday weeks of 2024: the first row is the empty week of 25 December 2023 (week 52), the ride
// of 30 December 2024 is in the last row, the first week of 2025.
TEST_F(PeriodReportTest, WeeklyTableOf2024)
{
    Ride(VDate(1, 1, 2024), 20);
    Ride(VDate(10, 4, 2024), 42, 84);
    Ride(VDate(30, 12, 2024), 15);
    std::unique_ptr<VReport> text(NewTemplate<VWeeklyBikingReport>(kText, kWeekColumns));
    const std::string output = Output(*text);
    ExpectReport(output, "period_weekly.txt");
    const std::vector<std::string> rows = TableRows(output);
    ASSERT_EQ(rows.size(), 54u);
    EXPECT_EQ(rows.front().substr(0, 4), "  52");
    EXPECT_EQ(rows.back().substr(0, 4), "   1");
    std::unique_ptr<VReport> html(NewTemplate<VWeeklyBikingReport>(kHtml, kWeekColumns));
    ExpectReport(HtmlBodyOf(Output(*html)), "period_weekly.htm");
}

// 1 January 2021 is a Friday of week 53 of 2020: the first row, the week of 28 December 2020,
// holds the rides of 1 to 3 January; 53 rows.
TEST_F(PeriodReportTest, WeeklyTableOf2021StartsInTheLastWeekOf2020)
{
    for (int day = 1; day <= 3; ++day)
        Ride(VDate(day, 1, 2021), 10);
    Ride(VDate(4, 1, 2021), 12);
    std::unique_ptr<VReport> report(NewTemplate<VWeeklyBikingReport>(kText, kWeekColumns));
    const std::vector<std::string> rows = TableRows(Output(*report));
    ASSERT_EQ(rows.size(), 53u);
    EXPECT_EQ(rows[0], "  53 28.12-03.01.2021         3   30.00  60.0    10.00");
    EXPECT_EQ(rows[1], "   1 04.01-10.01.2021         1   12.00  60.0    12.00");
    EXPECT_EQ(rows[2], "   2 11.01-17.01.2021         0    0.00   0.0      n/a");
}

const std::initializer_list<ColumnDef> kWeekdayColumns = {
    {29, "Weekday", 10}, {203, "Cnt.", 4, VColumn::alignRight}, {140, "Dst.", 7, VColumn::alignRight},
};

// Sunday weeks: the rows run Sunday to Saturday, each over its own day's rides; the year totals
// say "Year 2018:", those of all years nothing.
TEST_F(PeriodReportTest, WeekdayTablesWithSundayWeeks)
{
    m_doc.GetSetup().SetWeekStartAt(7);
    Ride(VDate(17, 6, 2018), 10);   // a Sunday
    Ride(VDate(18, 6, 2018), 20);   // a Monday
    Ride(VDate(23, 6, 2018), 30);   // a Saturday
    Ride(VDate(3, 1, 2019), 40);    // a Thursday
    std::unique_ptr<VReport> text(NewTemplate<VWeekdayBikingReport>(kText, kWeekdayColumns));
    const std::string output = Output(*text);
    ExpectReport(output, "period_weekday.txt");
    const std::vector<std::string> rows = TableRows(output);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.front(), "Sunday        1   10.00");
    EXPECT_EQ(rows[1], "Monday        1   20.00");
    EXPECT_EQ(rows.back(), "Saturday      1   30.00");
    std::unique_ptr<VReport> html(NewTemplate<VWeekdayBikingReport>(kHtml, kWeekdayColumns));
    ExpectReport(HtmlBodyOf(Output(*html)), "period_weekday.htm");
}

// A user sport's report writes the sport's name, creation date and description first; a
// built-in sport's none.
TEST_F(PeriodReportTest, UserSportHeaderComesFirst)
{
    VEntryUserList& rowing = m_doc.GetUserSportList(0);
    rowing.GetSport().SetName("Rowing");
    rowing.GetSport().SetDescription("On the lake");
    rowing.GetSport().SetIcon(2);
    rowing.GetSport().SetCreated(VDate(1, 3, 2017));
    AddEntry<VEntryUser>(rowing, VDate(2, 6, 2018), 0, 30);
    std::unique_ptr<VReport> report(NewTemplate<VMonthlyUsersportReport>(kText, kMonthColumns));
    report->SetSportType(VEntry::SportFirstUser);
    const std::vector<std::string> lines = SplitLines(Output(*report));
    ASSERT_GE(lines.size(), 5u);
    const std::string rule(76, '-');
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1], "Sport       : Rowing");
    EXPECT_EQ(lines[2], "Created     : 01. Mar.2017");
    EXPECT_EQ(lines[3], "Description : On the lake");
    EXPECT_EQ(lines[4], rule);

    Ride(VDate(2, 6, 2018), 20);
    std::unique_ptr<VReport> biking(NewTemplate<VMonthlyBikingReport>(kText, kMonthColumns));
    EXPECT_EQ(Output(*biking).find("Sport"), std::string::npos);
}

// The classes of the fifteen types: each is made by the factory, reports its sport and reads its
// own list; without the program's document it fails before anything is written.
TEST_F(PeriodReportTest, EveryTypeReportsItsSportAndFailsWithoutTheDocument)
{
    struct Case {
        int type;
        CRuntimeClass* cls;
        int sport;
        int code;
        int id;
    };
    const Case kCases[] = {
        {0, RUNTIME_CLASS(VMonthlyBikingReport), 1, 2100, 0},
        {38, RUNTIME_CLASS(VMonthlyRunningReport), 2, 2100, 0},
        {39, RUNTIME_CLASS(VMonthlySkiingReport), 3, 2100, 0},
        {40, RUNTIME_CLASS(VMonthlySwimmingReport), 4, 2100, 0},
        {49, RUNTIME_CLASS(VMonthlyUsersportReport), 7, 2100, 0},
        {1, RUNTIME_CLASS(VWeeklyBikingReport), 1, 9, 30050},
        {41, RUNTIME_CLASS(VWeeklyRunningReport), 2, 9, 30060},
        {42, RUNTIME_CLASS(VWeeklySkiingReport), 3, 9, 30070},
        {43, RUNTIME_CLASS(VWeeklySwimmingReport), 4, 9, 30080},
        {50, RUNTIME_CLASS(VWeeklyUsersportReport), 7, 9, 30090},
        {2, RUNTIME_CLASS(VWeekdayBikingReport), 1, 9, 30000},
        {44, RUNTIME_CLASS(VWeekdayRunningReport), 2, 9, 30010},
        {45, RUNTIME_CLASS(VWeekdaySkiingReport), 3, 9, 30020},
        {46, RUNTIME_CLASS(VWeekdaySwimmingReport), 4, 9, 30030},
        {51, RUNTIME_CLASS(VWeekdayUsersportReport), 7, 9, 30040},
    };
    TestDocument other;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<VReport> report(VReportFactory::CreateReport(c.type));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->GetRuntimeClass(), c.cls);
        EXPECT_EQ(report->GetReportType(), c.type);
        report->SetSportType(7);
        EXPECT_EQ(report->GetSportType(), c.sport);
        static_cast<VColumnReport&>(*report).AddColumn(new VColumn(203, "Cnt.", 4));
        ExpectFailure(Failure(*report, other), c.code, c.id);
    }
}

// A user-sport template whose number names no user sport has no list: it fails as without the
// document, before the file is opened.
TEST_F(PeriodReportTest, UserSportWithoutListFailsBeforeOpening)
{
    for (int sport : {0, 5, 15}) {
        SCOPED_TRACE(sport);
        std::unique_ptr<VReport> weekday(NewTemplate<VWeekdayUsersportReport>({}, kWeekdayColumns));
        weekday->SetSportType(sport);
        ExpectFailure(Failure(*weekday), 9, 30040);
        std::unique_ptr<VReport> monthly(NewTemplate<VMonthlyUsersportReport>({}, kMonthColumns));
        monthly->SetSportType(sport);
        ExpectFailure(Failure(*monthly), 2100, 0);
    }
}

// The weekly skiing template totals the skiing entries, not the rides.
TEST_F(PeriodReportTest, WeeklySkiingTotalsSkiing)
{
    Ride(VDate(8, 1, 2018), 50);
    AddEntry<VEntrySkiing>(m_doc.GetSkiingEntryList(), VDate(9, 1, 2018), 15, 15);
    std::unique_ptr<VReport> report(NewTemplate<VWeeklySkiingReport>(kText, kWeekColumns));
    const std::vector<std::string> rows = TableRows(Output(*report));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2], "   2 08.01-14.01.2018         1   15.00  60.0    15.00");
}

// The user-sport templates store their sport as a word after the summary report's record.
TEST_F(PeriodReportTest, UserSportTemplatesStoreTheirSport)
{
    VWeeklyUsersportReport weekly;
    weekly.AddColumn(new VColumn(203, "Cnt.", 4));
    weekly.SetSportType(9);
    VWeeklyBikingReport biking;
    biking.AddColumn(new VColumn(203, "Cnt.", 4));
    const std::vector<BYTE> bytes = core_test::StoreBytes(weekly);
    const std::vector<BYTE> bikingBytes = core_test::StoreBytes(biking);
    ASSERT_EQ(bytes.size(), bikingBytes.size() + 2);
    EXPECT_EQ(bytes[bytes.size() - 2], 9);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);

    VWeeklyUsersportReport loaded;
    report_test::LoadAll(loaded, bytes, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(loaded.GetSportType(), 9);
    VWeeklyUsersportReport copy;
    copy.CopyFrom(loaded);
    EXPECT_EQ(copy.GetSportType(), 9);
    VWeeklyBikingReport loadedBiking;
    report_test::LoadAll(loadedBiking, bikingBytes, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(loadedBiking.GetSportType(), 1);
}

} // namespace
