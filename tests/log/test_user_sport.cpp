/*
 * Exercises user-defined sports: VUserSport definitions, VEntryUser entries whose field-flag word
 * decides which values they store and export, and VEntryUserList lists that own entries and store
 * their sport. Entries come from UserEntry, storage is checked by round trips through StoreBytes
 * and LoadBytes, and XML through XmlText. One test gives sport 7 an application name, and the
 * fixture's TearDown sets that name back to empty so no other test sees it.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "entry_test_support.h"
#include "log/VUserSport.h"

namespace {

using namespace entry_test;
using model_test::XmlOf;

class UserSportTest : public CoreTest {
protected:
    // Clears the application name of sport 7, which ListsStoreTheirSportAndExportUnderItsName
    // sets, so it does not leak into other tests.
    void TearDown() override
    {
        KiroApp().SetUserSportName(7, "");
        CoreTest::TearDown();
    }
};

// Runs the writer callback and removes every carriage return, so the expected XML below can be
// written with plain newlines.
std::string XmlText(const std::function<void(VXmlWriter&)>& write)
{
    std::string xml = XmlOf(write);
    std::erase(xml, '\r');
    return xml;
}

// Sets one bit per listed position, e.g. {0, 3} gives 1 + 8 = 9; a repeated position changes
// nothing because bits are ORed, and positions above 15 are lost in the WORD cast.
constexpr WORD Bits(std::initializer_list<int> bits)
{
    WORD flags = 0;
    for (int bit : bits)
        flags |= (WORD)(1u << bit);
    return flags;
}

// Entry of user sport 7 with the given field flags on the given day and FlagNoHrmData set; callers
// own it, wrapping it in unique_ptr or handing it to a list.
VEntryUser* UserEntry(WORD flags, int day = 4)
{
    auto* entry = MakeEntry<VEntryUser>(day, 5);
    entry->SetSportType(7);
    entry->SetFieldFlags(flags);
    entry->SetFlag(VEntry::FlagNoHrmData, TRUE);
    return entry;
}

TEST_F(UserSportTest, ANewDefinitionHoldsNoSport)
{
    VUserSport sport;
    // A default definition has no icon, no flags, object type 999, exports no XML at all and has
    // no main object kind.
    EXPECT_EQ(sport.GetIcon(), VUserSport::NoIcon);
    EXPECT_EQ(sport.GetFlags(), 0);
    EXPECT_EQ(sport.GetObjectType(), 999);
    EXPECT_EQ(XmlText([&](VXmlWriter& writer) { sport.ExportXml(writer); }), "");
    EXPECT_EQ(sport.GetMainObjectKind(), VUserSport::NoObjectKind);

    // The main kind goes by priority: a set trail flag wins over training, training wins over
    // rating, and weather never becomes the main kind.
    const std::pair<WORD, int> mainKinds[] = {
        {Bits({VUserSport::fieldRating, VUserSport::fieldTraining, VUserSport::fieldTrail}), ObjectTypeTrail},
        {Bits({VUserSport::fieldRating, VUserSport::fieldTraining}), ObjectTypeTraining},
        {Bits({VUserSport::fieldRating, VUserSport::fieldWeather}), ObjectTypeRating},
    };
    for (auto [flags, kind] : mainKinds) {
        VUserSport withFlags;
        withFlags.AddFlags(flags);
        // Streaming the flag word names the failing case.
        EXPECT_EQ(withFlags.GetMainObjectKind(), kind) << flags;
    }
}

TEST_F(UserSportTest, DefinitionsCopyStoreAndExport)
{
    // Touch stamps both created and updated with this fake date, which is why the export below
    // shows 2018-01-02 twice.
    AfxClockSetFake(LocalMoment(2018, 1, 2));
    VUserSport sport;
    sport.SetName("Kayak & Canoe");
    sport.SetDescription("On the lake");
    sport.SetIcon(6);
    sport.SetObjectType(9);
    for (int bit : {VUserSport::fieldDistance, VUserSport::fieldObject, VUserSport::fieldTrail,
                    VUserSport::fieldHrm, VUserSport::fieldCheckpoints})
        sport.SetFlag(bit, TRUE);
    sport.Touch();

    // A copy is a new record; an assignment keeps the stamp it had.
    AfxClockSetFake(LocalMoment(2018, 6, 21));
    // The copy is stamped with the clock at the moment of copying, not with the source's date.
    VUserSport copy(sport);
    EXPECT_EQ(copy.GetCreated(), VDate(21, 6, 2018));
    EXPECT_TRUE(copy.NameEquals(sport));
    EXPECT_EQ(copy.GetFlags(), sport.GetFlags());
    VUserSport assigned;
    assigned = sport;
    EXPECT_EQ(assigned.GetRevisionCount(), 0);
    EXPECT_EQ(assigned.GetDescription(), CString("On the lake"));
    // NameDiffers compares case-sensitively, so lower-casing the name is enough to make it differ.
    assigned.SetName("kayak & canoe");
    EXPECT_TRUE(assigned.NameDiffers(sport));

    VUserSport loaded;
    LoadBytes(loaded, StoreBytes(sport));
    // Set on both the original and the loaded definition so their <id> elements agree.
    sport.SetExportSportType(7);
    loaded.SetExportSportType(7);
    const std::string xml = XmlText([&](VXmlWriter& writer) { sport.ExportXml(writer); });
    EXPECT_EQ(XmlText([&](VXmlWriter& writer) { loaded.ExportXml(writer); }), xml);
    // Of the five flags set, only distance, object, trail and hrm show as 1; the checkpoints flag
    // has no use element of its own, and the ampersand in the name is escaped.
    EXPECT_EQ(xml, R"(<sport>
  <created>2018-01-02</created>
  <updated>2018-01-02</updated>
  <user-defined>yes</user-defined>
  <id>7</id>
  <name>Kayak &amp; Canoe</name>
  <description>On the lake</description>
  <object-type>9</object-type>
  <icon>6</icon>
  <use-dst>1</use-dst>
  <use-alt>0</use-alt>
  <use-object>1</use-object>
  <use-trail>1</use-trail>
  <use-training>0</use-training>
  <use-roadcond>0</use-roadcond>
  <use-rating>0</use-rating>
  <use-hrm>1</use-hrm>
  <use-weather>0</use-weather>
  <use-results>0</use-results>
</sport>
)");
}

TEST_F(UserSportTest, EntriesStoreOnlyTheFieldsTheirFlagsName)
{
    std::unique_ptr<VEntryUser> distanceOnly(UserEntry(Bits({VUserSport::fieldDistance})));
    distanceOnly->SetDistance(12.5f);
    distanceOnly->StoreObjectId(ObjectTypeTrail, 3);   // not stored: the trail is not used
    const std::vector<BYTE> bytes = StoreBytes(*distanceOnly);
    // The stored tail is sport type 7, the flag word 1 and the distance; no trail id follows even
    // though one was offered.
    const std::vector<BYTE> tail = ByteWriter().Put<WORD>(7).Put<WORD>(1).Put(12.5f).Bytes();
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - (std::ptrdiff_t)tail.size(), bytes.end()), tail);

    // Every id, in the stored order object, training type, trail, road condition, rating, weather.
    const WORD all = Bits({VUserSport::fieldDistance, VUserSport::fieldAltitude, VUserSport::fieldObject,
                           VUserSport::fieldTraining, VUserSport::fieldTrail, VUserSport::fieldRoadCondition,
                           VUserSport::fieldRating, VUserSport::fieldWeather});
    std::unique_ptr<VEntryUser> full(UserEntry(all));
    full->SetDistance(3);
    // ObjectTypeFirstUser + 1 is a user object kind, so its id lands in the object slot.
    const std::pair<int, WORD> ids[] = {{ObjectTypeFirstUser + 1, 11}, {ObjectTypeTraining, 12}, {ObjectTypeTrail, 13},
                                        {ObjectTypeRoadCondition, 14}, {ObjectTypeRating, 15}, {ObjectTypeWeather, 16}};
    for (auto [kind, id] : ids)
        EXPECT_TRUE(full->StoreObjectId(kind, id));
    const std::vector<BYTE> fullBytes = StoreBytes(*full);
    ByteWriter fullTail;
    // The altitude flag is set but adds no bytes: the tail runs straight from the distance into
    // the six ids.
    fullTail.Put<WORD>(7).Put(all).Put(3.0f);
    for (WORD id : {11, 12, 13, 14, 15, 16})
        fullTail.Put(id);
    EXPECT_EQ(std::vector<BYTE>(fullBytes.end() - (std::ptrdiff_t)fullTail.Bytes().size(), fullBytes.end()),
              fullTail.Bytes());

    VEntryUser loaded;
    LoadBytes(loaded, fullBytes);
    EXPECT_EQ(loaded.GetSportType(), 7);
    EXPECT_EQ(loaded.GetFieldFlags(), all);
    const std::string xml = XmlText([&](VXmlWriter& writer) { loaded.ExportXml(writer); });
    EXPECT_EQ(xml, XmlText([&](VXmlWriter& writer) { full->ExportXml(writer); }));
    // XML lists the ids in a different order from storage, trail before training and road
    // condition last, and ends with the distance printed with six decimals.
    EXPECT_EQ(xml.substr(xml.find("  <object>")), R"(  <object>11</object>
  <trail>13</trail>
  <training>12</training>
  <rating>15</rating>
  <weather>16</weather>
  <road-condition>14</road-condition>
  <distance>3.000000</distance>
</entry>
)");
}

TEST_F(UserSportTest, ObjectIdsFollowTheFieldFlags)
{
    std::unique_ptr<VEntryUser> entry(UserEntry(Bits({VUserSport::fieldTrail, VUserSport::fieldObject})));
    // StoreObjectId accepts only kinds whose field flag is set: trail and any user object kind
    // here, not rating, and not bike, which has no flag.
    EXPECT_TRUE(entry->StoreObjectId(ObjectTypeTrail, 3));
    EXPECT_TRUE(entry->StoreObjectId(ObjectTypeLastUser, 4));
    EXPECT_FALSE(entry->StoreObjectId(ObjectTypeRating, 5));
    EXPECT_FALSE(entry->StoreObjectId(ObjectTypeBike, 5));
    EXPECT_EQ(entry->GetObjectId(ObjectTypeTrail), 3);
    // Any user object kind names the one user object.
    EXPECT_EQ(entry->GetObjectId(ObjectTypeFirstUser), 4);
    EXPECT_EQ(entry->GetObjectId(ObjectTypeRating), 0);
    EXPECT_EQ(entry->GetObjectId(ObjectTypeShoe), 0);

    // A trail stored while the flag was set is hidden once it is cleared.
    entry->SetFieldFlags(Bits({VUserSport::fieldObject}));
    EXPECT_EQ(entry->GetObjectId(ObjectTypeTrail), 0);
    EXPECT_FALSE(entry->TestFieldFlag(VUserSport::fieldTrail));
}

TEST_F(UserSportTest, DistancesCopiesAndClearing)
{
    std::unique_ptr<VEntryUser> entry(UserEntry(Bits({VUserSport::fieldDistance, VUserSport::fieldRating})));
    // With the metric flag cleared the raw 10 is miles; GetDistance(TRUE) gives 10 × 1.609344 =
    // 16.09344 km, while FALSE returns the raw 10.
    entry->SetFlag(VEntry::FlagMetricDistance, FALSE);
    entry->SetDistance(10);
    entry->SetExerciseTime(3600);
    entry->StoreObjectId(ObjectTypeRating, 2);
    EXPECT_FLOAT_EQ(entry->GetDistance(TRUE), 16.09344f);
    EXPECT_FLOAT_EQ(entry->GetUsedDistance(TRUE), 16.09344f);
    EXPECT_EQ(entry->GetDistance(FALSE), 10);
    // 16.09344 km over 3600 seconds, one hour, gives the same figure as the speed.
    EXPECT_FLOAT_EQ(entry->GetAverageSpeed(TRUE), 16.09344f);

    VEntryUser copy;
    // CopyValues carries the flag word, the object ids and the distance.
    copy.CopyValues(*entry);
    EXPECT_EQ(copy.GetFieldFlags(), entry->GetFieldFlags());
    EXPECT_EQ(copy.GetObjectId(ObjectTypeRating), 2);
    EXPECT_EQ(copy.GetDistance(FALSE), 10);

    VEntryUser fresh;
    // CopyDefaults also carries the raw distance and the rating id into a fresh entry.
    fresh.CopyDefaults(*entry);
    EXPECT_EQ(fresh.GetRawDistance(), 10);
    EXPECT_EQ(fresh.GetObjectId(ObjectTypeRating), 2);

    // Clear zeroes the distance but leaves the object ids in place.
    copy.Clear();
    EXPECT_EQ(copy.GetRawDistance(), 0);
    EXPECT_EQ(copy.GetObjectId(ObjectTypeRating), 2);
    // A blank entry has no distance.
    entry->SetBlank(TRUE);
    EXPECT_EQ(entry->GetDistance(TRUE), 0);
}

TEST_F(UserSportTest, ListsCountAndClearObjectReferences)
{
    Owned<VEntryUserList> list;
    // Before a sport is set the list has a generic name.
    EXPECT_EQ(list.GetListName(), CString("User entry list"));
    list.SetSportType(7);
    EXPECT_EQ(list.GetSportType(), 7);
    EXPECT_EQ(list.GetSportTypeId(), 7);
    const WORD withObject = Bits({VUserSport::fieldObject});
    VEntryUser* a = UserEntry(withObject, 1);
    a->StoreObjectId(ObjectTypeFirstUser, 3);
    VEntryUser* b = UserEntry(withObject, 2);
    b->StoreObjectId(ObjectTypeFirstUser, 4);
    VEntryUser* c = UserEntry(Bits({VUserSport::fieldTrail}), 3);
    for (VEntryUser* entry : {a, b, c})
        list.AddEntry(entry);

    // Id 3 matches only entry a; id 0 counts all three entries, c included, and with the
    // selected-only flag the unselected b drops out.
    EXPECT_EQ(list.CountObjectUse(ObjectTypeFirstUser, 3, FALSE), 1);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeFirstUser, 0, FALSE), 3);
    b->SetSelected(0);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeFirstUser, 0, TRUE), 2);
    EXPECT_EQ(list.ReplaceObjectId(ObjectTypeFirstUser, 3, 5), 0);

    // The sport stopped using a user object: every entry that had one loses it, the unselected
    // one too, and the marks stay as they were.
    const int changes = list.GetChangeCount();
    // Replacing with 0 clears the user object from a and b and returns 2, yet the change count
    // rises by one for the whole call, not once per entry.
    EXPECT_EQ(list.ReplaceObjectIds(ObjectTypeFirstUser, 0, 0), 2);
    EXPECT_EQ(a->GetObjectId(ObjectTypeFirstUser), 0);
    EXPECT_EQ(b->GetObjectId(ObjectTypeFirstUser), 0);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(list.GetChangeCount(), changes + 1);
    // No entry holds id 9, so nothing changes and the change count stays put.
    EXPECT_EQ(list.ReplaceObjectIds(ObjectTypeFirstUser, 9, 1), 0);
    EXPECT_EQ(list.GetChangeCount(), changes + 1);
}

TEST_F(UserSportTest, ListsStoreTheirSportAndExportUnderItsName)
{
    Owned<VEntryUserList> list;
    list.SetSportType(7);
    list.GetSport().SetName("Kayak");
    list.GetSport().SetIcon(6);
    list.AddEntry(UserEntry(Bits({VUserSport::fieldDistance})));

    Owned<VEntryUserList> loaded;
    // After loading, the list name is built from the stored sport's name, "Kayak" giving "Kayak
    // entries".
    LoadBytes(loaded, StoreBytes(list));
    EXPECT_EQ(loaded.GetSportType(), 7);
    EXPECT_EQ(loaded.GetSportTypeId(), 7);
    EXPECT_EQ(loaded.GetSport().GetIcon(), 6);
    EXPECT_EQ(loaded.GetListName(), CString("Kayak entries"));
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetByID(1)->GetSportType(), 7);

    // The element is the application's name of the sport, in lower case, made a valid name.
    KiroApp().SetUserSportName(7, "Sea Kayak");
    const std::string xml = XmlText([&](VXmlWriter& writer) { loaded.ExportXml(writer, nullptr); });
    // The export opens with a blank line and a comment; the root element comes from "Sea Kayak",
    // lower-cased with the space turned into a hyphen, and holds the user type, the type id and
    // the lower-case name.
    EXPECT_EQ(xml.substr(0, xml.find("    <entry>")), R"(
<!-- Dump of user-defined sport -->
<sea-kayak-entries>
  <user-type>1</user-type>
  <type-id>7</type-id>
  <name>sea kayak</name>
  <list>
)");
    // The last entry closes the list and then the root element.
    EXPECT_EQ(xml.substr(xml.find("    </entry>")), R"(    </entry>
  </list>
</sea-kayak-entries>
)");
}

} // namespace
