/*
 * Exercises record lists: how Insert hands out ids and keeps name or date order, lookups and
 * selection by id, the change count, AddFromList merging into a view, XML export with progress,
 * the archive layout across file revisions and the refusal of damaged archives, VRecordRef, and
 * the 3x header import. NameList and DateList own their records and delete them when they end;
 * views filled by AddFromList share records with their owners and are emptied with RemoveAll
 * first. Records added with AddTail skip id assignment and ordering, which the tests use to build
 * damaged lists.
 */
#include "core/VBaseList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#include "core/CWaitProgress.h"
#include "core/VRecordRef.h"
#include "core/VXmlWriter.h"
#include "core_test_support.h"

using namespace core_test;

namespace {

class BaseListTest : public CoreTest {};

// A name list that deletes its records when the test ends.
struct NameList : VBaseNameList {
    // Add allocates each record with new, so the list frees them itself.
    ~NameList() override { DeleteAll(); }
    VBaseName* Add(LPCTSTR name, WORD id = 0)
    {
        auto* record = new VBaseName(name);
        record->SetID(id);
        // Insert both checks the id and places the record in order, unlike AddTail.
        Insert(record);
        return record;
    }
    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (POSITION pos = GetHeadPosition(); pos;)
            names.push_back(NameAt(GetNext(pos))->GetName());
        return names;
    }
};

struct DateList : VBaseDateList {
    ~DateList() override { DeleteAll(); }
    VBaseDate* Add(const VDateTime& moment)
    {
        auto* record = new VBaseDate;
        record->SetDateTime(moment);
        Insert(record);
        return record;
    }
};

std::vector<WORD> IdsOf(const VBaseList& list)
{
    std::vector<WORD> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        ids.push_back(VBaseList::RecordAt(list.GetNext(pos))->GetID());
    return ids;
}

TEST_F(BaseListTest, NewRecordsGetOneMoreThanTheHighestIdEverHandedOut)
{
    NameList list;
    for (int i = 0; i < 10; ++i)
        list.Add("x");
    // Emptying the list keeps the id counter at 10, so later ids continue from there.
    list.DeleteAll();
    ASSERT_EQ(list.GetLastID(), 10);

    EXPECT_EQ(list.Add("a")->GetID(), 11);
    EXPECT_EQ(list.Add("b")->GetID(), 12);
    // A requested id that is free is kept without lowering the counter; a taken one is replaced by
    // counter plus one, 13.
    EXPECT_EQ(list.Add("c", 7)->GetID(), 7);   // a free id is kept
    EXPECT_EQ(list.GetLastID(), 12);
    EXPECT_EQ(list.Add("d", 7)->GetID(), 13);  // a taken id is replaced

    VBaseName* highest = list.Add("e");
    EXPECT_EQ(highest->GetID(), 14);
    // Deleting the record with the highest id does not pull the counter back.
    EXPECT_TRUE(list.Delete(highest));
    EXPECT_EQ(list.Add("f")->GetID(), 15);     // never reused
}

TEST_F(BaseListTest, AKeptHigherIdRaisesTheCounter)
{
    NameList list;
    list.Add("a", 50);
    EXPECT_EQ(list.GetLastID(), 50);
    EXPECT_EQ(list.Add("b")->GetID(), 51);
}

TEST_F(BaseListTest, IdsHeldByLoadedRecordsAreSkipped)
{
    // A damaged file: records carry ids above the stored counter.
    NameList list;
    // AddTail neither checks ids nor moves the counter, so the counter stands below ids in use;
    // Insert must pass over 1 to 3 and lands on 4.
    for (WORD id : {1, 2, 3}) {
        auto* record = new VBaseName("loaded");
        record->SetID(id);
        list.AddTail(record);
    }
    EXPECT_EQ(list.Add("new")->GetID(), 4);
    EXPECT_EQ(list.GetLastID(), 4);
}

TEST_F(BaseListTest, ExhaustedIdsGiveTheLowestFreeIdAndAFullListEndsTheProgram)
{
    NameList list;
    // With the counter at 65535 there is no higher id, so the lowest unused one, 3, is taken and
    // the counter stays put.
    list.Add("top", 65535);
    list.Add("one", 1);
    list.Add("two", 2);
    EXPECT_EQ(list.Add("wrapped")->GetID(), 3);
    EXPECT_EQ(list.GetLastID(), 65535);

    NameList full;
    // Every id from 1 to 65535 ends up used, so CheckAndSetID finds none free, shows the error box
    // and aborts.
    for (DWORD id = 1; id < 65535; ++id) {
        auto* record = new VBaseName;
        record->SetID((WORD)id);
        full.AddTail(record);
    }
    full.Add("last", 65535);
    VBaseName extra;
    EXPECT_THROW(full.CheckAndSetID(&extra), ProgramAborted);
    ASSERT_FALSE(ShownBoxes().empty());
    EXPECT_EQ(ShownBoxes().back().text,
              "Internal error in routine: List\nLabel: Error: Invalid data in VBaseList::CheckAndSetID (65535)");
}

TEST_F(BaseListTest, NameListsKeepNameOrderAndArrivalOrderAmongEqualNames)
{
    NameList list;
    // Equal names keep arrival order: the first "b" stays ahead of the second.
    VBaseName* first = list.Add("b");
    list.Add("c");
    list.Add("a");
    VBaseName* second = list.Add("b");
    EXPECT_EQ(list.Names(), (std::vector<CString>{"a", "b", "b", "c"}));
    EXPECT_EQ(NameList::NameAt(list.GetAt(list.FindIndex(1))), first);
    EXPECT_EQ(NameList::NameAt(list.GetAt(list.FindIndex(2))), second);

    first->SetName("d");
    // After a rename, Reposition moves the record to its new place by name without changing its
    // id.
    EXPECT_TRUE(list.Reposition(first));
    EXPECT_EQ(list.Names(), (std::vector<CString>{"a", "b", "c", "d"}));
    EXPECT_EQ(first->GetID(), 1);

    // Name lookup is case-sensitive.
    EXPECT_EQ(list.FindByName("c"), list.NameAt(list.GetAt(list.FindIndex(2))));
    EXPECT_EQ(list.FindByName("C"), nullptr);
    // The first argument is an id to leave out, so a record's own name does not count as used;
    // with TRUE last, the deselected record no longer counts.
    EXPECT_TRUE(list.IsNameUsed(0, "d", FALSE));
    EXPECT_FALSE(list.IsNameUsed(first->GetID(), "d", FALSE));
    first->SetSelected(0);
    EXPECT_FALSE(list.IsNameUsed(0, "d", TRUE));
}

TEST_F(BaseListTest, RemoveAndDeleteRefuseStrangersAndTouchTheList)
{
    NameList list;
    VBaseName* record = list.Add("a");
    int changes = list.GetChangeCount();
    VBaseName stranger;
    // A record not in the list is refused by all three calls and the change count stays; a
    // successful Delete raises it by two.
    EXPECT_FALSE(list.Remove(&stranger));
    EXPECT_FALSE(list.Delete(&stranger));
    EXPECT_FALSE(list.Reposition(&stranger));
    EXPECT_EQ(list.GetChangeCount(), changes);
    EXPECT_TRUE(list.Delete(record));
    EXPECT_EQ(list.GetChangeCount(), changes + 2);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(BaseListTest, SelectionFlagsAreSavedAndRestoredByIds)
{
    NameList list;
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.Add(name)->SetSelected(0);
    list.FindByID(2)->SetSelected(1);
    list.FindByID(4)->SetSelected(1);

    CWordArray ids;
    // Collects the ids of records flagged 1, in list order; afterwards all five records count as
    // flagged 1.
    EXPECT_EQ(list.GetSelectedIDs(ids, TRUE, 1), 2);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[1], 4);
    EXPECT_EQ(list.CountSelected(1), 5);

    ids.Add(0);
    ids.Add(99);
    // Ids 0 and 99 match nothing and are not counted; only the two listed records end up flagged
    // 1.
    EXPECT_EQ(list.SelectByIDs(ids), 2);
    EXPECT_EQ(list.CountSelected(1), 2);
    EXPECT_EQ(list.SelectAll(0), 5);
    EXPECT_EQ(list.CountSelected(0), 5);

    // An id named twice counts twice; of two records with one id (a damaged list) only the
    // first is marked, as a lookup by id finds it.
    auto* twin = new VBaseName("f");
    twin->SetID(3);
    list.AddTail(twin);
    list.FindByID(5)->SetSelected(1);
    CWordArray again;
    for (WORD id : {3, 1, 3})
        again.Add(id);
    // Finding them gives the records selecting marks, in list order, and leaves every mark.
    const int markedBefore = list.CountSelected(1);
    // FindByIDs returns each found record once, in list order rather than the order of the ids,
    // taking for id 3 the first record that holds it.
    const std::vector<VBase*> found = list.FindByIDs(again);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], list.FindByID(1));
    EXPECT_EQ(found[1], list.FindByID(3));
    EXPECT_EQ(list.CountSelected(1), markedBefore);
    EXPECT_TRUE(list.FindByID(5)->IsSelected());
    // SelectByIDs counts id 3 twice, marks only records found by id and clears the rest, record 5
    // included.
    EXPECT_EQ(list.SelectByIDs(again), 3);
    EXPECT_EQ(list.CountSelected(1), 2);
    EXPECT_TRUE(list.FindByID(1)->IsSelected());
    EXPECT_TRUE(list.FindByID(3)->IsSelected());
    EXPECT_FALSE(twin->IsSelected());
    EXPECT_FALSE(list.FindByID(5)->IsSelected());
}

TEST_F(BaseListTest, ContainsFindsTheSameObject)
{
    NameList list;
    VBaseName* record = list.Add("a");
    VBaseName twin;
    twin = *record;
    // Contains goes by IsSameObject, so an assigned copy matches while a record with the same id
    // created on another day does not; ContainsID looks at the id alone.
    EXPECT_TRUE(list.Contains(&twin));
    AfxClockSetFake(LocalMoment(2019, 1, 1));
    VBaseName later;
    later.SetID(record->GetID());
    EXPECT_FALSE(list.Contains(&later));
    EXPECT_TRUE(list.ContainsID(record->GetID()));
}

TEST_F(BaseListTest, DateListsOrderByDateTimeThenCreation)
{
    DateList list;
    // A default VDateTime sorts after every real moment, and two records at the same moment order
    // by creation day, 20 June before 22 June.
    VBaseDate* undated = list.Add(VDateTime());
    VBaseDate* evening = list.Add(VDateTime(21, 6, 2018, 72000));
    AfxClockSetFake(LocalMoment(2018, 6, 22));
    VBaseDate* createdLater = list.Add(VDateTime(21, 6, 2018, 3600));
    AfxClockSetFake(LocalMoment(2018, 6, 20));
    VBaseDate* createdEarlier = list.Add(VDateTime(21, 6, 2018, 3600));
    VBaseDate* early = list.Add(VDateTime(1, 1, 2018, 0));

    std::vector<VBaseDate*> order;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        order.push_back(DateList::DateAt(list.GetNext(pos)));
    EXPECT_EQ(order, (std::vector<VBaseDate*>{early, createdEarlier, createdLater, evening, undated}));

    // TRUE asks for the first date, FALSE for the last; a second TRUE restricts the search to
    // selected records.
    EXPECT_EQ(list.GetLimitDate(TRUE, FALSE), early->GetDateTime());
    EXPECT_EQ(list.GetLimitDate(FALSE, FALSE), undated->GetDateTime());
    list.SelectAll(0);
    evening->SetSelected(1);
    EXPECT_EQ(list.GetLimitDate(TRUE, TRUE), evening->GetDateTime());
    EXPECT_EQ(list.GetFirstSelected(TRUE), evening);
    EXPECT_EQ(list.GetFirstSelected(FALSE), evening);

    EXPECT_EQ(list.GetAt(list.FindFirstOnDate(VDate(21, 6, 2018))), createdEarlier);
    EXPECT_EQ(list.FindFirstOnDate(VDate(2, 1, 2018)), nullptr);
    // From 3601 seconds on 21 June, TRUE is expected to give the evening record after the moment
    // and FALSE the last record at or before it.
    EXPECT_EQ(list.GetAt(list.FindPositionByDate(VDateTime(21, 6, 2018, 3601), TRUE)), evening);
    EXPECT_EQ(list.GetAt(list.FindPositionByDate(VDateTime(21, 6, 2018, 3601), FALSE)), createdLater);

    evening->SetDate(VDate(1, 1, 2017));
    // Moving the date to 2017 and repositioning brings the record to the head.
    EXPECT_TRUE(list.Reposition(evening));
    EXPECT_EQ(list.GetHead(), evening);
}

TEST_F(BaseListTest, EmptyDateListLimitIsToday)
{
    DateList list;
    // An empty list reports today at time 0 as its limit.
    EXPECT_EQ(list.GetLimitDate(TRUE, FALSE), VDateTime(21, 6, 2018, 0));
    EXPECT_EQ(list.GetFirstSelected(TRUE), nullptr);
}

TEST_F(BaseListTest, AddFromListSharesRecordsAndKeepsTheirIds)
{
    DateList owner;
    VBaseDate* a = owner.Add(VDateTime(2, 1, 2018, 0));
    VBaseDate* b = owner.Add(VDateTime(1, 1, 2018, 0));
    a->SetSelected(0);
    VBaseDateList view;
    // With TRUE only selected records are taken; a was deselected, so only b comes across.
    view.AddFromList(&owner, TRUE);
    ASSERT_EQ(view.GetCount(), 1);
    EXPECT_EQ(view.GetHead(), b);
    view.AddFromList(&owner, FALSE);
    // The second call takes both records again, so b appears twice; their ids are untouched and
    // the view's counter stays 0.
    EXPECT_EQ(view.GetCount(), 3);
    EXPECT_EQ(view.GetLastID(), 0);
    EXPECT_EQ(a->GetID(), 1);
    // RemoveAll drops the shared pointers so that only the owner deletes the records.
    view.RemoveAll();
}

// Merging lists into a view puts every record where inserting it alone would: before the first
// record it precedes by date-time, then creation day. The sources hold equal moments of other
// creation days, a record moved out of order after it was linked, a time that is no number,
// and records of an earlier list that come between those of a later one.
TEST_F(BaseListTest, AddFromListPutsEachRecordWhereInsertingItAloneWould)
{
    std::vector<std::unique_ptr<DateList>> sources;
    std::vector<VBaseDate*> records;
    // Each record is created on the January day paired with it, so equal moments still differ by
    // creation day.
    const auto source = [&](std::initializer_list<std::pair<VDateTime, int>> moments) {
        auto& list = *sources.emplace_back(std::make_unique<DateList>());
        for (const auto& [moment, createdDay] : moments) {
            AfxClockSetFake(LocalMoment(2018, 1, createdDay));
            records.push_back(list.Add(moment));
        }
    };
    source({{VDateTime(3, 1, 2018, 60), 5}, {VDateTime(3, 1, 2018, 60), 2}, {VDateTime(9, 1, 2018, 0), 1}});
    source({{VDateTime(1, 1, 2018, 0), 1}, {VDateTime(3, 1, 2018, 60), 3}, {VDateTime(3, 1, 2018, 60), 9},
            {VDateTime(4, 1, 2018, 0), 1}, {VDateTime(12, 1, 2018, 0), 1}});
    source({{VDateTime(2, 1, 2018, 0), 1}, {VDateTime(3, 1, 2018, std::nanf("")), 1}, {VDateTime(3, 1, 2018, 30), 1},
            {VDateTime(5, 1, 2018, 0), 1}});
    // Moved without being put back in its place.
    records[8]->SetDate(VDate(20, 1, 2018));

    std::vector<VBaseDate*> expected;
    for (const auto& list : sources)
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VBaseDate* record = DateList::DateAt(list->GetNext(pos));
            // Models inserting each record alone: it goes before the first record it precedes by
            // date-time, then creation day. A NaN time is neither less than nor equal to anything,
            // so it never precedes another record.
            auto before = [&](const VBaseDate* other) {
                const VDateTime& a = record->GetDateTime();
                const VDateTime& b = other->GetDateTime();
                return a < b || (a == b && record->GetCreated() < other->GetCreated());
            };
            expected.insert(std::find_if(expected.begin(), expected.end(), before), record);
        }
    VBaseDateList view;
    for (const auto& list : sources)
        view.AddFromList(list.get(), FALSE);
    std::vector<VBaseDate*> order;
    for (POSITION pos = view.GetHeadPosition(); pos;)
        order.push_back(DateList::DateAt(view.GetNext(pos)));
    EXPECT_EQ(order, expected);
    view.RemoveAll();
}

// Keeps each progress text so the test can count and check them.
struct RecordingWait : CWaitProgress {
    std::vector<std::string> shown;
    CString GetMessage() const override { return "Exporting"; }
    void ShowProgress(LPCTSTR text) override { shown.push_back(text); }
    void SetText(LPCTSTR, int) override {}
};

TEST_F(BaseListTest, XmlExportShowsProgressEveryTenRecordsOfLongLists)
{
    std::string folder = TempFolder("list_xml");
    // With 250 records a text appears every ten records, 0 through 240, 25 in all, the number
    // right-aligned in five places; with 100 records none appears.
    for (int count : {250, 100}) {
        NameList list;
        for (int i = 0; i < count; ++i)
            list.Add("r");
        RecordingWait wait;
        VXmlWriter writer;
        writer.Open((folder + "/list.xml").c_str());
        list.ExportXml(writer, &wait);
        writer.Close();
        if (count == 100) {
            EXPECT_TRUE(wait.shown.empty());
            continue;
        }
        ASSERT_EQ(wait.shown.size(), 25u);
        EXPECT_EQ(wait.shown.front(), "Exporting:     0 / 250");
        EXPECT_EQ(wait.shown.back(), "Exporting:   240 / 250");
        std::string xml = ReadFile(folder + "/list.xml");
        // The last record's id shows that all 250 were written.
        EXPECT_NE(xml.find("<id>250</id>"), std::string::npos);
    }
}

TEST_F(BaseListTest, ArchiveRoundTripKeepsRecordsAndHeader)
{
    NameList list;
    list.SetListName("Names");
    list.Add("b");
    list.Add("a", 40);
    std::vector<BYTE> bytes = StoreBytes(list);

    NameList loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.Names(), (std::vector<CString>{"a", "b"}));
    // Loaded records come back in name order with their ids, 40 for "a" and 1 for "b".
    EXPECT_EQ(IdsOf(loaded), (std::vector<WORD>{40, 1}));
    EXPECT_EQ(loaded.GetLastID(), 40);
    EXPECT_EQ(loaded.GetChangeCount(), list.GetChangeCount());
    // The stored counter, 40, governs the next id, 41.
    EXPECT_EQ(loaded.Add("c")->GetID(), 41);   // the check copy follows the loaded counter
    EXPECT_EQ(loaded.GetListName(), "List");  // the name is not stored
}

// The list header after the records, as a file of the given revision holds it.
std::vector<BYTE> ListHeader(WORD revision)
{
    // Last id 7, a byte, two Julian days, change count 3 and two ints of 20; revisions above 100
    // then hold one reserved word, older ones a string before it and a byte after.
    ByteWriter header;
    header.Put<WORD>(7).Put<BYTE>(1).Put<int>(2451545).Put<int>(2451546).Put<int>(3).Put<int>(20).Put<int>(20);
    if (revision > 100)
        header.Put<WORD>(0);
    else
        header.PutString("dropped").Put<WORD>(0).Put<BYTE>(9);
    return header.Bytes();
}

TEST_F(BaseListTest, OldFilesCarryAStringAndAByteAroundTheReservedWord)
{
    for (WORD revision : {100, 101}) {
        SCOPED_TRACE(revision);
        // The leading word is the record count; zero means the header follows at once.
        std::vector<BYTE> bytes = ByteWriter().Put<WORD>(0).PutBytes(ListHeader(revision)).Bytes();
        NameList loaded;
        LoadBytes(loaded, bytes, revision);
        EXPECT_EQ(loaded.GetLastID(), 7);
        EXPECT_EQ(loaded.GetCreated(), VDate(1, 1, 2000));
        EXPECT_EQ(loaded.GetChangeCount(), 3);
        // Both revisions yield the same header, so the next id is 7 + 1.
        EXPECT_EQ(loaded.Add("x")->GetID(), 8);
    }
}

// A count read from a file can stand at the top of its range; a change wraps it round.
TEST_F(BaseListTest, AChangeCountAtItsTopWrapsRound)
{
    ByteWriter header;
    // A revision-101 header as above, with INT_MAX as the change count.
    header.Put<WORD>(0).Put<WORD>(7).Put<BYTE>(1).Put<int>(2451545).Put<int>(2451546).Put<int>(INT_MAX);
    header.Put<int>(20).Put<int>(20).Put<WORD>(0);
    NameList loaded;
    LoadBytes(loaded, header.Bytes(), 101);
    ASSERT_EQ(loaded.GetChangeCount(), INT_MAX);
    loaded.Add("x");
    // One Add steps the count past INT_MAX and it arrives at INT_MIN.
    EXPECT_EQ(loaded.GetChangeCount(), INT_MIN);
}

TEST_F(BaseListTest, DamagedListsAreRefused)
{
    // A date record inside a name list.
    DateList dates;
    dates.Add(VDateTime(1, 1, 2018, 0));
    VBaseList* asBase = &dates;
    // Stored through the base list type; loading that date record into a name list fails with
    // badClass.
    std::vector<BYTE> foreign = StoreBytes(*asBase);
    NameList names;
    try {
        LoadBytes(names, foreign);
        FAIL() << "loaded";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::badClass);
        e->Delete();
    }

    // The same record twice (a back-reference) and a null element.
    NameList source;
    source.Add("a");
    std::vector<BYTE> one = StoreBytes(source);
    std::vector<BYTE> twice = one;
    // The first byte, the record count, becomes 2 and a second element goes just before the
    // header, which ListHeader(155) matches in size: 0x0002 refers back to an object already read,
    // and 0x0000 below is a null.
    twice[0] = 2;
    std::vector<BYTE> header = ListHeader(155);
    twice.insert(twice.end() - (ptrdiff_t)header.size(), {0x02, 0x00});   // back-reference to object 2
    std::vector<BYTE> withNull = one;
    withNull[0] = 2;
    withNull.insert(withNull.end() - (ptrdiff_t)header.size(), {0x00, 0x00});
    for (const std::vector<BYTE>* bytes : {&twice, &withNull}) {
        NameList loaded;
        try {
            LoadBytes(loaded, *bytes);
            FAIL() << "loaded";
        } catch (CArchiveException* e) {
            EXPECT_EQ(e->m_cause, CArchiveException::badIndex);
            e->Delete();
        }
        // Loading stops at the bad element, leaving the one record already read in the list.
        EXPECT_EQ(loaded.GetCount(), 1);
    }
}

// A record held by its id reads as itself while it stays in its list, through a rename that
// moves it and the deletion of others, and as none once the list let it go, however it went.
TEST_F(BaseListTest, AHeldRecordReadsAsNoneOnceItsListLetItGo)
{
    // Three ways a list lets a record go: Delete, Remove followed by deleting the record, and
    // DeleteAll.
    const std::pair<const char*, std::function<void(NameList&, VBaseName*)>> ways[] = {
        {"Delete", [](NameList& list, VBaseName* record) { EXPECT_TRUE(list.Delete(record)); }},
        {"Remove", [](NameList& list, VBaseName* record) {
             EXPECT_TRUE(list.Remove(record));
             delete record;
         }},
        {"DeleteAll", [](NameList& list, VBaseName*) { list.DeleteAll(); }},
    };
    for (const auto& [way, letGo] : ways) {
        SCOPED_TRACE(way);
        NameList list;
        VBaseName* held = list.Add("b");
        VBaseName* other = list.Add("a");
        // One reference is made from the record, one from its id, one from an id no record holds
        // and one empty; the last two read as null from the start.
        const VRecordRef<VBaseName> byRecord(list, held);
        const VRecordRef<VBaseName> byId(&list, held->GetID());
        const VRecordRef<VBaseName> unknownId(&list, 999);
        const VRecordRef<VBaseName> none;
        EXPECT_EQ(byRecord.Get(), held);
        EXPECT_EQ(byId.Get(), held);
        EXPECT_EQ(unknownId.Get(), nullptr);
        EXPECT_EQ(none.Get(), nullptr);

        held->SetName("c");
        EXPECT_TRUE(list.Reposition(held));
        EXPECT_TRUE(list.Delete(other));
        EXPECT_EQ(byRecord.Get(), held);
        EXPECT_EQ(byId.Get(), held);

        letGo(list, held);
        EXPECT_EQ(byRecord.Get(), nullptr);
        EXPECT_EQ(byId.Get(), nullptr);
        // Both references keep the same id after the record is gone.
        EXPECT_EQ(byRecord.GetID(), byId.GetID());
    }
}

TEST_F(BaseListTest, Import3xListHeader)
{
    ByteWriter bytes;
    // Expected to yield last id 12, change count 5 and a name of length 5, leaving the final 0xAA
    // byte unread for the records.
    bytes.Put<WORD>(0xFFFF).Put<WORD>(12).Put<BYTE>(1).Put<int>(2451545).Put<int>(2451546).Put<int>(5);
    bytes.Put<short>(5).PutBytes({'B', 'i', 'k', 'e', 's'}).Put<WORD>(0).Put<BYTE>(0).Put<BYTE>(0xAA);
    CMemFile file(bytes.Bytes());
    NameList list;
    list.Import3x(file);
    EXPECT_EQ(list.GetLastID(), 12);
    EXPECT_EQ(list.GetChangeCount(), 5);
    EXPECT_EQ(list.GetListName(), "Bikes");
    EXPECT_EQ(file.GetLength() - file.GetPosition(), 1u);   // the records follow
    EXPECT_EQ(list.Add("x")->GetID(), 13);
}

} // namespace
