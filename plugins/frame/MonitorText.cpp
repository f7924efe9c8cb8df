#include "plugins/frame/MonitorText.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "afx/afx_text.h"

namespace monitor_text {

float ParseTimeText(std::string_view text)
{
    double completed = 0;   // the groups closed by ':'
    double group = 0;       // the group being read
    bool hadColon = false;
    bool digitInGroup = false;
    for (char c : text) {
        if (AfxIsDigit((unsigned char)c)) {
            group = group * 10 + (c - '0');
            digitInGroup = true;
        } else if (c == ':') {
            // A leading 0 group ("0:05:00") does not count as hours.
            completed = completed == 0 ? group : completed * 60 + group;
            group = 0;
            hadColon = true;
            digitInGroup = false;
        } else if (c == '.') {
            break;
        }
    }
    if (hadColon && !digitInGroup)
        return ClampToFloat(completed);
    return ClampToFloat(group + (completed > 0 ? completed * 60 : completed));
}

int ReadInt(const CString& value)
{
    return AfxAtoi(value);
}

int ReadInt(const char* value)
{
    return AfxAtoi(value);
}

double ReadDecimal(const CString& value)
{
    return AfxAtof(value);
}

double ReadDecimal(const char* value)
{
    return AfxAtof(value);
}

namespace {

// The number parsers read up to a terminating zero: a short field (a number always is) is copied
// onto the stack for them, which costs a sample row no allocation.
template <typename Parse>
auto ReadField(std::string_view value, Parse parse)
{
    char text[64];
    if (value.size() >= sizeof text)
        return parse(CString(value));
    // An empty field may have no data pointer at all, and memcpy must never see a null one.
    if (!value.empty())
        std::memcpy(text, value.data(), value.size());
    text[value.size()] = '\0';
    return parse(text);
}

// A sample row's fields are plain numbers ("135", "-2", "27.5"); those are read here directly,
// to the same value the parsers give, and anything else goes to the parsers.
// Up to fifteen digits with a point among them: digits / 10^decimals, both exact in a double, so
// the one division rounds as the parsers do.
bool ReadPlainDecimal(std::string_view value, double& result)
{
    constexpr size_t kMaxDigits = 15;
    constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = value.starts_with('-');
    if (negative)
        value.remove_prefix(1);
    int64_t digits = 0;
    size_t count = 0, decimals = 0;
    bool point = false;
    for (char c : value) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (++count > kMaxDigits)
                return false;
            digits = digits * 10 + (c - '0');
            decimals += point ? 1 : 0;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    const double magnitude = (double)digits / kPowers[decimals];
    result = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

int ReadInt(std::string_view value)
{
    // Nine digits cannot overflow.
    const bool negative = value.starts_with('-');
    const std::string_view digits = negative ? value.substr(1) : value;
    if (!digits.empty() && digits.size() <= 9) {
        // Unsigned, so that a field that is no number wraps harmlessly before it is refused.
        unsigned number = 0;
        bool plain = true;
        for (char c : digits) {
            plain = plain && c >= '0' && c <= '9';
            number = number * 10u + (unsigned)(c - '0');
        }
        if (plain)
            return negative ? -(int)number : (int)number;
    }
    return ReadField(value, [](const char* text) { return AfxAtoi(text); });
}

double ReadDecimal(std::string_view value)
{
    double plain = 0;
    if (ReadPlainDecimal(value, plain))
        return plain;
    return ReadField(value, [](const char* text) { return AfxAtof(text); });
}

float ClampToFloat(double value)
{
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return (float)value;
}

int CharCount(std::string_view text)
{
    return AfxCharCount(text);
}

CString CharSlice(std::string_view text, int index, int count)
{
    const int from = AfxCharToByte(text, index);
    const int to = AfxCharToByte(text, index + count);
    return CString(text.substr((size_t)from, (size_t)(to - from)));
}

bool CharIs(std::string_view text, int index, char c)
{
    const int at = AfxCharToByte(text, index);
    return at < (int)text.size() && text[(size_t)at] == c;
}

} // namespace monitor_text
