// CString: the class library's byte-indexed members and the character-aware helpers.
#include <cstring>

#include <gtest/gtest.h>

#include "afx/CString.h"

TEST(CString, ExtractionClampsOutOfRangeArguments)
{
    // Out-of-range arguments are clamped rather than rejected. For Mid(-3, 2) the start is moved
    // to 0 and two bytes are taken from there, giving "ab". A negative count, as in Mid(1, -2),
    // gives an empty result, and so does a start past the end.
    const CString s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(99), "abcdef");
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(-3, 2), "ab");
    EXPECT_EQ(s.Mid(2, 99), "cdef");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Mid(1, -2), "");
    // The span stops at the first byte outside the set. In "12:30x" that is the 'x' at index 5, so
    // five bytes are returned.
    EXPECT_EQ(CString("12:30x").SpanIncluding("0123456789:"), "12:30");
    EXPECT_EQ(CString("name;rest").SpanExcluding(";,"), "name");
}

TEST(CString, Search)
{
    const CString s("a;b;c");
    EXPECT_EQ(s.Find(';'), 1);
    EXPECT_EQ(s.Find(';', 2), 3);
    EXPECT_EQ(s.Find(';', 4), -1);
    EXPECT_EQ(s.Find(';', 99), -1);
    EXPECT_EQ(s.Find(';', -1), -1);
    EXPECT_EQ(s.Find("b;c"), 2);
    // An empty needle matches at the start position even when that start equals the length (5). A
    // single character searched from past the end gives -1.
    EXPECT_EQ(s.Find("", 5), 5);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.ReverseFind(';'), 3);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    // An empty set of characters matches nothing, so the result is -1 rather than 0.
    EXPECT_EQ(s.FindOneOf(""), -1);
}

TEST(CString, ReplaceCountsAndDoesNotRescan)
{
    CString s("a.b.c");
    EXPECT_EQ(s.Replace('.', '/'), 2);
    EXPECT_EQ(s, "a/b/c");
    CString t("aXa");
    // After each replacement the scan resumes behind the inserted text, so the new "a"s are never
    // matched again. "aXa" becomes "aaXaa" with a count of 2.
    EXPECT_EQ(t.Replace("a", "aa"), 2);
    EXPECT_EQ(t, "aaXaa");
    // An empty search text is refused and counts 0 replacements. A null replacement, on the next
    // line, deletes the match.
    EXPECT_EQ(t.Replace("", "z"), 0);
    EXPECT_EQ(t.Replace("X", nullptr), 1);
    EXPECT_EQ(t, "aaaa");
}

TEST(CString, InsertDeleteRemoveClampAndReturnTheLength)
{
    CString s("abc");
    // Each call returns the new length. The trace runs "abc", then "axbc" (4), then "axbcyz" (6,
    // index 99 appends), then "<axbcyz" (7, index -5 inserts at the front).
    EXPECT_EQ(s.Insert(1, 'x'), 4);
    EXPECT_EQ(s.Insert(99, "yz"), 6);
    EXPECT_EQ(s.Insert(-5, "<"), 7);
    EXPECT_EQ(s, "<axbcyz");
    // Delete(1, 2) removes "ax" to give "<bcyz" (5). Delete(3, 99) cuts the tail down to "<bc".
    // Delete(99) starts past the end and changes nothing.
    EXPECT_EQ(s.Delete(1, 2), 5);
    EXPECT_EQ(s.Delete(3, 99), 3);
    EXPECT_EQ(s.Delete(99), 3);
    EXPECT_EQ(s, "<bc");
    CString r("a-b-c-");
    EXPECT_EQ(r.Remove('-'), 3);
    EXPECT_EQ(r, "abc");
}

TEST(CString, CaseAndReverseKeepMultiByteCharacters)
{
    CString s("Straße é x");
    // Only ASCII letters change case: ß and é come through as they were.
    s.MakeUpper();
    EXPECT_EQ(s, "STRAßE é X");
    s.MakeLower();
    EXPECT_EQ(s, "straße é x");
    CString r("aé€😀");
    // Reversal works on whole characters, so the 2-, 3- and 4-byte sequences keep their byte order
    // inside the reversed string.
    r.MakeReverse();
    EXPECT_EQ(r, "😀€éa");
}

TEST(CString, Trimming)
{
    CString s(" \t value \r\n");
    s.Trim();
    EXPECT_EQ(s, "value");
    CString z("00120");
    z.TrimLeft('0');
    EXPECT_EQ(z, "120");
    CString d("--x--");
    d.TrimRight("-");
    d.TrimLeft("-");
    EXPECT_EQ(d, "x");
    // A target set trims whole characters: "ê" shares its lead byte with "é".
    CString m("éa ê");
    // "é" is not in the set, so nothing is trimmed even though it starts with the same lead byte
    // as "ê".
    m.TrimLeft("ê");
    EXPECT_EQ(m, "éa ê");
    // From the right, 'ê' and then ' ' are removed, and trimming stops at 'a'.
    m.TrimRight("é ê");
    EXPECT_EQ(m, "éa");
}

TEST(CString, ComparisonIsByteOrderAndAsciiCaseFolding)
{
    const CString s("Apple");
    EXPECT_EQ(s.Compare("Apple"), 0);
    // 'A' sorts before 'a' in byte order, so the result is -1.
    EXPECT_EQ(s.Compare("apple"), -1);
    EXPECT_EQ(s.CompareNoCase("APPLE"), 0);
    // Case folding covers ASCII only, so "é" and "É" stay different and the lowercase one compares
    // greater.
    EXPECT_EQ(CString("é").CompareNoCase("É"), 1);
    EXPECT_EQ(CString("B").Collate("a"), -1);
    EXPECT_EQ(CString("é").Collate("z"), 1);
    EXPECT_EQ(CString("b").CollateNoCase("A"), 1);
    // A null pointer compares equal to an empty string.
    EXPECT_TRUE(CString() == (const char*)nullptr);
    EXPECT_TRUE(CString("a") < CString("b"));
}

TEST(CString, Buffers)
{
    CString s("old text");
    // The requested space may be larger than the text. ReleaseBuffer() with no length takes the
    // length from the terminating zero.
    char* p = s.GetBuffer(20);
    std::strcpy(p, "new");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "new");
    EXPECT_EQ(s.GetLength(), 3);

    p = s.GetBuffer(0);
    EXPECT_STREQ(p, "new");
    // An explicit length cuts the text at that byte, which here drops the 'w'.
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "ne");

    // The length is set to 4 up front. The memcpy writes no terminator, so the release passes the
    // length explicitly.
    p = s.GetBufferSetLength(4);
    std::memcpy(p, "abcd", 4);
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, "abcd");
}

TEST(CString, CharacterHelpersCountCharactersNotBytes)
{
    const CString s("Müller€");
    // The 10 bytes split as M(1) ü(2) l l e r (1 each) €(3), which makes 7 characters.
    EXPECT_EQ(s.GetLength(), 10);
    EXPECT_EQ(s.CharCount(), 7);
    EXPECT_EQ(s.CharLeft(2), "Mü");
    EXPECT_EQ(s.CharLeft(-1), "");
    EXPECT_EQ(s.CharRight(2), "r€");
    EXPECT_EQ(s.CharRight(99), s);
    EXPECT_EQ(s.CharMid(1, 3), "üll");
    EXPECT_EQ(s.CharMid(5), "r€");
    EXPECT_EQ(s.CharMid(9), "");
    // Padding fills up to 9 characters, which here means two dots.
    EXPECT_EQ(s.CharPadRight(9, '.'), "Müller€..");
    EXPECT_EQ(s.CharPadLeft(8), " Müller€");
    EXPECT_EQ(s.CharPadLeft(3), s);
    // Without the flag the text is cut or padded on the right to the character width; with true
    // the padding goes on the left.
    EXPECT_EQ(s.CharFit(4), "Müll");
    EXPECT_EQ(s.CharFit(9, true), "  Müller€");
    EXPECT_EQ(s.CharFit(9), "Müller€  ");
}
