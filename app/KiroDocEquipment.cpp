// The equipment managers of the Manage menu on the document's lists.
#include "app/CKiroDoc.h"
#include "manage/equipment/DlgCtrlWheel.h"
#include "res/ui/KiroResourceIds.h"

void CKiroDoc::OnManageWheels()
{
    DlgCtrlWheel dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_WHEELS, run, [&] {
        dialog.SetDocument(this);
        dialog.m_pDeletedIds = &run.deleted[0];
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
        run.bEntriesChanged = dialog.AreEntriesChanged();
    });
}
