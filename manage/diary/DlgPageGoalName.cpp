/*
 * Edits a goal's name, target value, count, distance source, period and weekly table flag on the
 * goal sheet's first page. OnInitDialog lays the page out by the goal's kind, OnSetActive loads
 * the value and count each time the page is shown and sets m_bActive, and only then do picker
 * change notices reach TakeDate, which aligns the date to whole weeks when asked and updates the
 * page's copy and week label. OnKillActive checks fields in order and writes each into the goal,
 * refusing to leave at the first wrong one; OnEditTable writes the value and dates before opening
 * the weekly table dialog.
 */
#include "manage/diary/DlgPageGoalName.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "entryedit/EntryEditIds.h"
#include "log/VGoal.h"
#include "manage/diary/DlgCtrlGoalData.h"
#include "manage/diary/GoalIds.h"
#include "select/SelectOnDateIds.h"
#include "ui/UiStringIds.h"

namespace goal_page_detail {

// The value edit takes up to 9 whole digits and 4 decimals, but OnInitDialog limits the shown
// decimals to 1 for number goals.
constexpr int kValueDigits = 9;
constexpr int kValueDecimals = 4;
constexpr int kShownDecimals = 1;
// Upper limit of the count edit and its spin; the lower limit is 1.
constexpr int kMostTrainings = 1000;
constexpr UINT kValueFlags = CAMSNumericEdit::AddDecimalAfterMaxWholeDigits | CAMSNumericEdit::PadWithZerosWhenSet |
                             CAMSNumericEdit::PadWithZerosWhenLeft;

} // namespace goal_page_detail

namespace gpd = goal_page_detail;

BEGIN_MESSAGE_MAP(DlgPageGoalName, CKiroPropertyPage)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_GOAL_FROM, OnFromChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_GOAL_TO, OnToChange)
    ON_BN_CLICKED(IDC_GOAL_FROM_TO, OnFromTakesTo)
    ON_BN_CLICKED(IDC_GOAL_TO_FROM, OnToTakesFrom)
    ON_BN_CLICKED(IDC_GOAL_ALIGN, OnAlign)
    ON_BN_CLICKED(IDC_GOAL_USE_TABLE, OnUseTable)
    ON_BN_CLICKED(IDC_GOAL_EDIT_TABLE, OnEditTable)
END_MESSAGE_MAP()

DlgPageGoalName::DlgPageGoalName() : CKiroPropertyPage(IDD_GOAL_PAGE_NAME), m_value(gpd::kValueDigits, gpd::kValueDecimals)
{
}

void DlgPageGoalName::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOAL_FROM, m_from);
    DDX_Control(pDX, IDC_GOAL_TO, m_to);
    DDX_Control(pDX, IDC_GOAL_VALUE, m_value);
    DDX_Control(pDX, IDC_GOAL_TIME, m_time);
    DDX_Control(pDX, IDC_GOAL_COUNT, m_count);
    DDX_Control(pDX, IDC_GOAL_COUNT_SPIN, m_countSpin);
}

// ---- window-free rules

DlgPageGoalName::ValueKind DlgPageGoalName::ValueKindOf(int goalKind)
{
    // Every kind not listed, weekly distance among them, counts as a distance.
    switch (goalKind) {
    case VGoal::kindExerciseTime:
    case VGoal::kindWeeklyExerciseTime:
    case VGoal::kindWeeklyTotalTime: return valueTime;
    case VGoal::kindAltitude:
    case VGoal::kindBigClimbs: return valueAltitude;
    case VGoal::kindWeeklyCalories: return valueCalories;
    default: return valueDistance;
    }
}

VDate DlgPageGoalName::AlignToWeek(const VDate& date, BOOL from, int weekStart)
{
    VDate aligned = date;
    const int year = date.GetYear();
    if (from) {
        // Steps back at most seven days to the week's first day. With weeks from Monday, a
        // Wednesday two days into the year steps back to a Monday in the old year, so seven days
        // are added and the Monday five days after the Wednesday is taken.
        for (int step = 0; step < 7 && aligned.GetDayOfWeek() != weekStart; ++step)
            aligned.SubtractDays(1);
        if (aligned.GetYear() != year)
            aligned.AddDays(7);
    } else {
        // The last day is Sunday (7) for weeks from Monday and Saturday (6) for any other start.
        const int lastDay = weekStart == 1 ? 7 : 6;
        for (int step = 0; step < 7 && aligned.GetDayOfWeek() != lastDay; ++step)
            aligned.AddDays(1);
        // A week ending in the next year falls back to the last day of the week before, seven days
        // earlier.
        if (aligned.GetYear() != year)
            aligned.SubtractDays(7);
    }
    return aligned;
}

LPCTSTR DlgPageGoalName::RefusedValue(ValueKind kind, double number, BOOL timeValid)
{
    switch (kind) {
    case valueTime: return timeValid ? nullptr : "Time";
    case valueAltitude: return number > 0 ? nullptr : "Gained altitude";
    case valueCalories: return number > 0 ? nullptr : "Consumed calories";
    default: return number > 0 ? nullptr : "Distance";
    }
}

// ---- the page

void DlgPageGoalName::Show(UINT id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void DlgPageGoalName::ShowWeek(UINT labelId, const VDate& date)
{
    CString text;
    text.Format("Week %d", GetWeekNumber(date));
    SetDlgItemText(labelId, text);
}

BOOL DlgPageGoalName::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    if (!m_pGoal)
        return TRUE;
    VGoal& goal = *m_pGoal;
    try {
        m_fromTakesTo.LoadBitmaps(IDB_DATE_UP, IDB_DATE_UP_PRESSED);
        m_toTakesFrom.LoadBitmaps(IDB_DATE_DOWN, IDB_DATE_DOWN_PRESSED);
    } catch (CResourceException* missing) {
        missing->Delete();   // text buttons rather than no page
    }
    m_fromTakesTo.SubclassDlgItem(IDC_GOAL_FROM_TO, this);
    m_fromTakesTo.SizeToContent();
    m_toTakesFrom.SubclassDlgItem(IDC_GOAL_TO_FROM, this);
    m_toTakesFrom.SizeToContent();
    // Each tip names what its own button does.
    m_balloon.Create(this);
    m_balloon.AddTool(&m_fromTakesTo, "Copy the date in the \"To\" to the \"From\"");
    m_balloon.AddTool(&m_toTakesFrom, "Copy the date in the \"From\" to the \"To\"");
    m_from.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_to.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    SetDlgItemText(IDC_GOAL_NAME, goal.GetName());
    // The page keeps its own copy of the application's settings, so the unit changes below touch
    // only that copy.
    if (const VSetup* setup = KiroApp().GetSetup())
        m_setup = *setup;

    const int kind = goal.GetTagId();
    if (VGoal::IsWeeklyKind(kind)) {
        for (UINT id : {IDC_GOAL_WEEK_FROM, IDC_GOAL_WEEK_TO, IDC_GOAL_ALIGN, IDC_GOAL_USE_TABLE, IDC_GOAL_EDIT_TABLE})
            Show(id, TRUE);
        CheckDlgButton(IDC_GOAL_ALIGN, goal.TestFlag(VGoal::flagAlignWeeks) ? BST_CHECKED : BST_UNCHECKED);
        // A goal with ID 0 shows empty week labels until a date is changed.
        if (goal.GetID()) {
            ShowWeek(IDC_GOAL_WEEK_FROM, goal.GetDateFrom());
            ShowWeek(IDC_GOAL_WEEK_TO, goal.GetDateTo());
        } else {
            SetDlgItemText(IDC_GOAL_WEEK_FROM, "");
            SetDlgItemText(IDC_GOAL_WEEK_TO, "");
        }
        const BOOL table = goal.TestFlag(VGoal::flagPeriodValues);
        CheckDlgButton(IDC_GOAL_USE_TABLE, table ? BST_CHECKED : BST_UNCHECKED);
        // The table button is usable only while the table option is ticked; OnUseTable keeps that
        // in step and sets the goal's flag at once.
        GetDlgItem(IDC_GOAL_EDIT_TABLE)->EnableWindow(table);
    } else {
        Show(IDC_GOAL_WEEK_FROM, FALSE);
        Show(IDC_GOAL_WEEK_TO, FALSE);
    }

    m_valueKind = ValueKindOf(kind);
    const BOOL metric = goal.TestFlag(VGoal::flagMetric);
    const auto showNumber = [&](LPCTSTR caption, int unitKind) {
        SetDlgItemText(IDC_GOAL_VALUE_LABEL, caption);
        // The unit follows the goal's metric flag, not the user's own setting, so the unit name
        // matches the stored value.
        m_setup.SetUnit(unitKind, (BYTE)(metric ? 1 : 0));
        SetDlgItemText(IDC_GOAL_UNIT, m_setup.GetUnitName(unitKind));
        // Number values show one decimal and are padded with zeros when set and when the edit is
        // left.
        m_value.SetMaxDecimalPlaces(gpd::kShownDecimals);
        m_value.ModifyFlags(gpd::kValueFlags, 0);
        Show(IDC_GOAL_VALUE, TRUE);
        Show(IDC_GOAL_TIME, FALSE);
    };
    switch (m_valueKind) {
    case valueTime:
        SetDlgItemText(IDC_GOAL_VALUE_LABEL, "T&ime:");
        SetDlgItemText(IDC_GOAL_UNIT, "hhh:mm:ss");
        m_time.SetFormat("hhh:mm:ss");
        Show(IDC_GOAL_TIME, TRUE);
        Show(IDC_GOAL_VALUE, FALSE);
        break;
    case valueAltitude: showNumber("&Gained alt.:", VSetup::UnitHeight); break;
    case valueCalories: showNumber("C&alories:", VSetup::UnitCalories); break;
    case valueDistance: {
        showNumber("&Distance:", VSetup::UnitDistance);
        // The distance source radios are usable only for sport 1; the longer-distance flag wins
        // over the trip-distance flag, and with neither the odometer is chosen.
        const BOOL biking = goal.GetSport() == 1;
        for (UINT id : {IDC_GOAL_SOURCE_FIELD, IDC_GOAL_SOURCE_ODO, IDC_GOAL_SOURCE_MAXIMUM})
            GetDlgItem(id)->EnableWindow(biking);
        if (biking) {
            const UINT source = goal.TestFlag(VGoal::flagLongerDistance) ? IDC_GOAL_SOURCE_MAXIMUM
                                : goal.TestFlag(VGoal::flagTripDistance) ? IDC_GOAL_SOURCE_FIELD
                                                                          : IDC_GOAL_SOURCE_ODO;
            CheckRadioButton(IDC_GOAL_SOURCE_FIELD, IDC_GOAL_SOURCE_MAXIMUM, source);
        }
        break;
    }
    }
    if (kind == VGoal::kindLongTrainings || kind == VGoal::kindBigClimbs) {
        for (UINT id : {IDC_GOAL_COUNT_LABEL, IDC_GOAL_COUNT, IDC_GOAL_COUNT_SPIN})
            Show(id, TRUE);
        m_countSpin.SetRange(1, gpd::kMostTrainings);
        m_count.SetRange(1, gpd::kMostTrainings);
    }
    m_dateFrom = goal.GetDateFrom();
    m_dateTo = goal.GetDateTo();
    m_from.SetDate(m_dateFrom);
    m_to.SetDate(m_dateTo);
    const CString& format = m_setup.GetDateFormatString();
    SetDlgItemText(IDC_GOAL_CREATED, goal.GetCreated().Format(format));
    SetDlgItemText(IDC_GOAL_MODIFIED, goal.GetUpdated().Format(format));
    CString changes;
    changes.Format("%d", goal.GetRevisionCount());
    SetDlgItemText(IDC_GOAL_CHANGES, changes);
    return TRUE;
}

BOOL DlgPageGoalName::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip needs the page's messages passed to it to show its tips.
    m_balloon.RelayEvent(pMsg);
    return CKiroPropertyPage::PreTranslateMessage(pMsg);
}

BOOL DlgPageGoalName::OnSetActive()
{
    if (!CKiroPropertyPage::OnSetActive())
        return FALSE;
    if (m_pGoal) {
        // Loaded on every activation, so the edit always shows what the goal holds.
        if (m_valueKind == valueTime)
            m_time.SetTime(m_pGoal->GetRawValue());
        else
            m_value.SetDouble(m_pGoal->GetRawValue());
        const int kind = m_pGoal->GetTagId();
        if (kind == VGoal::kindLongTrainings || kind == VGoal::kindBigClimbs)
            m_count.SetValue(m_pGoal->GetCount() ? m_pGoal->GetCount() : 1);
    }
    // Until the first activation m_bActive is FALSE, so change notices from OnInitDialog setting
    // the pickers are ignored.
    m_bActive = TRUE;
    return TRUE;
}

void DlgPageGoalName::DateChanged(KiroDateTimeCtrl& picker, BOOL from)
{
    if (m_bActive && m_pGoal)
        TakeDate(picker, from);
}

void DlgPageGoalName::TakeDate(KiroDateTimeCtrl& picker, BOOL from)
{
    if (IsDlgButtonChecked(IDC_GOAL_ALIGN) == BST_CHECKED) {
        const int weekStart = m_setup.GetWeekStartAt();
        // Cleared while the aligned date is set, so any change notice raised by that SetDate is
        // ignored by DateChanged instead of aligning again.
        m_bActive = FALSE;
        picker.SetDate(AlignToWeek(VDate(picker.GetDate()), from, weekStart));
        m_bActive = TRUE;
    }
    VDate& date = from ? m_dateFrom : m_dateTo;
    date = VDate(picker.GetDate());
    if (VGoal::IsWeeklyKind(m_pGoal->GetTagId()))
        ShowWeek(from ? IDC_GOAL_WEEK_FROM : IDC_GOAL_WEEK_TO, date);
}

void DlgPageGoalName::OnFromChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    DateChanged(m_from, TRUE);
}

void DlgPageGoalName::OnToChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    DateChanged(m_to, FALSE);
}

// The copy buttons only set the other picker; ReadDates reads it later in any case.
void DlgPageGoalName::OnFromTakesTo() { m_from.SetDate(VDate(m_to.GetDate())); }

void DlgPageGoalName::OnToTakesFrom() { m_to.SetDate(VDate(m_from.GetDate())); }

// Ticked, the period becomes whole weeks at once, as the user sees it before leaving the page.
void DlgPageGoalName::OnAlign()
{
    // Unticking changes nothing; ticking aligns both pickers at once.
    if (!m_bActive || !m_pGoal || IsDlgButtonChecked(IDC_GOAL_ALIGN) != BST_CHECKED)
        return;
    TakeDate(m_from, TRUE);
    TakeDate(m_to, FALSE);
}

void DlgPageGoalName::OnUseTable()
{
    const BOOL table = IsDlgButtonChecked(IDC_GOAL_USE_TABLE) == BST_CHECKED;
    if (m_pGoal)
        m_pGoal->SetFlag(VGoal::flagPeriodValues, table);
    GetDlgItem(IDC_GOAL_EDIT_TABLE)->EnableWindow(table);
}

void DlgPageGoalName::ReadDates()
{
    m_dateFrom = VDate(m_from.GetDate());
    m_dateTo = VDate(m_to.GetDate());
}

BOOL DlgPageGoalName::ReadValue()
{
    double number = 0;
    float seconds = 0;
    BOOL timeValid = TRUE;
    if (m_valueKind == valueTime)
        timeValid = m_time.GetTime(&seconds);
    else
        number = m_value.GetDouble();
    if (LPCTSTR refused = RefusedValue(m_valueKind, number, timeValid)) {
        KiroApp().MessageBox1(IDS_MUST_BE_POSITIVE, refused, MB_OK | MB_ICONWARNING);
        FocusItem(m_valueKind == valueTime ? IDC_GOAL_TIME : IDC_GOAL_VALUE);
        return FALSE;
    }
    // A time is stored as seconds, a number as a float in the goal's unit.
    m_pGoal->SetValue(m_valueKind == valueTime ? seconds : (float)number);
    return TRUE;
}

void DlgPageGoalName::OnEditTable()
{
    if (!m_pGoal || !ReadValue())
        return;
    ReadDates();
    // The table needs a period of more than one day: equal dates are refused here, though
    // OnKillActive accepts them.
    if (m_dateFrom >= m_dateTo) {
        KiroApp().MessageBox1(IDS_DATE_MISMATCH, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_GOAL_FROM);
        return;
    }
    m_pGoal->SetDateFrom(m_dateFrom);
    m_pGoal->SetDateTo(m_dateTo);
    // The table dialog gets the application's own settings, not the page's copy with the goal's
    // units.
    DlgCtrlGoalData table(this);
    table.m_pGoal = m_pGoal;
    table.m_pSetup = KiroApp().GetSetup();
    table.DoModal();
}

BOOL DlgPageGoalName::OnKillActive()
{
    if (!m_pGoal)
        return CKiroPropertyPage::OnKillActive();
    VGoal& goal = *m_pGoal;
    CString name;
    GetDlgItemText(IDC_GOAL_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "goal", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_GOAL_NAME);
        return FALSE;
    }
    goal.SetName(name);
    if (!ReadValue())
        return FALSE;
    if (m_valueKind == valueDistance) {
        // Goals of other sports store the trip-distance source: flagTripDistance set and
        // flagLongerDistance cleared.
        UINT source = IDC_GOAL_SOURCE_FIELD;
        if (goal.GetSport() == 1)
            source = IsDlgButtonChecked(IDC_GOAL_SOURCE_MAXIMUM)  ? IDC_GOAL_SOURCE_MAXIMUM
                     : IsDlgButtonChecked(IDC_GOAL_SOURCE_FIELD) ? IDC_GOAL_SOURCE_FIELD
                                                                  : IDC_GOAL_SOURCE_ODO;
        goal.SetFlag(VGoal::flagTripDistance, source == IDC_GOAL_SOURCE_FIELD);
        goal.SetFlag(VGoal::flagLongerDistance, source == IDC_GOAL_SOURCE_MAXIMUM);
    }
    if (goal.GetTagId() == VGoal::kindLongTrainings || goal.GetTagId() == VGoal::kindBigClimbs)
        goal.SetCount((WORD)m_count.GetValue());
    goal.SetFlag(VGoal::flagAlignWeeks, IsDlgButtonChecked(IDC_GOAL_ALIGN) == BST_CHECKED);
    ReadDates();
    if (m_dateFrom > m_dateTo) {
        KiroApp().MessageBox1(IDS_DATE_MISMATCH, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_GOAL_FROM);
        return FALSE;
    }
    goal.SetDateFrom(m_dateFrom);
    goal.SetDateTo(m_dateTo);
    // The weekly table option needs at least one row; an empty table keeps the page.
    if (goal.TestFlag(VGoal::flagPeriodValues) && goal.GetWeeklyData().GetSize() == 0) {
        KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_GOAL_TABLE_EMPTY)),
                                      MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // Cleared on a successful leave, so picker notices while the page is away are ignored until
    // OnSetActive.
    m_bActive = FALSE;
    return CKiroPropertyPage::OnKillActive();
}

void DlgPageGoalName::OnCancel()
{
    m_bActive = FALSE;
    CKiroPropertyPage::OnCancel();
}
