// "Column format": one column's heading, width, alignment and, in HTML, its colour and text style
// and whether it follows the colouring rules' formats.
#pragma once

#include "ui/CComboColorPicker.h"
#include "ui/CKiroDialog.h"

class VColumn;

class DlgReportColumnFormat : public CKiroDialog {
public:
    explicit DlgReportColumnFormat(CWnd* parent = nullptr);

    // Set by the caller.
    VColumn* m_pColumn = nullptr;
    // The caption names the definition row's title when there is one.
    LPCTSTR m_pszTitle = nullptr;
    WORD m_wMinWidth = 1;
    WORD m_wMaxWidth = 100;
    BOOL m_bHtml = FALSE;
    BOOL m_bRulesAllowed = FALSE;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnHeadingChange();
    afx_msg void OnAdjustClicked();
    DECLARE_MESSAGE_MAP()

private:
    // While the column widens to its heading: a heading longer than the width raises the width.
    void WidenToHeading();
    int ReadWidth() const;

    BOOL m_bAdjustWidth = FALSE;
    CComboColorPicker m_color;
};
