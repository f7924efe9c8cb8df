// The usage reports of cycling equipment: each cyclo-computer, equipment item, tire and wheel
// with its description block and the table of the rides that used it.
#include "log/VOverride.h"
#include "log/VRuleSet.h"
#include "report/entry/VBikeUsageReports.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

// Every usage template starts with these: the rides' dates and distances.
const ColumnDef kDate = {23, "Date", 10};
const ColumnDef kDistance = {140, "Dist.", 6, VColumn::alignRight};

// Three rides (20, 30 and 10 km on the 4th to 6th of June) on a road bike with a front wheel;
// the objects of each test use some of them.
class UsageReportTest : public EntryReportTest {
protected:
    void SetUp() override
    {
        EntryReportTest::SetUp();
        m_bike = new VBike("Road bike");
        m_doc.GetBikeList().Insert(m_bike);
        VEntryBikingList& rides = m_doc.GetBikingEntryList();
        m_rides[0] = AddEntry<VEntryBiking>(rides, VDate(4, 6, 2018), 20, 60);
        m_rides[1] = AddEntry<VEntryBiking>(rides, VDate(5, 6, 2018), 30, 90);
        m_rides[2] = AddEntry<VEntryBiking>(rides, VDate(6, 6, 2018), 10, 30);
    }

    void Use(VUsageObject& object, std::initializer_list<int> rides)
    {
        for (int ride : rides)
            object.SetUsage(m_rides[ride]->GetID(), TRUE);
    }

    VBike* m_bike = nullptr;
    VEntryBiking* m_rides[3] = {};
};

// Chosen computers that are all gone: every computer is reported, one with the table of its
// rides, the other with the never-used line.
TEST_F(UsageReportTest, ComputersWhoseChosenIdsAreGoneAreAllReported)
{
    auto* edge = new VComputer;
    edge->SetName("Edge");
    edge->SetBrand("Garmin");
    edge->SetModel("500");
    m_doc.GetComputerList().Insert(edge);
    Use(*edge, {0, 1});
    auto* sigma = new VComputer;
    sigma->SetName("Sigma");
    sigma->SetFlag(VComputer::flagDisabled, TRUE);
    m_doc.GetComputerList().Insert(sigma);

    VComputerUsageReport report;
    SetUpTemplate(report, kText, {kDate, kDistance, {175, "Computer", 8}});
    report.GetChosenIds().Add(77);
    ExpectReport(Output(report), "computer_usage.txt");
    // The rides of the last computer reported stay selected: none.
    EXPECT_EQ(m_doc.GetBikingEntryList().CountSelected(TRUE), 0);
}

// A ride on the tire at the front and the back counts once, at the front; the back ride shows its
// puncture. A tire no ride used gets its block and the never-used line.
TEST_F(UsageReportTest, TiresByPositionWithTheirPunctures)
{
    auto* type = new VTireType("Road 25");
    type->SetClass(3);
    const WORD typeId = m_doc.GetTireTypeList().Insert(type);
    auto* tire = new VTire("GP4000");
    tire->SetTypeID(typeId);
    const WORD tireId = m_doc.GetTireList().Insert(tire);
    m_doc.GetTireList().Insert(new VTire("Spare"));
    m_rides[0]->SetTireId(tireId, TRUE);
    m_rides[0]->SetTireId(tireId, FALSE);
    m_rides[1]->SetTireId(tireId, FALSE);
    tire->AddPuncture(m_rides[1]->GetID(), 1234.5f);

    VTireUsageReport report;
    SetUpTemplate(report, kText, {kDate, kDistance, {270, "Position", 8}, {278, "Flat?", 6, VColumn::alignRight}});
    ExpectReport(Output(report), "tire_usage.txt");
}

// The front wheel names its bike, the back wheel has none; the spare, never used, gets its block
// and the never-used line.
TEST_F(UsageReportTest, WheelsInHtml)
{
    auto* front = new VWheel("Front wheel");
    m_bike->SetFrontWheelID(m_doc.GetWheelList().Insert(front));
    Use(*front, {0, 2});
    auto* back = new VWheel("Back wheel");
    back->SetPosition(VWheel::positionBack);
    m_doc.GetWheelList().Insert(back);
    Use(*back, {1});
    auto* spare = new VWheel("Spare");
    spare->SetFlag(VWheel::flagDisabled, TRUE);
    m_doc.GetWheelList().Insert(spare);

    VWheelUsageReport report;
    SetUpTemplate(report, kHtml, {kDate, kDistance, {171, "Front", 10}, {172, "Back", 10}});
    ExpectReport(HtmlBodyOf(Output(report)), "wheel_usage.htm");
}

// The template list drops a deleted wheel from the wheels a template chose, and a template read
// from a template file forgets them.
TEST_F(UsageReportTest, ADeletedWheelLeavesTheChosenIds)
{
    VReportList templates;
    auto* report = new VWheelUsageReport;
    report->SetName("Wheels");
    report->GetChosenIds().Add(3);
    report->GetChosenIds().Add(5);
    templates.Insert(report);
    CWordArray deleted;
    deleted.Add(3);
    EXPECT_EQ(templates.OnDeleteRecords(4, deleted), 0);   // tires
    EXPECT_EQ(templates.OnDeleteRecords(3, deleted), 1);
    ASSERT_EQ(report->GetChosenIds().GetSize(), 1);
    EXPECT_EQ(report->GetChosenIds()[0], 5);
    templates.ClearObjectRefs();
    EXPECT_EQ(report->GetChosenIds().GetSize(), 0);
    templates.DeleteAll();
}

// An item whose override rules halve the exercise time: with option 3 the rides show their own
// values and the block says "Not defined"; without it, the halved values, while the rides
// themselves keep theirs.
class EquipmentUsageTest : public UsageReportTest {
protected:
    void SetUp() override
    {
        UsageReportTest::SetUp();
        auto* type = new VEquipmentType("Lights");
        type->SetObjectKind(VEquipmentType::kindBike);
        auto* lamp = new VEquipment("Lamp");
        lamp->SetType(m_doc.GetEquipmentTypeList().Insert(type));
        lamp->AttachObject(m_bike->GetID());
        lamp->AttachObject(99);
        VRuleSetList rules(VRuleSetList::kindOverride);
        auto* set = new VRuleSet(VRuleSetList::kindOverride, VEntry::SportBiking);
        set->SetDefaultAction(VRule::actionDrop);
        auto* everyRide = new VRuleEntry(VRule::kindOverride, VRule::critBikes);
        everyRide->SetNegated(TRUE);
        everyRide->SetAction(VRule::actionAccept);
        VOverride half;
        half.SetValueId(VOverride::valueExerciseTime);
        half.SetValue(50);
        half.SetFlag(VOverride::flagPercentage, TRUE);
        everyRide->GetOverrides().Add(half);
        set->InsertRule(-1, everyRide);
        rules.AddRuleSet(set);
        lamp->SetRuleSetList(&rules);
        m_doc.GetEquipmentList().Insert(lamp);
        Use(*lamp, {0, 2});

        SetUpTemplate(m_report, kText, {kDate, kDistance, {102, "Time", 8}, {357, "Changed", 7}});
    }

    VEquipmentUsageReport m_report;
};

TEST_F(EquipmentUsageTest, OverrideRulesChangeTheWrittenRidesOnly)
{
    m_report.SetOption(VEquipmentUsageReport::optionNoOverrides, TRUE);
    const std::string stored = Output(m_report);
    for (const char* line :
         {"Equipment   : Lamp", "Type        : Lights", "Status      : Enabled", "Attached to : Road bike",
          "Overrides   : Not defined", "04.06.2018  20.00 01:00:00        ", "06.06.2018  10.00 00:30:00        "})
        EXPECT_NE(stored.find(line), std::string::npos) << line << "\n" << stored;

    m_report.SetOption(VEquipmentUsageReport::optionNoOverrides, FALSE);
    ExpectReport(Output(m_report), "equipment_usage.txt");
    EXPECT_EQ(m_rides[0]->GetExerciseTime(), 3600);
    EXPECT_FALSE(m_rides[0]->TestFlag(VEntry::FlagOverridden));
}

// Options 0 to 2 clear leave the type, the status and the attached objects out; option 3, set
// in a new template, leaves the rules unused.
TEST_F(EquipmentUsageTest, OptionsLeaveRowsOfTheBlockOut)
{
    for (int option : {0, 1, 2})
        m_report.SetOption(option, FALSE);
    const std::vector<std::string> lines = SplitLines(Output(m_report));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Equipment   : Lamp");
    EXPECT_EQ(lines[1], "Overrides   : Not defined");
    EXPECT_EQ(lines[2], "");
}

} // namespace
