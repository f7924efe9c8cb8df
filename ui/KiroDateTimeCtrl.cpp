/*
 * Builds the date picker's display format from the setup's date style and sends it with
 * DTM_SETFORMAT, converts between VDate and the control's COleDateTime, and sets the calendar's
 * first weekday each time the calendar drops down.
 */
#include "ui/KiroDateTimeCtrl.h"

#include "afx/afx_text.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"

BEGIN_MESSAGE_MAP(KiroDateTimeCtrl, CDateTimeCtrl)
    ON_NOTIFY_REFLECT(DTN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

namespace kiro_date_time_detail {

// A separator as a quoted literal of the picker format (a letter would otherwise be a field); a
// separator of 0 is none.
CString Literal(int separator)
{
    // Only the low byte counts, read as a code page 1252 character and converted to UTF-8 for the
    // format string.
    char byte = (char)(separator & 0xFF);
    if (byte == '\0')
        return CString();
    // Inside a picker format a quote is written as two quotes, so it cannot open a quoted literal
    // itself.
    if (byte == '\'')
        return "''";
    return "'" + AfxCp1252ToUtf8(&byte, 1) + "'";
}

} // namespace kiro_date_time_detail

using namespace kiro_date_time_detail;

BOOL KiroDateTimeCtrl::SetDate(const VDate& date) { return SetTime(date.GetOleDate()); }

int KiroDateTimeCtrl::GetDate() const
{
    COleDateTime shown;
    GetTime(shown);
    // Only day, month and year are read back, so any time of day in the control is dropped.
    return VDate(shown.GetDay(), shown.GetMonth(), shown.GetYear()).GetJulianDay();
}

BOOL KiroDateTimeCtrl::SetRange(const VDate& minimum, const VDate& maximum)
{
    // Equal dates are refused as well.
    if (maximum <= minimum)
        return FALSE;
    COleDateTime low = minimum.GetOleDate();   // one shared object: copied before the next call
    COleDateTime high = maximum.GetOleDate();
    return CDateTimeCtrl::SetRange(&low, &high);
}

CString KiroDateTimeCtrl::MakeFormat(int parts, int order, int monthStyle, int separator0, int separator1)
{
    static const char* const kMonths[] = {"MMMM", "MMM", "MM"};
    // A month style outside 0 to 2 falls back to the full month name.
    CString month = monthStyle >= 0 && monthStyle <= 2 ? kMonths[monthStyle] : kMonths[0];
    CString s0 = Literal(separator0);
    CString s1 = Literal(separator1);
    CString format;
    // Each separator is appended together with the part before it, so a part left out of parts
    // also drops its separator. Example: parts PartMonth | PartYear, day-month-year, month style
    // 1, separators '.' and 0 gives "MMM yyyy".
    auto add = [&format, parts](int part, const CString& text) {
        if (parts & part)
            format += text;
    };
    switch (order) {
    case VSetup::OrderMonthDayYear:
        add(PartMonth, month + s0);
        add(PartDay, " dd" + s1);
        add(PartYear, " yyyy");
        break;
    case VSetup::OrderDayMonthYear:
        add(PartDay, "dd" + s0 + " ");
        add(PartMonth, month + s1);
        add(PartYear, " yyyy");
        break;
    case VSetup::OrderYearMonthDay:
        add(PartYear, "yyyy" + s0 + " ");
        add(PartMonth, month + s1);
        add(PartDay, " dd");
        break;
    default:
        break;
    }
    return format;
}

void KiroDateTimeCtrl::SetDisplayFormat(int parts)
{
    // The setup is read on every call, so a changed date style shows at the next call.
    const VSetup* setup = KiroApp().GetSetup();
    CString format = MakeFormat(parts, setup->GetDateFormat(), setup->GetMonthFormat(), setup->GetDateSeparator(0),
                                setup->GetDateSeparator(1));
    SendMessage(DTM_SETFORMAT, 0, (LPARAM)format.GetString());
}

void KiroDateTimeCtrl::OnDropDown(NMHDR*, LRESULT* pResult)
{
    // The settings count the weekdays from 1 (Monday), the calendar from 0.
    SendMessage(MCM_SETFIRSTDAYOFWEEK, 0, KiroApp().GetSetup()->GetWeekStartAt() - 1);
    *pResult = 0;
}
