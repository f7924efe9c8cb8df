// The printf engine of the layer. It formats every number itself, from the exact decimal value
// of a double, so neither the process locale nor glibc's choices (two-digit exponents, ties
// rounded to even, "(nil)") reach the program's text.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "afx/CString.h"
#include "afx/afx_text.h"

namespace format_detail {

// No field of the program comes near this; a wild '*' argument must not exhaust memory.
constexpr int kMaxFieldSize = 1 << 16;

// Integer argument size: the default and 'l' are 32 bits, as on the Windows run time.
enum class IntSize { k8, k16, k32, k64 };

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    int width = 0;
    int precision = -1;   // -1: not given
    IntSize size = IntSize::k32;
    char conversion = 0;  // 0: not a conversion the engine knows
};

class ArgReader {
public:
    ArgReader(const CFormatArg* args, size_t count) : m_args(args), m_count(args ? count : 0) {}
    // The next argument, or null when the code passed too few.
    const CFormatArg* take() { return m_next < m_count ? &m_args[m_next++] : nullptr; }

private:
    const CFormatArg* m_args;
    size_t m_count;
    size_t m_next = 0;
};

// ---- argument coercion: a mismatched kind gives a harmless value, never a crash

long long doubleToInteger(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9.2e18)
        return LLONG_MAX;
    if (d <= -9.2e18)
        return LLONG_MIN;
    return (long long)d;
}

long long argAsInteger(const CFormatArg* a)
{
    if (!a)
        return 0;
    switch (a->kind) {
    case CFormatArg::kSigned: return a->i;
    case CFormatArg::kUnsigned: return (long long)a->u;
    case CFormatArg::kDouble: return doubleToInteger(a->d);
    case CFormatArg::kPointer: return (long long)(uintptr_t)a->p;
    case CFormatArg::kString: return 0;
    }
    return 0;
}

double argAsDouble(const CFormatArg* a)
{
    if (!a)
        return 0;
    switch (a->kind) {
    case CFormatArg::kSigned: return (double)a->i;
    case CFormatArg::kUnsigned: return (double)a->u;
    case CFormatArg::kDouble: return a->d;
    default: return 0;
    }
}

uintptr_t argAsAddress(const CFormatArg* a)
{
    if (a && a->kind == CFormatArg::kString)
        return (uintptr_t)a->s;
    if (a && a->kind == CFormatArg::kDouble)
        return 0;
    return (uintptr_t)argAsInteger(a);
}

// The text of %s: a null string prints "(null)"; an argument that is no string prints nothing.
std::string_view argAsText(const CFormatArg* a)
{
    if (a && a->kind == CFormatArg::kString)
        return a->s ? a->s : "(null)";
    if (a && a->kind == CFormatArg::kPointer && !a->p)
        return "(null)";
    return {};
}

int argAsInt(const CFormatArg* a)
{
    long long v = argAsInteger(a);
    return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : (int)v);
}

// ---- one conversion: flags, width, precision, length and type

int clampField(long long v) { return v > kMaxFieldSize ? kMaxFieldSize : (int)v; }

const char* parseNumber(const char* p, int& value)
{
    long long v = 0;
    for (; AfxIsDigit((unsigned char)*p); ++p)
        v = v > kMaxFieldSize ? v : v * 10 + (*p - '0');
    value = clampField(v);
    return p;
}

// Length modifiers, longest first where one begins another; the Windows run time's I64/I32 as
// well.
const char* parseLength(const char* p, IntSize& size)
{
    switch (*p) {
    case 'h':
        if (p[1] == 'h') {
            size = IntSize::k8;
            return p + 2;
        }
        size = IntSize::k16;
        return p + 1;
    case 'l':
        if (p[1] == 'l') {
            size = IntSize::k64;
            return p + 2;
        }
        size = IntSize::k32;
        return p + 1;
    case 'I':
        if (p[1] == '6' && p[2] == '4') {
            size = IntSize::k64;
            return p + 3;
        }
        if (p[1] == '3' && p[2] == '2') {
            size = IntSize::k32;
            return p + 3;
        }
        size = IntSize::k64;
        return p + 1;
    case 'L': case 'q': case 'j': case 'z': case 't':
        size = IntSize::k64;
        return p + 1;
    default:
        return p;
    }
}

// Parses what follows a '%'; '*' takes the width or precision from the arguments.
const char* parseSpec(const char* p, Spec& spec, ArgReader& args)
{
    for (;; ++p) {
        if (*p == '-') spec.left = true;
        else if (*p == '+') spec.plus = true;
        else if (*p == ' ') spec.space = true;
        else if (*p == '#') spec.alternate = true;
        else if (*p == '0') spec.zero = true;
        else break;
    }
    if (*p == '*') {
        long long w = argAsInt(args.take());
        if (w < 0) {
            spec.left = true;
            w = -w;
        }
        spec.width = clampField(w);
        ++p;
    } else {
        p = parseNumber(p, spec.width);
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            int precision = argAsInt(args.take());
            spec.precision = precision < 0 ? -1 : clampField(precision);
            ++p;
        } else {
            p = parseNumber(p, spec.precision);
        }
    }
    p = parseLength(p, spec.size);
    if (*p && std::strchr("diouxXcspfFeEgGn%", *p))
        spec.conversion = *p;
    return *p ? p + 1 : p;
}

// ---- output fields

// Appends sign/prefix and body padded to the width (counted in characters); zero padding goes
// between the prefix and the body.
void appendField(std::string& out, const Spec& spec, std::string_view prefix, std::string_view body, bool zeroPad)
{
    // No width, nothing to count.
    if (spec.width <= 0) {
        out.append(prefix).append(body);
        return;
    }
    int padding = spec.width - AfxCharCount(prefix) - AfxCharCount(body);
    if (padding <= 0) {
        out.append(prefix).append(body);
    } else if (spec.left) {
        out.append(prefix).append(body).append((size_t)padding, ' ');
    } else if (zeroPad) {
        out.append(prefix).append((size_t)padding, '0').append(body);
    } else {
        out.append((size_t)padding, ' ').append(prefix).append(body);
    }
}

// ---- integers

long long truncateSigned(long long v, IntSize size)
{
    switch (size) {
    case IntSize::k8: return (signed char)v;
    case IntSize::k16: return (short)v;
    case IntSize::k32: return (int32_t)v;
    case IntSize::k64: return v;
    }
    return v;
}

unsigned long long truncateUnsigned(unsigned long long v, IntSize size)
{
    switch (size) {
    case IntSize::k8: return (unsigned char)v;
    case IntSize::k16: return (unsigned short)v;
    case IntSize::k32: return (uint32_t)v;
    case IntSize::k64: return v;
    }
    return v;
}

std::string digitsInBase(unsigned long long v, int base, bool upper)
{
    const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[64];
    char* first = std::end(digits);
    do {
        *--first = symbols[v % (unsigned)base];
        v /= (unsigned)base;
    } while (v);
    return std::string(first, std::end(digits));
}

void formatInteger(std::string& out, const Spec& spec, const CFormatArg* arg)
{
    const char c = spec.conversion;
    const bool isSigned = c == 'd' || c == 'i';
    const long long raw = argAsInteger(arg);
    // A plain decimal, the most common conversion of all.
    if ((isSigned || c == 'u') && spec.precision < 0 && spec.width <= 0 && !spec.plus && !spec.space) {
        char decimal[24];
        const char* end = isSigned ? std::to_chars(decimal, std::end(decimal), truncateSigned(raw, spec.size)).ptr
                                   : std::to_chars(decimal, std::end(decimal), truncateUnsigned((unsigned long long)raw, spec.size)).ptr;
        out.append(decimal, (size_t)(end - decimal));
        return;
    }
    unsigned long long magnitude;
    std::string prefix;
    if (isSigned) {
        long long v = truncateSigned(raw, spec.size);
        magnitude = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v;
        if (v < 0)
            prefix = "-";
        else if (spec.plus)
            prefix = "+";
        else if (spec.space)
            prefix = " ";
    } else {
        magnitude = truncateUnsigned((unsigned long long)raw, spec.size);
    }

    const int base = c == 'o' ? 8 : (c == 'x' || c == 'X') ? 16 : 10;
    std::string digits = spec.precision == 0 && magnitude == 0 ? "" : digitsInBase(magnitude, base, c == 'X');
    if (spec.precision > (int)digits.size())
        digits.insert(0, (size_t)spec.precision - digits.size(), '0');
    if (spec.alternate && base == 8 && (digits.empty() || digits[0] != '0'))
        digits.insert(0, "0");
    if (spec.alternate && base == 16 && magnitude != 0)
        prefix = c == 'X' ? "0X" : "0x";
    appendField(out, spec, prefix, digits, spec.zero && spec.precision < 0);
}

void formatPointer(std::string& out, const Spec& spec, const CFormatArg* arg)
{
    std::string digits = digitsInBase(argAsAddress(arg), 16, true);
    digits.insert(0, 2 * sizeof(void*) - digits.size(), '0');
    appendField(out, spec, "", digits, false);
}

// ---- floating point

// A non-negative finite value as decimal digits: value = 0.d1d2d3... * 10^point, without
// leading or trailing zeros (no digits for zero). The digits are exact, not rounded.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal exactDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    // A double m * 2^e (m odd) has exactly -e decimal places when e < 0.
    int exponent;
    double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = (unsigned long long)std::ldexp(fraction, 53);
    exponent -= 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    const int places = exponent < 0 ? -exponent : 0;
    // At most 309 digits before the point and 1074 after it.
    char buffer[330 + 1100];
    auto result = std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed, places);
    const std::string_view text(buffer, (size_t)(result.ptr - buffer));

    size_t dot = text.find('.');
    d.point = (int)(dot == std::string::npos ? text.size() : dot);
    d.digits.assign(text.substr(0, dot));
    if (dot != std::string::npos)
        d.digits.append(text.substr(dot + 1));
    size_t firstNonZero = d.digits.find_first_not_of('0');
    d.digits.erase(0, firstNonZero);
    d.point -= (int)firstNonZero;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero: the digits are exact, so a
// first dropped digit of 5 or more means at or above the half.
void roundDecimal(Decimal& d, int keep)
{
    if (keep >= (int)d.digits.size())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[(size_t)keep] >= '5';
    d.digits.resize((size_t)keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[(size_t)i] == '9'; --i)
            d.digits[(size_t)i] = '0';
        if (i >= 0) {
            ++d.digits[(size_t)i];
        } else {
            d.digits.insert(0, "1");
            ++d.point;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// The digit at a position counted from the first significant digit (zeros outside).
char digitAt(const Decimal& d, int index)
{
    return index >= 0 && index < (int)d.digits.size() ? d.digits[(size_t)index] : '0';
}

std::string fixedText(Decimal d, int precision, bool alternate)
{
    roundDecimal(d, d.point + precision);
    std::string text;
    if (d.digits.empty() || d.point <= 0)
        text = "0";
    else
        for (int i = 0; i < d.point; ++i)
            text += digitAt(d, i);
    if (precision > 0 || alternate)
        text += '.';
    for (int i = 0; i < precision; ++i)
        text += digitAt(d, d.point + i);
    return text;
}

// Exponents have at least three digits, as the Windows run time prints them.
std::string exponentText(int exponent, bool upper)
{
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    return std::string(upper ? "E" : "e") + (exponent < 0 ? "-" : "+") + digits;
}

std::string scientificText(Decimal d, int precision, bool alternate, bool upper)
{
    roundDecimal(d, precision + 1);
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    std::string text(1, digitAt(d, 0));
    if (precision > 0 || alternate)
        text += '.';
    for (int i = 1; i <= precision; ++i)
        text += digitAt(d, i);
    return text + exponentText(exponent, upper);
}

// %g: trailing zeros of the fraction go (unless '#'), and the point with them.
std::string generalText(const Decimal& d, int precision, bool alternate, bool upper)
{
    if (precision == 0)
        precision = 1;
    Decimal rounded = d;
    roundDecimal(rounded, precision);
    const int exponent = rounded.digits.empty() ? 0 : rounded.point - 1;
    std::string text = exponent < precision && exponent >= -4
        ? fixedText(d, precision - 1 - exponent, alternate)
        : scientificText(d, precision - 1, alternate, upper);
    if (!alternate) {
        size_t mantissaEnd = std::min(text.find_first_of("eE"), text.size());
        if (text.find('.') < mantissaEnd) {
            size_t keep = text.find_last_not_of('0', mantissaEnd - 1);
            if (text[keep] == '.')
                --keep;
            text.erase(keep + 1, mantissaEnd - keep - 1);
        }
    }
    return text;
}

// %f of a value below 10^18 with at most 9 decimals, worked out in integers: the value is
// mantissa / 2^shift exactly, so mantissa x 10^precision / 2^shift rounded half away from zero
// gives the same digits as the exact decimal expansion rounded so (fixedText). The digits are
// appended; FALSE, with nothing appended, for the values this does not cover.
bool fixedTextInIntegers(double magnitude, int precision, bool alternate, std::string& out)
{
    constexpr unsigned long long kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                                   1000000000};
    if (precision > 9 || !(magnitude < 1e18))
        return false;
    unsigned long long mantissa = 0;
    int shift = 0;
    if (magnitude > 0) {
        int exponent;
        mantissa = (unsigned long long)std::ldexp(std::frexp(magnitude, &exponent), 53);
        shift = 53 - exponent;
        // Integers from 2^53 on, and values so small that the shift leaves 128 bits.
        if (shift < 0 || shift > 120)
            return false;
    }
    const unsigned __int128 scaled = (unsigned __int128)mantissa * kPowersOfTen[precision];
    unsigned __int128 rounded = scaled >> shift;
    if (shift > 0 && (scaled & (((unsigned __int128)1 << shift) - 1)) >= ((unsigned __int128)1 << (shift - 1)))
        ++rounded;
    const auto integer = (unsigned long long)(rounded / kPowersOfTen[precision]);
    const auto fraction = (unsigned long long)(rounded % kPowersOfTen[precision]);
    char digits[48];
    char* end = std::to_chars(digits, std::end(digits), integer).ptr;
    if (precision > 0 || alternate)
        *end++ = '.';
    if (precision > 0) {
        char* fractionStart = end;
        end = std::to_chars(end, std::end(digits), fraction).ptr;
        // Leading zeros of the decimals.
        const int written = (int)(end - fractionStart);
        std::memmove(fractionStart + (precision - written), fractionStart, (size_t)written);
        std::memset(fractionStart, '0', (size_t)(precision - written));
        end = fractionStart + precision;
    }
    out.append(digits, (size_t)(end - digits));
    return true;
}

void formatDouble(std::string& out, const Spec& spec, double value)
{
    const char c = spec.conversion;
    const bool upper = c == 'F' || c == 'E' || c == 'G';
    std::string prefix = std::signbit(value) ? "-" : spec.plus ? "+" : spec.space ? " " : "";
    if (!std::isfinite(value)) {
        appendField(out, spec, prefix, std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf"), false);
        return;
    }
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    std::string body;
    if (c == 'f' || c == 'F') {
        // Without a field width the digits go straight to the output.
        if (spec.width <= 0) {
            const size_t start = out.size();
            out.append(prefix);
            if (fixedTextInIntegers(std::fabs(value), precision, spec.alternate, out))
                return;
            out.resize(start);
        } else if (fixedTextInIntegers(std::fabs(value), precision, spec.alternate, body)) {
            appendField(out, spec, prefix, body, spec.zero);
            return;
        }
    }
    const Decimal d = exactDecimal(std::fabs(value));
    if (c == 'f' || c == 'F')
        body = fixedText(d, precision, spec.alternate);
    else if (c == 'e' || c == 'E')
        body = scientificText(d, precision, spec.alternate, upper);
    else
        body = generalText(d, precision, spec.alternate, upper);
    appendField(out, spec, prefix, body, spec.zero);
}

// ---- text

void formatText(std::string& out, const Spec& spec, std::string_view text)
{
    if (spec.precision >= 0)
        text = text.substr(0, (size_t)AfxCharToByte(text, spec.precision));
    appendField(out, spec, "", text, false);
}

void formatChar(std::string& out, const Spec& spec, const CFormatArg* arg)
{
    // A NUL would end the text for every C caller, so it prints as nothing.
    const char ch = (char)argAsInteger(arg);
    appendField(out, spec, "", ch ? std::string_view(&ch, 1) : std::string_view(), false);
}

void formatOne(std::string& out, const Spec& spec, ArgReader& args)
{
    switch (spec.conversion) {
    case '%':
        out += '%';
        break;
    case 'n':   // refused: writing through an argument is never wanted
        args.take();
        break;
    case 'c':
        formatChar(out, spec, args.take());
        break;
    case 's':
        formatText(out, spec, argAsText(args.take()));
        break;
    case 'p':
        formatPointer(out, spec, args.take());
        break;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        formatDouble(out, spec, argAsDouble(args.take()));
        break;
    default:
        formatInteger(out, spec, args.take());
        break;
    }
}

} // namespace format_detail

void AfxAppendFormatArgs(std::string& out, const char* format, const CFormatArg* args, size_t count)
{
    using namespace format_detail;
    if (!format)
        return;
    // Text that lives in the output itself (or is the format) would move while the output grows.
    const auto inOutput = [&out](const char* text) {
        return text && text >= out.data() && text <= out.data() + out.capacity();
    };
    bool aliased = inOutput(format);
    for (size_t i = 0; args && i < count && !aliased; ++i)
        aliased = args[i].kind == CFormatArg::kString && inOutput(args[i].s);
    if (aliased) {
        std::string separate;
        AfxAppendFormatArgs(separate, format, args, count);
        out += separate;
        return;
    }
    ArgReader reader(args, count);
    for (const char* p = format; *p;) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            out.append(p);
            break;
        }
        out.append(p, percent);
        Spec spec;
        p = parseSpec(percent + 1, spec, reader);
        if (spec.conversion)
            formatOne(out, spec, reader);
        else
            out.append(percent, p);   // not a conversion: the text stays as written
    }
}

void AfxAppendFormatEach(std::string& out, const char* format, size_t count,
                         const std::function<CFormatArg(size_t)>& valueAt)
{
    using namespace format_detail;
    if (!format)
        return;
    // The text before the one conversion, the conversion and the text after it. A format that
    // takes more than the one value (a '*' or a second conversion) is read for every value.
    const char* percent = std::strchr(format, '%');
    Spec spec;
    ArgReader none(nullptr, 0);
    const char* after = percent ? parseSpec(percent + 1, spec, none) : nullptr;
    const bool single = percent && spec.conversion && spec.conversion != '%' &&
                        std::find(percent, after, '*') == after && !std::strchr(after, '%');
    const std::string_view before = single ? std::string_view(format, (size_t)(percent - format)) : std::string_view();
    const std::string_view behind = single ? std::string_view(after) : std::string_view();
    for (size_t i = 0; i < count; ++i) {
        const CFormatArg value = valueAt(i);
        if (!single) {
            AfxAppendFormatArgs(out, format, &value, 1);
            continue;
        }
        ArgReader reader(&value, 1);
        out.append(before);
        formatOne(out, spec, reader);
        out.append(behind);
    }
}

bool AfxAppendFixed(std::string& out, double value, int precision)
{
    if (!std::isfinite(value) || precision < 0)
        return false;
    const size_t start = out.size();
    if (std::signbit(value))
        out += '-';
    if (format_detail::fixedTextInIntegers(std::fabs(value), precision, false, out))
        return true;
    out.resize(start);
    return false;
}

std::string AfxFormatArgs(const char* format, const CFormatArg* args, size_t count)
{
    std::string out;
    AfxAppendFormatArgs(out, format, args, count);
    return out;
}
