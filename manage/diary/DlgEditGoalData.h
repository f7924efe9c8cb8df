// "Edit goal data": one period of a goal's weekly data table, from the first day of a week to
// the last day of a week inside the goal's period, with its target: a distance or calories in
// the goal's unit, or a time.
#pragma once

#include "amsedit/AMSEdit.h"
#include "log/VGoal.h"
#include "ui/CKiroDialog.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class VSetup;

class DlgEditGoalData : public CKiroDialog {
public:
    // The value kinds: a distance, a time in seconds, calories.
    enum : int { valueDistance = 1, valueTime = 2, valueCalories = 5 };

    explicit DlgEditGoalData(CWnd* parent = nullptr);

    // ---- inputs
    VWeeklyGoalData m_period;
    int m_nValueKind = valueDistance;
    VDate m_dateFirst;   // the goal's period limits both pickers
    VDate m_dateLast;
    VSetup* m_pSetup = nullptr;
    BOOL m_bMetric = TRUE;

    // The last day of a week that starts on the weekday (1 Monday, 7 Sunday).
    static int LastDayOfWeek(int weekStart) { return weekStart + 6 > 7 ? weekStart - 1 : weekStart + 6; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnFromChange(NMHDR* header, LRESULT* result);
    afx_msg void OnToChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void ShowDay(UINT labelId, const VDate& date);
    // 20200 with the date's name and the weekday it must fall on.
    void RefuseDay(LPCTSTR which, int weekday, UINT pickerId);

    BOOL m_bToChanged = FALSE;
    KiroDateTimeCtrl m_from;
    KiroDateTimeCtrl m_to;
    CAMSNumericEdit m_value;
    CTimeEdit m_time;
};
