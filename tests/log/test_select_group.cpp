/*
 * Exercises selection groups, which hold entry ids as a bitmap of 16-bit words, and the list that
 * owns them. Tests build groups through the constructors and SetMember, then read state back
 * through MembersOf and SelectedIds, which scan the bitmap and a record list. Stored forms are
 * checked byte by byte against ByteWriter layouts, including older revisions and 3.x imports, and
 * damaged input must end in a specific CArchiveException cause. The list tests cover per-sport
 * group slots, ordering by name, lookups by name with sport or record kind, and the membership
 * updates a diary record editor applies.
 */
#include <vector>

#include <gtest/gtest.h>

#include "log/VSelectList.h"
#include "tests/core/values_test_support.h"
#include "tests/log/diary_test_support.h"

namespace {

using namespace diary_test;

class SelectGroupTest : public CoreTest {};

// Scans every id the bitmap can hold, 16 per word, so a 2-word bitmap reports ids 0 to 31 only and
// a group with no bitmap reports nothing.
std::vector<WORD> MembersOf(const VSelectGroup& group)
{
    std::vector<WORD> ids;
    for (int id = 0; id < group.GetBitmapLength() * 16; ++id)
        if (group.IsMember((WORD)id))
            ids.push_back((WORD)id);
    return ids;
}

// Returns ids in the list's own order, so expectations compare against that order rather than a
// sorted one.
std::vector<WORD> SelectedIds(const VBaseList& list)
{
    std::vector<WORD> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const VBase* record = VBaseList::RecordAt(list.GetNext(pos));
        if (record->IsSelected())
            ids.push_back(record->GetID());
    }
    return ids;
}

// A name list whose records have the ids given, all selected.
void FillRecords(VBaseNameList& list, const std::vector<WORD>& ids)
{
    for (WORD id : ids) {
        auto* record = new VBaseName("r");
        record->SetID(id);
        list.Insert(record);
    }
}

TEST_F(SelectGroupTest, BitmapSizesAndGrowth)
{
    // (highest id, words made, id added, words after)
    const struct {
        WORD highest;
        WORD words;
        WORD added;
        WORD grown;
    } cases[] = {
        {0, 16, 300, 20}, {0, 16, 1000, 64}, {0, 16, 255, 16}, {40, 3, 47, 3}, {40, 3, 48, 7}, {65535, 4096, 65535, 4096},
    };
    // Id n lives in word n/16: highest 40 needs words 0 to 2, so 3; id 47 still fits word 2, while
    // 48 opens word 3 and the bitmap grows to 7. Highest 0 still gets 16 words, so 255, the last
    // bit of word 15, needs no growth, while 300 and 1000 grow the bitmap past the 19 and 63 words
    // they need.
    for (const auto& c : cases) {
        VSelectGroup group(c.highest);
        EXPECT_EQ(group.GetBitmapLength(), c.words) << c.highest;
        EXPECT_EQ(group.GetMemberCount(), 0);
        group.SetMember(TRUE, c.added);
        EXPECT_EQ(group.GetBitmapLength(), c.grown) << c.added;
        EXPECT_TRUE(group.IsMember(c.added));
        EXPECT_EQ(group.GetMemberCount(), 1);
    }
}

TEST_F(SelectGroupTest, MemberOperationsAtTheEdges)
{
    VSelectGroup none;
    EXPECT_EQ(none.GetBitmapLength(), 0);
    EXPECT_FALSE(none.IsMember(1));
    EXPECT_EQ(none.GetMemberCount(), 0);
    // Out-of-range word reads return 0 rather than failing, here with no bitmap at all.
    EXPECT_EQ(none.GetWord(0), 0);

    VSelectGroup group((WORD)31);
    // Id 0 is never a member.
    group.SetMember(TRUE, 0);
    EXPECT_EQ(group.GetWord(0), 0);
    group.SetMember(TRUE, 1);
    group.SetMember(TRUE, 17);
    // Bit n%16 of word n/16: ids 1 and 17 both set bit 1, giving 0x0002 in words 0 and 1.
    EXPECT_EQ(group.GetWord(0), 0x0002);
    EXPECT_EQ(group.GetWord(1), 0x0002);
    EXPECT_EQ(group.GetWord(2), 0);
    EXPECT_EQ(group.GetWord(-1), 0);
    // Adding does not stamp; clearing inside the bitmap does, beyond it changes nothing.
    EXPECT_EQ(group.GetRevisionCount(), 0);
    // Id 500 lies beyond the 2-word bitmap, so the call neither grows it nor stamps a revision.
    group.ClearMember(500);
    EXPECT_EQ(group.GetBitmapLength(), 2);
    EXPECT_EQ(group.GetRevisionCount(), 0);
    group.ClearMember(17);
    EXPECT_FALSE(group.IsMember(17));
    EXPECT_EQ(group.GetRevisionCount(), 1);
    // Clearing through SetMember grows the bitmap as adding does.
    group.SetMember(FALSE, 40);
    // Id 40 sits in word 2, yet the bitmap grows to 6 words; membership stays {1}.
    EXPECT_EQ(group.GetBitmapLength(), 6);
    EXPECT_EQ(MembersOf(group), (std::vector<WORD>{1}));
    // Clears every bit while keeping the bitmap's 6 words.
    group.ClearAll();
    EXPECT_EQ(group.GetMemberCount(), 0);
    EXPECT_EQ(group.GetBitmapLength(), 6);
}

TEST_F(SelectGroupTest, ConstructorsAndFlags)
{
    VSelectGroup regular;
    EXPECT_EQ(regular.GetSportType(), 1);
    EXPECT_TRUE(regular.TestFlag(VSelectGroup::flagActive));
    EXPECT_TRUE(regular.TestFlag(VSelectGroup::flagRegular));
    EXPECT_FALSE(regular.TestFlag(VSelectGroup::flagDefault));
    EXPECT_EQ(regular.GetRuleList(), nullptr);
    EXPECT_FALSE(regular.AreRulesPending());

    VSelectGroup ruled(VRuleSetList::kindSelection);
    // Bits 0 to 3 are all clear, so a rule-based group is neither active, default nor regular.
    for (int bit : {0, 1, 2, 3})
        EXPECT_FALSE(ruled.TestFlag(bit)) << bit;
    EXPECT_TRUE(ruled.TestFlag(VSelectGroup::flagRuleBased));
    ASSERT_NE(ruled.GetRuleList(), nullptr);
    EXPECT_EQ(ruled.GetRuleList()->GetKind(), VRuleSetList::kindSelection);
    EXPECT_EQ(ruled.GetBitmapLength(), 0);

    // A group made rule-based always owns a rule list.
    regular.SetFlag(VSelectGroup::flagRuleBased, TRUE);
    ASSERT_NE(regular.GetRuleList(), nullptr);
    EXPECT_EQ(regular.GetRuleList()->GetKind(), VRuleSetList::kindSelection);

    // Diary-record groups have sport 0 and keep the regular flag; without an argument the record
    // kind is kindAccount.
    VSelectData data(VSelectData::kindGeneralNote);
    EXPECT_EQ(data.GetSportType(), 0);
    EXPECT_EQ(data.GetRecordKind(), VSelectData::kindGeneralNote);
    EXPECT_TRUE(data.TestFlag(VSelectGroup::flagRegular));
    EXPECT_EQ(VSelectData().GetRecordKind(), VSelectData::kindAccount);
}

TEST_F(SelectGroupTest, AndOrOverTheShorterBitmap)
{
    VSelectGroup own((WORD)40);   // 3 words
    VSelectGroup other((WORD)20); // 2 words
    for (WORD id : {1, 17, 33})
        own.SetMember(TRUE, id);
    for (WORD id : {1, 18})
        other.SetMember(TRUE, id);
    own.SetID(1);
    other.SetID(2);

    // Starts as a 3-word copy of own's members, so And against the 2-word other intersects words 0
    // and 1 only: 1 survives, 17 and 18 do not meet, and 33 in word 2 is left as it was.
    VSelectGroup both((WORD)40);
    both.Or(own);
    EXPECT_EQ(MembersOf(both.And(other)), (std::vector<WORD>{1, 33}));   // word 2 is beyond the other's
    EXPECT_EQ(MembersOf(own.Or(other)), (std::vector<WORD>{1, 17, 18, 33}));

    // The other's words beyond the own bitmap are ignored.
    VSelectGroup shortGroup((WORD)5);
    // shortGroup has one word, so only id 1 from own's word 0 is taken.
    shortGroup.Or(own);
    EXPECT_EQ(MembersOf(shortGroup), (std::vector<WORD>{1}));

    // A group with itself, or with another of the same non-zero id, stays as it is.
    own.And(own);
    EXPECT_EQ(MembersOf(own), (std::vector<WORD>{1, 17, 18, 33}));
    VSelectGroup sameId((WORD)40);
    sameId.SetID(1);
    // sameId is empty, but sharing id 1 with own makes And leave own untouched, keeping all 4
    // members.
    own.And(sameId);
    EXPECT_EQ(own.GetMemberCount(), 4);

    VSelectData data;
    // Or returns the group itself, here even when combining a group with itself.
    VSelectData& result = data.Or(data);
    EXPECT_EQ(&result, &data);
}

TEST_F(SelectGroupTest, SelectMembersAndTakeSelection)
{
    Owned<VBaseNameList> records;
    FillRecords(records, {1, 2, 3, 40});

    // Without a bitmap: keep FALSE clears every flag, keep TRUE leaves them.
    VSelectGroup empty;
    // Without a bitmap the count is 0 whichever way keep is set.
    EXPECT_EQ(empty.SelectMembers(records, TRUE), 0);
    EXPECT_EQ(SelectedIds(records), (std::vector<WORD>{1, 2, 3, 40}));
    EXPECT_EQ(empty.SelectMembers(records, FALSE), 0);
    EXPECT_TRUE(SelectedIds(records).empty());

    VSelectGroup group((WORD)20);   // 2 words: id 40 lies beyond
    group.SetMember(TRUE, 2);
    records.SelectAll(1);
    // With keep FALSE every non-member is cleared, 40 beyond the bitmap included; the count, 1, is
    // the selected records inside the bitmap.
    EXPECT_EQ(group.SelectMembers(records, FALSE), 1);
    EXPECT_EQ(SelectedIds(records), (std::vector<WORD>{2}));

    // Keep adds the members to the selection; records beyond the bitmap are never counted.
    records.GetByID(3)->SetSelected(1);
    records.GetByID(40)->SetSelected(1);
    // The count is 2 for ids 2 and 3, both selected and inside the 2-word bitmap; 3 is no member
    // but was already selected, and 40 falls outside the bitmap.
    EXPECT_EQ(group.SelectMembers(records, TRUE), 2);
    EXPECT_EQ(SelectedIds(records), (std::vector<WORD>{2, 3, 40}));

    // The selection becomes the members; the bitmap grows for id 40 and the group is stamped.
    group.TakeSelection(records);
    EXPECT_EQ(MembersOf(group), (std::vector<WORD>{2, 3, 40}));
    EXPECT_EQ(group.GetRevisionCount(), 1);

    // A rule-based group ignores the selection, so neither its members nor its revision change.
    VSelectGroup ruled(VRuleSetList::kindSelection);
    ruled.TakeSelection(records);
    EXPECT_EQ(ruled.GetMemberCount(), 0);
    EXPECT_EQ(ruled.GetRevisionCount(), 0);
}

TEST_F(SelectGroupTest, RegularGroupStoredForm)
{
    VSelectGroup group((WORD)20);
    group.SetName("Races");
    group.SetID(3);
    group.SetSportType(2);
    group.SetFlag(VSelectGroup::flagDefault, TRUE);
    group.SetMember(TRUE, 1);
    group.SetMember(TRUE, 18);
    group.SetDescription("Only races");

    VBaseName base("Races");
    base.SetID(3);
    ByteWriter expected;
    expected.PutBytes(StoreBytes(base));
    // After the base record: sport 2, flags 0x0007 for active, default and regular, a bitmap
    // length of 2 words, then 0x0002 for id 1 and 0x0004 for id 18, bit 2 of word 1; the
    // description follows the bitmap.
    expected.Put<WORD>(2).Put<WORD>(0x0007).Put<WORD>(2).Put<WORD>(0x0002).Put<WORD>(0x0004);
    expected.PutString("Only races");
    EXPECT_EQ(StoreBytes(group), expected.Bytes());

    VSelectGroup loaded;
    LoadBytes(loaded, expected.Bytes());
    EXPECT_EQ(loaded.GetName(), CString("Races"));
    EXPECT_EQ(loaded.GetSportType(), 2);
    EXPECT_EQ(MembersOf(loaded), (std::vector<WORD>{1, 18}));
    EXPECT_EQ(loaded.GetDescription(), CString("Only races"));
    EXPECT_TRUE(loaded.TestFlag(VSelectGroup::flagDefault));
    EXPECT_FALSE(loaded.AreRulesPending());

    // Before revision 105 only the first three flag bits are read; a cleared regular bit means
    // no stored bitmap.
    ByteWriter old;
    // Masking 0xFFF3 to its first three bits leaves 0x0003, active and default, with regular
    // clear, so the loader reads the description "x" straight after the flags.
    old.PutBytes(StoreBytes(base)).Put<WORD>(1).Put<WORD>(0xFFF3).PutString("x");
    VSelectGroup masked;
    LoadBytes(masked, old.Bytes(), 104);
    EXPECT_TRUE(masked.TestFlag(VSelectGroup::flagActive));
    EXPECT_TRUE(masked.TestFlag(VSelectGroup::flagDefault));
    EXPECT_FALSE(masked.TestFlag(VSelectGroup::flagRegular));
    EXPECT_FALSE(masked.TestFlag(VSelectGroup::flagArchived));
    EXPECT_FALSE(masked.TestFlag(VSelectGroup::flagRuleBased));
    EXPECT_EQ(masked.GetBitmapLength(), 0);
    EXPECT_EQ(masked.GetDescription(), CString("x"));

    // A bitmap longer than the data left is a damaged file, refused before it is sized.
    ByteWriter damaged;
    // Flags 0x0004 set only regular, so a bitmap length follows: 60000 words announced, one word
    // present.
    damaged.PutBytes(StoreBytes(base)).Put<WORD>(1).Put<WORD>(0x0004).Put<WORD>(60000).Put<WORD>(1);
    VSelectGroup refused;
    EXPECT_EQ(LoadFailureCause(refused, damaged.Bytes()), CArchiveException::endOfFile);
}

TEST_F(SelectGroupTest, RuleBasedGroupStoresItsRulesNotItsMembers)
{
    VSelectGroup group(VRuleSetList::kindSelection);
    group.SetName("Long");
    group.GetRuleList()->SetName("rules");
    auto* set = new VRuleSet(VRuleSetList::kindSelection, 1);
    set->SetDefaultAction(VRule::actionAccept);
    group.GetRuleList()->AddRuleSet(set);
    group.SetMember(TRUE, 5);

    VSelectGroup loaded;
    // The stored bytes carry the rule list but no bitmap, so the loaded group has no members and
    // is marked pending until its rules are run.
    LoadBytes(loaded, StoreBytes(group));
    EXPECT_TRUE(loaded.TestFlag(VSelectGroup::flagRuleBased));
    EXPECT_EQ(loaded.GetBitmapLength(), 0);
    EXPECT_TRUE(loaded.AreRulesPending());
    ASSERT_NE(loaded.GetRuleList(), nullptr);
    EXPECT_EQ(loaded.GetRuleList()->GetName(), CString("rules"));
    EXPECT_EQ(loaded.GetRuleList()->GetKind(), VRuleSetList::kindSelection);
    ASSERT_EQ(loaded.GetRuleList()->GetCount(), 1);
    EXPECT_EQ(loaded.GetRuleList()->GetRuleSet(0)->GetDefaultAction(), VRule::actionAccept);

    // The XML lists whatever members the group has at that moment: none after loading.
    std::string xml = XmlOf([&](VXmlWriter& writer) { loaded.ExportXml(writer); });
    EXPECT_NE(xml.find("<entries>\r\n  </entries>"), std::string::npos) << xml;

    // A diary-record group adds its record kind as 4 bytes.
    VSelectData data(VSelectData::kindMaintenance);
    std::vector<BYTE> bytes = StoreBytes(data);
    // The kind is the trailing 4-byte int, 2 for kindMaintenance here.
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - 4, bytes.end()), BytesOf<int>(2));
    VSelectData loadedData;
    LoadBytes(loadedData, bytes);
    EXPECT_EQ(loadedData.GetRecordKind(), VSelectData::kindMaintenance);
    EXPECT_EQ(loadedData.GetSportType(), 0);
}

TEST_F(SelectGroupTest, Group3xAlwaysBecomesRegular)
{
    ByteWriter bytes;
    Put3xNamedRecord(bytes, 4, "Old");
    // The 3.x layout puts sport 3 and the 2-word bitmap before the flags: 0x0006 holds ids 1 and
    // 2, and 0x8000 is bit 15 of word 1, id 31.
    bytes.Put<WORD>(3).Put<WORD>(2).Put<WORD>(0x0006).Put<WORD>(0x8000).Put<WORD>(0xFFFC);
    CMemFile file(bytes.Bytes());
    VSelectGroup group;
    group.Import3x(file);
    EXPECT_EQ(group.GetName(), CString("Old"));
    EXPECT_EQ(group.GetID(), 4);
    EXPECT_EQ(group.GetSportType(), 3);
    EXPECT_EQ(MembersOf(group), (std::vector<WORD>{1, 2, 31}));
    // Flags 0xFFFC: only the regular bit, which every 3.x group gets.
    for (int bit : {0, 1, 3, 4})
        EXPECT_FALSE(group.TestFlag(bit)) << bit;
    EXPECT_TRUE(group.TestFlag(VSelectGroup::flagRegular));
}

TEST_F(SelectGroupTest, GroupXmlListsMembersBelow32000)
{
    VSelectGroup group;
    group.SetName("A&B");
    group.SetID(7);
    group.SetSportType(4);
    group.SetFlag(VSelectGroup::flagDefault, TRUE);
    group.SetDescription("d");
    // Only 3 and 31999 reach the XML; 32000 and 40000 are members but are left out, and the
    // ampersand in the name is escaped.
    for (WORD id : {3, 31999, 32000, 40000})
        group.SetMember(TRUE, id);
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { group.ExportXml(writer); }),
              "<select-group>\r\n"
              "  <id>7</id>\r\n"
              "  <created>2018-06-21</created>\r\n"
              "  <updated>2018-06-21</updated>\r\n"
              "  <name>A&amp;B</name>\r\n"
              "  <sport-type>4</sport-type>\r\n"
              "  <description>d</description>\r\n"
              "  <active>1</active>\r\n"
              "  <default>1</default>\r\n"
              "  <entries>\r\n"
              "    <id>3</id>\r\n"
              "    <id>31999</id>\r\n"
              "  </entries>\r\n"
              "</select-group>\r\n");
}

// ---- the list

TEST_F(SelectGroupTest, ListKeepsSportGroupSlots)
{
    Owned<VSelectList> list;
    for (int sport = 0; sport <= 14; ++sport)
        list.SetSportGroup(sport, (WORD)(100 + sport));
    // Slots run from sport 0 to 14; 15 and -1 read as 0.
    EXPECT_EQ(list.GetSportGroup(14), 114);
    EXPECT_EQ(list.GetSportGroup(15), 0);
    EXPECT_EQ(list.GetSportGroup(-1), 0);
    list.SetSportGroup(15, 9);   // no slot: nothing happens

    // The file holds the count 14 and slots 0 to 13; sport 14's slot lives for the session.
    std::vector<BYTE> bytes = StoreBytes(list);
    ByteWriter slots;
    slots.Put<WORD>(14);
    for (int sport = 0; sport < 14; ++sport)
        slots.Put<WORD>((WORD)(100 + sport));
    // The trailing 30 bytes are the count word plus 14 slot words.
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - 30, bytes.end()), slots.Bytes());

    Owned<VSelectList> loaded;
    loaded.SetSportGroup(14, 5);
    // Loading resets slot 14 to 0 even though it held 5 beforehand, since the file carries no
    // value for it.
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetSportGroup(1), 101);
    EXPECT_EQ(loaded.GetSportGroup(13), 113);
    EXPECT_EQ(loaded.GetSportGroup(14), 0);

    // Fewer stored slots leave the rest 0; more than the format has is a damaged file.
    std::vector<BYTE> frame(bytes.begin(), bytes.end() - 30);
    ByteWriter fewer;
    // A stored count of 2 fills slots 0 and 1 with 7 and 8.
    fewer.PutBytes(frame).Put<WORD>(2).Put<WORD>(7).Put<WORD>(8);
    Owned<VSelectList> shortList;
    LoadBytes(shortList, fewer.Bytes());
    EXPECT_EQ(shortList.GetSportGroup(1), 8);
    EXPECT_EQ(shortList.GetSportGroup(2), 0);

    ByteWriter more;
    // Count 15 exceeds the 14 slots the format holds, which the loader refuses as badIndex.
    more.PutBytes(frame).Put<WORD>(15);
    for (int i = 0; i < 15; ++i)
        more.Put<WORD>(1);
    Owned<VSelectList> refused;
    EXPECT_EQ(LoadFailureCause(refused, more.Bytes()), CArchiveException::badIndex);
}

TEST_F(SelectGroupTest, ListRoundTripKeepsGroupClassesAndMembers)
{
    Owned<VSelectList> list;
    auto* regular = new VSelectGroup((WORD)10);
    regular->SetName("B");
    regular->SetMember(TRUE, 4);
    list.Insert(regular);
    auto* data = new VSelectData(VSelectData::kindFitness);
    data->SetName("A");
    list.Insert(data);

    Owned<VSelectList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    ASSERT_EQ(loaded.GetCount(), 2);
    // The regular group was inserted first and holds id 1, the diary group id 2; the loaded list
    // keeps each class and orders by name, A before B.
    auto* first = dynamic_cast<VSelectData*>(loaded.GetByID(2));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetRecordKind(), VSelectData::kindFitness);
    EXPECT_EQ(MembersOf(*loaded.GetByID(1)), (std::vector<WORD>{4}));
    EXPECT_EQ(IdsOf(loaded), (std::vector<WORD>{2, 1}));
}

TEST_F(SelectGroupTest, List3xReadsFiveSlotsAndInsertsByName)
{
    ByteWriter bytes;
    Put3xListHeader(bytes);
    // Five slot words for sports 0 to 4: sport 1 points at group 2 and sport 3 at group 1.
    for (WORD slot : {0, 2, 0, 1, 0})
        bytes.Put<WORD>(slot);
    // The count announces 3 groups, but only two follow and the import keeps those.
    bytes.Put<WORD>(3);
    for (const char* name : {"Zeta", "Alpha"}) {
        Put3xNamedRecord(bytes, 1, name);
        // Each 3.x group: sport 1, a 1-word bitmap 0x0010 holding id 4, then flags.
        bytes.Put<WORD>(1).Put<WORD>(1).Put<WORD>(0x0010).Put<WORD>(1);
    }
    // The third group is missing: the file ends.
    CMemFile file(bytes.Bytes());
    Owned<VSelectList> list;
    list.Import3x(file);
    EXPECT_EQ(list.GetSportGroup(1), 2);
    EXPECT_EQ(list.GetSportGroup(3), 1);
    ASSERT_EQ(list.GetCount(), 2);
    // The second group's id 1 is taken: it gets the next one.
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{13, 1}));
    EXPECT_TRUE(list.GetByID(13)->IsMember(4));
}

TEST_F(SelectGroupTest, ListXmlAndLookups)
{
    Owned<VSelectList> list;
    // An empty list still writes its opening and closing elements.
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); }), "<select-groups>\r\n</select-groups>\r\n");

    auto add = [&](const char* name, int sport) {
        auto* group = new VSelectGroup((WORD)20);
        group->SetName(name);
        group->SetSportType(sport);
        group->SetMember(TRUE, 5);
        list.Insert(group);
        return group;
    };
    VSelectGroup* running = add("Race", 2);
    VSelectGroup* biking = add("Race", 1);
    add("race", 1);
    // Lookup matches the name case-sensitively and the sport exactly; regular groups match no
    // record kind.
    EXPECT_EQ(list.FindByNameAndSport("Race", 1), biking);
    EXPECT_EQ(list.FindByNameAndSport("Race", 2), running);
    EXPECT_EQ(list.FindByNameAndSport("RACE", 1), nullptr);
    EXPECT_EQ(list.FindByNameAndKind("Race", 0), nullptr);

    // A deleted entry leaves the groups of its sport only.
    list.RemoveEntryFromGroups(5, 1);
    EXPECT_TRUE(running->IsMember(5));
    EXPECT_FALSE(biking->IsMember(5));
    // Only the biking group lost id 5, and it is stamped once.
    EXPECT_EQ(biking->GetRevisionCount(), 1);

    std::string xml = XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); });
    EXPECT_EQ(xml.rfind("<select-groups>\r\n  <select-group>\r\n", 0), 0u) << xml;
}

TEST_F(SelectGroupTest, DiaryGroupsOfOneRecordKind)
{
    Owned<VSelectList> list;
    auto add = [&](const char* name, int kind, bool isDefault) {
        auto* group = new VSelectData(kind);
        group->SetName(name);
        group->SetFlag(VSelectGroup::flagDefault, isDefault);
        list.Insert(group);
        return group;
    };
    VSelectData* injuries = add("Injuries", VSelectData::kindGeneralNote, true);
    VSelectData* travel = add("Travel", VSelectData::kindGeneralNote, false);
    VSelectData* fitness = add("Tests", VSelectData::kindFitness, true);
    // Only groups of the given record kind count; Tests is kindFitness.
    EXPECT_EQ(list.CountGroupsOfKind(VSelectData::kindGeneralNote), 2);
    EXPECT_EQ(list.FindByNameAndKind("Travel", VSelectData::kindGeneralNote), travel);
    EXPECT_EQ(list.FindByNameAndKind("Travel", VSelectData::kindFitness), nullptr);

    // Selects each default group of the kind and clears the others of that kind; the count is the
    // groups selected.
    EXPECT_EQ(list.SelectDefaultGroups(VSelectData::kindGeneralNote), 1);
    EXPECT_TRUE(injuries->IsSelected());
    EXPECT_FALSE(travel->IsSelected());

    // The editor's OK: the ticked groups get the record; with remove the others lose it.
    travel->SetMember(TRUE, 9);
    fitness->SetSelected(0);
    // Only the selected group of the kind, Injuries, gains id 9, so the count is 1; Travel already
    // had it and Tests is of another kind.
    EXPECT_EQ(list.UpdateMembership(9, VSelectData::kindGeneralNote, FALSE), 1);
    EXPECT_TRUE(injuries->IsMember(9));
    EXPECT_TRUE(travel->IsMember(9));
    EXPECT_FALSE(fitness->IsMember(9));
    // With remove, the unselected Travel loses 9; Injuries already holds it, so again one group
    // changes.
    EXPECT_EQ(list.UpdateMembership(9, VSelectData::kindGeneralNote, TRUE), 1);
    EXPECT_FALSE(travel->IsMember(9));

    travel->SetSelected(1);
    // Selection now follows membership: Injuries holds 9 and is selected, Travel no longer does
    // and is cleared.
    EXPECT_EQ(list.SelectGroupsOf(9, VSelectData::kindGeneralNote), 1);
    EXPECT_TRUE(injuries->IsSelected());
    EXPECT_FALSE(travel->IsSelected());
}

} // namespace
