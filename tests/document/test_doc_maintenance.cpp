// The document's maintenance operations: "$" codes, date ranges, checkpoint flags, last uses and
// use counts, the empty test, automatic maintenance entries, the pending-maintenance check and
// the checks when a database is first shown.
#include <functional>

#include "core/KiroServices.h"
#include "gui/afxtestdriver.h"
#include "equipment/VBike.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/DlgViewScheduleMaintenance.h"
#include "manage/equipment/SchedulingIds.h"
#include "tests/support/list_test_support.h"
#include "tests/support/docops_test_support.h"
#include "win/CProfileStore.h"

using namespace docops_test;
using doc_test::ShownBoxes;

namespace {

// Fixture for the maintenance tests: each test starts with an empty document that the fixture
// owns, and any record inserted into its lists stays with that document.
class DocMaintenanceTest : public DocumentTest {
protected:
    // Builds a one-time date schedule that starts at midnight of the given day and hands it to the
    // document's schedule list. The pointer is returned so a test can move the start or change the
    // type later; the list keeps ownership.
    VMaintSchedule* AddDateSchedule(int kind, WORD objectId, const VDate& start)
    {
        auto* schedule = new VMaintSchedule;
        schedule->SetObjectKind(kind);
        schedule->SetObjectID(objectId);
        schedule->SetType(VMaintSchedule::typeAtDate);
        schedule->SetStart(VDateTime(start, 0));
        doc.GetMaintScheduleList().Insert(schedule);
        return schedule;
    }

    // The document under test, built fresh for each test by the fixture.
    CKiroDoc doc;
};

// ---- "$" codes

TEST_F(DocMaintenanceTest, PatternCodesExpandFromTheDocument)
{
    // The title is what $N expands to.
    doc.SetTitle("Log.kro");
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 3, 2016));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(9, 8, 2017));
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(2, 5, 2018));
    auto personal = std::make_unique<VPersonal>();
    personal->SetName("Kim");
    personal->SetBorn(VDate(1, 7, 1970));
    doc.SetPersonalInfo(std::move(personal));
    auto info = std::make_unique<VDocInfo>();
    info->SetAuthor("Ann");
    doc.SetDocInfo(std::move(info));
    // Inserting a view option and making it current is what gives $W a name.
    doc.GetViewOptionList().SetCurrentId(doc.GetViewOptionList().Insert(new VViewOption("Summer")));
    // Two touches give a revision count of 2 for $Rc, and marking the document modified makes $Rm
    // print "M".
    doc.GetRevisionStamp().Touch();
    doc.GetRevisionStamp().Touch();
    doc.SetModified();
    // The groups, date ranges and selection dates are refreshed before any pattern is expanded,
    // because the $Y, $y and selection codes are checked against these stored values.
    doc.ApplyDefaultEntryGroups();
    doc.UpdateEntryDateRange();
    doc.UpdateSelectionDates();

    // Worked values: $Yd spans every sport, so 2018 - 2016 + 1 = 3; $y covers only the cycling
    // entries, so 2017 - 2016 + 1 = 2. $a is 47 because the birthday in 1970 has not yet come
    // round in the fixture's current year. $$ gives a single $, and an unknown code is written
    // back as Err: '...'.
    const std::pair<const char*, const char*> cases[] = {
        {"Run $N from $Yf to $Yl ($Yd years) $$", "Run Log.kro from 2016 to 2018 (3 years) $"},
        {"$A/$P/$a", "Ann/Kim/47"},
        {"rev $Rc$Rm", "rev 2M"},
        {"$W", "Summer"},
        {"$yf-$yl: $yd", "2016-2017: 2"},
        {"$Rx $Yx $yx $Q $n", "Err: '$Rx' Err: '$Yx' Err: '$yx' Err: '$Q' Err: '$n'"},
        {"$\xC3\xA9!", "Err: '$\xC3\xA9'!"},
        // A code cut off by the end of the pattern stays as it is.
        {"100$", "100$"},
        {"to $Y", "to $Y"},
    };
    // The pattern is streamed with each failure so the failing case can be told apart.
    for (const auto& [pattern, expanded] : cases)
        EXPECT_EQ(doc.ExpandPattern(pattern), expanded) << pattern;
}

TEST_F(DocMaintenanceTest, AnEmptyDatabaseExpandsToBlanksAndAYearCountBelowOne)
{
    // With no entries the range stays inverted: the first date is the fixture's current day and
    // the last is the earliest date the code allows. $Yd therefore gives 1962 - 2018 + 1 = -55, a
    // missing birth date gives an age of -1, and an unmodified document gives a blank for $Rm and
    // 0 for $Rc.
    doc.UpdateEntryDateRange();
    EXPECT_EQ(doc.GetFirstEntryDate(), VDate(21, 6, 2018));
    EXPECT_EQ(doc.GetLastEntryDate(), VDate(1, 1, 1962));
    EXPECT_EQ(doc.ExpandPattern("[$A|$P|$W|$Rm] $a $Rc $Yd"), "[||| ] -1 0 -55");
}

TEST_F(DocMaintenanceTest, SelectionDatesFollowTheSelectedCyclingEntriesOnly)
{
    // SetSelected(0) takes this entry out of the selection, so it cannot set the first date.
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 3, 2016))->SetSelected(0);
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(5, 4, 2016));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(6, 6, 2017));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(7, 7, 2017))->SetSelected(0);
    // An earlier running entry must not move the first selected date, since only cycling entries
    // count.
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(1, 1, 2015));
    doc.ApplyDefaultEntryGroups();
    doc.UpdateSelectionDates();
    EXPECT_EQ(doc.GetFirstSelectedDate(), VDate(5, 4, 2016));
    EXPECT_EQ(doc.GetLastSelectedDate(), VDate(6, 6, 2017));

    // Without a selected cycling entry the dates stay.
    doc.GetBikingEntryList().SelectAll(0);
    // Every cycling entry is now unselected; the groups and dates are refreshed in the same order
    // as before.
    doc.ApplyDefaultEntryGroups();
    doc.UpdateSelectionDates();
    // With nothing selected, the first selected date keeps its earlier value and is not reset.
    EXPECT_EQ(doc.GetSelectedCount(VEntry::SportBiking), 0);
    EXPECT_EQ(doc.GetFirstSelectedDate(), VDate(5, 4, 2016));
}

// ---- derived values

TEST_F(DocMaintenanceTest, CheckpointFlagsLeaveOutSwimmingAndWeightLifting)
{
    // One checkpoint is added to an entry of each of these four sports; only two of them are
    // expected to raise the flag.
    VEntry* withCheckpoints[] = {
        AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(1, 5, 2018)),
        AddEntry<VEntrySwimming>(doc.GetSwimmingEntryList(), VDate(1, 5, 2018)),
        AddEntry<VEntryWeight>(doc.GetWeightEntryList(), VDate(1, 5, 2018)),
        AddEntry<VEntryUser>(doc.GetUserSportList(1), VDate(1, 5, 2018)),
    };
    for (VEntry* entry : withCheckpoints)
        entry->GetCheckPoints().AddTail(new VTrailCheckPoint);
    // A cycling entry with no checkpoint must leave its own sport unflagged.
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(2, 5, 2018));
    doc.UpdateCheckpointFlags();
    std::vector<int> flagged;
    // The bound is inclusive, so the last user sport number is checked as well.
    for (int sport = 0; sport <= CKiroDoc::kSportTypes; ++sport)
        if (doc.HasCheckpoints(sport))
            flagged.push_back(sport);
    // Running and the user sport held in list 1, reported as sport 7, are flagged; swimming and
    // weight lifting are not, even though they have checkpoints.
    EXPECT_EQ(flagged, (std::vector<int>{VEntry::SportRunning, 7}));

    // Once the only running entry is deleted, recomputing the flags clears running's flag.
    doc.GetRunningEntryList().DeleteAll();
    doc.UpdateCheckpointFlags();
    EXPECT_FALSE(doc.HasCheckpoints(VEntry::SportRunning));
}

TEST_F(DocMaintenanceTest, LastUseOfSharedCataloguesSpansTheSportsAndUseCountsEveryReference)
{
    // Insert returns the id that the entries then use to refer to each trail.
    WORD lake = doc.GetTrailList().Insert(new VTrail("Lake"));
    WORD hill = doc.GetTrailList().Insert(new VTrail("Hill"));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(3, 3, 2017), lake);
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(4, 4, 2017), hill);
    VEntry* run = AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(5, 5, 2018), lake);
    // The last use is the latest date among all entries, of every sport, that name the trail.
    doc.UpdateObjectLastUse();
    EXPECT_EQ(doc.GetTrailList().GetByID(lake)->GetLastUse(), VDateTime(5, 5, 2018));
    // Lists of later sports that do not use a trail leave its date alone.
    EXPECT_EQ(doc.GetTrailList().GetByID(hill)->GetLastUse(), VDateTime(4, 4, 2017));

    // The user value is inserted and gets an id; its reference count is checked at the end.
    auto* cadence = new VUserValue;
    cadence->SetName("Cadence");
    WORD cadenceId = doc.GetUserValueList().Insert(cadence);
    VUserValRef reference;
    reference.SetId(cadenceId);
    run->GetUserValues().Add(reference);
    VEntryBiking* ride = AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(6, 6, 2018));
    ride->GetUserValues().Add(reference);
    // A reference to an id with no record behind it must not be counted or cause a failure.
    reference.SetId(999);   // no such value
    ride->GetUserValues().Add(reference);
    // Each reference counts once, one from the run and one from the ride, giving 2; the unknown id
    // is skipped.
    doc.UpdateUserValueUseCounts();
    EXPECT_EQ(cadence->GetRefCount(), 2);
}

TEST_F(DocMaintenanceTest, OnlyRecordsBeyondTheBuiltInDefaultsMakeADatabaseNonEmpty)
{
    // What a new database holds, or what is no data of its own.
    doc.CreateBuiltInMaintTypes();
    // Entry options, a shoe, a ski, a view option, a value-store setting, a bookmark, a select
    // group and a user sport name are all treated as defaults or settings, not data.
    doc.GetEntryOptionList().CreateOptions(0);
    doc.GetShoeList().Insert(new VShoe("Trail shoe"));
    doc.GetSkiList().Insert(new VSki("Skating ski"));
    doc.GetViewOptionList().Insert(new VViewOption("default"));
    doc.GetValueList().SetInt(3000, 1, 42);
    doc.GetBookmarks().Add(VDate(1, 5, 2018));
    doc.GetSelectList().Insert(new VSelectGroup);
    doc.GetUserSportList(0).GetSport().SetName("Rowing");
    EXPECT_TRUE(doc.IsEmpty());

    // Each addition alone is enough to make a database non-empty.
    const std::function<void(CKiroDoc&)> additions[] = {
        [](CKiroDoc& d) { d.GetBikeList().Insert(new VBike("Road bike")); },
        [](CKiroDoc& d) { d.GetTrailSectionList().Insert(new VTrailSection); },
        [](CKiroDoc& d) { AddEntry<VEntrySwimming>(d.GetSwimmingEntryList(), VDate(1, 1, 2018)); },
        [](CKiroDoc& d) { AddEntry<VEntryUser>(d.GetUserSportList(8), VDate(1, 1, 2018)); },
        [](CKiroDoc& d) { d.GetMaintTypeList().Insert(new VMaintType("Chain", FALSE, 1)); },
        [](CKiroDoc& d) { d.GetReportTemplateList().Insert(new VReport); },
        [](CKiroDoc& d) { d.GetDailyFeelingList().Insert(new VDailyFeeling); },
        [](CKiroDoc& d) { d.SetPersonalInfo(std::make_unique<VPersonal>()); },
        [](CKiroDoc& d) { d.SetDocInfo(std::make_unique<VDocInfo>()); },
    };
    // Each addition is applied to a fresh document that has only the built-in maintenance types,
    // so any change in the result comes from that single addition.
    for (size_t i = 0; i < std::size(additions); ++i) {
        CKiroDoc other;
        other.CreateBuiltInMaintTypes();
        additions[i](other);
        EXPECT_FALSE(other.IsEmpty()) << "addition " << i;
    }
}

// ---- automatic maintenance entries

class AutomaticEventTest : public DocMaintenanceTest {
protected:
    // The built-in types give the computer and gearing events a maintenance type to log under, and
    // the option lets OnAutomaticEvents log at all. The computer's id, 4, becomes the entry's
    // object id.
    void SetUp() override
    {
        DocMaintenanceTest::SetUp();
        doc.CreateBuiltInMaintTypes();
        doc.GetSetup().SetOption(VSetup::OptGenerateMaintenance, TRUE);
        m_computer.SetID(4);
    }
    // Number of maintenance entries the document holds.
    int Entries() { return (int)doc.GetMaintEntryList().GetCount(); }
    // Raises a computer-data event with kind 0 and no description, so the kind and description
    // come from the built-in type and its default text.
    void ComputerReset() { CKiroDoc::OnAutomaticEvents(&doc, CKiroDoc::eventComputerData, &m_computer, 0, nullptr); }

    // The computer passed as the changed object; only its id matters here.
    VComputer m_computer;
};

// The entry is stamped with the fixture's clock time, noon, to the second.
TEST_F(AutomaticEventTest, AnEntryOfTheBuiltInTypeIsLoggedNow)
{
    ComputerReset();
    ASSERT_EQ(Entries(), 1);
    const VMaintEntry* entry = VMaintEntryList::EntryAt(doc.GetMaintEntryList().GetHead());
    EXPECT_EQ(entry->GetTypeID(0), doc.GetComputerMaintType());
    // The kind of the maintenance type when the caller gives none.
    EXPECT_EQ(entry->GetObjectKind(), MaintKindComputer);
    EXPECT_EQ(entry->GetObjectID(), 4);
    EXPECT_EQ(entry->GetDateTime(), VDateTime(21, 6, 2018, 12 * 3600));
    EXPECT_EQ(entry->GetDescription(), "Auto-generated maintenance entry");

    // The wheel event comes one second later, so it cannot fall in the same second as the first
    // entry.
    VWheel wheel;
    wheel.SetID(7);
    AfxClockSetFake(core_test::LocalMoment(2018, 6, 21, 12, 0, 1));
    CKiroDoc::OnAutomaticEvents(&doc, CKiroDoc::eventGearingData, &wheel, MaintKindWheel, "New cassette");
    ASSERT_EQ(Entries(), 2);
    entry = VMaintEntryList::EntryAt(doc.GetMaintEntryList().GetTail());
    EXPECT_EQ(entry->GetTypeID(0), doc.GetGearingMaintType());
    EXPECT_EQ(entry->GetObjectKind(), MaintKindWheel);
    EXPECT_EQ(entry->GetDescription(), "New cassette");
    EXPECT_TRUE(ShownBoxes().empty());
}

// A second computer event in the same second as the first is a duplicate. The
// "Options"/"AutoEvents" profile value decides what happens: unset, the user is asked; 0 drops it
// silently; 2 adds it silently; 1 is asked here and answered yes.
TEST_F(AutomaticEventTest, ADuplicateInTheSameSecondIsAskedForDroppedOrAddedByTheProfileValue)
{
    const std::string question = "A duplicate maintenance log entry is to be added.\nDo you want to add it or not?";
    struct Case {
        int autoEvents;   // -1: not set
        int answer;       // 0: no box expected
        int entries;
    };
    // Each case lists the profile value, the queued box answer and the entry count expected
    // afterwards.
    const Case cases[] = {{-1, IDNO, 1}, {1, IDYES, 2}, {0, 0, 1}, {2, 0, 2}};
    for (const Case& c : cases) {
        // Entries are cleared between cases, but the profile value written by an earlier case is
        // kept; only the first case runs with the value unset.
        doc.GetMaintEntryList().DeleteAll();
        if (c.autoEvents >= 0)
            AfxGetProfileStore().WriteProfileInt("Options", "AutoEvents", c.autoEvents);
        ShownBoxes().clear();
        // The first event finds an empty list, so no box is shown and no answer is used up.
        ComputerReset();
        // The answer is queued only now, for the box the duplicate may raise.
        if (c.answer)
            core_test::BoxAnswers().push_back(c.answer);
        ComputerReset();
        EXPECT_EQ(Entries(), c.entries) << c.autoEvents;
        ASSERT_EQ(ShownBoxes().size(), c.answer ? 1u : 0u) << c.autoEvents;
        if (c.answer) {
            EXPECT_EQ(ShownBoxes()[0].text, question);
            // The question defaults to its second button, so an unanswered box means No.
            EXPECT_EQ(ShownBoxes()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        }
    }
}

// A bike and a wheel are two objects whatever their ids: changed in one second, neither is a
// duplicate of the other.
TEST_F(AutomaticEventTest, ABikeAndAWheelOfOneIdChangedInOneSecondAreNoDuplicates)
{
    // Both objects have id 4; it is their different kinds that keep the entries apart.
    VBike bike;
    bike.SetID(4);
    VWheel wheel;
    wheel.SetID(4);
    CKiroDoc::OnAutomaticEvents(&doc, CKiroDoc::eventGearingData, &bike, MaintKindBike, "New chainrings");
    CKiroDoc::OnAutomaticEvents(&doc, CKiroDoc::eventGearingData, &wheel, MaintKindWheel, "New cassette");
    EXPECT_EQ(Entries(), 2);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(AutomaticEventTest, NothingIsLoggedWithoutTheOptionOrForAnotherDocument)
{
    // With the option off, the first event logs nothing.
    doc.GetSetup().SetOption(VSetup::OptGenerateMaintenance, FALSE);
    ComputerReset();
    // A plain CDocument is not the maintenance document, so the event passed to it adds nothing
    // here.
    CDocument other;
    CKiroDoc::OnAutomaticEvents(&other, CKiroDoc::eventComputerData, &m_computer, 0, nullptr);
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(ShownBoxes().empty());
}

// ---- pending maintenance

TEST_F(DocMaintenanceTest, PendingMaintenanceIsReportedOnlyWhenAskedAndNoneIsDue)
{
    // The ride sets the day against which schedules are judged due.
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 6, 2018));
    // This schedule starts after the fixture's current day, so nothing is due.
    VMaintSchedule* later = AddDateSchedule(MaintKindBike, 5, VDate(1, 7, 2018));
    // FALSE means nothing is shown when no schedule is due.
    CKiroDoc::CheckMaintenanceList(&doc, 0, nullptr, FALSE, nullptr, 0);
    EXPECT_TRUE(ShownBoxes().empty());
    // With TRUE the check reports, as a warning box, that nothing is due.
    CKiroDoc::CheckMaintenanceList(&doc, 0, nullptr, TRUE, nullptr, 0);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "No pending schedule maintenances records found.");
    EXPECT_EQ(ShownBoxes()[0].type, (UINT)MB_ICONWARNING);

    // Due, it is offered instead; cancelled, nothing is recorded.
    later->SetStart(VDateTime(VDate(20, 6, 2018), 0));
    ShownBoxes().clear();
    // The schedule dialog is scripted to be cancelled as soon as it opens.
    AfxTestDriver driver;
    driver.OnDialog(IDD_VIEW_SCHEDULE_MAINTENANCE).Click(IDCANCEL);
    CKiroDoc::CheckMaintenanceList(&doc, 0, nullptr, TRUE, nullptr, 0);
    EXPECT_EQ(driver.DialogsRun(), std::vector<UINT>{IDD_VIEW_SCHEDULE_MAINTENANCE});
    // Cancelling keeps the due state and changes nothing in the document.
    EXPECT_TRUE(later->IsDue());
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocMaintenanceTest, TheMarkedDueSchedulesAreDoneAndRestartFromNow)
{
    // The clock is set so the repeating schedule's restart day can be worked out.
    AfxClockSetFake(core_test::LocalMoment(2018, 6, 21, 9, 30));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 6, 2018));
    // All three schedules start before the current day, so all are due.
    VMaintSchedule* monthly = AddDateSchedule(MaintKindBike, 5, VDate(10, 6, 2018));
    monthly->SetType(VMaintSchedule::typeAtDateRepeat);
    // A 30-day interval restarts the schedule 30 days after the current day once it is done.
    monthly->SetIntervalDays(30);
    VMaintSchedule* once = AddDateSchedule(MaintKindBike, 5, VDate(12, 6, 2018));
    VMaintSchedule* unmarked = AddDateSchedule(MaintKindBike, 6, VDate(15, 6, 2018));
    AfxTestDriver driver;
    // In the status column the first two rows, the monthly and the one-time schedule, are clicked
    // to mark them done; the third row is left alone.
    driver.OnDialog(IDD_VIEW_SCHEDULE_MAINTENANCE)
        .Do([&driver](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_VIEW_SCHEDULE_LIST), 3);
            for (int row : {0, 1})
                list_test::ClickCell(driver, v, IDC_VIEW_SCHEDULE_LIST, row, DlgViewScheduleMaintenance::kStatusColumn);
        })
        .Click(IDOK);
    // FALSE only controls the box shown when nothing is due; the dialog still opens because
    // schedules are due.
    CKiroDoc::CheckMaintenanceList(&doc, 0, nullptr, FALSE, nullptr, 0);

    EXPECT_EQ(monthly->GetTimesDone(), 1);
    EXPECT_FALSE(monthly->TestFlag(VMaintSchedule::flagDone));
    // The schedule restarts from the clock's current day: 21 June plus 30 days is 21 July.
    EXPECT_EQ(monthly->GetStart().GetDate(), VDate(21, 7, 2018));
    EXPECT_EQ(once->GetTimesDone(), 1);
    // A one-time schedule that has been done keeps its done flag and does not restart.
    EXPECT_TRUE(once->TestFlag(VMaintSchedule::flagDone));
    EXPECT_EQ(unmarked->GetTimesDone(), 0);
    for (const VMaintSchedule* schedule : {monthly, once, unmarked})
        EXPECT_FALSE(schedule->IsMarked());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocMaintenanceTest, ReferencesCountOnlyTheDueSchedulesOfTheirObjects)
{
    // The ride's id is what the lamp is used by, in the equipment case below.
    VEntryBiking* ride = AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 6, 2018));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(2, 6, 2018));
    // The lamp is attached to object 9 and used by the ride; the equipment schedule watches the
    // lamp by its own id.
    auto* lamp = new VEquipment("Lamp");
    lamp->AttachObject(9);
    lamp->SetUsage(ride->GetID(), TRUE);
    WORD lampId = doc.GetEquipmentList().Insert(lamp);
    VMaintSchedule* bike = AddDateSchedule(MaintKindBike, 5, VDate(1, 6, 2018));
    VMaintSchedule* wheel = AddDateSchedule(MaintKindWheel, 5, VDate(1, 6, 2018));
    VMaintSchedule* notDue = AddDateSchedule(MaintKindBike, 6, VDate(1, 7, 2018));
    VMaintSchedule* equipment = AddDateSchedule(MaintKindEquipment, lampId, VDate(1, 6, 2018));
    // The user's own selection of schedules neither hides a match nor is lost.
    doc.GetMaintScheduleList().SelectAll(0);
    bike->SetSelected(1);
    // With no references, every due schedule counts: bike, wheel and equipment make 3, while
    // notDue starts after the current day.
    EXPECT_EQ(doc.CountPendingMaintenance(0, nullptr, 0), 3);

    // {bike, 0} matches no schedule; {bike, 5} matches the bike schedule only. The wheel shares
    // the id 5 but has another kind.
    const CKiroDoc::XMaintObjectRef bikeFive[] = {{MaintKindBike, 0}, {MaintKindBike, 5}};
    // A match leaves only the matching schedules due.
    EXPECT_EQ(doc.CountPendingMaintenance(2, bikeFive, 0), 1);
    EXPECT_TRUE(bike->IsDue());
    EXPECT_FALSE(wheel->IsDue());
    EXPECT_FALSE(equipment->IsDue());
    EXPECT_EQ(doc.GetMaintScheduleList().CountSelected(1), 1);
    EXPECT_TRUE(bike->IsSelected());

    // No match: every due state stays.
    const CKiroDoc::XMaintObjectRef bikeSix[] = {{MaintKindBike, 6}};
    // Each call works the due states out again. With no match, the full set is kept, so the wheel,
    // cleared by the previous call, is due again.
    EXPECT_EQ(doc.CountPendingMaintenance(1, bikeSix, 0), 0);
    EXPECT_FALSE(notDue->IsDue());
    EXPECT_TRUE(wheel->IsDue());

    // Equipment references name an object attached to the watched item, used by the entry.
    const CKiroDoc::XMaintObjectRef attached[] = {{MaintKindEquipment, 9}};
    // An equipment reference names the object the lamp is attached to, 9. The lamp's schedule
    // counts when the given entry uses the lamp.
    EXPECT_EQ(doc.CountPendingMaintenance(1, attached, ride->GetID()), 1);
    EXPECT_TRUE(equipment->IsDue());
    // An entry id that does not use the lamp gives no match.
    EXPECT_EQ(doc.CountPendingMaintenance(1, attached, (WORD)(ride->GetID() + 1)), 0);
    // Entry id 0 skips the usage test, so the attached object alone is enough.
    EXPECT_EQ(doc.CountPendingMaintenance(1, attached, 0), 1);
}

TEST_F(DocMaintenanceTest, StartupChecksRecomputeDueStatesAsTheOptionSays)
{
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 6, 2018));
    VMaintSchedule* schedule = AddDateSchedule(MaintKindBike, 5, VDate(1, 6, 2018));
    // The first run sets the due state from the ride's day.
    doc.RunStartupChecks();
    EXPECT_TRUE(schedule->IsDue());

    // Without the check on load the states are only added to, as at open.
    schedule->SetStart(VDateTime(VDate(1, 7, 2018), 0));
    // Without the check-on-load option, a schedule that is no longer due keeps its earlier due
    // state.
    doc.RunStartupChecks();
    EXPECT_TRUE(schedule->IsDue());
    doc.GetSetup().SetOption(VSetup::OptCheckScheduleOnLoad, TRUE);
    // With the option, the states are worked out from scratch, so the schedule that now starts
    // later is cleared.
    doc.RunStartupChecks();
    EXPECT_FALSE(schedule->IsDue());
    EXPECT_TRUE(ShownBoxes().empty());
}

// A change to the value store marks the database as changed only when the profile asks for it.
TEST_F(DocMaintenanceTest, ValueStoreChangesMarkTheDatabaseOnlyWhenTheProfileSaysSo)
{
    doc.GetValueList().SetInt(3000, 1, 42);
    doc.CheckInternalSetting();
    EXPECT_FALSE(doc.IsModified());
    // The "Kiro"/"InternalSetting" profile value set to 1 makes the same check mark the document
    // modified.
    AfxGetProfileStore().WriteProfileInt("Kiro", "InternalSetting", 1);
    doc.CheckInternalSetting();
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
