// The time fields of the entry sheet (exercise and total time on the General page, the zone
// times, the winning time and a checkpoint's passing time) in the formats of the ride's
// cyclo-computer and heart-rate monitor: a stored time comes back as it was when the sheet is
// OKed untouched, whether the field can show it or not; a typed time the cells cannot hold is
// refused, once, when the user leaves the field, and never when the sheet is cancelled.
#include <algorithm>
#include <memory>

#include "document/CKiroDoc.h"
#include "entryedit/CheckpointIds.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryHrmIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VHrmData.h"
#include "res/ui/KiroResourceIds.h"
#include "ui/CheckMessageBox.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/entry_sheet_test_support.h"
#include "tests/support/ok_ways_test_support.h"

using namespace calendar_test;

namespace {

// Every time field of a ride, as stored.
struct Times {
    float exercise, total, over, in, under, winning, passing;
};

void ExpectTimes(const char* where, const Times& times, float seconds)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(times.exercise, seconds);
    EXPECT_EQ(times.total, seconds);
    EXPECT_EQ(times.over, seconds);
    EXPECT_EQ(times.in, seconds);
    EXPECT_EQ(times.under, seconds);
    EXPECT_EQ(times.winning, seconds);
    EXPECT_EQ(times.passing, seconds);
}

// A bike whose cyclo-computer enforces its time format, a monitor with switchable zones, and a
// stored race on a trail with one checkpoint; every time of the ride is the same.
class EntryTimeFieldsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        auto* computer = new VComputer;
        computer->SetName("Sigma");
        computer->SetFlag(VComputer::flagEnforceTimeFormat, TRUE);
        m_computer = m_doc->GetComputerList().Insert(computer);
        auto* bike = new VBike("Racer");
        bike->SetComputerID(m_computer);
        m_bike = m_doc->GetBikeList().Insert(bike);
        auto* monitor = new VMonitor("Polar");
        for (int flag : {VMonitor::flagTargetZones, VMonitor::flagSwitchableZones})
            monitor->SetFlag(flag, TRUE);
        monitor->SetZoneCount(3);
        monitor->SetHeartRateRange(220, 0);
        m_monitor = m_doc->GetMonitorList().Insert(monitor);
        auto* trail = new VTrail("Loop");
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        auto* point = new VTrailCheckPoint;
        point->SetName("Top");
        point->SetDistance(15);
        trail->GetCheckPoints().AddTail(point);
        m_trail = m_doc->GetTrailList().Insert(trail);
        const entry_sheet_test::RideCatalogue catalogue = entry_sheet_test::AddRideCatalogue(*m_doc);
        Options().SetFlag(VEntryOptions::FlagCheckHrmAgainstTraining, FALSE);

        VEntryBiking* ride = Ride(VDate(10, 11, 2018));
        ride->SetBikeID(m_bike);
        ride->SetTrailId(m_trail);
        ride->SetTrainingTypeId(catalogue.training);
        ride->SetRatingId(catalogue.rating);
        ride->SetMonitorId(m_monitor);
        ride->SetFlag(VEntry::FlagSwitchableZones, TRUE);
        ride->SetCount(1);
        ride->SetBlank(FALSE);
        auto* zone = new VHrmData;
        zone->Reset();
        zone->SetLimits(150, 120);
        ride->GetZones().AddZone(zone);
        auto* result = new VEntryResult;
        result->SetStarters(10);
        result->SetFinishers(10);
        result->SetPosition(3);
        ride->SetResult(result);
        ride->SetCheckpoints(trail->GetCheckPoints(), 30);
        ride->SetOdo(FALSE, 1000);
        ride->SetOdo(TRUE, 1030);
        Computer().SetUsage(ride->GetID(), TRUE);
        m_ride = ride->GetID();
    }

    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking); }
    VComputer& Computer() { return *m_doc->GetComputerList().GetByID(m_computer); }
    VMonitor& Monitor() { return *m_doc->GetMonitorList().GetByID(m_monitor); }

    static Times TimesOf(const VEntry& ride)
    {
        const VHrmData& zone = *ride.GetZones().GetAt(0);
        return {ride.GetExerciseTime(),
                ride.GetTotalTime(),
                zone.GetTimeOver(),
                zone.GetTimeIn(),
                zone.GetTimeUnder(),
                ride.GetResult()->GetWinningTime(),
                VTrail::CheckPointAt(ride.GetCheckPoints().GetHead())->GetTime()};
    }
    VEntry& StoredRide() { return *m_doc->GetBikingEntryList().GetByID(m_ride); }
    void SetAllTimes(float seconds)
    {
        VEntry& ride = StoredRide();
        ride.SetExerciseTime(seconds);
        ride.SetTotalTime(seconds);
        VHrmData& zone = *ride.GetZones().GetAt(0);
        zone.SetTimeOver(seconds);
        zone.SetTimeIn(seconds);
        zone.SetTimeUnder(seconds);
        ride.GetResult()->SetWinningTime(seconds);
        VTrail::CheckPointAt(ride.GetCheckPoints().GetHead())->SetTime(seconds);
    }

    // "Training entries..." from the menu bar, Edit on the ride; the script of the sheet, which
    // has been through every page with a time field, comes next.
    AfxDialogScript& EditFromTheMenu()
    {
        m_driver->OnDialog(IDD_ENTRY_MANAGER).ClickRow(IDC_ENTRIES_LIST, 0).Click(IDC_ENTRIES_EDIT).Click(IDOK);
        return m_driver->OnSheet("Edit bicycling training");
    }
    static AfxDialogScript& VisitEveryPage(AfxDialogScript& sheet)
    {
        return sheet.Select(AFX_IDC_TAB_CONTROL, "HRM data")
            .Select(AFX_IDC_TAB_CONTROL, "Race data")
            .Select(AFX_IDC_TAB_CONTROL, "Checkpoints")
            .ClickRow(IDC_CHECKPOINTS_LIST, 0);
    }
    void RunManager() { m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."}); }

    WORD m_computer = 0, m_bike = 0, m_monitor = 0, m_trail = 0, m_ride = 0;
};

TEST_F(EntryTimeFieldsTest, AnUntouchedTimeIsStoredAsItWasWhateverTheFieldShows)
{
    struct Case {
        int computerFormat;   // "hh:mm:ss", "hh:mm", "mmm"
        int zoneFormat;       // "hh:mm:ss", "hh:mm", "mmm", "hh:mm:s0"
        float seconds;
        const char* exercise;   // as the General page shows it
        const char* zone;       // as the zone fields show it
    };
    const Case cases[] = {
        {0, 0, 432000, "120:00:00", "120:00:00"},   // 120 hours in two hour digits
        {1, 1, 432030, "120:00", "120:00"},         // and seconds neither shows
        {2, 2, 43200, "720", "720"},                // 12 hours in minutes
        {2, 3, 72125, "1202", "20:02:00"},          // 20:02:05: too many minutes; seconds in tens
        {0, 3, 3725.5f, "01:02:05", "01:02:00"},    // a fraction of a second
        {1, 0, 36000000, "##:##", "##:##:##"},      // 10,000 hours: no cells hold it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.computerFormat << " " << c.zoneFormat << " " << c.seconds);
        Computer().SetTimeFormatIndex(c.computerFormat);
        Monitor().SetZoneFormat(c.zoneFormat);
        SetAllTimes(c.seconds);
        AfxDialogScript& sheet = EditFromTheMenu().Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GENERAL_EXERCISE), CString(c.exercise));
        });
        VisitEveryPage(sheet).Select(AFX_IDC_TAB_CONTROL, "HRM data").Do([&](AfxDialogView& v) {
            for (UINT field : {IDC_HRM_OVER, IDC_HRM_IN, IDC_HRM_UNDER})
                EXPECT_EQ(v.Text(field), CString(c.zone)) << field;
        });
        sheet.Click(IDOK);
        RunManager();
        ExpectTimes("edited", TimesOf(StoredRide()), c.seconds);
        std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("times.kdb");
        ExpectTimes("reopened", TimesOf(*reopened->GetBikingEntryList().GetByID(m_ride)), c.seconds);
    }
}

// The exercise time takes the format of the bike chosen and stays what it was.
TEST_F(EntryTimeFieldsTest, ChoosingABikeWhoseComputerShowsMinutesKeepsTheExerciseTime)
{
    Computer().SetTimeFormatIndex(2);   // "mmm"
    const WORD other = m_doc->GetBikeList().Insert(new VBike("Tourer"));
    VEntry& ride = StoredRide();
    static_cast<VEntryBiking&>(ride).SetBikeID(other);
    Computer().SetUsage(m_ride, FALSE);
    SetAllTimes(43200);   // 12 hours
    EditFromTheMenu()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_EXERCISE), CString("012:00:00")); })
        .Select(IDC_GENERAL_OBJECT, "Racer")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GENERAL_EXERCISE_FORMAT), CString("mmm"));
            EXPECT_EQ(v.Text(IDC_GENERAL_EXERCISE), CString("720"));
        })
        .Click(IDOK);
    RunManager();
    EXPECT_EQ(StoredRide().GetExerciseTime(), 43200.0f);
}

// A zone time typed and then shown in the format of another monitor keeps the time it showed,
// and digits typed behind a stored time in tens of seconds give the time the field shows.
TEST_F(EntryTimeFieldsTest, ATypedZoneTimeIsStoredAsTheFieldShowedIt)
{
    struct Case {
        int zoneFormat;   // "hh:mm:ss", "hh:mm", "mmm", "hh:mm:s0"
        float stored;
        const char* typed;   // behind the stored time
        int otherFormat;     // of the monitor chosen afterwards; -1: none
        const char* shown;
        float seconds;
    };
    const Case cases[] = {
        {0, 0, "10000", 2, "060", 3600},          // 1:00:00 in minutes
        {2, 0, "120", 0, "02:00:00", 7200},       // 120 minutes in hours
        {3, 125, "1", -1, "__:20:10", 1210},      // behind 00:02:00, which is 2:05
    };
    auto* other = new VMonitor("Suunto");
    for (int flag : {VMonitor::flagTargetZones, VMonitor::flagSwitchableZones})
        other->SetFlag(flag, TRUE);
    other->SetZoneCount(3);
    other->SetHeartRateRange(220, 0);
    m_doc->GetMonitorList().Insert(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoneFormat << " " << c.typed << " " << c.otherFormat);
        Monitor().SetZoneFormat(c.zoneFormat);
        other->SetZoneFormat(std::max(c.otherFormat, 0));
        StoredRide().SetMonitorId(m_monitor);
        StoredRide().GetZones().GetAt(0)->SetTimeIn(c.stored);
        AfxDialogScript& sheet = EditFromTheMenu().Select(AFX_IDC_TAB_CONTROL, "HRM data").Type(IDC_HRM_IN, c.typed);
        if (c.otherFormat >= 0)
            sheet.Select(IDC_HRM_MONITOR, "Suunto");
        sheet.Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_HRM_IN), CString(c.shown)); }).Click(IDOK);
        RunManager();
        EXPECT_EQ(StoredRide().GetZones().GetAt(0)->GetTimeIn(), c.seconds);
        std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("zones.kdb");
        EXPECT_EQ(reopened->GetBikingEntryList().GetByID(m_ride)->GetZones().GetAt(0)->GetTimeIn(), c.seconds);
    }
}

// Tabbing through the total time and the finishers of a stored ride keeps what was stored: the
// total follows the exercise time only where it did before, and a new ride takes it.
TEST_F(EntryTimeFieldsTest, TabbingThroughTheTotalAndTheFinishersKeepsWhatWasStored)
{
    struct Case {
        float exercise, total;
        const char* typed;        // the exercise time typed anew; none: as stored
        const char* shownTotal;   // once the Tab from the exercise time has reached it
        float storedTotal;
    };
    const Case cases[] = {
        {5400, 7200, nullptr, "002:00:00", 7200},   // a total the user set apart stays
        {5400, 5400, "14500", "001:45:00", 6300},   // one that followed the exercise time follows it
        {5400, 0, nullptr, "001:30:00", 5400},      // none yet: the exercise time
    };
    Computer().SetTimeFormatIndex(0);   // "hh:mm:ss"
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exercise << " " << c.total);
        VEntry& ride = StoredRide();
        ride.SetExerciseTime(c.exercise);
        ride.SetTotalTime(c.total);
        ride.GetResult()->SetFinishers(8);
        AfxDialogScript& sheet = EditFromTheMenu();
        if (c.typed)
            sheet.Key(IDC_GENERAL_EXERCISE, VK_DELETE).Type(IDC_GENERAL_EXERCISE, c.typed);
        sheet.Type(IDC_GENERAL_EXERCISE, "\t")
            .Do([&](AfxDialogView& v) {
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_GENERAL_TOTAL);
                EXPECT_EQ(v.Text(IDC_GENERAL_TOTAL), CString(c.shownTotal));
            })
            .Select(AFX_IDC_TAB_CONTROL, "Race data")
            .Type(IDC_RACE_STARTERS, "\t")
            .Do([](AfxDialogView& v) {
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_RACE_FINISHERS);
                EXPECT_EQ(v.Text(IDC_RACE_FINISHERS), CString("8"));
            })
            .Click(IDOK);
        RunManager();
        std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("tabbed.kdb");
        const VEntry* copies[] = {&StoredRide(), reopened->GetBikingEntryList().GetByID(m_ride)};
        for (const VEntry* stored : copies) {
            EXPECT_EQ(stored->GetTotalTime(), c.storedTotal);
            EXPECT_EQ(stored->GetResult()->GetStarters(), 10);
            EXPECT_EQ(stored->GetResult()->GetFinishers(), 8);
        }
    }
    // A new ride takes the exercise time as its total, and the starters as its finishers.
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    m_driver->OnSheet("New bicycling training")
        .Select(IDC_GENERAL_OBJECT, "Racer")
        .Select(IDC_GENERAL_TRAIL, "Loop")
        .Select(IDC_GENERAL_TRAINING, "Endurance")
        .Select(IDC_GENERAL_RATING, "Good")
        .Type(IDC_GENERAL_EXERCISE, "13000\t")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_TOTAL), CString("001:30:00")); })
        .Select(AFX_IDC_TAB_CONTROL, "Race data")
        .Type(IDC_RACE_STARTERS, "12\t")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RACE_FINISHERS), CString("12")); })
        .SetText(IDC_RACE_POSITION, "4")
        .Click(IDOK);
    m_driver->OnMessageBox("Note: Both ODO before and ODO after is 0.");
    RunManager();
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 2);
    for (POSITION pos = m_doc->GetBikingEntryList().GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(m_doc->GetBikingEntryList().GetNext(pos));
        if (entry->GetID() == m_ride)
            continue;
        EXPECT_EQ(entry->GetTotalTime(), 5400.0f);
        ASSERT_NE(entry->GetResult(), nullptr);
        EXPECT_EQ(entry->GetResult()->GetFinishers(), 12);
    }
}

// A time longer than a field's cells takes a Backspace like any other; while digits still stand
// beyond the cells it is no time, and OK says so and stays on the field.
TEST_F(EntryTimeFieldsTest, ATypedTimeBeyondTheCellsIsRefused)
{
    struct Case {
        const char* page;   // null: General
        UINT field;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, IDC_GENERAL_EXERCISE, "Error reading exercise time."},
        {"HRM data", IDC_HRM_IN, "Error reading time in target zone."},
        {"Race data", IDC_RACE_WINNING, "Error reading winning time."},
        {"Checkpoints", IDC_CHECKPOINTS_TIME, "Error reading passing time."},
    };
    Computer().SetTimeFormatIndex(0);   // "hh:mm:ss"
    Monitor().SetZoneFormat(1);         // "hh:mm"
    const float stored = 3600000;       // 1000 hours
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetAllTimes(stored);
        AfxDialogScript& sheet = EditFromTheMenu();
        if (c.page)
            sheet.Select(AFX_IDC_TAB_CONTROL, c.page);
        if (c.page && CString(c.page) == "Checkpoints")
            sheet.ClickRow(IDC_CHECKPOINTS_LIST, 0);
        // Enter chooses OK with the focus still in the field; Escape then cancels.
        sheet.Type(c.field, "\b")
            .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(c.field).Left(4), CString("100:")); })
            .Type(c.field, "\r")
            .Do([&](AfxDialogView& v) {
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.field);
            })
            .Type(c.field, "\x1b");
        m_driver->OnMessageBox(c.message);
        RunManager();
        ExpectTimes("cancelled", TimesOf(StoredRide()), stored);
    }
}

// A time no clock has (99 minutes) in the exercise time or a passing time. Leaving the field for
// another field or page, or choosing OK, tells it once and keeps the sheet, with the focus back
// in the field; the time fixed, OK takes it. Cancel, Escape and the close box leave the sheet at
// once, without a word, and the ride as it was.
TEST_F(EntryTimeFieldsTest, AnUnreadableTimeIsToldOnceAndCancelAlwaysCancels)
{
    enum Leave { CtrlTab, OtherTab, ClickOk, PressEnter, ClickCancel, PressEscape, CloseBox };
    static const char* const kLeaveNames[] = {"Ctrl+Tab", "other tab", "OK", "Enter", "Cancel", "Escape", "close box"};
    struct Field {
        const char* page;   // null: General
        UINT id;
        const char* message;
        const char* otherTab;
        float Times::*stored;
    };
    const Field fields[] = {
        {nullptr, IDC_GENERAL_EXERCISE, "Error reading exercise time.", "HRM data", &Times::exercise},
        {"Checkpoints", IDC_CHECKPOINTS_TIME, "Error reading passing time.", "General", &Times::passing},
    };
    Computer().SetTimeFormatIndex(0);   // "hh:mm:ss"
    for (const Field& f : fields) {
        for (Leave leave : {CtrlTab, OtherTab, ClickOk, PressEnter, ClickCancel, PressEscape, CloseBox}) {
            SCOPED_TRACE(testing::Message() << f.message << " " << kLeaveNames[leave]);
            SetAllTimes(3600);
            const size_t before = m_driver->MessageBoxes().size();
            const bool told = leave < ClickCancel;
            if (told)
                m_driver->OnMessageBox(f.message);
            AfxDialogScript& sheet = EditFromTheMenu();
            if (f.page)
                sheet.Select(AFX_IDC_TAB_CONTROL, f.page).ClickRow(IDC_CHECKPOINTS_LIST, 0);
            sheet.Key(f.id, VK_DELETE).Type(f.id, "029900");
            switch (leave) {
            case CtrlTab: sheet.KeyClick("Ctrl+Tab"); break;
            case OtherTab: sheet.Select(AFX_IDC_TAB_CONTROL, f.otherTab); break;
            case ClickOk: sheet.Click(IDOK); break;
            case PressEnter: sheet.Enter(); break;
            case ClickCancel: sheet.Click(IDCANCEL); break;
            case PressEscape: sheet.Escape(); break;
            case CloseBox: sheet.CloseBox(); break;
            }
            if (told) {
                sheet.Do([&](AfxDialogView& v) {
                        EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
                        EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL)[(size_t)v.ActivePage()], CString(f.page ? f.page : "General"));
                        CWnd* focus = CWnd::GetFocus();
                        EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)f.id);
                    })
                    .Key(f.id, VK_DELETE)
                    .Type(f.id, "003000")
                    .Click(IDOK);
            }
            RunManager();
            EXPECT_EQ(m_driver->MessageBoxes().size(), before + (told ? 1 : 0));
            const Times times = TimesOf(StoredRide());
            EXPECT_EQ(times.*f.stored, told ? 1800 : 3600);
            EXPECT_EQ(times.total, 3600);
        }
    }
}

// The exercise time and a passing time typed, and the sheet closed with OK however it is chosen:
// an unreadable time is told once, in a real box, and the sheet stays on the field's page with
// the focus back in the field; the time then typed right is what the ride keeps, saved and opened
// again. Cancel, Escape and the close box keep the ride as it was, without a word.
TEST_F(EntryTimeFieldsTest, OkHoweverChosenTellsOrTakesTheTypedTime)
{
    using ok_ways::Way;
    struct Field {
        const char* page;   // null: General
        UINT id;
        const char* message;
        float Times::*stored;
    };
    const Field fields[] = {
        {nullptr, IDC_GENERAL_EXERCISE, "Error reading exercise time.", &Times::exercise},
        {"Checkpoints", IDC_CHECKPOINTS_TIME, "Error reading passing time.", &Times::passing},
    };
    Computer().SetTimeFormatIndex(0);   // "hh:mm:ss"
    for (const Field& f : fields) {
        for (Way way : ok_ways::kWays) {
            SCOPED_TRACE(testing::Message() << f.message << " " << ok_ways::Name(way));
            SetAllTimes(3600);
            const size_t before = m_driver->MessageBoxes().size();
            const bool cancels = ok_ways::Cancels(way);
            if (!cancels)
                m_driver->OnMessageBox(f.message).Modal();
            AfxDialogScript& sheet = EditFromTheMenu();
            if (f.page)
                sheet.Select(AFX_IDC_TAB_CONTROL, f.page).ClickRow(IDC_CHECKPOINTS_LIST, 0);
            sheet.Key(f.id, VK_DELETE).Type(f.id, "029900");
            ok_ways::Choose(sheet, *m_driver, way);
            if (!cancels) {
                sheet.Do([&](AfxDialogView& v) {
                    EXPECT_TRUE(v.Window()->IsWindowVisible());
                    EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
                    EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL)[(size_t)v.ActivePage()], CString(f.page ? f.page : "General"));
                    EXPECT_EQ(ok_ways::FocusedId(), f.id);
                });
                ok_ways::Choose(sheet.Key(f.id, VK_DELETE).Type(f.id, "003000"), *m_driver, way);
            }
            RunManager();
            EXPECT_EQ(m_driver->MessageBoxes().size(), before + (cancels ? 0 : 1));
            const Times times = TimesOf(StoredRide());
            EXPECT_EQ(times.*f.stored, cancels ? 3600 : 1800);
            EXPECT_EQ(times.total, 3600);
            if (!cancels) {
                std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("typed-time.kro");
                const VEntry* ride = reopened->GetBikingEntryList().GetByID(m_ride);
                ASSERT_NE(ride, nullptr);
                EXPECT_EQ(TimesOf(*ride).*f.stored, 1800);
            }
        }
    }
}

// A ride whose training type has no target zones for its date, with an unreadable exercise time:
// Ctrl+Tab asks about the zones in the program's box, which takes the focus from the field
// without the field telling anything. Once Yes is chosen the time is told, in a real modal box,
// the focus comes back to the field, and Cancel leaves the ride as it was.
TEST_F(EntryTimeFieldsTest, TheZoneQuestionIsAnsweredBeforeTheFieldTellsItsTime)
{
    const WORD noZones = m_doc->GetTrainingList().Insert(new VTraining("Recovery"));
    static_cast<VEntryBiking&>(StoredRide()).SetTrainingTypeId(noZones);
    SetAllTimes(3600);
    const char* error = "Error reading exercise time.";
    bool asked = false;
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "No target zones available for the given date.\nOK to continue?");
            asked = true;
        })
        .Click(IDYES);
    m_driver->OnMessageBox(error).Modal();
    const size_t before = m_driver->MessageBoxes().size();
    EditFromTheMenu()
        .Key(IDC_GENERAL_EXERCISE, VK_DELETE)
        .Type(IDC_GENERAL_EXERCISE, "029900")
        .KeyClick("Ctrl+Tab")
        .Do([&](AfxDialogView& v) {
            EXPECT_TRUE(asked);
            const std::vector<AfxShownMessageBox>& boxes = m_driver->MessageBoxes();
            ASSERT_EQ(boxes.size(), before + 1);
            EXPECT_EQ(boxes[before].text, CString(error));
            EXPECT_EQ(v.ActivePage(), 0);
            CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_GENERAL_EXERCISE);
        })
        .Click(IDCANCEL);
    RunManager();
    EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
    EXPECT_EQ(StoredRide().GetExerciseTime(), 3600);
}

// A page that refuses to be left for a field it names (no rating chosen) puts the focus there,
// without the unreadable exercise time that loses it telling its own as well. Enter chooses OK,
// which leaves the time first, as a click on OK does: the time tells and keeps the focus, and the
// page is not asked.
TEST_F(EntryTimeFieldsTest, ThePageNamesItsFieldWithoutTheTimeItLeavesTellingToo)
{
    static_cast<VEntryBiking&>(StoredRide()).SetRatingId(0);
    SetAllTimes(3600);
    struct Case {
        const char* keys;
        const char* message;
        int focus;
    };
    for (const Case& c : {Case{"Ctrl+Tab", "You must select a rating", IDC_GENERAL_RATING},
                          Case{"Return", "Error reading exercise time.", IDC_GENERAL_EXERCISE}}) {
        SCOPED_TRACE(c.keys);
        const size_t before = m_driver->MessageBoxes().size();
        m_driver->OnMessageBox(c.message);
        EditFromTheMenu()
            .Key(IDC_GENERAL_EXERCISE, VK_DELETE)
            .Type(IDC_GENERAL_EXERCISE, "029900")
            .KeyClick(c.keys)
            .Do([&](AfxDialogView&) {
                EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, c.focus);
            })
            .Click(IDCANCEL);
        RunManager();
        EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
    }
}

} // namespace
