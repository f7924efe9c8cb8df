/*
 * Tests the collection classes: exact stored byte forms of lists, arrays and maps, reloading them,
 * the iteration order of hashed maps, POSITION behaviour under insertion and removal, array growth
 * and self-insertion, and AfxStableSort on buffers, arrays and lists. CollWord and CollByte give
 * objects of two runtime classes, and CollPoint is a struct element stored by its own
 * SerializeElements. Byte expectations are built with Join and compared against StoreBytes output,
 * and LoadBytes reads them back into fresh collections. Each test's TearDown frees tracked objects
 * that are still live through LiveObjects::DeleteAll.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "afx/afx_coll.h"
#include "afx_archive_support.h"

using namespace afx_test;

class CollWord : public Tracked<> {
    DECLARE_SERIAL(CollWord)
public:
    CollWord() = default;
    // Serializable object holding one WORD; with CollByte it gives lists whose elements have two
    // different runtime classes.
    explicit CollWord(WORD v) : m_value(v) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    WORD m_value = 0;
};
IMPLEMENT_SERIAL(CollWord, CObject, 1)

class CollByte : public Tracked<> {
    DECLARE_SERIAL(CollByte)
public:
    CollByte() = default;
    explicit CollByte(BYTE v) : m_value(v) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    BYTE m_value = 0;
};
IMPLEMENT_SERIAL(CollByte, CObject, 1)

// A struct element: stored field by field, 6 bytes, whatever the host layout.
struct CollPoint {
    WORD a;
    DWORD b;
    bool operator==(const CollPoint&) const = default;
};

// Writes a then b, 2 + 4 = 6 bytes per element with no padding, which is what the ArrayForms
// expectation for points checks; loading reads the fields in the same order.
template <>
void SerializeElements<CollPoint>(CArchive& ar, CollPoint* elements, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i) {
        if (ar.IsStoring())
            ar << elements[i].a << elements[i].b;
        else
            ar >> elements[i].a >> elements[i].b;
    }
}

namespace {

class CollectionTest : public ::testing::Test {
protected:
    void TearDown() override { LiveObjects::DeleteAll(); }
};

// Walks the map from GetStartPosition with GetNextAssoc and collects keys in the map's own
// iteration order; VALUE only receives the value each step.
template <class MAP, class KEY, class VALUE>
std::vector<KEY> KeysInOrder(const MAP& map)
{
    std::vector<KEY> keys;
    KEY key;
    VALUE value;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

// Copies the list head to tail, so tests can compare it with a vector.
std::vector<int> Values(const CList<int, int>& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

TEST_F(CollectionTest, ObListOfTwoClassesSharesTheClassMapAcrossLists)
{
    CollWord w1(1), w2(2);
    CollByte b1(7), b2(8);
    CObList first, second;
    first.AddTail(&w1);
    first.AddTail(&b1);
    first.AddTail(&w2);
    second.AddTail(&b2);
    second.AddTail(&w1);
    // Both lists go through one archive, so the second list refers to classes and objects already
    // written by the first instead of storing them again.
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        first.Serialize(ar);
        second.Serialize(ar);
    });
    // Classes 1 and 3, objects 2, 4, 5 in the first list; object 6 and a back-reference in the second.
    EXPECT_EQ(bytes, Join({0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, "CollWord", 0x01, 0x00,
                           0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, "CollByte", 0x07,
                           0x01, 0x80, 0x02, 0x00,
                           0x02, 0x00, 0x03, 0x80, 0x08, 0x02, 0x00}));

    LoadBytes(bytes, [](CArchive& ar) {
        CObList a, b;
        a.Serialize(ar);
        b.Serialize(ar);
        ASSERT_EQ(a.GetCount(), 3);
        ASSERT_EQ(b.GetCount(), 2);
        POSITION pos = a.GetHeadPosition();
        EXPECT_EQ(static_cast<CollWord*>(a.GetNext(pos))->m_value, 1);
        CObject* second = a.GetNext(pos);
        ASSERT_TRUE(second->IsKindOf(RUNTIME_CLASS(CollByte)));
        EXPECT_EQ(static_cast<CollByte*>(second)->m_value, 7);
        EXPECT_EQ(static_cast<CollWord*>(a.GetNext(pos))->m_value, 2);
        // b's tail is w1 reloaded through the back-reference, so it is the very pointer at a's
        // head, not a second copy.
        EXPECT_EQ(b.GetTail(), a.GetHead());
    });
}

TEST_F(CollectionTest, ArrayForms)
{
    CStringArray strings;
    strings.Add("a");
    strings.Add("\xCE\xA9");
    strings.Add("");
    CWordArray words;
    words.Add(1);
    words.Add(0x1234);
    CDWordArray dwords;
    dwords.Add(0xDEADBEEF);
    CByteArray bytesArray;
    for (BYTE b : {9, 8, 7})
        bytesArray.Add(b);
    CArray<CollPoint, const CollPoint&> points;
    points.Add({0x0102, 0x03040506});
    CArray<float, float> floats;
    floats.Add(1.5f);

    struct Case {
        CObject* collection;
        Bytes bytes;
    } cases[] = {
        {&strings, Join({0x03, 0x00, 0x01, 'a', 0xFF, 0xFE, 0xFF, 0x01, 0xA9, 0x03, 0x00})},
        {&words, Join({0x02, 0x00, 0x01, 0x00, 0x34, 0x12})},
        {&dwords, Join({0x01, 0x00, 0xEF, 0xBE, 0xAD, 0xDE})},
        {&bytesArray, Join({0x03, 0x00, 9, 8, 7})},
        {&points, Join({0x01, 0x00, 0x02, 0x01, 0x06, 0x05, 0x04, 0x03})},
        {&floats, Join({0x01, 0x00, 0x00, 0x00, 0xC0, 0x3F})},
    };
    for (const Case& c : cases) {
        Bytes bytes = StoreBytes([&](CArchive& ar) { c.collection->Serialize(ar); });
        // The class name is streamed into the failure message so a mismatch names the collection.
        EXPECT_EQ(bytes, c.bytes) << c.collection->GetRuntimeClass()->m_lpszClassName;
    }

    LoadBytes(cases[0].bytes, [&](CArchive& ar) {
        CStringArray back;
        back.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 3);
        EXPECT_EQ(back[1], strings[1]);
    });
    LoadBytes(cases[4].bytes, [&](CArchive& ar) {
        CArray<CollPoint, const CollPoint&> back;
        back.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 1);
        EXPECT_EQ(back[0], points[0]);
    });

    // A count of exactly 0xFFFF already needs the six-byte header the test expects before the 2 *
    // 0xFFFF bytes of word data.
    CWordArray many;
    many.SetSize(0xFFFF);
    Bytes bytes = StoreBytes([&](CArchive& ar) { many.Serialize(ar); });
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), Join({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(bytes.size(), 6u + 2 * 0xFFFF);
}

TEST_F(CollectionTest, CountsAreBoundedByTheDataLeft)
{
    // The escaped count here is far larger than the eight bytes that follow, so each reader must
    // stop with endOfFile instead of reserving storage for the announced count.
    Bytes hugeCount = Join({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<std::function<void(CArchive&)>> readers = {
        [](CArchive& ar) { CDWordArray a; a.Serialize(ar); },
        [](CArchive& ar) { CObArray a; a.Serialize(ar); },
        [](CArchive& ar) { CObList l; l.Serialize(ar); },
        [](CArchive& ar) { CStringArray a; a.Serialize(ar); },
        [](CArchive& ar) { CStringList l; l.Serialize(ar); },
        [](CArchive& ar) { CArray<CollPoint, const CollPoint&> a; a.Serialize(ar); },
        [](CArchive& ar) { CMap<int, int, int, int> m; m.Serialize(ar); },
        [](CArchive& ar) { CMapStringToOb m; m.Serialize(ar); },
    };
    // The reader's index is streamed so a failure names the collection that went wrong.
    for (size_t i = 0; i < readers.size(); ++i)
        EXPECT_EQ(LoadFailure(hugeCount, readers[i]), CArchiveException::endOfFile) << i;

    // Two words announced, one stored.
    EXPECT_EQ(LoadFailure(Join({0x02, 0x00, 0x01, 0x00}), [](CArchive& ar) { CWordArray a; a.Serialize(ar); }),
              CArchiveException::endOfFile);
}

TEST_F(CollectionTest, PointerElementsHaveNoDefaultStoredForm)
{
    // No SerializeElements specialization exists for CollWord*, so storing throws
    // CNotSupportedException*; the allocated CollWord stays live and is left to TearDown.
    CArray<CollWord*, CollWord*> pointers;
    pointers.Add(new CollWord(1));
    CMemFile file;
    CArchive ar(&file, CArchive::store, 4096);
    try {
        pointers.Serialize(ar);
        ADD_FAILURE();
    } catch (CNotSupportedException* e) {
        e->Delete();
    }
    // Abort closes the archive without flushing, as the store was left unfinished.
    ar.Abort();
}

TEST_F(CollectionTest, MapIteratesBucketsAscendingNewestFirst)
{
    CMap<int, int, int, int> map;
    // Buckets of 17: 1, 272 and 0 share bucket 0; 16 is in bucket 1, 33 in bucket 2.
    for (int key : {1, 272, 16, 0, 33})
        map.SetAt(key, key * 10);
    // The expected orders match bucket = (key >> 4) modulo the table size, e.g. 272 >> 4 = 17 and
    // 17 % 17 = 0; bucket 0 lists newest first: 0, then 272, then 1, and buckets 1 and 2 follow.
    EXPECT_EQ((KeysInOrder<decltype(map), int, int>(map)), (std::vector<int>{0, 272, 1, 16, 33}));

    Bytes bytes = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
    Bytes expected = Join({0x05, 0x00});
    for (int key : {0, 272, 1, 16, 33})
        expected = expected + Join({key & 0xFF, key >> 8, 0, 0, (key * 10) & 0xFF, (key * 10) >> 8, 0, 0});
    EXPECT_EQ(bytes, expected);

    // Loading inserts in file order, so keys sharing a bucket come back reversed.
    LoadBytes(bytes, [](CArchive& ar) {
        CMap<int, int, int, int> back;
        back.Serialize(ar);
        // File order puts 0, 272 and 1 into bucket 0 in that sequence, and newest-first iteration
        // turns that into 1, 272, 0.
        EXPECT_EQ((KeysInOrder<decltype(back), int, int>(back)), (std::vector<int>{1, 272, 0, 16, 33}));
        int value = 0;
        EXPECT_TRUE(back.Lookup(272, value));
        EXPECT_EQ(value, 2720);
    });

    CMap<WORD, WORD, float, float> sized;
    // With 97 buckets, 97 * 16 >> 4 = 97 falls into bucket 0 with key 0, and 16 into bucket 1; 0
    // was inserted last, so it comes first.
    sized.InitHashTable(97);
    for (WORD key : {97 * 16, 16, 0})
        sized[key] = 0.5f;
    EXPECT_EQ((KeysInOrder<decltype(sized), WORD, float>(sized)), (std::vector<WORD>{0, 97 * 16, 16}));

    CMap<UINT, UINT, CString, LPCTSTR> names;
    names.SetAt(3, "three");
    // The UINT key takes four bytes and the CString value a one-byte length of 5 followed by its
    // characters.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { names.Serialize(ar); }), Join({0x01, 0x00, 0x03, 0, 0, 0, 0x05, "three"}));
}

TEST_F(CollectionTest, StringKeysHashAsTheClassLibraryDid)
{
    CMapStringToPtr map;
    int a = 1, b = 2, ab = 3;
    map.SetAt("a", &a);    // 97 % 17 = 12
    map.SetAt("b", &b);    // 98 % 17 = 13
    map.SetAt("ab", &ab);  // (97 * 33 + 98) % 17 = 1
    // Iteration visits bucket 1, then 12, then 13, giving ab, a, b.
    EXPECT_EQ((KeysInOrder<CMapStringToPtr, CString, void*>(map)), (std::vector<CString>{"ab", "a", "b"}));
    void* found = nullptr;
    EXPECT_TRUE(map.Lookup("ab", found));
    EXPECT_EQ(found, &ab);
}

TEST_F(CollectionTest, MapMembers)
{
    CMap<int, int, int, int> map;
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    for (int i = 0; i < 100; ++i)
        map[i] = i;
    // operator[] returns a reference to the stored value, so += changes the existing entry and the
    // count stays 100.
    map[5] += 1000;
    EXPECT_EQ(map.GetCount(), 100);
    int value;
    ASSERT_TRUE(map.Lookup(5, value));
    EXPECT_EQ(value, 1005);
    EXPECT_FALSE(map.Lookup(100, value));

    // Removing the key just returned keeps the iteration going.
    int key, seen = 0;
    // seen counts every GetNextAssoc step, so reaching 100 shows that removing the key just
    // returned skipped no entry.
    for (POSITION pos = map.GetStartPosition(); pos; ++seen) {
        map.GetNextAssoc(pos, key, value);
        if (key % 2) {
            EXPECT_TRUE(map.RemoveKey(key));
        }
    }
    EXPECT_EQ(seen, 100);
    EXPECT_EQ(map.GetCount(), 50);
    // Key 1 was already removed in the loop, so a second removal reports false.
    EXPECT_FALSE(map.RemoveKey(1));
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());

    CMapWordToPtr words;
    words.SetAt(7, &seen);
    void* p = nullptr;
    EXPECT_TRUE(words.Lookup(7, p));
    EXPECT_EQ(p, &seen);

    CollWord owned(4);
    CMapStringToOb objects;
    objects.SetAt("w", &owned);
    Bytes bytes = StoreBytes([&](CArchive& ar) { objects.Serialize(ar); });
    // Loading builds a new CollWord from the stored class, so only its value can be compared, not
    // its address.
    LoadBytes(bytes, [](CArchive& ar) {
        CMapStringToOb back;
        back.Serialize(ar);
        CObject* o = nullptr;
        ASSERT_TRUE(back.Lookup("w", o));
        EXPECT_EQ(static_cast<CollWord*>(o)->m_value, 4);
    });
}

TEST_F(CollectionTest, ListPositionsSurviveOtherRemovals)
{
    CList<int, int> list;
    POSITION two = list.AddTail(2);
    list.AddHead(1);
    POSITION four = list.AddTail(4);
    list.InsertAfter(two, 3);
    // Trace: [2], [1, 2], [1, 2, 4], 3 after two gives [1, 2, 3, 4], then 0 before the head gives
    // [0, 1, 2, 3, 4].
    list.InsertBefore(list.GetHeadPosition(), 0);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));

    // Removing while walking: GetNext first, then RemoveAt.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION current = pos;
        // GetNext moves pos to the next node before RemoveAt frees current, so the walk never
        // steps through a freed node.
        if (list.GetNext(pos) % 2)
            list.RemoveAt(current);
    }
    EXPECT_EQ(Values(list), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(list.GetAt(two), 2);
    EXPECT_EQ(list.GetAt(four), 4);
    POSITION back = four;
    // GetPrev returns the element at back and then moves back to the previous node, which is now
    // two because 3 was removed.
    EXPECT_EQ(list.GetPrev(back), 4);
    EXPECT_EQ(back, two);

    EXPECT_EQ(list.Find(2), two);
    // With a start position the search begins after it, so no later 2 is found.
    EXPECT_EQ(list.Find(2, two), nullptr);
    // FindIndex is zero-based: index 2 of [0, 2, 4] is four's node, and 3 or -1 are out of range.
    EXPECT_EQ(list.FindIndex(2), four);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    list.SetAt(two, 20);
    EXPECT_EQ(list.RemoveHead(), 0);
    EXPECT_EQ(list.RemoveTail(), 4);
    EXPECT_EQ(list.GetHead(), 20);
    // Trace: [0, 20, 4] loses its head and its tail, leaving [20].
    EXPECT_EQ(list.GetCount(), 1);

    CList<int, int> more;
    more.AddTail(7);
    list.AddTail(&more);
    list.AddHead(&more);
    list.AddTail(&list);
    // Trace: [20, 7], then [7, 20, 7]; appending the list to itself copies its three elements
    // once, giving six.
    EXPECT_EQ(Values(list), (std::vector<int>{7, 20, 7, 7, 20, 7}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST_F(CollectionTest, ListsOwnNothing)
{
    CollWord* word = new CollWord(1);
    {
        CObList list;
        list.AddTail(word);
        // Neither RemoveAll nor the list's destructor deletes the element, so word is still
        // counted once as live.
        list.RemoveAll();
        list.AddTail(word);
    }
    EXPECT_EQ(LiveObjects::All().count(word), 1u);

    CStringList strings;
    strings.AddTail("b");
    strings.AddHead(CString("a"));
    EXPECT_NE(strings.Find("b"), nullptr);
    Bytes bytes = StoreBytes([&](CArchive& ar) { strings.Serialize(ar); });
    // A count of 2, then each string as a one-byte length and its characters, head first.
    EXPECT_EQ(bytes, Join({0x02, 0x00, 0x01, 'a', 0x01, 'b'}));
}

TEST_F(CollectionTest, ArrayMembers)
{
    CArray<int, int> a;
    // The second argument is the grow step; the 300 new ints read as zero.
    a.SetSize(300, 150);
    EXPECT_EQ(a.GetSize(), 300);
    EXPECT_EQ(a[299], 0);
    a.SetSize(3);
    a[0] = 1, a[1] = 2, a[2] = 3;
    a.InsertAt(1, 9, 2);
    EXPECT_EQ(std::vector<int>(a.GetData(), a.GetData() + a.GetSize()), (std::vector<int>{1, 9, 9, 2, 3}));
    // Trace: inserting two 9s at index 1 gave [1, 9, 9, 2, 3]; removing three from index 0 leaves
    // [2, 3].
    a.RemoveAt(0, 3);
    EXPECT_EQ(a.GetUpperBound(), 1);
    // Growing to index 4 zero-fills indexes 2 and 3.
    a.SetAtGrow(4, 5);
    EXPECT_EQ(std::vector<int>(a.GetData(), a.GetData() + a.GetSize()), (std::vector<int>{2, 3, 0, 0, 5}));
    a.InsertAt(7, 8);   // beyond the end: the gap is zero
    EXPECT_EQ(a.GetSize(), 8);
    EXPECT_EQ(a[6], 0);
    EXPECT_EQ(a[7], 8);

    CArray<int, int> b;
    b.Copy(a);
    // Append returns the index of the first appended element, the old size 8.
    EXPECT_EQ(b.Append(a), 8);
    EXPECT_EQ(b.GetSize(), 16);
    b.InsertAt(0, &a);
    EXPECT_EQ(b.GetSize(), 24);
    // Inserting a at index 0 shifts b's first copy to index 8, so b[7] is a[7] = 8.
    EXPECT_EQ(b[7], 8);
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());

    // Adding an element of the array itself while the array grows.
    CStringArray s;
    s.Add("first element, long enough to live outside the string");
    for (int i = 0; i < 100; ++i)
        s.Add(s[0]);
    EXPECT_EQ(s[100], s[0]);
    // Three copies of s[50] go in front; they must still equal the shifted s[3] after s[50] itself
    // has moved.
    s.InsertAt(0, s[50], 3);
    EXPECT_EQ(s[2], s[3]);

    CArray<CollPoint, const CollPoint&> points;
    points.SetSize(2);
    // SetSize value-initializes new struct elements, so both fields are zero.
    EXPECT_EQ(points[1], (CollPoint{0, 0}));
}

struct Keyed {
    int key;
    int order;
};

TEST_F(CollectionTest, StableSortKeepsEqualElementsInOrder)
{
    std::vector<Keyed> items;
    std::mt19937 random(7);
    for (int i = 0; i < 500; ++i)
        items.push_back({(int)(random() % 10), i});
    AfxStableSort(items.data(), (INT_PTR)items.size(), [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
    for (size_t i = 1; i < items.size(); ++i) {
        ASSERT_LE(items[i - 1].key, items[i].key);
        if (items[i - 1].key == items[i].key) {
            // Equal keys must keep their original relative order, which is what makes the sort
            // stable.
            ASSERT_LT(items[i - 1].order, items[i].order);
        }
    }

    CStringArray names;
    for (const char* n : {"b", "A", "a", "B", "c"})
        names.Add(n);
    AfxStableSort(names, [](const CString& x, const CString& y) { return x.CompareNoCase(y) < 0; });
    // The comparison ignores case, so A/a and b/B are ties and stay in input order.
    EXPECT_EQ(std::vector<CString>(names.GetData(), names.GetData() + 5), (std::vector<CString>{"A", "a", "b", "B", "c"}));

    // A list keeps its nodes: a POSITION still names its element after the sort.
    CList<int, int> list;
    for (int v : {3, 1, 2})
        list.AddTail(v);
    POSITION one = list.Find(1);
    AfxStableSort(list, [](int x, int y) { return x < y; });
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    // Values stay in their nodes: the POSITION taken before the sort still names 1, now at the
    // head.
    EXPECT_EQ(list.GetAt(one), 1);
    EXPECT_EQ(list.GetHeadPosition(), one);
}

TEST_F(CollectionTest, StableSortSurvivesComparatorsThatAreNotOrderings)
{
    CArray<int, int> items;
    for (int i = 0; i < 1000; ++i)
        items.Add(i);
    std::mt19937 random(11);
    // The comparator gives random answers with no consistent order; the only demand is that no
    // element is lost or duplicated.
    AfxStableSort(items, [&](int, int) { return random() % 2 == 0; });
    std::vector<int> sorted(items.GetData(), items.GetData() + items.GetSize());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(sorted[i], i);   // still a permutation

    CList<int, int> list;
    for (int i = 0; i < 100; ++i)
        list.AddTail(i % 7);
    // x <= y is not a strict ordering, since equal keys compare true both ways; the sort must
    // still end with all 100 nodes.
    AfxStableSort(list, [](int x, int y) { return x <= y; });
    EXPECT_EQ(list.GetCount(), 100);
}

} // namespace
