// Encodings, character counting and the locale-free number parsers.
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "afx/afx_text.h"

namespace {

std::string toCp1252(std::string_view utf8)
{
    std::string out;
    // Fails the test, naming the input, whenever the text cannot be converted.
    EXPECT_TRUE(AfxUtf8ToCp1252(utf8, out)) << utf8;
    return out;
}

std::u16string utf16(std::string_view utf8) { return AfxUtf8ToUtf16(utf8); }

std::string utf8(const std::u16string& units) { return AfxUtf16ToUtf8(units.data(), units.size()).str(); }

} // namespace

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // Every one of the 256 bytes maps to exactly one character, so the UTF-8 text counts 256
    // characters and converts back byte for byte.
    for (int b = 0; b < 256; ++b)
        all += (char)b;
    const CString text = AfxCp1252ToUtf8(all.data(), all.size());
    EXPECT_TRUE(AfxIsValidUtf8(text.GetString(), (size_t)text.GetLength()));
    EXPECT_EQ(AfxCharCount(text.view()), 256);
    EXPECT_EQ(toCp1252(text.view()), all);
}

TEST(Cp1252, MapsTheWindowsCharacters)
{
    EXPECT_EQ(AfxCp1252ToUtf8("\x80\x8A\x93\x9F", 4), "€Š“Ÿ");
    EXPECT_EQ(AfxCp1252ToUtf8("caf\xE9 \xA0\xFF", 7), "café \u00A0ÿ");
    // The unassigned bytes keep their C1 code point.
    EXPECT_EQ(AfxCp1252ToUtf8("\x81\x8D\x8F\x90\x9D", 5), "\u0081\u008D\u008F\u0090\u009D");
    // The reverse direction maps code points back to the Windows bytes: € to 0x80, Œ to 0x8C, … to
    // 0x85.
    EXPECT_EQ(toCp1252("€ Œ … é"), "\x80 \x8C \x85 \xE9");
}

TEST(Cp1252, RefusesWhatItCannotHold)
{
    std::string out;
    EXPECT_FALSE(AfxUtf8ToCp1252("Łódź", out));          // Polish letters outside the code page
    EXPECT_FALSE(AfxUtf8ToCp1252("\u0080", out));        // byte 0x80 is the euro sign
    EXPECT_FALSE(AfxUtf8ToCp1252("😀", out));
    // Input that is not valid UTF-8 is refused rather than copied through.
    EXPECT_FALSE(AfxUtf8ToCp1252("ab\xE9", out));        // not UTF-8 at all
}

TEST(Utf16, ConvertsBothWays)
{
    // 😀 lies above U+FFFF and becomes the pair D83D DE00, while € and Ł take one unit each.
    const std::u16string units = {u'a', 0x20AC, 0x0141, 0xD83D, 0xDE00};
    EXPECT_EQ(utf16("a€Ł😀"), units);
    EXPECT_EQ(utf8(units), "a€Ł😀");
    EXPECT_EQ(utf16(""), u"");
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters)
{
    // Each unpaired surrogate becomes one U+FFFD: a high one followed by a non-surrogate, a lone
    // low one, a reversed pair, and a high one at the end.
    EXPECT_EQ(utf8({0xD83D, u'A'}), "\uFFFDA");
    EXPECT_EQ(utf8({u'A', 0xDE00}), "A\uFFFD");
    EXPECT_EQ(utf8({0xDE00, 0xD83D}), "\uFFFD\uFFFD");
    EXPECT_EQ(utf8({0xD83D}), "\uFFFD");
}

TEST(Utf16, InvalidUtf8BecomesReplacementCharacters)
{
    const std::u16string one = u"\uFFFD";
    EXPECT_EQ(utf16("a\xE9z"), u"a\uFFFDz");
    // Bytes that can never start a valid sequence are replaced one by one (the overlong pair gives
    // two, the encoded surrogate three, the value above U+10FFFF four), while a valid start that
    // is cut short gives a single replacement for the whole sequence.
    EXPECT_EQ(utf16("\xC0\xAF"), one + one);                  // overlong '/'
    EXPECT_EQ(utf16("\xED\xA0\x80"), one + one + one);        // an encoded surrogate
    EXPECT_EQ(utf16("\xE2\x82"), one);                        // cut short
    EXPECT_EQ(utf16("\xF4\x90\x80\x80"), one + one + one + one);   // above U+10FFFF
}

TEST(Utf8, Validation)
{
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"Müller € 😀", true},
        {std::string("nul\0inside", 10), true},
        {"caf\xE9", false},
        {"\xC3", false},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xED\xBF\xBF", false},
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},
    };
    // The size is passed explicitly, so an embedded NUL is just another valid byte. The failing
    // cases are an overlong two-byte form, an overlong three-byte form, an encoded surrogate, a
    // lead byte above F4, and a lone continuation byte.
    for (const auto& c : cases)
        EXPECT_EQ(AfxIsValidUtf8(c.bytes.data(), c.bytes.size()), c.valid) << c.bytes;
}

TEST(Utf8, OutsideTextIsUtf8WhenValidElseWindows1252)
{
    const std::string utf8Text = "Müller";
    // Text that is valid UTF-8 is kept as it is; otherwise the whole text is read as Windows-1252
    // (FC gives ü, 80 gives €). A leading UTF-8 byte order mark is dropped.
    EXPECT_EQ(AfxDecodeText(utf8Text.data(), utf8Text.size()), "Müller");
    const std::string ansiText = "M\xFCller \x80";
    EXPECT_EQ(AfxDecodeText(ansiText.data(), ansiText.size()), "Müller €");
    const std::string marked = "\xEF\xBB\xBFid;name";
    EXPECT_EQ(AfxDecodeText(marked.data(), marked.size()), "id;name");
}

TEST(Utf8, CountsAndIndexesCharacters)
{
    // The characters take 1, 2, 3, 4 and 1 bytes, 11 in all: character 2 starts at byte 1+2=3,
    // character 4 at 1+2+3+4=10, and any index from 5 up gives 11.
    const std::string_view text = "aé€😀b";
    EXPECT_EQ(AfxCharCount(text), 5);
    EXPECT_EQ(AfxCharToByte(text, 0), 0);
    EXPECT_EQ(AfxCharToByte(text, 2), 3);
    EXPECT_EQ(AfxCharToByte(text, 4), 10);
    EXPECT_EQ(AfxCharToByte(text, 5), 11);
    EXPECT_EQ(AfxCharToByte(text, 99), 11);
}

TEST(Ascii, ClassesAndCaseIgnoreBytesAboveAscii)
{
    // Classification and case work on ASCII only: 0xE9 is neither alphabetic nor changed by
    // upper-casing, so AfxStrICmp treats É and é as different.
    EXPECT_FALSE(AfxIsAlpha(0xE9));
    EXPECT_FALSE(AfxIsPrint(0xA0));
    EXPECT_EQ(AfxToUpper(0xE9), 0xE9);
    EXPECT_EQ(AfxStrICmp("ABC", "abc"), 0);
    EXPECT_LT(AfxStrICmp("abc", "ABD"), 0);
    EXPECT_NE(AfxStrICmp("É", "é"), 0);
    EXPECT_EQ(AfxStrNICmp("ABCx", "abcy", 3), 0);
}

TEST(Numbers, StrToDTakesDecimalTextOnly)
{
    const struct {
        const char* text;
        double value;
        int consumed;
    } cases[] = {
        {"1.5", 1.5, 3},
        {"  -2.5e3x", -2500, 8},
        {".5", 0.5, 2},
        {"5.", 5, 2},
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"1,5", 1, 1},
        {"0x10", 0, 1},
        {"inf", 0, 0},
        {"-nan", 0, 0},
        {"infinity", 0, 0},
        {".", 0, 0},
        {"", 0, 0},
        {"1e400", HUGE_VAL, 5},
    };
    // AfxStrToD reads only a sign, digits, a point and an exponent, after skipping leading blanks.
    // An exponent without digits is not consumed ("1e" consumes 1), and a comma, a hex prefix, inf
    // or nan stops the read ("0x10" consumes only the 0). With no digits at all, it gives 0 with
    // end at the start, and overflow gives HUGE_VAL with every digit consumed.
    for (const auto& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(AfxStrToD(c.text, &end), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
    }
    EXPECT_EQ(AfxAtof("3.25 km"), 3.25);
}

TEST(Numbers, StrToDRoundsAsTheCLibraryDoes)
{
    // Short decimals take a quicker way than long ones; both must give strtod's nearest double.
    for (const char* text : {"0.1", "2.675", "-0.3", "+7.125", "123456789012345", "1234567.89012345",
                             "0.000000000000001", "-0", "9007199254740993", "0.1234567890123456789",
                             "99999999999999.9", "1.7976931348623157e308", "4.9e-324", "12.345"}) {
        const double value = AfxStrToD(text);
        EXPECT_EQ(value, std::strtod(text, nullptr)) << text;
        // The sign bit is compared too, because == cannot tell "-0" from 0.
        EXPECT_EQ(std::signbit(value), std::signbit(std::strtod(text, nullptr))) << text;
    }
}

TEST(Numbers, StrictParsersWantTheWholeText)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } doubles[] = {
        {"1.5", true, 1.5}, {" \t-2.25 ", true, -2.25}, {"1e3", true, 1000}, {"0", true, 0},
        {"1,5", false, 0}, {"0x10", false, 0}, {"inf", false, 0}, {"nan", false, 0},
        {"", false, 0}, {"  ", false, 0}, {"-", false, 0}, {"1.5kg", false, 0},
    };
    for (const auto& c : doubles) {
        double v = -99;
        // On failure the output keeps its earlier value. Blanks around the number are allowed, but
        // anything else left over fails.
        EXPECT_EQ(AfxParseDouble(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
    }

    const struct {
        const char* text;
        bool ok;
        long long value;
    } integers[] = {
        {"42", true, 42}, {" -7 ", true, -7}, {"+3", true, 3}, {"-9223372036854775808", true, LLONG_MIN},
        {"4.2", false, 0}, {"0x1A", false, 0}, {"99999999999999999999", false, 0}, {"", false, 0},
        {"12a", false, 0}, {"- 1", false, 0},
    };
    // LLONG_MIN is accepted, and a value out of range fails rather than being clamped, unlike
    // AfxStrToLL below.
    for (const auto& c : integers) {
        long long v = -99;
        EXPECT_EQ(AfxParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
    }
    double d;
    long long i;
    EXPECT_FALSE(AfxParseDouble(nullptr, d));
    EXPECT_FALSE(AfxParseInt(nullptr, i));
}

TEST(Numbers, IntegerParsingStopsAtTheFirstForeignCharacter)
{
    EXPECT_EQ(AfxAtoi("12abc"), 12);
    EXPECT_EQ(AfxAtoi("abc"), 0);
    // AfxAtoi clamps overflow to the int limits.
    EXPECT_EQ(AfxAtoi("99999999999"), INT_MAX);
    EXPECT_EQ(AfxAtoi("-99999999999"), INT_MIN);
    const char* end = nullptr;
    // The default base is 10 with no prefix handling, so "0x10" stops after the 0; base 16 reads
    // "ff" as 255.
    EXPECT_EQ(AfxStrToLL("0x10", &end), 0);
    EXPECT_STREQ(end, "x10");
    EXPECT_EQ(AfxStrToLL("ff;", &end, 16), 255);
    EXPECT_STREQ(end, ";");
    EXPECT_EQ(AfxStrToLL("99999999999999999999", nullptr), LLONG_MAX);
}

TEST(Numbers, ParsingIgnoresTheProcessNumericLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const double point = AfxAtof("1.5");
    double comma = 0;
    const bool commaTaken = AfxParseDouble("1,5", comma);
    // The locale is restored before the checks, so a failing check cannot leave the comma locale
    // in place for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(point, 1.5);
    EXPECT_FALSE(commaTaken);
}
