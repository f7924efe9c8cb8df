/*
 * Tests VBitArray, which keeps two flags per 16-bit word: flag n lives in word n / 2, bit n % 2,
 * so flag 9 is bit 1 of word 4 and flag 65535 needs 32768 words. Flag 0 cannot be set. The array
 * grows by a step of words, four by default, and is archived as word count, grow step and words.
 */
#include "core/VBitArray.h"

#include "values_test_support.h"

using namespace core_test;

namespace {

class BitArrayTest : public CoreTest {};

TEST_F(BitArrayTest, SetTestAndCount)
{
    VBitArray bits;
    EXPECT_FALSE(bits.IsSet(1));
    EXPECT_EQ(bits.GetCount(), 0);

    bits.SetAt(9, TRUE);   // word 4 is needed: two grow steps
    EXPECT_EQ(bits.GetWordCount(), 8);
    EXPECT_TRUE(bits.IsSet(9));
    EXPECT_FALSE(bits.IsSet(8));

    bits.SetAt(0, TRUE);
    // Setting flag 0 has no effect; the count of 1 comes from flag 9.
    EXPECT_FALSE(bits.IsSet(0));
    EXPECT_EQ(bits.GetCount(), 1);

    bits.SetAt(2, TRUE);   // flags 2 and 3 share word 1
    bits.SetAt(3, TRUE);
    bits.SetAt(3, FALSE);
    EXPECT_TRUE(bits.IsSet(2));
    EXPECT_FALSE(bits.IsSet(3));
    EXPECT_EQ(bits.GetCount(), 2);

    bits.SetAt(65535, TRUE);
    EXPECT_TRUE(bits.IsSet(65535));
    EXPECT_EQ(bits.GetWordCount(), 32768);

    // ClearAll clears every flag but keeps the words.
    bits.ClearAll();
    EXPECT_EQ(bits.GetCount(), 0);
    EXPECT_EQ(bits.GetWordCount(), 32768);
}

TEST_F(BitArrayTest, ClearingBeyondTheWordsDoesNotGrow)
{
    // A size of 1 still gets one step of four words; clearing a flag past the end needs no
    // storage.
    VBitArray bits(1);
    ASSERT_EQ(bits.GetWordCount(), 4);
    bits.SetAt(100, FALSE);
    EXPECT_EQ(bits.GetWordCount(), 4);
    EXPECT_FALSE(bits.IsSet(100));
}

TEST_F(BitArrayTest, CopyKeepsTheLargerSize)
{
    // The constructor sizes for the given flag in whole steps: flag 23 needs word 11, so 12 words;
    // flag 15 needs word 7, so 8.
    VBitArray twelve(23), eight(15), four(1);
    ASSERT_EQ(twelve.GetWordCount(), 12);
    ASSERT_EQ(eight.GetWordCount(), 8);
    twelve.SetAt(23, TRUE);
    four.SetAt(5, TRUE);

    // Copy takes the other's flags and grows to its size but never shrinks, so twelve keeps twelve
    // words with only flag 5 set.
    eight.Copy(twelve);
    EXPECT_EQ(eight.GetWordCount(), 12);
    EXPECT_TRUE(eight.IsSet(23));

    twelve.Copy(four);
    EXPECT_EQ(twelve.GetWordCount(), 12);
    EXPECT_TRUE(twelve.IsSet(5));
    EXPECT_FALSE(twelve.IsSet(23));
    EXPECT_EQ(twelve.GetCount(), 1);
}

TEST_F(BitArrayTest, StoredAsCountGrowStepAndWords)
{
    VBitArray bits;
    bits.SetAt(3, TRUE);
    bits.SetAt(4, TRUE);
    std::vector<BYTE> bytes = StoreBytes(bits);
    std::vector<BYTE> expected = ByteWriter()
                                     .Put<WORD>(4)
                                     .Put<WORD>(4)
                                     .Put<WORD>(0)
                                     .Put<WORD>(2)   // flag 3: bit 1 of word 1
                                     .Put<WORD>(1)   // flag 4: bit 0 of word 2
                                     .Put<WORD>(0)
                                     .Bytes();
    EXPECT_EQ(bytes, expected);

    VBitArray loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetWordCount(), 4);
    EXPECT_TRUE(loaded.IsSet(3));
    EXPECT_TRUE(loaded.IsSet(4));
    EXPECT_EQ(loaded.GetCount(), 2);
}

TEST_F(BitArrayTest, DamagedStoredFormsAreRefusedOrContained)
{
    // More words than the data holds.
    VBitArray shortData;
    std::vector<BYTE> truncated = ByteWriter().Put<WORD>(60000).Put<WORD>(4).Put<WORD>(1).Bytes();
    // The count promises 60000 words but only one follows, so loading fails with endOfFile.
    EXPECT_EQ(LoadFailureCause(shortData, truncated), CArchiveException::endOfFile);

    // A grow step of 0 still lets the array grow.
    VBitArray noStep;
    // With a step of 0, setting flag 100 grows to exactly the 51 words that word 50 needs.
    LoadBytes(noStep, ByteWriter().Put<WORD>(0).Put<WORD>(0).Bytes());
    noStep.SetAt(100, TRUE);
    EXPECT_TRUE(noStep.IsSet(100));
    EXPECT_EQ(noStep.GetWordCount(), 51);
}

TEST_F(BitArrayTest, Reads3xLayout)
{
    // Word count 2, grow step 8, then the words; bit 0 of word 1 is flag 2.
    std::vector<BYTE> bytes = ByteWriter().Put<WORD>(2).Put<WORD>(8).Put<WORD>(0).Put<WORD>(1).Bytes();
    CMemFile file(bytes);
    VBitArray bits;
    bits.Import3x(file);
    EXPECT_EQ(bits.GetWordCount(), 2);
    EXPECT_TRUE(bits.IsSet(2));
    // Flag 5 needs word 2, so one step of 8 gives 10 words.
    bits.SetAt(5, TRUE);   // grows by the stored step
    EXPECT_EQ(bits.GetWordCount(), 10);
}

} // namespace
