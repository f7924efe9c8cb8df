// "Select on": a minimum and a maximum of each of two values, one row each. The members are the
// initial values and the results; the dialog touches no record.
#pragma once

#include "select/DlgSelectRange.h"
#include "select/SelectRangeIds.h"

class DlgSelectOnTwoValues : public DlgSelectRange {
    DECLARE_DYNAMIC(DlgSelectOnTwoValues)
public:
    explicit DlgSelectOnTwoValues(CWnd* parent = nullptr);

    LPCTSTR m_pszCaption = nullptr;   // appended to the caption after a blank
    LPCTSTR m_pszName1 = "";
    LPCTSTR m_pszName2 = nullptr;     // null: the first name serves both rows
    LPCTSTR m_pszUnit = nullptr;
    int m_nDecimals = 2;
    float m_fMin1 = 0;
    float m_fMax1 = 0;
    float m_fMin2 = 0;
    float m_fMax2 = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    LPCTSTR SecondName() const { return m_pszName2 ? m_pszName2 : m_pszName1; }

    CAMSNumericEdit m_min1, m_max1, m_min2, m_max2;
};
