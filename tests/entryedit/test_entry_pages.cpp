// The entry sheet's "Add to select groups", "Puncture" and "Race data" pages and the select group
// editor they open.
#include <memory>

#include "document/CKiroDoc.h"
#include "core/VRating.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/DlgPageEntryPuncture.h"
#include "entryedit/DlgPageEntryRacedata.h"
#include "entryedit/DlgPageUserValue.h"
#include "log/VUserValue.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VHrmData.h"
#include "log/VSelectList.h"
#include "amsedit/AMSEdit.h"
#include "entryedit/DlgSheetEntry.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectGroupIds.h"
#include "tests/support/calendar_test_support.h"

using namespace calendar_test;

namespace {

// A bike with a cyclo-computer and two wheels with tires, a trail ridden on both wheels, a
// training type and a rating: enough for the General page of a new ride.
class EntryPagesTest : public CalendarViewTest {
protected:
    // Builds a full biking setup: the computer is inserted before the bike that refers to it and
    // each tire before the wheel holding it, so every id set on an object already exists.
    // m_tire[0] is the front tire and m_tire[1] the back one.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        auto* computer = new VComputer;
        computer->SetName("Sigma");
        const WORD computerId = m_doc->GetComputerList().Insert(computer);
        auto* bike = new VBike("Racer");
        bike->SetComputerID(computerId);
        // Pass 0 makes the front wheel and tire, pass 1 the back ones; the wheel is inserted
        // inside the call that sets its id on the bike.
        for (int w = 0; w < 2; ++w) {
            m_tire[w] = m_doc->GetTireList().Insert(new VTire(w == 0 ? "Front tire" : "Back tire"));
            auto* wheel = new VWheel(w == 0 ? "Front wheel" : "Back wheel");
            wheel->SetTireID(m_tire[w]);
            (w == 0 ? bike->SetFrontWheelID(m_doc->GetWheelList().Insert(wheel))
                    : bike->SetBackWheelID(m_doc->GetWheelList().Insert(wheel)));
        }
        m_bike = m_doc->GetBikeList().Insert(bike);
        auto* trail = new VTrail("Loop");
        // The flags mark the trail as ridden on both wheels and its length as given in km, 30
        // here.
        trail->SetFlag(VTrail::flagFrontWheel, TRUE);
        trail->SetFlag(VTrail::flagBackWheel, TRUE);
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        m_trail = m_doc->GetTrailList().Insert(trail);
        m_training = AddZonedTraining(*m_doc, "Endurance");
        m_rating = m_doc->GetRatingList().Insert(new VRating("Good"));
        // Turns off the average-speed check for the biking rides these tests save.
        Options().SetFlag(VEntryOptions::FlagCheckAverageSpeed, FALSE);
    }

    // The biking entry options, whose flags several tests switch.
    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking); }
    VEntryBikingList& Rides() { return m_doc->GetBikingEntryList(); }
    // Casts the head of the biking list; callers assert first that one ride is stored.
    VEntryBiking* FirstRide() { return static_cast<VEntryBiking*>(VEntryList::EntryAt(Rides().GetHead())); }
    void RunCommand(UINT id) { m_driver->SendCommand(Frame(), id); }
    // Registers an expected message box with its answer; with null text the box's text is not
    // compared.
    void Box(const char* text = nullptr, int answer = 0) { m_driver->OnMessageBox(text).Answer(answer); }

    // An active group unless the flags say otherwise.
    VSelectGroup& AddGroup(const char* name, std::initializer_list<int> flags = {VSelectGroup::flagActive},
                           int sport = VEntry::SportBiking)
    {
        auto* group = new VSelectGroup;
        group->SetName(name);
        group->SetSportType(sport);
        group->SetFlag(VSelectGroup::flagActive, FALSE);
        for (int flag : flags)
            group->SetFlag(flag, TRUE);
        return *m_doc->GetSelectList().GetByID(m_doc->GetSelectList().Insert(group));
    }

    // Fills the General page with the fixture's bike, trail, training and rating, an exercise time
    // typed as 10000 and a total time typed as 11000.
    static void FillRide(AfxDialogScript& sheet)
    {
        sheet.Select(IDC_GENERAL_OBJECT, "Racer")
            .Select(IDC_GENERAL_TRAIL, "Loop")
            .Select(IDC_GENERAL_TRAINING, "Endurance")
            .Select(IDC_GENERAL_RATING, "Good")
            .Type(IDC_GENERAL_EXERCISE, "10000")
            .Type(IDC_GENERAL_TOTAL, "11000");
    }

    // Starts "&Create..." of the manager; the sheet's script comes next.
    VEntryBiking* StoredRide()
    {
        // A ride already in the biking list and linked to the fixture's bike, trail, training and
        // rating, so the manager lists it and its edit sheet opens with every field valid.
        VEntryBiking* ride = Ride(VDate(10, 11, 2018));
        ride->SetBikeID(m_bike);
        ride->SetTrailId(m_trail);
        ride->SetTrainingTypeId(m_training);
        ride->SetRatingId(m_rating);
        ride->SetCount(1);
        return ride;
    }

    AfxDialogScript& NewRideSheet()
    {
        // Scripts the entry manager to press Create and then close with OK; the returned sheet
        // script is filled by the caller, and nothing runs until a command opens the manager.
        m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
        return m_driver->OnSheet("New bicycling training");
    }

    // Index of the tab whose caption matches; a missing tab records a failure and yields 0.
    static int PageOf(AfxDialogView& v, const char* caption)
    {
        const std::vector<CString> tabs = v.TabTexts(AFX_IDC_TAB_CONTROL);
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i] == caption)
                return (int)i;
        ADD_FAILURE() << "no page " << caption;
        return 0;
    }

    WORD m_tire[2] = {};
    WORD m_bike = 0, m_trail = 0, m_training = 0, m_rating = 0;
};

// ---- select groups

TEST_F(EntryPagesTest, ANewRideListsTheOrdinaryGroupsOfItsSportWithTheDefaultsTicked)
{
    // Turns on adding new rides to default groups, which is why Racing opens ticked.
    Options().SetFlag(VEntryOptions::FlagAddToDefaultGroups, TRUE);
    VSelectGroup& hills = AddGroup("hills", {VSelectGroup::flagActive});
    VSelectGroup& racing = AddGroup("Racing", {VSelectGroup::flagActive, VSelectGroup::flagDefault});
    // The inactive, archived, running and rule groups are left out of the list; only hills and
    // Racing show.
    AddGroup("Old", {});                                                         // inactive
    AddGroup("Archive", {VSelectGroup::flagActive, VSelectGroup::flagArchived});  // put aside
    AddGroup("Runs", {VSelectGroup::flagActive}, VEntry::SportRunning);
    // A group built with 1, active and default: the status counts it among the four active biking
    // groups (hills, Racing, Archive and this one), yet it is not listed and not counted as
    // selected.
    auto* rules = new VSelectGroup(1);
    rules->SetName("Long rides");
    rules->SetSportType(VEntry::SportBiking);
    rules->SetFlag(VSelectGroup::flagActive, TRUE);
    rules->SetFlag(VSelectGroup::flagDefault, TRUE);
    m_doc->GetSelectList().Insert(rules);
    // Two members give Racing the count 2 in the second column.
    racing.SetMember(TRUE, 1);
    racing.SetMember(TRUE, 2);

    AfxDialogScript& sheet = NewRideSheet();
    FillRide(sheet);
    // A new ride's sheet has a Puncture page. After the page checks, the first click on the Count
    // header puts hills (0 members) first, the second reverses to Racing (2), and a click on Name
    // sorts by name again with Racing first.
    sheet.Do([&](AfxDialogView& v) {
             EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                       (std::vector<CString>{"General", "Cyclo-computer", "Puncture", "Notes", "Checkpoints", "Add to select groups", "Race data"}));
         })
        .Select(AFX_IDC_TAB_CONTROL, "Add to select groups")
        .Do([&](AfxDialogView& v) {
            // The clear-old box is hidden for a new ride; a stored ride shows it.
            EXPECT_FALSE(v.IsVisible(IDC_GROUPS_CLEAR_OLD));
            EXPECT_EQ(v.Columns(IDC_GROUPS_LIST), (std::vector<CString>{"Name", "Count", "Created"}));
            // By name, plain character codes: upper case first.
            ASSERT_EQ(v.RowCount(IDC_GROUPS_LIST), 2);
            // Sorted by character code, "Racing" comes before "hills".
            EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 0, 0), "Racing");
            EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 0, 1), "2");
            EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 1, 0), "hills");
            // The rule group counts among the active ones; only the default ordinary group is ticked.
            EXPECT_EQ(v.Text(IDC_GROUPS_STATUS), "4 active select group(s), 1 selected");
            EXPECT_TRUE(racing.IsSelected());
            EXPECT_FALSE(hills.IsSelected());
        })
        .HeaderClick(IDC_GROUPS_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 0, 0), "hills"); })
        .HeaderClick(IDC_GROUPS_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 0, 0), "Racing"); })
        .HeaderClick(IDC_GROUPS_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 0, 0), "Racing"); })
        // A click ticks "hills", the space key unticks "Racing".
        .ClickRow(IDC_GROUPS_LIST, 1)
        .Do([&](AfxDialogView& v) {
            // After the click on row 1 (hills) both groups are ticked; the next row click unticks
            // Racing, space ticks it and the last space unticks it again before OK, leaving hills
            // alone.
            EXPECT_TRUE(hills.IsSelected());
            EXPECT_EQ(v.Text(IDC_GROUPS_STATUS), "4 active select group(s), 2 selected");
        })
        .ClickRow(IDC_GROUPS_LIST, 0)
        .Do([&](AfxDialogView&) { EXPECT_FALSE(racing.IsSelected()); })
        .Key(IDC_GROUPS_LIST, VK_SPACE)
        .Do([&](AfxDialogView&) { EXPECT_TRUE(racing.IsSelected()); })
        .Key(IDC_GROUPS_LIST, VK_SPACE)
        .Click(IDOK);
    // The box shown after the sheet's OK; its text is not compared.
    Box();
    // Opening the manager plays every scripted dialog above in turn.
    RunCommand(ID_DATA_TRAINING_ENTRIES);

    ASSERT_EQ(Rides().GetCount(), 1);
    const WORD id = FirstRide()->GetID();
    // Only the groups ticked at OK get the new ride's id.
    EXPECT_TRUE(hills.IsMember(id));
    EXPECT_FALSE(racing.IsMember(id));
}

TEST_F(EntryPagesTest, AGroupMadeOnThePageIsListedUntickedAndStaysAfterCancel)
{
    AfxDialogScript& sheet = NewRideSheet();
    FillRide(sheet);
    // Create on the groups page opens the select-group dialog scripted below; the check chained
    // after it runs once that dialog has closed.
    sheet.Select(AFX_IDC_TAB_CONTROL, "Add to select groups").Click(IDC_GROUPS_CREATE).Do([](AfxDialogView& v) {
        ASSERT_EQ(v.RowCount(IDC_GROUPS_LIST), 1);
        EXPECT_EQ(v.RowText(IDC_GROUPS_LIST, 0, 0), "Climbs");
        EXPECT_EQ(v.Text(IDC_GROUPS_STATUS), "1 active select group(s), 0 selected");
    });
    // Cancel discards the ride but not the group made in the meantime.
    sheet.Click(IDCANCEL);
    // An empty name is refused.
    m_driver->OnDialog(IDD_SELECT_GROUP)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Create new select group");
            EXPECT_FALSE(v.IsEnabled(IDC_SELECT_GROUP_RULE_BASED));
            EXPECT_FALSE(v.IsEnabled(IDC_SELECT_GROUP_CONVERT));
        })
        .Click(IDOK)
        .Do([](AfxDialogView& v) {
            CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)IDC_SELECT_GROUP_NAME);
        })
        .Type(IDC_SELECT_GROUP_NAME, "Climbs")
        .Type(IDC_SELECT_GROUP_NOTES, "Hills only")
        .Click(IDOK);
    // The error from the first OK, before a name was typed.
    Box("The select group must have a name.");
    RunCommand(ID_DATA_TRAINING_ENTRIES);

    // No ride was stored, yet the group stays with its notes as description, active and unticked,
    // and the document is marked modified.
    EXPECT_TRUE(Rides().IsEmpty());
    VSelectGroup* group = m_doc->GetSelectList().FindByNameAndSport("Climbs", VEntry::SportBiking);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetDescription(), "Hills only");
    EXPECT_TRUE(group->TestFlag(VSelectGroup::flagActive));
    EXPECT_FALSE(group->IsSelected());
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(EntryPagesTest, AStoredRideKeepsItsOtherGroupsUnlessClearOldSettingIsTicked)
{
    VEntryBiking* ride = StoredRide();
    const WORD id = ride->GetID();
    VSelectGroup& old = AddGroup("Old", {VSelectGroup::flagActive});
    VSelectGroup& fresh = AddGroup("Fresh", {VSelectGroup::flagActive});
    // Only Old holds the ride at the start of each round.
    old.SetMember(TRUE, id);
    // Runs the same edit twice, with clear-old unticked and then ticked.
    for (int clear : {BST_UNCHECKED, BST_CHECKED}) {
        SCOPED_TRACE(clear);
        // Selects the stored ride in the manager, presses Edit and closes the manager afterwards.
        m_driver->OnDialog(IDD_ENTRY_MANAGER).ClickRow(IDC_ENTRIES_LIST, 0).Click(IDC_ENTRIES_EDIT).Click(IDOK);
        m_driver->OnSheet("Edit bicycling training")
            .Do([](AfxDialogView& v) {
                // The edit sheet of a stored ride has no Puncture page.
                EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                          (std::vector<CString>{"General", "Cyclo-computer", "Notes", "Checkpoints", "Add to select groups", "Race data"}));
            })
            .Select(AFX_IDC_TAB_CONTROL, "Add to select groups")
            .Do([&](AfxDialogView& v) {
                // For a stored ride the clear-old box shows, ticked by default, and groups already
                // holding the ride open ticked.
                EXPECT_TRUE(v.IsVisible(IDC_GROUPS_CLEAR_OLD));
                EXPECT_EQ(v.Checked(IDC_GROUPS_CLEAR_OLD), BST_CHECKED);
                EXPECT_TRUE(old.IsSelected());
            })
            .Check(IDC_GROUPS_CLEAR_OLD, clear)
            .ClickRow(IDC_GROUPS_LIST, 0)   // "Fresh" (first by name) ticked
            .Do([&](AfxDialogView&) { EXPECT_TRUE(fresh.IsSelected()); })
            .ClickRow(IDC_GROUPS_LIST, 1)   // "Old" unticked
            .Click(IDOK);
        Box();
        RunCommand(ID_DATA_TRAINING_ENTRIES);
        // Fresh is gained either way; Old, unticked on the page, is lost only when clear-old was
        // ticked, and with it unticked the ride keeps the membership it had.
        EXPECT_TRUE(fresh.IsMember(id));
        EXPECT_EQ(old.IsMember(id), clear == BST_UNCHECKED);
        // Restores the starting memberships for the next round.
        old.SetMember(TRUE, id);
        fresh.ClearMember(id);
    }
}

// ---- puncture

// The puncture page alone in a sheet, on a ride from ODO 100 to 130.
class PunctureTest : public EntryPagesTest {
protected:
    void SetUp() override
    {
        EntryPagesTest::SetUp();
        // A stored ride: a blank one has no readings.
        m_ride = Ride(VDate(10, 11, 2018));
        // FALSE sets the start reading and TRUE the end, giving the range 100 to 130.
        m_ride->SetOdo(FALSE, 100);
        m_ride->SetOdo(TRUE, 130);
        // The hand-over tells the page which ride's range to check.
        m_handOver.entry = m_ride;
    }

    // Shows the puncture page as the only page of a sheet and returns the sheet's result; the page
    // writes its outcome into m_handOver and reads the computer through the address of m_computer,
    // null unless one is passed.
    int Run(VComputer* computer = nullptr)
    {
        m_computer = computer;
        DlgSheetEntry sheet("Entry", nullptr);
        DlgPageEntryPuncture page;
        page.m_pHandOver = &m_handOver;
        page.m_ppComputer = &m_computer;
        sheet.AddPage(&page);
        return (int)sheet.DoModal();
    }

    // Largest count of whole digits the numeric ODO field accepts.
    static int Digits(AfxDialogView& v, UINT id) { return static_cast<CAMSNumericEdit*>(v.Control(id))->GetMaxWholeDigits(); }

    VEntryBiking* m_ride = nullptr;
    XPunctureHandOver m_handOver;
    VComputer* m_computer = nullptr;
};

TEST_F(PunctureTest, ReadingsInsideTheRangeOrZeroAreHandedOverAndOthersRefused)
{
    // Per case: the text typed in each field, null for a box left unticked, and the readings
    // expected in the hand-over.
    struct Case {
        const char* front;
        const char* back;   // null: the box stays unticked
        float frontOdo, backOdo;
    };
    // Zero or an empty field hands over the end reading 130; 100 and 115.5 lie inside the range
    // and are kept as typed; an unticked box hands over -1.
    const Case cases[] = {
        {"0", nullptr, 130, -1}, {"", "100", 130, 100}, {"130", "115.5", 130, 115.5f}, {nullptr, "0", -1, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front ? c.front : "-");
        // Each round starts from a fresh hand-over, because Run writes its results into it.
        m_handOver = XPunctureHandOver{};
        m_handOver.entry = m_ride;
        AfxDialogScript& sheet = m_driver->OnSheet("Entry");
        sheet.Do([](AfxDialogView& v) {
            // Without a computer the field takes up to 9 whole digits and stays disabled until its
            // box is ticked.
            EXPECT_EQ(v.Text(IDC_PUNCTURE_RANGE), "ODO range: 100 -> 130 (km)");
            EXPECT_EQ(v.Text(IDC_PUNCTURE_FRONT_UNIT), "km");
            EXPECT_FALSE(v.IsEnabled(IDC_PUNCTURE_FRONT_ODO));
            EXPECT_EQ(Digits(v, IDC_PUNCTURE_FRONT_ODO), 9);
        });
        if (c.front)
            sheet.Check(IDC_PUNCTURE_FRONT).SetText(IDC_PUNCTURE_FRONT_ODO, c.front);
        if (c.back)
            sheet.Check(IDC_PUNCTURE_BACK).SetText(IDC_PUNCTURE_BACK_ODO, c.back);
        sheet.Click(IDOK);
        EXPECT_EQ(Run(), IDOK);
        EXPECT_EQ(m_handOver.frontPunctured, c.front != nullptr);
        EXPECT_EQ(m_handOver.backPunctured, c.back != nullptr);
        EXPECT_FLOAT_EQ(m_handOver.frontOdo, c.frontOdo);
        EXPECT_FLOAT_EQ(m_handOver.backOdo, c.backOdo);
    }

    // Outside the range: the box, the field keeps the focus, nothing is handed over.
    m_handOver = XPunctureHandOver{};
    m_handOver.entry = m_ride;
    m_driver->OnSheet("Entry")
        .Check(IDC_PUNCTURE_BACK)
        .SetText(IDC_PUNCTURE_BACK_ODO, "131")
        .Click(IDOK)
        .Do([](AfxDialogView& v) {
            CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)IDC_PUNCTURE_BACK_ODO);
        })
        .Click(IDCANCEL);
    Box("Error: The specified ODO value is outside the ODO range for the training entry.\nPlease specify a new "
        "ODO value.");
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_FALSE(m_handOver.backPunctured);
    // The fresh hand-over's back reading of 0 is left as it was.
    EXPECT_EQ(m_handOver.backOdo, 0.0f);
}

TEST_F(PunctureTest, TheComputersLargestReadingLimitsTheWholeDigits)
{
    // A default-built computer limits both ODO fields to 4 whole digits, where no computer allowed
    // 9; typing 123456 leaves "1234.5".
    VComputer computer;
    m_driver->OnSheet("Entry")
        .Check(IDC_PUNCTURE_FRONT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Digits(v, IDC_PUNCTURE_FRONT_ODO), 4);
            EXPECT_EQ(Digits(v, IDC_PUNCTURE_BACK_ODO), 4);
        })
        .Type(IDC_PUNCTURE_FRONT_ODO, "123456")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_PUNCTURE_FRONT_ODO), "1234.5"); })
        .Click(IDCANCEL);
    // Runs with the computer handed over; the result is not compared.
    Run(&computer);
    // A hand-over that says the front was punctured shows it; a box not offered is disabled.
    m_handOver.frontPunctured = TRUE;
    m_handOver.frontOdo = 120;
    m_handOver.backOffered = FALSE;
    m_driver->OnSheet("Entry")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_PUNCTURE_FRONT), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_PUNCTURE_FRONT_ODO), "120.0");
            EXPECT_FALSE(v.IsEnabled(IDC_PUNCTURE_BACK));
        })
        .Click(IDCANCEL);
    Run();
}

TEST_F(EntryPagesTest, AFlatFrontTireOfANewRideIsRecordedOnTheFrontWheelsTire)
{
    AfxDialogScript& sheet = NewRideSheet();
    FillRide(sheet);
    // Only the front box is ticked and no reading is typed.
    sheet.Select(AFX_IDC_TAB_CONTROL, "Puncture").Check(IDC_PUNCTURE_FRONT).Click(IDOK);
    Box();
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(Rides().GetCount(), 1);
    const WORD id = FirstRide()->GetID();
    // The front wheel's tire records 0 for the ride; the back tire, whose box stayed unticked,
    // reports a value below zero for it.
    EXPECT_EQ(m_doc->GetTireList().GetByID(m_tire[0])->GetPunctureOdo(id), 0.0f);
    EXPECT_LT(m_doc->GetTireList().GetByID(m_tire[1])->GetPunctureOdo(id), 0.0f);
}

// ---- race data

// The race data page alone in a sheet, on a ride of one hour.
class RaceDataTest : public EntryPagesTest {
protected:
    // Shows the race data page alone on m_ride, which the page edits in place, and returns the
    // sheet's result.
    int Run()
    {
        DlgSheetEntry sheet("Entry", nullptr);
        DlgPageEntryRacedata page;
        page.m_pEntry = &m_ride;
        sheet.AddPage(&page);
        return (int)sheet.DoModal();
    }
    // Gives m_ride a result as if entered before; the winning time is in seconds, so 3000 shows as
    // 00:50:00.
    void GiveResult(WORD starters, WORD finishers, WORD position, float winning)
    {
        auto* result = new VEntryResult;
        result->SetStarters(starters);
        result->SetFinishers(finishers);
        result->SetPosition(position);
        result->SetWinningTime(winning);
        m_ride.SetResult(result);
    }

    VEntryBiking m_ride;
};

TEST_F(RaceDataTest, WithoutStartersThePageLeavesTheEntryAlone)
{
    // One hour of exercise, shown as 01:00:00 and the upper limit for the winning time.
    m_ride.SetExerciseTime(3600);
    // Both an empty field and 0 count as no starters.
    for (const char* starters : {"", "0"}) {
        m_driver->OnSheet("Entry")
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_RACE_ORIGINAL_STARTERS), "n/a");
                EXPECT_FALSE(v.IsEnabled(IDC_RACE_DELETE));
                EXPECT_FALSE(v.IsEnabled(IDC_RACE_RESTORE));
                EXPECT_FALSE(v.IsEnabled(IDC_RACE_FINISHERS));
                EXPECT_FALSE(v.IsEnabled(IDC_RACE_WINNING));
                EXPECT_EQ(v.Text(IDC_RACE_MY_TIME), "01:00:00");
            })
            .SetText(IDC_RACE_STARTERS, starters)
            .Click(IDOK);
        EXPECT_EQ(Run(), IDOK);
        // With no starters OK leaves the ride without a result.
        EXPECT_EQ(m_ride.GetResult(), nullptr);
    }
}

TEST_F(RaceDataTest, TheChecksRefuseInOrderAndAcceptTheLimits)
{
    m_ride.SetExerciseTime(3600);
    // Per case the fields typed with 10 starters, the expected error text and the field that must
    // keep the focus; a null message means OK is accepted.
    struct Case {
        const char *finishers, *position, *winning;
        const char* message;   // null: accepted
        UINT focus;
    };
    // Cases in check order, each passing the earlier checks: 11 finishers exceed 10 starters;
    // position 10 exceeds 9 finishers; 01:00:01 exceeds the 01:00:00 exercise time; position 0 is
    // refused; the last case, every value at its upper limit, is accepted.
    const Case cases[] = {
        {"11", "1", "005000", "Number of finishers value is out of range.\nValue must be within 1 and number of starters.",
         IDC_RACE_FINISHERS},
        {"9", "10", "005000", "Invalid value given.", IDC_RACE_POSITION},
        {"10", "10", "010001", "Error reading winning time.", IDC_RACE_WINNING},
        {"10", "0", "005000", "My position must be higher than 0.", IDC_RACE_POSITION},
        {"10", "10", "010000", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finishers);
        // Clears the result of the previous round; a refused case leaves none.
        m_ride.SetResult(nullptr);
        AfxDialogScript& sheet = m_driver->OnSheet("Entry");
        // The winning field is emptied first so the typed digits fill it from the start.
        sheet.Type(IDC_RACE_STARTERS, "10")
            .SetText(IDC_RACE_FINISHERS, c.finishers)
            .SetText(IDC_RACE_POSITION, c.position)
            .SetText(IDC_RACE_WINNING, "")
            .Type(IDC_RACE_WINNING, c.winning)
            .Click(IDOK);
        if (c.message) {
            sheet.Do([&](AfxDialogView&) {
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.focus);
            });
            sheet.Click(IDCANCEL);
            Box(c.message);
            // A refused case cancels the sheet and stores nothing.
            EXPECT_EQ(Run(), IDCANCEL);
            EXPECT_EQ(m_ride.GetResult(), nullptr);
            continue;
        }
        EXPECT_EQ(Run(), IDOK);
        ASSERT_NE(m_ride.GetResult(), nullptr);
        EXPECT_EQ(m_ride.GetResult()->GetStarters(), 10);
        EXPECT_EQ(m_ride.GetResult()->GetFinishers(), 10);
        EXPECT_EQ(m_ride.GetResult()->GetPosition(), 10);
        // 010000 is stored as 3600 seconds, equal to the exercise time.
        EXPECT_EQ(m_ride.GetResult()->GetWinningTime(), 3600.0f);
        EXPECT_EQ(m_ride.GetResult()->IsDroppedOut(), 0);
    }
}

TEST_F(RaceDataTest, TheFirstFocusOfFinishersCopiesTheStartersAndDroppedOutStoresPositionZero)
{
    m_ride.SetExerciseTime(3600);
    // The first focus on finishers copies the 25 starters into it; after 20 is typed, a later
    // focus keeps 20; dropped out stores position 0 and the dropped flag 1.
    m_driver->OnSheet("Entry")
        .Type(IDC_RACE_STARTERS, "25")
        .Focus(IDC_RACE_FINISHERS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RACE_FINISHERS), "25"); })
        .Type(IDC_RACE_FINISHERS, "20")
        .Focus(IDC_RACE_STARTERS)
        .Focus(IDC_RACE_FINISHERS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RACE_FINISHERS), "20"); })
        .Check(IDC_RACE_DROPPED)
        .Click(IDOK);
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(m_ride.GetResult(), nullptr);
    EXPECT_EQ(m_ride.GetResult()->GetFinishers(), 20);
    EXPECT_EQ(m_ride.GetResult()->GetPosition(), 0);
    EXPECT_EQ(m_ride.GetResult()->IsDroppedOut(), 1);
}

TEST_F(RaceDataTest, RestoreBringsBackTheKeptValuesAndDeleteAsks)
{
    m_ride.SetExerciseTime(3600);
    // 30 starters, 28 finishers, position 5, winning time 3000 s.
    GiveResult(30, 28, 5, 3000);
    // Restore takes the position back from 7 to 5; the first Delete, answered No, keeps the
    // result, the second, answered Yes, removes it from the ride at once and disables Delete;
    // emptying starters then makes OK store nothing.
    m_driver->OnSheet("Entry")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_RACE_ORIGINAL_STARTERS), "30");
            EXPECT_EQ(v.Text(IDC_RACE_ORIGINAL_FINISHERS), "28");
            EXPECT_EQ(v.Text(IDC_RACE_ORIGINAL_DROPPED), "No");
            EXPECT_EQ(v.Text(IDC_RACE_ORIGINAL_POSITION), "5");
            EXPECT_EQ(v.Text(IDC_RACE_ORIGINAL_WINNING), "00:50:00");
            EXPECT_TRUE(v.IsEnabled(IDC_RACE_DELETE));
        })
        .SetText(IDC_RACE_POSITION, "7")
        .Click(IDC_RACE_RESTORE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RACE_POSITION), "5"); })
        .Click(IDC_RACE_DELETE)   // answered No
        .Click(IDC_RACE_DELETE)   // answered Yes
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(m_ride.GetResult(), nullptr);
            EXPECT_FALSE(v.IsEnabled(IDC_RACE_DELETE));
        })
        .SetText(IDC_RACE_STARTERS, "")
        .Click(IDOK);
    // Answers for the two Delete clicks, in order.
    Box("Do you want to delete the race data?", IDNO);
    Box("Do you want to delete the race data?", IDYES);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(m_ride.GetResult(), nullptr);
}

TEST_F(EntryPagesTest, ARaceResultDeletedOnAStoredRideIsGoneAfterOKAndAGivenOneIsSaved)
{
    // A stored ride whose id finds it again in the reopened documents.
    VEntryBiking* ride = StoredRide();
    const WORD id = ride->GetID();
    // With starters the result given; without, "Delete race data" and OK at once.
    auto editRide = [&](const char* starters) {
        m_driver->OnDialog(IDD_ENTRY_MANAGER).ClickRow(IDC_ENTRIES_LIST, 0).Click(IDC_ENTRIES_EDIT).Click(IDOK);
        AfxDialogScript& sheet = m_driver->OnSheet("Edit bicycling training").Select(AFX_IDC_TAB_CONTROL, "Race data");
        if (starters) {
            sheet.SetText(IDC_RACE_STARTERS, starters).SetText(IDC_RACE_FINISHERS, "8").SetText(IDC_RACE_POSITION, "3");
        } else {
            sheet.Click(IDC_RACE_DELETE).Do([](AfxDialogView& v) {
                for (UINT field : {IDC_RACE_STARTERS, IDC_RACE_FINISHERS, IDC_RACE_POSITION})
                    EXPECT_EQ(v.Text(field), "") << field;
                EXPECT_FALSE(v.IsEnabled(IDC_RACE_FINISHERS));
            });
            Box("Do you want to delete the race data?", IDYES);
        }
        sheet.Click(IDOK);
        // The box after the sheet's OK.
        Box();
        // Opening the manager through the menu plays the scripts.
        m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."});
    };
    editRide("9");
    ASSERT_NE(ride->GetResult(), nullptr);
    EXPECT_EQ(ride->GetResult()->GetPosition(), 3);
    {
        // Saving and reopening shows the given result reaches the file.
        std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("race.kdb");
        const VEntry* stored = reopened->GetBikingEntryList().GetByID(id);
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(stored->GetResult(), nullptr);
        EXPECT_EQ(stored->GetResult()->GetStarters(), 9);
        EXPECT_EQ(stored->GetResult()->GetFinishers(), 8);
    }

    editRide(nullptr);
    EXPECT_EQ(ride->GetResult(), nullptr);
    // After deletion the reopened file has the ride but no result.
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("deleted.kdb");
    const VEntry* stored = reopened->GetBikingEntryList().GetByID(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetResult(), nullptr);
}

// ---- user-defined values

class UserValueTest : public EntryPagesTest {
protected:
    // Adds a value definition for one sport with the given options set, then recounts the values
    // per sport after the insert.
    VUserValue& AddValue(const char* name, WORD type, std::initializer_list<int> options = {},
                         int sport = VEntry::SportBiking)
    {
        auto* value = new VUserValue;
        value->SetName(name);
        value->SetValueType(type);
        value->SetSport(sport, TRUE);
        for (int option : options)
            value->SetOption(option, TRUE);
        m_doc->GetUserValueList().Insert(value);
        m_doc->GetUserValueList().CountPerSport();
        return *value;
    }
    // A reference to a value definition, the number converted by the definition's own type,
    // optionally marked unset.
    VUserValRef Reference(const VUserValue& value, double number, BOOL unset = FALSE)
    {
        VUserValRef reference;
        reference.SetId(value.GetID());
        reference.SetValue(value.FromDouble(number));
        reference.SetUnset(unset);
        return reference;
    }
    // Shows the user-value page alone for biking on m_references, which it edits in place; the
    // document's value list is passed as the page's store, where the last test finds the column
    // width.
    int Run(BOOL stored = FALSE)
    {
        DlgSheetEntry sheet("Entry", nullptr);
        DlgPageUserValue page;
        page.m_nSport = VEntry::SportBiking;
        page.m_pDefinitions = &m_doc->GetUserValueList();
        page.m_pReferences = &m_references;
        page.m_bStored = stored;
        page.m_pStore = &m_doc->GetValueList();
        sheet.AddPage(&page);
        return (int)sheet.DoModal();
    }
    // Edits one row: selects it, presses Edit, replaces the value text and presses Update.
    void Edit(AfxDialogScript& sheet, int row, const char* text)
    {
        sheet.ClickRow(IDC_USERVAL_LIST, row)
            .Click(IDC_USERVAL_EDIT)
            .SetText(IDC_USERVAL_VALUE, text)
            .Click(IDC_USERVAL_UPDATE);
    }

    CArray<VUserValRef, const VUserValRef&> m_references;
};

TEST_F(UserValueTest, ValuesAreCheckedAgainstTheirLimitsAndStoredByType)
{
    // A %-value without limits shows the unit % and no range.
    AddValue("Effort", VUserTypedValue::typePercent);
    VUserValue& pulse = AddValue("Pulse", VUserTypedValue::typeInteger,
                                 {VUserValue::optLimits, VUserValue::optWarningLimits, VUserValue::optUnit});
    pulse.SetMinimum(40);
    pulse.SetMaximum(200);
    pulse.SetWarningLower(50);
    pulse.SetWarningUpper(180);
    pulse.SetUnit("bpm");
    AddValue("Rain", VUserTypedValue::typeBoolean, {VUserValue::optDisabled});
    VUserValue& sole = AddValue("Sole", VUserTypedValue::typeFloat, {VUserValue::optDisabled});
    sole.SetDecimals(2);
    // A required value of running, so it neither shows nor counts as missing on a biking page.
    AddValue("Cadence", VUserTypedValue::typeInteger, {VUserValue::optRequired}, VEntry::SportRunning);
    // Two references to "Sole": the last one is shown.
    m_references.Add(Reference(sole, 1.5));
    m_references.Add(Reference(sole, 2.25));

    AfxDialogScript& sheet = m_driver->OnSheet("Entry");
    sheet.Do([](AfxDialogView& v) {
        // "Rain" is disabled and has no value; "Cadence" is a running value.
        ASSERT_EQ(v.RowCount(IDC_USERVAL_LIST), 3);
        EXPECT_EQ(v.Row(IDC_USERVAL_LIST, 0), (std::vector<CString>{"Effort", "%-value", "n/a", ""}));
        EXPECT_EQ(v.RowText(IDC_USERVAL_LIST, 2, 2), "2.25");
        EXPECT_EQ(v.Text(IDC_USERVAL_MISSING), "");
        EXPECT_FALSE(v.IsEnabled(IDC_USERVAL_EDIT));
        EXPECT_FALSE(v.IsEnabled(IDC_USERVAL_VALUE));
    });
    // 101 % is refused as too big; OK is refused while the value is being edited; 50 shows as "50
    // %". Pulse shows its range; 39 is refused as too low and 200, the maximum, is taken with a
    // warning as it lies above 180. Deleting Effort's value puts n/a back.
    sheet.ClickRow(IDC_USERVAL_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_USERVAL_DELETE)); })
        .Click(IDC_USERVAL_EDIT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_USERVAL_UNIT), "%");
            EXPECT_FALSE(v.IsVisible(IDC_USERVAL_RANGE));
            EXPECT_FALSE(v.IsEnabled(IDC_USERVAL_ON));
        })
        .SetText(IDC_USERVAL_VALUE, "101")
        .Click(IDC_USERVAL_UPDATE)
        .Click(IDOK)   // refused while editing
        .SetText(IDC_USERVAL_VALUE, "50")
        .Click(IDC_USERVAL_UPDATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_USERVAL_LIST, 0, 2), "50 %"); })
        .ClickRow(IDC_USERVAL_LIST, 1)
        .Click(IDC_USERVAL_EDIT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_USERVAL_UNIT), "bpm");
            EXPECT_TRUE(v.IsVisible(IDC_USERVAL_RANGE));
            EXPECT_EQ(v.Text(IDC_USERVAL_RANGE), "40 - 200");
        })
        .SetText(IDC_USERVAL_VALUE, "39")
        .Click(IDC_USERVAL_UPDATE)
        .SetText(IDC_USERVAL_VALUE, "200")
        .Click(IDC_USERVAL_UPDATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_USERVAL_LIST, 1, 2), "200"); })
        // A value the entry has and that is not required can go.
        .ClickRow(IDC_USERVAL_LIST, 0)
        .Click(IDC_USERVAL_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_USERVAL_LIST, 0, 2), "n/a"); })
        .Click(IDOK);
    // Boxes are registered in the order the steps above raise them.
    Box("Error: Specified value too big");
    Box("Error: You can't leave this dialog TAB while editing a variable");
    Box("Error: Specified value too low");
    Box("Warning: The given value is high");
    EXPECT_EQ(Run(TRUE), IDOK);
    // The two Sole references stay and Pulse's new one comes last; Effort's value was set and
    // deleted again, so it leaves no reference.
    ASSERT_EQ(m_references.GetSize(), 3);
    EXPECT_EQ(m_references[2].GetId(), pulse.GetID());
    EXPECT_EQ(m_references[2].GetValue().GetInt(), 200);
    EXPECT_FALSE(m_references[2].IsUnset());

    // A %-value of 50 is stored as the fraction.
    m_references.RemoveAll();
    m_driver->OnSheet("Entry")
        .DoubleClickRow(IDC_USERVAL_LIST, 0)
        .SetText(IDC_USERVAL_VALUE, "50")
        .Click(IDC_USERVAL_UPDATE)
        .Click(IDOK);
    EXPECT_EQ(Run(TRUE), IDOK);
    ASSERT_EQ(m_references.GetSize(), 1);
    // 50 % is kept as the fraction 0.5.
    EXPECT_FLOAT_EQ(m_references[0].GetValue().GetFloat(), 0.5f);
}

TEST_F(UserValueTest, ANewRideWaitsForItsRequiredValuesBeforeOK)
{
    // Two required integer values for biking.
    for (const char* name : {"Mood", "Sleep"})
        AddValue(name, VUserTypedValue::typeInteger, {VUserValue::optRequired});
    AfxDialogScript& sheet = NewRideSheet();
    FillRide(sheet);
    sheet.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                       (std::vector<CString>{"General", "Cyclo-computer", "Puncture", "Notes", "Checkpoints", "Add to select groups", "User-defined information",
                                             "Race data"}));
             // OK stays disabled while a required value is missing, and moving to another page is
             // refused.
             EXPECT_FALSE(v.IsEnabled(IDOK));
         })
        .Select(AFX_IDC_TAB_CONTROL, "User-defined information")
        .Do([](AfxDialogView& v) {
            // The missing count drops by one with each value set: 2, then 1, then empty.
            EXPECT_EQ(v.Text(IDC_USERVAL_MISSING), "Missing required information (2)");
            EXPECT_FALSE(v.IsEnabled(IDOK));
        })
        .SelectPage(0)   // refused
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), PageOf(v, "User-defined information")); });
    Edit(sheet, 0, "3");
    sheet.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_USERVAL_MISSING), "Missing required information (1)");
        EXPECT_FALSE(v.IsEnabled(IDOK));
        // Delete stays off for a required value.
        EXPECT_FALSE(v.IsEnabled(IDC_USERVAL_DELETE));
    });
    Edit(sheet, 1, "7");
    sheet.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_USERVAL_MISSING), "");
        EXPECT_TRUE(v.IsEnabled(IDOK));
    });
    // Column 0 is widened to 120 before OK; the width is kept in the document's value list under
    // the key read back at the end.
    sheet.ResizeColumn(IDC_USERVAL_LIST, 0, 120).Click(IDOK);
    // Boxes registered in the order the run is expected to raise them.
    Box("Error: User-value Mood has not been set");
    Box();
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(Rides().GetCount(), 1);
    const auto& references = FirstRide()->GetUserValues();
    ASSERT_EQ(references.GetSize(), 2);
    // The references keep the order the values were set: Mood 3, then Sleep 7.
    EXPECT_EQ(references[0].GetValue().GetInt(), 3);
    EXPECT_EQ(references[1].GetValue().GetInt(), 7);
    EXPECT_FALSE(references[0].IsUnset());
    EXPECT_EQ(m_doc->GetValueList().GetInt(2006, LIST_WIDTH_KEY, 0), 120);
}

} // namespace
