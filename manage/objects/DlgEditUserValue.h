// "user-defined information": one user-defined value's name, type, sports, options, limits,
// warning limits, unit, decimals, default and description, written into the value only by OK.
// "Convert..." turns a value between percent and integer or float and rewrites what every entry
// recorded for it at once; from then on the editor ends only with OK.
#pragma once

#include <vector>

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CRangeEdit.h"

class VEntryList;
class VUserValue;
class VUserValueList;

class DlgEditUserValue : public CKiroDialog {
public:
    static constexpr int kMaxDecimals = 4;

    explicit DlgEditUserValue(CWnd* parent = nullptr);

    // ---- inputs
    VUserValue* m_pValue = nullptr;
    VUserValueList* m_pValues = nullptr;
    // The names of sports 0 to 14; a free user-sport slot has an empty name.
    std::vector<CString> m_sportNames;
    // The entry lists by sport number (0 unused); without them nothing can be converted.
    VEntryList* const* m_pEntryLists = nullptr;
    // For integers and floats: whether entries hold the value, and its recorded range.
    BOOL m_bRecorded = FALSE;
    double m_fHighest = 0;
    double m_fLowest = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnLimits();
    afx_msg void OnUnit();
    afx_msg void OnDefault();
    afx_msg void OnWarningLimits();
    afx_msg void OnTypeChanged();
    afx_msg void OnDecimalsChanged();
    afx_msg void OnConvert();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    void UpdateDecimalControls();
    void ApplyDecimals();
    void UpdateConvertButton();
    void EnableItems(std::initializer_list<UINT> ids, BOOL enable);
    BOOL IsChecked(UINT id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    // The recorded value as the questions write it.
    CString RecordedText(double value) const;
    // The checks of OnOK that read the numbers; FALSE after a refusal.
    BOOL CheckNumbers(double& maximum, double& minimum, double& upper, double& lower, double& fallback);
    // The entries' values move to the target type; the number of values converted, -1 when the
    // user stopped it.
    int ConvertEntries(WORD target);

    WORD m_wType = 0;
    BOOL m_bLimits = FALSE;
    BOOL m_bUnit = FALSE;
    BOOL m_bDefault = FALSE;
    BOOL m_bWarnings = FALSE;
    int m_nDecimals = 0;
    int m_nListedSports = 0;
    BOOL m_bConverted = FALSE;

    CComboBox m_type;
    CCheckListBox m_sports;
    CRangeEdit m_decimals;
    CAMSNumericEdit m_maximum;
    CAMSNumericEdit m_minimum;
    CAMSNumericEdit m_warnUpper;
    CAMSNumericEdit m_warnLower;
    CAMSNumericEdit m_default;
    CKiroHelpButton m_helpButton;
};
