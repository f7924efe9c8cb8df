// The usage editors: a wheel's rides through the wheel manager's "Edit &usage...", a monitor's
// entries of every sport, and a tire's rides on either side.
#include "log/VEntryRunning.h"
#include "manage/equipment/DlgCtrlWheel.h"
#include "manage/equipment/DlgEditTireUsage.h"
#include "manage/equipment/DlgEditUsage.h"
#include "manage/equipment/UsageIds.h"
#include "manage/equipment/WheelIds.h"
#include "tests/manage_equipment/equipment_test_support.h"
#include "tests/support/hang_guard.h"

using namespace equipment_test;

namespace {

// Each test gets the bike "Trek" and three rides on it, dated from day 1 to day 3, which are kept
// in m_ride in date order.
class UsageEditorTest : public EquipmentTest {
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        m_bike = AddBike("Trek");
        for (int day = 1; day <= 3; ++day)
            m_ride[day - 1] = AddRide(day, m_bike);
    }
    // The selection marks these rides and answers OK.
    void SelectionMarks(std::initializer_list<VEntry*> rides)
    {
        // The rides are copied into a vector, because the initializer list's array does not
        // outlive the call, while the lambda runs later.
        std::vector<VEntry*> chosen(rides);
        ScriptedSelection::run = [this, chosen](int, BOOL) {
            m_rides.SelectAll(FALSE);
            for (VEntry* ride : chosen)
                ride->SetSelected(TRUE);
            return IDOK;
        };
    }

    VBike* m_bike = nullptr;
    VEntryBiking* m_ride[3] = {};
};

TEST_F(UsageEditorTest, AWheelsRidesAreAddedThroughTheLockedBikingSelectionAndRemoved)
{
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    // The revision count is read before the two usage sessions; each session that ends with OK is
    // expected to add one.
    const int revision = rear->GetRevisionCount();
    SelectionMarks({m_ride[0], m_ride[2]});
    // As a novice, "De&lete all" asks for confirmation before it clears the list.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    // The first usage session opens from the first Usage click in the wheel manager. Add marks
    // rides 1 and 3, the newest row (day 3) is deleted, and OK keeps ride 1.
    m_driver.OnDialog(IDD_EDIT_USAGE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Rear");
            EXPECT_EQ(v.Text(IDC_USAGE_COUNT), "0 entries in list");
            EXPECT_EQ(v.Columns(IDC_USAGE_LIST), (std::vector<CString>{"Date", "Bike", "Trail"}));
            EXPECT_FALSE(v.IsEnabled(IDC_USAGE_DELETE));
            EXPECT_FALSE(v.IsEnabled(IDC_USAGE_DELETE_ALL));
        })
        .Click(IDC_USAGE_ADD)
        .Do([](AfxDialogView& v) {
            // Newest first.
            EXPECT_EQ(v.Row(IDC_USAGE_LIST, 0), (std::vector<CString>{"3.06.18  10:00", "Trek", ""}));
            EXPECT_EQ(v.Text(IDC_USAGE_COUNT), "2 entries in list");
        })
        .ClickRow(IDC_USAGE_LIST, 0)
        .Click(IDC_USAGE_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_USAGE_LIST, 0), std::vector<CString>{"1.06.18  10:00"}); })
        .Click(IDOK);
    // "De&lete all" asks a novice first; No keeps the rides.
    m_driver.OnMessageBox("Do you want to delete the entry references?").Answer(IDNO);
    // The second session answers No once, which leaves one row, then Yes, which empties the list.
    m_driver.OnMessageBox("Do you want to delete the entry references?").Answer(IDYES);
    m_driver.OnDialog(IDD_EDIT_USAGE)
        .Click(IDC_USAGE_DELETE_ALL)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_USAGE_LIST), 1); })
        .Click(IDC_USAGE_DELETE_ALL)
        .Click(IDOK);

    DlgCtrlWheel manager;
    manager.m_pWheels = &m_wheels;
    manager.m_pBikes = &m_bikes;
    manager.m_pBikingEntries = &m_rides;
    manager.m_pSetup = &m_setup;
    manager.m_pfnSelectEntries = &ScriptedSelection::Select;
    m_driver.OnDialog(IDD_WHEELS)
        .Select(IDC_WHEELS_LIST, "Rear")
        .Click(IDC_WHEELS_USAGE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_WHEELS_LIST, 0, 6), "1"); })
        .Click(IDC_WHEELS_USAGE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_WHEELS_LIST, 0, 6), "0"); })
        .Click(IDOK);
    manager.DoModal();
    // Only the first session's Add calls the selection, with the arguments 1 and TRUE.
    EXPECT_EQ(ScriptedSelection::calls, (std::vector<std::pair<int, BOOL>>{{1, TRUE}}));
    EXPECT_EQ(rear->GetUsage().GetCount(), 0);
    // Both sessions ended with OK, so the revision count rose by two.
    EXPECT_EQ(rear->GetRevisionCount(), revision + 2);
    EXPECT_TRUE(manager.IsModified());
    EXPECT_TRUE(manager.AreEntriesChanged());
}

// The last id a list can give: the editor's walk over the ids must end there.
TEST_F(UsageEditorTest, AWheelsUsageOpensAndClosesWhenTheRidesLastIdIsTheHighest)
{
    // The ride is given id 0xFFFF, the top of a 16-bit id, and becomes the list's last id.
    auto* last = new VEntryBiking;
    last->SetID(0xFFFF);
    last->SetDateTime(VDateTime(VDate(4, 6, 2018), 10 * 3600.0f));
    last->SetBlank(FALSE);
    last->SetFlag(VEntry::FlagNoStartTime, FALSE);
    last->SetBikeID(m_bike->GetID());
    // AddEntry keeps the id it is given and returns it.
    ASSERT_EQ(m_rides.AddEntry(last), 0xFFFF);
    ASSERT_EQ(m_rides.GetLastID(), 0xFFFF);
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    rear->SetUsage(0xFFFF, TRUE);
    rear->SetUsage(m_ride[0]->GetID(), TRUE);

    DlgCtrlWheel manager;
    manager.m_pWheels = &m_wheels;
    manager.m_pBikes = &m_bikes;
    manager.m_pBikingEntries = &m_rides;
    manager.m_pSetup = &m_setup;
    m_driver.OnDialog(IDD_EDIT_USAGE)
        .Do([](AfxDialogView& v) {
            // Both used rides are listed, newest first: the 0xFFFF ride and then ride 1.
            EXPECT_EQ(Column(v, IDC_USAGE_LIST, 0), (std::vector<CString>{"4.06.18  10:00", "1.06.18  10:00"}));
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_WHEELS).Select(IDC_WHEELS_LIST, "Rear").Click(IDC_WHEELS_USAGE).Click(IDOK);
    {
        // The guard covers only the modal run. Its label names the case if DoModal does not
        // return.
        test_support::HangGuard guard("\"Edit usage...\" over a ride with the id 65535");
        manager.DoModal();
    }
    // Opening the editor and closing it with OK leaves both rides in the wheel's usage.
    EXPECT_TRUE(rear->IsUsedBy(0xFFFF));
    EXPECT_TRUE(rear->IsUsedBy(m_ride[0]->GetID()));
    EXPECT_EQ(rear->GetUsage().GetCount(), 2);
}

TEST_F(UsageEditorTest, AMonitorsEntriesOfEverySportAndTheMarksKeptWhateverTheEnd)
{
    auto* monitor = new VMonitor;
    monitor->SetName("Polar");
    m_monitors.Insert(monitor);
    VEntryRunningList runs;
    auto* run = new VEntryRunning;
    run->SetDateTime(VDateTime(VDate(2, 6, 2018), 0));
    run->SetBlank(FALSE);
    run->SetMonitorId(monitor->GetID());
    runs.AddEntry(run);
    m_ride[0]->SetMonitorId(monitor->GetID());
    // The second ride carries a different monitor id, 9, so it is not listed until Add takes it.
    m_ride[1]->SetMonitorId(9);
    SelectRides({m_ride[1]});
    // Slot 0 has no list, slot 1 is the rides, and slot 2 is the local running list.
    VEntryList* lists[DlgEditUsage::kSportSlots] = {nullptr, &m_rides, &runs};

    // These fields hold the monitor id each entry is expected to have once the dialog ends in
    // `end`.
    struct Case {
        UINT end;
        WORD firstRide, secondRide, theRun;
    };
    // Cancel writes nothing; OK takes the monitor off the run and onto the second ride.
    for (Case c : {Case{IDCANCEL, monitor->GetID(), 9, monitor->GetID()}, Case{IDOK, monitor->GetID(), monitor->GetID(), 0}}) {
        SCOPED_TRACE(c.end);
        SelectionMarks({m_ride[1]});
        DlgEditUsage usage;
        usage.m_pSetup = &m_setup;
        usage.m_strCaption = "Edit heart rate monitor usage";
        usage.m_pfnSelectEntries = &ScriptedSelection::Select;
        usage.SetMonitor(monitor, lists);
        m_driver.OnDialog(IDD_EDIT_USAGE)
            .Do([this](AfxDialogView& v) {
                // The list starts with the first ride and the run. Add brings in the second ride;
                // newest first, row 1 is then the run, which is the row deleted.
                EXPECT_EQ(v.Text(IDC_USAGE_COUNT), "2 entries in list");
                // The monitor usage list has six columns, against three for a wheel.
                EXPECT_EQ(v.Columns(IDC_USAGE_LIST).size(), 6u);
                // The dialog clears every mark while it runs.
                EXPECT_TRUE(SelectedRides().empty());
            })
            .Click(IDC_USAGE_ADD)
            .ClickRow(IDC_USAGE_LIST, 1)
            .Click(IDC_USAGE_DELETE)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_USAGE_LIST), 2); })
            .Click(c.end);
        usage.DoModal();
        EXPECT_EQ(m_ride[0]->GetMonitorId(), c.firstRide);
        EXPECT_EQ(m_ride[1]->GetMonitorId(), c.secondRide);
        EXPECT_EQ(run->GetMonitorId(), c.theRun);
        // After either ending, the only mark left is the one on the second ride.
        EXPECT_EQ(SelectedRides(), std::vector<WORD>{m_ride[1]->GetID()});
        EXPECT_EQ(usage.IsStored(), c.end == IDOK);
    }
    // The monitor's selection call uses 1 and FALSE, unlike the wheel's TRUE.
    EXPECT_EQ(ScriptedSelection::calls.back(), (std::pair<int, BOOL>{1, FALSE}));
    // The local running list is emptied before it goes out of scope.
    runs.DeleteAll();
}

TEST_F(UsageEditorTest, ATiresRidesAddedAtTheBackKeepTheirFrontAndTheSideIsKept)
{
    auto* tire = new VTire("GP4000");
    const WORD tireId = m_tires.Insert(tire);
    VWheel* front = AddWheel("Front", VWheel::positionFront);
    // Ride 1 already has the tire at the front, and the front wheel is used by it.
    front->SetUsage(m_ride[0]->GetID(), TRUE);
    m_ride[0]->SetTireId(tireId, TRUE);
    SelectionMarks({m_ride[0], m_ride[1]});
    DlgEditTireUsage usage;
    usage.m_pTire = tire;
    usage.m_pBikingEntries = &m_rides;
    usage.m_pBikes = &m_bikes;
    usage.m_pWheels = &m_wheels;
    usage.m_pValues = &m_values;
    usage.m_pSetup = &m_setup;
    usage.m_pfnSelectEntries = &ScriptedSelection::Select;
    m_driver.OnDialog(IDD_EDIT_TIRE_USAGE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Tire usage: GP4000");
            EXPECT_EQ(v.Row(IDC_USAGE_LIST, 0), (std::vector<CString>{"1.06.18  10:00", "Trek", "Front", "Front"}));
            EXPECT_EQ(v.Text(IDC_USAGE_COUNT), "1 entry");
            // The front side is checked when the dialog opens.
            EXPECT_EQ(v.Checked(IDC_USAGE_FRONT), BST_CHECKED);
        })
        .ClickRow(IDC_USAGE_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_USAGE_COUNT), "1 entry, 1 selected"); })
        .Click(IDC_USAGE_BACK)
        .Click(IDC_USAGE_ADD)
        .Do([](AfxDialogView& v) {
            // Newest first, ride 2 shows "Rear" and ride 1 still shows "Front".
            EXPECT_EQ(Column(v, IDC_USAGE_LIST, 3), (std::vector<CString>{"Rear", "Front"}));
        })
        .Click(IDOK);
    EXPECT_EQ(usage.DoModal(), IDOK);
    EXPECT_EQ(m_ride[0]->GetTireId(TRUE), tireId);
    EXPECT_EQ(m_ride[0]->GetTireId(FALSE), tireId);
    EXPECT_EQ(m_ride[1]->GetTireId(FALSE), tireId);
    EXPECT_EQ(m_ride[1]->GetTireId(TRUE), 0);
    // Add went through the selection, so the dialog reports the selection as used.
    EXPECT_TRUE(usage.IsSelectionUsed());
    // The side button clicked last is stored in m_values under these keys.
    EXPECT_EQ(m_values.GetInt(1029, 1, 0), (int)IDC_USAGE_BACK);
}

}   // namespace
