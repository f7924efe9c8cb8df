// The maintenance sub-reports: for a maintenance entry each of its types with what the object did
// since the previous maintenance of the type; the maintenance entries of one type; the maintenance
// entries of a week or day with their type names cut to the column.
#include "equipment/VBike.h"
#include "equipment/VMonitor.h"
#include "equipment/VWheel.h"
#include "report/sub/VSubReportMaintenance.h"
#include "tests/report_sub/period_subreport_test_support.h"

using namespace period_subreport_test;

namespace {

class MaintenanceSubreportTest : public PeriodSubreportTest {
protected:
    void SetUp() override
    {
        PeriodSubreportTest::SetUp();
        // The ids the lists return are kept for maintenance entries and rides.
        m_bike = m_doc.GetBikeList().Insert(new VBike("Racer"));
        m_monitor = m_doc.GetMonitorList().Insert(new VMonitor("Strap"));
    }
    VMaintType& AddType(const CString& name, int kind, BOOL interval = TRUE)
    {
        auto* type = new VMaintType(name, FALSE, kind);
        type->SetFlag(VMaintType::flagShowDistanceInterval, interval);
        type->SetDescription(name + " work");
        m_doc.GetMaintTypeList().Insert(type);
        return *type;
    }
    VMaintEntry& AddMaintenance(const VDateTime& when, int kind, WORD objectId, std::initializer_list<WORD> types)
    {
        auto* entry = new VMaintEntry;
        entry->SetDateTime(when);
        entry->SetObjectKind(kind);
        entry->SetObjectID(objectId);
        int slot = 0;
        // The types fill the entry's slots in the order given.
        for (WORD type : types)
            entry->SetTypeID(type, slot++);
        // Every entry used 1800 seconds unless a test changes it, shown as 00:30:00.
        entry->SetTime(1800);
        m_doc.GetMaintEntryList().Insert(entry);
        return *entry;
    }
    // A ride of 2021 on the bike, km over minutes.
    VEntryBiking& Ride(const VDateTime& when, float km, float minutes)
    {
        VEntryBiking& ride = *report_entry_test::AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), when, km, minutes,
                                                                        (int)(when.GetTime() / 3600));
        ride.SetObjectId(ObjectTypeBike, m_bike);
        return ride;
    }
    // The rows of the maintenance sub-report over the entry, without headings and closing line.
    std::vector<std::string> Rows(const VReport& subreport, const VMaintEntry& entry)
    {
        PeriodReport report(16, {VReport::flagContinuous, VReport::flagAppend});
        report.SetLineLength(120);
        report.SubreportField(1004, subreport);
        report.maintEntry = &entry;
        const std::vector<std::string> lines = SplitLines(Run(report, "maint" + std::to_string(++m_runs) + ".txt"));
        // Drops the first three lines (blank, heading, rule) and the closing rule; a shorter
        // output is returned whole.
        return lines.size() < 4 ? lines : std::vector<std::string>(lines.begin() + 3, lines.end() - 1);
    }

    WORD m_bike = 0;
    WORD m_monitor = 0;
};

TEST_F(MaintenanceSubreportTest, EachTypeSumsTheRidesSinceItsPreviousMaintenance)
{
    const VMaintType& chain = AddType("Chain", MaintKindBike);
    const VMaintType& brakes = AddType("Brakes", MaintKindBike, FALSE);
    AddMaintenance(VDateTime(1, 3, 2021, 3600), MaintKindBike, m_bike, {chain.GetID()});
    // Rides at the previous maintenance's moment and at this one count, the later ride does not:
    // the chain sums 20 + 30 + 25 + 5 = 80 km over 40 + 60 + 50 + 10 = 160 minutes, 02:40:00, in 4
    // rides.
    Ride(VDateTime(1, 3, 2021, 3600), 20, 40);   // at the previous maintenance's moment
    Ride(VDateTime(2, 3, 2021, 36000), 30, 60);
    AddMaintenance(VDateTime(3, 3, 2021, 0), MaintKindBike, m_bike, {brakes.GetID()});
    Ride(VDateTime(4, 3, 2021, 36000), 25, 50);
    const VMaintEntry& current = AddMaintenance(VDateTime(5, 3, 2021, 36000), MaintKindBike, m_bike,
                                                {chain.GetID(), brakes.GetID()});
    Ride(VDateTime(5, 3, 2021, 36000), 5, 10);    // at this maintenance's moment
    Ride(VDateTime(5, 3, 2021, 39600), 50, 100);  // after it
    VSubReportMaintenances& maintenances = AddTemplate<VSubReportMaintenances>({310, 140, 143, 102, 103, 203, 23});
    // The brakes' type hides its distance interval, so the distance columns show ---; it sums the
    // rides since 3 March, 50 + 10 = 60 minutes in 2 rides.
    EXPECT_EQ(Rows(maintenances, current),
              (std::vector<std::string>{"    Chain        80.0     0.0      02:40:00   03:20:00   4    01.03.2021",
                                        "    Brakes       ---      ---      01:00:00   01:20:00   2    03.03.2021"}));
}

TEST_F(MaintenanceSubreportTest, WheelSumsTheRidesThatUsedIt)
{
    auto* wheel = new VWheel("Front");
    const WORD wheelId = m_doc.GetWheelList().Insert(wheel);
    const VMaintType& truing = AddType("Truing", MaintKindWheel);
    AddMaintenance(VDateTime(1, 3, 2021, 0), MaintKindWheel, wheelId, {truing.GetID()});
    // Only rides marked as using the wheel count: 30 + 10 = 40 km over 60 + 20 = 80 minutes,
    // 01:20:00, in 2 rides, not the ride of 3 March.
    wheel->SetUsage(Ride(VDateTime(2, 3, 2021, 36000), 30, 60).GetID(), TRUE);
    Ride(VDateTime(3, 3, 2021, 36000), 40, 80);
    wheel->SetUsage(Ride(VDateTime(4, 3, 2021, 36000), 10, 20).GetID(), TRUE);
    const VMaintEntry& current = AddMaintenance(VDateTime(5, 3, 2021, 0), MaintKindWheel, wheelId, {truing.GetID()});
    VSubReportMaintenances& maintenances = AddTemplate<VSubReportMaintenances>({140, 102, 203});
    EXPECT_EQ(Rows(maintenances, current), (std::vector<std::string>{"    40.0     01:20:00   2   "}));
}

TEST_F(MaintenanceSubreportTest, FirstMaintenanceAndMonitorInTextAndHtml)
{
    const VMaintType& battery = AddType("Battery", MaintKindMonitor);
    AddMaintenance(VDateTime(1, 3, 2021, 0), MaintKindMonitor, m_monitor, {battery.GetID()});
    Ride(VDateTime(2, 3, 2021, 36000), 30, 60).SetMonitorId(m_monitor);
    report_entry_test::AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(3, 3, 2021), 10, 50)
        ->SetMonitorId(m_monitor);
    // A running entry without the monitor, which the monitor's maintenance does not count.
    report_entry_test::AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(3, 3, 2021), 10, 45, 12);
    const VMaintEntry& current = AddMaintenance(VDateTime(6, 3, 2021, 0), MaintKindMonitor, m_monitor, {battery.GetID()});
    const VMaintType& chain = AddType("Chain", MaintKindBike);
    // The chain has no earlier maintenance, which the second expected file shows.
    const VMaintEntry& first = AddMaintenance(VDateTime(6, 3, 2021, 0), MaintKindBike, m_bike, {chain.GetID()});
    VSubReportMaintenances& maintenances =
        AddTemplate<VSubReportMaintenances>({310, 200, 140, 143, 102, 103, 203, 23}, "Since last time");
    PeriodReport report(16, {VReport::flagAppend});
    report.SetLineLength(100);
    report.SubreportField(1004, maintenances);
    // The same report is reused, each maintenance entry compared with its own expected files.
    for (const VMaintEntry* entry : {&current, &first}) {
        report.maintEntry = entry;
        ExpectFiles(report, entry == &current ? "sub_maintenance_monitor" : "sub_maintenance_first");
    }
}

TEST_F(MaintenanceSubreportTest, EntriesOfOneType)
{
    const VMaintType& chain = AddType("Chain", MaintKindBike);
    const VMaintType& wax = AddType("Wax", MaintKindSki);
    AddMaintenance(VDateTime(2, 3, 2021, 0), MaintKindBike, m_bike, {chain.GetID()}).SetTime(5400);
    AddMaintenance(VDateTime(3, 3, 2021, 0), MaintKindSki, 9, {wax.GetID()});
    // This general entry holds the chain in its second slot, so it is listed; the ski entry holds
    // only wax and is not.
    AddMaintenance(VDateTime(1, 3, 2021, 52200), MaintKindGeneral, 0, {wax.GetID(), chain.GetID()});
    VSubReportMaintEntries& entries = AddTemplate<VSubReportMaintEntries>({355, 23, 100, 205, 271});
    // Width 8 cuts the heading to "Used tim".
    entries.GetColumn(3)->SetWidth(8);
    PeriodReport report(57, {VReport::flagContinuous, VReport::flagAppend});
    report.SubreportField(1024, entries);
    report.maintType = &chain;
    // Rows are in date order; the 14:30 comes from 52200 seconds, a time of 0 shows as n/a, 5400
    // seconds shows as 01:30:00, and the general entry with object 0 has no object name.
    const std::vector<std::string> expected{
        "",
        "    #    Date       Time  Used tim Object         ",
        "    " + std::string(46, '-'),
        "    1    01.03.2021 14:30 00:30:00 n/a            ",
        "    2    02.03.2021 n/a   01:30:00 Racer          ",
        "    " + std::string(46, '='),
    };
    EXPECT_EQ(SplitLines(Run(report, "types.txt")), expected);
}

TEST_F(MaintenanceSubreportTest, WeekOfMaintenanceInTextAndHtml)
{
    const VMaintType& chain = AddType("Chain", MaintKindBike);
    const VMaintType& strap = AddType("Strap", MaintKindMonitor);
    // A list stored in another order (its sort direction is stored with it): the names follow the
    // list, whatever the order of the entry's slots.
    auto* pads = new VMaintType("Brake pads", FALSE, MaintKindBike);
    VMaintTypeList& types = m_doc.GetMaintTypeList();
    types.CheckAndSetID(pads);
    // Added with AddTail after CheckAndSetID instead of Insert, so the pads type sits at the end
    // of the list.
    types.AddTail(pads);
    VMaintEntry& both = AddMaintenance(VDateTime(2, 3, 2021, 34200), MaintKindBike, m_bike, {pads->GetID(), chain.GetID()});
    both.SetDescription("New\r\nparts");
    AddMaintenance(VDateTime(7, 3, 2021, 0), MaintKindMonitor, m_monitor, {strap.GetID()});
    // The week of 1 March 2021 runs to 7 March, so this entry of 8 March falls in no reported
    // week, and the week of 15 March has none.
    AddMaintenance(VDateTime(8, 3, 2021, 0), MaintKindMonitor, m_monitor, {strap.GetID()});
    VSubReportWeeklyMaintenance& weekly =
        AddTemplate<VSubReportWeeklyMaintenance>({355, 23, 100, 271, 272, 205, 310, 200}, "Maintenance");
    PeriodReport report(PeriodReport::kWeekly, {VReport::flagAppend, VReport::flagAscending});
    report.SetLineLength(100);
    report.SubreportField(1012, weekly);
    report.starts = {VDate(1, 3, 2021), VDate(15, 3, 2021)};
    ExpectFiles(report, "sub_maintenance_week");
}

TEST_F(MaintenanceSubreportTest, WeekOfTheParentsGroupOrNothing)
{
    const VMaintType& chain = AddType("Chain", MaintKindBike);
    const VMaintEntry& first = AddMaintenance(VDateTime(2, 3, 2021, 0), MaintKindBike, m_bike, {chain.GetID()});
    AddMaintenance(VDateTime(3, 3, 2021, 0), MaintKindBike, m_bike, {chain.GetID()});
    VSubReportWeeklyMaintenance& weekly = AddTemplate<VSubReportWeeklyMaintenance>({355, 23});
    auto* group = new VSelectGroup((WORD)10);
    group->SetMember(TRUE, first.GetID());
    PeriodReport report(PeriodReport::kWeekly, {VReport::flagContinuous, VReport::flagAppend});
    report.SubreportField(1012, weekly);
    report.starts = {VDate(1, 3, 2021)};
    // Only the first maintenance is a member of the group, so only it is listed for the week of 1
    // March.
    report.groups[2] = m_doc.GetSelectDataList().Insert(group);
    const std::vector<std::string> lines = SplitLines(Run(report, "group.txt"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "    1  02.03.2021");
    // No maintenance in the week of 8 March: only a blank line and the indent.
    EXPECT_EQ(Lines(PeriodReport::kWeekly, weekly, {VDate(8, 3, 2021)}), (std::vector<std::string>{"", "    "}));
    ExpectFailure(Fail(PeriodReport::kDaily + 1, weekly, {VDate(1, 3, 2021)}), 11, 10450);
}

} // namespace
