// "Holidays": the manager of the days the calendar paints as holidays. Its opener hands it the
// holiday list, the value store, the settings and the calendar's date, runs it and reads the
// modified flag afterwards. Each holiday is created, copied and edited in "Holiday".
#pragma once

#include "core/VDate.h"
#include "ui/CKiroManageDialog.h"

class VHoliday;
class VHolidayList;

class DlgCtrlHolidays : public CKiroManageDialog {
public:
    explicit DlgCtrlHolidays(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store and the settings are the base's)
    VHolidayList* m_pHolidays = nullptr;
    // The calendar's current date: new holidays and copies start on it.
    VDate m_dateCalendar = VDate::Today();

    // Runs the editor on the holiday; TRUE when it ended with OK.
    BOOL EditHoliday(VHoliday& holiday);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    // Asks only at the novice level.
    BOOL ConfirmDelete(VBase& record) override;
    CString RecordName(const VBase& record) const override;

private:
    static const ManageSetup& ManagerSetup();
};
