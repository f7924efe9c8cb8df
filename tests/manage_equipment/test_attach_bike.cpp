// "Bike, wheel and tire attachment": the lists follow the bike's wheel class and the side, an
// unconfirmed pair is offered before the choice moves on, parts held elsewhere move only after
// the question, and only Close keeps the dialog's state.
#include "manage/equipment/AttachBikeIds.h"
#include "manage/equipment/DlgAttachBike.h"
#include "manage/equipment/WheelIds.h"
#include "tests/manage_equipment/equipment_test_support.h"
#include "ui/CKiroManageDialog.h"

using namespace equipment_test;

namespace {

// Key of the attachment dialog's stored state in m_values; the tests read slots 1, 3, 4 and 10
// under it.
constexpr WORD kKey = 1007;

class AttachBikeTest : public EquipmentTest {
protected:
    // Racer takes wheel class 2 and City keeps its default class. Of the front wheels, Racer is
    // offered the class-0 and class-2 ones but not the class-4 one; of the tires, only Conti,
    // whose type is class 2.
    void SetUp() override
    {
        EquipmentTest::SetUp();
        m_racer = AddBike("Racer");
        m_racer->SetWheelClass(2);
        m_city = AddBike("City");
        m_front0 = AddClassWheel("Front any", VWheel::positionFront, 0);
        m_front2 = AddClassWheel("Front road", VWheel::positionFront, 2);
        AddClassWheel("Front fat", VWheel::positionFront, 4);
        m_back2 = AddClassWheel("Back road", VWheel::positionBack, 2);
        auto* road = new VTireType("Road");
        road->SetClass(2);
        m_tireTypes.Insert(road);
        auto* fat = new VTireType("Fat");
        fat->SetClass(4);
        m_tireTypes.Insert(fat);
        m_roadTire = AddTire("Conti", road);
        AddTire("Knobby", fat);
    }
    VWheel* AddClassWheel(LPCTSTR name, int position, int wheelClass)
    {
        VWheel* wheel = AddWheel(name, position);
        wheel->SetClass(wheelClass);
        return wheel;
    }
    VTire* AddTire(LPCTSTR name, const VTireType* type)
    {
        auto* tire = new VTire(name);
        tire->SetTypeID(type->GetID());
        m_tires.Insert(tire);
        return tire;
    }
    // Lends every list the dialog needs, routes entry selection to ScriptedSelection, queues the
    // test's steps followed by OK or Escape, and only then runs the dialog, so the script is in
    // place when it opens.
    INT_PTR Run(DlgAttachBike& dialog, const std::function<void(AfxDialogScript&)>& steps, bool escape = false)
    {
        dialog.m_pBikes = &m_bikes;
        dialog.m_pWheels = &m_wheels;
        dialog.m_pTires = &m_tires;
        dialog.m_pTireTypes = &m_tireTypes;
        dialog.m_pMonitors = &m_monitors;
        dialog.m_pValues = &m_values;
        dialog.m_pBikingEntries = &m_rides;
        dialog.m_pTrails = &m_trails;
        dialog.m_pSetup = &m_setup;
        dialog.m_pComputers = &m_computers;
        dialog.m_pMaintTypes = &m_maintTypes;
        // Deleted wheel ids go into the base fixture's m_deleted, which the deletion test counts.
        dialog.m_pDeletedWheels = &m_deleted;
        dialog.m_pDeletedTires = &m_deletedTires;
        dialog.m_pfnSelectEntries = &ScriptedSelection::Select;
        AfxDialogScript& script = m_driver.OnDialog(IDD_ATTACH_BIKE);
        steps(script);
        if (escape)
            script.Escape();
        else
            script.Click(IDOK);
        return dialog.DoModal();
    }

    VBike* m_racer = nullptr;
    VBike* m_city = nullptr;
    VWheel* m_front0 = nullptr;
    VWheel* m_front2 = nullptr;
    VWheel* m_back2 = nullptr;
    VTire* m_roadTire = nullptr;
    CWordArray m_deletedTires;
};

TEST_F(AttachBikeTest, TheListsFollowTheBikesClassAndOnlyCloseKeepsTheState)
{
    DlgAttachBike dialog;
    Run(dialog, [this](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // With no bike chosen, neither the wheel list nor "Update bike" can be used.
            EXPECT_EQ(v.Items(IDC_ATTACH_BIKES), (std::vector<CString>{"City", "Racer"}));
            EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_WHEELS));
            EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_UPDATE_BIKE));
        });
        s.Select(IDC_ATTACH_BIKES, "Racer").Do([](AfxDialogView& v) {
            // Racer's class 2 filters out "Front fat" and "Knobby".
            EXPECT_EQ(v.Items(IDC_ATTACH_WHEELS), (std::vector<CString>{"Front any", "Front road"}));
            EXPECT_EQ(v.Items(IDC_ATTACH_TIRES), std::vector<CString>{"Conti"});
            EXPECT_EQ(v.Text(IDC_ATTACH_WHEEL_COUNT), "2");
        });
        // "Update bike" applies the wheel to Racer at once, as the check after "Update wheel"
        // shows.
        s.Select(IDC_ATTACH_WHEELS, "Front road").Click(IDC_ATTACH_UPDATE_BIKE);
        s.Select(IDC_ATTACH_TIRES, "Conti").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ATTACH_INFO_GROUP), "Tire information");
            EXPECT_EQ(v.Text(IDC_ATTACH_INFO_TYPE), "Road");
        });
        s.Click(IDC_ATTACH_UPDATE_WHEEL).Do([this](AfxDialogView& v) {
            EXPECT_EQ(m_racer->GetFrontWheelID(), m_front2->GetID());
            EXPECT_EQ(m_front2->GetTireID(), m_roadTire->GetID());
            // Once the tire is attached, updating is off and clearing is on until the choice
            // changes again.
            EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_UPDATE_WHEEL));
            EXPECT_TRUE(v.IsEnabled(IDC_ATTACH_CLEAR_WHEEL));
        });
        // A bike of class 0 takes wheels of every class.
        s.Select(IDC_ATTACH_BIKES, "City").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_ATTACH_WHEELS).size(), 3u);
            EXPECT_EQ(v.Items(IDC_ATTACH_TIRES).size(), 2u);
        });
        // On the back side only "Back road" is listed; the all-tires box is kept through the
        // stored state.
        s.Check(IDC_ATTACH_BACK).Check(IDC_ATTACH_ALL_TIRES).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_ATTACH_WHEELS), std::vector<CString>{"Back road"});
        });
    });
    EXPECT_TRUE(dialog.IsModified());
    // After OK, slot 4 is FALSE for the back side, slot 3 is TRUE, slot 1 is FALSE and slot 10
    // holds City's id.
    EXPECT_FALSE(m_values.GetBool(kKey, 4, TRUE));
    EXPECT_TRUE(m_values.GetBool(kKey, 3, FALSE));
    EXPECT_FALSE(m_values.GetBool(kKey, 1, TRUE));
    EXPECT_EQ(m_values.GetWord(kKey, 10, 0), m_city->GetID());

    // Escape keeps nothing; the stored bike and side come back.
    DlgAttachBike escaped;
    // The escaped run opens on City (index 0) and the back side, restored from the values stored
    // by the first run, and leaves those values as they were.
    Run(
        escaped,
        [](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Selection(IDC_ATTACH_BIKES), 0);
                EXPECT_EQ(v.Checked(IDC_ATTACH_BACK), BST_CHECKED);
            });
            s.Select(IDC_ATTACH_BIKES, "Racer").Check(IDC_ATTACH_FRONT);
        },
        true);
    EXPECT_EQ(m_values.GetWord(kKey, 10, 0), m_city->GetID());
    EXPECT_FALSE(m_values.GetBool(kKey, 4, TRUE));
}

TEST_F(AttachBikeTest, AnUnconfirmedWheelIsOfferedBeforeTheChoiceMovesOn)
{
    m_racer->SetFrontWheelID(m_front0->GetID());
    m_racer->SetBackWheelID(m_back2->GetID());
    // The same question is queued twice; the answers are used in order, No and then Yes.
    const char* question = "Attachment data for bike 'Racer' has changed.\nDo you want to update this bike first?";
    m_driver.OnMessageBox(question).Answer(IDNO);
    m_driver.OnMessageBox(question).Answer(IDYES);
    DlgAttachBike dialog;
    Run(dialog, [](AfxDialogScript& s) {
        // Another bike: No keeps the old wheel.
        s.Select(IDC_ATTACH_BIKES, "Racer").Select(IDC_ATTACH_WHEELS, "Front road");
        // An enabled "Update bike" marks a wheel choice not yet applied, and moving to another
        // bike asks about it.
        s.Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_ATTACH_UPDATE_BIKE)); });
        s.Select(IDC_ATTACH_BIKES, "City");
        // The other side: the front is offered first, and Yes takes it.
        s.Select(IDC_ATTACH_BIKES, "Racer").Select(IDC_ATTACH_WHEELS, "Front road").Check(IDC_ATTACH_BACK);
        // Checking the back side first offers the pending front wheel; after Yes the list shows
        // the back wheels.
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_ATTACH_WHEELS), std::vector<CString>{"Back road"}); });
    });
    EXPECT_EQ(m_racer->GetFrontWheelID(), m_front2->GetID());
    EXPECT_EQ(m_racer->GetBackWheelID(), m_back2->GetID());
    // Each change of choice asked once, and no other box appeared.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
}

TEST_F(AttachBikeTest, APartHeldElsewhereMovesOnlyAfterOk)
{
    // City already holds "Front road" and "Front any" holds the tire, so moving either asks first.
    m_city->SetFrontWheelID(m_front2->GetID());
    m_front0->SetTireID(m_roadTire->GetID());
    auto* monitor = new VMonitor;
    monitor->SetName("Polar");
    // Racer appears in this monitor's correction table, which adds the note box after its wheel
    // changes.
    monitor->SetCorrection(m_racer->GetID(), 2095);
    m_monitors.Insert(monitor);
    const char* wheelHeld = "Wheel already attached to bike 'City'\nOK to clear this attachment first?";
    const char* tireHeld = "Tire already attached to wheel 'Front any'\nOK to clear this attachment first?";
    m_driver.OnMessageBox(wheelHeld).Answer(IDCANCEL);
    m_driver.OnMessageBox(wheelHeld).Answer(IDOK);
    m_driver.OnMessageBox("Note: The bike Racer is defined in the correction table for one or more\nheart rate "
                          "monitors. You should check that the correction settings is correct for this bike.");
    m_driver.OnMessageBox(tireHeld).Answer(IDCANCEL);
    // Order of the boxes: the wheel question is answered Cancel then OK, the monitor note follows
    // the move, then the tire question is answered Cancel then OK.
    m_driver.OnMessageBox(tireHeld).Answer(IDOK);
    DlgAttachBike dialog;
    Run(dialog, [this](AfxDialogScript& s) {
        s.Select(IDC_ATTACH_BIKES, "Racer").Select(IDC_ATTACH_WHEELS, "Front road").Click(IDC_ATTACH_UPDATE_BIKE);
        // After Cancel, nothing has moved: City keeps the wheel and Racer has none.
        s.Do([this](AfxDialogView&) {
            EXPECT_EQ(m_city->GetFrontWheelID(), m_front2->GetID());
            EXPECT_EQ(m_racer->GetFrontWheelID(), 0);
        });
        s.Click(IDC_ATTACH_UPDATE_BIKE).Select(IDC_ATTACH_TIRES, "Conti").Click(IDC_ATTACH_UPDATE_WHEEL);
        // The tire question was cancelled, so "Front road" still has no tire.
        s.Do([this](AfxDialogView&) { EXPECT_EQ(m_front2->GetTireID(), 0); });
        s.Click(IDC_ATTACH_UPDATE_WHEEL);
    });
    EXPECT_EQ(m_city->GetFrontWheelID(), 0);
    EXPECT_EQ(m_racer->GetFrontWheelID(), m_front2->GetID());
    EXPECT_EQ(m_front0->GetTireID(), 0);
    EXPECT_EQ(m_front2->GetTireID(), m_roadTire->GetID());
}

TEST_F(AttachBikeTest, NoWheelChosenClearsTheSideAndADeletedWheelLeavesNoChoice)
{
    m_racer->SetFrontWheelID(m_front2->GetID());
    m_front2->SetTireID(m_roadTire->GetID());
    // Asked by the wheel manager when the wheel it deletes is attached to a bike; Yes lets the
    // deletion clear the attachment.
    m_driver.OnMessageBox("The wheel is attached to bike 'Racer'\nThis attachment will be cleared if you delete the "
                          "wheel.\nDo you want to delete the wheel?")
        .Answer(IDYES);
    // This script runs when "Manage wheels" is clicked inside the attachment dialog.
    m_driver.OnDialog(IDD_WHEELS).Select(IDC_WHEELS_LIST, "Front road").Click(IDC_MANAGE_DELETE).Click(IDOK);
    DlgAttachBike dialog;
    Run(dialog, [](AfxDialogScript& s) {
        s.Select(IDC_ATTACH_BIKES, "Racer").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ATTACH_INFO_TYPE), "undefined");
            EXPECT_EQ(v.Selection(IDC_ATTACH_WHEELS), 1);
            EXPECT_EQ(v.Selection(IDC_ATTACH_TIRES), 0);
        });
        s.Click(IDC_ATTACH_MANAGE_WHEELS).Do([](AfxDialogView& v) {
            // After the deletion, the side has no wheel chosen, so the tire list and "Clear bike"
            // are disabled.
            EXPECT_EQ(v.Selection(IDC_ATTACH_WHEELS), -1);
            EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_TIRES));
            EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_CLEAR_BIKE));
            EXPECT_EQ(v.Items(IDC_ATTACH_WHEELS), std::vector<CString>{"Front any"});
        });
    });
    EXPECT_EQ(m_racer->GetFrontWheelID(), 0);
    // The deleted wheel's id is reported through m_pDeletedWheels.
    EXPECT_EQ(m_deleted.GetSize(), 1);
    EXPECT_TRUE(dialog.IsModified());

    // A wheel the list no longer chooses: "Update bike" takes that side's wheel off.
    m_racer->SetBackWheelID(m_back2->GetID());
    // With slot 4 FALSE the dialog opens on the back side, as the escaped run shows, so the
    // cleared choice applies to the back wheel.
    m_values.SetBool(kKey, 4, FALSE);
    DlgAttachBike cleared;
    Run(cleared, [](AfxDialogScript& s) {
        s.Select(IDC_ATTACH_BIKES, "Racer").Do([](AfxDialogView& v) {
            // SetCurSel sends no LBN_SELCHANGE, so the notification is sent by hand to let the
            // dialog see the empty choice.
            auto* wheels = static_cast<CListBox*>(v.Control(IDC_ATTACH_WHEELS));
            wheels->SetCurSel(-1);
            v.Window()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ATTACH_WHEELS, LBN_SELCHANGE),
                                    (LPARAM)wheels->GetSafeHwnd());
        });
        s.Click(IDC_ATTACH_UPDATE_BIKE);
    });
    // "Update bike" with no wheel chosen clears Racer's back wheel.
    EXPECT_EQ(m_racer->GetBackWheelID(), 0);
}

}   // namespace
