// "Select on training time": a range of durations ("hh:mm:ss") or of clock times ("hh:mm"), or
// a single time, and for entries the choice of the training or the elapsed time. The members are
// the initial values and the results; the dialog touches no record.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CTimeEdit.h"

class DlgSelectOnTime : public CKiroDialog {
    DECLARE_DYNAMIC(DlgSelectOnTime)
public:
    explicit DlgSelectOnTime(CWnd* parent = nullptr);

    LPCTSTR m_pszCaption = nullptr;   // replaces the template's caption
    BOOL m_bOfferField = TRUE;        // the choice of training or elapsed time
    BOOL m_bSingle = FALSE;           // only a minimum
    BOOL m_bClock = FALSE;            // clock times "hh:mm" instead of durations
    BOOL m_b24Hour = FALSE;
    BOOL m_bHaveValues = FALSE;       // the edits start with m_fMin and m_fMax
    float m_fMin = 0;                 // seconds
    float m_fMax = 0;
    BOOL m_bExerciseTime = TRUE;      // result: FALSE for the elapsed (total) time

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnMaxFocus();
    DECLARE_MESSAGE_MAP()

private:
    // The edit's time, or the message and the focus on it.
    BOOL ReadTime(CTimeEdit& edit, UINT id, LPCTSTR which, float& seconds);

    CTimeEdit m_min, m_max;
    BOOL m_bPrefilling = FALSE;
};
