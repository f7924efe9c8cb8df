/*
 * Tests for maintenance types and entries: how types track objects and names, how entries keep
 * type slots, binary store and load, the 3.x import, lookup of the last and previous service, and
 * XML export. The fixture's AddEntry builds entries with their types in slot order and inserts
 * them into a list. Slots reads every slot back, with empty ones as 0. Round trips go through
 * StoreBytes and LoadBytes, and the 3.x tests build their input by hand with ByteWriter.
 */
#include "equipment/VMaintenance.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

// Adds two helpers to CoreTest; the tests never delete the entries AddEntry heap-allocates,
// because each one is handed to the list's Insert.
class MaintenanceTest : public CoreTest {
protected:
    // Reads every slot from 0 up to GetTypeCount()-1, so empty slots show up as 0; an entry with
    // only slot 5 set gives {0,0,0,0,0,9}.
    static std::vector<WORD> Slots(const VMaintEntry& entry)
    {
        std::vector<WORD> slots;
        for (int i = 0; i < entry.GetTypeCount(); ++i)
            slots.push_back(entry.GetTypeID(i));
        return slots;
    }
    // Types fill slots 0, 1, … in the given order, so {6, 5} puts type 5 at index 1. The kind
    // defaults to bike and the time of day to 0.
    static VMaintEntry* AddEntry(VMaintEntryList& list, WORD objectId, const VDate& date, std::vector<WORD> types,
                                 int kind = MaintKindBike)
    {
        auto* entry = new VMaintEntry;
        entry->SetObjectKind(kind);
        entry->SetObjectID(objectId);
        entry->SetDateTime(VDateTime(date, 0));
        for (size_t i = 0; i < types.size(); ++i)
            entry->SetTypeID(types[i], (int)i);
        list.Insert(entry);
        return entry;
    }
};

// ---- types

TEST_F(MaintenanceTest, TypesKeepTheirObjectsWithoutDuplicates)
{
    // TRUE makes the type protected. Both the built-in type and a default type show the distance
    // interval, and a default type has the general kind.
    VMaintType builtIn("Computer-data changes", TRUE, MaintKindComputer);
    EXPECT_TRUE(builtIn.TestFlag(VMaintType::flagProtected));
    EXPECT_TRUE(builtIn.TestFlag(VMaintType::flagShowDistanceInterval));
    EXPECT_EQ(builtIn.GetObjectKind(), MaintKindComputer);
    VMaintType plain;
    EXPECT_FALSE(plain.TestFlag(VMaintType::flagProtected));
    EXPECT_TRUE(plain.TestFlag(VMaintType::flagShowDistanceInterval));
    EXPECT_EQ(plain.GetObjectKind(), MaintKindGeneral);

    // AddObject returns FALSE for a duplicate and RemoveObject returns FALSE for a missing id, so
    // 3 and 4 are each held only once.
    EXPECT_TRUE(plain.AddObject(3));
    EXPECT_FALSE(plain.AddObject(3));
    EXPECT_TRUE(plain.AddObject(4));
    EXPECT_EQ(plain.GetObjectIDs().GetSize(), 2);
    EXPECT_TRUE(plain.RemoveObject(3));
    EXPECT_FALSE(plain.RemoveObject(3));
    EXPECT_FALSE(plain.HasObject(3));
    EXPECT_TRUE(plain.HasObject(4));
}

TEST_F(MaintenanceTest, TypeListChecksNamesAndForgetsDeletedObjects)
{
    OwningList<VMaintTypeList> types;
    auto* chain = new VMaintType("Chain", FALSE, MaintKindBike);
    auto* wheelChain = new VMaintType("Chain", FALSE, MaintKindWheel);
    auto* brakes = new VMaintType("Brakes", FALSE, MaintKindBike);
    for (VMaintType* type : {chain, wheelChain, brakes}) {
        type->AddObject(7);
        types.Insert(type);
    }
    // The name check is case-sensitive, skips the type being renamed, and only compares types of
    // the same kind, so "Chain" is taken for brakes but "chain" is not.
    EXPECT_TRUE(types.IsNameTaken(*brakes, "Chain"));
    EXPECT_FALSE(types.IsNameTaken(*chain, "Chain"));   // its own name
    EXPECT_FALSE(types.IsNameTaken(*brakes, "chain"));
    EXPECT_FALSE(types.IsNameTaken(*wheelChain, "Brakes"));   // another kind

    // Returns how many types dropped the object, here chain and brakes of the bike kind. The
    // wheel-kind chain keeps it, and a second call finds nothing left to remove.
    EXPECT_EQ(types.RemoveObjectAll(7, MaintKindBike), 2);
    EXPECT_FALSE(chain->HasObject(7));
    EXPECT_TRUE(wheelChain->HasObject(7));
    EXPECT_EQ(types.RemoveObjectAll(7, MaintKindBike), 0);
}

TEST_F(MaintenanceTest, TypeRoundTripAnd3xTypes)
{
    VMaintType type("Chain", FALSE, MaintKindBike);
    type.SetFlag(VMaintType::flagDisabled, TRUE);
    type.SetAccountClassID(3);
    type.SetDescription("wax");
    type.AddObject(2);
    type.AddObject(9);
    VMaintType loaded;
    LoadBytes(loaded, StoreBytes(type));
    EXPECT_EQ(loaded.GetName(), "Chain");
    EXPECT_TRUE(loaded.TestFlag(VMaintType::flagDisabled));
    EXPECT_EQ(loaded.GetAccountClassID(), 3);
    EXPECT_EQ(loaded.GetObjectKind(), MaintKindBike);
    EXPECT_EQ(loaded.GetDescription(), "wax");
    EXPECT_TRUE(loaded.HasObject(9));

    // The second word of a 3.x type clears the distance interval a new type shows.
    ByteWriter bytes;
    // Going by the checks below, the Tires record loads as protected with account class 4 and the
    // tire kind, and its zero second word turns the distance interval off. Chain keeps the
    // interval and is not protected.
    Put3xListHeader(bytes);
    bytes.Put<WORD>(2);
    Put3xNamedRecord(bytes, 1, "Tires").Put<WORD>(1).Put<WORD>(0).Put<WORD>(4).Put<short>(3);
    Put3xText(bytes, "rotate");
    Put3xNamedRecord(bytes, 2, "Chain").Put<WORD>(0).Put<WORD>(2).Put<WORD>(0).Put<short>(1);
    Put3xText(bytes, "");
    CMemFile file(bytes.Bytes());
    OwningList<VMaintTypeList> types;
    types.ImportList3x(file);
    // Import must consume every byte, so a record that reads too few or too many fields fails here
    // even if the values look right.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    ASSERT_EQ(types.GetCount(), 2);
    // Chain is at the head although Tires was written first, so the list does not keep file order.
    EXPECT_EQ(types.NameAt(types.GetHead())->GetName(), "Chain");
    const VMaintType* tires = types.GetByID(1);
    EXPECT_TRUE(tires->TestFlag(VMaintType::flagProtected));
    EXPECT_FALSE(tires->TestFlag(VMaintType::flagShowDistanceInterval));
    EXPECT_EQ(tires->GetAccountClassID(), 4);
    EXPECT_EQ(tires->GetObjectKind(), MaintKindTire);
    EXPECT_EQ(tires->GetDescription(), "rotate");
    EXPECT_TRUE(types.GetByID(2)->TestFlag(VMaintType::flagShowDistanceInterval));
    EXPECT_FALSE(types.GetByID(2)->TestFlag(VMaintType::flagProtected));
}

// ---- entries

TEST_F(MaintenanceTest, TypeSlotsGrowInStepsOfFour)
{
    VMaintEntry entry;
    // Index 5 needs six slots, so the count becomes 6 and the capacity rounds up to 8. Slots 0–4
    // stay zero, and reading index 6, past the count, returns 0.
    entry.SetTypeID(9, 5);
    EXPECT_EQ(entry.GetTypeCapacity(), 8);
    EXPECT_EQ(Slots(entry), (std::vector<WORD>{0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(entry.CountTypes(), 1);
    EXPECT_TRUE(entry.HasType(9));
    EXPECT_FALSE(entry.HasType(0));   // an empty slot is no type
    EXPECT_EQ(entry.GetTypeID(6), 0);
    // Writing inside the count leaves it at 6, and a negative index does not grow it. ClearTypes
    // drops the count to 0 but keeps the capacity of 8.
    entry.SetTypeID(4, 1);
    EXPECT_EQ(entry.GetTypeCount(), 6);
    entry.SetTypeID(1, -1);
    EXPECT_EQ(entry.GetTypeCount(), 6);
    entry.ClearTypes();
    EXPECT_EQ(entry.GetTypeCount(), 0);
    EXPECT_EQ(entry.GetTypeCapacity(), 8);
    EXPECT_FALSE(entry.HasType(9));
}

TEST_F(MaintenanceTest, StoringDropsEmptySlotsAndOnlyBikesKeepTheOdometer)
{
    VMaintEntry entry;
    entry.SetDateTime(VDateTime(4, 5, 2018, 7200));
    entry.SetTypeID(5, 0);
    entry.SetTypeID(7, 2);
    entry.SetObjectID(3);
    entry.SetOdo(1234.5f);
    entry.SetMetric(0);
    entry.SetTime(600);
    entry.SetDescription("new chain");
    entry.SetAccountID(8);
    VMaintEntry loaded;
    LoadBytes(loaded, StoreBytes(entry));
    // Storing compacts the entry itself, not just the bytes: the empty slot 1 is gone from the
    // original too. The loaded capacity equals the stored count of 2.
    EXPECT_EQ(Slots(entry), (std::vector<WORD>{5, 7}));
    EXPECT_EQ(Slots(loaded), (std::vector<WORD>{5, 7}));
    EXPECT_EQ(loaded.GetTypeCapacity(), 2);
    EXPECT_EQ(loaded.GetDateTime(), entry.GetDateTime());
    EXPECT_EQ(loaded.GetObjectKind(), MaintKindBike);
    EXPECT_EQ(loaded.GetObjectID(), 3);
    EXPECT_FLOAT_EQ(loaded.GetRawOdo(), 1234.5f);
    EXPECT_EQ(loaded.IsMetric(), 0);
    EXPECT_FLOAT_EQ(loaded.GetTime(), 600);
    EXPECT_EQ(loaded.GetDescription(), "new chain");
    EXPECT_EQ(loaded.GetAccountID(), 8);

    // For a tire the odometer and metric flag are not written, which makes the record 5 bytes
    // shorter. Loading then leaves odo 0 and metric 1, the defaults.
    entry.SetObjectKind(MaintKindTire);
    std::vector<BYTE> tireBytes = StoreBytes(entry);
    EXPECT_EQ(tireBytes.size(), StoreBytes(loaded).size() - 5);
    VMaintEntry tire;
    LoadBytes(tire, tireBytes);
    EXPECT_EQ(tire.GetObjectKind(), MaintKindTire);
    EXPECT_FLOAT_EQ(tire.GetRawOdo(), 0);
    EXPECT_EQ(tire.IsMetric(), 1);
    EXPECT_EQ(tire.GetDescription(), "new chain");
}

TEST_F(MaintenanceTest, TypeCountBeyondTheDataIsADamagedFile)
{
    VMaintEntry entry;
    entry.SetTypeID(5, 0);
    std::vector<BYTE> bytes = StoreBytes(entry);
    // Stored entries write kind, type count and type id as consecutive words. Finding that run
    // locates the count so it can be overwritten.
    std::vector<BYTE> counted = ByteWriter().Put<WORD>(1).Put<WORD>(1).Put<WORD>(5).Bytes();   // kind, count, id
    auto found = std::search(bytes.begin(), bytes.end(), counted.begin(), counted.end());
    ASSERT_NE(found, bytes.end());
    // Bytes 2 and 3 of the run are the count. A count of 0xFFFF, far beyond the remaining data,
    // must make loading fail with endOfFile.
    found[2] = 0xFF;
    found[3] = 0xFF;
    VMaintEntry loaded;
    EXPECT_EQ(LoadFailureCause(loaded, bytes), CArchiveException::endOfFile);
}

TEST_F(MaintenanceTest, OdoInEitherUnitAndCopies)
{
    VMaintEntry entry;
    // An entry is metric by default, so 100 reads as 62.13712 in the other unit. After
    // SetMetric(0) the same stored 100 converts to 160.9344 (100 × 1.609344) for GetOdo(TRUE).
    entry.SetOdo(100);
    EXPECT_FLOAT_EQ(entry.GetOdo(TRUE), 100);
    EXPECT_FLOAT_EQ(entry.GetOdo(FALSE), 62.13712f);
    entry.SetMetric(0);
    EXPECT_FLOAT_EQ(entry.GetOdo(TRUE), 160.9344f);

    entry.SetID(4);
    entry.SetObjectKind(MaintKindWheel);
    entry.SetObjectID(2);
    entry.SetTypeID(6, 1);
    entry.SetTime(30);
    entry.SetDescription("trued");
    entry.SetAccountID(5);
    // The copy keeps date, type slots, kind and object id. It resets the id, account, odo, time
    // and description, and sets metric back to 1.
    VMaintEntry copy(entry);
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetDateTime(), entry.GetDateTime());
    EXPECT_EQ(Slots(copy), (std::vector<WORD>{0, 6}));
    EXPECT_EQ(copy.GetObjectKind(), MaintKindWheel);
    EXPECT_EQ(copy.GetObjectID(), 2);
    EXPECT_EQ(copy.GetAccountID(), 0);
    EXPECT_FLOAT_EQ(copy.GetRawOdo(), 0);
    EXPECT_FLOAT_EQ(copy.GetTime(), 0);
    EXPECT_EQ(copy.IsMetric(), 1);
    EXPECT_EQ(copy.GetDescription(), "");
}

TEST_F(MaintenanceTest, FindingTheLastAndThePreviousService)
{
    // Object 2 and the wheel entries also carry type 5. They are there to show that lookups match
    // kind and object id, not just the type.
    OwningList<VMaintEntryList> entries;
    VMaintEntry* first = AddEntry(entries, 1, VDate(1, 3, 2018), {5});
    AddEntry(entries, 2, VDate(2, 3, 2018), {5});
    VMaintEntry* second = AddEntry(entries, 1, VDate(3, 3, 2018), {6, 5});
    AddEntry(entries, 1, VDate(4, 3, 2018), {6});
    VMaintEntry* last = AddEntry(entries, 1, VDate(5, 3, 2018), {5, 7});
    // A wheel is another object than the bike of its id.
    VMaintEntry* earlierWheel = AddEntry(entries, 1, VDate(4, 3, 2018), {5}, MaintKindWheel);
    VMaintEntry* wheel = AddEntry(entries, 1, VDate(6, 3, 2018), {5}, MaintKindWheel);

    VMaintType chain;
    chain.SetID(5);
    // Six entries name type 5, counting every kind and object; only the day-4 bike entry with just
    // type 6 is left out.
    EXPECT_EQ(entries.CountByType(chain), 6);
    // FindLast needs kind, object id and type to match. An unknown type or object gives nullptr.
    EXPECT_EQ(entries.FindLast(MaintKindBike, 1, 5), last);
    EXPECT_EQ(entries.FindLast(MaintKindWheel, 1, 5), wheel);
    EXPECT_EQ(entries.FindLast(MaintKindBike, 1, 8), nullptr);
    EXPECT_EQ(entries.FindLast(MaintKindBike, 3, 5), nullptr);
    // FindPrevious takes the type in the given slot of the reference entry and looks for an
    // earlier entry of the same kind and object with that type. For last, slot 0 holds 5, which
    // skips the type-6-only entry and finds second; for second, slot 1 holds 5 and finds first.
    EXPECT_EQ(entries.FindPrevious(*last, 0), second);
    EXPECT_EQ(entries.FindPrevious(*wheel, 0), earlierWheel);
    EXPECT_EQ(entries.FindPrevious(*second, 1), first);
    EXPECT_EQ(entries.FindPrevious(*last, 1), nullptr);   // type 7 was never done before
    EXPECT_EQ(entries.FindPrevious(*first, 0), nullptr);
    EXPECT_EQ(entries.FindPrevious(*last, 4), nullptr);   // no type at that index
}

TEST_F(MaintenanceTest, Reading3xEntries)
{
    ByteWriter bytes;
    Put3xListHeader(bytes);
    bytes.Put<WORD>(1);
    bytes.Put<int>(VDate(1, 1, 2000).GetJulianDay()).Put<int>(VDate(2, 1, 2000).GetJulianDay()).Put<int>(3);
    bytes.Put<WORD>(0).Put<WORD>(6).Put<BYTE>(1).Put<int>(VDate(9, 4, 2001).GetJulianDay());
    // The stored capacity is 4 but only two ids follow. The import must read exactly the count and
    // still keep the capacity, as checked below.
    bytes.Put<WORD>(2).Put<WORD>(4).Put<WORD>(3).Put<WORD>(8);   // count 2, capacity 4, the ids
    bytes.Put<short>(1).Put<WORD>(2).Put<float>(4321).Put<int>(-1).Put<float>(90).Put<BYTE>(0);
    Put3xText(bytes, "gears");
    // Judging by the checks, the word after the description becomes the account id and the float
    // becomes the seconds of the day, joined with the record's date into the entry's date-time.
    bytes.Put<WORD>(11).Put<float>(36000);
    CMemFile file(bytes.Bytes());
    OwningList<VMaintEntryList> entries;
    entries.ImportList3x(file);
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    ASSERT_EQ(entries.GetCount(), 1);
    const VMaintEntry* entry = entries.GetByID(6);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetDateTime(), VDateTime(9, 4, 2001, 36000));
    EXPECT_EQ(Slots(*entry), (std::vector<WORD>{3, 8}));
    EXPECT_EQ(entry->GetTypeCapacity(), 4);
    EXPECT_EQ(entry->GetObjectKind(), MaintKindBike);
    EXPECT_EQ(entry->GetObjectID(), 2);
    EXPECT_FLOAT_EQ(entry->GetRawOdo(), 4321);
    EXPECT_FLOAT_EQ(entry->GetTime(), 90);
    EXPECT_EQ(entry->IsMetric(), 0);
    EXPECT_EQ(entry->GetDescription(), "gears");
    EXPECT_EQ(entry->GetAccountID(), 11);
}

TEST_F(MaintenanceTest, Xml)
{
    OwningList<VMaintTypeList> types;
    auto* type = new VMaintType("Gearing-data changes", TRUE, MaintKindGeneral);
    type->SetAccountClassID(2);
    type->AddObject(4);
    types.Insert(type);
    // A nullptr writes the whole list. Each flag becomes its own 0/1 element, ids start at 1 on
    // Insert, and the type's object ids are not exported.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { types.ExportXml(w, nullptr); }),
              "<maintenance-types>\r\n"
              "  <maintenance-type>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Gearing-data changes</name>\r\n"
              "    <account-class-id>2</account-class-id>\r\n"
              "    <object-type>0</object-type>\r\n"
              "    <description></description>\r\n"
              "    <protected>1</protected>\r\n"
              "    <show-dst-interval>1</show-dst-interval>\r\n"
              "    <disabled>0</disabled>\r\n"
              "  </maintenance-type>\r\n"
              "</maintenance-types>\r\n");

    OwningList<VMaintEntryList> entries;
    VMaintEntry* entry = AddEntry(entries, 3, VDate(8, 6, 2018), {4});
    // Writing slot 2 after {4} leaves slot 1 empty, and the export below writes it as id 0 rather
    // than dropping it.
    entry->SetTypeID(2, 2);
    entry->SetOdo(12.5f);
    entry->SetTime(60);
    entry->SetDescription("a & b");
    entry->SetAccountID(9);
    // Text is XML-escapes ("&" becomes "&amp;"), floats are written with six decimals, and the
    // date includes a midnight time.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { entries.ExportXml(w, nullptr); }),
              "<maintenance-entries>\r\n"
              "  <maintenance-entry>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <date>2018-06-08 00:00:00</date>\r\n"
              "    <object-type>1</object-type>\r\n"
              "    <object-id>3</object-id>\r\n"
              "    <description>a &amp; b</description>\r\n"
              "    <odo>12.500000</odo>\r\n"
              "    <time>60.000000</time>\r\n"
              "    <metric>1</metric>\r\n"
              "    <account-id>9</account-id>\r\n"
              "    <types>\r\n"
              "      <id>4</id>\r\n"
              "      <id>0</id>\r\n"
              "      <id>2</id>\r\n"
              "    </types>\r\n"
              "  </maintenance-entry>\r\n"
              "</maintenance-entries>\r\n");
}

} // namespace
