/*
 * Checks the object model behind the user's object lists. VKiroProperty packs eight switch states
 * and a priority; VKiroPropertyList picks one state from objects of several types;
 * VDefaultProperty, applied by mask, carries defaults onto objects; VKiroObject is archived, read
 * from older revisions and the 3.x layout, copied and exported as XML. UpdateLastUse scans an
 * entry list through the VEntryObjectUse interface, which a test list implements over plain
 * fields. VKiroObjectList orders objects, tracks sports and per-sport defaults and rejects damaged
 * counts, and VRating adds a value to an object.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <typeinfo>

#include "core/KiroServices.h"
#include "core/VEntryObjectUse.h"
#include "core/VKiroObject.h"
#include "core/VKiroObjectList.h"
#include "core/VRating.h"
#include "tests/support/model_test_support.h"
#include "values_test_support.h"

using namespace core_test;
using namespace model_test;

namespace {

// Uses CoreTest's setup unchanged.
class KiroObjectTest : public CoreTest {};

// ---- properties

TEST_F(KiroObjectTest, PropertyStatesKeepOffAndNotSetAndTakeAnythingElseAsOn)
{
    // Each pair is a value handed to SetState and the state expected back.
    const int values[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {255, 1}, {-1, 1}};
    for (const auto& [value, stored] : values) {
        VKiroProperty property;
        // Set beforehand to show that setting one switch leaves its neighbours alone.
        property.SetState(VKiroProperty::showBestTrailTime, 2);
        property.SetState(VKiroProperty::disableHrm, value);
        EXPECT_EQ(property.GetState(VKiroProperty::disableHrm), stored) << value;
        EXPECT_EQ(property.GetState(VKiroProperty::disableTemperature), 0);
        EXPECT_EQ(property.GetState(VKiroProperty::showBestTrailTime), 2);
    }
    VKiroProperty property;
    // Switch 8 is past the eight switches: the set is ignored, and both it and -1 read as 0.
    property.SetState(8, 1);
    EXPECT_EQ(property.GetState(8), 0);
    EXPECT_EQ(property.GetState(-1), 0);
}

// One object of a property list: its type, its property priority and its altitude switch.
struct ListedObject {
    int objectType;
    WORD priority;
    int disableAltitude;
};

TEST_F(KiroObjectTest, PropertyListResolvesByPriorityThenTypeOrderThenInsertion)
{
    struct Case {
        const char* what;
        std::vector<ListedObject> objects;
        int expected;
    };
    // A smaller priority number wins; a state of 2 means not set and defers to the next object;
    // equal priorities fall back to an order of object types, and types sharing an order keep
    // their insertion order.
    const Case cases[] = {
        {"empty list", {}, 0},
        {"every state not set", {{ObjectTypeBike, 10, 2}, {ObjectTypeTrail, 5, 2}}, 0},
        {"smaller priority number wins", {{ObjectTypeBike, 20, 0}, {ObjectTypeTrail, 10, 1}}, 1},
        {"not set passes on", {{ObjectTypeBike, 10, 2}, {ObjectTypeTrail, 20, 1}}, 1},
        {"bike before trail", {{ObjectTypeTrail, 50, 0}, {ObjectTypeBike, 50, 1}}, 1},
        {"road condition before weather", {{ObjectTypeWeather, 50, 1}, {ObjectTypeRoadCondition, 50, 0}}, 0},
        {"shoe and bike share an order: first inserted", {{ObjectTypeShoe, 50, 1}, {ObjectTypeBike, 50, 0}}, 1},
        {"ski and user object share an order", {{ObjectTypeFirstUser, 50, 0}, {ObjectTypeSki, 50, 1}}, 0},
    };
    for (const Case& c : cases) {
        // SetObject takes raw pointers, so the objects are owned here and outlive the query.
        std::vector<std::unique_ptr<VKiroObject>> objects;
        VKiroPropertyList list;
        for (const ListedObject& o : c.objects) {
            objects.push_back(std::make_unique<VKiroObject>());
            objects.back()->GetProperty().SetPriority(o.priority);
            objects.back()->SetPropertyState(VKiroProperty::disableAltitude, o.disableAltitude);
            list.SetObject(o.objectType, objects.back().get());
        }
        EXPECT_EQ(list.GetState(VKiroProperty::disableAltitude), c.expected) << c.what;
    }
}

TEST_F(KiroObjectTest, PropertyListKeepsOneObjectPerType)
{
    VKiroObject oldBike, newBike, trail;
    oldBike.SetPropertyState(VKiroProperty::disableCalories, 1);
    newBike.SetPropertyState(VKiroProperty::disableCalories, 0);
    trail.SetPropertyState(VKiroProperty::disableCalories, 1);

    VKiroPropertyList list;
    // The old bike and the trail both say 1.
    list.SetObject(ObjectTypeBike, &oldBike);
    list.SetObject(ObjectTypeTrail, &trail);
    EXPECT_EQ(list.GetState(VKiroProperty::disableCalories), 1);
    // A second bike replaces the first, so the count stays 2, and the new bike's 0 wins because
    // bikes come before trails at equal priority.
    list.SetObject(ObjectTypeBike, &newBike);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetState(VKiroProperty::disableCalories), 0);
    // Setting a type to nullptr removes it, leaving the trail's 1; RemoveType of bikes then finds
    // nothing to remove.
    EXPECT_TRUE(list.SetObject(ObjectTypeBike, nullptr));
    EXPECT_EQ(list.GetState(VKiroProperty::disableCalories), 1);
    EXPECT_FALSE(list.RemoveType(ObjectTypeBike));
    EXPECT_TRUE(list.RemoveType(ObjectTypeTrail));
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(KiroObjectTest, PropertyAssignmentCopiesPriorityAndStatesOnly)
{
    VKiroProperty source;
    source.SetPriority(7);
    source.SetState(VKiroProperty::disableMaxSpeed, 1);
    source.SetObjectType(ObjectTypeWeather);
    VKiroProperty target;
    target.SetObjectType(ObjectTypeTrail);
    // Assignment takes the priority and states but keeps the target's type and so its order, 2 for
    // a trail.
    target = source;
    EXPECT_EQ(target.GetPriority(), 7);
    EXPECT_EQ(target.GetState(VKiroProperty::disableMaxSpeed), 1);
    EXPECT_EQ(target.GetObjectType(), ObjectTypeTrail);
    EXPECT_EQ(target.GetOrder(), 2);

    VKiroProperty unknownType;
    unknownType.SetObjectType(ObjectTypeRoadCondition);
    // Setting NoObjectType gives order 5, whatever type was set before it.
    unknownType.SetObjectType(VKiroProperty::NoObjectType);
    EXPECT_EQ(unknownType.GetObjectType(), VKiroProperty::NoObjectType);
    EXPECT_EQ(unknownType.GetOrder(), 5);
}

TEST_F(KiroObjectTest, PropertyStoredForm3xFormAndXml)
{
    VKiroProperty property;
    property.SetPriority(0xFFFE);
    property.SetState(VKiroProperty::disableAltitude, 1);
    property.SetState(VKiroProperty::showBestTrailTime, 2);
    // Two WORDs: the priority, then the states at two bits per switch, switch n in bits 2n and
    // 2n+1; altitude, switch 0, puts 01 at the bottom and the best-trail-time switch, switch 7,
    // puts 10 at the top, together 0x8001.
    EXPECT_EQ(StoreBytes(property), ByteWriter().Put<WORD>(0xFFFE).Put<WORD>(0x8001).Bytes());
    VKiroProperty loaded;
    LoadBytes(loaded, StoreBytes(property));
    EXPECT_EQ(loaded.GetPriority(), 0xFFFE);
    EXPECT_EQ(loaded.GetState(VKiroProperty::showBestTrailTime), 2);

    // Six switches in the 3.x form; the later two keep their states.
    ByteWriter bytes;
    // A 3.x property is a WORD priority followed by one WORD per switch.
    bytes.Put<WORD>(12);
    for (WORD state : {0, 5, 2, 1, 0, 1})
        bytes.Put<WORD>(state);
    CMemFile file(bytes.Bytes());
    // Import3x reads the six states in switch order, turning 5 into 1 as SetState does, and leaves
    // the calories and best-trail-time switches at their earlier 0 and 2.
    property.Import3x(file);
    EXPECT_EQ(property.GetPriority(), 12);
    const int expected[] = {0, 1, 2, 1, 0, 1, 0, 2};
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        EXPECT_EQ(property.GetState(n), expected[n]) << n;

    // The XML lists the priority, then each switch by name in switch order, indented two blanks,
    // with "\r\n" line ends.
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { property.ExportXml(writer); }),
              "<property>\r\n"
              "  <priority>12</priority>\r\n"
              "  <disable-altitude>0</disable-altitude>\r\n"
              "  <disable-temperature>1</disable-temperature>\r\n"
              "  <disable-hrm>2</disable-hrm>\r\n"
              "  <disable-start-time>1</disable-start-time>\r\n"
              "  <disable-sleep-time>0</disable-sleep-time>\r\n"
              "  <disable-max-speed>1</disable-max-speed>\r\n"
              "  <disable-calories>0</disable-calories>\r\n"
              "  <show-best-trial-time>2</show-best-trial-time>\r\n"
              "</property>\r\n");
}

TEST_F(KiroObjectTest, DefaultPropertyRoundTripAndStampedEdits)
{
    VDefaultProperty defaults;
    defaults.SetObjectType(ObjectTypeFirstUser + 3);
    defaults.SetSport(14);
    VKiroProperty property;
    property.SetPriority(3);
    property.SetState(VKiroProperty::disableSleepTime, 1);
    defaults.SetProperty(property);
    VAttribute periods;
    periods.AddPeriod(VDate(1, 5, 2018), VDate(30, 9, 2018));
    defaults.SetAttribute(periods);
    // Four setters ran, but only two revisions are counted, and the count survives the archive.
    EXPECT_EQ(defaults.GetRevisionCount(), 2);

    VDefaultProperty loaded;
    LoadBytes(loaded, StoreBytes(defaults));
    // The user type went in as ObjectTypeFirstUser + 3 and reads back as 11.
    EXPECT_EQ(loaded.GetObjectType(), 11);
    EXPECT_EQ(loaded.GetSport(), 14);
    EXPECT_EQ(loaded.GetProperty().GetPriority(), 3);
    EXPECT_EQ(loaded.GetProperty().GetState(VKiroProperty::disableSleepTime), 1);
    EXPECT_EQ(loaded.GetAttribute().GetPeriodCount(), 1);
    EXPECT_EQ(loaded.GetRevisionCount(), 2);

    // The type and the sport are 16 bits wide: the default type 999 reads back unchanged.
    VDefaultProperty fresh, freshLoaded;
    LoadBytes(freshLoaded, StoreBytes(fresh));
    EXPECT_EQ(freshLoaded.GetObjectType(), VKiroProperty::NoObjectType);
}

// ---- objects

// An object with every stored field set, and two attachments.
void FillObject(VKiroObject& object)
{
    object.SetName("Commuter");
    object.SetID(21);
    object.SetDescription("Daily <ride>");
    object.SetSport(3);
    object.SetColor(0x00AABBCC);
    // The distinctive colour and priority let later tests find and cut their bytes out of the
    // archive.
    object.SetPriority(0x11223344);
    object.GetProperty().SetPriority(5);
    object.SetPropertyState(VKiroProperty::disableHrm, 1);
    VAttribute periods;
    periods.AddPeriod(VDate(1, 11, 2018), VDate(31, 12, 2018));
    object.SetAttribute(periods);
    // Two attachments, each opened once.
    for (const char* path : {"photos/a.jpg", "/home/u/b.pdf"}) {
        auto* attachment = new VObjectAttachment;
        attachment->SetFileName(path);
        attachment->SetDescription("file");
        attachment->IncrementOpenCount();
        object.GetAttachments().AddTail(attachment);
    }
}

TEST_F(KiroObjectTest, ObjectRoundTripKeepsEveryStoredField)
{
    VKiroObject object;
    FillObject(object);
    // Mark and last use are set only to show that the archive does not keep them.
    object.SetMark(4);
    object.SetLastUse(VDateTime(1, 6, 2018));

    VKiroObject loaded;
    LoadBytes(loaded, StoreBytes(object));
    EXPECT_EQ(loaded.GetName(), "Commuter");
    EXPECT_EQ(loaded.GetID(), 21);
    EXPECT_EQ(loaded.GetDescription(), "Daily <ride>");
    EXPECT_EQ(loaded.GetSport(), 3);
    EXPECT_EQ(loaded.GetColor(), 0x00AABBCCu);
    EXPECT_EQ(loaded.GetPriority(), 0x11223344);
    EXPECT_EQ(loaded.GetProperty().GetPriority(), 5);
    EXPECT_EQ(loaded.GetPropertyState(VKiroProperty::disableHrm), 1);
    EXPECT_EQ(loaded.GetActivePeriods().GetPeriodCount(), 1);
    ASSERT_EQ(loaded.GetAttachments().GetCount(), 2);
    EXPECT_EQ(loaded.GetAttachments().GetTail()->GetFileName(), "/home/u/b.pdf");
    EXPECT_EQ(loaded.GetAttachments().GetTail()->GetOpenCount(), 1);
    // Use count and last use are worked out after loading.
    EXPECT_EQ(loaded.GetMark(), 0);
    // 1899 is the year of the unset last-use value.
    EXPECT_EQ(loaded.GetLastUse().GetYear(), 1899);
}

TEST_F(KiroObjectTest, OlderFilesLackColourAndPriority)
{
    VKiroObject object;
    FillObject(object);
    std::vector<BYTE> current = StoreBytes(object);
    // WithoutBytes cuts the four priority bytes out, then the colour's, giving the layouts of
    // older revisions.
    std::vector<BYTE> withoutPriority = WithoutBytes(current, BytesOf<int>(0x11223344));
    std::vector<BYTE> withoutColour = WithoutBytes(withoutPriority, BytesOf<DWORD>(0x00AABBCC));

    struct Case {
        WORD revision;
        const std::vector<BYTE>* bytes;
        DWORD colour;
        int priority;
    };
    // Revisions 154 and 155 hold colour and priority, 120 to 153 colour only, 119 neither; missing
    // fields take 0 and DefaultPriority, and the two attachments still read, so the rest of the
    // layout lines up.
    const Case cases[] = {
        {155, &current, 0x00AABBCC, 0x11223344},
        {154, &current, 0x00AABBCC, 0x11223344},
        {153, &withoutPriority, 0x00AABBCC, VKiroObject::DefaultPriority},
        {120, &withoutPriority, 0x00AABBCC, VKiroObject::DefaultPriority},
        {119, &withoutColour, 0, VKiroObject::DefaultPriority},
    };
    for (const Case& c : cases) {
        VKiroObject loaded;
        LoadBytes(loaded, *c.bytes, c.revision);
        EXPECT_EQ(loaded.GetColor(), c.colour) << c.revision;
        EXPECT_EQ(loaded.GetPriority(), c.priority) << c.revision;
        EXPECT_EQ(loaded.GetAttachments().GetCount(), 2) << c.revision;
    }
}

TEST_F(KiroObjectTest, AttachmentsThatAreNotNewAttachmentsAreADamagedFile)
{
    VKiroObject object;
    // One empty attachment is enough to put its class header in the archive.
    object.GetAttachments().AddTail(new VObjectAttachment);
    std::vector<BYTE> bytes = StoreBytes(object);
    // The count 1, then the attachment's new class "VObjectAttachment" of schema 1.
    const std::vector<BYTE> head = {0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x11, 0x00, 'V', 'O'};
    // std::search finds where the attachment count starts; that count is then turned into 2, so a
    // second element must follow.
    auto at = std::search(bytes.begin(), bytes.end(), head.begin(), head.end());
    ASSERT_NE(at, bytes.end());
    *at = 0x02;
    // A second element that is the null object, or a reference back to the first attachment
    // (map index 2, after its class).
    for (WORD tag : {0x0000, 0x0002}) {
        // Neither a null element nor a back reference counts as a new attachment, so both loads
        // must fail with badIndex.
        std::vector<BYTE> damaged = ByteWriter().PutBytes(bytes).Put<WORD>(tag).Bytes();
        VKiroObject loaded;
        EXPECT_EQ(LoadFailureCause(loaded, damaged), CArchiveException::badIndex) << tag;
    }
}

TEST_F(KiroObjectTest, CopyTakesAttachmentsUnopenedAndTheCopyConstructorNone)
{
    VKiroObject source;
    FillObject(source);
    source.SetObjectType(ObjectTypeTrail);
    source.SetMark(6);
    source.SetLastUse(VDateTime(3, 3, 2018, 600));

    VKiroObject target;
    target.SetID(99);
    target.GetAttachments().AddTail(new VObjectAttachment);
    // Copy keeps the target's id and type, not taking the source's trail type, copies name,
    // colour, mark and last use, and replaces the target's own attachment with copies of the
    // source's.
    target.Copy(source);
    EXPECT_EQ(target.GetID(), 99);
    EXPECT_EQ(target.GetObjectType(), ObjectTypeBike);
    EXPECT_EQ(target.GetName(), "Commuter");
    EXPECT_EQ(target.GetColor(), 0x00AABBCCu);
    EXPECT_EQ(target.GetMark(), 6);
    EXPECT_EQ(target.GetLastUse(), VDateTime(3, 3, 2018, 600));
    ASSERT_EQ(target.GetAttachments().GetCount(), 2);
    EXPECT_EQ(target.GetAttachments().GetHead()->GetFileName(), "photos/a.jpg");
    // The copied attachments start unopened and are objects of their own, not the source's.
    EXPECT_EQ(target.GetAttachments().GetHead()->GetOpenCount(), 0);
    EXPECT_NE(target.GetAttachments().GetHead(), source.GetAttachments().GetHead());
    // Copying onto itself keeps the two attachments instead of losing them.
    target.Copy(target);
    EXPECT_EQ(target.GetAttachments().GetCount(), 2);

    source.SetSelected(0);
    // The copy constructor differs: id 0, no attachments, mark 0 and selected though the source is
    // not, while description, priority and property come along.
    VKiroObject constructed(source);
    EXPECT_EQ(constructed.GetID(), 0);
    EXPECT_EQ(constructed.GetDescription(), "Daily <ride>");
    EXPECT_EQ(constructed.GetPriority(), 0x11223344);
    EXPECT_EQ(constructed.GetPropertyState(VKiroProperty::disableHrm), 1);
    EXPECT_TRUE(constructed.GetAttachments().IsEmpty());
    EXPECT_EQ(constructed.GetMark(), 0);
    EXPECT_TRUE(constructed.IsSelected());
}

TEST_F(KiroObjectTest, DefaultPropertyIsAppliedByMask)
{
    VDefaultProperty defaults;
    VKiroProperty property;
    property.SetPriority(9);
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        property.SetState(n, 1);
    defaults.SetProperty(property);
    VAttribute disabled;
    disabled.SetAttribute(1, VAttribute::kindActive);
    defaults.SetAttribute(disabled);

    struct Case {
        WORD mask;
        WORD priority;
        int states[VKiroProperty::SwitchCount];
        bool disabled;
    };
    // Bit n of the mask, for n 0 to 7, applies switch n, so 0x85, bits 0, 2 and 7, sets switches
    // 0, 2 and 7; bit 8 (256) applies the attribute, which makes the object inactive; the priority
    // 9 arrives with 255 and 511 but not with 256 or 0x85, where the new object's 99 stays.
    const Case cases[] = {
        {511, 9, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {255, 9, {1, 1, 1, 1, 1, 1, 1, 1}, false},
        {256, 99, {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {0x85, 99, {1, 0, 1, 0, 0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        VKiroObject object;
        object.ApplyDefaultProperty(defaults, c.mask);
        EXPECT_EQ(object.GetProperty().GetPriority(), c.priority) << c.mask;
        for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
            EXPECT_EQ(object.GetPropertyState(n), c.states[n]) << c.mask << " state " << n;
        EXPECT_EQ(!object.IsActive(), c.disabled) << c.mask;
    }
}

TEST_F(KiroObjectTest, TypeAndSportNames)
{
    // User sport 7 is named for the sport checks below and cleared at the end, so later tests see
    // it unnamed.
    KiroApp().SetUserSportName(7, "Rowing");
    // A user type's name is "User ", and types past the known ones or negative give "".
    const std::pair<int, const char*> types[] = {
        {ObjectTypeBike, "Bike"}, {ObjectTypeRoadCondition, "Road condition type"}, {ObjectTypeSki, "Ski"},
        {ObjectTypeFirstUser + 1, "User "}, {12, ""}, {-1, ""},
    };
    for (const auto& [type, name] : types) {
        VKiroObject object;
        object.SetObjectType(type);
        EXPECT_EQ(object.GetTypeName(), name) << type;
    }

    // Without capitalising the name is lowercased; sport 0, an unnamed user sport and negative
    // numbers give "".
    const struct {
        int sport;
        BOOL capitalise;
        const char* name;
    } sports[] = {
        {0, TRUE, ""}, {1, TRUE, "Bicycling"}, {2, FALSE, "running"}, {5, TRUE, "Weightlifting"},
        {7, FALSE, "rowing"}, {8, TRUE, ""}, {-3, TRUE, ""},
    };
    for (const auto& s : sports)
        EXPECT_EQ(GetSportTypeName(s.sport, s.capitalise), s.name) << s.sport;
    // The object made with sport 2 capitalises its sport name.
    VKiroObject running(2);
    EXPECT_EQ(running.GetSportName(), "Running");
    KiroApp().SetUserSportName(7, "");
}

TEST_F(KiroObjectTest, ObjectReads3xLayout)
{
    ByteWriter bytes;
    // A 3.x object: id 17, a name, the trail type, sport 2 and a description.
    Put3xObject(bytes, 17, "Road", ObjectTypeTrail, 2, "Flat & fast");
    CMemFile file(bytes.Bytes());
    VKiroObject object;
    object.ImportObject3x(file);
    // Reading must consume exactly the bytes written, no more and no less.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    EXPECT_EQ(object.GetID(), 17);
    EXPECT_EQ(object.GetName(), "Road");
    EXPECT_EQ(object.GetObjectType(), ObjectTypeTrail);
    EXPECT_EQ(object.GetSport(), 2);
    EXPECT_EQ(object.GetDescription(), "Flat & fast");
    EXPECT_EQ(object.GetProperty().GetPriority(), 40);
    EXPECT_EQ(object.GetPropertyState(VKiroProperty::disableAltitude), 1);
    EXPECT_EQ(object.GetPropertyState(VKiroProperty::disableHrm), 2);
    // Colour and object priority are not part of the 3.x layout, so they keep 0 and
    // DefaultPriority.
    EXPECT_EQ(object.GetColor(), 0u);
    EXPECT_EQ(object.GetPriority(), VKiroObject::DefaultPriority);
}

TEST_F(KiroObjectTest, ObjectXmlHoldsNameDescriptionSportPriorityAndProperty)
{
    VKiroObject object;
    FillObject(object);
    object.SetPriority(12);
    // The XML holds no colour, periods or attachments; '<' and '>' in the description are escaped.
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { object.ExportXml(writer); }),
              "<id>21</id>\r\n"
              "<created>2018-06-21</created>\r\n"
              "<updated>2018-06-21</updated>\r\n"
              "<name>Commuter</name>\r\n"
              "<description>Daily &lt;ride&gt;</description>\r\n"
              "<sport>3</sport>\r\n"
              "<priority>12</priority>\r\n"
              "<property>\r\n"
              "  <priority>5</priority>\r\n"
              "  <disable-altitude>0</disable-altitude>\r\n"
              "  <disable-temperature>0</disable-temperature>\r\n"
              "  <disable-hrm>1</disable-hrm>\r\n"
              "  <disable-start-time>0</disable-start-time>\r\n"
              "  <disable-sleep-time>0</disable-sleep-time>\r\n"
              "  <disable-max-speed>0</disable-max-speed>\r\n"
              "  <disable-calories>0</disable-calories>\r\n"
              "  <show-best-trial-time>0</show-best-trial-time>\r\n"
              "</property>\r\n");
}

// ---- last use

// Training entries as the last-use scan sees them.
struct FakeEntry : VBaseDate {
    // Each entry takes its list's sport in Add.
    int sport = 1;
    std::map<int, WORD> objectIds;   // object type -> id
    std::vector<WORD> workoutTypes;  // weight lifting: the exercise lines' training types
};

// Owns its entries, deleting them in the destructor, and answers the VEntryObjectUse questions
// from the entries' plain fields.
class FakeEntryList : public VBaseDateList, public VEntryObjectUse {
public:
    explicit FakeEntryList(int sport) : m_sport(sport) {}
    ~FakeEntryList() override { DeleteAll(); }

    // Every entry lies at 01:00 on the given day of May 2018, so last-use results can be read off
    // by day.
    FakeEntry& Add(int day, int objectType, WORD id)
    {
        auto* entry = new FakeEntry;
        entry->SetDateTime(VDateTime(day, 5, 2018, 3600));
        entry->sport = m_sport;
        entry->objectIds[objectType] = id;
        Insert(entry);
        return *entry;
    }

    int GetSportType() const override { return m_sport; }
    int GetEntrySport(const VBaseDate& entry) const override { return Entry(entry).sport; }
    // An entry that names no object of the type answers 0.
    WORD GetEntryObjectId(VBaseDate& entry, int objectType) const override
    {
        auto found = Entry(entry).objectIds.find(objectType);
        return found == Entry(entry).objectIds.end() ? 0 : found->second;
    }
    // Counts the entry's exercise lines of the given training type.
    int CountEntryWorkoutsOfType(const VBaseDate& entry, WORD typeId) const override
    {
        const std::vector<WORD>& types = Entry(entry).workoutTypes;
        return (int)std::count(types.begin(), types.end(), typeId);
    }

private:
    // The static_cast holds because Add inserts nothing but FakeEntry objects.
    static const FakeEntry& Entry(const VBaseDate& entry) { return static_cast<const FakeEntry&>(entry); }
    int m_sport;
};

TEST_F(KiroObjectTest, LastUseIsTheLatestEntryNamingTheObject)
{
    FakeEntryList biking(1);
    // Trail 4 is named on days 3 and 9; day 20 names trail 5 and day 12 names bike 4.
    biking.Add(3, ObjectTypeTrail, 4);
    biking.Add(9, ObjectTypeTrail, 4);
    biking.Add(20, ObjectTypeTrail, 5);
    biking.Add(12, ObjectTypeBike, 4);   // another kind with the same id

    VKiroObject trail;
    trail.SetID(4);
    trail.SetObjectType(ObjectTypeTrail);
    // The scan takes the latest entry naming trail 4, ignores the bike with the same id, and
    // reports that it ran.
    EXPECT_TRUE(trail.UpdateLastUse(&biking, TRUE));
    EXPECT_EQ(trail.GetLastUse(), VDateTime(9, 5, 2018, 3600));

    // Without reset a later known use stays; with reset the scan starts over.
    trail.SetLastUse(VDateTime(1, 6, 2018));
    // The known 1 June is later than any entry, so without reset it stays.
    EXPECT_TRUE(trail.UpdateLastUse(&biking, FALSE));
    EXPECT_EQ(trail.GetLastUse(), VDateTime(1, 6, 2018));
    EXPECT_TRUE(trail.UpdateLastUse(&biking, TRUE));
    EXPECT_EQ(trail.GetLastUse(), VDateTime(9, 5, 2018, 3600));

    VKiroObject unused;
    unused.SetID(8);
    unused.SetObjectType(ObjectTypeTrail);
    EXPECT_TRUE(unused.UpdateLastUse(&biking, TRUE));
    // No entry names id 8, so last use stays the unset value of year 1899.
    EXPECT_EQ(unused.GetLastUse().GetYear(), 1899);

    VBaseDateList notEntries;
    // A plain date list offers no entry interface: the scan reports FALSE and leaves last use as
    // it was.
    EXPECT_FALSE(trail.UpdateLastUse(&notEntries, TRUE));
    EXPECT_EQ(trail.GetLastUse(), VDateTime(9, 5, 2018, 3600));
}

TEST_F(KiroObjectTest, WeightLiftingEntriesNameTrainingTypesByTheirExerciseLines)
{
    FakeEntryList weights(VEntryObjectUse::SportWeightLifting);
    // Each entry names a rating by id and lists its exercise lines' training types.
    weights.Add(2, ObjectTypeRating, 6).workoutTypes = {6, 9};
    weights.Add(10, ObjectTypeRating, 3).workoutTypes = {9};
    weights.Add(14, ObjectTypeRating, 6).workoutTypes = {1};

    VKiroObject training;
    training.SetID(6);
    training.SetObjectType(ObjectTypeTraining);
    // A training type is found through the exercise lines: 6 appears only in the lines of the
    // day-2 entry.
    training.UpdateLastUse(&weights, TRUE);
    EXPECT_EQ(training.GetLastUse(), VDateTime(2, 5, 2018, 3600));

    // A rating is the entry's own, whatever its lines name.
    VRating rating;
    rating.SetID(6);
    // Rating 6 is named on days 2 and 14; rating 9 appears only in lines and is never found.
    rating.UpdateLastUse(&weights, TRUE);
    EXPECT_EQ(rating.GetLastUse(), VDateTime(14, 5, 2018, 3600));
    rating.SetID(9);
    rating.UpdateLastUse(&weights, TRUE);
    EXPECT_EQ(rating.GetLastUse().GetYear(), 1899);
}

// ---- lists

class NamedObjects : public VKiroObjectList {
public:
    // The list deletes its own objects when destroyed.
    ~NamedObjects() override { DeleteAll(); }
    // An id of 0 leaves numbering to Insert, which gives 1, 2, 3 in insertion order, as the tests
    // below show.
    VKiroObject* Add(const char* name, int priority, WORD id = 0)
    {
        auto* object = new VKiroObject(name);
        object->SetPriority(priority);
        object->SetID(id);
        Insert(object);
        return object;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Walks from head to tail, so the names come back in list order.
        for (POSITION pos = GetHeadPosition(); pos;)
            names.push_back(ObjectAt(GetNext(pos))->GetName().GetString());
        return names;
    }
};

TEST_F(KiroObjectTest, PriorityOrderSortsByPriorityThenNameWhateverTheInsertionOrder)
{
    struct Item {
        const char* name;
        int priority;
    };
    // Alpha and Beta share a priority, so the name decides between them.
    std::vector<Item> items = {{"Zeta", 10}, {"Alpha", 50}, {"Beta", 50}, {"Gamma", 90}};
    const std::vector<std::string> expected = {"Zeta", "Alpha", "Beta", "Gamma"};
    std::vector<int> order = {0, 1, 2, 3};
    // All 24 insertion orders of the four items must give the same list.
    do {
        NamedObjects list;
        // Priority order is on before inserting, so each Insert places by priority.
        list.SetPriorityOrder(1);
        for (int i : order)
            list.Add(items[i].name, items[i].priority);
        EXPECT_EQ(list.Names(), expected);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(KiroObjectTest, SwitchingTheOrderKeepsIdsAndRepositionNeedsMembership)
{
    NamedObjects list;
    list.Add("Gamma", 10);
    list.Add("Alpha", 90);
    list.Add("Beta", 50);
    // Without priority order the list sorts by name.
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    list.SetPriorityOrder(1);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
    // Switching the order keeps ids: Gamma, inserted first, is still 1.
    EXPECT_EQ(list.GetByID(1)->GetName(), "Gamma");
    EXPECT_EQ(list.GetByID(2)->GetName(), "Alpha");

    VKiroObject* alpha = list.GetByID(2);
    // Changing a priority does not move the object by itself; Reposition places it anew.
    alpha->SetPriority(1);
    EXPECT_TRUE(list.Reposition(alpha));
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
    EXPECT_EQ(alpha->GetID(), 2);

    VKiroObject stranger("Stranger");
    // An object not in the list is refused and not added.
    EXPECT_FALSE(list.Reposition(&stranger));
    EXPECT_EQ(list.GetCount(), 3);

    list.SetPriorityOrder(0);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
}

TEST_F(KiroObjectTest, SportNumbers)
{
    VKiroObjectList list;
    // An empty list reports sport 0.
    EXPECT_TRUE(list.HasSport(0));
    // Fourteen sports fit; with all taken a fifteenth is refused, while setting one already there
    // still succeeds.
    for (int sport = 1; sport <= 14; ++sport)
        EXPECT_TRUE(list.SetSport(sport, TRUE));
    EXPECT_FALSE(list.SetSport(15, TRUE));
    EXPECT_FALSE(list.HasSport(15));
    EXPECT_TRUE(list.SetSport(9, TRUE));
    EXPECT_TRUE(list.HasSport(0));

    // Removing sport 3 frees a place, so sport 15 then fits; removing an absent sport still
    // reports success.
    EXPECT_TRUE(list.SetSport(3, FALSE));
    EXPECT_FALSE(list.HasSport(3));
    EXPECT_TRUE(list.HasSport(14));
    EXPECT_TRUE(list.SetSport(3, FALSE));
    EXPECT_TRUE(list.SetSport(15, TRUE));
    EXPECT_TRUE(list.HasSport(15));
}

TEST_F(KiroObjectTest, DefaultsPerSportOrOneForAll)
{
    VKiroObjectList perSport;
    // Sport 15 has no default: setting it is ignored and it reads 0, like any unset sport or sport
    // 0.
    perSport.SetDefault(2, 7);
    perSport.SetDefault(15, 9);
    EXPECT_EQ(perSport.GetDefault(2), 7);
    EXPECT_EQ(perSport.GetDefault(1), 0);
    EXPECT_EQ(perSport.GetDefault(0), 0);
    EXPECT_EQ(perSport.GetDefault(15), 0);
    EXPECT_TRUE(perSport.HasDefault(2));
    EXPECT_FALSE(perSport.HasDefault(3));
    EXPECT_FALSE(perSport.HasDefault(15));

    // A rating list keeps one default for all sports, set through any sport number.
    VRatingList ratings;
    EXPECT_FALSE(ratings.HasDefault(1));
    ratings.SetDefault(4, 3);
    for (int sport : {0, 1, 5, 14, 15})
        EXPECT_EQ(ratings.GetDefault(sport), 3) << sport;
    EXPECT_TRUE(ratings.HasDefault(9));
}

TEST_F(KiroObjectTest, SportOperationsOverTheObjects)
{
    NamedObjects list;
    list.Add("A", 50)->SetSport(1);
    list.Add("B", 50)->SetSport(2);
    list.Add("C", 50)->SetSport(1);
    // Two objects play sport 1; selecting sport 2 selects one object.
    EXPECT_EQ(list.CountBySport(1), 2);
    EXPECT_EQ(list.SelectBySport(2), 1);
    EXPECT_EQ(list.CountSelected(1), 1);

    // The stale id shows that DeleteBySport replaces the array's contents with the deleted ids, 1
    // and 3 here.
    CWordArray ids;
    ids.Add(77);
    EXPECT_EQ(list.DeleteBySport(1, &ids), 2);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 3);
    EXPECT_EQ(list.Names(), std::vector<std::string>{"B"});
    // The id array may be nullptr.
    EXPECT_EQ(list.DeleteBySport(2, nullptr), 1);
}

TEST_F(KiroObjectTest, ListLastUseRunsOnlyForItsSports)
{
    // One running entry names trail 1.
    FakeEntryList running(2);
    running.Add(5, ObjectTypeTrail, 1);

    NamedObjects trails;
    trails.Add("Hill", 50)->SetObjectType(ObjectTypeTrail);
    trails.SetSport(1, TRUE);
    // A list whose sports exclude the entries' sport 2 leaves its objects unscanned and reports
    // FALSE.
    EXPECT_FALSE(trails.UpdateLastUse(&running, TRUE));
    EXPECT_EQ(trails.GetByID(1)->GetLastUse().GetYear(), 1899);
    trails.SetSport(2, TRUE);
    EXPECT_TRUE(trails.UpdateLastUse(&running, TRUE));
    EXPECT_EQ(trails.GetByID(1)->GetLastUse(), VDateTime(5, 5, 2018, 3600));

    NamedObjects empty;
    empty.SetSport(2, TRUE);
    // An empty list and a plain date list report FALSE as well.
    EXPECT_FALSE(empty.UpdateLastUse(&running, TRUE));
    VBaseDateList notEntries;
    EXPECT_FALSE(trails.UpdateLastUse(&notEntries, TRUE));

    // Without defaults per sport every entry list counts.
    NamedObjects forAll;
    forAll.SetPerSport(0);
    forAll.Add("Any", 50)->SetObjectType(ObjectTypeTrail);
    EXPECT_TRUE(forAll.UpdateLastUse(&running, TRUE));
}

TEST_F(KiroObjectTest, ListRoundTripAndOlderFilesWithoutPriorityOrder)
{
    NamedObjects list;
    // A distinctive priority to cut out below.
    list.Add("A", 0x11223344);
    list.SetSport(2, TRUE);
    list.SetSport(4, TRUE);
    list.SetDefault(4, 1);
    list.SetPerSport(1);
    list.SetPriorityOrder(1);

    std::vector<BYTE> bytes = StoreBytes(list);
    NamedObjects loaded;
    // -1 from LoadFailureCause means the load did not fail.
    ASSERT_EQ(LoadFailureCause(loaded, bytes), -1);
    EXPECT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetDefault(4), 1);
    EXPECT_TRUE(loaded.HasSport(4));
    EXPECT_TRUE(loaded.IsPerSport());
    EXPECT_TRUE(loaded.IsPriorityOrder());

    // Revision 153 has neither the objects' priorities nor the list's flag at its end.
    std::vector<BYTE> older = WithoutBytes(bytes, BytesOf<int>(0x11223344));
    // Dropping the last byte removes the list's priority-order flag, a single byte.
    older.pop_back();
    NamedObjects fromOlder;
    LoadBytes(fromOlder, older, 153);
    EXPECT_FALSE(fromOlder.IsPriorityOrder());
    // The cut fields take their defaults while the sports still read.
    EXPECT_EQ(fromOlder.GetByID(1)->GetPriority(), VKiroObject::DefaultPriority);
    EXPECT_TRUE(fromOlder.HasSport(4));
}

TEST_F(KiroObjectTest, DefaultCountsBeyondTheListAreADamagedFile)
{
    NamedObjects list;
    std::vector<BYTE> bytes = StoreBytes(list);
    // The stored default count is 14 as a four-byte int; each replacement lies outside 0 to 14.
    std::vector<BYTE> countMarker = {14, 0, 0, 0};
    auto at = std::search(bytes.begin(), bytes.end(), countMarker.begin(), countMarker.end());
    ASSERT_NE(at, bytes.end());
    for (int count : {15, -1, 0x7FFFFFFF}) {
        std::vector<BYTE> damaged = bytes;
        std::memcpy(&damaged[(size_t)(at - bytes.begin())], &count, sizeof count);
        NamedObjects loaded;
        EXPECT_EQ(LoadFailureCause(loaded, damaged), CArchiveException::badIndex) << count;
    }

    ByteWriter tooMany;
    // The 3.x header gets 15 defaults, one more than the list holds.
    Put3xObjectListHeader(tooMany, std::vector<WORD>(15, 1));
    CMemFile file(tooMany.Bytes());
    VKiroObjectList imported;
    try {
        imported.Import3x(file);
        FAIL() << "imported";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::badIndex);
        e->Delete();
    }
}

// ---- ratings

TEST_F(KiroObjectTest, NewRatingsBelongToNoSport)
{
    // Each constructor gives the same starting state.
    const VRating ratings[] = {VRating(), VRating(3), VRating("Good")};
    for (const VRating& rating : ratings) {
        EXPECT_EQ(rating.GetObjectType(), ObjectTypeRating);
        EXPECT_EQ(rating.GetSport(), 0);
        EXPECT_FLOAT_EQ(rating.GetValue(), 1.0f);
        EXPECT_EQ(rating.GetPriority(), VKiroObject::DefaultPriority);
        EXPECT_TRUE(rating.IsSelected());
    }
    VRating good("Good");
    good.SetValue(7.5f);
    // The copy constructor keeps the value.
    EXPECT_FLOAT_EQ(VRating(good).GetValue(), 7.5f);

    VRatingList list;
    EXPECT_FALSE(list.IsPerSport());
    EXPECT_EQ(list.GetItemLabel(), "rating");
}

TEST_F(KiroObjectTest, RatingRoundTripCopyAndXml)
{
    VRatingList list;
    auto* rating = new VRating("Fine");
    rating->SetValue(2.5f);
    list.Insert(rating);
    VRatingList loaded;
    LoadBytes(loaded, StoreBytes(list));
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_FLOAT_EQ(loaded.GetByID(1)->GetValue(), 2.5f);
    EXPECT_EQ(loaded.GetByID(1)->GetName(), "Fine");

    VRating copy;
    // Copy between ratings carries the value.
    copy.Copy(*rating);
    EXPECT_FLOAT_EQ(copy.GetValue(), 2.5f);
    VKiroObject plain("Plain");
    // Copying from a plain object throws std::bad_cast before the name is touched.
    EXPECT_THROW(copy.Copy(plain), std::bad_cast);
    EXPECT_EQ(copy.GetName(), "Fine");

    std::string xml = XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); });
    // The first 26 characters are the list and rating tags and the indent of the rating's first
    // field; the value follows the property with six decimals.
    EXPECT_EQ(xml.substr(0, 26), "<ratings>\r\n  <rating>\r\n   ");
    EXPECT_NE(xml.find("    </property>\r\n    <rating>2.500000</rating>\r\n  </rating>\r\n</ratings>\r\n"),
              std::string::npos)
        << xml;
    // The lists hold objects made with new and are emptied before they go out of scope.
    list.DeleteAll();
    loaded.DeleteAll();
}

TEST_F(KiroObjectTest, RatingListReads3xLayout)
{
    ByteWriter bytes;
    // The 3.x header has one default, rating 2, which GetDefault then gives for sport 7 as for any
    // sport.
    Put3xObjectListHeader(bytes, {2});
    // The count promises three ratings, each object followed by its float value.
    bytes.Put<short>(3);
    Put3xObject(bytes, 2, "Good", ObjectTypeRating, 4);
    bytes.Put<float>(8.0f);
    Put3xObject(bytes, 2, "Bad", ObjectTypeRating, 1);   // a taken id is renewed
    bytes.Put<float>(2.0f);
    // The third rating the count promises is missing.
    CMemFile file(bytes.Bytes());
    VRatingList list;
    // The import runs out of bytes without throwing and keeps the two complete ratings.
    list.ImportList3x(file);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetDefault(7), 2);
    VRating* good = list.GetByID(2);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->GetName(), "Good");
    // The 3.x sport 4 is dropped, since ratings belong to no sport.
    EXPECT_EQ(good->GetSport(), 0);
    EXPECT_FLOAT_EQ(good->GetValue(), 8.0f);
    // The second rating, whose id 2 was taken, is found under its new id 13.
    VRating* bad = list.GetByID(13);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetName(), "Bad");
    list.DeleteAll();
}

} // namespace
