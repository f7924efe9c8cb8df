/*
 * Checks maintenance schedules. Each schedule type sums the distance or exercise time of the
 * entries after its start that used the watched object, or counts days, and from that sets the
 * running total, entry count, due state, pre-warning and due date. ScheduleTest builds four rides,
 * one run and one ski run, with wheels, a computer and a cage item recording some of the rides.
 * CheckEveryList passes the equipment lists only with the rides. Further tests cover the growing
 * limit of repeating schedules, edge cases of computing, override rules, restarting, purging
 * completed schedules, copying, the stored form across revisions and the 3.x import.
 */
#include <algorithm>
#include <memory>

#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VWheel.h"
#include "equipment_test_support.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VRuleSet.h"

using namespace equipment_test;

namespace {

using Schedule = VMaintSchedule;

// What one schedule is, for the tables below.
struct ScheduleSetup {
    int type;
    int kind;
    WORD objectId;
    float interval;   // km or miles, seconds, or nothing for the date types
    // Every case that names no start counts from this day, which lies before all six entries.
    VDateTime start = VDateTime(31, 5, 2018);
    // false keeps the distance, and the totals compared against it, in miles.
    bool km = true;
    float warning = 0;   // with the pre-warning on when not 0
};

std::unique_ptr<Schedule> MakeSchedule(const ScheduleSetup& setup)
{
    auto schedule = std::make_unique<Schedule>();
    schedule->SetType(setup.type);
    schedule->SetObjectKind(setup.kind);
    schedule->SetObjectID(setup.objectId);
    schedule->SetStart(setup.start);
    schedule->SetFlag(Schedule::flagKm, setup.km);
    // Time schedules take the interval as seconds and all others take it as a distance. Date
    // schedules pass 0 and are driven by the start instead.
    bool byTime = setup.type == Schedule::typeAtTime || setup.type == Schedule::typeAtTimeRepeat;
    if (byTime)
        schedule->SetIntervalTime(setup.interval);
    else
        schedule->SetIntervalDistance(setup.interval);
    // The flag follows the warning, so a warning of 0 means no pre-warning.
    schedule->SetFlag(Schedule::flagPreWarning, setup.warning != 0);
    schedule->SetWarning(setup.warning);
    return schedule;
}

// Builds a ride carrying every field a bike schedule can watch: bike, monitor and the front and
// back tire.
VEntryBiking* AddRide(VEntryList& rides, WORD id, const VDateTime& start, float km, float seconds, WORD bike,
                      WORD monitor = 0, WORD frontTire = 0, WORD backTire = 0)
{
    auto* ride = new VEntryBiking;
    ride->SetID(id);
    ride->SetDateTime(start);
    ride->SetBlank(FALSE);
    ride->SetDistance(km);
    ride->SetExerciseTime(seconds);
    ride->SetBikeID(bike);
    ride->SetMonitorId(monitor);
    ride->SetTireId(frontTire, TRUE);
    ride->SetTireId(backTire, FALSE);
    rides.AddEntry(ride);
    return ride;
}

// Other sports carry only distance, time and monitor.
template <class Entry>
Entry* AddDistanceEntry(VEntryList& list, WORD id, const VDateTime& start, float km, float seconds, WORD monitor = 0)
{
    auto* entry = new Entry;
    entry->SetID(id);
    entry->SetDateTime(start);
    entry->SetBlank(FALSE);
    entry->SetDistance(km);
    entry->SetExerciseTime(seconds);
    entry->SetMonitorId(monitor);
    list.AddEntry(entry);
    return entry;
}

// Schedules keep the entries they summed; this reads their ids in the order kept.
std::vector<WORD> IdsOfEntries(const CPtrList& entries)
{
    std::vector<WORD> ids;
    for (POSITION pos = entries.GetHeadPosition(); pos;)
        ids.push_back(static_cast<VEntry*>(entries.GetNext(pos))->GetID());
    return ids;
}

class ScheduleTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();   // today is 21 June 2018
        // Rides 1, 2 and 4 are on bike 1 (30, 40 and 50 km; 3600, 5400 and 7200 s), and ride 3 is
        // on bike 2 with 20 km. Rides 1 and 2 use monitor 1 and tires 5 and 6, ride 3 tires 7 and
        // 6, and ride 4 tires 5 and 8.
        AddRide(rides, 1, VDateTime(1, 6, 2018, 36000), 30, 3600, 1, 1, 5, 6);
        AddRide(rides, 2, VDateTime(5, 6, 2018, 36000), 40, 5400, 1, 1, 5, 6);
        AddRide(rides, 3, VDateTime(10, 6, 2018, 36000), 20, 1800, 2, 0, 7, 6);
        AddRide(rides, 4, VDateTime(15, 6, 2018, 36000), 50, 7200, 1, 0, 5, 8);
        // The run also uses monitor 1; the ski run has no monitor but uses ski 9.
        AddDistanceEntry<VEntryRunning>(runs, 1, VDateTime(12, 6, 2018, 36000), 10, 3000, 1);
        auto* skiRun = AddDistanceEntry<VEntrySkiing>(skiRuns, 1, VDateTime(3, 6, 2018, 32400), 10, 7200);
        skiRun->SetObjectId(ObjectTypeSki, 9);

        // Wheel 1 recorded rides 1 and 2 and wheel 2 ride 3. Computer 1 recorded rides 2 and 4,
        // and equipment 1, of the bike-kind type, rides 1 and 4.
        AddUsage<VWheel>(wheels, 1, {1, 2});
        AddUsage<VWheel>(wheels, 2, {3});
        AddUsage<VComputer>(computers, 1, {2, 4});
        auto* cages = new VEquipmentType;
        cages->SetObjectKind(VEquipmentType::kindBike);
        equipmentTypes.Insert(cages);
        AddUsage<VEquipment>(equipment, 1, {1, 4})->SetType(1);
        // The check learns wheel, computer and equipment usage only through this bundle.
        equipmentLists = {&equipment, &equipmentTypes, &computers, &wheels, 1};
    }

    template <class Object, class List>
    static Object* AddUsage(List& list, WORD id, std::vector<WORD> entryIds)
    {
        auto* object = new Object;
        object->SetID(id);
        for (WORD entryId : entryIds)
            object->SetUsage(entryId, TRUE);
        list.Insert(object);
        return object;
    }
    Schedule* Add(const ScheduleSetup& setup)
    {
        Schedule* schedule = MakeSchedule(setup).release();
        schedules.Insert(schedule);
        return schedule;
    }
    // The document's check: the rides with the equipment lists, then the other sports without.
    int CheckEveryList()
    {
        // The three calls add into the same schedules, so a monitor schedule sums its rides and
        // the run together.
        schedules.CheckAll(rides, rules, &equipmentLists);
        schedules.CheckAll(runs, rules, nullptr);
        return schedules.CheckAll(skiRuns, rules, nullptr);
    }

    OwningList<VEntryBikingList> rides;
    OwningList<VEntryRunningList> runs;
    OwningList<VEntrySkiingList> skiRuns;
    OwningList<VWheelList> wheels;
    OwningList<VComputerList> computers;
    OwningList<VEquipmentTypeList> equipmentTypes;
    OwningList<VEquipmentList> equipment;
    OwningList<VMaintScheduleList> schedules;
    XEquipmentLists equipmentLists;
    XRuleContext rules;
};

TEST_F(ScheduleTest, DueStateOfEachKindOfScheduleAgainstTheEntries)
{
    using S = Schedule;
    const VDate noDate;
    const VDateTime may31(31, 5, 2018);
    // Chain: rides 1, 2 and 4 give 30 + 40 + 50 = 120 km against 100, first passed on ride 4,
    // whose day is the due date. In miles the 120 km are 74.56, short of 100, but the 25.4 left
    // are within a warning of 30. A start exactly at ride 2 keeps only ride 4. Back tire 6 was on
    // rides 1 to 3, which gives 90 km.
    const struct {
        const char* name;
        ScheduleSetup setup;
        float total;   // km, miles or seconds; days left for the date types
        // For date types this holds the days left until the start date, which turn negative once
        // it has passed.
        int count;
        // A schedule becomes due by reaching its interval or by its pre-warning.
        bool due;
        bool warned;
        // This is the day of the entry whose total first reached the interval, or the date itself
        // for date types; it has no date when the interval is not reached.
        VDate dueDate;
    } cases[] = {
        {"chain, 100 km", {S::typeAtDistance, MaintKindBike, 1, 100},
         120, 3, true, false, VDate(15, 6, 2018)},
        {"chain, 100 miles, warned at 30", {S::typeAtDistanceRepeat, MaintKindBike, 1, 100, may31, false, 30},
         74.564544f, 3, true, true, noDate},
        {"chain, 100 miles", {S::typeAtDistanceRepeat, MaintKindBike, 1, 100, may31, false},
         74.564544f, 3, false, false, noDate},
        {"counting from a ride's start", {S::typeAtDistance, MaintKindBike, 1, 100, VDateTime(5, 6, 2018, 36000)},
         50, 1, false, false, noDate},
        {"back tire", {S::typeAtDistance, MaintKindTire, 6, 100},
         90, 3, false, false, noDate},
        {"service, 5 hours", {S::typeAtTime, MaintKindBike, 1, 18000},
         16200, 3, false, false, noDate},
        {"service, 5 hours, warned at 1", {S::typeAtTime, MaintKindBike, 1, 18000, may31, true, 1},
         16200, 3, true, true, noDate},
        {"wheel", {S::typeAtDistance, MaintKindWheel, 1, 50},
         70, 2, true, false, VDate(5, 6, 2018)},
        {"computer, 4 hours", {S::typeAtTimeRepeat, MaintKindComputer, 1, 14400},
         12600, 2, false, false, noDate},
        {"bottle cage", {S::typeAtDistance, MaintKindEquipment, 1, 100},
         80, 2, false, false, noDate},
        {"monitor, 3 hours over every sport", {S::typeAtTimeRepeat, MaintKindMonitor, 1, 10800},
         12000, 3, true, false, VDate(12, 6, 2018)},
        {"monitor, 2 hours", {S::typeAtTime, MaintKindMonitor, 1, 7200},
         12000, 3, true, false, VDate(5, 6, 2018)},
        {"monitor by distance", {S::typeAtDistance, MaintKindMonitor, 1, 10},
         0, 0, false, false, noDate},
        {"ski", {S::typeAtDistance, MaintKindSki, 9, 5},
         10, 1, true, false, VDate(3, 6, 2018)},
        {"date passed", {S::typeAtDate, MaintKindBike, 1, 0, VDateTime(10, 6, 2018)},
         0, -11, true, false, VDate(10, 6, 2018)},
        {"date ahead", {S::typeAtDateRepeat, MaintKindBike, 1, 0, VDateTime(1, 7, 2018)},
         0, 10, false, false, VDate(1, 7, 2018)},
        {"date ahead, warned at 14 days", {S::typeAtDate, MaintKindBike, 1, 0, VDateTime(1, 7, 2018), true, 14},
         0, 10, true, true, VDate(1, 7, 2018)},
    };
    // Service: 3600 + 5400 + 7200 = 16200 s of 18000, and the half hour left is within the 1-hour
    // warning. Wheel 1: rides 1 and 2 give 70 km, passing 50 on ride 2. Computer 1: rides 2 and 4
    // give 12600 s. Cage item: rides 1 and 4 give 80 km.
    std::vector<Schedule*> added;
    int dueSchedules = 0;
    for (const auto& c : cases) {
        added.push_back(Add(c.setup));
        // Monitor 1: rides 1 and 2 give 9000 s and the run 3000 more, 12000 in all; 10800 is first
        // passed on the run's day and 7200 already on ride 2's. A distance schedule on the monitor
        // counts nothing. Ski 9 gets 10 km from its one run. Dates: today is 11 days after one
        // start and 10 days before the other, within a 14-day warning.
        dueSchedules += c.due ? 1 : 0;
    }

    // Each due schedule counts once, although the monitor schedules are due for several lists.
    EXPECT_EQ(CheckEveryList(), dueSchedules);
    EXPECT_EQ(schedules.GetDueCount(), dueSchedules);
    // A check stamps today as the last check.
    EXPECT_EQ(schedules.GetLastCheck(), VDate::Today());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Schedule* schedule = added[i];
        EXPECT_TRUE(schedule->IsComputed());
        EXPECT_NEAR(schedule->GetRunningTotal(), cases[i].total, 0.001);
        EXPECT_EQ(schedule->GetCount(), cases[i].count);
        EXPECT_EQ(schedule->IsDue(), cases[i].due);
        EXPECT_EQ(schedule->IsWarningRaised(), cases[i].warned);
        EXPECT_EQ(schedule->GetDueDate(), cases[i].dueDate);
    }
    // The schedule keeps its entries in the order it summed them.
    EXPECT_EQ(IdsOfEntries(added[0]->GetEntries()), (std::vector<WORD>{1, 2, 4}));

    // ResetAll clears the totals, due states and kept entries of every schedule.
    schedules.ResetAll();
    EXPECT_EQ(schedules.GetDueCount(), 0);
    EXPECT_EQ(added[0]->GetRunningTotal(), 0);
    EXPECT_FALSE(added[0]->IsDue());
    EXPECT_TRUE(added[0]->GetEntries().IsEmpty());
}

TEST_F(ScheduleTest, CheckingPicksTheSchedulesOfTheListsSport)
{
    Schedule* bike = Add({Schedule::typeAtDistance, MaintKindBike, 1, 10});
    Schedule* ski = Add({Schedule::typeAtDistance, MaintKindSki, 9, 5});
    Schedule* monitor = Add({Schedule::typeAtTime, MaintKindMonitor, 1, 60});
    Schedule* general = Add({Schedule::typeAtDistance, MaintKindGeneral, 0, 0});

    OwningList<VEntryRunningList> noRuns;
    // An empty list computes nothing and leaves the last check unset.
    EXPECT_EQ(schedules.CheckAll(noRuns, rules, nullptr), 0);
    EXPECT_TRUE(schedules.GetLastCheck().IsNoDate());

    // Runs reach only the monitor schedule, whose 60 s are passed; the bike and ski schedules are
    // skipped and stay uncomputed.
    EXPECT_EQ(schedules.CheckAll(runs, rules, nullptr), 1);
    EXPECT_FALSE(bike->IsComputed());
    EXPECT_FALSE(ski->IsComputed());
    EXPECT_TRUE(monitor->IsDue());
    // The 2 counts the monitor schedule, still due from the runs, and the ski schedule.
    EXPECT_EQ(schedules.CheckAll(skiRuns, rules, nullptr), 2);
    EXPECT_FALSE(bike->IsComputed());
    EXPECT_TRUE(ski->IsDue());
    // Without the equipment lists the watched wheel is not known and nothing is pre-warned.
    Schedule* wheel = Add({Schedule::typeAtDistance, MaintKindWheel, 1, 100, VDateTime(31, 5, 2018), true, 50});
    Schedule* cage = Add({Schedule::typeAtDistance, MaintKindEquipment, 1, 10});
    // Rides make the bike schedule due too, 3 in all. Without the lists, the wheel and cage
    // schedules find no usage, so they count nothing and stay quiet even with a warning of 50.
    EXPECT_EQ(schedules.CheckAll(rides, rules, nullptr), 3);
    EXPECT_TRUE(bike->IsDue());
    EXPECT_EQ(wheel->GetCount(), 0);
    EXPECT_FALSE(wheel->IsDue());
    EXPECT_EQ(cage->GetCount(), 0);
    EXPECT_FALSE(general->IsComputed());   // watches nothing any list could use
}

TEST_F(ScheduleTest, TheLimitGrowsWithEveryRepetitionUpToTheMaximum)
{
    const struct {
        float increase;
        WORD timesDone;
        float maximum;
        double limit;
    } cases[] = {{10, 2, 0, 121}, {10, 2, 110, 110}, {10, 2, 200, 121}, {0, 5, 0, 100}, {10, 0, 0, 100}};
    for (const auto& c : cases) {
        auto schedule = MakeSchedule({Schedule::typeAtDistanceRepeat, MaintKindBike, 1, 100});
        schedule->SetIncrease(c.increase);
        schedule->SetTimesDone(c.timesDone);
        schedule->SetMaximum(c.maximum);
        EXPECT_NEAR(schedule->GetLimit(), c.limit, 1e-9) << c.increase << " " << c.timesDone << " " << c.maximum;
    }
    // 121 km after two repetitions: the 120 km ridden are not enough.
    auto grown = MakeSchedule({Schedule::typeAtDistanceRepeat, MaintKindBike, 1, 100});
    grown->SetIncrease(10);
    grown->SetTimesDone(2);
    EXPECT_FALSE(grown->ComputeDue(rides, nullptr, &equipmentLists, rules));
    EXPECT_EQ(grown->GetDueDate(), VDate(15, 6, 2018));   // the base interval was reached then
}

TEST_F(ScheduleTest, ComputingEdges)
{
    // An interval of 0 is due at once, even without entries.
    for (int type : {Schedule::typeAtDistance, Schedule::typeAtTime}) {
        // Bike 3 has no rides, so the count stays 0 while the zero interval still makes the
        // schedule due.
        auto empty = MakeSchedule({type, MaintKindBike, 3, 0});
        EXPECT_TRUE(empty->ComputeDue(rides, nullptr, nullptr, rules));
        EXPECT_EQ(empty->GetCount(), 0);
    }
    // A ride one second after the start counts; one at the start does not.
    auto justAfter = MakeSchedule({Schedule::typeAtDistance, MaintKindBike, 1, 100, VDateTime(5, 6, 2018, 35999)});
    justAfter->ComputeDue(rides, nullptr, nullptr, rules);
    EXPECT_EQ(IdsOfEntries(justAfter->GetEntries()), (std::vector<WORD>{2, 4}));

    // Computing again adds up until the values are reset.
    auto twice = MakeSchedule({Schedule::typeAtDistance, MaintKindBike, 1, 200});
    twice->ComputeDue(rides, nullptr, nullptr, rules);
    twice->ComputeDue(rides, nullptr, nullptr, rules);
    // Nothing is cleared between calls: 2 × 120 = 240 km from 6 entries passes the 200 km
    // interval.
    EXPECT_FLOAT_EQ(twice->GetRunningTotal(), 240);
    EXPECT_EQ(twice->GetCount(), 6);
    EXPECT_TRUE(twice->IsDue());
    // ResetDue clears the sums but leaves the schedule marked as computed.
    twice->ResetDue();
    EXPECT_TRUE(twice->IsComputed());
    // A fresh sum of 120 km is below 200.
    EXPECT_FALSE(twice->ComputeDue(rides, nullptr, nullptr, rules));
    EXPECT_FLOAT_EQ(twice->GetRunningTotal(), 120);

    // A done schedule is left alone; an unknown type computes nothing.
    auto done = MakeSchedule({Schedule::typeAtDistance, MaintKindBike, 1, 0});
    // A done schedule is skipped before anything is computed, so even its zero interval is not
    // due.
    done->MarkDone();
    EXPECT_FALSE(done->ComputeDue(rides, nullptr, nullptr, rules));
    EXPECT_FALSE(done->IsComputed());
    auto unknown = MakeSchedule({Schedule::typeUnknown, MaintKindBike, 1, 0});
    EXPECT_FALSE(unknown->ComputeDue(rides, nullptr, nullptr, rules));
    // An unknown type is marked computed but sums nothing.
    EXPECT_TRUE(unknown->IsComputed());
    EXPECT_EQ(unknown->GetCount(), 0);
}

TEST_F(ScheduleTest, TheDueDateIsForecastFromFourRunningTotals)
{
    OwningList<VEntryBikingList> trip;
    // Each call rebuilds the trip with one 10 km ride per day, starting the day after start, and
    // returns the forecast of a 100 km schedule that is not yet due.
    auto forecastAfter = [&](int rideCount, const VDateTime& start) {
        trip.DeleteAll();
        for (int day = 1; day <= rideCount; ++day) {
            VDate date = start.GetDate();
            date.AddDays(day);
            AddRide(trip, (WORD)day, VDateTime(date, 36000), 10, 3600, 1);
        }
        auto schedule = MakeSchedule({Schedule::typeAtDistance, MaintKindBike, 1, 100, start});
        EXPECT_FALSE(schedule->ComputeDue(trip, nullptr, nullptr, rules));
        return schedule->GetDueDate();
    };
    // 10 km a day from the start on reach 100 km ten days after it.
    EXPECT_EQ(forecastAfter(4, VDateTime(20, 6, 2018)), VDate(30, 6, 2018));
    // Three rides give too few totals for a forecast.
    EXPECT_TRUE(forecastAfter(3, VDateTime(20, 6, 2018)).IsNoDate());
    // From the earlier start the forecast day falls before today, so no date is given.
    EXPECT_TRUE(forecastAfter(4, VDateTime(1, 6, 2018)).IsNoDate());   // 11 June has passed
}

TEST_F(ScheduleTest, OverrideRulesChangeWhatIsCounted)
{
    // Every ride counts half its exercise time.
    VRuleSetList half(VRuleSetList::kindOverride);
    auto* set = new VRuleSet(VRuleSetList::kindOverride, VEntry::SportBiking);
    auto* rule = new VRuleEntry(VRule::kindOverride, VRule::critBikes);
    rule->SetNegated(TRUE);
    rule->SetAction(VRule::actionAccept);
    VOverride override;
    override.SetValueId(VOverride::valueExerciseTime);
    override.SetValue(50);
    // The value 50 is a percentage, which halves each ride's exercise time.
    override.SetFlag(VOverride::flagPercentage, TRUE);
    rule->GetOverrides().Add(override);
    set->InsertRule(-1, rule);
    half.AddRuleSet(set);

    auto schedule = MakeSchedule({Schedule::typeAtTime, MaintKindBike, 1, 18000});
    schedule->SetOverrideRules(&half);
    EXPECT_FALSE(schedule->ComputeDue(rides, nullptr, nullptr, rules));
    // The 16200 s of bike 1 halve to 8100.
    EXPECT_FLOAT_EQ(schedule->GetRunningTotal(), 8100);
    // The override changes only what is summed; the ride's own time stays 3600.
    EXPECT_FLOAT_EQ(rides.GetByID(1)->GetExerciseTime(), 3600);
    // The entries summed are the list's own.
    EXPECT_EQ(schedule->GetEntries().GetHead(), rides.GetByID(1));
}

TEST_F(ScheduleTest, RepeatingSchedulesRestartAfterTheirService)
{
    auto date = MakeSchedule({Schedule::typeAtDateRepeat, MaintKindBike, 1, 0, VDateTime(1, 6, 2018, 100)});
    date->SetIntervalDays(30);
    date->SetMaxRepetitions(2);
    EXPECT_TRUE(date->IsRepeating());
    EXPECT_FALSE(date->Restart(VDateTime(20, 6, 2018, 500)));   // not done
    date->ComputeDue(rides, nullptr, nullptr, rules);
    date->MarkDone();
    // Restart moves the start to the restart day plus the 30 interval days, keeping the original
    // 100 s time of day, and clears the done and computed states.
    EXPECT_TRUE(date->Restart(VDateTime(20, 6, 2018, 500)));
    EXPECT_EQ(date->GetStart(), VDateTime(20, 7, 2018, 100));
    EXPECT_FALSE(date->TestFlag(Schedule::flagDone));
    EXPECT_FALSE(date->IsComputed());
    date->MarkDone();
    // Two times done reach the maximum of 2 repetitions.
    EXPECT_EQ(date->GetTimesDone(), 2);
    EXPECT_FALSE(date->IsRepeating());   // exhausted: stays done
    EXPECT_FALSE(date->Restart(VDateTime(1, 8, 2018)));
    EXPECT_TRUE(date->TestFlag(Schedule::flagDone));

    auto distance = MakeSchedule({Schedule::typeAtDistanceRepeat, MaintKindBike, 1, 100});
    distance->MarkDone();
    EXPECT_TRUE(distance->Restart(VDateTime(20, 6, 2018, 500)));
    // A distance schedule restarts at the given moment itself.
    EXPECT_EQ(distance->GetStart(), VDateTime(20, 6, 2018, 500));

    auto once = MakeSchedule({Schedule::typeAtDistance, MaintKindBike, 1, 100});
    once->MarkDone();
    // A single-shot type does not repeat, so Restart refuses.
    EXPECT_FALSE(once->IsRepeating());
    EXPECT_FALSE(once->Restart(VDateTime(20, 6, 2018)));
}

TEST_F(ScheduleTest, CompletedSchedulesOlderThanTheKeepDaysArePurged)
{
    VDate longAgo = VDate::Today();
    longAgo.SubtractDays(100);
    VDate lately = VDate::Today();
    lately.SubtractDays(10);
    // Each schedule is added, named and marked done under whatever clock is set at that moment.
    const auto done = [this](const ScheduleSetup& setup, const char* name) {
        Schedule* schedule = Add(setup);
        schedule->SetName(name);
        schedule->MarkDone();
        return schedule;
    };
    // The distance schedules last changed 112 days ago.
    AfxClockSetFake(LocalMoment(2018, 3, 1));
    done({Schedule::typeAtDistance, MaintKindBike, 1, 10}, "old distance");
    done({Schedule::typeAtTimeRepeat, MaintKindBike, 1, 10}, "old repeating time")->SetMaxRepetitions(3);
    done({Schedule::typeAtTimeRepeat, MaintKindBike, 1, 10}, "old exhausted time")->SetMaxRepetitions(1);
    // The clock returns to the fixture's today for the remaining schedules.
    AfxClockSetFake(LocalMoment(2018, 6, 21));
    done({Schedule::typeAtDistance, MaintKindBike, 1, 10}, "recent distance");
    done({Schedule::typeAtDate, MaintKindBike, 1, 0, VDateTime(longAgo, 0)}, "old date");
    done({Schedule::typeAtDate, MaintKindBike, 1, 0, VDateTime(lately, 0)}, "recent date");
    done({Schedule::typeAtDate, MaintKindBike, 1, 0, VDateTime(longAgo, 0)}, "protected date")
        ->SetFlag(Schedule::flagProtected, TRUE);
    done({Schedule::typeAtDateRepeat, MaintKindBike, 1, 0, VDateTime(longAgo, 0)}, "repeating date");
    done({Schedule::typeUnknown, MaintKindBike, 1, 0, VDateTime(longAgo, 0)}, "unknown");
    Add({Schedule::typeAtDate, MaintKindBike, 1, 0, VDateTime(longAgo, 0)})->SetName("active date");

    auto names = [this] {
        std::vector<std::string> left;
        for (POSITION pos = schedules.GetHeadPosition(); pos;)
            left.push_back((LPCTSTR)VMaintScheduleList::NameAt(schedules.GetNext(pos))->GetName());
        std::sort(left.begin(), left.end());
        return left;
    };
    // With 0 the list's keep days apply. "old distance" changed 112 days ago, "old exhausted time"
    // used its one repetition, and "old date" started 100 days ago. Schedules with repetitions
    // left, protected ones, the unknown type and the undone one stay.
    EXPECT_EQ(schedules.RemoveCompleted(0), 3);   // older than the 60 keep days
    EXPECT_EQ(names(), (std::vector<std::string>{"active date", "old repeating time", "protected date",
                                                 "recent date", "recent distance", "repeating date", "unknown"}));
    // A keep period of 5 days also takes the date schedule that started 10 days ago; "recent
    // distance" changed today and stays.
    EXPECT_EQ(schedules.RemoveCompleted(5), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"active date", "old repeating time", "protected date",
                                                 "recent distance", "repeating date", "unknown"}));
}

TEST_F(ScheduleTest, CopyStartsANewScheduleOfTheSameKind)
{
    auto original =
        MakeSchedule({Schedule::typeAtDistanceRepeat, MaintKindWheel, 4, 250, VDateTime(1, 1, 2018), false, 20});
    original->SetName("Rim");
    original->SetMaintTypeID(3);
    original->SetIntervalDays(9);
    original->SetIntervalTime(60);
    original->SetIncrease(5);
    original->SetMaximum(300);
    original->SetMaxRepetitions(4);
    original->MarkDone();
    VRuleSetList rules(VRuleSetList::kindOverride);
    original->SetOverrideRules(&rules);
    // Computing first shows the copy does not take the computed state.
    original->ComputeDue(rides, nullptr, nullptr, this->rules);

    // The copy keeps the definition but not the id, done state, times done or computed values. It
    // starts today at 0 s and gets its own rule list.
    Schedule copy(*original);
    EXPECT_EQ(copy.GetName(), "Rim");
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetType(), Schedule::typeAtDistanceRepeat);
    EXPECT_EQ(copy.GetObjectKind(), MaintKindWheel);
    EXPECT_EQ(copy.GetObjectID(), 4);
    EXPECT_EQ(copy.GetMaintTypeID(), 3);
    EXPECT_EQ(copy.GetIntervalDays(), 9);
    EXPECT_FLOAT_EQ(copy.GetRawIntervalDistance(), 250);
    EXPECT_FLOAT_EQ(copy.GetIntervalTime(), 60);
    EXPECT_FLOAT_EQ(copy.GetIncrease(), 5);
    EXPECT_FLOAT_EQ(copy.GetMaximum(), 300);
    EXPECT_FLOAT_EQ(copy.GetWarning(), 20);
    EXPECT_EQ(copy.GetMaxRepetitions(), 4);
    EXPECT_TRUE(copy.TestFlag(Schedule::flagPreWarning));
    EXPECT_FALSE(copy.TestFlag(Schedule::flagKm));
    EXPECT_FALSE(copy.TestFlag(Schedule::flagDone));
    EXPECT_EQ(copy.GetTimesDone(), 0);
    EXPECT_EQ(copy.GetStart(), VDateTime(VDate::Today(), 0));
    ASSERT_NE(copy.GetOverrideRules(), nullptr);
    EXPECT_NE(copy.GetOverrideRules(), original->GetOverrideRules());
    EXPECT_FALSE(copy.IsComputed());

    // 250 miles in km and back.
    EXPECT_NEAR(copy.GetIntervalDistance(TRUE), 402.336, 1e-3);
    // With km off the interval is held in miles, so asking for miles returns it unchanged; 250 ×
    // 1.609344 = 402.336 km.
    EXPECT_FLOAT_EQ(copy.GetIntervalDistance(FALSE), 250);
}

TEST_F(ScheduleTest, StoredFormAcrossRevisions)
{
    auto schedule = MakeSchedule({Schedule::typeAtTimeRepeat, MaintKindMonitor, 2, 7200, VDateTime(3, 3, 2018, 60)});
    schedule->SetName("Strap");
    schedule->SetMaintTypeID(6);
    schedule->SetIntervalDays(14);
    schedule->SetIntervalDistance(12);
    schedule->SetIncrease(2.5f);
    schedule->SetMaximum(9000);
    schedule->SetTimesDone(3);
    schedule->SetMaxRepetitions(8);
    // With no rules, the stored form ends in a 0 has-rules byte.
    std::vector<BYTE> plain = StoreBytes(*schedule);
    Schedule loaded;
    LoadBytes(loaded, plain);
    EXPECT_EQ(loaded.GetName(), "Strap");
    EXPECT_EQ(loaded.GetObjectKind(), MaintKindMonitor);
    EXPECT_EQ(loaded.GetType(), Schedule::typeAtTimeRepeat);
    EXPECT_EQ(loaded.GetMaintTypeID(), 6);
    EXPECT_EQ(loaded.GetObjectID(), 2);
    EXPECT_EQ(loaded.GetStart(), VDateTime(3, 3, 2018, 60));
    EXPECT_EQ(loaded.GetIntervalDays(), 14);
    EXPECT_FLOAT_EQ(loaded.GetRawIntervalDistance(), 12);
    EXPECT_FLOAT_EQ(loaded.GetIntervalTime(), 7200);
    EXPECT_FLOAT_EQ(loaded.GetIncrease(), 2.5f);
    EXPECT_FLOAT_EQ(loaded.GetMaximum(), 9000);
    EXPECT_EQ(loaded.GetTimesDone(), 3);
    EXPECT_EQ(loaded.GetMaxRepetitions(), 8);
    EXPECT_EQ(loaded.GetOverrideRules(), nullptr);

    // The warning and the rules follow when present.
    schedule->SetFlag(Schedule::flagPreWarning, TRUE);
    schedule->SetWarning(1.5f);
    VRuleSetList rules(VRuleSetList::kindOverride);
    rules.SetName("half");
    schedule->SetOverrideRules(&rules);
    std::vector<BYTE> full = StoreBytes(*schedule);
    Schedule withAll;
    LoadBytes(withAll, full);
    EXPECT_FLOAT_EQ(withAll.GetWarning(), 1.5f);
    ASSERT_NE(withAll.GetOverrideRules(), nullptr);
    EXPECT_EQ(withAll.GetOverrideRules()->GetName(), "half");
    EXPECT_EQ(withAll.GetOverrideRules()->GetKind(), VRuleSetList::kindOverride);

    // Revision 110 ends before the has-rules byte, 107 keeps an unused word after the start and
    // 102 has no object kind.
    plain.pop_back();
    Schedule from110;
    LoadBytes(from110, plain, 110);
    EXPECT_EQ(from110.GetMaxRepetitions(), 8);
    // The start is stored as an int Julian day followed by the float seconds of the day.
    std::vector<BYTE> start = ByteWriter().Put<int>(VDate(3, 3, 2018).GetJulianDay()).Put<float>(60).Bytes();
    auto found = std::search(plain.begin(), plain.end(), start.begin(), start.end());
    ASSERT_NE(found, plain.end());
    // Two inserted bytes after the start make the 107 layout; their values are not read.
    plain.insert(found + (std::ptrdiff_t)start.size(), {0xAA, 0xBB});
    Schedule from107;
    LoadBytes(from107, plain, 107);
    EXPECT_EQ(from107.GetIntervalDays(), 14);
    EXPECT_EQ(from107.GetMaxRepetitions(), 8);
    std::vector<BYTE> name = ByteWriter().PutString("Strap").Bytes();
    std::vector<BYTE> older(plain);
    auto named = std::search(older.begin(), older.end(), name.begin(), name.end());
    ASSERT_NE(named, older.end());
    // Removing the two bytes after the name gives the 102 layout, and the object kind then reads
    // as bike.
    older.erase(named + (std::ptrdiff_t)name.size(), named + (std::ptrdiff_t)name.size() + 2);
    Schedule from102;
    LoadBytes(from102, older, 102);
    EXPECT_EQ(from102.GetObjectKind(), MaintKindBike);
    EXPECT_EQ(from102.GetMaintTypeID(), 6);
    EXPECT_EQ(from102.GetMaxRepetitions(), 8);

    // The list keeps its keep days and last check.
    OwningList<VMaintScheduleList> list;
    list.SetKeepDays(30);
    // Checking stamps today as the last check, which the stored list keeps.
    list.CheckAll(rides, this->rules, nullptr);
    list.Insert(new Schedule(*schedule));
    OwningList<VMaintScheduleList> loadedList;
    LoadBytes(loadedList, StoreBytes(list));
    EXPECT_EQ(loadedList.GetKeepDays(), 30);
    EXPECT_EQ(loadedList.GetLastCheck(), VDate::Today());
    EXPECT_EQ(loadedList.GetCount(), 1);
}

TEST_F(ScheduleTest, Reading3xSchedules)
{
    ByteWriter bytes;
    Put3xListHeader(bytes);
    // A WORD count of one record.
    bytes.Put<WORD>(1);
    Put3xNamedRecord(bytes, 4, "Chain");
    // Type, maintenance type 2 and object 1 follow. There is no object kind, and the kind reads as
    // bike.
    bytes.Put<WORD>(Schedule::typeAtDistanceRepeat).Put<WORD>(2).Put<WORD>(1);
    bytes.Put<int>(VDate(5, 5, 2001).GetJulianDay());
    // The WORD after the start is skipped. Then come the int interval days, the float distance,
    // the float time and the float increase.
    bytes.Put<WORD>(0xDEAD).Put<int>(7).Put<float>(1500).Put<float>(36000).Put<float>(5);
    bytes.Put<BYTE>(1).Put<BYTE>(0).Put<BYTE>(0).Put<BYTE>(1);   // bits 1, 0, 2 and 3
    // WORD times done and WORD maximum repetitions end the record; it has no maximum, which reads
    // as 0.
    bytes.Put<WORD>(2).Put<WORD>(6);
    CMemFile file(bytes.Bytes());
    OwningList<VMaintScheduleList> list;
    list.Import3x(file);
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    ASSERT_EQ(list.GetCount(), 1);
    const Schedule* schedule = list.GetByID(4);
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->GetType(), Schedule::typeAtDistanceRepeat);
    EXPECT_EQ(schedule->GetMaintTypeID(), 2);
    EXPECT_EQ(schedule->GetObjectID(), 1);
    EXPECT_EQ(schedule->GetObjectKind(), MaintKindBike);
    EXPECT_EQ(schedule->GetStart().GetDate(), VDate(5, 5, 2001));
    EXPECT_EQ(schedule->GetIntervalDays(), 7);
    EXPECT_FLOAT_EQ(schedule->GetRawIntervalDistance(), 1500);
    EXPECT_FLOAT_EQ(schedule->GetIntervalTime(), 36000);
    EXPECT_FLOAT_EQ(schedule->GetIncrease(), 5);
    EXPECT_TRUE(schedule->TestFlag(Schedule::flagDefault));
    EXPECT_FALSE(schedule->TestFlag(Schedule::flagKm));
    EXPECT_FALSE(schedule->TestFlag(Schedule::flagProtected));
    EXPECT_TRUE(schedule->TestFlag(Schedule::flagDone));
    EXPECT_EQ(schedule->GetTimesDone(), 2);
    EXPECT_EQ(schedule->GetMaxRepetitions(), 6);
    EXPECT_FLOAT_EQ(schedule->GetMaximum(), 0);
}

} // namespace
