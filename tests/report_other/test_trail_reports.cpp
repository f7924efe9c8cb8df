// The trail, trail compare and pathfinder reports: the trails' measurements in the settings'
// units, the statistics of their entries, the checkpoint, section and training-entries
// sub-reports, which trails and entries count, the selections given back, and the trail ids as
// trails are deleted, templates imported and files read.
#include "equipment/VTrail.h"
#include "equipment/VWeather.h"
#include "log/VEntryRunning.h"
#include "log/VRule.h"
#include "log/VSelectGroup.h"
#include "log/VUserSport.h"
#include "report/other/VPathfinderReport.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportTrailSection.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

using Texts = std::vector<std::string>;

// The record of a template without fields as a file of the revision holds it.
std::vector<BYTE> BytesAtRevision(VReport& report, WORD revision)
{
    // The store of the whole report is assumed to begin with the head that ReportBytes writes at
    // the current revision; `head` is that head's length.
    const std::vector<BYTE> current = core_test::StoreBytes(report);
    const size_t head = report_test::ReportBytes(report, VRevisionLevel::CurrentRevision).size();
    core_test::ByteWriter bytes;
    bytes.PutBytes(report_test::ReportBytes(report, revision));
    // Everything after the current head is copied unchanged, so only the head takes the older
    // revision's form and the fields, ids and switches stay as they are now.
    bytes.PutBytes(std::vector<BYTE>(current.begin() + head, current.end()));
    return bytes.Bytes();
}

class TrailReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        // A road condition is added first, so that the Road field of the trail report has a name
        // to write for Ridge.
        auto* gravel = new VRoadCondition;
        gravel->SetName("Gravel");
        gravel->SetObjectType(ObjectTypeRoadCondition);
        const WORD gravelId = m_doc.GetRoadConditionList().Insert(gravel);

        // Ridge carries every measurement the trail report's fields show: length, highest and
        // lowest altitude, climb, skill level, map reference, default road and the
        // start-equals-end flag.
        m_ridge = &AddTrail("Ridge", VEntry::SportBiking);
        m_ridge->SetLength(12.5f);
        m_ridge->SetMaxAltitude(820);
        m_ridge->SetMinAltitude(310);
        m_ridge->SetAccAltitude(600);
        m_ridge->SetLevel(3);
        m_ridge->SetMapReference("M-12");
        m_ridge->SetDefaultRoadCondition(gravelId);
        m_ridge->SetFlag(VTrail::flagStartEqualsEnd, TRUE);
        // Two checkpoints, at 4 and 8, give the checkpoints sub-report more than one row, in the
        // order they are added.
        for (auto [name, km] : {std::pair{"Gate", 4.0f}, {"Top", 8.0f}}) {
            auto* checkPoint = new VTrailCheckPoint;
            checkPoint->SetName(name);
            checkPoint->SetDistance(km);
            m_ridge->GetCheckPoints().AddTail(checkPoint);
        }
        m_loop = &AddTrail("Loop", VEntry::SportRunning);   // no length: no climb index
        m_paddle = &AddTrail("Paddle", VEntry::SportFirstUser);   // no entry of its sport uses it

        // The section "Climb" rises from 300 at 0 to 420 at 2, and the composed trail "Hill" is
        // built from it by its id.
        auto* section = new VTrailSection;
        section->SetName("Climb");
        for (auto [km, metres] : {std::pair{0.0f, 300.0f}, {2.0f, 420.0f}})
            section->GetPoints().Add(VTrailPoint(km, metres));
        const WORD sectionId = m_doc.GetTrailSectionList().Insert(section);
        m_composed = &AddTrail("Hill", VEntry::SportBiking);
        m_composed->SetFlag(VTrail::flagComposed, TRUE);
        m_composed->GetTopography().AddSection(sectionId, 1, -1);

        // Ridge has two rides, Hill has one and Loop has a running entry of 5.0, while Paddle has
        // none; the arguments are trail id, day of June 2021, minutes, distance and climb.
        m_rides[0] = &Ride(m_ridge->GetID(), 3, 30, 12.5f, 600);
        m_rides[1] = &Ride(m_ridge->GetID(), 5, 40, 13.0f, 640);
        m_rides[2] = &Ride(m_composed->GetID(), 7, 20, 2.0f, 120);
        auto* run = docops_test::AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(4, 6, 2021),
                                                         m_loop->GetID(), 5.0f);
        // The run's exercise time of 1500 seconds is 25 minutes.
        run->SetExerciseTime(1500);
    }
    VTrail& AddTrail(const CString& name, int sport)
    {
        VTrail& trail = AddObject<VTrail>(m_doc.GetTrailList(), name, ObjectTypeTrail);
        trail.SetSport((WORD)sport);
        return trail;
    }
    VEntryBiking& Ride(WORD trailId, int day, int minutes, float km, float metres)
    {
        // The ride is owned by the biking entry list, so the returned reference stays valid as
        // long as the document does.
        VEntryBiking& ride = *docops_test::AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), VDate(day, 6, 2021),
                                                                  trailId, km, metres);
        // Exercise time is held in seconds, so 30 minutes becomes 1800.
        ride.SetExerciseTime(minutes * 60.0f);
        // Every ride starts selected, so the tests can check that a report run leaves each entry's
        // selection as it found it.
        ride.SetSelected(1);
        return ride;
    }
    // The template's field at the index shows its unit.
    static void WithUnit(VFullReport& report, int index)
    {
        report.GetField(index)->SetFlag(VReportData::flagUnit, TRUE);
    }

    // The sub-report field with its template.
    static void AddSubreportField(VFullReport& report, WORD fieldId, const VReport& subreport)
    {
        // The field's text is left empty, because the sub-report template it refers to by id
        // writes the output.
        auto* field = new VReportData(fieldId, "");
        field->SetSubreportId(subreport.GetID());
        report.AddField(field);
    }

    VTrailReport& AddTrailReport(std::initializer_list<int> flags = kText)
    {
        VTrailReport& report = AddReport<VTrailReport>(flags, "Trails");
        // Field indices follow this list from 0, so 5, 8 and 9 below are Distance, Climb and Climb
        // idx.
        AddFields(report, {{300, "Trail"},    {201, "Sport"},    {164, "Road"},     {305, "Skill"},
                           {313, "Map"},      {140, "Distance"}, {146, "Highest"},  {147, "Lowest"},
                           {148, "Climb"},    {325, "Climb idx"}, {176, "Start/end"}, {361, "Avg. exec."},
                           {203, "Entries"}});
        WithUnit(report, 5);
        WithUnit(report, 8);
        WithUnit(report, 9);
        // The two sub-report fields come after the thirteen plain fields, each referring to a
        // template that is added to the document as well.
        AddSubreportField(report, VTrailReport::idCheckpoints,
                          AddTemplate<VSubReportCheckpoints>({300, 140}, "Checkpoints:"));
        AddSubreportField(report, VTrailReport::idSections,
                          AddTemplate<VSubReportTrailSection>({355, 140, 148}, "Sections:"));
        return report;
    }

    // The pointers refer to objects owned by the document's lists, and SetUp fills them in.
    VTrail* m_ridge = nullptr;
    VTrail* m_loop = nullptr;
    VTrail* m_composed = nullptr;
    VTrail* m_paddle = nullptr;
    // rides 0 and 1 are on Ridge and ride 2 is on Hill.
    VEntryBiking* m_rides[3] = {};
};

TEST_F(TrailReportTest, MeasurementsStatisticsAndSubreportsInTextAndHtml)
{
    VTrailReport& report = AddTrailReport();
    m_rides[1]->SetSelected(0);   // counted all the same
    // The text output is checked against a stored fixture first; the same report is then written
    // as HTML without the continuous flag.
    ExpectFixture(Write(report, "trails.txt"), "trail_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "trails.html"), "trail_report.html");
    // After both runs the unselected ride is still unselected, so the selection is given back.
    EXPECT_FALSE(m_rides[1]->IsSelected());
}

TEST_F(TrailReportTest, WhichTrailsAreWrittenAndTheSelectionGoesBack)
{
    VTrailReport& report = AddReport<VTrailReport>(kText, "Trails");
    AddFields(report, {{300, "Trail"}});
    // With no trail ids set, every trail used by an entry of its own sport is written in ascending
    // name order, whether it is selected or not; Paddle is left out.
    m_loop->SetSelected(0);
    EXPECT_EQ(Values(report, "Trail"), (Texts{"Hill", "Loop", "Ridge"}));

    // Once an id is set, only that trail is written.
    report.GetTrailIds().Add(m_loop->GetID());
    EXPECT_EQ(Values(report, "Trail"), (Texts{"Loop"}));
    // Loop was unselected before the run and still is, and Ridge is still selected, so the run
    // restores each trail's selection.
    EXPECT_FALSE(m_loop->IsSelected());
    EXPECT_TRUE(m_ridge->IsSelected());

    // Only ids of deleted trails: every trail.
    m_doc.GetReportTemplateList().OnDeleteObject(ObjectTypeTrail, m_loop->GetID());
    // The list of ids is empty after the deletion, and 999 names no trail, so the report falls
    // back to every trail.
    report.GetTrailIds().Add(999);
    EXPECT_EQ(Values(report, "Trail"), (Texts{"Hill", "Loop", "Ridge"}));

    // Clearing switch 1 drops Loop, the running trail; with descending order, Ridge then comes
    // before Hill.
    report.GetSportFlags()[1] = 0;
    report.SetFlag(VReport::flagAscending, FALSE);
    EXPECT_EQ(Values(report, "Trail"), (Texts{"Ridge", "Hill"}));

    // A used user-sport trail is written; a sport without trails stops the run.
    VEntryUserList& paddling = *static_cast<VEntryUserList*>(m_doc.GetEntryList(VEntry::SportFirstUser));
    auto* paddled = new VEntryUser;
    // The field flags mark the entry's trail field as in use, so the trail id stored next counts
    // as a use of Paddle.
    paddled->SetFieldFlags(1u << VUserSport::fieldTrail);
    paddled->StoreObjectId(ObjectTypeTrail, m_paddle->GetID());
    paddling.AddEntry(paddled);
    EXPECT_EQ(Values(report, "Trail"), (Texts{"Ridge", "Paddle", "Hill"}));
    // Clearing switch 3 drops Paddle again.
    report.GetSportFlags()[3] = 0;
    EXPECT_EQ(Values(report, "Trail"), (Texts{"Ridge", "Hill"}));
    AddTrail("Pool", VEntry::SportSwimming);
    // Fails returns a non-empty text when the run stops.
    EXPECT_NE(Fails(report), "");
}

TEST_F(TrailReportTest, MeasurementsInTheSettingsUnits)
{
    VTrailReport& report = AddReport<VTrailReport>(kText, "Trails");
    AddFields(report, {{300, "Trail"}, {140, "Distance"}, {148, "Climb"}, {325, "Climb idx"}});
    WithUnit(report, 1);
    WithUnit(report, 3);
    // Only Ridge is written, so the expected lines hold one record, followed by the two empty
    // lines that end it.
    report.GetTrailIds().Add(m_ridge->GetID());
    // With distance unit 0, 12.5 km shows as 7.77 miles; the climb index is the climb divided by
    // that length, 600 / 7.77 = 77.25, in meter/miles, while Climb has no unit flag and shows only
    // 600.0.
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    EXPECT_EQ(Lines(report), (Texts{"Trail     : Ridge", "Distance  : 7.77 miles", "Climb     : 600.0",
                                    "Climb idx : 77.25 meter/miles", "", ""}));
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 1);
    // Loop has a climb of 50 but no length, so the climb index can't be formed and shows as "n/a".
    m_loop->SetAccAltitude(50);
    report.GetTrailIds().SetAt(0, m_loop->GetID());
    EXPECT_EQ(Values(report, "Climb idx"), (Texts{"n/a"}));
}

class TrailCompareReportTest : public TrailReportTest {
protected:
    VTrailCompareReport& AddCompareReport()
    {
        VTrailCompareReport& report = AddReport<VTrailCompareReport>(kText, "Compare");
        AddFields(report, {{300, "Trail"}, {361, "Avg. exec."}});
        AddSubreportField(report, VTrailCompareReport::idEntries,
                          AddTemplate<VSubReportEntries>({23, 102}, "Entries:"));
        report.GetTrailIds().Add(m_ridge->GetID());
        // Every sport starts in modeAll, so the tests decide which entries count by changing a
        // single sport.
        for (int sport = 1; sport <= VTrailCompareReport::kSportCount; ++sport)
            report.SetEntryMode(sport, VTrailCompareReport::modeAll);
        return report;
    }
};

TEST_F(TrailCompareReportTest, TheModesDecideWhichEntriesCountAndAreListed)
{
    VTrailCompareReport& report = AddCompareReport();
    // Ride 0 is unselected but still counts in modeAll.
    m_rides[0]->SetSelected(0);
    ExpectFixture(Write(report, "compare_all.txt"), "trail_compare_all.txt");

    // No entry counts: none in the statistics, none in the list.
    report.SetEntryMode(VEntry::SportBiking, VTrailCompareReport::modeNone);
    const std::string none = Write(report, "compare_none.txt");
    // No date of 2021 may appear at all, so neither a biking entry nor the running entry of Loop
    // is listed.
    EXPECT_EQ(none.find(".2021"), std::string::npos) << none;
    ExpectFixture(none, "trail_compare_none.txt");
    // Ride 0 stays unselected and ride 1 stays selected, so modeNone leaves the selection
    // unchanged.
    EXPECT_FALSE(m_rides[0]->IsSelected());
    EXPECT_TRUE(m_rides[1]->IsSelected());

    // The group holds only ride 1, so in modeGroup only ride 1's numbers count for Ridge.
    auto* group = new VSelectGroup((WORD)10);
    group->SetName("Long");
    group->SetMember(TRUE, m_rides[1]->GetID());
    const WORD groupId = m_doc.GetSelectList().Insert(group);
    report.SetEntryMode(VEntry::SportBiking, VTrailCompareReport::modeGroup);
    report.SetSelectGroup(VEntry::SportBiking, groupId);
    // The selections are flipped before the run and must be the same after it, so membership in
    // the group, not selection, decides which entries count.
    m_rides[1]->SetSelected(0);
    m_rides[0]->SetSelected(1);
    ExpectFixture(Write(report, "compare_group.txt"), "trail_compare_group.txt");
    EXPECT_TRUE(m_rides[0]->IsSelected());
    EXPECT_FALSE(m_rides[1]->IsSelected());

    // A group that is gone stops the run; the entries are as before.
    report.SetSelectGroup(VEntry::SportBiking, 0);
    EXPECT_NE(Fails(report), "");
    EXPECT_TRUE(m_rides[0]->IsSelected());
    EXPECT_FALSE(m_rides[1]->IsSelected());
}

// A deleted group, or one the database names but no longer has, leaves the sport counting every
// entry instead of stopping the run.
TEST_F(TrailCompareReportTest, AGroupThatIsGoneLeavesEveryEntryCounting)
{
    VTrailCompareReport& report = AddCompareReport();
    // The output with every entry counting is the reference for the cases below.
    const std::string every = Write(report, "compare_every.txt");
    report.SetEntryMode(VEntry::SportBiking, VTrailCompareReport::modeGroup);
    // Group 9 is not in the select list, so the output is the same as with modeAll.
    report.SetSelectGroup(VEntry::SportBiking, 9);
    EXPECT_EQ(Write(report, "compare_named.txt"), every);

    auto* group = new VSelectGroup((WORD)10);
    group->SetName("Long");
    group->SetMember(TRUE, m_rides[1]->GetID());
    const WORD groupId = m_doc.GetSelectList().Insert(group);
    report.SetSelectGroup(VEntry::SportBiking, groupId);
    // A group that exists limits the entries, so the output differs from the reference.
    EXPECT_NE(Write(report, "compare_group.txt"), every);
    // Deleting the group changes exactly one template, and that template's biking sport goes back
    // to modeAll with group 0.
    EXPECT_EQ(m_doc.GetReportTemplateList().OnDeleteObject(VRule::refSelectGroup, groupId), 1);
    EXPECT_EQ(report.GetEntryMode(VEntry::SportBiking), VTrailCompareReport::modeAll);
    EXPECT_EQ(report.GetSelectGroup(VEntry::SportBiking), 0);
    EXPECT_EQ(Write(report, "compare_deleted.txt"), every);
}

TEST_F(TrailCompareReportTest, ModesAndGroupsRoundTripAndOldFilesReadEveryMode0)
{
    // The report is not added to the document, so only its stored bytes are checked.
    VTrailCompareReport report;
    report.GetTrailIds().Add(m_ridge->GetID());
    report.SetEntryMode(VEntry::SportBiking, VTrailCompareReport::modeNone);
    report.SetEntryMode(VEntry::SportRunning, VTrailCompareReport::modeGroup);
    report.SetSelectGroup(VEntry::SportRunning, 7);
    report.GetSportFlags()[2] = 0;
    const std::vector<BYTE> bytes = core_test::StoreBytes(report);

    VTrailCompareReport loaded;
    report_test::LoadAll(loaded, bytes, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(loaded.GetEntryMode(VEntry::SportBiking), VTrailCompareReport::modeNone);
    EXPECT_EQ(loaded.GetEntryMode(VEntry::SportRunning), VTrailCompareReport::modeGroup);
    EXPECT_EQ(loaded.GetSelectGroup(VEntry::SportRunning), 7);
    EXPECT_EQ(loaded.GetTrailIds()[0], m_ridge->GetID());
    EXPECT_EQ(loaded.GetSportFlags()[2], 0);
    // Storing the loaded report gives back the same bytes, so nothing is lost or added on the
    // round trip.
    EXPECT_EQ(core_test::StoreBytes(loaded), bytes);

    // A revision below 114 knew no entry modes.
    VTrailCompareReport older;
    // At revision 113 the entry modes are not read and every sport defaults to modeAll, while the
    // stored select group 7 is still read.
    report_test::LoadAll(older, BytesAtRevision(report, 113), 113);
    for (int sport = 1; sport <= VTrailCompareReport::kSportCount; ++sport)
        EXPECT_EQ(older.GetEntryMode(sport), VTrailCompareReport::modeAll) << sport;
    EXPECT_EQ(older.GetSelectGroup(VEntry::SportRunning), 7);

    // More than 14 sports is a damaged file.
    std::vector<BYTE> damaged = bytes;
    // The byte 14*6+4 places from the end is taken to hold the sport count; setting it to 15 makes
    // loading fail with badIndex.
    damaged[bytes.size() - 14 * 6 - 4] = 15;
    EXPECT_EQ(report_test::RefusalCause(loaded, damaged), CArchiveException::badIndex);
}

TEST_F(TrailReportTest, TrailIdsLeaveWithTheirTrailAndOnImport)
{
    VTrailReport& trails = AddReport<VTrailReport>(kText, "Trails");
    VTrailCompareReport& compare = AddReport<VTrailCompareReport>(kText, "Compare");
    VPathfinderReport& pathfinder = AddReport<VPathfinderReport>(kText, "Pathfinder");
    // The compare and pathfinder reports are held as VTrailReport pointers, so all three share the
    // same trail ids.
    VTrailReport* const all[] = {&trails, &compare, &pathfinder};
    for (VTrailReport* report : all)
        report->GetTrailIds().Add(m_ridge->GetID());
    VReportList& templates = m_doc.GetReportTemplateList();
    // Deleting an object of another type with Ridge's id changes no template, because ids are
    // matched by their object type.
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTraining, m_ridge->GetID()), 0);
    // Each of the three templates that held Ridge's id counts as changed, and each one's list is
    // emptied.
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTrail, m_ridge->GetID()), 3);
    for (VTrailReport* report : all)
        EXPECT_EQ(report->GetTrailIds().GetSize(), 0);

    trails.GetTrailIds().Add(m_loop->GetID());
    // ClearObjectRefs empties the trail ids of every template in the list.
    templates.ClearObjectRefs();
    EXPECT_EQ(trails.GetTrailIds().GetSize(), 0);
}

TEST_F(TrailReportTest, TemplatesRoundTripThroughTheDatabaseAndOldOnesKeepTheSportDefaults)
{
    VTrailReport& report = AddTrailReport();
    report.GetTrailIds().Add(m_ridge->GetID());
    report.GetSportFlags()[1] = 0;
    VTrailCompareReport& compare = AddReport<VTrailCompareReport>(kText, "Compare");
    compare.SetEntryMode(VEntry::SportSkiing, VTrailCompareReport::modeNone);
    VPathfinderReport& pathfinder = AddReport<VPathfinderReport>(kText, "Pathfinder");
    pathfinder.GetSportFlags()[3] = 0;
    // The whole document is saved and read back, so that each template is found again by its id
    // with its ids, switches and modes.
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const VReportList& templates = reread.GetReportTemplateList();
    const auto* loaded = dynamic_cast<const VTrailReport*>(templates.FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetTrailIds()[0], m_ridge->GetID());
    EXPECT_EQ(loaded->GetSportFlags()[1], 0);
    const auto* compared = dynamic_cast<const VTrailCompareReport*>(templates.FindReportById(compare.GetID()));
    ASSERT_NE(compared, nullptr);
    EXPECT_EQ(compared->GetEntryMode(VEntry::SportSkiing), VTrailCompareReport::modeNone);
    const auto* found = dynamic_cast<const VPathfinderReport*>(templates.FindReportById(pathfinder.GetID()));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetSportFlags()[3], 0);
    // Saving the reread document gives back the same bytes.
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();

    // Revision 106: the object report and the trail ids, no sport switches.
    VTrailReport trails;
    trails.GetTrailIds().Add(4);
    // Switch 0 is cleared, so a 1 after loading can only come from the default and not from the
    // stored array.
    trails.GetSportFlags()[0] = 0;
    std::vector<BYTE> old = BytesAtRevision(trails, 106);
    // The bytes of the sport switch array are cut from the end, because a revision 106 record ends
    // before them.
    old.resize(old.size() - core_test::StoreBytes(trails.GetSportFlags()).size());
    VTrailReport older;
    report_test::LoadAll(older, old, 106);
    EXPECT_EQ(older.GetTrailIds()[0], 4);
    // The older record still ends up with the full number of switches, each set to 1.
    ASSERT_EQ(older.GetSportFlags().GetSize(), VTrailReport::kSportFlagCount);
    for (int i = 0; i < VTrailReport::kSportFlagCount; ++i)
        EXPECT_EQ(older.GetSportFlags()[i], 1);
}

class PathfinderReportTest : public TrailReportTest {
protected:
    VPathfinderReport& AddPathfinderReport(std::initializer_list<int> flags = kText)
    {
        VPathfinderReport& report = AddReport<VPathfinderReport>(flags, "Pathfinder");
        // Fields 400 to 405 are the least, average and largest distance and climb over each
        // trail's entries.
        AddFields(report, {{300, "Trail"}, {400, "Min. dist."}, {401, "Avg. dist."}, {402, "Max. dist."},
                           {403, "Min. climb"}, {404, "Avg. climb"}, {405, "Max. climb"}});
        return report;
    }
};

TEST_F(PathfinderReportTest, TheSelectedTrailsWithTheirEntriesStatistics)
{
    VPathfinderReport& report = AddPathfinderReport();
    // Every trail is first unselected, so that only the three selected below are written.
    for (POSITION pos = m_doc.GetTrailList().GetHeadPosition(); pos;)
        VTrailList::TrailAt(m_doc.GetTrailList().GetNext(pos))->SetSelected(0);
    m_ridge->SetSelected(1);
    m_loop->SetSelected(1);
    // Ridge's rides at 12.5 and 14.0 give a least of 12.50, an average of 13.25 and a largest of
    // 14.00; their climbs, 600 and 640, average to 620.0.
    m_rides[0]->SetDistance(12.5f);
    m_rides[1]->SetDistance(14.0f);
    m_composed->SetSelected(1);
    m_rides[2]->SetObjectId(ObjectTypeTrail, 0);   // no entry left on the trail
    // Hill has no entry left, so every statistic is "n/a"; Loop's single run gives 5.00 each time
    // with a climb of 0.0, and the unselected Paddle is not written.
    EXPECT_EQ(Lines(report), (Texts{"Trail     : Hill", "Min. dist.: n/a", "Avg. dist.: n/a", "Max. dist.: n/a",
                                    "Min. climb: n/a", "Avg. climb: n/a", "Max. climb: n/a", "", "",
                                    "Trail     : Loop", "Min. dist.: 5.00", "Avg. dist.: 5.00", "Max. dist.: 5.00",
                                    "Min. climb: 0.0", "Avg. climb: 0.0", "Max. climb: 0.0", "", "",
                                    "Trail     : Ridge", "Min. dist.: 12.50", "Avg. dist.: 13.25",
                                    "Max. dist.: 14.00", "Min. climb: 600.0", "Avg. climb: 620.0",
                                    "Max. climb: 640.0", "", ""}));
    // Index 1 is Min. dist. and index 6 is Max. climb, so only those two gain their units.
    WithUnit(report, 1);
    WithUnit(report, 6);
    EXPECT_EQ(Values(report, "Min. dist."), (Texts{"n/a", "5.00 km", "12.50 km"}));
    EXPECT_EQ(Values(report, "Max. climb"), (Texts{"n/a", "0.0 meter", "640.0 meter"}));
    // The run gives back the selection: Ridge stays selected and Paddle stays unselected.
    EXPECT_TRUE(m_ridge->IsSelected());
    EXPECT_FALSE(m_paddle->IsSelected());
}

TEST_F(PathfinderReportTest, NoTrailSelectedWritesTheFrameOnly)
{
    VPathfinderReport& report = AddPathfinderReport({VReport::flagHtml, VReport::flagAscending});
    // With no trail selected, the HTML output is only the frame, as in the fixture.
    for (POSITION pos = m_doc.GetTrailList().GetHeadPosition(); pos;)
        VTrailList::TrailAt(m_doc.GetTrailList().GetNext(pos))->SetSelected(0);
    ExpectFixture(Write(report, "pathfinder.html"), "pathfinder_report_empty.html");

    std::vector<CString> opened;
    // The shell opener is replaced, so the written file is recorded instead of being opened.
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    const CString path = (m_folder + "/viewed.html").c_str();
    // With TRUE the written report is opened through the shell opener.
    EXPECT_TRUE(m_doc.WriteReport(&report, path, TRUE));
    // The opener is reset before `opened` goes out of scope, because the lambda refers to it.
    AfxSetShellOpener(nullptr);
    // The file was opened exactly once, at the path it was written to.
    EXPECT_EQ(opened, std::vector<CString>{path});
}

} // namespace
