/*
 * Fills in the hooks of CKiroManageDialog for the holiday list. The base runs the list and its
 * commands. This class supplies the list, the static column setup, new records and copies, the
 * editor, row text, sorting, the delete question and the record name.
 */
#include "manage/diary/DlgCtrlHolidays.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VHoliday.h"
#include "manage/diary/DlgEditHoliday.h"
#include "manage/diary/HolidayIds.h"
#include "manage/diary/HolidayRecurrence.h"
#include "ui/UiStringIds.h"

namespace ctrl_holidays_detail {

constexpr WORD kHolidaysKey = 1028;

// The entry of nulls ends the column table.
const ListColumnInfo kHolidayColumns[] = {
    {"Name", LVCFMT_LEFT, 160, "The holiday's name"},
    {"Type", LVCFMT_LEFT, 140, "Type of holiday"},
    {"Created", LVCFMT_LEFT, 80, "The creation date"},
    {nullptr, 0, 0, nullptr},
};

// Every record of the managed list is treated as a VHoliday.
const VHoliday& HolidayOf(const VBase& record) { return static_cast<const VHoliday&>(record); }

} // namespace ctrl_holidays_detail

using namespace ctrl_holidays_detail;

const ManageSetup& DlgCtrlHolidays::ManagerSetup()
{
    // Built once on the first call and shared by every instance. The constructor needs it before
    // any member exists.
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_HOLIDAYS_LIST;
        s.columns = kHolidayColumns;
        s.storeKey = kHolidaysKey;
        // This manager has always numbered its items its own way.
        s.items = {3, 1, 2, LIST_WIDTH_KEY};
        s.defaultSort = {0, TRUE};
        s.countFormat = "%d holiday%s";
        s.countNamesSelection = TRUE;
        return s;
    }();
    return setup;
}

DlgCtrlHolidays::DlgCtrlHolidays(CWnd* parent) : CKiroManageDialog(IDD_HOLIDAYS, ManagerSetup(), parent) {}

VBaseList* DlgCtrlHolidays::GetManagedList() const { return m_pHolidays; }

VBase* DlgCtrlHolidays::NewRecord(const VBase* source)
{
    auto* holiday = source ? new VHoliday(HolidayOf(*source)) : new VHoliday;
    // New records and copies alike start on the calendar's date.
    holiday->SetDate(m_dateCalendar);
    // A copy recurs from the day it moves to, as its text in the list reads: its source's
    // occurrence or days from Easter belong to the source's day.
    if (source)
        ComputeHolidayValue(*holiday);
    return holiday;
}

BOOL DlgCtrlHolidays::EditHoliday(VHoliday& holiday)
{
    DlgEditHoliday editor(this);
    editor.m_pSetup = m_pSetup;
    editor.SetHoliday(&holiday);
    return editor.DoModal() == IDOK;
}

BOOL DlgCtrlHolidays::RunEditor(VBase& record, BOOL) { return EditHoliday(static_cast<VHoliday&>(record)); }

CString DlgCtrlHolidays::RowText(const VBase& record, int column) const
{
    const VHoliday& holiday = HolidayOf(record);
    switch (column) {
    case 0: return holiday.GetName();
    case 1:
        // The type column shows the recurrence made from the date and kind. Without settings, the
        // date order falls back to day-month-year.
        return HolidayRecurrenceText(holiday.GetDateTime(), holiday.GetKind(),
                                     m_pSetup ? m_pSetup->GetDateFormat() : VSetup::OrderDayMonthYear);
    case 2: return holiday.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y"));
    default: return CString();
    }
}

int DlgCtrlHolidays::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const VHoliday& a = HolidayOf(first);
    const VHoliday& b = HolidayOf(second);
    switch (column) {
    case 0: {
        // strcmp compares the names byte by byte, case included. The result is reduced to -1, 0 or
        // 1.
        const int order = std::strcmp(a.GetName().GetString(), b.GetName().GetString());
        return (order > 0) - (order < 0);
    }
    // The type column sorts by the rank of the kind, not by the text shown.
    case 1: return ListOrder(HolidayKindRank(a.GetKind()), HolidayKindRank(b.GetKind()), 1);
    case 2: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    default: return 0;
    }
}

BOOL DlgCtrlHolidays::ConfirmDelete(VBase&)
{
    // Without settings, or when the novice option is off, the delete goes ahead without a
    // question.
    if (!m_pSetup || !m_pSetup->IsOption(VSetup::OptNoviceUser))
        return TRUE;
    return KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "holiday", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

CString DlgCtrlHolidays::RecordName(const VBase& record) const { return HolidayOf(record).GetName(); }
