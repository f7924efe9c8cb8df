// The graph views: over training entries "&Yearly...", "&Monthly...", "&Weekly...", "Week&day...",
// "&Entry summary...", "T&raining time...", "&Heart rate vs. avg. speed...", "Target &zone data...",
// "A&verage speed...", "&Summary by bike..." and
// "&Checkpoint passing times...", and over the diary records "&Account records..." and "&Fitness data...". A selection
// made inside a view lasts only while it is open: the command's row keeps every sport's selection
// and sets back those the view flags.
#include "document/CKiroDoc.h"
#include "res/ui/KiroResourceIds.h"
#include "views/DlgViewAccountClass.h"
#include "views/DlgViewAverageSpeed.h"
#include "views/DlgViewCheckpointTimes.h"
#include "views/DlgViewEntrySummary.h"
#include "views/DlgViewFitness.h"
#include "views/DlgViewHrmAverageSpeed.h"
#include "views/DlgViewHrmData.h"
#include "views/DlgViewMonthly.h"
#include "views/DlgViewSummaryByBike.h"
#include "views/DlgViewTrainingTime.h"
#include "views/DlgViewWeekly.h"
#include "views/DlgViewYearly.h"

namespace kirodocviews_detail {

// What every view over diary records is given besides its records.
void HandRecordLists(DlgViewRecords& view, VSelectList& groups, VReportList& reports, VSetup& setup, VValueList& values)
{
    // Only addresses are stored, so the view reads and changes the document's own groups, reports,
    // setup and values rather than copies.
    view.m_pSelectGroups = &groups;
    view.m_pReports = &reports;
    view.m_pSetup = &setup;
    view.m_pValues = &values;
}

} // namespace kirodocviews_detail

using namespace kirodocviews_detail;

void CKiroDoc::OnViewYearly()
{
    // The view lives on this handler's stack; RunEntryView fills it and runs it modally before it
    // goes out of scope.
    DlgViewYearly view;
    RunEntryView(ID_VIEW_YEARLY, view);
}

void CKiroDoc::OnViewMonthly()
{
    DlgViewMonthly view;
    RunEntryView(ID_VIEW_MONTHLY, view);
}

void CKiroDoc::OnViewWeekly()
{
    DlgViewWeekly view;
    RunEntryView(ID_VIEW_WEEKLY, view);
}

void CKiroDoc::OnViewWeekday()
{
    // The weekday view is the monthly dialog with m_bWeekday set. The flag goes in before
    // RunEntryView, because the dialog runs modally inside that call.
    DlgViewMonthly view;
    view.m_bWeekday = TRUE;
    RunEntryView(ID_VIEW_WEEKDAY, view);
}

void CKiroDoc::OnViewEntrySummary()
{
    DlgViewEntrySummary view;
    RunEntryView(ID_VIEW_ENTRY_SUMMARY, view);
}

void CKiroDoc::OnUpdateEntryView(CCmdUI* pCmdUI) { pCmdUI->Enable(HasEntries()); }

// Shared by the yearly, monthly, weekly, weekday and entry summary commands. The view's pointers
// are set inside the lambda, so they are filled only when RunCommand calls it. The result and the
// modified flag reach RunCommand through run. m_bRestoreSel goes in as the whole per-sport array,
// and SelectEntries is handed over as a member pointer so the view can select entries through the
// document.
void CKiroDoc::RunEntryView(UINT commandId, DlgViewEntries& view)
{
    XCommandRun run;
    RunCommand(commandId, run, [&] {
        view.m_pEntryLists = m_pEntryLists;
        view.m_pEntryOptions = &m_entryOptions;
        view.m_pViewStyles = &m_entryViews;
        view.m_pSelectGroups = &m_entryGroups;
        view.m_pRestoreFlags = m_bRestoreSel;
        view.m_pSetup = &m_setup;
        view.m_pValues = &m_values;
        view.m_pDocument = this;
        view.m_pfnSelectEntries = &CKiroDoc::SelectEntries;
        run.result = view.DoModal();
        // Read after DoModal returns, so it reports whether the closed view flagged a change.
        run.bModified = view.m_bModified;
    });
}

void CKiroDoc::OnViewTrainingTime()
{
    // This view gets no restore flags, document or selection callback, and run.bModified is never
    // set here.
    DlgViewTrainingTime view;
    XCommandRun run;
    RunCommand(ID_VIEW_TRAINING_TIME, run, [&] {
        view.m_pEntryLists = m_pEntryLists;
        view.m_pEntryOptions = &m_entryOptions;
        view.m_pValues = &m_values;
        view.m_pSetup = &m_setup;
        run.result = view.DoModal();
    });
}

// Used by the target zone, average speed and heart rate vs. speed commands. Unlike RunEntryView,
// it hands over no view styles or select groups and reports no modified flag.
template <class View>
void CKiroDoc::RunSelectedEntriesView(UINT commandId, View& view)
{
    XCommandRun run;
    RunCommand(commandId, run, [&] {
        view.m_pEntryLists = m_pEntryLists;
        view.m_pEntryOptions = &m_entryOptions;
        view.m_pRestoreFlags = m_bRestoreSel;
        view.m_pSetup = &m_setup;
        view.m_pValues = &m_values;
        view.m_pDocument = this;
        view.m_pfnSelectEntries = &CKiroDoc::SelectEntries;
        run.result = view.DoModal();
    });
}

void CKiroDoc::OnViewZoneData()
{
    DlgViewHrmData view;
    RunSelectedEntriesView(ID_VIEW_TARGET_ZONE_DATA, view);
}

void CKiroDoc::OnViewAverageSpeed()
{
    DlgViewAverageSpeed view;
    RunSelectedEntriesView(ID_VIEW_AVERAGE_SPEED, view);
}

void CKiroDoc::OnViewHrVsSpeed()
{
    DlgViewHrmAverageSpeed view;
    RunSelectedEntriesView(ID_VIEW_HR_VS_SPEED, view);
}

void CKiroDoc::OnViewSummaryByBike()
{
    DlgViewSummaryByBike view;
    XCommandRun run;
    RunCommand(ID_VIEW_SUMMARY_BY_BIKE, run, [&] {
        view.m_pBikes = &m_bikes;
        view.m_pEntries = &m_bikingEntries;
        view.m_pValues = &m_values;
        view.m_pSetup = &m_setup;
        // The bike summary covers biking entries only, so it gets just the biking element of the
        // restore flags, not the whole array.
        view.m_pRestoreFlag = &m_bRestoreSel[VEntry::SportBiking];
        view.m_pDocument = this;
        view.m_pfnSelectEntries = &CKiroDoc::SelectEntries;
        run.result = view.DoModal();
    });
}

// Both lists must hold something: bikes with no biking entries, or biking entries with no bikes,
// leave the command disabled.
void CKiroDoc::OnUpdateSummaryByBike(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bikes.IsEmpty() && !m_bikingEntries.IsEmpty()); }

void CKiroDoc::OnViewCheckpointTimes()
{
    DlgViewCheckpointTimes view;
    XCommandRun run;
    RunCommand(ID_VIEW_CHECKPOINT_TIMES, run, [&] {
        view.m_pEntryLists = m_pEntryLists;
        view.m_pTrails = &m_trails;
        view.m_pValues = &m_values;
        // The per-sport checkpoint flags go in as a whole array, like the restore flags.
        view.m_pCheckpointFlags = m_bHasCheckpoints;
        view.m_pRestoreFlags = m_bRestoreSel;
        view.m_pDocument = this;
        view.m_pfnSelectEntries = &CKiroDoc::SelectEntries;
        run.result = view.DoModal();
    });
}

void CKiroDoc::OnUpdateCheckpointTimes(CCmdUI* pCmdUI)
{
    BOOL any = FALSE;
    // Sport numbers start at 1, so index 0 is never asked. The || stops calling HasCheckpoints at
    // the first sport that has them: if sport 2 has some, sports from 3 up are not checked.
    for (int sport = 1; sport < kSportTypes; ++sport)
        any = any || HasCheckpoints(sport);
    pCmdUI->Enable(any);
}

void CKiroDoc::OnViewAccounting()
{
    DlgViewAccountClass view;
    XCommandRun run;
    RunCommand(ID_VIEW_ACCOUNT_RECORDS, run, [&] {
        view.m_pClasses = &m_accountClasses;
        view.m_pAccounts = &m_accounts;
        // The account view gets the account classes and accounts, then the same record lists as
        // the fitness view.
        HandRecordLists(view, m_recordGroups, m_reports, m_setup, m_values);
        run.result = view.DoModal();
        run.bModified = view.m_bModified;
    });
}

void CKiroDoc::OnUpdateAccounting(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_accounts.IsEmpty()); }

void CKiroDoc::OnViewFitness()
{
    DlgViewFitness view;
    XCommandRun run;
    RunCommand(ID_VIEW_FITNESS_DATA, run, [&] {
        view.m_pFitness = &m_fitness;
        HandRecordLists(view, m_recordGroups, m_reports, m_setup, m_values);
        run.result = view.DoModal();
        run.bModified = view.m_bModified;
    });
}

void CKiroDoc::OnUpdateFitnessView(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_fitness.IsEmpty()); }
