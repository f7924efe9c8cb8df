// "Edit value" asks for one whole number within a range, which the field keeps to as it is
// typed; the two-value dialog asks for a lower and an upper one, the lower below the upper. The
// caller sets the texts, the range and the values, runs the dialog and reads the values back
// after OK.
#pragma once

#include "gui/afxwin.h"
#include "ui/CRangeEdit.h"

enum : UINT {
    IDD_EDIT_VALUE = 450,
    IDC_EDIT_VALUE_PROMPT = 1000,
    IDC_EDIT_VALUE_RANGE = 1049,
    IDC_EDIT_VALUE_SPIN = 1146,
    IDC_EDIT_VALUE = 1165,
};

class DlgEditValue : public CDialog {
public:
    explicit DlgEditValue(CWnd* parent = nullptr);

    // Empty texts keep the dialog's own caption and prompt.
    void SetCaption(const CString& caption) { m_strCaption = caption; }
    void SetPrompt(const CString& prompt) { m_strPrompt = prompt; }
    void SetRange(int lower, int upper, BOOL showRange = TRUE);
    void SetValue(int value) { m_nValue = value; }
    // After OK: the number typed, within the range (its lower end for an empty field).
    int GetValue() const { return m_nValue; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRangeEdit m_valueEdit;
    CString m_strCaption;
    CString m_strPrompt;
    int m_nLower = 0;
    int m_nUpper = 100;
    BOOL m_bShowRange = TRUE;
    int m_nValue = 1;
};

// The lower and the upper whole number of a range (a value's new limits).
class DlgEditTwoValues : public CDialog {
public:
    explicit DlgEditTwoValues(CWnd* parent = nullptr);

    // Empty texts keep the dialog's own; the info text shows only when given.
    void SetCaption(const CString& caption) { m_strCaption = caption; }
    void SetGroupText(const CString& text) { m_strGroup = text; }
    void SetInfoText(const CString& text) { m_strInfo = text; }
    void SetRange(int lower, int upper, BOOL showRange = TRUE);
    void SetValues(int lower, int upper);
    // After OK: lower < upper, both within the range.
    int GetLower() const { return m_nLowerValue; }
    int GetUpper() const { return m_nUpperValue; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRangeEdit m_upperEdit;
    CRangeEdit m_lowerEdit;
    CString m_strCaption;
    CString m_strGroup;
    CString m_strInfo;
    int m_nLower = 0;
    int m_nUpper = 100;
    BOOL m_bShowRange = TRUE;
    int m_nLowerValue = 0;
    int m_nUpperValue = 0;
};
