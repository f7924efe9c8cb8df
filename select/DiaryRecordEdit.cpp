/*
 * Two date helpers for diary record editors, each returning a BOOL for the dialog to pass on:
 * LockDate always returns FALSE, and ConfirmDate asks only when the date compares later than
 * VDate::Today(), so today itself passes without a question.
 */
#include "select/DiaryRecordEdit.h"

#include "core/KiroServices.h"
#include "core/VDate.h"
#include "entryedit/EntryEditIds.h"

namespace diary_record_edit {

BOOL LockDate(CWnd& dialog, CWnd& picker)
{
    picker.EnableWindow(FALSE);
    if (CWnd* next = dialog.GetNextDlgTabItem(&picker))
        next->SetFocus();
    return FALSE;
}

BOOL ConfirmDate(const VDate& date, CWnd& picker, UINT icon)
{
    if (!(date > VDate::Today()) ||
        KiroApp().MessageBox1(IDS_DATE_IN_FUTURE, "", MB_YESNO | icon) == IDYES)
        return TRUE;
    picker.SetFocus();
    return FALSE;
}

} // namespace diary_record_edit
