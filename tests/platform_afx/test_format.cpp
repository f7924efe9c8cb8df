// The printf engine against the Windows run time's output.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "afx/CString.h"

namespace {

// Runs CString::Format with the arguments as given and returns the text as a std::string.
template <typename... Args>
std::string fmt(const char* format, const Args&... args)
{
    CString s;
    s.Format(format, args...);
    return s.str();
}

struct Case {
    std::string actual;
    const char* expected;
};

void expectAll(const std::vector<Case>& cases)
{
    // The row index in the message identifies which entry of a table failed.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "row " << i;
}

// Two hex digits per pointer byte, for example 16 zeros with 8-byte pointers.
const std::string kPointerZeros(2 * sizeof(void*), '0');

} // namespace

TEST(Format, ConversionsTheProgramUses)
{
    expectAll({
        {fmt("%d|%ld|%u", -42, (LONG)-7, 4000000000u), "-42|-7|4000000000"},
        {fmt("%x|%X|%c|%s|%%", 255, 0xBEEF, 'A', "text"), "ff|BEEF|A|text|%"},
        {fmt("%f|%.1f|%5.1f|%+5.1f", 3.14159, 2.34, 2.34, 2.34), "3.141590|2.3|  2.3| +2.3"},
        {fmt("%5.2f|%7.3f|%*.*f", 9.876, -1.5, 8, 2, 3.14159), " 9.88| -1.500|    3.14"},
        {fmt("%*.*E", 12, 2, 2.5e8), "   2.50E+008"},
        {fmt("%2d|%3d|%4d|%5d|%+d|%+d", 1, 22, 333, -4444, 5, -5), " 1| 22| 333|-4444|+5|-5"},
        {fmt("%02.2d|%2.2d|%3.3d|%4.4d", 5, 7, 42, 2024), "05|07|042|2024"},
        {fmt("%2.2d-%2.2d-%4.4d, %2.2d:%2.2d:%2.2d", 3, 9, 2004, 7, 5, 0), "03-09-2004, 07:05:00"},
        {fmt("%2.2x|%06.6X|%08lX|%04lX", 10, 0xABC, (DWORD)0xDEADBEEF, (DWORD)0x1F), "0a|000ABC|DEADBEEF|001F"},
        {fmt("%.*d", 4, 7), "0007"},
        {fmt("%3.3d", 1234), "1234"},
    });
}

TEST(Format, FlagsWidthAndPrecision)
{
    expectAll({
        {fmt("%-5d|%05d|%-05d|% d", 5, -5, 5, 5), "5    |-0005|5    | 5"},
        {fmt("%#x|%#X|%#o|%#x", 255, 255, 8, 0), "0xff|0XFF|010|0"},
        {fmt("%.0d|%5.0d|", 0, 0), "|     |"},
        {fmt("%*d|%-*d|", -4, 7, 3, 8), "7   |8  |"},
        {fmt("%.*f", -1, 1.5), "1.500000"},
        {fmt("%#.0f|%.0f|%#g", 3.0, 3.0, 1.0), "3.|3|1.00000"},
        {fmt("%08.2f|%-8.2f|%+08.2f", -1.5, 1.5, 1.5), "-0001.50|1.50    |+0001.50"},
        {fmt("%5s|%-5s|%.2s|%5c", "ab", "cd", "xyz", 'q'), "   ab|cd   |xy|    q"},
    });
}

TEST(Format, ExactTiesRoundHalfAwayFromZero)
{
    // 0.25 is exact in binary, so its tie rounds away from zero to 0.3 rather than to the even
    // digit.
    expectAll({
        {fmt("%.1f", 0.25), "0.3"},
        {fmt("%.0f", 2.5), "3"},
        {fmt("%.0f", 0.5), "1"},
        {fmt("%.0f", -2.5), "-3"},
        {fmt("%.2f", 0.125), "0.13"},
        {fmt("%.1f", -0.75), "-0.8"},
        {fmt("%5.1f", 1.25), "  1.3"},
        // Not exact ties in binary: the nearest value decides.
        {fmt("%.2f", 1.005), "1.00"},
        {fmt("%.1f", 0.35), "0.3"},
        {fmt("%.2f", 2.675), "2.67"},
        {fmt("%.1f", 0.05), "0.1"},
        // Carries run through the integer part.
        {fmt("%.0f", 9.5), "10"},
        {fmt("%.1f", 99.95), "100.0"},
        {fmt("%.1f", 999.75), "999.8"},
        {fmt("%.1e", 2.25), "2.3e+000"},
    });
}

// %.Nf of the exact decimal expansion (glibc prints it digit for digit), rounded half away from
// zero by hand.
std::string ExactFixed(double value, int precision)
{
    char buffer[512];
    // The absolute value is printed with 90 decimals, and the sign is added back at the end.
    std::snprintf(buffer, sizeof buffer, "%.90f", std::fabs(value));
    std::string text = buffer;
    // The point is looked for as '.' or ',', so a locale with a decimal comma does not break the
    // split.
    const size_t point = text.find_first_of(".,");
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    // keep is the index of the first dropped digit. For 2.675 at precision 2 the digits are
    // "267499…", keep is 3 and digits[3] is '4', so no rounding happens and the result is "2.67".
    const size_t keep = point + (size_t)precision;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        size_t i = keep;
        // The carry turns trailing nines into zeros. For 9.5 at precision 0 the digits "95…"
        // round, "9" becomes "0", and a leading "1" is inserted to give "10".
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(0, "1");
        else
            ++digits[i - 1];
    }
    const size_t integerDigits = digits.size() - (size_t)precision;
    // signbit, not a comparison, so a negative zero also gets its minus sign.
    std::string result = std::signbit(value) ? "-" : "";
    // Leading zeros of the integer part are dropped, but at least one integer digit is always
    // kept.
    result += digits.substr(0, integerDigits).erase(0, std::min(digits.find_first_not_of('0'), integerDigits - 1));
    if (precision > 0)
        result += "." + digits.substr(integerDigits);
    return result;
}

TEST(Format, FixedNotationOfAnyValueIsItsExactExpansionRounded)
{
    std::mt19937_64 random(20260101);
    std::vector<double> values = {0.0078125, 1.0 / 1024, 0.5, 1.5, 2.5, 1e-7, 5e-7, 4.9999999e-7, 123456789.0625,
                                  9007199254740991.0, 9007199254740993.0, 1e17, 9.99999999999e17, 1e18, 1e300};
    for (int i = 0; i < 4000; ++i) {
        // The mantissa takes the top 53 random bits scaled into [0, 1). The binary exponent spans
        // -70 to 69 and the sign is random.
        const double mantissa = (double)(random() >> 11) * 0x1.0p-53;
        const double value = std::ldexp(mantissa, (int)(random() % 140) - 70) * (random() % 2 ? 1 : -1);
        values.push_back(value);
        values.push_back((double)(float)value);   // the recordings' samples are floats
    }
    for (double value : values)
        for (int precision : {0, 1, 2, 3, 6, 9, 12}) {
            const std::string expected = ExactFixed(value, precision);
            ASSERT_EQ(fmt("%.*f", precision, value), expected) << value << " %." << precision << "f";
            // The shortcut without a format writes the same, or nothing where it does not reach.
            std::string fixed = "x";
            // AfxAppendFixed either appends the same text and returns true, or leaves the string
            // untouched and returns false. False is accepted only above 9 decimals or for a
            // nonzero value outside [1e-18, 2^53).
            if (AfxAppendFixed(fixed, value, precision))
                ASSERT_EQ(fixed, "x" + expected) << value << " %." << precision << "f";
            else
                ASSERT_TRUE(fixed == "x" && (precision > 9 || (value != 0 && !(std::fabs(value) >= 1e-18 &&
                                                                                std::fabs(value) < 0x1p53))))
                    << value << " %." << precision << "f";
        }
}

TEST(Format, AFormatForEachValueIsTheFormatOfEachInTurn)
{
    const int numbers[] = {7, -42, 0, 65535};
    const float decimals[] = {0.5f, -1.25f, 0.0078125f};
    CString text;
    // The format is applied once per element and the results are appended in order.
    text.AppendFormatEach(" %d", numbers, 4);
    EXPECT_EQ(text.str(), " 7 -42 0 65535");
    text.Empty();
    text.AppendFormatEach("[%5.1f]", decimals, 3);
    // -1.25f is exact in binary, so it rounds away from zero to -1.3.
    EXPECT_EQ(text.str(), "[  0.5][ -1.3][  0.0]");
    // Formats that take more than the value, or none, are read for each value as they are.
    for (const char* format : {"%*d|", "%d%%", "%%", "%d %d;", "no conversion "}) {
        CString each, one;
        each.AppendFormatEach(format, numbers, 4);
        for (int number : numbers)
            one.AppendFormat(format, number);
        EXPECT_EQ(each, one) << format;
    }
}

TEST(Format, ExponentsHaveAtLeastThreeDigits)
{
    expectAll({
        {fmt("%e", 1.0), "1.000000e+000"},
        {fmt("%.2E", 2.5e8), "2.50E+008"},
        {fmt("%g", 1e9), "1e+009"},
        {fmt("%g", 1234567.0), "1.23457e+006"},
        {fmt("%G", 1e-5), "1E-005"},
        {fmt("%e", 1e-300), "1.000000e-300"},
        {fmt("%g", 1e100), "1e+100"},
        {fmt("%e", 0.0), "0.000000e+000"},
        {fmt("%E", 9.9999996e9), "1.000000E+010"},
        // The data exchange's forms.
        {fmt("%.6g", 0.0001), "0.0001"},
        {fmt("%.6g", 1.5e-7), "1.5e-007"},
        {fmt("%.15g", 0.1), "0.1"},
        {fmt("%.15g", 123456.789), "123456.789"},
        {fmt("%.6g", 100000.0), "100000"},
        {fmt("%.6g", 999999.5), "1e+006"},
        {fmt("%g", 0.0), "0"},
    });
}

TEST(Format, PointersAsUpperCaseHexOfPointerWidth)
{
    // Upper-case hex is zero-padded to the full pointer width. substr(6) leaves the zeros that
    // precede the six digits.
    const std::string hex = fmt("%p", (const void*)0xABCDEF);
    EXPECT_EQ(hex, kPointerZeros.substr(6) + "ABCDEF");
    EXPECT_EQ(fmt("%p", (const void*)nullptr), kPointerZeros);
    EXPECT_EQ(fmt("%p", nullptr), kPointerZeros);
}

TEST(Format, LongIs32Bits)
{
    expectAll({
        {fmt("%ld", (LONG)-123456), "-123456"},
        {fmt("%ld|%lu", (DWORD)0xFFFFFFFF, (DWORD)0xFFFFFFFF), "-1|4294967295"},
        {fmt("%08lX|%lx", (DWORD)0xFFFFFFFF, (LONG)-1), "FFFFFFFF|ffffffff"},
        {fmt("%u|%x", -1, -2), "4294967295|fffffffe"},
        {fmt("%d", (1LL << 32) + 7), "7"},
        {fmt("%hd|%hu", 70000, -1), "4464|65535"},
        {fmt("%lld|%I64d|%llu", 1LL << 40, -(1LL << 41), ~0ULL), "1099511627776|-2199023255552|18446744073709551615"},
    });
}

TEST(Format, StringArguments)
{
    const CString a("left"), b("right");
    // CString and std::string arguments are accepted for %s directly.
    EXPECT_EQ(fmt("%s-%s", a, b), "left-right");
    EXPECT_EQ(fmt("[%8s][%-8s]", a, std::string("std")), "[    left][std     ]");
    // A null string prints as "(null)".
    EXPECT_EQ(fmt("%s", (const char*)nullptr), "(null)");
    EXPECT_EQ(fmt("%s", nullptr), "(null)");

    CString s("start");
    s.AppendFormat(" %d%s", 2, "nd");
    EXPECT_EQ(s, "start 2nd");
}

TEST(Format, TextWidthsCountCharacters)
{
    // Width and precision count characters, not bytes: "Müller" is 7 bytes but gets two spaces to
    // reach 8.
    expectAll({
        {fmt("%-8s|", "Müller"), "Müller  |"},
        {fmt("%8s|", "€5"), "      €5|"},
        {fmt("%.3s|", "Müller"), "Mül|"},
        {fmt("%.1s|", "€uro"), "€|"},
    });
}

TEST(Format, MismatchedOrMissingArgumentsAreHarmless)
{
    // A wrong argument type gives an empty or zero result instead of garbage. A double for %d is
    // truncated (3.9 to 3), and an int for %f is converted.
    expectAll({
        {fmt("[%s]", 42), "[]"},
        {fmt("[%d]", "text"), "[0]"},
        {fmt("[%f]", "text"), "[0.000000]"},
        {fmt("[%d]", 3.9), "[3]"},
        {fmt("[%.1f]", 2), "[2.0]"},
        {fmt("[%d|%s|%f]"), "[0||0.000000]"},
        {fmt("[%c]", 0), "[]"},
    });
}

TEST(Format, RefusedAndUnknownConversions)
{
    int target = 12345;
    // %n writes nothing and prints nothing; it still uses up its argument.
    EXPECT_EQ(fmt("a%nb%d", &target, 7), "ab7");
    EXPECT_EQ(target, 12345);
    // An unknown conversion is copied out literally, width included, and so is a lone '%' at the
    // end.
    EXPECT_EQ(fmt("%q|%5k|end%"), "%q|%5k|end%");
    EXPECT_EQ(fmt("100%%"), "100%");
}

TEST(Format, IgnoresTheProcessNumericLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // The text is produced while the process locale uses a decimal comma, and the locale is
    // restored before any check can stop the test.
    const std::string text = fmt("%.2f|%g|%e", 1.5, 0.25, 2.0);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "1.50|0.25|2.000000e+000");
}
