/*
 * A layout of up to four field kinds drives both directions. Parse picks the fields from unit
 * letters in the text, or else from the layout, and matches the numbers it collects to those
 * fields from the right, summing seconds. Format splits the value into days and hours (only when
 * the layout has them), then minutes and seconds, and writes two-digit fields with the separator
 * between them. The layout also packs into a 16-bit code. VClockParser keeps a 12-hour clock
 * reading beside a PM flag and checks that the time lies within one day.
 */
#include "core/VTimeParser.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "afx/afx_text.h"
#include "core/KiroMath.h"
#include "core/VFormat.h"

namespace timeparser_detail {

constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
constexpr float kHalfDay = 43200;
constexpr float kOneHour = 3600;

// The field kind of a unit letter; kindNone for any other character.
int KindOfLetter(char ch, bool secondsInTens)
{
    switch (AfxToLower((BYTE)ch)) {
    case 'd':
        return VTimeParser::kindDays;
    case 'h':
        return VTimeParser::kindHours;
    case 'm':
        return VTimeParser::kindMinutes;
    case 's':
        // The caller decides whether s means seconds or tens of seconds; d, h and m never depend
        // on it.
        return secondsInTens ? VTimeParser::kindTenSeconds : VTimeParser::kindSeconds;
    default:
        return VTimeParser::kindNone;
    }
}

// A digit run as an int; runs beyond the int range stop at its top.
int ReadDigits(const char*& p)
{
    long long n = 0;
    for (; AfxIsDigit((BYTE)*p); ++p)
        n = n < INT_MAX ? std::min<long long>(n * 10 + (*p - '0'), INT_MAX) : n;
    return (int)n;
}

} // namespace timeparser_detail

// ---- VTimeParser

void VTimeParser::Init()
{
    const int defaults[kFields] = {kindHours, kindMinutes, kindSeconds, kindNone};
    for (int i = 0; i < kFields; ++i) {
        m_nKinds[i] = defaults[i];
        m_nParseKinds[i] = defaults[i];
        m_nNumbers[i] = 0;
    }
    m_nNumberCount = 0;
    m_fValue = 0;
    m_cSeparator = ':';
    m_nError = 0;
}

VTimeParser& VTimeParser::operator=(const VTimeParser& other)
{
    for (int i = 0; i < kFields; ++i) {
        m_nKinds[i] = other.m_nKinds[i];
        m_nParseKinds[i] = other.m_nParseKinds[i];
        m_nNumbers[i] = other.m_nNumbers[i];
    }
    m_nNumberCount = other.m_nNumberCount;
    m_fValue = other.m_fValue;
    m_cSeparator = other.m_cSeparator;
    return *this;
}

BOOL VTimeParser::SetFormat(LPCTSTR format)
{
    int count = 0;
    bool used[kindTenSeconds + 1] = {};
    char runLetter = 0;
    // Letters after the fourth field are not read; a null format leaves every field kindNone and
    // returns TRUE.
    for (const char* p = format ? format : ""; *p && count < kFields; ++p) {
        // Looking one character ahead makes "s0" the ten-seconds kind; the '0' is then passed over
        // as a non-letter.
        int kind = timeparser_detail::KindOfLetter(*p, p[1] == '0');
        char letter = (char)AfxToLower((BYTE)*p);
        if (kind == kindNone) {
            runLetter = 0;
            continue;
        }
        if (letter == runLetter)
            continue;   // the same field goes on
        runLetter = letter;
        // Seconds and ten-seconds share one slot, so "ss:s0" is refused as a repeated field, just
        // as "hh:mm:hh" is.
        int slot = kind == kindTenSeconds ? kindSeconds : kind;
        if (used[slot])
            return FALSE;
        used[slot] = true;
        m_nKinds[count++] = kind;
    }
    for (int i = count; i < kFields; ++i)
        m_nKinds[i] = kindNone;
    return TRUE;
}

void VTimeParser::SetFormatCode(WORD code)
{
    for (int i = 0; i < kFields; ++i) {
        int kind = (code >> (4 * i)) & 0xF;
        // A stored code comes from the database: a kind this parser does not know shows nothing.
        m_nKinds[i] = kind <= kindTenSeconds ? kind : kindNone;
    }
}

WORD VTimeParser::GetFormatCode() const
{
    unsigned code = 0;
    // The default layout encodes as 0x0432: hours (2) in field 0, minutes (3) in field 1, seconds
    // (4) in field 2.
    for (int i = 0; i < kFields; ++i)
        code |= (unsigned)(m_nKinds[i] & 0xF) << (4 * i);
    return (WORD)code;
}

BOOL VTimeParser::HasKind(int kind) const
{
    for (int k : m_nKinds)
        if (k == kind)
            return TRUE;
    return FALSE;
}

void VTimeParser::TakeUnitLetters(LPCTSTR text)
{
    for (int i = 0; i < kFields; ++i)
        m_nParseKinds[i] = m_nKinds[i];
    int kinds[kFields] = {};
    int count = 0;
    bool anyLetter = false;
    char runLetter = 0;
    // In the text, every s is read as tens of seconds whenever the layout has that field.
    bool tens = HasKind(kindTenSeconds);
    for (const char* p = text; *p; ++p) {
        int kind = timeparser_detail::KindOfLetter(*p, tens);
        char letter = (char)AfxToLower((BYTE)*p);
        if (kind == kindNone) {
            runLetter = 0;
            continue;
        }
        anyLetter = true;
        // Only the start of a run counts; a letter that comes again after another character starts
        // a new field, so "1h 5h" gives two hours fields.
        if (letter != runLetter && count < kFields)
            kinds[count++] = kind;
        runLetter = letter;
    }
    // Fields beyond the letters found stay kindNone, because kinds starts zeroed.
    if (anyLetter)
        for (int i = 0; i < kFields; ++i)
            m_nParseKinds[i] = kinds[i];
}

// Up to four numbers from the left; any run of other characters separates them, and a text that
// starts with one counts a 0 first (so "-5:00" is 0, 5, 0).
void VTimeParser::CollectNumbers(LPCTSTR text)
{
    m_nNumberCount = 0;
    const char* p = text;
    if (*p && !AfxIsDigit((BYTE)*p))
        m_nNumbers[m_nNumberCount++] = 0;
    while (*p && m_nNumberCount < kFields) {
        if (AfxIsDigit((BYTE)*p))
            m_nNumbers[m_nNumberCount++] = timeparser_detail::ReadDigits(p);
        else
            ++p;
    }
}

float VTimeParser::Parse(LPCTSTR text)
{
    using namespace timeparser_detail;
    if (!text)
        text = "";
    m_nError = 0;
    TakeUnitLetters(text);
    CollectNumbers(text);
    bool withHours = false;
    for (int kind : m_nParseKinds)
        withHours = withHours || kind == kindHours;

    double sum = 0;
    // Numbers are taken from the last one. With the default layout, "1:25:30" gives 30 seconds, 25
    // minutes and 1 hour, which is 5130 s, while "1:25" gives 85 s.
    int next = m_nNumberCount - 1;
    for (int i = kFields - 1; i >= 0 && next >= 0; --i) {
        int kind = m_nParseKinds[i];
        if (kind == kindNone)
            continue;
        int n = m_nNumbers[next--];
        switch (kind) {
        case kindDays:
            sum += n * kSecondsPerDay;
            break;
        case kindHours:
            sum += n * kSecondsPerHour;
            break;
        case kindMinutes:
            sum += n * kSecondsPerMinute;
            // Minutes above 59 are an error only beside an hours field, so "90m" is a valid 5400
            // s.
            m_nError |= withHours && n > 59;
            break;
        case kindSeconds:
            sum += n;
            m_nError |= n > 59;
            break;
        case kindTenSeconds:
            // Integer division drops the units: 37 counts as 30.
            sum += (n / 10) * 10;
            m_nError |= n > 59;
            break;
        }
    }
    m_fValue = (float)sum;
    return m_fValue;
}

LPCTSTR VTimeParser::Format()
{
    using namespace timeparser_detail;
    double rest = m_fValue;
    m_strText.Empty();
    // The sign is written once, and only the magnitude is split into fields.
    if (rest < 0) {
        m_strText = "-";
        rest = -rest;
    }
    int days = 0, hours = 0;
    // Without a days field the days stay in the hours, and without hours the hours stay in the
    // minutes: 5400 s in mm:ss reads 90:00.
    if (HasKind(kindDays)) {
        days = KiroTruncToInt(std::floor(rest / kSecondsPerDay));
        rest -= days * kSecondsPerDay;
    }
    if (HasKind(kindHours)) {
        hours = KiroTruncToInt(std::floor(rest / kSecondsPerHour));
        rest -= hours * kSecondsPerHour;
    }
    int minutes = KiroTruncToInt(std::floor(rest / kSecondsPerMinute));
    int seconds = KiroTruncToInt(std::floor(rest - minutes * kSecondsPerMinute));

    for (int i = 0; i < kFields; ++i) {
        int value;
        switch (m_nKinds[i]) {
        case kindDays:
            value = days;
            break;
        case kindHours:
            value = hours;
            break;
        case kindMinutes:
            value = minutes;
            break;
        case kindSeconds:
        case kindTenSeconds:
            value = seconds;
            break;
        default:
            continue;
        }
        if (i > 0)
            m_strText += m_cSeparator;
        AppendDigits(m_strText, value, 2);
    }
    return m_strText;
}

// ---- VClockParser

void VClockParser::SetSeconds(float seconds)
{
    using namespace timeparser_detail;
    m_fValue = seconds;
    if (m_n12Hour) {
        // The PM flag comes from the 24-hour value. From here on the value is the clock reading,
        // and 12:00 to 12:59:59 PM stays unchanged.
        m_nPM = seconds >= kHalfDay;
        if (!m_nPM && m_fValue < kOneHour)
            m_fValue += kHalfDay;   // 0:20 reads 12:20 AM
        else if (m_nPM && m_fValue >= kHalfDay + kOneHour)
            m_fValue -= kHalfDay;   // 13:05 reads 1:05 PM
    }
    Validate();
}

float VClockParser::GetSeconds() const
{
    using namespace timeparser_detail;
    // Undoes the shift of SetSeconds: 1:05 PM (3900) gives 47100, and 12:20 AM (44400) gives 1200.
    if (m_n12Hour) {
        if (m_nPM && m_fValue < kHalfDay)
            return m_fValue + kHalfDay;
        if (!m_nPM && m_fValue >= kHalfDay)
            return m_fValue - kHalfDay;
    }
    return m_fValue;
}

float VClockParser::Parse(LPCTSTR text)
{
    // The PM flag stays as it was, so with it set "1:05" stores 3900 and GetSeconds gives 47100.
    VTimeParser::Parse(text);
    Validate();
    return m_fValue;
}

BOOL VClockParser::Validate()
{
    using namespace timeparser_detail;
    // Written as a positive test so that a value that is not a number counts as invalid too.
    m_nError = !(m_fValue >= 0 && GetSeconds() < (float)kSecondsPerDay);
    return !m_nError;
}

CString VClockParser::FormatClock(BOOL withSuffix)
{
    if (m_nError)
        return "#Error";
    CString text = Format();
    if (m_n12Hour && withSuffix)
        text += m_nPM ? " PM" : " AM";
    return text;
}
