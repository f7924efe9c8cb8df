/*
 * Decides whether a holiday falls on a given date under one of four recurrence rules, and finds
 * the first holiday in a list that does. FallsOn dispatches on the stored kind. For the
 * weekday-of-month rule the stored value is the occurrence number, and for the Easter rule it is a
 * signed day offset. The Easter rule builds a VEasterDate for the tested date's own year.
 * VEasterDate computes Easter Sunday again on every SetYear and keeps only the month and day, with
 * month 0 meaning a year before 1582.
 */
#include "log/VHoliday.h"

#include "afx/CArchive.h"

IMPLEMENT_SERIAL(VHoliday, VBaseDate, 1)
IMPLEMENT_SERIAL(VHolidayList, VBaseDateList, 1)

namespace holiday_detail {
// The first year of the reformed calendar.
constexpr int kFirstGregorianYear = 1582;
} // namespace holiday_detail

// ---- VHoliday

BOOL VHoliday::FallsOn(const VDate& date) const
{
    const VDate& own = GetDateTime();
    // Any kind outside the four enum values matches no date.
    switch (m_nKind) {
    case KindOnce:
        return date == own;
    case KindEveryYear:
        // The year of the stored date is ignored here, so a stored 29 February can only match in
        // years that have that day.
        return date.GetDay() == own.GetDay() && date.GetMonth() == own.GetMonth();
    case KindWeekdayOfMonth:
        return FallsOnWeekdayOfMonth(date);
    case KindFromEaster:
        return FallsOnEasterOffset(date);
    default:
        return FALSE;
    }
}

// Days of one weekday lie seven apart from the first of them in the month (days 1 to 7), so
// the date is the ((day - 1) / 7 + 1)-th of its weekday.
BOOL VHoliday::FallsOnWeekdayOfMonth(const VDate& date) const
{
    const VDate& own = GetDateTime();
    if (date.GetMonth() != own.GetMonth() || date.GetDayOfWeek() != own.GetDayOfWeek())
        return FALSE;
    // Example: day 15 gives 14 / 7 + 1 = 3, the third of its weekday, and day 29 gives 5.
    int occurrence = (date.GetDay() - 1) / 7 + 1;
    return occurrence == m_nValue;
}

BOOL VHoliday::FallsOnEasterOffset(const VDate& date) const
{
    VEasterDate easter(date.GetYear());
    // Month 0 marks a year before 1582, which has no Easter date, so no date in such a year
    // matches.
    if (easter.GetMonth() == 0)
        return FALSE;
    // The date's distance in days from that year's Easter Sunday must equal the stored value
    // exactly.
    return date.DiffDays(VDate(easter.GetDayNumber())) == m_nValue;
}

void VHoliday::Serialize(CArchive& ar)
{
    // The base fields come first, and loading reads kind, name and value in the order they were
    // stored. Changing either order breaks archives that already exist.
    VBaseDate::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nKind << m_strName << m_nValue;
    else
        ar >> m_nKind >> m_strName >> m_nValue;
}

// ---- VHolidayList

VHolidayList::VHolidayList() { SetRecordClass(RUNTIME_CLASS(VHoliday)); }

WORD VHolidayList::FindHoliday(const VDate& date) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The first match in list order wins, so when two holidays fall on one date, only the
        // earlier one's id comes back.
        const auto* holiday = static_cast<const VHoliday*>(RecordAt(GetNext(pos)));
        if (holiday->FallsOn(date))
            return holiday->GetID();
    }
    return 0;
}

// ---- VEasterDate

void VEasterDate::SetYear(int year)
{
    m_nYear = year;
    // Every change of year recomputes month and day at once, so the getters never return a result
    // for an earlier year.
    Compute();
}

// 64-bit arithmetic keeps any year defined.
void VEasterDate::Compute()
{
    if (m_nYear < holiday_detail::kFirstGregorianYear) {
        m_nMonth = 0;
        m_nDay = 0;
        return;
    }
    long long year = m_nYear;
    long long golden = year % 19 + 1;
    long long century = year / 100 + 1;
    long long skippedLeapDays = 3 * century / 4 - 12;
    long long moonCorrection = (8 * century + 5) / 25;
    long long epact = (11 * golden + moonCorrection + 15 - skippedLeapDays) % 30;
    // For very large years, skippedLeapDays outgrows the other terms and the sum turns negative.
    // C++ % keeps the sign of the dividend, so the remainder is brought back into 0 to 29.
    if (epact < 0)
        epact += 30;
    // Each of these increments moves the full moon computed below one day earlier.
    if ((epact == 25 && golden > 11) || epact == 24)
        ++epact;
    long long fullMoon = 44 - epact;
    // fullMoon starts between 15 and 44. Values below 21 move on by 30, so the result lies between
    // 21 and 50, counted as days of March.
    if (fullMoon < 21)
        fullMoon += 30;
    long long sundayBase = 5 * year / 4 - skippedLeapDays - 10;
    // Worked for 2024: golden 11, century 21, skippedLeapDays 3, moonCorrection 6, epact 139 % 30
    // = 19, fullMoon 25, sundayBase 2517. Then sunday = 25 + 7 - 2542 % 7 = 31, which is 31 March.
    long long sunday = fullMoon + 7 - (sundayBase + fullMoon) % 7;
    // sunday lies 1 to 7 days after fullMoon, so its maximum is 57. Days past 31 count on into
    // April, so 32 is 1 April and 57 is 26 April.
    if (sunday > 31) {
        m_nMonth = 4;
        m_nDay = (int)(sunday - 31);
    } else {
        m_nMonth = 3;
        m_nDay = (int)sunday;
    }
}

// A year without an Easter date has month and day 0, so callers test GetMonth first, as
// FallsOnEasterOffset does.
int VEasterDate::GetDayNumber() const { return VDate(m_nDay, m_nMonth, m_nYear).GetJulianDay(); }
