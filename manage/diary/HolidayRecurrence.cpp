/*
 * Turns a holiday's date and recurrence kind into the text that the editor and the manager show.
 * It also gives the number the kind keeps and the rank the kind sorts by. The texts are rows of a
 * string table, one per kind, filled from the same date facts that ComputeHolidayValue stores: the
 * weekday's occurrence in its month and the day distance from Easter Sunday.
 */
#include "manage/diary/HolidayRecurrence.h"

#include <cstdlib>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VHoliday.h"

namespace holiday_recurrence_detail {

// The n-th of its weekday in its month the date is.
int WeekdayOccurrence(const VDate& date) { return (date.GetDay() - 1) / 7 + 1; }

// Days from Easter Sunday of the date's year; FALSE for a year without an Easter date.
BOOL DaysFromEaster(const VDate& date, int& days)
{
    VEasterDate easter(date.GetYear());
    // A month of 0 marks a year for which no Easter date is computed.
    if (easter.GetMonth() == 0)
        return FALSE;
    // The Julian day minus Easter's day number: negative before Easter and 0 on it.
    days = date.GetJulianDay() - easter.GetDayNumber();
    return TRUE;
}

} // namespace holiday_recurrence_detail

using namespace holiday_recurrence_detail;

CString HolidayRecurrenceText(const VDate& date, int kind, int dateOrder)
{
    const CString format = VStringTbl::ItemText(IDS_TBL_HOLIDAY_RECURRENCE, kind, "");
    const CString month = KiroApp().GetMonthName(date.GetMonth(), FALSE);
    CString text;
    switch (kind) {
    case VHoliday::KindEveryYear: {
        CString day;
        if (dateOrder == VSetup::OrderDayMonthYear)
            day.Format("%d. %s", date.GetDay(), month.GetString());
        else
            day.Format("%s. %d", month.GetString(), date.GetDay());
        text.Format(format, day.GetString());
        break;
    }
    case VHoliday::KindWeekdayOfMonth: {
        const CString weekday = VStringTbl::ItemText(IDS_TBL_WEEKDAYS, date.GetDayOfWeek() - 1, "");
        // Example: 12 May gives (12 - 1) / 7 + 1 = 2, the second of its weekday in May.
        text.Format(format, WeekdayOccurrence(date), weekday.GetString(), month.GetString());
        break;
    }
    case VHoliday::KindFromEaster: {
        int days = 0;
        DaysFromEaster(date, days);
        // The sign picks the word: -2 gives "2" and "before".
        text.Format(format, std::abs(days), days < 0 ? "before" : "after");
        break;
    }
    default:
        text = format;
        break;
    }
    return text;
}

void ComputeHolidayValue(VHoliday& holiday)
{
    const VDate& date = holiday.GetDateTime();
    int days = 0;
    if (holiday.GetKind() == VHoliday::KindWeekdayOfMonth)
        holiday.SetValue(WeekdayOccurrence(date));
    else if (holiday.GetKind() == VHoliday::KindFromEaster && DaysFromEaster(date, days))
        holiday.SetValue(days);
}

int HolidayKindRank(int kind)
{
    switch (kind) {
    case VHoliday::KindOnce: return 0;
    case VHoliday::KindFromEaster: return 1;
    case VHoliday::KindWeekdayOfMonth: return 2;
    default: return 3;
    }
}
