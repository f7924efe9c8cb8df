// "&Equipment..." and "Equipment &attachments..." from the Manage menu in a new database with a
// bike: types and items made there, attached plainly and conditionally, a new ride that confirms
// the conditional item (or, cancelled, does not), the override rules an item keeps, what a
// deleted item leaves, and attachments that a change of object kind or a gone object takes away;
// all after the file is saved and opened again.
#include <fstream>
#include <sstream>

#include "document/CKiroDoc.h"
#include "entryedit/ConditionalEquipmentIds.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VWheel.h"
#include "log/VSelectGroup.h"
#include "manage/equipment/EquipmentIds.h"
#include "report/entry/VBikeUsageReports.h"
#include "res/ui/KiroResourceIds.h"
#include "select/RuleEditorIds.h"
#include "tests/support/new_database_support.h"
#include "tests/support/override_rule_support.h"
#include "tests/report_entry/report_entry_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "ui/DlgViewTextStrings.h"

namespace {

// Collects the text of one column in every row of a list control, top to bottom.
std::vector<CString> Column(AfxDialogView& v, UINT id, int column)
{
    std::vector<CString> texts;
    for (int row = 0; row < v.RowCount(id); ++row)
        texts.push_back(v.RowText(id, row, column));
    return texts;
}

class EquipmentCommandTest : public new_database_test::NewDatabaseTest {
protected:
    // Marking the equipment editor's warning as MB_DONT_TELL_AGAIN means the scripts below carry
    // no answer for it. The bike "Racer" and trail "Loop" give every ride something to run on.
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        m_doc->GetSetup().SetWarning(IDD_EDIT_EQUIPMENT, (int)MB_DONT_TELL_AGAIN);
        m_bike = new VBike("Racer");
        m_doc->GetBikeList().Insert(m_bike);
        AddTrail("Loop");
    }
    VEquipment* Item(CKiroDoc& doc, const char* name)
    {
        // FindByName gives null for an unknown name, and the cast keeps it null.
        return static_cast<VEquipment*>(doc.GetEquipmentList().FindByName(name));
    }
    // The equipment usage report of the document's items: a line per ride, its date and distance.
    std::string UsageReport(CKiroDoc& doc, const char* file)
    {
        VEquipmentUsageReport report;
        // The template prints the date and a right-aligned distance for each ride of the chosen
        // equipment.
        report_entry_test::SetUpTemplate(report, report_entry_test::kText,
                                         {{23, "Date", 10}, {140, "Dist.", 6, VColumn::alignRight}}, "Equipment");
        // With overrides counted, an item's override rules change the distance that the report
        // lists.
        report.SetOption(VEquipmentUsageReport::optionNoOverrides, FALSE);
        return report_run_test::RunReport(report, doc, Path(file).GetString());
    }
    void MakeType(const char* name, int maxCount)
    {
        // The script is queued and runs when a type editor next opens, for example through a
        // Create click in the types dialog. Every type made here attaches to bikes.
        m_driver->OnDialog(IDD_EDIT_EQUIPMENT_TYPE)
            .SetText(IDC_EQUIPMENT_NAME, name)
            .Select(IDC_EQUIPMENT_KIND, "bike")
            .SetText(IDC_EQUIPMENT_MAX_COUNT, std::to_string(maxCount).c_str())
            .Click(IDOK);
    }
    void MakeItem(const char* name, const char* type)
    {
        // Like MakeType, this queues a script for the next equipment editor that opens.
        m_driver->OnDialog(IDD_EDIT_EQUIPMENT).SetText(IDC_EQUIPMENT_NAME, name).Select(IDC_EQUIPMENT_TYPE, type).Click(IDOK);
    }
    void Attach(AfxDialogScript& s, const char* item, BOOL conditional)
    {
        // The same dialog script is extended by each call, so the attachments run in call order
        // once the dialog opens.
        s.Select(IDC_EQUIPMENT_ITEMS, item).Select(IDC_ATTACH_EQ_OBJECTS, "Racer");
        // A conditional attachment is made default-on as well, so the ride's question proposes the
        // item ready to confirm.
        if (conditional)
            s.Check(IDC_ATTACH_EQ_CONDITIONAL).Check(IDC_ATTACH_EQ_DEFAULT_ON);
        s.Click(IDC_ATTACH_EQ_ATTACH);
    }

    WORD AddType(const char* name, int kind)
    {
        auto* type = new VEquipmentType(name);
        type->SetObjectKind(kind);
        m_doc->GetEquipmentTypeList().Insert(type);
        // The type is inserted before the id is read, because Insert gives it the id.
        return type->GetID();
    }
    VEquipment* AddItem(const char* name, WORD type, std::initializer_list<WORD> objectIds)
    {
        auto* item = new VEquipment(name);
        item->SetType(type);
        // Attachments are recorded directly on the item, without any kind check or dialog.
        for (WORD id : objectIds)
            item->AttachObject(id);
        m_doc->GetEquipmentList().Insert(item);
        return item;
    }
    static std::vector<WORD> Attachments(CKiroDoc& doc, const char* name)
    {
        const auto* item = static_cast<const VEquipment*>(doc.GetEquipmentList().FindByName(name));
        std::vector<WORD> ids;
        // An unknown name gives an empty vector instead of failing.
        for (int i = 0; item && i < item->GetObjectCount(); ++i)
            ids.push_back(item->GetObjectID(i));
        return ids;
    }
    static CString TypeName(CKiroDoc& doc, const char* item)
    {
        const auto* found = static_cast<const VEquipment*>(doc.GetEquipmentList().FindByName(item));
        // The type name is empty if the item or its type cannot be found.
        const VEquipmentType* type = found ? doc.GetEquipmentTypeList().GetByID(found->GetType()) : nullptr;
        return type ? type->GetName() : CString();
    }

    VBike* m_bike = nullptr;
};

// The question the equipment editor asks when a new type's object kind differs from the kind of
// the item's current attachments.
constexpr const char* kNewKindQuestion =
    "Note: The new equipment type attaches to another kind of object and the equipment is currently "
    "attached.\nOK to clear its attachments?";

TEST_F(EquipmentCommandTest, AConditionalItemCountsForARideOnceConfirmed)
{
    EXPECT_EQ(m_driver->MenuItem(Frame(), ID_MANAGE_EQUIPMENT).text, "&Equipment...\tCtrl+Shift+E");
    // Attachments cannot be managed before any equipment exists.
    EXPECT_FALSE(m_driver->MenuItem(Frame(), ID_MANAGE_EQUIPMENT_ATTACHMENTS).enabled);

    MakeType("Lights", 2);
    MakeType("Bottle cage", 1);
    // Each Create opens a type editor and runs the next queued MakeType script, so the two Create
    // clicks use up both of them.
    m_driver->OnDialog(IDD_EQUIPMENT_TYPES)
        .Click(IDC_MANAGE_CREATE)
        .Click(IDC_MANAGE_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 equipment types"); })
        .Click(IDOK);
    MakeItem("Front light", "Lights");
    MakeItem("Rear light", "Lights");
    MakeItem("Cage", "Bottle cage");
    // Item creation is disabled while no type exists. The Types button runs the queued types
    // script first, then the three Create clicks use up the three MakeItem scripts.
    m_driver->OnDialog(IDD_EQUIPMENT)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_CREATE)); })
        .Click(IDC_EQUIPMENT_TYPES)
        .Click(IDC_MANAGE_CREATE)
        .Click(IDC_MANAGE_CREATE)
        .Click(IDC_MANAGE_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 equipment"); })
        .Click(IDOK);
    // The menu opens the equipment dialog, and every queued script runs inside that one call.
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Equipment...\tCtrl+Shift+E"});
    ASSERT_EQ(m_doc->GetEquipmentList().GetCount(), 3);

    AfxDialogScript& attach = m_driver->OnDialog(IDD_ATTACH_EQUIPMENT);
    Attach(attach, "Front light", FALSE);
    Attach(attach, "Cage", FALSE);
    Attach(attach, "Rear light", TRUE);
    attach.Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Equipment &attachments...\tCtrl+Shift+Q"});
    // The rear light's attachment to the bike is the item's first one, index 0.
    EXPECT_EQ(Item(*m_doc, "Rear light")->FindObject(m_bike->GetID()), 0);

    // The first ride confirms the proposed rear light, after a look at the count it leaves.
    m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagShowEquipmentUsage, TRUE);
    m_driver->OnDialog(IDD_CONDITIONAL_EQUIPMENT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_CONDITIONAL_LIST, 0), std::vector<CString>{"Rear light"}); })
        .ClickRow(IDC_CONDITIONAL_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CONDITIONAL_COUNT), "Max. attachment count is 2, 1 free"); })
        .ClickRow(IDC_CONDITIONAL_LIST, 0)
        .Click(IDOK);
    m_driver->OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST), (std::vector<CString>{"Cage", "Front light", "Rear light"}));
        })
        .Click(IDOK);
    RideThroughTheEntryManager("Racer", "Loop");
    // The second, cancelled with the novice's question, counts only the plain ones.
    m_doc->GetSetup().SetOption(VSetup::OptNoviceUser, TRUE);
    m_driver->OnDialog(IDD_CONDITIONAL_EQUIPMENT).Click(IDCANCEL);
    m_driver->OnMessageBox("Note: By canceling this operation, non of the conditional attached equipment will be "
                           "used.\nDo you want to cancel this operation?")
        .Answer(IDYES);
    m_driver->OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST), (std::vector<CString>{"Cage", "Front light"})); })
        .Click(IDOK);
    RideThroughTheEntryManager("Racer", "Loop");
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 2);

    m_driver->OnDialog(IDD_EQUIPMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 0), (std::vector<CString>{"Cage", "Front light", "Rear light"}));
            // Column 5 counts rides: the cage and the front light were on both rides, the rear
            // light only on the confirmed one.
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 5), (std::vector<CString>{"2", "2", "1"}));
        })
        .Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+E");

    // The second ride moved to a bike that carries the rear light conditionally: its equipment
    // is marked anew, and the rear light is asked about again.
    auto* tourer = new VBike("Tourer");
    m_doc->GetBikeList().Insert(tourer);
    VEquipment* rearLight = Item(*m_doc, "Rear light");
    const int onTourer = rearLight->AttachObject(tourer->GetID());
    rearLight->SetObjectFlag(onTourer, VEquipment::attachConditional, TRUE);
    rearLight->SetObjectFlag(onTourer, VEquipment::attachDefaultOn, TRUE);
    // Row 1 of the entry manager is the second ride, the cancelled one, and moving it to the
    // Tourer makes the editor ask again about the conditional rear light.
    m_driver->OnDialog(IDD_ENTRY_MANAGER).ClickRow(IDC_ENTRIES_LIST, 1).Click(IDC_ENTRIES_EDIT).Click(IDOK);
    m_driver->OnSheet("Edit bicycling training").Select(IDC_GENERAL_OBJECT, "Tourer").Click(IDOK);
    m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX).Answer(IDYES);   // the training type without target zones
    m_driver->OnDialog(IDD_CONDITIONAL_EQUIPMENT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_CONDITIONAL_LIST, 0), std::vector<CString>{"Rear light"}); })
        .Click(IDOK);
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    // Confirming the question on the Tourer gives the rear light its second ride, while the cage
    // is not attached to the Tourer and stays at 1.
    EXPECT_EQ(rearLight->GetUsage().GetCount(), 2);
    EXPECT_EQ(Item(*m_doc, "Cage")->GetUsage().GetCount(), 1);

    const CString path = Path("equipment.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const VEquipment* rear = Item(reopened, "Rear light");
    ASSERT_NE(rear, nullptr);
    EXPECT_EQ(rear->GetUsage().GetCount(), 2);
    // Both conditional flags of the rear light's first attachment must survive saving and
    // reopening.
    EXPECT_TRUE(rear->TestObjectFlag(0, VEquipment::attachConditional));
    EXPECT_TRUE(rear->TestObjectFlag(0, VEquipment::attachDefaultOn));
    EXPECT_EQ(Item(reopened, "Cage")->GetUsage().GetCount(), 1);
    EXPECT_EQ(reopened.GetEquipmentTypeList().GetCount(), 2);
    const std::string report = UsageReport(reopened, "usage.txt");
    // The report must list rides for the rear light and never fall back to the text for unused
    // equipment.
    EXPECT_EQ(report.find("never been used"), std::string::npos) << report;
    EXPECT_NE(report.find("Equipment   : Rear light"), std::string::npos) << report;
}

// Rules made through "&Edit override rules" are the item's after OK, survive the file and change
// the distance the usage report counts; a deleted item leaves the templates and the groups.
TEST_F(EquipmentCommandTest, OverrideRulesAreKeptAndADeletedItemLeavesTemplatesAndGroups)
{
    auto* type = new VEquipmentType("Lights");
    m_doc->GetEquipmentTypeList().Insert(type);
    auto* lamp = new VEquipment("Lamp");
    lamp->SetType(type->GetID());
    lamp->AttachObject(m_bike->GetID());
    VRuleSetList before(VRuleSetList::kindOverride);
    before.AddRuleSet(new VRuleSet(VRuleSetList::kindOverride, VEntry::SportBiking));
    // The lamp starts with one override rule set for biking. The scripts below delete it and make
    // a new one.
    lamp->SetRuleSetList(&before);
    m_doc->GetEquipmentList().Insert(lamp);
    RideThroughTheEntryManager("Racer", "Loop");
    ASSERT_TRUE(lamp->IsUsedBy(VEntryList::EntryAt(m_doc->GetBikingEntryList().GetHead())->GetID()));

    // Its old rules deleted and new ones made, every ride of the bike counts 7 km for the lamp.
    override_rule_test::ScriptBikeDistanceOverride(*m_driver, "7").Click(IDC_RULE_CREATE).Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_EQUIPMENT)
        .Click(IDC_EQUIPMENT_DELETE_RULES)
        .Click(IDC_EQUIPMENT_EDIT_RULES)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_EQUIPMENT_DELETE_RULES)); })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EQUIPMENT).Select(IDC_EQUIPMENT_ITEMS, "Lamp").Click(IDC_MANAGE_EDIT).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Equipment...\tCtrl+Shift+E"});
    ASSERT_NE(lamp->GetRuleSetList(), nullptr);
    EXPECT_EQ(lamp->GetRuleSetList()->GetCount(), 1);

    const CString path = Path("rules.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const VEquipment* stored = Item(reopened, "Lamp");
    ASSERT_NE(stored->GetRuleSetList(), nullptr);
    EXPECT_EQ(stored->GetRuleSetList()->GetCount(), 1);
    const std::string report = UsageReport(reopened, "rules.txt");
    EXPECT_NE(report.find("Overrides   : Defined"), std::string::npos) << report;
    // The override's 7.00 replaces the ride's own distance, so 25.00 does not appear.
    EXPECT_NE(report.find("     7.00"), std::string::npos) << report;
    EXPECT_EQ(report.find("25.00"), std::string::npos) << report;

    // Deleted, the lamp leaves an equipment usage template and a group's rules.
    const WORD lampId = lamp->GetID();
    auto* usage = new VEquipmentUsageReport;
    usage->SetName("Lamp usage");
    usage->GetChosenIds().Add(lampId);
    m_doc->GetReportTemplateList().Insert(usage);
    auto* group = new VSelectGroup(VRuleSetList::kindSelection);
    group->SetName("Lamp rides");
    group->GetRuleList()->AddRuleSet(RulesNaming(VRule::critEquipment, lampId));
    m_doc->GetSelectList().Insert(group);
    // With integrity not enforced, an attached item can be deleted once the user agrees to lose
    // the attachment.
    m_doc->GetSetup().SetOption(VSetup::OptEnforceIntegrity, FALSE);
    m_driver->OnMessageBox("The equipment is attached to object 'Racer'\nThis attachment will be cleared if you "
                           "delete the equipment.\nDo you want to delete the equipment?")
        .Answer(IDYES);
    m_driver->OnDialog(IDD_EQUIPMENT).Select(IDC_EQUIPMENT_ITEMS, "Lamp").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->SendCommand(Frame(), ID_MANAGE_EQUIPMENT);
    EXPECT_TRUE(m_doc->GetEquipmentList().IsEmpty());
    // Deleting the lamp removes its id from the report template's chosen ids and from the group's
    // rules.
    EXPECT_EQ(usage->GetChosenIds().GetSize(), 0);
    EXPECT_FALSE(Names(group->GetRuleList(), lampId));
}

// An item given a type of another object kind keeps no ids that meant objects of the old kind
// (a wheel shares the bike's id): the editor asks first, and No keeps it open and attached. A
// type of the same kind changes nothing; from the attachments dialog the objects offered follow.
TEST_F(EquipmentCommandTest, ATypeOfAnotherKindDetachesTheItem)
{
    auto* wheel = new VWheel("Spare");
    m_doc->GetWheelList().Insert(wheel);
    // Both objects are first in their own lists, so they share an id. A bike id left on an item of
    // wheel kind would point at the wheel.
    ASSERT_EQ(wheel->GetID(), m_bike->GetID());
    const WORD bikeParts = AddType("Bike parts", VEquipmentType::kindBike);
    AddType("Lights", VEquipmentType::kindBike);
    AddType("Wheel parts", VEquipmentType::kindWheel);
    VEquipment* bell = AddItem("Bell", bikeParts, {m_bike->GetID()});
    AddItem("Horn", bikeParts, {m_bike->GetID()});
    AddItem("Lamp", bikeParts, {m_bike->GetID()});

    // The answers are used up in order: No for the first question and Yes for the second.
    m_driver->OnMessageBox(kNewKindQuestion).Answer(IDNO);
    m_driver->OnMessageBox(kNewKindQuestion).Answer(IDYES);
    m_driver->OnDialog(IDD_EDIT_EQUIPMENT)
        .Select(IDC_EQUIPMENT_TYPE, "Wheel parts")
        .Click(IDOK)
        .Do([bell, bikeParts](AfxDialogView&) {
            EXPECT_EQ(bell->GetObjectCount(), 1);
            EXPECT_EQ(bell->GetType(), bikeParts);
        })
        .Click(IDOK);
    // Lights attaches to bikes like Bike parts, so the lamp changes type with no question and
    // stays on the bike.
    m_driver->OnDialog(IDD_EDIT_EQUIPMENT).Select(IDC_EQUIPMENT_TYPE, "Lights").Click(IDOK);
    m_driver->OnDialog(IDD_EQUIPMENT)
        .Select(IDC_EQUIPMENT_ITEMS, "Bell")
        .Click(IDC_MANAGE_EDIT)
        .Select(IDC_EQUIPMENT_ITEMS, "Lamp")
        .Click(IDC_MANAGE_EDIT)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Equipment...\tCtrl+Shift+E"});
    EXPECT_TRUE(Attachments(*m_doc, "Bell").empty());
    EXPECT_EQ(Attachments(*m_doc, "Lamp"), std::vector<WORD>{m_bike->GetID()});

    // Rows by name: Bell, Horn, Lamp.
    m_driver->OnMessageBox(kNewKindQuestion).Answer(IDYES);
    m_driver->OnDialog(IDD_EDIT_EQUIPMENT).Select(IDC_EQUIPMENT_TYPE, "Wheel parts").Click(IDOK);
    // Row 1 is the horn. Double-clicking it opens the editor, whose move to Wheel parts uses up
    // the queued Yes.
    m_driver->OnDialog(IDD_ATTACH_EQUIPMENT)
        .DoubleClickRow(IDC_EQUIPMENT_ITEMS, 1)
        .Do([](AfxDialogView& v) {
            // The bell now offers only wheels, and since its attachments were cleared none of the
            // objects is selected.
            EXPECT_EQ(v.Text(IDC_ATTACH_EQ_OBJECT_COUNT), "1 wheel");
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 3), (std::vector<CString>{"0", "0", "1"}));
            EXPECT_TRUE(v.SelectedRows(IDC_ATTACH_EQ_OBJECTS).empty());
        })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Equipment &attachments...\tCtrl+Shift+Q"});

    // Bell and Horn lost their bike ids, so after reopening they hang on nothing. The lamp keeps
    // the bike.
    const std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("kinds.kdb");
    EXPECT_TRUE(Attachments(*reopened, "Bell").empty());
    EXPECT_TRUE(Attachments(*reopened, "Horn").empty());
    EXPECT_EQ(Attachments(*reopened, "Lamp"), std::vector<WORD>{m_bike->GetID()});
    EXPECT_EQ(TypeName(*reopened, "Bell"), "Wheel parts");
    EXPECT_EQ(TypeName(*reopened, "Lamp"), "Lights");
}

// A type moved to another object kind takes its items off the objects of the old kind, once the
// user agrees; the items of other types stay where they are. A wheel shares the bike's id, so an
// id left behind would at once hold the item on that wheel.
TEST_F(EquipmentCommandTest, AKindChangeOfATypeDetachesItsItems)
{
    auto* wheel = new VWheel("Spare");
    m_doc->GetWheelList().Insert(wheel);
    ASSERT_EQ(wheel->GetID(), m_bike->GetID());
    const WORD bikeParts = AddType("Bike parts", VEquipmentType::kindBike);
    const WORD lights = AddType("Lights", VEquipmentType::kindBike);
    AddItem("Bell", bikeParts, {m_bike->GetID()});
    AddItem("Bottle", bikeParts, {m_bike->GetID()});
    AddItem("Pump", bikeParts, {});
    AddItem("Lamp", lights, {m_bike->GetID()});
    VEquipmentType* type = m_doc->GetEquipmentTypeList().GetByID(bikeParts);

    // Only Bell and Bottle count toward the 2: Pump has no attachment, and Lamp belongs to another
    // type.
    const char* question = "Note: The object kind has changed and 2 equipment of this type is currently "
                           "attached.\nOK to clear these attachments?";
    m_driver->OnMessageBox(question).Answer(IDNO);
    m_driver->OnMessageBox(question).Answer(IDYES);
    m_driver->OnDialog(IDD_EDIT_EQUIPMENT_TYPE)
        .Select(IDC_EQUIPMENT_KIND, "wheel")
        .Click(IDOK)
        .Do([this, type](AfxDialogView&) {
            EXPECT_EQ(type->GetObjectKind(), VEquipmentType::kindBike);
            EXPECT_EQ(Attachments(*m_doc, "Bell").size(), 1u);
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EQUIPMENT_TYPES).Select(IDC_EQUIPMENT_ITEMS, "Bike parts").Click(IDC_MANAGE_EDIT).Click(IDOK);
    m_driver->OnDialog(IDD_EQUIPMENT).Click(IDC_EQUIPMENT_TYPES).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Equipment...\tCtrl+Shift+E"});
    EXPECT_EQ(type->GetObjectKind(), VEquipmentType::kindWheel);
    EXPECT_TRUE(Attachments(*m_doc, "Bell").empty());
    EXPECT_TRUE(Attachments(*m_doc, "Bottle").empty());
    EXPECT_EQ(Attachments(*m_doc, "Lamp"), std::vector<WORD>{m_bike->GetID()});
    // Nothing of the type hangs on the wheel: the attachments dialog counts no attachment for them.
    m_driver->OnDialog(IDD_ATTACH_EQUIPMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 0), (std::vector<CString>{"Bell", "Bottle", "Lamp", "Pump"}));
            // Only the lamp, of the bike-kind Lights type, keeps an attachment.
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 3), (std::vector<CString>{"0", "0", "1", "0"}));
        })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Equipment &attachments...\tCtrl+Shift+Q"});

    const std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("kind.kdb");
    EXPECT_TRUE(Attachments(*reopened, "Bell").empty());
    EXPECT_TRUE(Attachments(*reopened, "Bottle").empty());
    EXPECT_EQ(Attachments(*reopened, "Lamp"), std::vector<WORD>{m_bike->GetID()});
    EXPECT_EQ(reopened->GetEquipmentTypeList().GetByID(bikeParts)->GetObjectKind(), VEquipmentType::kindWheel);
}

// A file written before deletions detached the items holds attachments to gone bikes and wheels.
// Only an object that exists holds an item under enforced integrity; opening the file drops the
// others, says so in the log, and keeps the attachments to objects that are there.
TEST_F(EquipmentCommandTest, AttachmentsToGoneObjectsHoldNothingAndGoOnOpen)
{
    const CString log = Path("kiro.log");
    // The log goes to a file whose warnings the test reads after reopening.
    SetProfile("Options", "LogFile", log);
    SetProfile("Options", "LogSeverity", LOG_WARNING);
    m_doc->GetSetup().SetOption(VSetup::OptEnforceIntegrity, TRUE);
    const WORD bikeParts = AddType("Bike parts", VEquipmentType::kindBike);
    const WORD wheelParts = AddType("Wheel parts", VEquipmentType::kindWheel);
    // No bike or wheel has these ids, so the attachments point at objects that are gone.
    constexpr WORD kGoneBike = 99, kGoneWheel = 7;
    AddItem("Bell", bikeParts, {kGoneBike, m_bike->GetID()});
    AddItem("Horn", bikeParts, {kGoneBike});
    AddItem("Magnet", wheelParts, {kGoneWheel});
    AddItem("Pump", bikeParts, {kGoneBike});

    // In the database as it stands.
    m_driver->OnMessageBox("Do you want to delete\nthe selected equipment?").Answer(IDYES);
    m_driver->OnMessageBox("Unable to delete the selected equipment 'Bell'\ndue to enforced database integrity.");
    m_driver->OnDialog(IDD_EQUIPMENT)
        .Select(IDC_EQUIPMENT_ITEMS, "Horn")
        .Click(IDC_MANAGE_DELETE)
        .Select(IDC_EQUIPMENT_ITEMS, "Bell")
        .Click(IDC_MANAGE_DELETE)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Equipment...\tCtrl+Shift+E"});
    EXPECT_EQ(m_doc->GetEquipmentList().FindByName("Horn"), nullptr);
    EXPECT_NE(m_doc->GetEquipmentList().FindByName("Bell"), nullptr);

    SaveAndOpen("old.kdb");
    // Closing the log writes out its text before the file is read.
    KiroApp().CloseLog();
    std::ifstream in(log.GetString());
    std::stringstream text;
    text << in.rdbuf();
    for (const char* line : {"Warning: equipment 'Bell' was attached to bike 99, which no longer exists; the "
                             "attachment is dropped",
                             "Warning: equipment 'Magnet' was attached to wheel 7, which no longer exists; the "
                             "attachment is dropped",
                             "Warning: equipment 'Pump' was attached to bike 99"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
    // Only the attachment to the gone bike was dropped, and dropping it leaves the reopened
    // document unmodified.
    EXPECT_EQ(Attachments(*m_doc, "Bell"), std::vector<WORD>{m_bike->GetID()});
    EXPECT_FALSE(m_doc->IsModified());

    m_driver->OnMessageBox("Do you want to delete\nthe selected equipment?").Answer(IDYES);
    m_driver->OnDialog(IDD_ATTACH_EQUIPMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 0), (std::vector<CString>{"Bell", "Magnet", "Pump"}));
            // After the repair, only the bell counts an attachment, the one to the Racer.
            EXPECT_EQ(Column(v, IDC_EQUIPMENT_ITEMS, 3), (std::vector<CString>{"1", "0", "0"}));
        })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Equipment &attachments...\tCtrl+Shift+Q"});
    // With its only attachment gone, the magnet can be deleted under enforced integrity.
    m_driver->OnDialog(IDD_EQUIPMENT).Select(IDC_EQUIPMENT_ITEMS, "Magnet").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Equipment...\tCtrl+Shift+E"});

    const std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("repaired.kdb");
    EXPECT_EQ(reopened->GetEquipmentList().FindByName("Magnet"), nullptr);
    EXPECT_EQ(Attachments(*reopened, "Bell"), std::vector<WORD>{m_bike->GetID()});
    EXPECT_TRUE(Attachments(*reopened, "Pump").empty());
}

}   // namespace
