// The "Create report" sheet in the dialog gallery, once on each page: a short biking report of a
// small database with two rides and a select group.
#include "document/CKiroDoc.h"
#include "log/VEntryBiking.h"
#include "log/VSelectGroup.h"
#include "report/edit/DlgSheetReportCreate.h"
#include "report/engine/VColumn.h"
#include "report/entry/VShortBikingReport.h"
#include "ui/KiroGallerySheet.h"

namespace report_create_gallery {

// Builds a temporary document with two biking entries, a biking select group and a short biking
// report template, then runs the sheet starting at the given page index (0 File, 1 Entries).
void RunSample(UINT page)
{
    CKiroDoc doc;
    for (int day = 1; day <= 2; ++day) {
        auto* ride = new VEntryBiking;
        ride->SetDateTime(VDateTime(VDate(day, 6, 2018), 0));
        doc.GetBikingEntryList().AddEntry(ride);
    }
    auto* group = new VSelectGroup((WORD)16);
    group->SetName("Long rides");
    // The group gets the biking sport so that the Entries page, run for biking, offers it.
    group->SetSportType(VEntry::SportBiking);
    group->SetMember(TRUE, 1);
    doc.GetSelectList().Insert(group);
    auto* report = new VShortBikingReport;
    report->SetName("Short biking");
    report->AddColumn(new VColumn(23, "Date", 10));
    // Gives the template an output file for the File page's file controls to show.
    report->PushOutputFile("/home/user/Reports/rides.txt");
    doc.GetReportTemplateList().Insert(report);

    // Both pages get the address of this one pointer, so a template chosen on the File page is the
    // one the Entries page works with.
    VReport* chosen = report;
    DlgSheetReportCreate sheet(TRUE, nullptr, page);
    sheet.m_pageFile.m_pReports = &doc.GetReportTemplateList();
    sheet.m_pageFile.m_nType = report->GetReportType();
    sheet.m_pageFile.m_pSetup = &doc.GetSetup();
    sheet.m_pageFile.m_ppTemplate = &chosen;
    CWordArray saved;
    DlgPageReportCreateEntries& entries = sheet.m_pageEntries;
    entries.m_pSelectList = &doc.GetSelectList();
    entries.m_pSetup = &doc.GetSetup();
    entries.m_nCallerSport = VEntry::SportBiking;
    entries.m_ppTemplate = &chosen;
    entries.m_pEntryLists = doc.GetEntryListTable();
    // The Entries page writes the ids of previously marked entries here.
    entries.m_pSavedIds = &saved;
    sheet.SetReportType(report->GetReportType());
    sheet.DoModal();
}

void RunFilePage() { RunSample(0); }
void RunEntriesPage() { RunSample(1); }

// Registers two gallery samples, one for each start page.
const KiroGallerySheet g_fileSample("Create-report", &RunFilePage);
const KiroGallerySheet g_entriesSample("Create-report-entries", &RunEntriesPage);

} // namespace report_create_gallery
