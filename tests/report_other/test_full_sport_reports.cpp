// The full sport reports: each sport's fields and totals in text and HTML, the order and choice of
// the entries, the values that stand in for missing data, the failures of fields of another
// sport, the user-sport report's fields in use, the weightlifting report, the templates kept in
// the database file and the shipped templates.
#include <functional>
#include <memory>
#include <set>

#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VWheel.h"
#include "log/VEntrySortedList.h"
#include "report/edit/VTemplateFile.h"
#include "report/engine/VReportFactory.h"
#include "tests/support/docfile_test_support.h"
#include "tests/report_other/full_report_test_support.h"
#include "win/win_shell.h"

using namespace full_report_test;

namespace {

// Fixture that adds nothing to FullReportTest; the tests use its document m_doc, its folder
// m_folder, its run counter m_runs and its helpers Ride, RunEntry, AddEntry, AddReport, AddField,
// Lines, Write and Failure.
class FullSportReportTest : public FullReportTest {};

// ---- every sport

TEST_F(FullSportReportTest, EachSportWritesItsFieldsAndTotalsInTextAndHtml)
{
    // Insert returns the WORD id that the list gives the new object, and entries refer to the
    // trail and the training by that id through SetObjectId.
    const WORD trail = m_doc.GetTrailList().Insert(new VTrail("Lakeside"));
    const WORD training = m_doc.GetTrainingList().Insert(new VTraining("Tempo"));
    // Gives each sport's entry the same training and description, and returns a pointer so that a
    // caller can chain one more setter, as the run does with its trail.
    const auto common = [&](VEntry& entry) {
        entry.SetObjectId(ObjectTypeTraining, training);
        entry.SetDescription("Windy");
        return &entry;
    };
    // The cast back to VEntryBiking is needed because common returns a VEntry pointer, and the
    // trail and altitude are set on the biking entry only.
    VEntryBiking& ride = *static_cast<VEntryBiking*>(common(Ride(3, 42.5f, 90)));
    ride.SetObjectId(ObjectTypeTrail, trail);
    ride.SetAltitude(350);
    // A second ride, so the biking totals cover two entries while each other sport has one.
    common(Ride(5, 20, 40));
    common(RunEntry(4, 10, 50))->SetObjectId(ObjectTypeTrail, trail);
    common(AddEntry<VEntrySkiing>(m_doc.GetSkiingEntryList(), 6, 15, 75));
    common(AddEntry<VEntrySwimming>(m_doc.GetSwimmingEntryList(), 7, 1.5f, 30));
    common(AddEntry<VEntryWeight>(m_doc.GetWeightEntryList(), 8, 0, 55));
    // The same flag value goes to the user sport and to its entry.
    VEntryUserList& rowing = AddUserSport(0, "Rowing", 0x0009);
    common(UserEntry(rowing, 9, 0x0009, 8));

    // The three leading fields shared by every report in the case table.
    const std::initializer_list<FieldDef> head = {{23, "Date"}, {100, "Start"}, {102, "Exercise"}};
    struct Case {
        const char* name;
        VFullReport& report;
    };
    // The tests pair sport type 6 with the user sport added at index 0; without a sport type the
    // user report fails with notAUserSportList, as at the end of
    // AFieldOfAnotherSportFailsWithTheEntryCode.
    auto& user = AddReport<VFullUserReport>(head);
    user.SetSportType(6);
    for (const FieldDef& def : std::initializer_list<FieldDef>{{140, "Distance"}, {145, "Speed"}, {162, "Training"},
                                                                {161, "Trail"}})
        AddField(user, def);
    auto& biking = AddReport<VFullBikingReport>(head);
    auto& running = AddReport<VFullRunningReport>(head);
    auto& skiing = AddReport<VFullSkiingReport>(head);
    auto& swimming = AddReport<VFullSwimmingReport>(head);
    // Distance, speed and training go on the four built-in sports; altitude goes on only three of
    // them, since the swimming report fails on the Altitude field (the 148 case at the swimming
    // row below).
    for (VFullReport* report : std::initializer_list<VFullReport*>{&biking, &running, &skiing, &swimming})
        for (const FieldDef& def : std::initializer_list<FieldDef>{{140, "Distance"}, {145, "Speed"}, {162, "Training"}})
            AddField(*report, def);
    for (VFullReport* report : std::initializer_list<VFullReport*>{&biking, &running, &skiing})
        AddField(*report, {148, "Altitude"});
    // Trail and ODO are added to the biking report only, though the run entry also names the
    // trail.
    AddField(biking, {161, "Trail"});
    AddField(biking, {143, "ODO"});
    auto& weightlifting = AddReport<VFullWeightliftingReport>(head);
    // Rating belongs to weightlifting alone; a Distance field on that report fails, as
    // WeightliftingIgnoresFilterAndSortAndEmbedsEveryWorkout shows.
    AddField(weightlifting, {163, "Rating"});
    for (VFullReport* report :
         std::initializer_list<VFullReport*>{&biking, &running, &skiing, &swimming, &user, &weightlifting})
        AddField(*report, {200, "Notes"});
    // Each name is the fixture base that ExpectFiles compares the report's text and HTML output
    // against.
    const Case cases[] = {
        {"full_biking", biking},     {"full_running", running}, {"full_skiing", skiing},
        {"full_swimming", swimming}, {"full_user", user},       {"full_weightlifting", weightlifting},
    };
    for (const Case& c : cases)
        ExpectFiles(c.report, c.name);
}

// ---- which entries, in which order

TEST_F(FullSportReportTest, WithoutSelectedEntriesOnlyTheTotalsAreWritten)
{
    // Nothing is left to write: this ride is unselected, and the next one is dropped by the
    // checkpoint filter.
    Ride(3, 20).SetSelected(0);
    VEntryBiking& filtered = Ride(4, 30);
    auto& report = AddReport<VFullBikingReport>({{23, "Date"}});
    // SetCheckpoints(1) asks for entries with checkpoints; the next line confirms that the
    // remaining ride has none.
    report.GetFilter().SetCheckpoints(1);
    EXPECT_EQ(filtered.HasCheckPoints(), FALSE);
    const std::vector<std::string> lines = Lines(report);
    ASSERT_GE(lines.size(), 3u);
    // Without entries there are no field lines, and the Date check confirms it: only the
    // separators of 76 dashes, the count and the totals. The minimum time reads n/a while the
    // distance total reads 0.00 km.
    EXPECT_EQ(lines[0], std::string(76, '-'));
    EXPECT_EQ(lines[1], "Total of 0 training entries written.");
    EXPECT_EQ(lines.back(), std::string(76, '-'));
    EXPECT_TRUE(HasLine(lines, "Minimum exercise time : n/a"));
    EXPECT_TRUE(HasLine(lines, "Total training distance : 0.00 km"));
    EXPECT_FALSE(HasLine(lines, "Date"));
}

// With the flags AddReport sets, days 3, 4 and 5 come in date order (30, 10, 20); clearing
// flagAscending turns that to 5, 4, 3 (20, 10, 30).
TEST_F(FullSportReportTest, EntriesComeByDateNewestFirstWithoutFlag7AndInSortOrderWithCustomSort)
{
    Ride(3, 30);
    Ride(4, 10);
    Ride(5, 20);
    auto& report = AddReport<VFullBikingReport>({{140, "Distance"}});
    const auto distances = [&] {
        std::vector<std::string> values;
        // rfind with position 0 tests for the prefix; substr(16) skips the label padded to 14
        // characters plus ": ", e.g. "Distance      : 30.00" gives "30.00".
        for (const std::string& line : Lines(report))
            if (line.rfind("Distance", 0) == 0)
                values.push_back(line.substr(16));
        return values;
    };
    EXPECT_EQ(distances(), (std::vector<std::string>{"30.00", "10.00", "20.00"}));
    report.SetFlag(VReport::flagAscending, FALSE);
    EXPECT_EQ(distances(), (std::vector<std::string>{"20.00", "10.00", "30.00"}));

    // In the order of the sorted list, by distance.
    report.SetFlag(VReport::flagSortCriteria, TRUE);
    // The third VSortCriteria argument is the ascending direction (FALSE later reads back as not
    // ascending), so the distances come out 10, 20, 30 whatever the date flag.
    report.GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDistance, 1, TRUE));
    EXPECT_EQ(distances(), (std::vector<std::string>{"10.00", "20.00", "30.00"}));

    // The sort information after the totals, only when the run closes normally.
    report.SetFlag(VReport::flagSortInfo, TRUE);
    // flagSortInfo adds the direction text after the totals of a run that completes.
    EXPECT_NE(Write(report).find("Ascending"), std::string::npos);
    // A Shoe field on a biking report makes the run fail, and the file it leaves must not carry
    // the sort information.
    AddField(report, {166, "Shoe"});
    const std::string path = m_folder + "/failed.txt";
    VReportException failure;
    EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
    EXPECT_EQ(ReadReport(path).find("Ascending"), std::string::npos);
}

TEST_F(FullSportReportTest, EddingtonWithCustomSortFailsBeforeAnyEntry)
{
    Ride(3, 30);
    auto& report = AddReport<VFullBikingReport>({{140, "Distance"}, {800, "Eddington"}});
    // With a single ride the Eddington value is n/a; a second ride makes it 1.
    EXPECT_TRUE(HasLine(Lines(report), "Eddington : n/a"));
    Ride(4, 5);
    EXPECT_TRUE(HasLine(Lines(report), "Eddington : 1"));
    report.SetFlag(VReport::flagSortCriteria, TRUE);
    report.GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDistance, 1, TRUE));
    // Once a custom sort is on, the Eddington field fails with eddingtonOfSortedList.
    ExpectFailure(Failure(report), VReportException::codeMissingObject, VFullBikingReport::eddingtonOfSortedList);
    // The path is rebuilt from m_runs to read the last failed run's file; it has no Distance line,
    // so the check stops the run before the first entry.
    EXPECT_EQ(ReadReport(m_folder + "/failed" + std::to_string(m_runs) + ".txt").find("Distance"), std::string::npos);
}

// ---- values that stand in for missing data

TEST_F(FullSportReportTest, DeletedObjectsTiresComputersAndSpeedsWithoutTime)
{
    VEntryBiking& ride = Ride(3, 20);
    ride.SetObjectId(ObjectTypeBike, 77);
    ride.SetTireId(88, TRUE);
    RunEntry(4, 10, 0).SetObjectId(ObjectTypeShoe, 66);
    auto& biking = AddReport<VFullBikingReport>(
        {{160, "Bike"}, {173, "Front tire"}, {175, "Computer"}, {150, "Comp. error"}, {1005, "Equipment"}});
    auto& running = AddReport<VFullRunningReport>({{166, "Shoe"}, {145, "Speed"}});

    std::vector<std::string> lines = Lines(biking);
    EXPECT_EQ(lines[0], "Bike          :  ");
    EXPECT_EQ(lines[1], "Front tire    : unknown tire");
    EXPECT_EQ(lines[2], "Computer      :  ");
    EXPECT_EQ(lines[3], "Comp. error   :  ");
    // Without equipment the field writes nothing, not even its template's leading text.
    EXPECT_EQ(lines[4], "");
    // These flags replace the blank computer and error cells with fixed texts.
    ride.SetFlag(VEntry::FlagNoComputer, TRUE);
    ride.SetFlag(VEntry::FlagComputerError, TRUE);
    lines = Lines(biking);
    EXPECT_EQ(lines[2], "Computer      : No cyclo-computer used");
    EXPECT_EQ(lines[3], "Comp. error   : Comp. irreg.");

    lines = Lines(running);
    EXPECT_EQ(lines[0], "Shoe          :  ");
    // The run was given 0 as its third argument, so it has no time, and its speed is n/a; the
    // unknown shoe 66 leaves a blank.
    EXPECT_EQ(lines[1], "Speed         : n/a");
}

TEST_F(FullSportReportTest, AFieldOfAnotherSportFailsWithTheEntryCode)
{
    // One entry of every sport on day 3, so each report has an entry to write when it reaches its
    // foreign field.
    Ride(3, 20);
    RunEntry(3, 10);
    AddEntry<VEntrySkiing>(m_doc.GetSkiingEntryList(), 3, 10, 60);
    AddEntry<VEntrySwimming>(m_doc.GetSwimmingEntryList(), 3, 1, 30);
    VEntryUserList& rowing = AddUserSport(0, "Rowing", 0x0001);
    UserEntry(rowing, 3, 0x0001, 5);
    // Each case gives a report, the field of another sport added to it, and the failure code and
    // id that the run must give.
    struct Case {
        VFullReport& report;
        WORD field;
        int code;
        int id;
    };
    auto& user = AddReport<VFullUserReport>({{102, "Time"}});
    user.SetSportType(6);
    const Case cases[] = {
        {AddReport<VFullBikingReport>({{102, "Time"}}), 166, 2200, 1},
        {AddReport<VFullRunningReport>({{102, "Time"}}), 160, 15500, 1},
        {AddReport<VFullSkiingReport>({{102, "Time"}}), 166, 15550, 1},
        {AddReport<VFullSwimmingReport>({{102, "Time"}}), 148, 15600, 0},
        {user, 160, 2700, 0},
    };
    for (const Case& c : cases) {
        // Labels any failed expectation with the case's code, so a failing row can be told apart.
        SCOPED_TRACE(c.code);
        AddField(c.report, {c.field, "Other"});
        ExpectFailure(Failure(c.report), c.code, c.id);
    }
    // A user report without its sport finds no list.
    auto& unset = AddReport<VFullUserReport>({{102, "Time"}});
    // The user report never had SetSportType called, so it has no list to walk.
    ExpectFailure(Failure(unset), VReportException::codeMissingObject, VFullUserReport::notAUserSportList);
}

TEST_F(FullSportReportTest, OnlyTheProgramsDatabaseRuns)
{
    // A document of the run-test support instead of the program's CKiroDoc; each report type
    // refuses it with codeMissingObject and its own id.
    report_run_test::TestDocument other;
    struct Case {
        VReport& report;
        int id;
    };
    const Case cases[] = {
        {AddReport<VFullBikingReport>({{102, "Time"}}), 2003},
        {AddReport<VFullRunningReport>({{102, "Time"}}), VEntryFullReport::notTheProgramDocument},
        {AddReport<VFullWeightliftingReport>({{102, "Time"}}), 15653},
    };
    for (const Case& c : cases) {
        VReportException failure;
        // ++m_runs gives each run its own file name.
        const std::string path = m_folder + "/other" + std::to_string(++m_runs) + ".txt";
        EXPECT_EQ(c.report.RunToFile(&other, path.c_str(), failure), VReport::runFailed);
        ExpectFailure(failure, VReportException::codeMissingObject, c.id);
    }
}

// ---- totals

TEST_F(FullSportReportTest, TotalsInTheUnitsOfTheSettings)
{
    // 16.09344 km is 10 miles and 304.8 m is 1000 feet, so with both units at 0 the totals read
    // 20.00 mile and 1000.0 feet. The two rides of 60 and 30 give a total of 1:30, a minimum of
    // 0:30, an average of 0:45 and a maximum of 1:00.
    Ride(3, 16.09344f, 60).SetAltitude(304.8f);
    Ride(4, 16.09344f, 30).SetCalories(1000);
    // Starts with no fields; Date is added afterwards with AddField.
    auto& report = AddReport<VFullBikingReport>({});
    AddField(report, {23, "Date"});
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    m_doc.GetSetup().SetUnit(VSetup::UnitHeight, 0);
    const std::vector<std::string> lines = Lines(report);
    EXPECT_TRUE(HasLine(lines, "Total of 2 training entries written."));
    EXPECT_TRUE(HasLine(lines, "Total exercise time : 01:30:00"));
    EXPECT_TRUE(HasLine(lines, "Minimum exercise time : 00:30:00"));
    EXPECT_TRUE(HasLine(lines, "Average exercise time : 00:45:00"));
    EXPECT_TRUE(HasLine(lines, "Maximum exercise time : 01:00:00"));
    EXPECT_TRUE(HasLine(lines, "Total training distance : 20.00 mile"));
    EXPECT_TRUE(HasLine(lines, "Total accumulated altitude : 1000.0 feet"));
    EXPECT_TRUE(HasLine(lines, "Total burned calories : "));
}

// ---- the user-sport report

TEST_F(FullSportReportTest, AUserSportWritesOnlyTheFieldsItsEntriesUse)
{
    VEntryUserList& rowing = AddUserSport(0, "Rowing", 0x0003);
    VEntryUser& first = UserEntry(rowing, 3, 0x0001, 8);
    // Trail and Boat print n/a because the entry does not use them.
    auto& report = AddReport<VFullUserReport>({{140, "Distance"}, {145, "Speed"}, {161, "Trail"}, {168, "Boat"}});
    report.SetSportType(6);
    std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(lines[0], "Distance      : 8.00");
    // The entry's speed is derived from its distance of 8; no altitude total appears, since the
    // entry has no altitude.
    EXPECT_EQ(lines[1], "Speed         : 16.0");
    EXPECT_EQ(lines[2], "Trail         : n/a");
    EXPECT_EQ(lines[3], "Boat          : n/a");
    EXPECT_TRUE(HasLine(lines, "Total training distance : 8.00 km"));
    EXPECT_FALSE(HasLine(lines, "Total accumulated altitude"));

    // A second run over entries without distance does not remember the first run's.
    first.SetSelected(0);
    UserEntry(rowing, 4, 0x0002, 0).SetAltitude(120);
    lines = Lines(report);
    EXPECT_EQ(lines[0], "Distance      : n/a");
    EXPECT_EQ(lines[1], "Speed         : n/a");
    EXPECT_FALSE(HasLine(lines, "Total training distance"));
    EXPECT_TRUE(HasLine(lines, "Total accumulated altitude : 120.0 meter"));
    // The collected flags hold only this run's entry flags, so they are cleared at the start of
    // each run.
    EXPECT_EQ(report.GetCollectedFlags(), 0x0002);
}

// ---- weightlifting

TEST_F(FullSportReportTest, WeightliftingIgnoresFilterAndSortAndEmbedsEveryWorkout)
{
    // The sub-report template is linked by its id through the third value of the 1003 field, and
    // it is embedded once per workout.
    auto& lifts = AddTemplate<VSubReportWeightlifts>({162, 308}, "Workouts:");
    // Rating id 55 names no rating object, so the Rating cell is blank.
    AddEntry<VEntryWeight>(m_doc.GetWeightEntryList(), 3, 0, 40).SetObjectId(ObjectTypeRating, 55);
    AddEntry<VEntryWeight>(m_doc.GetWeightEntryList(), 4, 0, 50);
    auto& report = AddReport<VFullWeightliftingReport>({{23, "Date"}, {163, "Rating"}, {1003, "Workouts", lifts.GetID()}});
    // A notes filter, a custom sort and sort info are all set, yet both entries are written in
    // date order and no sort text appears.
    report.GetFilter().SetNotes(1);
    report.SetFlag(VReport::flagSortCriteria, TRUE);
    report.SetFlag(VReport::flagSortInfo, TRUE);
    report.GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDistance, 1, FALSE));
    const std::string text = Write(report);
    const std::vector<std::string> lines = SplitLines(text);
    EXPECT_EQ(lines[0], "Date          : 03.06.2021");
    EXPECT_EQ(lines[1], "Rating        :  ");
    int workouts = 0;
    for (const std::string& line : lines)
        workouts += line.find("Workouts:") != std::string::npos;
    EXPECT_EQ(workouts, 2);
    EXPECT_LT(text.find("03.06.2021"), text.find("04.06.2021"));
    EXPECT_TRUE(HasLine(lines, "Total of 2 training entries written."));
    EXPECT_EQ(text.find("Sort criteria"), std::string::npos);
    EXPECT_FALSE(HasLine(lines, "Total training distance"));

    AddField(report, {140, "Distance"});
    // Adding a Distance field to the weightlifting report makes it fail with code 15650 and id 3.
    ExpectFailure(Failure(report), 15650, 3);
}

TEST_F(FullSportReportTest, WeightliftingWithoutSelectedEntries)
{
    AddEntry<VEntryWeight>(m_doc.GetWeightEntryList(), 3, 0, 40).SetSelected(0);
    auto& report = AddReport<VFullWeightliftingReport>({{23, "Date"}});
    std::vector<std::string> lines = Lines(report);
    for (std::string& line : lines)
        line = Squeezed(line);
    // With no entries the weightlifting totals still appear, with zero times and an n/a minimum,
    // and there is no distance total.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         std::string(76, '-'), "Total of 0 training entries written.", "Total exercise time : 0:00",
                         "Total training time : 0:00", "Minimum exercise time : n/a",
                         "Average exercise time : 00:00:00", "Maximum exercise time : 00:00:00", std::string(76, '-')}));
}

// ---- storage

TEST_F(FullSportReportTest, TemplatesRoundTripAndTheSortedSportsKeepTheirCriteria)
{
    const auto roundTrip = [](VReport& report) {
        // CreateObject makes a fresh object of the report's own runtime class; the unique_ptr owns
        // it and frees it.
        std::unique_ptr<VReport> copy(static_cast<VReport*>(report.GetRuntimeClass()->CreateObject()));
        core_test::LoadBytes(*copy, core_test::StoreBytes(report));
        // Storing the copy must give the same bytes as the original; on a mismatch the class name
        // is printed.
        EXPECT_EQ(core_test::StoreBytes(*copy), core_test::StoreBytes(report)) << report.GetRuntimeClass()->m_lpszClassName;
        return copy;
    };
    VFullBikingReport biking;
    VFullRunningReport running;
    VFullSkiingReport skiing;
    VFullSwimmingReport swimming;
    VFullUserReport user;
    VFullWeightliftingReport weightlifting;
    // A sport type other than 6, so the check after the round trip proves it was stored.
    user.SetSportType(9);
    for (VEntryFullReport* report : std::initializer_list<VEntryFullReport*>{&biking, &running, &skiing, &swimming,
                                                                              &user, &weightlifting}) {
        AddField(*report, {102, "Time"});
        report->GetFilter().SetNotes(1);
        report->SetFlag(VReport::flagSortCriteria, TRUE);
        report->GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDistance, 1, TRUE));
    }
    // Weightlifting is checked only for byte equality; its criteria are not read back here.
    roundTrip(weightlifting);
    for (VReport* report : std::initializer_list<VReport*>{&biking, &running, &skiing, &swimming}) {
        const std::unique_ptr<VReport> copy = roundTrip(*report);
        ASSERT_EQ(copy->GetSortCriteria()->GetSize(), 1) << report->GetReportType();
        EXPECT_EQ((*copy->GetSortCriteria())[0].GetKey(), VSortCriteria::keyDistance);
        EXPECT_EQ(static_cast<VEntryFullReport&>(*copy).GetFilter().GetCondition(VReportEntryFilter::condNotes), 1);
    }
    const std::unique_ptr<VReport> userCopy = roundTrip(user);
    EXPECT_EQ(userCopy->GetSportType(), 9);
    EXPECT_EQ(userCopy->GetReportType(), VFullUserReport::kType);

    // A file of the revision before kept the biking report's criteria only: the others read
    // without them, and nothing after the record is taken for them.
    const WORD older = VRevisionLevel::CurrentRevision - 1;
    std::vector<BYTE> bytes = core_test::StoreBytes(running);
    // A single criterion's block is two WORDs and two ints, 12 bytes with a 4-byte int; the block
    // is cut from the end of the stored running report.
    const size_t criteriaBlock = sizeof(WORD) + sizeof(WORD) + 2 * sizeof(int);
    bytes.resize(bytes.size() - criteriaBlock);
    // A sentinel byte after the record; reading it back as 0x5A proves the older read consumed
    // nothing past the report.
    bytes.push_back(0x5A);
    VFullRunningReport read;
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    VRevisionLevel level(older);
    // Attaching the revision level to the archive makes Serialize read the layout of the revision
    // before the current one.
    level.Attach(ar);
    read.Serialize(ar);
    BYTE next = 0;
    ar >> next;
    EXPECT_EQ(next, 0x5A);
    // The sort flag survives, but no criteria are read for the running report.
    EXPECT_TRUE(read.IsFlagSet(VReport::flagSortCriteria));
    EXPECT_EQ(read.GetSortCriteria()->GetSize(), 0);
    VFullBikingReport olderBiking;
    // The biking report keeps its criterion even when read at the older revision.
    core_test::LoadBytes(olderBiking, core_test::StoreBytes(biking), older);
    EXPECT_EQ(olderBiking.GetSortCriteria()->GetSize(), 1);
}

// A custom order of the running, skiing and swimming reports is there after the database is
// saved and opened again, and in another database after an export and import: the template
// runs in that order and writes it.
TEST_F(FullSportReportTest, CustomSortSurvivesSaveReopenExportAndImport)
{
    const int types[] = {VFullRunningReport::kType, VFullSkiingReport::kType, VFullSwimmingReport::kType};
    for (int type : types) {
        // The factory builds each report from its type; the template list receives it through
        // Insert.
        VReport* report = VReportFactory::CreateReport(type);
        report->SetName("Sorted");
        report->SetFlag(VReport::flagSortCriteria, TRUE);
        report->SetFlag(VReport::flagSortInfo, TRUE);
        report->GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDistance, 1, FALSE));
        AddField(dynamic_cast<VFullReport&>(*report), {140, "Distance"});
        // Each template is marked selected before the database is saved.
        report->SetSelected(1);
        m_doc.GetReportTemplateList().Insert(report);
    }
    const std::string saved = m_folder + "/sorted.kro";
    ASSERT_TRUE(m_doc.OnSaveDocument(saved.c_str()));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(saved.c_str()));
    const CString file = (m_folder + "/sorted.ktp").c_str();
    // Export is expected to write the three sorted templates, and Import to read three into an
    // empty database.
    ASSERT_EQ(VTemplateFile::Export(reopened.GetReportTemplateList(), file), 3);
    CKiroDoc other;
    ASSERT_EQ(VTemplateFile::Import(file, other.GetReportTemplateList()), 3);
    for (CKiroDoc* doc : {&reopened, &other}) {
        for (int type : types) {
            SCOPED_TRACE(type);
            VReport* report = doc_test::TemplateOf(doc->GetReportTemplateList(), type, "Sorted");
            ASSERT_NE(report, nullptr);
            ASSERT_EQ(report->GetSortCriteria()->GetSize(), 1);
            EXPECT_EQ((*report->GetSortCriteria())[0].GetKey(), VSortCriteria::keyDistance);
            EXPECT_FALSE((*report->GetSortCriteria())[0].IsAscending());
            const std::string path = m_folder + "/sorted.txt";
            VReportException failure;
            // The run must complete; on failure the failure id is printed. The output names the
            // descending order because flagSortInfo is set and the criterion is not ascending.
            ASSERT_EQ(report->RunToFile(doc, path.c_str(), failure), VReport::runDone) << failure.GetId();
            EXPECT_NE(ReadReport(path).find("Descending"), std::string::npos);
        }
    }
}

// ---- the report command path

TEST_F(FullSportReportTest, ViewingTheFileHandsItToTheDesktop)
{
    Ride(3, 20);
    auto& report = AddReport<VFullBikingReport>({{140, "Distance"}});
    std::vector<CString> opened;
    // Replaces the desktop opener with a lambda that records the path it is handed; it is reset to
    // nullptr afterwards so later tests get the default.
    AfxSetShellOpener([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    const CString path = CString(m_folder.c_str()) + "/viewed.txt";
    // The TRUE argument asks to view the written file, which must reach the opener exactly once
    // with the same path.
    EXPECT_TRUE(m_doc.WriteReport(&report, path, TRUE));
    AfxSetShellOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], path);
}

TEST_F(FullSportReportTest, ANewDatabaseRunsEachShippedFullTemplate)
{
    docfile_test::WizardDoc doc;
    // The wizard answers ask for the standard and the 3.x report sets, without ratings.
    doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
        answers.bRatings = FALSE;
        answers.bStdReports = TRUE;
        answers.bKiro3Reports = TRUE;
        return TRUE;
    };
    ASSERT_TRUE(doc.OnNewDocument());
    // One entry for each sport, so every template run must report one training entry written.
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), 4, 20, 60);
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), 5, 8, 45);
    AddEntry<VEntrySkiing>(doc.GetSkiingEntryList(), 6, 15, 60);
    AddEntry<VEntrySwimming>(doc.GetSwimmingEntryList(), 7, 1, 30);
    AddEntry<VEntryWeight>(doc.GetWeightEntryList(), 8, 0, 50);
    VEntryUserList& rowing = doc.GetUserSportList(0);
    rowing.GetSport().SetName("Rowing");
    AddEntry<VEntryUser>(rowing, 9, 0, 30);

    std::multiset<int> ran;
    VReportList& templates = doc.GetReportTemplateList();
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        // Only full-entry templates are run; the other templates are skipped.
        auto* full = dynamic_cast<VEntryFullReport*>(report);
        if (!full)
            continue;
        ran.insert(report->GetReportType());
        // The user template gets sport type 6 to match the user sport at index 0.
        if (report->GetReportType() == VFullUserReport::kType)
            report->SetSportType(6);
        VReportException failure;
        const std::string path = m_folder + "/std" + std::to_string(++m_runs) + ".txt";
        EXPECT_EQ(report->RunToFile(&doc, path.c_str(), failure), VReport::runDone)
            << report->GetName().GetString() << ": code " << failure.GetCode() << ", id " << failure.GetId();
        EXPECT_NE(ReadReport(path).find("Total of 1 training entries written."), std::string::npos)
            << report->GetName().GetString();
    }
    // One of each sport, and the biking and running templates of the 3.x set.
    EXPECT_EQ(ran, (std::multiset<int>{4, 4, 7, 7, 9, 11, 13, 33}));
    // No message box may be shown during any of the runs.
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

} // namespace
