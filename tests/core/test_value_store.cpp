/*
 * Checks VValueList, a store of typed values keyed by two numbers. Reads take a default and never
 * add entries. The modified flag is raised only when a setter changes something, and archiving
 * clears it. Other tests cover keeping a value's type when another type's setter writes it,
 * wrapping counters, removal by one key pair or by a whole first key, the archive layout, and
 * block values from a file.
 */
#include "core/VValueList.h"

#include "values_test_support.h"

using namespace core_test;

namespace {

class ValueStoreTest : public CoreTest {};

TEST_F(ValueStoreTest, ReadingNeverCreatesAValue)
{
    VValueList store;
    EXPECT_EQ(store.GetInt(1000, 1, 42), 42);
    EXPECT_FLOAT_EQ(store.GetFloat(1000, 2, 1.5f), 1.5f);
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_FALSE(store.IsModified());
    // Lookup with typeNone matches any type, and a missing pair gives null.
    EXPECT_EQ(store.Find(1000, 1, VValue::typeNone), nullptr);
}

TEST_F(ValueStoreTest, SettersMarkTheStoreOnlyWhenSomethingChanges)
{
    VValueList store;
    store.SetInt(1000, 1, 0);
    EXPECT_TRUE(store.IsModified());   // a new key pair, even with the value 0

    // Storing and then loading into the same store clears the modified flag.
    LoadBytes(store, StoreBytes(store));
    ASSERT_FALSE(store.IsModified());
    store.SetInt(1000, 1, 0);
    // Setting the same value again is not a change.
    EXPECT_FALSE(store.IsModified());
    store.SetInt(1000, 1, 7);
    EXPECT_TRUE(store.IsModified());
}

TEST_F(ValueStoreTest, ValuesKeepTheirTypeAndBytes)
{
    VValueList store;
    store.SetInt(2004, 5, 70000);   // 0x00011170
    store.SetWord(2004, 5, 3);
    const VValue* value = store.Find(2004, 5, VValue::typeNone);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetType(), VValue::typeInt);
    // The value stays an int, and SetWord replaces only its low 16 bits: 0x00011170 becomes
    // 0x00010003.
    EXPECT_EQ(store.GetInt(2004, 5, 0), 0x00010003);
    EXPECT_EQ(store.GetWord(2004, 5, 0), 3);

    store.SetFloat(3000, 1, 2.5f);
    EXPECT_FLOAT_EQ(store.GetFloat(3000, 1, 0), 2.5f);
    store.SetBool(101, 2, TRUE);
    store.SetLong(101, 3, -5);
    EXPECT_TRUE(store.GetBool(101, 2, FALSE));
    EXPECT_EQ(store.GetLong(101, 3, 0), -5);
    // Four distinct key pairs; the earlier SetWord reused the (2004, 5) entry.
    EXPECT_EQ(store.GetCount(), 4);
}

TEST_F(ValueStoreTest, CountersWrap)
{
    VValueList store;
    EXPECT_EQ(store.IncrementCount(1, 57601), 1);
    // A new counter is created as a word value starting at 1.
    EXPECT_EQ(store.Find(1, 57601, VValue::typeNone)->GetType(), VValue::typeWord);
    EXPECT_EQ(store.IncrementCount(1, 57601), 2);
    store.SetWord(1, 57603, 65535);
    // 65535 + 1 wraps to 0 in a word.
    EXPECT_EQ(store.IncrementCount(1, 57603), 0);
}

TEST_F(ValueStoreTest, RemovesOneValueOrAllOfAKey)
{
    VValueList store;
    for (WORD key2 : {1, 2, 32000})
        store.SetInt(1024, key2, key2);
    store.SetInt(3002, 1, 9);
    LoadBytes(store, StoreBytes(store));

    EXPECT_TRUE(store.Remove(1024, 2));
    EXPECT_TRUE(store.IsModified());
    // Removing the same pair twice fails the second time.
    EXPECT_FALSE(store.Remove(1024, 2));
    // A second key of 0 removes every value under 1024, leaving only (3002, 1).
    EXPECT_TRUE(store.Remove(1024, 0));
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_FALSE(store.Remove(1024, 0));
    EXPECT_EQ(store.GetInt(3002, 1, 0), 9);
}

TEST_F(ValueStoreTest, RoundTripKeyedByTheTwoNumbers)
{
    VValueList store;
    store.SetInt(1000, 1, 17);
    store.SetInt(1000, 2, 1);
    store.SetInt(1001, 1, 23);
    store.SetWord(1000, 32000, 120);
    store.SetFloat(3000, 4, 0.25f);
    std::vector<BYTE> bytes = StoreBytes(store);
    // Storing also clears the modified flag.
    EXPECT_FALSE(store.IsModified());

    VValueList loaded;
    LoadBytes(loaded, bytes);
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_EQ(loaded.GetCount(), 5);
    EXPECT_EQ(loaded.GetInt(1000, 1, 0), 17);
    EXPECT_EQ(loaded.GetInt(1000, 2, 0), 1);
    EXPECT_EQ(loaded.GetInt(1001, 1, 0), 23);
    EXPECT_EQ(loaded.GetWord(1000, 32000, 0), 120);
    EXPECT_FLOAT_EQ(loaded.GetFloat(3000, 4, 0), 0.25f);

    // The first value as the file holds it: count, class, keys, type, the four bytes.
    ByteWriter head;
    // The value count 5, then the new-class tag 0xFFFF, schema 1, and the class name length 6.
    head.Put<WORD>(5).Put<WORD>(0xFFFF).Put<WORD>(1).Put<WORD>(6);
    std::vector<BYTE> expected = head.Bytes();
    for (char ch : std::string("VValue"))
        expected.push_back((BYTE)ch);
    // Keys 1000 and 1 as little-endian words, the type word 2, then the int 17 in four bytes.
    expected.insert(expected.end(), {0xE8, 0x03, 0x01, 0x00, 0x02, 0x00, 17, 0, 0, 0});
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + (long)expected.size()), expected);
}

TEST_F(ValueStoreTest, ByteBlocksAreReadOnlyWhenTheFileHoldsThem)
{
    // Builds a one-value archive whose block value declares the given length and is followed by
    // the given bytes.
    auto blockValue = [](DWORD length, const std::vector<BYTE>& block) {
        ByteWriter bytes;
        bytes.Put<WORD>(1).Put<WORD>(0xFFFF).Put<WORD>(1).Put<WORD>(6);
        for (char ch : std::string("VValue"))
            bytes.Put<char>(ch);
        bytes.Put<WORD>(4000).Put<WORD>(1).Put<WORD>(VValue::typeBlock).Put<DWORD>(length).PutBytes(block);
        return bytes.Bytes();
    };

    VValueList store;
    std::vector<BYTE> good = blockValue(3, {1, 2, 3});
    LoadBytes(store, good);
    EXPECT_EQ(store.GetInt(4000, 1, 0), 3);
    // Storing the loaded block writes back exactly the same bytes.
    EXPECT_EQ(StoreBytes(store), good);

    // The length comes from the file: nothing is sized from it before the bytes are there.
    VValue damaged;
    std::vector<BYTE> body = ByteWriter().Put<WORD>(4000).Put<WORD>(1).Put<WORD>(VValue::typeBlock).Put<DWORD>(0xFFFFFFF0u).Bytes();
    EXPECT_EQ(LoadFailureCause(damaged, body), CArchiveException::endOfFile);
}

} // namespace
