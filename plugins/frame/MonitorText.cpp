#include "plugins/frame/MonitorText.h"

#include <cfloat>
#include <climits>
#include <cmath>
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
    std::memcpy(text, value.data(), value.size());
    text[value.size()] = '\0';
    return parse(text);
}

} // namespace

int ReadInt(std::string_view value)
{
    return ReadField(value, [](const char* text) { return AfxAtoi(text); });
}

double ReadDecimal(std::string_view value)
{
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
