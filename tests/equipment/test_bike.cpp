/*
 * Tests VBike and VBikeList: a new bike's defaults, the chainwheel array growing and shrinking,
 * finding and detaching parts by ID across a list, a round trip through the binary store and Copy,
 * a damaged chainwheel count, the 3.x list import and the XML export. Chainwheels reads the array
 * through the count and the getter. FullBike builds the bike that both the round-trip test and the
 * XML test check. Each list is an OwningList, so it deletes its bikes when it leaves scope.
 */
#include <typeinfo>

#include "equipment/VBike.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class BikeTest : public CoreTest {
protected:
    // Goes through GetChainwheelCount and GetChainwheel, so each comparison checks both accessors.
    // A count of 0 gives an empty vector.
    static std::vector<WORD> Chainwheels(const VBike& bike)
    {
        std::vector<WORD> sizes;
        for (int i = 0; i < bike.GetChainwheelCount(); ++i)
            sizes.push_back(bike.GetChainwheel(i));
        return sizes;
    }

    // A bike with every stored field set.
    static VBike* FullBike()
    {
        auto* bike = new VBike("Racer");
        bike->SetBrand("Steel & Co");
        bike->SetModel("R1");
        bike->SetSerialNumber("SN-9");
        // Bike type -1 must come back unchanged, both from the store and as <type>-1</type> in the
        // XML.
        bike->SetBikeType(-1);
        bike->SetWheelClass(3);
        bike->SetFrontWheelID(4);
        bike->SetBackWheelID(5);
        bike->SetComputerID(6);
        // The XML test expects this setting to be written as <front-sensor>0</front-sensor>.
        bike->SetFrontSensor(VBike::sensorBackWheel);
        // Writing at the index equal to the current count appends, so the sizes end up {39, 53}.
        for (WORD size : {39, 53})
            bike->SetChainwheel(bike->GetChainwheelCount(), size);
        return bike;
    }
};

TEST_F(BikeTest, NewBikes)
{
    VBike bike("Tourer");
    EXPECT_EQ(bike.GetObjectType(), ObjectTypeBike);
    // A new bike starts with sport 1 and the front-wheel sensor.
    EXPECT_EQ(bike.GetSport(), 1);
    EXPECT_EQ(bike.HasFrontSensor(), VBike::sensorFrontWheel);
    EXPECT_EQ(bike.GetChainwheelCount(), 0);
    EXPECT_EQ(bike.GetTypeName(), "Bike");

    VBikeList list;
    EXPECT_FALSE(list.IsPerSport());
    EXPECT_EQ(list.GetItemLabel(), "bike");
}

TEST_F(BikeTest, ChainwheelsGrowAndShrink)
{
    VBike bike;
    // Growing the count fills the new slots with 0.
    bike.SetChainwheelCount(3);
    EXPECT_EQ(Chainwheels(bike), (std::vector<WORD>{0, 0, 0}));
    bike.SetChainwheel(0, 30);
    bike.SetChainwheel(1, 39);
    bike.SetChainwheel(2, 52);
    // Shrinking keeps the leading sizes. Growing again gives 0 in the third slot, not the old 52.
    bike.SetChainwheelCount(2);
    EXPECT_EQ(Chainwheels(bike), (std::vector<WORD>{30, 39}));
    bike.SetChainwheelCount(3);
    EXPECT_EQ(Chainwheels(bike), (std::vector<WORD>{30, 39, 0}));
    bike.SetChainwheelCount(2);
    // Writing at index 4 while the count is 2 grows the array to 5 and fills the gap with zeros.
    bike.SetChainwheel(4, 46);
    EXPECT_EQ(Chainwheels(bike), (std::vector<WORD>{30, 39, 0, 0, 46}));

    // Indexes outside the chainwheels read 0 and write nothing.
    EXPECT_EQ(bike.GetChainwheel(5), 0);
    EXPECT_EQ(bike.GetChainwheel(-1), 0);
    bike.SetChainwheel(-1, 20);
    bike.SetChainwheel(0xFFFF, 20);
    EXPECT_EQ(bike.GetChainwheelCount(), 5);
    bike.SetChainwheelCount(0);
    EXPECT_EQ(bike.GetChainwheelCount(), 0);
}

TEST_F(BikeTest, FindingAndDetachingParts)
{
    OwningList<VBikeList> list;
    VBike* a = new VBike("A");
    VBike* b = new VBike("B");
    VBike* c = new VBike("C");
    a->SetFrontWheelID(7);
    a->SetComputerID(3);
    b->SetBackWheelID(7);
    b->SetComputerID(3);
    for (VBike* bike : {a, b, c})
        list.Insert(bike);

    // ID 0 matches no bike, even though every bike here has some part IDs left at 0.
    EXPECT_EQ(list.FindByPart(VBikeList::partComputer, 0), nullptr);
    EXPECT_EQ(list.FindByPart(VBikeList::partWheel, 0), nullptr);
    // Both a and b carry computer 3, and a is the one returned.
    EXPECT_EQ(list.FindByPart(VBikeList::partComputer, 3), a);
    // A wheel search matches the front wheel (a) as well as the back wheel (b).
    EXPECT_EQ(list.FindByPart(VBikeList::partWheel, 7), a);
    EXPECT_EQ(list.FindByPart(VBikeList::partWheel, 3), nullptr);
    // Part kind 2 matches nothing, even for an ID that the wheels hold.
    EXPECT_EQ(list.FindByPart(2, 7), nullptr);

    // Detaching the computer clears it on every bike that holds it. The revision counts stay at 0
    // here, but the wheel detach below raises them to 1.
    list.DetachPart(VBikeList::partComputer, 3);
    EXPECT_EQ(a->GetComputerID(), 0);
    EXPECT_EQ(b->GetComputerID(), 0);
    EXPECT_EQ(a->GetRevisionCount(), 0);
    EXPECT_EQ(b->GetRevisionCount(), 0);

    list.DetachPart(VBikeList::partWheel, 7);
    EXPECT_EQ(a->GetFrontWheelID(), 0);
    EXPECT_EQ(b->GetBackWheelID(), 0);
    EXPECT_EQ(a->GetRevisionCount(), 1);
    EXPECT_EQ(b->GetRevisionCount(), 1);
    EXPECT_EQ(c->GetRevisionCount(), 0);
    EXPECT_EQ(list.FindByPart(VBikeList::partWheel, 7), nullptr);

    // Detaching from a list with no bikes must simply return.
    OwningList<VBikeList> empty;
    empty.DetachPart(VBikeList::partWheel, 7);
}

TEST_F(BikeTest, RoundTripAndCopyKeepEveryField)
{
    OwningList<VBikeList> list;
    list.Insert(FullBike());
    OwningList<VBikeList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    ASSERT_EQ(loaded.GetCount(), 1);
    // The first bike inserted into an empty list gets ID 1.
    const VBike* bike = loaded.GetByID(1);
    EXPECT_EQ(bike->GetBrand(), "Steel & Co");
    EXPECT_EQ(bike->GetModel(), "R1");
    EXPECT_EQ(bike->GetSerialNumber(), "SN-9");
    EXPECT_EQ(bike->GetBikeType(), -1);
    EXPECT_EQ(bike->GetWheelClass(), 3);
    EXPECT_EQ(bike->GetFrontWheelID(), 4);
    EXPECT_EQ(bike->GetBackWheelID(), 5);
    EXPECT_EQ(bike->GetComputerID(), 6);
    EXPECT_EQ(bike->HasFrontSensor(), VBike::sensorBackWheel);
    EXPECT_EQ(Chainwheels(*bike), (std::vector<WORD>{39, 53}));

    VBike copy;
    copy.SetID(8);
    copy.SetChainwheelCount(5);
    // Copy keeps the target's ID 8 and replaces its 5 chainwheels with the source's 2.
    copy.Copy(*bike);
    EXPECT_EQ(copy.GetID(), 8);
    EXPECT_EQ(copy.GetName(), "Racer");
    EXPECT_EQ(copy.GetComputerID(), 6);
    EXPECT_EQ(copy.GetWheelClass(), 3);
    EXPECT_EQ(Chainwheels(copy), (std::vector<WORD>{39, 53}));
    VKiroObject other;
    // Copying from an object that is not a bike throws std::bad_cast.
    EXPECT_THROW(copy.Copy(other), std::bad_cast);
}

TEST_F(BikeTest, ChainwheelCountBeyondTheDataIsADamagedFile)
{
    VBike bike;
    bike.SetChainwheelCount(1);
    bike.SetChainwheel(0, 0xBEEF);
    std::vector<BYTE> bytes = StoreBytes(bike);
    // The count 1 and the size end the stored bike; claim 40000 sizes instead.
    ASSERT_EQ(std::vector<BYTE>(bytes.end() - 4, bytes.end()), (std::vector<BYTE>{1, 0, 0xEF, 0xBE}));
    // Only the two count bytes are overwritten. The single stored size stays, so the loader runs
    // out of bytes while reading sizes.
    bytes[bytes.size() - 4] = 0x40;
    bytes[bytes.size() - 3] = 0x9C;
    VBike loaded;
    EXPECT_EQ(LoadFailureCause(loaded, bytes), CArchiveException::endOfFile);
}

TEST_F(BikeTest, Reading3xList)
{
    ByteWriter bytes;
    Put3xObjectListHeader(bytes, {1});
    bytes.Put<short>(2);
    Put3xObject(bytes, 1, "Old", ObjectTypeBike, 1);
    Put3xText(bytes, "Maker");
    Put3xText(bytes, "");
    Put3xText(bytes, "123");
    // Read back, 0xFFFF gives bike type -1, the byte 0 gives no front sensor, and the WORDs give
    // front wheel 2 and computer 4. Wheel class stays 0.
    bytes.Put<WORD>(0xFFFF).Put<BYTE>(0).Put<WORD>(2).Put<WORD>(3).Put<WORD>(4);
    // Chainwheel count 2, followed by the sizes 42 and 52.
    bytes.Put<WORD>(2).Put<WORD>(42).Put<WORD>(52);
    // The second bike's chainwheel count promises more sizes than the file holds.
    Put3xObject(bytes, 5, "Cut", ObjectTypeBike, 1);
    Put3xText(bytes, "");
    Put3xText(bytes, "");
    Put3xText(bytes, "");
    bytes.Put<short>(4).Put<BYTE>(1).Put<WORD>(0).Put<WORD>(0).Put<WORD>(0);
    bytes.Put<WORD>(60000).Put<WORD>(36);
    CMemFile file(bytes.Bytes());
    OwningList<VBikeList> list;
    list.ImportList3x(file);
    // The cut second bike is still imported. It keeps the one size that is present.
    ASSERT_EQ(list.GetCount(), 2);
    // The default 1 comes from the list header.
    EXPECT_EQ(list.GetDefault(3), 1);

    const VBike* old = list.GetByID(1);
    EXPECT_EQ(old->GetBrand(), "Maker");
    EXPECT_EQ(old->GetSerialNumber(), "123");
    EXPECT_EQ(old->GetBikeType(), -1);
    EXPECT_EQ(old->GetWheelClass(), 0);
    EXPECT_EQ(old->HasFrontSensor(), 0);
    EXPECT_EQ(old->GetFrontWheelID(), 2);
    EXPECT_EQ(old->GetComputerID(), 4);
    EXPECT_EQ(Chainwheels(*old), (std::vector<WORD>{42, 52}));
    EXPECT_EQ(Chainwheels(*list.GetByID(5)), std::vector<WORD>{36});
}

TEST_F(BikeTest, Xml)
{
    OwningList<VBikeList> list;
    list.Insert(FullBike());
    std::string xml = XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); });
    EXPECT_EQ(xml.substr(0, 33), "<bikes>\r\n  <bike>\r\n    <id>1</id>");
    // Checks the field order after the property block, the escaping of & as &amp;, and that each
    // line ends in CRLF.
    EXPECT_NE(xml.find("    </property>\r\n"
                       "    <type>-1</type>\r\n"
                       "    <brand>Steel &amp; Co</brand>\r\n"
                       "    <model>R1</model>\r\n"
                       "    <sno>SN-9</sno>\r\n"
                       "    <front-sensor>0</front-sensor>\r\n"
                       "    <front-wheel>4</front-wheel>\r\n"
                       "    <back-wheel>5</back-wheel>\r\n"
                       "    <computer>6</computer>\r\n"
                       "  </bike>\r\n"
                       "</bikes>\r\n"),
              std::string::npos)
        << xml;
}

} // namespace
