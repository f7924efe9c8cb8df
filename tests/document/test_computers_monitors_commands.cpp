// "&Heart rate monitors..." and "&Cyclo-computers..." from the Manage menu in a new database: a
// monitor made there is the default at once, a computer made there with a size for a bike and
// linked to the monitor is attached to the bike, and a new ride of the bike is corrected by that
// size and starts on the default monitor; the usage reports list the ride and the file keeps
// it all. Deleted, the computer leaves the templates and rules that named it.
#include "document/CKiroDoc.h"
#include "entryedit/ComputerPageIds.h"
#include "entryedit/EntryHrmIds.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VMonitor.h"
#include "equipment/VWheel.h"
#include "log/VSelectGroup.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/MonitorIds.h"
#include "report/entry/VBikeUsageReports.h"
#include "report/entry/VHrmUsageReport.h"
#include "select/SelectCriteriaIds.h"
#include "tests/support/new_database_support.h"
#include "tests/report_entry/report_entry_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "ui/CheckMessageBox.h"

namespace {

using ComputersMonitorsCommandTest = new_database_test::NewDatabaseTest;

TEST_F(ComputersMonitorsCommandTest, AMonitorAndAComputerMadeThereServeANewRideAndAreKept)
{
    // Both manager commands are enabled in a new database; streaming the id names the one that
    // fails.
    for (UINT id : {(UINT)ID_MANAGE_COMPUTERS, (UINT)ID_MANAGE_MONITORS})
        EXPECT_TRUE(m_driver->MenuItem(Frame(), id).enabled) << id;
    // The text after \t is the accelerator shown in the menu, the same keys PressKeys uses below.
    EXPECT_EQ(m_driver->MenuItem(Frame(), ID_MANAGE_MONITORS).text, "&Heart rate monitors...\tCtrl+Shift+H");

    // Dialog scripts are queued before the command that opens the dialogs. Each script plays when
    // its dialog appears, and nothing runs until the PressKeys below.
    AfxDialogScript& monitors = m_driver->OnDialog(IDD_HEART_RATE_MONITORS);
    monitors.Click(IDC_MANAGE_CREATE);
    m_driver->OnDialog(IDD_EDIT_HEART_RATE_MONITOR)
        .SetText(IDC_MONITOR_NAME, "RS800")
        .SetText(IDC_MONITOR_BRAND, "Polar")
        .SetText(IDC_MONITOR_DESCRIPTION, "Chest strap")
        .Click(IDOK);
    // The monitor just made already shows as the default, although none was chosen.
    monitors.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MONITORS_DEFAULT), "RS800"); }).Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+H");
    ASSERT_EQ(m_doc->GetMonitorList().GetCount(), 1);
    // The default monitor's id is kept to check the computer's link, the new ride and the reopened
    // file against it.
    const WORD monitorId = m_doc->GetMonitorList().GetDefaultMonitor();
    ASSERT_NE(monitorId, 0);
    EXPECT_TRUE(m_doc->IsModified());

    // A bike with its sensor on the back wheel, whose circumference differs from the setting.
    auto* rear = new VWheel("Rear");
    rear->SetPosition(VWheel::positionBack);
    rear->SetCircumference(2122);
    m_doc->GetWheelList().Insert(rear);
    auto* bike = new VBike("Racer");
    bike->SetBackWheelID(rear->GetID());
    bike->SetFrontSensor(VBike::sensorBackWheel);
    m_doc->GetBikeList().Insert(bike);
    AddTrail("Loop");

    AfxDialogScript& computers = m_driver->OnDialog(IDD_CYCLO_COMPUTERS);
    computers.Click(IDC_MANAGE_CREATE);
    // Sizes and Attach monitor each open a further dialog, scripted in the order they appear: the
    // sizes dialog, the monitor choice, then the box saying rides will be corrected.
    m_driver->OnDialog(IDD_EDIT_CYCLO_COMPUTER)
        .SetText(IDC_COMPUTER_EDIT_NAME, "Sigma")
        .SetText(IDC_COMPUTER_EDIT_DESCRIPTION, "On the bar")
        .Check(IDC_COMPUTER_EDIT_ODOMETER)
        .Click(IDC_COMPUTER_EDIT_SIZES)
        .Click(IDC_COMPUTER_EDIT_ATTACH_MONITOR)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_MONITOR), "Polar: RS800"); })
        .Click(IDOK);
    m_driver->OnDialog(IDD_COMPUTER_SIZES)
        .Select(IDC_SIZES_BIKE, "Racer")
        .SetText(IDC_SIZES_SIZE, "2100")
        .Click(IDC_SIZES_ADD)
        .Click(IDOK);
    m_driver->OnDialog(IDD_SELECT_HRM).Select(IDC_SELECT_HRM_LIST, "RS800").Click(IDOK);
    m_driver->OnMessageBox().Answer(IDOK);   // the rides will be corrected
    computers.Select(IDC_COMPUTERS_LIST, "Sigma").Click(IDC_COMPUTERS_ATTACH);
    // Attaching to Racer shows the two circumferences side by side before the attachment is
    // confirmed.
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT).Select(IDC_OBJECT_LIST, "Racer").Click(IDOK);
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "Cyclo-computer Sigma circumference is 2100.0\nWheel Rear circumference is 2122.0");
    }).Answer(IDOK);
    // The count line shows the computer with its bike after "@".
    computers.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 cyclo-computer, \"Sigma @Racer\" selected"); })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Cyclo-computers...\tCtrl+Shift+C"});
    ASSERT_EQ(m_doc->GetComputerList().GetCount(), 1);
    // The computer is found through the bike's computer id, so the attachment is stored on the
    // bike.
    VComputer* sigma = m_doc->GetComputerList().GetByID(bike->GetComputerID());
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->GetMonitorID(), monitorId);

    RideThroughTheEntryManager("Racer", "Loop", [](AfxDialogScript& sheet) {
        sheet.Select(AFX_IDC_TAB_CONTROL, "Cyclo-computer").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_COMPUTER_SETTING), "2100.0");
            // The factor is the wheel over the computer's size: 2122 / 2100 = 1.010476, shown as
            // 1.0105.
            EXPECT_EQ(v.Text(IDC_COMPUTER_FACTOR), "1.0105");
        });
        // The odometer field can be filled because the odometer box was checked when the computer
        // was made.
        sheet.SetText(IDC_COMPUTER_ODO_AFTER, "25.0");
        sheet.Select(AFX_IDC_TAB_CONTROL, "HRM data").Do([](AfxDialogView& v) {
            // The new ride's monitor list starts on the default monitor, RS800.
            EXPECT_EQ(v.Items(IDC_HRM_MONITOR)[v.Selection(IDC_HRM_MONITOR)], "RS800");
        });
    });
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    const VEntry* ride = VEntryList::EntryAt(m_doc->GetBikingEntryList().GetHead());
    EXPECT_TRUE(sigma->IsUsedBy(ride->GetID()));
    EXPECT_EQ(ride->GetMonitorId(), monitorId);

    VComputerUsageReport computerUsage;
    report_entry_test::SetUpTemplate(computerUsage, report_entry_test::kText, {{23, "Date", 10}}, "Computers");
    std::string listed = report_run_test::RunReport(computerUsage, *m_doc, Path("computers.txt").GetString());
    EXPECT_NE(listed.find("Sigma"), std::string::npos) << listed;
    // The report has an entry for Sigma, and no line in it reads "never".
    EXPECT_EQ(listed.find("never"), std::string::npos) << listed;
    VHrmUsageReport monitorUsage;
    report_entry_test::SetUpTemplate(monitorUsage, report_entry_test::kText, {{23, "Date", 10}}, "Monitors");
    listed = report_run_test::RunReport(monitorUsage, *m_doc, Path("monitors.txt").GetString());
    EXPECT_NE(listed.find("RS800"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("never"), std::string::npos) << listed;

    const CString path = Path("equipment.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // FindByName is reached only when the bike list has a head. Otherwise the pointer is null and
    // the assert below stops the test.
    const VBike* storedBike = VKiroObjectList::ObjectAt(reopened.GetBikeList().GetHead()) ?
                                  static_cast<const VBike*>(reopened.GetBikeList().FindByName("Racer")) : nullptr;
    ASSERT_NE(storedBike, nullptr);
    const VComputer* stored = reopened.GetComputerList().GetByID(storedBike->GetComputerID());
    ASSERT_NE(stored, nullptr);
    // The size 2100 stored for the bike comes back exactly, since 2100.0f has an exact float
    // value.
    EXPECT_EQ(stored->GetWheelSize(storedBike->GetID()), 2100.0f);
    EXPECT_EQ(stored->GetMonitorID(), reopened.GetMonitorList().GetDefaultMonitor());
    const VEntry* storedRide = VEntryList::EntryAt(reopened.GetBikingEntryList().GetHead());
    EXPECT_TRUE(stored->IsUsedBy(storedRide->GetID()));
    EXPECT_EQ(storedRide->GetMonitorId(), monitorId);

    // Deleted (a new database enforces its integrity: the attachment is cleared first), the
    // computer leaves a computer usage template and the equipment and group rules once the
    // manager closes.
    const WORD computerId = sigma->GetID();
    auto* usage = new VComputerUsageReport;
    usage->SetName("Chosen computers");
    // The computer's id is named in three places, a usage template, an equipment item's rules and
    // a group's rules, each of which should drop it.
    usage->GetChosenIds().Add(computerId);
    m_doc->GetReportTemplateList().Insert(usage);
    auto* item = new VEquipment;
    item->SetName("Bottle");
    VRuleSetList rules(VRuleSetList::kindSelection);
    rules.AddRuleSet(RulesNaming(VRule::critComputers, computerId));
    item->SetRuleSetList(&rules);
    m_doc->GetEquipmentList().Insert(item);
    auto* group = new VSelectGroup(VRuleSetList::kindSelection);
    group->SetName("Computer rides");
    group->GetRuleList()->AddRuleSet(RulesNaming(VRule::critComputers, computerId));
    m_doc->GetSelectList().Insert(group);
    ASSERT_TRUE(m_doc->GetSetup().IsOption(VSetup::OptEnforceIntegrity));
    // The first Delete is refused while the computer is attached to Racer. Clear removes the
    // attachment, and the second Delete is confirmed with Yes.
    m_driver->OnMessageBox("Unable to delete the selected cyclo-computer 'Sigma'\ndue to enforced database integrity.");
    m_driver->OnMessageBox("Do you want to delete\nthe selected cyclo-computer?").Answer(IDYES);
    m_driver->OnDialog(IDD_CYCLO_COMPUTERS)
        .Select(IDC_COMPUTERS_LIST, "Sigma")
        .Click(IDC_MANAGE_DELETE)
        .Click(IDC_COMPUTERS_CLEAR)
        .Click(IDC_MANAGE_DELETE)
        .Do([usage](AfxDialogView&) { EXPECT_EQ(usage->GetChosenIds().GetSize(), 1); })
        .Click(IDOK);
    // SendCommand opens the manager, which plays the script queued above.
    m_driver->SendCommand(Frame(), ID_MANAGE_COMPUTERS);
    EXPECT_TRUE(m_doc->GetComputerList().IsEmpty());
    // After Clear, the bike's computer id is 0.
    EXPECT_EQ(bike->GetComputerID(), 0);
    EXPECT_EQ(usage->GetChosenIds().GetSize(), 0);
    EXPECT_FALSE(Names(item->GetRuleSetList(), computerId));
    EXPECT_FALSE(Names(group->GetRuleList(), computerId));
}

} // namespace
