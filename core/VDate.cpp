#include "core/VDate.h"

#include <ctime>
#include <string>

#include "afx/CArchive.h"
#include "afx/afx_clock.h"
#include "core/KiroMath.h"
#include "core/VFormat.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VDate, CObject, 0)
IMPLEMENT_SERIAL(VDateTime, VDate, 1)

namespace vdate_detail {

const char* const kMonthNames[12] = {"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November", "December"};

// The formatted text of the date codes ends here, as the fixed buffer of the original did.
constexpr int kMaxFormatted = 127;

CString FourDigitYear(int year)
{
    CString text;
    AppendDigits(text, year, 4);
    return text;
}

} // namespace vdate_detail

// ---- VDate

// Fliegel and Van Flandern. The two divisions by 4 are arithmetic shifts, as in the original;
// 64-bit arithmetic keeps any input defined.
VDate::VDate(int day, int month, int year)
{
    long long d = day, m = month, y = year;
    long long k = m < 3 ? -1 : 0;
    long long number = d - 32075 + (((y + k + 4800) * 1461) >> 2) + ((m - 2 - 12 * k) * 367) / 12 -
                       ((((y + k + 4900) / 100) * 3) >> 2);
    m_nDay = (int)number;
}

VDate::VDate(const CTime& time)
{
    struct tm local;
    time.GetLocalTm(&local);
    *this = VDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

VDate VDate::Today()
{
    // Every record is stamped with today when it is made, tens of thousands of them while a
    // database is read: within one second of the clock the day is the one worked out last.
    static thread_local time_t second = -1;
    static thread_local VDate today;
    const time_t now = AfxClockNow();
    if (now != second) {
        today = VDate(CTime(now));
        second = now;
    }
    return today;
}

BOOL VDate::IsLeapYear(int year) { return (year % 400 == 0) || (year % 4 == 0 && year % 100 != 0); }

void VDate::GetDMY(int& day, int& month, int& year) const
{
    long long l = (long long)m_nDay + 68569;
    long long n = (4 * l) / 146097;
    l = l - (146097 * n + 3) / 4;
    long long i = (4000 * (l + 1)) / 1461001;
    l = l - (1461 * i) / 4 + 31;
    long long k = (80 * l) / 2447;
    day = (int)(l - (2447 * k) / 80);
    l = k / 11;
    month = (int)(k + 2 - 12 * l);
    year = (int)(100 * (n - 49) + i + l);
}

int VDate::GetYear() const
{
    int d, m, y;
    GetDMY(d, m, y);
    return y;
}

int VDate::GetMonth() const
{
    int d, m, y;
    GetDMY(d, m, y);
    return m;
}

int VDate::GetDay() const
{
    int d, m, y;
    GetDMY(d, m, y);
    return d;
}

int VDate::GetDayOfWeek() const
{
    int d, m, y;
    GetDMY(d, m, y);
    m -= 2;
    if (m <= 0) {
        m += 12;
        y -= 1;
    }
    long long c = y % 100;
    long long w = (260LL * m - 15) / 100 + d + c + c / 4 + y / 400 - 2LL * (y / 100);
    while (w < 0)
        w += 7;
    int weekday = (int)(w % 7);
    return weekday == 0 ? 7 : weekday;
}

const COleDateTime& VDate::GetOleDate() const
{
    static COleDateTime shared;
    int d, m, y;
    GetDMY(d, m, y);
    shared.SetDate(y, m, d);
    return shared;
}

// Unsigned arithmetic: a damaged day number wraps instead of overflowing.
void VDate::AddDays(int days) { m_nDay = (int)((DWORD)m_nDay + (DWORD)days); }

void VDate::SubtractDays(int days) { m_nDay = (int)((DWORD)m_nDay - (DWORD)days); }

int VDate::DiffDays(const VDate& other) const { return (int)((DWORD)m_nDay - (DWORD)other.m_nDay); }

CString VDate::Format(LPCTSTR format) const
{
    using namespace vdate_detail;
    int day, month, year;
    GetDMY(day, month, year);
    const char* monthName = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";

    CString out;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (!*++p)
            break;   // a '%' that ends the format is dropped
        switch (*p) {
        case 'D': AppendDigits(out, day, 2); break;
        case 'd': AppendDigits(out, day, 1); break;
        case 'M': AppendDigits(out, month, 2); break;
        case 'm': AppendDigits(out, month, 1); break;
        case 'Y': AppendDigits(out, year, 4); break;
        case 'y': out += FourDigitYear(year).Mid(2); break;
        case 'B': out += monthName; break;
        case 'b': out += CString(monthName).Left(3); break;
        default: out += *p; break;
        }
    }
    // No more bytes than the limit are no more characters either: nothing to cut.
    if (out.GetLength() <= kMaxFormatted)
        return out;
    return out.CharLeft(kMaxFormatted);
}

void VDate::ExportXml(LPCTSTR tag, VXmlWriter& writer) const { writer.WriteText(tag, Format("%Y-%M-%D")); }

void VDate::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nDay;
    else
        ar >> m_nDay;
}

CArchive& operator<<(CArchive& ar, const VDate& date)
{
    // Storing reads the date only; Serialize is one body for both directions.
    const_cast<VDate&>(date).Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, VDate& date)
{
    date.Serialize(ar);
    return ar;
}

template <>
void SerializeElements<VDate>(CArchive& ar, VDate* dates, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        dates[i].Serialize(ar);
}

// ---- VDateTime

VDateTime VDateTime::Now()
{
    CTime now = CTime::GetCurrentTime();
    return VDateTime(VDate(now), (float)(now.GetHour() * 3600 + now.GetMinute() * 60 + now.GetSecond()));
}

bool VDateTime::operator<(const VDateTime& other) const
{
    if (Unsigned() != other.Unsigned())
        return Unsigned() < other.Unsigned();
    return m_fTime < other.m_fTime;
}

float VDateTime::GetSecondsFrom(const VDateTime& other) const
{
    DWORD days = Unsigned() - other.Unsigned();
    return (m_fTime - other.m_fTime) + (float)days * 86400.0f;
}

CString VDateTime::Format(LPCTSTR format) const
{
    CString dated = VDate::Format(format);
    // A report writes a date on every row; most formats have no time of day to fill in.
    if (dated.Find('%') < 0)
        return dated;
    int whole = KiroTruncToInt(m_fTime);
    int hours = whole / 3600;
    int minutes = (whole - hours * 3600) / 60;
    int seconds = whole % 60;

    CString out;
    for (const char* p = dated; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (!*++p)
            break;
        switch (*p) {
        case 'H': AppendDigits(out, hours, 2); break;
        case 'U': AppendDigits(out, minutes, 2); break;
        case 'S': AppendDigits(out, seconds, 2); break;
        default: out += *p; break;
        }
    }
    return out;
}

void VDateTime::ExportXml(VXmlWriter& writer) const
{
    writer.WriteText("date", Format("%Y-%M-%D %%H:%%U:%%S"));
}

void VDateTime::Serialize(CArchive& ar)
{
    VDate::Serialize(ar);
    if (ar.IsStoring())
        ar << m_fTime;
    else
        ar >> m_fTime;
}
