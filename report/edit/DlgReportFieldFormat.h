// "Field format": one field's leading text and its width, the value's width, the line feed, colon
// and unit options its definition allows, and in HTML its colour and text style.
#pragma once

#include "ui/CComboColorPicker.h"
#include "ui/CKiroDialog.h"

class VReportData;

class DlgReportFieldFormat : public CKiroDialog {
public:
    explicit DlgReportFieldFormat(CWnd* parent = nullptr);

    // Set by the caller.
    VReportData* m_pField = nullptr;
    int m_nMaxWidth = 80;
    BOOL m_bAllowWidth = TRUE;
    BOOL m_bAllowLineFeed = TRUE;
    BOOL m_bAllowColon = TRUE;
    BOOL m_bAllowUnit = FALSE;
    BOOL m_bHtml = FALSE;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnTextChange();
    afx_msg void OnNoTextClicked();
    afx_msg void OnTextSufficientClicked();
    afx_msg void OnValueSufficientClicked();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    int ReadWidth(UINT id) const;

    BOOL m_bHasText = FALSE;
    CComboColorPicker m_color;
};
