// The standard templates over trails, trail sections and training types: a new database that
// takes them runs each one.
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "equipment/VTraining.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

// The shipped data folder is reached from the fixtures folder by going two levels up; the standard
// templates file is read from there.
const std::string kShippedData = std::string(KIRO_FIXTURES) + "/../../res/data/";

TEST_F(ObjectReportTest, ANewDatabaseRunsEachShippedTrailAndTrainingTypeTemplate)
{
    auto* section = new VTrailSection;
    section->SetName("Climb");
    // The section gets two points, so the section template has a profile to write.
    section->GetPoints().Add(VTrailPoint(0, 300));
    section->GetPoints().Add(VTrailPoint(2, 420));
    m_doc.GetTrailSectionList().Insert(section);
    auto& ridge = AddObject<VTrail>(m_doc.GetTrailList(), "Ridge", ObjectTypeTrail);
    ridge.SetSport(VEntry::SportBiking);
    ridge.SetLength(12.5f);
    // The trail is marked selected, and it gets a checkpoint named "Gate" that the checkpoint
    // template writes.
    ridge.SetSelected(1);
    auto* checkPoint = new VTrailCheckPoint;
    checkPoint->SetName("Gate");
    ridge.GetCheckPoints().AddTail(checkPoint);
    auto& endurance = AddObject<VTraining>(m_doc.GetTrainingList(), "Endurance", ObjectTypeTraining);
    endurance.SetSport(VEntry::SportBiking);
    // The ride is the only entry, and it ties the trail and the training type together.
    VEntryBiking& ride = AddRide(3);
    // The ride refers to the trail and the training type by id, so templates that gather the
    // entries of a trail or a type find it.
    ride.SetObjectId(ObjectTypeTrail, ridge.GetID());
    ride.SetObjectId(ObjectTypeTraining, endurance.GetID());
    ride.SetExerciseTime(1800);
    // The templates are loaded only after all objects and the ride exist; the test stops if the
    // file can't be loaded.
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (kShippedData + "StdReports.ktp").c_str(), TRUE));

    const struct {
        int type;
        const char* shows;
    } kShipped[] = {{24, "Gate"}, {53, "03.06.2021"}, {52, "Climb"}, {23, "Endurance"}, {58, "12.50 km"}};
    for (const auto& shipped : kShipped) {
        VReport* found = nullptr;
        const VReportList& templates = m_doc.GetReportTemplateList();
        // The inner loop stops at the first template whose report type matches, because `found`
        // then ends the loop condition.
        for (POSITION pos = templates.GetHeadPosition(); pos && !found;) {
            VReport* candidate = VReportList::ReportAt(templates.GetNext(pos));
            if (candidate->GetReportType() == shipped.type)
                found = candidate;
        }
        ASSERT_NE(found, nullptr) << shipped.type;
        const std::string text = Write(*found, "shipped" + std::to_string(shipped.type) + ".txt");
        // On failure the type and the whole text are printed, so the failing template can be told
        // apart.
        EXPECT_NE(text.find(shipped.shows), std::string::npos) << shipped.type << "\n" << text;
    }
}

} // namespace
