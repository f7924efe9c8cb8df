// "Account filter": the account classes, dates and amounts of the account records an account
// report covers.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"
#include "ui/KiroDateTimeCtrl.h"

class VAccountClassList;
class VAccountColumnReport;
class VSetup;

class DlgPageReportAccountFilter : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportAccountFilter)
public:
    // A new template's "To" follows "From" at this distance until the user sets it.
    static constexpr int kAutoToDays = 28;

    DlgPageReportAccountFilter();

    // ---- in, set by the sheet before it opens (borrowed)
    VAccountClassList* m_pClassList = nullptr;
    VAccountColumnReport* m_pReport = nullptr;
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFromChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnToChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnAllDates();
    afx_msg void OnAllAmounts();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateCount();

    BOOL m_bAutoTo = TRUE;
    BOOL m_bSettingTo = FALSE;
    ListSortInfo m_sort;
    KiroDateTimeCtrl m_from;
    KiroDateTimeCtrl m_to;
    CAMSNumericEdit m_minimum;
    CAMSNumericEdit m_maximum;
    CKiroTickListCtrl m_classes;
    CLabel m_count;
};
