// "Scheduling intervals": the successive intervals of a repeating distance or time schedule, each
// grown by the increase and capped by the until-every value, with their running sum.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class DlgSchedulingIntervals : public CKiroDialog {
public:
    explicit DlgSchedulingIntervals(CWnd* parent = nullptr);

    // ---- inputs: distances in the unit named, or seconds
    float m_fInterval = 0;
    // Per cent per round.
    float m_fIncrease = 0;
    // 0: no cap.
    float m_fUntilEvery = 0;
    int m_nRows = 0;
    BOOL m_bDistance = TRUE;
    CString m_strUnit;

    // The interval of round i (from 0): grown by the increase i times, capped.
    static double IntervalAt(double interval, double increase, double untilEvery, int round);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString ValueText(double value) const;

    CKiroListCtrl m_list;
};
