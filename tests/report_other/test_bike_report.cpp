// The bike report: the wheels, tires and computer of each bike with "n/a" for what is missing,
// the time fields over the bike's rides, and the bike ids as bikes are deleted or templates
// imported.
#include "equipment/VComputer.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "report/other/VBikeReport.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

class BikeReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        auto* tire = new VTire("Slick 25");
        const WORD tireId = m_doc.GetTireList().Insert(tire);
        auto* shod = new VWheel("Deep rim");
        shod->SetTireID(tireId);
        const WORD shodId = m_doc.GetWheelList().Insert(shod);
        const WORD bareId = m_doc.GetWheelList().Insert(new VWheel("Spare rim"));
        auto* computer = new VComputer;
        computer->SetName("Cadence 2");
        const WORD computerId = m_doc.GetComputerList().Insert(computer);

        m_racer = &AddBike("Racer");
        m_racer->SetBrand("Velo");
        m_racer->SetModel("R1");
        m_racer->SetSerialNumber("SN-7");
        m_racer->SetFrontWheelID(shodId);
        m_racer->SetBackWheelID(bareId);
        m_racer->SetComputerID(computerId);
        m_racer->SetBikeType(1);
        m_racer->SetWheelClass(2);
        m_hack = &AddBike("Hack");   // no wheels, no computer, no rides
        m_hack->SetBikeType(99);     // a type of a newer program
        for (auto [day, minutes] : {std::pair{3, 30}, {5, 50}}) {
            VEntryBiking& ride = AddRide(day);
            m_ride = &ride;
            ride.SetBikeID(m_racer->GetID());
            ride.SetExerciseTime(minutes * 60.0f);
            ride.SetTotalTime(minutes * 60.0f + 300);
            // A ride counts once in totals, as one read from the database does.
            core_test::LoadBytes(ride, core_test::StoreBytes(ride));
        }
    }
    VBikeReport& AddBikeReport(std::initializer_list<int> flags = kText)
    {
        VBikeReport& report = AddReport<VBikeReport>(flags, "Bikes");
        AddFields(report, {{300, "Bike"}, {180, "Brand"}, {179, "Model"}, {178, "Serial"}, {304, "Type"},
                           {177, "Wheel class"}, {171, "Front wheel"}, {173, "Front tire"}, {172, "Back wheel"},
                           {174, "Back tire"}, {175, "Computer"}, {203, "Rides"}, {360, "Min. exec."},
                           {361, "Avg. exec."}, {362, "Max. exec."}, {363, "Min. total"}, {364, "Avg. total"},
                           {365, "Max. total"}});
        return report;
    }

    VBike* m_racer = nullptr;
    VBike* m_hack = nullptr;
    VEntryBiking* m_ride = nullptr;   // the last ride of the racer
};

TEST_F(BikeReportTest, WheelsTiresComputerAndRideTimesInTextAndHtml)
{
    VBikeReport& report = AddBikeReport();
    ExpectFixture(Write(report, "bikes.txt"), "bike_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "bikes.html"), "bike_report.html");
}

TEST_F(BikeReportTest, ChosenBikesUntilDeletedOrImportedAndTheMarksGoBack)
{
    VBikeReport& report = AddReport<VBikeReport>(kText, "Bikes");
    AddFields(report, {{300, "Bike"}});
    report.GetBikeIds().Add(m_hack->GetID());
    report.GetObjectIds(ObjectTypeBike).Add(m_racer->GetID());   // not the bike report's list
    VEntryBiking* ride = m_ride;
    ride->SetSelected(0);
    m_racer->SetSelected(0);
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"Bike      : Hack", "", ""}));
    EXPECT_FALSE(ride->IsSelected());
    EXPECT_FALSE(m_racer->IsSelected());

    // A deleted bike leaves the ids: with none left, every bike.
    VReportList& templates = m_doc.GetReportTemplateList();
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTrail, m_hack->GetID()), 0);
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeBike, m_hack->GetID()), 1);
    EXPECT_EQ(report.GetBikeIds().GetSize(), 0);
    EXPECT_EQ(Lines(report).size(), 6u);

    // Imported templates name the bikes of another database.
    report.GetBikeIds().Add(m_racer->GetID());
    templates.ClearObjectRefs();
    EXPECT_EQ(report.GetBikeIds().GetSize(), 0);
    EXPECT_EQ(report.GetObjectIds(ObjectTypeBike).GetSize(), 0);
}

TEST_F(BikeReportTest, BikeIdsRoundTripThroughTheDatabaseFile)
{
    VBikeReport& report = AddBikeReport();
    report.GetBikeIds().Add(m_racer->GetID());
    report.GetObjectIds(3).Add(4);
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VBikeReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetBikeIds().GetSize(), 1);
    EXPECT_EQ(loaded->GetBikeIds()[0], m_racer->GetID());
    EXPECT_EQ(loaded->GetObjectIds(3)[0], 4);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();
}

} // namespace
