// The statistics report: the layout of its period tables in text and HTML, percentages and bars,
// which sports' entries count, the table of the entries used, its failures and its stored form.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/KiroServices.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportStatistics.h"
#include "tests/report_engine/report_run_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace report_run_test;
using R = VReportStatistics;

// A statistics template that writes into a file of its own, without header.
class Statistics : public VReportStatistics {
public:
    explicit Statistics(std::initializer_list<int> options = {}, BOOL html = FALSE)
    {
        SetName("Statistics");
        SetFlag(flagAppend, TRUE);
        SetFlag(flagContinuous, !html);
        SetFlag(flagHtml, html);
        for (int bit : options)
            SetOption(bit, TRUE);
    }
};

class StatisticsReportTest : public ReportRunFixture {
protected:
    void SetUp() override
    {
        ReportRunFixture::SetUp();
        UseNumericDates(m_document.m_setup, VSetup::OrderDayMonthYear, '.');
        KiroApp().SetSetup(&m_document.m_setup);
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        ReportRunFixture::TearDown();
    }

    // A counted entry of the sport at the moment: km over a minute per km.
    template <class Entry = VEntryBiking>
    Entry* Add(int sport, const VDateTime& when, float km = 10)
    {
        auto* entry = new Entry;
        entry->SetDateTime(when);
        entry->SetBlank(FALSE);
        entry->SetDistance(km);
        entry->SetExerciseTime(km * 60);
        entry->SetTotalTime(km * 60 + 600);
        core_test::LoadBytes(*entry, core_test::StoreBytes(*entry));
        m_document.GetEntryList(sport)->AddEntry(entry);
        return entry;
    }
    VEntryBiking* Ride(int day, int month, int year, float km = 10)
    {
        return Add<VEntryBiking>(VEntry::SportBiking, VDateTime(day, month, year), km);
    }

    // The select group "Hills" of id 5 holds the first ride.
    void AddHills()
    {
        auto* group = new VSelectGroup;
        group->SetName("Hills");
        group->SetID(5);
        group->SetMember(TRUE, 1);
        m_document.m_groups.AddTail(group);
    }

    static std::string LineWith(const std::string& output, const std::string& text)
    {
        for (const std::string& line : SplitLines(output))
            if (line.find(text) != std::string::npos)
                return line;
        return "(no line with " + text + ")";
    }
    static int Count(const std::string& output, const std::string& text)
    {
        int count = 0;
        for (size_t pos = output.find(text); pos != std::string::npos; pos = output.find(text, pos + 1))
            ++count;
        return count;
    }
};

// Line length 76: four months of 11 characters after a label of 32, or with percentages two of
// 23 after 30.
TEST_F(StatisticsReportTest, MonthlyTextBlocksFitTheLine)
{
    Ride(3, 1, 2024);
    Ride(9, 3, 2024);
    Statistics plain({R::optionMonthlyRows + VStatGeneric::rowCount});
    std::string output = Output(plain);
    EXPECT_EQ(LineWith(output, "January"), std::string(32, ' ') + "    January   February      March      April");
    EXPECT_EQ(LineWith(output, "May"), std::string(32, ' ') + "        May       June       July     August");
    EXPECT_EQ(LineWith(output, "-------"), std::string(32, ' ') + "    -------    -------    -------    -------");
    EXPECT_EQ(LineWith(output, "Training count"),
              "Training count ...............:           1          0          1          0");

    Statistics percent({R::optionMonthlyRows + VStatGeneric::rowCount, R::optionMonthlyPercent});
    output = Output(percent);
    EXPECT_EQ(LineWith(output, "January"), std::string(30, ' ') + "                January               February");
    EXPECT_EQ(LineWith(output, "Training count"),
              "Training count .............:              1 ( 50.0%)             0 (  0.0%)");
}

// HTML: blocks of six months, the second table "COLS=11"; weekdays in blocks of four and three,
// the second filled with one empty cell in each row.
TEST_F(StatisticsReportTest, HtmlBlocks)
{
    Ride(3, 1, 2024);
    Statistics monthly({R::optionMonthlyRows + VStatGeneric::rowCount}, TRUE);
    std::string body = HtmlBodyOf(Output(monthly));
    EXPECT_EQ(Count(body, "<TABLE BORDER=1 COLS=5 WIDTH=100%>"), 1);
    EXPECT_EQ(Count(body, "<TABLE BORDER=1 COLS=11 WIDTH=100%>"), 1);
    EXPECT_NE(body.find("<TD WIDTH=40%>&nbsp;</TD><TD WIDTH=10%><FONT COLOR=\"RED\"><STRONG>July</STRONG></FONT></TD>"),
              std::string::npos);

    Statistics weekday({R::optionWeekdayRows + VStatGeneric::rowCount}, TRUE);
    body = HtmlBodyOf(Output(weekday));
    EXPECT_EQ(Count(body, "<TABLE BORDER=1 COLS=3 WIDTH=100%>"), 1);
    EXPECT_EQ(Count(body, "<TABLE BORDER=1 COLS=6 WIDTH=100%>"), 1);
    // The heading row and the count row of the second block.
    EXPECT_EQ(Count(body, "<TD WIDTH=15%>&nbsp;</TD></TR>"), 2);
}

// One ride of three in a month is 33.3 percent: the value, the share in five characters with
// one decimal and a bar of 33 percent. A row whose sport total is 0 shows 0.0 percent.
TEST_F(StatisticsReportTest, PercentagesAndBars)
{
    Ride(3, 1, 2024);
    Ride(4, 1, 2024);
    Ride(9, 3, 2024);
    Statistics report({R::optionMonthlyRows + VStatGeneric::rowCount, R::optionMonthlyRows + VStatGeneric::rowCalories,
                       R::optionMonthlyPercent, R::optionMonthlyBars},
                      TRUE);
    const std::string body = HtmlBodyOf(Output(report));
    EXPECT_NE(body.find("<TD ALIGN=right WIDTH=10%>1 ( 33.3%)<HR ALIGN=RIGHT NOSHADE SIZE=7 WIDTH=33%>\n</TD>"),
              std::string::npos);
    EXPECT_NE(body.find("<TD ALIGN=right WIDTH=10%>2 ( 66.7%)<HR ALIGN=RIGHT NOSHADE SIZE=7 WIDTH=66%>\n</TD>"),
              std::string::npos);
    // No bar for an empty month, and every calorie cell at 0.0 percent.
    EXPECT_NE(body.find("<TD ALIGN=right WIDTH=10%>0 (  0.0%)</TD>"), std::string::npos);
    EXPECT_EQ(Count(body, " 0 (  0.0%)</TD>"), 12);
}

// The odometer row is a biking row; an entry at the year's last second counts in that year.
TEST_F(StatisticsReportTest, YearlyRowsOfRidesAndRuns)
{
    Add<VEntryBiking>(VEntry::SportBiking, VDateTime(31, 12, 2023, 86399));
    Ride(1, 1, 2024);
    Add<VEntryRunning>(VEntry::SportRunning, VDateTime(5, 5, 2024));
    Statistics report({R::optionYearlyRows + VStatGeneric::rowCount, R::optionYearlyRows + VStatGeneric::rowOdoDistance});
    const std::string output = Output(report);
    EXPECT_EQ(Count(output, "Odo distance"), 1);
    EXPECT_EQ(LineWith(output, "Yearly statistical report: Sport 1"),
              "** Yearly statistical report: Sport 1" + std::string(36, ' ') + " **");
    EXPECT_EQ(LineWith(output, "2023"), std::string(32, ' ') + "       2023       2024");
    EXPECT_EQ(LineWith(output, "Training count"), "Training count ...............:           1          1");
}

// With Sunday weeks the weekday columns start on Sunday, each over its own day's entries.
TEST_F(StatisticsReportTest, SundayWeeksStartWithSunday)
{
    m_document.m_setup.SetWeekStartAt(7);
    Ride(17, 6, 2018);   // a Sunday
    Ride(18, 6, 2018);   // a Monday
    Ride(25, 6, 2018);   // a Monday
    Statistics report({R::optionWeekdayRows + VStatGeneric::rowCount});
    const std::string output = Output(report);
    EXPECT_EQ(LineWith(output, "Sunday"), std::string(31, ' ') + "         Sunday         Monday        Tuesday");
    EXPECT_EQ(LineWith(output, "Training count"), "Training count ..............:               1              2              0");
}

// The used-data table alone: sport 5 hidden by its options, a user sport in use by its icon,
// each sport's mode.
TEST_F(StatisticsReportTest, WithoutRowsOnlyTheUsedDataTable)
{
    Ride(3, 1, 2024);
    Ride(4, 1, 2024);
    m_document.GetEntryOptionList().GetByID(5)->SetFlag(31, TRUE);
    m_document.UserSport(6).SetIcon(0);
    m_document.UserSport(6).SetName("Rowing");
    AddHills();
    Statistics report;
    report.SetSportMode(2, R::modeNone);
    report.SetSportMode(3, R::modeGroup);
    report.SetSportGroup(3, 5);
    report.SetSportMode(6, R::modeGroup);
    report.SetSportGroup(6, 0);
    report.SetSportMode(4, 7);
    EXPECT_EQ(Output(report), "Sport       " + std::string(55, ' ') + "Used data\n"
                              "Sport 1 ..: " + std::string(41, ' ') + "All entries (2 entries)\n"
                              "Sport 2 ..: " + std::string(60, ' ') + "None\n"
                              "Sport 3 ..: " + std::string(34, ' ') + "Select group:  Hills (1 entry)\n"
                              "Sport 4 ..: " + std::string(64, ' ') + "\n"
                              "Rowing ...: " + std::string(44, ' ') + "Unknown select group\n\n");
}

// A deleted select group leaves the sports that used it: their entries no longer count and the
// used-data table says the group is unknown.
TEST_F(StatisticsReportTest, DeletedSelectGroup)
{
    Ride(3, 1, 2024);
    Ride(4, 1, 2024);
    AddHills();
    VReportList templates;
    auto* report = new Statistics({R::optionYearlyRows + VStatGeneric::rowCount}, TRUE);
    report->SetSportMode(1, R::modeGroup);
    report->SetSportGroup(1, 5);
    templates.AddTail(report);
    std::string body = HtmlBodyOf(Output(*report));
    EXPECT_NE(body.find("<TD>Select group: <STRONG>Hills</STRONG> (1 entry)</TD>"), std::string::npos);
    EXPECT_EQ(m_document.GetEntryList(1)->CountSelected(TRUE), 1);

    CWordArray deleted;
    deleted.Add(5);
    EXPECT_EQ(templates.OnDeleteRecords(R::kSelectGroupKind, deleted), 1);
    EXPECT_EQ(report->GetSportGroup(1), 0);
    EXPECT_EQ(report->GetSportMode(1), R::modeGroup);
    EXPECT_EQ(templates.OnDeleteRecords(10, deleted), 0);
    body = HtmlBodyOf(Output(*report));
    EXPECT_EQ(body.find("statistical report"), std::string::npos);
    EXPECT_NE(body.find("<TR><TD>Sport 1</TD><TD>Unknown select group</TD></TR>"), std::string::npos);
    EXPECT_EQ(m_document.GetEntryList(1)->CountSelected(TRUE), 0);
    templates.DeleteAll();
}

TEST_F(StatisticsReportTest, Failures)
{
    // No entry in any sport, whatever rows are chosen.
    Statistics empty;
    ExpectFailure(Failure(empty, &m_document), R::codeNoEntries, 0);

    // A select group that no longer exists.
    Ride(3, 1, 2024);
    Statistics lost({R::optionYearlyRows});
    lost.SetSportMode(2, R::modeGroup);
    lost.SetSportGroup(2, 9);
    ExpectFailure(Failure(lost, &m_document), VReportException::codeMissingObject, R::missingSelectGroup);
}

// A page of 20 characters (line length 40, margin 20) and sport names longer than it: columns
// and values are one character wide, nothing is cut to a negative length.
TEST_F(StatisticsReportTest, NarrowPage)
{
    Ride(3, 1, 2024);
    m_document.UserSport(6).SetIcon(0);
    m_document.UserSport(6).SetName("Rowing on the lake in the morning");
    Statistics report({R::optionMonthlyRows + VStatGeneric::rowCount});
    report.SetLineLength(40);
    report.SetLeftMargin(20);
    const std::string output = Output(report);
    EXPECT_EQ(LineWith(output, "Training count"), std::string(20, ' ') + "Training count ..: 1");
    EXPECT_EQ(LineWith(output, "Rowing"), std::string(20, ' ') + "Rowing on the lake in the morning .: A");
}

// A statistics report that writes the text fields of the test.
class PaddedFields : public VReportStatistics {
public:
    struct Field {
        const char* text;
        int width;
        char fill;
        int alignment;
    };
    explicit PaddedFields(std::vector<Field> fields) : m_fields(std::move(fields))
    {
        SetFlag(flagAppend, TRUE);
        SetFlag(flagContinuous, TRUE);
    }
    BOOL Run(LPCTSTR fileName) override
    {
        if (!VReport::Run(fileName))
            return FALSE;
        for (const Field& field : m_fields) {
            m_filled.push_back(WritePadded(field.text, field.width, field.fill, field.alignment));
            Write("|");
        }
        Close(FALSE);
        return TRUE;
    }
    std::vector<BOOL> m_filled;

private:
    std::vector<Field> m_fields;
};

TEST_F(StatisticsReportTest, PaddedFields)
{
    PaddedFields fields({{"Distance", 12, '.', R::padLeft},
                         {"Distance", 9, '.', R::padLeft},
                         {"Distance", 5, '.', R::padLeft},
                         {"42", 6, ' ', R::padRight},
                         {"Week", 9, '-', R::padCenter},
                         {"x", -3, '.', R::padLeft}});
    EXPECT_EQ(Output(fields), "Distance ...|Distance |Dista|    42|  Week --||");
    EXPECT_EQ(fields.m_filled, (std::vector<BOOL>{TRUE, FALSE, FALSE, FALSE, TRUE, FALSE}));
}

// The stored form: two option words, the second first, then the fourteen sports' modes and
// groups. Larger or negative counts are a damaged file; smaller ones read what they hold.
TEST_F(StatisticsReportTest, StoredForm)
{
    VReportStatistics report;
    report.SetOption(3, TRUE);
    report.SetOption(40, TRUE);
    report.SetSportMode(2, R::modeGroup);
    report.SetSportGroup(2, 7);
    report.SetSportMode(5, R::modeNone);
    core_test::ByteWriter expected;
    expected.PutBytes(report_test::ReportBytes(report, VRevisionLevel::CurrentRevision));
    expected.Put<int>(2).Put<DWORD>(1u << 8).Put<DWORD>(1u << 3).Put<int>(14);
    for (int sport = 1; sport <= 14; ++sport)
        expected.Put<int>(report.GetSportMode(sport)).Put<WORD>(report.GetSportGroup(sport));
    EXPECT_EQ(core_test::StoreBytes(report), expected.Bytes());

    VReportStatistics loaded;
    report_test::LoadAll(loaded, expected.Bytes(), VRevisionLevel::CurrentRevision);
    const VReportStatistics copy(loaded);
    EXPECT_TRUE(copy.IsOptionSet(3));
    EXPECT_TRUE(copy.IsOptionSet(40));
    EXPECT_FALSE(copy.IsOptionSet(4));
    EXPECT_EQ(copy.GetSportMode(2), R::modeGroup);
    EXPECT_EQ(copy.GetSportGroup(2), 7);
    EXPECT_EQ(copy.GetSportMode(5), R::modeNone);

    const std::vector<BYTE> head = report_test::ReportBytes(report, VRevisionLevel::CurrentRevision);
    const auto withCounts = [&](int words, int sports) {
        core_test::ByteWriter bytes;
        bytes.PutBytes(head).Put<int>(words);
        for (int i = 0; i < words; ++i)
            bytes.Put<DWORD>(0x10u << i);
        bytes.Put<int>(sports);
        for (int i = 0; i < sports; ++i)
            bytes.Put<int>(R::modeNone).Put<WORD>(0);
        return bytes.Bytes();
    };
    for (const auto& [words, sports] : {std::pair{3, 14}, {2, 15}, {-1, 14}, {2, -1}}) {
        VReportStatistics damaged;
        EXPECT_EQ(report_test::RefusalCause(damaged, withCounts(words, sports)), CArchiveException::badIndex)
            << words << " words, " << sports << " sports";
    }
    VReportStatistics shorter;
    report_test::LoadAll(shorter, withCounts(1, 2), VRevisionLevel::CurrentRevision);
    EXPECT_TRUE(shorter.IsOptionSet(4));
    EXPECT_FALSE(shorter.IsOptionSet(40));
    EXPECT_EQ(shorter.GetSportMode(2), R::modeNone);
    EXPECT_EQ(shorter.GetSportMode(3), R::modeAll);
}

} // namespace
