/*
 * Checks the equipment kinds with few fields of their own, namely shoes, skis, weather types, road
 * conditions and user objects, together with their lists. It covers the object type and sport each
 * constructor sets, the per-sport flag and item label of each list, and storing and loading. It
 * also covers Copy, allowed only between objects of the same class, import of the 3x layouts and
 * XML export. Finally it covers the type names and reference counts that the user-object list
 * keeps. Damaged counts are checked through LoadFailureCause, which reports the archive cause
 * instead of throwing.
 */
#include <cstring>
#include <tuple>
#include <typeinfo>

#include "equipment/VShoe.h"
#include "equipment/VUserObject.h"
#include "equipment/VWeather.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class SimpleObjectTest : public CoreTest {};

TEST_F(SimpleObjectTest, ConstructorsSetTypeAndSport)
{
    // Each object is paired with the type and sport it must report and is deleted inside the loop.
    // Weather reports sport 0 whatever its argument, and a road condition takes its sport from the
    // argument, or 1 without one.
    const std::pair<const VKiroObject*, std::pair<int, int>> cases[] = {
        {new VShoe, {ObjectTypeShoe, 2}},
        {new VShoe("Trail"), {ObjectTypeShoe, 2}},
        {new VSki("Classic"), {ObjectTypeSki, 3}},
        {new VWeather, {ObjectTypeWeather, 0}},
        {new VWeather(3), {ObjectTypeWeather, 0}},
        {new VWeather("Rain"), {ObjectTypeWeather, 0}},
        {new VRoadCondition, {ObjectTypeRoadCondition, 1}},
        {new VRoadCondition(2), {ObjectTypeRoadCondition, 2}},
    };
    for (const auto& [object, expected] : cases) {
        // The runtime class name is printed on failure to tell which case broke.
        EXPECT_EQ(object->GetObjectType(), expected.first) << object->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(object->GetSport(), expected.second) << object->GetRuntimeClass()->m_lpszClassName;
        delete object;
    }

    VShoe shoe("Road");
    shoe.SetBrand("Brand");
    shoe.SetSize(44.5f);
    // The copy constructor keeps the brand, the size and the shoe type.
    VShoe copy(shoe);
    EXPECT_EQ(copy.GetBrand(), "Brand");
    EXPECT_FLOAT_EQ(copy.GetSize(), 44.5f);
    EXPECT_EQ(copy.GetObjectType(), ObjectTypeShoe);
    // The constructor argument of a user object becomes its sport.
    EXPECT_EQ(VUserObject(7).GetSport(), 7);
}

TEST_F(SimpleObjectTest, ListsDefaultsSportsAndLabels)
{
    VShoeList shoes;
    VSkiList skis;
    VWeatherList weather;
    VRoadConditionList roads;
    VUserObjectList users;
    // Each row holds a list, whether it keeps entries per sport, and its item label. Only road
    // conditions and user objects are per sport, and the user-object label is empty.
    const std::tuple<const VKiroObjectList*, BYTE, const char*> cases[] = {
        {&shoes, 0, "shoe"}, {&skis, 0, "ski"}, {&weather, 0, "weather type"},
        {&roads, 1, "road condition type"}, {&users, 1, ""},
    };
    for (const auto& [list, perSport, label] : cases) {
        EXPECT_EQ(list->IsPerSport(), perSport) << label;
        EXPECT_EQ(list->GetItemLabel(), label);
    }
    // The road-condition list reports sports 1 and 2 but not 3; the user-object list reports no
    // sport 1.
    EXPECT_TRUE(roads.HasSport(1));
    EXPECT_TRUE(roads.HasSport(2));
    EXPECT_FALSE(roads.HasSport(3));
    EXPECT_FALSE(users.HasSport(1));
}

TEST_F(SimpleObjectTest, RoundTripsKeepTheOwnFields)
{
    OwningList<VSkiList> skis;
    auto* ski = new VSki("Skate");
    ski->SetBrand("Nordic");
    ski->SetModel("S1");
    ski->SetSize(186);
    skis.Insert(ski);
    OwningList<VSkiList> loadedSkis;
    // Id 1 is the id the ski got on its insert into the empty list. The loaded ski keeps its
    // model, its size and the ski type.
    LoadBytes(loadedSkis, StoreBytes(skis));
    ASSERT_NE(loadedSkis.GetByID(1), nullptr);
    EXPECT_EQ(loadedSkis.GetByID(1)->GetModel(), "S1");
    EXPECT_FLOAT_EQ(loadedSkis.GetByID(1)->GetSize(), 186);
    EXPECT_EQ(loadedSkis.GetByID(1)->GetObjectType(), ObjectTypeSki);

    VWeather weather("Storm");
    weather.SetRain(80);
    // A negative wind is stored and read back unchanged.
    weather.SetWind(-0.5f);
    weather.SetHumidity(95);
    VWeather loadedWeather;
    LoadBytes(loadedWeather, StoreBytes(weather));
    EXPECT_FLOAT_EQ(loadedWeather.GetRain(), 80);
    EXPECT_FLOAT_EQ(loadedWeather.GetWind(), -0.5f);
    EXPECT_FLOAT_EQ(loadedWeather.GetHumidity(), 95);

    VRoadCondition road("Mixed");
    road.SetAsphalt(50);
    road.SetGravel(20);
    road.SetRock(10);
    road.SetDirt(20);
    road.SetSurfaceFactor(0.25f);
    VRoadCondition loadedRoad;
    // The round trip must keep the fractional surface factor as well as the percentages.
    LoadBytes(loadedRoad, StoreBytes(road));
    EXPECT_FLOAT_EQ(loadedRoad.GetGravel(), 20);
    EXPECT_FLOAT_EQ(loadedRoad.GetDirt(), 20);
    EXPECT_FLOAT_EQ(loadedRoad.GetSurfaceFactor(), 0.25f);

    // The user object type is stored, unlike every other kind's.
    OwningList<VUserObjectList> users;
    auto* user = new VUserObject(6);
    user->SetObjectType(10);
    users.Insert(user);
    users.SetTypeName(10, "Paddles");
    OwningList<VUserObjectList> loadedUsers;
    LoadBytes(loadedUsers, StoreBytes(users));
    // The loaded object keeps type 10, and the list's name for type 10 is loaded too.
    EXPECT_EQ(loadedUsers.GetByID(1)->GetObjectType(), 10);
    EXPECT_EQ(loadedUsers.GetTypeName(10), "Paddles");
}

TEST_F(SimpleObjectTest, CopyNeedsTheSameClass)
{
    VShoe shoe("Road");
    shoe.SetBrand("Runner");
    VSki ski("Skate");
    ski.SetBrand("Nordic");
    // Copying from another class throws std::bad_cast, and the target keeps its name and brand, so
    // nothing is changed before the throw.
    EXPECT_THROW(ski.Copy(shoe), std::bad_cast);
    EXPECT_EQ(ski.GetName(), "Skate");
    EXPECT_EQ(ski.GetBrand(), "Nordic");

    VShoe other;
    // Between two shoes Copy takes over both the common name and the brand.
    other.Copy(shoe);
    EXPECT_EQ(other.GetName(), "Road");
    EXPECT_EQ(other.GetBrand(), "Runner");

    VWeather weather;
    VRoadCondition road;
    road.SetGravel(30);
    // The same holds for weather and road conditions; a road condition copies its gravel share to
    // another road condition.
    EXPECT_THROW(weather.Copy(road), std::bad_cast);
    VRoadCondition roadCopy;
    roadCopy.Copy(road);
    EXPECT_FLOAT_EQ(roadCopy.GetGravel(), 30);

    // A user object copies the common part only; its type stays.
    VUserObject user;
    user.SetObjectType(9);
    VUserObject source;
    source.SetObjectType(11);
    source.SetName("Board");
    user.Copy(source);
    EXPECT_EQ(user.GetName(), "Board");
    // The type set before the copy survives it.
    EXPECT_EQ(user.GetObjectType(), 9);
}

TEST_F(SimpleObjectTest, Reading3xLists)
{
    ByteWriter shoes;
    // The list in braces goes into the list header. For roads below, {0, 4} leads to 4 being the
    // default for sport 2.
    Put3xObjectListHeader(shoes, {1});
    shoes.Put<short>(2);
    // After the common object part come the brand text, the model text and the size as a float.
    Put3xObject(shoes, 1, "Racer", ObjectTypeShoe, 2);
    Put3xText(shoes, "Fast");
    Put3xText(shoes, "");   // no model
    shoes.Put<float>(43);
    Put3xObject(shoes, 2, "Trail", ObjectTypeShoe, 2);
    Put3xText(shoes, "");
    Put3xText(shoes, "T2");
    shoes.Put<float>(44);
    CMemFile shoeFile(shoes.Bytes());
    OwningList<VShoeList> shoeList;
    shoeList.ImportList3x(shoeFile);
    // Import must consume exactly the bytes written, so the empty model text still takes its place
    // in the stream.
    EXPECT_EQ(shoeFile.GetPosition(), shoeFile.GetLength());
    ASSERT_EQ(shoeList.GetCount(), 2);
    EXPECT_EQ(shoeList.GetByID(1)->GetBrand(), "Fast");
    EXPECT_EQ(shoeList.GetByID(1)->GetModel(), "");
    EXPECT_EQ(shoeList.GetByID(2)->GetModel(), "T2");
    EXPECT_FLOAT_EQ(shoeList.GetByID(2)->GetSize(), 44);

    ByteWriter weather;
    Put3xObjectListHeader(weather, {});
    weather.Put<short>(1);
    Put3xObject(weather, 3, "Drizzle", ObjectTypeWeather, 2);
    // Rain, wind and humidity follow as floats. The sport still reads 0, as for every weather
    // object.
    weather.Put<float>(30).Put<float>(0.5f).Put<float>(90);
    CMemFile weatherFile(weather.Bytes());
    OwningList<VWeatherList> weatherList;
    weatherList.ImportList3x(weatherFile);
    ASSERT_EQ(weatherList.GetCount(), 1);
    EXPECT_EQ(weatherList.GetByID(3)->GetSport(), 0);
    EXPECT_FLOAT_EQ(weatherList.GetByID(3)->GetWind(), 0.5f);
    EXPECT_FLOAT_EQ(weatherList.GetByID(3)->GetHumidity(), 90);

    ByteWriter roads;
    Put3xObjectListHeader(roads, {0, 4});
    roads.Put<short>(1);
    Put3xObject(roads, 4, "Gravel", ObjectTypeRoadCondition, 2);
    // Five floats read as asphalt, gravel, rock, dirt and surface factor, the order of the XML
    // export, so gravel is 70 and the factor is -0.5.
    for (float value : {10.0f, 70.0f, 5.0f, 15.0f, -0.5f})
        roads.Put<float>(value);
    CMemFile roadFile(roads.Bytes());
    OwningList<VRoadConditionList> roadList;
    roadList.ImportList3x(roadFile);
    EXPECT_EQ(roadList.GetDefault(2), 4);
    EXPECT_EQ(roadList.GetByID(4)->GetSport(), 2);
    EXPECT_FLOAT_EQ(roadList.GetByID(4)->GetGravel(), 70);
    EXPECT_FLOAT_EQ(roadList.GetByID(4)->GetSurfaceFactor(), -0.5f);
}

TEST_F(SimpleObjectTest, XmlOfTheObjectsAndLists)
{
    OwningList<VSkiList> skis;
    auto* ski = new VSki("Classic");
    ski->SetBrand("B&W");
    ski->SetSize(190);
    skis.Insert(ski);
    std::string xml = XmlOf([&](VXmlWriter& writer) { skis.ExportXml(writer, nullptr); });
    // The first 19 characters are "<skies>\r\n" (9), "  <ski>\r\n" (9) and one space of the next
    // indent. In the brand, & is escaped as &amp;.
    EXPECT_EQ(xml.substr(0, 19), "<skies>\r\n  <ski>\r\n ");
    EXPECT_NE(xml.find("    </property>\r\n"
                       "    <brand>B&amp;W</brand>\r\n"
                       "    <model></model>\r\n"
                       "    <size>190.000000</size>\r\n"
                       "  </ski>\r\n"
                       "</skies>\r\n"),
              std::string::npos)
        << xml;

    VWeather weather("Sun");
    weather.SetWind(-1);
    xml = XmlOf([&](VXmlWriter& writer) { weather.ExportXml(writer); });
    // "<weather-type>\r\n" is 16 characters. Floats are written with six decimals.
    EXPECT_EQ(xml.substr(0, 16), "<weather-type>\r\n");
    EXPECT_NE(xml.find("  </property>\r\n  <rain>0.000000</rain>\r\n  <wind>-1.000000</wind>\r\n"
                       "  <humidity>0.000000</humidity>\r\n</weather-type>\r\n"),
              std::string::npos)
        << xml;

    VRoadCondition road;
    xml = XmlOf([&](VXmlWriter& writer) { road.ExportXml(writer); });
    EXPECT_NE(xml.find("  <asphalt>0.000000</asphalt>\r\n  <gravel>0.000000</gravel>\r\n  <rock>0.000000</rock>\r\n"
                       "  <dirt>0.000000</dirt>\r\n  <surface-factor>0.000000</surface-factor>\r\n"
                       "</road-condition>\r\n"),
              std::string::npos)
        << xml;

    OwningList<VUserObjectList> users;
    auto* user = new VUserObject;
    user->SetObjectType(8);
    users.Insert(user);
    users.SetTypeName(8, "Boards");
    xml = XmlOf([&](VXmlWriter& writer) { users.ExportXml(writer, nullptr); });
    // "<user-objects>\r\n" (16) plus "  <user-object>\r\n" (17) plus three spaces makes 36.
    EXPECT_EQ(xml.substr(0, 36), "<user-objects>\r\n  <user-object>\r\n   ");
    EXPECT_NE(xml.find("    <type>8</type>\r\n  </user-object>\r\n</user-objects>\r\n"), std::string::npos) << xml;
    // Only the type number is exported; the name given to type 8 does not appear.
    EXPECT_EQ(xml.find("Boards"), std::string::npos);

    // An empty list writes only its opening and closing element. The lists are built on the heap
    // and deleted in the loop.
    for (const auto& [list, element] : std::initializer_list<std::pair<const VKiroObjectList*, const char*>>{
             {new VShoeList, "shoes"}, {new VWeatherList, "weather-types"}, {new VRoadConditionList, "road-conditions"}}) {
        xml = XmlOf([&](VXmlWriter& writer) { list->ExportXml(writer, nullptr); });
        EXPECT_EQ(xml, "<" + std::string(element) + ">\r\n</" + element + ">\r\n");
        delete list;
    }
}

TEST_F(SimpleObjectTest, UserObjectTypeNamesAndCounts)
{
    OwningList<VUserObjectList> users;
    // Types 3 and 6 have names from the start, and 9 reads "not defined" and counts as undefined.
    // Type 12 gives an empty name, and type 0 counts as defined.
    EXPECT_EQ(users.GetTypeName(3), "Ratings");
    EXPECT_EQ(users.GetTypeName(6), "Running shoes");
    EXPECT_EQ(users.GetTypeName(9), "not defined");
    EXPECT_EQ(users.GetTypeName(12), "");
    EXPECT_TRUE(users.IsTypeDefined(0));
    EXPECT_FALSE(users.IsTypeDefined(9));
    EXPECT_FALSE(users.IsTypeDefined(12));

    // A name given to 9 makes it defined. ClearTypeName fails for 7, and for 9 it succeeds and
    // brings back "not defined".
    users.SetTypeName(9, "Kites");
    EXPECT_EQ(users.GetTypeName(9), "Kites");
    EXPECT_TRUE(users.IsTypeDefined(9));
    EXPECT_FALSE(users.ClearTypeName(7));
    EXPECT_TRUE(users.ClearTypeName(9));
    EXPECT_EQ(users.GetTypeName(9), "not defined");

    for (int type : {8, 9, 9}) {
        auto* user = new VUserObject;
        user->SetObjectType(type);
        users.Insert(user);
    }
    // Two of the three inserted objects have type 9, and none has type 10.
    EXPECT_EQ(users.CountObjectsOfType(9), 2);
    EXPECT_EQ(users.CountObjectsOfType(10), 0);

    // Type 2 has no count yet and gives -1. After SetKindUsage, type 11 holds 5, and
    // AdjustTypeRefCount returns the new count: 5 - 1 = 4. Type 8 rises from 0 to 1, and type 7
    // gives -1.
    EXPECT_EQ(users.GetTypeRefCount(2), -1);
    users.SetKindUsage(2, 5);
    users.SetKindUsage(11, 5);
    EXPECT_EQ(users.GetTypeRefCount(11), 5);
    EXPECT_EQ(users.AdjustTypeRefCount(11, -1), 4);
    EXPECT_EQ(users.AdjustTypeRefCount(8, 1), 1);
    EXPECT_EQ(users.AdjustTypeRefCount(7, 1), -1);
    // The counts are worked out after loading, never stored.
    OwningList<VUserObjectList> loaded;
    LoadBytes(loaded, StoreBytes(users));
    // The loaded list starts type 11 at 0, although it held 4 when stored.
    EXPECT_EQ(loaded.GetTypeRefCount(11), 0);
}

TEST_F(SimpleObjectTest, TypeNameCountsBeyondTheFourUserTypesAreADamagedFile)
{
    OwningList<VUserObjectList> users;
    users.SetTypeName(8, "One");
    std::vector<BYTE> bytes = StoreBytes(users);
    // The count 4 and the first name follow the list part.
    std::vector<BYTE> marker = {4, 0, 0, 0, 3, 'O', 'n', 'e'};
    auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    // Byte offset of the count within the stored record, used to overwrite it and to cut the
    // record there.
    size_t countAt = (size_t)(at - bytes.begin());

    for (int count : {5, -1}) {
        std::vector<BYTE> damaged = bytes;
        // The int is copied in memory order, the same order the marker shows for 4.
        std::memcpy(&damaged[countAt], &count, sizeof count);
        OwningList<VUserObjectList> loaded;
        // Both a count above 4 and a negative count stop the load with badIndex.
        EXPECT_EQ(LoadFailureCause(loaded, damaged), CArchiveException::badIndex) << count;
    }
    // Fewer names fill the first types.
    std::vector<BYTE> one(bytes.begin(), bytes.begin() + (std::ptrdiff_t)countAt);
    // Everything before the count, then count 1 and one name. The load raises no cause (-1),
    // "Only" fills type 8, and type 9 stays "not defined".
    std::vector<BYTE> shorter = ByteWriter().PutBytes(one).Put<int>(1).PutString("Only").Bytes();
    OwningList<VUserObjectList> loaded;
    EXPECT_EQ(LoadFailureCause(loaded, shorter), -1);
    EXPECT_EQ(loaded.GetTypeName(8), "Only");
    EXPECT_EQ(loaded.GetTypeName(9), "not defined");
}

} // namespace
