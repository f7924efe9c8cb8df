/*
 * Tests VWheel and VWheelList: spoke length from hub, flange and rim sizes, position names, flags,
 * cog and hub-ratio arrays, what a copy keeps, and binary storage for built and bought wheels,
 * including older revisions. Also covered are XML output, 3.x import and lookups by tire and by
 * entry. Several tests find a field in the stored bytes by searching for the marker tire ID, then
 * patch or cut the bytes around it before loading them back.
 */
#include <algorithm>
#include <string>

#include "equipment/VWheel.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class WheelTest : public CoreTest {};

std::string XmlText(const VWheel& wheel)
{
    // Carriage returns are removed so that exports can be compared with each other, or with a raw
    // literal, line by line.
    std::string xml = XmlOf([&](VXmlWriter& writer) { wheel.ExportXml(writer); });
    std::erase(xml, '\r');
    return xml;
}

// Marks the stored flag byte: it follows the tire id.
constexpr WORD kTireMarker = 0xBEEF;

// The spoke data of the calculator example: 32 spokes, 3 crosses, hub 45, flange 35, rim 602,
// spoke hole 2.6.
void SetExampleSpokes(VWheel& wheel)
{
    wheel.SetSpokeCount(32);
    wheel.SetCrossPattern(3);
    // Both sides get the same hub and flange sizes. Later tests change only side 2.
    for (int side : {VWheel::LeftSide, 2}) {
        wheel.SetHubDiameter(side, 45);
        wheel.SetFlangeSpacing(side, 35);
    }
    wheel.SetRimDiameter(602);
    wheel.SetSpokeHoleDiameter(2.6);
}

TEST_F(WheelTest, SpokeLength)
{
    VWheel wheel;
    SetExampleSpokes(wheel);
    EXPECT_NEAR(wheel.GetSpokeLength(VWheel::LeftSide), 293.9, 0.05);
    // Narrowing side 2's flange spacing from 35 to 20 must give that side a shorter spoke.
    wheel.SetFlangeSpacing(2, 20);
    EXPECT_LT(wheel.GetSpokeLength(2), wheel.GetSpokeLength(VWheel::LeftSide));
    wheel.SetSpokeCount(0);
    // With no spokes, the length is 0 instead of a figure from the geometry.
    EXPECT_EQ(wheel.GetSpokeLength(VWheel::LeftSide), 0.0);
}

TEST_F(WheelTest, PositionsFlagsCogsAndHub)
{
    struct Case {
        int position;
        const char* name;
        const char* capitalised;
    };
    // Position 1 is front, 2 is back and any other value is unknown. Passing TRUE returns the
    // capitalised name.
    const Case cases[] = {{1, "front", "Front"}, {2, "back", "Back"}, {3, "unknown", "Unknown"}};
    for (const Case& c : cases) {
        VWheel wheel;
        wheel.SetPosition(c.position);
        EXPECT_STREQ(wheel.GetPositionName(TRUE), c.capitalised);
        EXPECT_STREQ(wheel.GetPositionName(FALSE), c.name);
        EXPECT_EQ(wheel.IsFront(), c.position == 1);
    }

    VWheel wheel;
    EXPECT_TRUE(wheel.IsActive());
    wheel.SetFlag(VWheel::flagDisabled, TRUE);
    EXPECT_FALSE(wheel.IsActive());

    // Setting cog 2 grows the array to three and fills the new slots with 0. Reads past the end
    // give 0, SetCogCount shrinks the array, and a negative index is ignored.
    wheel.SetCog(2, 15);
    EXPECT_EQ(wheel.GetCogCount(), 3);
    EXPECT_EQ(wheel.GetCog(0), 0);
    EXPECT_EQ(wheel.GetCog(2), 15);
    EXPECT_EQ(wheel.GetCog(3), 0);
    wheel.SetCogCount(1);
    EXPECT_EQ(wheel.GetCogCount(), 1);
    wheel.SetCog(-1, 9);
    EXPECT_EQ(wheel.GetCogCount(), 1);

    wheel.SetHubID(3);
    wheel.SetHubRatio(2, 1.36f);
    EXPECT_EQ(wheel.GetHubRatioCount(), 3);
    EXPECT_EQ(wheel.GetHubRatio(2), 1.36f);
    EXPECT_EQ(wheel.GetHubRatio(3), 0.0f);
    EXPECT_EQ(wheel.GetHubRatio(-1), 0.0f);
    CArray<float> ratios;
    wheel.GetHubRatios(ratios);
    EXPECT_EQ(ratios.GetSize(), 3);
    // Clearing the ratios also resets the hub ID to 0.
    wheel.SetHubRatioCount(0);
    EXPECT_EQ(wheel.GetHubRatioCount(), 0);
    EXPECT_EQ(wheel.GetHubID(), 0);
}

TEST_F(WheelTest, CopiesTakeTheWheelsSetUpButNotItsParts)
{
    VWheel original("Rear");
    original.SetID(4);
    original.SetUsage(3, TRUE);
    original.SetPosition(VWheel::positionBack);
    original.SetClass(2);
    original.SetFlag(VWheel::flagUserMade, TRUE);
    original.SetHubID(5);
    original.SetHubRatio(0, 0.75f);
    SetExampleSpokes(original);
    original.SetCircumference(2105);
    original.SetDescription("Built in May");
    original.SetTireID(8);
    original.SetCog(0, 11);
    original.SetGearingWheelSize(210);

    // The copy keeps the name, position, class, flags, hub data, spoke data and circumference. It
    // drops the ID, usage, description, tire, cogs and gearing size.
    VWheel copy(original);
    EXPECT_EQ(copy.GetName(), CString("Rear"));
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_FALSE(copy.IsUsedBy(3));
    EXPECT_EQ(copy.GetPosition(), VWheel::positionBack);
    EXPECT_EQ(copy.GetClass(), 2);
    EXPECT_TRUE(copy.TestFlag(VWheel::flagUserMade));
    EXPECT_EQ(copy.GetHubID(), 5);
    EXPECT_EQ(copy.GetHubRatio(0), 0.75f);
    EXPECT_EQ(copy.GetRimDiameter(), 602);
    EXPECT_EQ(copy.GetCircumference(), 2105.0f);
    EXPECT_EQ(copy.GetDescription(), CString());
    EXPECT_EQ(copy.GetTireID(), 0);
    EXPECT_EQ(copy.GetCogCount(), 0);
    EXPECT_EQ(copy.GetGearingWheelSize(), 0.0f);
}

// A wheel with a value in every field; user-made when asked.
void Fill(VWheel& wheel, bool userMade)
{
    wheel.SetName("Front");
    wheel.SetDescription("Disc");
    wheel.SetClass(3);
    // The tire ID is set to the marker so that tests can find the flag byte that follows it in the
    // stored bytes.
    wheel.SetTireID(kTireMarker);
    wheel.SetFlag(VWheel::flagUserMade, userMade);
    SetExampleSpokes(wheel);
    wheel.SetCog(1, 23);
    wheel.SetGearingWheelSize(211);
    wheel.SetCircumference(2100);
    wheel.SetHubID(6);
    wheel.SetHubRatio(1, 1.5f);
}

TEST_F(WheelTest, SpokeDataIsStoredOnlyForUserMadeWheels)
{
    VWheel built;
    Fill(built, true);
    VWheel bought;
    Fill(bought, false);
    const std::vector<BYTE> builtBytes = StoreBytes(built);
    const std::vector<BYTE> boughtBytes = StoreBytes(bought);
    // Only the user-made wheel stores its eight double spoke values, which makes its bytes 64
    // longer.
    EXPECT_EQ(builtBytes.size(), boughtBytes.size() + 8 * sizeof(double));

    VWheel loadedBuilt;
    LoadBytes(loadedBuilt, builtBytes);
    EXPECT_EQ(XmlText(loadedBuilt), XmlText(built));
    EXPECT_NEAR(loadedBuilt.GetSpokeLength(VWheel::LeftSide), 293.9, 0.05);
    EXPECT_EQ(loadedBuilt.GetCog(1), 23);
    EXPECT_EQ(loadedBuilt.GetGearingWheelSize(), 211.0f);
    EXPECT_EQ(loadedBuilt.GetHubID(), 6);
    EXPECT_EQ(loadedBuilt.GetHubRatio(1), 1.5f);

    VWheel loadedBought;
    LoadBytes(loadedBought, boughtBytes);
    // The bought wheel's spoke data is not stored, so the loaded rim and spoke count are 0. Its
    // circumference is still stored.
    EXPECT_EQ(loadedBought.GetRimDiameter(), 0.0);
    EXPECT_EQ(loadedBought.GetSpokeCount(), 0.0);
    EXPECT_EQ(loadedBought.GetCircumference(), 2100.0f);

    // A cog count beyond the data is a damaged file.
    VWheel manyCogs;
    manyCogs.SetTireID(kTireMarker);
    manyCogs.SetCogCount(2);
    std::vector<BYTE> damaged = StoreBytes(manyCogs);
    // The pattern is the marker, a flag byte of 0 and a cog count WORD of 2. Byte 3 is the first
    // byte of that count, so setting it to 0xFF claims far more cogs than the two stored, and
    // loading runs out of data.
    const std::vector<BYTE> cogs = ByteWriter().Put(kTireMarker).Put<BYTE>(0).Put<WORD>(2).Bytes();
    auto count = std::search(damaged.begin(), damaged.end(), cogs.begin(), cogs.end());
    ASSERT_NE(count, damaged.end());
    count[3] = 0xFF;
    VWheel broken;
    EXPECT_EQ(LoadFailureCause(broken, damaged), CArchiveException::endOfFile);
}

// The stored bytes of the wheel as revision 120 wrote them: its old flag byte, every wheel's
// spoke data.
std::vector<BYTE> StoredAt120(VWheel& wheel, BYTE oldFlags)
{
    wheel.SetFlag(VWheel::flagUserMade, TRUE);   // so that the spoke data is stored
    std::vector<BYTE> bytes = StoreBytes(wheel);
    // The search includes the flag byte as it is stored now, so the marker only matches right
    // before it and at[2] overwrites that byte alone.
    const std::vector<BYTE> marker = ByteWriter().Put(kTireMarker).Put<BYTE>(0x02).Bytes();
    auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    EXPECT_NE(at, bytes.end());
    if (at != bytes.end())
        at[2] = oldFlags;
    return bytes;
}

TEST_F(WheelTest, OldFilesKeepASingleDisabledSwitch)
{
    VWheel built;
    Fill(built, false);
    VWheel loaded;
    // At revision 120, an old byte of 1 loads as disabled. The wheel also loads as user-made
    // because its spoke data is present, and its rim of 602 comes back.
    LoadBytes(loaded, StoredAt120(built, 1), 120);
    EXPECT_TRUE(loaded.TestFlag(VWheel::flagDisabled));
    EXPECT_TRUE(loaded.TestFlag(VWheel::flagUserMade));
    EXPECT_EQ(loaded.GetRimDiameter(), 602);

    // Only a cross pattern does not make a built wheel; any old byte not 0 disables.
    VWheel crossOnly;
    crossOnly.SetTireID(kTireMarker);
    crossOnly.SetCrossPattern(3);
    VWheel loadedCross;
    LoadBytes(loadedCross, StoredAt120(crossOnly, 0x04), 120);
    EXPECT_TRUE(loadedCross.TestFlag(VWheel::flagDisabled));
    EXPECT_FALSE(loadedCross.TestFlag(VWheel::flagUserMade));
    // The cross pattern is still read from the spoke data even though the wheel does not count as
    // built.
    EXPECT_EQ(loadedCross.GetCrossPattern(), 3);

    // Revisions up to 100 hold no hub: the hub id and the ratio count with its floats.
    VWheel older;
    Fill(older, false);
    std::vector<BYTE> at100 = StoredAt120(older, 0);
    // The last 12 bytes are removed: the hub ID WORD, the ratio count WORD and two floats, because
    // ratio index 1 was set. The hub data therefore sits at the end of the stored wheel.
    at100.resize(at100.size() - (2 + 2 + 2 * 4));
    VWheel loadedOlder;
    LoadBytes(loadedOlder, at100, 100);
    EXPECT_EQ(loadedOlder.GetHubID(), 0);
    EXPECT_EQ(loadedOlder.GetHubRatioCount(), 0);
    EXPECT_EQ(loadedOlder.GetCircumference(), 2100.0f);
    // An old byte of 0 leaves the wheel enabled, and the stored spoke data still makes it
    // user-made.
    EXPECT_FALSE(loadedOlder.TestFlag(VWheel::flagDisabled));
    EXPECT_TRUE(loadedOlder.TestFlag(VWheel::flagUserMade));
}

TEST_F(WheelTest, XmlHasNoUsage)
{
    // The fake clock fixes the created and updated dates written below.
    AfxClockSetFake(LocalMoment(2018, 1, 2));
    VWheel wheel;
    Fill(wheel, true);
    wheel.SetID(3);
    wheel.SetTireID(8);
    wheel.SetPosition(VWheel::positionBack);
    wheel.SetFlag(VWheel::flagDisabled, TRUE);
    wheel.SetUsage(5, TRUE);
    // The export writes the position under the front element, here 2, and leaves out usage, spoke
    // data, cogs and hub data.
    EXPECT_EQ(XmlText(wheel), R"(<wheel>
  <id>3</id>
  <created>2018-01-02</created>
  <updated>2018-01-02</updated>
  <name>Front</name>
  <description>Disc</description>
  <front>2</front>
  <class>3</class>
  <tire>8</tire>
  <size>2100.000000</size>
  <disabled>1</disabled>
  <user-made>1</user-made>
</wheel>
)");
}

// A 3.x wheel: the named record, description, position, tire, disabled byte, the eight spoke
// values, the cogs, gearing size and circumference, and the usage of entry 3.
ByteWriter& Put3xWheel(ByteWriter& bytes, WORD id, BYTE disabled, double rim)
{
    Put3xNamedRecord(bytes, id, "Wheel");
    Put3xText(bytes, "Old");
    // These are the position (2), the tire ID (9) and the disabled byte.
    bytes.Put<short>(2).Put<WORD>(9).Put(disabled);
    // The rim value is the first of the eight doubles. A rim of 622 makes the first wheel
    // user-made, and a rim of 0 leaves the second one not user-made.
    for (double value : {rim, 0.0, 0.0, 0.0, 0.0, 0.0, 3.0, 0.0})
        bytes.Put(value);
    // The cog count is 2, then cogs 13 and 15, so cog index 1 reads back as 15.
    bytes.Put<WORD>(2).Put<WORD>(13).Put<WORD>(15);
    bytes.Put(205.0f).Put(2080.0f);
    return bytes.Put<WORD>(2).Put<WORD>(4).Put<WORD>(0).Put<WORD>(2);
}

TEST_F(WheelTest, Reads3xWheelsInFileOrder)
{
    ByteWriter bytes;
    Put3xListHeader(bytes);
    bytes.Put<short>(2);
    Put3xWheel(bytes, 7, 1, 622);
    Put3xWheel(bytes, 7, 0, 0);
    CMemFile file(bytes.Bytes());
    OwningList<VWheelList> wheels;
    wheels.ImportList3x(file);
    // The reader must consume exactly the bytes written, with nothing left over.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    ASSERT_EQ(wheels.GetCount(), 2);

    VWheel* first = wheels.WheelAt(wheels.GetHead());
    VWheel* second = wheels.WheelAt(wheels.GetTail());
    // Both keep the id they were read with.
    EXPECT_EQ(first->GetID(), 7);
    EXPECT_EQ(second->GetID(), 7);
    EXPECT_TRUE(first->TestFlag(VWheel::flagDisabled));
    EXPECT_TRUE(first->TestFlag(VWheel::flagUserMade));
    EXPECT_FALSE(second->TestFlag(VWheel::flagDisabled));
    EXPECT_FALSE(second->TestFlag(VWheel::flagUserMade));
    EXPECT_EQ(first->GetPosition(), VWheel::positionBack);
    EXPECT_EQ(first->GetTireID(), 9);
    // The class is not part of the 3.x record, so it stays 0.
    EXPECT_EQ(first->GetClass(), 0);
    EXPECT_EQ(first->GetCog(1), 15);
    EXPECT_EQ(first->GetCircumference(), 2080.0f);
    EXPECT_EQ(first->GetDescription(), CString("Old"));
    EXPECT_TRUE(first->IsUsedBy(3));
}

TEST_F(WheelTest, ListFindsWheelsByTireAndByEntry)
{
    OwningList<VWheelList> wheels;
    auto* front = new VWheel("A front");
    front->SetTireID(4);
    auto* back = new VWheel("B back");
    back->SetPosition(VWheel::positionBack);
    back->SetTireID(4);
    back->SetUsage(10, TRUE);
    wheels.Insert(front);
    wheels.Insert(back);

    // Both wheels have tire 4, and FindByTire returns the first one in list order.
    EXPECT_EQ(wheels.FindByTire(4), front);
    EXPECT_EQ(wheels.FindByTire(0), nullptr);
    // The flag selects front or back wheels, so only the FALSE search finds the back wheel that
    // uses entry 10.
    EXPECT_EQ(wheels.FindUsedByEntry(TRUE, 10), nullptr);
    EXPECT_EQ(wheels.FindUsedByEntry(FALSE, 10), back);
    EXPECT_EQ(wheels.ClearTire(0), 0);
    // ClearTire returns how many wheels had the tire and sets each one's tire ID back to 0.
    EXPECT_EQ(wheels.ClearTire(4), 2);
    EXPECT_EQ(back->GetTireID(), 0);
}

} // namespace
