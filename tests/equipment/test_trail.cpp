/*
 * Tests VTrail and VTrailCheckPoint: their defaults and level limits, unit switches that rewrite
 * stored numbers, and checkpoint comparison. It also covers the binary round trip and an older
 * revision's layout, Copy, XML export, and reading a 3.x trail list. NewCheckPoint builds heap
 * checkpoints that each test appends to a trail's checkpoint list. Distances reads back the stored
 * distances in list order. The byte helpers from the support header store an object and load it
 * into a fresh one.
 */
#include <typeinfo>

#include "core/VSetup.h"
#include "equipment/VShoe.h"
#include "equipment/VTrail.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

// Adds nothing to CoreTest; the trail tests run with its setup under their own suite name.
class TrailTest : public CoreTest {};

// Sets raw values with no conversion, so they count in a new checkpoint's units, which the first
// test shows are metric for both distance and altitude.
VTrailCheckPoint* NewCheckPoint(const char* name, float distance, float altitude, float time = 0)
{
    auto* checkPoint = new VTrailCheckPoint;
    checkPoint->SetName(name);
    checkPoint->SetDistance(distance);
    checkPoint->SetAltitude(altitude);
    checkPoint->SetTime(time);
    return checkPoint;
}

// Collects stored (raw) distances head to tail, so a comparison checks both list order and the
// numbers as kept, whatever the units.
std::vector<float> Distances(const VTrail& trail)
{
    std::vector<float> distances;
    // GetNext returns the current element and advances pos; the loop ends when pos becomes null
    // past the tail.
    for (POSITION pos = trail.GetCheckPoints().GetHeadPosition(); pos;)
        distances.push_back(VTrail::CheckPointAt(trail.GetCheckPoints().GetNext(pos))->GetRawDistance());
    return distances;
}

TEST_F(TrailTest, NewTrailAndLevels)
{
    VTrail trail("Ridge");
    EXPECT_EQ(trail.GetObjectType(), ObjectTypeTrail);
    EXPECT_EQ(VTrail().GetObjectType(), ObjectTypeTrail);
    EXPECT_EQ(trail.GetLevel(), 1);
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(trail.TestFlag(bit), bit == 1 || bit == 2 || bit == 4 || bit == 5) << bit;
    EXPECT_TRUE(trail.IsMetricLength());
    EXPECT_TRUE(trail.IsAltitudeMetric());
    EXPECT_FALSE(trail.IsComposed());

    // Levels 0 and 10 are refused and the level stays at 1, while 9 is accepted.
    trail.SetLevel(0);
    trail.SetLevel(10);
    EXPECT_EQ(trail.GetLevel(), 1);
    trail.SetLevel(9);
    EXPECT_EQ(trail.GetLevel(), 9);

    VTrailCheckPoint checkPoint;
    EXPECT_TRUE(checkPoint.IsMetric(VTrailCheckPoint::whichDistance));
    EXPECT_TRUE(checkPoint.IsMetric(VTrailCheckPoint::whichAltitude));
    // An index other than whichDistance and whichAltitude changes nothing: flags 0 and 1 both stay
    // set.
    checkPoint.SetMetric(FALSE, 2);
    EXPECT_TRUE(checkPoint.IsMetric(2));
    EXPECT_EQ(checkPoint.TestFlag(0) + checkPoint.TestFlag(1), 2);
    checkPoint.SetMetric(FALSE, VTrailCheckPoint::whichAltitude);
    // Only the altitude went imperial, so the distance unit name is still "km" while the height
    // name is the setup's non-metric one.
    EXPECT_STREQ(checkPoint.GetUnitName(VSetup::UnitDistance), "km");
    EXPECT_STREQ(checkPoint.GetUnitName(VSetup::UnitHeight), VSetup::GetUnitNameFor(VSetup::UnitHeight, FALSE));
}

TEST_F(TrailTest, UnitsOfTrailsAndCheckPoints)
{
    VTrail trail("Loop");
    trail.SetLength(10);
    trail.SetMaxAltitude(400);
    trail.SetMinAltitude(100);
    trail.SetAccAltitude(300);
    trail.GetCheckPoints().AddTail(NewCheckPoint("Bridge", 4, 120));
    // Reading in miles converts without touching the stored value: 10 km × 0.6213712 = 6.213712.
    EXPECT_FLOAT_EQ(trail.GetLength(FALSE), 6.213712f);
    // The read-side feet factor here is 3.28084; the SetUnits conversion below is expected with
    // 3.2808399.
    EXPECT_FLOAT_EQ(trail.GetAccAltitude(FALSE), 300 * 3.28084f);

    // Switches the length to miles and rewrites it, plus each checkpoint's distance (4 km becomes
    // 2.4854848 miles), while altitudes stay 400, 300 and 120.
    trail.SetUnits(FALSE, TRUE, TRUE);
    EXPECT_FALSE(trail.IsMetricLength());
    EXPECT_FLOAT_EQ(trail.GetRawLength(), 6.213712f);
    EXPECT_FLOAT_EQ(trail.GetMaxAltitude(), 400);
    EXPECT_FLOAT_EQ(trail.GetRawAccAltitude(), 300);
    const VTrailCheckPoint* bridge = VTrail::CheckPointAt(trail.GetCheckPoints().GetHead());
    EXPECT_FLOAT_EQ(bridge->GetRawDistance(), 4 * 0.6213712f);
    EXPECT_FALSE(bridge->IsMetric(VTrailCheckPoint::whichDistance));
    EXPECT_FLOAT_EQ(bridge->GetRawAltitude(), 120);
    // The unit change counts as one revision.
    EXPECT_EQ(trail.GetRevisionCount(), 1);

    // Trails turn metres into feet by 3.2808399.
    trail.SetUnits(FALSE, FALSE, FALSE);
    // The stored minimum is rewritten: 100 m becomes 328.08399 ft.
    EXPECT_FLOAT_EQ(trail.GetMinAltitude(), 100 * 3.2808399f);
    // This call leaves the checkpoint's altitude flag metric.
    EXPECT_TRUE(bridge->IsMetric(VTrailCheckPoint::whichAltitude));

    // Miles and metres to km and feet.
    VTrailCheckPoint checkPoint;
    checkPoint.SetMetric(FALSE, VTrailCheckPoint::whichDistance);
    checkPoint.SetDistance(5);
    checkPoint.SetAltitude(100);
    // GetDistance(TRUE) reads 5 miles as 8.04672 km while the stored value stays 5.
    EXPECT_FLOAT_EQ(checkPoint.GetDistance(TRUE), 5 * 1.609344f);
    // Rewrites both stored values: distance to km, and altitude 100 m to 328.084 ft. Reading that
    // back in metres multiplies by 0.3048, giving about 100.
    checkPoint.SetUnits(TRUE, FALSE);
    EXPECT_FLOAT_EQ(checkPoint.GetRawDistance(), 5 * 1.609344f);
    EXPECT_FLOAT_EQ(checkPoint.GetRawAltitude(), 328.084f);
    EXPECT_FLOAT_EQ(checkPoint.GetAltitude(TRUE), 328.084f * 0.3048f);

    OwningList<VTrailList> trails;
    auto* metric = new VTrail("Metric");
    metric->SetLength(3);
    trails.Insert(metric);
    auto* imperial = new VTrail("Imperial");
    // Clearing the km flag before SetLength makes the 3 mean miles, with no conversion.
    imperial->SetFlag(VTrail::flagLengthKm, FALSE);
    imperial->SetLength(3);
    trails.Insert(imperial);
    // Only the imperial trail needed converting, so the count of changed trails is 1; its 3 miles
    // become 4.828032 km.
    EXPECT_EQ(trails.SetUnitsAll(TRUE, TRUE), 1);
    EXPECT_FLOAT_EQ(imperial->GetRawLength(), 3 * 1.609344f);
    EXPECT_FLOAT_EQ(metric->GetRawLength(), 3);
}

TEST_F(TrailTest, SameCheckPointsCompareStoredDistances)
{
    VTrailCheckPoint km;
    km.SetDistance(5);
    VTrailCheckPoint miles(km);
    miles.SetMetric(FALSE, VTrailCheckPoint::whichDistance);
    // The comparison is on stored numbers: 5 km and 5 miles count as the same distance.
    EXPECT_TRUE(km.IsSameDistance(miles));
    miles.SetDistance(5.5f);
    EXPECT_TRUE(km.DiffersInDistance(miles));

    VTrail trail;
    trail.GetCheckPoints().AddTail(NewCheckPoint("A", 1, 0));
    trail.GetCheckPoints().AddTail(NewCheckPoint("B", 2, 0));
    VTrail other;
    other.GetCheckPoints().AddTail(NewCheckPoint("X", 1, 50, 60));
    // Only count and distances matter: names, altitudes and times differ between the lists, yet
    // two matching points give true; one point fewer gives false.
    EXPECT_FALSE(trail.HasSameCheckPoints(other.GetCheckPoints()));
    other.GetCheckPoints().AddTail(NewCheckPoint("Y", 2, 50, 120));
    EXPECT_TRUE(trail.HasSameCheckPoints(other.GetCheckPoints()));
    VTrail::CheckPointAt(other.GetCheckPoints().GetTail())->SetDistance(3);
    EXPECT_FALSE(trail.HasSameCheckPoints(other.GetCheckPoints()));
}

TEST_F(TrailTest, RoundTripWithCheckPointsAndTopography)
{
    VTrail trail("Composed");
    trail.SetMapReference("Sheet 12");
    trail.SetMaxAltitude(410);
    trail.SetMinAltitude(95);
    trail.SetAccAltitude(620);
    trail.SetLength(42.5f);
    trail.SetLevel(4);
    trail.SetDefaultRoadCondition(3);
    trail.SetFlag(VTrail::flagComposed, TRUE);
    trail.GetCheckPoints().AddTail(NewCheckPoint("Top", 12.5f, 410, 30));
    // The two sections and the direction flip survive the load only because the composed flag is
    // set; the next test shows a stream without it carrying no topography.
    trail.GetTopography().AddSection(7, 1, -1);
    trail.GetTopography().AddSection(9, 1, -1);
    trail.GetTopography().SetSectionDirection(1, 0);

    VTrail loaded;
    LoadBytes(loaded, StoreBytes(trail));
    EXPECT_EQ(loaded.GetName(), "Composed");
    EXPECT_EQ(loaded.GetMapReference(), "Sheet 12");
    EXPECT_FLOAT_EQ(loaded.GetMinAltitude(), 95);
    EXPECT_FLOAT_EQ(loaded.GetRawAccAltitude(), 620);
    EXPECT_FLOAT_EQ(loaded.GetRawLength(), 42.5f);
    EXPECT_EQ(loaded.GetLevel(), 4);
    EXPECT_EQ(loaded.GetDefaultRoadCondition(), 3);
    EXPECT_TRUE(loaded.IsComposed());
    ASSERT_EQ(loaded.GetCheckPoints().GetCount(), 1);
    const VTrailCheckPoint* top = VTrail::CheckPointAt(loaded.GetCheckPoints().GetHead());
    EXPECT_EQ(top->GetName(), "Top");
    EXPECT_FLOAT_EQ(top->GetRawAltitude(), 410);
    EXPECT_FLOAT_EQ(top->GetTime(), 30);
    ASSERT_EQ(loaded.GetTopography().GetSectionCount(), 2);
    EXPECT_EQ(loaded.GetTopography().GetSectionID(1), 9);
    EXPECT_EQ(loaded.GetTopography().GetSectionDirection(1), 0);

    // A checkpoint stores its time before its altitude.
    VTrailCheckPoint checkPoint;
    checkPoint.SetName("P");
    checkPoint.SetDistance(1);
    checkPoint.SetTime(2);
    checkPoint.SetAltitude(3);
    // After the leading byte and the name, the floats are stored as distance, time and altitude
    // (1, 2, 3), whatever order the setters ran in.
    EXPECT_EQ(StoreBytes(checkPoint), ByteWriter().Put<BYTE>(3).PutString("P").Put(1.0f).Put(2.0f).Put(3.0f).Bytes());
}

TEST_F(TrailTest, OlderFilesKnowNoComposedTrails)
{
    // Without the composed bit no topography follows the trail's fields.
    VTrail trail("Old");
    // Distinctive values let the test find the colour and priority bytes and cut them out of the
    // stream.
    trail.SetColor(0xA1B2C3D4);
    trail.SetPriority(0x13572468);
    trail.SetFlag(VTrail::flagComposed, TRUE);
    trail.GetTopography().AddSection(7, 1, -1);
    std::vector<BYTE> bytes = StoreBytes(trail);
    // The topography is the last part of the stream, so dropping its stored size from the end
    // removes it.
    bytes.resize(bytes.size() - StoreBytes(trail.GetTopography()).size());
    // Revision 105 has neither the object's colour nor its priority.
    bytes = WithoutBytes(WithoutBytes(bytes, BytesOf<DWORD>(0xA1B2C3D4)), BytesOf<int>(0x13572468));
    // The flags come before the map reference, four floats and two words.
    const size_t flagsAt = bytes.size() - (1 + 1 + 4 * 4 + 2 * 2);
    ASSERT_EQ(bytes[flagsAt], 0xB6);
    // Sets every bit; loading at revision 105 keeps bits 0–5, clears 6 and 7, and reads no
    // topography.
    bytes[flagsAt] = 0xFF;

    VTrail loaded;
    LoadBytes(loaded, bytes, 105);
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(loaded.TestFlag(bit), bit < 6) << bit;
    EXPECT_EQ(loaded.GetTopography().GetSectionCount(), 0);
}

TEST_F(TrailTest, CopyTakesCheckPointsButNotTheTopography)
{
    VTrail source("Source");
    source.SetLength(12);
    source.SetLevel(3);
    source.SetMapReference("Map");
    source.GetCheckPoints().AddTail(NewCheckPoint("A", 1, 10));
    source.GetCheckPoints().AddTail(NewCheckPoint("B", 2, 20));
    source.GetTopography().AddSection(5, 1, -1);

    VTrail target("Target");
    target.GetCheckPoints().AddTail(NewCheckPoint("Old", 9, 0));
    target.GetTopography().AddSection(8, 1, -1);
    // The name, length, level, map reference and checkpoints are taken from source, and target's
    // old checkpoint is gone. The new checkpoints are distinct objects (the heads differ), but the
    // target's own topography, section 8, remains.
    target.Copy(source);
    EXPECT_EQ(target.GetName(), "Source");
    EXPECT_FLOAT_EQ(target.GetRawLength(), 12);
    EXPECT_EQ(target.GetLevel(), 3);
    EXPECT_EQ(target.GetMapReference(), "Map");
    EXPECT_EQ(Distances(target), (std::vector<float>{1, 2}));
    EXPECT_NE(target.GetCheckPoints().GetHead(), source.GetCheckPoints().GetHead());
    EXPECT_EQ(target.GetTopography().GetSectionID(0), 8);

    VShoe shoe("Shoe");
    // A non-trail source throws std::bad_cast before the name is overwritten, so the target's name
    // is still "Source".
    EXPECT_THROW(target.Copy(shoe), std::bad_cast);
    EXPECT_EQ(target.GetName(), "Source");
}

TEST_F(TrailTest, Xml)
{
    OwningList<VTrailList> trails;
    auto* trail = new VTrail("Hill");
    trail->SetLength(8);
    trail->SetLevel(2);
    // The test expects this 65535 to be exported as -1 in def-road-cond.
    trail->SetDefaultRoadCondition(65535);
    trail->GetCheckPoints().AddTail(NewCheckPoint("Top & view", 4, 350, 900));
    trails.Insert(trail);
    trails.Insert(new VTrail("Flat"));
    std::string xml = XmlOf([&](VXmlWriter& writer) { trails.ExportXml(writer, nullptr); });
    // The export uses CRLF line ends and two-space indentation per nesting level; the prefix is 21
    // characters.
    EXPECT_EQ(xml.substr(0, 21), "<trails>\r\n  <trail>\r\n");
    EXPECT_NE(xml.find("    </property>\r\n"
                       "    <max-altitude>0.000000</max-altitude>\r\n"
                       "    <min-altitude>0.000000</min-altitude>\r\n"
                       "    <acc-altitude>0.000000</acc-altitude>\r\n"
                       "    <length>8.000000</length>\r\n"
                       "    <level>2</level>\r\n"
                       "    <def-road-cond>-1</def-road-cond>\r\n"
                       "    <checkpoints>\r\n"
                       "      <checkpoint>\r\n"
                       "        <name>Top &amp; view</name>\r\n"
                       "        <distance>4.000000</distance>\r\n"
                       "        <altitude>350.000000</altitude>\r\n"
                       "      </checkpoint>\r\n"
                       "    </checkpoints>\r\n"
                       "  </trail>\r\n"),
              std::string::npos)
        << xml;
    // The trail without checkpoints has no "checkpoints" element.
    const size_t flat = xml.find("<name>Flat</name>");
    // If "checkpoints" appears at all after Flat's name, it is past Flat's closing tag (npos is
    // largest), so Flat has no such element.
    EXPECT_GT(xml.find("checkpoints", flat), xml.find("</trail>", flat));
    // The list export writes no checkpoint time even though Top has 900; the checkpoint's own
    // ExportXml with TRUE below adds it after the altitude.
    EXPECT_EQ(xml.find("<time>"), std::string::npos);

    xml = XmlOf([&](VXmlWriter& writer) {
        VTrail::CheckPointAt(trail->GetCheckPoints().GetHead())->ExportXml(writer, TRUE);
    });
    EXPECT_NE(xml.find("  <altitude>350.000000</altitude>\r\n  <time>900.000000</time>\r\n</checkpoint>"),
              std::string::npos);
}

TEST_F(TrailTest, ListSportsAndReading3x)
{
    OwningList<VTrailList> trails;
    // The list accepts sports 1 and 3 but not 4.
    EXPECT_EQ(trails.GetItemLabel(), "trail");
    EXPECT_TRUE(trails.HasSport(1));
    EXPECT_TRUE(trails.HasSport(3));
    EXPECT_FALSE(trails.HasSport(4));

    ByteWriter bytes;
    // The stream holds a list header with id 2, one object, its header, and two checkpoints. Each
    // checkpoint is a name, distance, time, a unit byte, altitude and a unit byte. Then come the
    // map reference, four floats (max 250, min 190, acc 80, length 7) and level 5.
    Put3xObjectListHeader(bytes, {2});
    bytes.Put<short>(1);
    Put3xObject(bytes, 2, "Lake", ObjectTypeTrail, 2);
    bytes.Put<WORD>(2);
    Put3xText(bytes, "Start");
    bytes.Put(0.0f).Put(0.0f).Put<BYTE>(1).Put(210.0f).Put<BYTE>(1);
    Put3xText(bytes, "Shore");
    bytes.Put(3.5f).Put(600.0f).Put<BYTE>(0).Put(200.0f).Put<BYTE>(0);
    Put3xText(bytes, "Sheet 4");
    bytes.Put(250.0f).Put(190.0f).Put(80.0f).Put(7.0f).Put<WORD>(5);
    // Multiple stages, miles, metres; road condition 6; stored flags: stationary and km.
    bytes.Put<BYTE>(1).Put<BYTE>(0).Put<BYTE>(1).Put<WORD>(6).Put<BYTE>(0x11);
    CMemFile file(bytes.Bytes());
    trails.ImportList3x(file);

    ASSERT_EQ(trails.GetCount(), 1);
    // The trail is found by the id written in its object header.
    const VTrail* lake = trails.GetByID(2);
    EXPECT_EQ(lake->GetName(), "Lake");
    EXPECT_EQ(lake->GetSport(), 2);
    EXPECT_EQ(lake->GetMapReference(), "Sheet 4");
    EXPECT_FLOAT_EQ(lake->GetMinAltitude(), 190);
    // The length stays 7 as stored, in miles, unconverted.
    EXPECT_FLOAT_EQ(lake->GetRawLength(), 7);
    EXPECT_EQ(lake->GetLevel(), 5);
    EXPECT_EQ(lake->GetDefaultRoadCondition(), 6);
    EXPECT_TRUE(lake->IsStationary());
    EXPECT_TRUE(lake->TestFlag(VTrail::flagMultipleStage));
    // The separate miles byte decides the length unit, even though the stored flags carry the km
    // bit.
    EXPECT_FALSE(lake->IsMetricLength());
    EXPECT_TRUE(lake->IsAltitudeMetric());
    EXPECT_EQ(Distances(*lake), (std::vector<float>{0, 3.5f}));
    const VTrailCheckPoint* shore = VTrail::CheckPointAt(lake->GetCheckPoints().GetTail());
    EXPECT_EQ(shore->GetName(), "Shore");
    EXPECT_FLOAT_EQ(shore->GetTime(), 600);
    EXPECT_FLOAT_EQ(shore->GetRawAltitude(), 200);
    EXPECT_FALSE(shore->IsMetric(VTrailCheckPoint::whichDistance));
    EXPECT_FALSE(shore->IsMetric(VTrailCheckPoint::whichAltitude));
}

} // namespace
