// "Wheels" and "Wheel information": the manager's rows, order, state and deletion of mounted
// wheels; the rides offered for a new correction factor after a circumference change; and the
// editor's checks of a wheel's side, hub and spoke data.
#include "manage/equipment/DlgCtrlWheel.h"
#include "manage/equipment/GearingIds.h"
#include "manage/equipment/WheelIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/manage_equipment/equipment_test_support.h"
#include "tests/support/ok_ways_test_support.h"
#include "ui/CKiroHelpButton.h"

using namespace equipment_test;

namespace {

// The manager's saved state lives under this key in m_values. Item 1 holds the selected wheel's
// id, item 3 the sorted column, and item 32000 the width of column 0; items 2 and 4 are booleans.
constexpr WORD kKey = 1003;

class WheelManagerTest : public EquipmentTest {
protected:
    // Points every list the manager uses at the fixture's own lists and replaces the selection and
    // event callbacks. It runs the scripted steps, then ends the manager with OK, or with Escape
    // when escape is true.
    INT_PTR Run(DlgCtrlWheel& manager, const std::function<void(AfxDialogScript&)>& steps, bool escape = false)
    {
        manager.m_pBikes = &m_bikes;
        manager.m_pComputers = &m_computers;
        manager.m_pTrails = &m_trails;
        manager.m_pBikingEntries = &m_rides;
        manager.m_pTires = &m_tires;
        manager.m_pWheels = &m_wheels;
        manager.m_pMonitors = &m_monitors;
        manager.m_pMaintTypes = &m_maintTypes;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedIds = &m_deleted;
        manager.m_pfnSelectEntries = &ScriptedSelection::Select;
        manager.m_pfnAutomaticEvents = &LogEvent;
        AfxDialogScript& script = m_driver.OnDialog(IDD_WHEELS);
        steps(script);
        if (escape)
            script.Escape();
        else
            script.Click(IDOK);
        return manager.DoModal();
    }
    // The editor's next run: its steps, then OK.
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_WHEEL); }

    struct Event {
        int event;
        WORD object;
        int kind;
    };
    // Static because LogEvent is passed as a plain function pointer with no object. SetUp clears
    // it so each test starts with no events.
    static inline std::vector<Event> s_events;
    static void LogEvent(CDocument*, int event, VBase* object, int kind, LPCTSTR)
    {
        // An event without an object is logged with id 0.
        s_events.push_back({event, object ? object->GetID() : WORD(0), kind});
    }
    void SetUp() override
    {
        EquipmentTest::SetUp();
        s_events.clear();
    }
};

// With no wheels, only Create is enabled. The sort order, selection, view-all box and column width
// are saved only when the manager closes with OK.
TEST_F(WheelManagerTest, AnEmptyListCountsNoneAndOnlyCloseKeepsTheOrderAndState)
{
    DlgCtrlWheel empty;
    Run(
        empty,
        [](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "0 wheels");
                EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_CREATE));
                for (UINT id : {(UINT)IDC_MANAGE_COPY, (UINT)IDC_MANAGE_EDIT, (UINT)IDC_MANAGE_DELETE,
                                (UINT)IDC_WHEELS_USAGE, (UINT)IDC_WHEELS_SPOKES, (UINT)IDC_WHEELS_GEARING})
                    EXPECT_FALSE(v.IsEnabled(id)) << id;
            });
        },
        true);

    // A header sorts its column up, then down; the rows with a bike come first either way.
    AddBike("Trek")->SetBackWheelID(AddWheel("Alpha", VWheel::positionBack)->GetID());
    AddBike("Cube")->SetFrontWheelID(AddWheel("Beta", VWheel::positionFront)->GetID());
    AddWheel("Gamma", VWheel::positionFront);
    DlgCtrlWheel escaped;
    Run(
        escaped,
        [](AfxDialogScript& s) {
            // Column 2 is the bike column. Sorting up puts Beta (Cube) before Alpha (Trek), and
            // Gamma, without a bike, comes last.
            s.HeaderClick(IDC_WHEELS_LIST, 2).Do([](AfxDialogView& v) {
                EXPECT_EQ(Column(v, IDC_WHEELS_LIST, 0), (std::vector<CString>{"Beta", "Alpha", "Gamma"}));
            });
            // The second click sorts down: Alpha (Trek) before Beta (Cube), and Gamma still last.
            s.HeaderClick(IDC_WHEELS_LIST, 2).Do([](AfxDialogView& v) {
                EXPECT_EQ(Column(v, IDC_WHEELS_LIST, 0), (std::vector<CString>{"Alpha", "Beta", "Gamma"}));
                EXPECT_EQ(v.Row(IDC_WHEELS_LIST, 0),
                          (std::vector<CString>{"Alpha", "Back", "Trek", "", v.RowText(IDC_WHEELS_LIST, 0, 4), "Enabled", "0"}));
            });
            s.Select(IDC_WHEELS_LIST, "Beta").Check(IDC_WHEELS_VIEW_ALL, BST_UNCHECKED);
        },
        true);
    // After Escape nothing was saved, so the reads return their defaults.
    EXPECT_EQ(m_values.GetInt(kKey, 3, -1), -1);
    EXPECT_EQ(m_values.GetWord(kKey, 1, 99), 99);

    DlgCtrlWheel closed;
    Run(closed, [](AfxDialogScript& s) {
        s.HeaderClick(IDC_WHEELS_LIST, 2).HeaderClick(IDC_WHEELS_LIST, 2).Select(IDC_WHEELS_LIST, "Beta");
        s.Check(IDC_WHEELS_VIEW_ALL, BST_UNCHECKED).ResizeColumn(IDC_WHEELS_LIST, 0, 150);
    });
    // After OK: item 1 is Beta's id, items 2 and 4 are FALSE, item 3 is sort column 2, and column
    // 0 is 150 wide. Changing only the view settings does not mark the data modified.
    EXPECT_EQ(m_values.GetWord(kKey, 1, 0), m_wheels.FindByName("Beta")->GetID());
    EXPECT_FALSE(m_values.GetBool(kKey, 2, TRUE));
    EXPECT_EQ(m_values.GetInt(kKey, 3, -1), 2);
    EXPECT_FALSE(m_values.GetBool(kKey, 4, TRUE));
    EXPECT_EQ(m_values.GetInt(kKey, 32000, 0), 150);
    EXPECT_FALSE(closed.IsModified());
}

// Double-clicking the status cell (column 5) disables a wheel. With item 4 preset to FALSE, the
// disabled wheel drops out of the list.
TEST_F(WheelManagerTest, DisablingInTheStatusColumnHidesTheWheelAndTellsOnlyOfItsBike)
{
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    rear->SetTireID(4);
    AddBike("Trek")->SetBackWheelID(rear->GetID());
    AddWheel("Spare", VWheel::positionFront);
    m_values.SetBool(kKey, 4, FALSE);
    // The bike is named; the tire is not asked about outside the editor.
    m_driver.OnMessageBox("Note: Wheel is attached to Trek.");
    DlgCtrlWheel manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Select(IDC_WHEELS_LIST, "Rear").Do([this](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 wheels, \"Rear\" selected");
            DoubleClickCell(m_driver, v, IDC_WHEELS_LIST, 0, 5);
        });
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_WHEELS_LIST, 0), std::vector<CString>{"Spare"});
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 wheels");
            // With no row left selected, Edit is disabled while the count still includes the
            // hidden wheel.
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
        });
    });
    EXPECT_FALSE(rear->IsActive());
    // The tire attachment survives, and the bike note is the only box shown.
    EXPECT_EQ(rear->GetTireID(), 4);
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
    EXPECT_TRUE(manager.IsModified());
}

// With integrity enforced, deleting a mounted wheel is refused. Without it, the bike's attachment
// and the maintenance type's link are removed.
TEST_F(WheelManagerTest, AMountedWheelIsRefusedUnderIntegrityElseLeavesItsBikeAndMaintenanceTypes)
{
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    const WORD rearId = rear->GetID();
    VBike* trek = AddBike("Trek");
    trek->SetBackWheelID(rearId);
    const WORD spareId = AddWheel("Spare", VWheel::positionFront)->GetID();
    auto* truing = new VMaintType("Truing", FALSE, MaintKindWheel);
    truing->AddObject(rearId);
    m_maintTypes.Insert(truing);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    m_driver.OnMessageBox("Unable to delete the selected wheel 'Rear'\ndue to enforced database integrity.");
    DlgCtrlWheel refused;
    Run(refused, [](AfxDialogScript& s) { s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_DELETE); });
    // The refused delete leaves both wheels.
    EXPECT_EQ(m_wheels.GetCount(), 2);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // The mounted wheel gets the attachment question. The unmounted Spare, deleted with the Delete
    // key instead of the button, gets the plain question.
    m_driver.OnMessageBox("The wheel is attached to bike 'Trek'\nThis attachment will be cleared if you delete the "
                          "wheel.\nDo you want to delete the wheel?")
        .Answer(IDYES);
    m_driver.OnMessageBox("Do you want to delete the wheel?").Answer(IDYES);
    DlgCtrlWheel manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_DELETE).Select(IDC_WHEELS_LIST, "Spare").Key(IDC_WHEELS_LIST,
                                                                                                          VK_DELETE);
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "0 wheels"); });
    });
    EXPECT_EQ(trek->GetBackWheelID(), 0);
    EXPECT_FALSE(truing->HasObject(rearId));
    // Deleted ids are recorded in deletion order.
    ASSERT_EQ(m_deleted.GetSize(), 2);
    EXPECT_EQ(m_deleted[0], rearId);
    EXPECT_EQ(m_deleted[1], spareId);
    EXPECT_TRUE(manager.IsModified());
}

// A bike whose computer corrects the distance for it with a size of 2100, carrying the back
// wheel on which a monitor's speed sensor sits; two rides of wheel and computer, one of the
// wheel alone, and the user's own choice of rides.
class CircumferenceTest : public WheelManagerTest {
protected:
    // The rear wheel has a circumference of 210.0 and is used by all three rides. The computer,
    // which corrects distance but not the odometer, is used only by the first two. Ride 3 is
    // preselected as the user's own choice.
    void SetUp() override
    {
        WheelManagerTest::SetUp();
        m_rear = AddWheel("Rear", VWheel::positionBack, 210.0f);
        m_rear->SetDescription("Deep rim");
        m_bike = AddBike("Trek");
        m_bike->SetBackWheelID(m_rear->GetID());
        auto* computer = new VComputer;
        computer->SetName("Sigma");
        computer->SetFlag(VComputer::flagCorrectDistance, TRUE);
        computer->SetFlag(VComputer::flagCorrectOdometer, FALSE);
        computer->GetWheelSizes().Add(VComputerSize(m_bike->GetID(), 2100));
        m_computers.Insert(computer);
        m_bike->SetComputerID(computer->GetID());
        auto* monitor = new VMonitor;
        monitor->SetName("Polar");
        monitor->SetFlag(VMonitor::flagFrontSpeedSensor, FALSE);
        // The monitor's correction entry for the bike triggers the monitor note after the
        // circumference changes.
        monitor->SetCorrection(m_bike->GetID(), 2095);
        m_monitors.Insert(monitor);
        for (int day = 1; day <= 3; ++day) {
            m_ridesOf.push_back(AddRide(day, m_bike));
            m_rear->SetUsage(m_ridesOf.back()->GetID(), TRUE);
            if (day < 3)
                computer->SetUsage(m_ridesOf.back()->GetID(), TRUE);
        }
        SelectRides({m_ridesOf[2]});
    }
    // Queues an editor run that types the value and presses OK, then opens Rear's editor from the
    // manager, which closes with OK.
    void EditCircumference(const char* value)
    {
        Editor().SetText(IDC_WHEEL_CIRCUMFERENCE, value).Click(IDOK);
        DlgCtrlWheel manager;
        Run(manager, [](AfxDialogScript& s) { s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_EDIT); });
    }

    VWheel* m_rear = nullptr;
    VBike* m_bike = nullptr;
    std::vector<VEntryBiking*> m_ridesOf;
};

// A new circumference offers the rides of both wheel and computer and sets their distance factor
// to circumference / computer size, 210.1 / 2100. The selection made before is restored
// afterwards.
TEST_F(CircumferenceTest, RidesOfWheelAndComputerTakeTheNewFactorAndTheUsersChoiceComesBack)
{
    m_driver.OnMessageBox("Note: The wheel Rear is attached to Trek, which is defined in the correction table for one "
                          "or more\nheart rate monitors. You should check that the correction settings is correct for "
                          "this bike.");
    m_driver.OnDialog(IDD_UPDATE_ENTRIES)
        .Do([this](AfxDialogView&) {
            // Offered: the rides of both wheel and computer.
            EXPECT_EQ(SelectedRides(), (std::vector<WORD>{m_ridesOf[0]->GetID(), m_ridesOf[1]->GetID()}));
        })
        .Click(IDC_HELP_BUTTON)
        .Click(IDOK);
    m_driver.OnMessageBox("2 training entries updated.");
    EditCircumference("210.1");
    EXPECT_FLOAT_EQ(m_ridesOf[0]->GetCorrectionFactor(VEntryBiking::correctDistance), 210.1f / 2100);
    EXPECT_FLOAT_EQ(m_ridesOf[1]->GetCorrectionFactor(VEntryBiking::correctDistance), 210.1f / 2100);
    // Ride 3 used only the wheel and was not offered, so its factor stays 1.0. The odometer factor
    // is untouched because that computer flag is FALSE.
    EXPECT_FLOAT_EQ(m_ridesOf[2]->GetCorrectionFactor(VEntryBiking::correctDistance), 1.0f);
    EXPECT_FLOAT_EQ(m_ridesOf[0]->GetCorrectionFactor(VEntryBiking::correctOdometer), 1.0f);
    EXPECT_EQ(SelectedRides(), std::vector<WORD>{m_ridesOf[2]->GetID()});
    ASSERT_EQ(m_driver.HelpCalls().size(), 1u);
    // The update dialog's help button passes context 274.
    EXPECT_EQ(m_driver.HelpCalls()[0].first, (DWORD_PTR)274);

    // Cancelled, nothing is updated and the choice comes back too; the same size asks nothing.
    m_driver.OnMessageBox();   // the monitor note
    m_driver.OnDialog(IDD_UPDATE_ENTRIES).Click(IDCANCEL);
    m_driver.OnMessageBox().Answer(IDYES);   // "really cancel?"
    EditCircumference("215.0");
    EXPECT_FLOAT_EQ(m_ridesOf[0]->GetCorrectionFactor(VEntryBiking::correctDistance), 210.1f / 2100);
    EXPECT_EQ(SelectedRides(), std::vector<WORD>{m_ridesOf[2]->GetID()});
    const size_t boxes = m_driver.MessageBoxes().size();
    // Entering the same 215.0 again is no change, so no box or dialog appears.
    EditCircumference("215.0");
    EXPECT_EQ(m_driver.MessageBoxes().size(), boxes);
}

// With distance correction off and no monitors, the new circumference is stored without any
// question and the factors stay 1.0.
TEST_F(CircumferenceTest, AWheelWithoutACorrectingComputerAsksNothing)
{
    VComputer* computer = m_computers.GetByID(m_bike->GetComputerID());
    computer->SetFlag(VComputer::flagCorrectDistance, FALSE);
    m_monitors.DeleteAll();
    EditCircumference("211");
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
    EXPECT_FLOAT_EQ(m_rear->GetCircumference(), 211.0f);
    EXPECT_FLOAT_EQ(m_ridesOf[0]->GetCorrectionFactor(VEntryBiking::correctDistance), 1.0f);
}

TEST_F(WheelManagerTest, TheEditorAsksBeforeASideChangeLeavesTheBikeAndClearsTheHub)
{
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    rear->SetDescription("Hub gear");
    rear->SetHubID(3);
    rear->SetHubRatioCount(2);
    rear->SetHubRatio(0, 0.75f);
    rear->SetHubRatio(1, 1.33f);
    rear->SetTireID(6);
    VBike* trek = AddBike("Trek");
    trek->SetBackWheelID(rear->GetID());
    const char* sideQuestion = "Note: The wheeltype has changed and the wheel is currently attached to bike 'Trek'\nOK to "
                               "clear this attachment?";
    // The first OK gets the side question and its default No, which keeps the editor open with the
    // focus on the front-side button. The second OK answers Yes.
    m_driver.OnMessageBox(sideQuestion);   // No, the default: the editor stays
    m_driver.OnMessageBox(sideQuestion).Answer(IDYES);
    m_driver.OnMessageBox("You have disabled a wheel that have an attached tire.\nDo you want to clear the attachment "
                          "to tire 'unknown tire'?")
        .Answer(IDYES);
    // Switching to front disables hub gearing. Disabling a wheel that has a tire asks about
    // clearing the tire.
    Editor()
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_WHEEL_HUB_GEARING)); })
        .Click(IDC_WHEEL_SIDE_FRONT)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_WHEEL_HUB_GEARING)); })
        .Check(IDC_WHEEL_DISABLED)
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(objects_test::ObjectPageTest::FocusedId(), (UINT)IDC_WHEEL_SIDE_FRONT); })
        .Click(IDOK);
    DlgCtrlWheel manager;
    Run(manager, [](AfxDialogScript& s) { s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_EDIT); });
    // Yes detaches the wheel from the bike, clears the hub id and ratios, and clears the tire.
    EXPECT_EQ(trek->GetBackWheelID(), 0);
    EXPECT_EQ(rear->GetPosition(), (int)VWheel::positionFront);
    EXPECT_EQ(rear->GetHubRatioCount(), 0);
    EXPECT_EQ(rear->GetHubID(), 0);
    EXPECT_EQ(rear->GetTireID(), 0);
}

// Unchecking "user made" disables the spokes button. OK then warns that spoke data will be lost;
// No keeps the editor open and the flag set.
TEST_F(WheelManagerTest, DroppingTheUserMadeMarkAsksFirst)
{
    VWheel* built = AddWheel("Built", VWheel::positionFront);
    built->SetDescription("Hand built");
    built->SetFlag(VWheel::flagUserMade, TRUE);
    const char* question = "Warning: This wheel contains spoke length data. Since the wheel is no longer\na user-made "
                           "wheel, the spoke length data will be lost.\nDo you want to continue?";
    m_driver.OnMessageBox(question);   // No: the editor stays
    m_driver.OnMessageBox(question).Answer(IDYES);
    Editor()
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_WHEEL_SPOKES)); })
        .Check(IDC_WHEEL_USER_MADE, BST_UNCHECKED)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_WHEEL_SPOKES)); })
        .Click(IDOK)
        .Do([&](AfxDialogView&) { EXPECT_TRUE(built->TestFlag(VWheel::flagUserMade)); })
        .Click(IDOK);
    DlgCtrlWheel manager;
    // Double-clicking a row opens the editor just as Edit does.
    Run(manager, [](AfxDialogScript& s) { s.DoubleClickRow(IDC_WHEELS_LIST, 0); });
    EXPECT_FALSE(built->TestFlag(VWheel::flagUserMade));
}

// The gearing button is disabled for a front wheel. Of two gearing runs on Rear, only the one that
// changes a cog logs a maintenance event.
TEST_F(WheelManagerTest, GearingDataIsForBackWheelsAndOnlyAChangeLogsAMaintenanceEntry)
{
    AddWheel("Front", VWheel::positionFront);
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    rear->SetCogCount(2);
    rear->SetCog(0, 11);
    rear->SetCog(1, 28);
    m_driver.OnDialog(IDD_WHEEL_GEARING).Click(IDOK);
    // The second run changes cog 1 from 28 to 32.
    m_driver.OnDialog(IDD_WHEEL_GEARING).ClickRow(IDC_COGS_LIST, 1).SetText(IDC_COGS_SIZE, "32").Click(IDOK);
    DlgCtrlWheel manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Select(IDC_WHEELS_LIST, "Front").Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_WHEELS_GEARING)); });
        // The first run ends with OK and no change, so no event is logged.
        s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_WHEELS_GEARING).Do([](AfxDialogView&) {
            EXPECT_TRUE(s_events.empty());
        });
        s.Click(IDC_WHEELS_GEARING);
    });
    EXPECT_EQ(rear->GetCog(1), 32);
    ASSERT_EQ(s_events.size(), 1u);
    // The single event carries code 1, the rear wheel's id and the wheel maintenance kind.
    EXPECT_EQ(s_events[0].event, 1);
    EXPECT_EQ(s_events[0].object, rear->GetID());
    EXPECT_EQ(s_events[0].kind, (int)MaintKindWheel);
    EXPECT_TRUE(manager.IsModified());
}

// A wheel with a three-speed hub: the gear count typed in Manage > Wheels, Edit..., Hub gearing...
// is what the wheel keeps however the hub dialog's OK is chosen: the count the field shows when OK
// runs, after a novice's answer to a lower count too, and what the dialog shows when it opens
// again. Cancel, Escape and the close box keep the hub's gears, without a question.
TEST_F(WheelManagerTest, ATypedHubGearCountIsKeptHoweverOkIsChosen)
{
    using ok_ways::Way;
    struct Case {
        const char* typed;
        int answer;   // the novice's answer to a lower count; 0: none asked
        int kept;
    };
    // Starting from three gears: "5" raises the count without asking; "2" with Yes keeps 2; "2"
    // with No keeps 3.
    const Case cases[] = {{"5", 0, 5}, {"2", IDYES, 2}, {"2", IDNO, 3}};
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    rear->SetDescription("Hub gear");
    for (const Case& c : cases) {
        for (Way way : ok_ways::kWays) {
            SCOPED_TRACE(testing::Message() << c.typed << " " << c.answer << ", " << ok_ways::Name(way));
            // Each round resets the wheel to three gears of 0.75, 1.0 and 1.25.
            rear->SetHubRatioCount(3);
            for (int i = 0; i < 3; ++i)
                rear->SetHubRatio(i, 0.75f + 0.25f * (float)i);
            const bool cancels = ok_ways::Cancels(way);
            // A cancelling way keeps 3 whatever was typed and asks nothing, so no answer is
            // queued.
            const int kept = cancels ? 3 : c.kept;
            if (c.answer && !cancels)
                m_driver.OnMessageBox("The number of internal gears is less than the current setting.\nDo you want to continue?")
                    .Answer(c.answer);
            // Ends the hub dialog the given way. The editor then closes with OK, and the manager
            // with OK.
            ok_ways::Choose(m_driver.OnDialog(IDD_HUB_GEARING).SetText(IDC_HUB_COUNT, c.typed), m_driver, way);
            Editor().Click(IDC_WHEEL_HUB_GEARING).Click(IDOK);
            DlgCtrlWheel manager;
            Run(manager, [](AfxDialogScript& s) { s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_EDIT); });
            EXPECT_EQ(rear->GetHubRatioCount(), kept);

            // The reopened hub dialog must show the kept count and that many rows. This check run
            // is cancelled at every level, with Escape for the manager.
            m_driver.OnDialog(IDD_HUB_GEARING)
                .Do([&](AfxDialogView& v) {
                    EXPECT_EQ(v.Text(IDC_HUB_COUNT), CString(std::to_string(kept).c_str()));
                    EXPECT_EQ(v.RowCount(IDC_HUB_LIST), kept);
                })
                .Click(IDCANCEL);
            Editor().Click(IDC_WHEEL_HUB_GEARING).Click(IDCANCEL);
            DlgCtrlWheel again;
            Run(again, [](AfxDialogScript& s) { s.Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_EDIT); }, true);
        }
    }
}

}   // namespace
