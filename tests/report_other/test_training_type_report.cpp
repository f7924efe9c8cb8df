// The training type report: each chosen type's heart-rate expectations and zone goals, its
// target zones, the zones of its entries and their time statistics, the fields that weight
// lifting and the sports without time statistics leave empty, and the type ids as types are
// deleted, templates imported and files read.
#include "equipment/VTraining.h"
#include "log/VEntryRunning.h"
#include "report/other/VTrainingTypeReport.h"
#include "report/sub/VSubReportHrmZones.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

using Texts = std::vector<std::string>;

VHrmData* Zone(WORD lower, WORD upper, float over, float in, float under)
{
    auto* zone = new VHrmData;
    // SetLimits takes the upper limit first, so Zone swaps its own order of lower and upper.
    zone->SetLimits(upper, lower);
    zone->SetTimeOver(over);
    zone->SetTimeIn(in);
    zone->SetTimeUnder(under);
    return zone;
}

class TrainingTypeReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        m_endurance = &AddType("Endurance", VEntry::SportBiking);
        // Endurance has a heart-rate expectation and zone goals in use, with ranges for the time
        // over, in and under the target zone, and one target zone from 130 to 150.
        m_endurance->SetAverageRate(140);
        m_endurance->SetRecoveryTime(24);
        m_endurance->SetDeviation(5);
        m_endurance->SetZoneGoalDisabled(0);
        m_endurance->SetMinOverZone(0);
        m_endurance->SetMaxOverZone(10);
        m_endurance->SetMinInZone(80);
        m_endurance->SetMaxInZone(100);
        m_endurance->SetMinUnderZone(0);
        m_endurance->SetMaxUnderZone(15);
        m_endurance->GetZones().AddZone(Zone(130, 150, 0, 0, 0));
        m_sprint = &AddType("Sprint", VEntry::SportRunning);
        // Sprint has its zone goals turned off, so its goal fields differ from those of Endurance.
        m_sprint->SetZoneGoalDisabled(1);
        // Lifts is a weight-lifting type with a rate and a deviation of 2.5, and Laps has no
        // expectations at all.
        m_lifts = &AddType("Lifts", VEntry::SportWeight);
        m_lifts->SetAverageRate(110);
        m_lifts->SetDeviation(2.5f);
        m_laps = &AddType("Laps", VEntry::SportSwimming);

        // Two rides of 30 and 50 minutes spend minutes times 50 seconds in the zone, so 1500 and
        // 2500 seconds, with 60 seconds over and 60 under; only the ride on day 3 is selected.
        for (auto [day, minutes] : {std::pair{3, 30}, {5, 50}}) {
            VEntryBiking& ride = AddRide(day);
            ride.SetObjectId(ObjectTypeTraining, m_endurance->GetID());
            ride.SetExerciseTime(minutes * 60.0f);
            ride.GetZones().AddZone(Zone(130, 150, 60, minutes * 50.0f, 60));
            ride.SetSelected(day == 3);
        }
        m_ride = &AddRide(7);   // another zone, selected or not it counts
        m_ride->SetObjectId(ObjectTypeTraining, m_endurance->GetID());
        m_ride->SetExerciseTime(600);
        // The third ride's zone, from 150 to 170, differs from the others, so the zones sub-report
        // has a second row for Endurance.
        m_ride->GetZones().AddZone(Zone(150, 170, 0, 300, 300));
        // The run for Sprint lasts 1200 seconds and the swim for Laps 1800, so each of those types
        // has one entry.
        auto* run = docops_test::AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(4, 6, 2021));
        run->SetObjectId(ObjectTypeTraining, m_sprint->GetID());
        run->SetExerciseTime(1200);
        auto* swim = docops_test::AddEntry<VEntrySwimming>(m_doc.GetSwimmingEntryList(), VDate(4, 6, 2021));
        swim->SetObjectId(ObjectTypeTraining, m_laps->GetID());
        swim->SetExerciseTime(1800);
    }
    VTraining& AddType(const CString& name, int sport)
    {
        VTraining& type = AddObject<VTraining>(m_doc.GetTrainingList(), name, ObjectTypeTraining);
        type.SetSport((WORD)sport);
        return type;
    }
    static void AddSubreportField(VFullReport& report, WORD fieldId, const VReport& subreport)
    {
        auto* field = new VReportData(fieldId, "");
        field->SetSubreportId(subreport.GetID());
        report.AddField(field);
    }
    VTrainingTypeReport& AddTypeReport(std::initializer_list<int> flags = kText)
    {
        VTrainingTypeReport& report = AddReport<VTrainingTypeReport>(flags, "Types");
        // The ten plain fields come first, followed by the entries' zones sub-report and the
        // target zones sub-report.
        AddFields(report, {{300, "Type"},       {201, "Sport"},     {110, "Avg. rate"}, {111, "Recovery"},
                           {312, "Deviation"},  {120, "Over TZ"},   {121, "In TZ"},     {122, "Under TZ"},
                           {361, "Avg. exec."}, {203, "Entries"}});
        AddSubreportField(report, VTrainingTypeReport::idZoneData,
                          AddTemplate<VSubReportHrmZones>({115, 116, 108, 118}, "Zones of the entries:"));
        AddSubreportField(report, VTrainingTypeReport::idTargetZones,
                          AddTemplate<VSubReportCurHrmZones>({115, 116}, "Target zones:"));
        return report;
    }

    VTraining* m_endurance = nullptr;
    VTraining* m_sprint = nullptr;
    VTraining* m_lifts = nullptr;
    VTraining* m_laps = nullptr;
    VEntryBiking* m_ride = nullptr;
};

TEST_F(TrainingTypeReportTest, GoalsZonesAndStatisticsInTextAndHtml)
{
    VTrainingTypeReport& report = AddTypeReport();
    ExpectFixture(Write(report, "types.txt"), "training_type_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "types.html"), "training_type_report.html");
}

TEST_F(TrainingTypeReportTest, ChosenTypesAndSportsAndTheSelectionGoesBack)
{
    VTrainingTypeReport& report = AddReport<VTrainingTypeReport>(kText, "Types");
    AddFields(report, {{300, "Type"}});
    // Sprint is unselected but still written; with no type ids, every type is written in ascending
    // name order.
    m_sprint->SetSelected(0);
    EXPECT_EQ(Values(report, "Type"), (Texts{"Endurance", "Laps", "Lifts", "Sprint"}));
    // Clearing switch 3 drops Laps, the swimming type.
    report.GetSportFlags()[3] = 0;
    EXPECT_EQ(Values(report, "Type"), (Texts{"Endurance", "Lifts", "Sprint"}));
    // With an id set, only Sprint is written, and the selections of Sprint and Lifts are the same
    // after the run as before it.
    report.GetTypeIds().Add(m_sprint->GetID());
    EXPECT_EQ(Values(report, "Type"), (Texts{"Sprint"}));
    EXPECT_FALSE(m_sprint->IsSelected());
    EXPECT_TRUE(m_lifts->IsSelected());

    VReportList& templates = m_doc.GetReportTemplateList();
    // Deleting a trail with Sprint's id changes nothing; only a deletion of a training type
    // removes the id and counts one template.
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTrail, m_sprint->GetID()), 0);
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTraining, m_sprint->GetID()), 1);
    EXPECT_EQ(report.GetTypeIds().GetSize(), 0);
    report.GetTypeIds().Add(m_lifts->GetID());
    // ClearObjectRefs empties the type ids.
    templates.ClearObjectRefs();
    EXPECT_EQ(report.GetTypeIds().GetSize(), 0);
}

TEST_F(TrainingTypeReportTest, TypeIdsAndSwitchesRoundTripAndOldTemplatesKeepTheDefaults)
{
    VTrainingTypeReport& report = AddTypeReport();
    report.GetTypeIds().Add(m_laps->GetID());
    // Switch 4 is cleared and the Laps id is set, so both have to survive the save and read.
    report.GetSportFlags()[4] = 0;
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VTrainingTypeReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetTypeIds()[0], m_laps->GetID());
    EXPECT_EQ(loaded->GetSportFlags()[4], 0);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();

    // Revision 106 knew no sport switches.
    VTrainingTypeReport types;
    types.GetTypeIds().Add(4);
    // Switch 0 is cleared, so a 1 after loading proves the default value and not the stored one.
    types.GetSportFlags()[0] = 0;
    const std::vector<BYTE> current = core_test::StoreBytes(types);
    const size_t head = report_test::ReportBytes(types, VRevisionLevel::CurrentRevision).size();
    const size_t flags = core_test::StoreBytes(types.GetSportFlags()).size();
    core_test::ByteWriter old;
    // The revision 106 record is the head at revision 106 followed by the current body without the
    // trailing switch array.
    old.PutBytes(report_test::ReportBytes(types, 106));
    old.PutBytes(std::vector<BYTE>(current.begin() + head, current.end() - flags));
    VTrainingTypeReport older;
    report_test::LoadAll(older, old.Bytes(), 106);
    EXPECT_EQ(older.GetTypeIds()[0], 4);
    ASSERT_EQ(older.GetSportFlags().GetSize(), VTrainingTypeReport::kSportFlagCount);
    for (int i = 0; i < VTrainingTypeReport::kSportFlagCount; ++i)
        EXPECT_EQ(older.GetSportFlags()[i], 1);

    // A damaged file's short switch array includes the sports it lacks.
    core_test::ByteWriter two;
    // The current bytes without their switch array get a count of 2 and two switches set to 0;
    // after loading, switches 0 and 1 come from the file and the rest, such as switch 2, default
    // to 1.
    two.PutBytes(std::vector<BYTE>(current.begin(), current.end() - flags)).Put<WORD>(2).Put<BYTE>(0).Put<BYTE>(0);
    report_test::LoadAll(older, two.Bytes(), VRevisionLevel::CurrentRevision);
    ASSERT_EQ(older.GetSportFlags().GetSize(), VTrainingTypeReport::kSportFlagCount);
    EXPECT_EQ(older.GetSportFlags()[1], 0);
    EXPECT_EQ(older.GetSportFlags()[2], 1);
}

} // namespace
