// "Goto year": one year of a range, for the views that show a year and the entry selection.
#pragma once

#include "gui/afxwin.h"
#include "ui/GotoYearIds.h"

class DlgGotoYear : public CDialog {
    DECLARE_DYNAMIC(DlgGotoYear)
public:
    explicit DlgGotoYear(CWnd* parent = nullptr);

    int m_nFirstYear = 0;
    int m_nLastYear = 0;
    // The year preselected, and on OK the year chosen.
    int m_nYear = 0;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnDoubleClick();
    DECLARE_MESSAGE_MAP()

private:
    CListBox& List() { return *static_cast<CListBox*>(GetDlgItem(IDC_GOTO_YEAR_LIST)); }
};
