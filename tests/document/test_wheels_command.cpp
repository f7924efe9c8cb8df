// "&Wheels..." from the Manage menu: a wheel made there in a new database counts the rides of its
// bike, the wheel usage report lists them, the file keeps them, and deleting the wheel takes it
// out of the templates and the rules.
#include "document/CKiroDoc.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VEquipment.h"
#include "equipment/VTrail.h"
#include "equipment/VWheel.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "equipment/VTire.h"
#include "manage/equipment/EquipmentIds.h"
#include "manage/equipment/TireIds.h"
#include "manage/equipment/WheelIds.h"
#include "report/entry/VBikeUsageReports.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/new_database_support.h"
#include "tests/report_entry/report_entry_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "ui/CheckMessageBox.h"

namespace {

using WheelsCommandTest = new_database_test::NewDatabaseTest;

TEST_F(WheelsCommandTest, AWheelMadeThereCountsItsBikesRidesAndLeavesTemplatesAndRulesWhenDeleted)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_WHEELS).enabled);
    EXPECT_EQ(m_driver->MenuItem(Frame(), ID_MANAGE_WHEELS).text, "&Wheels...\tCtrl+Shift+W");

    // The editor's checks, in their order; the name must differ from every other wheel's.
    AfxDialogScript& manager = m_driver->OnDialog(IDD_WHEELS);
    manager.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "0 wheels"); }).Click(IDC_MANAGE_CREATE);
    m_driver->OnMessageBox("The wheel must have a name.");
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX).Answer(IDNO);
    m_driver->OnMessageBox("Note: The circumference is zero.\nIf a cyclo-computer sensor is mounted on this wheel,\n"
                           "Kirovane cannot correct for circumference until\nthe wheel's circumference is set.")
        .Answer(IDCANCEL);
    m_driver->OnDialog(IDD_EDIT_WHEEL)
        .Click(IDOK)
        .SetText(IDC_WHEEL_NAME, "Rear")
        .Click(IDC_WHEEL_SIDE_BACK)
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_WHEEL_DESCRIPTION); })
        .SetText(IDC_WHEEL_DESCRIPTION, "Deep rim")
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_WHEEL_CIRCUMFERENCE); })
        .SetText(IDC_WHEEL_CIRCUMFERENCE, "210.5")
        .Click(IDOK);
    manager.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 wheel"); }).Click(IDC_MANAGE_CREATE);
    m_driver->OnMessageBox("Error: \"Rear\" already exist in the database.\nThe name has to be unique.");
    m_driver->OnDialog(IDD_EDIT_WHEEL)
        .SetText(IDC_WHEEL_NAME, "Rear")
        .SetText(IDC_WHEEL_DESCRIPTION, "Copy")
        .Click(IDOK)
        .Click(IDCANCEL);
    manager.Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+W");
    ASSERT_EQ(m_doc->GetWheelList().GetCount(), 1);
    VWheel* rear = VWheelList::WheelAt(m_doc->GetWheelList().GetHead());
    EXPECT_EQ(m_doc->GetWheelList().GetLastID(), rear->GetID());
    EXPECT_EQ(rear->GetPosition(), (int)VWheel::positionBack);
    EXPECT_FLOAT_EQ(rear->GetCircumference(), 210.5f);
    EXPECT_TRUE(m_doc->IsModified());

    // The bike carries it at the back (the attachments dialog does that); a ride of the bike
    // over a trail ridden on the back wheel uses it.
    auto* bike = new VBike("Racer");
    bike->SetBackWheelID(rear->GetID());
    m_doc->GetBikeList().Insert(bike);
    ASSERT_TRUE(AddTrail("Loop")->TestFlag(VTrail::flagBackWheel));
    RideThroughTheEntryManager("Racer", "Loop");
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    m_driver->OnDialog(IDD_WHEELS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Row(IDC_WHEELS_LIST, 0)[2], "Racer");
            EXPECT_EQ(v.RowText(IDC_WHEELS_LIST, 0, 6), "1");
        })
        .Click(IDOK);
    m_driver->SendCommand(Frame(), ID_MANAGE_WHEELS);

    VWheelUsageReport report;
    report_entry_test::SetUpTemplate(report, report_entry_test::kText, {{23, "Date", 10}}, "Wheels");
    const std::string listed = report_run_test::RunReport(report, *m_doc, Path("wheels.txt").GetString());
    EXPECT_NE(listed.find("Rear"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("never used"), std::string::npos) << listed;

    const CString path = Path("wheels.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    {
        CKiroDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        const VWheel* stored = VWheelList::WheelAt(reopened.GetWheelList().GetHead());
        const VEntry* ride = VEntryList::EntryAt(reopened.GetBikingEntryList().GetHead());
        EXPECT_EQ(stored->GetName(), "Rear");
        EXPECT_TRUE(stored->IsUsedBy(ride->GetID()));
    }

    // Deleted with its bike's consent, the wheel leaves a wheel usage template and the
    // equipment and group rules once the manager closes.
    const WORD wheelId = rear->GetID();
    auto* usage = new VWheelUsageReport;
    usage->SetName("Chosen wheels");
    usage->GetChosenIds().Add(wheelId);
    m_doc->GetReportTemplateList().Insert(usage);
    auto* item = new VEquipment;
    item->SetName("Bottle");
    VRuleSetList rules(VRuleSetList::kindSelection);
    rules.AddRuleSet(RulesNaming(VRule::critWheels, wheelId));
    item->SetRuleSetList(&rules);
    m_doc->GetEquipmentList().Insert(item);
    auto* group = new VSelectGroup(VRuleSetList::kindSelection);
    group->SetName("Back wheel rides");
    group->GetRuleList()->AddRuleSet(RulesNaming(VRule::critWheels, wheelId));
    m_doc->GetSelectList().Insert(group);

    // A new database enforces its integrity: the mounted wheel stays.
    ASSERT_TRUE(m_doc->GetSetup().IsOption(VSetup::OptEnforceIntegrity));
    m_driver->OnMessageBox("Unable to delete the selected wheel 'Rear'\ndue to enforced database integrity.");
    m_driver->OnDialog(IDD_WHEELS).Select(IDC_WHEELS_LIST, "Rear").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->SendCommand(Frame(), ID_MANAGE_WHEELS);
    m_doc->GetSetup().SetOption(VSetup::OptEnforceIntegrity, FALSE);
    m_driver->OnMessageBox("The wheel is attached to bike 'Racer'\nThis attachment will be cleared if you delete the "
                           "wheel.\nDo you want to delete the wheel?")
        .Answer(IDYES);
    m_driver->OnDialog(IDD_WHEELS)
        .Select(IDC_WHEELS_LIST, "Rear")
        .Click(IDC_MANAGE_DELETE)
        .Do([usage](AfxDialogView&) { EXPECT_EQ(usage->GetChosenIds().GetSize(), 1); })
        .Click(IDOK);
    m_driver->SendCommand(Frame(), ID_MANAGE_WHEELS);
    EXPECT_TRUE(m_doc->GetWheelList().IsEmpty());
    EXPECT_EQ(bike->GetBackWheelID(), 0);
    EXPECT_EQ(usage->GetChosenIds().GetSize(), 0);
    EXPECT_FALSE(Names(item->GetRuleSetList(), wheelId));
    EXPECT_FALSE(Names(group->GetRuleList(), wheelId));
}

// A deleted wheel or tire takes the equipment attached to it along: under enforced integrity
// the item is no longer held by the gone object, and the file keeps no attachment to it.
TEST_F(WheelsCommandTest, ADeletedWheelOrTireLeavesNoEquipmentAttachedToIt)
{
    ASSERT_TRUE(m_doc->GetSetup().IsOption(VSetup::OptEnforceIntegrity));
    auto* wheel = new VWheel("Spare");
    m_doc->GetWheelList().Insert(wheel);
    auto* tireType = new VTireType("Slick");
    m_doc->GetTireTypeList().Insert(tireType);
    auto* tire = new VTire("GP4000");
    tire->SetTypeID(tireType->GetID());
    m_doc->GetTireList().Insert(tire);
    // The objects of every kind have ids of their own: the bike shares the wheel's.
    auto* bike = new VBike("Racer");
    m_doc->GetBikeList().Insert(bike);
    ASSERT_EQ(bike->GetID(), wheel->GetID());
    const auto addType = [this](const char* name, int kind) {
        auto* type = new VEquipmentType(name);
        type->SetObjectKind(kind);
        m_doc->GetEquipmentTypeList().Insert(type);
        return type->GetID();
    };
    const WORD onWheels = addType("Wheel parts", VEquipmentType::kindWheel);
    const WORD onTires = addType("Tire parts", VEquipmentType::kindTire);
    const WORD onBikes = addType("Bike parts", VEquipmentType::kindBike);
    const auto addItem = [this](const char* name, WORD type, WORD objectId) {
        auto* item = new VEquipment(name);
        item->SetType(type);
        item->AttachObject(objectId);
        m_doc->GetEquipmentList().Insert(item);
    };
    addItem("Magnet", onWheels, wheel->GetID());
    addItem("Reflector", onWheels, wheel->GetID());
    addItem("Valve cap", onTires, tire->GetID());
    addItem("Bell", onBikes, bike->GetID());

    m_driver->OnMessageBox("Do you want to delete the wheel?").Answer(IDYES);
    m_driver->OnDialog(IDD_WHEELS).Select(IDC_WHEELS_LIST, "Spare").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+W");
    m_driver->OnMessageBox("Do you want to delete the tire?").Answer(IDYES);
    m_driver->OnDialog(IDD_TIRES).Select(IDC_TIRES_LIST, "GP4000").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Tires...\tCtrl+Shift+T"});
    ASSERT_TRUE(m_doc->GetWheelList().IsEmpty());
    ASSERT_TRUE(m_doc->GetTireList().IsEmpty());

    m_driver->OnMessageBox("Do you want to delete\nthe selected equipment?").Answer(IDYES);
    m_driver->OnDialog(IDD_EQUIPMENT).Select(IDC_EQUIPMENT_ITEMS, "Magnet").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+E");
    EXPECT_EQ(m_doc->GetEquipmentList().FindByName("Magnet"), nullptr);

    const CString path = Path("detached.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const auto attachments = [&reopened](const char* name) {
        const auto* item = static_cast<const VEquipment*>(reopened.GetEquipmentList().FindByName(name));
        return item ? item->GetObjectCount() : -1;
    };
    EXPECT_EQ(attachments("Reflector"), 0);
    EXPECT_EQ(attachments("Valve cap"), 0);
    EXPECT_EQ(attachments("Bell"), 1);
}

}   // namespace
