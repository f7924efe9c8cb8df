// "Tires" with its tire types and punctures: no tire before a type, the types edited in their
// edit-and-list box, mounted tires deleted, and punctures recorded on the rides that used a tire.
#include <utility>

#include "core/VSetup.h"
#include "entryedit/EntryPageIds.h"
#include "manage/equipment/DlgCtrlTire.h"
#include "manage/equipment/DlgCtrlTirePunctures.h"
#include "manage/equipment/DlgCtrlTireTypes.h"
#include "manage/equipment/TireIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/manage_equipment/equipment_test_support.h"

using namespace equipment_test;

namespace {

// The fixture wires the tire dialogs to the shared equipment collections. Message boxes and nested
// dialogs must be queued on the driver before Run or RunPunctures is called.
class TireManagerTest : public EquipmentTest {
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        // The editors' empty-description question is answered for good.
        for (int key : {(int)IDD_EDIT_TIRE, (int)IDD_EDIT_TIRE_TYPE})
            m_setup.SetWarning(key, (int)MB_DONT_TELL_AGAIN);
    }
    // Every collection the manager can reach is wired first. Then the caller's steps are queued,
    // and a final OK is appended, so every run ends with OK unless a step closes the dialog
    // earlier.
    INT_PTR Run(DlgCtrlTire& manager, const std::function<void(AfxDialogScript&)>& steps)
    {
        manager.m_pTireTypes = &m_tireTypes;
        manager.m_pTires = &m_tires;
        manager.m_pWheels = &m_wheels;
        manager.m_pBikes = &m_bikes;
        manager.m_pTrails = &m_trails;
        manager.m_pBikingEntries = &m_rides;
        manager.m_pMaintTypes = &m_maintTypes;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedIds = &m_deleted;
        // Entry selection goes through the scripted stub, so the tests decide which rides are
        // marked and what the selection returns.
        manager.m_pfnSelectEntries = &ScriptedSelection::Select;
        AfxDialogScript& script = m_driver.OnDialog(IDD_TIRES);
        steps(script);
        script.Click(IDOK);
        return manager.DoModal();
    }
    // The type is created on the heap and handed to m_tireTypes. The wheel class defaults to 0.
    VTireType* AddType(LPCTSTR name, int wheelClass = 0)
    {
        auto* type = new VTireType(name);
        type->SetClass(wheelClass);
        m_tireTypes.Insert(type);
        return type;
    }
    VTire* AddTire(LPCTSTR name, const VTireType* type)
    {
        auto* tire = new VTire(name);
        // A null type leaves the tire with type id 0.
        tire->SetTypeID(type ? type->GetID() : 0);
        m_tires.Insert(tire);
        return tire;
    }
    // A ride from ODO 100 to 150 with the tire at the front, the back or both.
    VEntryBiking* RideOn(int day, const VTire* front, const VTire* back)
    {
        VEntryBiking* ride = AddRide(day);
        ride->SetOdo(FALSE, 100);
        ride->SetOdo(TRUE, 150);
        // The second argument picks the side: TRUE is the front, FALSE is the back.
        ride->SetTireId(front ? front->GetID() : 0, TRUE);
        ride->SetTireId(back ? back->GetID() : 0, FALSE);
        return ride;
    }
    // This works like Run for the punctures dialog of a single tire, with the same appended OK.
    INT_PTR RunPunctures(DlgCtrlTirePunctures& dialog, VTire* tire, const std::function<void(AfxDialogScript&)>& steps)
    {
        dialog.m_pTire = tire;
        dialog.m_pBikingEntries = &m_rides;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pTrails = &m_trails;
        dialog.m_pSetup = &m_setup;
        AfxDialogScript& script = m_driver.OnDialog(IDD_TIRE_PUNCTURES);
        steps(script);
        script.Click(IDOK);
        return dialog.DoModal();
    }
};

TEST_F(TireManagerTest, NoTireBeforeATypeAndTheTypesBoxFollowsTheTypedName)
{
    // An imperial database measures the new type's width in inches.
    m_setup.SetUnit(VSetup::UnitWidth, 0);
    // This types dialog is queued to open when the manager's IDC_TIRES_TYPES button is clicked.
    // All three buttons start disabled while the name box is empty.
    m_driver.OnDialog(IDD_TIRE_TYPES)
        .Do([](AfxDialogView& v) {
            for (UINT id : {(UINT)IDC_TIRE_TYPES_ADD, (UINT)IDC_TIRE_TYPES_EDIT, (UINT)IDC_TIRE_TYPES_DELETE})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Type(IDC_TIRE_TYPES_NAMES, "Road 23")
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_TIRE_TYPES_ADD));
            EXPECT_FALSE(v.IsEnabled(IDC_TIRE_TYPES_EDIT));
        })
        .Click(IDC_TIRE_TYPES_ADD)
        .Type(IDC_TIRE_TYPES_NAMES, "ROAD 23")
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_TIRE_TYPES_ADD));
            EXPECT_TRUE(v.IsEnabled(IDC_TIRE_TYPES_EDIT));
            EXPECT_TRUE(v.IsEnabled(IDC_TIRE_TYPES_DELETE));
        })
        .SetText(IDC_TIRE_TYPES_NAMES, "Gravel")
        .Click(IDOK)
        .Click(IDOK);
    const char* notFound = "The tiretype specified in the edit field is not found\nin the list of  tiretypes.\nDo you "
                           "still want to quit?";
    m_driver.OnMessageBox(notFound).Answer(IDNO);
    m_driver.OnMessageBox(notFound).Answer(IDYES);
    DlgCtrlTire manager;
    Run(manager, [](AfxDialogScript& s) {
        // Neither the button nor the Insert key makes a tire while no type exists.
        s.Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_CREATE)); }).Key(IDC_TIRES_LIST, VK_INSERT);
        // After the types dialog closes with a type added, Create becomes available.
        s.Click(IDC_TIRES_TYPES).Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_CREATE)); });
    });
    ASSERT_EQ(m_tireTypes.GetCount(), 1);
    EXPECT_EQ(static_cast<VTireType*>(m_tireTypes.FindByName("Road 23"))->GetWidthUnit(), 0);
    EXPECT_TRUE(m_tires.IsEmpty());
    // Adding a type through the nested dialog counts as a change to the manager.
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
}

TEST_F(TireManagerTest, ATypeInUseIsKeptUnderIntegrityElseItsTiresShowAnUnknownType)
{
    VTireType* road = AddType("Road", 3);
    AddTire("Conti", road);
    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    // With integrity enforced and Conti using Road, the delete only shows this notice. No
    // confirmation is asked, and the type stays.
    m_driver.OnMessageBox("Unable to delete the selected tire type 'Road'\ndue to enforced database integrity.");
    DlgCtrlTireTypes kept;
    kept.m_pTireTypes = &m_tireTypes;
    kept.m_pTires = &m_tires;
    kept.m_pSetup = &m_setup;
    m_driver.OnDialog(IDD_TIRE_TYPES).Select(IDC_TIRE_TYPES_NAMES, "Road").Click(IDC_TIRE_TYPES_DELETE).Click(IDOK);
    kept.DoModal();
    EXPECT_EQ(m_tireTypes.GetCount(), 1);
    // A refused delete does not mark the dialog modified.
    EXPECT_FALSE(kept.IsModified());

    // A No to the empty description, then Cancel: the type is as it was, and nothing changed.
    m_setup.SetWarning(IDD_EDIT_TIRE_TYPE, 0);
    // This editor opens from the Edit click below. Its OK brings the warning; No keeps the editor
    // open, and Cancel then discards the typed name, width and class.
    m_driver.OnDialog(IDD_EDIT_TIRE_TYPE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TIRE_TYPE_UNIT), "cm"); })
        .SetText(IDC_TIRE_TYPE_NAME, "Road 25")
        .SetText(IDC_TIRE_TYPE_WIDTH, "2.5")
        .Select(IDC_TIRE_TYPE_CLASS, "Off road")
        .Click(IDOK)
        .Click(IDCANCEL);
    m_driver.OnMessageBox("Warning: No description text given.\nOK to continue?").Answer(IDNO);
    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // With integrity off, deleting a type asks for confirmation first, and Yes goes ahead even
    // though a tire uses the type.
    m_driver.OnMessageBox("Do you want to delete\nthe selected tire type?").Answer(IDYES);
    m_driver.OnDialog(IDD_TIRE_TYPES)
        .Select(IDC_TIRE_TYPES_NAMES, "Road")
        .Click(IDC_TIRE_TYPES_EDIT)
        .Do([road](AfxDialogView&) {
            // After Cancel, the type keeps its name, its class 3 and its width of 0.
            EXPECT_EQ(road->GetName(), "Road");
            EXPECT_EQ(road->GetClass(), 3);
            EXPECT_FLOAT_EQ(road->GetWidth(), 0.0f);
        })
        .Select(IDC_TIRE_TYPES_NAMES, "Road")
        .Click(IDC_TIRE_TYPES_DELETE)
        .Click(IDOK);
    DlgCtrlTire manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Click(IDC_TIRES_TYPES).Do([](AfxDialogView& v) {
            // Conti keeps the id of the deleted type, so its type column shows "unknown tiretype".
            // With no type left, Create is disabled again.
            EXPECT_EQ(v.RowText(IDC_TIRES_LIST, 0, 1), "unknown tiretype");
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_CREATE));
        });
    });
    EXPECT_TRUE(m_tireTypes.IsEmpty());
}

TEST_F(TireManagerTest, AMountedTireIsRefusedUnderIntegrityElseItsWheelLetsItGo)
{
    VTireType* road = AddType("Road");
    VTire* conti = AddTire("Conti", road);
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    rear->SetTireID(conti->GetID());
    // The id is read while the tire still exists, so it can be compared with the deleted-ids list
    // afterwards.
    const WORD contiId = conti->GetID();
    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    // Under integrity, deleting a tire mounted on a wheel is refused with this notice, and the
    // tire count stays at 1.
    m_driver.OnMessageBox("Unable to delete the selected tire 'Conti'\ndue to enforced database integrity.");
    DlgCtrlTire refused;
    Run(refused, [](AfxDialogScript& s) { s.Select(IDC_TIRES_LIST, "Conti").Click(IDC_MANAGE_DELETE); });
    EXPECT_EQ(m_tires.GetCount(), 1);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // Without integrity, the question names the wheel. Yes deletes the tire and clears the wheel's
    // tire id.
    m_driver.OnMessageBox("The tire is attached to wheel 'Rear'\nThis attachment will be cleared if you delete the "
                          "tire.\nDo you want to delete the tire?")
        .Answer(IDYES);
    DlgCtrlTire manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Select(IDC_TIRES_LIST, "Conti").Do([](AfxDialogView& v) {
            // Column 2 shows the wheel the tire is mounted on, and column 5 shows 0.
            EXPECT_EQ(v.Row(IDC_TIRES_LIST, 0)[2], "Rear");
            EXPECT_EQ(v.RowText(IDC_TIRES_LIST, 0, 5), "0");
            // No ride used it: no punctures to list.
            EXPECT_FALSE(v.IsEnabled(IDC_TIRES_PUNCTURES));
        });
        s.Click(IDC_MANAGE_DELETE);
    });
    EXPECT_TRUE(m_tires.IsEmpty());
    EXPECT_EQ(rear->GetTireID(), 0);
    // The deleted tire's id is recorded once in m_deleted.
    ASSERT_EQ(m_deleted.GetSize(), 1);
    EXPECT_EQ(m_deleted[0], contiId);
}

TEST_F(TireManagerTest, PuncturesAreChosenAmongTheTiresRidesAndActOnTheirOwnRow)
{
    VTire* conti = AddTire("Conti", AddType("Road"));
    // Conti is on the back of one ride and on both sides of another. The third ride uses no tire
    // and must not be offered.
    VEntryBiking* backOnly = RideOn(1, nullptr, conti);
    VEntryBiking* both = RideOn(2, conti, conti);
    RideOn(3, nullptr, nullptr);
    conti->AddPuncture(both->GetID(), 110);
    conti->AddPuncture(both->GetID(), 140);
    // `both` is marked before the dialog runs; the end of the test checks that only that mark is
    // left afterwards.
    SelectRides({both});

    // A new puncture: only the rides of the tire are offered, the back-only one disables the
    // front box, a reading outside the range is refused and 0 stands for the end of the ride.
    m_driver.OnDialog(IDD_SELECT_INDIVIDUAL)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_INDIVIDUAL_LIST).size(), 2u); })
        .SelectIndex(IDC_INDIVIDUAL_LIST, 0)
        .Click(IDOK);
    m_driver.OnDialog(IDD_PUNCTURE_ENTRY)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_PUNCTURE_RANGE), "ODO range: 100.0 -> 150.0 (km)");
            EXPECT_FALSE(v.IsEnabled(IDC_PUNCTURE_FRONT));
            EXPECT_EQ(v.Checked(IDC_PUNCTURE_BACK), BST_CHECKED);
        })
        .SetText(IDC_PUNCTURE_BACK_ODO, "160")
        .Click(IDOK)
        .SetText(IDC_PUNCTURE_BACK_ODO, "0")
        .Click(IDOK);
    m_driver.OnMessageBox(
        "Error: The specified ODO value is outside the ODO range for the training entry.\nPlease specify a new ODO value.");
    DlgCtrlTirePunctures dialog;
    RunPunctures(dialog, conti, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // The two punctures recorded on `both` are listed; row 1 is the one at 140. Delete
            // stays off until a row is clicked.
            EXPECT_EQ(v.RowCount(IDC_PUNCTURES_LIST), 2);
            EXPECT_EQ(v.Row(IDC_PUNCTURES_LIST, 1)[0], "2");
            EXPECT_EQ(v.Row(IDC_PUNCTURES_LIST, 1)[2], "140.0");
            EXPECT_FALSE(v.IsEnabled(IDC_PUNCTURES_DELETE));
        });
        // Add opens the queued selection dialog and then the queued puncture entry.
        s.Click(IDC_PUNCTURES_ADD);
        // The second of the two punctures of one ride goes; the first stays.
        s.ClickRow(IDC_PUNCTURES_LIST, 1).Click(IDC_PUNCTURES_DELETE);
    });
    // The result is the 110 puncture of `both` followed by the new one on the back-only ride at
    // 150.
    ASSERT_EQ(conti->GetPunctures().GetSize(), 2);
    EXPECT_FLOAT_EQ(conti->GetPunctures()[0].GetOdo(), 110.0f);
    EXPECT_EQ(conti->GetPunctures()[1].GetEntryID(), backOnly->GetID());
    EXPECT_FLOAT_EQ(conti->GetPunctures()[1].GetOdo(), 150.0f);
    EXPECT_EQ(SelectedRides(), std::vector<WORD>{both->GetID()});
    EXPECT_TRUE(dialog.IsModified());
}

// A puncture's ride is written with its start time as the ride's sheet shows it: AM or PM on the
// 12-hour clock of the settings.
TEST_F(TireManagerTest, ThePuncturesListWritesTheStartTimeAsTheSheetShowsIt)
{
    VTire* conti = AddTire("Conti", AddType("Road"));
    VEntryBiking* ride = RideOn(2, conti, conti);
    // The ride is moved to 16:15, given as seconds after midnight: 16 × 3600 + 15 × 60 = 58500.
    ride->SetDateTime(VDateTime(ride->GetDateTime().GetDate(), 16 * 3600.0f + 15 * 60));
    conti->AddPuncture(ride->GetID(), 110);
    // The date is formatted the same way the dialog formats it, so only the time part differs
    // between the two cases.
    const CString date = ride->GetDateTime().Format(m_setup.GetDateFormatString());
    // With the 24-hour option off, the row shows "04:15 PM"; with it on, it shows "16:15".
    for (const auto& [clock24, time] : {std::pair{FALSE, "04:15 PM"}, std::pair{TRUE, "16:15"}}) {
        SCOPED_TRACE(time);
        m_setup.SetOption(VSetup::Opt24HourClock, clock24);
        DlgCtrlTirePunctures dialog;
        // The structured binding is captured through an init-capture, because the lambda captures
        // it by name.
        RunPunctures(dialog, conti, [&, time = time](AfxDialogScript& s) {
            s.Do([&](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_PUNCTURES_LIST, 0, 1), date + " " + time); });
        });
    }
}

}   // namespace
