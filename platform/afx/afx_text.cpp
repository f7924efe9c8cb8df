#include "afx/afx_text.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace text_detail {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 0x80..0x9F; the five unassigned bytes keep their C1 code point.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t cp1252ToCodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

// The Windows-1252 byte of a code point, or -1 when it has none.
int codePointToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return (int)cp;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp)
            return 0x80 + i;
    return -1;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

// Decodes the UTF-8 character at pos and moves pos past it. An invalid sequence gives U+FFFD
// and moves past its longest valid beginning (at least one byte), so decoding always advances.
char32_t decodeUtf8(std::string_view text, size_t& pos, bool& valid)
{
    const auto byteAt = [&](size_t i) { return (unsigned char)text[i]; };
    unsigned char lead = byteAt(pos++);
    valid = true;
    if (lead < 0x80)
        return lead;

    int trailing;
    char32_t cp;
    unsigned char low = 0x80, high = 0xBF;   // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;   // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        valid = false;
        return kReplacement;
    }

    for (int i = 0; i < trailing; ++i) {
        if (pos >= text.size()) {
            valid = false;
            return kReplacement;
        }
        unsigned char c = byteAt(pos);
        if (c < low || c > high) {
            valid = false;
            return kReplacement;
        }
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
        ++pos;
    }
    return cp;
}

bool isSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDFFF; }

const char* skipBlanks(const char* s)
{
    while (AfxIsSpace((unsigned char)*s))
        ++s;
    return s;
}

const char* skipDigits(const char* s)
{
    while (AfxIsDigit((unsigned char)*s))
        ++s;
    return s;
}

// The value of a digit or letter digit in base (36 at most), or -1.
int digitValue(char c, int base)
{
    int v = AfxIsDigit((unsigned char)c) ? c - '0'
          : AfxIsAlpha((unsigned char)c) ? AfxToLower((unsigned char)c) - 'a' + 10
          : -1;
    return v < base ? v : -1;
}

struct IntegerScan {
    long long value = 0;
    const char* end = nullptr;   // s itself when there are no digits
    bool overflow = false;       // value then clamped, as strtoll does
};

// Optional blanks, an optional sign and digits of base; no "0x" or other prefixes.
IntegerScan scanInteger(const char* s, int base)
{
    IntegerScan scan;
    scan.end = s;
    if (!s)
        return scan;
    if (base < 2 || base > 36)
        base = 10;
    const char* p = skipBlanks(s);
    bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    const char* digits = p;
    const unsigned long long limit = negative ? (unsigned long long)LLONG_MAX + 1 : (unsigned long long)LLONG_MAX;
    unsigned long long magnitude = 0;
    // Decimal numbers, by far the most read, take the digits without the letter digits' test.
    const auto digit = [base](char c) {
        return base == 10 ? (AfxIsDigit((unsigned char)c) ? c - '0' : -1) : digitValue(c, base);
    };
    for (int v; (v = digit(*p)) >= 0; ++p) {
        if (magnitude > (limit - (unsigned)v) / (unsigned)base) {
            scan.overflow = true;
            magnitude = limit;
        } else if (!scan.overflow) {
            magnitude = magnitude * (unsigned)base + (unsigned)v;
        }
    }
    if (p == digits)
        return scan;
    scan.end = p;
    scan.value = negative ? (long long)(0 - magnitude) : (long long)magnitude;
    return scan;
}

// strtod needs a "C" locale of its own: the process locale may still be the user's.
locale_t classicLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return loc;
}

} // namespace text_detail


// ---- encodings

size_t AfxAsciiPrefixLength(std::string_view text)
{
    size_t pos = 0;
    for (uint64_t eight; text.size() - pos >= sizeof eight; pos += sizeof eight) {
        std::memcpy(&eight, text.data() + pos, sizeof eight);
        if (eight & 0x8080808080808080ull)
            break;
    }
    while (pos < text.size() && (unsigned char)text[pos] < 0x80)
        ++pos;
    return pos;
}

CString AfxCp1252ToUtf8(const char* bytes, size_t length)
{
    // Runs of ASCII are the same bytes in both.
    const size_t ascii = AfxAsciiPrefixLength(std::string_view(bytes, length));
    std::string out(bytes, ascii);
    if (ascii == length)
        return CString(std::move(out));
    out.reserve(length + length / 2);
    for (size_t i = ascii; i < length; ++i)
        text_detail::appendUtf8(out, text_detail::cp1252ToCodePoint((unsigned char)bytes[i]));
    return CString(std::move(out));
}

bool AfxUtf8ToCp1252(std::string_view utf8, std::string& out)
{
    const size_t ascii = AfxAsciiPrefixLength(utf8);
    out.assign(utf8.data(), ascii);
    if (ascii == utf8.size())
        return true;
    out.reserve(utf8.size());
    for (size_t pos = ascii; pos < utf8.size();) {
        bool valid;
        char32_t cp = text_detail::decodeUtf8(utf8, pos, valid);
        int byte = valid ? text_detail::codePointToCp1252(cp) : -1;
        if (byte < 0)
            return false;
        out += (char)byte;
    }
    return true;
}

std::u16string AfxUtf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        bool valid;
        char32_t cp = text_detail::decodeUtf8(utf8, pos, valid);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += (char16_t)(0xD800 + (cp >> 10));
            out += (char16_t)(0xDC00 + (cp & 0x3FF));
        } else {
            out += (char16_t)cp;
        }
    }
    return out;
}

CString AfxUtf16ToUtf8(const char16_t* units, size_t count)
{
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (text_detail::isSurrogate(u)) {
            u = text_detail::kReplacement;
        }
        text_detail::appendUtf8(out, u);
    }
    return CString(std::move(out));
}

bool AfxIsValidUtf8(const char* bytes, size_t length)
{
    std::string_view text(bytes, length);
    for (size_t pos = 0; pos < text.size();) {
        // Runs of ASCII, the most of every file, are passed over eight bytes at a time.
        uint64_t eight;
        if (text.size() - pos >= sizeof eight) {
            std::memcpy(&eight, bytes + pos, sizeof eight);
            if ((eight & 0x8080808080808080ull) == 0) {
                pos += sizeof eight;
                continue;
            }
        }
        bool valid;
        text_detail::decodeUtf8(text, pos, valid);
        if (!valid)
            return false;
    }
    return true;
}

CString AfxDecodeText(const char* bytes, size_t length)
{
    if (!AfxIsValidUtf8(bytes, length))
        return AfxCp1252ToUtf8(bytes, length);
    std::string_view text(bytes, length);
    if (text.starts_with("\xEF\xBB\xBF"))   // a byte-order mark is a signature, not text
        text.remove_prefix(3);
    return CString(text);
}

char32_t AfxNextCodePoint(std::string_view utf8, size_t& pos)
{
    bool valid;
    return text_detail::decodeUtf8(utf8, pos, valid);
}

int AfxCharCount(std::string_view utf8)
{
    int count = 0;
    for (char c : utf8)
        if (((unsigned char)c & 0xC0) != 0x80)
            ++count;
    return count;
}

int AfxCharToByte(std::string_view utf8, int charIndex)
{
    int seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i)
        if (((unsigned char)utf8[i] & 0xC0) != 0x80 && seen++ == charIndex)
            return (int)i;
    return (int)utf8.size();
}

// ---- ASCII comparison

int AfxStrICmp(const char* a, const char* b)
{
    return AfxStrNICmp(a, b, SIZE_MAX);
}

int AfxStrNICmp(const char* a, const char* b, size_t n)
{
    a = a ? a : "";
    b = b ? b : "";
    for (size_t i = 0; i < n; ++i) {
        int ca = AfxToLower((unsigned char)a[i]);
        int cb = AfxToLower((unsigned char)b[i]);
        if (ca != cb)
            return ca - cb;
        if (ca == 0)
            break;
    }
    return 0;
}

// ---- numbers

double AfxStrToD(const char* s, const char** end)
{
    if (!s) {
        if (end)
            *end = s;
        return 0;
    }
    const char* start = text_detail::skipBlanks(s);
    const char* p = start;
    if (*p == '+' || *p == '-')
        ++p;
    const char* intEnd = text_detail::skipDigits(p);
    const char* fracEnd = intEnd;
    if (*intEnd == '.')
        fracEnd = text_detail::skipDigits(intEnd + 1);
    bool hasDigits = intEnd > p || fracEnd > intEnd + 1;
    if (!hasDigits) {
        if (end)
            *end = s;
        return 0;
    }
    p = fracEnd;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (AfxIsDigit((unsigned char)*q))
            p = text_detail::skipDigits(q);
    }
    if (end)
        *end = p;
    // Only the decimal text checked above is converted, so no hex, inf or nan can slip in.
    // from_chars rounds as strtod does and needs neither a copy nor a locale; what it does not
    // take whole (a value beyond the range of a double) goes to strtod, which gives the
    // infinity or zero of before.
    // A plain decimal of up to 15 digits (the numbers of data files) is its digits as an exact
    // integer over an exact power of ten: one division, which rounds as the conversion must.
    const size_t fracDigits = fracEnd > intEnd ? (size_t)(fracEnd - intEnd - 1) : 0;
    if (p == fracEnd && (size_t)(intEnd - (*start == '+' || *start == '-' ? start + 1 : start)) + fracDigits <= 15) {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        uint64_t mantissa = 0;
        for (const char* d = start; d < fracEnd; ++d)
            if (AfxIsDigit((unsigned char)*d))
                mantissa = mantissa * 10 + (uint64_t)(*d - '0');
        const double value = (double)mantissa / kPowers[fracDigits];
        return *start == '-' ? -value : value;
    }
    const char* digits = *start == '+' ? start + 1 : start;
    double value = 0;
    const std::from_chars_result converted = std::from_chars(digits, p, value);
    if (converted.ec == std::errc() && converted.ptr == p)
        return value;
    std::string number(start, p);
    return strtod_l(number.c_str(), nullptr, text_detail::classicLocale());
}

long long AfxStrToLL(const char* s, const char** end, int base)
{
    text_detail::IntegerScan scan = text_detail::scanInteger(s, base);
    if (end)
        *end = scan.end;
    return scan.value;
}

double AfxAtof(const char* s) { return AfxStrToD(s); }

int AfxAtoi(const char* s)
{
    long long v = AfxStrToLL(s);
    return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : (int)v);
}

bool AfxParseDouble(const char* s, double& value)
{
    const char* end;
    double v = AfxStrToD(s, &end);
    if (!s || end == s || *text_detail::skipBlanks(end) != '\0')
        return false;
    value = v;
    return true;
}

bool AfxParseInt(const char* s, long long& value)
{
    text_detail::IntegerScan scan = text_detail::scanInteger(s, 10);
    if (!s || scan.end == s || scan.overflow || *text_detail::skipBlanks(scan.end) != '\0')
        return false;
    value = scan.value;
    return true;
}

void AfxInitLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_COLLATE, "C");
}
