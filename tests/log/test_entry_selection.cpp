// The working state of the training entry selection: combining results with the selection in OR
// and AND mode, the year, the snapshots that Cancel and "Reset" go back to, and the select group
// commands with the sport's stored group.
#include <vector>

#include <gtest/gtest.h>

#include "log/VEntryBiking.h"
#include "log/VEntrySelection.h"
#include "tests/log/entry_test_support.h"

namespace {

using namespace entry_test;

class EntrySelectionTest : public CoreTest {
protected:
    // Registers the biking and running lists in their sport slots and fills them; every other slot
    // stays null.
    void SetUp() override
    {
        CoreTest::SetUp();
        lists[VEntry::SportBiking] = &rides;
        lists[VEntry::SportRunning] = &runs;
        // Rides on 1 to 5 May 2017 and 2018 (ids 1 to 10 in date order), and two runs.
        for (int year : {2017, 2018})
            for (int day = 1; day <= 5; ++day) {
                auto* ride = MakeEntry<VEntryBiking>(day, 5);
                // The date is set after creation so that both years get rides on the same five
                // days.
                ride->SetDateTime(VDateTime(VDate(day, 5, year), 0));
                rides.AddEntry(ride);
            }
        runs.AddEntry(MakeEntry<VEntryRunning>(1, 6));
        runs.AddEntry(MakeEntry<VEntryRunning>(2, 6));
        // The biking list's date range is refreshed once all rides are in, before any selection
        // reads it.
        rides.UpdateDateRange();
    }
    // Entries and groups are deleted through their lists, including the groups made with new in
    // AddGroup and in the tests.
    ~EntrySelectionTest() override
    {
        rides.DeleteAll();
        runs.DeleteAll();
        groups.DeleteAll();
    }

    // Selects exactly these ids of the list.
    static void Select(VEntryList& list, std::vector<WORD> ids)
    {
        // Clearing every entry first is what makes the selected set exact.
        list.SelectAll(0);
        for (WORD id : ids)
            list.GetByID(id)->SetSelected(1);
    }
    // Returns the selected ids in list order, which is date order for the rides.
    static std::vector<WORD> Selected(const VEntryList& list)
    {
        std::vector<WORD> ids;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
            if (entry->IsSelected())
                ids.push_back(entry->GetID());
        }
        return ids;
    }
    // Builds a group of the given sport whose members are the given entry ids and inserts it into
    // groups, which deletes it at teardown; every such group is built with 16, unlike the group
    // built with 1 in the group-commands test.
    VSelectGroup* AddGroup(LPCTSTR name, std::vector<WORD> members, int sport = VEntry::SportBiking)
    {
        auto* group = new VSelectGroup((WORD)16);
        group->SetName(name);
        group->SetSportType(sport);
        for (WORD id : members)
            group->SetMember(TRUE, id);
        groups.Insert(group);
        return group;
    }
    // A selection on the biking list, the snapshots taken.
    VEntrySelection& Start()
    {
        // Each call replaces any earlier selection, so a test can start again after changing the
        // lists; the snapshots record the selections as they stand at this point.
        selection = std::make_unique<VEntrySelection>(lists, groups, counts);
        selection->ShowSport(VEntry::SportBiking, TRUE);
        selection->TakeSnapshots();
        return *selection;
    }

    VEntryBikingList rides;
    VEntryRunningList runs;
    // Indexed by sport; counts receives each sport's number of selected entries when the snapshots
    // are restored.
    VEntryList* lists[VEntrySelection::kSlots] = {};
    VSelectList groups;
    WORD counts[VEntrySelection::kSlots] = {};
    std::unique_ptr<VEntrySelection> selection;
};

TEST_F(EntrySelectionTest, ResultsCombineWithTheSelectionInTheMode)
{
    // Matches are the even ids; 1, 2 and 3 are selected before.
    struct Case {
        BOOL andMode;
        bool direct;
        std::vector<WORD> expected;
    };
    // With matches 2, 4, 6, 8 and 10 and with 1, 2 and 3 selected, OR gives the union and AND the
    // intersection {2}; the direct path and the path through groups must agree.
    const Case cases[] = {
        {FALSE, false, {1, 2, 3, 4, 6, 8, 10}},
        {TRUE, false, {2}},
        {FALSE, true, {1, 2, 3, 4, 6, 8, 10}},
        {TRUE, true, {2}},
    };
    for (const Case& c : cases) {
        // The rides are reselected on every case because the previous case changed them.
        Select(rides, {1, 2, 3});
        VEntrySelection& s = Start();
        s.SetAndMode(c.andMode);
        auto even = [](VEntry& entry) { return entry.GetID() % 2 == 0; };
        if (c.direct)
            s.CombineDirect(even);
        else
            s.CombineThroughGroups(even);
        EXPECT_EQ(Selected(rides), c.expected) << c.andMode << c.direct;
        // Combining marks the selection as changed in every case.
        EXPECT_TRUE(s.IsChanged());
    }
    // Nothing matching: OR keeps the selection, AND clears it.
    Select(rides, {1, 2});
    VEntrySelection& s = Start();
    s.CombineThroughGroups([](VEntry&) { return false; });
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{1, 2}));
    s.SetAndMode(TRUE);
    s.CombineDirect([](VEntry&) { return false; });
    EXPECT_TRUE(Selected(rides).empty());
}

TEST_F(EntrySelectionTest, AYearIsAddedInOrModeAndKeptAloneInAndMode)
{
    Select(rides, {1, 6});
    VEntrySelection& s = Start();
    int first = 0, last = 0;
    ASSERT_TRUE(s.GetYearRange(first, last));
    EXPECT_EQ(first, 2017);
    EXPECT_EQ(last, 2018);
    // Ids 6 to 10 are the 2018 rides, so OR adds them to 1 and 6; then AND with 2017, ids 1 to 5,
    // keeps only 1.
    s.SelectYear(2018);
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{1, 6, 7, 8, 9, 10}));
    s.SetAndMode(TRUE);
    s.SelectYear(2017);
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{1}));

    // Swimming has no list in the slots, so it maps to slot 0 and has no year range.
    s.ShowSport(VEntry::SportSwimming, FALSE);
    EXPECT_EQ(s.GetSlot(), 0);
    EXPECT_FALSE(s.GetYearRange(first, last));
}

TEST_F(EntrySelectionTest, SnapshotsGiveBackEverySportsSelectionAndCount)
{
    Select(rides, {2, 3});
    Select(runs, {1});
    VEntrySelection& s = Start();
    // Selects every ride, then switches to running and inverts its selection from {1} to {2};
    // restoring must undo both sports, not just the shown one.
    s.SelectAll(TRUE);
    s.ShowSport(VEntry::SportRunning, FALSE);
    s.Invert();
    EXPECT_EQ(Selected(runs), (std::vector<WORD>{2}));
    s.RestoreSnapshots();
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{2, 3}));
    EXPECT_EQ(Selected(runs), (std::vector<WORD>{1}));
    // Restoring also writes each sport's selected count into counts: two rides and one run.
    EXPECT_EQ(counts[VEntry::SportBiking], 2);
    EXPECT_EQ(counts[VEntry::SportRunning], 1);

    // "Reset" goes back on the shown sport only and forgets the current group.
    s.SetCurrentGroup(AddGroup("Hills", {5}));
    s.SelectAll(FALSE);
    s.ResetToSnapshot();
    EXPECT_EQ(Selected(runs), (std::vector<WORD>{1}));
    EXPECT_EQ(s.GetCurrentGroup(), nullptr);
    // Reset also clears the changed mark.
    EXPECT_FALSE(s.IsChanged());
}

TEST_F(EntrySelectionTest, GroupCommandsLoadAppendAssociateRestoreAndUpdate)
{
    VSelectGroup* hills = AddGroup("Hills", {1, 2});
    VSelectGroup* races = AddGroup("Races", {5});
    // Storing the hills id as biking's sport group makes hills current as soon as Start shows
    // biking.
    groups.SetSportGroup(VEntry::SportBiking, hills->GetID());
    Select(rides, {9});
    VEntrySelection& s = Start();
    EXPECT_EQ(s.GetCurrentGroup(), hills);

    s.SetListGroup(races);
    // Appending adds the list group's members to the selection without replacing it, so {9} plus
    // {5}; the selection now differs from the current group, so loading would ask first.
    s.AppendListGroup();
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{5, 9}));
    EXPECT_TRUE(s.ShouldAskBeforeLoading());
    // Restoring replaces the selection with the current group's members and clears both the
    // changed mark and the need to ask.
    s.RestoreToCurrentGroup();
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{1, 2}));
    EXPECT_FALSE(s.IsChanged());
    EXPECT_FALSE(s.ShouldAskBeforeLoading());

    // Loading makes the list group current and selects exactly its members.
    s.LoadListGroup();
    EXPECT_EQ(s.GetCurrentGroup(), races);
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{5}));
    s.SetListGroup(hills);
    // Changing only swaps the current group: the selection stays {5}, which differs from hills, so
    // it counts as changed while the group is not yet modified.
    s.ChangeToListGroup();
    EXPECT_EQ(s.GetCurrentGroup(), hills);
    EXPECT_EQ(Selected(rides), (std::vector<WORD>{5}));
    EXPECT_TRUE(s.IsChanged());
    EXPECT_FALSE(s.IsModified());
    // Updating writes the selection into the current group, replacing members 1 and 2 with 5, and
    // turns the changed mark into a modified one.
    s.UpdateCurrentGroup();
    EXPECT_EQ(hills->GetMemberCount(), 1);
    EXPECT_TRUE(hills->IsMember(5));
    EXPECT_FALSE(s.IsChanged());
    EXPECT_TRUE(s.IsModified());

    // A rule-based group keeps its members.
    auto* rules = new VSelectGroup(1);
    rules->SetName("Rules");
    groups.Insert(rules);
    s.SetCurrentGroup(rules);
    s.SetChanged(TRUE);
    s.UpdateCurrentGroup();
    EXPECT_EQ(rules->GetMemberCount(), 0);
    // The update still clears the changed mark.
    EXPECT_FALSE(s.IsChanged());
}

TEST_F(EntrySelectionTest, OnlyTheShownSportsGroupIsStoredAndOnlyWithoutChanges)
{
    VSelectGroup* hills = AddGroup("Hills", {1});
    groups.SetSportGroup(VEntry::SportRunning, 7);
    VEntrySelection& s = Start();
    // Running's stored id does not affect biking, which has none stored, so there is no current
    // group.
    EXPECT_EQ(s.GetCurrentGroup(), nullptr);
    s.ResetToSnapshot();
    // With no current group and no changes, storing records 0 for biking.
    s.StoreSportGroup();
    EXPECT_EQ(groups.GetSportGroup(VEntry::SportBiking), 0);

    s.SetListGroup(hills);
    s.LoadListGroup();
    // After hills is loaded and left unchanged, its id is stored.
    s.StoreSportGroup();
    EXPECT_EQ(groups.GetSportGroup(VEntry::SportBiking), hills->GetID());
    s.SelectAll(TRUE);
    // Once the selection differs from the group, storing writes 0 instead, and running's stored id
    // is never touched.
    s.StoreSportGroup();
    EXPECT_EQ(groups.GetSportGroup(VEntry::SportBiking), 0);
    EXPECT_EQ(groups.GetSportGroup(VEntry::SportRunning), 7);

    // A stored id whose group is gone gives no current group; sport 14 keeps one for the session.
    groups.SetSportGroup(VEntry::SportBiking, 99);
    s.ShowSport(VEntry::SportBiking, TRUE);
    EXPECT_EQ(s.GetCurrentGroup(), nullptr);
    groups.SetSportGroup(14, hills->GetID());
    s.ShowSport(14, TRUE);
    EXPECT_EQ(s.GetCurrentGroup(), hills);
}

} // namespace
