// The selection marks at document level: saving and restoring them, default select groups, rule
// groups, the event check, trail changes carried into the entries and similar entries.
#include "core/KiroServices.h"
#include "gui/afxtestdriver.h"
#include "log/VEntryBiking.h"
#include "log/VGeneralNote.h"
#include "manage/diary/EventIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/support/docops_test_support.h"
#include "win/CProfileStore.h"

using namespace docops_test;
using doc_test::ShownBoxes;

namespace {

// The fixture holds one CKiroDoc, and each test builds its entries, groups and profile values
// directly in it.
class DocSelectionTest : public DocumentTest {
protected:
    // The ids of the selected records of a list, in list order.
    static std::vector<WORD> Selected(const VBaseList& list)
    {
        std::vector<WORD> ids;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VBase* record = VBaseList::RecordAt(list.GetNext(pos));
            if (record->IsSelected())
                ids.push_back(record->GetID());
        }
        return ids;
    }
    // Selects exactly the records at these places of the list (0 the first).
    static void SelectPlaces(VBaseList& list, std::initializer_list<int> places)
    {
        int place = 0;
        for (POSITION pos = list.GetHeadPosition(); pos; ++place) {
            VBase* record = VBaseList::RecordAt(list.GetNext(pos));
            record->SetSelected(std::find(places.begin(), places.end(), place) != places.end());
        }
    }
    // Names the group, makes each listed ID a member, inserts it into the given list and returns
    // it so the test can read its members later.
    template <class Group>
    Group* AddGroup(VSelectList& groups, Group* group, LPCTSTR name, std::initializer_list<WORD> members)
    {
        group->SetName(name);
        for (WORD id : members)
            group->SetMember(TRUE, id);
        groups.Insert(group);
        return group;
    }
    VSelectGroup* AddEntryGroup(LPCTSTR name, int sport, std::initializer_list<WORD> members)
    {
        // The group is built with kind 16 and tied to one sport. The tests below treat it as a
        // plain group whose members are fixed.
        auto* group = new VSelectGroup((WORD)16);
        group->SetSportType(sport);
        return AddGroup(doc.GetSelectList(), group, name, members);
    }
    // Builds the text of the box that a static callback shows when it is given a document of
    // another class.
    std::string InternalErrorText(const char* routine) const
    {
        return std::string("Internal error in routine: ") + routine +
               "\nLabel: Null pointer\nKirovane will try to continue!\n";
    }

    CKiroDoc doc;
};

// ---- saving and restoring

TEST_F(DocSelectionTest, RestoringGivesBackEverySavedSportsSelectionAndCount)
{
    // Biking gets entries on 1, 2 and 3 May, running on 1 and 2 May, and user sport slot 0 one
    // entry on 3 May.
    for (int day = 1; day <= 3; ++day)
        AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(day, 5, 2018));
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(1, 5, 2018));
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(2, 5, 2018));
    AddEntry<VEntryUser>(doc.GetUserSportList(0), VDate(3, 5, 2018));
    SelectPlaces(doc.GetBikingEntryList(), {0, 2});
    SelectPlaces(doc.GetRunningEntryList(), {1});
    // The expected selections are captured only after default groups and selection dates are
    // applied, so they hold exactly the state that was saved.
    doc.ApplyDefaultEntryGroups();
    doc.UpdateSelectionDates();
    const std::vector<WORD> biking = Selected(doc.GetBikingEntryList());
    const std::vector<WORD> running = Selected(doc.GetRunningEntryList());
    const std::vector<WORD> rowing = Selected(doc.GetUserSportList(0));

    // The 0xFFFF mask covers every sport.
    doc.SaveSelections(0xFFFF, TRUE);
    // Every sport is cleared and biking is then fully selected, so the restore must both set and
    // clear marks.
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
        doc.GetEntryList(sport)->SelectAll(0);
    doc.GetBikingEntryList().SelectAll(1);
    doc.RestoreSelections();
    EXPECT_EQ(Selected(doc.GetBikingEntryList()), biking);
    EXPECT_EQ(Selected(doc.GetRunningEntryList()), running);
    EXPECT_EQ(Selected(doc.GetUserSportList(0)), rowing);
    // Biking had places 0 and 2, giving 2, and running had place 1, giving 1. Sport 6 is expected
    // to have one selected entry.
    EXPECT_EQ(doc.GetSelectedCount(VEntry::SportBiking), 2);
    EXPECT_EQ(doc.GetSelectedCount(VEntry::SportRunning), 1);
    EXPECT_EQ(doc.GetSelectedCount(6), 1);
    // The first and last selected dates span 1 to 3 May, from the first and third biking entries.
    EXPECT_EQ(doc.GetFirstSelectedDate(), VDate(1, 5, 2018));
    EXPECT_EQ(doc.GetLastSelectedDate(), VDate(3, 5, 2018));
}

TEST_F(DocSelectionTest, OnlyTheSportsOfTheMaskOrThoseAViewFlagsAreRestored)
{
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 5, 2018));
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(1, 5, 2018));
    // The mask 0x0002 brings back the running selection but not the biking one, as the checks
    // below expect.
    doc.SaveSelections(0x0002, TRUE);
    doc.GetBikingEntryList().SelectAll(0);
    doc.GetRunningEntryList().SelectAll(0);
    doc.RestoreSelections();
    EXPECT_TRUE(Selected(doc.GetBikingEntryList()).empty());
    EXPECT_EQ(Selected(doc.GetRunningEntryList()).size(), 1u);

    // Saved without restore: only what a view flags comes back.
    doc.GetBikingEntryList().SelectAll(1);
    // Saved with FALSE, a sport comes back only if its restore flag is set. Only biking's is set
    // here.
    doc.SaveSelections(0xFFFF, FALSE);
    doc.GetBikingEntryList().SelectAll(0);
    doc.GetRunningEntryList().SelectAll(0);
    doc.GetRestoreFlags()[VEntry::SportBiking] = TRUE;
    doc.RestoreSelections();
    EXPECT_EQ(Selected(doc.GetBikingEntryList()).size(), 1u);
    EXPECT_TRUE(Selected(doc.GetRunningEntryList()).empty());
}

// ---- default groups

TEST_F(DocSelectionTest, DefaultEntryGroupsTakeTheFirstNameThatASportHas)
{
    for (int day = 1; day <= 3; ++day) {
        AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(day, 5, 2018));
        AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(day, 5, 2018));
        AddEntry<VEntrySkiing>(doc.GetSkiingEntryList(), VDate(day, 5, 2018));
        AddEntry<VEntrySwimming>(doc.GetSwimmingEntryList(), VDate(day, 5, 2018));
    }
    // Biking has "Race" {1} and "default" {2}, running "default" {2, 3}, skiing an empty "Race",
    // and swimming " default" with a leading blank.
    AddEntryGroup("Race", VEntry::SportBiking, {1});
    AddEntryGroup("default", VEntry::SportBiking, {2});
    AddEntryGroup("default", VEntry::SportRunning, {2, 3});
    AddEntryGroup("Race", VEntry::SportSkiing, {});
    AddEntryGroup(" default", VEntry::SportSwimming, {1});

    struct Case {
        const char* profile;
        std::vector<WORD> biking, running, skiing, swimming;
    };
    // For "Race,default", biking takes Race {1}, running default {2, 3}, skiing the empty Race,
    // and swimming matches no name and keeps all three.
    const Case cases[] = {
        {"Race,default", {1}, {2, 3}, {}, {1, 2, 3}},
        // Names are not trimmed: the blank belongs to the second name.
        {"Race, default", {1}, {1, 2, 3}, {}, {1}},
        // No group of that name: the stored selection stays.
        {"Trips", {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // Every sport is fully selected before each case, so a sport whose names all miss shows
        // {1, 2, 3}.
        for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
            doc.GetEntryList(sport)->SelectAll(1);
        AfxGetProfileStore().WriteProfileString("Kiro", "DefaultEntryGroup", c.profile);
        doc.ApplyDefaultEntryGroups();
        EXPECT_EQ(Selected(doc.GetBikingEntryList()), c.biking) << c.profile;
        EXPECT_EQ(Selected(doc.GetRunningEntryList()), c.running) << c.profile;
        EXPECT_EQ(Selected(doc.GetSkiingEntryList()), c.skiing) << c.profile;
        EXPECT_EQ(Selected(doc.GetSwimmingEntryList()), c.swimming) << c.profile;
        // The per-sport selected count must follow the new selection, not the previous one.
        EXPECT_EQ((size_t)doc.GetSelectedCount(VEntry::SportRunning), c.running.size()) << c.profile;
    }
}

TEST_F(DocSelectionTest, DefaultRecordGroupsComeFromTheProfileKeyOfTheirKind)
{
    for (int day = 1; day <= 3; ++day) {
        auto* fitness = new VFitness;
        fitness->SetDate(VDate(day, 5, 2018));
        doc.GetFitnessList().Insert(fitness);
        auto* note = new VGeneralNote;
        note->SetDate(VDate(day, 5, 2018));
        doc.GetGeneralNoteList().Insert(note);
    }
    // Notes at places 0 and 1 are selected. This is the selection that stays when no group name
    // matches.
    SelectPlaces(doc.GetGeneralNoteList(), {0, 1});
    // One fitness group "default" {2}, one note group "default" {3} and one note group " Diary"
    // {1} with a leading blank.
    AddGroup(doc.GetSelectDataList(), new VSelectData(VSelectData::kindFitness), "default", {2});
    AddGroup(doc.GetSelectDataList(), new VSelectData(VSelectData::kindGeneralNote), "default", {3});
    AddGroup(doc.GetSelectDataList(), new VSelectData(VSelectData::kindGeneralNote), " Diary", {1});

    // Without a profile value: the group named "default" of the kind.
    EXPECT_EQ(doc.ApplyDefaultRecordGroup(&doc.GetFitnessList(), VSelectData::kindFitness), 1);
    EXPECT_EQ(Selected(doc.GetFitnessList()), (std::vector<WORD>{2}));

    // "Diary" and "Log" match no group, because the stored name is " Diary". The note "default"
    // group is not used either, so the selection {1, 2} stays and 2 is returned.
    AfxGetProfileStore().WriteProfileString("Kiro", "DefaultGeneralNoteGroup", "Diary,Log");
    EXPECT_EQ(doc.ApplyDefaultRecordGroup(&doc.GetGeneralNoteList(), VSelectData::kindGeneralNote), 2);
    EXPECT_EQ(Selected(doc.GetGeneralNoteList()), (std::vector<WORD>{1, 2}));
    // Here the second name is " Diary", which does match, so only member 1 stays selected.
    AfxGetProfileStore().WriteProfileString("Kiro", "DefaultGeneralNoteGroup", "Log, Diary");
    EXPECT_EQ(doc.ApplyDefaultRecordGroup(&doc.GetGeneralNoteList(), VSelectData::kindGeneralNote), 1);
    EXPECT_EQ(Selected(doc.GetGeneralNoteList()), (std::vector<WORD>{1}));
}

TEST_F(DocSelectionTest, RuleGroupsTakeTheEntriesTheirRulesAccept)
{
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(1, 5, 2018));
    AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(2, 5, 2018));
    AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(2, 5, 2018));
    // Builds a group of one rule set for one sport whose default action decides every entry, marks
    // its rules pending and adds it with no members.
    auto ruleGroup = [&](LPCTSTR name, int sport, int defaultAction) {
        auto* group = new VSelectGroup(VRule::kindSelection);
        group->SetSportType(sport);
        auto* rules = new VRuleSet(VRule::kindSelection, sport);
        rules->SetDefaultAction(defaultAction);
        group->GetRuleList()->AddRuleSet(rules);
        group->SetRulesPending(TRUE);
        return AddGroup(doc.GetSelectList(), group, name, {});
    };
    VSelectGroup* all = ruleGroup("All rides", VEntry::SportBiking, VRule::actionAccept);
    VSelectGroup* none = ruleGroup("No runs", VEntry::SportRunning, VRule::actionDrop);
    // A member added before the rules run shows that a dropping rule set also removes existing
    // members.
    none->SetMember(TRUE, 1);
    VSelectGroup* regular = AddEntryGroup("Races", VEntry::SportBiking, {2});

    // Both rides join "All rides", the run leaves "No runs", and the plain group "Races" keeps
    // exactly its fixed member 2.
    EXPECT_EQ(doc.ApplyRuleGroups(), 0);   // the last group evaluated, "No runs"
    EXPECT_TRUE(all->IsMember(1) && all->IsMember(2));
    // Evaluating a group clears its pending mark.
    EXPECT_FALSE(all->AreRulesPending());
    EXPECT_EQ(none->GetMemberCount(), 0);
    EXPECT_FALSE(regular->IsMember(1));
    EXPECT_TRUE(regular->IsMember(2));
}

// ---- the event check

class EventCheckTest : public DocSelectionTest {
protected:
    // Adds an event dated daysAhead days from today, with the given status and selection mark.
    VEvent* AddEvent(int daysAhead, int status, BYTE selected)
    {
        auto* event = new VEvent;
        VDate date = VDate::Today();
        date.AddDays(daysAhead);
        event->SetDate(date);
        event->SetStatus(status);
        event->SetSelected(selected);
        doc.GetEventList().Insert(event);
        return event;
    }
};

// Today's undecided event and the committed one three days ahead are offered. The one 30 days
// ahead and yesterday's are not, giving the 2 rows the dialog checks.
TEST_F(EventCheckTest, DueEventsAreOfferedAndTheSelectionComesBack)
{
    AfxTestDriver driver;
    AddEvent(0, VEvent::StatusUndecided, 0);
    AddEvent(3, VEvent::StatusCommitted, 0);
    AddEvent(30, VEvent::StatusUndecided, 1);
    AddEvent(-1, VEvent::StatusUndecided, 0);
    const std::vector<WORD> before = Selected(doc.GetEventList());
    // The reminder lists today's and the one three days ahead; cancelled, it changes nothing.
    driver.OnDialog(IDD_CHECK_EVENTS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_EVENTS_LIST), 2); })
        .Click(IDCANCEL);
    // Cancelling returns FALSE and shows no box through either channel.
    EXPECT_FALSE(CKiroDoc::CheckForEvents(&doc, TRUE));
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(driver.MessageBoxes().empty());
    // The event selection is put back as it was before the check, and the document stays
    // unmodified.
    EXPECT_EQ(Selected(doc.GetEventList()), before);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EventCheckTest, RenouncedEventsAreNotOfferedAndNoneIsToldOnlyWhenAsked)
{
    // Today's event is renounced and the other lies 30 days ahead, so nothing is due.
    AddEvent(0, VEvent::StatusRenounce, 1);
    AddEvent(30, VEvent::StatusUndecided, 0);
    // With FALSE an empty result stays silent. With TRUE it is told in one box.
    EXPECT_FALSE(CKiroDoc::CheckForEvents(&doc, FALSE));
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_FALSE(CKiroDoc::CheckForEvents(&doc, TRUE));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "No coming events found for the near future.");
    // The check leaves the renounced event's selection mark as it was.
    EXPECT_EQ(Selected(doc.GetEventList()), (std::vector<WORD>{1}));
}

// ---- trail changes

class TrailUpdateTest : public DocSelectionTest {
protected:
    // Each test starts with the biking trail "Lake" of length 20.1 and accumulated altitude 1020,
    // inserted into the document under trailId.
    void SetUp() override
    {
        DocSelectionTest::SetUp();
        trail = new VTrail("Lake");
        trail->SetLength(20.1f);
        trail->SetAccAltitude(1020);
        trail->SetSport(VEntry::SportBiking);
        trailId = doc.GetTrailList().Insert(trail);
    }
    // Raw stored altitudes in list order, in each entry's own unit.
    std::vector<float> Altitudes(VEntryList& list)
    {
        std::vector<float> values;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            values.push_back(VEntryList::EntryAt(list.GetNext(pos))->GetRawAltitude());
        return values;
    }
    // Raw stored distances in list order.
    std::vector<float> Distances(VEntryList& list)
    {
        std::vector<float> values;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            values.push_back(VEntryList::EntryAt(list.GetNext(pos))->GetRawDistance());
        return values;
    }

    VTrail* trail = nullptr;
    WORD trailId = 0;
};

TEST_F(TrailUpdateTest, RelevantBikingEntriesHeldTheOldAltitudeInTheTrailsUnit)
{
    VEntryList& rides = doc.GetBikingEntryList();
    // Entries 0 and 2 hold 1000, entry 1 holds 1010, entry 3 is on another trail, and entry 4
    // holds 3300 in feet.
    AddEntry<VEntryBiking>(rides, VDate(1, 5, 2018), trailId, 20, 1000);
    AddEntry<VEntryBiking>(rides, VDate(2, 5, 2018), trailId, 20, 1010);
    AddEntry<VEntryBiking>(rides, VDate(3, 5, 2018), trailId, 20, 1000)->SetSelected(0);
    AddEntry<VEntryBiking>(rides, VDate(4, 5, 2018), (WORD)(trailId + 1), 20, 1000);
    VEntry* inFeet = AddEntry<VEntryBiking>(rides, VDate(5, 5, 2018), trailId, 20, 3300);
    inFeet->SetMetric(VSetup::UnitHeight, FALSE);
    // The change count before the update, to show the update counts as one change of the entry.
    const int changes = inFeet->GetRevisionCount();

    // With old altitude 1004, entry 0 (1000 m) and entry 4 (3300 ft, about 1006 m) count as
    // holding it and are updated, giving 2. Entry 1 (1010) does not count, entry 2 is unselected
    // and entry 3 is on another trail.
    EXPECT_EQ(doc.UpdateTrailEntries(rides, *trail, 1004, TRUE, CKiroDoc::scopeSelectedRelevant), 2);
    std::vector<float> altitudes = Altitudes(rides);
    EXPECT_EQ(altitudes[0], 1020);
    EXPECT_EQ(altitudes[1], 1010);
    EXPECT_EQ(altitudes[2], 1000);
    EXPECT_EQ(altitudes[3], 1000);
    // The entry kept in feet takes the new 1020 m converted to feet: 1020 × 3.28084 ≈ 3346.5.
    EXPECT_NEAR(altitudes[4], 1020 * 3.28084, 0.01);

    EXPECT_EQ(inFeet->GetRevisionCount(), changes + 1);

    // With scopeSelected every selected entry is updated whatever its trail or value: entries 0,
    // 1, 3 and 4, giving 4. Unselected entry 2 is not touched.
    EXPECT_EQ(doc.UpdateTrailEntries(rides, *trail, 1004, TRUE, CKiroDoc::scopeSelected), 4);
    EXPECT_EQ(Altitudes(rides)[1], 1020);
    EXPECT_EQ(Altitudes(rides)[3], 1020);
}

TEST_F(TrailUpdateTest, EntriesOfAComposedTrailTakeTheAltitudeGainedOverTheirDistance)
{
    auto* section = new VTrailSection;
    section->SetName("Hill");
    section->SetDistanceUnit(TRUE);
    section->SetAltitudeUnit(TRUE);
    // Points at 0, 5 and 10 km lie at 100, 300 and 350 m, so the climb is 200 m over the first 5
    // km and 50 m over the next 5.
    for (auto [km, metres] : {std::pair{0.f, 100.f}, {5.f, 300.f}, {10.f, 350.f}})
        section->GetPoints().Add(VTrailPoint(km, metres));
    // The section's new ID becomes part of the trail's topography, and the composed flag makes
    // entries take their altitude from the sections.
    trail->GetTopography().AddSection(doc.GetTrailSectionList().Insert(section), 1, -1);
    trail->SetFlag(VTrail::flagComposed, TRUE);

    VEntryList& rides = doc.GetBikingEntryList();
    // Over 5 km the gain is 200, already stored, so that entry is unchanged. Over 10 km it is 200
    // + 50 = 250.
    AddEntry<VEntryBiking>(rides, VDate(1, 5, 2018), trailId, 5, 200);
    AddEntry<VEntryBiking>(rides, VDate(2, 5, 2018), trailId, 10, 200);
    // Ridden in reverse, the trail descends 350 → 300 → 100, so the gain is 0. This entry and the
    // 10 km one make the 2 updates.
    AddEntry<VEntryBiking>(rides, VDate(3, 5, 2018), trailId, 10, 100)->SetFlag(VEntry::FlagReverseTrail, TRUE);
    // Entries that already hold what the sections give are left alone.
    EXPECT_EQ(doc.UpdateTrailEntries(rides, *trail, 1004, TRUE, CKiroDoc::scopeSelectedRelevant), 2);
    EXPECT_EQ(Altitudes(rides), (std::vector<float>{200, 250, 0}));
}

TEST_F(TrailUpdateTest, RunningEntriesAreUpdatedWithoutASelectionOnceTheUserAgrees)
{
    trail->SetSport(VEntry::SportRunning);
    VEntryList& runs = doc.GetRunningEntryList();
    // The unselected 10.02 entry is updated after the yes, so running entries do not depend on the
    // selection. The selected 10.2 entry and the one on another trail are not.
    AddEntry<VEntryRunning>(runs, VDate(1, 5, 2018), trailId, 10.02f)->SetSelected(0);
    AddEntry<VEntryRunning>(runs, VDate(2, 5, 2018), trailId, 10.2f);
    AddEntry<VEntryRunning>(runs, VDate(3, 5, 2018), (WORD)(trailId + 1), 10);

    // Each queued answer is taken by the next box that asks, so the first update is refused and
    // changes nothing.
    core_test::BoxAnswers().push_back(IDNO);
    CKiroDoc::UpdateDistanceData(&doc, 10, trail);
    EXPECT_EQ(Distances(runs), (std::vector<float>{10.02f, 10.2f, 10}));
    EXPECT_FALSE(doc.IsModified());

    core_test::BoxAnswers().push_back(IDYES);
    CKiroDoc::UpdateDistanceData(&doc, 10, trail);
    EXPECT_EQ(Distances(runs), (std::vector<float>{20.1f, 10.2f, 10}));
    // Boxes are not cleared between the calls: the question of each call, then the count. The text
    // check is on the first question.
    ASSERT_EQ(ShownBoxes().size(), 3u);
    EXPECT_EQ(ShownBoxes()[0].text,
              "Do you want to update all relevant running training entries\nwith the new trail length?");
    // The question defaults to its second button, No.
    EXPECT_EQ(ShownBoxes()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(ShownBoxes()[2].text, "1 training entry updated.");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TrailUpdateTest, BikingEntriesKeepTheirValuesAndSelectionWhenTheUserCancels)
{
    VEntryList& rides = doc.GetBikingEntryList();
    // One unselected ride on the trail and one selected ride on trail 0.
    AddEntry<VEntryBiking>(rides, VDate(1, 5, 2018), trailId, 20, 1000)->SetSelected(0);
    AddEntry<VEntryBiking>(rides, VDate(2, 5, 2018), 0, 20, 1000);
    doc.ApplyDefaultEntryGroups();
    AfxTestDriver driver;
    // Each of the two update calls meets the dialog, which is cancelled, and then a box, which is
    // answered yes. Four steps are queued in that order.
    for (int i = 0; i < 2; ++i) {
        driver.OnDialog(IDD_UPDATE_ENTRIES).Click(IDCANCEL);
        driver.OnMessageBox().Answer(IDYES);
    }
    CKiroDoc::UpdateAltitudeData(&doc, 1004, trail);
    CKiroDoc::UpdateDistanceData(&doc, 20, trail);
    EXPECT_EQ(Altitudes(rides), (std::vector<float>{1000, 1000}));
    EXPECT_EQ(Distances(rides), (std::vector<float>{20, 20}));
    // After cancelling, values and selection are as before: only ride 2 selected, count 1, and the
    // document unmodified.
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{2}));
    EXPECT_EQ(doc.GetSelectedCount(VEntry::SportBiking), 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TrailUpdateTest, UpdateCountsAreToldInTheSingularAndPlural)
{
    // A count of 1 takes the singular wording and 3 the plural.
    CKiroDoc::ShowUpdateCount(1);
    CKiroDoc::ShowUpdateCount(3);
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_EQ(ShownBoxes()[0].text, "1 training entry updated.");
    EXPECT_EQ(ShownBoxes()[1].text, "3 training entries updated.");
    EXPECT_EQ(ShownBoxes()[1].type & MB_ICONMASK, (UINT)MB_ICONINFORMATION);
}

// ---- similar entries

TEST_F(DocSelectionTest, SimilarEntriesShareTheTrailWithinTheTolerances)
{
    VEntryList& rides = doc.GetBikingEntryList();
    // Adds a 20 km ride on the given day and trail with the given exercise time and altitude.
    auto ride = [&](int day, WORD trail, float seconds, float altitude) {
        VEntry* entry = AddEntry<VEntryBiking>(rides, VDate(day, 5, 2018), trail, 20, altitude);
        entry->SetExerciseTime(seconds);
        return entry;
    };
    // The reference is day 1: trail 3, 3600 s, 500 m. The result includes the reference itself.
    VEntry* entry = ride(1, 3, 3600, 500);
    ride(2, 3, 3700, 520);
    ride(3, 3, 4000, 500);
    ride(4, 4, 3600, 500);
    ride(5, 3, 3600, 600);
    ride(6, 3, 3600, 500)->SetFlag(VEntry::FlagDroppedOut, TRUE);

    struct Case {
        CKiroDoc::XSimilarEntryCriteria criteria;
        std::vector<int> days;
    };
    // The criteria are, in order, a flag that admits dropped-out rides, a time tolerance and an
    // altitude tolerance. With altitude tolerance 0 the 600 m ride on day 5 still matches. With
    // 0.1, the 520 m ride (4 % off) matches and 600 (20 % off) does not. Day 3's 4000 s lies about
    // 11 % off: outside 0.05, inside 0.2. Day 4 is on trail 4 and never matches.
    const Case cases[] = {
        {{FALSE, 0.05f, 0}, {1, 2, 5}},
        {{TRUE, 0.05f, 0}, {1, 2, 5, 6}},
        {{FALSE, 0.05f, 0.1f}, {1, 2}},
        {{FALSE, 0.2f, 0.1f}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        CObList result;
        int found = CKiroDoc::FindSimilaryEntries(&doc, entry, &c.criteria, &result);
        std::vector<int> days;
        for (POSITION pos = result.GetHeadPosition(); pos;)
            days.push_back(VEntryList::EntryAt(result.GetNext(pos))->GetDateTime().GetDay());
        EXPECT_EQ(days, c.days);
        // The return value equals the number of entries placed in the result list.
        EXPECT_EQ(found, (int)c.days.size());
    }

    VEntry* swim = AddEntry<VEntrySwimming>(doc.GetSwimmingEntryList(), VDate(1, 5, 2018));
    CObList result;
    // The lone swimming entry finds no similar entry, not even itself, so the result is 0.
    EXPECT_EQ(CKiroDoc::FindSimilaryEntries(&doc, swim, &cases[0].criteria, &result), 0);
}

TEST_F(DocSelectionTest, CallbacksOfAnotherDocumentClassShowTheInternalError)
{
    // A plain CDocument stands where each static callback expects a CKiroDoc.
    CDocument other;
    VEntryBiking entry;
    VTrail trail;
    CObList result;
    const CKiroDoc::XSimilarEntryCriteria criteria = {FALSE, 0.05f, 0};
    // FindSimilaryEntries returns -1 for the wrong class, and CheckForEvents returns FALSE.
    EXPECT_EQ(CKiroDoc::FindSimilaryEntries(&other, &entry, &criteria, &result), -1);
    EXPECT_FALSE(CKiroDoc::CheckForEvents(&other, TRUE));
    CKiroDoc::UpdateAltitudeData(&other, 0, &trail);
    CKiroDoc::UpdateDistanceData(&other, 0, &trail);
    // Each callback shows one internal error box naming its routine, so four calls give four boxes
    // in call order.
    ASSERT_EQ(ShownBoxes().size(), 4u);
    EXPECT_EQ(ShownBoxes()[0].text, InternalErrorText("CKiroDoc::FindSimilaryEntries"));
    EXPECT_EQ(ShownBoxes()[1].text, InternalErrorText("CKiroDoc::CheckForEvents"));
    EXPECT_EQ(ShownBoxes()[2].text, InternalErrorText("CKiroDoc::UpdateAltitudeData"));
    EXPECT_EQ(ShownBoxes()[3].text, InternalErrorText("CKiroDoc::UpdateDistanceData"));
}

} // namespace
