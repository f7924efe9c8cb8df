// The fitness report: the records of the date ranges, each value and its difference from the
// average of the chosen records in the report's units, the clock of the settings, and the ranges
// stored with the template.
#include "report/entry/VFitnessColumnReport.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

class FitnessReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        VSetup& setup = m_doc.GetSetup();
        setup.SetUnit(VSetup::UnitWeight, 1);
        setup.SetUnit(VSetup::UnitWidth, 1);
        setup.SetOption(VSetup::Opt24HourClock, TRUE);
        Add(1, 7 * 3600 + 30 * 60, 50, 100, TRUE);
        Add(2, 19 * 3600 + 5 * 60, 56, 104, TRUE);
        Add(3, 12 * 3600, 55, 40, FALSE);   // a chest measured in inches: 101.6 cm
    }
    VFitness& Add(int day, float seconds, WORD restingRate, float chest, BOOL centimetres)
    {
        auto* record = new VFitness;
        record->SetDateTime(VDateTime(VDate(day, 6, 2021), seconds));
        record->SetRestingRate(restingRate);
        record->SetUnitFlag(VSetup::UnitWidth, centimetres ? 1 : 0);
        record->SetRawSize(VFitness::SizeChest, chest);
        m_doc.GetFitnessList().Add(record);
        return *record;
    }
    VFitnessColumnReport& AddFitnessReport(std::initializer_list<int> flags = kText)
    {
        VFitnessColumnReport& report = AddReport<VFitnessColumnReport>(flags, "Fitness");
        AddCatalogueColumns(report, {23, 205, 211, 600, 213, 602});
        return report;
    }
    // A column of the rows, trimmed: the date and the cells after it each take their width and a blank.
    std::vector<std::string> Column(VFitnessColumnReport& report, size_t from, size_t width)
    {
        std::vector<std::string> cells;
        for (const std::string& line : Lines(report)) {
            if (line.size() < 10 || line[2] != '.' || line[5] != '.')
                continue;
            std::string cell = line.substr(from, width);
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        return cells;
    }
};

using Cells = std::vector<std::string>;

TEST_F(FitnessReportTest, ValuesAndDifferencesInTextAndHtml)
{
    VFitnessColumnReport& report = AddFitnessReport();
    ExpectFixture(Write(report, "fitness.txt"), "fitness_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "fitness.html"), "fitness_report.html");
}

// Notes of several lines, as the notes editor stores them, stay in their record's row on paged
// text: the page header comes after the lines the page counts.
TEST_F(FitnessReportTest, MultiLineNotesStayInTheirRow)
{
    VFitnessList::FitnessAt(m_doc.GetFitnessList().GetHead())->SetNotes("Felt tired\r\nslept badly");
    VFitnessColumnReport& report = AddReport<VFitnessColumnReport>(
        {VReport::flagAppend, VReport::flagAscending, VReport::flagPageNumbers}, "Fitness");
    AddCatalogueColumns(report, {23, 200});
    report.SetLineLength(40);
    report.SetLinesPerPage(5);
    const std::vector<std::string> lines = Lines(report);
    const std::vector<std::string> expected{
        "Date       Description             ",
        "-----------------------------------",
        "01.06.2021 Felt tired slept badly  ",
        "02.06.2021                         ",
        "03.06.2021                         \x06" "Fitness                           Page 1",
        "",
        "Date       Description             ",
        "-----------------------------------",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + (long)expected.size()), expected);
}

TEST_F(FitnessReportTest, DateRangesChooseEachRecordOnceAndSetTheAverage)
{
    VFitnessColumnReport& report = AddFitnessReport();
    constexpr size_t kRest = 20, kDifference = 26;
    VFitness* first = VFitnessList::FitnessAt(m_doc.GetFitnessList().GetHead());
    first->SetSelected(0);
    report.GetDateRanges().Add(VDate(1, 6, 2021), VDate(2, 6, 2021));
    EXPECT_EQ(Column(report, kDifference, 6), (Cells{"-3", "+3"}));
    report.GetDateRanges().Add(VDate(2, 6, 2021), VDate(3, 6, 2021));
    EXPECT_EQ(Column(report, kRest, 5), (Cells{"50", "56", "55"}));
    report.GetDateRanges().RemoveAll();
    report.GetDateRanges().Add(VDate(1, 6, 2021), VDate(1, 6, 2021));
    report.GetDateRanges().Add(VDate(3, 6, 2021), VDate(9, 6, 2021));
    EXPECT_EQ(Column(report, kDifference, 6), (Cells{"-2.5", "+2.5"}));

    // A record without a resting rate has no difference, and takes no part in the average.
    VFitness& unmeasured = Add(4, 0, 0, 0, TRUE);
    unmeasured.SetSelected(1);
    EXPECT_EQ(Column(report, kDifference, 6), (Cells{"-2.5", "+2.5", ""}));
    EXPECT_TRUE(unmeasured.IsSelected());
    EXPECT_FALSE(first->IsSelected());
}

TEST_F(FitnessReportTest, TheClockOfTheSettings)
{
    VFitnessColumnReport& report = AddFitnessReport();
    m_doc.GetSetup().SetOption(VSetup::Opt24HourClock, FALSE);
    EXPECT_EQ(Column(report, 11, 8), (Cells{"07:30 AM", "07:05 PM", "12:00 PM"}));
}

TEST_F(FitnessReportTest, RangesRoundTripThroughTheDatabaseFile)
{
    VFitnessColumnReport& report = AddFitnessReport();
    report.GetDateRanges().Add(VDate(1, 6, 2021), VDate(2, 6, 2021));
    report.GetDateRanges().Add(VDate(5, 7, 2021), VDate(9, 7, 2021));
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VFitnessColumnReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetDateRanges().GetCount(), 2);
    EXPECT_EQ(loaded->GetDateRanges().GetFrom(1), VDate(5, 7, 2021));
    EXPECT_EQ(loaded->GetDateRanges().GetTo(1), VDate(9, 7, 2021));
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();
}

} // namespace
