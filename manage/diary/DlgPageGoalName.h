// "Goal": the goal sheet's page of the name, the target value (a distance, altitude, calories or
// time, and for long trainings and big climbs a count), the distance source of biking goals, the
// period and the weekly data table. It edits the goal it is given and writes into it when it is
// left, refusing to be left while a value is wrong.
#pragma once

#include "amsedit/AMSEdit.h"
#include "core/VDate.h"
#include "core/VSetup.h"
#include "gui/afxcmn.h"
#include "gui/afxctrl.h"
#include "ui/CKiroDialog.h"
#include "ui/CRangeEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/CToolTipWnd.h"
#include "ui/KiroDateTimeCtrl.h"

class VGoal;

class DlgPageGoalName : public CKiroPropertyPage {
public:
    // What the value edit holds.
    enum ValueKind : int { valueTime, valueDistance, valueAltitude, valueCalories };

    DlgPageGoalName();

    void SetGoal(VGoal* goal) { m_pGoal = goal; }

    static ValueKind ValueKindOf(int goalKind);
    // The first (from) or last (to) day of the date's week, for weeks that start on the weekday
    // (1 Monday, 7 Sunday), staying in the date's year: a week that begins in the year before
    // gives the next week's first day, one that ends in the next year the week before's last.
    static VDate AlignToWeek(const VDate& date, BOOL from, int weekStart);
    // The name that message 20095 gives a value the page refuses, or null when the value is
    // accepted: numbers must be above 0, a time must be valid (0 is a valid time).
    static LPCTSTR RefusedValue(ValueKind kind, double number, BOOL timeValid);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFromChange(NMHDR* header, LRESULT* result);
    afx_msg void OnToChange(NMHDR* header, LRESULT* result);
    afx_msg void OnFromTakesTo();
    afx_msg void OnToTakesFrom();
    afx_msg void OnAlign();
    afx_msg void OnUseTable();
    afx_msg void OnEditTable();
    DECLARE_MESSAGE_MAP()

private:
    // Reads the value into the goal; FALSE, after message 20095 and with the focus on the edit,
    // when it is refused.
    BOOL ReadValue();
    // Both pickers: the dates set by the alignment or the copy buttons count as the user's.
    void ReadDates();
    void DateChanged(KiroDateTimeCtrl& picker, BOOL from);
    // The picker's date, aligned to whole weeks while "&Align to begin/end of week" is ticked,
    // becomes the page's copy and shows its week.
    void TakeDate(KiroDateTimeCtrl& picker, BOOL from);
    void ShowWeek(UINT labelId, const VDate& date);
    void Show(UINT id, BOOL show);

    VGoal* m_pGoal = nullptr;
    // The settings, with the units of the goal's value, for the unit names.
    VSetup m_setup;
    VDate m_dateFrom;
    VDate m_dateTo;
    ValueKind m_valueKind = valueDistance;
    BOOL m_bActive = FALSE;

    KiroDateTimeCtrl m_from;
    KiroDateTimeCtrl m_to;
    CAMSNumericEdit m_value;
    CTimeEdit m_time;
    CRangeEdit m_count;
    CSpinButtonCtrl m_countSpin;
    CBitmapButton m_fromTakesTo;
    CBitmapButton m_toTakesFrom;
    CToolTipWnd m_balloon;
};
