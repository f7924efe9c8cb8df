// The entry detail sub-reports inside a full report: an entry's user-defined values, the select
// groups that hold it, the equipment a ride used and the lines of a weightlifting entry.
#include "equipment/VTraining.h"
#include "tests/report_sub/report_sub_test_support.h"
#include "tests/report_sub/user_value_test_support.h"

using namespace report_sub_test;
using user_value_test::AddValue;

namespace {

class EntryDetailTest : public SubreportTest {
protected:
    VUserValue& AddDefinition(const CString& name, WORD type)
    {
        return user_value_test::AddDefinition(m_doc, name, type);
    }
    // The group is built with (WORD)16, named and given its sport. Each id is marked as a member,
    // and the group is inserted into the select list. The reference lets the test set flags
    // afterwards.
    VSelectGroup& AddGroup(const CString& name, int sport, std::initializer_list<WORD> members)
    {
        auto* group = new VSelectGroup((WORD)16);
        group->SetName(name);
        group->SetSportType(sport);
        for (WORD id : members)
            group->SetMember(TRUE, id);
        m_doc.GetSelectList().Insert(group);
        return *group;
    }
    // Creates equipment of the given type id, marks it used by each listed entry id and inserts it
    // into the equipment list.
    VEquipment& AddItem(const CString& name, WORD type, std::initializer_list<WORD> usedBy)
    {
        auto* item = new VEquipment(name);
        item->SetType(type);
        for (WORD id : usedBy)
            item->SetUsage(id, TRUE);
        m_doc.GetEquipmentList().Insert(item);
        return *item;
    }
};

TEST_F(EntryDetailTest, UserValuesByTheirDefinitionsTypes)
{
    VEntryBiking& ride = AddRide(12);
    // Columns 1 and 2 are narrowed to 7 and 8, which is why the sixth heading is cut to
    // "Descriptio".
    VSubReportEntryValues& values = AddTemplate<VSubReportEntryValues>({355, 801, 802, 803, 804, 200}, "Values");
    values.GetColumn(1)->SetWidth(7);
    values.GetColumn(2)->SetWidth(8);
    // Even with a leading text set, an entry without values produces no lines.
    EXPECT_EQ(RunField(1026, values, ride).size(), 0u) << "no values: nothing, not even the leading text";

    // The one typed value is reset to the matching type before each definition is added.
    VUserTypedValue value;
    value.SetShort(0);
    AddValue(ride, AddDefinition("Mood", VUserTypedValue::typeBoolean), value);
    value.SetFloat(0.25f);
    AddValue(ride, AddDefinition("Effort", VUserTypedValue::typePercent), value);
    value.SetInt(7);
    VUserValue& laps = AddDefinition("Laps", VUserTypedValue::typeInteger);
    laps.SetOption(VUserValue::optUnit, TRUE);
    laps.SetUnit("laps");
    laps.SetDescription("Track laps");
    AddValue(ride, laps, value);
    value.SetFloat(71.456f);
    VUserValue& weight = AddDefinition("Weight", VUserTypedValue::typeFloat);
    weight.SetDecimals(2);
    AddValue(ride, weight, value);
    // A definition that never got a type.
    AddValue(ride, AddDefinition("Odd", VUserTypedValue::typeNone), value);

    // Boolean 0 shows as Off and 0.25 as a percent shows "25 %". The unit option brings in "laps".
    // Two decimals round 71.456 to 71.46. The untyped definition shows Unknown and *Err*.
    const std::vector<std::string> expected{
        "Values" + std::string(70, ' '),
        "    #  Name    Type     Value  Unit  Descriptio",
        "    " + std::string(43, '-'),
        "    1  Mood    Boolean  Off    n/a             ",
        "    2  Effort  %-value  25 %   n/a             ",
        "    3  Laps    Integer  7      laps  Track laps",
        "    4  Weight  Float    71.46  n/a             ",
        "    5  Odd     Unknown  *Err*  n/a             ",
        "    " + std::string(43, '='),
    };
    EXPECT_EQ(RunField(1026, values, ride), expected);
}

TEST_F(EntryDetailTest, UserValueWithoutDefinitionStopsTheRun)
{
    VEntryBiking& ride = AddRide(12);
    VSubReportEntryValues& values = AddTemplate<VSubReportEntryValues>({801});
    // A value whose id 77 matches no definition in the document.
    VUserValRef orphan;
    orphan.SetId(77);
    ride.GetUserValues().Add(orphan);
    ExpectFailure(FailField(1026, values, ride), VReportException::codeMissingObject,
                  VSubReportEntryValues::missingDefinition);
    // After the failure the template is left unattached, so it can be run again.
    EXPECT_FALSE(values.IsAttached());
}

TEST_F(EntryDetailTest, GroupsOfTheEntrysSportInListOrder)
{
    VEntryBiking& ride = AddRide(12);
    VSubReportSelectGroup& groups = AddTemplate<VSubReportSelectGroup>({300, 203, 302, 304});
    // Commute has two members, so its count is 2.
    AddGroup("Commute", VEntry::SportBiking, {ride.GetID(), 40});
    AddGroup("Alps", VEntry::SportBiking, {ride.GetID()}).SetFlag(VSelectGroup::flagDefault, TRUE);
    // "Long" lacks the ride and "Runs" is for another sport; neither appears.
    AddGroup("Long", VEntry::SportBiking, {40});
    AddGroup("Runs", VEntry::SportRunning, {ride.GetID()});
    VSelectGroup& rules = AddGroup("Rules", VEntry::SportBiking, {ride.GetID()});
    rules.SetFlag(VSelectGroup::flagRuleBased, TRUE);
    rules.SetFlag(VSelectGroup::flagArchived, TRUE);
    const std::vector<std::string> lines = RunField(1009, groups, ride);
    // The rows come in name order, not insertion order. The default and archived flags add "D" and
    // "a" to the flag cell.
    const std::vector<std::string> expected{
        "",
        "    Name       Count  Flag Type      ",
        "    ---------------------------------",
        "    Alps       1      ADS  Static    ",
        "    Commute    2      AS   Static    ",
        "    Rules      1      ASa  Rule based",
        "    =================================",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(EntryDetailTest, EquipmentTheRideUsed)
{
    VEntryBiking& ride = AddRide(12);
    VEntryBiking& other = AddRide(13);
    // An equipment type named "Lights", referred to by its id.
    auto* lights = new VEquipmentType;
    lights->SetName("Lights");
    m_doc.GetEquipmentTypeList().Insert(lights);
    AddItem("Front lamp", lights->GetID(), {ride.GetID()});
    // Disabled equipment is still listed, with its status shown.
    AddItem("Old pump", lights->GetID(), {ride.GetID(), other.GetID()}).SetEnabled(FALSE);
    // The Bell is used only by the other ride, so it is not listed.
    AddItem("Bell", lights->GetID(), {other.GetID()});
    // Type id 99 has no type record, so its type cell is n/a.
    AddItem("Rack", 99, {ride.GetID()});
    VSubReportEquipment& equipment = AddTemplate<VSubReportEquipment>({355, 300, 208, 275});
    equipment.GetColumn(1)->SetWidth(11);
    const std::vector<std::string> expected{
        "",
        "    #  Name        Type       Status  ",
        "    ----------------------------------",
        "    1  Front lamp  Lights     Enabled ",
        "    2  Old pump    Lights     Disabled",
        "    3  Rack        n/a        Enabled ",
        "    ==================================",
    };
    EXPECT_EQ(RunField(1005, equipment, ride), expected);
}

TEST_F(EntryDetailTest, WorkoutLinesWithWeightsInTheSettingsUnit)
{
    auto* bench = new VTraining("Bench press");
    m_doc.GetTrainingList().Insert(bench);
    auto* lifting = docops_test::AddEntry<VEntryWeight>(m_doc.GetWeightEntryList(), VDate(12, 6, 2021));
    VSubReportWeightlifts& lifts = AddTemplate<VSubReportWeightlifts>({355, 162, 102, 212, 308, 309});
    // An entry without lines still writes the headings, rule and closing line.
    const std::vector<std::string> empty{"", "    #  Training     Set time Weight Sets  Reps.",
                                         "    " + std::string(43, '-'), "    " + std::string(43, '=')};
    EXPECT_EQ(RunField(1003, lifts, *lifting), empty) << "an entry without lines";

    for (float weight : {100.0f, 42.5f}) {
        auto* line = new VSingleWorkout;
        line->SetTypeId(bench->GetID());
        // 95 seconds shows as 1:35.
        line->SetTime(95);
        line->SetWeight(weight);
        line->SetSets(3);
        line->SetReps(10);
        lifting->GetWorkouts().AddTail(line);
    }
    // With weight unit 0, 100 and 42.5 come out as 220.5 and 93.7, a factor of about 2.2046 per
    // stored unit.
    m_doc.GetSetup().SetUnit(VSetup::UnitWeight, 0);
    std::vector<std::string> lines = RunField(1003, lifts, *lifting);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    1  Bench press  1:35     220.5  3     10   ");
    EXPECT_EQ(lines[4], "    2  Bench press  1:35     93.7   3     10   ");

    // With weight unit 1 the stored value shows unchanged.
    m_doc.GetSetup().SetUnit(VSetup::UnitWeight, 1);
    EXPECT_EQ(RunField(1003, lifts, *lifting)[3], "    1  Bench press  1:35     100.0  3     10   ");

    // The last line now points at training id 99, which is not in the list.
    static_cast<VSingleWorkout*>(lifting->GetWorkouts().GetTail())->SetTypeId(99);
    ExpectFailure(FailField(1003, lifts, *lifting), VReportException::codeMissingObject,
                  VSubReportWeightlifts::missingTraining);
}

} // namespace
