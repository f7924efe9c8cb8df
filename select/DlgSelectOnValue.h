// "Select on": a minimum and a maximum of one numeric value. The members are the initial values
// and the results; the dialog touches no record. A limit pair with the high above the low makes
// OK refuse a minimum above the maximum. A field left as it was shown gives back the value it
// was given, not the rounding it showed.
#pragma once

#include "select/DlgSelectRange.h"
#include "select/SelectOnValueIds.h"

class DlgSelectOnValue : public DlgSelectRange {
    DECLARE_DYNAMIC(DlgSelectOnValue)
public:
    explicit DlgSelectOnValue(CWnd* parent = nullptr);

    LPCTSTR m_pszName = "";
    LPCTSTR m_pszUnit = nullptr;
    int m_nDecimals = 2;
    BOOL m_bAppendName = TRUE;
    BOOL m_bSingle = FALSE;       // only a minimum
    BOOL m_bPrefillMax = FALSE;   // the maximum takes the minimum when it gains the focus
    float m_fLimitHigh = -1.0f;
    float m_fLimitLow = 0.0f;
    float m_fMin = 0;
    float m_fMax = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnMaxFocus();
    DECLARE_MESSAGE_MAP()

private:
    // The given value while the field still holds the text it was shown with, else the text's.
    static float ReadBack(const CAMSNumericEdit& edit, const CString& shown, float given);

    CAMSNumericEdit m_min, m_max;
    CString m_strShownMin, m_strShownMax;
};
