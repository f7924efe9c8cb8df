#include "app/DlgSheetGeneralOptions.h"

DlgSheetGeneralOptions::DlgSheetGeneralOptions(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CKiroPropertySheet(caption, parent, firstPage)
{
    for (DlgPageGenopt* page : Pages())
        AddPage(page);
    // The pages have help buttons of their own.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

DlgSheetGeneralOptions::~DlgSheetGeneralOptions() = default;

std::array<DlgPageGenopt*, 7> DlgSheetGeneralOptions::Pages()
{
    return {&m_pageSecurity, &m_pageMaint, &m_pageDate, &m_pageReport, &m_pageMisc, &m_pageApplyDates, &m_pageNotes};
}

BOOL DlgSheetGeneralOptions::OnInitDialog()
{
    m_pWorkingCopy = std::make_unique<VSetup>(*m_pDocSetup);
    for (DlgPageGenopt* page : Pages())
        page->m_pSetup = m_pWorkingCopy.get();
    m_pageReport.m_pReportMenuSize = m_pReportMenuSize;
    EnableStackedTabs(FALSE);
    BOOL result = CKiroPropertySheet::OnInitDialog();
    if (CreateTabFont(m_fontTab))
        GetTabControl()->SetFont(&m_fontTab);
    return result;
}

void DlgSheetGeneralOptions::ApplyChanges()
{
    *m_pDocSetup = *m_pWorkingCopy;
    m_pDocSetup->Touch();
    m_bReportDirectoryChanged = m_pageReport.m_bDirectoryChanged;
}
