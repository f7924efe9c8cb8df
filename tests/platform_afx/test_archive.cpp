/*
 * Checks the byte format and load behaviour of CArchive through small serialisable test classes:
 * the widths and byte order of primitives, the count and string length forms, the shared map of
 * classes and objects with its tag forms, and the exception cause each kind of damaged data
 * raises. Most tests store through StoreBytes, compare the bytes with a literal built by Join,
 * then load them back with LoadBytes or LoadFailure. The test classes derive from Tracked, so each
 * instance sits in LiveObjects. TearDown deletes the heap objects that stores and loads leave
 * behind, and stack objects leave the set themselves at the end of their scope.
 */
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "afx_archive_support.h"

using namespace afx_test;

namespace {

// A record: a WORD id and a name.
class ArRecord : public Tracked<> {
    // Dynamic creation lets loading make an ArRecord from its stored class name. IMPLEMENT_SERIAL
    // gives it schema 1, which the class header carries and loading checks, as the wrong-schema
    // case with schema 2 shows.
    DECLARE_SERIAL(ArRecord)
public:
    ArRecord() = default;
    ArRecord(WORD id, const char* name) : m_id(id), m_name(name) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_id << m_name;
        else
            ar >> m_id >> m_name;
    }
    WORD m_id = 0;
    CString m_name;
};
IMPLEMENT_SERIAL(ArRecord, CObject, 1)

class ArSpecialRecord : public ArRecord {
    // It adds nothing but its own class, so loading can be asked for it where only an ArRecord was
    // stored.
    DECLARE_SERIAL(ArSpecialRecord)
};
IMPLEMENT_SERIAL(ArSpecialRecord, ArRecord, 1)

// One byte of body.
class ArByte : public Tracked<> {
    // Tens of thousands of these fill the map cheaply in the big-index test.
    DECLARE_SERIAL(ArByte)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    BYTE m_value = 0;
};
IMPLEMENT_SERIAL(ArByte, CObject, 1)

// Refers to another object (or itself) by pointer.
class ArLink : public Tracked<> {
    // The peer goes through the object operators, so a link stores a nested object, a
    // back-reference or null, including a reference to itself.
    DECLARE_SERIAL(ArLink)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_peer;
        else
            ar >> m_peer;
    }
    CObject* m_peer = nullptr;
};
IMPLEMENT_SERIAL(ArLink, CObject, 1)

class ArNotSerial : public CObject {
    // It has run-time class information but no stored form. Storing one throws
    // CNotSupportedException, and a header naming it loads as badClass.
    DECLARE_DYNAMIC(ArNotSerial)
};
IMPLEMENT_DYNAMIC(ArNotSerial, CObject)

// Only the stored widths compile.
template <class T>
concept Storable = requires(CArchive& ar, T v) { ar << v; };
template <class T>
concept Loadable = requires(CArchive& ar, T& v) { ar >> v; };
// Plain long, unsigned long, long long, size_t and bool have no archive operator, nor do pointers
// to non-CObject types. Callers must cast to a fixed type such as LONG or DWORD, while BOOL and
// CObject-derived pointers go through.
static_assert(Storable<BYTE> && Storable<WORD> && Storable<LONG> && Storable<DWORD> && Storable<float> && Storable<double>);
static_assert(Storable<CObject*> && Storable<ArRecord*> && Storable<const ArRecord*> && Storable<CString> && Storable<CTime>);
static_assert(!Storable<long> && !Storable<unsigned long> && !Storable<size_t> && !Storable<bool>);
static_assert(!Storable<int*> && !Storable<const void*> && !Storable<long long>);
static_assert(Loadable<CObject*> && Loadable<ArRecord*> && Loadable<CString> && Loadable<CTime> && Loadable<BOOL>);
static_assert(!Loadable<long> && !Loadable<size_t> && !Loadable<bool> && !Loadable<int*> && !Loadable<ArNotSerial*>);

class ArchiveTest : public ::testing::Test {
protected:
    // Frees whatever the test's stores and loads left unowned, including the objects of a failed
    // load, so nothing leaks into the next test.
    void TearDown() override { LiveObjects::DeleteAll(); }
};

CString Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return CString(out);
}

// A new-class entry is the tag FF FF, then a WORD schema (1) and a WORD name length (8) before the
// name. This is the same layout that the header lambda of the damaged-data test builds.
Bytes RecordClassHeader()
{
    return Join({0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, "ArRecord"});
}

// Each type has one fixed width and is stored least significant byte first: char takes 1 byte,
// short 2, BOOL, UINT and LONG 4, float 4, double 8 and CTime 4. For example (WORD)0x1234 becomes
// 34 12 and (short)-2 becomes FE FF.
TEST_F(ArchiveTest, PrimitivesAreLittleEndianWithFixedWidths)
{
    CTime early((time_t)-86400);   // stored as 32 bits, read back signed
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << (BYTE)0x12 << 'A' << (WORD)0x1234 << (short)-2 << (LONG)-3 << (BOOL)TRUE << (DWORD)0xDEADBEEF
           << (UINT)7 << 1.5f << 2.5 << early;
    });
    EXPECT_EQ(bytes, Join({0x12, 'A', 0x34, 0x12, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0xEF, 0xBE, 0xAD,
                           0xDE, 7, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0x04, 0x40,
                           0x80, 0xAE, 0xFE, 0xFF}));

    LoadBytes(bytes, [&](CArchive& ar) {
        BYTE b; char c; WORD w; short s; LONG l; BOOL f; DWORD d; UINT u; float fl; double db; CTime t;
        ar >> b >> c >> w >> s >> l >> f >> d >> u >> fl >> db >> t;
        EXPECT_EQ(b, 0x12); EXPECT_EQ(c, 'A'); EXPECT_EQ(w, 0x1234); EXPECT_EQ(s, -2); EXPECT_EQ(l, -3);
        EXPECT_EQ(f, TRUE); EXPECT_EQ(d, 0xDEADBEEFu); EXPECT_EQ(u, 7u); EXPECT_EQ(fl, 1.5f); EXPECT_EQ(db, 2.5);
        EXPECT_EQ(t, early);
    });
}

TEST_F(ArchiveTest, FloatBitsAreCopiedNotConverted)
{
    // The values are NaN, negative zero, the smallest denormal and the largest float. memcmp is
    // used because NaN never compares equal and -0.0f equals 0.0f under ==.
    const float values[] = {std::nanf("1"), -0.0f, 1e-45f, 3.4028235e38f};
    for (float v : values) {
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar << v; });
        float back;
        LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(std::memcmp(&back, &v, 4), 0);
    }
}

// A WORD holds counts up to 0xFFFE, and 0xFFFF is the escape. So 0xFFFF itself takes FF FF and a
// DWORD, as 0x10000 does with FF FF then 00 00 01 00.
TEST_F(ArchiveTest, CountsUseTheLongFormFrom0xFFFF)
{
    struct Case {
        DWORD count;
        Bytes bytes;
    } cases[] = {
        {0, Join({0, 0})},
        {0xFFFE, Join({0xFE, 0xFF})},
        {0xFFFF, Join({0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
        {0x10000, Join({0xFF, 0xFF, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.bytes) << c.count;
        LoadBytes(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

// Narrow lengths take one byte up to 254, FF plus a WORD from 255, and FF FF FF plus a DWORD at
// 65534 and above. A string with characters that have no 8-bit code starts FF FE FF, then gives
// its length in UTF-16 units in the same forms, two bytes per unit: 300 omegas take FF 2C 01
// followed by 600 data bytes.
TEST_F(ArchiveTest, StringLengthFormsAndReadBack)
{
    const std::string omega = "\xCE\xA9";   // U+03A9, not in Windows-1252
    struct Case {
        CString text;
        Bytes prefix;   // the length bytes in front of the characters
        size_t dataBytes;
    } cases[] = {
        {"", Join({0}), 0},
        {CString('a', 254), Join({0xFE}), 254},
        {CString('a', 255), Join({0xFF, 0xFF, 0x00}), 255},
        {CString('b', 65534), Join({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}), 65534},
        {CString('c', 70000), Join({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}), 70000},
        {"caf\xC3\xA9 \xE2\x82\xAC", Join({6}), 6},                        // é and € have 8-bit codes
        {CString(omega.c_str()), Join({0xFF, 0xFE, 0xFF, 0x01}), 2},
        {Repeat(omega, 300), Join({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}), 600},
        {Repeat(omega, 70000), Join({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}), 140000},
    };
    for (const Case& c : cases) {
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar << c.text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.dataBytes) << c.text.GetLength();
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.text.GetLength();
        CString back;
        LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back, c.text);
    }

    // A lone omega is stored as one UTF-16 unit, A9 03, while é in a narrow string is the single
    // byte E9.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << CString(omega.c_str()); }), Join({0xFF, 0xFE, 0xFF, 0x01, 0xA9, 0x03}));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << "caf\xC3\xA9"; }), Join({4, "caf", 0xE9}));
}

// Narrow bytes are read as Windows-1252, and an unpaired surrogate in a UTF-16 string becomes the
// replacement character U+FFFD ahead of the A.
TEST_F(ArchiveTest, StoredStringsDecodeWindows1252AndBadSurrogates)
{
    CString text;
    LoadBytes(Join({3, 0x80, 0x81, 0xE9}), [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(text, "\xE2\x82\xAC\xC2\x81\xC3\xA9");
    LoadBytes(Join({0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xD8, 'A', 0}), [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(text, "\xEF\xBF\xBD" "A");
}

// The records, a 70000-character string and 9000 raw bytes span many buffers. For every buffer
// size the stored bytes must equal the 4096 reference, and the reference must read back to its
// last byte.
TEST_F(ArchiveTest, TheBufferSizeNeverChangesTheBytes)
{
    auto write = [](CArchive& ar) {
        ar << CString('x', 70000) << (DWORD)1;
        for (int i = 0; i < 300; ++i)
            ar << new ArRecord((WORD)i, "record");
        ar.Write(std::string(9000, 'r').data(), 9000);
    };
    Bytes reference = StoreBytes(write, 4096);
    // Frees the 300 stored records, which only LiveObjects holds, before the next run makes more.
    LiveObjects::DeleteAll();
    for (int size : {1, 256, 512, 1024, 8192}) {
        EXPECT_EQ(StoreBytes(write, size), reference) << size;
        LiveObjects::DeleteAll();
        LoadBytes(reference, [&](CArchive& ar) {
            CString big;
            DWORD one;
            ar >> big >> one;
            for (int i = 0; i < 300; ++i) {
                ArRecord* r;
                ar >> r;
                ASSERT_EQ(r->m_id, i);
            }
            std::string raw(9000, '\0');
            ar.ReadExact(raw.data(), raw.size());
            EXPECT_EQ(raw, std::string(9000, 'r'));
            EXPECT_EQ(ar.GetBytesLeft(), 0u);
        }, size);
    }
}

TEST_F(ArchiveTest, ObjectsShareOneMapWithTheirClasses)
{
    ArRecord first(1, "A"), second(2, "B");
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar.WriteCount(2);
        ar << &first << &second;
        ar << &first << (CObject*)nullptr;
    });
    // Class = index 1, first object 2, second object 3; then a back-reference and null.
    EXPECT_EQ(bytes, Join({0x02, 0x00}) + RecordClassHeader() + Join({0x01, 0x00, 0x01, 'A', 0x01, 0x80, 0x02, 0x00, 0x01, 'B',
                                                                     0x02, 0x00, 0x00, 0x00}));

    LoadBytes(bytes, [](CArchive& ar) {
        ASSERT_EQ(ar.ReadCount(), 2u);
        ArRecord *a, *b, *again;
        ArByte placeholder;
        // none starts non-null, so the check shows that the null tag sets the pointer to nullptr.
        CObject* none = &placeholder;
        ar >> a >> b >> again >> none;
        EXPECT_EQ(a->m_name, "A");
        EXPECT_EQ(b->m_name, "B");
        // A back-reference yields the same pointer, not a second object.
        EXPECT_EQ(again, a);
        EXPECT_EQ(none, nullptr);
    });
}

TEST_F(ArchiveTest, AnObjectIsMappedBeforeItsBodyIsRead)
{
    ArLink* self = new ArLink;
    self->m_peer = self;
    // The link's body is the back-reference 02 00 to the link itself. Loading can resolve it only
    // because the object received index 2 before its body was read.
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << self; });
    EXPECT_EQ(bytes, Join({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, "ArLink", 0x02, 0x00}));
    LoadBytes(bytes, [](CArchive& ar) {
        ArLink* link;
        ar >> link;
        EXPECT_EQ(link->m_peer, link);
    });
}

// Indexes from 0x7FFF on take the big tag with a DWORD.
TEST_F(ArchiveTest, BigIndexesUseTheEscape)
{
    CObArray many;   // class 1, objects 2 .. 0x7FFF
    for (int i = 0; i < 0x7FFE; ++i)
        many.Add(new ArByte);
    ArRecord late1(1, "x"), late2(2, "y");   // class 0x8000, objects 0x8001 and 0x8002
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        many.Serialize(ar);
        // many has used indexes up to 0x7FFF, so every later object and class needs the escape.
        ar << many[0x7FFE - 2] << many[0x7FFF - 2] << &late1 << &late2 << &late2;
    });
    // Index 0x7FFE still fits a WORD tag, but 0x7FFF is the escape value, so object 0x7FFF also
    // takes FF 7F and a DWORD. late1 still starts with a new-class header. late2's class reference
    // to 0x8000 goes as FF 7F plus 00 80 00 80, which is 0x8000 with the class flag 0x80000000
    // added.
    Bytes expectedTail = Join({0xFE, 0x7F,                                     // object 0x7FFE
                               0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00})            // object 0x7FFF
                         + RecordClassHeader() + Join({0x01, 0x00, 0x01, 'x'})
                         + Join({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80, 0x02, 0x00, 0x01, 'y'})   // class 0x8000
                         + Join({0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00});                        // object 0x8002
    ASSERT_GT(bytes.size(), expectedTail.size());
    EXPECT_EQ(Bytes(bytes.end() - expectedTail.size(), bytes.end()), expectedTail);

    LoadBytes(bytes, [](CArchive& ar) {
        CObArray back;
        back.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 0x7FFE);
        ArByte *a, *b;
        ArRecord *r1, *r2, *r2again;
        ar >> a >> b >> r1 >> r2 >> r2again;
        EXPECT_EQ(a, back[0x7FFE - 2]);
        EXPECT_EQ(b, back[0x7FFF - 2]);
        EXPECT_EQ(r1->m_name, "x");
        EXPECT_EQ(r2again, r2);
    });
}

// Each case names a kind of damage and the cause LoadFailure must return. LoadFailure deletes the
// exception, and any objects made before the throw are freed in TearDown.
TEST_F(ArchiveTest, DamagedDataThrowsTheMatchingCause)
{
    auto readRecord = [](CArchive& ar) {
        ArRecord* r;
        ar >> r;
    };
    auto readAny = [](CArchive& ar) {
        CObject* o;
        ar >> o;
    };
    // Builds a new-class entry with any schema and name; the name length goes in the low byte of
    // the WORD.
    auto header = [](int schema, const char* name) {
        return Join({0xFF, 0xFF, schema, 0x00, (int)std::strlen(name), 0x00, name});
    };
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(CArchive&)> read;
        int cause;
    } cases[] = {
        {"unknown class", header(1, "NoSuchClass") + Join({0, 0}), readAny, CArchiveException::badClass},
        {"name of 64 characters", header(1, std::string(64, 'A').c_str()), readAny, CArchiveException::badClass},
        {"NUL in the name", Join({0xFF, 0xFF, 1, 0, 9, 0, "ArRecord", 0}), readAny, CArchiveException::badClass},
        {"class without a stored form", header(0xFF, "ArNotSerial"), readAny, CArchiveException::badClass},
        {"other class than requested", header(1, "ArByte") + Join({7}), readRecord, CArchiveException::badClass},
        {"base where derived is requested",
         RecordClassHeader() + Join({1, 0, 0, 0x01, 0x80, 2, 0, 0}),
         [](CArchive& ar) {
             ArRecord* r;
             ArSpecialRecord* s;
             ar >> r >> s;
         },
         CArchiveException::badClass},
        {"back-reference of the wrong class", header(1, "ArByte") + Join({7, 0x02, 0x00}),
         [](CArchive& ar) {
             CObject* o;
             ArRecord* r;
             ar >> o >> r;
         },
         CArchiveException::badClass},
        {"wrong schema", header(2, "ArRecord") + Join({1, 0, 0}), readAny, CArchiveException::badSchema},
        {"back-reference beyond the map", RecordClassHeader() + Join({1, 0, 0, 0x03, 0x00}),
         [](CArchive& ar) {
             CObject *a, *b;
             ar >> a >> b;
         },
         CArchiveException::badIndex},
        {"object tag naming a class", RecordClassHeader() + Join({1, 0, 0, 0x01, 0x00}),
         [](CArchive& ar) {
             CObject *a, *b;
             ar >> a >> b;
         },
         CArchiveException::badIndex},
        {"class tag naming an object", RecordClassHeader() + Join({1, 0, 0, 0x02, 0x80}),
         [](CArchive& ar) {
             CObject *a, *b;
             ar >> a >> b;
         },
         CArchiveException::badIndex},
        {"class tag beyond the map", Join({0x05, 0x80}), readAny, CArchiveException::badIndex},
        {"big class tag zero", Join({0xFF, 0x7F, 0, 0, 0, 0x80}), readAny, CArchiveException::badIndex},
        {"string longer than the data", Join({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
         [](CArchive& ar) {
             CString s;
             ar >> s;
         },
         CArchiveException::endOfFile},
        {"Unicode string longer than the data", Join({0xFF, 0xFE, 0xFF, 0x10, 'a', 0}),
         [](CArchive& ar) {
             CString s;
             ar >> s;
         },
         CArchiveException::endOfFile},
        {"count larger than the data", Join({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 1, 2, 3, 4}),
         [](CArchive& ar) { ar.ReadBoundedCount(1); },
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadFailure(c.bytes, c.read), c.cause) << c.what;
}

TEST_F(ArchiveTest, EveryTruncationIsEndOfFile)
{
    // The 300-character name takes the long length form and the link refers back to a, so the cut
    // points fall inside new-class headers, back-references, both string length forms, UTF-16 data
    // and a long count.
    ArRecord a(1, "first"), b(2, CString('n', 300));
    ArLink link;
    link.m_peer = &a;
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << &a << &b << &link << CString("\xCE\xA9\xCE\xA9") << 1.0;
        ar.WriteCount(0x12345);
    });
    auto read = [](CArchive& ar) {
        CObject *first, *second, *third;
        CString s;
        double d;
        ar >> first >> second >> third >> s >> d;
        ar.ReadCount();
    };
    EXPECT_EQ(LoadFailure(bytes, read), -1);
    // Every cut, including the empty one, must give endOfFile and no other cause, while the whole
    // data loads with -1.
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_EQ(LoadFailure(Bytes(bytes.begin(), bytes.begin() + n), read), CArchiveException::endOfFile) << n;
}

TEST_F(ArchiveTest, AnObjectWhoseBodyFailsIsDeletedAndForgotten)
{
    ArRecord a(1, "first");
    ArLink outer, inner;
    outer.m_peer = &inner;
    inner.m_peer = &a;
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &a << &outer; });
    // Cut inside the inner link's body: the record was complete, both links fail.
    Bytes cut(bytes.begin(), bytes.end() - 1);
    CObject* first = nullptr;
    CObject* second = nullptr;
    // before already holds the stack objects a, outer and inner, so created lists only the objects
    // the load made.
    const std::set<CObject*> before = LiveObjects::All();
    EXPECT_EQ(LoadFailure(cut, [&](CArchive& ar) { ar >> first >> second; }), CArchiveException::endOfFile);
    EXPECT_EQ(second, nullptr);
    std::set<CObject*> created;
    for (CObject* object : LiveObjects::All())
        if (!before.count(object))
            created.insert(object);
    // Only the record survives, as first. Both loaded links were deleted and unregistered when
    // their bodies failed, and second stays null.
    EXPECT_EQ(created, std::set<CObject*>{first});
}

TEST_F(ArchiveTest, DeepNestingIsRefusedBeforeTheStackRunsOut)
{
    // After the ArLink header, each 01 80 refers to class 1 and so starts another link inside the
    // previous link's body. The closing 00 00 ends the chain with null, which gives a chain levels
    // deep.
    auto nested = [](int levels) {
        Bytes bytes = Join({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, "ArLink"});
        for (int i = 1; i < levels; ++i)
            bytes.insert(bytes.end(), {0x01, 0x80});
        return bytes + Join({0x00, 0x00});
    };
    auto read = [](CArchive& ar) {
        CObject* o;
        ar >> o;
    };
    EXPECT_EQ(LoadFailure(nested(100), read), -1);
    // A chain of 100 levels loads, while 5000 levels are refused with generic.
    EXPECT_EQ(LoadFailure(nested(5000), read), CArchiveException::generic);
}

TEST_F(ArchiveTest, RawBlocksAndElementArrays)
{
    Bytes bytes = Join({1, 2, 3, 4, 5, 6});
    LoadBytes(bytes, [](CArchive& ar) {
        BYTE buf[8] = {};
        // Read copies what is there and returns the count, here 6 of the 8 requested.
        EXPECT_EQ(ar.Read(buf, 8), 6u);   // a short count, no exception
        EXPECT_EQ(buf[5], 6);
    });
    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) {
                  WORD words[4];
                  // ReadArray needs every element, and four WORDs need 8 bytes where only 6 exist.
                  ar.ReadArray(words, 4);
              }),
              CArchiveException::endOfFile);
    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) {
                  WORD words[3];
                  ar.ReadArray(words, 3);
                  // The third word is bytes 5 and 6, low byte first.
                  EXPECT_EQ(words[2], 0x0605);
              }),
              -1);
}

TEST_F(ArchiveTest, ClosingALoadingArchiveLeavesTheFileWhereReadingStopped)
{
    CMemFile file(Join({1, 2, 3, 4, 5, 6, 7, 8}));
    {
        CArchive ar(&file, CArchive::load, 4096);
        WORD w;
        ar >> w;
        ar.Close();
    }
    // Although the archive's buffer is 4096 bytes, the file position ends just past the WORD that
    // was read, so the file can be read on from there.
    EXPECT_EQ(file.GetPosition(), 2u);
}

TEST_F(ArchiveTest, WrongDirectionAndUnserialisableClassesAreRefused)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store, 4096);
    try {
        WORD w;
        // Reading from a store archive throws writeOnly, storing an object with no stored form
        // throws CNotSupportedException, and writing to a load archive throws readOnly.
        storing >> w;
        ADD_FAILURE();
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
    ArNotSerial plain;
    try {
        storing << &plain;
        ADD_FAILURE();
    } catch (CNotSupportedException* e) {
        e->Delete();
    }
    storing.Abort();

    EXPECT_EQ(LoadFailure(Bytes{}, [](CArchive& ar) { ar << (WORD)1; }), CArchiveException::readOnly);
}

TEST_F(ArchiveTest, ExceptionTextsAndReportError)
{
    CArchiveException eof(CArchiveException::endOfFile);
    char buf[100];
    ASSERT_TRUE(eof.GetErrorMessage(buf, sizeof buf));
    EXPECT_STREQ(buf, "End of archive file found while reading data.");
    // The size counts the terminating NUL, so a size of 4 leaves "End".
    ASSERT_TRUE(eof.GetErrorMessage(buf, 4));
    EXPECT_STREQ(buf, "End");
    EXPECT_EQ(CArchiveException(CArchiveException::badSchema).GetErrorText(), "Bad schema number found in the archive file.");
    EXPECT_EQ(CFileException(CFileException::fileNotFound, 2, "/x/y.krb").GetErrorText(), "The file /x/y.krb was not found.");
    // CUserException has no text, so it returns FALSE and leaves buf empty.
    EXPECT_FALSE(CUserException().GetErrorMessage(buf, sizeof buf));
    EXPECT_STREQ(buf, "");

    // It is static so that the lambda can write to it without captures.
    static CString shown;
    AfxSetReportErrorHook([](const CString& text, UINT, UINT) {
        shown = text;
        return 1;
    });
    // ReportError returns the hook's result. The hook is cleared again so that later reports do
    // not reach it.
    EXPECT_EQ(CArchiveException(CArchiveException::badClass).ReportError(), 1);
    AfxSetReportErrorHook(nullptr);
    EXPECT_EQ(shown, "Bad class found in the archive file.");

    // errno codes map to file causes. Codes without a mapping, such as EBADMSG, and error 0 passed
    // to ThrowOsError give genericException.
    EXPECT_EQ(CFileException::OsErrorToException(ENOENT), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::OsErrorToException(EROFS), CFileException::accessDenied);
    EXPECT_EQ(CFileException::OsErrorToException(ENOSPC), CFileException::diskFull);
    EXPECT_EQ(CFileException::OsErrorToException(EBADMSG), CFileException::genericException);
    try {
        CFileException::ThrowOsError(0, "f");
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::genericException);
        e->Delete();
    }
}

} // namespace
