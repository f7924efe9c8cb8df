/*
 * Builds the general-options sheet from its seven member pages and has them all edit one working
 * copy of the document's settings. The caller sets m_pDocSetup and m_pReportMenuSize before
 * DoModal. OnInitDialog makes the copy and hands it to every page. ApplyChanges, called after OK,
 * copies the copy back and stamps it. A gallery entry runs the sheet on the settings of a new
 * database.
 */
#include "app/DlgSheetGeneralOptions.h"

#include "report/engine/VReportList.h"
#include "ui/KiroGallerySheet.h"

DlgSheetGeneralOptions::DlgSheetGeneralOptions(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CKiroPropertySheet(caption, parent, firstPage)
{
    // Pages() lists the pages in tab order, so the tabs come out in that order.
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
    // The copy is made here rather than in the constructor because m_pDocSetup is set only after
    // construction, just before DoModal.
    m_pWorkingCopy = std::make_unique<VSetup>(*m_pDocSetup);
    for (DlgPageGenopt* page : Pages())
        page->m_pSetup = m_pWorkingCopy.get();
    // The menu size goes to the report page as the caller's own pointer, outside the working copy.
    m_pageReport.m_pReportMenuSize = m_pReportMenuSize;
    EnableStackedTabs(FALSE);
    // The pages get their pointers before the base class initialises, which can already show the
    // first page.
    BOOL result = CKiroPropertySheet::OnInitDialog();
    // When CreateTabFont fails, the tabs keep their default font.
    if (CreateTabFont(m_fontTab))
        GetTabControl()->SetFont(&m_fontTab);
    return result;
}

void DlgSheetGeneralOptions::ApplyChanges()
{
    *m_pDocSetup = *m_pWorkingCopy;
    m_pDocSetup->Touch();
    // The directory flag is read only here, so it counts only when the sheet was closed with OK
    // and ApplyChanges was called.
    m_bReportDirectoryChanged = m_pageReport.m_bDirectoryChanged;
}

namespace general_options_detail {

// The dialog gallery's sample: the settings of a new database.
void RunGallerySample()
{
    VSetup setup;
    int menuSize = VReportList::kDefaultRecentSize;
    DlgSheetGeneralOptions sheet("General options");
    sheet.m_pDocSetup = &setup;
    sheet.m_pReportMenuSize = &menuSize;
    // The result is ignored and ApplyChanges is never called, so whatever the sample edits stays
    // in the working copy.
    sheet.DoModal();
}

// Registered during static initialisation, under the name the gallery shows.
const KiroGallerySheet g_gallerySample("General-options", &RunGallerySample);

} // namespace general_options_detail
