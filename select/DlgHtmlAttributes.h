// "Html attributes": the HTML attribute word of a formatting rule, which says how the report
// cells or rows the rule matches are drawn. The caller sets the word, runs the dialog and takes
// the word back after IDOK.
//
// The word: bits 0-7 the colour index into the 16-colour table; bit 23 the default colour (no
// colour of its own); bit 24 the colour is the text colour, else the background; bits 25, 26 and
// 27 bold, italic and underline.
#pragma once

#include "gui/afxwin.h"
#include "ui/CComboColorPicker.h"

class DlgHtmlAttributes : public CDialog {
    DECLARE_DYNAMIC(DlgHtmlAttributes)
public:
    enum : int {
        ColorMask = 0xFF,
        DefaultColor = 0x800000,
        Foreground = 0x1000000,
        Bold = 0x2000000,
        Italic = 0x4000000,
        Underline = 0x8000000,
    };

    explicit DlgHtmlAttributes(CWnd* parent = nullptr);

    // The word shown at the start and, after IDOK, the word chosen.
    int m_nAttributes = DefaultColor;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnDefaultColor();
    DECLARE_MESSAGE_MAP()

private:
    CComboColorPicker m_colors;
};
