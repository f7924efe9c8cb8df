/*
 * Edits one holiday through a working copy: SetHoliday copies it, the date picker and the
 * recurrence list change the copy, and ComputeValue recomputes its value after each change. OnOK
 * takes the picker's date once more, requires a name, and only then copies the date, kind, value
 * and name into the given holiday. m_bBusy keeps kill-focus notices from acting before
 * OnInitDialog ends and once OK or Cancel begins closing.
 */
#include "manage/diary/DlgEditHoliday.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "manage/diary/HolidayIds.h"
#include "manage/diary/HolidayRecurrence.h"
#include "ui/UiStringIds.h"

namespace edit_holiday_detail {

constexpr int kKinds = 4;

} // namespace edit_holiday_detail

using namespace edit_holiday_detail;

BEGIN_MESSAGE_MAP(DlgEditHoliday, CKiroDialog)
    ON_NOTIFY(NM_KILLFOCUS, IDC_HOLIDAY_DATE, OnDateKillFocus)
    ON_CBN_SELCHANGE(IDC_HOLIDAY_KIND, OnKindChange)
END_MESSAGE_MAP()

DlgEditHoliday::DlgEditHoliday(CWnd* parent) : CKiroDialog(IDD_EDIT_HOLIDAY, parent) {}

void DlgEditHoliday::SetHoliday(VHoliday* holiday)
{
    m_pHoliday = holiday;
    // Without a holiday the copy stays default-built and OnOK writes nothing.
    if (holiday)
        m_work = VHoliday(*holiday);
}

void DlgEditHoliday::ComputeValue() { ComputeHolidayValue(m_work); }

void DlgEditHoliday::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOLIDAY_DATE, m_datePicker);
    DDX_Control(pDX, IDC_HOLIDAY_KIND, m_kinds);
}

BOOL DlgEditHoliday::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_help.Attach(this, IDD_EDIT_HOLIDAY);
    m_datePicker.SetDisplayFormat(KiroDateTimeCtrl::PartDay | KiroDateTimeCtrl::PartMonth | KiroDateTimeCtrl::PartYear);
    m_datePicker.SetDate(m_work.GetDateTime());
    ShowWeekday();
    FillRecurrenceList();
    SetDlgItemText(IDC_HOLIDAY_NAME, m_work.GetName());
    m_bBusy = FALSE;
    return TRUE;
}

void DlgEditHoliday::ShowWeekday()
{
    // Weekday 1 reads item 0 of the weekday table; a missing item shows an empty text.
    SetDlgItemText(IDC_HOLIDAY_WEEKDAY,
                   VStringTbl::ItemText(IDS_TBL_WEEKDAYS, m_work.GetDateTime().GetDayOfWeek() - 1, ""));
}

void DlgEditHoliday::FillRecurrenceList()
{
    const int order = m_pSetup ? m_pSetup->GetDateFormat() : VSetup::OrderDayMonthYear;
    // The recurrence texts depend on the copy's date and the date order, so TakePickerDate
    // rebuilds the list after each date change.
    m_kinds.ResetContent();
    for (int kind = 0; kind < kKinds; ++kind) {
        const int item = m_kinds.AddString(HolidayRecurrenceText(m_work.GetDateTime(), kind, order));
        m_kinds.SetItemData(item, (DWORD_PTR)kind);
        // A kind outside 0 to 3 leaves no item selected.
        if (kind == m_work.GetKind())
            m_kinds.SetCurSel(item);
    }
}

void DlgEditHoliday::TakePickerDate()
{
    const VDate date(m_datePicker.GetDate());
    // An unchanged date keeps the value and the list as they are.
    if (date == m_work.GetDateTime().GetDate())
        return;
    m_work.SetDate(date);
    ComputeValue();
    ShowWeekday();
    FillRecurrenceList();
}

void DlgEditHoliday::OnDateKillFocus(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!m_bBusy)
        TakePickerDate();
}

void DlgEditHoliday::OnKindChange()
{
    const int item = m_kinds.GetCurSel();
    if (item < 0)
        return;
    m_work.SetKind((int)m_kinds.GetItemData(item));
    ComputeValue();
}

// Enter leaves the picker without its losing the focus, so its date is taken here too.
void DlgEditHoliday::OnOK()
{
    if (!m_pHoliday)
        return;
    TakePickerDate();
    CString name;
    GetDlgItemText(IDC_HOLIDAY_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "holiday", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_HOLIDAY_NAME);
        return;
    }
    m_pHoliday->SetDate(m_work.GetDateTime());
    m_pHoliday->SetKind(m_work.GetKind());
    m_pHoliday->SetValue(m_work.GetValue());
    m_pHoliday->SetName(name);
    // Set first so a kill-focus notice while the dialog closes takes no date.
    m_bBusy = TRUE;
    EndDialog(IDOK);
}

void DlgEditHoliday::OnCancel()
{
    m_bBusy = TRUE;
    CKiroDialog::OnCancel();
}
