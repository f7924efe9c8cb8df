// "Edit maintenance scheduling" and "Scheduling intervals": a new schedule's choices, the
// until-every auto-fill, the growing intervals, the refusals of OK in their order, what each
// scheduling type stores, the progress of a repeating schedule, Reset, the rules and a type made
// from the editor.
#include "equipment/VMaintSchedule.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "manage/equipment/DlgEditMaintenanceScheduling.h"
#include "manage/equipment/MaintTypeIds.h"
#include "manage/equipment/ScheduleEditorIds.h"
#include "tests/manage_equipment/equipment_test_support.h"

using namespace equipment_test;

namespace {

// The clock's day: Wednesday 14 November 2018.
const VDate kToday(14, 11, 2018);

// Returns a copy of the fixed clock day moved by offset days, so Day(-20) is 25 October 2018 and
// Day(5) is 19 November 2018; kToday itself is never changed.
VDate Day(int offset)
{
    VDate date = kToday;
    date.AddDays(offset);
    return date;
}

// Fixture that gives every test one bike named "Trek", one bike maintenance type named "Chain" and
// a schedule list that is emptied on teardown, with a fake clock that agrees with kToday.
class ScheduleEditorTest : public EquipmentTest {
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        // The fake clock is set to the same day as kToday, so the editor's "in the past" checks
        // and the start stored for a new schedule line up with Day() and kToday.
        AfxClockSetFake(core_test::LocalMoment(2018, 11, 14));
        m_trek = AddBike("Trek");
        // The type's kind is MaintKindBike, so it is listed only while "Bikes" is the chosen
        // object kind; the monitor case in the first test expects an empty type list.
        m_chain = new VMaintType("Chain", FALSE, MaintKindBike);
        m_maintTypes.Insert(m_chain);
    }
    void TearDown() override
    {
        // Schedules made by AddSchedule are deleted here, before the base teardown runs.
        m_schedules.DeleteAll();
        EquipmentTest::TearDown();
    }

    // A stored schedule of the bike and the chain type.
    VMaintSchedule* AddSchedule(int type, const VDate& start)
    {
        // The caller sets the interval, warning, flags and counts it needs after this returns;
        // only the name, type, bike, chain type and start are set here.
        auto* schedule = new VMaintSchedule;
        schedule->SetName("Chain check");
        schedule->SetType(type);
        schedule->SetObjectID(m_trek->GetID());
        schedule->SetMaintTypeID(m_chain->GetID());
        // The start is midnight of the given day, so GetStart().GetDate() compares equal to that
        // day.
        schedule->SetStart(VDateTime(start, 0));
        m_schedules.Insert(schedule);
        return schedule;
    }

    // Runs the editor on the schedule as the scheduling manager does: stores after OK.
    INT_PTR Edit(VMaintSchedule& schedule, const std::function<void(AfxDialogScript&)>& steps)
    {
        // Wires the editor to the fixture's type list and to one object list per kind, as its
        // callers expect.
        DlgEditMaintenanceScheduling editor;
        editor.m_pMaintTypes = &m_maintTypes;
        editor.m_pObjectLists[MaintKindBike] = &m_bikes;
        editor.m_pObjectLists[MaintKindWheel] = &m_wheels;
        editor.m_pObjectLists[MaintKindTire] = &m_tires;
        editor.m_pObjectLists[MaintKindComputer] = &m_computers;
        editor.m_pObjectLists[MaintKindMonitor] = &m_monitors;
        editor.SetSetup(m_setup);
        // The schedule is loaded before the script is registered and before DoModal, so the first
        // Do step already sees its values.
        editor.LoadSchedule(&schedule);
        // The script for the editor's dialog is registered before DoModal, because the modal loop
        // only returns once a step clicks OK or Cancel.
        steps(m_driver.OnDialog(IDD_EDIT_MAINT_SCHEDULE));
        const INT_PTR result = editor.DoModal();
        // Only OK writes the editor's values back into the schedule, so a cancelled run leaves the
        // schedule exactly as it was loaded.
        if (result == IDOK)
            editor.StoreSchedule();
        // Read whatever the result was, because a type created from the editor counts as a change
        // even after Cancel.
        m_bTypesChanged = editor.AreTypesChanged();
        return result;
    }
    // Builds a script step that checks which control has the focus at that point in the script.
    static AfxDialogScript::Step FocusIs(UINT id)
    {
        return [id](AfxDialogView&) { EXPECT_EQ(FocusedId(), id); };
    }

    VBike* m_trek = nullptr;
    VMaintType* m_chain = nullptr;
    VMaintScheduleList m_schedules;
    // Set by each Edit call; it holds only the last run's answer.
    BOOL m_bTypesChanged = FALSE;
};

TEST_F(ScheduleEditorTest, ANewScheduleStartsAtDateAndAMonitorHasNoDistanceTypes)
{
    // A default-constructed schedule is treated as new: no Reset button and no next due point are
    // shown.
    VMaintSchedule schedule;
    Edit(schedule, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_SCHEDULE_EDIT_SCHEDULING),
                      (std::vector<CString>{"At date", "At date, repeat", "At distance", "At distance, repeat", "At Time",
                                            "At time, Repeat"}));
            EXPECT_EQ(v.Selection(IDC_SCHEDULE_EDIT_SCHEDULING), 0);
            EXPECT_EQ(v.Items(IDC_SCHEDULE_EDIT_OBJECT_KIND),
                      (std::vector<CString>{"Bikes", "Tires", "Wheels", "Skis", "Heart rate monitors", "Cyclo-computers",
                                            "Equipment"}));
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_OBJECT_LABEL), "&Bikes:");
            EXPECT_EQ(v.Items(IDC_SCHEDULE_EDIT_OBJECT), std::vector<CString>{"Trek"});
            EXPECT_EQ(v.Items(IDC_SCHEDULE_EDIT_MAINT_TYPE), std::vector<CString>{"Chain"});
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_EVERY_LABEL), "&At:");
            // OK stays disabled while the name is empty; the SetText step further down is what
            // enables it.
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_FALSE(v.IsVisible(IDC_SCHEDULE_EDIT_RESET));
            EXPECT_FALSE(v.IsVisible(IDC_SCHEDULE_EDIT_NEXT));
        });
        s.Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At distance, repeat").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_EVERY_LABEL), "&Every:");
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_UNIT), "km");
            EXPECT_TRUE(v.IsVisible(IDC_SCHEDULE_EDIT_DISTANCE));
            EXPECT_TRUE(v.IsVisible(IDC_SCHEDULE_EDIT_UNTIL_DISTANCE));
            EXPECT_TRUE(v.IsEnabled(IDC_SCHEDULE_EDIT_VIEW));
        });
        // Switching to monitors drops both distance types and falls back to the first choice, "At
        // date", so the days field replaces the distance field.
        s.Select(IDC_SCHEDULE_EDIT_OBJECT_KIND, "Heart rate monitors").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_SCHEDULE_EDIT_SCHEDULING),
                      (std::vector<CString>{"At date", "At date, repeat", "At Time", "At time, Repeat"}));
            EXPECT_EQ(v.Selection(IDC_SCHEDULE_EDIT_SCHEDULING), 0);
            EXPECT_TRUE(v.IsVisible(IDC_SCHEDULE_EDIT_DAYS));
            EXPECT_FALSE(v.IsVisible(IDC_SCHEDULE_EDIT_DISTANCE));
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_OBJECT_LABEL), "&Heart rate monitors:");
            EXPECT_TRUE(v.Items(IDC_SCHEDULE_EDIT_MAINT_TYPE).empty());
        });
        s.SetText(IDC_SCHEDULE_EDIT_NAME, "Battery").Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDOK)); });
        s.Click(IDCANCEL);
    });

    // A new schedule started in the past is asked about.
    m_driver.OnMessageBox("Date is in the past.\nDo you want to continue?").Answer(IDNO);
    // The past-date box is answered No before the script runs; No keeps the dialog open with the
    // focus on the date, so Cancel is still needed to close it.
    Edit(schedule, [](AfxDialogScript& s) {
        const VDate past = Day(-1);
        s.SetText(IDC_SCHEDULE_EDIT_NAME, "Chain")
            .Select(IDC_SCHEDULE_EDIT_OBJECT, "Trek")
            .Select(IDC_SCHEDULE_EDIT_MAINT_TYPE, "Chain")
            .SetDate(IDC_SCHEDULE_EDIT_DATE, past.GetYear(), past.GetMonth(), past.GetDay())
            .Click(IDOK)
            .Do(FocusIs(IDC_SCHEDULE_EDIT_DATE))
            .Click(IDCANCEL);
    });
}

// The warning reaches at most the interval (dates: 20 days), at least 1.
TEST_F(ScheduleEditorTest, ThePreWarningStaysWithinTheInterval)
{
    // One row per scheduling type: its stored interval and warning, and the warning text and unit
    // the editor must show.
    struct Case {
        int type;
        float interval;
        float warning;
        const char* shown;
        const char* unit;
    };
    // The 0.5 km interval raises a warning of 5 to the minimum of 1; the 30 km interval caps 50 at
    // 30; 2.5 hours (9000 s) caps 9 hours at the whole 2; a date schedule caps 25 at 20.
    const Case cases[] = {
        {VMaintSchedule::typeAtDistance, 0.5f, 5, "1", "km before"},
        {VMaintSchedule::typeAtDistance, 30, 50, "30", "km before"},
        {VMaintSchedule::typeAtTime, 2.5f * 3600, 9, "2", "hours before"},
        {VMaintSchedule::typeAtDate, 0, 25, "20", "days before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        VMaintSchedule* schedule = AddSchedule(c.type, kToday);
        // Time schedules keep their interval in seconds, the others through the distance setter.
        c.type == VMaintSchedule::typeAtTime ? schedule->SetIntervalTime(c.interval) : schedule->SetIntervalDistance(c.interval);
        schedule->SetWarning(c.warning);
        schedule->SetFlag(VMaintSchedule::flagPreWarning, TRUE);
        Edit(*schedule, [&c](AfxDialogScript& s) {
            s.Do([&c](AfxDialogView& v) {
                EXPECT_TRUE(v.IsEnabled(IDC_SCHEDULE_EDIT_WARN));
                EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_WARN), c.shown);
                EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_WARN_UNIT), c.unit);
            });
            s.Click(IDOK);
        });
        // OK stores the clamped value shown in the field, not the warning the schedule was loaded
        // with.
        EXPECT_EQ(schedule->GetWarning(), (float)std::atoi(c.shown));
    }
}

TEST_F(ScheduleEditorTest, TheFirstEveryValueFillsTheLimitOnceAndTheIntervalsGrowUpToIt)
{
    VMaintSchedule schedule;
    Edit(schedule, [this](AfxDialogScript& s) {
        s.Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At distance, repeat")
            .SetText(IDC_SCHEDULE_EDIT_DISTANCE, "500")
            .Focus(IDC_SCHEDULE_EDIT_NAME)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_UNTIL_DISTANCE), "500"); })
            .SetText(IDC_SCHEDULE_EDIT_DISTANCE, "400")
            .Focus(IDC_SCHEDULE_EDIT_NAME)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_UNTIL_DISTANCE), "500"); })
            .SetText(IDC_SCHEDULE_EDIT_DISTANCE, "500")
            .SetText(IDC_SCHEDULE_EDIT_UNTIL_DISTANCE, "600")
            .SetText(IDC_SCHEDULE_EDIT_INCREASE, "10")
            .SetText(IDC_SCHEDULE_EDIT_REPEAT, "4")
            .Click(IDC_SCHEDULE_EDIT_VIEW)
            .Click(IDCANCEL);
        // The intervals dialog opened by "&View..." gets its own script, which runs while the
        // editor is still open.
        m_driver.OnDialog(IDD_SCHEDULING_INTERVALS)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "Scheduling intervals");
                EXPECT_EQ(v.Columns(IDC_SCHEDULING_INTERVALS_LIST), (std::vector<CString>{"#", "Data", "Acc. data"}));
                EXPECT_EQ(Column(v, IDC_SCHEDULING_INTERVALS_LIST, 0), (std::vector<CString>{"1", "2", "3", "4"}));
                // With 10 % growth the second interval is 550, the third would be 605 but stops at
                // the 600 limit, and the fourth stays at 600.
                EXPECT_EQ(Column(v, IDC_SCHEDULING_INTERVALS_LIST, 1),
                          (std::vector<CString>{"500.00 km", "550.00 km", "600.00 km", "600.00 km"}));
                // Running totals of the intervals: 500, 500+550=1050, 1050+600=1650,
                // 1650+600=2250.
                EXPECT_EQ(Column(v, IDC_SCHEDULING_INTERVALS_LIST, 2),
                          (std::vector<CString>{"500.00 km", "1050.00 km", "1650.00 km", "2250.00 km"}));
            })
            .Click(IDOK);
    });
}

// "&View..." reads the times as OK does: one that cannot be read is refused with the field's
// message and the focus, and no intervals are shown.
TEST_F(ScheduleEditorTest, ViewRefusesATimeThatCannotBeRead)
{
    struct Case {
        UINT field;
        const char* message;
    };
    const Case cases[] = {
        {IDC_SCHEDULE_EDIT_TIME, "Hours must be higher than 0."},
        {IDC_SCHEDULE_EDIT_UNTIL_TIME, "Invalid value given."},
    };
    VMaintSchedule schedule;
    // The fields are typed rather than set, so "500" is read as 5:00 and "4000" as 40:00.
    Edit(schedule, [&](AfxDialogScript& s) {
        s.Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At time, Repeat")
            .Type(IDC_SCHEDULE_EDIT_TIME, "500")
            .Type(IDC_SCHEDULE_EDIT_UNTIL_TIME, "4000");
        // For each field in turn: Delete is pressed, "70" typed and View clicked; the expected box
        // closes the refusal and the field then gets its valid value back.
        for (const Case& c : cases) {
            // 70 minutes under an hour
            s.Key(c.field, VK_DELETE).Type(c.field, "70").Click(IDC_SCHEDULE_EDIT_VIEW).Do(FocusIs(c.field));
            // The box is registered after the click in the script, but it is answered when the
            // View click raises it.
            m_driver.OnMessageBox(c.message);
            s.Key(c.field, VK_DELETE).Type(c.field, "500");
        }
        s.Click(IDCANCEL);
    });
}

TEST_F(ScheduleEditorTest, OkRefusesInItsOrderAndFocusesTheField)
{
    // A stored schedule of no type whose bike and type are gone, started in the past.
    VMaintSchedule* schedule = AddSchedule(VMaintSchedule::typeUnknown, Day(-10));
    // Neither id matches the fixture's bike or type, so no object and no type are selected when
    // the editor opens.
    schedule->SetObjectID(99);
    schedule->SetMaintTypeID(77);
    constexpr const char* kPast = "Date is in the past.\nDo you want to continue?";
    struct Case {
        std::function<void(AfxDialogScript&)> change;
        const char* message;
        int answer;
        UINT focus;
    };
    // Each row changes one field and clicks OK again; the message and focus show which check now
    // fails first, so the rows follow the order in which OK checks.
    const Case cases[] = {
        {[](AfxDialogScript&) {}, "You must select a bike.", IDOK, IDC_SCHEDULE_EDIT_OBJECT},
        {[](AfxDialogScript& s) { s.Select(IDC_SCHEDULE_EDIT_OBJECT, "Trek"); },
         "You must select at least one item in the list.", IDOK, IDC_SCHEDULE_EDIT_MAINT_TYPE},
        // The unchanged start in the past is not asked about.
        {[](AfxDialogScript& s) { s.Select(IDC_SCHEDULE_EDIT_MAINT_TYPE, "Chain"); },
         "Unknown type specified.\nPlease select a type.", IDOK, IDC_SCHEDULE_EDIT_SCHEDULING},
        {[](AfxDialogScript& s) { s.Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At date, repeat"); },
         "Interval must be higher than 0.", IDOK, IDC_SCHEDULE_EDIT_DAYS},
        {[](AfxDialogScript& s) { s.Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At distance"); },
         "Distance must be higher than 0.", IDOK, IDC_SCHEDULE_EDIT_DISTANCE},
        {[](AfxDialogScript& s) { s.Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At time, Repeat"); },
         "Hours must be higher than 0.", IDOK, IDC_SCHEDULE_EDIT_TIME},
        // 5:00 every, at most 4:00.
        {[](AfxDialogScript& s) { s.Type(IDC_SCHEDULE_EDIT_TIME, "500").Type(IDC_SCHEDULE_EDIT_UNTIL_TIME, "400"); },
         "Invalid value given.", IDOK, IDC_SCHEDULE_EDIT_UNTIL_TIME},
        // At most 40:00; the start moved to another day in the past is asked about.
        {[](AfxDialogScript& s) {
             const VDate moved = Day(-20);
             s.Key(IDC_SCHEDULE_EDIT_UNTIL_TIME, VK_DELETE)
                 .Type(IDC_SCHEDULE_EDIT_UNTIL_TIME, "4000")
                 .SetDate(IDC_SCHEDULE_EDIT_DATE, moved.GetYear(), moved.GetMonth(),
                                                               moved.GetDay());
         },
         kPast, IDNO, IDC_SCHEDULE_EDIT_DATE},
    };
    // All rows run in one dialog, so each change stays in place while the next check is reached.
    const INT_PTR result = Edit(*schedule, [&](AfxDialogScript& s) {
        for (const Case& c : cases) {
            c.change(s);
            s.Click(IDOK).Do(FocusIs(c.focus));
            // Every refusal but the last is a single OK box; the past-date question is answered
            // No, which keeps the dialog open with the focus on the date.
            m_driver.OnMessageBox(c.message).Answer(c.answer);
        }
        // The final OK passes every check and asks about the past date once more; Yes closes the
        // editor with OK.
        s.Click(IDOK);
        m_driver.OnMessageBox(kPast).Answer(IDYES);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(schedule->GetType(), VMaintSchedule::typeAtTimeRepeat);
    EXPECT_EQ(schedule->GetIntervalTime(), 5 * 3600.0f);
    // The typed 40:00 limit is stored in seconds: 40 * 3600 = 144000.
    EXPECT_EQ(schedule->GetMaximum(), 40 * 3600.0f);
    EXPECT_EQ(schedule->GetObjectID(), m_trek->GetID());
    EXPECT_EQ(schedule->GetMaintTypeID(), m_chain->GetID());
    // The start moved to Day(-20) is stored even though it lies in the past, because the past
    // question was answered Yes.
    EXPECT_EQ(schedule->GetStart().GetDate(), Day(-20));
}

// Only the repeating types keep a repetition count and (the growing ones) a limit; a new
// schedule takes the document's distance unit.
TEST_F(ScheduleEditorTest, WhatEachSchedulingTypeStores)
{
    struct Case {
        const char* type;
        const char* every;
        const char* until;
        BOOL metric;
        int days;
        float distance;
        float seconds;
        float maximum;
        int repetitions;
    };
    const Case cases[] = {
        {"At date", nullptr, nullptr, TRUE, 0, 0, 0, 0, 0},
        {"At date, repeat", "30", nullptr, TRUE, 30, 0, 0, 0, 5},
        {"At distance", "800", nullptr, FALSE, 1, 800, 0, 0, 0},
        {"At distance, repeat", "500", "600", TRUE, 1, 500, 0, 600, 5},
        {"At Time", "1000", nullptr, TRUE, 1, 0, 36000, 0, 0},
        {"At time, Repeat", "1000", "2000", TRUE, 1, 0, 36000, 72000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The document's distance unit is switched before each new schedule, so the flagKm check
        // shows that a new schedule takes the setup's unit.
        m_setup.SetUnit(VSetup::UnitDistance, (BYTE)c.metric);
        VMaintSchedule schedule;
        const INT_PTR result = Edit(schedule, [&c](AfxDialogScript& s) {
            s.SetText(IDC_SCHEDULE_EDIT_NAME, "Chain")
                .Select(IDC_SCHEDULE_EDIT_OBJECT, "Trek")
                .Select(IDC_SCHEDULE_EDIT_MAINT_TYPE, "Chain")
                .SetText(IDC_SCHEDULE_EDIT_REPEAT, "5")
                .Select(IDC_SCHEDULE_EDIT_SCHEDULING, c.type);
            const CString type = c.type;
            // "ime" matches both "At Time" and "At time, Repeat", whose capitals differ, and no
            // other choice.
            const BOOL byTime = type.Find("ime") >= 0;
            // A "date" choice takes its interval in days, a time choice in the time field and the
            // rest in the distance field.
            const UINT every = type.Find("date") >= 0 ? IDC_SCHEDULE_EDIT_DAYS
                               : byTime               ? IDC_SCHEDULE_EDIT_TIME
                                                      : IDC_SCHEDULE_EDIT_DISTANCE;
            if (c.every)
                byTime ? s.Type(every, c.every) : s.SetText(every, c.every);
            if (c.until)
                // The until-every time took the every time when that was left.
                byTime ? s.Key(IDC_SCHEDULE_EDIT_UNTIL_TIME, VK_DELETE).Type(IDC_SCHEDULE_EDIT_UNTIL_TIME, c.until)
                       : s.SetText(IDC_SCHEDULE_EDIT_UNTIL_DISTANCE, c.until);
            s.Click(IDOK);
        });
        // A refusal would leave the schedule unstored, so the remaining checks stop at the first
        // failing case.
        ASSERT_EQ(result, IDOK);
        // The expected day interval is 0 only for "At date" and 1 for the other non-date types,
        // while "At date, repeat" keeps the typed 30.
        EXPECT_EQ(schedule.GetIntervalDays(), c.days);
        EXPECT_EQ(schedule.GetRawIntervalDistance(), c.distance);
        EXPECT_EQ(schedule.GetIntervalTime(), c.seconds);
        EXPECT_EQ(schedule.GetMaximum(), c.maximum);
        EXPECT_EQ(schedule.GetMaxRepetitions(), c.repetitions);
        EXPECT_EQ(schedule.TestFlag(VMaintSchedule::flagKm), c.metric);
        // With no date set, every new schedule starts on the clock's day.
        EXPECT_EQ(schedule.GetStart().GetDate(), kToday);
    }
}

// The next due point is the due computation's: a grown interval stops at the limit.
TEST_F(ScheduleEditorTest, NextAtMissingAndPassedOfTheRepeatingTypes)
{
    // Starts on 19 November, five days after the clock's day, which the table below expects as
    // next due with 5 days missing.
    VMaintSchedule* date = AddSchedule(VMaintSchedule::typeAtDateRepeat, Day(5));
    date->SetIntervalDays(30);
    date->SetTimesDone(1);
    // Started on 11 November, three days before the clock's day, and shown as passed by 3 days.
    VMaintSchedule* overdue = AddSchedule(VMaintSchedule::typeAtDateRepeat, Day(-3));
    overdue->SetIntervalDays(30);
    // 500 km grown twice by 10 % would be 605 km; the limit holds it at 600 km, which 650 km passed.
    VMaintSchedule* distance = AddSchedule(VMaintSchedule::typeAtDistanceRepeat, VDate(1, 6, 2018));
    distance->SetIntervalDistance(500);
    distance->SetIncrease(10);
    distance->SetMaximum(600);
    distance->SetTimesDone(2);
    VMaintSchedule* time = AddSchedule(VMaintSchedule::typeAtTimeRepeat, VDate(1, 6, 2018));
    time->SetIntervalTime(10 * 3600.0f);
    time->SetMaximum(20 * 3600.0f);
    // Two rides of 325 km and 2 hours each give 650 km and 4 hours to the two schedules below.
    for (int day : {3, 4}) {
        VEntryBiking* ride = AddRide(day, m_trek);
        ride->SetDistance(325);
        ride->SetExerciseTime(2 * 3600.0f);
    }
    const XRuleContext rules;
    // Only the distance and time schedules need their due values computed from the rides before
    // the editor shows them; the date schedules are not computed here.
    distance->ComputeDue(m_rides, nullptr, nullptr, rules);
    time->ComputeDue(m_rides, nullptr, nullptr, rules);

    struct Case {
        VMaintSchedule* schedule;
        const char* next;
        const char* missingLabel;
        const char* missing;
    };
    // Distance: 650 km ridden minus the 600 km limit is 50 passed. Time: 10:00 interval minus 4:00
    // ridden leaves 6:00 missing.
    const Case cases[] = {
        {date, "19.11.18", "Missing:", "5 days"},
        {overdue, "11.11.18", "Passed:", "3 days"},
        {distance, "600.0", "Passed:", "50.0"},
        {time, "10:00", "Missing:", "06:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        Edit(*c.schedule, [&c](AfxDialogScript& s) {
            s.Do([&c](AfxDialogView& v) {
                EXPECT_TRUE(v.IsVisible(IDC_SCHEDULE_EDIT_NEXT));
                EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_NEXT), c.next);
                EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_MISSING_LABEL), c.missingLabel);
                EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_MISSING), c.missing);
                const BOOL passed = CString(c.missingLabel) == "Passed:";
                // Only a passed value is drawn in the highlight text colour; a missing one must
                // not be.
                EXPECT_EQ(v.TextColor(IDC_SCHEDULE_EDIT_MISSING) == GetSysColor(COLOR_HIGHLIGHTTEXT), passed);
            });
            s.Click(IDCANCEL);
        });
    }
    // Done twice: the count shows, with "&Reset".
    Edit(*distance, [](AfxDialogScript& s) {
        // The stored count of times done is shown unchanged in the done field.
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_DONE), "2");
            EXPECT_TRUE(v.IsVisible(IDC_SCHEDULE_EDIT_RESET));
        });
        s.Click(IDCANCEL);
    });
}

TEST_F(ScheduleEditorTest, ResetAndDeletedRulesAreTakenOnlyWithOk)
{
    // Started 40 days back with three times done, so a reset has both a count and a start to
    // change.
    VMaintSchedule* schedule = AddSchedule(VMaintSchedule::typeAtDateRepeat, Day(-40));
    schedule->SetIntervalDays(30);
    schedule->SetTimesDone(3);
    VRuleSetList rules(VRuleSetList::kindOverride);
    rules.AddRuleSet(new VRuleSet);
    // One override rule set gives "delete rules" something to remove.
    schedule->SetOverrideRules(&rules);
    constexpr const char* kReset = "Do you want to reset the schedule maintenance";

    m_driver.OnMessageBox(kReset).Answer(IDYES);
    // Reset is answered Yes and the rules are deleted, but Cancel must leave the count, start and
    // rule set untouched.
    Edit(*schedule, [](AfxDialogScript& s) {
        s.Click(IDC_SCHEDULE_EDIT_RESET)
            .Click(IDC_SCHEDULE_EDIT_DELETE_RULES)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_SCHEDULE_EDIT_DELETE_RULES)); })
            .Click(IDCANCEL);
    });
    // Reset, answered Yes, still leaves the stored count at 3 because the dialog was cancelled.
    EXPECT_EQ(schedule->GetTimesDone(), 3);
    EXPECT_EQ(schedule->GetStart().GetDate(), Day(-40));
    ASSERT_NE(schedule->GetOverrideRules(), nullptr);
    EXPECT_EQ(schedule->GetOverrideRules()->GetCount(), 1);

    // "No" leaves the count; then Yes restarts today, which is not in the past.
    m_driver.OnMessageBox(kReset).Answer(IDNO);
    m_driver.OnMessageBox(kReset).Answer(IDYES);
    // The first Reset click gets No and the second Yes; with OK the reset and the deleted rules
    // are stored.
    Edit(*schedule, [](AfxDialogScript& s) {
        s.Click(IDC_SCHEDULE_EDIT_RESET).Click(IDC_SCHEDULE_EDIT_RESET).Click(IDC_SCHEDULE_EDIT_DELETE_RULES).Click(IDOK);
    });
    // The reset clears the count and moves the start from Day(-40) to the clock's day, so no
    // past-date question is raised on OK.
    EXPECT_EQ(schedule->GetTimesDone(), 0);
    EXPECT_EQ(schedule->GetStart().GetDate(), kToday);
    EXPECT_EQ(schedule->GetOverrideRules(), nullptr);
}

TEST_F(ScheduleEditorTest, ATypeCreatedHereStaysAfterCancel)
{
    VMaintSchedule schedule;
    Edit(schedule, [this](AfxDialogScript& s) {
        // The type dialog's script, registered below, runs during this click, so the new type is
        // already listed, sorted before "Chain", when the Do step checks.
        s.Click(IDC_SCHEDULE_EDIT_NEW_TYPE)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Items(IDC_SCHEDULE_EDIT_MAINT_TYPE), (std::vector<CString>{"Brake pads", "Chain"}));
            })
            .Click(IDCANCEL);
        m_driver.OnDialog(IDD_EDIT_MAINT_TYPE)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "New maintenance type information"); })
            .SetText(IDC_MAINT_TYPE_NAME, "Brake pads")
            .SetText(IDC_MAINT_TYPE_DESCRIPTION, "Worn to 1 mm")
            .Click(IDOK);
    });
    // The new type is in the fixture's own list although the schedule editor was cancelled.
    const auto* pads = static_cast<const VMaintType*>(m_maintTypes.FindByName("Brake pads"));
    ASSERT_NE(pads, nullptr);
    // The new type takes the kind chosen in the editor, which is still the first choice, "Bikes".
    EXPECT_EQ(pads->GetObjectKind(), MaintKindBike);
    EXPECT_TRUE(m_bTypesChanged);
}

// A stored schedule keeps its own unit whatever the document's is.
TEST_F(ScheduleEditorTest, AStoredScheduleIsShownAndKeptInItsOwnUnit)
{
    VMaintSchedule* schedule = AddSchedule(VMaintSchedule::typeAtDistance, kToday);
    // With flagKm cleared the schedule's distance is in miles, whatever unit the setup holds.
    schedule->SetFlag(VMaintSchedule::flagKm, FALSE);
    schedule->SetIntervalDistance(300);
    Edit(*schedule, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_UNIT), "miles");
            EXPECT_EQ(v.Text(IDC_SCHEDULE_EDIT_DISTANCE), "300");
        });
        s.Click(IDOK);
    });
    // OK keeps the schedule's own unit and its raw 300, without converting to the setup's unit.
    EXPECT_FALSE(schedule->TestFlag(VMaintSchedule::flagKm));
    EXPECT_EQ(schedule->GetRawIntervalDistance(), 300.0f);
}

} // namespace
