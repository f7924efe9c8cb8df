// Random and damaged data fed to the archive: loading ends with a CArchiveException* or a result,
// never with a crash, another exception or an allocation sized from a damaged count.
#include <random>

#include <gtest/gtest.h>

#include "afx/afx_coll.h"
#include "afx_archive_support.h"

using namespace afx_test;

// Element type for the CArray member; it has no built-in stored form, so the SerializeElements
// specialization below writes it.
struct FuzzPair {
    WORD id;
    float value;
};

// Handles count elements in place, id then value each, in the same order for storing and loading,
// so the stored form depends only on the two fields.
template <>
void SerializeElements<FuzzPair>(CArchive& ar, FuzzPair* elements, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i) {
        if (ar.IsStoring())
            ar << elements[i].id << elements[i].value;
        else
            ar >> elements[i].id >> elements[i].value;
    }
}

// Every stored form the archive knows, with children of its own class.
class FuzzRecord : public Tracked<> {
    DECLARE_SERIAL(FuzzRecord)
public:
    // The scalars and the peer pointer come first, then each collection in a fixed order; loading
    // reads exactly the order storing wrote, so damage anywhere shifts every later field.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_id << m_name << m_time << m_value << m_peer;
        else
            ar >> m_id >> m_name >> m_time >> m_value >> m_peer;
        m_children.Serialize(ar);
        m_words.Serialize(ar);
        m_dwords.Serialize(ar);
        m_bytes.Serialize(ar);
        m_strings.Serialize(ar);
        m_map.Serialize(ar);
        m_pairs.Serialize(ar);
        m_objects.Serialize(ar);
    }
    WORD m_id = 0;
    CString m_name;
    CTime m_time;
    double m_value = 0;
    // Stored as an object reference, so a shared or cyclic target is written once and later
    // occurrences load as the same pointer, which SampleArchiveLoads checks.
    CObject* m_peer = nullptr;
    CObList m_children;
    CWordArray m_words;
    CDWordArray m_dwords;
    CByteArray m_bytes;
    CStringArray m_strings;
    CMap<int, int, CString, LPCTSTR> m_map;
    CArray<FuzzPair, const FuzzPair&> m_pairs;
    CObArray m_objects;
};
IMPLEMENT_SERIAL(FuzzRecord, CObject, 1)

class FuzzLeaf : public Tracked<> {
    DECLARE_SERIAL(FuzzLeaf)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    DWORD m_value = 0;
};
IMPLEMENT_SERIAL(FuzzLeaf, CObject, 1)

namespace {

class ArchiveFuzzTest : public ::testing::Test {
protected:
    void TearDown() override { LiveObjects::DeleteAll(); }

    // Reads objects from the file's position until the data is refused or a few were read.
    static void LoadFrom(CMemFile& file, ULONGLONG offset, int bufSize = 512)
    {
        file.Seek((LONGLONG)offset, CFile::begin);
        try {
            // Callers vary the buffer size so that damaged reads cross buffer refills at different
            // points.
            CArchive ar(&file, CArchive::load, bufSize);
            for (int i = 0; i < 4; ++i)
                ar.ReadObject(nullptr);
            ar.Close();
        } catch (CArchiveException* e) {
            e->Delete();
        }
        // Objects made by a partial load are never returned to the caller, so they are freed here
        // before the next attempt.
        LiveObjects::DeleteAll();
    }
};

// Each byte is the low eight bits of one generator draw, so a given seed always gives the same
// data.
Bytes RandomBytes(std::mt19937& random, size_t size)
{
    Bytes bytes(size);
    for (BYTE& b : bytes)
        b = (BYTE)random();
    return bytes;
}

// A valid archive of a small tree that uses every form.
Bytes SampleArchive()
{
    // Root lists itself among its children and child points back at root, making cycles; leaf is
    // reached from root's peer, child's object array and the second top-level write, so it is
    // stored once and referenced after that.
    FuzzRecord root, child;
    FuzzLeaf leaf;
    leaf.m_value = 42;
    root.m_id = 1;
    root.m_name = "root \xCE\xA9";
    root.m_time = CTime((time_t)1000000000);
    root.m_value = 2.5;
    root.m_peer = &leaf;
    root.m_children.AddTail(&child);
    root.m_children.AddTail(&root);
    child.m_peer = &root;
    child.m_objects.Add(&leaf);
    // A null entry makes the stored array contain a null object.
    child.m_objects.Add(nullptr);
    // Five passes give strings of 0 to 400 characters, map keys 0 to 64 and pair values 0 to 2.
    for (WORD w = 0; w < 5; ++w) {
        root.m_words.Add(w);
        root.m_dwords.Add(w * 1000u);
        root.m_bytes.Add((BYTE)w);
        root.m_strings.Add(CString('s', w * 100));
        root.m_map.SetAt(w * 16, "v");
        root.m_pairs.Add({w, w / 2.0f});
    }
    return StoreBytes([&](CArchive& ar) { ar << &root << &leaf; });
}

TEST_F(ArchiveFuzzTest, SampleArchiveLoads)
{
    Bytes bytes = SampleArchive();
    LoadBytes(bytes, [](CArchive& ar) {
        FuzzRecord* root;
        FuzzLeaf* leaf;
        ar >> root >> leaf;
        ASSERT_EQ(root->m_children.GetCount(), 2);
        // Root's last child loads as root itself, so the cycle is rebuilt rather than copied.
        EXPECT_EQ(root->m_children.GetTail(), root);
        auto* child = static_cast<FuzzRecord*>(root->m_children.GetHead());
        EXPECT_EQ(child->m_peer, root);
        EXPECT_EQ(child->m_objects[0], leaf);
        EXPECT_EQ(root->m_peer, leaf);
        EXPECT_EQ(leaf->m_value, 42u);
        EXPECT_EQ(root->m_strings[4].GetLength(), 400);
        // Pair 3 was stored with value 3 / 2.0f = 1.5.
        EXPECT_EQ(root->m_pairs[3].value, 1.5f);
    });
}

TEST_F(ArchiveFuzzTest, OneMegabyteOfRandomBytes)
{
    // Each seed gives 1 MiB read from starts 1 to 64 bytes apart, about 32,000 starts per seed.
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        CMemFile file(RandomBytes(random, 1 << 20));
        // Start at many places, so that some starts meet a tag that reads further.
        for (ULONGLONG offset = 0; offset < file.GetLength(); offset += 1 + random() % 64)
            LoadFrom(file, offset);
    }
}

TEST_F(ArchiveFuzzTest, ShortRandomBodiesAfterAValidClassHeader)
{
    // Odd runs put this header before the random body and even runs load the body alone.
    Bytes header = Join({0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, "FuzzRecord"});
    std::mt19937 random(4);
    for (int run = 0; run < 20000; ++run) {
        Bytes body = RandomBytes(random, random() % 96);
        // Small counts and lengths let the reader get further into the body.
        for (BYTE& b : body)
            if (random() % 3 == 0)
                b = (BYTE)(random() % 4);
        CMemFile file((run % 2 ? header : Bytes{}) + body);
        // Buffer sizes run from 64 to 1087 bytes.
        LoadFrom(file, 0, 64 + (int)(random() % 1024));
    }
}

TEST_F(ArchiveFuzzTest, MutatedValidArchives)
{
    Bytes sample = SampleArchive();
    std::mt19937 random(5);
    for (int run = 0; run < 20000; ++run) {
        Bytes bytes = sample;
        // One to four edits, each an overwrite, a single-bit flip, a deletion or an insertion at a
        // random position.
        int changes = 1 + (int)(random() % 4);
        for (int i = 0; i < changes; ++i) {
            size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0: bytes[at] = (BYTE)random(); break;
            case 1: bytes[at] ^= (BYTE)(1u << (random() % 8)); break;
            case 2: bytes.erase(bytes.begin() + at); break;
            case 3: bytes.insert(bytes.begin() + at, (BYTE)random()); break;
            }
        }
        // One run in eight also cuts the data to a random shorter length, so reading ends partway
        // through an object.
        if (random() % 8 == 0)
            bytes.resize(random() % bytes.size());
        CMemFile file(bytes);
        LoadFrom(file, 0);
    }
}

} // namespace
