/*
 * Formats times and does the calendar arithmetic behind the time types. Every strftime call goes
 * through one shared "C" locale object, CTimeSpan reads its own small set of % codes, and CTime
 * turns its stored seconds into a local or UTC broken-down time on each call rather than caching
 * one. COleDateTime keeps separate fields instead of seconds; SetDateTime checks them against the
 * month lengths, and its weekday comes from a day count since 1970.
 */
#include "afx/CTime.h"

#include <locale.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "afx/afx_clock.h"

namespace afx_time_detail {

// Day and month names come out in English whatever the user's locale, as under the Windows
// run time's "C" locale.
locale_t ClassicTimeLocale()
{
    // A function-local static is created once, on the first call, and the same locale object then
    // serves every caller for the rest of the process.
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return classic;
}

CString FormatTm(LPCTSTR format, const struct tm& tm)
{
    // A null or empty format returns an empty string without calling strftime, whose 0 would mean
    // nothing useful here.
    if (!format || !*format)
        return CString();
    // strftime gives 0 both for "too small" and for an empty result: stop growing at some point.
    for (size_t size = 256; size <= 65536; size *= 4) {
        // The buffer sizes tried are 256, 1024, 4096, 16384 and 65536 bytes: five attempts before
        // giving up.
        std::string out(size, '\0');
        // The length returned does not count the terminator, so a non-zero result always fits and
        // can be trimmed to exactly that size.
        size_t length = ::strftime_l(out.data(), out.size(), format, &tm, ClassicTimeLocale());
        if (length > 0) {
            out.resize(length);
            return CString(std::move(out));
        }
    }
    // A format whose output stays empty, or is longer than the largest buffer, ends up here as an
    // empty string.
    return CString();
}

void AppendTwoDigits(std::string& out, int value)
{
    char buffer[16];
    // "%02d" pads to at least two digits: 5 gives "05" and 123 stays "123". Sixteen bytes hold any
    // int with its sign.
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    out += buffer;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month must be 1 to 12, because it indexes the table; SetDateTime checks the month before it
    // calls this.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
long long DaysFromCivil(int year, int month, int day)
{
    // January and February count as months of the previous year, so that the leap day is the last
    // day of a year that starts on 1 March.
    year -= month <= 2;
    // Floor division for negative years: year -1 gives (-400)/400 = era -1, not 0.
    long long era = (year >= 0 ? year : year - 399) / 400;
    long long yearOfEra = year - era * 400;
    // Day of the year counted from 1 March. March maps to index 0, giving 0; February maps to
    // index 11, giving (153*11+2)/5 = 337, the days from 1 March to 1 February.
    long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 shifts the origin to 1970-01-01. Trace for 1970-01-01:
    // year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, so 584388 + 135080 - 719468
    // = 0.
    return era * 146097 + dayOfEra - 719468;
}

} // namespace afx_time_detail

namespace atd = afx_time_detail;

// ---- CTimeSpan

CString CTimeSpan::Format(LPCTSTR format) const
{
    // Copies every byte of the format except the codes. %D is unpadded, while %H, %M and %S have
    // at least two digits. Example: 93784 s with "%D %H:%M:%S" gives "1 02:03:04".
    std::string out;
    // A null format yields an empty string.
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // The pre-increment moves onto the code character, and the loop's own ++p then steps past
        // it.
        switch (*++p) {
        // Returning here stops the loop's ++p from stepping past the terminator.
        case '\0':   // a lone '%' at the end
            return CString(std::move(out));
        case 'D':
            out += std::to_string(GetDays());
            break;
        case 'H':
            atd::AppendTwoDigits(out, GetHours());
            break;
        case 'M':
            atd::AppendTwoDigits(out, GetMinutes());
            break;
        case 'S':
            atd::AppendTwoDigits(out, GetSeconds());
            break;
        default:   // "%%" and, as in the class library, any other code: the character itself
            out += *p;
            break;
        }
    }
    return CString(std::move(out));
}

// ---- CTime

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    // Zero-initialising leaves the fields that mktime does not read (weekday and day of year)
    // defined.
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = dst;
    // mktime normalises fields that are out of range (month 13 becomes January of the next year).
    // A dst of -1 lets it decide whether daylight time applies, and its -1 failure result is
    // stored unchanged.
    m_time = (LONGLONG)std::mktime(&t);
}

// Goes through the program's clock, so a fake clock set by tests is honoured here.
CTime CTime::GetCurrentTime() { return CTime(AfxClockNow()); }

struct tm* CTime::GetLocalTm(struct tm* out) const
{
    // With a null out, the result lives in a per-thread buffer that the next null call on that
    // thread overwrites.
    static thread_local struct tm shared;
    if (!out)
        out = &shared;
    time_t t = (time_t)m_time;
    // If the conversion fails, the caller receives an all-zero tm rather than stale fields.
    if (!::localtime_r(&t, out))
        *out = {};
    return out;
}

// Each field getter converts the whole time again. Code that needs several fields should call
// GetLocalTm once.
int CTime::GetYear() const
{
    struct tm t;
    return GetLocalTm(&t)->tm_year + 1900;
}

int CTime::GetMonth() const
{
    struct tm t;
    return GetLocalTm(&t)->tm_mon + 1;
}

int CTime::GetDay() const
{
    struct tm t;
    return GetLocalTm(&t)->tm_mday;
}

int CTime::GetHour() const
{
    struct tm t;
    return GetLocalTm(&t)->tm_hour;
}

int CTime::GetMinute() const
{
    struct tm t;
    return GetLocalTm(&t)->tm_min;
}

int CTime::GetSecond() const
{
    struct tm t;
    return GetLocalTm(&t)->tm_sec;
}

int CTime::GetDayOfWeek() const
{
    struct tm t;
    // tm_wday counts Sunday as 0, so adding one gives 1 = Sunday.
    return GetLocalTm(&t)->tm_wday + 1;
}

CString CTime::Format(LPCTSTR format) const
{
    struct tm t;
    return atd::FormatTm(format, *GetLocalTm(&t));
}

CString CTime::FormatGmt(LPCTSTR format) const
{
    struct tm t = {};
    time_t tt = (time_t)m_time;
    // If the UTC conversion fails, a zeroed tm is formatted.
    if (!::gmtime_r(&tt, &t))
        t = {};
    return atd::FormatTm(format, t);
}

// ---- COleDateTime

COleDateTime COleDateTime::GetCurrentTime()
{
    // Taking the time from CTime keeps the fake clock in effect; the local fields are then copied
    // down to the second.
    CTime now = CTime::GetCurrentTime();
    struct tm t;
    now.GetLocalTm(&t);
    return COleDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// The class library's range: years 100 to 9999. An invalid value keeps the old one and marks
// the object invalid.
int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The && chain checks the month range before DaysInMonth indexes its table. A date such as
    // 2023-02-29 fails here.
    bool inRange = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= atd::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                 minute <= 59 && second >= 0 && second <= 59;
    if (!inRange) {
        // The date fields stay untouched, and the return value 1 matches the invalid status.
        m_status = invalid;
        return 1;
    }
    m_year = year;
    m_month = month;
    m_day = day;
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    m_status = valid;
    return 0;
}

int COleDateTime::GetDayOfWeek() const
{
    // Returns -1 for both the invalid and the null status.
    if (m_status != valid)
        return -1;
    long long days = atd::DaysFromCivil(m_year, m_month, m_day);
    // The outer "+ 7, % 7" keeps the result in 0..6 for dates before 1970. For example, days = -5
    // (1969-12-27) gives (-1 + 7) % 7 = 6, Saturday, so the method returns 7.
    long long weekday = ((days + 4) % 7 + 7) % 7;   // 1970-01-01 was a Thursday; 0 = Sunday
    return (int)weekday + 1;
}
