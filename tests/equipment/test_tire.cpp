/*
 * Checks tires, tire types and their lists. It covers lookups that give a placeholder instead of
 * null, puncture records kept per tire in insertion order, the copy constructor, counting tires by
 * type, and storing and loading, including files of revision 100 without a puncture count. It also
 * covers damaged puncture counts, import of the 3x layouts with repeated ids, and XML export.
 * PunctureEntries copies the entry ids of a tire's punctures into a vector so that their order can
 * be compared in one check.
 */
#include "equipment/VTire.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class TireTest : public CoreTest {
protected:
    static std::vector<WORD> PunctureEntries(const VTire& tire)
    {
        std::vector<WORD> entries;
        for (INT_PTR i = 0; i < tire.GetPunctures().GetSize(); ++i)
            entries.push_back(tire.GetPunctures()[i].GetEntryID());
        return entries;
    }
};

TEST_F(TireTest, LookupsNeverFail)
{
    OwningList<VTireList> tires;
    auto* tire = new VTire("Front");
    tires.Insert(tire);
    EXPECT_EQ(tires.GetByID(1), tire);
    // An id with no tire, 0 here and 2 below, gives the same placeholder object, and that object
    // is not in the list.
    VTire* unknown = tires.GetByID(0);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetName(), "unknown tire");
    EXPECT_EQ(tires.GetByID(2), unknown);
    EXPECT_FALSE(tires.Contains(unknown));

    OwningList<VTireTypeList> types;
    VTireType* unknownType = types.GetByID(3);
    ASSERT_NE(unknownType, nullptr);
    EXPECT_EQ(unknownType->GetName(), "unknown tiretype");
    // The placeholder tire type reports width unit 1.
    EXPECT_EQ(unknownType->GetWidthUnit(), 1);
}

TEST_F(TireTest, PuncturesAreKeptInOrderAndFoundFirstFirst)
{
    OwningList<VTireList> tires;
    auto* front = new VTire("Front");
    auto* back = new VTire("Back");
    tires.Insert(front);
    tires.Insert(back);
    // Entry 7 may be added twice; every call returns TRUE and the records keep their insertion
    // order.
    EXPECT_TRUE(front->AddPuncture(7, 1200.5f));
    EXPECT_TRUE(front->AddPuncture(9, 1300));
    EXPECT_TRUE(front->AddPuncture(7, 1400));
    back->AddPuncture(7, 900);

    // The lookup gives the odometer of the first record for the entry, 1200.5, and -1 for an entry
    // without one.
    EXPECT_FLOAT_EQ(front->GetPunctureOdo(7), 1200.5f);
    EXPECT_FLOAT_EQ(front->GetPunctureOdo(8), -1.0f);
    // RemovePuncture removes only the first match, so the later record for 7, at 1400, becomes the
    // one found.
    EXPECT_TRUE(front->RemovePuncture(7));
    EXPECT_EQ(PunctureEntries(*front), (std::vector<WORD>{9, 7}));
    EXPECT_FLOAT_EQ(front->GetPunctureOdo(7), 1400);

    // The list call removes every remaining record for 7 on all tires, one on each of the two, so
    // it returns 2; a second pass finds none.
    EXPECT_EQ(tires.RemovePunctures(7), 2);
    EXPECT_EQ(PunctureEntries(*front), std::vector<WORD>{9});
    EXPECT_TRUE(PunctureEntries(*back).empty());
    EXPECT_EQ(tires.RemovePunctures(7), 0);
    EXPECT_FALSE(front->RemovePuncture(7));
}

TEST_F(TireTest, CopyIsANewTireWithoutPunctures)
{
    VTire tire("Winter");
    tire.SetID(4);
    tire.SetTypeID(2);
    tire.SetDescription("Studded");
    tire.SetDisabled(1);
    tire.AddPuncture(1, 10);
    VTire copy(tire);
    // The copy gets id 0 and no punctures, although the source has id 4 and one puncture; name,
    // type, description and the disabled state carry over.
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetName(), "Winter");
    EXPECT_EQ(copy.GetTypeID(), 2);
    EXPECT_EQ(copy.GetDescription(), "Studded");
    EXPECT_EQ(copy.IsDisabled(), 1);
    // Disabled 1 makes both IsActive and IsEnabled false.
    EXPECT_FALSE(copy.IsActive());
    EXPECT_FALSE(copy.IsEnabled());
    EXPECT_EQ(copy.GetPunctures().GetSize(), 0);
}

TEST_F(TireTest, CountingTiresOfAType)
{
    OwningList<VTireList> tires;
    EXPECT_EQ(tires.CountOfType(2), 0);
    for (WORD type : {2, 3, 2}) {
        auto* tire = new VTire;
        tire->SetTypeID(type);
        tires.Insert(tire);
    }
    // Two of the three tires have type 2, and none has type 5.
    EXPECT_EQ(tires.CountOfType(2), 2);
    EXPECT_EQ(tires.CountOfType(5), 0);
}

TEST_F(TireTest, RoundTripsAndFilesWithoutPunctures)
{
    OwningList<VTireTypeList> types;
    auto* type = new VTireType("Slick");
    type->SetDescription("Road");
    type->SetWidth(0.9f);
    type->SetWidthUnit(0);
    type->SetClass(3);
    types.Insert(type);
    OwningList<VTireTypeList> loadedTypes;
    LoadBytes(loadedTypes, StoreBytes(types));
    const VTireType* loadedType = loadedTypes.GetByID(1);
    EXPECT_EQ(loadedType->GetDescription(), "Road");
    EXPECT_FLOAT_EQ(loadedType->GetWidth(), 0.9f);
    // A width unit of 0 and a fractional width survive the round trip.
    EXPECT_EQ(loadedType->GetWidthUnit(), 0);
    EXPECT_EQ(loadedType->GetClass(), 3);

    VTire tire("Rear");
    tire.SetTypeID(1);
    tire.SetDescription("Worn");
    tire.SetDisabled(1);
    tire.AddPuncture(12, 345.5f);
    tire.AddPuncture(13, 400);
    VTire loaded;
    LoadBytes(loaded, StoreBytes(tire));
    EXPECT_EQ(loaded.GetTypeID(), 1);
    EXPECT_EQ(loaded.GetDescription(), "Worn");
    EXPECT_EQ(loaded.IsDisabled(), 1);
    EXPECT_EQ(PunctureEntries(loaded), (std::vector<WORD>{12, 13}));
    EXPECT_FLOAT_EQ(loaded.GetPunctureOdo(12), 345.5f);

    // Revision 100 stores no puncture count after the disabled byte.
    VTire plain("Old");
    std::vector<BYTE> bytes = StoreBytes(plain);
    // A tire without punctures ends in three zero bytes, the disabled byte and the two-byte
    // puncture count. Cutting two bytes removes the count.
    ASSERT_EQ(std::vector<BYTE>(bytes.end() - 3, bytes.end()), (std::vector<BYTE>{0, 0, 0}));
    bytes.resize(bytes.size() - 2);
    VTire fromOld;
    // A puncture is added first, so the check below can show that the revision 100 load leaves the
    // puncture list as it was.
    fromOld.AddPuncture(1, 1);
    LoadBytes(fromOld, bytes, 100);
    EXPECT_EQ(fromOld.GetName(), "Old");
    EXPECT_EQ(fromOld.GetPunctures().GetSize(), 1);   // nothing read: the loaded tire is a new one
    VTire fromNewer;
    // At the current revision the same bytes lack the count, so the load runs out of data with
    // endOfFile.
    EXPECT_EQ(LoadFailureCause(fromNewer, bytes), CArchiveException::endOfFile);
}

TEST_F(TireTest, PunctureCountBeyondTheDataIsADamagedFile)
{
    VTire tire;
    tire.AddPuncture(3, 10);
    std::vector<BYTE> bytes = StoreBytes(tire);
    // The count 1 precedes the puncture's six bytes; claim 2.
    ASSERT_EQ(bytes[bytes.size() - 8], 1);
    // Claiming 2 makes the reader look for a second six-byte record that is not there, and the
    // load fails with endOfFile.
    bytes[bytes.size() - 8] = 2;
    VTire loaded;
    EXPECT_EQ(LoadFailureCause(loaded, bytes), CArchiveException::endOfFile);
}

TEST_F(TireTest, Reading3xLists)
{
    ByteWriter typeBytes;
    Put3xListHeader(typeBytes);
    // The count says 3 but only two records follow; the import ends with two types and no
    // exception reaches the test.
    typeBytes.Put<short>(3);
    Put3xNamedRecord(typeBytes, 5, "Knobby");
    Put3xNamedRecord(typeBytes, 5, "Twin");   // ids are kept as read
    CMemFile typeFile(typeBytes.Bytes());
    OwningList<VTireTypeList> types;
    types.Import3x(typeFile);
    ASSERT_EQ(types.GetCount(), 2);
    const VTireType* knobby = types.GetByID(5);
    EXPECT_EQ(knobby->GetName(), "Knobby");
    // A type imported from this layout has width 0, width unit 1 and class 0.
    EXPECT_FLOAT_EQ(knobby->GetWidth(), 0.0f);
    EXPECT_EQ(knobby->GetWidthUnit(), 1);
    EXPECT_EQ(knobby->GetClass(), 0);
    // The last type in the list is Twin, which keeps the repeated id 5.
    EXPECT_EQ(types.NameAt(types.GetTail())->GetName(), "Twin");
    EXPECT_EQ(types.NameAt(types.GetTail())->GetID(), 5);

    ByteWriter tireBytes;
    Put3xListHeader(tireBytes);
    tireBytes.Put<short>(2);
    Put3xNamedRecord(tireBytes, 3, "Front");
    // After the named record come the type id word, the description text and the disabled byte.
    tireBytes.Put<WORD>(5);
    Put3xText(tireBytes, "New");
    tireBytes.Put<BYTE>(0);
    Put3xNamedRecord(tireBytes, 3, "Spare");   // a taken id is renewed
    tireBytes.Put<WORD>(5);
    Put3xText(tireBytes, "");
    tireBytes.Put<BYTE>(1);
    CMemFile tireFile(tireBytes.Bytes());
    OwningList<VTireList> tires;
    tires.ImportList3x(tireFile);
    EXPECT_EQ(tireFile.GetPosition(), tireFile.GetLength());
    ASSERT_EQ(tires.GetCount(), 2);
    EXPECT_EQ(tires.GetByID(3)->GetDescription(), "New");
    EXPECT_EQ(tires.GetByID(3)->GetTypeID(), 5);
    EXPECT_EQ(tires.GetByID(3)->GetPunctures().GetSize(), 0);
    // The tire whose id 3 was already taken comes back with id 13.
    EXPECT_EQ(tires.GetByID(13)->GetName(), "Spare");
    EXPECT_TRUE(tires.GetByID(13)->IsDisabled());
}

TEST_F(TireTest, Xml)
{
    OwningList<VTireTypeList> types;
    auto* type = new VTireType("Slick");
    type->SetDescription("<fast>");
    type->SetWidth(23);
    type->SetClass(3);
    types.Insert(type);
    // The width is written with six decimals and the width unit under the name metric; the angle
    // brackets in the description are escaped.
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { types.ExportXml(writer, nullptr); }),
              "<tire-types>\r\n"
              "  <tire-type>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Slick</name>\r\n"
              "    <description>&lt;fast&gt;</description>\r\n"
              "    <width>23.000000</width>\r\n"
              "    <metric>1</metric>\r\n"
              "    <class>3</class>\r\n"
              "  </tire-type>\r\n"
              "</tire-types>\r\n");

    OwningList<VTireList> tires;
    auto* tire = new VTire("Front");
    // Type id 0xFFFF is written as -1, a signed 16-bit value. The puncture added below does not
    // appear in the XML.
    tire->SetTypeID(0xFFFF);
    tire->SetDisabled(1);
    tire->AddPuncture(2, 5);
    tires.Insert(tire);
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { tires.ExportXml(writer, nullptr); }),
              "<tires>\r\n"
              "  <tire>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Front</name>\r\n"
              "    <type-id>-1</type-id>\r\n"
              "    <description></description>\r\n"
              "    <disabled>1</disabled>\r\n"
              "  </tire>\r\n"
              "</tires>\r\n");
}

} // namespace
