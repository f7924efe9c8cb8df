// "&Tires..." and "&Bike, wheel && tire attachments..." from the Manage menu in a new database: a
// tire type and two tires made there, both wheels and tires mounted on a bike, and a ride of that
// bike that counts them all, in the report and after the file is saved and opened again.
#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VWheel.h"
#include "manage/equipment/AttachBikeIds.h"
#include "manage/equipment/TireIds.h"
#include "log/VSelectGroup.h"
#include "report/entry/VBikeUsageReports.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/new_database_support.h"
#include "tests/report_entry/report_entry_test_support.h"
#include "ui/CKiroManageDialog.h"

namespace {

using TiresCommandTest = new_database_test::NewDatabaseTest;

TEST_F(TiresCommandTest, TiresMadeAndMountedThereCountTheRidesOfTheirBike)
{
    // The menu text includes the tab and accelerator. The attachments item is checked while the
    // database has no bike or wheel, and it is expected to be disabled.
    EXPECT_EQ(m_driver->MenuItem(Frame(), ID_MANAGE_TIRES).text, "&Tires...\tCtrl+Shift+T");
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_TIRES).enabled);
    EXPECT_FALSE(m_driver->MenuItem(Frame(), ID_MANAGE_BIKE_ATTACHMENTS).enabled);
    m_doc->GetSetup().SetWarning(IDD_EDIT_TIRE, (int)MB_DONT_TELL_AGAIN);

    auto* bike = new VBike("Racer");
    bike->SetWheelClass(2);
    m_doc->GetBikeList().Insert(bike);
    // Two wheels, one for each position, are made directly in the document so that the attachment
    // dialog below can mount them.
    for (auto [name, position] : {std::pair{"Front", VWheel::positionFront}, std::pair{"Rear", VWheel::positionBack}}) {
        auto* wheel = new VWheel(name);
        wheel->SetPosition(position);
        wheel->SetCircumference(210);
        m_doc->GetWheelList().Insert(wheel);
    }

    // A type, edited in its own dialog, and two tires of it.
    m_driver->OnDialog(IDD_TIRE_TYPES)
        .Type(IDC_TIRE_TYPES_NAMES, "Road 23")
        .Click(IDC_TIRE_TYPES_ADD)
        .Select(IDC_TIRE_TYPES_NAMES, "Road 23")
        .Click(IDC_TIRE_TYPES_EDIT)
        .Click(IDOK);
    // This script runs when Edit is clicked in the types dialog. The unit label reads "cm", so 2.3
    // is a width in centimetres, and "Off road" is read back as class 2 further down.
    m_driver->OnDialog(IDD_EDIT_TIRE_TYPE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TIRE_TYPE_UNIT), "cm"); })
        .SetText(IDC_TIRE_TYPE_WIDTH, "2.3")
        .Select(IDC_TIRE_TYPE_CLASS, "Off road")
        .SetText(IDC_TIRE_TYPE_DESCRIPTION, "Slick")
        .Click(IDOK);
    // Each tire dialog clicks OK before a type is chosen. The scripted message box answers that,
    // then the type is selected and the second OK goes through. One such dialog is shown for each
    // of the two creates in the Tires dialog.
    for (const char* name : {"Conti front", "Conti rear"}) {
        m_driver->OnDialog(IDD_EDIT_TIRE)
            .SetText(IDC_TIRE_NAME, name)
            .Click(IDOK)
            .Select(IDC_TIRE_TYPE, "Road 23")
            .Click(IDOK);
        m_driver->OnMessageBox("You must select a tire type.");
    }
    // The Types button runs the types script first, so "Road 23" exists before the two tire
    // dialogs select it; the count label confirms both tires.
    m_driver->OnDialog(IDD_TIRES)
        .Click(IDC_TIRES_TYPES)
        .Click(IDC_MANAGE_CREATE)
        .Click(IDC_MANAGE_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 tires"); })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Tires...\tCtrl+Shift+T"});
    ASSERT_EQ(m_doc->GetTireTypeList().GetCount(), 1);
    // The list holds exactly one type, asserted above, so its head record is "Road 23".
    const VTireType* road = static_cast<VTireType*>(VBaseList::RecordAt(m_doc->GetTireTypeList().GetHead()));
    EXPECT_FLOAT_EQ(road->GetWidth(), 2.3f);
    EXPECT_EQ(road->GetClass(), 2);
    EXPECT_EQ(road->GetDescription(), "Slick");
    ASSERT_EQ(m_doc->GetTireList().GetCount(), 2);

    // Both wheels on the bike, a tire on each.
    m_driver->OnDialog(IDD_ATTACH_BIKE)
        .Select(IDC_ATTACH_BIKES, "Racer")
        .Select(IDC_ATTACH_WHEELS, "Front")
        .Click(IDC_ATTACH_UPDATE_BIKE)
        .Select(IDC_ATTACH_TIRES, "Conti front")
        .Click(IDC_ATTACH_UPDATE_WHEEL)
        .Check(IDC_ATTACH_BACK)
        .Select(IDC_ATTACH_WHEELS, "Rear")
        .Click(IDC_ATTACH_UPDATE_BIKE)
        .Select(IDC_ATTACH_TIRES, "Conti rear")
        .Click(IDC_ATTACH_UPDATE_WHEEL)
        .Click(IDOK);
    // IDC_ATTACH_BACK is checked before "Rear" is chosen, so the second update mounts that wheel
    // in the back position, as GetBackWheelID confirms.
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Bike, wheel && tire attachments..."});
    const VWheel* front = static_cast<VWheel*>(m_doc->GetWheelList().FindByName("Front"));
    const VWheel* rear = static_cast<VWheel*>(m_doc->GetWheelList().FindByName("Rear"));
    const VTire* frontTire = static_cast<VTire*>(m_doc->GetTireList().FindByName("Conti front"));
    const VTire* rearTire = static_cast<VTire*>(m_doc->GetTireList().FindByName("Conti rear"));
    EXPECT_EQ(bike->GetFrontWheelID(), front->GetID());
    EXPECT_EQ(bike->GetBackWheelID(), rear->GetID());
    EXPECT_EQ(front->GetTireID(), frontTire->GetID());
    EXPECT_EQ(rear->GetTireID(), rearTire->GetID());
    EXPECT_TRUE(m_doc->IsModified());

    VTrail* trail = AddTrail("Loop");
    // The trail must use both wheels for the ride below to count both tires.
    ASSERT_TRUE(trail->TestFlag(VTrail::flagFrontWheel) && trail->TestFlag(VTrail::flagBackWheel));
    RideThroughTheEntryManager("Racer", "Loop");
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    // After the one ride, column 5 reads "1" for both tires and row 0 is the front one. The dialog
    // is opened with the Ctrl+Shift+T keys shown in the menu text.
    m_driver->OnDialog(IDD_TIRES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_TIRES_LIST, 0, 5), "1");
            EXPECT_EQ(v.RowText(IDC_TIRES_LIST, 1, 5), "1");
            EXPECT_EQ(v.RowText(IDC_TIRES_LIST, 0, 2), "Front");
        })
        .Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+T");

    VTireUsageReport report;
    // A text template with a single column, id 23, titled "Date" and 10 wide; the output is only
    // checked for the rear tire's name.
    report_entry_test::SetUpTemplate(report, report_entry_test::kText, {{23, "Date", 10}}, "Tires");
    const std::string listed = report_run_test::RunReport(report, *m_doc, Path("tires.txt").GetString());
    EXPECT_NE(listed.find("Conti rear"), std::string::npos) << listed;

    const CString path = Path("tires.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // The ride's tire ids, TRUE for the front and FALSE for the back, are compared with the ids of
    // the objects made before the save, so ids must survive the file.
    const VEntryBiking* ride = VEntryBikingList::BikingAt(reopened.GetBikingEntryList().GetHead());
    EXPECT_EQ(ride->GetTireId(TRUE), frontTire->GetID());
    EXPECT_EQ(ride->GetTireId(FALSE), rearTire->GetID());
    const auto* storedFront = static_cast<VWheel*>(reopened.GetWheelList().FindByName("Front"));
    EXPECT_EQ(storedFront->GetTireID(), frontTire->GetID());
    EXPECT_TRUE(storedFront->IsUsedBy(ride->GetID()));
    EXPECT_EQ(reopened.GetBikeList().GetByID(bike->GetID())->GetBackWheelID(), rear->GetID());

    // Deleted once its wheel lets it go, the tire leaves a tire usage template and the equipment
    // and group rules when the manager closes.
    const WORD tireId = rearTire->GetID();
    // A usage template, an equipment selection rule and a select group all name the rear tire's
    // id; each reference is expected to be gone after the delete.
    auto* usage = new VTireUsageReport;
    usage->SetName("Chosen tires");
    usage->GetChosenIds().Add(tireId);
    m_doc->GetReportTemplateList().Insert(usage);
    auto* item = new VEquipment;
    item->SetName("Pump");
    VRuleSetList rules(VRuleSetList::kindSelection);
    rules.AddRuleSet(RulesNaming(VRule::critTires, tireId));
    item->SetRuleSetList(&rules);
    m_doc->GetEquipmentList().Insert(item);
    auto* group = new VSelectGroup(VRuleSetList::kindSelection);
    group->SetName("Rear tire rides");
    group->GetRuleList()->AddRuleSet(RulesNaming(VRule::critTires, tireId));
    m_doc->GetSelectList().Insert(group);
    m_doc->GetSetup().SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // The answer is scripted before the Tires dialog whose Delete shows it; the text names wheel
    // 'Rear', which still holds the tire.
    m_driver->OnMessageBox("The tire is attached to wheel 'Rear'\nThis attachment will be cleared if you delete the "
                           "tire.\nDo you want to delete the tire?")
        .Answer(IDYES);
    m_driver->OnDialog(IDD_TIRES).Select(IDC_TIRES_LIST, "Conti rear").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->SendCommand(Frame(), ID_MANAGE_TIRES);
    // rear and usage are objects of m_doc, not of the reopened document, so these checks see what
    // the manager changed when it closed.
    EXPECT_EQ(rear->GetTireID(), 0);
    EXPECT_EQ(usage->GetChosenIds().GetSize(), 0);
    EXPECT_FALSE(Names(item->GetRuleSetList(), tireId));
    EXPECT_FALSE(Names(group->GetRuleList(), tireId));
}

}   // namespace
