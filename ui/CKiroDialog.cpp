/*
 * Implements the field operations that CKiroDialog and CKiroPropertyPage forward to, each taking
 * the dialog window and a control id. Both date operations go through ParseField. Failed number
 * and time reads end in a warning box, and FocusItem then puts the user back on the field.
 * ReadFieldInRange chains ReadWholeNumber into CheckFieldRange.
 */
#include "ui/CKiroDialog.h"

#include <climits>

#include "afx/afx_text.h"
#include "core/KiroServices.h"
#include "core/VDate.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "ui/CTimeEdit.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(CKiroDialog, CDialog)
IMPLEMENT_DYNCREATE(CKiroPropertyPage, CPropertyPage)

namespace field_tools_detail {

// The field's date; FALSE for an empty field or text that is no date.
BOOL ParseField(const CWnd* dialog, int id, CString& text, VDate& date)
{
    dialog->GetDlgItemText(id, text);
    int year = 0, month = 0, day = 0;
    // An empty field and text that ParseDate rejects both give FALSE. Callers tell them apart by
    // text, which is filled either way.
    if (text.IsEmpty() || !ParseDate(text, year, month, day, PARSE_DATE))
        return FALSE;
    // VDate takes day, month and year in that order, the reverse of the order ParseDate fills
    // them.
    date = VDate(day, month, year);
    return TRUE;
}

} // namespace field_tools_detail

BOOL DialogFieldTools::ReadDateField(CWnd* dialog, int id, VDate* date) const
{
    CString text;
    VDate parsed;
    if (field_tools_detail::ParseField(dialog, id, text, parsed)) {
        // Writing the date back in the display format shows the user how the typed text was read.
        dialog->SetDlgItemText(id, parsed.Format(KiroApp().GetSetup()->GetDisplayDateFormat()));
        if (date)
            *date = parsed;
        return TRUE;
    }
    // Parsing failed here. An empty field still counts as valid and leaves *date untouched, while
    // any other text is refused.
    return text.IsEmpty();
}

void DialogFieldTools::ShowWeekday(CWnd* dialog, int dateId, int labelId) const
{
    VStringTbl weekdays(IDS_TBL_WEEKDAYS);
    CString text;
    VDate date;
    if (!field_tools_detail::ParseField(dialog, dateId, text, date))
        return;
    // The weekday table is indexed from 0, one below GetDayOfWeek's value. A null entry leaves the
    // label as it was.
    if (LPCTSTR name = weekdays.GetItem(date.GetDayOfWeek() - 1))
        dialog->SetDlgItemText(labelId, name);
}

void DialogFieldTools::FocusItem(CWnd* dialog, int id, BOOL selectAll) const
{
    CWnd* field = dialog->GetDlgItem(id);
    if (!field)
        return;
    field->SendMessage(EM_SETSEL, 0, selectAll ? -1 : 0);
    field->SendMessage(EM_SCROLLCARET);
    field->SetFocus();
}

BOOL DialogFieldTools::CheckFieldRange(CWnd* dialog, int id, long long value, LPCTSTR name, int low, int high) const
{
    // Both bounds are inclusive. The comparison runs in long long, so a value far outside int
    // never wraps into range.
    if (value >= low && value <= high)
        return TRUE;
    CString range;
    range.Format("%d and %d", low, high);
    KiroApp().MessageBox2(IDS_OUT_OF_RANGE, name, range, MB_ICONWARNING);
    FocusItem(dialog, id, TRUE);
    return FALSE;
}

BOOL DialogFieldTools::ReadWholeNumber(const CWnd* dialog, int id, long long* value)
{
    CString text;
    dialog->GetDlgItemText(id, text);
    text.Trim();
    *value = 0;
    if (text.IsEmpty())
        return TRUE;
    // The scan holds a number beyond a long long at its end, which lies beyond every range too.
    const char* end = nullptr;
    const long long number = AfxStrToLL(text, &end);
    // No digits at all, or anything after them such as "12a", makes the text no whole number.
    if (end == text.GetString() || *end != '\0') {
        *value = LLONG_MAX;
        return FALSE;
    }
    *value = number;
    return TRUE;
}

BOOL DialogFieldTools::ReadTimeField(CWnd* dialog, CTimeEdit& field, int id, LPCTSTR what, float* seconds) const
{
    if (field.GetTime(seconds))
        return TRUE;
    KiroApp().MessageBox1(IDS_ERROR_READING_TIME, what, MB_ICONWARNING);
    FocusItem(dialog, id, TRUE);
    return FALSE;
}

BOOL DialogFieldTools::ReadFieldInRange(CWnd* dialog, int id, LPCTSTR name, int low, int high, int* value) const
{
    long long number = 0;
    // The result is not needed. A non-number reads as LLONG_MAX, which fails every int range, so
    // it gets the out-of-range message.
    ReadWholeNumber(dialog, id, &number);
    if (!CheckFieldRange(dialog, id, number, name, low, high))
        return FALSE;
    *value = (int)number;
    return TRUE;
}
