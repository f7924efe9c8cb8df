// "Select on temperature": the entries without a temperature, or a range for the day's maximum
// and one for its minimum, in the settings' temperature unit. The members are the initial values
// and the results; the dialog touches no record.
#pragma once

#include "select/DlgSelectRange.h"
#include "select/SelectRangeIds.h"

class DlgSelectOnTemperature : public DlgSelectRange {
    DECLARE_DYNAMIC(DlgSelectOnTemperature)
public:
    explicit DlgSelectOnTemperature(CWnd* parent = nullptr);

    BOOL m_bWithin = TRUE;   // FALSE: the entries whose temperature is "not available"
    float m_fMaxHigh = 0;    // the range of the maximum temperature
    float m_fMaxLow = 0;
    float m_fMinHigh = 0;    // the range of the minimum temperature
    float m_fMinLow = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnMode();
    DECLARE_MESSAGE_MAP()

private:
    CAMSNumericEdit m_maxHigh, m_maxLow, m_minHigh, m_minLow;
};
