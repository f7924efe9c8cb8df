// The diary's commands: "&Events..." with the reminder the event check runs, "Hol&idays...",
// "&Goals...", "&Account records...", "Account c&lasses...", "&General notes..." and "&Fitness
// entries..." with the fitness data options, the calendar's edit of one event, account record,
// general note or fitness entry, and the daily feeling with its descriptions.
#include "document/CKiroDoc.h"
#include "log/VAccount.h"
#include "log/VEvent.h"
#include "log/VGeneralNote.h"
#include "log/VSelectList.h"
#include "manage/diary/DlgCheckEvents.h"
#include "manage/diary/DlgCtrlAccount.h"
#include "manage/diary/DlgCtrlAccountClass.h"
#include "manage/diary/DlgCtrlEvent.h"
#include "manage/diary/DlgCtrlFitness.h"
#include "manage/diary/DlgCtrlGeneralNotes.h"
#include "manage/diary/DlgCtrlGoals.h"
#include "manage/diary/DlgCtrlHolidays.h"
#include "manage/diary/DlgDailyFeeling.h"
#include "manage/diary/DlgEditEvent.h"
#include "manage/diary/DlgEditFitness.h"
#include "manage/diary/DlgFitnessOption.h"
#include "manage/diary/DlgEditGeneralNote.h"
#include "select/DlgAddToSelectGroups.h"
#include "select/DlgEditAccount.h"
#include "res/ui/KiroResourceIds.h"

// Runs the events dialog under its row, with redraw and a settings check after it. The dialog gets
// CheckForEvents so it can run the event check itself.
void CKiroDoc::OnDataEvents()
{
    DlgCtrlEvent dialog;
    XCommandRun run;
    RunCommand(ID_DATA_EVENTS, run, [&] {
        dialog.m_pEvents = &m_events;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_dateCalendar = m_dateCurrent;
        dialog.m_pfnCheck = &CKiroDoc::CheckForEvents;
        dialog.m_pDocument = this;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

// The holidays row redraws the views after a change and neither checks settings nor applies
// deletions.
void CKiroDoc::OnManageHolidays()
{
    DlgCtrlHolidays dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_HOLIDAYS, run, [&] {
        dialog.m_pHolidays = &m_holidays;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_dateCalendar = m_dateCurrent;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

// Runs under a row with stepNoLog, so the goals command is neither logged nor counted.
void CKiroDoc::OnManageGoals()
{
    DlgCtrlGoals dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_GOALS, run, [&] {
        dialog.m_pGoals = &m_goals;
        dialog.m_pValues = &m_values;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pShoes = &m_shoes;
        dialog.m_pSkis = &m_skis;
        dialog.m_pTrainings = &m_trainings;
        dialog.m_pTrails = &m_trails;
        dialog.m_pSelectList = &m_entryGroups;
        dialog.m_pSetup = &m_setup;
        // The dialog fills run.deleted[0]. RunCommand passes those ids to the templates as deleted
        // goals, but only when the dialog reports a change.
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        // The goals row has no stepRedraw, so the dialog decides on the redraw itself.
        run.bRedraw = dialog.AreViewsChanged();
    });
}

// Returns whether the dialog changed any event, however it was closed; it does not mark the
// document modified itself.
BOOL CKiroDoc::OfferDueEvents()
{
    DlgCheckEvents dialog;
    dialog.m_pEvents = &m_events;
    dialog.DoModal();
    return dialog.IsChanged();
}

// Edits one event from the calendar outside RunCommand, so nothing is logged and no settings check
// follows. Returns FALSE for an unknown id or a cancel.
BOOL CKiroDoc::EditEvent(WORD eventId)
{
    VEvent* event = m_events.GetByID(eventId);
    if (!event)
        return FALSE;
    DlgEditEvent editor;
    editor.m_pEvents = &m_events;
    editor.m_bWarnEmptyNotes = m_setup.IsOption(VSetup::OptNoviceUser);
    // The calendar picked the event by its date, so the date cannot be changed here.
    editor.m_bDateLocked = TRUE;
    editor.SetEvent(event);
    if (editor.DoModal() != IDOK)
        return FALSE;
    // Only an OK marks the event touched and the document modified, then redraws every view.
    event->Touch();
    SetModified();
    UpdateAllViews(nullptr);
    return TRUE;
}

void CKiroDoc::OnDataAccountRecords()
{
    DlgCtrlAccount dialog;
    XCommandRun run;
    RunCommand(ID_DATA_ACCOUNT_RECORDS, run, [&] {
        dialog.m_pAccounts = &m_accounts;
        dialog.m_pClasses = &m_accountClasses;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pSetup = &m_setup;
        dialog.m_pValues = &m_values;
        dialog.m_pGroups = &m_recordGroups;
        dialog.m_pReports = &m_reports;
        // Deleted account classes land in run.deleted[0]. The row makes each id a deleted object
        // for the templates, but only when the dialog reports a change.
        dialog.m_pDeletedClassIds = &run.deleted[0];
        dialog.m_dateCalendar = m_dateCurrent;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

void CKiroDoc::OnManageAccountClasses()
{
    DlgCtrlAccountClass dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_ACCOUNT_CLASSES, run, [&] {
        dialog.m_pClasses = &m_accountClasses;
        dialog.m_pAccounts = &m_accounts;
        dialog.m_pSetup = &m_setup;
        dialog.m_pValues = &m_values;
        // Same slot and kind as the account records command, so classes deleted from either dialog
        // reach the templates the same way.
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

void CKiroDoc::OnDataGeneralNotes()
{
    DlgCtrlGeneralNotes dialog;
    XCommandRun run;
    RunCommand(ID_DATA_GENERAL_NOTES, run, [&] {
        dialog.m_pNotes = &m_generalNotes;
        dialog.m_pSetup = &m_setup;
        dialog.m_pGroups = &m_recordGroups;
        dialog.m_pValues = &m_values;
        dialog.m_dateCalendar = m_dateCurrent;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

// Returns FALSE when the id is unknown or belongs to a record that is not an account.
BOOL CKiroDoc::EditAccount(WORD accountId)
{
    auto* record = dynamic_cast<VAccount*>(m_accounts.FindByID(accountId));
    if (!record)
        return FALSE;
    // Marks the groups that hold the record before the editor opens, so the editor starts from its
    // current memberships.
    DlgAddToSelectGroups::MarkGroups(m_recordGroups, accountId, VSelectData::kindAccount);
    DlgEditAccount editor;
    editor.m_pAccount = record;
    editor.m_pGroups = &m_recordGroups;
    editor.m_pClasses = &m_accountClasses;
    editor.m_pBikes = &m_bikes;
    editor.m_bWarnEmptyNote = m_setup.IsOption(VSetup::OptNoviceUser);
    editor.m_bDateFixed = TRUE;
    const BOOL ok = editor.DoModal() == IDOK;
    // FinishRecordEdit decides the result: a cancel that changed the groups still counts as a
    // change.
    return FinishRecordEdit(*record, VSelectData::kindAccount, ok, editor.AreGroupsChanged());
}

BOOL CKiroDoc::EditGeneralNote(WORD noteId)
{
    auto* note = dynamic_cast<VGeneralNote*>(m_generalNotes.FindByID(noteId));
    if (!note)
        return FALSE;
    DlgAddToSelectGroups::MarkGroups(m_recordGroups, noteId, VSelectData::kindGeneralNote);
    DlgEditGeneralNote editor;
    editor.m_pGroups = &m_recordGroups;
    editor.m_bDateFixed = TRUE;
    editor.SetNote(note);
    const BOOL ok = editor.DoModal() == IDOK;
    return FinishRecordEdit(*note, VSelectData::kindGeneralNote, ok, editor.AreGroupsChanged());
}

void CKiroDoc::OnDataFitness()
{
    DlgCtrlFitness dialog;
    XCommandRun run;
    RunCommand(ID_DATA_FITNESS, run, [&] {
        dialog.m_pFitness = &m_fitness;
        dialog.m_pSwitches = &m_fitnessSwitches;
        dialog.m_pSetup = &m_setup;
        dialog.m_pGroups = &m_recordGroups;
        dialog.m_pReports = &m_reports;
        dialog.m_pValues = &m_values;
        dialog.m_dateCalendar = m_dateCurrent;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

// The fitness options dialog is run under a row with no steps.
void CKiroDoc::OnOptionsFitness()
{
    DlgFitnessOption dialog;
    XCommandRun run;
    RunCommand(ID_OPTIONS_FITNESS, run, [&] {
        dialog.m_pSwitches = &m_fitnessSwitches;
        run.result = dialog.DoModal();
        // Any OK counts as a change, even when no switch was changed; the change is then marked by
        // SetModified alone, without a redraw.
        run.bModified = run.result == IDOK;
    });
}

BOOL CKiroDoc::EditFitness(WORD fitnessId)
{
    VFitness* record = m_fitness.GetByID(fitnessId);
    if (!record)
        return FALSE;
    DlgAddToSelectGroups::MarkGroups(m_recordGroups, fitnessId, VSelectData::kindFitness);
    CByteArray switches;
    // The editor works on a copy, so the used groups this record marks never reach
    // m_fitnessSwitches.
    switches.Copy(m_fitnessSwitches);
    record->MarkUsedGroups(switches);
    DlgEditFitness editor;
    editor.m_pGroups = &m_recordGroups;
    editor.m_pSwitches = &switches;
    editor.m_setup = m_setup;
    editor.m_bDateFixed = TRUE;
    editor.SetRecord(record);
    const BOOL ok = editor.DoModal() == IDOK;
    return FinishRecordEdit(*record, VSelectData::kindFitness, ok, editor.AreGroupsChanged());
}

// On OK the record is touched and its group membership updated. A cancel marks the document
// modified only when the groups changed. Returns TRUE whenever the document was marked modified
// and the views redrawn.
BOOL CKiroDoc::FinishRecordEdit(VBase& record, int recordKind, BOOL ok, BOOL groupsChanged)
{
    if (ok) {
        record.Touch();
        m_recordGroups.UpdateMembership(record.GetID(), recordKind, TRUE);
    }
    if (!ok && !groupsChanged)
        return FALSE;
    SetModified();
    UpdateAllViews(nullptr);
    return TRUE;
}

// Runs under its row so the views are redrawn after a change. Returns TRUE only when a feeling was
// added, deleted or changed.
BOOL CKiroDoc::EditDailyFeeling(const VDate& date)
{
    DlgDailyFeeling dialog;
    XCommandRun run;
    RunCommand(ID_DATA_DAILY_FEELING, run, [&] {
        VDailyFeeling* existing = m_dailyFeelings.FindByDate(date);
        dialog.m_nLevel = existing ? existing->GetFeeling() : VDailyFeeling::DefaultFeeling;
        dialog.m_pDescriptions = &m_feelingDescriptions;
        dialog.m_bDeleteAllowed = existing != nullptr;
        run.result = dialog.DoModal();
        // A cancel leaves run.bModified FALSE, so nothing is marked modified.
        if (run.result != IDOK)
            return;
        // Three cases after OK: delete the existing feeling when asked, add a new one for a date
        // that has none, or change the level. The level changes only when it differs from the
        // level as the dialog shows it.
        if (existing && dialog.m_bDelete) {
            m_dailyFeelings.Delete(existing);
            run.bModified = TRUE;
        } else if (!existing) {
            auto* feeling = new VDailyFeeling;
            // A new feeling is stored at time 0 of the chosen date.
            feeling->SetDateTime(VDateTime(date, 0));
            feeling->SetFeeling(dialog.m_nLevel);
            m_dailyFeelings.Insert(feeling);
            run.bModified = TRUE;
        } else if (DlgDailyFeeling::ShownLevel(existing->GetFeeling()) != dialog.m_nLevel) {
            // A stored level beyond the scale shows at its nearer end and stays as stored until
            // the user moves the trackbar.
            existing->SetFeeling(dialog.m_nLevel);
            existing->Touch();
            run.bModified = TRUE;
        }
    });
    return run.bModified;
}

// Runs under a row with stepNoLog, so editing the descriptions is not logged. Any change the
// dialog reports marks the document modified, without a redraw.
void CKiroDoc::OnManageFeelingDescriptions()
{
    DlgDailyFeelingDescriptions dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_FEELING_DESCRIPTIONS, run, [&] {
        dialog.m_pDescriptions = &m_feelingDescriptions;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsChanged();
    });
}
