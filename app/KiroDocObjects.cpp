// "&Objects...": the objects manager on the document's lists.
#include "app/CKiroDoc.h"
#include "manage/objects/DlgCtrlObjects.h"
#include "res/ui/KiroResourceIds.h"

void CKiroDoc::OnManageObjects()
{
    DlgCtrlObjects dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_OBJECTS, run, [&] {
        dialog.SetDocument(this);
        run.result = dialog.DoModal();
        run.bModified = dialog.IsChanged();
    });
}
