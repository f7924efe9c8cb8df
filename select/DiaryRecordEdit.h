// What the editors of dated diary records (account records, general notes) share about their
// date: the calendar opens them on a record's day with the date locked, and OK asks before a
// date after today is kept.
#pragma once

#include "gui/afxwin.h"

class VDate;

namespace diary_record_edit {

// Disables the date picker and gives the focus to the next field in tab order; FALSE, for the
// dialog's OnInitDialog to return once it has set the focus itself.
BOOL LockDate(CWnd& dialog, CWnd& picker);
// TRUE for a date up to today, or a later one the user keeps (20076, Yes); after No the focus is
// on the picker.
BOOL ConfirmDate(const VDate& date, CWnd& picker, UINT icon = MB_ICONQUESTION);

} // namespace diary_record_edit
