// "General options": the database's settings on seven pages. The sheet works on a copy of the
// settings; only ApplyChanges, after OK, copies it back.
#pragma once

#include <array>
#include <memory>

#include "app/DlgPageGenopt.h"
#include "ui/CKiroPropertySheet.h"

class DlgSheetGeneralOptions : public CKiroPropertySheet {
public:
    explicit DlgSheetGeneralOptions(LPCTSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);
    ~DlgSheetGeneralOptions() override;

    // Set before DoModal: the document's settings and the size of the recent-template list of the
    // calendar's pop-up menu (in and out).
    VSetup* m_pDocSetup = nullptr;
    int* m_pReportMenuSize = nullptr;
    // Out, by ApplyChanges.
    BOOL m_bReportDirectoryChanged = FALSE;

    BOOL OnInitDialog() override;
    // After OK: the settings take the working copy and a new revision stamp.
    void ApplyChanges();

private:
    // In tab order.
    std::array<DlgPageGenopt*, 7> Pages();

    std::unique_ptr<VSetup> m_pWorkingCopy;
    DlgPageGenoptSecurity m_pageSecurity;
    DlgPageGenoptMaint m_pageMaint;
    DlgPageGenoptDate m_pageDate;
    DlgPageGenoptReport m_pageReport;
    DlgPageGenoptMisc m_pageMisc;
    DlgPageGenoptMisc2 m_pageApplyDates;
    DlgPageGenoptNotes m_pageNotes;
    CFont m_fontTab;
};
