// "Equipment attachments" and "Conditional attached equipment": the maximum count of a type on
// one object, what clearing asks, a disabled holder still listed, the state kept for next time,
// and the preset answers within a type's maximum when a ride is confirmed.
#include "entryedit/ConditionalEquipmentIds.h"
#include "entryedit/DlgConditionalEquipment.h"
#include "manage/equipment/DlgAttachEquipment.h"
#include "manage/equipment/EquipmentIds.h"
#include "tests/manage_equipment/equipment_items_support.h"

using namespace equipment_test;

namespace {

// Wires the equipment, types, bikes, wheels, tires, stored values and setup into the dialog, runs
// the steps and then clicks OK.
class EquipmentAttachmentsTest : public EquipmentItemsTest {
protected:
    INT_PTR Run(DlgAttachEquipment& dialog, const std::function<void(AfxDialogScript&)>& steps)
    {
        dialog.m_pEquipment = &m_equipment;
        dialog.m_pTypes = &m_types;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pWheels = &m_wheels;
        dialog.m_pTires = &m_tires;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        AfxDialogScript& script = m_driver.OnDialog(IDD_ATTACH_EQUIPMENT);
        steps(script);
        script.Click(IDOK);
        return dialog.DoModal();
    }
};

// The refusal shown when a second item of a count-one type goes on Racer.
const char kMaxReached[] = "Maximum attachment count reached.\nCannot attach more than 1 of this equipment type\nto "
                           "Racer.";

TEST_F(EquipmentAttachmentsTest, ASecondItemOfACountOneTypeGoesOnABikeOnlyConditionally)
{
    // AddType with no count gives the maximum of 1 named in kMaxReached. The first cage already
    // holds Racer.
    const VBike* bike = AddBike("Racer");
    const VEquipmentType* cages = AddType("Bottle cage");
    VEquipment* first = AddItem("Cage", cages, {bike});
    VEquipment* second = AddItem("Spare cage", cages);
    m_driver.OnMessageBox(kMaxReached);
    DlgAttachEquipment dialog;
    Run(dialog, [](AfxDialogScript& s) {
        // A plain attach of the spare cage is refused with kMaxReached. Ticking conditional and
        // default-on lets it through, and Racer's count column then reads 1. Attaching again with
        // conditional unticked clears default-on, and the last attach restores both flags. Only
        // one box appears in the whole run.
        s.Select(IDC_EQUIPMENT_ITEMS, "Spare cage")
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_ATTACH_EQ_OBJECT_COUNT), "1 bike");
                EXPECT_EQ(v.Row(IDC_ATTACH_EQ_OBJECTS, 0)[0], "Racer");
                EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_EQ_ATTACH));   // no object chosen yet
            })
            .Select(IDC_ATTACH_EQ_OBJECTS, "Racer")
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(v.IsEnabled(IDC_ATTACH_EQ_CONDITIONAL));
                EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_EQ_DEFAULT_ON));
                EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_EQ_CLEAR));
            })
            .Click(IDC_ATTACH_EQ_ATTACH)   // refused
            .Check(IDC_ATTACH_EQ_CONDITIONAL)
            .Check(IDC_ATTACH_EQ_DEFAULT_ON)
            .Click(IDC_ATTACH_EQ_ATTACH)
            .Do([](AfxDialogView& v) {
                EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_EQ_ATTACH));   // nothing left to change
                EXPECT_TRUE(v.IsEnabled(IDC_ATTACH_EQ_CLEAR));
                EXPECT_EQ(v.RowText(IDC_EQUIPMENT_ITEMS, 1, 3), "1");
            })
            // Made plain again, the attachment drops its preset answer.
            .Check(IDC_ATTACH_EQ_CONDITIONAL, BST_UNCHECKED)
            .Click(IDC_ATTACH_EQ_ATTACH)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Checked(IDC_ATTACH_EQ_DEFAULT_ON), BST_UNCHECKED); })
            .Check(IDC_ATTACH_EQ_CONDITIONAL)
            .Check(IDC_ATTACH_EQ_DEFAULT_ON)
            .Click(IDC_ATTACH_EQ_ATTACH);
    });
    // The first cage keeps its single object, and the spare cage sits on Racer at index 0 with
    // both flags.
    EXPECT_EQ(first->GetObjectCount(), 1);
    ASSERT_EQ(second->FindObject(bike->GetID()), 0);
    EXPECT_TRUE(second->TestObjectFlag(0, VEquipment::attachConditional));
    EXPECT_TRUE(second->TestObjectFlag(0, VEquipment::attachDefaultOn));
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
}

// An item that goes on one object only stays on its bike: ticking "&Conditional attachment" on
// another bike offers no second attachment, while its own bike's boxes stay changeable.
TEST_F(EquipmentAttachmentsTest, ASingleItemOnOneBikeIsNotAttachedToAnother)
{
    const VBike* racer = AddBike("Racer");
    AddBike("Tourer");
    // The type allows 2 per object, but the pump is single-attach and already on Racer.
    const VEquipmentType* pumps = AddType("Pump", VEquipmentType::kindBike, 2);
    VEquipment* pump = AddItem("Pump", pumps, {racer});
    ASSERT_TRUE(pump->IsSingleAttach());
    DlgAttachEquipment dialog;
    Run(dialog, [](AfxDialogScript& s) {
        // On Tourer, Attach stays disabled even with conditional ticked. On Racer, its own bike,
        // the flag can still be changed.
        s.Select(IDC_EQUIPMENT_ITEMS, "Pump")
            .Select(IDC_ATTACH_EQ_OBJECTS, "Tourer")
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_EQ_ATTACH)); })
            .Check(IDC_ATTACH_EQ_CONDITIONAL)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_ATTACH_EQ_ATTACH)); })
            .Select(IDC_ATTACH_EQ_OBJECTS, "Racer")
            .Check(IDC_ATTACH_EQ_CONDITIONAL)
            .Click(IDC_ATTACH_EQ_ATTACH);
    });
    // The pump still has only Racer, now conditional.
    ASSERT_EQ(pump->GetObjectCount(), 1);
    EXPECT_EQ(pump->GetObjectID(0), racer->GetID());
    EXPECT_TRUE(pump->TestObjectFlag(0, VEquipment::attachConditional));
}

// The attached holder shows even while disabled and hidden otherwise; clearing asks, and No
// keeps the attachment. What the dialog showed comes back the next time.
TEST_F(EquipmentAttachmentsTest, ADisabledHolderIsListedAndTheStateComesBack)
{
    // Old bike is disabled yet holds the lamp, and Old pump is disabled. The two clear questions
    // are answered No and then Yes, in that order.
    VBike* old = AddBike("Old bike");
    old->GetActivePeriods().SetAttribute(1, VAttribute::kindActive);   // disabled
    AddBike("Racer");
    AddBike("Tourer");
    const VEquipmentType* lights = AddType("Lights", VEquipmentType::kindBike, 2);
    VEquipment* lamp = AddItem("Lamp", lights, {old});
    AddItem("Bell", lights);
    AddItem("Old pump", lights)->SetEnabled(0);
    m_driver.OnMessageBox("OK to clear attachment between Lamp and Old bike?").Answer(IDNO);
    m_driver.OnMessageBox("OK to clear attachment between Lamp and Old bike?").Answer(IDYES);
    DlgAttachEquipment first;
    Run(first, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // Old pump is hidden until "view all" is ticked, so 2 items show.
             EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 0), (std::vector<CString>{"Bell", "Lamp"}));
             EXPECT_EQ(v.Text(IDC_ATTACH_EQ_COUNT), "2 equipment");
         })
            .Select(IDC_EQUIPMENT_ITEMS, "Lamp")
            .Check(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS, BST_UNCHECKED)
            .Do([](AfxDialogView& v) {
                // Old bike is listed despite being disabled because it holds the lamp, and its row
                // is preselected. No on the clear question keeps the attachment and the button.
                EXPECT_EQ(Column(v, IDC_ATTACH_EQ_OBJECTS, 0), (std::vector<CString>{"Old bike", "Racer", "Tourer"}));
                EXPECT_EQ(v.SelectedRows(IDC_ATTACH_EQ_OBJECTS), std::vector<int>{0});
            })
            .Click(IDC_ATTACH_EQ_CLEAR)
            .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_ATTACH_EQ_CLEAR)); })
            .HeaderClick(IDC_ATTACH_EQ_OBJECTS, 0)
            .HeaderClick(IDC_EQUIPMENT_ITEMS, 3)
            .Check(IDC_EQUIPMENT_VIEW_ALL)
            .Click(IDC_ATTACH_EQ_CLEAR);
    });
    // The second clear removed Old bike from the lamp.
    EXPECT_EQ(lamp->GetObjectCount(), 0);
    DlgAttachEquipment second;
    // The second dialog restores both view boxes, the selected Lamp row and the reversed object
    // order. Old bike is gone from the objects list now that it holds nothing.
    Run(second, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_EQUIPMENT_VIEW_ALL), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS), BST_UNCHECKED);
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 0), (std::vector<CString>{"Bell", "Lamp", "Old pump"}));
            EXPECT_EQ(v.SelectedRows(IDC_EQUIPMENT_ITEMS), std::vector<int>{1});
            // The disabled bike holds the lamp no more; the names run backwards.
            EXPECT_EQ(Column(v, IDC_ATTACH_EQ_OBJECTS, 0), (std::vector<CString>{"Tourer", "Racer"}));
        });
    });
}

class ConditionalEquipmentTest : public EquipmentItemsTest {};

// Two items of a count-one type both preset to "attached": the first is proposed, and ticking
// the second takes the first's tick.
TEST_F(ConditionalEquipmentTest, ACountOneTypeKeepsOneTick)
{
    // Both lights preset to conditional and default-on on a count-one type. The counters are reset
    // so that only this dialog's marks count.
    const VBike* bike = AddBike("Racer");
    const VEquipmentType* lights = AddType("Lights", VEquipmentType::kindBike, 1);
    VEquipment* near = AddItem("Near light", lights, {bike}, TRUE, TRUE);
    VEquipment* far = AddItem("Far light", lights, {bike}, TRUE, TRUE);
    m_types.ResetCounters();
    CObList items;
    items.AddTail(near);
    items.AddTail(far);
    DlgConditionalEquipment dialog;
    dialog.m_pItems = &items;
    dialog.m_pTypes = &m_types;
    dialog.m_wBikeId = bike->GetID();
    dialog.m_pSetup = &m_setup;
    m_driver.OnDialog(IDD_CONDITIONAL_EQUIPMENT)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_CONDITIONAL_LIST), (std::vector<CString>{"Name", "Type", "Created"}));
            EXPECT_EQ(v.Row(IDC_CONDITIONAL_LIST, 0)[1], "Lights");
            // Only the first item is proposed. Ticking the other moves the single tick, leaving "0
            // free" and a marked count of 1.
            EXPECT_TRUE(near->IsSelected());   // only the first is proposed
            EXPECT_FALSE(far->IsSelected());
        })
        .ClickRow(IDC_CONDITIONAL_LIST, 0)   // "Far light"
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CONDITIONAL_COUNT), "Max. attachment count is 1, 0 free"); })
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(near->IsSelected());
    EXPECT_TRUE(far->IsSelected());
    EXPECT_EQ(lights->GetMarkedCount(), 1);
}

TEST_F(ConditionalEquipmentTest, CancelAsksTheNoviceFirst)
{
    const VBike* bike = AddBike("Racer");
    VEquipment* lamp = AddItem("Lamp", AddType("Lights"), {bike}, TRUE, TRUE);
    CObList items;
    items.AddTail(lamp);
    // In novice mode Cancel asks first. No keeps the dialog and Yes lets the second Cancel return
    // IDCANCEL.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    const char* question = "Note: By canceling this operation, non of the conditional attached equipment will be "
                           "used.\nDo you want to cancel this operation?";
    m_driver.OnMessageBox(question).Answer(IDNO);
    m_driver.OnMessageBox(question).Answer(IDYES);
    DlgConditionalEquipment dialog;
    dialog.m_pItems = &items;
    dialog.m_pTypes = &m_types;
    dialog.m_wBikeId = bike->GetID();
    dialog.m_pSetup = &m_setup;
    m_driver.OnDialog(IDD_CONDITIONAL_EQUIPMENT).Click(IDCANCEL).Click(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}   // namespace
