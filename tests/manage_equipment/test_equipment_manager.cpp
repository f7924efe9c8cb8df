// "Equipment" and "Equipment types" with their editors: switching an item on and off from the
// status column and the pop-up menu, the order of the attach kinds, what deleting asks, the
// override rules an edit keeps or drops, and the editors' checks.
#include "entryedit/EntryPageIds.h"
#include "log/VRuleSet.h"
#include "manage/equipment/DlgCtrlEquipment.h"
#include "manage/equipment/DlgCtrlEquipmentTypes.h"
#include "manage/equipment/DlgEditEquipment.h"
#include "manage/equipment/EquipmentIds.h"
#include "tests/manage_equipment/equipment_items_support.h"

using namespace equipment_test;

namespace {

// Fixture for the equipment manager; its SetUp and Run give each test the same warning setting and
// the same list wiring before any dialog opens.
class EquipmentManagerTest : public EquipmentItemsTest {
protected:
    void SetUp() override
    {
        EquipmentItemsTest::SetUp();
        // Stored in the setup before every test, so each test starts with the same warning setting
        // for the equipment editor's dialog id.
        m_setup.SetWarning(IDD_EDIT_EQUIPMENT, (int)MB_DONT_TELL_AGAIN);
    }
    // Points every list pointer of the manager at the fixture's lists, then registers the script
    // before DoModal, because the modal loop is what plays the script back. The steps are added
    // first and the OK click last, so the dialog always closes after them. Returns what DoModal
    // returns.
    INT_PTR Run(DlgCtrlEquipment& manager, const std::function<void(AfxDialogScript&)>& steps)
    {
        manager.m_pTypes = &m_types;
        manager.m_pEquipment = &m_equipment;
        manager.m_pBikes = &m_bikes;
        manager.m_pTrails = &m_trails;
        manager.m_pWheels = &m_wheels;
        manager.m_pTires = &m_tires;
        manager.m_pBikingEntries = &m_rides;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedIds = &m_deleted;
        // The manager's entry selection goes through the scripted selection, not a real selection
        // dialog, so a test can answer it from the script.
        manager.m_pfnSelectEntries = &ScriptedSelection::Select;
        AfxDialogScript& script = m_driver.OnDialog(IDD_EQUIPMENT);
        steps(script);
        script.Click(IDOK);
        return manager.DoModal();
    }
};

TEST_F(EquipmentManagerTest, TheStatusColumnAndThePopUpSwitchAnItem)
{
    const VEquipmentType* lights = AddType("Lights");
    VEquipment* front = AddItem("Front light", lights);
    VEquipment* rear = AddItem("Rear light", lights);
    const int frontRevision = front->GetRevisionCount();
    const int rearRevision = rear->GetRevisionCount();
    m_values.SetBool(1005, 4, FALSE);   // "&Show all" off
    DlgCtrlEquipment manager;
    // With "Show all" off, double-clicking the status cell of row 1 (the rear light, by name
    // order) switches it off and hides it, so only the front light and a count of one stay.
    Run(manager, [&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Checked(IDC_EQUIPMENT_VIEW_ALL), BST_UNCHECKED);
             EXPECT_EQ(v.Columns(IDC_EQUIPMENT_ITEMS),
                       (std::vector<CString>{"Name", "Type", "Attached to", "Status", "Created", "Count"}));
             // The type made by AddType without a kind shows "bike" in the attach column, the kind
             // its items attach to.
             EXPECT_EQ(v.Row(IDC_EQUIPMENT_ITEMS, 1)[2], "bike");
         })
            .Do([this](AfxDialogView& v) { DoubleClickCell(m_driver, v, IDC_EQUIPMENT_ITEMS, 1, 3); })
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 0), std::vector<CString>{"Front light"});
                EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 equipment");
            })
            // The pop-up shows the item's switches; each choice turns one and the next pop-up
            // shows it turned.
            .RightClickRow(IDC_EQUIPMENT_ITEMS, 0, ID_EQUIPMENT_SINGLE_ATTACH)
            .RightClickRow(IDC_EQUIPMENT_ITEMS, 0, ID_EQUIPMENT_ENABLE)
            .Check(IDC_EQUIPMENT_VIEW_ALL)
            .Do([](AfxDialogView& v) {
                // With "Show all" checked again, both disabled items come back and both read
                // "Disabled".
                EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 3), (std::vector<CString>{"Disabled", "Disabled"}));
            });
    });
    EXPECT_FALSE(rear->IsEnabled());
    EXPECT_GT(rear->GetRevisionCount(), rearRevision);
    EXPECT_FALSE(front->IsEnabled());
    EXPECT_FALSE(front->IsSingleAttach());
    // The first pop-up choice cleared single attach and the second disabled the item, yet the
    // revision count is unchanged. The rear light switched from the status column did move on.
    EXPECT_EQ(front->GetRevisionCount(), frontRevision);   // the pop-up does not stamp the item
    // One pop-up menu is recorded per right-click, and each keeps the checked state it was shown
    // with.
    ASSERT_EQ(m_driver.PopupMenus().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& menu = m_driver.PopupMenus()[i];
        ASSERT_EQ(menu.size(), 2u);
        EXPECT_EQ(menu[0].text, "Enable");
        EXPECT_TRUE(menu[0].checked);
        EXPECT_EQ(menu[1].text, "Attach to only one object");
        // Only the first menu shows single attach checked, because that choice cleared it before
        // the second pop-up opened.
        EXPECT_EQ(menu[1].checked, i == 0) << i;
    }
    EXPECT_TRUE(manager.IsModified());
}

// The tip the header shows over a column's title.
CString HeaderTip(AfxDialogView& v, UINT listId, int column)
{
    // The header's item rect is in header coordinates. It goes through screen coordinates into the
    // list's client coordinates, the frame in which its centre is passed to ToolTip.
    auto* list = static_cast<CListCtrl*>(v.Window()->GetDlgItem(listId));
    CHeaderCtrl* header = list->GetHeaderCtrl();
    CRect item;
    header->GetItemRect(column, &item);
    header->ClientToScreen(&item);
    list->ScreenToClient(&item);
    return v.ToolTip(listId, item.CenterPoint().x, item.CenterPoint().y);
}

TEST_F(EquipmentManagerTest, TheAttachedToColumnsNameTheKindsAndSortByThem)
{
    const VEquipmentType* onWheel = AddType("Reflectors", VEquipmentType::kindWheel);
    const VEquipmentType* onBike = AddType("Lights", VEquipmentType::kindBike);
    const VEquipmentType* onTire = AddType("Chains", VEquipmentType::kindTire);
    AddItem("A", onWheel);
    AddItem("B", onTire);
    AddItem("C", onBike);
    // An item with no type shows an empty attach cell.
    AddItem("D", nullptr);
    // The types manager names the kind its types attach to in the same words.
    m_driver.OnDialog(IDD_EQUIPMENT_TYPES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_EQUIPMENT_ITEMS)[1], "Attached to");
            EXPECT_EQ(HeaderTip(v, IDC_EQUIPMENT_ITEMS, 1), "What the equipment type attaches to");
        })
        .Click(IDOK);
    DlgCtrlEquipment manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Columns(IDC_EQUIPMENT_ITEMS)[2], "Attached to");
             EXPECT_EQ(HeaderTip(v, IDC_EQUIPMENT_ITEMS, 2), "What the equipment is attached to");
         })
            .HeaderClick(IDC_EQUIPMENT_ITEMS, 2)
            .Do([](AfxDialogView& v) {
                // Sorting on the column orders the kind words alphabetically (bike, tire, wheel),
                // not in the editor's kind order (bike, wheel, tire). The typeless item with its
                // empty cell comes last.
                EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 2), (std::vector<CString>{"bike", "tire", "wheel", ""}));
            })
            .Click(IDC_EQUIPMENT_TYPES);
    });
}

// What Delete asks depends on the item's attachment and the enforced integrity.
TEST_F(EquipmentManagerTest, DeletingAsksAccordingToTheAttachment)
{
    const VBike* bike = AddBike("Racer");
    const VEquipmentType* lights = AddType("Lights");
    struct Case {
        const char* name;
        BOOL attached;
        BOOL enforced;
        const char* message;
        bool deleted;
    };
    // Only an attached item under enforced integrity is refused, with a box that is closed by OK.
    // An attached item without enforcement and an unattached one are both asked about and deleted
    // on Yes.
    const Case cases[] = {
        {"Lamp", TRUE, TRUE, "Unable to delete the selected equipment 'Lamp'\ndue to enforced database integrity.", false},
        {"Lamp", TRUE, FALSE,
         "The equipment is attached to object 'Racer'\nThis attachment will be cleared if you delete the "
         "equipment.\nDo you want to delete the equipment?",
         true},
        {"Pump", FALSE, TRUE, "Do you want to delete\nthe selected equipment?", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        VEquipment* item = AddItem(c.name, lights);
        if (c.attached)
            item->AttachObject(bike->GetID());
        m_setup.SetOption(VSetup::OptEnforceIntegrity, c.enforced);
        // The answer tells the case apart: IDYES goes to the question that deletes, IDOK closes
        // the refusal.
        m_driver.OnMessageBox(c.message).Answer(c.deleted ? IDYES : IDOK);
        // Cleared per case so the deleted-id count below counts only this case's deletion.
        m_deleted.RemoveAll();
        DlgCtrlEquipment manager;
        Run(manager, [&c](AfxDialogScript& s) { s.Select(IDC_EQUIPMENT_ITEMS, c.name).Click(IDC_MANAGE_DELETE); });
        EXPECT_EQ(m_equipment.FindByName(c.name) == nullptr, c.deleted);
        EXPECT_EQ(m_deleted.GetSize(), c.deleted ? 1 : 0);
        // Empties the list after each case; the first two cases both use "Lamp", so FindByName
        // would otherwise find the first case's item.
        m_equipment.DeleteAll();
    }
}

// The types manager: one type reads without the plural, and a type that items have stays.
TEST_F(EquipmentManagerTest, ATypeInUseStaysAndOneTypeIsCountedWithoutPlural)
{
    // The third argument is the maximum count, which the types list shows as "2" in its third
    // column.
    const VEquipmentType* lights = AddType("Lights", VEquipmentType::kindBike, 2);
    AddItem("Front light", lights);
    AddItem("Rear light", lights);
    // Deleting a type that items still use brings this box, and the type is kept.
    m_driver.OnMessageBox("I'm sorry, I'm afraid I can't do this.\nThe equipment type 'Lights' is in use in the "
                          "database.");
    m_driver.OnDialog(IDD_EQUIPMENT_TYPES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 equipment type");
            EXPECT_EQ(v.Row(IDC_EQUIPMENT_ITEMS, 0), (std::vector<CString>{"Lights", "bike", "2", v.RowText(IDC_EQUIPMENT_ITEMS, 0, 3)}));
        })
        .Select(IDC_EQUIPMENT_ITEMS, "Lights")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 equipment type, \"Lights\" selected"); })
        .Click(IDC_MANAGE_DELETE)
        .Click(IDOK);
    DlgCtrlEquipment manager;
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_EQUIPMENT_TYPES); });
    EXPECT_EQ(m_types.GetCount(), 1);
    // A refused deletion leaves the manager unmodified.
    EXPECT_FALSE(manager.IsModified());
}

TEST_F(EquipmentManagerTest, TheEditorsRefuseWhatTheyCannotStore)
{
    AddType("Lights");
    m_driver.OnMessageBox("The equipment type must have a name.");
    m_driver.OnMessageBox("Error: \"Lights\" already exist in the database.\nThe name has to be unique.");
    m_driver.OnDialog(IDD_EDIT_EQUIPMENT_TYPE)
        .Do([](AfxDialogView& v) {
            // A new type starts on the first kind, "bike", with a maximum count of 1.
            EXPECT_EQ(v.Items(IDC_EQUIPMENT_KIND), (std::vector<CString>{"bike", "wheel", "tire"}));
            EXPECT_EQ(v.Selection(IDC_EQUIPMENT_KIND), 0);
            // The first OK has an empty name and the second a duplicate name; each is refused with
            // its box in that order, and the editor stays open until "Cages" is accepted.
            EXPECT_EQ(v.Text(IDC_EQUIPMENT_MAX_COUNT), "1");
        })
        .Click(IDOK)
        .SetText(IDC_EQUIPMENT_NAME, "Lights")
        .Click(IDOK)
        .SetText(IDC_EQUIPMENT_NAME, "Cages")
        .Select(IDC_EQUIPMENT_KIND, "wheel")
        .SetText(IDC_EQUIPMENT_MAX_COUNT, "3")
        .Click(IDOK);
    m_driver.OnMessageBox("The equipment must have a name.");
    // The equipment editor likewise refuses first an empty name, then a missing type, and then
    // saves "Cage" of type "Cages".
    m_driver.OnMessageBox("No equipment type is specified.\nPlease select an equipment type from the list.");
    m_driver.OnDialog(IDD_EDIT_EQUIPMENT)
        .Click(IDOK)
        .SetText(IDC_EQUIPMENT_NAME, "Cage")
        .Click(IDOK)
        .Select(IDC_EQUIPMENT_TYPE, "Cages")
        .Click(IDOK);
    // The types manager opened from the equipment manager creates the type with its editor first,
    // so the equipment editor opened afterwards can offer "Cages".
    m_driver.OnDialog(IDD_EQUIPMENT_TYPES).Click(IDC_MANAGE_CREATE).Click(IDOK);
    DlgCtrlEquipment manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Click(IDC_EQUIPMENT_TYPES).Click(IDC_MANAGE_CREATE);
    });
    const auto* cages = static_cast<VEquipmentType*>(m_types.FindByName("Cages"));
    ASSERT_NE(cages, nullptr);
    EXPECT_EQ(cages->GetObjectKind(), VEquipmentType::kindWheel);
    EXPECT_EQ(cages->GetMaxCount(), 3);
    const auto* cage = static_cast<VEquipment*>(m_equipment.FindByName("Cage"));
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->GetType(), cages->GetID());
    // The single-attach box was never touched in the editor, so this is what a new item starts
    // with.
    EXPECT_TRUE(cage->IsSingleAttach());
}

// Deleting the override rules drops the item's rules only through OK; Cancel keeps them.
TEST_F(EquipmentManagerTest, DeletedOverrideRulesGoOnlyWithOk)
{
    const VEquipmentType* lights = AddType("Lights");
    VEquipment* item = AddItem("Lamp", lights);
    VRuleSetList rules(VRuleSetList::kindOverride);
    rules.AddRuleSet(new VRuleSet);
    item->SetRuleSetList(&rules);
    // Cancel runs first, so the rules are still there for the OK pass.
    for (int answer : {IDCANCEL, IDOK}) {
        m_driver.OnDialog(IDD_EDIT_EQUIPMENT)
            .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_EQUIPMENT_DELETE_RULES)); })
            .Click(IDC_EQUIPMENT_DELETE_RULES)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_EQUIPMENT_DELETE_RULES)); })
            .Click(answer);
        DlgCtrlEquipment manager;
        Run(manager, [](AfxDialogScript& s) { s.Select(IDC_EQUIPMENT_ITEMS, "Lamp").Click(IDC_MANAGE_EDIT); });
        if (answer == IDCANCEL) {
            ASSERT_NE(item->GetRuleSetList(), nullptr);
            EXPECT_EQ(item->GetRuleSetList()->GetCount(), 1);
        } else {
            // After OK the item has no rule list at all, not an empty one.
            EXPECT_EQ(item->GetRuleSetList(), nullptr);
        }
    }
}

}   // namespace
