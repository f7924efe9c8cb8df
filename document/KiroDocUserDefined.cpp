// "&User-defined sports..." and "User-defined &values...": the managers of the user's own sports
// and of the values training entries carry, which the entry manager's buttons run as well.
#include "document/CKiroDoc.h"
#include "gui/afxwin.h"
#include "log/VUserValue.h"
#include "manage/objects/DlgCtrlUserDefinedSport.h"
#include "manage/objects/DlgCtrlUserValues.h"
#include "res/ui/KiroResourceIds.h"

BOOL CKiroDoc::EditUserSports()
{
    DlgCtrlUserDefinedSport dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_USER_SPORTS, run, [&] {
        dialog.SetDocument(this);
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        // The views redraw under the names of the sports made, renamed or deleted.
        if (run.bModified) {
            BuildSportNames();
            PublishSportNames();
        }
    });
    if (!run.bModified)
        return FALSE;
    // A deleted sport took its entries along.
    AfterEntryManager(TRUE, FALSE);
    return TRUE;
}

BOOL CKiroDoc::EditUserValues(BOOL* selectionChanged)
{
    DlgCtrlUserValues dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_USER_VALUES, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        if (run.bModified)
            m_userValues.CountPerSport();
    });
    if (dialog.IsSelectionChanged())
        UpdateAllViews(nullptr);
    if (selectionChanged)
        *selectionChanged = dialog.IsSelectionChanged();
    return run.bModified;
}
