/*
 * Checks equipment types and items. Marking a ride follows its bike, the wheels that recorded the
 * ride and its two tires to the items attached to them. Further tests cover counts by type and
 * attachment, pruning of attachments whose objects are gone, attachment flags, copying, the stored
 * form across revisions and with damaged flags, the 3.x import and XML export.
 * EquipmentMarkingTest binds each of its three type ids to one object kind, creates wheels 1 to 3
 * of which only wheel 2 records ride 10, and puts the ride on bike 1 with tires 5 and 6. AddItem
 * attaches a new item to one object, optionally as a conditional attachment, and UsedItems reads
 * back, sorted, which items record an entry.
 */
#include <algorithm>

#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "equipment_test_support.h"
#include "log/VEntryBiking.h"
#include "log/VRuleSet.h"

using namespace equipment_test;

namespace {

std::vector<WORD> ToVector(const CWordArray& ids)
{
    // Copies the MFC word array into a vector so EXPECT_EQ can compare it with a brace list and
    // print it on failure.
    return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
}

// Kind-2 rules with one empty set, enough to tell copies apart.
void FillRules(VRuleSetList& rules)
{
    // The copy test reads this name back to show the rule list was copied.
    rules.SetName("half distance");
    rules.AddRuleSet(new VRuleSet(VRuleSetList::kindOverride, VEntry::SportBiking));
}

// A ride (id 10) on bike 1 with tires 5 (front) and 6 (back), on wheel 2 of the three wheels;
// equipment types of each kind and items attached in ways the marking pass tells apart.
class EquipmentMarkingTest : public CoreTest {
protected:
    // SetUp binds each id to a kind: cages to bikes, lights to wheels and tubes to tires.
    enum TypeId : WORD { cageType = 1, lightType = 2, tubeType = 3 };
    static constexpr WORD rideId = 10;

    void SetUp() override
    {
        CoreTest::SetUp();
        AddType(cageType, VEquipmentType::kindBike);
        AddType(lightType, VEquipmentType::kindWheel);
        AddType(tubeType, VEquipmentType::kindTire);
        for (WORD id : {1, 2, 3}) {
            auto* wheel = new VWheel;
            wheel->SetID(id);
            wheels.Insert(wheel);
        }
        // Only wheel 2 records the ride, so wheel-kind items count only when attached to wheel 2.
        wheels.GetByID(2)->SetUsage(rideId, TRUE);

        ride.SetID(rideId);
        ride.SetBikeID(1);
        ride.SetTireId(5, TRUE);
        ride.SetTireId(6, FALSE);
    }

    void AddType(WORD id, int kind)
    {
        auto* type = new VEquipmentType;
        type->SetID(id);
        type->SetObjectKind(kind);
        types.Insert(type);
    }
    VEquipment* AddItem(WORD id, WORD typeId, WORD objectId, BOOL conditional = FALSE)
    {
        auto* item = new VEquipment;
        item->SetID(id);
        item->SetType(typeId);
        // AttachObject returns the attachment's index, which is where its flag is set.
        int index = item->AttachObject(objectId);
        item->SetObjectFlag(index, VEquipment::attachConditional, conditional);
        items.Insert(item);
        return item;
    }
    std::vector<WORD> UsedItems(WORD entryId) const
    {
        std::vector<WORD> used;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            // EquipmentAt turns the list's stored element into the item.
            const VEquipment* item = VEquipmentList::EquipmentAt(items.GetNext(pos));
            if (item->IsUsedBy(entryId))
                used.push_back(item->GetID());
        }
        // Sorting makes the result independent of the order the list keeps its items in.
        std::sort(used.begin(), used.end());
        return used;
    }

    OwningList<VEquipmentTypeList> types;
    OwningList<VWheelList> wheels;
    OwningList<VEquipmentList> items;
    VEntryBiking ride;
};

TEST_F(EquipmentMarkingTest, RideMarksTheItemsOfItsBikeWheelsAndTires)
{
    AddItem(1, cageType, 1);
    AddItem(2, cageType, 1);
    AddItem(3, lightType, 1);          // attached to wheel 1, which the ride did not use
    AddItem(4, tubeType, 6);
    VEquipment* spare = AddItem(5, cageType, 1, TRUE);
    AddItem(6, 9, 1);                  // of a type that does not exist
    AddItem(7, lightType, 2);
    AddItem(8, tubeType, 1);           // tire 1 is not on the ride

    // The call returns 1, the same number as the single conditional item collected below.
    EXPECT_EQ(items.MarkEntry(ride, &types, &wheels), 1);
    // Items 1 and 2 hang on bike 1, item 4 on back tire 6 and item 7 on wheel 2. Item 3 is on
    // unused wheel 1, 5 is only conditional, 6 has no type and 8 is on tire 1, which the ride did
    // not have.
    EXPECT_EQ(UsedItems(rideId), (std::vector<WORD>{1, 2, 4, 7}));
    // Marked ids come bike items first, then wheel items, then tire items, which is why 7 precedes
    // 4.
    EXPECT_EQ(ToVector(items.GetMarkedIDs()), (std::vector<WORD>{1, 2, 7, 4}));
    ASSERT_EQ(items.GetConditionalItems().GetCount(), 1);
    EXPECT_EQ(items.GetConditionalItems().GetHead(), spare);
    // Each type counts its items marked for the ride: two cages, one light and one tube.
    EXPECT_EQ(types.GetByID(cageType)->GetMarkedCount(), 2);
    EXPECT_EQ(types.GetByID(lightType)->GetMarkedCount(), 1);
    EXPECT_EQ(types.GetByID(tubeType)->GetMarkedCount(), 1);
    EXPECT_EQ(items.CountUsedBy(ride), 4);

    // Any kind marks conditional attachments too; object 0 marks nothing.
    EXPECT_EQ(items.MarkAttached(TRUE, VEquipmentType::kindAny, 1, 11), 0);
    EXPECT_EQ(UsedItems(11), (std::vector<WORD>{1, 2, 3, 5, 8}));
    // Object id 0 matches nothing, so entry 12 gets no items.
    EXPECT_EQ(items.MarkAttached(TRUE, VEquipmentType::kindAny, 0, 12), 0);
    EXPECT_TRUE(UsedItems(12).empty());
}

TEST_F(EquipmentMarkingTest, AnEditedRideIsHeldOnlyByTheItemsOfItsNewBike)
{
    AddItem(1, cageType, 1);
    AddItem(2, cageType, 2);
    items.MarkEntry(ride, &types, &wheels);
    // Only item 1 hangs on bike 1, so it alone records the ride.
    EXPECT_EQ(UsedItems(rideId), std::vector<WORD>{1});

    // Unmarking clears the ride from every item and empties the marked ids, ready for a fresh
    // mark.
    EXPECT_FALSE(items.UnmarkEntry(ride, &types));
    EXPECT_TRUE(UsedItems(rideId).empty());
    EXPECT_EQ(items.GetMarkedIDs().GetSize(), 0);

    ride.SetBikeID(2);
    EXPECT_EQ(items.MarkEntry(ride, &types, &wheels), 0);
    EXPECT_EQ(UsedItems(rideId), std::vector<WORD>{2});
    // The count is one, not two, which shows unmarking also took back the type's earlier count.
    EXPECT_EQ(types.GetByID(cageType)->GetMarkedCount(), 1);
}

TEST_F(EquipmentMarkingTest, CountsOfTypesAndAttachments)
{
    AddItem(1, cageType, 1);
    // Item 2 is attached like item 1 but deselected.
    AddItem(2, cageType, 1)->SetSelected(0);
    AddItem(3, cageType, 2);
    AddItem(4, lightType, 1);
    // CountOfType counts every cage, selected or not, on any object.
    EXPECT_EQ(items.CountOfType(cageType), 3);
    EXPECT_EQ(items.CountOfType(tubeType), 0);
    // With FALSE both cages on bike 1 count; with TRUE the deselected item 2 drops out.
    EXPECT_EQ(items.CountAttached(cageType, 1, FALSE), 2);
    EXPECT_EQ(items.CountAttached(cageType, 1, TRUE), 1);
    // No light is attached to object 2.
    EXPECT_EQ(items.CountAttached(lightType, 2, FALSE), 0);
}

// Each item's ids are looked up in the list of its type's kind (bike 4 is no wheel, wheel 2 no
// bike); what is there stays with its flags, ids of an unknown type stay unread.
TEST_F(EquipmentMarkingTest, AttachmentsToObjectsNoLongerThereAreDropped)
{
    OwningList<VBikeList> bikes;
    OwningList<VTireList> tires;
    for (WORD id : {1, 4}) {
        auto* bike = new VBike;
        bike->SetID(id);
        bikes.Insert(bike);
    }
    auto* tire = new VTire;
    tire->SetID(5);
    tires.Insert(tire);
    // This item has the bike kind: bike 2 does not exist, while bike 1 does and is attached
    // conditionally.
    VEquipment* cage = AddItem(1, cageType, 2);
    cage->SetObjectFlag(cage->AttachObject(1), VEquipment::attachConditional, TRUE);
    // This item has the wheel kind: wheel 4 does not exist, wheel 3 does.
    VEquipment* light = AddItem(2, lightType, 4);
    light->AttachObject(3);
    VEquipment* tube = AddItem(3, tubeType, 5);
    // Type 9 is unknown, so object 77 is never looked up.
    VEquipment* unknown = AddItem(4, 9, 77);

    // Two attachments go: the cage's bike 2 and the light's wheel 4.
    EXPECT_EQ(items.DropMissingAttachments(types, bikes, wheels, tires), 2);
    const auto ids = [](const VEquipment* item) {
        std::vector<WORD> attached;
        for (int i = 0; i < item->GetObjectCount(); ++i)
            attached.push_back(item->GetObjectID(i));
        return attached;
    };
    EXPECT_EQ(ids(cage), std::vector<WORD>{1});
    // The conditional flag moved with bike 1 to index 0 when bike 2 ahead of it was dropped.
    EXPECT_TRUE(cage->TestObjectFlag(0, VEquipment::attachConditional));
    EXPECT_EQ(ids(light), std::vector<WORD>{3});
    EXPECT_EQ(ids(tube), std::vector<WORD>{5});
    EXPECT_EQ(ids(unknown), std::vector<WORD>{77});
    // Nothing is left to drop, so a second pass reports 0.
    EXPECT_EQ(items.DropMissingAttachments(types, bikes, wheels, tires), 0);
}

class EquipmentTest : public CoreTest {};

TEST_F(EquipmentTest, AttachmentsKeepTheirFlags)
{
    VEquipment item;
    // Each new object takes the next index.
    EXPECT_EQ(item.AttachObject(3), 0);
    EXPECT_EQ(item.AttachObject(4), 1);
    // Attaching an object already present returns its index and adds nothing.
    EXPECT_EQ(item.AttachObject(3), 0);
    EXPECT_EQ(item.GetObjectCount(), 2);
    item.SetObjectFlag(1, VEquipment::attachDefaultOn, TRUE);
    item.SetObjectFlag(2, VEquipment::attachDefaultOn, TRUE);   // out of range: nothing
    EXPECT_FALSE(item.TestObjectFlag(0, VEquipment::attachDefaultOn));
    EXPECT_TRUE(item.TestObjectFlag(1, VEquipment::attachDefaultOn));
    // A negative index reads as not set.
    EXPECT_FALSE(item.TestObjectFlag(-1, VEquipment::attachDefaultOn));

    EXPECT_TRUE(item.DetachObject(3));
    EXPECT_FALSE(item.DetachObject(3));
    EXPECT_EQ(item.FindObject(4), 0);
    // Detaching object 3 shifts object 4 down to index 0, together with its flag.
    EXPECT_TRUE(item.TestObjectFlag(0, VEquipment::attachDefaultOn));
    EXPECT_EQ(item.GetObjectID(0), 4);
    // Indices outside the attachments read as object 0.
    EXPECT_EQ(item.GetObjectID(1), 0);
    EXPECT_EQ(item.GetObjectID(-1), 0);
}

TEST_F(EquipmentTest, CopyIsANewItemWithOwnRulesAndNoAttachments)
{
    VEquipment item("Bottle");
    item.SetID(4);
    item.SetType(2);
    item.SetEnabled(0);
    item.SetSingleAttach(0);
    item.SetDescription("steel");
    item.AttachObject(1);
    item.SetUsage(7, TRUE);
    VRuleSetList rules(VRuleSetList::kindOverride);
    FillRules(rules);
    item.SetRuleSetList(&rules);

    // The copy keeps the definition but gets id 0, no attachments and no usage. It also gets its
    // own rule list rather than the original's pointer.
    VEquipment copy(item);
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetName(), "Bottle");
    EXPECT_EQ(copy.GetType(), 2);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_EQ(copy.IsSingleAttach(), 0);
    EXPECT_EQ(copy.GetDescription(), "steel");
    EXPECT_EQ(copy.GetObjectCount(), 0);
    EXPECT_FALSE(copy.IsUsedBy(7));
    ASSERT_NE(copy.GetRuleSetList(), nullptr);
    EXPECT_NE(copy.GetRuleSetList(), item.GetRuleSetList());
    EXPECT_EQ(copy.GetRuleSetList()->GetName(), "half distance");
    EXPECT_EQ(copy.GetRuleSetList()->GetCount(), 1);

    // Passing nullptr removes the rule list.
    copy.SetRuleSetList(nullptr);
    EXPECT_EQ(copy.GetRuleSetList(), nullptr);
}

TEST_F(EquipmentTest, RoundTripAndFilesBeforeTheRules)
{
    OwningList<VEquipmentTypeList> types;
    auto* type = new VEquipmentType("Lights");
    type->SetDescription("front and back");
    type->SetObjectKind(VEquipmentType::kindWheel);
    type->SetMaxCount(3);
    types.Insert(type);
    OwningList<VEquipmentTypeList> loadedTypes;
    // Insert gave the type id 1, which the loaded list finds again.
    LoadBytes(loadedTypes, StoreBytes(types));
    const VEquipmentType* loadedType = loadedTypes.GetByID(1);
    EXPECT_EQ(loadedType->GetDescription(), "front and back");
    EXPECT_EQ(loadedType->GetObjectKind(), VEquipmentType::kindWheel);
    EXPECT_EQ(loadedType->GetMaxCount(), 3);

    VEquipment item("Lamp");
    item.SetType(1);
    item.SetEnabled(0);
    item.SetDescription("dynamo");
    item.SetUsage(9, TRUE);
    item.AttachObject(5);
    item.SetObjectFlag(item.AttachObject(8), VEquipment::attachConditional, TRUE);
    VRuleSetList rules(VRuleSetList::kindOverride);
    FillRules(rules);
    item.SetRuleSetList(&rules);
    VEquipment loaded;
    LoadBytes(loaded, StoreBytes(item));
    EXPECT_EQ(loaded.GetName(), "Lamp");
    EXPECT_EQ(loaded.GetType(), 1);
    EXPECT_FALSE(loaded.IsActive());
    // Single attach was never changed and comes back as 1.
    EXPECT_EQ(loaded.IsSingleAttach(), 1);
    EXPECT_EQ(loaded.GetDescription(), "dynamo");
    EXPECT_TRUE(loaded.IsUsedBy(9));
    EXPECT_EQ(loaded.GetObjectID(1), 8);
    EXPECT_TRUE(loaded.TestObjectFlag(1, VEquipment::attachConditional));
    EXPECT_FALSE(loaded.TestObjectFlag(0, VEquipment::attachConditional));
    ASSERT_NE(loaded.GetRuleSetList(), nullptr);
    EXPECT_EQ(loaded.GetRuleSetList()->GetKind(), VRuleSetList::kindOverride);
    EXPECT_EQ(loaded.GetRuleSetList()->GetCount(), 1);

    // Revision 104 has no has-rules byte after the description; 105 reads it.
    item.SetRuleSetList(nullptr);
    std::vector<BYTE> bytes = StoreBytes(item);
    // A 0 has-rules byte follows the description, since the item now has no rules.
    std::vector<BYTE> tail = ByteWriter().PutString("dynamo").Put<BYTE>(0).Bytes();
    auto found = std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end());
    ASSERT_NE(found, bytes.end());
    std::vector<BYTE> older(bytes);
    // Erasing that one byte yields the revision-104 layout.
    older.erase(older.begin() + (found - bytes.begin()) + (std::ptrdiff_t)tail.size() - 1);
    VEquipment fromOlder;
    // Rules set beforehand show that a 104 load clears them.
    fromOlder.SetRuleSetList(&rules);
    LoadBytes(fromOlder, older, 104);
    EXPECT_EQ(fromOlder.GetRuleSetList(), nullptr);
    // The attachments still land right, so the 104 reader does not look for the byte.
    EXPECT_EQ(fromOlder.GetObjectID(1), 8);
    VEquipment from105;
    // The unchanged bytes, read as revision 105, include the byte and load the attachments at the
    // same place.
    LoadBytes(from105, bytes, 105);
    EXPECT_EQ(from105.GetObjectID(1), 8);
}

TEST_F(EquipmentTest, FlagsThatDoNotMatchTheAttachmentsAreADamagedFile)
{
    VEquipment item;
    item.AttachObject(5);
    std::vector<BYTE> bytes = StoreBytes(item);
    // The flags end the record: count 1 and the flag byte. Claim none.
    ASSERT_EQ(std::vector<BYTE>(bytes.end() - 3, bytes.end()), (std::vector<BYTE>{1, 0, 0}));
    // The WORD count of 1 and the flag byte give way to a WORD count of 0.
    bytes.resize(bytes.size() - 3);
    bytes.push_back(0);
    bytes.push_back(0);
    VEquipment loaded;
    // One attachment with zero flags is rejected as badIndex.
    EXPECT_EQ(LoadFailureCause(loaded, bytes), CArchiveException::badIndex);
}

TEST_F(EquipmentTest, Reading3xLists)
{
    ByteWriter typeBytes;
    Put3xListHeader(typeBytes);
    typeBytes.Put<short>(2);
    // Each named record is followed by a short kind, where 2 reads as the tire kind, and a short
    // maximum count.
    Put3xNamedRecord(typeBytes, 2, "Tubes").Put<short>(2).Put<short>(4);
    Put3xNamedRecord(typeBytes, 1, "Cages").Put<short>(0).Put<short>(2);
    CMemFile typeFile(typeBytes.Bytes());
    OwningList<VEquipmentTypeList> types;
    types.Import3x(typeFile);
    EXPECT_EQ(typeFile.GetPosition(), typeFile.GetLength());
    ASSERT_EQ(types.GetCount(), 2);
    // Cages was read second but heads the list, which is kept in name order.
    EXPECT_EQ(types.NameAt(types.GetHead())->GetName(), "Cages");   // name order
    EXPECT_EQ(types.GetByID(2)->GetObjectKind(), VEquipmentType::kindTire);
    EXPECT_EQ(types.GetByID(2)->GetMaxCount(), 4);
    // The 3.x record carries no description.
    EXPECT_EQ(types.GetByID(2)->GetDescription(), "");

    ByteWriter itemBytes;
    Put3xListHeader(itemBytes);
    itemBytes.Put<short>(2);
    // WORD type 1 and WORD object 0 come next, then two bytes. The second byte reads as the
    // enabled state: 0 here and 1 for the bell.
    Put3xNamedRecord(itemBytes, 4, "Computer mount").Put<WORD>(1).Put<WORD>(0).Put<BYTE>(1).Put<BYTE>(0);
    Put3xText(itemBytes, "bar");
    itemBytes.Put<WORD>(2).Put<WORD>(4).Put<WORD>(0).Put<WORD>(2);   // entry 3 used
    // The bell uses the same id 4 as the mount.
    Put3xNamedRecord(itemBytes, 4, "Bell").Put<WORD>(1).Put<WORD>(7).Put<BYTE>(0).Put<BYTE>(1);
    Put3xText(itemBytes, "");
    itemBytes.Put<WORD>(0).Put<WORD>(4);
    CMemFile itemFile(itemBytes.Bytes());
    OwningList<VEquipmentList> items;
    items.ImportList3x(itemFile);
    EXPECT_EQ(itemFile.GetPosition(), itemFile.GetLength());
    ASSERT_EQ(items.GetCount(), 2);
    const VEquipment* mount = VEquipmentList::EquipmentAt(items.GetHead());
    EXPECT_EQ(mount->GetID(), 4);
    EXPECT_EQ(mount->GetType(), 1);
    EXPECT_EQ(mount->GetObjectCount(), 0);   // object 0 is none: the item is free to attach
    EXPECT_FALSE(mount->IsActive());
    EXPECT_EQ(mount->IsSingleAttach(), 1);
    EXPECT_EQ(mount->GetDescription(), "bar");
    EXPECT_TRUE(mount->IsUsedBy(3));
    const VEquipment* bell = VEquipmentList::EquipmentAt(items.GetTail());
    EXPECT_EQ(bell->GetID(), 4);   // appended as read
    EXPECT_EQ(bell->GetObjectID(0), 7);
    // A 3.x attachment carries no conditional flag.
    EXPECT_FALSE(bell->TestObjectFlag(0, VEquipment::attachConditional));
    EXPECT_TRUE(bell->IsActive());
}

TEST_F(EquipmentTest, Xml)
{
    OwningList<VEquipmentTypeList> types;
    auto* type = new VEquipmentType("Cages");
    // The angle brackets come out escaped as entities.
    type->SetDescription("<alu>");
    type->SetMaxCount(2);
    types.Insert(type);
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { types.ExportXml(w, nullptr); }),
              "<equipment-types>\r\n"
              "  <equipment-type>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Cages</name>\r\n"
              "    <description>&lt;alu&gt;</description>\r\n"
              "    <type>0</type>\r\n"
              "    <count>2</count>\r\n"
              "  </equipment-type>\r\n"
              "</equipment-types>\r\n");

    OwningList<VEquipmentList> items;
    auto* item = new VEquipment("Cage");
    item->SetType(1);
    item->SetDescription("left");
    item->SetUsage(3, TRUE);
    item->AttachObject(2);
    item->SetObjectFlag(item->AttachObject(1), VEquipment::attachConditional, TRUE);
    items.Insert(item);
    // Attachments are listed as plain ids in attachment order; the conditional flag of object 1 is
    // not written.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { items.ExportXml(w, nullptr); }),
              "<equipment-list>\r\n"
              "  <equipment>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Cage</name>\r\n"
              "    <usage>\r\n"
              "      <id>3</id>\r\n"
              "    </usage>\r\n"
              "    <type>1</type>\r\n"
              "    <enabled>1</enabled>\r\n"
              "    <single-attach>1</single-attach>\r\n"
              "    <description>left</description>\r\n"
              "    <objects>\r\n"
              "      <id>2</id>\r\n"
              "      <id>1</id>\r\n"
              "    </objects>\r\n"
              "  </equipment>\r\n"
              "</equipment-list>\r\n");
}

} // namespace
