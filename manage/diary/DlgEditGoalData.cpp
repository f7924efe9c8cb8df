/*
 * Edits one period of a weekly goal: its from and to dates and a value that is either a time or an
 * amount of calories or distance. Moving the from date moves the to date six days later until the
 * user changes the to date. OK accepts a from date only on the setup's first day of the week and a
 * to date only on the last day. It then replaces m_period, while Cancel leaves m_period untouched.
 */
#include "manage/diary/DlgEditGoalData.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "manage/diary/GoalIds.h"
#include "ui/UiStringIds.h"

namespace edit_goal_data_detail {

constexpr int kShownDecimals = 1;
constexpr int kDaysPerWeek = 7;
constexpr UINT kValueFlags = CAMSNumericEdit::AddDecimalAfterMaxWholeDigits | CAMSNumericEdit::PadWithZerosWhenSet |
                             CAMSNumericEdit::PadWithZerosWhenLeft;

// Weekdays count from 1 while the string table counts from 0.
CString WeekdayName(int weekday) { return VStringTbl::ItemText(IDS_TBL_WEEKDAYS, weekday - 1, ""); }

} // namespace edit_goal_data_detail

namespace egd = edit_goal_data_detail;

BEGIN_MESSAGE_MAP(DlgEditGoalData, CKiroDialog)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_GOALDATA_FROM, OnFromChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_GOALDATA_TO, OnToChange)
END_MESSAGE_MAP()

DlgEditGoalData::DlgEditGoalData(CWnd* parent) : CKiroDialog(IDD_EDIT_GOAL_DATA, parent) {}

void DlgEditGoalData::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOALDATA_FROM, m_from);
    DDX_Control(pDX, IDC_GOALDATA_TO, m_to);
    DDX_Control(pDX, IDC_GOALDATA_VALUE, m_value);
    DDX_Control(pDX, IDC_GOALDATA_TIME, m_time);
}

void DlgEditGoalData::ShowDay(UINT labelId, const VDate& date)
{
    SetDlgItemText(labelId, egd::WeekdayName(date.GetDayOfWeek()));
}

BOOL DlgEditGoalData::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // A period of a goal that was shortened since may lie outside the goal's span: the pickers
    // reach out to it, so that they show its dates and OK keeps them.
    VDate first = std::min(m_dateFirst, m_period.GetFrom());
    VDate last = std::max(m_dateLast, m_period.GetTo());
    for (KiroDateTimeCtrl* picker : {&m_from, &m_to}) {
        picker->SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
        picker->SetRange(first, last);
    }
    m_from.SetDate(m_period.GetFrom());
    ShowDay(IDC_GOALDATA_FROM_DAY, m_period.GetFrom());
    m_to.SetDate(m_period.GetTo());
    ShowDay(IDC_GOALDATA_TO_DAY, m_period.GetTo());
    // Only the edit for the period's kind is shown, and OnOK reads the same one.
    if (m_nValueKind == valueTime) {
        m_time.SetFormat("hh:mm:ss");
        m_time.SetTime(m_period.GetValue());
        m_time.ShowWindow(SW_SHOW);
    } else {
        m_value.SetMaxDecimalPlaces(egd::kShownDecimals);
        m_value.ModifyFlags(egd::kValueFlags, 0);
        m_value.SetDouble(m_period.GetValue());
        m_value.ShowWindow(SW_SHOW);
        // Any kind other than time or calories uses the distance unit.
        const int unit = m_nValueKind == valueCalories ? VSetup::UnitCalories : VSetup::UnitDistance;
        SetDlgItemText(IDC_GOALDATA_UNIT, VSetup::GetUnitNameFor(unit, m_bMetric));
        GetDlgItem(IDC_GOALDATA_UNIT)->ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void DlgEditGoalData::OnFromChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    const VDate from(m_from.GetDate());
    ShowDay(IDC_GOALDATA_FROM_DAY, from);
    // Once the user has changed the to date, changes to the from date no longer move it.
    if (m_bToChanged)
        return;
    VDate to = from;
    // Six days on makes one week: a from date on the 3rd gives a to date on the 9th.
    to.AddDays(egd::kDaysPerWeek - 1);
    m_to.SetDate(to);
    ShowDay(IDC_GOALDATA_TO_DAY, to);
}

void DlgEditGoalData::OnToChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    m_bToChanged = TRUE;
    ShowDay(IDC_GOALDATA_TO_DAY, VDate(m_to.GetDate()));
}

void DlgEditGoalData::RefuseDay(LPCTSTR which, int weekday, UINT pickerId)
{
    CString day = egd::WeekdayName(weekday);
    // Lowered so that the day name fits inside the message sentence.
    day.MakeLower();
    KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_GOAL_DATE_NOT_ON, which, (LPCTSTR)day)),
                                  MB_OK | MB_ICONERROR);
    FocusItem(pickerId);
}

void DlgEditGoalData::OnOK()
{
    const VDate from(m_from.GetDate());
    const VDate to(m_to.GetDate());
    // The order is checked first, so a reversed range is reported before either weekday.
    if (from > to) {
        KiroApp().MessageBox1(IDS_DATE_MISMATCH, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_GOALDATA_TO);
        return;
    }
    // Without a setup the week starts at weekday 1.
    const int weekStart = m_pSetup ? m_pSetup->GetWeekStartAt() : 1;
    if (from.GetDayOfWeek() != weekStart) {
        RefuseDay("from", weekStart, IDC_GOALDATA_FROM);
        return;
    }
    const int lastDay = LastDayOfWeek(weekStart);
    if (to.GetDayOfWeek() != lastDay) {
        RefuseDay("to", lastDay, IDC_GOALDATA_TO);
        return;
    }
    float value = 0;
    if (m_nValueKind == valueTime) {
        // A time that cannot be read keeps the dialog open on the time field.
        if (!m_time.GetTime(&value)) {
            KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "required", MB_OK | MB_ICONERROR);
            FocusItem(IDC_GOALDATA_TIME);
            return;
        }
    } else {
        value = (float)m_value.GetDouble();
    }
    // m_period changes only here, after every check has passed.
    m_period = VWeeklyGoalData(from, to, value);
    EndDialog(IDOK);
}
