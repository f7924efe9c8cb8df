// "Select on distance": a distance range, read from the distance field or (for rides) from the
// difference of the odometer values. The members are the initial values and the results; the
// dialog touches no record.
#pragma once

#include "select/DlgSelectRange.h"

class DlgSelectOnDistance : public DlgSelectRange {
    DECLARE_DYNAMIC(DlgSelectOnDistance)
public:
    explicit DlgSelectOnDistance(CWnd* parent = nullptr);

    LPCTSTR m_pszUnit = "";
    BOOL m_bOfferOdo = TRUE;           // the choice of the field is offered
    float m_fMin = 0;
    float m_fMax = 0;
    BOOL m_bUseDistanceField = TRUE;   // result: FALSE for the odometer difference

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnMaxFocus();
    DECLARE_MESSAGE_MAP()

private:
    CAMSNumericEdit m_min, m_max;
};
