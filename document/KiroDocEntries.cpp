// "&Training entries..." and the single-entry edit of the calendar: both run the entry manager on
// the document's lists.
#include "document/CKiroDoc.h"
#include "entryedit/DlgCtrlEntries.h"
#include "res/ui/KiroResourceIds.h"

void CKiroDoc::OnTrainingEntries()
{
    DlgCtrlEntries dialog;
    XCommandRun run;
    RunCommand(ID_DATA_TRAINING_ENTRIES, run, [&] {
        dialog.m_pDoc = this;
        dialog.m_selectedDate = m_dateCurrent;
        dialog.m_bRestoreState = TRUE;
        run.result = dialog.DoModal();
        run.bModified = dialog.m_bModified;
        // Only a changed selection sets the biking selection back; the rules are not run again.
        run.bEntriesChanged = dialog.m_bSelectionChanged;
        AfterEntryManager(dialog.m_bModified, dialog.m_bUserSportsChanged);
    });
}

int CKiroDoc::EditEntry(WORD entryId, int sportType)
{
    VEntryList* list = GetEntryList(sportType);
    VEntry* entry = list ? list->GetByID(entryId) : nullptr;
    if (!entry)
        return 0;
    DlgCtrlEntries dialog;
    dialog.m_pDoc = this;
    dialog.m_selectedDate = m_dateCurrent;
    dialog.m_bRestoreState = TRUE;
    dialog.SetSport(sportType);
    const BOOL result = dialog.EditEntry(entry);
    if (dialog.m_bModified)
        SetModifiedAndRedraw(TRUE);
    AfterEntryManager(dialog.m_bModified, dialog.m_bUserSportsChanged);
    CheckInternalSetting();
    return result;
}

void CKiroDoc::AfterEntryManager(BOOL modified, BOOL userSportsChanged)
{
    if (userSportsChanged)
        BuildSportNames();
    if (!modified && !userSportsChanged)
        return;
    UpdateDataFlags();
    UpdateCheckpointFlags();
    UpdateEntryDateRange();
}
