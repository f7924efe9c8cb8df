// "Fonts": the four fonts of a view option (header and footer, day names, dates, training data),
// changed in place through the font dialog or all reset to those of a new option.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class DlgChangeFonts : public CKiroDialog {
public:
    static constexpr int kFonts = 4;

    // fonts: the option's four fonts, which the dialog changes.
    DlgChangeFonts(LOGFONT* fonts, CWnd* parent = nullptr);

    BOOL IsChanged() const { return m_bChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnChange();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateButtons();

    LOGFONT* m_pFonts;
    BOOL m_bChanged = FALSE;
    CKiroListCtrl m_list;
};
