// "Filter": the conditions a training entry must meet to be written by a full sport report.
#pragma once

#include "gui/afxsheet.h"
#include "ui/CKiroHelpButton.h"

class VReportEntryFilter;

class DlgPageReportFilter : public CPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportFilter)
public:
    DlgPageReportFilter();

    // Set by the sheet before it opens: the template's filter (borrowed) and its sport.
    VReportEntryFilter* m_pFilter = nullptr;
    int m_nSport = 0;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnHrmData();
    DECLARE_MESSAGE_MAP()

private:
    CKiroHelpButton m_help;
};
