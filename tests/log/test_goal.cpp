/*
 * Exercises goals and the goal list on the CoreTest fixture, with 21 June 2018 as today. A goal
 * has a kind, a reference kind with a list of referenced IDs, a date range, flags and a target
 * value that optional periods override. Tests check kind texts, targets in metric and imperial
 * units, unit conversion over a list, day and month states, copying and comparing edits, the
 * archive including the one-byte flags of older revisions, and the list's tree state. They also
 * cover list-wide selection and clean-up, XML, and the import of 3.x goals and lists.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log/VGoal.h"
#include "tests/log/diary_test_support.h"

namespace {

using namespace diary_test;

// A goal of the kind over June 2018 with a target of 40.
VGoal* NewGoal(int kind, const char* name = "June")
{
    // Every goal from this helper has the June dates and a target of 40, so each test varies one
    // thing at a time; the kind is stored as the tag ID.
    auto* goal = new VGoal;
    goal->SetName(name);
    goal->SetTagId(kind);
    goal->SetDateFrom(VDate(1, 6, 2018));
    goal->SetDateTo(VDate(30, 6, 2018));
    goal->SetValue(40);
    return goal;
}

// Targets of 50 for 1-7 June and 60 for 8-14 June.
void AddPeriods(VGoal& goal)
{
    // The period flag is set together with the periods, so both are in place whenever a test reads
    // period targets.
    goal.SetFlag(VGoal::flagPeriodValues, TRUE);
    goal.GetWeeklyData().Add(VWeeklyGoalData(VDate(1, 6, 2018), VDate(7, 6, 2018), 50));
    goal.GetWeeklyData().Add(VWeeklyGoalData(VDate(8, 6, 2018), VDate(14, 6, 2018), 60));
}

using GoalTest = CoreTest;

// Both dates default to today, which CoreTest makes 21 June 2018; tag 0 is no known kind, hence
// the unknown text.
TEST_F(GoalTest, ANewGoal)
{
    VGoal goal;
    EXPECT_EQ(goal.GetTagId(), 0);
    EXPECT_EQ(goal.GetSport(), 1);
    EXPECT_EQ(goal.GetDateFrom(), VDate(21, 6, 2018));
    EXPECT_EQ(goal.GetDateTo(), VDate(21, 6, 2018));
    EXPECT_EQ(goal.GetFlags(), 0x107);
    EXPECT_EQ(goal.GetRefType(), 999);
    EXPECT_EQ(goal.GetKindText(), "unknown goal type");
}

// FormatKindText puts the reference kind's name (0 bikes, 1 trails, 2 training types, 6 shoes, 7
// skis) before /period. Reference kinds 999 and 3 add no name, kinds 7 and 9 ignore the reference
// kind, and kinds 10 and -1 give the unknown text.
TEST_F(GoalTest, KindTextsNameTheReferenceKind)
{
    struct Case {
        int kind, referenceKind;
        const char* text;
    };
    const Case cases[] = {
        {1, 999, "Minimum distance/period"},
        {1, 0, "Minimum distance/bikes/period"},
        {4, 1, "Minimum weekly distance/trails/period"},
        {6, 2, "Minimum long trainings/training types/period"},
        {8, 6, "Minimum big climbs/shoes/period"},
        {5, 7, "Minimum weekly exercise time/skis/period"},
        {2, 3, "Minimum exercise time/period"},
        {7, 0, "Minimum total training time per week"},
        {9, 0, "Minimum weekly consumed calories"},
        {10, 0, "unknown goal type"},
        {-1, 0, "unknown goal type"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VGoal::FormatKindText(c.kind, c.referenceKind), c.text) << c.kind << "/" << c.referenceKind;
}

// GetValue(metric, date) returns the target of the period holding the date and otherwise the
// goal's own value. Without periods, without a date, or for a date in no period, it returns 40. A
// goal stored metric converts for FALSE, so 60 km is 60 × 0.6213712 ≈ 37.28 miles. GetRawValue
// skips the conversion.
TEST_F(GoalTest, TargetsForADateInTheUnitAsked)
{
    std::unique_ptr<VGoal> goal(NewGoal(VGoal::kindWeeklyDistance));
    const VDate second(10, 6, 2018), none(20, 6, 2018);
    EXPECT_FLOAT_EQ(goal->GetValue(TRUE, &second), 40);
    AddPeriods(*goal);
    EXPECT_FLOAT_EQ(goal->GetValue(TRUE, &second), 60);
    EXPECT_FLOAT_EQ(goal->GetValue(TRUE, &none), 40);
    EXPECT_FLOAT_EQ(goal->GetValue(TRUE), 40);
    EXPECT_FLOAT_EQ(goal->GetValue(FALSE, &second), 60 * 0.6213712f);
    EXPECT_FLOAT_EQ(goal->GetRawValue(&second), 60);
    VWeeklyGoalData period;
    // FindPeriod fails for a null date and fills in the period when one holds the date: 10 June
    // lies in 8-14 June.
    EXPECT_FALSE(goal->FindPeriod(nullptr, period));
    ASSERT_TRUE(goal->FindPeriod(&second, period));
    EXPECT_EQ(period.GetFrom(), VDate(8, 6, 2018));

    // The same stored 40 reads as altitude or calories depending on the getter: 40 × 3.28084 ≈
    // 131.23 for imperial altitude and 40 / 4184 for imperial calories.
    EXPECT_FLOAT_EQ(goal->GetAltitudeValue(FALSE), 40 * 3.28084f);
    EXPECT_FLOAT_EQ(goal->GetCaloriesValue(FALSE), 40 / 4184.0f);
    // With the metric flag cleared, the stored 40 is imperial and TRUE converts the other way: 40
    // × 1.609344 ≈ 64.37, 40 × 0.3048 = 12.192 and 40 × 4184 = 167360.
    goal->SetFlag(VGoal::flagMetric, FALSE);
    EXPECT_FLOAT_EQ(goal->GetValue(TRUE), 40 * 1.609344f);
    EXPECT_FLOAT_EQ(goal->GetAltitudeValue(TRUE), 40 * 0.3048f);
    EXPECT_FLOAT_EQ(goal->GetCaloriesValue(TRUE), 40 * 4184.0f);
}

// ConvertUnits(metric) changes only goals with a distance or altitude target whose metric flag
// differs from the request. Asking for imperial converts the five such goals, period values
// included, clears their metric flag, raises their revision count to 1 and returns 5. Time and
// calorie goals keep both their value and their metric flag, and the second call finds nothing to
// convert.
TEST_F(GoalTest, AUnitChangeConvertsDistanceAndAltitudeGoalsOnly)
{
    struct Case {
        int kind;
        float factor;   // 0: the goal is left as it is
    };
    const Case cases[] = {
        {VGoal::kindDistance, 0.6213712f},        {VGoal::kindWeeklyDistance, 0.6213712f},
        {VGoal::kindLongTrainings, 0.6213712f},   {VGoal::kindAltitude, 3.28084f},
        {VGoal::kindBigClimbs, 3.28084f},         {VGoal::kindExerciseTime, 0},
        {VGoal::kindWeeklyExerciseTime, 0},       {VGoal::kindWeeklyTotalTime, 0},
        {VGoal::kindWeeklyCalories, 0},
    };
    Owned<VGoalList> list;
    for (const Case& c : cases) {
        VGoal* goal = NewGoal(c.kind, std::to_string(c.kind).c_str());
        AddPeriods(*goal);
        list.Insert(goal);
    }
    EXPECT_EQ(list.ConvertUnits(TRUE), 0);
    EXPECT_EQ(list.ConvertUnits(FALSE), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each goal was named after its kind number, so the name finds it again.
        const VGoal* goal = static_cast<const VGoal*>(list.FindByName(std::to_string(c.kind).c_str()));
        const float factor = c.factor > 0 ? c.factor : 1;
        EXPECT_FLOAT_EQ(goal->GetRawValue(), 40 * factor);
        EXPECT_FLOAT_EQ(goal->GetWeeklyData()[1].GetValue(), 60 * factor);
        EXPECT_EQ(goal->TestFlag(VGoal::flagMetric), c.factor == 0);
        EXPECT_EQ(goal->GetRevisionCount(), c.factor > 0 ? 1 : 0);
    }
    EXPECT_EQ(list.ConvertUnits(FALSE), 0);
}

// GetStateAt(date, byMonth) gives 2 while the date is within the goal, 1 after it and 3 before it.
// By day, the range is 10-20 June. By month, 21 June still falls in June and counts as within, 1
// July is after and 31 May is before. 1 June 2019 is after, so the year counts too.
TEST_F(GoalTest, StatesByDayAndByMonth)
{
    std::unique_ptr<VGoal> goal(NewGoal(VGoal::kindDistance));
    goal->SetDateFrom(VDate(10, 6, 2018));
    goal->SetDateTo(VDate(20, 6, 2018));
    EXPECT_EQ(goal->GetStateAt(VDate(20, 6, 2018), FALSE), 2);
    EXPECT_EQ(goal->GetStateAt(VDate(21, 6, 2018), FALSE), 1);
    EXPECT_EQ(goal->GetStateAt(VDate(9, 6, 2018), FALSE), 3);
    EXPECT_EQ(goal->GetStateAt(VDate(21, 6, 2018), TRUE), 2);
    EXPECT_EQ(goal->GetStateAt(VDate(1, 7, 2018), TRUE), 1);
    EXPECT_EQ(goal->GetStateAt(VDate(31, 5, 2018), TRUE), 3);
    EXPECT_EQ(goal->GetStateAt(VDate(1, 6, 2019), TRUE), 1);
    // Today is 21 June.
    EXPECT_EQ(goal->GetState(), 1);
}

// A copy starts with ID 0 but otherwise equals its source, so Differs is false. CopyFrom takes the
// name, value, periods and references of a goal of the same kind and keeps the target's ID 9. From
// a goal of another kind (tag 0 against weekly distance) the value is not taken and stays 80.
TEST_F(GoalTest, CopyFromTakesTheEditsOfAGoalOfTheSameKind)
{
    std::unique_ptr<VGoal> original(NewGoal(VGoal::kindWeeklyDistance));
    original->SetID(9);
    VGoal edited(*original);
    EXPECT_EQ(edited.GetID(), 0);
    EXPECT_FALSE(original->Differs(edited));
    edited.SetName("Edited");
    edited.SetValue(80);
    AddPeriods(edited);
    edited.GetReferences().Add(4);
    edited.SetRefType(0);
    EXPECT_TRUE(original->Differs(edited));

    original->CopyFrom(edited);
    EXPECT_EQ(original->GetID(), 9);
    EXPECT_EQ(original->GetName(), "Edited");
    EXPECT_FLOAT_EQ(original->GetRawValue(), 80);
    EXPECT_EQ(original->GetWeeklyData().GetSize(), 2);
    EXPECT_TRUE(original->IsReferenced(4));
    EXPECT_FALSE(original->Differs(edited));

    VGoal otherKind;
    otherKind.SetValue(1);
    original->CopyFrom(otherKind);
    EXPECT_FLOAT_EQ(original->GetRawValue(), 80);
}

// Each edit on a copy is one that Differs must notice, and it must notice it from both sides.
TEST_F(GoalTest, DiffersLooksAtWhatTheGoalsManagerEdits)
{
    std::unique_ptr<VGoal> goal(NewGoal(VGoal::kindDistance));
    using Edit = void (*)(VGoal&);
    const Edit changes[] = {
        [](VGoal& g) { g.SetDateTo(VDate(1, 7, 2018)); },
        [](VGoal& g) { g.SetCount(2); },
        [](VGoal& g) { AddPeriods(g); },
        [](VGoal& g) { g.SetFlag(VGoal::flagUseGroupAnalysis, TRUE); },
        [](VGoal& g) { g.SetFlag(VGoal::flagTripDistance, FALSE); },
        [](VGoal& g) { g.SetFlag(VGoal::flagLongerDistance, TRUE); },
        [](VGoal& g) { g.GetReferences().Add(1); },
        [](VGoal& g) { g.SetIcon(3); },
    };
    for (Edit change : changes) {
        VGoal edited(*goal);
        change(edited);
        EXPECT_TRUE(goal->Differs(edited));
        EXPECT_TRUE(edited.Differs(*goal));
    }
    // The group counts only while it is used.
    VGoal edited(*goal);
    edited.SetSelectGroupId(5);
    edited.SetDescription("other text");
    EXPECT_FALSE(goal->Differs(edited));
    // With group analysis on in both goals, the group IDs 0 and 5 make them differ; the
    // description was already shown not to count.
    goal->SetFlag(VGoal::flagUseGroupAnalysis, TRUE);
    edited.SetFlag(VGoal::flagUseGroupAnalysis, TRUE);
    EXPECT_TRUE(goal->Differs(edited));
}

TEST_F(GoalTest, ArchiveRoundTripAndTheOneByteFlagsOfOlderFiles)
{
    std::unique_ptr<VGoal> goal(NewGoal(VGoal::kindWeeklyCalories));
    goal->SetSport(0);
    goal->SetDescription("Burn");
    goal->SetValue(123.5f);
    goal->SetCount(3);
    goal->SetSelectGroupId(4);
    goal->SetIcon(7);
    goal->SetRefType(2);
    goal->GetReferences().Add(11);
    AddPeriods(*goal);
    std::vector<BYTE> bytes = StoreBytes(*goal);
    // The fields after the named record part.
    ByteWriter tail;
    // The archive ends with the kind (9), the sport, the description, the value, the flags as a
    // WORD and the count. After those come both dates as Julian days, the group ID, the icon, the
    // reference kind, the counted references and the counted periods, each written as from, to and
    // value.
    tail.Put<int>(9).Put<int>(0).PutString("Burn").Put(123.5f).Put<WORD>(0x147).Put<WORD>(3);
    tail.Put<int>(VDate(1, 6, 2018).GetJulianDay()).Put<int>(VDate(30, 6, 2018).GetJulianDay());
    tail.Put<WORD>(4).Put<WORD>(7).Put<int>(2).Put<WORD>(1).Put<WORD>(11).Put<WORD>(2);
    for (auto [from, to, value] : {std::tuple{1, 7, 50.0f}, std::tuple{8, 14, 60.0f}})
        tail.Put<int>(VDate(from, 6, 2018).GetJulianDay()).Put<int>(VDate(to, 6, 2018).GetJulianDay()).Put(value);
    ASSERT_GT(bytes.size(), tail.Bytes().size());
    // Compares the tail against the last bytes of the store and leaves the named record part
    // before it unchecked.
    EXPECT_TRUE(std::equal(tail.Bytes().begin(), tail.Bytes().end(), bytes.end() - (long)tail.Bytes().size()));

    VGoal loaded;
    LoadBytes(loaded, bytes);
    EXPECT_FALSE(loaded.Differs(*goal));
    EXPECT_EQ(loaded.GetFlags(), 0x147);
    EXPECT_EQ(loaded.GetSport(), 0);
    EXPECT_EQ(loaded.GetDescription(), "Burn");
    EXPECT_EQ(loaded.GetRefType(), 2);

    // Up to revision 149 the flags are one byte, and the goal shows in the calendar.
    goal->GetWeeklyData().RemoveAll();
    goal->SetFlag(VGoal::flagPeriodValues, FALSE);
    goal->SetFlag(VGoal::flagShowInCalendar, FALSE);
    std::vector<BYTE> old = StoreBytes(*goal);
    // Without periods and calendar display the flags are 0x07, and the value 123.5 followed by
    // them serves as a marker in the store.
    std::vector<BYTE> marker = ByteWriter().Put(123.5f).Put<WORD>(0x07).Bytes();
    auto found = std::search(old.begin(), old.end(), marker.begin(), marker.end());
    ASSERT_NE(found, old.end());
    // The float takes 4 bytes and the flags' low byte is the fifth, so found + 5 is their high
    // byte, 0 here. Erasing it leaves the one-byte flags 0x07 that an older revision wrote.
    old.erase(found + 5);
    VGoal older;
    // Read as revision 149, the single byte is taken as the flags and the calendar flag is added,
    // giving 0x107. The count and reference after it still read correctly, so no byte is lost or
    // gained.
    LoadBytes(older, old, 149);
    EXPECT_EQ(older.GetFlags(), 0x107);
    EXPECT_EQ(older.GetCount(), 3);
    EXPECT_TRUE(older.IsReferenced(11));
}

TEST_F(GoalTest, TheListKeepsItsTreeStateFromRevision101)
{
    Owned<VGoalList> list;
    EXPECT_EQ(list.GetListName(), "Goal list");
    // Goals are ordered by name. B, inserted first, gets ID 1 and A gets 2, yet A comes first.
    // From revision 101 the list archive carries its tree state, here one expanded node.
    list.Insert(NewGoal(VGoal::kindDistance, "B"));
    list.Insert(NewGoal(VGoal::kindAltitude, "A"));
    list.GetTreeState().AddTail(new VTreeState(1, 2, 3, VTreeState::stateExpanded));
    Owned<VGoalList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    EXPECT_EQ(IdsOf(loaded), (std::vector<WORD>{2, 1}));
    EXPECT_EQ(loaded.GetTreeState().GetState(1, 2, 3), VTreeState::stateExpanded);

    // An empty list of revision 100 ends with the old list header: a read of a tree state would
    // run past the end.
    Owned<VGoalList> empty;
    std::vector<BYTE> bytes = StoreBytes(empty);
    // The last four bytes of the stored empty list are replaced by the list header an older
    // revision wrote: the name, a WORD 0 and a byte 0.
    bytes.resize(bytes.size() - 4);
    ByteWriter old;
    old.PutBytes(bytes).PutString("Goal list").Put<WORD>(0).Put<BYTE>(0);
    Owned<VGoalList> older;
    // Loaded as revision 100, the list stops after that header and is empty; the current store
    // loaded as revision 101 reads an empty tree state.
    LoadBytes(older, old.Bytes(), 100);
    EXPECT_TRUE(older.IsEmpty());
    LoadBytes(older, StoreBytes(empty), 101);
    EXPECT_TRUE(older.GetTreeState().IsEmpty());
}

TEST_F(GoalTest, ListOperations)
{
    Owned<VGoalList> list;
    // Ended (up to 20 June), current (through 30 June) and coming (July) give one goal in each
    // state on 21 June.
    VGoal* ended = NewGoal(VGoal::kindDistance, "Ended");
    ended->SetDateTo(VDate(20, 6, 2018));
    ended->SetSelectGroupId(3);
    ended->SetFlag(VGoal::flagUseGroupAnalysis, TRUE);
    ended->SetFlag(VGoal::flagUseGroupCalendar, TRUE);
    ended->SetRefType(0);
    ended->GetReferences().Add(5);
    ended->GetReferences().Add(5);
    VGoal* current = NewGoal(VGoal::kindDistance, "Current");
    current->SetSelectGroupId(3);
    current->SetRefType(1);
    current->GetReferences().Add(5);
    VGoal* coming = NewGoal(VGoal::kindDistance, "Coming");
    coming->SetDateFrom(VDate(1, 7, 2018));
    coming->SetDateTo(VDate(31, 7, 2018));
    for (VGoal* goal : {ended, current, coming})
        list.Insert(goal);

    // State 4 selects no goal, 2 selects only the running goal, and 0 selects all three.
    EXPECT_EQ(list.SelectByState(4), 0);
    EXPECT_EQ(list.SelectByState(2), 1);
    EXPECT_TRUE(current->IsSelected());
    EXPECT_EQ(list.SelectByState(3), 2);
    EXPECT_EQ(list.SelectByState(0), 3);

    // Ended and current share group 3. ClearSelectGroup sets their group to 0, clears both group
    // flags on ended, and returns how many goals it changed.
    EXPECT_EQ(list.CountBySelectGroup(3), 2);
    EXPECT_EQ(list.ClearSelectGroup(3), 2);
    EXPECT_EQ(ended->GetSelectGroupId(), 0);
    EXPECT_FALSE(ended->TestFlag(VGoal::flagUseGroupAnalysis));
    EXPECT_FALSE(ended->TestFlag(VGoal::flagUseGroupCalendar));

    // Only the goals limited to bikes lose bike 5, once per call.
    EXPECT_EQ(list.RemoveReference(0, 5), 1);
    EXPECT_TRUE(ended->IsReferenced(5));
    EXPECT_EQ(list.RemoveReference(0, 5), 1);
    EXPECT_EQ(list.RemoveReference(0, 5), 0);
    EXPECT_TRUE(current->IsReferenced(5));
}

TEST_F(GoalTest, XmlOfTheGoals)
{
    Owned<VGoalList> list;
    VGoal* goal = NewGoal(VGoal::kindWeeklyDistance, "Weekly <50>");
    AddPeriods(*goal);
    goal->SetRefType(0);
    for (WORD id : {3, 0, 3, 5})
        goal->GetReferences().Add(id);
    goal->SetIcon(2);
    list.Insert(goal);
    list.Insert(NewGoal(VGoal::kindDistance, ""));

    // References 3, 0, 3, 5 come out as 3 and 5: the 0 is left out and the repeated 3 is written
    // once. The goal with an empty name does not appear, and the < and > in the name are escaped.
    // Periods go under weekdata with zero-padded dates and six-decimal values.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { list.ExportXml(w, nullptr); }),
              "<goal-entries>\r\n"
              "  <goal>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Weekly &lt;50&gt;</name>\r\n"
              "    <tag-id>4</tag-id>\r\n"
              "    <sport-type>1</sport-type>\r\n"
              "    <date-from>2018-06-01</date-from>\r\n"
              "    <date-to>2018-06-30</date-to>\r\n"
              "    <weekdata>\r\n"
              "      <data>\r\n"
              "        <from>2018-06-01</from>\r\n"
              "        <to>2018-06-07</to>\r\n"
              "        <value>50.000000</value>\r\n"
              "      </data>\r\n"
              "      <data>\r\n"
              "        <from>2018-06-08</from>\r\n"
              "        <to>2018-06-14</to>\r\n"
              "        <value>60.000000</value>\r\n"
              "      </data>\r\n"
              "    </weekdata>\r\n"
              "    <value>40.000000</value>\r\n"
              "    <count>0</count>\r\n"
              "    <description></description>\r\n"
              "    <select-group-id>0</select-group-id>\r\n"
              "    <icon>2</icon>\r\n"
              "    <ref-type>0</ref-type>\r\n"
              "    <ref-list>\r\n"
              "      <id>3</id>\r\n"
              "      <id>5</id>\r\n"
              "    </ref-list>\r\n"
              "  </goal>\r\n"
              "</goal-entries>\r\n");
}

// A 3.x goal of the type with the icon code and references.
std::vector<BYTE> Goal3x(WORD id, const std::string& name, WORD type, WORD iconCode,
                         const std::vector<WORD>& references)
{
    ByteWriter bytes;
    Put3xNamedRecord(bytes, id, name);
    bytes.Put<WORD>(type).Put(25.0f);
    bytes.Put<int>(VDate(1, 5, 1999).GetJulianDay()).Put<int>(VDate(31, 5, 1999).GetJulianDay()).Put<WORD>(2);
    Put3xText(bytes, "Old goal");
    // The flags are one byte here, unlike the WORD of the current archive.
    bytes.Put<BYTE>(0x05).Put<WORD>(6).Put<WORD>(iconCode).Put<WORD>((WORD)references.size());
    for (WORD reference : references)
        bytes.Put(reference);
    return bytes.Bytes();
}

// The 3.x type sets kind, reference kind and sport together. Types 1 to 8 map as the table shows,
// with type 8 the only one given sport 0, and the unknown type 99 gives kind 0, reference kind 999
// and sport 1. In the icon table, codes 392 and 7 give icon 0.
TEST_F(GoalTest, Import3xMapsTypesAndIcons)
{
    struct Case {
        WORD type;
        int kind, referenceKind, sport;
    };
    const Case cases[] = {
        {1, 1, 0, 1}, {2, 6, 0, 1}, {3, 4, 0, 1}, {4, 1, 2, 1}, {5, 1, 1, 1},
        {6, 2, 1, 1}, {7, 5, 0, 1}, {8, 7, 999, 0}, {99, 0, 999, 1},
    };
    for (const Case& c : cases) {
        CMemFile file(Goal3x(4, "Old", c.type, 400, {7}));
        VGoal goal;
        goal.ImportGoal3x(file);
        EXPECT_EQ(goal.GetTagId(), c.kind) << c.type;
        EXPECT_EQ(goal.GetRefType(), c.referenceKind) << c.type;
        EXPECT_EQ(goal.GetSport(), c.sport) << c.type;
    }
    for (auto [code, icon] : {std::pair<WORD, WORD>{392, 0}, {1, 2}, {400, 3}, {405, 8}, {7, 0}}) {
        CMemFile file(Goal3x(4, "Old", 1, code, {}));
        VGoal goal;
        goal.ImportGoal3x(file);
        EXPECT_EQ(goal.GetIcon(), icon) << code;
    }

    // With two references, the import reads the record to its last byte. The one-byte flags come
    // in as 0x05, without the calendar flag that a revision 149 load adds.
    CMemFile file(Goal3x(4, "Old", 1, 0, {7, 9}));
    VGoal goal;
    goal.ImportGoal3x(file);
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    EXPECT_EQ(goal.GetID(), 4);
    EXPECT_EQ(goal.GetName(), "Old");
    EXPECT_FLOAT_EQ(goal.GetRawValue(), 25);
    EXPECT_EQ(goal.GetDateFrom(), VDate(1, 5, 1999));
    EXPECT_EQ(goal.GetDateTo(), VDate(31, 5, 1999));
    EXPECT_EQ(goal.GetCount(), 2);
    EXPECT_EQ(goal.GetDescription(), "Old goal");
    EXPECT_EQ(goal.GetFlags(), 0x05);
    EXPECT_EQ(goal.GetSelectGroupId(), 6);
    EXPECT_EQ(goal.GetReferences().GetSize(), 2);
    EXPECT_TRUE(goal.IsReferenced(9));
}

TEST_F(GoalTest, Import3xListInsertsByNameAndStopsAtTheEndOfADamagedFile)
{
    ByteWriter bytes;
    // Goals are inserted in name order, so the list holds Alpha, Beta, Zeta. Zeta keeps ID 4, and
    // Alpha, also 4, gets 13, one above the last ID of 12 that the same list header gives the
    // fitness import.
    Put3xListHeader(bytes);
    bytes.Put<WORD>(3);
    bytes.PutBytes(Goal3x(4, "Zeta", 1, 0, {}));
    bytes.PutBytes(Goal3x(4, "Alpha", 1, 0, {}));
    // The third goal is cut short: its reference count promises more than the file holds.
    std::vector<BYTE> cut = Goal3x(2, "Beta", 1, 0, {1});
    // Dropping the last 4 bytes removes the reference count and the single reference; 0xFF 0xFF
    // then puts back a count of 65535 with nothing after it.
    cut.resize(cut.size() - 4);
    cut.push_back(0xFF);
    cut.push_back(0xFF);
    bytes.PutBytes(cut);
    CMemFile file(bytes.Bytes());
    Owned<VGoalList> list;
    list.ImportList3x(file);
    // Alpha's id was taken by Zeta and is given anew.
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{13, 2, 4}));
    // Beta is kept, with no references, when its count runs past the end of the data.
    EXPECT_EQ(list.GetByID(2)->GetReferences().GetSize(), 0);
}

} // namespace
