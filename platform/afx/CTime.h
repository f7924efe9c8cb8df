// CTime, CTimeSpan and COleDateTime. Held as 64-bit seconds; archived as 32 bits (CArchive).
#pragma once

#include <ctime>
#include <tuple>

#include "afx/CString.h"

class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(LONGLONG seconds) : m_span(seconds) {}
    // The parts are not range-checked and may exceed their units: (0, 25, 0, 0) gives 90000 s. The
    // day term is widened to 64 bits before multiplying.
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_span(((LONGLONG)days * 24 + hours) * 3600 + (LONGLONG)minutes * 60 + seconds) {}
    LONGLONG GetTotalSeconds() const { return m_span; }
    LONGLONG GetTotalMinutes() const { return m_span / 60; }
    LONGLONG GetTotalHours() const { return m_span / 3600; }
    // C++ division truncates toward zero, so 86399 s is still 0 days.
    LONGLONG GetDays() const { return m_span / 86400; }
    // For a non-negative span, the hours within the day are 0 to 23. A negative span gives
    // negative parts, because % keeps the sign of the dividend.
    int GetHours() const { return (int)((m_span / 3600) % 24); }
    int GetMinutes() const { return (int)((m_span / 60) % 60); }
    int GetSeconds() const { return (int)(m_span % 60); }
    // %D days, %H hours within the day, %M minutes, %S seconds, %% percent.
    CString Format(LPCTSTR format) const;
    // Compares the single seconds field.
    auto operator<=>(const CTimeSpan&) const = default;
    CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(m_span + o.m_span); }
    CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(m_span - o.m_span); }

private:
    LONGLONG m_span = 0;
};

class CTime {
public:
    CTime() = default;
    // Not explicit, so a time_t converts to a CTime without a cast.
    CTime(time_t t) : m_time((LONGLONG)t) {}
    // Local time (mktime, DST found automatically).
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    // Now, from the injectable clock (afx_clock.h).
    static CTime GetCurrentTime();

    time_t GetTime() const { return (time_t)m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 = Sunday
    struct tm* GetLocalTm(struct tm* out) const;
    // strftime codes in local time.
    CString Format(LPCTSTR format) const;
    CString FormatGmt(LPCTSTR format) const;

    auto operator<=>(const CTime&) const = default;
    CTimeSpan operator-(CTime o) const { return CTimeSpan(m_time - o.m_time); }
    // Plain addition of seconds, with no range check.
    CTime operator+(CTimeSpan s) const { return CTime((time_t)(m_time + s.GetTotalSeconds())); }
    CTime operator-(CTimeSpan s) const { return CTime((time_t)(m_time - s.GetTotalSeconds())); }
    CTime& operator+=(CTimeSpan s) { m_time += s.GetTotalSeconds(); return *this; }
    CTime& operator-=(CTimeSpan s) { m_time -= s.GetTotalSeconds(); return *this; }

private:
    // Seconds as a time_t value; 0 by default.
    LONGLONG m_time = 0;
};

// The value type of the date pickers: a date at midnight. Not archived.
class COleDateTime {
public:
    // SetDateTime only ever sets valid or invalid; null comes only through SetStatus.
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };
    COleDateTime() = default;
    COleDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        // Invalid arguments leave the default date in place and mark the object invalid.
        SetDateTime(year, month, day, hour, minute, second);
    }
    static COleDateTime GetCurrentTime();
    // The time of day is reset to midnight.
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }
    int GetDayOfWeek() const;   // 1 = Sunday
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus s) { m_status = s; }
    // Compares year, month, day, hour, minute and second in that order. The status is ignored, so
    // an invalid object compares by the fields it kept.
    auto operator<=>(const COleDateTime& o) const
    {
        return std::tuple(m_year, m_month, m_day, m_hour, m_minute, m_second) <=>
               std::tuple(o.m_year, o.m_month, o.m_day, o.m_hour, o.m_minute, o.m_second);
    }
    bool operator==(const COleDateTime& o) const { return (*this <=> o) == 0; }

private:
    // A default object is valid and holds 1899-12-30 00:00:00.
    int m_year = 1899, m_month = 12, m_day = 30, m_hour = 0, m_minute = 0, m_second = 0;
    DateTimeStatus m_status = valid;
};
