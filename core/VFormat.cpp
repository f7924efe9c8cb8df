#include "core/VFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "afx/afx_msgbox.h"
#include "afx/afx_text.h"
#include "core/KiroMath.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"

namespace vformat_detail {

int g_monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsDateSeparator(char c)
{
    switch (c) {
    case ' ': case '.': case ':': case ',': case ';': case '-': case '/': case '\\': return true;
    default: return false;
    }
}

// Typed numbers stop growing here; anything larger is no valid date part anyway.
constexpr int kMaxPartValue = 99999999;
constexpr int kMaxMonthLetters = 12;

enum DatePart { kDay, kMonth, kYear };

// The month whose full name begins with the typed letters (any case), 0 when none does.
int MatchMonthWord(const CString& word)
{
    for (int month = 1; month <= 12; ++month) {
        CString name = KiroApp().GetMonthName(month, FALSE);
        if (AfxStrNICmp(word, name, (size_t)word.GetLength()) == 0)
            return month;
    }
    return 0;
}

// Reads the typed parts: a number or a month word each, every one followed by the end of the
// text or by separators. FALSE when the text breaks that rule.
bool ReadDateParts(const char* p, int parts[3], int& count)
{
    count = 0;
    while (*p == ' ')
        ++p;
    while (*p && count < 3) {
        int value = 0;
        if (AfxIsDigit((unsigned char)*p)) {
            for (; AfxIsDigit((unsigned char)*p); ++p)
                value = std::min(value * 10 + (*p - '0'), kMaxPartValue);
        } else if (AfxIsAlpha((unsigned char)*p)) {
            CString word;
            for (int n = 0; n < kMaxMonthLetters && AfxIsAlpha((unsigned char)*p); ++n, ++p)
                word += *p;
            value = MatchMonthWord(word);
        } else {
            return false;   // a part must start with a digit or a letter
        }
        parts[count++] = value;
        if (*p && !IsDateSeparator(*p))
            return false;
        while (IsDateSeparator(*p))
            ++p;
    }
    return true;
}

// Which part a character of the numeric date format stands for; -1 for any other character.
int DateCodeOf(char c)
{
    switch (c) {
    case 'd': case 'D': return kDay;
    case 'M': return kMonth;
    case 'y': case 'Y': return kYear;
    default: return -1;
    }
}

// Two-digit years fall within fifty years of today's year.
int CompleteYear(int value, int thisYear)
{
    int base = thisYear - thisYear % 100;
    if (value >= 50 && thisYear % 100 < 50)
        base -= 100;
    else if (value < 50 && thisYear % 100 >= 50)
        base += 100;
    return base + value;
}

CString& SharedText(int which)
{
    static CString buffers[3];
    return buffers[which];
}

} // namespace vformat_detail

// ---- date parsing

BOOL ParseDate(LPCTSTR text, int& year, int& month, int& day, int flags)
{
    using namespace vformat_detail;
    int parts[3] = {0, 0, 0};
    int count = 0;
    if (!ReadDateParts(text ? text : "", parts, count))
        return FALSE;

    static const int kPartFlag[3] = {PARSE_DAY, PARSE_MONTH, PARSE_YEAR};
    VDate today = VDate::Today();
    int todayParts[3];
    today.GetDMY(todayParts[kDay], todayParts[kMonth], todayParts[kYear]);
    int values[3];
    for (int part = 0; part < 3; ++part)
        values[part] = (flags & kPartFlag[part]) ? 0 : todayParts[part];
    if ((flags & PARSE_IN_LEAP_YEAR) && !(flags & PARSE_YEAR)) {
        while (!VDate::IsLeapYear(values[kYear]))
            --values[kYear];
    }

    bool yearTyped = false;
    int next = 0;
    const char* format = KiroApp().GetSetup()->GetDateFormatString();
    for (const char* f = format; *f && next < count;) {
        int part = DateCodeOf(*f);
        if (part < 0) {
            ++f;
            continue;
        }
        while (DateCodeOf(*f) == part)
            ++f;
        if (count == 3 || (flags & kPartFlag[part])) {
            values[part] = parts[next++];
            yearTyped = yearTyped || part == kYear;
        }
    }
    if (yearTyped && values[kYear] < 100)
        values[kYear] = CompleteYear(values[kYear], todayParts[kYear]);

    const int* lengths = SetFebruaryLength(values[kYear]);
    int m = values[kMonth], d = values[kDay], y = values[kYear];
    if (m < 1 || m > 12 || d < 1 || d > lengths[m - 1] || y <= 1900)
        return FALSE;
    year = y;
    month = m;
    day = d;
    return TRUE;
}

BOOL ParseDate(const CString& text, int& year, int& month, int& day, int flags)
{
    return ParseDate(text.GetString(), year, month, day, flags);
}

// ---- text formatting

const CString& FormatTime(float seconds, BOOL forceHours, BOOL hours24)
{
    double value = seconds;
    bool negative = value < 0;
    bool pm = false;
    if (negative) {
        value = -value;
    } else if (!hours24) {
        pm = value >= 43200;
        if (pm && value >= 46800)
            value -= 43200;       // 13:00 reads 1:00 pm
        else if (!pm && value < 3600)
            value += 43200;       // 0:30 reads 12:30 am
    }
    double hours = std::floor(value / 3600);
    double rest = value - hours * 3600;
    double minutes = std::floor(rest / 60);
    int wholeHours = KiroTruncToInt(hours);
    int wholeMinutes = KiroTruncToInt(minutes);
    int wholeSeconds = KiroTruncToInt(rest - minutes * 60);

    CString& text = vformat_detail::SharedText(0);
    text.Empty();
    if (wholeHours == 0 && !forceHours) {
        AppendDigits(text, wholeMinutes, 1);
    } else {
        AppendDigits(text, wholeHours, 2);
        text += ':';
        AppendDigits(text, wholeMinutes, 2);
    }
    text += ':';
    AppendDigits(text, wholeSeconds, 2);
    if (negative)
        text.Insert(0, '-');
    else if (!hours24)
        text += pm ? " pm" : " am";
    return text;
}

CString IntegerText(int value)
{
    CString text;
    AppendDigits(text, value, 1);
    return text;
}

void AppendDigits(CString& text, int value, int minDigits)
{
    char digits[12];
    // The magnitude of INT_MIN fits unsigned only.
    const unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    const char* end = std::to_chars(digits, std::end(digits), magnitude).ptr;
    if (value < 0)
        text += '-';
    for (int length = (int)(end - digits); length < minDigits; ++length)
        text += '0';
    text += CString(digits, (int)(end - digits));
}

const CString& FormatNumber(float value, int decimals, BOOL plusSign)
{
    // The buffer of the original held 31 characters.
    constexpr int kMaxNumberText = 31;
    int precision = std::abs(decimals);
    CString& text = vformat_detail::SharedText(1);
    if (value == 0) {
        // "%*.*f" with the width decimals + 2.
        std::string zero;
        if (!AfxAppendFixed(zero, (double)value, precision))
            text.Format("%*.*f", decimals + 2, precision, (double)value);
        else
            text = CString(std::string((size_t)std::max(decimals + 2 - (int)zero.size(), 0), ' ') + zero);
        text = text.Left(kMaxNumberText);
        return text;
    }
    double magnitude = std::fabs((double)value);
    int digits = std::isfinite(magnitude) ? KiroTruncToInt(std::log10(magnitude)) + 1 : INT_MAX;
    bool fixed = digits < 9;
    // The field's padding is trimmed below: the digits alone, without reading a format, when
    // the engine's shortcut reaches them.
    std::string plain;
    if (fixed && AfxAppendFixed(plain, (double)value, precision))
        text = CString(std::move(plain));
    else if (fixed)
        text.Format("%*.*f", digits + precision + 1, precision, (double)value);
    else
        text.Format("%*.*E", 2 * decimals + 1, precision, (double)value);
    text.TrimLeft(' ');
    if (decimals > 0 && fixed && text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    if (plusSign && value > 0)
        text.Insert(0, '+');
    text = text.Left(kMaxNumberText);
    return text;
}

const CString& OrdinalSuffix(int n)
{
    long long magnitude = std::llabs((long long)n);
    const char* suffix = "th";
    if ((magnitude / 10) % 10 != 1) {
        switch (magnitude % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    CString& text = vformat_detail::SharedText(2);
    text.Format("%d%s", n, suffix);
    return text;
}

// ---- weeks and comparisons

const int* SetFebruaryLength(int year)
{
    vformat_detail::g_monthLengths[1] = VDate::IsLeapYear(year) ? 29 : 28;
    return vformat_detail::g_monthLengths;
}

// A week belongs to the year that holds its fourth day (Thursday of a Monday week, Wednesday
// of a Sunday week), and is numbered from the first such week of that year.
int GetWeekNumber(const VDate& date)
{
    if (date.GetYear() < 0)
        return -1;
    int weekStart = KiroApp().GetSetup()->GetWeekStartAt() == 1 ? 1 : 7;
    int offset = (date.GetDayOfWeek() - weekStart + 7) % 7;
    VDate fourthDay = date;
    fourthDay.AddDays(3 - offset);
    VDate newYear(1, 1, fourthDay.GetYear());
    return fourthDay.DiffDays(newYear) / 7 + 1;
}

BOOL DiffersByMore(float a, float b, float fraction) { return std::fabs(a - b) > std::fabs(a * fraction); }

int CompareDates(const VDate& a, const VDate& b)
{
    if (a == b)
        return 0;
    return a > b ? 1 : -1;
}

int CompareInt(int a, int b)
{
    if (a == b)
        return 0;
    return a > b ? 1 : -1;
}

// ---- internal error

void InternalError(LPCTSTR routine, LPCTSTR label, BOOL tryToContinue)
{
    CString text;
    text.Format("Internal error in routine: %s\nLabel: %s", routine, label);
    if (tryToContinue)
        text += "\nKirovane will try to continue!\n";
    AfxShowMessageBox(text, KiroApp().GetAppTitle(), MB_OK | MB_ICONERROR, 0);
    if (!tryToContinue)
        AfxAbort();
}
