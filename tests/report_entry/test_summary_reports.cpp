// The summary reports over a database: tables per catalogue object for the years with selected
// entries and for all years, templates restricted to chosen objects, the catalogue's selection
// after a run, and the upkeep of the chosen ids when objects are deleted.
#include <memory>

#include "report/engine/VReportList.h"
#include "report/entry/VSummaryReports.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

const std::initializer_list<ColumnDef> kObjectColumns = {
    {271, "Object name", 14}, {21, "Created", 10}, {203, "Cnt.", 4, VColumn::alignRight},
    {140, "Dst.", 7, VColumn::alignRight},
};

class SummaryReportTest : public EntryReportTest {
protected:
    void SetUp() override
    {
        EntryReportTest::SetUp();
        m_road = AddObject(m_doc.GetBikeList(), new VBike("Road bike"), 2000);
        m_mountain = AddObject(m_doc.GetBikeList(), new VBike("Mountain bike"), 2002);
        m_lake = AddObject(m_doc.GetTrailList(), new VTrail("Lake loop"), 2000);
        m_endurance = AddObject(m_doc.GetTrainingList(), new VTraining("Endurance"), 2000);
        m_intervals = AddObject(m_doc.GetTrainingList(), new VTraining("Intervals"), 2000);
        m_good = AddObject(m_doc.GetRatingList(), new VRating("Good"), 2000);
    }

    template <class List, class Object>
    Object* AddObject(List& list, Object* object, int createdIn)
    {
        object->SetCreated(VDate(1, 1, createdIn));
        object->SetSport(0);
        list.Insert(object);
        return object;
    }

    // A ride on the road bike around the lake, as an endurance training rated good.
    VEntryBiking* RoadRide(const VDate& date, float km)
    {
        VEntryBiking* ride = Ride(date, km);
        ride->SetObjectId(ObjectTypeBike, m_road->GetID());
        ride->SetObjectId(ObjectTypeTrail, m_lake->GetID());
        ride->SetObjectId(ObjectTypeTraining, m_endurance->GetID());
        ride->SetObjectId(ObjectTypeRating, m_good->GetID());
        return ride;
    }
    // Rides in 2001 and 2003 with unselected rides in 2002 and 2003.
    void AddYearsOfRides()
    {
        RoadRide(VDate(15, 1, 2001), 20);
        RoadRide(VDate(3, 3, 2001), 30)->SetObjectId(ObjectTypeTraining, m_intervals->GetID());
        RoadRide(VDate(5, 5, 2002), 10)->SetSelected(0);
        RoadRide(VDate(2, 2, 2003), 40);
        RoadRide(VDate(9, 2, 2003), 25)->SetSelected(0);
    }

    // The names in the rows of the output's first table.
    static std::vector<std::string> FirstTableNames(const std::string& output)
    {
        std::vector<std::string> names;
        const std::vector<std::string> lines = SplitLines(output);
        size_t i = 0;
        while (i < lines.size() && lines[i].rfind("-----", 0) != 0)
            ++i;
        for (++i; i < lines.size() && lines[i].rfind("-----", 0) != 0; ++i)
            names.push_back(lines[i].substr(0, lines[i].find("  ")));
        return names;
    }

    VBike* m_road = nullptr;
    VBike* m_mountain = nullptr;
    VTrail* m_lake = nullptr;
    VTraining* m_endurance = nullptr;
    VTraining* m_intervals = nullptr;
    VRating* m_good = nullptr;
};

// 2001 and 2003 have selected rides: the tables of those years (the mountain bike, new in 2002,
// only in 2003's) and of all years.
TEST_F(SummaryReportTest, TablesPerYearAndForAllYears)
{
    AddYearsOfRides();
    std::unique_ptr<VReport> text(NewTemplate<VSummaryBikingReport>(kText, kObjectColumns));
    ExpectReport(Output(*text), "summary_biking.txt");
    std::unique_ptr<VReport> html(NewTemplate<VSummaryBikingReport>(kHtml, kObjectColumns));
    ExpectReport(HtmlBodyOf(Output(*html)), "summary_biking.htm");
}

// Two of three bikes chosen: only they are listed, and the notes say so. With both deleted the
// stored ids find nothing and every bike is listed, without note.
TEST_F(SummaryReportTest, TemplateRestrictedToTwoBikes)
{
    RoadRide(VDate(15, 1, 2003), 20);
    VBike* city = AddObject(m_doc.GetBikeList(), new VBike("City bike"), 2000);
    std::unique_ptr<VSummaryBikingReport> report(NewTemplate<VSummaryBikingReport>(kText, kObjectColumns));
    report->GetObjectIds(0).Add(m_road->GetID());
    report->GetObjectIds(0).Add(city->GetID());
    std::string output = Output(*report);
    EXPECT_EQ(FirstTableNames(output), (std::vector<std::string>{"City bike", "Road bike"}));
    EXPECT_NE(output.find("Notes:\n  Not all bikes are included in the report\n"), std::string::npos);

    m_doc.GetBikeList().Delete(city);
    m_doc.GetBikeList().Delete(m_road);
    output = Output(*report);
    EXPECT_EQ(FirstTableNames(output), (std::vector<std::string>{"Mountain bike"}));
    EXPECT_EQ(output.find("Notes:"), std::string::npos);
}

TEST_F(SummaryReportTest, WithoutSelectedEntriesOnlyTheNotes)
{
    RoadRide(VDate(15, 1, 2001), 20)->SetSelected(0);
    std::unique_ptr<VSummaryBikingReport> report(NewTemplate<VSummaryBikingReport>(kHtml, kObjectColumns));
    EXPECT_EQ(HtmlBodyOf(Output(*report)), "");
    report->GetObjectIds(3).Add(m_good->GetID());
    EXPECT_EQ(HtmlBodyOf(Output(*report)), "<STRONG>Notes:</STRONG>\n  Not all ratings are included in the report<BR>\n");
}

// Swimming has tables of training types and ratings only; flag 7 clear lists the objects from
// the end of the catalogue.
TEST_F(SummaryReportTest, SwimmingTablesInReverseOrder)
{
    VEntrySwimming* swim = AddEntry<VEntrySwimming>(m_doc.GetSwimmingEntryList(), VDate(4, 6, 2018), 2, 2);
    swim->SetObjectId(ObjectTypeTraining, m_intervals->GetID());
    std::unique_ptr<VReport> report(
        NewTemplate<VSummarySwimmingReport>({VReport::flagAppend, VReport::flagContinuous}, kObjectColumns));
    const std::string output = Output(*report);
    EXPECT_EQ(FirstTableNames(output), (std::vector<std::string>{"Intervals", "Endurance"}));
    EXPECT_NE(output.find("Summary for all training type objects."), std::string::npos);
    EXPECT_NE(output.find("Summary for all rating objects."), std::string::npos);
    EXPECT_EQ(output.find("bike"), std::string::npos);
    EXPECT_EQ(output.find("trail"), std::string::npos);
}

// The catalogue keeps the selection it had before a run, also when the run fails.
TEST_F(SummaryReportTest, CatalogueSelectionIsGivenBack)
{
    RoadRide(VDate(15, 1, 2001), 20);
    m_road->SetSelected(0);
    m_mountain->SetSelected(1);
    m_good->SetSelected(0);
    std::unique_ptr<VSummaryBikingReport> report(NewTemplate<VSummaryBikingReport>(kText, kObjectColumns));
    report->GetObjectIds(0).Add(m_road->GetID());
    const auto expectSelection = [&] {
        EXPECT_FALSE(m_road->IsSelected());
        EXPECT_TRUE(m_mountain->IsSelected());
        EXPECT_FALSE(m_good->IsSelected());
    };
    Output(*report);
    expectSelection();

    // A column that no cell writer knows stops the first row.
    report->AddColumn(new VColumn(300, "Bike", 8));
    ExpectFailure(Failure(*report), VEntrySummaryReport::codeUnwrittenCell, 4);
    expectSelection();
}

// A deleted trail leaves the trail list of the biking template, not the swimming one; a deleted
// rating leaves the rating list of both.
TEST_F(SummaryReportTest, DeletedObjectsLeaveTheTemplates)
{
    VReportList& templates = m_doc.GetReportTemplateList();
    auto* biking = new VSummaryBikingReport;
    auto* swimming = new VSummarySwimmingReport;
    biking->SetName("Biking");
    swimming->SetName("Swimming");
    templates.Insert(biking);
    templates.Insert(swimming);
    const WORD trail = m_lake->GetID();
    const WORD rating = m_good->GetID();
    biking->GetObjectIds(1).Add(trail);
    biking->GetObjectIds(3).Add(rating);
    swimming->GetObjectIds(0).Add(trail);   // a training type of the same id
    swimming->GetObjectIds(1).Add(rating);

    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTrail, trail), 1);
    EXPECT_EQ(biking->GetObjectIds(1).GetSize(), 0);
    EXPECT_EQ(swimming->GetObjectIds(0).GetSize(), 1);
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeRating, rating), 2);
    EXPECT_EQ(biking->GetObjectIds(3).GetSize(), 0);
    EXPECT_EQ(swimming->GetObjectIds(1).GetSize(), 0);
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeShoe, rating), 0);

    templates.ClearObjectRefs();
    EXPECT_EQ(swimming->GetObjectIds(0).GetSize(), 0);
}

TEST_F(SummaryReportTest, WithoutTheProgramsDocumentNothingIsWritten)
{
    TestDocument other;
    const std::pair<VReport*, int> kCases[] = {
        {NewTemplate<VSummaryBikingReport>({}, kObjectColumns), 18000},
        {NewTemplate<VSummaryRunningReport>({}, kObjectColumns), 18010},
        {NewTemplate<VSummarySkiingReport>({}, kObjectColumns), 18020},
        {NewTemplate<VSummarySwimmingReport>({}, kObjectColumns), 18030},
    };
    for (const auto& [report, id] : kCases) {
        std::unique_ptr<VReport> owned(report);
        EXPECT_EQ(owned->GetSportType(), (id - 18000) / 10 + 1);
        ExpectFailure(Failure(*owned, other), VReportException::codeMissingObject, id);
    }
}

} // namespace
